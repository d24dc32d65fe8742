// The second half of the constructive chart: listed, never chosen, reading
// nothing, and its nodes.

#include "bidding/ComputeChart.h"
#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Constr2/Constr2.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/ConstrTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using test::CConstrBench;
using test::Suit;

TEST(Constr2, IsListedAfterConstr1ButNeverApplies)
{
    test::ExpectRegistered("Constr1", 36000, 18000, "Bidding When Partner Has Bid (I)",
                           CConstr1Flowchart::kTree.mView());
    test::ExpectRegistered("Constr2", 37000, 19000, "Bidding When Partner Has Bid (II)",
                           CConstr2Flowchart::kTree.mView());
    const auto charts = CComputeChart::mListCharts();
    const auto constr1 = std::find(charts.begin(), charts.end(),
                                   std::pair<std::string, std::string>{"Constr1", "Bidding When Partner Has Bid (I)"});
    ASSERT_NE(constr1, charts.end());
    ASSERT_NE(constr1 + 1, charts.end());
    EXPECT_EQ(*(constr1 + 1), (std::pair<std::string, std::string>{"Constr2", "Bidding When Partner Has Bid (II)"}));

    CConstrBench bench;
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    const CComputeChart* chart = CComputeChart::mFindChart("Constr2");
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->mApplies(bench.mSituation(SOUTH), bench.m_context));
    EXPECT_TRUE(CComputeChart::mFindChart("Constr1")->mApplies(bench.mSituation(SOUTH), bench.m_context));

    CConstr2Snapshot snapshot(bench.mAuctionSituation(SOUTH));
    EXPECT_FALSE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo info = snapshot.mInterpret(BID(2, HEARTS), bench.m_context);
    EXPECT_TRUE(info.m_alternatives.mIsEmpty());
    EXPECT_EQ(info.m_meaningCode, MC_NONE);
    EXPECT_EQ(info.m_secondCode, 0);
    EXPECT_EQ(info.m_call, BID(2, HEARTS));
}

// Over West's 1D, partner's 1H and East's raise to 2D, South holds strong
// diamonds and two aces.
TEST(Constr2, NoPenaltyDoubleOfARaisedOneLevelSuitWithResponsiveDoubles)
{
    for (const char* responsive : {"IS_OFF", "IS_ON"}) {
        CConstrBench bench(WEST);
        bench.mSlots({{"RESPONSIVE_DOUBLES", responsive}});
        bench.mCall("1D", Suit(DIAMONDS, 4, 12, 21), MC_OPENING_BID);
        bench.mCall("1H", Suit(HEARTS, 5, 12, 16), MC_SIMPLE_OVERCALL);
        bench.mCall("2D", Suit(DIAMONDS, 4, 6, 9), MC_RAISE);
        bench.mSetHand(SOUTH, "A2.32.KQJ32.A432");
        CConstr2Flowchart chart(bench.mSituation(SOUTH));
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.mInterventionDblTest(bench.m_context), std::string(responsive) == "IS_OFF") << responsive;
    }
}

// Partner's 1C and 1S around the own 1H, diamonds the fourth suit: notrump
// by the high-card points, each level only with the high cards its reading
// shows together with partner's 12 points (23 for 2NT, 32 for 6NT).
TEST(Constr2, FourthSuitNotrumpByTheHighCards)
{
    struct TCase {
        int m_hcp;
        int m_stopper;  // in diamonds
        int m_tricksX2;
        std::string m_call;
    };
    const TCase cases[] = {
        {10, 0, 8, "1NT"}, {10, 2, 8, "1NT"}, {11, 2, 8, "2NT"}, {12, 2, 9, "2NT"},
        {12, 2, 10, "3NT"}, {18, 2, 12, "3NT"}, {20, 2, 12, "6NT"},
    };
    for (const TCase& c : cases) {
        CConstrBench bench;
        test::ClubHeartSpade(bench);
        bench.mSetHand(SOUTH, "32.KQ32.K32.5432");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mHcp() = c.m_hcp;
        situation.mGetStoppers()[DIAMONDS] = c.m_stopper;
        situation.mPlayingTricksX2() = c.m_tricksX2;
        CConstr2Flowchart chart(situation);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.mVOXAOrvikFourthSuit1(bench.m_context), test::CallFromText(c.m_call))
            << c.m_hcp << " HCP, stopper " << c.m_stopper << ", tricks " << c.m_tricksX2;
    }
}

// With no values and three cards in partner's suit the leaf passes; after
// partner's pass there is no suit of his to stay in (three clubs do not
// make his pass a club bid).
TEST(Constr2, FourthSuitLeafPassesOnlyInPartnersBidSuit)
{
    for (const char* partnersLast : {"1S", "P"}) {
        CConstrBench bench;
        bench.mCall("1C", Suit(CLUBS, 4, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mCall("1H", Suit(HEARTS, 4, 6, 37), MC_NEW_SUIT);
        bench.mCall(std::string(partnersLast) == "1S" ? "P" : "1S", Suit(SPADES, 5));
        bench.mCall(partnersLast, std::string(partnersLast) == "1S" ? Suit(SPADES, 3) : CMeaning());
        bench.mCall("P");
        bench.mSetHand(SOUTH, "432.KQ32.532.432");
        CConstr2Flowchart chart(bench.mSituation(SOUTH));
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.mVOXAOrvikFourthSuit1(bench.m_context),
                  std::string(partnersLast) == "1S" ? PASS : BID(1, NOTRUMP))
            << partnersLast;
    }
}

} // namespace
