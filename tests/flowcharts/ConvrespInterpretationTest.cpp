// What South's call shows after partner's conventional call, or after
// partner's answer to South's, as the convention-response chart reads it.
// North-South open 1NT with 15-17; P and PH below are North's shown
// minimum points and HCP.

#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TReadingCase;
using test::TSlots;

// The fixture is empty and holds no setup or shared state, because each case carries its own
// slots, auction and call. GoogleTest builds a fresh fixture object for every parameter, so a case
// cannot depend on one that ran before it, and rows can be moved or added freely. The Stayman and
// the transfer tables both run on this one fixture.
class ConvrespReading : public testing::TestWithParam<TReadingCase> {};

// One body serves both tables, so a new expectation is normally a new row and not a new test. The
// row has to describe everything: an auction that ends just before the tested call, the call
// itself, and the meaning expected for it.
TEST_P(ConvrespReading, ShowsWhatTheConventionSays)
{
    // The template argument picks the chart under test, and GetParam hands over the whole row. In
    // a row, an empty m_alternatives list and a list holding one empty string are different
    // expectations. The empty list says the reading has no alternative at all, as for the relay
    // answer 2D. The empty string is one alternative that sets no limit, as for the plain
    // completion 2H after 2D:32. Swapping them changes what a case demands.
    test::ExpectChartReading<CConvrespSnapshot>(GetParam());
}

// With this slot set, the answers to 2C carry codes 90 and 116 in place of 13 and 19, and they
// split by strength as well as by majors. A 3C answer starts at 17 points, while 2D and even a
// pass stop at 16, so here a pass of 2C limits the hand. Two further rows keep the slot but put a
// double after 2C, which shows that the slot alone does not decide the reading: the auction counts
// too.
const TSlots kExtended = {{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}};
// This changes the reading of 4H bid after a completed 2D transfer. With the slot on, that call
// starts at 15 points and has second code 26; without it, 8 points are enough. Opposite North's
// minimum of 15 that makes 30 points together against 23. The rows for the 4D transfer itself do
// not set the slot, since their auctions already give 4D the code 38.
const TSlots kTexas = {{"TEXAS_TRANSFERS", "IS_ON"}};
// Used for the opener's two answers to 2S:135. 2NT accepts with at least three clubs, 17 points
// and 16 HCP, while 3C shows at most four clubs and puts no limit on strength. So three clubs do
// not rule out 3C: a hand with three clubs and 15 points fits 3C and not 2NT. The later rows where
// 2NT has already been bid run without this slot.
const TSlots kSuperAccepts = {{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE"}};
// Calls are listed in turn from the dealer, and the number after a colon is the meaning code of
// that call. Four calls have been made here, so the tested call is the fifth and belongs to the
// 1NT opener, who is therefore South. In auctions of six calls such as "1NT:1 P 2D:32 P 2H P" the
// next call is the responder's, so there North is the opener. The string must stay above the
// tables that copy it, because objects in one source file are initialised in the order they are
// defined.
const std::string kStayman2C = "1NT:1 P 2C:12 P";
// The opponent on South's right opens 1H and bids 2H over partner's 2C, so South can no longer
// answer 2H. That is why 3D is the call that shows both majors, and why 2S promises four spades
// without denying hearts. 2NT and 3NT deny four spades and say nothing about hearts. Their HCP
// ranges, 0-16 and 16-37, meet at 16, so a hand with 16 HCP and no more than 16 points fits
// either.
const std::string kForumDOvercall = "1H:1 1NT:20 P 2C:12 2H:3";

// clang-format off
const TReadingCase kStaymanCases[] = {
    {.m_label = "TwoHearts", .m_auction = kStayman2C, .m_call = "2H", .m_code = 13, .m_secondCode = 19,
     .m_alternatives = {"H 4-13 shown H"}},
    // The French systems answer hearts without spades, and 2NT with both.
    {.m_label = "LaMajeureTwoHearts", .m_slots = test::kLaMajeure, .m_auction = kStayman2C, .m_call = "2H",
     .m_code = 13, .m_secondCode = 19, .m_alternatives = {"H 4-13 S 0-3 shown H"}},
    {.m_label = "ForumDTwoHearts", .m_slots = test::kForumD, .m_auction = kStayman2C, .m_call = "2H", .m_code = 13,
     .m_secondCode = 19, .m_alternatives = {"H 4-13 S 0-3 shown H"}},
    {.m_label = "LaMajeureTwoNotrump", .m_slots = test::kLaMajeure, .m_auction = kStayman2C, .m_call = "2NT",
     .m_code = 13, .m_secondCode = 19, .m_alternatives = {"H 4-13 S 4-13"}},
    {.m_label = "StandardTwoNotrump", .m_auction = kStayman2C, .m_call = "2NT", .m_code = 13, .m_secondCode = 19,
     .m_alternatives = {""}},
    {.m_label = "TwoDiamonds", .m_auction = kStayman2C, .m_call = "2D", .m_code = 13, .m_secondCode = 19,
     .m_alternatives = {"H 0-3 S 0-3"}},
    // Extended Stayman: 2D both majors, two-level and 2NT minimum.
    {.m_label = "ExtendedThreeClubs", .m_slots = kExtended, .m_auction = kStayman2C, .m_call = "3C", .m_code = 90,
     .m_secondCode = 116, .m_alternatives = {"TP 17-37 HCP 16-37 H 0-3 S 0-3 shown NT"}},
    {.m_label = "ExtendedTwoDiamonds", .m_slots = kExtended, .m_auction = kStayman2C, .m_call = "2D", .m_code = 90,
     .m_secondCode = 116, .m_alternatives = {"TP 0-16 HCP 0-16 H 4-13 S 4-13"}},
    {.m_label = "ExtendedPass", .m_slots = kExtended, .m_auction = kStayman2C, .m_call = "P", .m_code = 90,
     .m_secondCode = 116, .m_alternatives = {"TP 0-16 HCP 0-16"}},
    // An intervening double brings the standard answers back.
    {.m_label = "ExtendedPassAfterADouble", .m_slots = kExtended, .m_auction = "1NT:1 P 2C:12 X", .m_call = "P",
     .m_code = 13, .m_secondCode = 19, .m_alternatives = {"H 0-3 S 0-3"}},
    {.m_label = "ExtendedTwoHeartsAfterADouble", .m_slots = kExtended, .m_auction = "1NT:1 P 2C:12 X",
     .m_call = "2H", .m_code = 13, .m_secondCode = 19, .m_alternatives = {"H 4-13 shown H"}},
    // Over 2H on the right a pass denies only spades.
    {.m_label = "PassOverTwoHearts", .m_auction = "1NT:1 P 2C:12 2H:20", .m_call = "P", .m_code = 13,
     .m_secondCode = 19, .m_alternatives = {"S 0-3"}},
    {.m_label = "SpadesOverTwoHeartsKeepHearts", .m_auction = "1NT:1 P 2C:12 2H:20", .m_call = "2S", .m_code = 13,
     .m_secondCode = 19, .m_alternatives = {"S 4-13 shown S"}},
    {.m_label = "SpadesDenyHearts", .m_auction = kStayman2C, .m_call = "2S", .m_code = 13, .m_secondCode = 19,
     .m_alternatives = {"H 0-3 S 4-13 shown S"}},
    // Forum D after our 1NT overcall of 1H.
    {.m_label = "ForumDOvercallSpades", .m_slots = test::kForumD, .m_auction = kForumDOvercall, .m_call = "2S",
     .m_code = 13, .m_secondCode = 19, .m_alternatives = {"S 4-13 shown S"}},
    {.m_label = "ForumDOvercallBothMajors", .m_slots = test::kForumD, .m_auction = kForumDOvercall, .m_call = "3D",
     .m_code = 13, .m_secondCode = 19, .m_forcing = true, .m_alternatives = {"H 4-13 S 4-13"}},
    {.m_label = "ForumDOvercallTwoNotrump", .m_slots = test::kForumD, .m_auction = kForumDOvercall, .m_call = "2NT",
     .m_code = 8, .m_secondCode = 19, .m_alternatives = {"TP 0-16 HCP 0-16 S 0-3 shown NT"}},
    {.m_label = "ForumDOvercallThreeNotrump", .m_slots = test::kForumD, .m_auction = kForumDOvercall,
     .m_call = "3NT", .m_code = 8, .m_secondCode = 19, .m_alternatives = {"HCP 16-37 S 0-3 shown NT"}},
    // Smolen: 3H shows five spades, 3S five hearts.
    {.m_label = "SmolenThreeNotrumpAfterThreeHearts", .m_auction = "1NT:1 P 2C:12 P 2D P 3H:59 P", .m_call = "3NT",
     .m_code = 60, .m_secondCode = 67, .m_alternatives = {"S 0-2 shown NT"}},
    {.m_label = "SmolenThreeNotrumpAfterThreeSpades", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P", .m_call = "3NT",
     .m_code = 60, .m_secondCode = 67, .m_alternatives = {"H 0-2 shown NT"}},
    {.m_label = "SmolenFourSpades", .m_auction = "1NT:1 P 2C:12 P 2D P 3H:59 P", .m_call = "4S", .m_code = 3,
     .m_alternatives = {"S 3-13 shown S"}},
    {.m_label = "AfterSmolenTransferToHearts", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P", .m_call = "4D",
     .m_code = 61, .m_alternatives = {"H 6-13 shown H"}},
    {.m_label = "AfterSmolenPass", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P", .m_call = "P",
     .m_alternatives = {"H 0-5"}},
    {.m_label = "AfterSmolenSixNotrump", .m_auction = "1NT:1 P 2C:12 P 2D P 3S:59 P 3NT P", .m_call = "6NT",
     .m_code = 8, .m_alternatives = {"HCP 18-19"}},
    // Minor-suit Stayman.
    {.m_label = "MinorStaymanThreeClubs", .m_auction = "1NT:1 P 2S:62 P", .m_call = "3C", .m_code = 63,
     .m_secondCode = 68, .m_alternatives = {"TP 0-16 C 4-13 shown C"}},
    {.m_label = "MinorStaymanThreeHearts", .m_auction = "1NT:1 P 2S:62 P", .m_call = "3H", .m_code = 63,
     .m_secondCode = 68, .m_gameForcing = true, .m_alternatives = {"HCP 16-37 shown H"}},
    {.m_label = "MinorStaymanBothMinors", .m_auction = "1NT:1 P 2S:62 P 2NT P", .m_call = "3C", .m_code = 64,
     .m_secondCode = 65, .m_alternatives = {"C 5-13 D 5-13"}},
    {.m_label = "MinorStaymanThreeNotrumpAfterThreeClubs", .m_auction = "1NT:1 P 2S:62 P 3C P", .m_call = "3NT",
     .m_code = 8, .m_alternatives = {"HCP 10-37 shown NT"}},
    {.m_label = "MinorStaymanFiveClubs", .m_auction = "1NT:1 P 2S:62 P 3C P", .m_call = "5C", .m_code = 3,
     .m_alternatives = {"TP 13-37 shown C"}},
    // A slam bid the table does not name is the slam chart's, which reads
    // six of partner's suit as naming it and nothing more; a double is not.
    {.m_label = "MinorStaymanSixClubsIsTheSlamCharts", .m_auction = "1NT:1 P 2S:62 P 3C P", .m_call = "6C",
     .m_alternatives = {"shown C"}},
    {.m_label = "MinorStaymanDoubleShowsNothing", .m_auction = "1NT:1 P 2S:62 P 3C P", .m_call = "X",
     .m_alternatives = {""}},
    {.m_label = "MinorStaymanAfterAnUnknownAnswer", .m_auction = "1NT:1 P 2S:62 P 2D:63 P", .m_call = "6C",
     .m_alternatives = {""}},
    {.m_label = "MinorStaymanOpenerPassesInClubs", .m_auction = "1NT:1 P 2S:62 P 2NT P 3C:64 P", .m_call = "P",
     .m_code = 4, .m_alternatives = {"C 3-13 shown C"}},
    // Puppet Stayman over 2NT: 3H names the four spades held.
    {.m_label = "PuppetThreeDiamonds", .m_auction = "2NT:1 P 3C:124 P", .m_call = "3D", .m_code = 125,
     .m_secondCode = 154, .m_forcing = true, .m_alternatives = {"H 0-4 S 0-4"}},
    {.m_label = "PuppetThreeHeartsShowsFourSpades", .m_auction = "2NT:1 P 3C:124 P 3D P", .m_call = "3H",
     .m_forcing = true, .m_alternatives = {"H 0-3 S 4-4 shown S"}},
    {.m_label = "PuppetGerber", .m_auction = "2NT:1 P 3C:124 P 3D P", .m_call = "4C", .m_code = 16,
     .m_secondCode = 16, .m_forcing = true, .m_alternatives = {"HCP 11-37 H 0-3 S 0-3"}},
};

// Many limits here depend on what partner has already shown. A super-acceptance needs 15 + 2 = 17
// points, or 15 + 3 = 18 in La Majeure. Opposite those 17, game starts at 7 and a pass reaches up
// to 8, so hands with 7 or 8 points fit both calls. After a plain completion the 3H invitation of
// 8-11 makes 23 to 26 together with 15. The same call can also change meaning with the suit
// transferred to: 3H shows six hearts after 2D, but a second suit of five after 2H. Designated
// initialisers must follow the order in which the fields are declared.
const TReadingCase kTransferCases[] = {
    // The super-acceptance: four trumps and N + 2 points, N + 3 in La Majeure.
    {.m_label = "SuperAccept", .m_auction = "1NT:1 P 2D:32 P", .m_call = "3H", .m_code = 33, .m_secondCode = 104,
     .m_alternatives = {"TP 17-37 H 4-13"}},
    {.m_label = "LaMajeureSuperAccept", .m_slots = test::kLaMajeure, .m_auction = "1NT:1 P 2D:32 P",
     .m_call = "3H", .m_code = 33, .m_secondCode = 104, .m_alternatives = {"TP 18-37 H 4-13"}},
    {.m_label = "Completion", .m_auction = "1NT:1 P 2D:32 P", .m_call = "2H", .m_code = 33, .m_secondCode = 25,
     .m_alternatives = {""}},
    {.m_label = "PassOfTheTransfer", .m_auction = "1NT:1 P 2D:32 P", .m_call = "P", .m_alternatives = {""}},
    // After the super-acceptance (P = 17).
    {.m_label = "SuperAcceptedPass", .m_auction = "1NT:1 P 2D:32 P 3H P", .m_call = "P", .m_code = 34,
     .m_alternatives = {"TP 0-8"}},
    {.m_label = "SuperAcceptedGame", .m_auction = "1NT:1 P 2D:32 P 3H P", .m_call = "4H", .m_code = 34,
     .m_alternatives = {"TP 7-37"}},
    // After the completion (P = 15).
    {.m_label = "FourHeartsWithTexas", .m_slots = kTexas, .m_auction = "1NT:1 P 2D:32 P 2H P", .m_call = "4H",
     .m_code = 34, .m_secondCode = 26, .m_alternatives = {"TP 15-37 H 6-13"}},
    {.m_label = "FourHeartsWithoutTexas", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_call = "4H", .m_code = 34,
     .m_alternatives = {"TP 8-37 H 6-13"}},
    {.m_label = "ThreeHeartsInvites", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_call = "3H", .m_code = 34,
     .m_alternatives = {"TP 8-11 H 6-13"}},
    {.m_label = "PassAfterTheCompletion", .m_auction = "1NT:1 P 2D:32 P 2H P", .m_call = "P", .m_code = 34,
     .m_alternatives = {"HCP 0-7"}},
    {.m_label = "PassOverAnInterveningBid", .m_auction = "1NT:1 P 2D:32 P 2H 3C:20", .m_call = "P", .m_code = 34,
     .m_alternatives = {""}},
    {.m_label = "ThreeHeartsAfterSpadesIsASecondSuit", .m_auction = "1NT:1 P 2H:32 P 2S P", .m_call = "3H",
     .m_code = 34, .m_alternatives = {"TP 11-37 HCP 9-37 H 5-13"}},
    {.m_label = "LaMajeureThreeDiamonds", .m_slots = test::kLaMajeure, .m_auction = "1NT:1 P 2D:32 P 2H P",
     .m_call = "3D", .m_code = 2, .m_alternatives = {"TP 17-37 D 4-13 shown D"}},
    // Below 25 points together with the 2NT opener's minimum.
    {.m_label = "TwoNotrumpCompletedPass", .m_auction = "2NT:1 P 3D:32 P 3H P", .m_call = "P", .m_code = 34,
     .m_alternatives = {"TP 0-4 HCP 0-4"}},
    // Texas.
    {.m_label = "TexasCompletion", .m_auction = "1NT:1 P 4D:38 P", .m_call = "4H", .m_code = 39, .m_secondCode = 32,
     .m_alternatives = {""}},
    {.m_label = "TexasPass", .m_auction = "1NT:1 P 4D:38 P 4H P", .m_call = "P", .m_code = 40,
     .m_alternatives = {""}},
    {.m_label = "TexasAceAsk", .m_auction = "1NT:1 P 4D:38 P 4H P", .m_call = "4NT", .m_code = 14,
     .m_secondCode = 27, .m_gameForcing = true, .m_alternatives = {""}},
    // Minor-suit transfers.
    {.m_label = "MinorTransferSuperAccept", .m_slots = kSuperAccepts, .m_auction = "1NT:1 P 2S:135 P",
     .m_call = "2NT", .m_code = 136, .m_secondCode = 165, .m_alternatives = {"TP 17-37 HCP 16-37 C 3-13"}},
    {.m_label = "MinorTransferCompletion", .m_slots = kSuperAccepts, .m_auction = "1NT:1 P 2S:135 P", .m_call = "3C",
     .m_code = 137, .m_secondCode = 166, .m_alternatives = {"C 0-4"}},
    {.m_label = "MinorTransferSignOff", .m_auction = "1NT:1 P 2S:135 P 2NT P", .m_call = "3C",
     .m_alternatives = {"TP 0-7"}},
    {.m_label = "MinorTransferCueBid", .m_auction = "1NT:1 P 2S:135 P 2NT P", .m_call = "4S", .m_code = 52,
     .m_secondCode = 66, .m_forcing = true, .m_alternatives = {"TP 14-37 S2nd1"}},
    {.m_label = "ForumDMinorTransferShape", .m_slots = test::kForumD, .m_auction = "1NT:1 P 2S:135 P 3C P",
     .m_call = "3H", .m_secondCode = 177, .m_gameForcing = true, .m_alternatives = {"TP 10-37 H 3-3 S 0-1"}},
    // Relay transfers.
    {.m_label = "RelayAnswerShowsNoHand", .m_auction = "1D:1 P 1H P 1NT P 2C:143 P", .m_call = "2D", .m_code = 144,
     .m_secondCode = 178, .m_alternatives = {}},
    {.m_label = "RelayPassShowsClubs", .m_auction = "1D:1 P 1H P 1NT P 2C:143 P", .m_call = "P",
     .m_alternatives = {"shown C"}},
    {.m_label = "RelayRedoubleShowsHearts", .m_auction = "1D:1 P 1H P 1NT P 2C:143 X", .m_call = "XX",
     .m_alternatives = {"shown H"}},
    {.m_label = "RelayDoubleShowsNothing", .m_auction = "1D:1 P 1H P 1NT P 2C:143 P", .m_call = "X",
     .m_alternatives = {""}},
    {.m_label = "RelayBidderSixSpades", .m_auction = "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P", .m_call = "2S",
     .m_code = 5, .m_alternatives = {"TP 11-12 HCP 10-12 S 6-13 shown S"}},
    {.m_label = "RelayBidderThreeNotrump", .m_auction = "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P", .m_call = "3NT",
     .m_code = 8, .m_alternatives = {"TP 13-37 HCP 12-17 C 2-3 D 2-3 H 2-3 S 5-5 shown NT"}},
    {.m_label = "RelayBidderSecondSuit", .m_auction = "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P", .m_call = "3C",
     .m_code = 2, .m_forcing = true, .m_alternatives = {"TP 11-37 HCP 10-37 C 4-13 S 5-5 shown C"}},
    {.m_label = "RelayBidderDouble", .m_auction = "1H:1 P 1S P 1NT P 2C:143 P 2D:144 P", .m_call = "X",
     .m_alternatives = {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Stayman, ConvrespReading, testing::ValuesIn(kStaymanCases), test::ReadingCaseName);
// The prefix keeps the two sets of test names apart, so a label has to be unique within its own
// table but may appear again in the other. GoogleTest rejects duplicate names inside one
// instantiation. A table runs only through a line like this, so a further table of cases needs its
// own instantiation with a new prefix.
INSTANTIATE_TEST_SUITE_P(Transfers, ConvrespReading, testing::ValuesIn(kTransferCases), test::ReadingCaseName);

} // namespace
