/*
 * Checks that a board takes two calls to score: the first stores one table's result and sets
 * m_FirstTableScored, the second clears the flag, counts the board and turns the difference of the
 * two raw scores into IMPs. A sheet carries its state from call to call, so the order of the calls
 * decides which table a result belongs to.
 */
#include "analysis/DuplicateScore.h"

#include <gtest/gtest.h>

namespace {

// Four spades by North, vulnerable: made (+620) or one down (-100).
void FourSpades(CDuplicateScore& sheet, int tricks) { sheet.mScoreDeal(NORTH, 4, SPADES, tricks, 0, true, false); }

TEST(DuplicateScore, BoardIsCompletedByTheReplay)
{
    CDuplicateScore sheet;
    FourSpades(sheet, 10);
    EXPECT_TRUE(sheet.m_FirstTableScored);
    EXPECT_EQ(sheet.m_RawScore[0], 620);
    EXPECT_EQ(sheet.m_TrickScore[0], 120);
    EXPECT_EQ(sheet.m_BonusScore[0], 500);
    EXPECT_EQ(sheet.m_BoardsScored, 0);
    EXPECT_EQ(sheet.m_TeamImps[0], 0);

    // 620 - (-100) = 720, worth 12 IMPs, which go to m_TeamImps[0].
    FourSpades(sheet, 9);
    EXPECT_FALSE(sheet.m_FirstTableScored);
    EXPECT_EQ(sheet.m_RawScore[1], -100);
    EXPECT_EQ(sheet.m_OverUnderScore[1], -100);
    EXPECT_EQ(sheet.m_BoardsScored, 1);
    EXPECT_EQ(sheet.m_LastImps, 12);
    EXPECT_EQ(sheet.m_TeamImps[0], 12);
    EXPECT_EQ(sheet.m_TeamImps[1], 0);
}

TEST(DuplicateScore, EqualAndReversedBoards)
{
    CDuplicateScore sheet;
    FourSpades(sheet, 10);
    FourSpades(sheet, 10);
    EXPECT_EQ(sheet.m_BoardsScored, 1);
    EXPECT_EQ(sheet.m_LastImps, 0);
    EXPECT_EQ(sheet.m_TeamImps[0] + sheet.m_TeamImps[1], 0);

    FourSpades(sheet, 9);
    FourSpades(sheet, 10); // North-South did better at the replay: team 1's board
    EXPECT_EQ(sheet.m_BoardsScored, 2);
    // -100 - 620 = -720 gives -12: m_LastImps keeps the sign, while m_TeamImps[1] receives the 12
    // as a positive count.
    EXPECT_EQ(sheet.m_LastImps, -12);
    EXPECT_EQ(sheet.m_TeamImps[0], 0);
    EXPECT_EQ(sheet.m_TeamImps[1], 12);
}

TEST(DuplicateScore, ClearingTotalsOrTheBoard)
{
    CDuplicateScore sheet;
    FourSpades(sheet, 10);
    FourSpades(sheet, 9);
    // The third result leaves a new board half entered (620 + 30 = 650), so the two copies can
    // show that clearing the totals keeps the pending board and clearing the board keeps the
    // totals.
    FourSpades(sheet, 11);

    CDuplicateScore totalsCleared = sheet;
    totalsCleared.mClearTotals();
    EXPECT_EQ(totalsCleared.m_TeamImps[0], 0);
    EXPECT_EQ(totalsCleared.m_BoardsScored, 0);
    EXPECT_TRUE(totalsCleared.m_FirstTableScored);
    EXPECT_EQ(totalsCleared.m_RawScore[0], 650);

    CDuplicateScore boardCleared = sheet;
    boardCleared.mClearBoard();
    EXPECT_FALSE(boardCleared.m_FirstTableScored);
    EXPECT_EQ(boardCleared.m_RawScore[0], 0);
    EXPECT_EQ(boardCleared.m_LastImps, 0);
    EXPECT_EQ(boardCleared.m_TeamImps[0], 12);
    EXPECT_EQ(boardCleared.m_BoardsScored, 1);
}

} // namespace
