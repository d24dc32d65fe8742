// The convention-response chart's tree: South's call after partner's
// conventional call or partner's answer to South's, with the path through
// the dispatch chain and the subtree, and the node the walk ends at.

#include "bidding/ComputeChart.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::Chain;
using test::TSlots;

using TTreeCase = test::TConvrespTreeCase;

// The fixture holds nothing: the helper builds a new bench, judge and situation for each row, so a
// row carries no profile slots or auction over from another. A new column in the tables therefore
// belongs in TConvrespTreeCase and ExpectConvrespTreeCase, not here.
class ConvrespTree : public testing::TestWithParam<TTreeCase> {};

// The call alone would not prove the route, since different branches can end in the same call.
// FiveFiveWeakPasses and SixCardTooWeak both pass after the same auction, but the first ends
// inside the five-five node by "yny" and the second at the Pass node by "ynnyy". The path has one
// letter for each decision, y or n, first those of the dispatch chain and then those of the
// subtree, and the leaf is the last line traced.
TEST_P(ConvrespTree, ChoosesTheCallByItsPath)
{
    // The number of calls in the row's auction fixes the dealer, and so South's role. "1NT:1 P
    // 2D:32 P" has four calls, which makes South the dealer and the 1NT opener; two more calls
    // make North the opener and South the one who bid 2D. Adding or dropping a pass therefore
    // moves South to another seat. The helper's ASSERT checks return only from the helper, so a
    // statement added after this one would still run when they fail.
    test::ExpectConvrespTreeCase(GetParam());
}

// These slots go in before the 1NT 15-17 range, which names a different slot, so both hold in the
// rows that use them. With N = 15 the boundary lies between 16 and 17 points: the same hand
// without a major answers 2NT at 16 and 3C at 17. The row over 2NT sets the slot too, yet takes
// "ynn" instead of "yny".
const TSlots kExtended = {{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}};
const TSlots kStayman = {};
// Four calls, so South dealt, opened 1NT and now answers North's 2C. Code 1 on the 1NT gives it
// the NotrumpRange meaning, code 12 marks 2C as the ask, and the plain passes are read by the
// registered charts. Rows with interference write out their own auction, because the last pass is
// what East's double or 2H replaces.
const std::string kStayman2C = "1NT:1 P 2C:12 P";

// clang-format off
const TTreeCase kStaymanCases[] = {
    // Hearts first with both majors; the French systems bid 2NT.
    {.m_label = "BothMajorsHeartsFirst", .m_auction = kStayman2C, .m_hand = {"KQ32.AJ32.K32.Q2"}, .m_call = "2H",
     .m_path = "ynn", .m_leaf = "OldStayman3"},
    {.m_label = "BothMajorsLaMajeure", .m_slots = test::kLaMajeure, .m_auction = kStayman2C,
     .m_hand = {"KQ32.AJ32.K32.Q2"}, .m_call = "2NT", .m_path = "ynn", .m_leaf = "OldStayman3"},
    {.m_label = "BothMajorsForumD", .m_slots = test::kForumD, .m_auction = kStayman2C,
     .m_hand = {"KQ32.AJ32.K32.Q2"}, .m_call = "2NT", .m_path = "ynn", .m_leaf = "OldStayman3"},
    {.m_label = "NoMajorTwoDiamonds", .m_auction = kStayman2C, .m_hand = {"K32.A32.KQ32.Q32"}, .m_call = "2D",
     .m_path = "ynn", .m_leaf = "OldStayman3"},
    // Extended Stayman: minimum to N + 1 = 16 points.
    {.m_label = "ExtendedNoMajorMinimum", .m_slots = kExtended, .m_auction = kStayman2C,
     .m_hand = {"K32.A32.KQ32.Q32", 16}, .m_call = "2NT", .m_path = "yny", .m_leaf = "ExtendedStayman"},
    {.m_label = "ExtendedNoMajorMaximum", .m_slots = kExtended, .m_auction = kStayman2C,
     .m_hand = {"K32.A32.KQ32.Q32", 17}, .m_call = "3C", .m_path = "yny", .m_leaf = "ExtendedStayman"},
    {.m_label = "ExtendedBothMajorsMinimum", .m_slots = kExtended, .m_auction = kStayman2C,
     .m_hand = {"KQ32.AJ32.K32.Q2", 15}, .m_call = "2D", .m_path = "yny", .m_leaf = "ExtendedStayman"},
    // Extended Stayman is an answer to 2C only.
    {.m_label = "ThreeClubsOverTwoNotrump", .m_slots = kExtended, .m_auction = "2NT:1 P 3C:12 P",
     .m_hand = {"KQ3.AQ3.KQ32.K32"}, .m_call = "3D", .m_path = "ynn", .m_leaf = "OldStayman3"},
    // Over interference a major only at the level of the ask.
    {.m_label = "DoubledHearts", .m_auction = "1NT:1 P 2C:12 X", .m_hand = {"K32.AJ32.KQ3.Q32"}, .m_call = "2H",
     .m_path = "yyn", .m_leaf = "Stayman2a"},
    {.m_label = "DoubledSpades", .m_auction = "1NT:1 P 2C:12 X", .m_hand = {"KJ32.A32.KQ3.Q32"}, .m_call = "2S",
     .m_path = "yyn", .m_leaf = "Stayman2a"},
    {.m_label = "TwoHeartsOnTheRightSpades", .m_auction = "1NT:1 P 2C:12 2H:20", .m_hand = {"KJ32.A32.KQ3.Q32"},
     .m_call = "2S", .m_path = "yyn", .m_leaf = "Stayman2a"},
    {.m_label = "TwoHeartsOnTheRightHeartsPass", .m_auction = "1NT:1 P 2C:12 2H:20", .m_hand = {"K32.AJ32.KQ3.Q32"},
     .m_call = "P", .m_path = "yyn", .m_leaf = "Stayman2a"},
    // Forum D after our 1NT overcall of 1H: spades shown, else notrump by
    // the HCP within the overcall's range.
    {.m_label = "ForumDOvercallSpades", .m_slots = test::kForumD, .m_auction = "1H:1 1NT:20 P 2C:12 2H:3",
     .m_hand = {"KJ32.A32.KQ3.Q32"}, .m_call = "2S", .m_path = "yyy", .m_leaf = "StaymanForumDOvercall"},
    {.m_label = "ForumDOvercallMinimumTwoNotrump", .m_slots = test::kForumD, .m_auction = "1H:1 1NT:20 P 2C:12 2H:3",
     .m_hand = {"K32.A32.KQ32.Q32", {}, 15}, .m_call = "2NT", .m_path = "yyy", .m_leaf = "StaymanForumDOvercall"},
    {.m_label = "ForumDOvercallMaximumThreeNotrump", .m_slots = test::kForumD,
     .m_auction = "1H:1 1NT:20 P 2C:12 2H:3", .m_hand = {"K32.A32.KQ32.Q32", {}, 17}, .m_call = "3NT",
     .m_path = "yyy", .m_leaf = "StaymanForumDOvercall"},
};

// Chain(5) is opener's answer to the transfer and Chain(6) the transferrer's rebid, whose next
// letter is y after 1NT and n after 2NT. Hand figures run total points, HCP, partnership points,
// partnership HCP. The six-card rows test each threshold alone: 26 points with 25 HCP reaches game
// by HCP, 27 with 24 by points, and 26 with 24 meets neither and invites. Rows over 2NT give
// South's own points instead, and the partnership's low end follows from partner's: with 20 shown
// by 2NT, 12 points make 32 and the call is 6NT.
const TTreeCase kJacobyCases[] = {
    // N = 15: a super-acceptance with four trumps from 17 points (18 in La
    // Majeure).
    {.m_label = "SuperAcceptSeventeenFourHearts", .m_auction = "1NT:1 P 2D:32 P",
     .m_hand = {"A32.KQ32.AQ2.Q32", 17}, .m_call = "3H", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    {.m_label = "CompleteSeventeenThreeHearts", .m_auction = "1NT:1 P 2D:32 P", .m_hand = {"A32.KQ3.AQ32.Q32", 17},
     .m_call = "2H", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    {.m_label = "CompleteSixteenFourHearts", .m_auction = "1NT:1 P 2D:32 P", .m_hand = {"A32.KQ32.AQ2.Q32", 16},
     .m_call = "2H", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    {.m_label = "LaMajeureCompleteSeventeen", .m_slots = test::kLaMajeure, .m_auction = "1NT:1 P 2D:32 P",
     .m_hand = {"A32.KQ32.AQ2.Q32", 17}, .m_call = "2H", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    {.m_label = "LaMajeureSuperAcceptEighteen", .m_slots = test::kLaMajeure, .m_auction = "1NT:1 P 2D:32 P",
     .m_hand = {"A32.KQ32.AQ2.Q32", 18}, .m_call = "3H", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    {.m_label = "SuperAcceptSpades", .m_auction = "1NT:1 P 2H:32 P", .m_hand = {"KQ32.A32.AQ2.Q32", 17},
     .m_call = "3S", .m_path = Chain(5), .m_leaf = "JacobyPuppet"},
    // After the super-acceptance: pass to 25 points together, game, Gerber
    // from 32.
    {.m_label = "SuperAcceptedPassAtTwentyFive", .m_auction = "1NT:1 P 2D:32 P 3H P",
     .m_hand = {"32.KQ432.432.432", {}, {}, 25}, .m_call = "P", .m_path = Chain(6) + "yyn", .m_leaf = "Pass"},
    {.m_label = "SuperAcceptedGameAtTwentySix", .m_auction = "1NT:1 P 2D:32 P 3H P",
     .m_hand = {"32.KQ432.432.432", {}, {}, 26}, .m_call = "4H", .m_path = Chain(6) + "yyyn",
     .m_leaf = "JacobySixGame"},
    {.m_label = "SuperAcceptedGameAtThirtyOne", .m_auction = "1NT:1 P 2D:32 P 3H P",
     .m_hand = {"32.KQ432.432.432", {}, {}, 31}, .m_call = "4H", .m_path = Chain(6) + "yyyn",
     .m_leaf = "JacobySixGame"},
    {.m_label = "SuperAcceptedGerberAtThirtyTwo", .m_auction = "1NT:1 P 2D:32 P 3H P",
     .m_hand = {"32.KQ432.432.432", {}, {}, 32}, .m_call = "4C", .m_path = Chain(6) + "yyyy",
     .m_leaf = "JacobySixGerber"},
    // Five-five in the majors: the other major, or a pass when weak.
    {.m_label = "FiveFiveAfterTwoSpades", .m_auction = "1NT:1 P 2H:32 P 2S P", .m_hand = {"KQ432.KQ432.32.2"},
     .m_call = "3H", .m_path = Chain(6) + "yny", .m_leaf = "ResponderRebidAfterJacobyResponseTo1NTBoth"},
    {.m_label = "FiveFiveAfterTwoHearts", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_hand = {"KQ432.KQ432.32.2"},
     .m_call = "2S", .m_path = Chain(6) + "yny", .m_leaf = "ResponderRebidAfterJacobyResponseTo1NTBoth"},
    {.m_label = "FiveFiveWeakPasses", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_hand = {"Q5432.J5432.32.2"},
     .m_call = "P", .m_path = Chain(6) + "yny", .m_leaf = "ResponderRebidAfterJacobyResponseTo1NTBoth"},
    // Six hearts without a judgement: game from 25 HCP or 27 points.
    {.m_label = "SixCardGameAtTwentyFiveHcp", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"32.KQ5432.K32.32", {}, {}, 26, 25}, .m_call = "4H", .m_path = Chain(6) + "ynnynyn",
     .m_leaf = "JacobySixGame"},
    {.m_label = "SixCardGameAtTwentySevenPoints", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"32.KQ5432.K32.32", {}, {}, 27, 24}, .m_call = "4H", .m_path = Chain(6) + "ynnynyn",
     .m_leaf = "JacobySixGame"},
    {.m_label = "SixCardInvites", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_hand = {"32.KQ5432.K32.32", {}, {}, 26, 24},
     .m_call = "3H", .m_path = Chain(6) + "ynnynn", .m_leaf = "ResponderRebidAfterJacobyResponseTo1NTSixInvite"},
    {.m_label = "SixCardTooWeak", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_hand = {"32.KQ5432.K32.32", {}, {}, 25, 22},
     .m_call = "P", .m_path = Chain(6) + "ynnyy", .m_leaf = "Pass"},
    // Five hearts without a judgement: 3NT from 25 HCP or 28 points.
    {.m_label = "FiveCardThreeNotrumpAtTwentyFiveHcp", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"32.KQ432.K32.432", {}, {}, 27, 25}, .m_call = "3NT", .m_path = Chain(6) + "ynnnnyn",
     .m_leaf = "CheckJacobySlam"},
    {.m_label = "FiveCardThreeNotrumpAtTwentyEightPoints", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"32.KQ432.K32.432", {}, {}, 28, 24}, .m_call = "3NT", .m_path = Chain(6) + "ynnnnyn",
     .m_leaf = "CheckJacobySlam"},
    {.m_label = "FiveCardInvitesWithTwoNotrump", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"32.KQ432.K32.432", {}, {}, 27, 24}, .m_call = "2NT", .m_path = Chain(6) + "ynnnnn",
     .m_leaf = "2NT"},
    {.m_label = "FiveCardWithFiveClubs", .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_hand = {"2.KQ432.32.KJ432", {}, {}, 27, 25}, .m_call = "3C", .m_path = Chain(6) + "ynnnnyy",
     .m_leaf = "BidNewMinor"},
    // Over 2NT.
    {.m_label = "TwoNotrumpFiveFive", .m_auction = "2NT:1 P 3D:32 P 3H P", .m_hand = {"KQ432.KQ432.32.2"},
     .m_call = "3S", .m_path = Chain(6) + "ny", .m_leaf = "ResponderRebidAfterJacobyResponseTo2NTBoth"},
    {.m_label = "TwoNotrumpSixCardPass", .m_auction = "2NT:1 P 3D:32 P 3H P", .m_hand = {"32.Q65432.432.32", 3},
     .m_call = "P", .m_path = Chain(6) + "nnyy", .m_leaf = "Pass"},
    {.m_label = "TwoNotrumpSixCardGame", .m_auction = "2NT:1 P 3D:32 P 3H P", .m_hand = {"32.Q65432.432.32", 6},
     .m_call = "4H", .m_path = Chain(6) + "nnynn", .m_leaf = "JacobySixGame"},
    {.m_label = "TwoNotrumpFiveCardThreeNotrump", .m_auction = "2NT:1 P 3D:32 P 3H P",
     .m_hand = {"32.KQ432.432.432", 5}, .m_call = "3NT", .m_path = Chain(6) + "nnnnn", .m_leaf = "QuindelBid3NT"},
    {.m_label = "TwoNotrumpFiveCardSixNotrump", .m_auction = "2NT:1 P 3D:32 P 3H P",
     .m_hand = {"A2.KQ432.K32.432", 12}, .m_call = "6NT", .m_path = Chain(6) + "nnnny", .m_leaf = "QuindelBid6NT"},
};

// Positions here are Chain(7) for completing the transfer, 8 for the rebid after it, 15 for
// answering Smolen, 16 for the Smolen bidder's rebid and 17 for the later transfer, which reaches
// the same TexasPuppet node although its 4D has no code. The scripted judge answers are used up in
// order, so their sequence matters. After NO_CALL and 3NT, a third answer of 6NT with 31 HCP gives
// 4NT, while 3NT with 29 HCP gives a pass. The 26 and 35 HCP rows script no answers.
const TTreeCase kTexasAndSmolenCases[] = {
    {.m_label = "TexasCompletion", .m_auction = "1NT:1 P 4D:38 P", .m_hand = {"A32.K32.AQ32.Q32"}, .m_call = "4H",
     .m_path = Chain(7), .m_leaf = "TexasPuppet"},
    {.m_label = "TexasRebidAceAskAtThirtyTwo", .m_auction = "1NT:1 P 4D:38 P 4H P",
     .m_hand = {"32.KQJ5432.A2.32", {}, {}, 32}, .m_call = "4NT", .m_path = Chain(8) + "y", .m_leaf = "4NT"},
    {.m_label = "TexasRebidPassAtThirtyOne", .m_auction = "1NT:1 P 4D:38 P 4H P",
     .m_hand = {"32.KQJ5432.A2.32", {}, {}, 31}, .m_call = "P", .m_path = Chain(8) + "n", .m_leaf = "Pass"},
    // The transfer after our 3NT answer to Smolen is completed the same way.
    {.m_label = "TransferAfterSmolenCompleted", .m_auction = "1NT:1 P 2C:12 P 2D P 3H:59 P 3NT P 4D P",
     .m_hand = {"K32.AQ3.K432.Q32"}, .m_call = "4H", .m_path = Chain(17), .m_leaf = "TexasPuppet"},
    // Partner's 3H shows five spades: 4S with three, 3NT with two.
    {.m_label = "SmolenResponseThreeSpades", .m_auction = "1NT:1 P 2C:12 P 2D P 3H:59 P",
     .m_hand = {"K32.AQ32.K32.Q32"}, .m_call = "4S", .m_path = Chain(15), .m_leaf = "SmolenResponse"},
    {.m_label = "SmolenResponseTwoSpades", .m_auction = "1NT:1 P 2C:12 P 2D P 3H:59 P",
     .m_hand = {"K2.AQ32.K432.Q32"}, .m_call = "3NT", .m_path = Chain(15), .m_leaf = "SmolenResponse"},
    // After our Smolen 3S and partner's 3NT.
    {.m_label = "SmolenRebidSixHeartsTransfers", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P",
     .m_hand = {"KQ32.AJ5432.32.2"}, .m_call = "4D", .m_path = Chain(16), .m_leaf = "SmolenRebid"},
    {.m_label = "SmolenRebidFiveFourPasses", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P",
     .m_hand = {"KQ32.AJ432.32.32", {}, {}, {}, 26}, .m_call = "P", .m_path = Chain(16), .m_leaf = "SmolenRebid"},
    {.m_label = "SmolenRebidQuantitativeAtThirtyOne", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P",
     .m_hand = {"KQ32.AJ432.32.32", {}, {}, {}, 31}, .m_call = "4NT", .m_path = Chain(16), .m_leaf = "SmolenRebid",
     .m_judgeAnswers = {NO_CALL, FixedCall("3NT"), FixedCall("6NT")}},
    {.m_label = "SmolenRebidBothHalvesThreeNotrumpPass", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P",
     .m_hand = {"KQ32.AJ432.32.32", {}, {}, {}, 29}, .m_call = "P", .m_path = Chain(16), .m_leaf = "SmolenRebid",
     .m_judgeAnswers = {NO_CALL, FixedCall("3NT"), FixedCall("3NT")}},
    {.m_label = "SmolenRebidGrandInviteAtThirtyFive", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P",
     .m_hand = {"KQ32.AJ432.32.32", {}, {}, {}, 35}, .m_call = "5NT", .m_path = Chain(16), .m_leaf = "SmolenRebid"},
};

// South changes roles with the auction's length: opener at Chain(18), asker at Chain(19), opener
// again at Chain(20). After Chain(18) comes y over 1NT and n over 2NT. Several rows differ by
// little on purpose: at 17 points, moving the king from spades to clubs turns 3NT into 4C, and
// after 3H a bare spade king instead of K2 turns 3NT into 4D. The partnership figures are set
// directly and need not fit the cards, as 28 points beside 30 HCP shows. The long tail in the slam
// row is the slam chart's own walk, so changes there alter it too.
const TTreeCase kMinorSuitStaymanCases[] = {
    {.m_label = "MinimumFlatMinorsTwoNotrump", .m_auction = "1NT:1 P 2S:62 P", .m_hand = {"KQ3.AJ32.K32.Q32", 15},
     .m_call = "2NT", .m_path = Chain(18) + "y", .m_leaf = "MinorSuitStayman2SResponse"},
    {.m_label = "MinimumFourFourMinorsThreeClubs", .m_auction = "1NT:1 P 2S:62 P",
     .m_hand = {"K3.432.AQ32.KQJ2", 16}, .m_call = "3C", .m_path = Chain(18) + "y",
     .m_leaf = "MinorSuitStayman2SResponse"},
    {.m_label = "MaximumFiveClubsStoppedThreeNotrump", .m_auction = "1NT:1 P 2S:62 P",
     .m_hand = {"K32.Q32.A2.AQ432", 17}, .m_call = "3NT", .m_path = Chain(18) + "y",
     .m_leaf = "MinorSuitStayman2SResponse"},
    {.m_label = "MaximumFiveClubsFewMajorHonoursFourClubs", .m_auction = "1NT:1 P 2S:62 P",
     .m_hand = {"Q32.Q32.A2.AK432", 17}, .m_call = "4C", .m_path = Chain(18) + "y",
     .m_leaf = "MinorSuitStayman2SResponse"},
    {.m_label = "MaximumFlatSpadeStopperThreeSpades", .m_auction = "1NT:1 P 2S:62 P",
     .m_hand = {"A32.432.KQ2.AKJ2", 17}, .m_call = "3S", .m_path = Chain(18) + "y",
     .m_leaf = "MinorSuitStayman2SResponse"},
    {.m_label = "OverTwoNotrumpThreeNotrump", .m_auction = "2NT:1 P 3S:62 P", .m_hand = {"KQ3.AJ32.KQ2.AQ2"},
     .m_call = "3NT", .m_path = Chain(18) + "n", .m_leaf = "MinorSuitStayman3SResponse"},
    // The asker's rebid.
    // The slam chart, with no agreed suit, asks for aces with 32 points.
    {.m_label = "SlamValuesAndAMinorFitGoToTheSlamChart", .m_auction = "1NT:1 P 2S:62 P 3C P",
     .m_hand = {"A2.K2.K32.KQ5432", {}, {}, 32}, .m_call = "4NT", .m_path = Chain(19) + "y" + "nnnnnnnnnnnny",
     .m_leaf = "4NT"},
    {.m_label = "AfterThreeClubsFiveClubs", .m_auction = "1NT:1 P 2S:62 P 3C P",
     .m_hand = {"2.K32.K32.KQ5432", {}, {}, 29, 24}, .m_call = "5C", .m_path = Chain(19) + "n",
     .m_leaf = "MinorSuitStaymanRebid2"},
    {.m_label = "AfterThreeHeartsSpadesStoppedThreeNotrump", .m_auction = "1NT:1 P 2S:62 P 3H P",
     .m_hand = {"K2.32.AQ432.KJ32", {}, {}, 28, 30}, .m_call = "3NT", .m_path = Chain(19) + "n",
     .m_leaf = "MinorSuitStaymanRebid2"},
    {.m_label = "AfterThreeHeartsSingletonKingNoStop", .m_auction = "1NT:1 P 2S:62 P 3H P",
     .m_hand = {"K.432.AQ432.KJ32", {}, {}, 28, 30}, .m_call = "4D", .m_path = Chain(19) + "n",
     .m_leaf = "MinorSuitStaymanRebid2"},
    {.m_label = "OpenerPrefersDiamonds", .m_auction = "1NT:1 P 2S:62 P 2NT P 3C:64 P",
     .m_hand = {"KQ3.AJ3.K432.Q32"}, .m_call = "3D", .m_path = Chain(20), .m_leaf = "MinorSuitStaymanResponderRebid"},
};

// With three calls before South, West is the dealer and 1NT belongs to East-West; North's 2C with
// code 76 is the call being answered. The rows share one path and one leaf, so only the expected
// call tells the node's inner choices apart. With three cards in each major, 24 points ask with
// 3C, while 20 points choose hearts, where the king faces only a queen in spades. Six clubs
// opposite weak figures pass 2C.
const TTreeCase kLandyCases[] = {
    {.m_label = "EqualMajorsAsk", .m_auction = "1NT:1 2C:76 P", .m_hand = {"A32.K32.Q432.K32", {}, {}, 24},
     .m_call = "3C", .m_path = Chain(26), .m_leaf = "LandyResponse"},
    {.m_label = "FlatMajorsMoreHeartHonours", .m_auction = "1NT:1 2C:76 P",
     .m_hand = {"Q32.K32.Q432.J32", {}, {}, 20, 18}, .m_call = "2H", .m_path = Chain(26), .m_leaf = "LandyResponse"},
    {.m_label = "SixClubsPass", .m_auction = "1NT:1 2C:76 P", .m_hand = {"32.32.J32.KQ5432", {}, {}, 14, 12},
     .m_call = "P", .m_path = Chain(26), .m_leaf = "LandyResponse"},
    {.m_label = "FourHeartsGame", .m_auction = "1NT:1 2C:76 P", .m_hand = {"A2.KQ32.Q432.K32", {}, {}, 26},
     .m_call = "4H", .m_path = Chain(26), .m_leaf = "LandyResponse"},
};

// The chain: partner's 4NT, 5NT and 5C asks, and what no node claims.
const TTreeCase kChainCases[] = {
    {.m_label = "FourNotrumpAsk", .m_auction = "1S:1 P 4NT:14 P", .m_hand = {"AK432.32.K32.432"}, .m_call = "5D",
     .m_path = Chain(1) + "nn", .m_leaf = "4NT2"},
    {.m_label = "FiveNotrumpAsk", .m_auction = "1S:1 P 5NT:14 P", .m_hand = {"AK432.32.K32.432"}, .m_call = "6H",
     .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    {.m_label = "KingAskAfterOwnAsk", .m_auction = "1S:1 P 5NT:149 P", .m_hand = {"AK432.32.K32.432"},
     .m_call = "6H", .m_path = Chain(2) + "nn", .m_leaf = "5NT3"},
    {.m_label = "BergenAskBeforeBrozel", .m_auction = "1S:1 P 3C:91 P 3D:103 P", .m_hand = {"AK432.32.K32.432"},
     .m_call = "4D", .m_path = Chain(35), .m_leaf = "BergenAsk"},
    {.m_label = "AceAskAtFiveClubsGoesToConvres2", .m_auction = "1S:1 P 5C:14 P", .m_hand = {"AK432.32.K32.432"},
     .m_call = "P", .m_path = std::string(83, 'n'), .m_leaf = "Dummy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Stayman, ConvrespTree, testing::ValuesIn(kStaymanCases), test::TreeCaseName);
// ValuesIn takes the array's size from its type, so a new row needs no count to be updated. A new
// table does need its own instantiation, or its rows never run.
INSTANTIATE_TEST_SUITE_P(Jacoby, ConvrespTree, testing::ValuesIn(kJacobyCases), test::TreeCaseName);
// The two conventions share one table, so labels must be unique across both. TreeCaseName turns
// them into test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TexasAndSmolen, ConvrespTree, testing::ValuesIn(kTexasAndSmolenCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(MinorSuitStayman, ConvrespTree, testing::ValuesIn(kMinorSuitStaymanCases), test::TreeCaseName);
// The same label may appear under two prefixes, because the prefix keeps the full names apart.
INSTANTIATE_TEST_SUITE_P(Landy, ConvrespTree, testing::ValuesIn(kLandyCases), test::TreeCaseName);
// These rows pin the order of the dispatch chain. A node inserted at position k shifts the later
// ones, so each Chain(n) with n at or above k, in the other tables too, and the row of 83 n's must
// grow by one. In that last row no node answers yes, and the walk ends at Dummy with a pass. The
// shared hand has one ace and two kings, hence 5D, the second step over 4NT, and 6H, the third
// step over 5NT. The prefix is only pasted into names, so it does not clash with the Chain
// function.
INSTANTIATE_TEST_SUITE_P(Chain, ConvrespTree, testing::ValuesIn(kChainCases), test::TreeCaseName);

} // namespace
