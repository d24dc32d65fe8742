// Game-forcing Precision auctions (PGF): when the chart applies, the
// calls it chooses (handing the major and the strong minor fits to the cue
// bids) and how it reads them. North opens 1C, South answers.

#include "flowcharts/PGF/PGF.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

class PrecisionGameForce : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionGameForce, ChoosesTheCallByItsPath)
{
    const TPrecisionCase& c = GetParam();
    test::ExpectChosen(test::ChoosePrecision(c), "PGF", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    {.m_label = "UnshownFiveFiveMajorsSpadesFirst", .m_auction = "1C P 2D P 3D P", .m_hand = "AQ432.KJ432.Q3.2",
     .m_call = "3S", .m_path = "y"},
    // The heart fit after a free 2H that showed 8 HCP: the cue bids
    // continue the path with 11 HCP, game with 10.
    {.m_label = "HeartFitElevenCountCueBids", .m_auction = "1C 1S 2H P 3H P", .m_hand = "A32.KQ932.Q32.32",
     .m_call = "3S", .m_path = "nyyy"},
    {.m_label = "HeartFitElevenCountNothingToCueSignsOff", .m_auction = "1C 1S 2H P 3H P",
     .m_hand = "Q32.AQ932.K32.32", .m_call = "4H", .m_path = "nyynn"},
    {.m_label = "HeartFitTenCountBidsGame", .m_auction = "1C 1S 2H P 3H P", .m_hand = "Q32.AJ932.K32.32",
     .m_call = "4H", .m_path = "nyn"},
    // After the positive 1H (7 HCP shown), 9 HCP bid game.
    {.m_label = "HeartFitNineCountAfterThePositiveBidsGame", .m_auction = "1C P 1H P 2H P",
     .m_hand = "Q32.AJ932.Q32.32", .m_call = "4H", .m_path = "nyn"},
    // A balanced hand with the diamond fit cue-bids their spades, held
    // without the ace or king.
    {.m_label = "BalancedMinorFitCueBidsTheirSuit", .m_auction = "1C 1S 2D P 3D P", .m_hand = "QJT.K32.AQ432.32",
     .m_call = "3S", .m_path = "nnnnnyn"},
    {.m_label = "SpadeFitNineCountBidsGame", .m_auction = "1C P 1S P 2S P", .m_hand = "QJ432.A32.Q32.32",
     .m_call = "4S", .m_path = "nyn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionGameForce, testing::ValuesIn(kCases), test::CaseName<TPrecisionCase>);

class PrecisionGameForceReading : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionGameForceReading, ShowsWhatTheCallHolds)
{
    test::ExpectReading(test::ReadPrecision<CPGFSnapshot>(GetParam()), GetParam());
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "FourNotrumpWithAFitAsks", .m_auction = "1C P 1H P 2H P", .m_call = "4NT", .m_code = 14,
     .m_alternatives = {"TP 10-37 shown NT"}},
    {.m_label = "NewSuitAboveThreeNotrumpWithAFitIsACueBid", .m_auction = "1C P 1H P 2H P", .m_call = "4C",
     .m_code = 10, .m_explanation = 66, .m_alternatives = {"HCP 10-37 C1st1 shown C", "TP 14-37 C1st1 shown C"}},
    {.m_label = "FourNotrumpWithoutAFitIsNatural", .m_auction = "1C P 2C P 2D P", .m_call = "4NT",
     .m_alternatives = {"shown NT"}},
    {.m_label = "NewSuitWithoutAFitIsNatural", .m_auction = "1C P 2C P 2D P", .m_call = "4H",
     .m_alternatives = {"H 4-13 shown H"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionGameForceReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

TEST(PrecisionGameForce, IsRegisteredWithItsTree)
{
    test::ExpectRegistered("PGF", 20000, 41000, "Continuations in Game Forcing Precision Auctions",
                           CPGFFlowchart::kTree.mView());
    test::ExpectTreeShape(CPGFFlowchart::kTree.mView(), 10, 9, 2);
}

// The positive answer forces to game until partner bids it; the opener's
// notrump rebid and any other opening than 1C cut the walk off.
TEST(PrecisionGameForce, AppliesAfterAGameForcingCallBelowGame)
{
    for (const auto& [auction, applies] :
         {std::pair{"1C P 1H P 2H P", true}, std::pair{"1C P 1H P 1NT P", false}, std::pair{"1D P 1H P 2H P", false},
          std::pair{"1C P 1H P 3NT P", false}, std::pair{"1C P 1H P 4H P", false}, std::pair{"1C P 1S P 4S P", false},
          std::pair{"1C P 2C P 5C P", false}, std::pair{"1C P 2D P 5D P", false}, std::pair{"1C P 2D P 4D P", true}}) {
        test::CChartBench bench;
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision({.m_auction = auction}));
        CPGFSnapshot chart(bench.mAuctionSituation(seat));
        EXPECT_EQ(chart.mApplies(bench.m_context), applies) << auction;
    }
}

TEST(PrecisionGameForce, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    unsigned seed = 2000;
    for (const char* auction : {"1C P 1H P 2H P", "1C P 1S P 2S P", "1C P 2D P 3D P", "1C P 2C P 2D P"}) {
        const TPrecisionCase setup{.m_auction = auction};
        test::WalkRandomHands("PGF", test::WithPrecision(setup), ++seed,
                              [](test::CChartBench& bench, TPlayer seat, const std::string&, const std::string& what) {
                                  test::ReadEveryCall<CPGFSnapshot>(bench, seat, what);
                              });
    }
}

} // namespace
