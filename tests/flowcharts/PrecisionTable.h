#pragma once

// The tables of the Precision charts' tests: the defensive charts' case
// (DefenceTable.h) with the seat to act playing Precision before the case's
// own slots, North dealing unless the case says otherwise; and the walk of
// one chart's tree with hand words set over the evaluation, to put a hand
// exactly at a chart's limit.

#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/DefenceTable.h"

#include <string>

namespace test {

using TPrecisionCase = TDefenceCaseOf<NORTH>;

// Precision, then the further slots.
inline TSlots Precision(TSlots slots = {})
{
    slots.insert(slots.begin(), {"BIDDING_SYSTEM", "PRECISION"});
    return slots;
}

// The case with its side playing Precision.
inline TPrecisionCase WithPrecision(const TPrecisionCase& c)
{
    TPrecisionCase precision = c;
    precision.m_ours = Precision(c.m_ours);
    return precision;
}

// The case with the opponents playing Precision.
inline TPrecisionCase AgainstPrecision(const TPrecisionCase& c)
{
    TPrecisionCase against = c;
    against.m_theirs = Precision(c.m_theirs);
    return against;
}

// What the engine chooses for the seat to act, and how a chart reads the
// case's call.
inline TChosen ChoosePrecision(const TPrecisionCase& c)
{
    return ChooseFor(WithPrecision(c));
}

template <class TSnapshot>
CEngineCallInfo ReadPrecision(const TPrecisionCase& c)
{
    return ReadWith<TSnapshot>(WithPrecision(c));
}

// The walk of chart TFlowchart's tree for the seat to act, with the hand
// words set over the evaluation; the case as it stands, or with its side
// playing Precision.
template <class TFlowchart>
TChosen WalkChart(const TPrecisionCase& c, const THandWords& words)
{
    CChartBench bench(c.m_dealer);
    const TPlayer seat = SetUpDefence(bench, c);
    bench.mSetHand(seat, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(seat);
    words.mApply(situation);
    TFlowchart chart(situation);
    TChosen chosen{.m_chart = std::string(TFlowchart::kChart.m_shortName), .m_path = ""};
    bool recordPath = true;
    chosen.m_call = chart.mRun(bench.m_context, recordPath, chosen.m_path);
    return chosen;
}

template <class TFlowchart>
TChosen WalkPrecision(const TPrecisionCase& c, const THandWords& words)
{
    return WalkChart<TFlowchart>(WithPrecision(c), words);
}

} // namespace test
