// The critic of computed calls: slam decisions for very strong hands, the
// penalty doubles of the opponents' contracts, no second bid in a strain
// doubled for penalty, game under a rubber part score, and legality.
// No Slam chart is registered here, so the slam decisions always run.

#include "bidding/ComputeChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/SimulationBench.h"
#include "tests/support/TestCharts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::CallFromText;

struct TCriticCase {
    std::string m_label;
    TPlayer m_dealer;
    std::string m_auction;  // calls showing nothing, before South's
    std::string m_hand;     // South's
    std::string m_computed;
    std::string m_expected;
    int m_scoring = 0;
    int m_partScore = 0;  // North-South's
    int m_biddingLevel = 0;
};

std::ostream& operator<<(std::ostream& out, const TCriticCase& c)
{
    return out << c.m_label;
}

// Every call the critic doubles with is read as a penalty double.
class CallCritic : public testing::TestWithParam<TCriticCase> {
protected:
    CallCritic() { m_doubleReading.m_reading.m_meaningCode = MC_PENALTY_DOUBLE; }

    test::CTestInterpChart m_doubleReading{1, "Double", true};
};

TEST_P(CallCritic, MakesTheCallTheSeatMakes)
{
    const TCriticCase& c = GetParam();
    test::CSimulationBench bench(c.m_dealer);
    bench.m_table.mMakeCalls(c.m_auction);
    ASSERT_EQ(bench.m_table.mSeatToAct(), SOUTH);
    bench.m_table.m_scoringMethod = c.m_scoring;
    bench.m_table.m_partScores[NORTH_SOUTH] = c.m_partScore;
    bench.mSetLevels(NORTH_SOUTH, c.m_biddingLevel, 0);
    CBiddingSituation& south = bench.mSituation(SOUTH, c.m_hand);
    SCOPED_TRACE(testing::Message() << c.m_hand << ": playing tricks x2 " << south.mPlayingTricksX2()
                                    << ", quick tricks x2 " << south.mQuickTricksX2());
    EXPECT_EQ(CComputeChart::mCriticizeCall(south, CallFromText(c.m_computed), {}), CallFromText(c.m_expected));
}

// clang-format off
const TCriticCase kSlamCases[] = {
    // 26 playing tricks x2: seven notrump with all four aces, else seven
    // of the longest suit.
    {"GrandSlamInNotrump", SOUTH, "", "AKQJT98.AKQ.AK.A", "1S", "7NT"},
    {"GrandSlamInTheLongSuit", SOUTH, "", "AKQJT987.AKQ.AK.-", "1S", "7S"},
    // Below the lowest legal bid: a double when one is legal, else pass.
    {"GrandSlamTooLowDoubles", WEST, "7NT P P", "AKQJT987.AKQ.AK.-", "P", "X"},
    {"GrandSlamTooLowPasses", WEST, "7NT X P", "AKQJT987.AKQ.AK.-", "P", "P"},
    // Seven spades missing the king: six.
    {"SmallSlamMissingTheKing", SOUTH, "", "AQJT987.AKQ.AK.2", "2C", "6S"},
    // A five-card suit and one singleton other than the ace: ask for aces.
    {"AceAskWithASingletonKing", SOUTH, "", "AKQJ2.AKQ.AKQ2.K", "2C", "4NT"},
    {"NoAskForASingletonAce", SOUTH, "", "AKQJT2.KQJ.KQJ.A", "2C", "2C"},
    // Nor with a void, whatever the singleton: the 2C opening stands.
    {"NoAskWithAVoid", SOUTH, "", "AKQT985432.2.A4.-", "2C", "2C"},
    {"AceAskAboveTheLevelKeepsTheCall", WEST, "5C P P", "AKQJ2.AKQ.AKQ2.K", "5S", "5S"},
};

const TCriticCase kDoubleCases[] = {
    // Six notrump against the ace and king of a suit, seven notrump
    // against any ace.
    {"SixNotrumpWithTwoQuickTricks", WEST, "6NT P P", "AK2.432.5432.432", "P", "X"},
    {"SixNotrumpWithOneQuickTrick", WEST, "6NT P P", "A32.432.5432.432", "P", "P"},
    {"SevenNotrumpWithAnAce", WEST, "7NT P P", "A32.432.5432.432", "P", "X"},
    {"SevenNotrumpWithoutAnAce", WEST, "7NT P P", "K32.432.5432.432", "P", "P"},
    // Only a computed pass becomes a double.
    {"AComputedBidStands", WEST, "6NT P P", "AK2.432.5432.432", "7C", "7C"},
};

const TCriticCase kRubberCases[] = {
    // Ninety on: partner's 1S is a game; 3S is brought down to 2S.
    {"PartScoreNinety", NORTH, "1S P", "KJ32.432.A52.432", "3S", "2S", 1, 90},
    // Sixty on: 2H is game, and still legal.
    {"PartScoreSixty", NORTH, "1S P", "K2.KJ9432.A52.32", "4H", "2H", 1, 60},
    {"NoPartScore", NORTH, "1S P", "K2.KJ9432.A52.32", "4H", "4H", 1, 0},
    // Five hearts lies outside the bids the part score brings down.
    {"FiveHeartsStays", NORTH, "1S P", "K2.KJ9432.A52.32", "5H", "5H", 1, 0},
    // Duplicate scoring has no part scores.
    {"DuplicateKeepsTheCall", NORTH, "1S P", "KJ32.432.A52.432", "3S", "3S", 0, 90},
};

const TCriticCase kLegalityCases[] = {
    {"BelowTheLowestBid", NORTH, "2S P", "KJ32.432.A52.432", "2H", "P"},
    {"RedoubleNotLegal", NORTH, "2S P", "KJ32.432.A52.432", "XX", "P"},
    {"PassStays", NORTH, "2S P", "KJ32.432.A52.432", "P", "P"},
    {"ALegalBidStays", NORTH, "2S P", "KJ32.432.A52.432", "4S", "4S"},
};
// clang-format on

TEST(CallCriticSlam, TheSlamHandsHaveThePlayingTricksTheirCasesNeed)
{
    struct TCase {
        const char* hand;
        int playingTricksX2;
    };
    for (const TCase& c : {TCase{"AKQJT98.AKQ.AK.A", 26}, TCase{"AKQJT987.AKQ.AK.-", 26},
                           TCase{"AQJT987.AKQ.AK.2", 22}, TCase{"AKQJ2.AKQ.AKQ2.K", 22},
                           TCase{"AKQJT2.KQJ.KQJ.A", 22}, TCase{"AKQT985432.2.A4.-", 22}}) {
        test::CSimulationBench bench;
        EXPECT_EQ(bench.mSituation(SOUTH, c.hand).mPlayingTricksX2(), c.playingTricksX2) << c.hand;
    }
}

INSTANTIATE_TEST_SUITE_P(Slam, CallCritic, testing::ValuesIn(kSlamCases),
                         [](const auto& info) { return info.param.m_label; });
INSTANTIATE_TEST_SUITE_P(Doubles, CallCritic, testing::ValuesIn(kDoubleCases),
                         [](const auto& info) { return info.param.m_label; });
INSTANTIATE_TEST_SUITE_P(Rubber, CallCritic, testing::ValuesIn(kRubberCases),
                         [](const auto& info) { return info.param.m_label; });
INSTANTIATE_TEST_SUITE_P(Legality, CallCritic, testing::ValuesIn(kLegalityCases),
                         [](const auto& info) { return info.param.m_label; });

TEST(CallCriticSlam, PartnersValuesMakeASmallSlamOfAStrongHand)
{
    // 22 playing tricks x2 and no reason to ask for aces: six of the long
    // suit once partner has shown an opening hand, else the call stands.
    for (const int partnersLeast : {0, 6, 13}) {
        test::CSimulationBench bench(NORTH);
        CMeaning opening;
        opening.m_tpRange = TRange(partnersLeast, 21);
        bench.m_table.mMakeCall(BID(1, HEARTS), opening);
        bench.m_table.mMakeCall(PASS);
        bench.mShown(NORTH) = opening;
        CBiddingSituation& south = bench.mSituation(SOUTH, "AKQJT2.KQJ.KQJ.A");
        EXPECT_EQ(CComputeChart::mCriticizeCall(south, BID(2, SPADES), {}),
                  partnersLeast >= 13 ? BID(6, SPADES) : BID(2, SPADES))
            << partnersLeast;
    }
}

TEST(CallCriticDouble, ADoubleThatPartnerWouldNotReadForPenaltyBecomesAPass)
{
    // The interpretation critic reads a double of a contract this high for
    // penalty unless it reopens the bidding.
    for (const int code : {MC_PENALTY_DOUBLE, MC_NONE, MC_REOPENING_DOUBLE}) {
        test::CTestInterpChart reading(1, "Double", true);
        reading.m_reading.m_meaningCode = code;
        test::CSimulationBench bench(WEST);
        bench.m_table.mMakeCalls("6NT P P");
        CBiddingSituation& south = bench.mSituation(SOUTH, "AK2.432.5432.432");
        EXPECT_EQ(CComputeChart::mCriticizeCall(south, PASS, {}), code == MC_REOPENING_DOUBLE ? PASS : DOUBLE) << code;
    }
}

TEST(CallCriticDouble, NoSecondBidInAStrainDoubledForPenalty)
{
    // After South's 1H: West's double, read with a code, and two calls.
    struct TCase {
        int code;
        const char* after;
        const char* computed;
        const char* expected;
    };
    for (const TCase& c : {
             TCase{MC_PENALTY_DOUBLE, "P P", "2H", "P"},
             TCase{MC_PENALTY_DOUBLE, "P P", "2S", "2S"},
             // Double, pass, pass leaves it to play, whatever the double meant.
             TCase{MC_NONE, "P P", "2H", "P"},
             TCase{MC_NONE, "1S P", "2H", "2H"},
             TCase{MC_PENALTY_DOUBLE, "1S P", "2H", "P"},
         }) {
        test::CSimulationBench bench(SOUTH);
        bench.m_table.mMakeCall(BID(1, HEARTS));
        bench.m_table.mMakeCall(DOUBLE, CMeaning(), c.code);
        bench.m_table.mMakeCalls(c.after);
        CBiddingSituation& south = bench.mSituation(SOUTH, "KJ3.AJ9432.A52.3");
        EXPECT_EQ(CComputeChart::mCriticizeCall(south, CallFromText(c.computed), {}), CallFromText(c.expected))
            << c.code << " " << c.after << " " << c.computed;
    }
}

// East-West reach 4S after showing spades; South holds five of them.
class CallCriticPenaltyDouble : public testing::Test {
protected:
    CallCriticPenaltyDouble()
    {
        m_doubleReading.m_reading.m_meaningCode = MC_PENALTY_DOUBLE;
        m_bench.m_table.mMakeCalls("1S P 4S");
        CMeaning opener;
        opener.m_lengthRanges[SPADES] = TRange(5, 13);
        opener.m_hcpRange = TRange(12, 21);
        opener.m_tpRange = TRange(13, 21);
        m_bench.mShow(WEST, opener);
        CMeaning raise;
        raise.m_lengthRanges[SPADES] = TRange(3, 13);
        raise.m_hcpRange = TRange(8, 12);
        raise.m_tpRange = TRange(10, 12);
        m_bench.mShow(EAST, raise);
    }

    test::CTestInterpChart m_doubleReading{1, "Double", true};
    test::CSimulationBench m_bench{WEST};
};

TEST_F(CallCriticPenaltyDouble, AtBiddingLevelZeroNothingIsDealt)
{
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 8; });
    CBiddingSituation& south = m_bench.mSituation(SOUTH, "QT987.A32.K52.32");
    south.mGetSimulation().m_seed = 77;
    EXPECT_EQ(CComputeChart::mCriticizeCall(south, PASS, {}), PASS);
    EXPECT_TRUE(playOut.m_playOuts.empty());
    EXPECT_EQ(south.mGetSimulation().m_seed, 77u);
}

TEST_F(CallCriticPenaltyDouble, TheSimulationDoublesWhatGoesDown)
{
    m_bench.mSetLevels(NORTH_SOUTH, 1, 0);
    for (const int tricks : {8, 10}) {
        test::CScriptedPlayOut playOut([&](const test::TPlayOut&) { return tricks; });
        CBiddingSituation& south = m_bench.mSituation(SOUTH, "QT987.A32.K52.32");
        EXPECT_EQ(CComputeChart::mCriticizeCall(south, PASS, {}), tricks == 8 ? DOUBLE : PASS) << tricks;
        ASSERT_FALSE(playOut.m_playOuts.empty());
        EXPECT_EQ(playOut.m_playOuts[0].m_call, BID(4, SPADES));
        EXPECT_EQ(playOut.m_playOuts[0].m_declarer, WEST);
    }
}

TEST_F(CallCriticPenaltyDouble, NoDoubleWithoutTheTrumpsOrTheValues)
{
    m_bench.mSetLevels(NORTH_SOUTH, 1, 0);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 8; });
    CBiddingSituation& south = m_bench.mSituation(SOUTH, "Q98.A32.K532.432");
    EXPECT_EQ(CComputeChart::mCriticizeCall(south, PASS, {}), PASS);
    EXPECT_TRUE(playOut.m_playOuts.empty());
}

} // namespace
