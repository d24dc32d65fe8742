#pragma once

// Captures the flowchart trace for as long as it lives:
//
//   test::CTraceCapture trace;
//   ... choose a call ...
//   EXPECT_EQ(trace.mLines(), (std::vector<std::string>{"flowchart Tiny", "RootNode"}));

#include "flowcharts/frame/ChartTrace.h"

#include <sstream>
#include <string>
#include <vector>

namespace test {

class CTraceCapture {
public:
    CTraceCapture() : m_previous(CChartTrace::mRedirect(&m_stream)) {}
    ~CTraceCapture() { CChartTrace::mRedirect(m_previous); }
    CTraceCapture(const CTraceCapture&) = delete;
    CTraceCapture& operator=(const CTraceCapture&) = delete;

    std::string mText() const { return m_stream.str(); }

    std::vector<std::string> mLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(m_stream.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::ostringstream m_stream;
    std::ostream* m_previous;
};

} // namespace test
