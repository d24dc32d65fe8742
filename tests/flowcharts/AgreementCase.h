#pragma once

// A hand that a chart's tree once bid outside the call's own reading: South
// holds it after the auction, the engine chooses a call for it through the
// registered charts, and that call's reading (by the registered
// interpretation charts, as the table reads it) admits the hand.

#include "bidding/HandAgreement.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace test {

struct TAgreementCase {
    std::string m_label;
    TSlots m_slots;
    std::string m_auction;  // before South's call
    std::string m_hand;
    std::string m_call;     // the call chosen now
    std::string m_chart;    // the chart that chooses it
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    int m_riskiness = 0;    // South's side: opening, preempting, overcalling
    TSlots m_theirSlots = {};  // East-West's slots
};

inline std::ostream& operator<<(std::ostream& out, const TAgreementCase& c)
{
    return out << c.m_label;
}

inline std::string AgreementCaseName(const testing::TestParamInfo<TAgreementCase>& info)
{
    return info.param.m_label;
}

inline void ExpectCallAgreesWithItsReading(const TAgreementCase& c)
{
    CChartBench bench(DealerBeforeCalls(CountCalls(c.m_auction)));
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_weVulnerable;
    bench.m_table.m_vulnerability[EAST_WEST] = c.m_theyVulnerable;
    CPairProfile& ours = bench.mProfile(NORTH_SOUTH);
    ours.m_openingRiskiness = ours.m_preemptingRiskiness = ours.m_overcallingRiskiness = c.m_riskiness;
    SetUpSouthToRespond(bench, c.m_slots, c.m_auction, c.m_theirSlots);
    bench.mSetHand(SOUTH, c.m_hand);
    const CChartBench::TChosen chosen = bench.mChoose(SOUTH);
    EXPECT_EQ(chosen.m_chart, c.m_chart);
    EXPECT_EQ(chosen.m_call, CallFromText(c.m_call));
    const CHandEvaluation hand = bench.mSituation(SOUTH).mGetEvaluation();
    const int index = bench.m_table.m_numberOfCalls;
    bench.mInterpretCall(chosen.m_call);
    const CMeaningList& reading = bench.m_table.m_callInfoTable[index].m_alternatives;
    std::string breaches;
    for (int i = 0; i < reading.mSize(); ++i)
        if (const auto breach = CHandAgreement::mFirstBreach(hand, reading[i]))
            breaches += CHandAgreement::mDescribe(*breach) + "; ";
    EXPECT_TRUE(CHandAgreement::mAgrees(hand, reading)) << c.m_hand << " bids " << c.m_call << ": " << breaches;
}

} // namespace test
