// The notrump-response chart as the engine sees it: its registration, the
// shape of its tree, when it applies, its trace through the Lebensohl link,
// and random hands in its auctions.

#include "flowcharts/RespNT/RespNT.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/RespNTTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The title and numbers are repeated here by hand, so an edit of the registration fails this test
// until both agree.
TEST(RespNTChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("RespNT", 27000, 6000, "Responding to an Opening No Trump Bid",
                           CRespNTFlowchart::kTree.mView());
}

TEST(RespNTChart, TreeHasNinetyOneDecisionsFortyThreeLeavesAndTheLebensohlLink)
{
    // A reference is enough, as the view belongs to the chart's static tree and outlives the test.
    const CTreeView& tree = CRespNTFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 91, 43, 1);
    // The node is looked up by its own name, LebenFlowchart, which is also what a trace prints for
    // it. The chart it leads to has another name, Leben, so the two strings must not be swapped.
    const TNodeInfo& link = tree.mNodes()[tree.mFind("LebenFlowchart")];
    EXPECT_EQ(link.m_kind, ENodeKind::kLink);
    EXPECT_EQ(link.m_linkTarget, "Leben");

    // The branches meet where the drawing joins them.
    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    using TNames = std::vector<std::string_view>;
    // The vectors are compared in order, so the names must stand in the order the helper returns
    // them, not just be the same set.
    EXPECT_EQ(parents("NTRaise"),
              (TNames{"Overcall2NTCheckMinorSuitStayman", "Overcall2NTStayman", "1NTGame7", "2NTCheckPuppet", "3NT1"}));
    EXPECT_EQ(parents("BidTexas"), (TNames{"Overcall2NTCheckTexas", "1NTCheckTexas", "2NTCheckTexas",
                                                       "1NTOvercallCheckTexas", "1NTDblCheckTexas", "Orvik1NTDbl2"}));
    // The trace test below shows one side of this join: a yes at 1NT2 goes on to 1NTOvercall1, so
    // it is the no that arrives here.
    EXPECT_EQ(parents("1NTCheckStrong3"), (TNames{"1NT2", "1NTDbl1"}));
    // A single parent is checked as well, so a second branch led into this node by mistake would
    // show.
    EXPECT_EQ(parents("3LevelAllow5"), (TNames{"Overcall2NTOvercall4"}));
}

// One row of the applicability table. The expected balancing flag is separate from the expected
// answer: a 2NT after 1H and two passes sets the flag although the chart does not apply.
struct TApplicability {
    const char* m_label;
    // The calls come first, then the agreements of North-South, then those of East-West. A number
    // after a colon is the code of the call.
    test::TRespNTAuction m_auction;
    bool m_applies;
    bool m_partnerBalanced = false;
};

// Many rows come in pairs that differ in one thing. 1NT:1 applies and 1NT without the code does
// not; 2NT over 2H turns on the opponents' two-level openings, and 2C-2D-2NT on our own.
TEST(RespNTChart, AppliesAfterPartnersNotrumpOfTheEightKinds)
{
    const test::TSlots precision = {{"BIDDING_SYSTEM", "PRECISION"}};
    const test::TSlots weakTwos = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};
    // Differs from weakTwos in one value, so a changed result between paired rows can come from
    // nothing else.
    const test::TSlots strongTwos = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"TWO_LEVEL_OPENINGS", "STRONG_TWOS"}};
    const test::TSlots flannery = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"},
                                   {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}};
    const TApplicability cases[] = {
        {"1NT opening", {"1NT:1 P"}, true},
        {"2NT opening", {"2NT:1 P"}, true},
        {"3NT opening in third seat", {"P P 3NT:1 P"}, true},
        {"Partner's 1NT with another code is no opening", {"1NT P"}, false},
        {"Direct 1NT overcall", {"1H:1 1NT P"}, true},
        {"Balancing 1NT", {"1H:1 P P 1NT P"}, true, true},
        {"Balancing 2NT is no 1NT", {"1H:1 P P 2NT P"}, false, true},
        {"1NT after the responder bid", {"1H:1 1S P 1NT P"}, false},
        {"1NT after the left-hand opponent bid", {"1H:1 P 2H 1NT P"}, false},
        {"1NT in answer to partner's opening", {"1H:1 P 1NT P"}, false},
        {"Precision 1C-1D-1NT", {"1C:1 P 1D P 1NT P", precision}, true},
        {"Precision 1C-1D-1NT coded as Lebensohl's 2NT", {"1C:1 P 1D P 1NT:56 P", precision}, true},
        {"Lebensohl's 2NT", {"1NT:1 2H 2NT:56 P"}, false},
        {"2NT over their weak two", {"2H:1 2NT P", {}, weakTwos}, true},
        {"2NT over their strong two", {"2H:1 2NT P", {}, strongTwos}, false},
        {"Balancing 2NT over a weak 2D with no test of the passes", {"2D:1 2H P 2NT P", {}, weakTwos}, true},
        {"2NT over Flannery", {"2D:41 2NT P", {}, flannery}, true},
        {"Balancing 2NT over Flannery", {"2D:41 P P 2NT P", {}, flannery}, true},
        {"2NT over Flannery after a bid by the responder", {"2D:41 2H P 2NT P", {}, flannery}, false},
        {"2C-2D-2NT with weak twos", {"2C:1 P 2D P 2NT P", weakTwos}, true},
        {"2C-2D-2NT with strong twos", {"2C:1 P 2D P 2NT P", strongTwos}, false},
        {"Nothing but a pass", {"P"}, false},
    };
    for (const TApplicability& c : cases) {
        SCOPED_TRACE(c.m_label);
        // The dealer follows from the number of calls, so that South is next to act: two calls
        // mean North dealt, four mean South did.
        test::CChartBench bench(test::DealerBeforeSouth(c.m_auction));
        test::SetUpSouthToRespond(bench, c.m_auction);
        // The same 13-point hand is used in every row, which leaves the auction and the agreements
        // as the only differences.
        bench.mSetHand(SOUTH, "AK32.K32.Q32.J32");
        CRespNTSnapshot snapshot(bench.mSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
        // The flag is read after this call, and the call is made even when the chart does not
        // apply, since the flag is checked in those rows too.
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_partnerBalanced1NT, c.m_partnerBalanced);
    }
}

// With Lebensohl on, a bid over partner's 1NT goes to the Lebensohl chart,
// whose nodes go on in the same trace and path: with game values, no long
// suit shown and no second suit to cue-bid, 3NT.
TEST(RespNTChart, TracesItsNodesUpToTheLebensohlLink)
{
    test::CChartBench bench(NORTH);
    test::SetUpSouthToRespond(
        bench, {"1NT:1 2H", {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"}}});
    bench.mSetHand(SOUTH, "AK32.32.Q32.J532");
    // Tracing is switched on in the profile of the side that bids, before the call is chosen; the
    // capture below must also exist by then to collect the lines.
    bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    test::CTraceCapture trace;
    bool recordPath = true;
    std::string chart;
    std::string path;
    EXPECT_EQ(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, chart, path), BID(3, NOTRUMP));
    // The chart reported is the one the walk started in, even though the call was found in a node
    // of the linked chart.
    EXPECT_EQ(chart, "RespNT");
    // The two literals join into one path. The first four letters belong to the decisions from
    // RootNode to 1NTOvercall1, the other eight to those of the Lebensohl chart. The link and the
    // final 3NT decide nothing and add no letter, which is why the trace is longer than the path.
    EXPECT_EQ(path, "ynyy" "ynyynnnn");
    EXPECT_EQ(trace.mLines(),
              (std::vector<std::string>{"flowchart RespNT", "RootNode", "1NT1", "1NT2", "1NTOvercall1", "LebenFlowchart",
                                        "RootNode", "1NTResponseCheckTexas", "1NTResponse", "1NTResponseTwoLevel",
                                        "1NTResponseTwoLevelStrong", "1NTResponseTwoLevelStrong2",
                                        "1NTResponseTwoLevelStrong3", "1NTResponseTwoLevelStrong4", "3NT"}));
}

// Random hands in every auction the chart covers, under systems and
// conventions that reach every node: every walk ends in a call and every
// call of the auction has a reading.
TEST(RespNTChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {
        "1NT:1 P",   "1NT:1 X",          "1NT:1 2C",          "1NT:1 2H",    "1NT:1 3S",    "1NT:1 4S",
        "2NT:1 P",   "2NT:1 X",          "2NT:1 3C",          "2NT:1 3H",    "3NT:1 P",     "4NT:1 P",
        "1S:1 1NT P", "1H:1 1NT 2C",     "1D:1 P P 1NT 2D",   "1C:1 P P 1NT X", "2S:1 2NT P", "2H:1 2NT 3S",
        "2S:1 2NT 3C", "2D:1 2NT X", "2C:1 P 2D P 2NT P", "1C:1 P 1D P 1NT P", "1C:1 P 1D P 2NT X"};
    // The sets spread the values of the runout and minor-response slots, and one of them turns
    // Lebensohl on. Taking out a set or a value can leave nodes unvisited and fail the check at
    // the end.
    const test::TSlots conventions[] = {
        {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"TEXAS_TRANSFERS", "IS_ON"},
         {"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}, {"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_STAYMAN_CONVENTION"}},
        {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}, {"LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"},
         {"NOTRUMP_RUNOUTS", "DONT_RUNOUTS"}, {"ONE_NT_MINOR_RESPONSES", "TWO_SPADES_RELAY_TO_3C"},
         {"GARBAGE_STAYMAN", "IS_ON"}},
        {{"BIDDING_SYSTEM", "SAYC"}, {"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"},
         {"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE"},
         {"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}},
        {{"BIDDING_SYSTEM", "ACOL"}, {"NOTRUMP_RUNOUTS", "REDOUBLE_MINOR_RUNOUTS"},
         {"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE"}},
        {{"BIDDING_SYSTEM", "LA_MAJEURE"}},
        {{"BIDDING_SYSTEM", "FORUM_D"}, {"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}},
        {{"BIDDING_SYSTEM", "FORUM_D"}},
        {{"BIDDING_SYSTEM", "PRECISION"}},
    };
    const std::vector<std::string> hands = test::RandomHands(400, 2024);
    int walks = 0;
    // Declared outside the loops so that it gathers the nodes of all walks together.
    test::CTraceCapture trace;
    for (std::size_t a = 0; a < std::size(auctions); ++a) {
        for (std::size_t s = 0; s < std::size(conventions); ++s) {
            const std::string what = std::string(auctions[a]) + " in system " + std::to_string(s);
            test::TRespNTAuction auction{auctions[a], conventions[s], {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}}};
            // The strength shown by partner depends on the auction's place in the list: index 0
            // gives 15-17, 1 gives 20-42, 2 gives 20-22 and 3 gives 15-37. Moving an auction
            // therefore changes its range and its hands, and with them the nodes it reaches.
            auction.m_partnerHcpMin = a % 3 == 0 ? 15 : 20;
            auction.m_partnerHcpMax = auction.m_partnerHcpMin + (a % 2 == 0 ? 2 : 22);
            test::CChartBench bench(test::DealerBeforeSouth(auction));
            bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
            // A failed set-up ends the test, as nothing after it could run; the later checks
            // report and go on.
            ASSERT_NO_THROW(test::SetUpSouthToRespond(bench, auction)) << what;
            // The index is at most 22*7+7 = 161, within the 400 hands, so it needs no remainder as
            // the one below does.
            bench.mSetHand(SOUTH, hands[a * 7 + s]);
            {
                CRespNTSnapshot snapshot(bench.mSituation(SOUTH));
                // Goes on to the next set of conventions. A pair the chart does not cover is no
                // failure; the count of walks at the end guards against skipping too many.
                if (!snapshot.mApplies(bench.m_context))
                    continue;
            }
            for (int h = 0; h < 40; ++h) {
                bench.mSetHand(SOUTH, hands[(a * 31 + s * 7 + h) % hands.size()]);
                // Built anew after each hand is set, so that every walk starts from the current
                // hand.
                CRespNTFlowchart flowchart(bench.mSituation(SOUTH));
                bool recordPath = true;
                std::string path;
                EXPECT_NO_THROW(flowchart.mRun(bench.m_context, recordPath, path)) << what;
                ++walks;
            }
            CRespNTSnapshot reader(bench.mAuctionSituation(SOUTH));
            for (TCall call = PASS; call <= BID(7, NOTRUMP); ++call) {
                // Skips the numbers above REDOUBLE that are not bids, so that pass, double,
                // redouble and the bids are read. Calls too low for the auction are read as well.
                if (call > REDOUBLE && !IsBid(call))
                    continue;
                EXPECT_NO_THROW({
                    const CEngineCallInfo reading = reader.mInterpret(call, bench.m_context);
                    EXPECT_GE(reading.m_alternatives.mSize(), 1) << what << " " << call;
                }) << what << " " << call;
            }
        }
    }
    // At most 23 auctions times 8 sets times 40 hands, 7360 walks, are possible; more than 2000
    // means that at least 51 pairs applied.
    EXPECT_GT(walks, 2000);
    // The walks pass every node of the tree.
    const std::vector<std::string> lines = trace.mLines();
    const std::set<std::string> visited(lines.begin(), lines.end());
    // The check takes in the link node as well as decisions and leaves, so a node added to the
    // chart needs an auction, set or hand here that reaches it.
    for (const TNodeInfo& node : CRespNTFlowchart::kTree.mView().mNodes())
        EXPECT_TRUE(visited.contains(std::string(node.m_name))) << node.m_name << " never reached";
}

} // namespace
