// The Acol opening chart: its registration and tree, when it applies, the
// opening (or pass) each kind of hand gets by which path, and what every
// opening shows.

#include "flowcharts/AOpening/AOpening.h"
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

const TSlots kAcol = SystemWith("ACOL");
const TSlots kBenjamin = SystemWith("ACOL", {{"TWO_LEVEL_OPENINGS", "BENJAMIN"}});
const TSlots kWeakTwos = SystemWith("ACOL", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});

TEST(AOpeningChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("AOpening", 22000, 1000, "Deciding on an Opening Bid (Acol)",
                           CAOpeningFlowchart::kTree.mView());
}

TEST(AOpeningChart, TreeHasThirtyFourNodesAllReachable)
{
    const CTreeView& tree = CAOpeningFlowchart::kTree.mView();
    test::ExpectTreeShape(tree, 21, 13, 0);
    using TNames = std::vector<std::string_view>;
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "2D"),
              (TNames{"CheckRomanMulti2D", "CheckFlannery", "CheckMiniRoman", "TryGameForce", "TryWeakMulti"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "Try1OfSuit"),
              (TNames{"CheckMiniRoman", "TryStrongTwo", "Try2D2H2S"}));
}

TEST(AOpeningChart, AppliesWhileNobodyHasBidInAcolOnly)
{
    struct TCase {
        const char* m_system;
        const char* m_auction;
        bool m_applies;
    };
    const TCase cases[] = {
        {"ACOL", "", true},           {"ACOL", "P P P", true}, {"ACOL", "1C", false},
        {"ACOL", "P 1S", false},      {"LA_MAJEURE", "", false}, {"FORUM_D", "", false},
        {"STANDARD_AMERICAN", "", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(test::OpeningChartApplies("AOpening", c.m_system, c.m_auction), c.m_applies)
            << c.m_system << " after \"" << c.m_auction << "\"";
}

class AOpeningTree : public testing::TestWithParam<TSystemOpeningCase> {};

TEST_P(AOpeningTree, ChoosesTheOpeningByItsPath)
{
    const TSystemOpeningCase& c = GetParam();
    const test::CChartBench::TChosen chosen = test::ChooseOpening<CAOpeningFlowchart>(c, "AOpening");
    EXPECT_EQ(chosen.m_chart, "AOpening");
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

// With Acol strong twos a hand that opens at the one level has been
// refused the notrump openings, the Multi-Roman 2D, and 2C and the strong
// twos.
std::string OneLevel()
{
    return "nnnnnnnny";
}
// A weak hand with a suit of seven goes on to the preempts.
std::string Preempts(std::string_view rest)
{
    return std::string("nnnnnnnnny").append(rest);
}

const TSlots kNoFiveFourTwoTwo = SystemWith("ACOL", {{"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_OFF"}});
const TSlots kFiveFourTwoTwo = SystemWith("ACOL", {{"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"}});
const TSlots kNoFiveCardMajor = SystemWith("ACOL", {{"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"}});
const TSlots kFiveCardMajor = SystemWith("ACOL", {{"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_ON"}});

// clang-format off
const TSystemOpeningCase kSuitCases[] = {
    // Three four-card suits and a singleton: the suit below the singleton,
    // hearts below a club.
    {"SingletonClubOpensOneHeart", "KJ32.AQ32.K432.2", kAcol, "1H", OneLevel()},
    {"SingletonSpadeOpensOneHeart", "2.KJ32.AQ32.K432", kAcol, "1H", OneLevel()},
    {"SingletonDiamondOpensOneClub", "KJ32.AQ32.2.K432", kAcol, "1C", OneLevel()},
    {"SingletonHeartOpensOneDiamond", "KJ32.2.AQ32.K432", kAcol, "1D", OneLevel()},
    {"FiveFiveMajorsOpenOneSpade", "AQ432.AK432.32.2", kAcol, "1S", OneLevel()},
    {"FourFourMajorsOpenOneHeart", "AQ32.KQ32.AJ2.32", kAcol, "1H", OneLevel()},
    {"EqualLongMinorsOpenOneDiamond", "32.A2.AQ432.KQ432", kAcol, "1D", OneLevel()},
};

const TSystemOpeningCase kNotrumpCases[] = {
    {"FiveFourTwoTwoNotAllowed", "K2.Q2.AJ432.QJ32", kNoFiveFourTwoTwo, "1D", OneLevel()},
    {"FiveFourTwoTwoAllowed", "K2.Q2.AJ432.QJ32", kFiveFourTwoTwo, "1NT", "y"},
    {"FiveCardMajorNotAllowed", "KQ432.AJ2.K32.32", kNoFiveCardMajor, "1S", OneLevel()},
    {"FiveCardMajorAllowed", "KQ432.AJ2.K32.32", kFiveCardMajor, "1NT", "y"},
    // 2NT may hold a five-card major whatever the 1NT setting.
    {"TwoNotrumpWithAFiveCardMajor", "AQ432.AK2.KQ2.Q2", kNoFiveCardMajor, "2NT", "ny"},
};

// A Benjamin weak two in a poor suit: r 1 gives way in first seat, and acts
// as 2 in third seat, where every six-card major with a card in it opens.
const TSystemOpeningCase kRiskinessCases[] = {
    {"PoorWeakTwoFairlyBoldFirstSeatPasses", "J65432.K2.Q32.32", kBenjamin, "Pass", "nnnnynnnnnnn", 0, 0, 1},
    {"PoorWeakTwoFairlyBoldThirdSeatOpens", "J65432.K2.Q32.32", kBenjamin, "2S", "nnnnyy", 2, 0, 1},
};

// A preempt goes as high as its playing tricks reach, two short of the
// contract vulnerable, three at equal vulnerability, four at favourable:
// six tricks make 3S, 4S at favourable and nothing unfavourable; four
// tricks never reach the three level. A major never preempts at the five
// level, a minor does. In fourth seat only nine playing tricks open, at the
// level they make.
const TSystemOpeningCase kPreemptCases[] = {
    {"SixTricksEqual", "KQJ9876.32.32.32", kAcol, "3S", Preempts("n"), 0, 0, 2, false, false, 12},
    {"SixTricksFavourable", "KQJ9876.32.32.32", kAcol, "4S", Preempts("n"), 0, 0, 2, false, true, 12},
    {"SixTricksUnfavourablePasses", "KQJ9876.32.32.32", kAcol, "Pass", Preempts("n"), 0, 0, 2, true, false, 12},
    {"FourTricksEqualPasses", "KQJ9876.32.32.32", kAcol, "Pass", Preempts("n"), 0, 0, 2, false, false, 8},
    {"FourTricksFavourablePasses", "KQJ9876.32.32.32", kAcol, "Pass", Preempts("n"), 0, 0, 2, false, true, 8},
    {"FourTricksUnfavourablePasses", "KQJ9876.32.32.32", kAcol, "Pass", Preempts("n"), 0, 0, 2, true, false, 8},
    {"EightTricksMajorAtTheFourLevel", "KQJ9876.32.32.32", kAcol, "4S", Preempts("n"), 0, 0, 2, false, false, 16},
    {"EightTricksMinorAtTheFiveLevel", "32.32.32.KQJ9876", kAcol, "5C", Preempts("n"), 0, 0, 2, false, false, 16},
    {"FourthSeatEightAndAHalfTricksPasses", "KQJ9876.32.32.32", kAcol, "Pass", Preempts("y"), 3, 0, 2, false, false, 17},
    {"FourthSeatNineTricks", "KQJ9876.32.32.32", kAcol, "3S", Preempts("y"), 3, 0, 2, false, false, 18},
    {"FourthSeatTenTricks", "KQJ9876.32.32.32", kAcol, "4S", Preempts("y"), 3, 0, 2, false, false, 20},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Suits, AOpeningTree, testing::ValuesIn(kSuitCases), test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Notrump, AOpeningTree, testing::ValuesIn(kNotrumpCases),
                         test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Riskiness, AOpeningTree, testing::ValuesIn(kRiskinessCases),
                         test::LabelOf<TSystemOpeningCase>);
INSTANTIATE_TEST_SUITE_P(Preempts, AOpeningTree, testing::ValuesIn(kPreemptCases),
                         test::LabelOf<TSystemOpeningCase>);

class AOpeningReading : public testing::TestWithParam<TSystemReadingCase> {};

TEST_P(AOpeningReading, ShowsTheHandTypesOfTheCall)
{
    test::ExpectOpeningReading<CAOpeningSnapshot>(GetParam());
}

const TSlots kFlannery =
    SystemWith("ACOL", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}});
const TSlots kMiniRoman = SystemWith("ACOL", {{"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"}});
const TSlots kMiniRomanWeakTwos =
    SystemWith("ACOL", {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"}});

// clang-format off
const TSystemReadingCase kReadingCases[] = {
    // Flannery and Mini-Roman take 2D before the weak two in diamonds and
    // the Acol strong two.
    {.m_label = "FlanneryOverWeakTwos", .m_call = "2D", .m_slots = kFlannery, .m_code = 41, .m_secondCode = 41,
     .m_alternatives = {"TP 13-18 HCP 11-15 H 5-5 S 4-4 shown H S"}},
    {.m_label = "MiniRomanOverStrongTwos", .m_call = "2D", .m_slots = kMiniRoman, .m_code = 180,
     .m_secondCode = 204,
     .m_alternatives = {"HCP 11-15 C 0-1 D 4-5 H 4-5 S 4-5", "HCP 11-15 C 4-5 D 0-1 H 4-5 S 4-5",
                        "HCP 11-15 C 4-5 D 4-5 H 0-1 S 4-5", "HCP 11-15 C 4-5 D 4-5 H 4-5 S 0-1"}},
    {.m_label = "MiniRomanOverWeakTwos", .m_call = "2D", .m_slots = kMiniRomanWeakTwos, .m_code = 180,
     .m_secondCode = 204,
     .m_alternatives = {"HCP 11-15 C 0-1 D 4-5 H 4-5 S 4-5", "HCP 11-15 C 4-5 D 0-1 H 4-5 S 4-5",
                        "HCP 11-15 C 4-5 D 4-5 H 0-1 S 4-5", "HCP 11-15 C 4-5 D 4-5 H 4-5 S 0-1"}},

    // Preempts: seven cards, at most 10 HCP, and the playing tricks and
    // points of the level by vulnerability (the points capped at 10).
    {.m_label = "ThreeHeartsNobodyVulnerable", .m_call = "3H", .m_slots = kAcol,
     .m_alternatives = {"TP 7-37 HCP 0-10 PtX2 12-26 H 7-13 shown H"}},
    {.m_label = "ThreeHeartsOnlyWeVulnerable", .m_call = "3H", .m_slots = kAcol, .m_weVulnerable = true,
     .m_alternatives = {"TP 9-37 HCP 0-10 PtX2 14-26 H 7-13 shown H"}},
    {.m_label = "FourSpadesFourthSeat", .m_call = "4S", .m_slots = kAcol, .m_passes = 3,
     .m_alternatives = {"TP 9-37 HCP 0-10 PtX2 20-26 S 7-13 shown S"}},
    {.m_label = "FiveClubsPreempt", .m_call = "5C", .m_slots = kAcol,
     .m_alternatives = {"TP 9-37 HCP 0-10 PtX2 16-26 C 7-13 shown C"}},
    // Five of a major is strong.
    {.m_label = "FiveHeartsStrong", .m_call = "5H", .m_slots = kAcol,
     .m_alternatives = {"PtX2 22-26 H 5-13 shown H"}},
    {.m_label = "FiveSpadesStrongFourthSeat", .m_call = "5S", .m_slots = kAcol, .m_passes = 3,
     .m_alternatives = {"PtX2 22-26 S 5-13 shown S"}},

    // A one-level suit: 13 points, 12 after partner has passed.
    {.m_label = "OneSpadeFirstSeat", .m_call = "1S", .m_slots = kAcol,
     .m_alternatives = {"TP 13-37 S 4-13 shown S"}},
    {.m_label = "OneSpadeSecondSeat", .m_call = "1S", .m_slots = kAcol, .m_passes = 1,
     .m_alternatives = {"TP 13-37 S 4-13 shown S"}},
    {.m_label = "OneClubThirdSeat", .m_call = "1C", .m_slots = kAcol, .m_passes = 2,
     .m_alternatives = {"TP 12-37 C 4-13 shown C"}},
    {.m_label = "OneClubFourthSeat", .m_call = "1C", .m_slots = kAcol, .m_passes = 3,
     .m_alternatives = {"TP 12-37 C 4-13 shown C"}},

    // A weak two in third seat with r 1 read as 2: the basic limits only.
    {.m_label = "WeakTwoThirdSeatFairlyBold", .m_call = "2H", .m_slots = kWeakTwos, .m_passes = 2,
     .m_preemptingRiskiness = 1, .m_secondCode = 42,
     .m_alternatives = {"TP 0-12 HCP 3-10 C 0-4 D 0-4 H 6-6 Hhcp 1-10 Hhon 1-5 S 0-4 shown H"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Openings, AOpeningReading, testing::ValuesIn(kReadingCases),
                         test::LabelOf<TSystemReadingCase>);

TEST(AOpeningChart, EveryRandomHandOpensOrPassesInEverySeat)
{
    for (const TSlots& slots : {kAcol, kBenjamin, kMiniRomanWeakTwos})
        test::ExpectEveryHandOpensOrPasses("AOpening", slots, 4711);
}

} // namespace
