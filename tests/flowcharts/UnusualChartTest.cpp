// The auctions after a two-suited overcall: West opens, North overcalls
// with the unusual notrump or a Michaels cue-bid (read by the Overcall
// chart), South answers and North rebids.

#include "flowcharts/Unusual/Unusual.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::TSlots;
using TUnusualCase = test::TDefenceCaseOf<WEST>;

// The rows of the reading and tree tables switch on just the convention their own auction needs,
// so the other one cannot account for a result.
const TSlots kUnusual = {{"UNUSUAL_NT_CONVENTION", "IS_ON"}};
// With this set 1H 2H is a cue-bid the chart takes up, while the applicability test expects 1H 2NT
// P to be refused.
const TSlots kMichaels = {{"MICHAELS_CONVENTION", "IS_ON"}};
// Serves the applicability test, to rule out a missing convention as the cause: with both on, 1H
// 2H P has to be accepted and 1H 1S P still refused.
const TSlots kBoth = {{"UNUSUAL_NT_CONVENTION", "IS_ON"}, {"MICHAELS_CONVENTION", "IS_ON"}};

// Holds no state; it lets the response and rebid tables share one test body. The rows that choose
// a call need a class of their own, because googletest runs every TEST_P of a class on every table
// instantiated for it, and the reading rows have no hand.
class UnusualReading : public testing::TestWithParam<TUnusualCase> {};

// Works from the call back to the hand: a row gives auction, slots and call, and expects a code,
// forcing flags and a list of alternative hands. One call may describe several: 3H after 1S 2NT P
// is seven hearts with at most two cards in each minor, or six hearts with at most one in each.
TEST_P(UnusualReading, ShowsWhatTheCallHolds)
{
    const TUnusualCase& c = GetParam();
    test::ExpectReading(test::ReadWith<CUnusualSnapshot>(c), c);
}

// clang-format off
const TUnusualCase kResponseReadings[] = {
    // Partner's unusual notrump.
    {.m_label = "PassWithCheapMinorsLeft", .m_auction = "1H 2NT P", .m_call = "P", .m_ours = kUnusual,
     .m_alternatives = {"C 0-2 D 0-2"}},
    {.m_label = "PassOverFourHearts", .m_auction = "1H 2NT 4H", .m_call = "P", .m_ours = kUnusual,
     .m_alternatives = {"C 0-3 D 0-3"}},
    {.m_label = "CheapPreference", .m_auction = "1S 2NT P", .m_call = "3C", .m_ours = kUnusual,
     .m_alternatives = {"C 2-13 shown C"}},
    {.m_label = "PreferenceAfterADoubleThreeLevel", .m_auction = "1S 2NT X", .m_call = "3C", .m_ours = kUnusual,
     .m_alternatives = {"C 3-13 shown C"}},
    {.m_label = "PreferenceAfterADoubleFourLevel", .m_auction = "1S 2NT X", .m_call = "4C", .m_ours = kUnusual,
     .m_alternatives = {"C 4-13 shown C"}},
    // The five level over their bid: four cards not vulnerable, five
    // vulnerable (or game on 15 HCP).
    {.m_label = "PreferenceAfterADoubleFiveLevel", .m_auction = "1S 2NT X", .m_call = "5C", .m_ours = kUnusual,
     .m_alternatives = {"C 4-13 shown C", "HCP 15-37 C 4-13 shown C"}},
    {.m_label = "PreferenceAfterADoubleFiveLevelVulnerable", .m_auction = "1S 2NT X", .m_call = "5C",
     .m_ours = kUnusual, .m_weVulnerable = true, .m_alternatives = {"C 5-13 shown C", "HCP 15-37 C 4-13 shown C"}},
    // Not vulnerable, over 3S, three hearts too high to bid beside four
    // clubs.
    {.m_label = "PassOverThreeSpades", .m_auction = "1D 2NT 3S", .m_call = "P", .m_ours = kUnusual,
     .m_alternatives = {"C 0-4 H 0-3"}},
    {.m_label = "OwnLongSuit", .m_auction = "1S 2NT P", .m_call = "3H", .m_ours = kUnusual,
     .m_alternatives = {"C 0-2 D 0-2 H 7-13 shown H", "C 0-1 D 0-1 H 6-13 shown H"}},
    {.m_label = "AceAsk", .m_auction = "1S 2NT P", .m_call = "4NT", .m_ours = kUnusual, .m_code = 14,
     .m_explanation = 27, .m_forcing = true, .m_alternatives = {"TP 22-37 HCP 19-37"}},
    {.m_label = "NaturalNotrump", .m_auction = "1S 2NT P", .m_call = "3NT", .m_ours = kUnusual, .m_code = 8,
     .m_alternatives = {"shown NT"}},
    // Partner's Michaels cue-bid.
    // A preference: the other major at most as long.
    {.m_label = "MichaelsCheapPreference", .m_auction = "1C 2C P", .m_call = "2H", .m_ours = kMichaels,
     .m_alternatives = {"H 2-13 S 0-2 shown H", "H 3-13 S 0-3 shown H", "H 4-13 S 0-4 shown H",
                        "H 5-13 S 0-5 shown H"}},
    {.m_label = "MichaelsJumpPreference", .m_auction = "1C 2C P", .m_call = "3H", .m_ours = kMichaels,
     .m_alternatives = {"H 4-13 S 0-4 shown H", "H 5-13 S 0-5 shown H"}},
    {.m_label = "MichaelsGameOnThreeCards", .m_auction = "1H 2H P", .m_call = "4S", .m_ours = kMichaels,
     .m_alternatives = {"S 5-13 shown S", "TP 13-37 S 3-13 shown S"}},
    {.m_label = "MichaelsPreemptiveGameOverTheirBid", .m_auction = "1H 2H 3H", .m_call = "4S", .m_ours = kMichaels,
     .m_alternatives = {"S 4-13 shown S", "TP 13-37 S 3-13 shown S"}},
    {.m_label = "MichaelsMinorAsk", .m_auction = "1H 2H P", .m_call = "2NT", .m_ours = kMichaels, .m_code = 118,
     .m_forcing = true, .m_alternatives = {"S 0-2", "TP 10-37 S 3-13"}},
    {.m_label = "MichaelsMinorAskOverACueBidAtFour", .m_auction = "3S 4S P", .m_call = "4NT", .m_ours = kMichaels,
     .m_code = 118, .m_forcing = true, .m_alternatives = {"H 0-2"}},
    {.m_label = "MichaelsMinorAskAtThree", .m_auction = "1H 2H P", .m_call = "3NT", .m_ours = kMichaels,
     .m_code = 118, .m_forcing = true, .m_alternatives = {"C 4-13 D 4-13 S 0-2"}},
    {.m_label = "MichaelsPassIsLongInTheirSuit", .m_auction = "1H 2H P", .m_call = "P", .m_ours = kMichaels,
     .m_alternatives = {"H 6-13 S 0-2"}},
    {.m_label = "MichaelsOwnSuit", .m_auction = "1C 2C P", .m_call = "3D", .m_ours = kMichaels,
     .m_alternatives = {"D 6-13 H 0-2 S 0-2 shown D"}},
};

// Each auction here is five calls long and West makes the first, so the call read is North's
// second. The rows pin the border between the weak and the strong two-suiter: 0-15 against 16-37
// HCP after the unusual notrump, 0-14 against 15-37 after Michaels. A call that both hands make
// has one alternative for each, as the pass of 4H does; the control bid asks for 19 HCP instead of
// 16.
const TUnusualCase kRebidReadings[] = {
    // North's rebid after his own unusual notrump and South's preference.
    {.m_label = "NewSuitIsAControl", .m_auction = "1D 2NT P 3C P", .m_call = "3S", .m_ours = kUnusual,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 19-37 S1st1"}},
    {.m_label = "OtherSuitSixCards", .m_auction = "1D 2NT P 3C P", .m_call = "3H", .m_ours = kUnusual,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 16-37 H 6-13 shown H"}},
    {.m_label = "RaiseOfTheChoice", .m_auction = "1D 2NT P 3C P", .m_call = "4C", .m_ours = kUnusual,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 16-37 shown C"}},
    {.m_label = "GameInTheChoiceIsNotForcing", .m_auction = "1D 2NT P 3C P", .m_call = "5C", .m_ours = kUnusual,
     .m_alternatives = {"TP 18-37 HCP 16-37 shown C"}},
    {.m_label = "RedoubleAfterTheirDoubleIsWeak", .m_auction = "1C 2NT X P P", .m_call = "XX", .m_ours = kUnusual,
     .m_alternatives = {"HCP 0-15"}},
    // The strong two-suiter bids over their bid too, and passes partner's
    // game.
    {.m_label = "PartnersChoiceOverTheirBid", .m_auction = "1S 2NT P 3D 3S", .m_call = "5D", .m_ours = kUnusual,
     .m_alternatives = {"HCP 0-15 D 6-13 shown D", "HCP 16-37 D 5-13 shown D"}},
    {.m_label = "PassOfPartnersGame", .m_auction = "1D 2NT P 4H P", .m_call = "P", .m_ours = kUnusual,
     .m_alternatives = {"HCP 0-15", "HCP 16-37"}},
    {.m_label = "DoubleIsStrong", .m_auction = "1H 2NT 3H P P", .m_call = "X", .m_ours = kUnusual, .m_code = 25,
     .m_alternatives = {"TP 18-37 HCP 16-37"}},
    // North's rebid after his own Michaels and South's ask for the minor.
    {.m_label = "MinorAnswerWeak", .m_auction = "1H 2H P 2NT P", .m_call = "3C", .m_ours = kMichaels,
     .m_alternatives = {"HCP 0-14 C 5-13 shown C"}},
    {.m_label = "CueBidOfTheOpeningIsStrong", .m_auction = "1H 2H P 2NT P", .m_call = "3H", .m_ours = kMichaels,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 15-37 shown H"}},
    {.m_label = "JumpInTheMinorIsStrong", .m_auction = "1H 2H P 2NT P", .m_call = "4C", .m_ours = kMichaels,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 15-37 C 5-13 shown C"}},
    {.m_label = "ThreeSpadesIsStrong", .m_auction = "1H 2H P 2NT P", .m_call = "3S", .m_ours = kMichaels,
     .m_gameForcing = true, .m_alternatives = {"TP 18-37 HCP 15-37 S 6-13 shown S"}},
    {.m_label = "ThreeSpadesOverABidIsWeak", .m_auction = "1H 2H P 2NT 3H", .m_call = "3S", .m_ours = kMichaels,
     .m_alternatives = {"HCP 0-14 S 6-13 shown S"}},
    {.m_label = "MichaelsDoubleIsForPenalty", .m_auction = "1H 2H 3H P P", .m_call = "X", .m_ours = kMichaels,
     .m_code = 25, .m_explanation = 8, .m_alternatives = {"HCP 15-37"}},
    // Over their bid the weak hand names the minor at the five level, the
    // strong one bids it to game.
    {.m_label = "MinorAnswerAtTheFiveLevel", .m_auction = "1H 2H P 2NT 4H", .m_call = "5D", .m_ours = kMichaels,
     .m_alternatives = {"HCP 0-14 D 5-13 shown D", "HCP 15-37 D 5-13 shown D"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Responses, UnusualReading, testing::ValuesIn(kResponseReadings), test::CaseName<TUnusualCase>);
// The prefix keeps these tests apart from the Responses ones, which run the same body; googletest
// wants a different prefix for each instantiation of a class, and unique names from CaseName
// within one table.
INSTANTIATE_TEST_SUITE_P(Rebids, UnusualReading, testing::ValuesIn(kRebidReadings), test::CaseName<TUnusualCase>);

// Tests the gate alone, with no hand and no call to read. Three things must hold together: the
// overcall is a two-suiter, the pair has the slot for that very overcall switched on, and the
// auction has not gone past North's first rebid.
TEST(UnusualChart, AppliesOnlyAfterATwoSuiterOfAPartnershipThatPlaysOne)
{
    struct TCase {
        std::string m_auction;
        TSlots m_ours;
        bool m_applies;
    };
    // The first three rows reach South's answer, North's rebid and the answer to a cue-bid. The
    // same 1H 2NT P is then refused with only Michaels on and with no slot set. In the last row
    // seven calls have been made, so it is South's second turn, which lies beyond the auctions
    // this chart takes.
    const TCase cases[] = {
        {"1H 2NT P", kUnusual, true},     {"1H 2NT P 3C P", kUnusual, true}, {"1H 2H P", kBoth, true},
        {"1H 2NT P", kMichaels, false},   {"1H 2NT P", {}, false},           {"1H 1S P", kBoth, false},
        {"1H 2NT P 3C P 3H P", kUnusual, false},
    };
    for (const TCase& c : cases) {
        const TUnusualCase setup{.m_auction = c.m_auction, .m_ours = c.m_ours};
        // A new bench for each row, so that the calls and slots of one cannot reach the next. West
        // deals, matching the WEST of the case type, which makes the first call of each auction
        // the opening.
        test::CChartBench bench(WEST);
        // The snapshot has to be built for the seat returned here: South's after three calls,
        // North's after five.
        const TPlayer seat = test::SetUpDefence(bench, setup);
        // Comes after the setup because part of a snapshot is copied at construction and would
        // miss calls made later.
        CUnusualSnapshot snapshot(bench.mAuctionSituation(seat));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies) << c.m_auction;
    }
}

class UnusualTree : public testing::TestWithParam<TUnusualCase> {};

// The path is compared as well as the call, as neither fixes the other: 432.32.Q32.K5432 after 1S
// 2NT P takes nyny twice, yet bids 5C not vulnerable and 4C vulnerable. In the rows below the
// first letter is y after a Michaels cue-bid and n after the unusual notrump, the second y for
// South's answer and n for North's rebid. In South's answers the third is y when East has bid, as
// in 1C 2C 2D with path yyyy.
TEST_P(UnusualTree, ChoosesTheCallByItsPath)
{
    const TUnusualCase& c = GetParam();
    const test::TChosen chosen = test::ChooseFor(c);
    // The chart's name is passed separately because the rows hold only call and path, and they all
    // expect the same chart.
    test::ExpectChosen(chosen, "Unusual", c);
}

// clang-format off
const TUnusualCase kTreeCases[] = {
    // Five clubs and three diamonds facing the unusual notrump over 1S.
    {.m_label = "UnusualFitNotVulnerableGame", .m_auction = "1S 2NT P", .m_hand = "432.32.Q32.K5432",
     .m_call = "5C", .m_path = "nyny", .m_ours = kUnusual},
    {.m_label = "UnusualFitVulnerableFourLevel", .m_auction = "1S 2NT P", .m_hand = "432.32.Q32.K5432",
     .m_call = "4C", .m_path = "nyny", .m_ours = kUnusual, .m_weVulnerable = true},
    {.m_label = "UnusualFifteenHcpGame", .m_auction = "1S 2NT P", .m_hand = "A32.K2.Q32.AQ432", .m_call = "5C",
     .m_path = "nyny", .m_ours = kUnusual, .m_weVulnerable = true},
    {.m_label = "UnusualOverFourSpadesPassesWithoutANineCardFit", .m_auction = "1S 2NT 4S",
     .m_hand = "K432.Q32.Q32.432", .m_call = "P", .m_path = "nyyn", .m_ours = kUnusual},
    {.m_label = "UnusualNoFitLongerSuit", .m_auction = "1S 2NT P", .m_hand = "KQ432.AJ32.32.32", .m_call = "3C",
     .m_path = "nynn", .m_ours = kUnusual},
    // The unusual notrump bidder's rebid.
    {.m_label = "DoubledAndLeftInRunsToTheLongerMinor", .m_auction = "1H 2NT X P P", .m_hand = "2.32.KQ432.QJ432",
     .m_call = "3C", .m_path = "nnyn", .m_ours = kUnusual},
    {.m_label = "PartnersDoubleLeavesTheStrongRebidPass", .m_auction = "1H 2NT 3H X P",
     .m_hand = "2.A2.AKQ32.AKJ32", .m_call = "P", .m_path = "nnnn", .m_ours = kUnusual},
    {.m_label = "PartnersRedoubleLeavesTheStrongRebidPass", .m_auction = "1H 2NT X XX P",
     .m_hand = "2.A2.AKQ32.AKJ32", .m_call = "P", .m_path = "nnnn", .m_ours = kUnusual},
    // 19 HCP: on the way to slam, the ace of the opener's suit.
    {.m_label = "StrongRebidCueBidsAControl", .m_auction = "1H 2NT P 3D P", .m_hand = "2.A2.AKQ32.AKJ32",
     .m_call = "3H", .m_path = "nnnn", .m_ours = kUnusual},
    {.m_label = "StrongRebidRaisesPartnersChoice", .m_auction = "1H 2NT P 3D P", .m_hand = "2.32.AKQ32.AKJ32",
     .m_call = "4D", .m_path = "nnnn", .m_ours = kUnusual},
    // Partner's Michaels.
    {.m_label = "MichaelsFitTwoSpades", .m_auction = "1H 2H P", .m_hand = "432.432.AK32.KJ2", .m_call = "2S",
     .m_path = "yyny", .m_ours = kMichaels},
    {.m_label = "MichaelsNoFitAsksForTheMinor", .m_auction = "1H 2H P", .m_hand = "32.432.KQ32.K432",
     .m_call = "2NT", .m_path = "yynn", .m_ours = kMichaels},
    {.m_label = "MichaelsInterferenceFifteenHcpGame", .m_auction = "1C 2C 2D", .m_hand = "32.AK2.AQ32.Q432",
     .m_call = "4H", .m_path = "yyyy", .m_ours = kMichaels},
    // The Michaels bidder's rebid.
    {.m_label = "MichaelsDoubledAndLeftInStrongRedoubles", .m_auction = "1C 2C X P P", .m_hand = "AKJ32.AQJ32.K2.2",
     .m_call = "XX", .m_path = "ynnn", .m_ours = kMichaels},
    {.m_label = "MichaelsMinorAskAnsweredWeak", .m_auction = "1H 2H P 2NT P", .m_hand = "KQ432.2.QJ432.32",
     .m_call = "3D", .m_path = "ynny", .m_ours = kMichaels},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tree, UnusualTree, testing::ValuesIn(kTreeCases), test::CaseName<TUnusualCase>);

} // namespace
