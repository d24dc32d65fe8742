// The 1C-1D complex: the strong 1C opener's rebid after partner's 1D, or
// after partner's pass, double or redouble over interference (P1C1D); and
// the 1D responder's second call after the opener's suit rebid
// (PRes1C1D). North opens 1C.

#include "flowcharts/P1C1D/P1C1D.h"
#include "flowcharts/PRes1C1D/PRes1C1D.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::TPrecisionCase;
using test::TSlots;

// Both notrump ranges are fixed because the opener's rebid is fitted around them. A 13-15 opening
// makes 16 the least for a balanced 1C, so the 1NT rebid reads 16-18 HCP. The 2NT rebid then reads
// 19-21, stopping one short of the 22-24 opening. The flat hands of 17, 21 and 25 points
// accordingly bid 1NT, 2NT and 3NT. Changing either slot moves these limits and the expected calls
// with them.
const TSlots k13To15 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_13_15"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_22_24"}};
// Differs from k13To15 in the 1NT range alone, so a different call on the same hand comes from
// that slot. The flat 25-point hand bids 2NT here and 3NT with 13-15. The step from 1NT to 2NT
// lies between 19 and 20 points here, which is why the table has a hand on each side of it.
const TSlots k12To14 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_22_24"}};
// Serves the reading table, where the 3NT rebid after 1C-1D shows 25-27 HCP with this slot. Its
// counterpart below gives the same call the same code, 8, so the point range is what tells the two
// agreements apart.
const TSlots kGambling = {{"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}};
// With this slot the 3NT rebid starts at 28 HCP instead of 25. Its range runs to 37, the most
// high-card points thirteen cards can hold (four aces, four kings, four queens and a jack), so a
// range ending there has no real upper limit.
const TSlots kNotGambling = {{"THREE_NT_OPENING", "BALANCED_25_PLUS_HCP"}};

// Takes the cases of both seats: North's rebids, with four calls before them, and South's second
// calls, with six. The fixture keeps no state, so everything a case needs has to stand in its row.
class P1C1DTree : public testing::TestWithParam<TPrecisionCase> {};

// The call is tested along with the path because one path can end in several calls. All six flat
// hands after 1C-1D take "ynny" and still bid 1NT, 2NT or 3NT, as the leaf weighs their points
// against the notrump ranges. A question added to a chart ahead of a leaf changes the path of each
// row that passes through it, even where the call stays the same.
TEST_P(P1C1DTree, ChoosesTheRebidByItsPath)
{
    const TPrecisionCase& c = GetParam();
    // The number of calls made tells whose turn it is. After "1C P 1D P" there are four and North,
    // the opener, is to bid; after "1C P 1D P 1H P" there are six and South is. Interference does
    // not upset this, since "1C X P P" also counts four. A longer auction would be taken for
    // PRes1C1D as well, so a row for North's third call, after eight, would need a case of its own
    // here.
    const std::string chart = test::AuctionTokens(c.m_auction).size() >= 6 ? "PRes1C1D" : "P1C1D";
    // ChoosePrecision is given the case but not the expected chart. The auction itself must
    // therefore lead to the right chart, and the name worked out above serves only for the
    // comparison.
    test::ExpectChosen(test::ChoosePrecision(c), chart, c);
}

// clang-format off
const TPrecisionCase kRebidCases[] = {
    // A balanced hand after 1C-1D: notrump by the 1NT range.
    {.m_label = "Flat17With13To15", .m_auction = "1C P 1D P", .m_hand = "AQ32.KJ4.K72.KJ2", .m_call = "1NT",
     .m_path = "ynny", .m_ours = k13To15},
    {.m_label = "Flat21With13To15", .m_auction = "1C P 1D P", .m_hand = "AQ32.AK4.K72.AJ2", .m_call = "2NT",
     .m_path = "ynny", .m_ours = k13To15},
    {.m_label = "Flat25With13To15", .m_auction = "1C P 1D P", .m_hand = "AKQ2.AK4.KQ2.KJ2", .m_call = "3NT",
     .m_path = "ynny", .m_ours = k13To15},
    {.m_label = "Flat19With12To14", .m_auction = "1C P 1D P", .m_hand = "AQ32.KJ4.KQ2.KJ2", .m_call = "1NT",
     .m_path = "ynny", .m_ours = k12To14},
    {.m_label = "Flat20With12To14", .m_auction = "1C P 1D P", .m_hand = "AQ32.AJ4.KQ2.KJ2", .m_call = "2NT",
     .m_path = "ynny", .m_ours = k12To14},
    {.m_label = "Flat25With12To14", .m_auction = "1C P 1D P", .m_hand = "AKQ2.AK4.KQ2.KJ2", .m_call = "2NT",
     .m_path = "ynny", .m_ours = k12To14},
    // Unbalanced: the cheapest bid in the long suit; a 4-4-4-1 a major.
    {.m_label = "FourFourFourOneWithHearts", .m_auction = "1C P 1D P", .m_hand = "AQ32.KJ42.AK72.2", .m_call = "1H",
     .m_path = "ynnnn"},
    {.m_label = "FourFourFourOneWithoutHearts", .m_auction = "1C P 1D P", .m_hand = "AQ32.2.AK72.KJ42", .m_call = "1S",
     .m_path = "ynnnn"},
    // Over the opponents' interference.
    {.m_label = "PartnerPassedCueBidWithTwentyThree", .m_auction = "1C 1H P P", .m_hand = "AK32.KQ2.AKJ2.K2",
     .m_call = "2H", .m_path = "ny"},
    {.m_label = "PartnerPassedOverDoubleRedoubles", .m_auction = "1C X P P", .m_hand = "KJ32.AQ2.AK2.KQ2",
     .m_call = "XX", .m_path = "ny"},
    {.m_label = "DoubleOverOneDiamondRedoubleWithTwentyTwo", .m_auction = "1C P 1D X", .m_hand = "KJ32.AQ2.AK2.KQ2",
     .m_call = "XX", .m_path = "yyy"},
    {.m_label = "DoubleOverOneDiamondFiveSpades", .m_auction = "1C P 1D X", .m_hand = "AKJ32.K2.A32.K32",
     .m_call = "1S", .m_path = "yyy"},
};

// PRes1C1D: North 1C, South 1D, North's suit rebid, South again.
const TPrecisionCase kResponderCases[] = {
    {.m_label = "FourFourFourOneSingletonHeart", .m_auction = "1C P 1D P 1H P", .m_hand = "AQ32.2.K432.T432",
     .m_call = "2NT", .m_path = "y"},
    {.m_label = "ThreeHeartsOnePoint", .m_auction = "1C P 1D P 1H P", .m_hand = "J32.432.5432.432", .m_call = "P",
     .m_path = "nny"},
    {.m_label = "ThreeHeartsThreePoints", .m_auction = "1C P 1D P 1H P", .m_hand = "Q32.J32.5432.432", .m_call = "2H",
     .m_path = "nny"},
    {.m_label = "ThreeHeartsSixPoints", .m_auction = "1C P 1D P 1H P", .m_hand = "Q32.K32.J432.432", .m_call = "3H",
     .m_path = "nny"},
    {.m_label = "FourSpadesOverOneHeart", .m_auction = "1C P 1D P 1H P", .m_hand = "Q432.32.K432.J32", .m_call = "1S",
     .m_path = "nnnny"},
    {.m_label = "SpadeAceAfterThreeHearts", .m_auction = "1C P 1D P 3H P", .m_hand = "A432.32.5432.432",
     .m_call = "3S", .m_path = "nyn"},
    {.m_label = "ClubAceAfterThreeHearts", .m_auction = "1C P 1D P 3H P", .m_hand = "5432.32.5432.A32",
     .m_call = "4C", .m_path = "nyn"},
    {.m_label = "NoControlAfterThreeHearts", .m_auction = "1C P 1D P 3H P", .m_hand = "5432.32.5432.432",
     .m_call = "4H", .m_path = "nyn"},
    {.m_label = "NegativeAfterTwoSpades", .m_auction = "1C P 1D P 2S P", .m_hand = "32.Q432.J5432.32",
     .m_call = "3C", .m_path = "nyyn"},
    {.m_label = "GameRaiseOfTwoSpadesWithFewPoints", .m_auction = "1C P 1D P 2S P", .m_hand = "432.Q432.J432.32",
     .m_call = "4S", .m_path = "nyyy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OpenersRebid, P1C1DTree, testing::ValuesIn(kRebidCases), test::CaseName<TPrecisionCase>);
// The prefix keeps the two tables apart under one fixture. GoogleTest requires the names that
// CaseName returns to be unique within an instantiation and to consist of letters, digits and
// underscores, so a new row must not repeat a name already in its table.
INSTANTIATE_TEST_SUITE_P(RespondersRebid, P1C1DTree, testing::ValuesIn(kResponderCases),
                         test::CaseName<TPrecisionCase>);

// A fixture of its own, because a TEST_P body runs for every value instantiated on its fixture.
// The reading rows carry neither a hand nor a path, so they could not go through the choosing test
// above.
class P1C1DReading : public testing::TestWithParam<TPrecisionCase> {};

// Works in the opposite direction to the tree test: from the auction and a given call to the hands
// that call describes. Each string in m_alternatives is one such kind of hand. The 1S rebid has
// two, five or more spades, or exactly four with one to four cards in each other suit; the second
// covers the 4-4-4-1 hand that bids 1S in the tree test.
TEST_P(P1C1DReading, ShowsWhatTheCallHolds)
{
    const TPrecisionCase& c = GetParam();
    // The same count as in the tree test, and the two must stay in step. The snapshot class is a
    // template argument, fixed at compile time, so it takes two separate calls where the tree test
    // merely picks a name. The call being read stands in m_call, not in the auction, and does not
    // add to the count.
    if (test::AuctionTokens(c.m_auction).size() >= 6)
        test::ExpectReading(test::ReadPrecision<CPRes1C1DSnapshot>(c), c);
    else
        test::ExpectReading(test::ReadPrecision<CP1C1DSnapshot>(c), c);
}

// Starts with a space because it is appended to a point range, as in "TP 16-19 HCP 16-18". It must
// be defined above the table: globals in one source file are initialised in order, and the rows
// join it to their text while the table is being built. Two to five cards in each suit admit a
// 5-3-3-2 hand but no singleton and no six-card suit.
const std::string kBalancedFive = " C 2-5 D 2-5 H 2-5 S 2-5 shown NT";

// clang-format off
const TPrecisionCase kRebidReadings[] = {
    {.m_label = "PassShowsNothing", .m_auction = "1C P 1D P", .m_call = "P"},
    {.m_label = "ThreeNotrumpGambling", .m_auction = "1C P 1D P", .m_call = "3NT", .m_ours = kGambling, .m_code = 8,
     .m_alternatives = {"TP 25-28 HCP 25-27" + kBalancedFive}},
    {.m_label = "ThreeNotrumpNotGambling", .m_auction = "1C P 1D P", .m_call = "3NT", .m_ours = kNotGambling,
     .m_code = 8, .m_alternatives = {"TP 28-37 HCP 28-37" + kBalancedFive}},
    {.m_label = "OneNotrumpTableB", .m_auction = "1C P 1D P", .m_call = "1NT", .m_ours = k13To15, .m_code = 8,
     .m_alternatives = {"TP 16-19 HCP 16-18" + kBalancedFive}},
    {.m_label = "TwoNotrumpBelowTheTwoNotrumpOpening", .m_auction = "1C P 1D P", .m_call = "2NT", .m_ours = k13To15,
     .m_code = 8, .m_alternatives = {"TP 19-22 HCP 19-21" + kBalancedFive}},
    {.m_label = "TwoNotrumpAboveTheTwoNotrumpOpening", .m_auction = "1C P 1D P", .m_call = "2NT",
     .m_ours = {{"ONE_NT_OPENING_RANGE", "ONE_NT_13_15"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_19_21"}}, .m_code = 8,
     .m_alternatives = {"TP 22-25 HCP 22-24" + kBalancedFive}},
    // The two-notrump range starts below the base (20 with 14-16): the
    // rebid shows the hands above that range.
    {.m_label = "TwoNotrumpRangeBelowTheBase", .m_auction = "1C P 1D P", .m_call = "2NT",
     .m_ours = {{"ONE_NT_OPENING_RANGE", "ONE_NT_14_16"}, {"TWO_NT_OPENING_RANGE", "TWO_NT_19_20"}}, .m_code = 8,
     .m_alternatives = {"TP 21-25 HCP 21-24" + kBalancedFive}},
    {.m_label = "NewSuit", .m_auction = "1C P 1D P", .m_call = "1S", .m_code = 2,
     .m_alternatives = {"S 5-13 shown S", "C 1-4 D 1-4 H 1-4 S 4-4 shown S"}},
    {.m_label = "NewSuitTwoClubs", .m_auction = "1C P 1D P", .m_call = "2C", .m_code = 2,
     .m_alternatives = {"C 5-13 shown C"}},
    {.m_label = "JumpInAMajor", .m_auction = "1C P 1D P", .m_call = "2H", .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"TP 22-37 HCP 22-37 H 5-13 shown H", "HCP 20-37 PtX2 17-26 H 5-13 shown H"}},
    {.m_label = "ThreeLevelMinor", .m_auction = "1C P 1D P", .m_call = "3D", .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"PtX2 10-26 D 7-13 shown D"}},
    {.m_label = "ThreeLevelMajor", .m_auction = "1C P 1D P", .m_call = "3S", .m_forcing = true, .m_gameForcing = true,
     .m_alternatives = {"PtX2 10-26 S 6-13 shown S"}},
    // Over interference after 1D.
    {.m_label = "RedoubleOverTheirDouble", .m_auction = "1C P 1D X", .m_call = "XX", .m_code = 27, .m_forcing = true,
     .m_alternatives = {"TP 22-37 HCP 22-37"}},
    {.m_label = "CueBid", .m_auction = "1C P 1D 1H", .m_call = "2H", .m_code = 9, .m_forcing = true,
     .m_alternatives = {"TP 22-37 HCP 22-37"}},
    {.m_label = "TakeOutDouble", .m_auction = "1C P 1D 1H", .m_call = "X", .m_code = 24,
     .m_alternatives = {"C 3-13 D 3-13 S 3-13"}},
    {.m_label = "PenaltyDoubleOfTwoNotrump", .m_auction = "1C P 1D 2NT", .m_call = "X", .m_code = 25},
    {.m_label = "NotrumpOverInterference", .m_auction = "1C P 1D 1H", .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"TP 16-37 HCP 16-37" + kBalancedFive}},
    {.m_label = "SuitAtTheSameLevel", .m_auction = "1C P 1D 1H", .m_call = "1S", .m_alternatives = {"S 5-13 shown S"}},
    {.m_label = "CheapestSuitAboveTheLevel", .m_auction = "1C P 1D 1H", .m_call = "2D",
     .m_alternatives = {"D 5-13 shown D"}},
    {.m_label = "CheapestSuitOverTheirDouble", .m_auction = "1C P 1D X", .m_call = "1S",
     .m_alternatives = {"S 5-13 shown S"}},
    {.m_label = "JumpOverInterference", .m_auction = "1C P 1D 1H", .m_call = "3D", .m_forcing = true,
     .m_alternatives = {"TP 22-37 HCP 22-37 D 6-13 shown D", "PtX2 20-26 D 7-13 shown D"}},
    // After partner's pass or double.
    {.m_label = "NegativeDoubleAfterPartnersPass", .m_auction = "1C 1H P P", .m_call = "X", .m_code = 26,
     .m_forcing = true, .m_alternatives = {"C 3-13 D 3-13 S 3-13"}},
    {.m_label = "OneLevelSuitAfterPassIsStrongOrLong", .m_auction = "1C 1D P P", .m_call = "1H", .m_forcing = true,
     .m_alternatives = {"TP 22-37 H 5-13 shown H", "TP 0-22 HCP 0-22 H 5-13 shown H"}},
    {.m_label = "JumpAfterPassIsStrong", .m_auction = "1C 1D P P", .m_call = "2H", .m_forcing = true,
     .m_alternatives = {"TP 22-37 H 5-13 shown H"}},
    {.m_label = "NegativeDoubleAfterPartnersDouble", .m_auction = "1C 1D X 1H", .m_call = "X", .m_code = 26,
     .m_forcing = true, .m_alternatives = {"C 3-13 S 3-13"}},
    {.m_label = "DiamondsOverTheirDoubleAfterPartnersRedouble", .m_auction = "1C X XX P", .m_call = "1D",
     .m_forcing = true, .m_alternatives = {""}},
    {.m_label = "CheapestSuitAfterPartnersDouble", .m_auction = "1C 1S X P", .m_call = "2C", .m_forcing = true,
     .m_alternatives = {"C 5-13 shown C"}},
    {.m_label = "JumpAfterPartnersDoubleIsStrong", .m_auction = "1C 1S X P", .m_call = "3C", .m_forcing = true,
     .m_alternatives = {"TP 22-37 C 5-13 shown C"}},
    {.m_label = "TwoLevelSuitAfterPassIsLimited", .m_auction = "1C 2D P P", .m_call = "2H",
     .m_alternatives = {"TP 0-22 HCP 0-22 H 5-13 shown H"}},
    {.m_label = "OneNotrumpAfterPassFromTableA", .m_auction = "1C 1D P P", .m_call = "1NT", .m_ours = k13To15,
     .m_code = 8, .m_alternatives = {"TP 17-22 HCP 17-21 C 2-5 D 2-5 H 2-5 S 2-5 shown NT"}},
    {.m_label = "CheapestNotrumpAfterPartnersDouble", .m_auction = "1C 1S X P", .m_call = "1NT", .m_ours = k13To15,
     .m_code = 8, .m_alternatives = {"TP 16-22 HCP 16-21 shown NT"}},
};

// Neighbouring ranges may overlap: over 1H a pass reads 0-3 HCP and the raise to 2H reads 2-4, so
// the readings alone do not settle the call on 2 or 3 points. Over the jump to 2S the direct game
// is the weaker raise, 0-4 TP, while 3S shows 5 or more and forces to game. The negative 3C
// differs from both in denying three spades.
const TPrecisionCase kResponderReadings[] = {
    {.m_label = "PassIsABust", .m_auction = "1C P 1D P 1H P", .m_call = "P", .m_alternatives = {"HCP 0-3"}},
    {.m_label = "SimpleRaise", .m_auction = "1C P 1D P 1H P", .m_call = "2H",
     .m_alternatives = {"HCP 2-4 H 3-13 shown H"}},
    {.m_label = "JumpRaise", .m_auction = "1C P 1D P 1H P", .m_call = "3H",
     .m_alternatives = {"HCP 5-37 H 3-13 shown H"}},
    {.m_label = "SingletonHeartNotrumpJump", .m_auction = "1C P 1D P 1H P", .m_call = "2NT", .m_gameForcing = true,
     .m_alternatives = {"TP 8-37 HCP 8-37 C 4-4 D 4-4 H 1-1 S 4-4"}},
    {.m_label = "SingletonClubJump", .m_auction = "1C P 1D P 1H P", .m_call = "3C", .m_gameForcing = true,
     .m_alternatives = {"TP 8-37 HCP 8-37 C 1-1 D 4-4 H 4-4 S 4-4"}},
    {.m_label = "GameRaiseOfTwoSpades", .m_auction = "1C P 1D P 2S P", .m_call = "4S", .m_code = 3,
     .m_alternatives = {"TP 0-4 S 3-13 shown S"}},
    {.m_label = "ForcingRaiseOfTwoSpades", .m_auction = "1C P 1D P 2S P", .m_call = "3S", .m_code = 3,
     .m_forcing = true, .m_gameForcing = true, .m_alternatives = {"TP 5-37 S 3-13 shown S"}},
    {.m_label = "NegativeOverTwoSpades", .m_auction = "1C P 1D P 2S P", .m_call = "3C", .m_explanation = 54,
     .m_alternatives = {"HCP 0-3 S 0-2"}},
    {.m_label = "ControlCueBid", .m_auction = "1C P 1D P 3H P", .m_call = "3S", .m_code = 10, .m_explanation = 66,
     .m_forcing = true, .m_gameForcing = true, .m_alternatives = {"TP 3-37 S1st1", "TP 3-37 S2nd1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(OpenersRebid, P1C1DReading, testing::ValuesIn(kRebidReadings),
                         test::CaseName<TPrecisionCase>);
// Prefix and fixture together form the suite's name, so the prefixes used for P1C1DTree can be
// repeated here without a clash.
INSTANTIATE_TEST_SUITE_P(RespondersRebid, P1C1DReading, testing::ValuesIn(kResponderReadings),
                         test::CaseName<TPrecisionCase>);

} // namespace
