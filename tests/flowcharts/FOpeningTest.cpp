// The Forum D opening chart: its registration and tree, when it applies,
// the opening (or pass) each kind of hand gets by which path, and what
// every opening shows.

#include "flowcharts/FOpening/FOpening.h"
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

const TSlots kForumD = SystemWith("FORUM_D");
const TSlots kBenjamin = SystemWith("FORUM_D", {{"TWO_LEVEL_OPENINGS", "BENJAMIN"}});
const TSlots kWeakTwos = SystemWith("FORUM_D", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
const TSlots kFlannery = SystemWith("FORUM_D", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
                                                {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"},
                                                {"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_OFF"}});
const TSlots kMiniRoman =
    SystemWith("FORUM_D", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"}});

TEST(FOpeningChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("FOpening", 24000, 3000, "Deciding on an Opening Bid (Forum D)",
                           CFOpeningFlowchart::kTree.mView());
}

TEST(FOpeningChart, TreeHasThirtyTwoNodesAllReachable)
{
    const CTreeView& tree = CFOpeningFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 19, 13, 0);
    using TNames = std::vector<std::string_view>;
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "2D"), (TNames{"RootNode", "CheckMiniRoman", "CheckBenjamin2D"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "CheckWeakTwoFourthSeat"), (TNames{"CheckWeakTwo2C", "CheckBenjamin2C"}));
}

TEST(FOpeningChart, AppliesWhileNobodyHasBidInForumDOnly)
{
    struct TCase {
        const char* m_system;
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"FORUM_D", "", true},  {"FORUM_D", "P P", true},   {"FORUM_D", "1NT", false},
        {"ACOL", "", false},    {"LA_MAJEURE", "", false},  {"TWO_OVER_ONE", "", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(test::OpeningChartApplies("FOpening", c.m_system, c.m_auction), c.m_applies)
            << c.m_system << " after \"" << c.m_auction << "\"";
}

class FOpeningTree : public testing::TestWithParam<TSystemOpeningCase> {};

TEST_P(FOpeningTree, ChoosesTheOpeningByItsPath)
{
    const TSystemOpeningCase& c = GetParam();
    const test::CChartBench::TChosen chosen = test::ChooseOpening<CFOpeningFlowchart>(c, "FOpening");
    EXPECT_EQ(chosen.m_chart, "FOpening");
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

// With strong twos, past Flannery, Mini-Roman, the notrump openings, 2C
// and the strong twos ...
std::string StrongTwos(std::string_view rest)
{
    return std::string("nnnnnnnnnn").append(rest);
}
// ... and with weak twos, past the same, 2C and the fourth-seat weak two.
std::string WeakTwos(std::string_view rest)
{
    return std::string("nnnnnnynn").append(rest);
}

// clang-format off
const TSystemOpeningCase kConventionCases[] = {
    // Flannery comes before the notrump openings, and only up to 15 HCP.
    {"FlanneryFifteenHcp", "AQ32.KQJ32.K2.32", kFlannery, "2D", "y"},
    {"FlannerySixteenHcpOpensOneHeart", "AQ32.KQJ32.A2.32", kFlannery, "1H", WeakTwos("yy")},
    // A singleton king is no Mini-Roman 11-count.
    {"MiniRomanElevenWithASingletonKing", "QJ32.QJ32.Q432.K", kMiniRoman, "Pass", WeakTwos("nnn")},
    {"MiniRomanTwelveWithASingletonKing", "QJ32.QJ32.K432.K", kMiniRoman, "2D", "ny"},
};

const TSystemOpeningCase kSuitCases[] = {
    {"FiveClubsFiveSpadesOpenOneClub", "AKJ32.2.32.AQ432", kForumD, "1C", StrongTwos("yy")},
    // 12 HCP and 13 points open at riskiness 0, not at -2.
    {.m_label = "TwelveCountVeryConservativePasses", .m_hand = "AQ432.K32.K32.32", .m_slots = kForumD,
     .m_call = "Pass", .m_path = StrongTwos("nnn"), .m_openingRiskiness = -2, .m_totalPoints = 13},
    {.m_label = "TwelveCountNeutralOpens", .m_hand = "AQ432.K32.K32.32", .m_slots = kForumD, .m_call = "1S",
     .m_path = StrongTwos("yy"), .m_totalPoints = 13},
    // Fourth seat, six diamonds and 13 points: a weak two needs two spades.
    {.m_label = "FourthSeatSixDiamondsTwoSpades", .m_hand = "32.K32.AKJ432.32", .m_slots = kWeakTwos,
     .m_call = "2D", .m_path = "nnnnnnyny", .m_passes = 3, .m_totalPoints = 13},
    {.m_label = "FourthSeatSixDiamondsASingleSpade", .m_hand = "2.K32.AKJ432.432", .m_slots = kWeakTwos,
     .m_call = "1D", .m_path = WeakTwos("yn"), .m_passes = 3, .m_totalPoints = 13},
};

// A preempt computed at the five level in a major is bid at the four level,
// in a minor at the five level, given the points the reading of that level
// shows (10 for four of a major, 13 for five of a minor).
const TSystemOpeningCase kPreemptCases[] = {
    {.m_label = "FiveLevelMajorBidsFour", .m_hand = "KQJ9876.32.32.32", .m_slots = kForumD, .m_call = "4S",
     .m_path = StrongTwos("nnyn"), .m_preemptingRiskiness = 2, .m_tricksX2 = 14, .m_totalPoints = 10},
    {.m_label = "FiveLevelMinorBidsFive", .m_hand = "32.32.32.KQJ9876", .m_slots = kForumD, .m_call = "5C",
     .m_path = StrongTwos("nnyn"), .m_openingRiskiness = -2, .m_preemptingRiskiness = 2, .m_tricksX2 = 16,
     .m_totalPoints = 13},
    // Short of those points the preempt goes lower.
    {.m_label = "FiveLevelMajorShortOfPointsBidsThree", .m_hand = "KQJ9876.32.32.32", .m_slots = kForumD,
     .m_call = "3S", .m_path = StrongTwos("nnyn"), .m_preemptingRiskiness = 2, .m_tricksX2 = 14,
     .m_totalPoints = 9},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Conventions, FOpeningTree, testing::ValuesIn(kConventionCases),
                         test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Suits, FOpeningTree, testing::ValuesIn(kSuitCases), test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Preempts, FOpeningTree, testing::ValuesIn(kPreemptCases),
                         test::LabelOf<TSystemOpeningCase>);

class FOpeningReading : public testing::TestWithParam<TSystemReadingCase> {};

TEST_P(FOpeningReading, ShowsTheHandTypesOfTheCall)
{
    test::ExpectOpeningReading<CFOpeningSnapshot>(GetParam());
}

// clang-format off
const TSystemReadingCase kReadingCases[] = {
    {.m_label = "PassConservative", .m_call = "P", .m_slots = kForumD, .m_openingRiskiness = -1, .m_code = 0,
     .m_alternatives = {"TP 0-13 HCP 0-12"}},
    {.m_label = "FlanneryFiveHeartsFourSpades", .m_call = "2D", .m_slots = kFlannery, .m_code = 41,
     .m_secondCode = 41, .m_alternatives = {"TP 13-18 HCP 11-15 H 5-5 S 4-4 shown H"}},
    {.m_label = "WeakTwoVeryBoldPreempter", .m_call = "2H", .m_slots = kWeakTwos, .m_preemptingRiskiness = 2,
     .m_secondCode = 42, .m_alternatives = {"TP 0-12 HCP 3-10 H 6-6 shown H"}},
    {.m_label = "ThreeLevelPreemptFavourable", .m_call = "3H", .m_slots = kForumD, .m_theyVulnerable = true,
     .m_alternatives = {"TP 7-12 HCP 5-10 PtX2 10-26 H 7-13 shown H"}},
    {.m_label = "ThreeLevelPreemptUnfavourable", .m_call = "3H", .m_slots = kForumD, .m_weVulnerable = true,
     .m_alternatives = {"TP 7-12 HCP 5-10 PtX2 14-26 H 7-13 shown H"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Openings, FOpeningReading, testing::ValuesIn(kReadingCases),
                         test::LabelOf<TSystemReadingCase>);

TEST(FOpeningChart, EveryRandomHandOpensOrPassesInEverySeat)
{
    for (const TSlots& slots : {kForumD, kBenjamin, kFlannery, kMiniRoman})
        test::ExpectEveryHandOpensOrPasses("FOpening", slots, 4713);
}

} // namespace
