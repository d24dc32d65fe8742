// The opening chart as the engine sees it: its registration, when it
// applies, the shape of its tree and its trace.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/Opening/Opening.h"
#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The expected values are written out here, so a change to the chart's registration has to be
// repeated in this test.
TEST(OpeningChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("Opening", 21000, 0, "Deciding on an Opening Bid", COpeningFlowchart::kTree.mView());
}

TEST(OpeningChart, TreeHasTwentyTwoDecisionsAndSeventeenLeavesAllReachable)
{
    const CTreeView& tree = COpeningFlowchart::kTree.mView();
    // Totals alone don't show which decision leads where, so the parent lists below pin the links
    // into four shared nodes.
    test::ExpectTreeShape(tree, 22, 17, 0);

    // The shared leaves and nodes, by the decisions that lead to them.
    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    using TNames = std::vector<std::string_view>;
    // The vectors are compared element by element, so the order of the decisions matters as well
    // as the set.
    EXPECT_EQ(parents("2D"), (TNames{"CheckFlannery", "CheckMiniRoman", "TryGameForce"}));
    EXPECT_EQ(parents("Opening3"), (TNames{"TryStrongTwo", "Opening2", "StrongTwo4"}));
    EXPECT_EQ(parents("2NT3NT"), (TNames{"Opening3", "StrongTwo5"}));
    EXPECT_EQ(parents("Pass"), (TNames{"Preempt2", "WeakTwo1"}));
}

struct TApplicability {
    const char* m_system;
    const char* m_auction;
    bool m_applies;
};

TEST(OpeningChart, AppliesWhileNobodyHasOpenedInTheNaturalSystems)
{
    // The first four rows cover zero to three passes, each in a different system. The next four
    // have an empty auction, so the system alone makes them false. The last two use systems
    // accepted above, so there it is the opening bid that makes them false.
    const TApplicability cases[] = {
        {"STANDARD_AMERICAN", "", true}, {"TWO_OVER_ONE", "P", true}, {"MOSCITO", "P P", true},
        {"SAYC", "P P P", true},         {"ACOL", "", false},         {"LA_MAJEURE", "", false},
        {"FORUM_D", "", false},          {"PRECISION", "", false},    {"STANDARD_AMERICAN", "1C", false},
        {"SAYC", "P 1S P", false},
    };
    for (const TApplicability& c : cases) {
        SCOPED_TRACE(std::string(c.m_system) + " after \"" + c.m_auction + "\"");
        test::CChartBench bench;
        bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", c.m_system}});
        // Both sides get the system because the side to act changes with the number of calls.
        bench.mSetSlots(EAST_WEST, {{"BIDDING_SYSTEM", c.m_system}});
        bench.mMakeCalls(c.m_auction);
        // The seat to act is known once the calls are made, so the hand is dealt last. It is the
        // same 13 HCP in every row, which leaves the system and the auction to decide the answer.
        bench.mSetHand(bench.m_table.mSeatToAct(), "AK32.K32.Q32.J32");
        COpeningSnapshot snapshot(bench.mSituationToAct());
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// The opening chart is the one that reads an opening bid, through the
// registry as the table asks.
TEST(OpeningChart, ReadsTheOpeningBidsThroughTheRegistry)
{
    test::CChartBench bench;
    bench.mMakeCalls("P");
    CEngineCallInfo reading;
    // 1S is handed over as the call to read; the test itself has made just the pass.
    CInterpChart::mChooseAndInterpretWithoutCritic(bench.mAuctionSituation(EAST), BID(1, SPADES), bench.m_context,
                                                   reading);
    // The seat's points and HCP, or a shapely hand of 14 points.
    ASSERT_EQ(reading.m_alternatives.mSize(), 2);
    EXPECT_EQ(reading.m_meaningCode, 1);
    // The size assertion above ends the test when it fails, which keeps both indexes in range.
    EXPECT_EQ(reading.m_alternatives[0].m_lengthRanges[SPADES].m_min, 5);
    EXPECT_EQ(reading.m_alternatives[1].m_lengthRanges[SPADES].m_min, 5);
    EXPECT_EQ(reading.m_alternatives[1].m_tpRange.m_min, 14);
}

TEST(OpeningChart, TracesItsNameAndEveryNodeOnlyForTheSideThatAsks)
{
    test::CChartBench bench(SOUTH);
    bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}});
    // 4+1+3+3+3 = 14 HCP with no five-card suit, so the path runs past the checks for special
    // openings and ends among the minor-suit nodes in 1C.
    bench.mSetHand(SOUTH, "AJ32.K32.K32.K32");
    // Path recording stays off in both calls, yet the second one prints its nodes: the trace
    // depends on the profile flag, not on this argument.
    bool recordPath = false;
    std::string chart;
    std::string path;

    {
        test::CTraceCapture trace;
        // The opponents' flag is on while South chooses, which must print nothing. It stays on in
        // the second part, where North-South's flag makes the difference.
        bench.mProfile(EAST_WEST).m_flowchartTrace = true;
        bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, chart, path);
        EXPECT_EQ(trace.mText(), "");
    }

    test::CTraceCapture trace;
    bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    EXPECT_EQ(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, chart, path), BID(1, CLUBS));
    // The chart's name comes first, then thirteen nodes in the order visited. An extra, missing or
    // swapped node fails the comparison, so rearranging the chart along this path means updating
    // this list.
    EXPECT_EQ(trace.mLines(),
              (std::vector<std::string>{"flowchart Opening", "RootNode", "CheckFlannery", "CheckGambling",
                                        "CheckMiniRoman", "OldRoot", "CheckBenjamin", "Opening2", "Opening3",
                                        "Opening4", "Opening5", "Minor1", "Minor3", "Minor4"}));
}

// Every opening the tree can make, on random hands in every seat and
// system: the tree only ever returns the calls an opening chart may.
TEST(OpeningChart, OnlyEverOpensWithTheCallsOfItsTable)
{
    // 4C, 4D, 4NT and everything above 5D are left out, although the chart can read bids such as
    // 4NT and 5H when asked.
    const std::vector<std::string> allowed = {"P",  "1C", "1D", "1H", "1S", "1NT", "2C", "2D", "2H", "2S",
                                              "2NT", "3C", "3D", "3H", "3S", "3NT", "4H", "4S", "5C", "5D"};
    const char* systems[] = {"STANDARD_AMERICAN", "TWO_OVER_ONE", "MOSCITO", "SAYC"};
    const std::vector<std::string> hands = test::RandomHands(400, 12345);
    for (int deal = 0; deal < 400; ++deal) {
        const std::string& hand = hands[deal];
        test::CChartBench bench(static_cast<TPlayer>(deal % 4));
        for (TPartnership side : {NORTH_SOUTH, EAST_WEST}) {
            bench.mSetSlots(side, {{"BIDDING_SYSTEM", systems[deal % 4]}});
            // The two riskiness values run from -2 to 2 and step at different rates, so 25 deals
            // cover all 25 pairs. Deal 141 has preempting -1, opening 1, one pass and
            // TWO_OVER_ONE.
            bench.mProfile(side).m_preemptingRiskiness = deal % 5 - 2;
            bench.mProfile(side).m_openingRiskiness = (deal / 5) % 5 - 2;
        }
        // The number of passes steps every 25 deals, so the settings repeat after 100 deals and
        // the loop goes through them four times.
        const int passes = (deal / 25) % 4;
        for (int i = 0; i < passes; ++i)
            bench.mMakeCalls("P");
        const TPlayer seat = bench.m_table.mSeatToAct();
        bench.mSetHand(seat, hand);
        bool recordPath = true;
        std::string chart;
        std::string path;
        const TCall call = bench.mSituation(seat).mChooseCall(bench.m_context, recordPath, chart, path);
        const bool ok = std::any_of(allowed.begin(), allowed.end(),
                                    [call](const std::string& text) { return test::CallFromText(text) == call; });
        EXPECT_TRUE(ok) << hand << " opened " << call;
    }
}

} // namespace
