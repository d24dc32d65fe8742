// The slam chart's tree: South's call with the path to it and the node the
// walk ends at, the hand-over to the convention-response chart, the tests
// of the grand slam force and the control ask, and the contract leaves with
// the judge scripted.

#include "flowcharts/Slam/Slam.h"
#include "model/Call.h"
#include "tests/flowcharts/SlamTable.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using test::TSlots;

struct TTreeCase {
    std::string m_label;
    TSlots m_slots = {};
    std::string m_auction;
    test::TSlamHand m_hand;
    std::string m_call;
    std::string m_path;
    std::string m_leaf;  // the last node the walk passes
    std::vector<TCall> m_judgeAnswers = {};
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

class SlamTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(SlamTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CScriptedJudge judge;
    judge.m_answers.assign(c.m_judgeAnswers.begin(), c.m_judgeAnswers.end());
    test::TSlamBench setup(c.m_slots, c.m_auction);
    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    CSlamFlowchart chart(c.m_hand.mSituation(setup.m_bench));
    test::CTraceCapture trace;
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(setup.m_bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
    ASSERT_FALSE(trace.mLines().empty());
    EXPECT_EQ(trace.mLines().back(), c.m_leaf);
}

const TSlots kCuebids = {{"CUEBIDS_CONVENTION", "IS_ON"}};
const TSlots kVoluntary = {{"VOLUNTARY_CONVENTION", "IS_ON"}};
const TSlots kCab = {{"CAB_CONVENTION", "IS_ON"}};

// North has agreed hearts and shown the club ace.
const std::string kHeartsCuebidding = "1H:1/H5,tH P 3H:3/H4 P 4C:52/+C,tH P";
// North has agreed spades and denied both controls in hearts.
const std::string kHeartsOpen = "1S:1/S5,tS,-H,--H P 3S:3/S4 P 4S P";

// clang-format off
const TTreeCase kAskCases[] = {
    // The opponents have doubled our suit contract, eight cards together:
    // play it.
    {.m_label = "DoubledWithAFitPasses", .m_auction = "1S:1/S5 P 4S/S3 X", .m_hand = {"AK432.K32.A32.32"},
     .m_call = "P", .m_path = "ny", .m_leaf = "Pass"},
    // After South's Stayman or Gerber the Gerber branch: 4C while it is
    // legal, else a contract by the points.
    {.m_label = "GerberAfterStayman", .m_auction = "1NT:1 P 2C:12 P 2D P", .m_hand = {"AK32.KQ32.AQ2.K2"},
     .m_call = "4C", .m_path = "nnynn", .m_leaf = "4C"},
    {.m_label = "GerberOutOfReach", .m_auction = "1NT:1 P 2C:12 P 2D 4D", .m_hand = {"AK32.KQ32.AQ2.K2", 30},
     .m_call = "5H", .m_path = "nnyny", .m_leaf = "BlackwoodImpossible"},
    // Gerber answered: all four aces, not enough for seven: six.
    {.m_label = "GerberAllAcesBidSix", .m_auction = "1NT:1 P 4C:16 P 4S:17/a2 P",
     .m_hand = {"AK32.A32.KQ2.K32", 33, 14}, .m_call = "6NT", .m_path = "nnyyyn", .m_leaf = "BidSix"},
    {.m_label = "GerberKingsKnownBidSeven", .m_auction = "1NT:1 P 4C:16 P 4S:17/a2 P 5C:16 P 5S:17/k2 P",
     .m_hand = {"AQ32.A32.KQ2.K32", 37, 14}, .m_call = "7NT", .m_path = "nnyyyyyy", .m_leaf = "BidSeven"},
    {.m_label = "GerberTwoAcesMissingSignOff", .m_auction = "1NT:1 P 4C:16 P 4S:17/a1 P",
     .m_hand = {"KQ32.A32.KQ2.K32", 33, 14}, .m_call = "5S", .m_path = "nnyynn", .m_leaf = "SignOff"},
    // Two controls missing (gap count 2): the contract is known.
    {.m_label = "TwoControlsMissingKnowBest", .m_auction = kHeartsOpen, .m_hand = {"AK32.432.AK2.K32"},
     .m_call = "P", .m_path = "nnnny", .m_leaf = "KnowBest"},
    // Without cue bids South asks with 4NT on 32 points together.
    {.m_label = "Blackwood", .m_auction = "1S:1/S5 P 3S:3/S4,tS,tp10 P", .m_hand = {"AK432.A2.K32.K32", 33},
     .m_call = "4NT", .m_path = "nnnnnnnnnnnny", .m_leaf = "4NT"},
};

const TTreeCase kCuebidCases[] = {
    // The first cue bid: the cheapest ace between three and five of spades.
    {.m_label = "FirstCuebid", .m_slots = kCuebids, .m_auction = "1S:1/S5 P 3S:3/S4,tS,tp10 P",
     .m_hand = {"AK432.A2.K32.K32", 33}, .m_call = "4H", .m_path = "nnnnnnnnny", .m_leaf = "InitialCheapestCuebid"},
    // Cue bidding goes on with the diamond ace, below hearts.
    {.m_label = "CheapestCuebid", .m_auction = kHeartsCuebidding, .m_hand = {"A32.KQ32.A32.432"}, .m_call = "4D",
     .m_path = "nnnnnnnnyyn", .m_leaf = "CheapestCuebid"},
    // Nothing to show below four hearts, nothing in spades: four hearts.
    {.m_label = "TemporizeTrump", .m_auction = kHeartsCuebidding, .m_hand = {"432.KQ32.K32.K32"}, .m_call = "4H",
     .m_path = "nnnnnnnnyny", .m_leaf = "TemporizeTrump"},
    // Over partner's 5C with controls open: five hearts.
    {.m_label = "TrumpAfterCuebid", .m_auction = "1H:1/H5,tH P 3H:3/H4 P 5C:52/+C,tH P",
     .m_hand = {"432.KQ32.K32.K32"}, .m_call = "5H", .m_path = "nnnnnnnnynnn", .m_leaf = "BidTrumpAfterCuebid"},
    // Only spades open, hearts and the minors controlled: five hearts asks.
    {.m_label = "VoluntaryFiveMajor", .m_slots = kVoluntary, .m_auction = "1H:1/H5 P 3H:3/H4,tH,+C,+D,++H P",
     .m_hand = {"432.AQ432.K32.K2"}, .m_call = "5H", .m_path = "nnnnnny", .m_leaf = "VoluntaryFiveMajor"},
    // Diamonds alone lack a control in both hands: ask there.
    {.m_label = "ControlAsk", .m_slots = kCab, .m_auction = "1S:1/S5,tS,+C,++C,+H,++H P",
     .m_hand = {"AK432.32.432.432"}, .m_call = "5D", .m_path = "nnnnnnny", .m_leaf = "ControlAsk"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Asks, SlamTree, testing::ValuesIn(kAskCases),
                         [](const testing::TestParamInfo<TTreeCase>& info) { return info.param.m_label; });
INSTANTIATE_TEST_SUITE_P(Cuebids, SlamTree, testing::ValuesIn(kCuebidCases),
                         [](const testing::TestParamInfo<TTreeCase>& info) { return info.param.m_label; });

// Partner's control ask, voluntary five-major bid or grand slam force (or
// his answer to ours), and the seat's own grand slam force a round
// earlier: the convention-response chart's tree answers, on the same path.
TEST(SlamTreeHandOver, PartnersAsksGoToTheConventionResponseChart)
{
    const char* const auctions[] = {
        "1S:1/S5,tS P 5NT:18 P",  // partner's grand slam force
        "1H:1/H5 P 5H:65/tH P",   // partner's voluntary five-major bid
        "5H:65 P 6C:66 P",        // partner's answer to ours
        "4S:1/S7 P 5C:97 P",      // partner's control ask
        "5NT:18 P 6C:19 P",       // our own grand slam force
    };
    for (const char* auction : auctions) {
        SCOPED_TRACE(auction);
        test::TSlamBench setup({}, auction);
        setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
        setup.m_bench.mSetHand(SOUTH, "AK432.A2.K32.K32");
        CSlamFlowchart chart(setup.m_bench.mSituation(SOUTH));
        test::CTraceCapture trace;
        bool recordPath = true;
        std::string path;
        chart.mRun(setup.m_bench.m_context, recordPath, path);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path[0], 'y');
        const std::vector<std::string> lines = trace.mLines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "ConvrespFlowchart");
        EXPECT_EQ(lines[2], "RootNode");
        // The letters after the first are the other chart's, one per
        // decision it passed.
        EXPECT_GT(path.size(), 1u);
    }
}

// A chart on South's situation with its words and node words prepared, for
// the tests of single nodes.
struct TPreparedChart {
    test::TSlamBench m_setup;
    std::optional<CSlamFlowchart> m_chart;

    TPreparedChart(const TSlots& slots, std::string_view auction, const test::TSlamHand& hand)
        : m_setup(slots, auction)
    {
        m_chart.emplace(hand.mSituation(m_setup.m_bench));
        m_chart->mPrepare(m_setup.m_bench.m_context);
        m_chart->mPrepareNodes(m_setup.m_bench.m_context);
    }
    CSlamFlowchart* operator->() { return &*m_chart; }
    const CChartContext& mContext() const { return m_setup.m_bench.m_context; }
};

// The grand slam force asks partner for two of the top three trumps: never
// with all three in the own hand, nor with none of them; in clubs the seat
// holds only one of them.
TEST(SlamNodes, GrandSlamForceWantsOneTopTrump)
{
    const TSlots gsf = {{"GSF_CONVENTION", "IS_ON"}};
    const std::string spades = "1S:1/S4,tS,+C,+D,+H,++C,++D,++H P";
    const std::string clubs = "1C:1/C4,tC,+D,+H,+S,++D,++H,++S P";
    struct TCase {
        std::string m_auction;
        std::string m_hand;
        bool m_yes;
    };
    const TCase cases[] = {
        {spades, "A5432.K32.K32.K2", true},
        {spades, "K5432.K32.K32.K2", true},
        {spades, "AKQ32.K32.K32.K2", false},
        {spades, "65432.K32.K32.K2", false},
        {clubs, "K2.K32.K32.A5432", true},
        {clubs, "K2.K32.K32.AK432", false},
        {clubs, "K2.K32.K32.KQ432", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hand);
        TPreparedChart chart(gsf, c.m_auction, {c.m_hand, 37});
        EXPECT_EQ(chart->mCheckGrandSlamForceTest(chart.mContext()), c.m_yes);
    }
    // Off, never.
    TPreparedChart off({}, spades, {"A5432.K32.K32.K2", 37});
    EXPECT_FALSE(off->mCheckGrandSlamForceTest(off.mContext()));
}

// A control ask only when one suit alone lacks a control in both hands.
TEST(SlamNodes, ControlAskOnlyForTheOneSuitLackingAControl)
{
    const TSlots cab = {{"CAB_CONVENTION", "IS_ON"}};
    TPreparedChart one(cab, "1S:1/S5,tS,+C,++C,+H,++H P", {"AK432.32.432.432"});
    EXPECT_TRUE(one->mCheckControlAskTest(one.mContext()));
    EXPECT_EQ(one->mControlAsk(one.mContext()), BID(5, DIAMONDS));
    TPreparedChart two(cab, "1S:1/S5,tS,+C,++C P", {"AK432.32.432.432"});
    EXPECT_FALSE(two->mCheckControlAskTest(two.mContext()));
    // Not once the opponents have bid.
    TPreparedChart contested(cab, "1S:1/S5,tS,+C,++C,+H,++H 2C P P", {"AK432.32.432.432"});
    EXPECT_FALSE(contested->mCheckControlAskTest(contested.mContext()));
}

// Without an agreed suit there is no cue bid past it.
TEST(SlamNodes, NoStrongCuebidWithoutATrumpSuit)
{
    TPreparedChart chart({}, "1NT:1 P 4C:52 P", {"AK32.A32.AK2.K32"});
    EXPECT_EQ(chart->m_partnerKeycardSuit, CSlamSnapshot::NO_SUIT);
    EXPECT_FALSE(chart->mCheckStrongCuebidTest(chart.mContext()));
}

// The final-contract judgement after the opponents' five diamonds: five
// spades (the cheapest), six and seven, the notrump slams, and their
// contract undoubled and doubled, in that order; the judge's answer, or
// the count of the open controls when it gives none.
TEST(SlamLeaves, FinalContractJudgement)
{
    const std::string auction = "1S:1/S5,tS,-H,--H 2D 3S:3/S4 5D P P";
    const test::TSlamHand hand{"AK32.432.AK2.K32"};
    {
        test::CScriptedJudge judge;
        TPreparedChart chart({}, auction, hand);
        EXPECT_EQ(chart->mKnowBest(chart.mContext()), BID(5, SPADES));
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const std::vector<TCandidate>& candidates = judge.m_questions[0].m_candidates;
        const std::vector<TCandidate> expected = {
            {BID(5, SPADES), NORTH, 0, 0},   {BID(6, SPADES), NORTH, 0, 0},  {BID(7, SPADES), NORTH, 0, 0},
            {BID(6, NOTRUMP), SOUTH, 0, 0},  {BID(7, NOTRUMP), SOUTH, 0, 0}, {BID(5, DIAMONDS), EAST, -1, 0},
            {BID(5, DIAMONDS), EAST, 1, 0},
        };
        ASSERT_EQ(candidates.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(candidates[i].m_call, expected[i].m_call) << i;
            EXPECT_EQ(candidates[i].m_declarer, expected[i].m_declarer) << i;
            EXPECT_EQ(candidates[i].m_doubled, expected[i].m_doubled) << i;
            EXPECT_EQ(candidates[i].m_redoubled, expected[i].m_redoubled) << i;
        }
        EXPECT_EQ(judge.m_questions[0].m_defaultCall, NO_CALL);
    }
    const std::pair<TCall, TCall> answers[] = {
        {PASS, PASS}, {DOUBLE, DOUBLE}, {BID(5, SPADES), BID(5, SPADES)}, {BID(6, SPADES), BID(6, SPADES)},
        {BID(7, NOTRUMP), BID(7, NOTRUMP)},
    };
    for (const auto& [answer, call] : answers) {
        test::CScriptedJudge judge({answer});
        TPreparedChart chart({}, auction, hand);
        EXPECT_EQ(chart->mKnowBest(chart.mContext()), call) << answer;
    }
}

// After 7NT every contract leaf passes, without asking the judge.
TEST(SlamLeaves, SevenNotrumpPasses)
{
    test::CScriptedJudge judge({BID(7, SPADES)});
    TPreparedChart chart({}, "1S:1/S5 P 7NT/tS P", {"AK432.A2.K32.K32"});
    const CChartContext& context = chart.mContext();
    EXPECT_EQ(chart->mKnowBest(context), PASS);
    EXPECT_EQ(chart->mBidSix(context), PASS);
    EXPECT_EQ(chart->mBidSeven(context), PASS);
    EXPECT_EQ(chart->mSignOff(context), PASS);
    EXPECT_EQ(chart->mBlackwoodImpossible(context), PASS);
    EXPECT_EQ(chart->mBidTrumpAfterCuebid(context), PASS);
    EXPECT_TRUE(judge.m_questions.empty());
}

// Plain Blackwood: with three aces together, partner's known exactly,
// partner short nowhere and the own hand balanced, a judged grand slam
// comes down to six; with four aces, or a shapely hand, it stands.
TEST(SlamLeaves, BidSixChecksAJudgedGrandSlamAgainstTheAces)
{
    const std::string auction = "1S:1/S5 P 4NT:14 P 5D:15/a2 P";
    const std::pair<std::string, TCall> cases[] = {
        {"KQ2.KQ2.KQ32.A32", BID(6, SPADES)},
        {"KQ2.AQ2.KQ32.A32", BID(7, SPADES)},
        {"KQ2.KQ32.KQJ32.A", BID(7, SPADES)},
    };
    for (const auto& [hand, call] : cases) {
        SCOPED_TRACE(hand);
        // The slam's suit, then the contract there.
        test::CScriptedJudge judge({BID(6, SPADES), BID(7, SPADES)});
        TPreparedChart chart({}, auction, {hand});
        EXPECT_EQ(chart->mBidSix(chart.mContext()), call);
        ASSERT_EQ(judge.m_questions.size(), 2u);
        EXPECT_EQ(judge.m_questions[0].m_defaultCall, BID(1, NOTRUMP));
        EXPECT_EQ(judge.m_questions[0].m_candidates.size(), 4u);
    }
}

// Without a fit or a judgement the longest combined suit: spades first on
// a tie when signing off, clubs first when no ask is possible.
TEST(SlamLeaves, LongestFitTiesBreakApart)
{
    test::CScriptedJudge judge;
    TPreparedChart chart({}, "1C:1/C4,S4 P", {"K32.432.5432.K32", 25});
    EXPECT_EQ(chart->m_fitSuit, CSlamSnapshot::NO_SUIT);
    EXPECT_EQ(chart->mSignOff(chart.mContext()), BID(5, SPADES));
    EXPECT_EQ(chart->mBlackwoodImpossible(chart.mContext()), BID(5, CLUBS));
}

} // namespace
