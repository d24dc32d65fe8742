#include "flowcharts/frame/ChartTrace.h"

#include <iostream>

namespace {

// Null means standard output; constant-initialised, so a chart may trace from
// any point of the program's life.
constinit std::ostream* gTraceStream = nullptr;

} // namespace

void CChartTrace::mWriteLine(std::string_view text)
{
    std::ostream& out = gTraceStream != nullptr ? *gTraceStream : std::cout;
    out << text << std::endl;
}

std::ostream* CChartTrace::mRedirect(std::ostream* stream)
{
    std::ostream* previous = gTraceStream;
    gTraceStream = stream;
    return previous;
}
