// What a response to partner's suit opening shows, as the suit-response
// chart reads it.

#include "flowcharts/RespSuit/RespSuit.h"
#include "model/Call.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::kAcol;
using test::kForumD;
using test::kStandardAmerican;
using test::kTwoOverOne;
using test::TReadingCase;
using test::TSlots;
using test::With;

class RespSuitReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(RespSuitReading, ShowsTheHandTypesOfTheCall)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeCalls(test::CountCalls(c.m_auction)));
    test::SetUpSouthToRespond(bench, c.m_slots, c.m_auction);
    CRespSuitSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    test::ExpectReading(reading, c);
}

const TSlots kDrury = With(kTwoOverOne, {{"PASSED_HAND_RESPONSES", "DRURY_CONVENTION"}});
const TSlots kBergen = With(kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"}});
const TSlots kInvertedBergen = With(kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "INVERTED_BERGEN_RAISES"}});
const TSlots kForumDControls =
    With(kForumD, {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {"RESPONSE_TO_STRONG_TWO_CLUBS", "CONTROL_RESPONSES"}});
const TSlots kControls = With(kTwoOverOne, {{"RESPONSE_TO_STRONG_TWO_CLUBS", "CONTROL_RESPONSES"}});

// clang-format off
const TReadingCase kOneLevelCases[] = {
    // Two over one forces to game, except 2C while Drury is played.
    // A minor over a major may be three cards long, or two in a hand worth a
    // jump shift.
    {.m_label = "TwoOverOneWithDrury", .m_slots = kDrury, .m_auction = "1H P", .m_call = "2C", .m_code = 2,
     .m_forcing = true, .m_alternatives = {"TP 13-37 HCP 9-37 C 3-13 shown C", "TP 19-37 C 2-13 shown C",
                                           "TP 10-37 HCP 12-37 C 3-13 shown C"}},
    {.m_label = "TwoOverOne", .m_slots = kTwoOverOne, .m_auction = "1H P", .m_call = "2C", .m_code = 2,
     .m_secondCode = 51, .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"TP 13-37 HCP 9-37 C 3-13 shown C", "TP 19-37 C 2-13 shown C",
                        "TP 10-37 HCP 12-37 C 3-13 shown C"}},
    {.m_label = "DruryByAPassedHand", .m_slots = kDrury, .m_auction = "P P 1S P", .m_call = "2C", .m_code = 44,
     .m_secondCode = 56, .m_alternatives = {"TP 10-37"}},
    {.m_label = "StandardTwoLevelSuit", .m_slots = kStandardAmerican, .m_auction = "1S P", .m_call = "2H", .m_code = 2,
     .m_forcing = true, .m_alternatives = {"TP 10-37 H 5-13 shown H", "TP 19-37 H 4-13 shown H"}},
    // A weak hand, or a long suit below 6 HCP with nothing to bid.
    {.m_label = "PassAfterAPass", .m_slots = kTwoOverOne, .m_auction = "1S P", .m_call = "P",
     .m_alternatives = {"TP 0-7", "TP 0-10 HCP 0-5"}},
    // 4NT asks for aces whatever the opening.
    {.m_label = "FourNotrumpAfterOneHeart", .m_slots = kTwoOverOne, .m_auction = "1H P", .m_call = "4NT", .m_code = 14,
     .m_secondCode = 27, .m_alternatives = {""}},
    // From 5H up the slam chart reads the call: five of opener's suit with
    // nothing agreed names the suit and nothing more.
    {.m_label = "FiveSpadesIsTheSlamCharts", .m_slots = kTwoOverOne, .m_auction = "1S P", .m_call = "5S",
     .m_alternatives = {"shown S"}},
    // Bergen raises.
    {.m_label = "BergenThreeClubs", .m_slots = kBergen, .m_auction = "1H P", .m_call = "3C", .m_code = 91,
     .m_secondCode = 117, .m_alternatives = {"TP 7-9 H 4-4 shown H"}},
    {.m_label = "InvertedBergenThreeClubs", .m_slots = kInvertedBergen, .m_auction = "1H P", .m_call = "3C",
     .m_code = 91, .m_secondCode = 117, .m_alternatives = {"TP 10-12 H 4-13 shown H"}},
    {.m_label = "BergenOtherMajorShowsShortness", .m_slots = kBergen, .m_auction = "1H P", .m_call = "3S",
     .m_code = 91, .m_secondCode = 129, .m_alternatives = {"TP 13-37 H 4-13 shown H"}},
    // Notrump by system; two over one without limit raises takes the 10-12
    // point raise through the forcing 1NT too.
    {.m_label = "ForcingNotrump", .m_slots = kTwoOverOne, .m_auction = "1S P", .m_call = "1NT", .m_code = 29,
     .m_secondCode = 57, .m_forcing = true, .m_alternatives = {"TP 6-12 S 0-3 shown NT", "TP 10-12 shown NT"}},
    {.m_label = "ForcingNotrumpOfAPassedHandIsSemiForcing", .m_slots = kTwoOverOne, .m_auction = "P P 1S P",
     .m_call = "1NT", .m_code = 29, .m_secondCode = 192, .m_forcing = true,
     .m_alternatives = {"TP 6-12 S 0-3 shown NT", "TP 10-12 shown NT"}},
    {.m_label = "AcolTwoNotrump", .m_slots = kAcol, .m_auction = "1H:1 P", .m_call = "2NT", .m_code = 8,
     .m_alternatives = {"TP 6-37 HCP 11-12 shown NT"}},
    {.m_label = "AcolThreeNotrump", .m_slots = kAcol, .m_auction = "1H:1 P", .m_call = "3NT", .m_code = 8,
     .m_alternatives = {"TP 6-37 HCP 13-15 shown NT"}},
    // The tree bids 2NT with five cards in partner's minor; so does the reading.
    {.m_label = "TwoNotrumpOverAMinor", .m_slots = kStandardAmerican, .m_auction = "1D P", .m_call = "2NT", .m_code = 8,
     .m_gameForcing = true, .m_alternatives = {"TP 6-37 HCP 13-15 C 2-4 D 2-5 H 2-3 S 2-3 shown NT"}},
    {.m_label = "ForumDOneNotrumpOverOneClub", .m_slots = kForumD, .m_auction = "1C:1 P", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"TP 6-37 HCP 8-10 C 2-13 D 2-3 H 2-3 S 2-3 shown NT"}},
    // Jump shifts.
    {.m_label = "WeakJumpShiftIsNotForcing", .m_slots = With(kTwoOverOne, {{"JUMP_SHIFTS", "WEAK_JUMP_SHIFTS"}}),
     .m_auction = "1H P", .m_call = "2S", .m_code = 2, .m_secondCode = 53,
     .m_alternatives = {"TP 4-37 HCP 2-5 S 6-13 shown S"}},
    {.m_label = "StrongJumpShiftIsForcing", .m_slots = kTwoOverOne, .m_auction = "1H P", .m_call = "2S", .m_code = 2,
     .m_forcing = true, .m_alternatives = {"TP 19-37 S 4-13 shown S"}},
};

const TReadingCase kCompetitiveCases[] = {
    {.m_label = "NegativeDoubleOverOneDiamond", .m_slots = test::kSayc, .m_auction = "1C 1D:20", .m_call = "X",
     .m_code = 26, .m_secondCode = 54, .m_forcing = true, .m_alternatives = {"TP 7-37 H 4-4 S 4-4"}},
    {.m_label = "NegativeDoubleOverOneSpade", .m_slots = test::kSayc, .m_auction = "1D 1S:20", .m_call = "X",
     .m_code = 26, .m_secondCode = 54, .m_forcing = true, .m_alternatives = {"TP 7-37 H 4-13 shown H"}},
    {.m_label = "ForumDDoublesForPenalty", .m_slots = kForumD, .m_auction = "1C:1 1D:20", .m_call = "X",
     .m_code = 25, .m_secondCode = 8, .m_alternatives = {"TP 7-37"}},
    {.m_label = "TruscottTwoNotrump", .m_slots = With(kTwoOverOne, {{"TRUSCOTT_2NT_CONVENTION", "IS_ON"}}),
     .m_auction = "1S X", .m_call = "2NT", .m_code = 128, .m_secondCode = 106, .m_forcing = true,
     .m_alternatives = {"TP 10-37 S 4-13 shown S"}},
    {.m_label = "RedoubleShowsValues", .m_slots = kTwoOverOne, .m_auction = "1S X", .m_call = "XX", .m_code = 27,
     .m_secondCode = 43, .m_alternatives = {"HCP 10-37 S 0-3", "TP 10-37 S 0-3"}},
    // Over an unusual 2NT: 3C is a heart raise, 3D shows spades.
    {.m_label = "UnusualOverUnusualThreeClubs",
     .m_slots = With(kTwoOverOne, {{"TWO_SUITER_DEFENSE", "UNUSUAL_OVER_UNUSUAL_CONVENTION"}}),
     .m_auction = "1H 2NT:22=CD", .m_call = "3C", .m_code = 3, .m_secondCode = 126,
     .m_alternatives = {"TP 10-12 H 3-13 shown H"}},
    {.m_label = "UnusualOverUnusualThreeDiamonds",
     .m_slots = With(kTwoOverOne, {{"TWO_SUITER_DEFENSE", "UNUSUAL_OVER_UNUSUAL_CONVENTION"}}),
     .m_auction = "1H 2NT:22=CD", .m_call = "3D", .m_code = 2, .m_secondCode = 126,
     .m_alternatives = {"TP 10-12 S 5-13 shown S"}},
    // Invisible cue bids: the cue bid in the first of the opponents' suits.
    {.m_label = "InvisibleCuebid", .m_slots = With(kTwoOverOne, {{"TWO_SUITER_DEFENSE", "INVISIBLE_CUEBIDS"}}),
     .m_auction = "1S 2H:75=CH", .m_call = "3C", .m_code = 100, .m_secondCode = 127, .m_forcing = true,
     .m_alternatives = {"TP 10-37 S 3-13 shown S"}},
    // Their two-suiter shows no four-card suit: no suit to cue-bid or jump
    // in, so the notrump bids are natural.
    {.m_label = "InvisibleCuebidsWithoutTheirSuitsTwoNotrump",
     .m_slots = With(kTwoOverOne, {{"TWO_SUITER_DEFENSE", "INVISIBLE_CUEBIDS"}}), .m_auction = "1S 2H:75=-",
     .m_call = "2NT", .m_code = 8, .m_alternatives = {"TP 6-37 HCP 10-12 S 0-2 shown NT"}},
    {.m_label = "InvisibleCuebidsWithoutTheirSuitsThreeNotrump",
     .m_slots = With(kTwoOverOne, {{"TWO_SUITER_DEFENSE", "INVISIBLE_CUEBIDS"}}), .m_auction = "1S 2H:75=-",
     .m_call = "3NT", .m_code = 8, .m_alternatives = {"TP 6-37 HCP 13-37 S 0-2 shown NT"}},
};

const TReadingCase kHigherOpeningCases[] = {
    // Over a preempt Pass, double and redouble say nothing of the hand.
    {.m_label = "PassOverAPreempt", .m_slots = kTwoOverOne, .m_auction = "3H P", .m_call = "P", .m_alternatives = {}},
    {.m_label = "DoubleOverAPreempt", .m_slots = kTwoOverOne, .m_auction = "3H 4C", .m_call = "X", .m_code = 25,
     .m_secondCode = 8, .m_alternatives = {}},
    {.m_label = "RedoubleOverAPreempt", .m_slots = kTwoOverOne, .m_auction = "3H X", .m_call = "XX",
     .m_alternatives = {}},
    {.m_label = "GameRaiseOfAPreemptedMajor", .m_slots = kTwoOverOne, .m_auction = "3H 4C", .m_call = "4H",
     .m_code = 3, .m_alternatives = {"H 2-13 shown H", "shown H"}},
    {.m_label = "ThreeNotrumpOverAPreempt", .m_slots = kTwoOverOne, .m_auction = "3H P", .m_call = "3NT", .m_code = 8,
     .m_alternatives = {"HCP 16-37 Cstop 1-3 Dstop 1-3 H 0-2 Sstop 1-3 shown NT"}},
    {.m_label = "FourNotrumpOverAPreempt", .m_slots = kTwoOverOne, .m_auction = "3C P", .m_call = "4NT", .m_code = 14,
     .m_secondCode = 27, .m_alternatives = {""}},
    {.m_label = "FourNotrumpAfterFourSpades", .m_slots = kTwoOverOne, .m_auction = "4S P", .m_call = "4NT",
     .m_code = 14, .m_secondCode = 27, .m_alternatives = {""}},
    // After a four-level opening every call is the constructive chart's,
    // whose reading of this pass states nothing.
    {.m_label = "AfterFourSpadesTheConstructiveCharts", .m_slots = kTwoOverOne, .m_auction = "4S P", .m_call = "P",
     .m_alternatives = {""}},
    // Control responses to a strong 2C.
    {.m_label = "ControlsTwoDiamonds", .m_slots = kControls, .m_auction = "2C P", .m_call = "2D", .m_code = 156,
     .m_secondCode = 191, .m_alternatives = {"HCP 0-5 aces 0-0 kings 0-1"}},
    {.m_label = "ControlsTwoHearts", .m_slots = kControls, .m_auction = "2C P", .m_call = "2H", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true, .m_alternatives = {"HCP 6-37 aces 0-0 kings 0-1"}},
    {.m_label = "ControlsTwoSpades", .m_slots = kControls, .m_auction = "2C P", .m_call = "2S", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true,
     .m_alternatives = {"HCP 4-37 aces 1-1 kings 0-0", "HCP 6-37 aces 0-0 kings 2-2"}},
    {.m_label = "ControlsThreeDiamonds", .m_slots = kControls, .m_auction = "2C P", .m_call = "3D", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true,
     .m_alternatives = {"HCP 8-37 aces 2-2 kings 0-0", "HCP 12-37 aces 0-0 kings 4-4",
                        "HCP 10-37 aces 1-1 kings 2-2"}},
    {.m_label = "ControlsTwoNotrump", .m_slots = kControls, .m_auction = "2C P", .m_call = "2NT", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true, .m_alternatives = {"HCP 9-37 aces 0-0 kings 3-3"}},
    {.m_label = "ControlsThreeClubs", .m_slots = kControls, .m_auction = "2C P", .m_call = "3C", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true, .m_alternatives = {"HCP 7-37 aces 1-1 kings 1-1"}},
    {.m_label = "ControlsThreeHearts", .m_slots = kControls, .m_auction = "2C P", .m_call = "3H", .m_code = 156,
     .m_secondCode = 191, .m_gameForcing = true,
     .m_alternatives = {"HCP 12-37 aces 3-4", "HCP 13-37 aces 1-1 kings 3-4", "HCP 11-37 aces 2-2 kings 1-4"}},
    // Forum D control responses: the ace of the bid suit; a redouble names
    // no suit and shows no ace.
    {.m_label = "ForumDControlsThreeClubs", .m_slots = kForumDControls,
     .m_auction = "2C:1 P", .m_call = "3C", .m_gameForcing = true, .m_alternatives = {"CA1 aces 1-1"}},
    {.m_label = "ForumDControlsRedouble", .m_slots = kForumDControls,
     .m_auction = "2C:1 X", .m_call = "XX", .m_gameForcing = true, .m_alternatives = {""}},
    // The artificial 2C of Acol and Forum D is answered as with weak twos:
    // 2D waits and says nothing, 2NT and the suits are positive (not the
    // negative and the suit bids of a strong two in clubs).
    {.m_label = "AcolTwoClubsTwoDiamondsWaits", .m_slots = kAcol, .m_auction = "2C P", .m_call = "2D", .m_code = 23,
     .m_secondCode = 60, .m_alternatives = {""}},
    {.m_label = "AcolTwoClubsTwoNotrumpIsPositive", .m_slots = kAcol, .m_auction = "2C P", .m_call = "2NT",
     .m_code = 8, .m_gameForcing = true, .m_alternatives = {"TP 6-37 HCP 6-37 C 2-5 D 2-5 H 2-4 S 2-4"}},
    {.m_label = "AcolTwoClubsTwoSpadesIsPositive", .m_slots = kAcol, .m_auction = "2C P", .m_call = "2S", .m_code = 2,
     .m_gameForcing = true, .m_alternatives = {"TP 6-37 HCP 6-37 S 5-13 shown S"}},
    {.m_label = "ForumDTwoClubsTwoDiamondsWaits", .m_slots = kForumD, .m_auction = "2C P", .m_call = "2D",
     .m_code = 23, .m_secondCode = 60, .m_alternatives = {""}},
    {.m_label = "ForumDTwoClubsTwoNotrumpIsPositive", .m_slots = kForumD, .m_auction = "2C P", .m_call = "2NT",
     .m_code = 8, .m_gameForcing = true, .m_alternatives = {"TP 6-37 HCP 6-37 C 2-5 D 2-5 H 2-4 S 2-4"}},
    {.m_label = "ForumDTwoClubsThreeDiamondsIsPositive", .m_slots = kForumD, .m_auction = "2C P", .m_call = "3D",
     .m_code = 2, .m_gameForcing = true, .m_alternatives = {"TP 6-37 HCP 6-37 D 6-13 shown D"}},
    // Strong twos: the negative, a raise, and a raise to game without values.
    {.m_label = "StrongTwoNegative", .m_slots = kStandardAmerican, .m_auction = "2S P", .m_call = "2NT", .m_code = 23,
     .m_secondCode = 60, .m_alternatives = {"TP 0-6"}},
    {.m_label = "StrongTwoRaise", .m_slots = kStandardAmerican, .m_auction = "2S P", .m_call = "3S", .m_code = 3,
     .m_alternatives = {"TP 7-37 S 3-13 shown S"}},
    {.m_label = "StrongTwoRaisedToGame", .m_slots = kStandardAmerican, .m_auction = "2S P", .m_call = "4S",
     .m_code = 3, .m_alternatives = {"TP 0-6 S 4-13 shown S aces 0-0"}},
    {.m_label = "AcolPassOfAStrongTwo", .m_slots = kAcol, .m_auction = "2H:1 P", .m_call = "P", .m_code = 2,
     .m_alternatives = {""}},
    // Weak twos.
    {.m_label = "WeakTwoFeatureAsk", .m_slots = kTwoOverOne, .m_auction = "2H P", .m_call = "2NT", .m_code = 133,
     .m_secondCode = 161, .m_forcing = true, .m_alternatives = {"TP 16-37", "TP 14-37 H 3-13"}},
    {.m_label = "WeakTwoNewSuitForces", .m_slots = kTwoOverOne, .m_auction = "2H P", .m_call = "2S", .m_code = 2,
     .m_forcing = true, .m_alternatives = {"TP 14-37 S 5-13 shown S"}},
    {.m_label = "WeakTwoJumpInANewSuit", .m_slots = kTwoOverOne, .m_auction = "2H P", .m_call = "3S", .m_code = 7,
     .m_alternatives = {"TP 9-12 S 7-13 shown S"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OneLevel, RespSuitReading, testing::ValuesIn(kOneLevelCases), test::ReadingCaseName);
INSTANTIATE_TEST_SUITE_P(Competitive, RespSuitReading, testing::ValuesIn(kCompetitiveCases), test::ReadingCaseName);
INSTANTIATE_TEST_SUITE_P(HigherOpenings, RespSuitReading, testing::ValuesIn(kHigherOpeningCases),
                         test::ReadingCaseName);

} // namespace
