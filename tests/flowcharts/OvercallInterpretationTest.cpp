// What a call directly over the opening on the right shows: East opens
// (read by the Opening chart) and South's call is read by the Overcall
// chart.

#include "flowcharts/Overcall/Overcall.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::TSlots;
using TOvercallReading = test::TDefenceCaseOf<EAST>;

// These slot lists are vectors, filled at run time in the order of their definitions, so they must
// stay above the tables whose initializers use them. The pairs hold string_views into literals
// that live for the whole program; a slot built from a temporary std::string would dangle. With
// this one on, 2D over 1D shows both majors, while 2H over 1H shows spades and an unnamed minor.
// That second reading needs four alternatives: two minors, each with 3-11 HCP or with 16 and more.
const TSlots kMichaels = {{"MICHAELS_CONVENTION", "IS_ON"}};
// The two suits follow from the opening: 2NT shows the lowest two that were not opened, which is
// diamonds and hearts over 1C but clubs and diamonds over 1H. Over a 2C opening the same slot
// yields an explanation but no code.
const TSlots kUnusual = {{"UNUSUAL_NT_CONVENTION", "IS_ON"}};
// Turns the same jump from strong to weak: 2S over 1H reads as 18 or more points, or as a hand
// rated by PtX2, without this slot, and as 3-11 HCP with six spades with it.
const TSlots kWeakJumps = {{"WEAK_JUMP_OVERCALLS", "IS_ON"}};
// Lowers the length only at the one level. 1S over 1H may then be a four-card suit, but it must
// hold 5-10 HCP in spades; 2C over 1H still promises five clubs.
const TSlots kFourCard = {{"FOUR_CARD_OVERCALLS", "IS_ON"}};
// Here the pair of suits depends on both the call and the opening. Over 1C, 2D shows hearts and
// spades and 3C shows diamonds and spades, whereas 2C stays natural.
const TSlots kGhestem = {{"COMPREHENSIVE_TWO_SUITER_CONVENTION", "GHESTEM_TWO_SUITERS"}};
// Sets the system alone and no two-suiter slot, so the cue bid's meaning in these cases comes from
// the system: 2D over 1D gets code 80 and both majors, not the forcing code 75 that kMichaels
// gives.
const TSlots kLaMajeure = {{"BIDDING_SYSTEM", "LA_MAJEURE"}};
// This and the next three lists fill the same slot with different values, so a pair can play just
// one of them and each case picks one through m_ours.
const TSlots kBrozel = {{"DEFENSE_TO_1NT", "BROZEL"}};
// The double shows a four-card major and a longer minor without saying which, hence four
// alternatives. 3C lies outside the convention, and its case expects no code.
const TSlots kRobinson = {{"DEFENSE_TO_1NT", "ROBINSON"}};
// 2D shows diamonds and a major, while 2S drops out of the convention and reads as a natural
// overcall with code 20.
const TSlots kDont = {{"DEFENSE_TO_1NT", "DONT"}};
// Its one case also sets the opponents' notrump range, so both sides' agreements are in play in a
// single reading.
const TSlots kCappelletti = {{"DEFENSE_TO_1NT", "CAPPELLETTI"}};
// Passed as m_theirs: how South's call over 2H is read depends on what East's side means by 2H,
// not on South's own slots.
const TSlots kWeakTwos = {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}};
// Also given as m_theirs in every use. Against this range a penalty double starts at 15 HCP, or at
// 13 with a good six-card suit.
const TSlots k15To17 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};
// The weaker range lowers the double's floor by one, to 14 HCP, or 12 with the good six-card suit.
// The floor does not simply equal the bottom of the opponents' range.
const TSlots k12To14 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}};

// Holds no state of its own. Whatever distinguishes one reading from another arrives in the
// parameter, which lets the three tables share a single test body.
class OvercallReading : public testing::TestWithParam<TOvercallReading> {};

// Each table row becomes a test of its own, so a wrong reading fails under its own label and does
// not hide the rows after it.
TEST_P(OvercallReading, ShowsWhatTheCallHolds)
{
    const TOvercallReading& c = GetParam();
    // The case is used twice: ReadWith takes its auction and agreements as input, and
    // ExpectReading takes its code, flags and alternatives as the expected result. The template
    // argument selects the Overcall chart as the reader.
    test::ExpectReading(test::ReadWith<COvercallSnapshot>(c), c);
}

// clang-format off
const TOvercallReading kAnyOpening[] = {
    {.m_label = "PassOverOneClubDeniesNineteen", .m_auction = "1C", .m_call = "P", .m_alternatives = {"HCP 0-18"}},
    {.m_label = "PassOverOneNotrumpStatesNothing", .m_auction = "1NT", .m_call = "P", .m_alternatives = {""}},
    {.m_label = "PassOverTwoHeartsStatesNothing", .m_auction = "2H", .m_call = "P", .m_alternatives = {""}},
    {.m_label = "PassOverFourSpadesStatesNothing", .m_auction = "4S", .m_call = "P", .m_alternatives = {""}},
    {.m_label = "OneNotrumpOverOneDiamondDeniesAFiveCardMajor", .m_auction = "1D", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"HCP 16-18 C 2-5 D 2-5 Dstop 2-3 H 2-4 S 2-4 shown NT", "HCP 16-18 C 2-5 D 4-5 Dstop 1-3 H 2-4 S 2-4 shown NT", "HCP 15-15 C 2-5 D 2-5 Dhcp 2-10 Dstop 2-3 H 2-4 S 2-4 shown NT"}},
    {.m_label = "OneNotrumpOverOneSpadeMayHoldFiveOfEach", .m_auction = "1S", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"HCP 16-18 C 2-5 D 2-5 H 2-5 S 2-5 Sstop 2-3 shown NT", "HCP 16-18 C 2-5 D 2-5 H 2-5 S 4-5 Sstop 1-3 shown NT", "HCP 15-15 C 2-5 D 2-5 H 2-5 S 2-5 Shcp 2-10 Sstop 2-3 shown NT"}},
    {.m_label = "OneNotrumpOverOneHeart", .m_auction = "1H", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"HCP 16-18 C 2-5 D 2-5 H 2-5 Hstop 2-3 S 2-4 shown NT", "HCP 16-18 C 2-5 D 2-5 H 4-5 Hstop 1-3 S 2-4 shown NT", "HCP 15-15 C 2-5 D 2-5 H 2-5 Hhcp 2-10 Hstop 2-3 S 2-4 shown NT"}},
};

// The rows use designated initializers, which must follow the declaration order of the members; a
// field left out keeps its default. The five SimpleOvercall rows for 1S over 1D pin one rule: each
// TP floor is the neutral one minus m_overcalling. The neutral floors 13, 10, 10, 11, 12 become
// 15, 12, 12, 13, 14 at -2 and 11, 8, 8, 9, 10 at +2, and suit lengths do not move. A change to
// the neutral floors therefore has to be carried through all five rows.
const TOvercallReading kOneOfASuit[] = {
    {.m_label = "DoubleOfAHeartOpening", .m_auction = "1H", .m_call = "X", .m_code = 24, .m_explanation = 5,
     .m_alternatives = {"TP 18-37 HCP 16-37", "HCP 19-37 C 2-5 D 2-5 H 2-4 Hstop 2-3 S 2-4", "TP 12-37 HCP 10-37 C 3-5 D 3-5 H 0-3 S 3-5 shown C D S", "HCP 15-37 C 0-4 D 0-4 S 0-4", "TP 18-37 PtX2 18-26"}},
    // A one-level opening made with a meaning that shows no suit.
    {.m_label = "DoubleOfAnOpeningThatShowedNoSuit", .m_auction = "1C*1", .m_call = "X", .m_code = 24,
     .m_explanation = 5, .m_alternatives = {"TP 18-37 HCP 16-37", "TP 18-37 PtX2 18-26", "HCP 15-37 C 0-4 D 0-4 H 0-4 S 0-4"}},
    {.m_label = "SimpleOvercallConservative", .m_auction = "1D", .m_call = "1S", .m_overcalling = -2, .m_code = 20,
     .m_alternatives = {"TP 15-37 S 5-13 shown S", "TP 12-37 HCP 12-37 S 6-13 shown S", "TP 12-37 HCP 12-37 S 5-5 Shcp 5-10 shown S", "TP 13-37 HCP 13-37 S 5-5 Shon 2-5 shown S", "TP 14-37 HCP 14-37 S 5-13 shown S"}},
    {.m_label = "SimpleOvercallCautious", .m_auction = "1D", .m_call = "1S", .m_overcalling = -1, .m_code = 20,
     .m_alternatives = {"TP 14-37 S 5-13 shown S", "TP 11-37 HCP 11-37 S 6-13 shown S", "TP 11-37 HCP 11-37 S 5-5 Shcp 5-10 shown S", "TP 12-37 HCP 12-37 S 5-5 Shon 2-5 shown S", "TP 13-37 HCP 13-37 S 5-13 shown S"}},
    {.m_label = "SimpleOvercallNeutral", .m_auction = "1D", .m_call = "1S", .m_code = 20,
     .m_alternatives = {"TP 13-37 S 5-13 shown S", "TP 10-37 HCP 10-37 S 6-13 shown S", "TP 10-37 HCP 10-37 S 5-5 Shcp 5-10 shown S", "TP 11-37 HCP 11-37 S 5-5 Shon 2-5 shown S", "TP 12-37 HCP 12-37 S 5-13 shown S"}},
    {.m_label = "SimpleOvercallBold", .m_auction = "1D", .m_call = "1S", .m_overcalling = 1, .m_code = 20,
     .m_alternatives = {"TP 12-37 S 5-13 shown S", "TP 9-37 HCP 9-37 S 6-13 shown S", "TP 9-37 HCP 9-37 S 5-5 Shcp 5-10 shown S", "TP 10-37 HCP 10-37 S 5-5 Shon 2-5 shown S", "TP 11-37 HCP 11-37 S 5-13 shown S"}},
    {.m_label = "SimpleOvercallVeryBold", .m_auction = "1D", .m_call = "1S", .m_overcalling = 2, .m_code = 20,
     .m_alternatives = {"TP 11-37 S 5-13 shown S", "TP 8-37 HCP 8-37 S 6-13 shown S", "TP 8-37 HCP 8-37 S 5-5 Shcp 5-10 shown S", "TP 9-37 HCP 9-37 S 5-5 Shon 2-5 shown S", "TP 10-37 HCP 10-37 S 5-13 shown S"}},
    {.m_label = "SimpleOvercallTwoLevelOneMore", .m_auction = "1D", .m_call = "2C", .m_code = 20,
     .m_alternatives = {"TP 15-37 C 5-13 shown C", "TP 14-37 C 5-13 Chcp 2-10 Chon 2-5 shown C", "TP 11-37 HCP 11-37 C 6-13 Chcp 2-10 shown C", "TP 11-37 HCP 11-37 C 5-5 Chcp 7-10 Chon 3-5 shown C", "TP 12-37 HCP 12-37 C 5-5 Chcp 2-10 Chon 2-5 shown C", "TP 13-37 HCP 13-37 C 5-5 Chcp 1-10 shown C", "TP 10-37 HCP 10-37 C 6-13 Chcp 6-10 shown C"}},
    {.m_label = "FourCardOvercall", .m_auction = "1H", .m_call = "1S", .m_ours = kFourCard, .m_code = 20,
     .m_alternatives = {"TP 12-37 S 4-13 Shcp 5-10 Shon 2-5 shown S"}},
    {.m_label = "FourCardOvercallsKeepTwoClubsAtFive", .m_auction = "1H", .m_call = "2C", .m_ours = kFourCard,
     .m_code = 20, .m_alternatives = {"TP 15-37 C 5-13 shown C", "TP 14-37 C 5-13 Chcp 2-10 Chon 2-5 shown C", "TP 11-37 HCP 11-37 C 6-13 Chcp 2-10 shown C", "TP 11-37 HCP 11-37 C 5-5 Chcp 7-10 Chon 3-5 shown C", "TP 12-37 HCP 12-37 C 5-5 Chcp 2-10 Chon 2-5 shown C", "TP 13-37 HCP 13-37 C 5-5 Chcp 1-10 shown C", "TP 10-37 HCP 10-37 C 6-13 Chcp 6-10 shown C"}},
    {.m_label = "MichaelsOverAMinor", .m_auction = "1D", .m_call = "2D", .m_ours = kMichaels, .m_code = 75,
     .m_explanation = 45, .m_forcing = true,
     .m_alternatives = {"TP 5-37 HCP 3-11 H 5-13 S 5-13 shown H S", "HCP 16-37 H 5-13 S 5-13 shown H S"}},
    {.m_label = "MichaelsOverAMajor", .m_auction = "1H", .m_call = "2H", .m_ours = kMichaels, .m_code = 75,
     .m_explanation = 45, .m_forcing = true,
     .m_alternatives = {"TP 5-37 HCP 3-11 D 5-13 S 5-13 shown D S", "TP 5-37 HCP 3-11 C 5-13 S 5-13 shown C S", "HCP 16-37 D 5-13 S 5-13 shown D S", "HCP 16-37 C 5-13 S 5-13 shown C S"}},
    {.m_label = "StrongCueBidWithoutTwoSuiters", .m_auction = "1H", .m_call = "2H", .m_code = 9,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 PtX2 18-26", "TP 22-37"}},
    {.m_label = "ThreeNotrumpHasNoReading", .m_auction = "1H", .m_call = "3NT", .m_alternatives = {}},
    {.m_label = "FourNotrumpAsksForAces", .m_auction = "1H", .m_call = "4NT", .m_code = 14, .m_explanation = 27,
     .m_alternatives = {"TP 31-37"}},
    {.m_label = "UnusualNotrumpOverClubs", .m_auction = "1C", .m_call = "2NT", .m_ours = kUnusual, .m_code = 22,
     .m_explanation = 44, .m_forcing = true,
     .m_alternatives = {"TP 5-37 HCP 3-15 D 5-13 H 5-13 shown D H", "HCP 16-37 D 5-13 H 5-13 shown D H"}},
    {.m_label = "UnusualNotrumpOverHearts", .m_auction = "1H", .m_call = "2NT", .m_ours = kUnusual, .m_code = 22,
     .m_explanation = 44, .m_forcing = true,
     .m_alternatives = {"TP 5-37 HCP 3-15 C 5-13 D 5-13 shown C D", "HCP 16-37 C 5-13 D 5-13 shown C D"}},
    {.m_label = "StrongJumpOvercall", .m_auction = "1H", .m_call = "2S", .m_code = 21, .m_explanation = 62,
     .m_alternatives = {"TP 18-37 PtX2 14-26 S 6-13 shown S", "TP 0-17 PtX2 14-26 S 6-13 shown S"}},
    {.m_label = "WeakJumpToTwoSixCards", .m_auction = "1H", .m_call = "2S", .m_ours = kWeakJumps, .m_code = 21,
     .m_explanation = 61, .m_alternatives = {"TP 6-37 HCP 3-11 S 6-6 Shcp 3-10 Shon 2-5 shown S"}},
    {.m_label = "WeakJumpToThreeInALowerSuit", .m_auction = "1D", .m_call = "3C", .m_ours = kWeakJumps,
     .m_code = 21, .m_explanation = 61,
     .m_alternatives = {"TP 6-37 HCP 3-11 C 6-6 Chcp 3-10 Chon 2-5 shown C", "TP 6-37 HCP 3-11 C 7-8 Chcp 3-10 Chon 2-5 shown C"}},
    {.m_label = "WeakJumpToThreeInAHigherSuit", .m_auction = "1D", .m_call = "3H", .m_ours = kWeakJumps,
     .m_code = 21, .m_explanation = 61, .m_alternatives = {"TP 6-37 HCP 3-11 H 7-8 Hhcp 3-10 Hhon 2-5 shown H"}},
    {.m_label = "WeakJumpToFourEightCards", .m_auction = "1S", .m_call = "4H", .m_ours = kWeakJumps, .m_code = 21,
     .m_explanation = 61, .m_alternatives = {"TP 6-37 HCP 3-11 H 8-13 shown H"}},
    {.m_label = "WeakJumpBoldUnfavourable", .m_auction = "1H", .m_call = "2S", .m_ours = kWeakJumps,
     .m_preempting = 1, .m_weVulnerable = true, .m_code = 21, .m_explanation = 61,
     .m_alternatives = {"TP 6-37 HCP 3-11 S 6-6 Shcp 3-10 Shon 3-5 shown S", "TP 6-37 HCP 3-11 S 6-6 Shcp 4-10 Shon 2-5 shown S", "TP 6-37 HCP 3-11 S 7-7 Shcp 1-4 Shon 1-1 shown S", "TP 6-37 HCP 3-11 S 7-7 Shcp 1-2 Shon 2-2 shown S"}},
    // La Majeure without Ghestem or Michaels.
    {.m_label = "LaMajeureTwoClubsIsNatural", .m_auction = "1C", .m_call = "2C", .m_ours = kLaMajeure, .m_code = 20,
     .m_alternatives = {"TP 13-37 C 5-13 shown C"}},
    {.m_label = "LaMajeureCueBidShowsTheMajors", .m_auction = "1D", .m_call = "2D", .m_ours = kLaMajeure,
     .m_code = 80, .m_explanation = 105, .m_alternatives = {"TP 12-37 H 5-13 S 5-13"}},
    {.m_label = "LaMajeureCueBidVulnerable", .m_auction = "1D", .m_call = "2D", .m_ours = kLaMajeure,
     .m_weVulnerable = true, .m_code = 80, .m_explanation = 105, .m_alternatives = {"TP 15-37 H 5-13 S 5-13"}},
    // Ghestem.
    {.m_label = "GhestemTwoClubsIsNatural", .m_auction = "1C", .m_call = "2C", .m_ours = kGhestem, .m_code = 20,
     .m_alternatives = {"TP 13-37 C 5-13 shown C"}},
    {.m_label = "GhestemCueBidOverDiamonds", .m_auction = "1D", .m_call = "2D", .m_ours = kGhestem, .m_code = 74,
     .m_explanation = 96, .m_alternatives = {"HCP 5-11 C 5-13 S 5-13"}},
    {.m_label = "GhestemCueBidOverSpades", .m_auction = "1S", .m_call = "2S", .m_ours = kGhestem, .m_code = 74,
     .m_explanation = 96, .m_alternatives = {"HCP 5-11 C 5-13 H 5-13 shown C H"}},
    {.m_label = "GhestemThreeClubsOverClubs", .m_auction = "1C", .m_call = "3C", .m_ours = kGhestem, .m_code = 74,
     .m_explanation = 96, .m_alternatives = {"HCP 5-11 D 5-13 S 5-13 shown D S"}},
    {.m_label = "GhestemTwoDiamondsOverClubs", .m_auction = "1C", .m_call = "2D", .m_ours = kGhestem, .m_code = 74,
     .m_explanation = 96, .m_alternatives = {"HCP 7-14 H 5-13 Hhcp 2-10 Hhon 1-5 S 5-13 shown H S"}},
};

// The four NaturalTwoHearts rows cross vulnerability with the opponents' range. Being vulnerable
// raises the PtX2 floor by two and a 12-14 notrump lowers it by one: 11 against 15-17 becomes 13
// when vulnerable, and 10 against 12-14 becomes 12. The doubles of four of a major differ on
// purpose: over 4H the double is for takeout with code 24, over 4S it is for penalty with code 25.
const TOvercallReading kNotrumpAndHigher[] = {
    {.m_label = "BrozelThreeNotrump", .m_auction = "1NT", .m_call = "3NT", .m_ours = kBrozel, .m_code = 92,
     .m_explanation = 119, .m_alternatives = {""}},
    {.m_label = "BrozelTwoSpades", .m_auction = "1NT", .m_call = "2S", .m_ours = kBrozel, .m_code = 92,
     .m_explanation = 119, .m_alternatives = {"TP 9-37 HCP 6-37 PtX2 6-26 S 5-13"}},
    {.m_label = "RobinsonDouble", .m_auction = "1NT", .m_call = "X", .m_ours = kRobinson, .m_code = 174,
     .m_explanation = 223,
     .m_alternatives = {"TP 10-37 HCP 8-37 D 5-13 S 4-4 shown D S", "TP 10-37 HCP 8-37 C 5-13 H 4-4 shown C H",
                        "TP 10-37 HCP 8-37 C 5-13 S 4-4 shown C S", "TP 10-37 HCP 8-37 D 5-13 H 4-4 shown D H"}},
    {.m_label = "RobinsonThreeClubsIsNoConvention", .m_auction = "1NT", .m_call = "3C", .m_ours = kRobinson,
     .m_alternatives = {""}},
    {.m_label = "DontTwoDiamonds", .m_auction = "1NT", .m_call = "2D", .m_ours = kDont, .m_code = 84,
     .m_explanation = 110,
     .m_alternatives = {"TP 10-37 HCP 8-37 D 4-4 S 5-5 shown D S", "TP 10-37 HCP 8-37 D 4-4 H 5-5 shown D H",
                        "TP 10-37 HCP 8-37 D 5-13 S 4-13 shown D S", "TP 10-37 HCP 8-37 D 5-13 H 4-13 shown D H"}},
    {.m_label = "DontTwoSpadesIsNatural", .m_auction = "1NT", .m_call = "2S", .m_ours = kDont, .m_code = 20,
     .m_alternatives = {"TP 10-14 HCP 8-11 S 5-13 shown S"}},
    {.m_label = "CappellettiTwoNotrumpShowsTheMinors", .m_auction = "1NT", .m_call = "2NT", .m_ours = kCappelletti,
     .m_theirs = k15To17, .m_code = 35, .m_explanation = 46, .m_alternatives = {"TP 13-37 C 5-13 D 5-13"}},
    {.m_label = "PenaltyDoubleAgainstFifteenToSeventeen", .m_auction = "1NT", .m_call = "X", .m_theirs = k15To17,
     .m_code = 24, .m_explanation = 8, .m_alternatives = {"HCP 15-37", "HCP 13-37 C 6-13 Chcp 6-10 Chon 3-5", "HCP 13-37 D 6-13 Dhcp 6-10 Dhon 3-5", "HCP 13-37 H 6-13 Hhcp 6-10 Hhon 3-5", "HCP 13-37 S 6-13 Shcp 6-10 Shon 3-5"}},
    {.m_label = "PenaltyDoubleAgainstTwelveToFourteen", .m_auction = "1NT", .m_call = "X", .m_theirs = k12To14,
     .m_code = 24, .m_explanation = 8, .m_alternatives = {"HCP 14-37", "HCP 12-37 C 6-13 Chcp 6-10 Chon 3-5", "HCP 12-37 D 6-13 Dhcp 6-10 Dhon 3-5", "HCP 12-37 H 6-13 Hhcp 6-10 Hhon 3-5", "HCP 12-37 S 6-13 Shcp 6-10 Shon 3-5"}},
    {.m_label = "NaturalTwoHeartsOverAStrongNotrumpVulnerable", .m_auction = "1NT", .m_call = "2H",
     .m_theirs = k15To17, .m_weVulnerable = true, .m_alternatives = {"PtX2 13-26 H 5-13 shown H"}},
    {.m_label = "NaturalTwoHeartsOverAStrongNotrump", .m_auction = "1NT", .m_call = "2H", .m_theirs = k15To17,
     .m_alternatives = {"PtX2 11-26 H 5-13 shown H"}},
    {.m_label = "NaturalTwoHeartsOverAWeakNotrumpVulnerable", .m_auction = "1NT", .m_call = "2H",
     .m_theirs = k12To14, .m_weVulnerable = true, .m_alternatives = {"PtX2 12-26 H 5-13 shown H"}},
    {.m_label = "NaturalTwoHeartsOverAWeakNotrump", .m_auction = "1NT", .m_call = "2H", .m_theirs = k12To14,
     .m_alternatives = {"PtX2 10-26 H 5-13 shown H"}},
    {.m_label = "OverAWeakTwoSimpleOvercall", .m_auction = "2H", .m_call = "2S", .m_theirs = kWeakTwos,
     .m_code = 20, .m_alternatives = {"TP 13-37 HCP 11-37 S 5-13 shown S"}},
    {.m_label = "OverAWeakTwoThreeLevelOvercall", .m_auction = "2H", .m_call = "3C", .m_theirs = kWeakTwos,
     .m_code = 20, .m_alternatives = {"TP 15-37 HCP 13-37 C 5-13 shown C"}},
    {.m_label = "OverAWeakTwoCueBidForcesToGame", .m_auction = "2H", .m_call = "3H", .m_theirs = kWeakTwos,
     .m_code = 9, .m_explanation = 6, .m_gameForcing = true, .m_alternatives = {"TP 20-37", "TP 18-37 PtX2 18-26"}},
    {.m_label = "OverAWeakTwoTwoNotrump", .m_auction = "2H", .m_call = "2NT", .m_theirs = kWeakTwos, .m_code = 8,
     .m_alternatives = {"HCP 16-19 C 2-5 D 2-5 H 2-5 Hstop 2-3 S 2-4 shown NT"}},
    {.m_label = "UnusualNotrumpOverAStrongTwoHasNoCode", .m_auction = "2C", .m_call = "2NT", .m_ours = kUnusual,
     .m_explanation = 44, .m_alternatives = {"PtX2 10-26 D 5-13 H 5-13 shown NT"}},
    {.m_label = "DoubleOverAStrongTwo", .m_auction = "2C", .m_call = "X", .m_code = 24, .m_explanation = 5,
     .m_alternatives = {"HCP 15-37 D 4-13 H 4-13 S 4-13"}},
    {.m_label = "MichaelsOverThreeSpades", .m_auction = "3S", .m_call = "4S", .m_ours = kMichaels, .m_code = 75,
     .m_explanation = 45, .m_forcing = true, .m_alternatives = {"TP 13-37 HCP 10-37 H 5-13"}},
    {.m_label = "NewSuitOverThreeSpades", .m_auction = "3S", .m_call = "4H", .m_ours = kMichaels, .m_code = 2,
     .m_alternatives = {"TP 15-37 H 6-13 shown H", "TP 13-37 H 7-13 shown H"}},
    {.m_label = "DoubleOfThreeSpades", .m_auction = "3S", .m_call = "X", .m_code = 24, .m_explanation = 5,
     .m_alternatives = {"TP 14-37 C 3-5 D 3-5 H 4-5 S 0-2", "HCP 18-37"}},
    {.m_label = "DoubleOfFourHeartsIsForTakeout", .m_auction = "4H", .m_call = "X", .m_code = 24,
     .m_explanation = 5, .m_alternatives = {"HCP 17-37 S 3-13"}},
    {.m_label = "DoubleOfFourSpadesIsForPenalty", .m_auction = "4S", .m_call = "X", .m_code = 25,
     .m_explanation = 8, .m_alternatives = {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AnyOpening, OvercallReading, testing::ValuesIn(kAnyOpening), test::CaseName<TOvercallReading>);
// A table runs only if it is instantiated, so a new one needs its own line here. The prefix must
// be unique within the fixture.
INSTANTIATE_TEST_SUITE_P(OneOfASuit, OvercallReading, testing::ValuesIn(kOneOfASuit), test::CaseName<TOvercallReading>);
// GoogleTest requires the names returned by the generator to be unique within one instantiation
// and to consist of letters, digits and underscores, which limits what new rows may be called.
INSTANTIATE_TEST_SUITE_P(NotrumpAndHigher, OvercallReading, testing::ValuesIn(kNotrumpAndHigher), test::CaseName<TOvercallReading>);

// Checks when the chart takes part at all, not what it reads. Passes before the opening bid do not
// matter, but any call after it, even a pass, rules the chart out.
TEST(OvercallChart, AppliesExactlyWhenTheLastCallIsTheOpeningBid)
{
    struct TCase {
        // Decides who makes each call, since the auction text names no players.
        TPlayer m_dealer;
        // The calls in order from the dealer, separated by blanks; it may be empty when nobody has
        // called yet.
        std::string m_auction;
        bool m_applies;
    };
    // In the three rows that apply, the dealer is chosen so that East makes the opening bid: with
    // West dealing, "P P 1H" is West, North, East. The others fail for different reasons: a pass
    // or an overcall follows the bid, or, as in "P P", there is no bid to act over.
    const TCase cases[] = {
        {EAST, "1H", true}, {NORTH, "P 1H", true}, {WEST, "P P 1H", true}, {EAST, "1H P", false},
        {EAST, "1H 1S", false}, {SOUTH, "", false}, {NORTH, "P P", false}, {EAST, "1H P P", false},
    };
    for (const TCase& c : cases) {
        // Only the auction and the dealer matter here. The remaining members keep their defaults,
        // so no convention or riskiness is set for these auctions.
        const TOvercallReading setup{.m_auction = c.m_auction, .m_dealer = c.m_dealer};
        // A fresh bench for each row keeps the calls of one auction out of the next. The dealer
        // goes to the bench as well as into the setup, and the two must agree.
        test::CChartBench bench(c.m_dealer);
        // Has to come before the snapshot, which is built from the auction as it stands on the
        // bench. The seat is taken from the helper because the player concerned differs between
        // these auctions.
        const TPlayer seat = test::SetUpDefence(bench, setup);
        COvercallSnapshot snapshot(bench.mAuctionSituation(seat));
        // EXPECT_EQ lets the loop go on after a failure, so one run reports every wrong row. The
        // auction texts are all different, so the text alone identifies the row; a failure with no
        // text belongs to the empty auction.
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies) << c.m_auction;
    }
}

} // namespace
