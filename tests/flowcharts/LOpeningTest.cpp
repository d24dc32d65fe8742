// The La Majeure Cinquième opening chart: its registration and tree, when
// it applies, the bonus it counts for intermediates, the opening (or pass)
// each kind of hand gets by which path, and what every opening shows.

#include "flowcharts/LOpening/LOpening.h"
#include "tests/flowcharts/SystemOpenings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using test::SystemWith;
using test::TSlots;
using test::TSystemOpeningCase;
using test::TSystemReadingCase;

const TSlots kLaMajeure = SystemWith("LA_MAJEURE");
const TSlots kBenjamin = SystemWith("LA_MAJEURE", {{"TWO_LEVEL_OPENINGS", "BENJAMIN"}});
const TSlots kWeakTwos = SystemWith("LA_MAJEURE", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
const TSlots k15To17 = SystemWith("LA_MAJEURE", {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}});

TEST(LOpeningChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("LOpening", 23000, 2000, "Deciding on an Opening Bid (La Majeure Cinquième)",
                           CLOpeningFlowchart::kTree.mView());
}

TEST(LOpeningChart, TreeHasThirtyThreeNodesAllReachable)
{
    const CTreeView& tree = CLOpeningFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 20, 13, 0);
    using TNames = std::vector<std::string_view>;
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "Try1OfSuit"), (TNames{"CheckMiniRoman", "TryPreempt", "Preempt2"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "Try4OfMajor"), (TNames{"TryStrongTwo", "Try2D2H2S"}));
}

TEST(LOpeningChart, AppliesWhileNobodyHasBidInLaMajeureOnly)
{
    struct TCase {
        const char* m_system;
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"LA_MAJEURE", "", true}, {"LA_MAJEURE", "P P P", true}, {"LA_MAJEURE", "P 1D", false},
        {"ACOL", "", false},      {"FORUM_D", "", false},        {"SAYC", "", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(test::OpeningChartApplies("LOpening", c.m_system, c.m_auction), c.m_applies)
            << c.m_system << " after \"" << c.m_auction << "\"";
}

// The bonus: a jack and ten (or queen and ten) in two or three suits 1, in
// four 2, and one more for each five-card minor with 6 HCP.
TEST(LOpeningChart, CountsTheBonusForIntermediatesAndGoodMinors)
{
    struct TCase {
        const char* m_hand;
        int m_bonus;
    };
    const TCase cases[] = {
        {"AJT2.K32.Q32.K32", 0},  {"AJT2.KJT.Q32.K32", 1},  {"AJT2.KJT.QT2.K32", 1},
        {"AJT2.KJT.QJT.JT2", 2},  {"A32.J32.K2.KQJ32", 1},  {"A32.J32.K2.KQ432", 0},
        {"AJT2.KJT.2.KQJ32", 2},  {"2.K2.KQJ32.KQJ32", 2},
    };
    for (const TCase& c : cases) {
        test::CChartBench bench;
        bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", "LA_MAJEURE"}});
        bench.mSetHand(SOUTH, c.m_hand);
        CLOpeningFlowchart flowchart(bench.mSituation(SOUTH));
        flowchart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(flowchart.m_hcpBonus, c.m_bonus) << c.m_hand;
    }
}

class LOpeningTree : public testing::TestWithParam<TSystemOpeningCase> {};

TEST_P(LOpeningTree, ChoosesTheOpeningByItsPath)
{
    const TSystemOpeningCase& c = GetParam();
    const test::CChartBench::TChosen chosen = test::ChooseOpening<CLOpeningFlowchart>(c, "LOpening");
    EXPECT_EQ(chosen.m_chart, "LOpening");
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

// With strong twos a hand that opens at the one level has been refused the
// notrump openings, 2C, the strong twos, four of a major and the preempts.
std::string OneLevel()
{
    return "nnnnnnnnny";
}

const TSlots k15To17And21To22 = SystemWith(
    "LA_MAJEURE", {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_21_22"}});

// clang-format off
const TSystemOpeningCase kNotrumpCases[] = {
    // The bonus lifts no hand below the 1NT range into it (partner counts on
    // the range's HCP), but keeps one at its top out; 20 HCP and the bonus
    // count 21 for 2NT.
    {"FourteenWithTwoJackTensOpensOneClub", "AJT2.KJT.Q32.K32", k15To17And21To22, "1C", OneLevel()},
    {"FourteenWithoutTheTensOpensOneClub", "AJ32.KJ2.Q32.K32", k15To17And21To22, "1C", OneLevel()},
    {"ThirteenWithJackTensInEverySuitOpensOneClub", "AJT2.KJT.QJT.JT2", k15To17And21To22, "1C", OneLevel()},
    {"FourteenWithAGoodFiveCardClubSuitOpensOneClub", "A32.J32.K2.KQJ32", k15To17And21To22, "1C", OneLevel()},
    {"FifteenWithTwoJackTensOpensOneNotrump", "AJT2.KJT.Q32.A32", k15To17And21To22, "1NT", "y"},
    {"SeventeenWithTwoJackTensIsAboveTheRange", "AJT2.KJT.A32.A32", k15To17And21To22, "1C", OneLevel()},
    {"TwentyWithTwoJackTensOpensTwoNotrump", "AJT2.KJT.AQ2.KQ2", k15To17And21To22, "2NT", "ny"},
};

const TSystemOpeningCase kSuitCases[] = {
    {"SixHeartsFiveSpadesOpenOneHeart", "KQ432.AKJ432.2.2", kLaMajeure, "1H", OneLevel()},
    {"FiveFiveMajorsOpenOneSpade", "AKJ32.KQ432.2.32", kLaMajeure, "1S", OneLevel()},
    {"EqualThreeCardMinorsOpenOneClub", "AQ32.KJ2.Q32.J32", kLaMajeure, "1C", OneLevel()},
    {"EqualFourCardMinorsOpenOneDiamond", "AQ3.K32.QJ32.J432", kLaMajeure, "1D", OneLevel()},
    // With 18 points a longer minor comes first.
    {"EighteenPointsOpenTheLongerClubs", "AJ432.2.2.AKJ432", kLaMajeure, "1C", OneLevel()},
    // Four of a seven-card major with 10 HCP in it.
    {"SevenSpadesWithTenHcpInThemOpenFour", "AKQJ432.32.32.2", kLaMajeure, "4S", "nnnnnnny"},
    // With 9 there, too strong to preempt, it opens at the one level.
    {"SevenSpadesWithNineHcpInThemOpenOne", "AKQ5432.32.32.2", kLaMajeure, "1S", "nnnnnnnnyny"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notrump, LOpeningTree, testing::ValuesIn(kNotrumpCases),
                         test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Suits, LOpeningTree, testing::ValuesIn(kSuitCases), test::LabelOf<TSystemOpeningCase>);

class LOpeningReading : public testing::TestWithParam<TSystemReadingCase> {};

TEST_P(LOpeningReading, ShowsTheHandTypesOfTheCall)
{
    test::ExpectOpeningReading<CLOpeningSnapshot>(GetParam());
}

const TSlots kBenjamin21To22 =
    SystemWith("LA_MAJEURE", {{"TWO_LEVEL_OPENINGS", "BENJAMIN"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_21_22"}});

// clang-format off
const TSystemReadingCase kReadingCases[] = {
    // Each shape with the HCP of the partnership's openings, or (from
    // opening riskiness 0) with 14 points whatever the HCP.
    {.m_label = "OneClubFiveClubsOrAShortClub", .m_call = "1C", .m_slots = kLaMajeure,
     .m_alternatives = {"TP 0-23 HCP 12-22 C 5-13 shown C", "TP 14-23 HCP 0-22 C 5-13 shown C",
                        "TP 0-23 HCP 12-22 C 3-4 D 0-3 shown C", "TP 14-23 HCP 0-22 C 3-4 D 0-3 shown C"}},
    {.m_label = "OneDiamondFourDiamondsOrExactlyThree", .m_call = "1D", .m_slots = kLaMajeure,
     .m_alternatives = {"TP 0-23 HCP 12-22 D 4-13 shown D", "TP 14-23 HCP 0-22 D 4-13 shown D",
                        "TP 0-23 HCP 12-22 C 0-3 D 3-3 shown D", "TP 14-23 HCP 0-22 C 0-3 D 3-3 shown D"}},
    {.m_label = "OneHeartFiveHearts", .m_call = "1H", .m_slots = kLaMajeure,
     .m_alternatives = {"TP 0-23 HCP 12-22 H 5-13 shown H", "TP 14-23 HCP 0-22 H 5-13 shown H"}},
    {.m_label = "OneHeartVeryConservative", .m_call = "1H", .m_slots = kLaMajeure, .m_openingRiskiness = -2,
     .m_alternatives = {"TP 0-23 HCP 13-22 H 5-13 shown H"}},
    // 20-21 from a point below: the tree's bonus for intermediates and good
    // minors lifts a hand into the range.
    {.m_label = "TwoNotrumpBenjaminWhateverTheRange", .m_call = "2NT", .m_slots = kBenjamin21To22,
     .m_alternatives = {"HCP 19-21 C 2-5 D 2-5 H 2-4 S 2-4 shown NT mark4 1"}},
    {.m_label = "ThreeNotrumpGambling", .m_call = "3NT", .m_slots = kLaMajeure, .m_code = 126, .m_secondCode = 1,
     .m_alternatives = {"HCP 8-17 PtX2 14-26 C 7-13 Chcp 8-10 DA-1 DK-1 HA-1 HK-1 SA-1 SK-1 shown C",
                        "HCP 8-17 PtX2 14-26 CA-1 CK-1 D 7-13 Dhcp 8-10 HA-1 HK-1 SA-1 SK-1 shown D"}},
    // 2D is never a Multi: with strong twos it is a strong two in diamonds.
    {.m_label = "TwoDiamondsAStrongTwo", .m_call = "2D", .m_slots = kLaMajeure, .m_secondCode = 3, .m_forcing = true,
     .m_alternatives = {"TP 20-23 D 5-13 shown D"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Openings, LOpeningReading, testing::ValuesIn(kReadingCases),
                         test::LabelOf<TSystemReadingCase>);

TEST(LOpeningChart, EveryRandomHandOpensOrPassesInEverySeat)
{
    for (const TSlots& slots : {kLaMajeure, kBenjamin, kWeakTwos})
        test::ExpectEveryHandOpensOrPasses("LOpening", slots, 4712);
}

} // namespace
