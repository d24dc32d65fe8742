// The auction and play record windows: what they paint, and the play
// record's choice of a card to play again (Force a Play).

#include "app/CommandIds.h"
#include "display/AuctionRecordDlg.h"
#include "display/PlayRecordDlg.h"
#include "tests/app/DealFlowFixture.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

namespace {

using test::CDealFlowTest;

class RecordWindowsTest : public CDealFlowTest {};

// A record of cards every seat plays alike: the rank bit and suit of each
// position in each trick, from the leader on.
TPlayRecord TwoTricksAndALead()
{
    TPlayRecord record;
    record.m_completeTricks = 2;
    record.m_cardsInTrick = 1;
    record.m_declarer = SOUTH;
    // West leads the first trick, which North wins with the ten; North leads
    // the second, which West wins; West leads the third.
    record.m_leaders[0] = WEST;
    record.m_leaders[1] = NORTH;
    record.m_leaders[2] = WEST;
    const TCard first[4] = {{2, 8}, {2, 256}, {2, 2}, {2, 4}};
    const TCard second[4] = {{0, 1}, {0, 2}, {0, 4}, {0, 4096}};
    for (int position = 0; position < 4; ++position) {
        record.m_play(0, position) = first[position];
        record.m_play(1, position) = second[position];
    }
    record.m_play(2, 0) = {3, 256};
    record.m_winning = WEST;
    record.m_toAct = NORTH;
    return record;
}

} // namespace

TEST(AuctionRecord, TheLastTenRowsStayInView)
{
    struct TCase {
        TPlayer m_dealer;
        int m_calls;
        int m_first;
    };
    // A West dealer fills ten rows with 40 calls; the 41st starts an
    // eleventh row and the first drops out.
    const TCase cases[] = {{WEST, 37, 0}, {WEST, 40, 0}, {WEST, 41, 4}, {NORTH, 39, 0},
                           {NORTH, 40, 3}, {EAST, 39, 2}, {SOUTH, 38, 1}};
    for (const TCase& c : cases)
        EXPECT_EQ(CAuctionRecordDlg::mFirstPaintedCall(c.m_calls, c.m_dealer), c.m_first)
            << c.m_dealer << " " << c.m_calls;
}

TEST(AuctionRecord, CellTexts)
{
    EXPECT_EQ(CAuctionRecordDlg::mCellText(PASS), "Pass");
    EXPECT_EQ(CAuctionRecordDlg::mCellText(REDOUBLE), "Rdbl");
    EXPECT_EQ(CAuctionRecordDlg::mCellText(16 * 3 + NOTRUMP), "3NT");
    EXPECT_EQ(CAuctionRecordDlg::mCellText(16 * 4 + SPADES), "4    ");
    EXPECT_OUT_OF_RANGE(CAuctionRecordDlg::mCellText(NO_CALL), "BID_STRAIN");
    EXPECT_OUT_OF_RANGE(CAuctionRecordDlg::mCellText(7), "BID_STRAIN");
}

TEST_F(RecordWindowsTest, TheAuctionPaintsFromTheFirstCallOfTheRowsInView)
{
    TAuctionRecord record;
    record.m_dealer = WEST;
    record.m_callCount = 41;
    for (int i = 0; i < 41; ++i)
        record.m_calls[i] = PASS;
    record.m_calls[3] = 16 + CLUBS;
    record.m_calls[4] = 16 * 3 + NOTRUMP;
    record.m_calls[40] = 16 * 2 + HEARTS;
    CAuctionRecordDlg window(record, &mFrame());
    ASSERT_TRUE(window.mHasWindow());
    EXPECT_EQ(window.mWindowText(), "Auction");
    const CRecordingCanvas painted = m_ui.mPaint(window);
    const std::vector<std::string> texts = painted.mTexts();
    ASSERT_EQ(texts.size(), 37u);
    EXPECT_EQ(texts.front(), "3NT"); // West's call 4 in the first row, in West's column
    EXPECT_EQ(texts.back(), "2    ");
    // A suit bid's symbol stands at its cell's centre.
    int symbols = 0;
    for (const TCanvasOp& op : painted.mOps())
        symbols += op.m_kind == TCanvasOp::EKind::Bitmap ? 1 : 0;
    EXPECT_EQ(symbols, 1);
}

TEST(PlayRecord, CardTexts)
{
    EXPECT_EQ(CPlayRecordDlg::mCardText(4096, false, false), "A     ");
    EXPECT_EQ(CPlayRecordDlg::mCardText(256, false, true), "10     ");
    EXPECT_EQ(CPlayRecordDlg::mCardText(2048, true, false), "*K     ");
    // A winning ten: one blank more in a complete trick, two in progress.
    EXPECT_EQ(CPlayRecordDlg::mCardText(256, true, false), "*10      ");
    EXPECT_EQ(CPlayRecordDlg::mCardText(256, true, true), "*10       ");
}

TEST_F(RecordWindowsTest, ThePlayPaintsEachTrickFromItsLeaderWithTheWinnerMarked)
{
    CPlayRecordDlg window(TwoTricksAndALead(), &mFrame());
    ASSERT_TRUE(window.mHasWindow());
    EXPECT_EQ(window.mWindowText(), "Play");
    const std::vector<std::string> texts = m_ui.mPaint(window).mTexts();
    // Each row's number stands before West's card.
    const std::vector<std::string> expected{"1", "5     ", "*10      ", "3     ", "4     ",
                                            "2     ", "3     ", "4     ", "2", "*A     ",
                                            "3", "*10       "};
    EXPECT_EQ(texts, expected);

    // Without a card played the window shows only its headings.
    CPlayRecordDlg empty(TPlayRecord(), &mFrame());
    EXPECT_TRUE(m_ui.mPaint(empty).mTexts().empty());
}

TEST(PlayRecord, AClickCountsTheCardsToTakeBack)
{
    const TPlayRecord record = TwoTricksAndALead();
    constexpr int w = 6;
    constexpr int h = 12;
    // The middle of the cell of a column (1 West .. 4 South) and a row.
    auto at = [](int column, int row) { return TPoint{6 * w + 7 * w * (column - 1) + 3 * w, 18 + 15 * (row - 1) + 6}; };
    struct TCase {
        int m_column;
        int m_row;
        int m_steps;
    };
    // Nine cards played; the first trick led by West (South declares).
    const TCase cases[] = {
        {2, 1, 8}, // North's card, the second of the first trick
        {1, 1, 9}, // the opening lead
        {1, 3, 1}, // the lead of the trick in progress
        {2, 3, 0}, // an empty place of the trick in progress
        {1, 4, 0}, // below the play
        {4, 2, 3}, // South's card, the third of the second trick (led by North)
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CPlayRecordDlg::mStepsBackForClick(record, at(c.m_column, c.m_row), w, h), c.m_steps)
            << c.m_column << " " << c.m_row;
    // Right of South by more than a column, or left of the columns.
    EXPECT_EQ(CPlayRecordDlg::mStepsBackForClick(record, {6 * w + 7 * w * 5 + 1, 20}, w, h), 0);
    EXPECT_EQ(CPlayRecordDlg::mStepsBackForClick(record, {6 * w + 7 * w * 4 + 1, 20}, w, h), 9 - 3);
}

TEST_F(RecordWindowsTest, ForceAPlayTakesThePlayBackToTheCardChosen)
{
    mOrdinaryTable();
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_contract = TContract{NORTH, 16 * 4 + SPADES, 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    mPlayCards(9);
    ASSERT_EQ(mTable().m_trickNumber, 2);
    ASSERT_EQ(mTable().m_cardsInTrick, 1);
    const TCard secondCard = mTable().m_play(0, 1);

    // An empty place does nothing; the second card of the first trick takes
    // eight cards back.
    m_ui.mScriptDialog(CPlayRecordDlg::IDD, [this](CDialogBase& dialog) {
        EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, "Please click on the play that you want to change.");
        // Clicks count in the character cell of the window's painting: the
        // recording canvas's, 8 by 16 pixels.
        m_ui.mPaint(dialog);
        constexpr int w = 8;
        constexpr int h = 16;
        auto at = [](TPlayer seat, int row) {
            const int column = (seat + 1) % 4; // West, North, East, South
            return TPoint{6 * w + 7 * w * column + 3 * w, static_cast<int>(1.5 * h + 1.25 * h * (row - 1)) + 2};
        };
        // The place of the second card of the trick in progress is empty.
        dialog.OnLButtonDown(at((mTable().m_trickLeaders[2] + 1) % 4, 3), 0);
        EXPECT_FALSE(dialog.mIsEnded());
        // East leads the first trick (North declares): South's is its second card.
        dialog.OnLButtonDown(at(SOUTH, 1), 0);
        EXPECT_EQ(dialog.mEndCode(), IDOK);
    });
    mView().mShowForcePlay();
    EXPECT_EQ(mTable().m_trickNumber, 0);
    EXPECT_EQ(mTable().m_cardsInTrick, 1);
    EXPECT_TRUE(doc.m_pGuiSettings->m_changePlayMode);
    EXPECT_TRUE(doc.m_pGuiSettings->m_handShown[SOUTH]);

    // The next card clicked is played for the seat to act (South, whose
    // card was taken back); a cancelled choice leaves the play alone.
    EXPECT_EQ(mTable().m_seatToAct, SOUTH);
    mView().mPlayCard(secondCard);
    EXPECT_EQ(mTable().m_cardsInTrick, 2);
    EXPECT_FALSE(doc.m_pGuiSettings->m_changePlayMode);
    mView().mShowForcePlay();
    EXPECT_FALSE(doc.m_pGuiSettings->m_changePlayMode);
    EXPECT_EQ(mTable().m_cardsInTrick, 2);
}
