// The chart of the answer to partner's take-out double: its registration
// and tree, what each call shows, the call each kind of hand makes with its
// path, a whole auction through the registered charts, and every call of
// its auctions read without an error.

#include "flowcharts/DblResp/DblResp.h"
#include "flowcharts/Leben/Leben.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Slots reach the bench as our side's agreements and change how the same call reads: the double in
// 1H X:24 2H carries code 67 with this one and code 25 with the one below.
const test::TSlots kResponsive = {{"RESPONSIVE_DOUBLES", "IS_ON"}};
const test::TSlots kNoResponsive = {{"RESPONSIVE_DOUBLES", "IS_OFF"}};
const test::TSlots kLebensohl = {{"LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED", "IS_ON"},
                                 {"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};
// With this system a redoubled answer parts at the second question: the Forum D row jumps to 2S on
// path "yy", while the redoubled rows without it go on through "yny".
const test::TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}};

TEST(DblRespChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    // The first number is the priority, the second the place in the list; both are pinned here, so
    // moving the chart in either order has to be repeated in this line.
    test::ExpectRegistered("DblResp", 29000, 8000, "Responding to a Take-Out Double",
                           CDblRespFlowchart::kTree.mView());
}

// 61 decisions, 34 leaves and the link to Lebensohl: 96 nodes.
TEST(DblRespChart, TreeHasSixtyOneDecisionsThirtyFourLeavesAndOneLink)
{
    // Each decision has a yes and a no branch, so 61 decisions give 122 branches for the 95 nodes
    // below the root: some nodes are reached from several places. Adding or removing a node
    // changes these counts.
    test::ExpectTreeShape(CDblRespFlowchart::kTree.mView(), 61, 34, 1);
}

TEST(DblRespChart, AppliesRightAfterPartnersTakeOutDouble)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    // South is next to call, so partner's double must be the last call but one. In "1H X:24" the
    // double comes from the right-hand opponent; in "1H X:24 P 2C X:24" partner's last call is 2C
    // and the new double is again from the right. "1H X:25 P" has the right seat but another code,
    // and "1C P 1H X:24 2H" shows that the double may follow a response.
    const TCase cases[] = {
        {"1H X:24 P", true}, {"1H X:25 P", false}, {"1H X:24", false}, {"1C P 1H X:24 2H", true}, {"1H X:24 P 2C X:24", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        // The dealer is worked back from the number of calls so that the turn falls to South:
        // after the three calls of 1H X:24 P the dealer is West and the doubler North.
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CDblRespSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

// One row of the reading table: m_ours holds our agreements, and m_reading the expected meaning,
// its code first and its alternative hands last, one string for each.
struct TReadingCase {
    std::string m_label;
    std::string m_auction;
    test::TSlots m_ours;
    std::string m_call;
    test::TReadingText m_reading;
};

// GoogleTest prints a failing parameter through this operator, found because it lives in the
// namespace of the type; without it the report would fall back on a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

// GoogleTest builds the test name from this label, so labels must be unique within a table and
// hold only letters and digits. It is a template because the reading and the tree cases are
// different types with the same m_label.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

class DblRespReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(DblRespReading, ShowsWhatTheCallHolds)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_ours);
    CDblRespSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    // A row whose auction the chart does not claim is a mistake in the table, so the case stops
    // here before a reading is compared.
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    // The reading text holds no call, so the call the reading was made for is compared on its own.
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(test::ReadingText(reading), c.m_reading);
}

// clang-format off
const TReadingCase kReadings[] = {
    // A pass on the right.
    {"PenaltyPass", "1H X:24 P", {}, "P", {163, 8, false, false, {"H 5-13 S 0-3", "H 6-13"}}},
    {"CueBidForcesToGame", "1C X:24 P", {}, "2C", {9, 6, false, true, {"TP 13-37"}}},
    {"DoubleRaiseOfTheOpeningStatesNothing", "1C X:24 P", {}, "3C", {0, 0, false, false, {}}},
    {"MajorGameIsWeakOrGood", "1D X:24 P", {}, "4S", {0, 0, false, false, {"TP 0-9 S 6-13 shown S", "TP 13-17 S 5-13 shown S"}}},
    {"SimpleMajorIsWeak", "1D X:24 P", {}, "1H", {0, 0, false, false, {"TP 0-9 H 3-13 shown H", "TP 0-11 C 0-4 H 3-4 S 0-4 shown H"}}},
    {"JumpInvites", "1D X:24 P", {}, "2S", {161, 0, false, false, {"TP 10-12 S 4-13 shown S"}}},
    {"DoubleJumpPreempts", "1D X:24 P", {}, "3S", {164, 0, false, false, {"TP 0-9 S 6-13 shown S"}}},
    {"OneNotrump", "1H X:24 P", {}, "1NT", {8, 0, false, false, {"HCP 6-10 C 1-13 D 1-13 H 2-13 Hstop 1-3 S 1-3 shown NT"}}},
    {"ThreeLevelOpeningMajorGame", "3C X:24 P", {}, "4H", {0, 0, false, false, {"TP 0-8 H 5-13 shown H", "TP 10-16 H 4-13 shown H"}}},
    // A bid on the right.
    {"ResponsiveDouble", "1H X:24 2H", kResponsive, "X", {67, 72, true, false, {"TP 10-37 C 4-13 D 4-13 S 0-3"}}},
    {"PenaltyDoubleWithoutResponsive", "1H X:24 2H", kNoResponsive, "X", {25, 8, false, false, {"HCP 7-37 H 3-13"}}},
    {"TwoNotrumpOverTheirBid", "1C X:24 1H", {}, "2NT", {8, 0, false, false, {"HCP 9-13 Cstop 2-3 D 0-5 S 0-4 shown NT"}}},
    {"CheapestCueBidOverTheirBid", "1C X:24 1H", {}, "2C", {9, 0, true, false, {"TP 8-37"}}},
    {"CheapestSuitAtFourHeartsIsInvitational", "1C X:24 3S", {}, "4H", {0, 0, false, false, {"TP 8-13 H 4-13 shown H"}}},
    // The general rules.
    {"ForumDRedoubledCheapestMajor", "1C P 1H X:24 XX", kForumD, "1S", {2, 0, false, false, {"S 4-4 shown S"}}},
    {"LaterResponsiveDouble", "1C P 1H X:24 2H", kResponsive, "X", {67, 72, true, false, {"TP 10-37 C 4-13 D 4-13 S 0-3"}}},
    {"NotrumpCueBidForcesToGame", "1NT X:24 P", {}, "2NT", {9, 6, false, true, {"TP 13-37"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, DblRespReading, testing::ValuesIn(kReadings), CaseName<TReadingCase>);

// Partner's double of a strong notrump shows 15 HCP or more: the pass
// needs the rest of 20.
TEST(DblRespChart, PassOfADoubledNotrumpNeedsTwentyBetweenUs)
{
    // The auction is built in three steps because the double needs a meaning of its own: 1NT from
    // text, the double by hand, then the pass. The full text serves here only to place the dealer.
    test::CChartBench bench(test::DealerBeforeSouthOf("1NT X P"));
    test::SetUpLebenAuction(bench, "1NT", {});
    CMeaning strong;
    // The low end is what counts: 20 less partner's 15 leaves the 5 in the expected "HCP 5-37".
    // Another minimum here moves that number with it.
    strong.m_hcpRange = TRange(15, 37);
    bench.mMakeCall(DOUBLE, strong, 24);
    test::MakeNaturalCalls(bench, "P");
    CDblRespSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    EXPECT_EQ(test::ReadingText(snapshot.mInterpret(PASS, bench.m_context)),
              (test::TReadingText{0, 8, false, false, {"HCP 5-37"}}));
}

// Their weak two doubled: with our Lebensohl and their weak twos the
// Lebensohl chart reads every call; their 2D as Flannery keeps our own
// rules.
TEST(DblRespChart, LebensohlReadsTheAnswerToTheirWeakTwoDoubled)
{
    // The calls range from pass to game, each on a fresh bench, so that a rule of our own chart
    // slipping in before the hand-over would show up.
    for (const char* call : {"P", "2S", "2NT", "3C", "3H", "3NT", "4S"}) {
        SCOPED_TRACE(call);
        test::CChartBench bench(test::DealerBeforeSouthOf("2H X:24 P"));
        test::SetUpLebenAuction(bench, "2H X:24 P", kLebensohl, {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
        CDblRespSnapshot own(bench.mAuctionSituation(SOUTH));
        const CEngineCallInfo reading = own.mInterpret(test::CallFromText(call), bench.m_context);
        CLebenSnapshot leben(bench.mAuctionSituation(SOUTH));
        // The expected value comes from the Lebensohl chart itself, on the same bench. This pins
        // the hand-over and not the content of the readings, so a change to Lebensohl's own rules
        // need not be repeated here.
        EXPECT_EQ(reading, leben.mInterpret(test::CallFromText(call), bench.m_context));
    }
    test::CChartBench bench(test::DealerBeforeSouthOf("2D X:24 P"));
    // Our agreements are the same as in the loop and their weak twos are still on; the added
    // Flannery slot, with the 2D opening it concerns, is what keeps Lebensohl out.
    test::SetUpLebenAuction(bench, "2D X:24 P", kLebensohl,
                            {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}});
    CDblRespSnapshot own(bench.mAuctionSituation(SOUTH));
    const CEngineCallInfo reading = own.mInterpret(BID(2, SPADES), bench.m_context);
    EXPECT_EQ(reading.m_meaningCode, 2);
    EXPECT_EQ(test::ReadingText(reading).m_alternatives, (std::vector<std::string>{"TP 0-9 S 3-13 shown S"}));
}

// Rows fill the members by position, so total points come before the partnership's HCP. The
// doubled notrump rows have to write -1 for the points to reach the 19 and the opponents' slots
// behind it.
struct TTreeCase {
    std::string m_label;
    std::string m_auction;
    test::TSlots m_ours;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    int m_totalPoints = -1;
    int m_partnershipHcp = -1;
    test::TSlots m_theirs = {};
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

class DblRespTree : public testing::TestWithParam<TTreeCase> {};

// The path has a letter for each answer, y or n, and is compared along with the call because
// different branches can end in the same bid. It also shows how a call was classed: a plain XX
// starts with "y", the support redouble XX:122 with "n".
TEST_P(DblRespTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_ours, c.m_theirs);
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    // The initialisers must follow the member order of TLebenWords, which is the reverse of
    // TTreeCase's. The numbers are written after the hand is dealt and before the chart runs, so
    // the walk sees them.
    test::TLebenWords{.m_partnershipHcp = c.m_partnershipHcp, .m_totalPoints = c.m_totalPoints}.mApply(situation);
    CDblRespFlowchart chart(situation);
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
}

// These describe the opponents' 1NT. With the same hand and 19 HCP between us, the fourth answer
// turns on them: against 15-17 it is "n" and South runs to 2S, against 12-14 it is "y" and he
// passes.
const test::TSlots k1NT15 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};
const test::TSlots k1NT12 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}};

// clang-format off
const TTreeCase kTreeCases[] = {
    // Redoubled, and the doubled notrump.
    {"RedoubledFiveHearts", "1C X:24 XX", {}, "K432.QJ432.K32.2", "1H", "yny"},
    {"RedoubledSevenHearts", "1C X:24 XX", {}, "2.KQJ5432.K32.32", "2H", "yny"},
    {"RedoubledForumDJumpsInSpades", "1D X:24 XX", kForumD, "KQJ32.432.32.432", "2S", "yy"},
    {"SupportRedoubleIsNoRedouble", "1D P 1H X:24 XX:122", {}, "KQJ32.432.32.432", "1S", "nynnnnny"},
    {"NotrumpDoubledTooWeakToDefend", "1NT X:24 P", {}, "KQ432.432.32.432", "2S", "nnnn", -1, 19, k1NT15},
    {"NotrumpDoubledDefendedAgainstAWeakNotrump", "1NT X:24 P", {}, "KQ432.432.32.432", "P", "nnny", -1, 19, k1NT12},
    {"NotrumpInterventionCheapestSpades", "1NT X:24 2C", {}, "KQ432.32.K32.432", "2S", "nnyyny", 8},
    {"NotrumpInterventionJumpInHearts", "1NT X:24 2C", {}, "432.KQ432.K32.32", "3H", "nnyyy", 10},
    {"NotrumpInterventionGameInHearts", "1NT X:24 2C", {}, "432.KQ432.K32.32", "4H", "nnyyy", 13},
    // The three-suited double, no interference.
    {"SeventeenCueBids", "1D X:24 P", {}, "AQ32.KQ32.32.A32", "2D", "nyyynnyyy", 17},
    {"InvitationalJumpInSpades", "1H X:24 P", {}, "KJ32.32.Q432.K32", "2S", "nyyynnynyy", 10},
    {"SevenClubsPreemptToGame", "1S X:24 P", {}, "2.32.432.KQJ5432", "5C", "nyyynnynny", 5},
    {"FiveHeartsOverThreeDiamondsBidGame", "3D X:24 P", {}, "K32.KQJ32.32.K32", "4H", "nyyynnnnyyny"},
    // The Lebensohl tree appends its own letters: "nnnny" to its branch
    // for the doubler's partner, then that branch's.
    {"WeakTwoGoesToLebensohl", "2H X:24 P", kLebensohl, "K32.432.KQ32.432", "3D", "nyyynnnyy" "nnnny" "nny"},
    // After interference.
    {"ResponsiveDoubleWithTen", "1H X:24 2H", kResponsive, "432.32.KQ32.KJ32", "X", "nyyyynyy", 10},
    {"NoResponsiveDoubleWithNine", "1H X:24 2H", kResponsive, "432.32.KQ32.KJ32", "P", "nyyyynynnnn", 9},
    {"PenaltyDoubleOfTheirNotrump", "1C X:24 1NT", kNoResponsive, "K32.Q32.K432.J32", "X", "nyyyynny"},
    {"ShapeValueReachesGame", "1C X:24 2C", kNoResponsive, "KJ32.AJ432.Q32.2", "4H", "nyyyynnny"},
    {"WeakFiveSpadesCompete", "1D X:24 2D", kNoResponsive, "KJ432.432.32.Q32", "2S", "nyyyynnnnn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, DblRespTree, testing::ValuesIn(kTreeCases), CaseName<TTreeCase>);

// West opens 1H, North doubles (the overcall chart reads it as take-out),
// East passes: South's answer comes from this chart.
TEST(DblRespChart, WholeAuctionAfterATakeOutDouble)
{
    test::CChartBench bench(WEST);
    test::SetUpLebenAuction(bench, "", {});
    bench.mSetHand(NORTH, "AQ32.2.KJ32.KQ32");
    bench.mSetHand(SOUTH, "KJ54.432.Q32.432");
    // The double carries no code here, unlike in the tables: the registered charts have to find
    // its meaning themselves.
    bench.mInterpretCalls("1H X P");
    // Entry 1 is North's double, after West's opening at 0. This chart applies only after code 24,
    // so any other reading would make the checks below fail for a reason that lies elsewhere.
    ASSERT_EQ(bench.m_table.m_callInfoTable[1].m_meaningCode, 24);
    const test::CChartBench::TChosen answer = bench.mChoose(SOUTH);
    EXPECT_EQ(answer.m_chart, "DblResp");
    EXPECT_EQ(answer.m_call, BID(1, SPADES));
}

// Every legal call in the chart's auctions has a reading, and random hands
// walk the tree to a call, without an error.
TEST(DblRespChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {
        "1C X:24 P", "1D X:24 P", "1H X:24 P", "1S X:24 P", "1NT X:24 P", "2C X:24 P", "2D X:24 P", "2H X:24 P",
        "3C X:24 P", "3S X:24 P", "4H X:24 P", "1C X:24 XX", "1H X:24 2H", "1S X:24 3S", "1C X:24 1NT",
        "1NT X:24 2C", "1NT X:24 3NT", "1C P 1H X:24 P", "1C P 1H X:24 2H", "1D P 1H X:24 XX:122", "1H P P X:24 P",
        "1D X:24 2C", "4S X:24 P",
    };
    // The seed goes up before each run, three times an auction, so the first auction uses 3901 to
    // 3903. An auction inserted in the middle shifts the seeds of those after it; one added at the
    // end leaves them alone.
    unsigned seed = 3900;
    for (const char* auction : auctions) {
        test::ReadEveryCallAndWalkRandomHands<CDblRespSnapshot, CDblRespFlowchart>(auction, {}, 20, ++seed);
        test::ReadEveryCallAndWalkRandomHands<CDblRespSnapshot, CDblRespFlowchart>(auction, kForumD, 10, ++seed);
        test::ReadEveryCallAndWalkRandomHands<CDblRespSnapshot, CDblRespFlowchart>(auction, kLebensohl, 10, ++seed);
    }
}

} // namespace
