#pragma once

// The two registered halves of a chart, written once for every chart:
//
//   class COpeningInterpChart final : public CFlowchartInterpChart<COpeningSnapshot> {};
//   class COpeningComputeChart final : public CFlowchartComputeChart<COpeningFlowchart> {};
//   COpeningInterpChart gOpeningInterpChart;     // one static instance each,
//   COpeningComputeChart gOpeningComputeChart;   // in the chart's source file
//
// The constructors pass the registration values of the snapshot's kChart to
// the registries, which link the halves into their lists; the lists are
// constant-initialised and sorted by key, so the order in which the charts'
// files are initialised does not matter. Both halves ask the same
// applicability test on a fresh snapshot, so a chart interprets calls
// exactly in the auctions in which it chooses them.

#include "bidding/AuctionSituation.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/frame/ChartTrace.h"
#include "flowcharts/frame/NodeTable.h"

#include <string>
#include <string_view>

template <class TSnapshot>
class CFlowchartInterpChart : public CInterpChart {
public:
    CFlowchartInterpChart() : CInterpChart(TSnapshot::kChart.m_priority) {}

    bool mApplies(CAuctionSituation& situation, const CChartContext& context) const override
    {
        TSnapshot snapshot(situation);
        return snapshot.mApplies(context);
    }

    CEngineCallInfo mInterpret(CAuctionSituation& situation, TCall call, const CChartContext& context) const override
    {
        TSnapshot snapshot(situation);
        return snapshot.mInterpret(call, context);
    }
};

// What a compute half built on the frame shows of its chart: the tree, for
// the enumeration and the drawings.
class CChartTreeSource {
public:
    virtual const CTreeView& mTree() const = 0;

protected:
    ~CChartTreeSource() = default;
};

// The tree of the registered chart of that short name, or null when no chart
// of that name is registered or it is not built on the frame.
const CTreeView* FindChartTree(std::string_view shortName);

template <class TFlowchart>
class CFlowchartComputeChart : public CComputeChart, public CChartTreeSource {
public:
    using TSnapshot = typename TFlowchart::TChartSnapshot;

    CFlowchartComputeChart()
        : CComputeChart(TSnapshot::kChart.m_priority, TSnapshot::kChart.m_listOrder,
                        std::string(TSnapshot::kChart.m_shortName), std::string(TSnapshot::kChart.m_title))
    {
    }

    bool mApplies(CBiddingSituation& situation, const CChartContext& context) const override
    {
        TSnapshot snapshot(situation);
        return snapshot.mApplies(context);
    }

    // Traces "flowchart <short name>" when the profile of the seat's
    // partnership asks for it, then runs the tree. A chart run by another
    // chart's link node comes in through mRun and writes no such line.
    TCall mCompute(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                   std::string& path) const override
    {
        if (CChartTrace::mIsOn(situation.mGetPairProfiles(), situation.mGetSeat()))
            CChartTrace::mWriteLine("flowchart " + mGetShortName());
        TFlowchart flowchart(situation);
        return flowchart.mRun(context, recordPath, path);
    }

    const CTreeView& mTree() const override { return TFlowchart::kTree.mView(); }
};
