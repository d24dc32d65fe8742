/*
 * Checks the arithmetic on holdings, where a suit is a 13-bit mask with the two at bit 0 and the
 * ace at bit 12. Lookups are compared with the standard bit functions over the whole range, and
 * the remaining helpers with small worked cases.
 */
#include "model/Ut.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <bit>

TEST(CardUtilities, TablesAgreeWithTheBitsOfEveryHolding)
{
    for (int h = 0; h <= WHOLE_SUIT; ++h) {
        // ASSERT ends the loop at the first wrong holding, so one bad table does not report
        // thousands of failures.
        ASSERT_EQ(CUt::mCardsHeld(h), std::popcount(static_cast<unsigned>(h))) << h;
        ASSERT_EQ(CUt::mHighestCard(h), static_cast<int>(std::bit_floor(static_cast<unsigned>(h)))) << h;
        ASSERT_EQ(CUt::mHighestCardBit(h), CUt::mHighestCard(h)) << h;
    }
    EXPECT_EQ(CUt::mHighestCard(WHOLE_SUIT), ACE);
    EXPECT_EQ(CUt::mHighestCard(0), 0);
    // These are the nearest values outside the valid range 0 to 8191, one on each side.
    for (int bad : {8192, -1}) {
        EXPECT_OUT_OF_RANGE(CUt::mCardsHeld(bad), "CUt::mCardsHeld()");
        EXPECT_OUT_OF_RANGE(CUt::mHighestCard(bad), "CUt::mHighestCard()");
    }
}

TEST(CardUtilities, RankMasks)
{
    struct Case { int bit, atOrAbove, above, below; };
    const Case cases[] = {
        {0, WHOLE_SUIT, WHOLE_SUIT, 0},
        {1, WHOLE_SUIT, WHOLE_SUIT - 1, 0},
        {TEN, ACE | KING | QUEEN | JACK | TEN, ACE | KING | QUEEN | JACK, TEN - 1},
        {ACE, ACE, 0, ACE - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CUt::mRanksAtOrAbove(c.bit), c.atOrAbove) << c.bit;
        EXPECT_EQ(CUt::mRanksAbove(c.bit), c.above) << c.bit;
        EXPECT_EQ(CUt::mRanksBelow(c.bit), c.below) << c.bit;
    }
    EXPECT_EQ(CUt::mLowestCard(0), 0);
    EXPECT_EQ(CUt::mLowestCard(6), 2);
    EXPECT_EQ(CUt::mLowestCard(ACE | TEN), TEN);
}

TEST(CardUtilities, RemovingARankMovesTheLowerCardsUp)
{
    // Ace-queen-ten without the queen: the ace stays, the ten becomes the jack.
    EXPECT_EQ(CUt::mRemoveRankAndShift(ACE | QUEEN | TEN, QUEEN), ACE | JACK);
    // The two moves up one place into the gap and becomes the three, from 1 to 2.
    EXPECT_EQ(CUt::mRemoveRankAndShift(ACE | 1, ACE), 2);
    EXPECT_EQ(CUt::mRemoveRankAndShift(KING | 1, 1), KING);
}

TEST(CardUtilities, RankIndexAndPoints)
{
    struct Case { int bit, index; };
    // Indexes count down from the ace at 0 to the two at 12. Zero shares 12 with the two, and 3
    // goes by its higher bit, the three, at 11.
    for (const Case c : {Case{ACE, 0}, {KING, 1}, {TEN, 4}, {1, 12}, {0, 12}, {3, 11}})
        EXPECT_EQ(CUt::mRankIndex(c.bit), c.index) << c.bit;

    // 10 + 10 + 9 + 5 points, with ace 4, king 3, queen 2 and jack 1.
    EXPECT_EQ(CUt::mHighCardPoints(test::HandFromText("AKQJ.AKQJ.AKQ.KQ")), 34);
    EXPECT_EQ(CUt::mHighCardPoints(test::HandFromText("T98765432.-.-.T98")), 0);
    EXPECT_EQ(CUt::mHighCardPoints(CHand{}), 0);
}

TEST(CardUtilities, PushBackUniqueKeepsTheFirstOfEach)
{
    std::vector<int> list;
    for (int v : {3, 1, 3, 2, 1})
        CUt::mPushBackUnique(list, v);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}
