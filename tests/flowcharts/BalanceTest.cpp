// The chart of the balancing seat: its registration and tree, when it
// applies, what each call shows, the call each kind of hand makes with its
// path, a whole auction through the registered charts, and every call of
// its auctions read without an error.

#include "flowcharts/Balance/Balance.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

test::TSlots Defence(const char* defence)
{
    return {{"DEFENSE_TO_1NT", defence}, {"NT_DEFENSE_IN_BALANCING_SEAT", "IS_ON"}};
}

const test::TSlots kTheir15 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};
const test::TSlots kTheirWeakTwos = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};

TEST(BalanceChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("Balance", 32000, 10000, "Balancing After an Opening Bid and Two Passes",
                           CBalanceFlowchart::kTree.mView());
}

// 44 decisions and 23 leaves: 67 nodes.
TEST(BalanceChart, TreeHasFortyFourDecisionsAndTwentyThreeLeaves)
{
    test::ExpectTreeShape(CBalanceFlowchart::kTree.mView(), 44, 23, 0);
}

TEST(BalanceChart, AppliesAfterAnOpeningAndTwoPasses)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"1S P P", true}, {"P 1S P P", true}, {"1S X P", false}, {"1S P 2S", false}, {"1S P 2S P P", false}, {"P P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CBalanceSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

struct TReadingCase {
    std::string m_label;
    std::string m_auction;
    test::TSlots m_ours;
    test::TSlots m_theirs;
    std::string m_call;
    test::TReadingText m_reading;
    bool m_vulnerable = false;
};

std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

class BalanceReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(BalanceReading, ShowsWhatTheCallHolds)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_ours, c.m_theirs);
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_vulnerable;
    CBalanceSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    EXPECT_EQ(test::ReadingText(reading), c.m_reading);
}

// clang-format off
const TReadingCase kReadings[] = {
    // The pass states nothing but the 12 HCP below which the tree passes
    // one of a suit; over their strong 2C any hand passes, a strong one too.
    {"PassOfOneOfASuit", "1S P P", {}, {}, "P", {0, 0, false, false, {"HCP 0-12"}}},
    {"PassOfAStrongTwoClubs", "2C P P", {}, {}, "P", {0, 0, false, false, {"", "TP 15-37"}}},
    {"PassOfOneNotrumpIsWidest", "1NT P P", {}, {}, "P", {0, 0, false, false, {""}}},
    {"BrozelThreeNotrump", "1NT P P", Defence("BROZEL"), {}, "3NT", {92, 119, false, false, {""}}},
    {"DontTwoDiamonds", "1NT P P", Defence("DONT"), {}, "2D", {84, 110, false, false, {
        "TP 10-37 HCP 8-37 D 4-4 S 5-5 shown D S", "TP 10-37 HCP 8-37 D 4-4 H 5-5 shown D H",
        "TP 10-37 HCP 8-37 D 5-13 S 4-13 shown D S", "TP 10-37 HCP 8-37 D 5-13 H 4-13 shown D H"}}},
    {"HelloThreeClubs", "1NT P P", Defence("HELLO"), {}, "3C", {138, 167, false, false, {"TP 14-37 C 5-13 D 5-13"}}},
    // Landy has no three-level bids: three of a suit is natural.
    {"NaturalThreeHeartsAgainstFifteen", "1NT P P", Defence("LANDY"), kTheir15, "3H",
        {0, 0, false, false, {"PtX2 13-26 H 5-13 shown H"}}},
    {"DoubleOfNotrumpWithoutDefence", "1NT P P", {}, {}, "X", {24, 5, false, false, {"HCP 12-37"}}},
    {"CueBidForcesToGame", "1H P P", {}, {}, "2H", {9, 6, false, true, {"PtX2 16-26"}}},
    // Enough to balance: a point less for each card past five and for a
    // good suit.
    {"CheapestOvercall", "1H P P", {}, {}, "2C", {20, 4, false, false, {"TP 10-37 C 5-13 shown C",
        "TP 9-37 C 5-13 Chcp 4-10 Chon 2-5 shown C", "TP 9-37 C 6-13 shown C",
        "TP 8-37 C 6-13 Chcp 4-10 Chon 2-5 shown C", "TP 8-37 C 7-13 shown C",
        "TP 7-37 C 7-13 Chcp 4-10 Chon 2-5 shown C"}}},
    {"JumpOvercall", "1H P P", {}, {}, "2S", {21, 7, false, false, {"TP 12-37 PtX2 12-15 S 6-13 shown S"}}},
    {"NotrumpCountsTwoDoubletons", "1S P P", {}, {}, "1NT", {8, 4, false, false,
        {"TP 10-17 HCP 10-15 C 2-5 D 2-5 H 2-4 S 2-5 Sstop 1-3 shown NT"}}},
    {"LaMajeureNotrump", "1S P P", {{"BIDDING_SYSTEM", "LA_MAJEURE"}}, {}, "1NT", {8, 4, false, false,
        {"TP 10-15 HCP 10-12 C 2-5 D 2-5 H 2-4 S 2-5 Sstop 1-3 shown NT"}}},
    // Classic, strong, or short in their suit with the majors.
    {"DoubleOfThreeDiamonds", "3D P P", {}, {}, "X", {24, 5, false, false, {"TP 13-37 HCP 11-37 C 3-5 H 3-5 S 3-5",
        "TP 13-37 HCP 16-37", "TP 13-37 HCP 9-37 D 0-2 H 4-13 S 4-13", "TP 15-37 HCP 9-37 D 0-2 H 3-13 S 3-13"}}},
    {"DoubleOfThreeSpadesWantsHearts", "3S P P", {}, {}, "X", {24, 5, false, false, {"TP 13-37 HCP 11-37 C 3-5 D 3-5 H 3-5",
        "TP 13-37 HCP 16-37", "TP 13-37 HCP 9-37 H 4-13 S 0-2", "TP 15-37 HCP 9-37 H 3-13 S 0-2"}}},
    // Over a weak two: 3NT 19-22; the cue bid by its nine playing tricks.
    {"ThreeNotrumpOverAWeakTwo", "2S P P", {}, kTheirWeakTwos, "3NT", {8, 4, false, false,
        {"HCP 19-22 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}}},
    {"CueBidOfAWeakTwo", "2S P P", {}, kTheirWeakTwos, "3S", {9, 6, false, true, {"PtX2 18-26"}}},
    // Over four of a suit no upper end to the playing tricks.
    {"CheapestHeartsOverFourDiamonds", "4D P P", {}, {}, "4H", {20, 0, false, false, {"PtX2 12-26 H 5-13 shown H"}}},
    {"FiveClubsOverFourSpades", "4S P P", {}, {}, "5C", {20, 0, false, false, {"PtX2 14-26 C 5-13 shown C"}}},
    {"DoubleOfFourSpadesForPenalty", "4S P P", {}, {}, "X", {25, 8, false, false, {""}}},
    {"FourHeartsOverAStrongTwoClubs", "2C P P", {}, {}, "4H", {20, 0, false, false, {"HCP 9-37 PtX2 12-26 H 6-13 shown H",
        "HCP 9-37 PtX2 12-26 H 5-13 Hhon 2-5 shown H"}}},
    {"FourHeartsOverAStrongTwoClubsVulnerable", "2C P P", {}, {}, "4H",
        {20, 0, false, false, {"HCP 9-37 PtX2 14-26 H 6-13 shown H", "HCP 9-37 PtX2 14-26 H 5-13 Hhon 2-5 shown H"}},
        true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, BalanceReading, testing::ValuesIn(kReadings), CaseName<TReadingCase>);

struct TTreeCase {
    std::string m_label;
    std::string m_auction;
    test::TSlots m_ours;
    test::TSlots m_theirs;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

class BalanceTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(BalanceTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, c.m_ours, c.m_theirs);
    bench.mSetHand(SOUTH, c.m_hand);
    CBalanceFlowchart chart(bench.mSituation(SOUTH));
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
}

// clang-format off
const TTreeCase kTreeCases[] = {
    {"StrongTwoClubsPasses", "2C P P", {}, {}, "AK32.KQ2.Q32.432", "P", "nnnnn"},
    {"TwoNotrumpPasses", "2NT P P", {}, {}, "AK32.KQ2.Q32.432", "P", "nnnnn"},
    {"ThreeNotrumpPasses", "3NT P P", {}, {}, "AK32.KQ2.Q32.432", "P", "nnnnn"},
    {"DoubleOrPassDoublesWithThirteen", "1H P P", {}, {}, "AK32.432.KJ32.Q2", "X", "ynnnn"},
    {"DoubleOrPassPassesWithTwelve", "1H P P", {}, {}, "AK32.432.QJ32.Q2", "P", "ynnnn"},
    {"JumpOvercallOverOneDiamond", "1D P P", {}, {}, "2.AKQJ32.432.A32", "2H", "ynnnyynyn"},
    {"JumpOvercallOverOneSpade", "1S P P", {}, {}, "2.AKQJ32.432.A32", "3H", "ynnynyynyn"},
    {"PenaltyDoubleBalancedEighteen", "1NT P P", Defence("CAPPELLETTI"), kTheir15, "AQ32.KQ2.KJ2.Q32", "X", "nyyy"},
    {"PenaltyDoubleBalancedFifteen", "1NT P P", Defence("CAPPELLETTI"), kTheir15, "AQ32.KQ2.Q32.Q32", "X", "nyyy"},
    {"PenaltyDoubleLongSolidSuit", "1NT P P", Defence("CAPPELLETTI"), kTheir15, "KQJ5432.A2.A2.32", "X", "nyyy"},
    {"CappellettiMajors", "1NT P P", Defence("CAPPELLETTI"), kTheir15, "AQ432.KJ432.2.32", "2D", "nyynyy"},
    {"CappellettiSpadesAndClubs", "1NT P P", Defence("CAPPELLETTI"), kTheir15, "AQJ432.2.2.KQ432", "2S", "nyynyy"},
    {"BrozelThreeSuiter", "1NT P P", Defence("BROZEL"), kTheir15, "AQ32.KQ32.KQ32.2", "3C", "nyynnnnynny"},
    {"WeakTwoNotrumpWithKingThird", "2H P P", {}, kTheirWeakTwos, "KQ2.K32.KQ32.K32", "2NT", "nnyy"},
    {"WeakTwoNoNotrumpWithoutGuard", "2H P P", {}, kTheirWeakTwos, "K32.432.AQ32.AK2", "X", "nnynnyy"},
    {"FourSpadesDoubledWithQuickTricks", "4S P P", {}, {}, "QT2.AK2.AK32.A32", "X", "nnnnyny"},
    // 3NT over their weak two needs ace-king doubleton in their suit; ace-queen
    // does not guard it.
    {"WeakTwoThreeNotrumpWithAceKingDoubleton", "2H P P", {}, kTheirWeakTwos, "AQ32.AK.KQ32.K32", "3NT", "nnyny"},
    {"WeakTwoNoThreeNotrumpWithAceQueenDoubleton", "2H P P", {}, kTheirWeakTwos, "AQ32.AQ.KQ32.K32", "X", "nnynnyy"},
    // A five-card suit too weak to bid over the weak two: double from 13
    // HCP, else pass; its playing tricks bid it with the points of the level.
    {"WeakTwoWeakFiveCardSuitDoubles", "2H P P", {}, kTheirWeakTwos, "J9.KQ5.KT4.KQT62", "X", "nnynnnyn"},
    {"WeakTwoWeakFiveCardSuitPassesTwelve", "2S P P", {}, kTheirWeakTwos, "J98.Q9.AKJ.JT962", "P", "nnynnnyn"},
    {"WeakTwoSixTricksWithoutThePointsPass", "2D P P", {}, kTheirWeakTwos, "65.AKJT73.T85.83", "P", "nnynnnyn"},
    // The jump overcall needs an opening bid's points besides its tricks.
    {"SixTricksBelowTwelvePointsOvercallsCheaply", "1S P P", {}, {}, "6.3.AQ876542.JT9", "2D", "ynnnyyy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, BalanceTree, testing::ValuesIn(kTreeCases), CaseName<TTreeCase>);

// The suit the hand would bid: its longest other than the opened one,
// ties to the higher suit.
TEST(BalanceChart, LongestOtherSuitLeavesTheOpenedSuitOut)
{
    struct TCase {
        const char* m_auction;
        const char* m_hand;
        TSuit m_suit;
        int m_length;
    };
    const TCase cases[] = {
        {"1H P P", "AJ32.KQJ432.432.", SPADES, 4},
        {"1H P P", "AJ32.KQJ43.4.432", SPADES, 4},
        {"1D P P", "AJ32.KQJ4.43.432", SPADES, 4},
        {"1S P P", "AJ32.KQJ43.4.432", HEARTS, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_auction) + " " + c.m_hand);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        bench.mSetHand(SOUTH, c.m_hand);
        CBalanceFlowchart chart(bench.mSituation(SOUTH));
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.m_longestOtherSuit, c.m_suit);
        EXPECT_EQ(chart.m_longestOtherLength, c.m_length);
    }
}

// The natural suit over their 1NT at the level of the playing tricks: half
// of them less four, or five when vulnerable, and no higher than four of a
// major.
TEST(BalanceChart, NaturalSuitOverNotrumpBidsTheLevelOfItsTricks)
{
    struct TCase {
        int m_tricksX2;
        bool m_vulnerable;
        TCall m_call;
    };
    const TCase cases[] = {
        {14, false, BID(3, HEARTS)},
        {14, true, BID(2, HEARTS)},
        {22, false, BID(4, HEARTS)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_tricksX2);
        test::CChartBench bench(test::DealerBeforeSouthOf("1NT P P"));
        test::SetUpLebenAuction(bench, "1NT P P", {}, kTheir15);
        bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_vulnerable;
        bench.mSetHand(SOUTH, "32.KQJ9432.A2.32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        test::THandWords{.m_playingTricksX2 = c.m_tricksX2}.mApply(situation);
        CBalanceFlowchart chart(situation);
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.m1NT3(bench.m_context), c.m_call);
    }
}

// West opens 1S and both pass: South balances by this chart.
TEST(BalanceChart, WholeAuctionInTheBalancingSeat)
{
    test::CChartBench bench(WEST);
    test::SetUpLebenAuction(bench, "", {});
    bench.mSetHand(SOUTH, "2.AKQJ32.432.A32");
    bench.mInterpretCalls("1S P P");
    const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
    EXPECT_EQ(chosen.m_chart, "Balance");
    EXPECT_EQ(chosen.m_call, BID(3, HEARTS));
}

TEST(BalanceChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {"1C P P", "1D P P", "1H P P", "1S P P", "1NT P P", "2C P P", "2D P P",
                              "2H P P", "2S P P", "2NT P P", "3C P P", "3S P P", "3NT P P", "4H P P",
                              "4S P P", "5D P P", "7NT P P", "P 1H P P"};
    unsigned seed = 3200;
    for (const char* auction : auctions)
        for (const char* defence : {"CAPPELLETTI", "DONT", "ASTRO", "BROZEL", "LANDY", "HELLO"})
            test::ReadEveryCallAndWalkRandomHands<CBalanceSnapshot, CBalanceFlowchart>(auction, Defence(defence), 4,
                                                                                       ++seed);
    for (const char* auction : auctions)
        test::ReadEveryCallAndWalkRandomHands<CBalanceSnapshot, CBalanceFlowchart>(auction, {}, 10, ++seed);
}

} // namespace
