// Control-showing cue bids in a Precision auction (PCuebid): after
// partner's suit-setting jump (its code given directly) or once the side
// has cue bid. North opens 1C, South answers, North sets the suit.

#include "flowcharts/PCuebid/PCuebid.h"
#include "tests/flowcharts/PrecisionTable.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

class PrecisionCuebid : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionCuebid, ChoosesTheCallByItsPath)
{
    const TPrecisionCase& c = GetParam();
    test::ExpectChosen(test::WalkPrecision<CPCuebidFlowchart>(c, {}), "PCuebid", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    // From spades the scan wraps to clubs (only the king) and reaches the
    // diamond ace.
    {.m_label = "SpadesSetDiamondAceClubKing", .m_auction = "1C P 1H P 3S*158 P", .m_hand = "Q32.QJ32.A432.K2",
     .m_call = "4D", .m_path = "y"},
    {.m_label = "HeartsSetSpadeAceBelowGame", .m_auction = "1C P 1S P 3H*158 P", .m_hand = "A32.QJ32.Q432.Q2",
     .m_call = "3S", .m_path = "y"},
    // Over 4C the spade ace would need 4S, above game in hearts.
    {.m_label = "HeartsSetNoCueAtFourHearts", .m_auction = "1C P 1S P 3H*158 4C", .m_hand = "A32.QJ32.Q432.Q2",
     .m_call = "4H", .m_path = "nn"},
    {.m_label = "ClubsSetCueUpToFourSpades", .m_auction = "1C P 1S P 3C*158 3NT", .m_hand = "A32.Q32.Q432.QJ2",
     .m_call = "4S", .m_path = "y"},
    {.m_label = "DiamondsSetFirstRoundFiveClubs", .m_auction = "1C P 1S P 3D*158 4S", .m_hand = "Q32.Q32.QJ32.A32",
     .m_call = "5C", .m_path = "y"},
    // After partner's cue bid in clubs: the spade king is shown at 4S,
    // not above with diamonds agreed.
    {.m_label = "DiamondsSetSecondRoundUpToFourSpades", .m_auction = "1C P 1S P 3D*158 P 4C*10 P",
     .m_hand = "K32.Q32.QJ32.Q32", .m_call = "4S", .m_path = "ny"},
    {.m_label = "DiamondsSetNoSecondRoundCueAboveFourSpades", .m_auction = "1C P 1S P 3D*158 P 4C*10 P",
     .m_hand = "Q32.Q32.QJ32.K32", .m_call = "4D", .m_path = "nn"},
    {.m_label = "ClubCueBidDoneNotRepeatedForFirstRound", .m_auction = "1C P 1S P 3H*158 P 3S*10 P",
     .m_hand = "A32.Q32.Q432.Q32", .m_call = "4H", .m_path = "nn"},
    // No trump suit and nothing to show.
    {.m_label = "NoTrumpNothingToShowPasses", .m_auction = "1C P 1NT P 4C*10 P", .m_hand = "QJ2.QJ32.QJ2.QJ2",
     .m_call = "P", .m_path = "nn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionCuebid, testing::ValuesIn(kCases), test::CaseName<TPrecisionCase>);

class PrecisionCuebidReading : public testing::TestWithParam<TPrecisionCase> {};

TEST_P(PrecisionCuebidReading, ShowsWhatTheCallHolds)
{
    test::ExpectReading(test::ReadPrecision<CPCuebidSnapshot>(GetParam()), GetParam());
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "FourNotrumpAsks", .m_auction = "1C P 1S P 3H*158 P", .m_call = "4NT", .m_code = 14,
     .m_alternatives = {""}},
    {.m_label = "FirstCueBidFirstRound", .m_auction = "1C P 1S P 3H*158 P", .m_call = "4C", .m_code = 10,
     .m_alternatives = {"C1st1"}},
    {.m_label = "PassIsAClubCueBid", .m_auction = "1C P 1S P 3H*158 P", .m_call = "P", .m_code = 10,
     .m_alternatives = {"C1st1"}},
    {.m_label = "LaterCueBidFirstOrSecondRound", .m_auction = "1C P 1S P 3H*158 P 3S*10 P", .m_call = "4D", .m_code = 10,
     .m_alternatives = {"D1st1", "D2nd1"}},
    {.m_label = "TrumpSuitNatural", .m_auction = "1C P 1S P 3H*158 P", .m_call = "4H", .m_alternatives = {""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionCuebidReading, testing::ValuesIn(kReadings), test::CaseName<TPrecisionCase>);

TEST(PrecisionCuebid, IsRegisteredWithItsTree)
{
    test::ExpectRegistered("PCuebid", 19000, 40000, "Cue Bids in a Precision Auction", CPCuebidFlowchart::kTree.mView());
    test::ExpectTreeShape(CPCuebidFlowchart::kTree.mView(), 2, 3, 0);
}

// Partner's game bid ends the cue bidding; the suit-setting jump or a cue
// bid of the side starts it.
TEST(PrecisionCuebid, AppliesBelowGameAfterACueBidOrTheSuitSettingJump)
{
    for (const auto& [auction, applies] :
         {std::pair{"1C P 1S P 3D*158 P", true}, std::pair{"1C P 1S P 3D*158 P 4C*10 P", true},
          std::pair{"1C P 1S P 3D*158 P 4C*10 P 5D P", false}, std::pair{"1C P 1S P 3D P", false},
          std::pair{"1C P 1S*10 P 4H P", false}}) {
        test::CChartBench bench;
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision({.m_auction = auction}));
        CPCuebidSnapshot chart(bench.mAuctionSituation(seat));
        EXPECT_EQ(chart.mApplies(bench.m_context), applies) << auction;
    }
}

// Random hands walk the tree (also from a start strain of notrump or none,
// which visits each suit once) and every call the seat may make is read.
TEST(PrecisionCuebid, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    unsigned seed = 1900;
    for (const char* auction : {"1C P 1S P 3H*158 P", "1C P 1NT P 4C*10 P", "1C P 1S P 3D*158 P 3C*10 P",
                                "1C P 1S P 3S*158 X", "1C P 1H P 2D*10 XX", "1C P 1H P 2NT*10 P"}) {
        const TPrecisionCase setup{.m_auction = auction};
        test::CChartBench bench;
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision(setup));
        test::ReadEveryCall<CPCuebidSnapshot>(bench, seat, auction);
        for (const std::string& hand : test::RandomHands(40, ++seed)) {
            TPrecisionCase c = setup;
            c.m_hand = hand;
            EXPECT_NO_THROW(test::WalkPrecision<CPCuebidFlowchart>(c, {})) << auction << " with " << hand;
        }
    }
}

} // namespace
