// The Solo chart as the engine sees it: its registration, when it applies,
// the shape of its tree and its trace, and that its walks and readings
// answer in every auction they may be given.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/Solo/Solo.h"
#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(SoloChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("Solo", 40000, 20000, "Bidding When Partner Has Passed Throughout",
                           CSoloFlowchart::kTree.mView());
}

TEST(SoloChart, TreeHasThirtySevenDecisionsAndTwentyLeavesAllReachable)
{
    const CTreeView& tree = CSoloFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 37, 20, 0);

    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    using TNames = std::vector<std::string_view>;
    EXPECT_EQ(parents("Solo2B"), (TNames{"Solo2", "SoloForumDTwoSuiter"}));
    EXPECT_EQ(parents("Solo4"), (TNames{"Solo3", "OrvikSoloBidding2"}));
    EXPECT_EQ(parents("VOXANotrump"), (TNames{"Solo3", "AlreadyBid1"}));
    EXPECT_EQ(parents("AnyForumDTwoSuiterBid"), (TNames{"SoloForumDTwoSuiter", "OrvikPassed5"}));
    EXPECT_EQ(parents("Pass"), (TNames{"Solo4", "AlreadyBid0Old", "OrvikAlreadyBid1", "OrvikPassoutCheck",
                                       "DoubleOrPass", "OrvikPassed5", "Balancing1", "Balancing2",
                                       "BalancingCheckUnusual2NT", "Flannery1"}));
    EXPECT_EQ(parents("Double"), (TNames{"DoubleOrPass", "Passed2", "Balancing4"}));
    EXPECT_EQ(parents("SoloSixCard"), (TNames{"SuitBid2", "Passed3"}));
}

// Whether Solo applies for the seat to act: while every call of partner's
// is a pass, or partner has not called.
TEST(SoloChart, AppliesUntilPartnerMakesACallOtherThanPass)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"", true},          {"1H", true},         {"P 1H", true},        {"1C P 1H", true},
        {"P P P 1S P P", true}, {"1C 1H", false},     {"1C X P", false},     {"1C X XX P", false},
        {"P 1H 2C P", false}, {"P P 1D 1H P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("after \"") + c.m_auction + "\"");
        test::CChartBench bench;
        bench.mMakeCalls(c.m_auction);
        CSoloSnapshot snapshot(bench.mAuctionSituation(bench.m_table.mSeatToAct()));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// Over 1H on the right, a 4-4-4-1 with a singleton heart reaches the
// takeout double through every first-call node, each traced.
TEST(SoloChart, TracesItsNameAndEveryNodeOfTheWalk)
{
    test::CChartBench bench(EAST);
    test::MakeNaturalCalls(bench, "1H:1");
    bench.mSetHand(SOUTH, "KJ32.2.Q432.K432");
    bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mTotalPoints() = 11;
    test::CTraceCapture trace;
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(CComputeChart::mFindChart("Solo")->mCompute(situation, bench.m_context, recordPath, path), DOUBLE);
    EXPECT_EQ(path, "nnnnnnnny");
    EXPECT_EQ(trace.mLines(),
              (std::vector<std::string>{"flowchart Solo", "RootNode", "FlanneryCheck", "OldRootNode", "Solo1",
                                        "CheckLM5eCuebidOr2NT", "Solo2", "Solo2B", "Solo3", "Solo4", "Solo5"}));
}

// The registry hands Solo the auctions no chart of lower priority number
// takes: here an overcall after an opening.
TEST(SoloChart, ReadsAnOvercallThroughTheRegistry)
{
    test::CChartBench bench(EAST);
    test::MakeNaturalCalls(bench, "1H:1");
    CEngineCallInfo reading;
    CInterpChart::mChooseAndInterpretWithoutCritic(bench.mAuctionSituation(SOUTH), BID(1, SPADES), bench.m_context,
                                                   reading);
    EXPECT_EQ(reading.m_meaningCode, 20);
}

// Every legal call of the seat to act.
std::vector<TCall> LegalCalls(CAuctionSituation& situation)
{
    std::vector<TCall> calls = {PASS};
    if (situation.mGetDoubleLegal())
        calls.push_back(DOUBLE);
    if (situation.mGetRedoubleLegal())
        calls.push_back(REDOUBLE);
    for (TCall bid = situation.mGetLowestLegalBid(); bid <= BID(7, NOTRUMP); ++bid)
        if (IsBid(bid))
            calls.push_back(bid);
    return calls;
}

// Random hands in the auctions of the chart and in those another chart
// hands it (partner has bid), under the conventions that change its
// branches: every walk ends in a call, every reading answers.
TEST(SoloChart, WalksAndReadingsAnswerOnRandomHands)
{
    using test::TSlots;
    const TSlots ourSystems[] = {
        {},
        {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
        {{"BIDDING_SYSTEM", "FORUM_D"}, {"DELAYED_TWO_SUITER", "FORUM_D_TWO_SUITERS"}},
        {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"WEAK_JUMP_OVERCALLS", "IS_ON"}, {"SANDWICH_NOTRUMP", "IS_ON"}},
    };
    const TSlots theirSystems[] = {
        {},
        {{"BIDDING_SYSTEM", "PRECISION"}},
        {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}},
    };
    struct TAuction {
        TPlayer m_dealer;
        const char* m_calls;
    };
    // South to call after each.
    const TAuction auctions[] = {
        {SOUTH, ""},
        {EAST, "1H:1"},
        {EAST, "3H:1"},
        {EAST, "1NT:1"},
        {WEST, "1C:1 P 1H"},
        {WEST, "1C:1=CD P 1H=HS"},
        {WEST, "1H:1 P 1NT"},
        {WEST, "1S:1 P 2S:3"},
        {WEST, "1D:1 P 2D:3"},
        {WEST, "2D:41 P 2H:42"},
        {EAST, "1C P 1D P P"},
        {WEST, "1C P 1D P 1H P 1S"},
        {SOUTH, "P 1H:1 P P"},
        {SOUTH, "P 1NT:1 P P"},
        {SOUTH, "P 2S:1 P P"},
        {EAST, "1H:1 1S:20 X:24 P P"},
        {EAST, "1H:1 2S:21 3H:3 P P"},
        {EAST, "1H:1 X:24 2H:3 P P"},
        {SOUTH, "2H:1 X P 3C"},
        {SOUTH, "2C:1 3D P P"},
        {EAST, "1H:1 1S:20 2H P P"},
        {EAST, "1H:1 7D X P P"},
        {EAST, "7NT"},
        {EAST, "2NT:1 P 3NT P P"},
        // Partner has bid: another chart hands the auction to Solo.
        {NORTH, "1C:1 1H"},
        {SOUTH, "1S:1 P 2S:3 P"},
        {SOUTH, "1D:1 X XX P"},
    };
    const std::vector<std::string> hands = test::RandomHands(240, 4711);
    for (int deal = 0; deal < 240; ++deal) {
        const TAuction& auction = auctions[deal % std::size(auctions)];
        test::CChartBench bench(auction.m_dealer);
        for (const auto& [slot, value] : ourSystems[(deal / 3) % std::size(ourSystems)])
            bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
        for (const auto& [slot, value] : theirSystems[(deal / 5) % std::size(theirSystems)])
            bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
        bench.m_table.m_vulnerability[NORTH_SOUTH] = deal % 2 == 0;
        bench.mProfile(NORTH_SOUTH).m_overcallingRiskiness = deal % 5 - 2;
        test::MakeNaturalCalls(bench, auction.m_calls);
        ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH) << auction.m_calls;
        bench.mSetHand(SOUTH, hands[deal]);
        SCOPED_TRACE(std::string(auction.m_calls) + " with " + hands[deal]);

        CSoloFlowchart chart(bench.mSituation(SOUTH));
        bool recordPath = true;
        std::string path;
        EXPECT_NO_THROW(chart.mRun(bench.m_context, recordPath, path));

        CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
        for (TCall call : LegalCalls(situation)) {
            CSoloSnapshot snapshot(situation);
            EXPECT_NO_THROW(snapshot.mInterpret(call, bench.m_context)) << call;
        }
    }
}

} // namespace
