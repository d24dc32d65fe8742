// Responder's call after partner's support double: North opens 1C, South
// responds 1H, West overcalls 1S and North doubles to show three hearts;
// South is to act after East's call.

#include "flowcharts/Support/Support.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::TSlots;
using TSupportCase = test::TDefenceCaseOf<NORTH>;

// Calls run clockwise from North, so the sixth call, East's pass, leaves South to act. If South
// passes too, 1S stays doubled unless West moves; the auctions ending in 2D or holding XX test the
// same seat when his pass means something else. The *122 suffix belongs to partner's second call,
// X or XX, in both tables.
constexpr const char* kDoubled = "1C P 1H 1S X*122 P";

// Partner's double or redouble: three cards in the response.
CMeaning ThreeHearts()
{
    // Only hearts are narrowed below; the rest of the meaning keeps what the default constructor
    // gives it.
    CMeaning meaning;
    // Minimum and maximum are both 3, so South can count the fit exactly: five hearts make 5 + 3 =
    // 8, four make only 4 + 3 = 7. The expected readings split at the same place, with H 5-13 for
    // the jumps to 3H and 4H but H 0-4 for the club preferences.
    meaning.m_lengthRanges[HEARTS] = TRange(3, 3);
    return meaning;
}

// GoogleTest needs the generated case names to be unique and made of letters, digits or
// underscores, so keep new labels in that form.
class SupportReading : public testing::TestWithParam<TSupportCase> {};

// No hand is involved: the call is given and the ranges it promises are compared. Several
// alternatives mean that either may hold, as for 2H: five or more hearts with TP 0-10, or exactly
// four with at most three clubs and TP 0-12.
TEST_P(SupportReading, ShowsWhatTheCallHolds)
{
    const TSupportCase& c = GetParam();
    test::ExpectReading(test::ReadWith<CSupportSnapshot>(c, ThreeHearts()), c);
}

// Partner's 1C showed three clubs or more.
// clang-format off
const TSupportCase kReadings[] = {
    {.m_label = "PassConvertsTheDouble", .m_auction = kDoubled, .m_call = "P", .m_alternatives = {"S 5-13"}},
    {.m_label = "PassOverABidIsWeak", .m_auction = "1C P 1H 1S X*122 2D", .m_call = "P",
     .m_alternatives = {"TP 0-12"}},
    {.m_label = "PassOfARedoubleShowsNothing", .m_auction = "1C P 1H X XX*122 P", .m_call = "P",
     .m_alternatives = {""}},
    {.m_label = "DoubleIsForPenalty", .m_auction = kDoubled, .m_call = "X", .m_code = 25, .m_explanation = 8,
     .m_alternatives = {""}},
    {.m_label = "OwnSuitCheapest", .m_auction = kDoubled, .m_call = "2H", .m_code = 5,
     .m_alternatives = {"TP 0-10 H 5-13 shown H", "TP 0-12 C 0-3 H 4-4 shown H"}},
    {.m_label = "OwnSuitJump", .m_auction = kDoubled, .m_call = "3H", .m_code = 5,
     .m_alternatives = {"TP 10-12 H 5-13 shown H"}},
    {.m_label = "OwnSuitGame", .m_auction = kDoubled, .m_call = "4H", .m_code = 5,
     .m_alternatives = {"TP 12-37 H 5-13 shown H"}},
    {.m_label = "PreferenceToClubs", .m_auction = kDoubled, .m_call = "2C", .m_code = 3,
     .m_alternatives = {"TP 0-9 C 4-13 H 0-4 shown C"}},
    {.m_label = "JumpPreference", .m_auction = kDoubled, .m_call = "3C", .m_code = 3,
     .m_alternatives = {"TP 10-12 C 4-13 H 0-4 shown C"}},
    {.m_label = "FourClubsShowsOnlyClubs", .m_auction = kDoubled, .m_call = "4C",
     .m_alternatives = {"H 0-4 shown C"}},
    {.m_label = "FiveClubsRaise", .m_auction = kDoubled, .m_call = "5C", .m_code = 3,
     .m_alternatives = {"TP 12-37 C 5-13 H 0-4 shown C"}},
    {.m_label = "CueBidForcesToGame", .m_auction = kDoubled, .m_call = "2S", .m_gameForcing = true,
     .m_alternatives = {"TP 13-37 H 0-4"}},
    {.m_label = "NewSuit", .m_auction = kDoubled, .m_call = "2D", .m_code = 2,
     .m_alternatives = {"C 0-3 D 4-13 H 0-4 shown D"}},
    {.m_label = "OneNotrump", .m_auction = kDoubled, .m_call = "1NT", .m_code = 8,
     .m_alternatives = {"HCP 0-9 C 0-4 H 0-4 shown NT"}},
    {.m_label = "TwoNotrumpJump", .m_auction = kDoubled, .m_call = "2NT", .m_code = 8,
     .m_alternatives = {"TP 10-37 HCP 10-12 C 0-4 H 0-4 shown NT"}},
    {.m_label = "ThreeNotrumpDoubleJump", .m_auction = kDoubled, .m_call = "3NT", .m_code = 8,
     .m_alternatives = {"TP 13-37 HCP 12-37 C 0-4 H 0-4 shown NT", "TP 12-37 C 5-5 H 0-4 shown NT"}},
    {.m_label = "Blackwood", .m_auction = kDoubled, .m_call = "4NT", .m_code = 14, .m_explanation = 27,
     .m_alternatives = {"TP 18-37 H 5-13"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Readings, SupportReading, testing::ValuesIn(kReadings), test::CaseName<TSupportCase>);

// This fixture is separate although the parameter type is the same, because a suite instantiated
// on a shared fixture would run its table through both test bodies.
class SupportTree : public testing::TestWithParam<TSupportCase> {};

// The path is checked as well as the call, since different reasons can give the same call: P comes
// from "y" with KQJ98 of spades, but from "nnnnny" after the redouble. For the 4NT case the two
// adjacent literals join into one string, the slam chart's answers following this chart's "nyy".
TEST_P(SupportTree, ChoosesTheCallByItsPath)
{
    const TSupportCase& c = GetParam();
    const test::TChosen chosen = test::ChooseFor(c, ThreeHearts());
    test::ExpectChosen(chosen, "Support", c);
}

// clang-format off
const TSupportCase kTreeCases[] = {
    {.m_label = "SpadesBehindTheOvercallPass", .m_auction = kDoubled, .m_hand = "KQJ98.AJ32.32.32", .m_call = "P",
     .m_path = "y"},
    {.m_label = "DiamondsBehindTheBidderDouble", .m_auction = "1C P 1H 1S X*122 2D", .m_hand = "K32.AJ32.KQ982.2",
     .m_call = "X", .m_path = "y"},
    // The slam chart asks for aces.
    {.m_label = "FiveHeartsEighteenPointsGoToSlam", .m_auction = kDoubled, .m_hand = "A2.AKJ32.KQ2.Q32",
     .m_call = "4NT", .m_path = "nyy" "nnnnnnnnnnnny"},
    {.m_label = "FiveHeartsTwelvePointsBidGame", .m_auction = kDoubled, .m_hand = "32.AKJ32.K32.432",
     .m_call = "4H", .m_path = "nyn"},
    {.m_label = "ClubFitWeakPreference", .m_auction = kDoubled, .m_hand = "32.Q432.32.KJ432", .m_call = "2C",
     .m_path = "nny"},
    {.m_label = "SpadesStoppedThreeNotrump", .m_auction = kDoubled, .m_hand = "KJ3.AQ32.32.Q432", .m_call = "3NT",
     .m_path = "nnny"},
    {.m_label = "GameValuesWithoutAFitCueBid", .m_auction = kDoubled, .m_hand = "A432.AK32.AQ32.2", .m_call = "2S",
     .m_path = "nnnnnny"},
    {.m_label = "WeakWithAnUnbidSuitBidsIt", .m_auction = kDoubled, .m_hand = "2.Q432.KJ432.432", .m_call = "2D",
     .m_path = "nnnnnnnny"},
    {.m_label = "SupportRedoublePassesAtNoFit4", .m_auction = "1C P 1H X XX*122 P", .m_hand = "KJ32.Q432.J5432.",
     .m_call = "P", .m_path = "nnnnny"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tree, SupportTree, testing::ValuesIn(kTreeCases), test::CaseName<TSupportCase>);

} // namespace
