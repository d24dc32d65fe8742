// The opening chart's tree: which opening (or pass) each kind of hand gets,
// and the path of yes and no answers that leads there.

#include "model/Call.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/SystemOpenings.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

using test::kStandardAmerican;
using test::kTwoOverOne;
using test::TSlots;
using test::TwoOverOneWith;

// The common beginnings of the paths. The four set openings (1NT, Flannery,
// gambling 3NT, Mini-Roman) fail, then the hand opens: no Benjamin, no
// strong opening, no 2NT, no fourth-seat two-bid ...
std::string Opens(std::string_view rest)
{
    return std::string("nnnnynnnn").append(rest);
}
// ... or it is too weak to open.
std::string TooWeak(std::string_view rest)
{
    return std::string("nnnnn").append(rest);
}

// South's opening after the given number of passes; South's side is
// North-South.
using TOpeningCase = test::TSystemOpeningCase;

class OpeningTree : public testing::TestWithParam<TOpeningCase> {
protected:
    // What the engine chooses for South.
    test::CChartBench::TChosen mChoose(const TOpeningCase& c)
    {
        test::SetUpSouthToOpen(m_bench, c);
        m_bench.mSetHand(SOUTH, c.m_hand);
        return m_bench.mChoose(SOUTH);
    }

    test::CChartBench m_bench{test::DealerBeforePasses(GetParam().m_passes)};
};

TEST_P(OpeningTree, ChoosesTheOpeningByItsPath)
{
    const TOpeningCase& c = GetParam();
    const test::CChartBench::TChosen chosen = mChoose(c);
    EXPECT_EQ(chosen.m_chart, "Opening");
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

std::string CaseName(const testing::TestParamInfo<TOpeningCase>& info)
{
    return info.param.m_label;
}

// clang-format off
const TOpeningCase kNotrumpCases[] = {
    {"Flat15In15To17", "AQ32.KJ4.Q72.K32", kTwoOverOne, "1NT", "y"},
    {"Flat15Below16To18OpensTheStrongerMinor", "AQ32.KJ4.Q72.K32", kStandardAmerican, "1C", Opens("nyn")},
    {"FiveHeartsAllowed", "KQ.AJ432.K32.Q32", kTwoOverOne, "1NT", "y"},
    {"FiveHeartsNotAllowed", "KQ.AJ432.K32.Q32", TwoOverOneWith("ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"), "1H",
     Opens("yn")},
    {"FiveFourTwoTwoNotAllowed", "K2.Q2.AKJ32.QJ32", kTwoOverOne, "1D", Opens("nn")},
    {"FiveFourTwoTwoAllowed", "K2.Q2.AKJ32.QJ32", TwoOverOneWith("ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"), "1NT", "y"},
    {"FiveSpadesFourTwoTwoAllowed", "AKJ32.QJ32.K2.Q2", TwoOverOneWith("ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"),
     "1NT", "y"},
    {"FiveSpadesFourTwoTwoNeedsTheFiveCardMajorToo", "AKJ32.QJ32.K2.Q2",
     {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"},
      {"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"}},
     "1S", Opens("yn")},
};

// Whether a hand below 13 HCP opens follows the opening riskiness.
const TOpeningCase kStrengthCases[] = {
    // 12 HCP, 13 points, five spades and two quick tricks.
    {"TwelveCountVeryConservativePasses", "AQ432.K32.K32.32", kTwoOverOne, "Pass", TooWeak("nn"), 0, -2},
    {"TwelveCountConservativePasses", "AQ432.K32.K32.32", kTwoOverOne, "Pass", TooWeak("nn"), 0, -1},
    {"TwelveCountConservativeOpensInThirdSeat", "AQ432.K32.K32.32", kTwoOverOne, "1S", Opens("yn"), 2, -1},
    {"TwelveCountWithAFiveCardMajorOpens", "AQ432.K32.K32.32", kTwoOverOne, "1S", Opens("yn"), 0, 0},
    // 12 HCP and 13 points, 4-4-3-2: the rule of 20 only for the boldest.
    {"FlatTwelveFairlyBoldPasses", "AJ32.KJ32.Q32.J2", kTwoOverOne, "Pass", TooWeak("nn"), 0, 1},
    {"FlatTwelveVeryBoldOpens", "AJ32.KJ32.Q32.J2", kTwoOverOne, "1D", Opens("nn"), 0, 2},
    {"FlatTwelveVeryBoldShortClub", "AJ32.KJ32.Q32.J2",
     TwoOverOneWith("MINOR_SUIT_OPENINGS", "SHORT_CLUB"), "1C", Opens("nn"), 0, 2},
    // 11 HCP, 5-4 in the majors: the rule of 20 from riskiness 1.
    {"MajorTwoSuiterNeutralPasses", "KJ432.KQ32.32.Q2", kTwoOverOne, "Pass", TooWeak("nn"), 0, 0},
    {"MajorTwoSuiterFairlyBoldOpens", "KJ432.KQ32.32.Q2", kTwoOverOne, "1S", Opens("yn"), 0, 1},
    // 11 HCP, five clubs and four diamonds: not with riskiness 1.
    {"MinorTwoSuiterFairlyBoldPasses", "32.Q2.KQ32.KJ432", kTwoOverOne, "Pass", TooWeak("nn"), 0, 1},
    {"MinorTwoSuiterVeryBoldOpens", "32.Q2.KQ32.KJ432", kTwoOverOne, "1C", Opens("nn"), 0, 2},
    // Below the seat's HCP floor (12, or 11 for a bold partnership) only a
    // shapely hand of 14 points opens: 11 HCP, two quick tricks in a
    // five-card major and 13 points pass ...
    {"ElevenCountOfThirteenPointsPasses", "AK432.K432.J32.2", kTwoOverOne, "Pass", TooWeak("nn")},
    {"ElevenCountOfThirteenPointsBoldOpens", "AK432.K432.J32.2", kTwoOverOne, "1S", Opens("yn"), 0, 1},
    // ... and eight HCP with an eight-card suit and 14 points open.
    {"ShapelyEightCountOpens", "AJT87432.74.-.KT3", kTwoOverOne, "1S", Opens("yn")},
    {"ShapelyEightCountConservativePreempts", "AJT87432.74.-.KT3", kTwoOverOne, "4S", TooWeak("yn"), 0, -1, 0, false,
     true},
};

const TOpeningCase kSuitCases[] = {
    {"EqualThreeCardMinorsTieOpens1C", "AJ32.K32.K32.K32", kTwoOverOne, "1C", Opens("nyn")},
    {"EqualThreeCardMinorsStrongerDiamonds", "AJ32.K32.KQ2.J32", kTwoOverOne, "1D", Opens("nyn")},
    {"EqualThreeCardMinorsShortClub", "AJ32.K32.KQ2.J32", TwoOverOneWith("MINOR_SUIT_OPENINGS", "SHORT_CLUB"),
     "1C", Opens("nyn")},
    {"EqualFourCardMinors", "A2.K32.AQ32.J432", kTwoOverOne, "1D", Opens("nyy")},
    // 1D shows at most four clubs.
    {"FiveClubsFourDiamondsMinimum", "A32.2.KQ32.KJ432", kTwoOverOne, "1C", Opens("nn")},
    {"LongDiamonds", "K.32.AKQ8432.432", kTwoOverOne, "1D", Opens("nn")},
    {"FiveFiveMajorsMinimum", "AK432.KQ432.2.32", kTwoOverOne, "1S", Opens("yyy")},
    {"FiveFiveMajorsSeventeenPoints", "AKJ32.AQ432.2.2", kTwoOverOne, "1S", Opens("yyy")},
    {"SixHeartsFiveSpadesSeventeenPoints", "AQ432.AKJ432.2.", kTwoOverOne, "1H", Opens("yyn")},
};

const TOpeningCase kConventionCases[] = {
    {"Gambling3NT", "2.32.AKQ8432.432", TwoOverOneWith("THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"), "3NT",
     "nny"},
    {"Gambling3NTNotWithAnOutsideKing", "K.32.AKQ8432.432",
     TwoOverOneWith("THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"), "1D", Opens("nn")},
    {"Flannery", "AQ32.KQ432.32.32", TwoOverOneWith("ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"), "2D",
     "ny"},
    {"MiniRoman", "KQ32.AJ32.KQ32.2", TwoOverOneWith("ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"), "2D", "nnny"},
    {"ThreeSuiterWithoutMiniRoman", "KQ32.AJ32.KQ32.2", kTwoOverOne, "1D", Opens("nn")},
    {"BenjaminGameForce", "AKQJ32.AK2.AK2.2", TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"), "2D", "nnnnyyy"},
    // 2D shows nine playing tricks: a balanced 23 without them opens 2NT,
    // which takes the balanced hands up to 24 HCP.
    {"BenjaminBalancedWithoutNineTricks", "AKQ2.AK2.KQ2.Q32", TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"),
     "2NT", "nnnnyynny"},
    {"Benjamin2C", "AKQJ5432.KQ2.2.", TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"), "2C", "nnnnyyny"},
    {"BenjaminHasNoWeakTwoInDiamonds", "32.32.KQJ432.432", TwoOverOneWith("TWO_LEVEL_OPENINGS", "BENJAMIN"), "Pass",
     TooWeak("nn")},
    {"WeakTwoInDiamonds", "32.32.KQJ432.432", kTwoOverOne, "2D", TooWeak("ny")},
};

const TOpeningCase kStrongCases[] = {
    {"StrongTwoInTheSuit", "AKQJ32.AK2.K2.32", kStandardAmerican, "2S", "nnnnynyy"},
    {"StrongSuitWithWeakTwosOpens2C", "AKQJ32.AK2.K2.32", kTwoOverOne, "2C", "nnnnynyy"},
    // A strong two shows eight playing tricks and 21 points, or 23 points.
    {"StrongTwoNeedsItsTricks", "KQJ76.K5.AQ.A954", kStandardAmerican, "1S", "nnnnynnnnyn"},
    // 2C shows nine playing tricks and 22 points, or 22 points with 20 HCP.
    {"StrongClubNeedsItsPoints", "AKQ32.KQJ32.A2.", kTwoOverOne, "1S", "nnnnynnnnyyy"},
    // A 4-4-4-1 never opens in notrump, whatever its singleton.
    {"ThreeSuiterWithSingletonAceOpensInAMinor", "AKQ2.AJ32.KQ32.A", kStandardAmerican, "2D", "nnnnynynyn"},
    {"ThreeSuiterWithSingletonKingOpensInAMinor", "A.KQJ2.AKJ2.K432", kStandardAmerican, "2D", "nnnnynynyn"},
    {"ThreeSuiterWithSingletonAceWithWeakTwos", "AKQ2.AJ32.KQ32.A", kTwoOverOne, "2C", "nnnnynynyn"},
    {"ThreeSuiterShortInClubs", "AKQ2.AKJ2.KQJ2.2", kStandardAmerican, "2D", "nnnnynynyn"},
    {"ThreeSuiterShortInDiamonds", "AKQ2.AKJ2.2.KQJ2", kStandardAmerican, "2C", "nnnnynynyn"},
    {"ThreeSuiterShortInHeartsStrongerDiamonds", "AKQ2.2.AKJ2.KQJ2", kStandardAmerican, "2D", "nnnnynynyn"},
    {"ThreeSuiterShortInHeartsStrongerClubs", "AKQ2.2.KQJ2.AKJ2", kStandardAmerican, "2C", "nnnnynynyn"},
    {"ThreeSuiterWithWeakTwos", "AKQ2.AKJ2.KQJ2.2", kTwoOverOne, "2C", "nnnnynynyn"},
    {"Balanced25", "AKQ2.AKQ2.AK2.32", kStandardAmerican, "3NT", "nnnnynynny"},
    {"Balanced25WithGambling3NT", "AKQ2.AKQ2.AK2.32",
     {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}, {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}}, "2NT",
     "nnnnynynny"},
    {"BalancedIn2NTRange", "AKQ2.KQ2.AJ2.Q32", kTwoOverOne, "2NT", "nnnnynny"},
    {"BalancedAbove2NTRangeWithWeakTwos", "AKQ2.KQ2.AK2.Q32", kTwoOverOne, "2C", "nnnnynynny"},
};

// Two-bids and preempts by seat, vulnerability and preempting riskiness.
// clang-format: label, hand, system, call, path, passes, opening riskiness,
// preempting riskiness, we vulnerable, they vulnerable.
const TOpeningCase kWeakCases[] = {
    {"FourthSeatTwoBid", "KQJ432.A2.32.432", kTwoOverOne, "2S", "nnnnynnny", 3},
    {"FourthSeatWeakTwoNeedsNineHcp", "32.KQJ432.32.432", kTwoOverOne, "Pass", TooWeak("ny"), 3},
    // A fourth-seat two-bid shows 10-14 HCP, 12 points and a sound suit.
    {"FourthSeatWeakTwoWithTenHcp", "32.KQJ432.A2.432", kTwoOverOne, "2H", TooWeak("ny"), 3},
    {"FourthSeatWeakTwoNotWithNineHcp", "32.KQJ432.K2.432", kTwoOverOne, "Pass", TooWeak("ny"), 3},
    // A weak two shows at most 12 points.
    {"WeakTwoOfThirteenPointsPasses", "3.KJT3.KQJ652.65", kTwoOverOne, "Pass", TooWeak("ny")},
    {"FourthSeatSevenCardSuitPasses", "2.KQJ8432.432.32", kTwoOverOne, "Pass", TooWeak("yy"), 3},
    // Four of a major needs seven playing tricks at equal vulnerability.
    {"SevenHeartsEqualThreeLevel", "2.KQJ8432.432.32", kTwoOverOne, "3H", TooWeak("yn")},
    {"SevenHeartsFavourableFourLevel", "2.KQJT432.K32.32", kTwoOverOne, "4H", TooWeak("yn"), 0, 0, 0, false, true},
    {"SevenSpadesEqualThreeLevel", "KQJ5432.32.432.2", kTwoOverOne, "3S", TooWeak("yn")},
    {"SevenHeartsUnfavourableThreeLevel", "2.KQJ8432.432.32", kTwoOverOne, "3H", TooWeak("yn"), 0, 0, 0, true},
    {"EightTricksInSpadesStopAtFour", "AKQJT98.32.32.32", kTwoOverOne, "4S", TooWeak("yn")},
    {"SevenClubsNeverAtTheFourLevel", "2.32.432.KQJT432", kTwoOverOne, "3C", TooWeak("yn")},
    // Three of a suit shows exactly seven cards and at most 10 HCP; five of
    // a minor eight playing tricks not vulnerable.
    {"EightClubsAreNoThreeLevelPreempt", "32.2.2.KQJ98432", kTwoOverOne, "Pass", TooWeak("yn"), 0, 0, 0, true},
    {"EightClubsFavourableTooFewTricksForFive", "32.2.2.KQJ98432", kTwoOverOne, "Pass", TooWeak("yn"), 0, 0, 0,
     false, true},
    // (17 points: only a conservative partnership does not open it.)
    {"NineClubsFavourableFive", "2.2.32.AKQJ86432", kTwoOverOne, "5C", TooWeak("yn"), 0, -1, 0, false, true},
    {"ElevenHcpIsNoThreeLevelPreempt", "AJ65432.K2.Q2.J2", kTwoOverOne, "Pass", TooWeak("yn"), 0, -1, 2},
    // K J 9 x x x x with a queen outside.
    {"PreemptNeutralEqual", "Q2.2.KJ98432.432", kTwoOverOne, "3D", TooWeak("yn")},
    {"PreemptNeutralUnfavourableTooFewTricks", "Q2.2.KJ98432.432", kTwoOverOne, "Pass", TooWeak("yn"), 0, 0, 0,
     true},
    {"PreemptConservativeEqual", "Q2.2.KJ98432.432", kTwoOverOne, "Pass", TooWeak("yn"), 0, 0, -1},
    {"PreemptConservativeFavourable", "Q2.2.KJ98432.432", kTwoOverOne, "3D", TooWeak("yn"), 0, 0, -1, false, true},
    {"PreemptFairlyBoldUnfavourable", "Q2.2.KJ98432.432", kTwoOverOne, "3D", TooWeak("yn"), 0, 0, 1, true},
    // Q J x x x x with a king outside.
    {"WeakTwoNeutralEqual", "32.QJ8432.K32.32", kTwoOverOne, "2H", TooWeak("ny")},
    {"WeakTwoNeutralUnfavourable", "32.QJ8432.K32.32", kTwoOverOne, "Pass", TooWeak("ny"), 0, 0, 0, true},
    {"WeakTwoVeryBoldUnfavourable", "32.QJ8432.K32.32", kTwoOverOne, "2H", TooWeak("ny"), 0, 0, 2, true},
    {"WeakTwoConservativeFavourable", "32.QJ8432.K32.32", kTwoOverOne, "2H", TooWeak("ny"), 0, 0, -1, false, true},
    {"WeakTwoConservativeEqual", "32.QJ8432.K32.32", kTwoOverOne, "Pass", TooWeak("ny"), 0, 0, -1},
    {"WeakTwoConservativeEqualThirdSeat", "32.QJ8432.K32.32", kTwoOverOne, "2H", TooWeak("ny"), 2, 0, -1},
    {"WeakTwoVeryConservativeFavourable", "32.QJ8432.K32.32", kTwoOverOne, "Pass", TooWeak("ny"), 0, 0, -2, false,
     true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Notrump, OpeningTree, testing::ValuesIn(kNotrumpCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Strength, OpeningTree, testing::ValuesIn(kStrengthCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Suits, OpeningTree, testing::ValuesIn(kSuitCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Conventions, OpeningTree, testing::ValuesIn(kConventionCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Strong, OpeningTree, testing::ValuesIn(kStrongCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Weak, OpeningTree, testing::ValuesIn(kWeakCases), CaseName);

} // namespace
