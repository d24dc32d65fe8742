// The Overcall chart's tree: South's call directly after East's opening,
// and the path of yes and no answers that leads there.

#include "flowcharts/Overcall/Overcall.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TSlots;
using TOvercallCase = test::TDefenceCaseOf<EAST>;

const TSlots kGhestem = {{"COMPREHENSIVE_TWO_SUITER_CONVENTION", "GHESTEM_TWO_SUITERS"}};
const TSlots kLaMajeure = {{"BIDDING_SYSTEM", "LA_MAJEURE"}};
const TSlots kWeakJumps = {{"WEAK_JUMP_OVERCALLS", "IS_ON"}};
const TSlots kMichaels = {{"MICHAELS_CONVENTION", "IS_ON"}};
const TSlots kDont = {{"DEFENSE_TO_1NT", "DONT"}};
const TSlots kRobinson = {{"DEFENSE_TO_1NT", "ROBINSON"}};
const TSlots kBrozel = {{"DEFENSE_TO_1NT", "BROZEL"}};
const TSlots kCappelletti = {{"DEFENSE_TO_1NT", "CAPPELLETTI"}};
const TSlots kAstro = {{"DEFENSE_TO_1NT", "ASTRO"}};
const TSlots kHello = {{"DEFENSE_TO_1NT", "HELLO"}};
const TSlots kWeakTwos = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};
const TSlots kTheirFlannery = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
                               {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}};
const TSlots k15To17 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};
const TSlots k12To14 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}};

// The chart's own walk on the seat's situation, with the playing tricks
// set where the case asks.
test::TChosen WalkWithTricks(const TOvercallCase& c)
{
    test::CChartBench bench(c.m_dealer);
    const TPlayer seat = test::SetUpDefence(bench, c);
    bench.mSetHand(seat, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(seat);
    test::THandWords{.m_playingTricksX2 = c.m_tricksX2}.mApply(situation);
    COvercallFlowchart chart(situation);
    test::TChosen chosen{.m_chart = "Overcall", .m_path = ""};
    bool recordPath = true;
    chosen.m_call = chart.mRun(bench.m_context, recordPath, chosen.m_path);
    return chosen;
}

class OvercallTree : public testing::TestWithParam<TOvercallCase> {};

TEST_P(OvercallTree, ChoosesTheCallByItsPath)
{
    const TOvercallCase& c = GetParam();
    const test::TChosen chosen = c.m_tricksX2 >= 0 ? WalkWithTricks(c) : test::ChooseFor(c);
    test::ExpectChosen(chosen, "Overcall", c);
}

// The beginnings of the paths: over one of a suit no two-suiter, no strong
// cue-bid, no 1NT and no take-out double; over 1NT no penalty double and
// none of the defences.
std::string OneLevel(const std::string& rest)
{
    return "ynnnnnnn" + rest;
}
std::string OverNotrump(const std::string& rest)
{
    return "nynnnnnnnn" + rest;
}

// clang-format off
const TOvercallCase kOneLevelCases[] = {
    {.m_label = "GhestemMajorsElevenHcp", .m_auction = "1C", .m_hand = "AKJ32.QJ432.32.2", .m_call = "2D",
     .m_path = "yy", .m_ours = kGhestem},
    {.m_label = "GhestemMajorsTwelveHcpOvercall", .m_auction = "1C", .m_hand = "AKJ32.KJ432.32.2", .m_call = "1S",
     .m_path = OneLevel("yyy"), .m_ours = kGhestem},
    // Five clubs and five hearts: 12 points not vulnerable, 15 vulnerable.
    {.m_label = "LaMajeureTwelvePoints", .m_auction = "1S", .m_hand = "2.AJ432.32.KJ432", .m_call = "2S",
     .m_path = "yny", .m_ours = kLaMajeure},
    {.m_label = "LaMajeureFifteenPointsVulnerable", .m_auction = "1S", .m_hand = "2.AQJ32.32.KQ432", .m_call = "2S",
     .m_path = "yny", .m_ours = kLaMajeure, .m_weVulnerable = true},
    {.m_label = "LaMajeureFourteenPointsVulnerableOvercall", .m_auction = "1S", .m_hand = "2.AQJ32.32.KJ432",
     .m_call = "2H", .m_path = OneLevel("yyy"), .m_ours = kLaMajeure, .m_weVulnerable = true},
    {.m_label = "StrongMichaels", .m_auction = "1C", .m_hand = "AKJ32.AQJ32.K2.2", .m_call = "2C", .m_path = "ynny",
     .m_ours = kMichaels},
    {.m_label = "WeakMichaels", .m_auction = "1H", .m_hand = "KQJ32.2.32.KQ432", .m_call = "2H",
     .m_path = OneLevel("yyny"), .m_ours = kMichaels},
    {.m_label = "TakeOutDouble", .m_auction = "1H", .m_hand = "AQ32.2.KJ32.KJ32", .m_call = "X",
     .m_path = "ynnnnnnyy"},
    // Six spades and 10 HCP: with at most four of them outside spades a
    // preemptive jump, with more a simple overcall; with 8 a weak jump.
    {.m_label = "SixSpadesTenHcpJumps", .m_auction = "1H", .m_hand = "KQJ432.32.A32.32", .m_call = "2S",
     .m_path = OneLevel("yyy"), .m_ours = kWeakJumps},
    {.m_label = "SixSpadesTenHcpOutsideOvercall", .m_auction = "1H", .m_hand = "KQ5432.32.AJ2.32", .m_call = "1S",
     .m_path = OneLevel("yyy"), .m_ours = kWeakJumps},
    {.m_label = "SixSpadesEightHcpWeakJump", .m_auction = "1H", .m_hand = "KQJ432.32.Q32.32", .m_call = "2S",
     .m_path = OneLevel("yynnny"), .m_ours = kWeakJumps},
    {.m_label = "FifteenWithKingDoubletonInTheirSuit", .m_auction = "1H", .m_hand = "AQ32.K2.KQ32.J32",
     .m_call = "1NT", .m_path = "ynnnnny"},
    {.m_label = "DoubleOrPassDoublesWithFifteen", .m_auction = "1H", .m_hand = "AKQ2.QJ32.K432.2", .m_call = "X",
     .m_path = "ynnnnnnnnn"},
    {.m_label = "DoubleOrPassPassesWithFourteen", .m_auction = "1H", .m_hand = "AKJ2.QJ32.K432.2", .m_call = "P",
     .m_path = "ynnnnnnnnn"},
    {.m_label = "SevenSpadesWithWeakJumpsGame", .m_auction = "1H", .m_hand = "AKQ9432.K32.32.2", .m_call = "4S",
     .m_path = OneLevel("yyy"), .m_ours = kWeakJumps, .m_tricksX2 = 17},
    // Seven cards in the opener's suit: the weak jump is judged on them,
    // not on the six hearts it is made in.
    {.m_label = "WeakJumpJudgedOnTheLongestSuit", .m_auction = "1S", .m_hand = "8765432.KQ5432..", .m_call = "3H",
     .m_path = OneLevel("yynnny"), .m_ours = kWeakJumps},
    // Seven playing tricks without the strong jump's 18 points: a simple
    // overcall, here game in the long major.
    {.m_label = "SevenSpadesWithoutTheJumpsPointsBidGame", .m_auction = "1H", .m_hand = "AKQ9432.K32.32.2",
     .m_call = "4S", .m_path = OneLevel("yyy"), .m_tricksX2 = 17},
    {.m_label = "EightSpadesBelowTheOvercallsValuesJump", .m_auction = "1C", .m_hand = "AQJT9862.82.3.64",
     .m_call = "2S", .m_path = OneLevel("ynyn")},
    {.m_label = "SevenSpadesWithTheJumpsPointsJump", .m_auction = "1H", .m_hand = "AKQ9432.K32.A2.2", .m_call = "2S",
     .m_path = OneLevel("ynyn")},
};

const TOvercallCase kNotrumpCases[] = {
    {.m_label = "PenaltyDoubleFifteenAgainstFifteenToSeventeen", .m_auction = "1NT", .m_hand = "AQ32.K32.KQ2.J32",
     .m_call = "X", .m_path = "nyy", .m_theirs = k15To17},
    {.m_label = "FourteenAgainstFifteenToSeventeenPasses", .m_auction = "1NT", .m_hand = "AQ32.K32.KJ2.J32",
     .m_call = "P", .m_path = OverNotrump("n"), .m_theirs = k15To17},
    {.m_label = "PenaltyDoubleFourteenAgainstTwelveToFourteen", .m_auction = "1NT", .m_hand = "AQ32.K32.KJ2.J32",
     .m_call = "X", .m_path = "nyy", .m_theirs = k12To14},
    {.m_label = "NoPenaltyDoubleWithDont", .m_auction = "1NT", .m_hand = "AQ32.K32.KQ2.AJ2", .m_call = "P",
     .m_path = "nynny", .m_ours = kDont, .m_theirs = k15To17},
    {.m_label = "NoPenaltyDoubleWithBrozel", .m_auction = "1NT", .m_hand = "AQ32.K32.KQ2.AJ2", .m_call = "P",
     .m_path = "nynnnnynnn", .m_ours = kBrozel, .m_theirs = k15To17},
    {.m_label = "RobinsonFlatHandPasses", .m_auction = "1NT", .m_hand = "AK32.KQ2.AQ2.Q32", .m_call = "P",
     .m_path = "nynnnnnnny", .m_ours = kRobinson, .m_theirs = k15To17},
    // The defences, each falling through to the next when the hand does not
    // fit it.
    {.m_label = "CappellettiBothMajorsAgainstAWeakNotrump", .m_auction = "1NT", .m_hand = "KQ432.KJ432.32.2",
     .m_call = "2D", .m_path = "nynyy", .m_ours = kCappelletti, .m_theirs = k12To14},
    {.m_label = "CappellettiTwelvePointsTooFewAgainstAStrongNotrump", .m_auction = "1NT",
     .m_hand = "KQ432.KJ432.32.2", .m_call = "P", .m_path = "nynyn", .m_ours = kCappelletti, .m_theirs = k15To17},
    // Four spades, four hearts and four diamonds: no two suits make nine.
    {.m_label = "DontFourFourFourOnePasses", .m_auction = "1NT", .m_hand = "KJ32.Q432.K432.2", .m_call = "P",
     .m_path = "nynny", .m_ours = kDont, .m_theirs = k15To17, .m_tricksX2 = 8},
    {.m_label = "AstroHeartsAndClubs", .m_auction = "1NT", .m_hand = "A32.K432.2.Q5432", .m_call = "2C",
     .m_path = "nynnny", .m_ours = kAstro, .m_theirs = k15To17, .m_tricksX2 = 8},
    {.m_label = "AstroSpadesAndDiamonds", .m_auction = "1NT", .m_hand = "KQ432.32.A432.32", .m_call = "2D",
     .m_path = "nynnny", .m_ours = kAstro, .m_theirs = k15To17, .m_tricksX2 = 8},
    {.m_label = "BrozelThreeSuiterBidsTheSingleton", .m_auction = "1NT", .m_hand = "AQ32.KQ32.AJ32.2",
     .m_call = "3C", .m_path = "nynnnnynny", .m_ours = kBrozel, .m_theirs = k15To17},
    {.m_label = "BrozelFlatSixteenPasses", .m_auction = "1NT", .m_hand = "AQ32.KQ3.AJ32.32", .m_call = "P",
     .m_path = "nynnnnynnn", .m_ours = kBrozel, .m_theirs = k15To17},
    {.m_label = "HelloSixHeartsTenHcpPasses", .m_auction = "1NT", .m_hand = "32.KQJ432.A32.32", .m_call = "P",
     .m_path = "nynnnnnny", .m_ours = kHello, .m_theirs = k15To17},
    {.m_label = "HelloSixHeartsTwelveHcpTransfers", .m_auction = "1NT", .m_hand = "32.KQJ432.AQ2.32",
     .m_call = "2D", .m_path = "nynnnnnny", .m_ours = kHello, .m_theirs = k15To17},
    {.m_label = "NaturalOvercallSixTricksTwoLevel", .m_auction = "1NT", .m_hand = "KQJT432.2.432.32",
     .m_call = "2S", .m_path = OverNotrump("y"), .m_theirs = k15To17},
    {.m_label = "NaturalOvercallFiveTricksPasses", .m_auction = "1NT", .m_hand = "AKQ432.32.432.32", .m_call = "P",
     .m_path = OverNotrump("y"), .m_theirs = k15To17},
};

const TOvercallCase kHigherCases[] = {
    // Over Flannery the adjusted count takes two for the singleton heart
    // and nothing for the doubleton spade: 12, so still a weak hand.
    {.m_label = "FlanneryWeakHandThreeDiamonds", .m_auction = "2D", .m_hand = "32.2.KQJ432.A432", .m_call = "3D",
     .m_path = "nny", .m_theirs = kTheirFlannery},
    {.m_label = "FlanneryTenHcpThreeDiamonds", .m_auction = "2D", .m_hand = "432.2.KQJ432.A32", .m_call = "3D",
     .m_path = "nny", .m_theirs = kTheirFlannery},
    {.m_label = "FlanneryElevenHcpDoubles", .m_auction = "2D", .m_hand = "432.2.KQJ432.AJ2", .m_call = "X",
     .m_path = "nny", .m_theirs = kTheirFlannery},
    {.m_label = "OverTwoNotrumpSevenSpadesThreeLevel", .m_auction = "2NT", .m_hand = "AKQJ432.2.432.32",
     .m_call = "3S", .m_path = "nnnnnnyy"},
    // Three of a suit is no bid over 3NT: the leaf itself passes.
    {.m_label = "OverThreeNotrumpThreeLevelPasses", .m_auction = "3NT", .m_hand = "AKQJ432.2.432.32", .m_call = "P",
     .m_path = "nnnnnnyy", .m_tricksX2 = 14},
    {.m_label = "OverAWeakTwoTwoNotrump", .m_auction = "2S", .m_hand = "K2.AQJ32.KQ2.J32", .m_call = "2NT",
     .m_path = "nnnyy", .m_theirs = kWeakTwos},
    // Seven playing tricks without 18 points overcall simply.
    {.m_label = "OverAWeakTwoSevenTricksOvercallSimply", .m_auction = "2D", .m_hand = "976.AJ.42.AKQJ85",
     .m_call = "3C", .m_path = "nnnynnnnyyy", .m_theirs = kWeakTwos},
    {.m_label = "OverAWeakTwoThreeNotrump", .m_auction = "2H", .m_hand = "AQJ2.AK.KQ32.Q32", .m_call = "3NT",
     .m_path = "nnnyny", .m_theirs = kWeakTwos},
    {.m_label = "OverAStrongTwoThreeSuitedDouble", .m_auction = "2C", .m_hand = "AQ32.KQ32.KJ32.2", .m_call = "X",
     .m_path = "nnnnnyy"},
    {.m_label = "OverThreeHeartsTakeOutDouble", .m_auction = "3H", .m_hand = "AQ32.2.KJ32.KJ32", .m_call = "X",
     .m_path = "nnnnyynny"},
    {.m_label = "OverFourSpadesQuickTricksDouble", .m_auction = "4S", .m_hand = "2.AK32.AK32.A432", .m_call = "X",
     .m_path = "nnnnnnnny"},
    {.m_label = "OverThreeDiamondsTheFiveCardMajor", .m_auction = "3D", .m_hand = "KQ432.2.2.AKJ432",
     .m_call = "3S", .m_path = "nnnnyyny"},
    {.m_label = "OverFourHeartsSevenSpadesTenTricks", .m_auction = "4H", .m_hand = "AKQJ432.2.AKQ.32",
     .m_call = "4S", .m_path = "nnnnnnny"},
    {.m_label = "OverAWeakTwoBothMajorsCueBid", .m_auction = "2D", .m_hand = "AK32.AQ32.2.KQ32", .m_call = "3D",
     .m_path = "nnnynny", .m_theirs = kWeakTwos},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OneLevel, OvercallTree, testing::ValuesIn(kOneLevelCases), test::CaseName<TOvercallCase>);
INSTANTIATE_TEST_SUITE_P(Notrump, OvercallTree, testing::ValuesIn(kNotrumpCases), test::CaseName<TOvercallCase>);
INSTANTIATE_TEST_SUITE_P(Higher, OvercallTree, testing::ValuesIn(kHigherCases), test::CaseName<TOvercallCase>);

// The suit of a natural overcall: the longest, but not the one the opening
// showed; over 1NT the one of the longest that takes the most tricks.
TEST(OvercallChart, ChoosesTheOvercallSuit)
{
    struct TCase {
        std::string m_auction;
        std::string m_hand;
        TSuit m_suit;
        int m_length;
    };
    const TCase cases[] = {
        {"1H", "AQ432.KQJ432.2.2", SPADES, 5},
        {"1H", "AQ432.KQ432.32.2", SPADES, 5},
        {"1S", "KQJ32.2.AQ432.32", DIAMONDS, 5},
        // An opening made with a meaning that shows no suit.
        {"1C*1", "2.32.K32.AKQ5432", CLUBS, 7},
        {"1NT", "2.32.A5432.KQJT9", CLUBS, 5},
        {"1NT", "32.2.A5432.A5432", DIAMONDS, 5},
    };
    for (const TCase& c : cases) {
        const TOvercallCase setup{.m_auction = c.m_auction};
        test::CChartBench bench(EAST);
        const TPlayer seat = test::SetUpDefence(bench, setup);
        bench.mSetHand(seat, c.m_hand);
        COvercallFlowchart chart(bench.mSituation(seat));
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.m_overcallSuit, c.m_suit) << c.m_auction << " " << c.m_hand;
        EXPECT_EQ(chart.m_overcallSuitLength, c.m_length) << c.m_auction << " " << c.m_hand;
    }
}

} // namespace
