#pragma once

// The flowchart trace: when a partnership's profile asks for it, the chart
// that chooses a call for that side writes "flowchart <short name>", and every
// node the walk passes writes its name, one line each. The lines go to the
// process's standard output, flushed line by line, through this one sink so
// that tests can capture them.

#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "settings/PairProfile.h"

#include <iosfwd>
#include <string_view>

class CChartTrace {
public:
    // Whether the profile of the seat's partnership asks for the trace.
    static bool mIsOn(const CFixedLenVecPartnership2<CPairProfile>& profiles, const TPlayer& seat)
    {
        return profiles[seat % 2].m_flowchartTrace;
    }

    // Writes the text and an end of line, then flushes.
    static void mWriteLine(std::string_view text);

    // Sends the trace to another stream (nullptr: standard output again) and
    // returns the stream it went to before, nullptr for standard output.
    // Only tests redirect it; the engine runs one decision at a time.
    static std::ostream* mRedirect(std::ostream* stream);
};
