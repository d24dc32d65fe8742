/*
 * Checks the integer codes of calls, the functions that take them apart, and stepping through
 * seats, suits and strains. A bid's code is 16 times its level plus its strain, so 3NT is 3 * 16 +
 * 4 = 52, while pass, double and redouble lie below 16. BID_LEVEL, BID_STRAIN and IsBid each draw
 * their limits differently, and the tables hold values on both sides of them.
 */
#include "model/Call.h"
#include "model/Ut.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

TEST(Call, BidBuildsCodesAndChecksOnlyTheStrain)
{
    struct Case { int level, strain, code; };
    for (const Case c : {Case{1, 0, 16}, {7, 4, 116}, {3, 4, 52}, {2, 4, 36}, {0, 2, 2}, {0, 0, 0}, {9, 0, 144}})
        EXPECT_EQ(BID(c.level, c.strain), c.code) << c.level << "/" << c.strain;
    EXPECT_OUT_OF_RANGE(BID(1, 5), "BID");
    EXPECT_OUT_OF_RANGE(BID(1, -1), "BID");
}

TEST(Call, LevelAcceptsPassDoubleRedoubleAndTheMarksOfLevelEight)
{
    struct Case { int call, level; };
    for (const Case c : {Case{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {16, 1}, {116, 7}, {128, 8}, {132, 8}})
        EXPECT_EQ(BID_LEVEL(c.call), c.level) << c.call;
    // 21 and 133 fail on the remainder: they are 1 * 16 + 5 and 8 * 16 + 5, and strains stop at 4.
    for (int bad : {133, -1, 21, 5, 15, NO_CALL})
        EXPECT_OUT_OF_RANGE(BID_LEVEL(bad), "BID_LEVEL");
}

TEST(Call, StrainAcceptsBidsOnly)
{
    EXPECT_EQ(BID_STRAIN(16), 0);
    EXPECT_EQ(BID_STRAIN(116), 4);
    EXPECT_EQ(BID_STRAIN(132), 4);
    for (int bad : {0, 1, 2, 15, 133, 37, -16})
        EXPECT_OUT_OF_RANGE(BID_STRAIN(bad), "BID_STRAIN");
}

TEST(Call, IsBidMeansOneClubToSevenNotrump)
{
    for (int bid : {16, 20, 52, 116})
        EXPECT_TRUE(IsBid(bid)) << bid;
    // 128 and 132 are of level 8, which BID_LEVEL accepts but IsBid must refuse.
    for (int other : {0, 1, 2, 5, 15, 21, 128, 132, NO_CALL, -16})
        EXPECT_FALSE(IsBid(other)) << other;
}

TEST(Call, BidsClimbTheLadderInCodeOrder)
{
    const auto ladder = test::AuctionFromText("1C 1D 1H 1S 1NT 2C 3NT 7NT");
    for (std::size_t i = 1; i < ladder.size(); ++i)
        EXPECT_LT(ladder[i - 1], ladder[i]);
    for (TCall call : ladder)
        EXPECT_EQ(BID(BID_LEVEL(call), BID_STRAIN(call)), call);
}

TEST(Seats, SteppingNeverWraps)
{
    TPlayer seat = WEST;
    EXPECT_EQ(seat++, WEST);
    EXPECT_EQ(seat, NOBODY);
    TSuit suit = CLUBS;
    EXPECT_EQ(--suit, -1);
    EXPECT_EQ(suit, -1);
    TStrain strain = SPADES;
    EXPECT_EQ(++strain, NOTRUMP);
}

TEST(Seats, PartnershipKeepsTheSignOfTheSeat)
{
    EXPECT_EQ(CUt::mPartnershipOf(NORTH), NORTH_SOUTH);
    EXPECT_EQ(CUt::mPartnershipOf(SOUTH), NORTH_SOUTH);
    EXPECT_EQ(CUt::mPartnershipOf(EAST), EAST_WEST);
    EXPECT_EQ(CUt::mPartnershipOf(WEST), EAST_WEST);
    // The same as C++ remainder, which takes the sign of the dividend: -1 % 2 is -1, but -2 % 2 is
    // 0.
    EXPECT_EQ(CUt::mPartnershipOf(-1), -1);
    EXPECT_EQ(CUt::mPartnershipOf(-2), 0);
}
