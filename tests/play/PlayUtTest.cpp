/*
 * Checks helpers that treat a suit as rank bits, the two at bit 0 and the ace at bit 12. Small
 * tables fix picking by position, runs from the top and rank numbers, while the conversion to
 * relative ranks is also compared with a slower walk written here.
 */
#include "play/PlayUt.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Holding(const std::string& ranks) { return test::HandFromText(ranks + "...").m_holdings[SPADES]; }

// Relative ranks the long way: walk from the ace down with a target place
// that a gone rank does not move.
int WalkToRelative(int holding, int gone)
{
    int place = ACE;
    int relative = 0;
    for (int rank = ACE; rank != 0; rank >>= 1) {
        // Skipping the shift closes the gap: with the king and nine gone from A-J-5, the ace
        // stays, the jack takes the queen's place and the five the seven's.
        if (gone & rank)
            continue;
        if (holding & rank)
            relative |= place;
        place >>= 1;
    }
    return relative;
}

} // namespace

TEST(PlayCardHelpers, NthHighestAndLowest)
{
    struct Case { const char* ranks; int n; int highest; int lowest; };
    // Positions count from 1; zero, a negative number or one past the cards held gives 0, which is
    // no card's bit.
    const Case cases[] = {
        {"AKQ5", 1, ACE, 0x8},
        {"AKQ5", 3, QUEEN, KING},
        {"AKQ5", 4, 0x8, ACE},
        {"AKQ5", 5, 0, 0},
        {"AKQ5", 0, 0, 0},
        {"AKQ5", -1, 0, 0},
        {"", 1, 0, 0},
        {"AKQJT98765432", 13, 1, ACE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CUt::mNthHighestCard(c.n, Holding(c.ranks)), c.highest) << c.ranks << " " << c.n;
        EXPECT_EQ(CUt::mNthLowestCard(c.n, Holding(c.ranks)), c.lowest) << c.ranks << " " << c.n;
    }
}

TEST(PlayCardHelpers, TopSequenceAndRankNumber)
{
    EXPECT_EQ(CUt::mTopSequenceLength(Holding("AKQ5")), 3);
    EXPECT_EQ(CUt::mTopSequenceLength(Holding("K2")), 1);
    EXPECT_EQ(CUt::mTopSequenceLength(Holding("")), 0);
    EXPECT_EQ(CUt::mTopSequenceLength(Holding("5432")), 4);
    EXPECT_EQ(CUt::mTopSequenceLength(WHOLE_SUIT), 13);
    EXPECT_EQ(CUt::mRankNumber(1), 0);
    EXPECT_EQ(CUt::mRankNumber(TEN), 8);
    EXPECT_EQ(CUt::mRankNumber(ACE), 12);
    EXPECT_EQ(CUt::mRanksAtOrBelow(16), 31);
    EXPECT_EQ(CUt::mRanksAtOrBelow(1), 1);
    EXPECT_EQ(CUt::mRanksAtOrBelow(ACE), WHOLE_SUIT);
}

TEST(PlayCardHelpers, RelativeRanks)
{
    // With the ace and king gone the queen sits at the ace's place.
    EXPECT_EQ(CUt::mToRelativeRanks(Holding("QJ"), Holding("AK")), Holding("AK"));
    EXPECT_EQ(CUt::mToRelativeRanks(Holding("AJ5"), 0), Holding("AJ5"));
    EXPECT_EQ(CUt::mToRelativeRanks(Holding("AJ5"), Holding("K9")), Holding("AQ7"));

    // Every holding against every set of gone cards outside it.
    for (int gone = 0; gone <= WHOLE_SUIT; gone += 7) {
        // Steps of 7 take gone from 0 to 8190, which makes 1171 sets.
        const int free = WHOLE_SUIT & ~gone;
        // Subtracting one and masking walks down the subsets of free: binary 101 gives 101, 100,
        // 001, 000. Without the break after the empty holding, the walk would start again at free.
        for (int holding = free;; holding = (holding - 1) & free) {
            ASSERT_EQ(CUt::mToRelativeRanks(holding, gone), WalkToRelative(holding, gone)) << holding << " " << gone;
            if (holding == 0)
                break;
        }
    }
}
