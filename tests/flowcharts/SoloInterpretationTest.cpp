// What a call of a player whose partner has only passed shows, as the Solo
// chart reads it.

#include "flowcharts/Solo/Solo.h"
#include "model/Call.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

// South's call after the auction (NaturalCalls.h), read by Solo itself.
struct TSoloReading {
    // Becomes the last part of the test's name through CaseName, so it must be non-empty, made of
    // letters and digits only, and unique within its array, or GoogleTest refuses the suite.
    std::string m_label;
    // Makes the first call of m_auction, and has to be chosen so that the turn comes to South
    // afterwards. With "1H:1" the dealer is EAST; with three calls, as in "1C:1 P 1H", it is WEST;
    // with four, as in "P 1H:1 P P", it is SOUTH again.
    TPlayer m_dealer;
    std::string m_auction;
    std::string m_call;
    // The first of the two codes compared. Both must match exactly, so a change to a meaning code
    // in the chart shows up here.
    int m_code;
    // Left at zero, this still checks something: the reading must then carry no second code. 1S
    // over 1H expects 20 and 0, while the jump to 2S expects 21 and 61.
    int m_secondCode = 0;
    bool m_forcing = false;
    // One line per alternative (MeaningText.h); none at all for a record
    // without alternatives.
    std::vector<std::string> m_alternatives = {};
    // Convention slots by name and value, set for North-South only. East-West keep what the bench
    // gives them, so a case cannot depend on a convention of the opponents.
    TSlots m_slots = {};
    // Applies to North-South only. It can move the limits of a reading: Forum D's 2C over 1C P 1NT
    // starts at TP 3 when not vulnerable and at TP 5 when vulnerable.
    bool m_weVulnerable = false;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter of a failed
// case. Without it the output would be a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const TSoloReading& c)
{
    return out << c.m_label;
}

// Replaces the default index in the test name, giving for instance
// FirstCall/SoloReading.ShowsWhatTheCallHolds/OneSpade. A case can then be filtered by label, and
// adding one in the middle of an array does not rename the others.
std::string CaseName(const testing::TestParamInfo<TSoloReading>& info)
{
    return info.param.m_label;
}

// Holds no state of its own: each case builds a fresh bench in the test body, so the cases can run
// alone or in any order.
class SoloReading : public testing::TestWithParam<TSoloReading> {};

// Sets up the table, makes the auction and asks the snapshot what South's call means. South is
// given no hand, because a reading rests on the auction, the call and the settings; the tree tests
// are the ones that start from a hand.
TEST_P(SoloReading, ShowsWhatTheCallHolds)
{
    const TSoloReading& c = GetParam();
    test::CChartBench bench(c.m_dealer);
    for (const auto& [slot, value] : c.m_slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    // Slots and vulnerability go in before the calls are made, so that whatever consults them from
    // here on finds the settings of this case.
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_weVulnerable;
    test::MakeNaturalCalls(bench, c.m_auction);
    // An assertion rather than an expectation: if the dealer and the number of calls do not fit,
    // the reading below would be taken for the wrong seat, so the case stops here.
    ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
    CSoloSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    // Checked on its own because the text compared below has no field for the call.
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    // The fourth field is expected false in every case. Alternatives must agree in number, order
    // and wording, so an empty list differs from a list with one empty line: after the own
    // Cappelletti 2C is doubled, X expects the former and XX the latter.
    EXPECT_EQ(test::ReadingText(reading),
              (test::TReadingText{c.m_code, c.m_secondCode, c.m_forcing, false, c.m_alternatives}));
}

// Copied into the m_slots of every case in kForumDCases, so it has to be defined before that
// array. The tree tests keep their own constant with the same two slots; a change to one does not
// reach the other.
const TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}, {"DELAYED_TWO_SUITER", "FORUM_D_TWO_SUITERS"}};

// clang-format off
// The first call over 1H on the right, without conventions: the level of a
// simple overcall sets its strength, a jump is weak, game is long; a pass
// may be strong when short in an unbid suit.
const TSoloReading kFirstCallCases[] = {
    {.m_label = "Pass", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "P", .m_code = 0,
     .m_alternatives = {"", "TP 15-37 C 0-2", "TP 15-37 D 0-2", "TP 15-37 S 0-2"}},
    {.m_label = "OneSpade", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "1S", .m_code = 20,
     .m_alternatives = {"TP 8-37 HCP 8-37 S 6-13 shown S", "TP 10-37 HCP 10-37 S 6-13 shown S", "TP 10-37 HCP 10-37 S 5-13 Shon 2-5 shown S", "TP 15-37 S 5-13 shown S"}},
    {.m_label = "TwoSpadesJump", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "2S", .m_code = 21, .m_secondCode = 61,
     .m_alternatives = {"TP 7-12 HCP 3-10 S 6-13 shown S"}},
    {.m_label = "TwoClubs", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "2C", .m_code = 20,
     .m_alternatives = {"TP 8-37 HCP 8-37 C 6-13 shown C", "TP 11-37 HCP 11-37 C 6-13 shown C", "TP 11-37 HCP 11-37 C 5-13 Chon 2-5 shown C", "TP 15-37 C 5-13 shown C"}},
    {.m_label = "ThreeClubsJump", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "3C", .m_code = 21, .m_secondCode = 61,
     .m_alternatives = {"TP 7-12 HCP 3-10 C 7-13 shown C"}},
    {.m_label = "FourSpades", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "4S", .m_code = 0,
     .m_alternatives = {"TP 10-37 PtX2 7-26 S 7-13 shown S"}},
    {.m_label = "OneNotrump", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"HCP 16-37"}},
    {.m_label = "TakeoutDouble", .m_dealer = EAST, .m_auction = "1H:1", .m_call = "X", .m_code = 24, .m_secondCode = 5,
     .m_alternatives = {"TP 11-37 C 3-13 D 3-13 S 3-13", "HCP 10-37 C 4-13 D 4-13 S 4-13"}},
    {.m_label = "TakeoutDoubleOfThreeHearts", .m_dealer = EAST, .m_auction = "3H:1", .m_call = "X", .m_code = 24,
     .m_secondCode = 5, .m_alternatives = {"TP 20-37 C 3-13 D 3-13 S 3-13"}},
    {.m_label = "DoubleOfThreeNotrumpIsForPenalty", .m_dealer = EAST, .m_auction = "3NT", .m_call = "X", .m_code = 25,
     .m_secondCode = 8, .m_alternatives = {""}},
    {.m_label = "SandwichNotrump", .m_dealer = WEST, .m_auction = "1C:1 P 1H", .m_call = "1NT", .m_code = 129,
     .m_secondCode = 157, .m_alternatives = {"TP 3-10 D 4-13 S 4-13 shown D S"},
     .m_slots = {{"SANDWICH_NOTRUMP", "IS_ON"}}},
};

// Forum D's two-suited calls over an opening and its response.
const TSoloReading kForumDCases[] = {
    {.m_label = "OverOneClubOneNotrump", .m_dealer = WEST, .m_auction = "1C:1 P 1NT", .m_call = "2C", .m_code = 146,
     .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 3-37 H 5-13 S 5-13"}, .m_slots = kForumD},
    {.m_label = "OverOneClubOneNotrumpVulnerable", .m_dealer = WEST, .m_auction = "1C:1 P 1NT", .m_call = "2C",
     .m_code = 146, .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 5-37 H 5-13 S 5-13"},
     .m_slots = kForumD, .m_weVulnerable = true},
    {.m_label = "OverOneHeartOneNotrump", .m_dealer = WEST, .m_auction = "1H:1 P 1NT", .m_call = "2H", .m_code = 146,
     .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 3-37 S 5-13 shown S"}, .m_slots = kForumD},
    // The suit shown over 1S is hearts, not the opponents' spades.
    {.m_label = "OverOneSpadeOneNotrumpShowsHearts", .m_dealer = WEST, .m_auction = "1S:1 P 1NT", .m_call = "2S",
     .m_code = 146, .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 3-37 H 5-13 shown H"},
     .m_slots = kForumD},
    {.m_label = "OpenersSuitOverTwoSuits", .m_dealer = WEST, .m_auction = "1H:1 P 2C", .m_call = "2H", .m_code = 146,
     .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 3-37 D 5-5 S 5-5"}, .m_slots = kForumD},
    {.m_label = "RespondersSuitIsNatural", .m_dealer = WEST, .m_auction = "1H:1 P 2C", .m_call = "3C", .m_code = 0,
     .m_alternatives = {"TP 11-37 C 6-13 shown C"}, .m_slots = kForumD},
    // No row for the double there: the first call's takeout double.
    {.m_label = "DoubleWithoutARow", .m_dealer = WEST, .m_auction = "1H:1 P 2C", .m_call = "X", .m_code = 24,
     .m_secondCode = 5, .m_alternatives = {"TP 11-37 D 4-13 S 4-13", "HCP 11-37 D 4-13 S 4-13"}, .m_slots = kForumD},
    {.m_label = "OverARaiseOfAMinor", .m_dealer = WEST, .m_auction = "1D:1 P 2D:3", .m_call = "X", .m_code = 146,
     .m_secondCode = 176, .m_forcing = true, .m_alternatives = {"TP 3-37 H 5-13 S 5-13"}, .m_slots = kForumD},
};

// The later calls.
const TSoloReading kLaterCases[] = {
    // After the own Cappelletti 2C, doubled: the double states nothing.
    {.m_label = "DoubleAfterOwnCappelletti", .m_dealer = EAST, .m_auction = "1NT:1 2C:35 P P X", .m_call = "X",
     .m_code = 0},
    {.m_label = "SuitAfterOwnCappelletti", .m_dealer = EAST, .m_auction = "1NT:1 2C:35 P P X", .m_call = "2H",
     .m_code = 0, .m_alternatives = {"H 6-13 shown H"}},
    {.m_label = "RedoubleAfterOwnCappelletti", .m_dealer = EAST, .m_auction = "1NT:1 2C:35 P P X", .m_call = "XX",
     .m_code = 0, .m_alternatives = {""}},
    // The own 1S doubled and passed round: the side would declare.
    {.m_label = "DoubleWhenDeclaring", .m_dealer = EAST, .m_auction = "1H:1 1S:20 X:24 P P", .m_call = "X",
     .m_code = 25, .m_secondCode = 8},
    {.m_label = "RedoubleWhenDeclaring", .m_dealer = EAST, .m_auction = "1H:1 1S:20 X:24 P P", .m_call = "XX",
     .m_code = 69, .m_alternatives = {""}},
    {.m_label = "RunningWhenDeclaring", .m_dealer = EAST, .m_auction = "1H:1 1S:20 X:24 P P", .m_call = "2C",
     .m_code = 69, .m_alternatives = {"C 4-13 shown C"}},
    // After the own overcall, the opponents stop low: a reopening double.
    {.m_label = "ReopeningDoubleAfterOwnBid", .m_dealer = EAST, .m_auction = "1H:1 1S:20 2H P P", .m_call = "X",
     .m_code = 119, .m_forcing = true, .m_alternatives = {"C 3-13 D 3-13 H 0-2"}},
    {.m_label = "NotrumpAfterOwnBidStatesNothing", .m_dealer = EAST, .m_auction = "1H:1 1S:20 2H P P", .m_call = "2NT",
     .m_code = 0, .m_alternatives = {""}},
    {.m_label = "NewSuitAfterOwnBid", .m_dealer = EAST, .m_auction = "1H:1 1S:20 2H P P", .m_call = "3C",
     .m_code = 2, .m_alternatives = {"C 4-13 shown C"}},
    // Balancing after two passes.
    {.m_label = "BalancingDouble", .m_dealer = SOUTH, .m_auction = "P 1H:1 P P", .m_call = "X", .m_code = 24,
     .m_secondCode = 4, .m_alternatives = {"TP 9-37 C 3-13 D 3-13 S 4-13"}},
    {.m_label = "BalancingSuit", .m_dealer = SOUTH, .m_auction = "P 1H:1 P P", .m_call = "1S", .m_code = 0,
     .m_alternatives = {"TP 9-37 S 5-13 shown S"}},
    {.m_label = "DelayedSuitBid", .m_dealer = SOUTH, .m_auction = "P 1H:1 P 2H:3", .m_call = "2S", .m_code = 20,
     .m_alternatives = {"TP 10-37 S 6-13 shown S", "HCP 7-37 S 6-13 shown S", "HCP 6-37 S 7-13 shown S", "HCP 5-37 S 8-13 shown S", "PtX2 9-26 S 6-13 shown S"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FirstCall, SoloReading, testing::ValuesIn(kFirstCallCases), CaseName);
// The prefix keeps these names apart from the other suites, so a label need only be unique within
// its own array.
INSTANTIATE_TEST_SUITE_P(ForumD, SoloReading, testing::ValuesIn(kForumDCases), CaseName);
// In each of these auctions South has already called, if only to pass, whereas the other two
// suites read South's first call.
INSTANTIATE_TEST_SUITE_P(LaterCalls, SoloReading, testing::ValuesIn(kLaterCases), CaseName);

} // namespace
