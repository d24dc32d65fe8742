// The Precision 2C opening (P2C): the responder's first call over a pass,
// a double and overcalls, the opener's answer to the 2D relay and his rebid
// after the other responses; how the chart reads those calls; its
// registration and tree; random hands in its auctions. North opens 2C.

#include "flowcharts/P2C/P2C.h"
#include "tests/flowcharts/PrecisionTable.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

// Tests the chart for the 2C opening in both directions: the call and path chosen for a hand, and
// the meaning read from a call. Tables cover most of this through the engine, with Precision added
// to each row's slots. Plain tests take what a row alone does not express: total points set by
// hand, and an overcall with a given meaning. The rest pins the chart's registration and tree, the
// auctions in which it applies, and its behaviour on random hands, where the choosing and the
// reading side meet in the same auctions.
class PrecisionTwoClubs : public testing::TestWithParam<TPrecisionCase> {};

// In the table the responder's paths begin with "y" and the opener's with "n", so the first
// question parts the two roles. One leaf can give many calls: "yny" ends in 5C with
// 32.432.32.KQ5432, which counts 5 HCP, but in 3C once J2 in diamonds makes it 6, and in a pass
// with four clubs and 2 HCP. That is why a row needs both its call and its path.
TEST_P(PrecisionTwoClubs, ChoosesTheCallByItsPath)
{
    // Nothing below names this object, so whatever it does comes from its construction and lasts
    // until the end of the body. It has to stand before ChoosePrecision.
    test::CScriptedJudge judge;  // no judgement: the critic doubles nothing for penalty
    const TPrecisionCase& c = GetParam();
    // The chart's name is fixed here, unlike in the tests of the 1C answers: a row is expected to
    // be answered by P2C whoever is to act, opener or responder.
    test::ExpectChosen(test::ChoosePrecision(c), "P2C", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    // The responder without interference.
    {.m_label = "FourteenFourClubsSingletonSpadeSplinters", .m_auction = "2C P", .m_hand = "2.AQ3.KJ832.KJ32",
     .m_call = "4S", .m_path = "ynnynny"},
    {.m_label = "FourteenFourClubsSingletonHeartSplinters", .m_auction = "2C P", .m_hand = "AQ3.2.KJ832.KJ32",
     .m_call = "4H", .m_path = "ynnynny"},
    {.m_label = "FourteenFourClubsSingletonDiamondSplinters", .m_auction = "2C P", .m_hand = "AQ3.KJ3.2.KJ8432",
     .m_call = "4D", .m_path = "ynnynny"},
    {.m_label = "ElevenThreeThreeOneSixRelays", .m_auction = "2C P", .m_hand = "K32.Q32.2.AQ5432", .m_call = "2D",
     .m_path = "ynnnynnyn"},
    {.m_label = "ElevenThreeThreeThreeFourBidsTwoNotrump", .m_auction = "2C P", .m_hand = "K32.Q32.A32.Q432",
     .m_call = "2NT", .m_path = "ynnnynnyn"},
    {.m_label = "ElevenFourThreeThreeThreeRelays", .m_auction = "2C P", .m_hand = "K432.Q32.A32.Q32", .m_call = "2D",
     .m_path = "ynnnynnyy"},
    {.m_label = "SixClubsFiveCountBidsFiveClubs", .m_auction = "2C P", .m_hand = "32.432.32.KQ5432", .m_call = "5C",
     .m_path = "yny"},
    {.m_label = "SixClubsSixCountBidsThreeClubs", .m_auction = "2C P", .m_hand = "32.432.J2.KQ5432", .m_call = "3C",
     .m_path = "yny"},
    {.m_label = "FiveClubsFiveCountBidsFourClubs", .m_auction = "2C P", .m_hand = "32.5432.32.KQ432", .m_call = "4C",
     .m_path = "yny"},
    {.m_label = "FourClubsTwoCountPasses", .m_auction = "2C P", .m_hand = "5432.5432.32.Q432", .m_call = "P",
     .m_path = "yny"},
    {.m_label = "FourClubsFourCountRaises", .m_auction = "2C P", .m_hand = "5432.5432.32.A432", .m_call = "3C",
     .m_path = "yny"},
    {.m_label = "FourteenSixHeartsBidsThreeHearts", .m_auction = "2C P", .m_hand = "A2.KQ5432.KQ2.32",
     .m_call = "3H", .m_path = "ynnyy"},
    {.m_label = "FourteenFourSpadesSixClubsRelays", .m_auction = "2C P", .m_hand = "AQ32.2.Q2.KQJ432",
     .m_call = "2D", .m_path = "ynnyny"},
    {.m_label = "FourteenBalancedNoMajorBidsThreeNotrump", .m_auction = "2C P", .m_hand = "A32.K32.KQ32.Q32",
     .m_call = "3NT", .m_path = "ynnynnn"},
    {.m_label = "SixteenBalancedNoMajorRelays", .m_auction = "2C P", .m_hand = "A32.K32.KQ32.KQ2",
     .m_call = "2D", .m_path = "ynnynnn"},
    {.m_label = "ElevenFiveSpadesBidsTwoSpades", .m_auction = "2C P", .m_hand = "KQ432.K32.Q32.32",
     .m_call = "2S", .m_path = "ynnnyy"},
    {.m_label = "FiveFiveMajorsBidTwoSpades", .m_auction = "2C P", .m_hand = "KQ432.KJ432.2.32", .m_call = "2S",
     .m_path = "ynnnyy"},
    {.m_label = "EightTwoClubsPasses", .m_auction = "2C P", .m_hand = "K432.K432.Q432.2", .m_call = "P",
     .m_path = "ynnnynnn"},
    {.m_label = "NineThreeClubsPasses", .m_auction = "2C P", .m_hand = "K432.K432.J2.Q32", .m_call = "P",
     .m_path = "ynnnynnn"},
    {.m_label = "EightThreeClubsRaises", .m_auction = "2C P", .m_hand = "K432.K432.32.Q32", .m_call = "3C",
     .m_path = "ynnnyny"},
    // Over a double or a 2D overcall.
    {.m_label = "OverTwoDiamondsTheDoubleRelays", .m_auction = "2C 2D", .m_hand = "AQ32.KJ32.Q2.Q32",
     .m_call = "X", .m_path = "yyynynyny"},
    {.m_label = "OverTheDoubleTenThreeCardsEverywhereRedoubles", .m_auction = "2C X", .m_hand = "K32.K32.Q432.Q32",
     .m_call = "XX", .m_path = "yyyyy"},
    {.m_label = "OverTheDoubleThirteenFourClubsShortSpadesGoesOn", .m_auction = "2C X",
     .m_hand = "2.AQ32.KJ832.KJ3", .m_call = "2D", .m_path = "yyyynnyny"},
    // Over a higher overcall.
    {.m_label = "OverTwoHeartsWeakWithFourClubsRaises", .m_auction = "2C 2H", .m_hand = "5432.32.Q432.K432",
     .m_call = "3C", .m_path = "yyyn" "n"},
    {.m_label = "OverTwoHeartsSixSpadesBidsThem", .m_auction = "2C 2H", .m_hand = "KQJ432.32.K32.32",
     .m_call = "2S", .m_path = "yyyn" "n"},
    {.m_label = "OverTwoHeartsFourFourDiamondsSpadesDoubles", .m_auction = "2C 2H", .m_hand = "KQ32.32.KJ32.Q32",
     .m_call = "X", .m_path = "yyyn" "n"},
    {.m_label = "OverTwoHeartsAStopperTwelveBidsTwoNotrump", .m_auction = "2C 2H", .m_hand = "K32.AQ32.Q32.J32",
     .m_call = "2NT", .m_path = "yyyn" "n"},
    {.m_label = "OverTwoHeartsAStopperThirteenBidsThreeNotrump", .m_auction = "2C 2H", .m_hand = "K32.AQ32.Q32.Q32",
     .m_call = "3NT", .m_path = "yyyn" "n"},
    {.m_label = "OverFourHeartsTheDoubleIsTooHighFiveClubs", .m_auction = "2C 4H", .m_hand = "KQ32.2.KJ32.Q432",
     .m_call = "5C", .m_path = "yyn"},
    {.m_label = "OverTwoNotrumpElevenDoubles", .m_auction = "2C 2NT", .m_hand = "K32.AQ32.Q32.J32", .m_call = "X",
     .m_path = "yyn"},
    // The opener answers the relay.
    {.m_label = "RelayFourHearts", .m_auction = "2C P 2D P", .m_hand = "2.KJ32.32.AQ5432", .m_call = "2H",
     .m_path = "nyy"},
    {.m_label = "RelayFourSpadesThreeHearts", .m_auction = "2C P 2D P", .m_hand = "KJ32.Q32.2.AQ432", .m_call = "2S",
     .m_path = "nyy"},
    {.m_label = "RelayBothMajorsHeartsFirst", .m_auction = "2C P 2D P", .m_hand = "KJ32.Q432..AQ432", .m_call = "2H",
     .m_path = "nyy"},
    {.m_label = "RelayNoMajorTwelveBidsThreeClubs", .m_auction = "2C P 2D P", .m_hand = "32.K32.Q2.AQJ432",
     .m_call = "3C", .m_path = "nyn"},
    {.m_label = "RelayNoMajorFourteenFourDiamondsBidsThreeDiamonds", .m_auction = "2C P 2D P",
     .m_hand = "2.K32.KJ32.AQ432", .m_call = "3D", .m_path = "nyn"},
    {.m_label = "RelayNoMajorFourteenThreeDiamondsBidsTwoNotrump", .m_auction = "2C P 2D P",
     .m_hand = "32.K32.KJ2.AQ432", .m_call = "2NT", .m_path = "nyn"},
    // The opener after the other responses.
    {.m_label = "TwoHeartsSingletonFourSpadesBidsTwoSpades", .m_auction = "2C P 2H P", .m_hand = "KJ32.2.Q32.AQ432",
     .m_call = "2S", .m_path = "nnny"},
    {.m_label = "TwoHeartsFourSpadesSixClubsTwelveBidsThreeClubs", .m_auction = "2C P 2H P",
     .m_hand = "KJ32.32.2.AQ5432", .m_call = "3C", .m_path = "nnny"},
    {.m_label = "TwoSpadesSingletonFourDiamondsFifteenBidsThreeDiamonds", .m_auction = "2C P 2S P",
     .m_hand = "2.K32.AQ32.AQ432", .m_call = "3D", .m_path = "nnny"},
    {.m_label = "ThreeClubsIsPassed", .m_auction = "2C P 3C P", .m_hand = "AQ2.K32.2.AQ5432", .m_call = "P",
     .m_path = "nnnny"},
    {.m_label = "FourClubsIsPassed", .m_auction = "2C P 4C P", .m_hand = "AQ2.K32.2.AQ5432", .m_call = "P",
     .m_path = "nnnny"},
    {.m_label = "ThreeNotrumpIsPassed", .m_auction = "2C P 3NT P", .m_hand = "AQ2.K32.2.AQ5432", .m_call = "P",
     .m_path = "nnnny"},
    {.m_label = "ThreeSpadesDiamondsSmallHeartAceCuesFourHearts", .m_auction = "2C P 3S P",
     .m_hand = "K32.A2.32.AQJ432", .m_call = "4H", .m_path = "nnnnnny"},
    {.m_label = "ThreeDiamondsStoppersInBothMajorsBidsThreeNotrump", .m_auction = "2C P 3D P",
     .m_hand = "KQ2.AJ2.2.Q65432", .m_call = "3NT", .m_path = "nnnnnnn"},
    {.m_label = "ThreeDiamondsFourHeartsNoStoppersBidsThreeHearts", .m_auction = "2C P 3D P",
     .m_hand = "32.Q432.2.AKQ432", .m_call = "3H", .m_path = "nnnnnnn"},
    // Over the splinter no bid of the leaf is above partner's: Pass.
    {.m_label = "OverTheFourHeartSplinterTheLowRaiseComesOutAsPass", .m_auction = "2C P 4H P",
     .m_hand = "K32.432.2.AQJ432", .m_call = "P", .m_path = "nnnnnny"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionTwoClubs, testing::ValuesIn(kCases), test::CaseName<TPrecisionCase>);

// The opener's rebid where the total points decide, set over the hand's
// own evaluation: 2C-P-3H-P with three hearts.
struct TPointsCase {
    // Added to the failure messages, because the rows run in a loop inside one test and have no
    // test names of their own.
    const char* m_label;
    // Ends with the right-hand opponent's pass, so that the opener is the seat to act.
    const char* m_auction;
    // Evaluated as usual first; only the total points are then replaced.
    const char* m_hand;
    // Replaces the evaluated total, so one hand can stand on both sides of a limit:
    // K2.Q32.A2.KQ5432 appears with 14 and with 16.
    int m_totalPoints;
    // Call text as in the tables, turned into a call by CallFromText before it is compared.
    const char* m_call;
    // The same in all five rows: the points and controls are weighed inside one leaf, not by
    // further questions of the tree.
    const char* m_path;
};

// With 14 points the opener just raises to 4H. With 16 he looks further: the ace or a singleton in
// diamonds cues 4D. Without either, the spade honour decides between two hands that are otherwise
// equal: A2.Q32.32.AKJ432 asks with 4NT, K2.Q32.32.AKJ432 stops in 4H. The suite can share its
// name with the parameterised fixture because those tests run under the prefixed name
// Calls/PrecisionTwoClubs.
TEST(PrecisionTwoClubs, SupportsPartnersThreeLevelMajorByPointsAndControls)
{
    // clang-format off
    const TPointsCase cases[] = {
        {"FourteenRaisesToGame", "2C P 3H P", "K2.Q32.A2.KQ5432", 14, "4H", "nnnnnny"},
        {"SixteenWithADiamondControlCues", "2C P 3H P", "K2.Q32.A2.KQ5432", 16, "4D", "nnnnnny"},
        {"SixteenWithADiamondSingletonCues", "2C P 3H P", "K32.Q32.2.AKJ432", 16, "4D", "nnnnnny"},
        {"SixteenTwoControlsNoDiamondOneAsks", "2C P 3H P", "A2.Q32.32.AKJ432", 16, "4NT", "nnnnnny"},
        {"SixteenOneControlBidsGame", "2C P 3H P", "K2.Q32.32.AKJ432", 16, "4H", "nnnnnny"},
    };
    // clang-format on
    for (const TPointsCase& c : cases) {
        // The expected call and path stay out of this case, since they are compared one by one
        // below. Precision is added by WalkPrecision.
        const TPrecisionCase setup{.m_auction = c.m_auction, .m_hand = c.m_hand};
        // Walks the tree of this one chart and does not ask the engine to choose among charts, so
        // this test says nothing about whether P2C is picked. WalkChart sets the points after the
        // hand and before it builds the chart, which is why the given total wins over the
        // evaluated one.
        const test::TChosen chosen = test::WalkPrecision<CP2CFlowchart>(setup, {.m_totalPoints = c.m_totalPoints});
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call)) << c.m_label;
        EXPECT_EQ(chosen.m_path, c.m_path) << c.m_label;
    }
}

// Over a three-level overcall that showed its suit (the defence to
// Precision reads a jump overcall of 2C as showing nothing, so the case
// makes it with the meaning of a spade suit), four cards in both red suits
// double.
TEST(PrecisionTwoClubs, OverAThreeSpadeSuitFourFourInTheRedsDoubles)
{
    CMeaning spades;
    // The suit has to be marked as shown as well as given a length; the two are separate fields of
    // the meaning.
    spades.m_shownStrains[SPADES] = true;
    // Only the lower end is set, so the upper end keeps the value a new CMeaning gives it.
    spades.m_lengthRanges[SPADES].m_min = 6;
    // The hand counts 5+5+2 = 12 HCP with four hearts and four diamonds. It takes the path "yyn",
    // as the rows over 4H and 2NT in the table do.
    const TPrecisionCase c{.m_auction = "2C 3S*20", .m_hand = "32.KQ32.AJ32.Q32", .m_call = "X", .m_path = "yyn"};
    // ChoosePrecision takes no meaning, so ChooseFor is called directly and Precision has to be
    // added here by hand. Left out, the seat would not be playing the system this chart belongs
    // to.
    test::ExpectChosen(test::ChooseFor(test::WithPrecision(c), spades), "P2C", c);
}

// Rows for this fixture hold a call and its expected meaning but no hand, since a reading rests on
// the auction alone.
class PrecisionTwoClubsReading : public testing::TestWithParam<TPrecisionCase> {};

// The same call means different things by auction, which is what the rows are chosen to separate.
// 4NT asks for aces after 2C P, with TP 18-37; it is natural over 2S, a cue bid that forces to
// game over 3NT, and tells nothing after 2C P 2NT P, where the row lists no alternatives. Likewise
// 4D is a splinter with at most one diamond after 2C P, but a cue bid after partner's 3H.
TEST_P(PrecisionTwoClubsReading, ShowsWhatTheCallHolds)
{
    // The parameter is used twice: ReadPrecision takes a copy with Precision added, and the row as
    // written gives the expected reading.
    test::ExpectReading(test::ReadPrecision<CP2CSnapshot>(GetParam()), GetParam());
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "TwoDiamondsIsTheRelay", .m_auction = "2C P", .m_call = "2D", .m_code = 112, .m_explanation = 143,
     .m_forcing = true, .m_alternatives = {"HCP 10-37"}},
    {.m_label = "DoubleOfTwoDiamondsIsTheRelay", .m_auction = "2C 2D", .m_call = "X", .m_code = 112,
     .m_explanation = 143, .m_forcing = true, .m_alternatives = {"HCP 10-37"}},
    {.m_label = "RedoubleShowsValuesShortClubs", .m_auction = "2C X", .m_call = "XX",
     .m_alternatives = {"HCP 10-37 C 0-3"}},
    {.m_label = "PassOverTheDoubleIsWeak", .m_auction = "2C X", .m_call = "P",
     .m_alternatives = {"HCP 0-9"}},
    {.m_label = "DoubleOfTwoHeartsIsNegative", .m_auction = "2C 2H", .m_call = "X", .m_code = 26, .m_forcing = true,
     .m_alternatives = {"TP 11-37 D 4-13 S 4-13"}},
    {.m_label = "DoubleOfThreeClubsShowsPoints", .m_auction = "2C 3C", .m_call = "X", .m_code = 26,
     .m_forcing = true, .m_alternatives = {"TP 11-37"}},
    {.m_label = "DoubleOfTwoNotrumpIsForPenalty", .m_auction = "2C 2NT", .m_call = "X", .m_code = 25,
     .m_alternatives = {"TP 11-37"}},
    {.m_label = "CueBidOfTheOvercallForcesToGame", .m_auction = "2C 2S", .m_call = "3S", .m_forcing = true,
     .m_gameForcing = true, .m_alternatives = {"TP 15-37 HCP 14-37"}},
    {.m_label = "FourNotrumpOverThreeNotrumpIsACueBid", .m_auction = "2C 3NT", .m_call = "4NT", .m_forcing = true,
     .m_gameForcing = true, .m_alternatives = {"TP 15-37 HCP 14-37"}},
    {.m_label = "FourNotrumpOverTwoSpadesIsNatural", .m_auction = "2C 2S", .m_call = "4NT", .m_code = 8,
     .m_alternatives = {"shown NT"}},
    {.m_label = "NewSuitAtThreeIsForcing", .m_auction = "2C 2H", .m_call = "3D", .m_forcing = true,
     .m_alternatives = {"TP 11-37 D 5-13 shown D"}},
    {.m_label = "FourHeartsOverTwoSpadesIsNotForcing", .m_auction = "2C 2S", .m_call = "4H",
     .m_alternatives = {"TP 11-37 H 5-13 shown H"}},
    {.m_label = "FourClubsOverTwoSpades", .m_auction = "2C 2S", .m_call = "4C",
     .m_alternatives = {"TP 11-13 C 4-13 shown C"}},
    {.m_label = "FourClubsOverTwoNotrump", .m_auction = "2C 2NT", .m_call = "4C",
     .m_alternatives = {"TP 3-37 C 5-13 shown C"}},
    {.m_label = "FourDiamondsIsASplinter", .m_auction = "2C P", .m_call = "4D", .m_gameForcing = true,
     .m_alternatives = {"TP 13-37 HCP 10-37 C 4-13 D 0-1"}},
    {.m_label = "FourNotrumpAsksForAces", .m_auction = "2C P", .m_call = "4NT", .m_code = 14, .m_explanation = 27,
     .m_alternatives = {"TP 18-37 shown NT"}},
    {.m_label = "RelayAnswerTwoHeartsFourHearts", .m_auction = "2C P 2D P", .m_call = "2H",
     .m_alternatives = {"H 4-13 shown H"}},
    {.m_label = "RelayAnswerThreeHeartsAlsoFourHearts", .m_auction = "2C P 2D P", .m_call = "3H",
     .m_alternatives = {"H 4-13 shown H"}},
    {.m_label = "RelayAnswerTwoNotrumpMaximum", .m_auction = "2C P 2D P", .m_call = "2NT", .m_gameForcing = true,
     .m_alternatives = {"TP 13-37 HCP 13-37 C 6-13 H 0-3 S 0-3 shown NT"}},
    {.m_label = "RelayAnswerThreeClubsMinimum", .m_auction = "2C P 2D P", .m_call = "3C",
     .m_alternatives = {"HCP 0-12 C 6-13 H 0-3 S 0-3 shown C"}},
    {.m_label = "PassOfTwoHearts", .m_auction = "2C P 2H P", .m_call = "P",
     .m_alternatives = {"shown C"}},
    {.m_label = "RaiseOfTwoHearts", .m_auction = "2C P 2H P", .m_call = "3H",
     .m_alternatives = {"TP 14-37 H 3-13 shown H"}},
    {.m_label = "CueBidAfterThreeHearts", .m_auction = "2C P 3H P", .m_call = "4D", .m_code = 10,
     .m_alternatives = {"TP 15-37 D1st1 shown D"}},
    {.m_label = "PassAfterThreeHeartsReadsAsClubs", .m_auction = "2C P 3H P", .m_call = "P",
     .m_alternatives = {"C 4-13 shown C"}},
    {.m_label = "NotrumpAboveThreeAfterTwoNotrumpKnowsNothing", .m_auction = "2C P 2NT P", .m_call = "4NT"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionTwoClubsReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

// The tree is a static member of the flowchart class, so neither a bench nor a hand is needed to
// check it.
TEST(PrecisionTwoClubs, IsRegisteredWithItsTree)
{
    test::ExpectRegistered("P2C", 6000, 30000, "Responding to a Precision 2C Opening Bid", CP2CFlowchart::kTree.mView());
    // These numbers are tied to the tree's present shape, so a deliberate change of that shape has
    // to be matched here. A rewording that leaves the shape alone should not touch them.
    test::ExpectTreeShape(CP2CFlowchart::kTree.mView(), 23, 18, 0);
}

// The opener's rebid only when neither opponent has called; never without
// Precision.
TEST(PrecisionTwoClubs, AppliesToTheOpenerOnlyWithoutInterference)
{
    // Each entry holds the auction, whether the side plays Precision, and the expected answer.
    // After 2C 2H X P and 2C P 2D X it is the opener's turn and an opponent has acted, so the
    // chart stays out; 2C 3S has interference too, but there the responder is to act and it
    // applies. The entries must all deduce to the same tuple type, so keep a plain text literal
    // and two bools.
    for (const auto& [auction, precision, applies] :
         {std::tuple{"2C 2H X P", true, false}, std::tuple{"2C P 2D X", true, false}, std::tuple{"2C P", false, false},
          std::tuple{"2C 3S", true, true}, std::tuple{"2C P 2D P", true, true}}) {
        // Each auction gets a bench of its own, so that no calls or slots carry over from the
        // entry before.
        test::CChartBench bench;
        const TPrecisionCase c{.m_auction = auction};
        // The seat comes from the auction: South, the responder, after 2C P, and North, the
        // opener, after 2C P 2D P. The flag decides whether the case is used as it stands or with
        // the Precision slot, so the third entry tests an otherwise fitting auction without the
        // system.
        const TPlayer seat = test::SetUpDefence(bench, precision ? test::WithPrecision(c) : c);
        // No hand is dealt in this test; the snapshot is built from what the auction gives the
        // seat, which is enough to decide whether the chart applies.
        CP2CSnapshot chart(bench.mAuctionSituation(seat));
        EXPECT_EQ(chart.mApplies(bench.m_context), applies) << auction;
    }
}

// Takes the responder's auctions first, quiet and contested, then the opener's rebids. With North
// dealing, P 2C P makes East the opener and West the responder, so the chart is also walked for
// the other partnership.
TEST(PrecisionTwoClubs, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    // Raised before each use, so the thirteen auctions get the seeds 601 to 613 and a failing hand
    // comes back on the next run. An auction put in the middle shifts the seeds of those after it;
    // adding at the end leaves them alone.
    unsigned seed = 600;
    for (const char* auction : {"2C P", "P 2C P", "2C X", "2C 2D", "2C 2S", "2C 3H", "2C 2NT", "2C P 2D P",
                                "2C P 2H P", "2C P 2NT P", "2C P 3S P", "2C P 4D P", "2C P 4NT P"}) {
        // Only the auction is set, because the hands come from the walk.
        const TPrecisionCase setup{.m_auction = auction};
        // The callback receives the bench and seat of the walk and captures nothing, so the
        // readings are made at the same table where the hand was walked. Its third parameter is
        // unnamed because the reading has no use for it.
        test::WalkRandomHands("P2C", test::WithPrecision(setup), ++seed,
                              [](test::CChartBench& bench, TPlayer seat, const std::string&, const std::string& what) {
                                  // Reads with the same snapshot class as the reading table, so
                                  // auctions without a row there, such as 2C 3H, are read here
                                  // too.
                                  test::ReadEveryCall<CP2CSnapshot>(bench, seat, what);
                              });
    }
}

} // namespace
