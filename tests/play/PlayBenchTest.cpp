#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// North and East hold no diamonds, West no spades and South no clubs.
constexpr const char* kVoids = "N:5432.AKQJ.-.AKQJT 9876.T987.-.98765 AKQJT.65.AKQJT9.- -.432.8765432.432";

} // namespace

TEST(PlayBench, CardsAreCheckedAndTricksGoToTheirWinners)
{
    test::CPlayBench bench(kVoids, "4S", SOUTH);
    EXPECT_EQ(bench.mSeatToPlay(), WEST);
    EXPECT_THROW(bench.mPlay("AS"), std::invalid_argument);   // not West's card
    bench.mPlay("2H");
    EXPECT_THROW(bench.mPlay("2S"), std::invalid_argument);   // North holds hearts
    // A ruff and an overruff: East's six of spades takes the trick.
    test::CPlayBench ruffs(kVoids, "4S", SOUTH);
    ruffs.mPlay("2D 2S 6S AD");
    EXPECT_EQ(ruffs.m_trick, 1);
    EXPECT_EQ(ruffs.m_cardsInTrick, 0);
    EXPECT_EQ(ruffs.m_trickLeaders[1], EAST);
    EXPECT_EQ(ruffs.m_tricksWon[EAST_WEST], 1);
    EXPECT_EQ(ruffs.mSeatToPlay(), EAST);
    EXPECT_EQ(ruffs.m_current.mHand(SOUTH).m_lengths[DIAMONDS], 5);
    EXPECT_EQ(ruffs.m_dealt.mHand(SOUTH).m_lengths[DIAMONDS], 6);
    // At notrump the same cards leave the trick to the diamond.
    test::CPlayBench notrump(kVoids, "3NT", SOUTH);
    notrump.mPlay("2D 2S 6S AD");
    EXPECT_EQ(notrump.m_trickLeaders[1], SOUTH);
    EXPECT_EQ(notrump.m_tricksWon[NORTH_SOUTH], 1);
}

TEST(PlayBench, ContractsAuctionsAndFilledHands)
{
    test::CPlayBench bench("N:- - - AK32.QJ.T987.654", "4HX", EAST);
    EXPECT_TRUE(bench.m_dealt.mIsValid());
    EXPECT_EQ(bench.m_trump, HEARTS);
    EXPECT_EQ(bench.m_dummy, WEST);
    EXPECT_EQ(bench.mSeatToPlay(), SOUTH);
    EXPECT_EQ(bench.m_table.m_numberOfCalls, 5); // 4H X P P P
    EXPECT_EQ(bench.m_table.m_doubledState, 1);
    EXPECT_THROW(test::CPlayBench("N:- - - AK32.QJ.T987.654", "P", EAST), std::invalid_argument);
    EXPECT_THROW(test::CPlayBench("N:- - - AK32.QJ.T987.65", "4H", EAST), std::invalid_argument);
}
