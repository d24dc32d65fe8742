// The convention-response chart after the asks of constructive auctions:
// the answers to new minor forcing, checkback and the Bergen ask, and what
// the calls after checkback, new minor forcing, Crowhurst, fourth suit
// forcing, game tries, cue-bid raises, Truscott and Sandwich show.
// "1NT:8#12-14" is a notrump rebid showing 12-14 HCP.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Convresp/Convresp.h"
#include "model/Call.h"
#include "tests/flowcharts/ConvrespTable.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::Chain;
using test::TReadingCase;
using test::TSlots;
using TTreeCase = test::TConvrespTreeCase;

class ConvrespConstructiveTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(ConvrespConstructiveTree, ChoosesTheCallByItsPath)
{
    test::ExpectConvrespTreeCase(GetParam());
}

class ConvrespConstructiveReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(ConvrespConstructiveReading, ShowsWhatTheAskSays)
{
    test::ExpectChartReading<CConvrespSnapshot>(GetParam());
}

// 1D - 1H - 1NT (12-14) - 2C new minor forcing; 1NT unlimited for checkback.
const std::string kNewMinor = "1D:1 P 1H P 1NT:8#12-14 P 2C:89 P";
const std::string kCheckback = "1D:1 P 1H P 1NT:8 P 2C:73 P";
const TSlots kFourthSuitGame = {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_GAME"}};

// clang-format off
const TTreeCase kTreeCases[] = {
    // Three hearts: two of them below the middle of 12-14, three from it.
    {.m_label = "NewMinorSupportAtTwelve", .m_auction = kNewMinor, .m_hand = {"K32.Q32.AQ32.K32", {}, 12},
     .m_call = "2H", .m_path = Chain(34), .m_leaf = "NewMinorForcingResponse"},
    {.m_label = "NewMinorSupportAtThirteen", .m_auction = kNewMinor, .m_hand = {"K32.Q32.AQ32.K32", {}, 13},
     .m_call = "3H", .m_path = Chain(34), .m_leaf = "NewMinorForcingResponse"},
    {.m_label = "NewMinorFourSpadesBelowTheMiddleNotrump", .m_auction = kNewMinor,
     .m_hand = {"KQ32.Q2.AQ32.K32", {}, 12}, .m_call = "2NT", .m_path = Chain(34),
     .m_leaf = "NewMinorForcingResponse"},
    {.m_label = "NewMinorFourSpadesAtTheMiddle", .m_auction = kNewMinor, .m_hand = {"KQ32.Q2.AQ32.K32", {}, 13},
     .m_call = "2S", .m_path = Chain(34), .m_leaf = "NewMinorForcingResponse"},
    // Checkback: support before a four-card spade suit, else 2D.
    {.m_label = "CheckbackSupportFirst", .m_auction = kCheckback, .m_hand = {"KQ32.Q32.AQ2.K32"}, .m_call = "2H",
     .m_path = Chain(25), .m_leaf = "CheckbackResponse"},
    {.m_label = "CheckbackFourSpades", .m_auction = kCheckback, .m_hand = {"KQ32.Q2.AQ32.K32"}, .m_call = "2S",
     .m_path = Chain(25), .m_leaf = "CheckbackResponse"},
    {.m_label = "CheckbackNeither", .m_auction = kCheckback, .m_hand = {"K32.Q2.AQ32.K432"}, .m_call = "2D",
     .m_path = Chain(25), .m_leaf = "CheckbackResponse"},
    // The Bergen ask: a club void is no singleton.
    {.m_label = "BergenClubVoidAfterThreeNotrump", .m_auction = "1S:1 P 3C:91 P 3NT:103 P",
     .m_hand = {"AK432.K32.Q5432.-"}, .m_call = "4H", .m_path = Chain(35), .m_leaf = "BergenAsk"},
    {.m_label = "BergenClubVoidAfterThreeDiamonds", .m_auction = "1S:1 P 3C:91 P 3D:103 P",
     .m_hand = {"AK432.K32.Q5432.-"}, .m_call = "4D", .m_path = Chain(35), .m_leaf = "BergenAsk"},
    {.m_label = "BergenClubSingleton", .m_auction = "1S:1 P 3C:91 P 3D:103 P", .m_hand = {"AK432.K32.Q432.2"},
     .m_call = "3NT", .m_path = Chain(35), .m_leaf = "BergenAsk"},
};

const TReadingCase kReadingCases[] = {
    {.m_label = "CheckbackTwoDiamondsForcing", .m_auction = kCheckback, .m_call = "2D", .m_secondCode = 98,
     .m_forcing = true, .m_alternatives = {"H 0-2 S 0-3"}},
    {.m_label = "CheckbackFourSpades", .m_auction = kCheckback, .m_call = "2S", .m_code = 2, .m_secondCode = 98,
     .m_alternatives = {"H 0-2 S 4-13 shown S"}},
    {.m_label = "CheckbackThreeHearts", .m_auction = kCheckback, .m_call = "2H", .m_code = 3, .m_secondCode = 98,
     .m_alternatives = {"H 3-13 shown H"}},
    // New minor forcing after 12-14: the middle is 13.
    {.m_label = "NewMinorJumpRaise", .m_auction = kNewMinor, .m_call = "3H", .m_code = 3,
     .m_alternatives = {"HCP 13-37 H 3-13 shown H"}},
    {.m_label = "NewMinorTwoNotrump", .m_auction = kNewMinor, .m_call = "2NT",
     .m_alternatives = {"TP 0-12 HCP 0-12 H 0-2 S 0-3 shown NT"}},
    {.m_label = "CrowhurstTwoDiamonds", .m_auction = "1C:1 P 1H P 1NT:8 P 2C:167 P", .m_call = "2D",
     .m_alternatives = {"HCP 0-14 H 0-2 S 0-3"}},
    // Fourth suit forcing with a minor opening: six diamonds, or five
    // without a full club stopper.
    {.m_label = "FourthSuitMinorRebidTwoReadings", .m_slots = kFourthSuitGame,
     .m_auction = "1D:1 P 1H P 1S P 2C:168 P", .m_call = "2D", .m_code = 178,
     .m_alternatives = {"D 6-13 H 0-2 shown D", "Cstop 0-1 D 5-13 H 0-2 shown D"}},
    {.m_label = "FourthSuitPassShowsNoHand", .m_auction = "1D:1 P 1H P 1S P 2C:168 P", .m_call = "P",
     .m_alternatives = {}},
    {.m_label = "FourthSuitOneRoundCheapestReturnLimited",
     .m_slots = {{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_ONE_ROUND"}},
     .m_auction = "1D:1 P 1H P 1S P 2C:168 P", .m_call = "2H", .m_code = 178,
     .m_alternatives = {"TP 0-14 H 3-13 shown H"}},
    // The limit-raise cue bid: a new suit or 4NT is the slam chart's
    // reading with 20 points.
    {.m_label = "LimitRaiseCueNewSuitIsSlams", .m_auction = "1D:1 1H:20 P 2D:121 P", .m_call = "3C",
     .m_alternatives = {"TP 20-37"}},
    {.m_label = "LimitRaiseCueAceAskIsSlams", .m_auction = "1D:1 1H:20 P 2D:121 P", .m_call = "4NT",
     .m_code = 14, .m_secondCode = 27, .m_alternatives = {"TP 32-37"}},
    {.m_label = "LimitRaiseCueMinimum", .m_auction = "1D:1 1H:20 P 2D:121 P", .m_call = "3H", .m_code = 5,
     .m_alternatives = {"TP 0-14 shown H"}},
    {.m_label = "GameTryDeclined", .m_auction = "1S:1 P 2S:3 P 3C:153 P", .m_call = "3S", .m_code = 5,
     .m_alternatives = {"TP 0-25 HCP 0-36 shown S"}},
    {.m_label = "EasternCueThreeNotrumpOverTheCheaperBid", .m_auction = "1H:1 2C:20 3C:151 P", .m_call = "3NT",
     .m_code = 8, .m_alternatives = {"HCP 0-14 C 2-13 D 2-13 H 2-13 S 2-13 shown NT"}},
    {.m_label = "EasternCuePassShowsNoHand", .m_auction = "1H:1 2C:20 3C:151 P", .m_call = "P",
     .m_alternatives = {}},
    {.m_label = "TruscottAceAsk", .m_auction = "1D:1 1H:20 X 2NT:128 P", .m_call = "4NT", .m_code = 14,
     .m_secondCode = 27, .m_forcing = true, .m_alternatives = {"TP 21-37"}},
    {.m_label = "TruscottSecondSuit", .m_auction = "1D:1 1H:20 X 2NT:128 P", .m_call = "3D", .m_code = 2,
     .m_alternatives = {"TP 14-15 D 4-13 shown D"}},
    {.m_label = "SandwichPreference", .m_auction = "1C:1 P 1D:1 1NT:129=HS P", .m_call = "2H", .m_code = 4,
     .m_secondCode = 17, .m_alternatives = {"TP 0-14 H 3-13 shown H"}},
    {.m_label = "SandwichPenaltyPass", .m_auction = "1C:1 P 1D:1 1NT:129=HS P", .m_call = "P",
     .m_alternatives = {"HCP 8-37 H 0-2 S 0-2"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Asks, ConvrespConstructiveTree, testing::ValuesIn(kTreeCases), test::TreeCaseName);
INSTANTIATE_TEST_SUITE_P(Continuations, ConvrespConstructiveReading, testing::ValuesIn(kReadingCases),
                         test::ReadingCaseName);

// The fourth-suit bidder's other calls are the constructive chart's
// readings, narrowed by what this chart knows: 3NT holds five hearts.
TEST(ConvrespConstructive, TheFourthSuitBiddersNotrumpIsTheConstructiveChartsNarrowed)
{
    test::TConvrespBench setup({{"FOURTH_SUIT_FORCING", "FOURTH_SUIT_FORCING_ONE_ROUND"}},
                               "1D:1 P 1H:2 P 1S:2 P 2C:168 P 2NT:178 P");
    CAuctionSituation& situation = setup.m_bench.mAuctionSituation(SOUTH);
    CConvrespSnapshot snapshot(situation);
    ASSERT_TRUE(snapshot.mApplies(setup.m_bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(FixedCall("3NT"), setup.m_bench.m_context);
    CConstr1Snapshot constructive(situation);
    const CEngineCallInfo own = constructive.mInterpret(FixedCall("3NT"), setup.m_bench.m_context);
    EXPECT_EQ(reading.m_meaningCode, own.m_meaningCode);
    EXPECT_EQ(reading.m_secondCode, own.m_secondCode);
    EXPECT_EQ(reading.m_forcing, own.m_forcing);
    EXPECT_EQ(reading.m_gameForcing, own.m_gameForcing);
    EXPECT_EQ(reading.m_alternatives.mSize(), own.m_alternatives.mSize());
    for (int i = 0; i < reading.m_alternatives.mSize(); ++i)
        EXPECT_EQ(reading.m_alternatives[i].m_lengthRanges[HEARTS], TRange(5, 5)) << i;
}

} // namespace
