// The answers to the strong 1C: without interference (PResp) and after a
// double or an overcall on the right (PInter). North opens 1C, South
// answers.

#include "flowcharts/PInter/PInter.h"
#include "flowcharts/PResp/PResp.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TPrecisionCase;
using test::TSlots;

// Tests the answers to a strong 1C from both ends: which call and path the engine picks for a
// hand, and what a chart reads out of a call when no hand is given. Table rows feed two
// parameterised suites, and a row's auction text decides whether the chart for the quiet auction
// or the one for interference is meant. Both directions put Precision in front of the row's own
// slots, through ChoosePrecision and ReadPrecision. One plain test builds the chart itself,
// because it overwrites an evaluated number of the hand before the walk.
const TSlots kUnusual = {{"FOUR_FOUR_FOUR_ONE", "UNUSUAL_POSITIVE"}};
const TSlots kImpossible = {{"FOUR_FOUR_FOUR_ONE", "IMPOSSIBLE_NEGATIVE_TWO_NT"}};
// Here a positive 4-4-4-1 starts with 1D, and the 1D reading has a second alternative for it, from
// 8 HCP with no suit longer than four. The jumps stay free for weak hands: 32.KJ9876.32.32 bids
// 2H, while under kUnusual 2H shows a singleton heart and the same hand answers 1D.
const TSlots kStandard = {{"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}};

class PrecisionResponse : public testing::TestWithParam<TPrecisionCase> {};

// A row pins the path as well as the call, because one call can come from several branches: 1D is
// reached by "ynnn" with a singleton club under kStandard and by "ny" with seven spades to the
// queen-ten. The path also depends on the slots, not just on the hand: the flat twelve ends in
// "ynyy" under kStandard and in "ynyn" under kImpossible.
TEST_P(PrecisionResponse, ChoosesTheAnswerByItsPath)
{
    const TPrecisionCase& c = GetParam();
    // Only the exact text "1C P" means the quiet chart. Any other text, even the same auction with
    // a pass in front, is expected from PInter, so the rows for PResp have to spell it this way.
    const std::string chart = c.m_auction == "1C P" ? "PResp" : "PInter";
    // ChoosePrecision works on a copy of the row with the Precision slot added; the row itself
    // still supplies the expected call and path.
    test::ExpectChosen(test::ChoosePrecision(c), chart, c);
}

// clang-format off
const TPrecisionCase kRespCases[] = {
    // A six-card suit worth five playing tricks makes a 7-count positive.
    {.m_label = "SevenCountWithAStrongSixCardSuit", .m_auction = "1C P", .m_hand = "KQJ976.J2.32.32", .m_call = "1S",
     .m_path = "yy", .m_ours = kStandard},
    {.m_label = "SevenCountWithAWeakerSixCardSuitJumps", .m_auction = "1C P", .m_hand = "KQJ864.J2.32.32",
     .m_call = "2S", .m_path = "nn", .m_ours = kStandard},
    {.m_label = "FiveCardMinorPositive", .m_auction = "1C P", .m_hand = "K2.Q32.32.AJ8765", .m_call = "2C",
     .m_path = "yy", .m_ours = kStandard},
    // 4-3-3-3 and 4-4-3-2 positives in notrump by the 4-4-4-1 method.
    {.m_label = "FlatNineStandard", .m_auction = "1C P", .m_hand = "KJ32.Q32.K32.J32", .m_call = "1NT",
     .m_path = "ynyy", .m_ours = kStandard},
    {.m_label = "FlatTwelveStandard", .m_auction = "1C P", .m_hand = "KJ32.Q32.K32.QJ2", .m_call = "2NT",
     .m_path = "ynyy", .m_ours = kStandard},
    {.m_label = "FlatTwelveImpossibleNegative", .m_auction = "1C P", .m_hand = "KJ32.Q32.K32.QJ2", .m_call = "1NT",
     .m_path = "ynyn", .m_ours = kImpossible},
    {.m_label = "FlatFifteen", .m_auction = "1C P", .m_hand = "KJ32.Q32.K32.AK2", .m_call = "3NT",
     .m_path = "ynyy", .m_ours = kStandard},
    // A positive 4-4-4-1: the singleton's suit, 2NT, or 1D.
    {.m_label = "SingletonSpadeUnusual", .m_auction = "1C P", .m_hand = "2.AQ32.K432.J432", .m_call = "2S",
     .m_path = "ynny", .m_ours = kUnusual},
    {.m_label = "SingletonHeartUnusual", .m_auction = "1C P", .m_hand = "AQ32.2.K432.J432", .m_call = "2H",
     .m_path = "ynny", .m_ours = kUnusual},
    {.m_label = "SingletonDiamondUnusual", .m_auction = "1C P", .m_hand = "AQ32.K432.2.J432", .m_call = "3D",
     .m_path = "ynny", .m_ours = kUnusual},
    {.m_label = "SingletonClubUnusual", .m_auction = "1C P", .m_hand = "AQ32.K432.J432.2", .m_call = "3C",
     .m_path = "ynny", .m_ours = kUnusual},
    {.m_label = "SingletonClubImpossibleNegative", .m_auction = "1C P", .m_hand = "AQ32.K432.J432.2", .m_call = "2NT",
     .m_path = "ynnn", .m_ours = kImpossible},
    {.m_label = "SingletonClubStandard", .m_auction = "1C P", .m_hand = "AQ32.K432.J432.2", .m_call = "1D",
     .m_path = "ynnn", .m_ours = kStandard},
    // Negative hands: a good seven-card suit at the three level.
    {.m_label = "SevenSpadesToTheQueenJack", .m_auction = "1C P", .m_hand = "QJ98765.32.32.2", .m_call = "3S",
     .m_path = "ny", .m_ours = kStandard},
    {.m_label = "SevenSpadesToTheQueenTen", .m_auction = "1C P", .m_hand = "QT98765.32.32.2", .m_call = "1D",
     .m_path = "ny", .m_ours = kStandard},
    {.m_label = "SevenClubsWithUnusualPositives", .m_auction = "1C P", .m_hand = "2.32.32.QJ98765", .m_call = "1D",
     .m_path = "ny", .m_ours = kUnusual},
    {.m_label = "WeakSixHearts", .m_auction = "1C P", .m_hand = "32.KJ9876.32.32", .m_call = "2H",
     .m_path = "nn", .m_ours = kStandard},
    {.m_label = "WeakSixHeartsWithUnusualPositives", .m_auction = "1C P", .m_hand = "32.KJ9876.32.32", .m_call = "1D",
     .m_path = "nn", .m_ours = kUnusual},
    // Six clubs and a bust pass the forcing 1C.
    {.m_label = "SixClubsTwoPointsPass", .m_auction = "1C P", .m_hand = "32.432.432.J98765", .m_call = "P",
     .m_path = "nn", .m_ours = kStandard},
    {.m_label = "SixClubsThreePoints", .m_auction = "1C P", .m_hand = "32.432.432.QT9876", .m_call = "1D",
     .m_path = "nn", .m_ours = kStandard},
};

// These rows set no slots of their own, so Precision is the only one added. The path alone does
// not fix the call: KJ32.J32.K32.Q32 takes "yy" both times, yet cue bids 2H over 1H and doubles
// over 3H. Over 1S the limit is 8 HCP: 32.KJ432.K32.432 counts 7 and doubles, and with J32 in
// clubs it counts 8 and bids 2H. Five cards in spades, their suit, double even with 8. After a
// double 1D is taken by the weaker hand, so a game force with diamonds jumps to 2D.
const TPrecisionCase kInterCases[] = {
    // After a double: 1D with two clubs, redouble with three.
    {.m_label = "DoubleFiveToEightTwoClubs", .m_auction = "1C X", .m_hand = "K432.Q432.K32.32", .m_call = "1D",
     .m_path = "nyy"},
    {.m_label = "DoubleFiveToEightThreeClubs", .m_auction = "1C X", .m_hand = "K432.Q43.K32.432", .m_call = "XX",
     .m_path = "nyy"},
    {.m_label = "DoubleBust", .m_auction = "1C X", .m_hand = "J432.Q432.432.32", .m_call = "P", .m_path = "nn"},
    // After 1S: a five-card suit is bid with 8 HCP, doubled below.
    {.m_label = "OneSpadeSevenCountFiveHearts", .m_auction = "1C 1S", .m_hand = "32.KJ432.K32.432", .m_call = "X",
     .m_path = "nyn"},
    {.m_label = "OneSpadeEightCountFiveHearts", .m_auction = "1C 1S", .m_hand = "32.KJ432.K32.J32", .m_call = "2H",
     .m_path = "nyn"},
    {.m_label = "OneSpadeEightCountFiveSpades", .m_auction = "1C 1S", .m_hand = "KJ432.32.K32.J32", .m_call = "X",
     .m_path = "nyn"},
    // After 1H, a balanced ten: notrump with a full heart stopper, the cue
    // bid with a half stopper.
    {.m_label = "OneHeartFullStopper", .m_auction = "1C 1H", .m_hand = "KJ32.K32.Q32.J32", .m_call = "1NT",
     .m_path = "yy"},
    {.m_label = "OneHeartHalfStopper", .m_auction = "1C 1H", .m_hand = "KJ32.J32.K32.Q32", .m_call = "2H",
     .m_path = "yy"},
    {.m_label = "ThreeHeartsNoStopperDoubles", .m_auction = "1C 3H", .m_hand = "KJ32.J32.K32.Q32", .m_call = "X",
     .m_path = "yy"},
    {.m_label = "DoubleGameForceLongDiamondsJumps", .m_auction = "1C X", .m_hand = "K2.Q32.AQJ32.432", .m_call = "2D",
     .m_path = "yn"},
    {.m_label = "FourCardsInTheirSuitDouble", .m_auction = "1C 1H", .m_hand = "AK32.QJ32.K432.2", .m_call = "X",
     .m_path = "yn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NoInterference, PrecisionResponse, testing::ValuesIn(kRespCases), test::CaseName<TPrecisionCase>);
// GoogleTest needs a different prefix for each instantiation of one suite, and within an
// instantiation the generated names must be unique and made of letters, digits and underscores.
// Keep that in mind when labelling a new row.
INSTANTIATE_TEST_SUITE_P(Interference, PrecisionResponse, testing::ValuesIn(kInterCases), test::CaseName<TPrecisionCase>);

// The same 7-count with the six-card diamond suit worth five playing
// tricks, then four and a half.
TEST(PrecisionResponse, SevenCountIsPositiveFromFivePlayingTricks)
{
    // Playing tricks are kept doubled so that halves stay whole numbers: 10 is five tricks and 9
    // is four and a half, one step on either side of the limit.
    for (const int tricksX2 : {10, 9}) {
        // A new bench for each value keeps the number overwritten in the first round out of the
        // second.
        test::CChartBench bench;
        // The case gives only the auction and the slots; the hand follows separately, since the
        // test needs the seat's situation in its own hands.
        test::SetUpDefence(bench, test::WithPrecision({.m_auction = "1C P", .m_ours = kStandard}));
        bench.mSetHand(SOUTH, "32.J2.KQJ976.32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        // Overwritten after the hand is set and before the chart is built from the situation, the
        // same order as in WalkChart. The other diamond figures of the hand stay as evaluated, so
        // the trick count is the only thing that differs between the two rounds.
        situation.mPlayingTricksX2BySuit()[DIAMONDS] = tricksX2;
        CPRespFlowchart chart(situation);
        bool recordPath = true;
        std::string path;
        // The walk fills the path too, but only the call is compared. A positive in diamonds has
        // to start at the two level because 1D is the negative answer: 10 gives 2D, 9 gives 1D.
        EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), tricksX2 == 10 ? BID(2, DIAMONDS) : BID(1, DIAMONDS));
    }
}

// The opposite direction to PrecisionResponse: rows hold a call and what it should show, and no
// hand.
class PrecisionResponseReading : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionResponseReading, ShowsWhatTheCallHolds)
{
    const TPrecisionCase& c = GetParam();
    // The snapshot class is a template argument, fixed at compile time, so the auction has to
    // choose between two calls instead of passing a chart name. The rule is the same as in the
    // choosing test: exactly "1C P" is PResp.
    if (c.m_auction == "1C P")
        test::ExpectReading(test::ReadPrecision<CPRespSnapshot>(c), c);
    else
        test::ExpectReading(test::ReadPrecision<CPInterSnapshot>(c), c);
}

// clang-format off
const TPrecisionCase kRespReadings[] = {
    {.m_label = "PassIsLongClubsAndABust", .m_auction = "1C P", .m_call = "P", .m_alternatives = {"TP 0-2 C 6-13"}},
    {.m_label = "OneDiamondNegative", .m_auction = "1C P", .m_call = "1D", .m_explanation = 145, .m_forcing = true,
     .m_alternatives = {"HCP 0-7", "HCP 8-37 C 1-4 D 1-4 H 1-4 S 1-4"}},
    {.m_label = "PositiveInHearts", .m_auction = "1C P", .m_call = "1H", .m_explanation = 146, .m_forcing = true,
     .m_gameForcing = true, .m_alternatives = {"TP 7-37 HCP 7-37 H 5-13 shown H"}},
    {.m_label = "OneNotrumpStandard", .m_auction = "1C P", .m_call = "1NT", .m_ours = kStandard, .m_gameForcing = true,
     .m_alternatives = {"TP 8-11 HCP 8-10 C 2-5 D 2-5 H 2-4 S 2-4 shown NT"}},
    {.m_label = "OneNotrumpImpossibleNegative", .m_auction = "1C P", .m_call = "1NT", .m_ours = kImpossible,
     .m_gameForcing = true, .m_alternatives = {"TP 8-14 HCP 8-13 C 2-5 D 2-5 H 2-4 S 2-4 shown NT"}},
    {.m_label = "UnusualPositiveTwoSpades", .m_auction = "1C P", .m_call = "2S", .m_ours = kUnusual, .m_code = 117,
     .m_explanation = 134, .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"TP 8-37 HCP 8-37 C 4-4 D 4-4 H 4-4 S 1-1"}},
    {.m_label = "UnusualPositiveThreeClubs", .m_auction = "1C P", .m_call = "3C", .m_ours = kUnusual, .m_code = 117,
     .m_explanation = 134, .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"TP 8-37 HCP 8-37 C 1-1 D 4-4 H 4-4 S 4-4"}},
    {.m_label = "WeakTwoSpades", .m_auction = "1C P", .m_call = "2S", .m_ours = kStandard,
     .m_alternatives = {"TP 3-37 HCP 3-7 S 6-6 shown S"}},
    {.m_label = "ImpossibleNegative", .m_auction = "1C P", .m_call = "2NT", .m_ours = kImpossible, .m_code = 114,
     .m_explanation = 131, .m_forcing = true, .m_gameForcing = true, .m_alternatives = {"TP 8-37 HCP 8-37"}},
    {.m_label = "TwoNotrumpStandard", .m_auction = "1C P", .m_call = "2NT", .m_ours = kStandard, .m_forcing = true,
     .m_gameForcing = true, .m_alternatives = {"TP 11-14 HCP 11-13 C 2-4 D 2-4 H 2-4 S 2-4 shown NT"}},
    {.m_label = "ThreeDiamondsWeak", .m_auction = "1C P", .m_call = "3D", .m_ours = kStandard,
     .m_alternatives = {"TP 3-37 HCP 3-7 D 7-13 shown D"}},
    {.m_label = "ThreeNotrump", .m_auction = "1C P", .m_call = "3NT", .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"TP 14-37 HCP 14-37 C 2-4 D 2-4 H 2-4 S 2-4 shown NT"}},
    {.m_label = "FourClubsNothingKnown", .m_auction = "1C P", .m_call = "4C"},
};

// Several alternatives mean the call can come from different kinds of hand: a double of 1S is
// either HCP 4-8 or HCP 9-37. Neighbouring readings may overlap, as a hand of 4 HCP fits the pass,
// HCP 0-4, and also the double if its TP reaches 5. 1NT and the 2H cue bid over 1H have equal
// ranges; only the shown strain tells them apart.
const TPrecisionCase kInterReadings[] = {
    {.m_label = "PassBust", .m_auction = "1C 1S", .m_call = "P", .m_alternatives = {"HCP 0-4"}},
    {.m_label = "OneDiamondOverDouble", .m_auction = "1C X", .m_call = "1D",
     .m_alternatives = {"TP 5-37 HCP 4-8 C 0-2"}},
    {.m_label = "RedoubleOverDouble", .m_auction = "1C X", .m_call = "XX", .m_alternatives = {"TP 5-37 HCP 4-8 C 3-13"}},
    {.m_label = "Double", .m_auction = "1C 1S", .m_call = "X", .m_alternatives = {"TP 5-37 HCP 4-8", "TP 9-37 HCP 9-37"}},
    {.m_label = "Notrump", .m_auction = "1C 1H", .m_call = "1NT", .m_gameForcing = true,
     .m_alternatives = {"TP 9-37 HCP 8-37 C 2-4 D 2-4 H 2-4 S 2-4 shown NT", "TP 9-37 HCP 9-37 shown NT"}},
    {.m_label = "CueBidShowsNoStrain", .m_auction = "1C 1H", .m_call = "2H", .m_gameForcing = true,
     .m_alternatives = {"TP 9-37 HCP 8-37 C 2-4 D 2-4 H 2-4 S 2-4", "TP 9-37 HCP 9-37"}},
    {.m_label = "NotrumpOverTheirNotrumpShowsNoStrain", .m_auction = "1C 1NT", .m_call = "2NT", .m_gameForcing = true,
     .m_alternatives = {"TP 9-37 HCP 8-37 C 2-4 D 2-4 H 2-4 S 2-4", "TP 9-37 HCP 9-37"}},
    {.m_label = "NaturalSuit", .m_auction = "1C 1S", .m_call = "2H", .m_gameForcing = true,
     .m_alternatives = {"TP 9-37 HCP 8-37 H 5-13 shown H"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NoInterference, PrecisionResponseReading, testing::ValuesIn(kRespReadings),
                         test::CaseName<TPrecisionCase>);
// The prefixes repeat those of PrecisionResponse without a clash, since the suite's name is part
// of the full test name.
INSTANTIATE_TEST_SUITE_P(Interference, PrecisionResponseReading, testing::ValuesIn(kInterReadings),
                         test::CaseName<TPrecisionCase>);

} // namespace
