#pragma once

// The computer player of one seat: the table asks it for the seat's calls,
// leads and cards. A call it leaves to the bidding engine, handing the
// request on unchanged; the card play comes with the card play engine.

#include "bidding/ChartContext.h"
#include "model/Types.h"

#include <string>

class CBiddingSituation;

class CComputerPlayer {
public:
    // The seat's call in the situation (CBiddingSituation::mChooseCall):
    // shortName and path receive the name and, when recordPath is set, the
    // yes/no path of the flowchart that chose it. Whatever the engine throws
    // passes through.
    TCall mChooseCall(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                      std::string& shortName, std::string& path);
};
