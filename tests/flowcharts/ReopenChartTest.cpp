// The answer to partner's reopening double: West opens, North and East
// pass, South doubles in the pass-out seat, and North is to act after
// West's call.

#include "flowcharts/Reopen/Reopen.h"
#include "tests/flowcharts/DefenceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::TSlots;
using TReopenCase = test::TDefenceCaseOf<WEST>;

// What South's double showed: 11 points, three cards in each suit but the
// case's short suit, which has at most two (none short for a double of
// notrump).
CMeaning ReopeningDouble(const TReopenCase& c)
{
    CMeaning meaning;
    meaning.m_hcpRange.m_min = 11;
    meaning.m_tpRange.m_min = 11;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = s == c.m_short ? TRange(0, 2) : TRange(3, 13);
    return meaning;
}

class ReopenReading : public testing::TestWithParam<TReopenCase> {};

TEST_P(ReopenReading, ShowsWhatTheAnswerHolds)
{
    const TReopenCase& c = GetParam();
    test::ExpectReading(test::ReadWith<CReopenSnapshot>(c, ReopeningDouble(c)), c);
}

// clang-format off
const TReopenCase kReadings[] = {
    {.m_label = "PenaltyPassOnFourTrumpsAndPointsOrOnFive", .m_auction = "1H P P X*119 P", .m_call = "P",
     .m_explanation = 8, .m_alternatives = {"TP 10-37 C 0-4 D 0-4 H 4-7 S 0-4", "C 0-4 D 0-4 H 5-7 S 0-4"}},
    {.m_label = "PenaltyPassOfNotrumpShowsNoSuit", .m_auction = "1NT P P X*119 P", .m_call = "P",
     .m_explanation = 8, .m_alternatives = {"TP 10-37 C 0-4 D 0-4 H 0-4 S 0-4"}, .m_short = -1},
    {.m_label = "PassAfterABid", .m_auction = "1H P P X*119 2C", .m_call = "P",
     .m_alternatives = {"C 0-4 D 0-4 H 0-7 S 0-4"}},
    {.m_label = "PassAfterAThreeLevelBidLimitsOnlyTheCheapSuits", .m_auction = "1H P P X*119 3D", .m_call = "P",
     .m_alternatives = {"H 0-7 S 0-4"}},
    {.m_label = "Double", .m_auction = "1H P P X*119 2C", .m_call = "X", .m_code = 25, .m_explanation = 8,
     .m_alternatives = {"TP 10-37"}},
    {.m_label = "SuitAfterAPass", .m_auction = "1H P P X*119 P", .m_call = "2S", .m_code = 4,
     .m_alternatives = {"S 3-13 shown S"}},
    {.m_label = "SuitAfterABidOneCardMore", .m_auction = "1H P P X*119 2C", .m_call = "2S", .m_code = 4,
     .m_alternatives = {"S 5-13 shown S"}},
    {.m_label = "Notrump", .m_auction = "1H P P X*119 P", .m_call = "1NT", .m_code = 4,
     .m_alternatives = {"shown NT"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Readings, ReopenReading, testing::ValuesIn(kReadings), test::CaseName<TReopenCase>);

class ReopenTree : public testing::TestWithParam<TReopenCase> {};

TEST_P(ReopenTree, ChoosesTheAnswerByItsPath)
{
    const TReopenCase& c = GetParam();
    const test::TChosen chosen = test::ChooseFor(c, ReopeningDouble(c));
    test::ExpectChosen(chosen, "Reopen", c);
}

// clang-format off
const TReopenCase kTreeCases[] = {
    // 11 HCP: with five trumps the pass converts the double whatever the
    // strength, with four it needs 21 points between the two hands.
    {.m_label = "FiveTrumpsPass", .m_auction = "1H P P X*119 P", .m_hand = "K32.AQ982.32.Q32", .m_call = "P",
     .m_path = "nny"},
    {.m_label = "FourTrumpsAndTwentyOnePass", .m_auction = "1H P P X*119 P", .m_hand = "K32.AQ98.432.Q32",
     .m_call = "P", .m_path = "nny"},
    {.m_label = "FourTrumpsTooWeakBidsTheFourCardMajor", .m_auction = "1H P P X*119 P",
     .m_hand = "Q432.AJ98.432.32", .m_call = "1S", .m_path = "nnn"},
    // Four weak trumps and no playable suit: not a pass, the suit the two
    // hands hold most of (three and three), the cheapest of equals.
    {.m_label = "FourWeakTrumpsBidTheLongestSuitTogether", .m_auction = "1H P P X*119 P",
     .m_hand = "Q32.J432.J32.432", .m_call = "1S", .m_path = "nnn"},
    {.m_label = "NotrumpPenaltyPassNeedsTheStrength", .m_auction = "1NT P P X*119 P", .m_hand = "K32.AQ9.J432.Q32",
     .m_call = "P", .m_path = "nny", .m_short = -1},
    {.m_label = "FitsInBothMajorsHeartsFirst", .m_auction = "1C P P X*119 P", .m_hand = "AQ982.KJ982.2.32",
     .m_call = "1H", .m_path = "ny", .m_short = CLUBS},
    {.m_label = "InterferenceBidsTheFit", .m_auction = "1C P P X*119 2D", .m_hand = "AQ982.KJ982.2.32",
     .m_call = "2H", .m_path = "y", .m_short = CLUBS},
    {.m_label = "InterferenceWeakPasses", .m_auction = "1C P P X*119 2D", .m_hand = "Q32.32.K32.J5432",
     .m_call = "P", .m_path = "y", .m_short = CLUBS},
    {.m_label = "InterferenceDoublesWithFourTrumps", .m_auction = "1C P P X*119 2D", .m_hand = "KJ32.Q32.AJ32.32",
     .m_call = "X", .m_path = "y", .m_short = CLUBS},
    {.m_label = "InterferencePassesWithThreeTrumps", .m_auction = "1C P P X*119 2D", .m_hand = "KJ32.Q432.AJ3.32",
     .m_call = "P", .m_path = "y", .m_short = CLUBS},
    {.m_label = "InterferenceRedoubleFindsTheFit", .m_auction = "1C P P X*119 XX", .m_hand = "AQ982.K98.32.432",
     .m_call = "1S", .m_path = "y", .m_short = CLUBS},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tree, ReopenTree, testing::ValuesIn(kTreeCases), test::CaseName<TReopenCase>);

} // namespace
