// The chart of the doubler's rebid: its registration and tree, the words it
// derives from the auction, what each rebid shows (its own readings and
// those it leaves to the constructive chart), the call each kind of hand
// makes with its path, the constructive and forcing-bid charts it hands
// over to, a whole auction through the registered charts, and every call
// of its auctions read without an error.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/DblRebid/DblRebid.h"
#include "flowcharts/Forced/Forced.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const test::TSlots kResponsive = {{"RESPONSIVE_DOUBLES", "IS_ON"}};

TEST(DblRebidChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("DblRebid", 31000, 15000, "Rebidding After a Take-Out Double",
                           CDblRebidFlowchart::kTree.mView());
}

// 38 decisions, 27 leaves and the links to the constructive and the
// forcing-bid charts: 67 nodes.
TEST(DblRebidChart, TreeHasThirtyEightDecisionsTwentySevenLeavesAndTwoLinks)
{
    test::ExpectTreeShape(CDblRebidFlowchart::kTree.mView(), 38, 27, 2);
}

// The doubler's own last call, four calls back, carries the take-out code;
// with only four calls made the chart never applies.
TEST(DblRebidChart, AppliesToTheCallAfterTheOwnTakeOutDouble)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"1H X:24 P 1S P", true},   {"X:24 P 1S P", false},      {"1H X:25 P 1S P", false},
        {"1H X P 1S P", false},     {"1C P P X:24 P 1H P", true}, {"1H X:24 P 1S P 2H X:24 P 2S P", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CDblRebidSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// The strain doubled (an opponents' suit in place of their notrump) and
// whether the opponents showed one suit before the double.
TEST(DblRebidChart, DerivesTheDoubledStrainAndTheOpponentsSuits)
{
    struct TCase {
        const char* m_auction;
        TStrain m_doubledStrain;
        bool m_oneSuit;
    };
    const TCase cases[] = {
        {"1NT X:24 P 2C P", NOTRUMP, true},
        {"1NT X:24 2S P P", SPADES, true},
        // In the pass-out seat the opening, three calls before the double.
        {"1H P P X:24 P 1S P", HEARTS, true},
        {"1D X:24 1S P 2D", DIAMONDS, true},
        {"1H P 1S X:24 P 2C P", SPADES, false},
        // Their notrump and an artificial bid show no single suit.
        {"1C=- P 1NT X:24 P 2H P", NOTRUMP, true},
        {"1NT P 2C=- X:24 P 2H P", CLUBS, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CDblRebidSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(bench.m_context);
        EXPECT_EQ(snapshot.m_doubledStrain, c.m_doubledStrain);
        EXPECT_EQ(snapshot.m_opponentsOneSuit, c.m_oneSuit);
    }
}

template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

class DblRebidReading : public testing::TestWithParam<test::TReadingCase> {};

TEST_P(DblRebidReading, ShowsWhatTheCallHolds)
{
    const test::TReadingCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_slots);
    CDblRebidSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    test::ExpectReading(snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context), c);
}

// clang-format off
const test::TReadingCase kReadings[] = {
    // 4NT asks for aces before anything else, over their game too.
    {"FourNotrumpAsksForAces", {}, "1H X:24 P 1S P", "4NT", 14, 27, false, false, {"TP 30-37"}},
    {"FourNotrumpOverTheirFourSpades", {}, "1H X:24 P 2C 4S", "4NT", 14, 27, false, false, {"TP 30-37"}},
    // Partner's simple answer, a pass on the right.
    {"SimpleRaise", {}, "1H X:24 P 1S P", "2S", 3, 0, false, false, {"TP 16-37 S 4-13 shown S"}},
    {"JumpRaiseForcesToGame", {}, "1H X:24 P 1S P", "3S", 162, 0, false, true, {"TP 20-37 S 4-13 shown S"}},
    {"GameRaise", {}, "1H X:24 P 1S P", "4S", 3, 0, false, false, {"TP 18-37 S 4-13 shown S", "HCP 17-37 S 4-13 shown S"}},
    {"CheapestCueBid", {}, "1H X:24 P 1S P", "2H", 9, 6, false, true, {"TP 20-37"}},
    {"JumpInANewSuit", {}, "1H X:24 P 1S P", "3D", 2, 0, false, false, {"TP 18-37 HCP 16-37 D 5-13 shown D"}},
    {"CheapestNotrump", {}, "1H X:24 P 1S P", "1NT", 8, 0, false, false,
        {"HCP 16-20 C 2-5 D 2-5 H 1-13 Hstop 2-3 S 0-4 shown NT",
         "TP 18-37 HCP 0-20 C 2-5 D 2-5 H 1-13 Hstop 2-3 S 0-4 shown NT"}},
    {"PassWithAMinimum", {}, "1H X:24 P 1S P", "P", 0, 0, false, false, {"TP 0-19 HCP 0-19"}},
    // The raise over their bid above the cheapest: the big hand.
    {"RaiseOverTheirBidOneLevelUp", {}, "1H X:24 P 1S 2H", "3S", 3, 0, false, false,
        {"TP 18-37 S 4-13 shown S", "HCP 17-37 S 4-13 shown S"}},
    {"CheapestRaiseOverTheirBid", {}, "1H X:24 P 1S 2H", "2S", 3, 0, false, false, {"TP 0-17 HCP 0-16 S 4-13 shown S"}},
    // Their rebid in their suit.
    {"SecondTakeOutDouble", {}, "1D X:24 1S P 2D", "X", 24, 5, false, false, {"TP 0-17 HCP 13-37 C 4-13 D 0-2 H 4-13"}},
    {"PenaltyDoubleOfTheirThreeHearts", {}, "1H X:24 P 2C 3H", "X", 25, 8, false, false, {"H 4-13", "HCP 17-37", "TP 18-37"}},
    {"DoubleOfTheirNotrumpOppositeNothing", {}, "1H X:24 P 1S 1NT", "X", 25, 8, false, false, {"HCP 17-37", "TP 18-37"}},
    {"RedoubleAfterADirectDouble", {}, "1C X:24 P 1H X", "XX", 0, 0, false, false, {"HCP 18-37"}},
    // Redoubled and passed round: the rescue in a four-card suit.
    {"RescueFromTheRedouble", {}, "1C X:24 XX P P", "1D", 0, 0, false, false, {"D 4-13 shown D"}},
    // Partner's systematic answers.
    {"GameAfterTheInvitationalNotrump", {}, "1H X:24 P 2NT:161 P", "3NT", 8, 0, false, false, {"HCP 24-37 shown NT"}},
    {"CueBidAfterTheInvitationalNotrump", {}, "1H X:24 P 2NT:161 P", "3H", 9, 6, false, true, {}},
    {"NotrumpAfterTheInvitationalSuit", {}, "1H X:24 P 2S:161 P", "2NT", 8, 0, false, true,
        {"TP 14-37 Hstop 2-3 S 0-3 shown NT"}},
    // 3NT is game: no longer forcing.
    {"ThreeNotrumpAfterTheInvitationalSuit", {}, "1H X:24 P 2S:161 P", "3NT", 8, 0, false, false,
        {"TP 14-37 Hstop 2-3 S 0-3 shown NT"}},
    {"ThreeNotrumpAfterTheCueBid", {}, "1H X:24 P 2H:9 P", "3NT", 8, 0, false, false, {"shown NT"}},
    {"PassOfTheInvitationalSuit", {}, "1H X:24 P 2S:161 P", "P", 0, 0, false, false, {"TP 0-13"}},
    {"DoubleOfTheirRescue", {}, "1H X:24 P P:163 2C", "X", 25, 8, false, false, {"C 4-13"}},
    {"JumpAfterThePenaltyPass", {}, "1H X:24 P P:163 2C", "3S", 2, 0, false, false, {"TP 18-37 S 5-13 shown S"}},
    {"NotrumpAfterTheCueBid", {}, "1H X:24 P 2H:9 P", "2NT", 8, 0, false, true, {"Hstop 2-3 shown NT"}},
    // Opponents who showed two suits, partner showing nothing: the rebids
    // of the balancing double.
    {"TwoSuitsNotrumpOverPartnersClubs", {}, "1H P 1S X:24 P 2C P", "2NT", 8, 0, false, false,
        {"HCP 17-21"}},
    {"TwoSuitsDoubleAgain", {}, "1H P 1S X:24 P 2C P", "X", 24, 5, true, false, {""}},
    {"PassOutSeatSupportRedouble", {}, "1C P P X:24 P 1H X", "XX", 3, 0, false, false, {"H 4-13 shown H"}},
    // Two points a trump past the fourth.
    {"PassOutSeatRaiseToTwo", {}, "1C P P X:24 P 1H P", "2H", 3, 0, false, false,
        {"TP 16-18 H 4-13 shown H", "TP 14-16 H 5-13 shown H", "TP 12-14 H 6-13 shown H", "TP 10-12 H 7-13 shown H"}},
    {"PassOutSeatNewSuit", {}, "1C P P X:24 P 1H P", "1S", 2, 0, false, false,
        {"TP 15-37 S 5-13 shown S", "TP 15-37 D 0-4 S 4-4 shown S"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, DblRebidReading, testing::ValuesIn(kReadings), test::ReadingCaseName);

// A contest at game level, and an auction that has become constructive,
// are read by the constructive chart whole; 4NT stays the ace ask.
TEST(DblRebidChart, ConstructiveChartReadsGameContestsAndConstructiveAuctions)
{
    for (const char* auction : {"1H X:24 2H P 4S", "1H P 1S X:24 2S 3D P"}) {
        for (const char* call : {"P", "X", "5C", "5D", "5H", "5S", "5NT"}) {
            SCOPED_TRACE(std::string(auction) + " " + call);
            test::CChartBench bench(test::DealerBeforeSouthOf(auction));
            test::SetUpLebenAuction(bench, auction, {});
            CDblRebidSnapshot own(bench.mAuctionSituation(SOUTH));
            const CEngineCallInfo reading = own.mInterpret(test::CallFromText(call), bench.m_context);
            CConstr1Snapshot constr1(bench.mAuctionSituation(SOUTH));
            EXPECT_EQ(reading, constr1.mInterpret(test::CallFromText(call), bench.m_context));
        }
    }
}

// A double of partner's invitational jump after their bid reads its
// partner's points: with his low end at six or more the double of notrump
// shows only that it is for penalties.
TEST(DblRebidChart, DoubleOfTheirNotrumpReadsPartnersPoints)
{
    test::CChartBench bench(test::DealerBeforeSouthOf("1H X:24 P 1S 1NT"));
    test::SetUpLebenAuction(bench, "1H X:24 P", {});
    CMeaning answer = test::ShowingSuit(SPADES, 4);
    answer.m_tpRange = TRange(6, 9);
    bench.mMakeCall(BID(1, SPADES), answer, 0);
    test::MakeNaturalCalls(bench, "1NT");
    CDblRebidSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    EXPECT_EQ(test::ReadingText(snapshot.mInterpret(DOUBLE, bench.m_context)),
              (test::TReadingText{25, 8, false, false, {""}}));
}

struct TTreeCase {
    std::string m_label;
    std::string m_auction;
    test::TSlots m_ours;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    int m_totalPoints = -1;
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

class DblRebidTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(DblRebidTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_ours);
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    test::TLebenWords{.m_totalPoints = c.m_totalPoints}.mApply(situation);
    CDblRebidFlowchart chart(situation);
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
}

// clang-format off
const TTreeCase kTreeCases[] = {
    // The pass-out double, partner's major: five cards count two more.
    {"MajorFitFiveCardsRaiseToThree", "1C P P X:24 P 1H P", {}, "A32.KQ432.AJ32.2", "3H", "nnnny", 17},
    {"MajorFitFourCardsRaiseToTwo", "1C P P X:24 P 1H P", {}, "A32.KQ32.AJ432.2", "2H", "nnnny", 17},
    {"MajorFitFifteenPasses", "1C P P X:24 P 1H P", {}, "A32.KQ32.AJ432.2", "P", "nnnny", 15},
    // Nineteen points with nothing to bid: the chart's last question never
    // doubles.
    {"NineteenWithNothingToBidPasses", "1C P P X:24 P 1H P", {}, "AKQ2.32.AKJ2.432", "P", "nnnnnnynnnn", 19},
    // The strong balanced hand after partner's simple answer.
    {"BigHandOneNotrumpCheapest", "1D X:24 P 1H P", {}, "AQ2.KQ2.KJ2.AQ32", "2NT", "ynnnnyny"},
    {"BigHandTwoNotrumpCheapest", "1D X:24 P 2C P", {}, "AQ2.KQ2.KJ2.AQ32", "3NT", "ynnnnyny"},
    // Partner left the double in and the opener ran to clubs.
    {"PenaltyPassThenTheirClubsDoubled", "1H X:24 P P:163 2C", {}, "KQ32.2.A32.KJ432", "X", "ynnyy"},
    {"PenaltyPassThenTheirNotrumpDoubled", "1H X:24 P P:163 1NT", {}, "K432.2.A432.K432", "X", "ynnyy"},
    // Partner's jump is an invitation whatever its code.
    {"JumpAnswerIsSystematic", "1H X:24 P 3C P", {}, "AK32.A32.KQ32.32", "3NT", "ynnynyn" "nny"},
    // The second double of their raise with four cards in each other suit.
    {"SecondDoubleWithThreeFourCardSuits", "1H X:24 2H P P", {}, "AJ32.2.KQ32.K432", "X", "ynnnnnnyn"},
    {"NoSecondDoubleWithThreeSpades", "1H X:24 2H P P", {}, "AJ2.32.KQ32.K432", "P", "ynnnnnnyn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, DblRebidTree, testing::ValuesIn(kTreeCases), CaseName<TTreeCase>);

// Partner's forcing answer to the pass-out double: with a pass on the
// right the forcing-bid chart bids on, over a bid the constructive chart;
// each appends its own letters.
TEST(DblRebidChart, ForcingAnswerGoesToTheForcingOrTheConstructiveChart)
{
    struct TCase {
        const char* m_auction;
        const char* m_path;
        bool m_forced;
    };
    const TCase cases[] = {{"1C P P X:24 P 2C P", "nyn", true}, {"1C P P X:24 P 2C 2D", "nyy", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        const int answer = bench.m_table.m_numberOfCalls - 2;
        bench.m_table.m_callInfoTable[answer].m_forcing = true;
        bench.mSetHand(SOUTH, "AK32.KQ32.432.32");
        bool recordPath = true;
        std::string path;
        TCall call = PASS;
        {
            CDblRebidFlowchart chart(bench.mSituation(SOUTH));
            call = chart.mRun(bench.m_context, recordPath, path);
        }
        std::string otherPath;
        TCall other = PASS;
        if (c.m_forced) {
            CForcedFlowchart forced(bench.mSituation(SOUTH));
            other = forced.mRun(bench.m_context, recordPath, otherPath);
        } else {
            CConstr1Flowchart constr1(bench.mSituation(SOUTH));
            other = constr1.mRun(bench.m_context, recordPath, otherPath);
        }
        EXPECT_EQ(call, other);
        EXPECT_EQ(path, c.m_path + otherPath);
    }
}

// The call and path of South's hand with its total points set.
struct TWalk {
    TCall m_call;
    std::string m_path;
};

TWalk WalkWithPoints(const char* auction, const char* hand, int totalPoints)
{
    test::CChartBench bench(test::DealerBeforeSouthOf(auction));
    test::SetUpLebenAuction(bench, auction, {});
    bench.mSetHand(SOUTH, hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mTotalPoints() = totalPoints;
    CDblRebidFlowchart chart(situation);
    bool recordPath = true;
    TWalk walk{PASS, {}};
    walk.m_call = chart.mRun(bench.m_context, recordPath, walk.m_path);
    return walk;
}

// "VOXA1": the judge weighs our own suits against partner's contract; with
// all four suits open (partner's notrump, no suit of theirs) nothing is
// judged and the length rule decides.
TEST(DblRebidChart, JudgeWeighsOurSuitsAgainstPartnersContract)
{
    const char* auction = "1H P P X:24 P 1S P";
    const char* hand = "32.A2.KQJ432.AQ2";
    {
        test::CScriptedJudge judge({BID(2, DIAMONDS)});
        const TWalk walk = WalkWithPoints(auction, hand, 17);
        EXPECT_EQ(walk.m_call, BID(2, DIAMONDS));
        EXPECT_EQ(walk.m_path, "nnnnnnnyy");
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const std::vector<TCandidate>& asked = judge.m_questions[0].m_candidates;
        ASSERT_EQ(asked.size(), 4u);
        EXPECT_EQ(asked[0].m_call, BID(2, CLUBS));
        EXPECT_EQ(asked[1].m_call, BID(2, DIAMONDS));
        EXPECT_EQ(asked[2].m_call, BID(1, SPADES));
        EXPECT_EQ(asked[2].m_declarer, NORTH);
        EXPECT_EQ(asked[3].m_call, BID(1, NOTRUMP));
        EXPECT_EQ(judge.m_questions[0].m_defaultCall, NO_CALL);
    }
    {
        // Partner's contract judged best: pass.
        test::CScriptedJudge judge({BID(1, SPADES)});
        const TWalk walk = WalkWithPoints(auction, hand, 17);
        EXPECT_EQ(walk.m_call, PASS);
        EXPECT_EQ(walk.m_path, "nnnnnnnyn");
    }
    {
        test::CScriptedJudge judge({BID(3, CLUBS)});
        const TWalk walk = WalkWithPoints("1NT X:24 P 2NT P", "AQ2.A2.KQ432.432", 16);
        EXPECT_EQ(walk.m_call, PASS);
        EXPECT_EQ(walk.m_path, "ynynnnnnnyn");
        EXPECT_TRUE(judge.m_questions.empty());
    }
}

// West opens 1H, North doubles (the overcall chart reads it as take-out),
// East passes, South answers 1S (the answering chart reads it), West
// passes: North's rebid comes from this chart.
TEST(DblRebidChart, WholeAuctionAfterATakeOutDoubleAndPartnersAnswer)
{
    test::CChartBench bench(WEST);
    test::SetUpLebenAuction(bench, "", {});
    bench.mSetHand(NORTH, "AQ32.2.KJ32.KQ32");
    bench.mSetHand(SOUTH, "KJ54.432.Q32.432");
    bench.mInterpretCalls("1H X P 1S P");
    ASSERT_EQ(bench.m_table.m_callInfoTable[1].m_meaningCode, 24);
    const test::CChartBench::TChosen rebid = bench.mChoose(NORTH);
    EXPECT_EQ(rebid.m_chart, "DblRebid");
}

// Every legal call in the chart's auctions has a reading, and random hands
// walk the tree to a call, without an error.
TEST(DblRebidChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {
        "1H X:24 P 1S P",      "1H X:24 P 1S 2H",       "1C X:24 P 1H X",        "1H X:24 P 2NT:161 P",
        "1H X:24 P 2S:161 P",  "1H X:24 P P:163 2C",    "1H X:24 P P:163 1NT",   "1H X:24 P 2H:9 P",
        "1H X:24 P 3C P",      "1H X:24 2H P P",        "1H X:24 2H P 4S",       "1D X:24 1S P 2D",
        "1NT X:24 P 2C P",     "1NT X:24 2S P P",       "1C P P X:24 P 1H P",    "1C P P X:24 P 1H X",
        "1H P 1S X:24 P 1NT P", "1C X:24 XX P P",       "1C P P X:24 XX P P",    "2H X:24 P 2S P",
        "3C X:24 P 3H P",      "1S X:24 P 4H:164 P",    "1H X:24 P 1S P 2H X:24 P 2S P",
    };
    unsigned seed = 3100;
    for (const char* auction : auctions) {
        test::ReadEveryCallAndWalkRandomHands<CDblRebidSnapshot, CDblRebidFlowchart>(auction, {}, 20, ++seed);
        test::ReadEveryCallAndWalkRandomHands<CDblRebidSnapshot, CDblRebidFlowchart>(auction, kResponsive, 10,
                                                                                      ++seed);
    }
}

} // namespace
