#pragma once

// Stand-ins for a chart that another chart links to or delegates to before
// that chart is built: its tree answers Pass without a trace line or a path
// letter, and its interpretation gives the call the default meaning (one
// alternative that states nothing) with code 0. A chart uses
// CFlowchartStandIn<"Y"> where it will use CYFlowchart (chart Y), and
// CSnapshotStandIn<"Y"> where it will use CYSnapshot, until the real
// chart replaces them. A stand-in is never registered, so no registry ever
// reports it as the chart.

#include "bidding/AuctionSituation.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/frame/ChartSnapshot.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The short name of the chart a stand-in stands for.
template <std::size_t L>
struct TChartName {
    char m_text[L];
    constexpr TChartName(const char (&text)[L]) { std::copy_n(text, L, m_text); }
    constexpr std::string_view mView() const { return std::string_view(m_text, L - 1); }
};

template <TChartName Name>
class CFlowchartStandIn {
public:
    static constexpr TChartIdentity kChart{Name.mView(), "", 0, 0};

    explicit CFlowchartStandIn(CBiddingSituation&) {}
    TCall mRun(const CChartContext&, bool&, std::string&) { return PASS; }
};

template <TChartName Name>
class CSnapshotStandIn {
public:
    static constexpr TChartIdentity kChart{Name.mView(), "", 0, 0};

    explicit CSnapshotStandIn(CAuctionSituation&) {}
    bool mApplies(const CChartContext&) { return false; }
    CEngineCallInfo mInterpret(const TCall& call, const CChartContext&)
    {
        CEngineCallInfo result;
        result.m_call = call;
        result.mSetMeaning(CMeaning());
        return result;
    }
};
