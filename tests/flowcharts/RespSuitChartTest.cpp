// The suit-response chart as the engine sees it: its registration, when it
// applies, the shape of its tree, and random hands in its auctions.

#include "bidding/ComputeChart.h"
#include "flowcharts/RespSuit/RespSuit.h"
#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using test::TSlots;
using test::With;

// Counts and parent lists are exact, so any node added, removed or rewired in the tree has to be
// matched by new numbers here.
TEST(RespSuitChart, IsRegisteredWithOneHundredSeventyFourNodesAllReachable)
{
    const CTreeView& tree = CRespSuitFlowchart::kTree.mView();
    test::ExpectRegistered("RespSuit", 26000, 5000, "Responding to an Opening Suit Bid", tree);
    // The three kinds make up the whole tree: 101 decisions, 71 leaves and 2 links give 174. A new
    // leaf therefore changes this total and one of the counts below.
    EXPECT_EQ(tree.mSize(), 174);
    EXPECT_EQ(tree.mCount(ENodeKind::kDecision), 101);
    EXPECT_EQ(tree.mCount(ENodeKind::kLeaf), 71);
    EXPECT_EQ(tree.mCount(ENodeKind::kLink), 2);
    EXPECT_TRUE(tree.mUnreachable().empty());
    EXPECT_EQ(tree.mNodes()[tree.mFind("Constr1Flowchart")].m_linkTarget, "Constr1");
    EXPECT_EQ(tree.mNodes()[tree.mFind("SlamFlowchart")].m_linkTarget, "Slam");

    // The shared nodes, by the decisions that lead to them.
    auto parents = [&tree](std::string_view name) { return test::DecisionsLeadingTo(tree, name); };
    using TNames = std::vector<std::string_view>;
    // Vector equality compares order as well as content, so each list has to name its decisions in
    // the order the helper returns them. A decision can itself be a shared node: OrvikWJO1 leads
    // to Dbl here and has two parents of its own below.
    EXPECT_EQ(parents("Dbl"), (TNames{"Check1NTOvercall", "OrvikWJO1", "HighOvercall", "NegDblSpades1", "NegDbl3"}));
    EXPECT_EQ(parents("SlamFlowchart"), (TNames{"UnusualCheckSlam", "InvisibleCheckSlam", "VOXAWeakTwo1"}));
    EXPECT_EQ(parents("1XPass4"), (TNames{"1XPass3", "Major4"}));
    EXPECT_EQ(parents("1X3b"), (TNames{"1X3", "NegDbl1", "NegDblSpades1", "NegDbl2"}));
    EXPECT_EQ(parents("OrvikWJO1"), (TNames{"OrvikCheckWJO", "OrvikCuebid2"}));
    // The loop has no early exit, so one run names every node that lacks text.
    for (const TNodeInfo& node : tree.mNodes())
        EXPECT_FALSE(node.m_text.empty()) << node.m_name;
}

struct TApplicability {
    TSlots m_slots;
    // Calls are separated by spaces, the last one being East's; an empty string makes South the
    // first to call.
    const char* m_auction;  // before South's call
    bool m_applies;
};

// Partner's last call is an opening in a suit, at any level, and the
// right-hand opponent has called since; both halves agree.
TEST(RespSuitChart, AppliesRightAfterPartnersSuitOpening)
{
    // A lone "1H" or "P" is East's call, so partner has not spoken yet. In "1C P 1S P" South
    // opened and partner's 1S is a response, not an opening. The suffix after the colon matters
    // too: with the same Acol slots "1H:1 P" applies and "1H:0 P" does not.
    const TApplicability cases[] = {
        {test::kStandardAmerican, "1H P", true},     {test::kStandardAmerican, "P 1C 1S", true},
        {test::kStandardAmerican, "2C P", true},     {test::kStandardAmerican, "3S X", true},
        {test::kStandardAmerican, "4S P", true},     {test::kStandardAmerican, "1NT P", false},
        {test::kStandardAmerican, "2NT P", false},   {test::kStandardAmerican, "", false},
        {test::kStandardAmerican, "1H", false},      {test::kStandardAmerican, "P", false},
        {test::kStandardAmerican, "1C P 1S P", false}, {test::kAcol, "1H P", true},
        {test::kAcol, "1H:1 P", true},               {test::kAcol, "1H:0 P", false},
        {test::kForumD, "1NT:1 P", false},
    };
    const CComputeChart* chart = CComputeChart::mFindChart("RespSuit");
    // This has to be fatal, because the loop dereferences the pointer.
    ASSERT_NE(chart, nullptr);
    for (const TApplicability& c : cases) {
        SCOPED_TRACE(std::string("after \"") + c.m_auction + "\"");
        // The dealer is worked back from the number of calls so that South is next: two calls make
        // North the dealer, four make it South.
        test::CChartBench bench(test::DealerBeforeCalls(test::CountCalls(c.m_auction)));
        test::SetUpSouthToRespond(bench, c.m_slots, c.m_auction);
        // The hand is the same in every case, so only the agreements and the auction can account
        // for different answers.
        bench.mSetHand(SOUTH, "AK32.K32.Q32.J32");
        CRespSuitSnapshot reading(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(reading.mApplies(bench.m_context), c.m_applies);
        EXPECT_EQ(chart->mApplies(bench.mSituation(SOUTH), bench.m_context), c.m_applies);
    }
}

// The partnerships' agreements the random auctions are bid with.
const TSlots kAgreements[] = {
    With(test::kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"}, {"SPLINTERS", "IS_ON"},
                             {"PASSED_HAND_RESPONSES", "DRURY_CONVENTION"}, {"JACOBY_2NT_CONVENTION", "IS_ON"},
                             {"NEGATIVE_DOUBLES", "IS_ON"}, {"TWO_SUITER_DEFENSE", "UNUSUAL_OVER_UNUSUAL_CONVENTION"},
                             {"RESPONSE_TO_STRONG_TWO_CLUBS", "DOUBLE_NEGATIVE_CONVENTION"},
                             {"OPPONENTS_SUIT_CUEBIDDING", "EASTERN_CUEBIDS"}, {"WALSH", "IS_ON"}}),
    With(test::kStandardAmerican, {{"ONE_MINOR_THREE_MINOR", "INVERTED_RAISES"}, {"JUMP_SHIFTS", "WEAK_JUMP_SHIFTS"},
                                   {"OPPONENTS_SUIT_CUEBIDDING", "LIMIT_RAISE_PLUS"},
                                   {"TRUSCOTT_2NT_CONVENTION", "IS_ON"}, {"ONE_MAJOR_THREE_MAJOR", "LIMIT_RAISES"},
                                   {"TWO_LEVEL_OPENINGS", "BENJAMIN"},
                                   {"PASSED_HAND_RESPONSES", "REVERSE_DRURY_CONVENTION"}}),
    With(test::kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "INVERTED_BERGEN_RAISES"},
                             {"RESPONSE_TO_STRONG_TWO_CLUBS", "STEP_RESPONSES"},
                             {"OPPONENTS_SUIT_CUEBIDDING", "WESTERN_CUEBIDS"},
                             {"TWO_SUITER_DEFENSE", "INVISIBLE_CUEBIDS"}, {"CAB_CONVENTION", "IS_ON"},
                             {"ONE_MAJOR_ONE_NOTRUMP", "SEMIFORCING_1NT"},
                             {"ONE_MINOR_TWO_NOTRUMP", "INVITATIONAL_JUMP_TO_2NT"}}),
    With(test::kSayc, {{"WEAK_TWO_TWO_NOTRUMPS", "OGUST"}}),
    With(test::kTwoOverOne, {{"RESPONSE_TO_STRONG_TWO_CLUBS", "CONTROL_RESPONSES"}}),
    With(test::kLaMajeure, {{"TWO_LEVEL_OPENINGS", "BENJAMIN"}, {"SPLINTERS", "IS_ON"},
                            {"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"}}),
    test::kLaMajeure,
    With(test::kAcol, {{"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MULTI"}}),
    test::kAcol,
    With(test::kForumD, {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"RESPONSE_TO_STRONG_TWO_CLUBS", "CONTROL_RESPONSES"}}),
    test::kForumD,
    test::kStandardAmerican,
};

// Partner's openings and what the right-hand opponent may say over them;
// the opening is made with what an opening shows, whatever the system.
const char* const kOpenings[] = {"1C", "1D", "1H", "1S", "2C", "2D", "2H", "2S",
                                 "3C", "3D", "3H", "3S", "4H", "4S", "5C"};
// Pass is listed twice, which doubles its chance in each draw. Every bid carries a colon suffix,
// and the redraw loop in the test below relies on that to tell bids from "P" and "X".
const char* const kInterventions[] = {"P",    "X",    "P",     "1D:20", "1H:20",  "1S:20",   "1NT:8",   "2C:20",
                                      "2D:21", "2H:21", "2S:75=HC", "2NT:22=CD", "2NT:22=-", "2NT:21", "3C:21",
                                      "3H:20", "4S:20"};

// Seeded random hands in every kind of auction the chart answers: the
// walk chooses a call without throwing, and every call South could make
// is read without throwing.
TEST(RespSuitChart, RandomHandsAreAnsweredAndEveryCallIsRead)
{
    const std::vector<std::string> hands = test::RandomHands(400, 20260520);
    // The fixed seed repeats the same auctions on each run. All draws share this one generator, so
    // adding an entry to either table, or one more draw, changes the deals that follow.
    std::mt19937 random(7);
    int answered = 0;
    for (int deal = 0; deal < 400; ++deal) {
        const TSlots& agreements = kAgreements[deal % std::size(kAgreements)];
        // Two or three passes include one by South, who then responds as a passed hand; a single
        // pass is West's.
        const int passes = (deal / 3) % 4;
        const std::string opening = kOpenings[random() % std::size(kOpenings)];
        // Keep the intervention above the opening or make it a pass or double.
        std::string intervention;
        // Text longer than two characters is a bid, compared without its suffix: "2NT:22=CD"
        // counts as 2NT. An equal bid is redrawn as well. Over 5C no listed bid is high enough, so
        // the loop runs until it draws a pass or a double.
        do {
            intervention = kInterventions[random() % std::size(kInterventions)];
        } while (intervention.size() > 2 && test::CallFromText(intervention.substr(0, intervention.find(':'))) <=
                                               test::CallFromText(opening));
        std::string auction;
        for (int i = 0; i < passes; ++i)
            auction += "P ";
        // With one pass, a 2H opening and "2S:75=HC" the text becomes "P 2H:1 2S:75=HC", three
        // calls, which makes West the dealer.
        auction += opening + ":1 " + intervention;
        // A failure prints the deal number, hand and auction, enough to rebuild that one case.
        SCOPED_TRACE(testing::Message() << "deal " << deal << ": " << hands[deal] << " after " << auction);

        test::CChartBench bench(test::DealerBeforeCalls(test::CountCalls(auction)));
        test::SetUpSouthToRespond(bench, agreements, auction,
                                  {{"WEAK_JUMP_OVERCALLS", deal % 2 == 0 ? "IS_ON" : "IS_OFF"}});
        bench.mSetHand(SOUTH, hands[deal]);
        bool recordPath = true;
        std::string chart;
        std::string path;
        EXPECT_NO_THROW(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, chart, path));
        EXPECT_EQ(chart, "RespSuit");
        answered += chart == "RespSuit" ? 1 : 0;

        // The reading is built from the auction situation, separately from the choice just made,
        // and one snapshot serves all the calls below.
        CRespSuitSnapshot reading(bench.mAuctionSituation(SOUTH));
        std::vector<TCall> calls = {PASS};
        if (reading.m_doubleLegal)
            calls.push_back(DOUBLE);
        if (reading.m_redoubleLegal)
            calls.push_back(REDOUBLE);
        // Call codes are spaced 16 to a level, with the five strains next to each other. From
        // notrump a step of 12 lands on clubs one level higher, so 4NT is followed by 5C; a step
        // of 1 there would pass codes that are no bids to the reading.
        for (TCall bid = reading.m_lowestLegalBid; bid <= BID(7, NOTRUMP); bid += bid % 16 == NOTRUMP ? 12 : 1)
            calls.push_back(bid);
        // Calls that the hand would never choose are read too, since a reading must cope with
        // whatever is legal in the auction.
        for (TCall call : calls)
            EXPECT_NO_THROW(reading.mInterpret(call, bench.m_context)) << "reading " << call;
    }
    // One for each deal: the total falls short if another chart, or none, answered even once.
    EXPECT_EQ(answered, 400);
}

} // namespace
