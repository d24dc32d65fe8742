#pragma once

// The half of every flowchart that says what a call shows, the registry that
// picks the flowchart for an interpretation, and the interpretation critic.
//
// Each of the 42 flowcharts has one static interpretation chart, with the
// same priority as its compute chart, built before the program's main code
// starts. Its constructor links it into one process-wide list sorted by
// ascending priority; among equal priorities the chart registered later
// comes first. The list is written only while the static charts are built
// and destroyed and never owns them.
//
// Every chart reads a call the same way:
//
//     CEngineCallInfo mInterpret(CAuctionSituation& situation, TCall call,
//                                const CChartContext& context) const;
//
// The situation describes the auction before the call, from the seat that
// made it; the reading comes back by value, complete (an interpretation
// routine that borrows another chart's reading returns that one). The
// context is the caller's (bidding/ChartContext.h): handed on to sub-charts
// and borrowed interpretations, never read.

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "model/Types.h"

class CAuctionSituation;

class CInterpChart {
public:
    // Stores the priority and links the chart into the list.
    explicit CInterpChart(int priority);
    // A chart without its priority is a programming error: sets the priority
    // to -1, then throws std::out_of_range "CInterpChart::CInterpChart()".
    CInterpChart();
    CInterpChart(const CInterpChart&) = delete;
    // Charts are not assigned: throws std::out_of_range
    // "CInterpChart::operator=()" and changes nothing.
    CInterpChart& operator=(const CInterpChart&);
    // Unlinks the chart. A chart missing from the list is a programming
    // error reported by an assertion: a throw from a static chart's
    // destructor at program exit would end the program without a word.
    virtual ~CInterpChart();

    // Whether the chart's flowchart covers the situation; the same test as
    // its compute chart's. Must not change the situation.
    virtual bool mApplies(CAuctionSituation& situation, const CChartContext& context) const = 0;
    // The chart's reading of the call.
    virtual CEngineCallInfo mInterpret(CAuctionSituation& situation, TCall call,
                                       const CChartContext& context) const = 0;

    // The reading of the first chart in priority order that applies, put
    // through the critic, into out. Throws std::out_of_range
    // "CInterpChart::mChooseAndInterpret()" when no chart applies; whatever a
    // chart throws passes through. Either way out is left as it was.
    static void mChooseAndInterpret(CAuctionSituation& situation, TCall call, const CChartContext& context,
                                    CEngineCallInfo& out);
    // The same without the critic, for callers that want a chart's reading
    // as it stands. Throws std::out_of_range
    // "CInterpChart::mChooseAndInterpretWithoutCritic()" when no chart
    // applies.
    static void mChooseAndInterpretWithoutCritic(CAuctionSituation& situation, TCall call,
                                                 const CChartContext& context, CEngineCallInfo& out);
    // The interpretation critic: completes a chart's reading with the rules
    // no single chart owns (the agreed keycard suit, the denial of a fit by
    // a natural bid, of support by an opener who could have made a support
    // double, controls implied by shown aces and kings, penalty doubles, the
    // strength limit of an early pass). Changes the reading in place and
    // returns a copy of it. Needs the situation's seat roles and summary.
    static CEngineCallInfo mCriticizeMeaning(CAuctionSituation& situation, TCall call, CEngineCallInfo& reading,
                                             const CChartContext& context);

    int mGetPriority() const { return m_priority; }

private:
    // The first chart in priority order that applies, or null.
    static const CInterpChart* mFirstApplying(CAuctionSituation& situation, const CChartContext& context);

    int m_priority;
    CInterpChart* m_next = nullptr;

    // Constant-initialised, so a chart built during static initialisation
    // finds it ready whatever the order in which the files are started.
    static inline constinit CInterpChart* s_head = nullptr;
};
