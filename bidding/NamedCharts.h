#pragma once

// The 42 flowcharts by short name, and the question whether a named chart
// applies.
//
// Some questions go to named flowcharts rather than through the priority
// list: mAllChartsApply asks all 42 in a fixed order, and the critic of
// computed calls asks Slam whether it applies. Such a question goes to the
// registered compute chart of that name; a name no chart is registered
// under (in a program that links only some charts, as the tests of the
// registries do) never applies.

#include "bidding/ChartContext.h"

#include <array>
#include <string_view>

class CBiddingSituation;

class CNamedCharts {
public:
    // In the order in which mAllChartsApply asks them.
    static constexpr std::array<std::string_view, 42> ALL_CHARTS = {
        "Slam",     "AOpening", "Balance", "Cappelle", "Constr1", "Constr2",  "Convres2", "Convresp", "DblRebid",
        "DblResp",  "FOpening", "Forc1NT", "Forced",   "Inverted", "Leben",   "LOpening", "Opening",  "OpenRbd",
        "Overcall", "P1C1D",    "P1C1NT",  "P1C2NT",   "P1DRebid", "P2C",     "P2D",      "PCuebid",  "PDefense",
        "PGF",      "PInter",   "PJumps",  "POpen",    "PPos",     "PRes1C1D", "PResp",   "PTrAsk",   "Reopen",
        "RespNT",   "RespSuit", "Solo",    "Stayman",  "Support",  "Unusual"};

    // The applicability test of the named chart's registered compute chart;
    // false when no chart is registered under the name.
    static bool mApplies(std::string_view shortName, CBiddingSituation& situation, const CChartContext& context);
};
