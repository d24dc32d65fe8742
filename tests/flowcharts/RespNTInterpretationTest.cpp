// What the responder's call shows after partner's notrump, as the
// notrump-response chart reads it. Partner shows 15-17 HCP (16-18 total
// points) unless a case says otherwise, so H = P = 15.

#include "flowcharts/RespNT/RespNT.h"
#include "model/Call.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/RespNTTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using test::TSlots;

using test::WithTransfers;

// The slots are appended after the system and the Jacoby entry, and the set-up applies them in
// that order. Calling it with no argument gives the same slots as the default of TRespNTAuction.
// The cases write it out only because aggregate initialization is positional: to reach the
// opponents' slots or partner's range, the member before them has to be filled.
TSlots TwoOverOne(test::TSlotList slots = {})
{
    return WithTransfers("TWO_OVER_ONE", slots);
}

// Handed to East-West as the third member of an auction, where it makes their double of 1NT
// natural. The runout cases need this, because a runout is read only against a natural double and
// the opponents' profile settles that.
const TSlots kNatural = TwoOverOne({{"DEFENSE_TO_1NT", "NATURAL_MEANING"}});
// East-West's slots when they open 2H and North overcalls 2NT, so their opening is a weak two.
const TSlots kWeakTwos = TwoOverOne({{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
// North-South's own slots, unlike the two sets above: it stands second in an auction, not third.
const TSlots kLebensohl = TwoOverOne({{"LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"}});

// One call and the whole reading expected of it. The tables fill it by position and leave off
// trailing members, so a new member belongs at the end, with a default that suits the existing
// rows.
struct TReadingCase {
    std::string m_label;
    // Must leave South to call. Partner's range is 15-17 HCP unless the last two members are
    // given, as in the 2NT opening cases with 20 and 21.
    test::TRespNTAuction m_auction;
    std::string m_call;
    // Both codes are compared in every case. A zero, written or left to the default, is an
    // expectation and does not mean that the code goes unchecked.
    int m_code = 0;
    int m_secondCode = 0;
    // The two flags are separate and are not set together in these tables. Stayman over 1NT
    // expects true and false, while Stayman over a 2NT opening, which forces to game, expects
    // false and true.
    bool m_forcing = false;
    bool m_gameForcing = false;
    // One text for each kind of hand the call may show: HelvicRedoubleOneSuiter lists four, one
    // for each long suit. A case that gives no list is still compared, against this default of one
    // element.
    std::vector<std::string> m_alternatives = {""};
};

// GoogleTest finds this by argument-dependent lookup and prints the label where it would otherwise
// dump the bytes of the struct. It therefore has to stay in the namespace of TReadingCase.
std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

class RespNTReading : public testing::TestWithParam<TReadingCase> {};

// Each row is read by the chart itself, without the engine's registry. South gets no hand, so the
// reading rests on the auction and the two profiles alone.
TEST_P(RespNTReading, ShowsTheHandTypesOfTheCall)
{
    const TReadingCase& c = GetParam();
    // The dealer is counted back from South by the number of calls. "1NT:1 P" has two, so North
    // deals; "1H:1 1NT P" has three, so West deals and the 1NT falls to North. This matters
    // because the set-up gives partner's range only to notrump bids made in North's seat.
    test::CChartBench bench(test::DealerBeforeSouth(c.m_auction));
    test::SetUpSouthToRespond(bench, c.m_auction);
    // Taken after the set-up, since the situation has to hold the conventions and the calls made
    // so far.
    CRespNTSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    // Fatal on purpose: a reading from a chart that does not cover the auction would only add
    // misleading failures below.
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    // The call is only interpreted and not added to the auction, so the table still stands at
    // South's turn.
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    // Checked by itself because the text compared next carries no call.
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    // Comparing one combined value shows every differing part in a single failure. The extra
    // parentheses are needed: without them the preprocessor would split the braced list at its
    // commas into further macro arguments.
    EXPECT_EQ(test::ReadingText(reading),
              (test::TReadingText{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
}

// The label becomes the last part of the test's name, as in
// OneNotrump/RespNTReading.ShowsTheHandTypesOfTheCall/JacobyToHearts. GoogleTest therefore wants
// labels made of letters, digits and underscores, and unique within each table.
std::string CaseName(const testing::TestParamInfo<TReadingCase>& info)
{
    return info.param.m_label;
}

// clang-format off
const TReadingCase kFirstRuleCases[] = {
    {"GerberOver1NT", {"1NT:1 P"}, "4C", 16, 16},
    {"GerberOverTheirBid", {"1NT:1 3S", kLebensohl}, "4C", 16, 16},
    {"GerberOver2NT", {"2NT:1 P", TwoOverOne(), {}, 20, 21}, "4C", 16, 16},
    {"GerberOver3NT", {"3NT:1 P", TwoOverOne(), {}, 25, 27}, "4C", 16, 16},
    {"FourClubsOver3NTAcol", {"3NT:1 P", WithTransfers("ACOL"), {}, 25, 27}, "4C", 23, 5, false, false, {"HCP 0-9"}},
    {"FourClubsOver3NTLaMajeure", {"3NT:1 P", WithTransfers("LA_MAJEURE"), {}, 25, 27}, "4C", 23, 5, false, false, {"HCP 0-9"}},
    {"ForumDFourDiamonds", {"1NT:1 P", WithTransfers("FORUM_D", {{"TEXAS_TRANSFERS", "IS_OFF"}})}, "4D", 148, 179, false, true,
     {"TP 10-37 H 5-13 S 5-13"}},
    {"ForumDFourDiamondsBeforeLebensohl",
     {"1NT:1 2H", WithTransfers("FORUM_D", {{"TEXAS_TRANSFERS", "IS_OFF"}, {"LEBENSOHL_RESPONSES_TO_1NT", "IS_ON"}})}, "4D",
     148, 179, false, true, {"TP 10-37 H 5-13 S 5-13"}},
    {"MinorSuitStayman", {"1NT:1 P", TwoOverOne({{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_STAYMAN_CONVENTION"}})}, "2S",
     62, 84, true, false, {"TP 9-37 C 4-13 D 4-13"}},
    {"MinorSuitTransferToDiamonds",
     {"1NT:1 P", TwoOverOne({{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE"}})}, "2NT", 135,
     164, true, false, {"D 6-13 shown D"}},
    {"MinorSuitTransferToDiamondsWithoutSuperAcceptance",
     {"1NT:1 P", TwoOverOne({{"ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE"}})}, "3C", 135,
     164, true, false, {"D 6-13 shown D"}},
    // A weak hand by its HCP, as the tree relays it (a long minor brings
    // distribution points).
    {"RelayToThreeClubs", {"1NT:1 P", TwoOverOne({{"ONE_NT_MINOR_RESPONSES", "TWO_SPADES_RELAY_TO_3C"}})}, "2S", 123,
     152, true, false, {"HCP 0-7"}},
    {"RelayToThreeClubsOver2NT",
     {"2NT:1 P", TwoOverOne({{"ONE_NT_MINOR_RESPONSES", "TWO_SPADES_RELAY_TO_3C"}}), {}, 20, 21}, "3S", 123, 152, true,
     false, {"HCP 0-2"}},
};

// Several rows are pairs that differ in one slot, so that the slot is seen to change the reading:
// the double of 2H is 25 and 8 without Lebensohl, 53 and 79 with it. In competition the ranges
// follow from partner's minimum of 15. After 2H, 24 or 25 together leaves 9-10 HCP for 2NT and 0-8
// for the pass; after 3C the pass takes in 25 as well and reaches 10.
const TReadingCase k1NTCases[] = {
    {"JacobyToHearts", {"1NT:1 P"}, "2D", 32, 48, true, false, {"H 5-13 shown H"}},
    {"NaturalTwoDiamondsOverAnOvercallWithoutSystems",
     {"1H:1 1NT P", TwoOverOne({{"SYSTEMS_AFTER_1NT_OVERCALL", "IS_OFF"}})}, "2D", 2, 0, false, false,
     {"HCP 0-7 D 5-13 shown D"}},
    {"JacobyOverAnOvercallWithSystems", {"1H:1 1NT P", TwoOverOne({{"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}})}, "2D",
     32, 48, true, false, {"H 5-13 shown H"}},
    {"TexasToHearts", {"1NT:1 P", TwoOverOne({{"TEXAS_TRANSFERS", "IS_ON"}})}, "4D", 38, 47, true, false,
     {"TP 9-14 H 6-13 shown H"}},
    {"Stayman", {"1NT:1 P", TwoOverOne({{"RESPONSE_OF_2C_TO_1NT", "STAYMAN_CONVENTION"}})}, "2C", 12, 49, true},
    {"ExtendedStayman", {"1NT:1 P", TwoOverOne({{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}})}, "2C", 12, 49, true,
     false, {"HCP 8-37"}},
    // Weak by the HCP: the tree passes weak hands with a long minor, or six
    // or seven cards in one major and four in the other.
    {"PassUndisturbed", {"1NT:1 P"}, "P", 0, 0, false, false, {"HCP 0-7"}},
    {"Invitational2NT", {"1NT:1 P"}, "2NT", 8, 0, false, false, {"HCP 8-9 shown NT"}},
    {"FiveNotrumpAboveSixNotrump", {"1NT:1 P"}, "5NT", 8, 0, true, false, {"HCP 19-21 shown NT"}},
    {"SixNotrump", {"1NT:1 P"}, "6NT", 8, 0, false, false, {"HCP 17-19 shown NT"}},
    {"ForumDDiamondTransferOverTheirSpades",
     {"1S:1 1NT P", WithTransfers("FORUM_D", {{"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}})}, "2C", 145, 164, true, false,
     {"D 6-13 shown D"}},
    {"ForumDStaymanBelowTheirSpades", {"1S:1 1NT P", WithTransfers("FORUM_D", {{"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}})},
     "2H", 12, 49, true, false, {"HCP 8-37 H 4-4", "TP 11-37 H 4-4"}},
    {"ForumDStaymanInTheirSpadesWithoutSystems",
     {"1S:1 1NT P", WithTransfers("FORUM_D", {{"SYSTEMS_AFTER_1NT_OVERCALL", "IS_OFF"}})}, "2S", 12, 49, true, false,
     {"HCP 8-37 H 4-4", "TP 11-37 H 4-4"}},
    // Over a bid on the right the tree competes from 24 HCP together: 2NT
    // with 24 or 25, and a pass below that (or with 25 over a bid from 2NT
    // up, with any strength over 3NT or more); a double is for penalty.
    {"PassOverTheirBid", {"1NT:1 2H"}, "P", 0, 0, false, false, {"HCP 0-8"}},
    {"PassOverTheirThreeLevelBid", {"1NT:1 3C"}, "P", 0, 0, false, false, {"HCP 0-10"}},
    {"PassOverTheir3NT", {"1NT:1 3NT"}, "P", 0, 0},
    {"TwoLevelSuitOverTheirBid", {"1NT:1 2H"}, "2S", 0, 0, false, false, {"HCP 0-8 S 5-13 shown S"}},
    {"InvitationOverTheirBid", {"1NT:1 2H"}, "2NT", 0, 0, false, false, {"HCP 9-10"}},
    {"DoubleOverTheirBid", {"1NT:1 2H"}, "X", 25, 8},
    {"ThreeSpadesOverTheirBid", {"1NT:1 2H"}, "3S", 0, 0, false, false, {"HCP 8-37 S 5-13 shown S"}},
    // Lebensohl's chart reads every call after their 2C to 3S (their bids
    // here show four cards, not one long suit).
    {"LebensohlReadsTheDouble", {"1NT:1 2H", kLebensohl}, "X", 53, 79, false, false, {"HCP 8-9"}},
    {"LebensohlReadsTheBidsOverTheir2NT", {"1NT:1 2NT", kLebensohl}, "3C", 53, 0, true, false,
     {"HCP 10-37 C 5-13 shown C"}},
    {"LebensohlReadsTheThreeLevel", {"1NT:1 3S", kLebensohl}, "3NT", 8, 0, false, false, {"HCP 10-15"}},
    {"NoLebensohlOverTheir3NT", {"1NT:1 3NT", kLebensohl}, "X", 25, 8},
};

// With exit transfers each call shows the suit above it: the redouble clubs, 2C diamonds, 2D
// hearts and 2H spades. The last row keeps our slots and changes only theirs, which turns 2D from
// 172 and 221 into 32 and 48.
const TReadingCase kRunoutCases[] = {
    {"ExitTransferRedoubleShowsClubs", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNatural},
     "XX", 172, 221, false, false, {"HCP 0-7 C 5-13 D 0-3 H 0-3 S 0-3"}},
    {"ExitTransferTwoClubsShowsDiamonds",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNatural}, "2C", 172, 221, false, false,
     {"HCP 0-7 C 0-3 D 5-13 H 0-3 S 0-3"}},
    {"ExitTransferTwoDiamondsShowsHearts",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNatural}, "2D", 172, 221, false, false,
     {"HCP 0-7 C 0-3 D 0-3 H 5-13 S 0-3"}},
    {"ExitTransferTwoHeartsShowsSpades",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNatural}, "2H", 172, 221, false, false,
     {"HCP 0-7 C 0-3 D 0-3 H 0-3 S 5-13"}},
    {"ExitTransferPassStrongOrTwoSuited",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNatural}, "P", 171, 220, false, false,
     {"HCP 6-37", "HCP 0-7 H 4-13 S 4-13", "HCP 0-7 C 4-13 D 4-13", "HCP 0-7 C 4-13 H 4-13", "HCP 0-7 C 4-13 S 4-13",
      "HCP 0-7 D 4-13 H 4-13", "HCP 0-7 D 4-13 S 4-13"}},
    {"HelvicRedoubleOneSuiter", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNatural}, "XX", 173,
     222, false, false,
     {"HCP 0-7 C 0-3 D 0-3 H 0-3 S 5-13", "HCP 0-7 C 5-13 D 0-3 H 0-3 S 0-3", "HCP 0-7 C 0-3 D 5-13 H 0-3 S 0-3",
      "HCP 0-7 C 0-3 D 0-3 H 5-13 S 0-3"}},
    {"HelvicTwoSpadesSpadesAndClubs", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNatural}, "2S",
     176, 218, false, false, {"HCP 0-7 C 4-13 S 4-13"}},
    {"HelvicPass", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNatural}, "P", 171, 220, false,
     false, {"HCP 6-37", "HCP 0-7 C 4-13 H 4-13", "HCP 0-7 D 4-13 S 4-13"}},
    {"DontRunoutsPassToPlay", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "DONT_RUNOUTS"}}), kNatural}, "P", 0, 0,
     false, false, {"TP 6-37"}},
    {"DontRunoutsTwoClubs", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "DONT_RUNOUTS"}}), kNatural}, "2C", 177, 218,
     false, false, {"HCP 0-7 C 4-13 S 4-13", "HCP 0-7 C 4-13 D 4-13", "HCP 0-7 C 4-13 H 4-13"}},
    {"DontRunoutsTwoSpadesNatural", {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "DONT_RUNOUTS"}}), kNatural}, "2S", 0,
     0, false, false, {"HCP 0-7 C 0-3 D 0-3 H 0-3 S 5-13"}},
    {"RedoubleMinorRunouts",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "REDOUBLE_MINOR_RUNOUTS"}}), kNatural}, "XX", 130, 158, false, false,
     {"TP 0-5"}},
    {"RedoubleMinorRunoutsPass",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "REDOUBLE_MINOR_RUNOUTS"}}), kNatural}, "P", 130, 0, false, false,
     {"H 0-4 S 0-4"}},
    {"StrengthRedoubleWithoutRunouts", {"1NT:1 X", TwoOverOne(), kNatural}, "XX", 27, 43, false, false, {"HCP 8-37"}},
    {"NaturalEscapeWithoutRunouts", {"1NT:1 X", TwoOverOne(), kNatural}, "2H", 0, 0, false, false,
     {"HCP 0-8 H 5-13 shown H"}},
    // Against an artificial double the runouts are off: 2D is Jacoby.
    {"JacobyOverTheirArtificialDouble",
     {"1NT:1 X", TwoOverOne({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), TwoOverOne({{"DEFENSE_TO_1NT", "DONT"}})}, "2D",
     32, 48, true, false, {"H 5-13 shown H"}},
};

// The same 3NT is read by two measures. Opposite the 20-21 opening it shows 3-10 HCP; opposite the
// overcall, which keeps the default 15-17, it shows 9-15, as 15 + 9 makes 24 together.
const TReadingCase kHigherNotrumpCases[] = {
    // After a 2NT opening the figures are the responder's own.
    {"ThreeNotrumpOverA2NTOpening", {"2NT:1 P", TwoOverOne(), {}, 20, 21}, "3NT", 8, 0, false, false,
     {"HCP 3-10 shown NT"}},
    {"FourHeartsOverA2NTOpening", {"2NT:1 P", TwoOverOne(), {}, 20, 21}, "4H", 2, 0, false, false,
     {"TP 3-37 H 6-13 shown H"}},
    {"JacobyOverA2NTOpening", {"2NT:1 P", TwoOverOne(), {}, 20, 21}, "3D", 32, 48, true, false, {"H 5-13 shown H"}},
    // From 3 HCP, as the tree bids it.
    {"StaymanOverA2NTOpening", {"2NT:1 P", TwoOverOne({{"RESPONSE_OF_2C_TO_1NT", "STAYMAN_CONVENTION"}}), {}, 20, 21},
     "3C", 12, 49, false, true, {"HCP 3-37"}},
    {"PuppetStayman", {"2NT:1 P", TwoOverOne({{"RESPONSE_OF_3C_TO_2NT", "PUPPET_STAYMAN"}}), {}, 20, 21}, "3C", 124,
     153, false, true, {"HCP 3-37"}},
    {"BothMajorsOverTheirBidAfterA2NTOpening", {"2NT:1 3H", TwoOverOne(), {}, 20, 21}, "4H", 0, 50, true, false,
     {"HCP 3-37 H 4-13 S 4-13"}},
    // After a 2NT overcall the same calls count against partner's range.
    {"ThreeNotrumpOverA2NTOvercall", {"2H:1 2NT P", TwoOverOne(), kWeakTwos}, "3NT", 8, 0, false, false,
     {"HCP 9-15 shown NT"}},
    {"PassOverTheirDoubleOfA2NTOvercall", {"2H:1 2NT X", TwoOverOne(), kWeakTwos}, "P", 0, 0, false, false,
     {"HCP 0-8 C 0-5 D 0-5 H 0-5 S 0-5"}},
    {"BothMajorsOverTheirThreeDiamonds", {"2H:1 2NT 3D", TwoOverOne(), kWeakTwos}, "4D", 0, 50, true, false,
     {"HCP 9-37 H 4-13 S 4-13"}},
    // After partner's 3NT as after any notrump: 6NT from 33 together, 5NT
    // from 35, forcing to 6NT and inviting 7NT.
    {"FiveNotrumpOver3NT", {"3NT:1 P", TwoOverOne(), {}, 25, 27}, "5NT", 0, 0, true, false, {"HCP 9-11"}},
    {"SixNotrumpOver3NT", {"3NT:1 P", TwoOverOne(), {}, 25, 27}, "6NT", 0, 0, false, false, {"HCP 7-9"}},
    {"GamblingThreeNotrumpPassAcol", {"3NT:1 P", WithTransfers("ACOL"), {}, 25, 27}, "P", 0, 0, false, false, {"HCP 10-37"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FirstRules, RespNTReading, testing::ValuesIn(kFirstRuleCases), CaseName);
// The four tables run through the same test body, and the first argument keeps their names apart
// and lets one table be filtered. It must differ for each instantiation of the fixture.
INSTANTIATE_TEST_SUITE_P(OneNotrump, RespNTReading, testing::ValuesIn(k1NTCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Runouts, RespNTReading, testing::ValuesIn(kRunoutCases), CaseName);
INSTANTIATE_TEST_SUITE_P(HigherNotrump, RespNTReading, testing::ValuesIn(kHigherNotrumpCases), CaseName);

// The engine asks the registered chart in the auctions it covers, as the
// table reads every call.
TEST(RespNTReadingThroughTheRegistry, ReadsTheResponseToA1NTOpening)
{
    // North deals because two calls come before South's, the seat DealerBeforeSouth would give.
    test::CChartBench bench(NORTH);
    test::SetUpSouthToRespond(bench, {"1NT:1 P"});
    // Unlike the cases above, this puts the call through the table, so the chart has to be found
    // first and its reading stored.
    bench.mInterpretCalls("2D");
    // The table counts calls from zero: 1NT is 0, the pass 1 and South's 2D 2. The entry holds
    // South's reading only after the call above.
    const CEngineCallInfo& reading = bench.m_table.m_callInfoTable[2];
    // The same code as in the JacobyToHearts row, which asks the chart directly.
    EXPECT_EQ(reading.m_meaningCode, 32);
    EXPECT_TRUE(reading.m_forcing);
    // The reading must also reach what the table holds about South. The bid names diamonds, but
    // the five cards shown are hearts.
    EXPECT_EQ(bench.m_table.m_shownMeanings[SOUTH].m_lengthRanges[HEARTS].m_min, 5);
}

} // namespace
