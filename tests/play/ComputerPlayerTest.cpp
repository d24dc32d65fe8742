#include "play/ComputerPlayer.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kDeal = "N:KQ2.A643.K52.Q83 876.KQJ5.QJ9.J92 AJT954.72.A76.AK 3.T98.T843.T7654";

using TPosition = test::CPlayBench::TSolverPosition;

// The clock never moves, so no solve runs out of time.
class ComputerPlayerSolver : public ::testing::Test {
protected:
    ComputerPlayerSolver() : m_bench(kDeal, "4S", SOUTH)
    {
        // Hearts, three rounds of trumps, then clubs and a diamond; the
        // positions at the start of tricks 4, 5 and 6 follow each other.
        m_bench.mPlay("TH AH 5H 2H  2S 6S AS 3S  4S 3D KS 7S  QS 8S 5S 4D");
        m_atTrick[4] = m_bench.mSolverPosition();
        m_bench.mPlay("3C 2C AC 4C");
        m_atTrick[5] = m_bench.mSolverPosition();
        m_bench.mPlay("KC 5C 8C 9C");
        m_atTrick[6] = m_bench.mSolverPosition();
    }

    int mSolve(CComputerPlayer& player, const TPosition& p, TStrain trump)
    {
        bool timedOut = true;
        const int tricks = player.mSolveDoubleDummy(1000, p.hands, p.played, p.seat, trump, p.tricks,
                                                    p.cardsInTrick, p.trickCards, timedOut);
        EXPECT_FALSE(timedOut);
        return tricks;
    }
    int mSolve(CComputerPlayer& player, int trick) { return mSolve(player, m_atTrick[trick], SPADES); }

    // The results a solve of the position leaves in an empty table.
    std::int64_t mResultsAlone(const TPosition& p, TStrain trump)
    {
        CDoubleDummyContext context(m_clock);
        context.mSolve(1000, p.hands, p.played, p.seat, trump, p.tricks, p.cardsInTrick, p.trickCards, 0,
                       13 - p.tricks);
        return context.mResultCount();
    }

    test::CFakeClock m_clock;
    test::CPlayBench m_bench;
    TPosition m_atTrick[7];
};

std::int64_t Results(CComputerPlayer& player) { return player.mDoubleDummy().mResultCount(); }

} // namespace

TEST(ComputerPlayer, ANewPlayerHasNoMemories)
{
    const auto player = std::make_unique<CComputerPlayer>();
    EXPECT_EQ(player->m_DefenderTrick, 12);
    EXPECT_EQ(player->m_LastSolveTricks, 13);
    EXPECT_EQ(player->m_LastSolveTrump, 5);
    EXPECT_TRUE(player->m_DoubleDummyFresh);
    EXPECT_EQ(player->m_DeclarerTrick, 0);
    EXPECT_EQ(player->m_DeclarerPosition, 0);
    EXPECT_EQ(Results(*player), 0);
}

TEST(ComputerPlayer, ResetsForgetTheMemories)
{
    const auto player = std::make_unique<CComputerPlayer>();
    const CHand partner = test::HandFromText("AK2.Q3..65432");
    player->m_DeclarerSuitPlans[HEARTS] = 3;
    player->m_DeclarerTrick = 5;
    player->m_DeclarerPosition = 2;
    player->m_DeclarerPartnerHand = partner;
    player->m_DefenderCarding[CLUBS] = 2;
    player->m_DefenderTricksWon[EAST_WEST] = 4;
    player->mResetDeclarerMemory();
    player->mResetDefenderMemory();
    EXPECT_EQ(player->m_DeclarerSuitPlans, CFixedLenVecSuit4<int>());
    EXPECT_EQ(player->m_DeclarerTrick, 0);
    EXPECT_EQ(player->m_DeclarerPosition, 0);
    EXPECT_EQ(player->m_DeclarerPartnerHand, partner); // not part of the reset
    EXPECT_EQ(player->m_DefenderCarding, CFixedLenVecSuit4<int>());
    EXPECT_EQ(player->m_DefenderTricksWon, CFixedLenVecPartnership2<int>());
}

TEST_F(ComputerPlayerSolver, TheFirstSolveUsesTheEmptyTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 5);
    EXPECT_FALSE(player.m_DoubleDummyFresh);
    EXPECT_EQ(player.m_LastSolveTricks, 5);
    EXPECT_EQ(player.m_LastSolveTrump, SPADES);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[5], SPADES));
    // Going on through the deal keeps what was stored.
    const std::int64_t before = Results(player);
    mSolve(player, 6);
    EXPECT_GT(Results(player), before);
    EXPECT_EQ(player.m_LastSolveTricks, 6);
}

TEST_F(ComputerPlayerSolver, AnEarlierTrickClearsTheTableUnlessPrepared)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 6);
    // Prepared for the position of the last solve, the table is vouched
    // for: one solve at an earlier trick keeps it.
    player.mPrepareDoubleDummy(6, SPADES);
    EXPECT_TRUE(player.m_DoubleDummyFresh);
    const std::int64_t before = Results(player);
    mSolve(player, 5);
    EXPECT_GE(Results(player), before);
    EXPECT_GT(Results(player), mResultsAlone(m_atTrick[5], SPADES));
    // A second one, earlier still, starts from an empty table.
    mSolve(player, 4);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[4], SPADES));
}

TEST_F(ComputerPlayerSolver, PreparingForAnEarlierTrickClearsTheTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 6);
    player.mPrepareDoubleDummy(4, SPADES);
    EXPECT_EQ(Results(player), 0);
    EXPECT_TRUE(player.m_DoubleDummyFresh);
    EXPECT_EQ(player.m_LastSolveTricks, 6); // the keys stay
}

TEST_F(ComputerPlayerSolver, AnotherStrainAlwaysClearsTheTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 5);
    mSolve(player, m_atTrick[6], HEARTS);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[6], HEARTS));
    EXPECT_EQ(player.m_LastSolveTrump, HEARTS);
    // Even right after a prepare that vouched for the table.
    player.mPrepareDoubleDummy(6, HEARTS);
    mSolve(player, m_atTrick[6], NOTRUMP);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[6], NOTRUMP));
}

TEST(ComputerPlayer, WithTheLeadOnTheTableTheCountIsOfTheWholeDeal)
{
    // North-South hold every top card: after a small spade lead the
    // declaring side takes all 13 tricks, the current one included.
    test::CPlayBench bench("N:AKQJ.AKQ.AKQ.AKQ - T98.JT98.JT98.JT 765432.765.765.9", "7NT", SOUTH);
    bench.mPlay("7S");
    const TPosition p = bench.mSolverPosition();
    ASSERT_EQ(p.seat, NORTH);
    test::CFakeClock clock;
    CComputerPlayer player(clock);
    bool timedOut = true;
    EXPECT_EQ(player.mSolveDoubleDummy(1000, p.hands, p.played, p.seat, NOTRUMP, 0, 1, p.trickCards, timedOut), 13);
    EXPECT_FALSE(timedOut);
}

