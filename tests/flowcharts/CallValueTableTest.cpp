// The call-value table: one cell per call, found by the call's code.

#include "flowcharts/frame/CallValueTable.h"
#include "model/Call.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

namespace {

TEST(CallValueTable, BidsAreFoundByLevelAndStrain)
{
    CCallValueTable table;
    table.mFill(0);
    // 1C and 7NT are the two ends of the bids, and 2NT and 3NT sit one row apart in the same
    // strain, so a row off by one would show. Cells are read as [level - 1][strain]: 2NT is
    // cells[1][NOTRUMP].
    table[BID(1, CLUBS)] = 1;
    table[BID(2, NOTRUMP)] = 2;
    table[BID(3, NOTRUMP)] = 3;
    table[BID(7, NOTRUMP)] = 4;
    const auto& cells = table.mBidCells();
    EXPECT_EQ(cells[0][CLUBS], 1);
    EXPECT_EQ(cells[1][NOTRUMP], 2);
    EXPECT_EQ(cells[2][NOTRUMP], 3);
    EXPECT_EQ(cells[6][NOTRUMP], 4);
    // Counting the cells that are not zero catches a write that also reached a second cell: four
    // bids written, four cells changed.
    int written = 0;
    for (int row = 0; row < 7; ++row)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            written += cells[row][strain] != 0 ? 1 : 0;
    EXPECT_EQ(written, 4);
}

TEST(CallValueTable, EveryCallHasACellOfItsOwn)
{
    // All 38 calls are written before the first is read back; two calls sharing a cell would leave
    // the earlier one holding the later one's value.
    CCallValueTable table;
    table[PASS] = 100;
    table[DOUBLE] = 101;
    table[REDOUBLE] = 102;
    for (int level = 1; level <= 7; ++level)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            table[BID(level, strain)] = BID(level, strain);
    EXPECT_EQ(table[PASS], 100);
    EXPECT_EQ(table[DOUBLE], 101);
    EXPECT_EQ(table[REDOUBLE], 102);
    for (int level = 1; level <= 7; ++level)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            EXPECT_EQ(table[BID(level, strain)], BID(level, strain));
}

TEST(CallValueTable, CellsStartAtZeroAndFillWritesAllOfThem)
{
    CCallValueTable table;
    EXPECT_EQ(table[PASS], 0);
    EXPECT_EQ(table[BID(4, HEARTS)], 0);
    table.mFill(31);
    EXPECT_EQ(table[REDOUBLE], 31);
    EXPECT_EQ(table[BID(7, NOTRUMP)], 31);
}

TEST(CallValueTable, CodesThatAreNoCallAreRefused)
{
    CCallValueTable table;
    for (TCall code : {-1, 3, 15, 21, 133, 200}) {
        SCOPED_TRACE(code);
        EXPECT_OUT_OF_RANGE(table[code], "BID_STRAIN");
    }
    // These two codes get past the strain check and are stopped by the index into the seven rows,
    // hence the other text.
    EXPECT_OUT_OF_RANGE(table[128], "CFixedLenVec7::operator[]");
    EXPECT_OUT_OF_RANGE(table[132], "CFixedLenVec7::operator[]");
}

} // namespace
