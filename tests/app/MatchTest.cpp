// Matches at DRAV's table: the score sheet as it paints, the match dialogs,
// and whole matches played through the main window's commands with the real
// engine and scripted dialogs.

#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "app/MessageDlg.h"
#include "deals/Match.h"
#include "display/DealCompleteDlg.h"
#include "display/PlayRecordDlg.h"
#include "display/AuctionRecordDlg.h"
#include "display/CommentaryDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/StartBiddingDlg.h"
#include "settings/editors/ConventionCardDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "tests/app/DealFlowFixture.h"
#include "tests/support/ControlLayout.h"
#include "tests/support/MatchPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Sheet = CMatchScoreDlg;
using test::MatchPlayer;

CMatch MatchOf(int boards, int method, std::vector<CMatchPlayer> players)
{
    CMatch match(boards, 17, "0", false, method, "unused");
    match.m_players = std::move(players);
    return match;
}

class MatchTest : public test::CDealFlowTest {
protected:
    // The texts the sheet paints inside the span of a head, in the row whose
    // label (or "Total:") is given.
    static std::string mCell(const CDialogBase& sheet, const CRecordingCanvas& canvas, int headId, int rowId)
    {
        const TRect head = *sheet.mControlRect(headId);
        const int top = sheet.mControlRect(rowId)->top;
        std::string text;
        for (const TCanvasOp& op : canvas.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text && op.m_rect.top == top && op.m_rect.left >= head.left &&
                op.m_rect.left < head.right)
                text += op.m_text;
        return text;
    }
    // The sheet of the match, as the script sees it open.
    void mShowSheet(const CMatch& match, const std::function<void(Sheet&)>& script)
    {
        bool ran = false;
        m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& dialog) {
            ran = true;
            script(static_cast<Sheet&>(dialog));
            dialog.mEndDialog(IDOK);
        });
        Sheet sheet(match, match.m_scoringMethod, false, &mFrame());
        sheet.mDoModal();
        EXPECT_TRUE(ran);
    }
    // Each cell pair of the rows and the totals of a two-player sheet.
    std::vector<std::string> mComparison(const CMatch& match)
    {
        std::vector<std::string> cells;
        mShowSheet(match, [&](Sheet& sheet) {
            const CRecordingCanvas canvas = m_ui.mPaint(sheet);
            for (int row = 0; row < match.mCurrentBoardValue(); ++row)
                cells.push_back(mCell(sheet, canvas, Sheet::IDC_LEFT_COMPARE, Sheet::IDC_FIRST_BOARD + row) + " | " +
                                mCell(sheet, canvas, Sheet::IDC_RIGHT_COMPARE, Sheet::IDC_FIRST_BOARD + row));
            cells.push_back(mCell(sheet, canvas, Sheet::IDC_LEFT_COMPARE, Sheet::IDC_TOTAL) + " | " +
                            mCell(sheet, canvas, Sheet::IDC_RIGHT_COMPARE, Sheet::IDC_TOTAL));
        });
        return cells;
    }
};

} // namespace

TEST_F(MatchTest, SheetComparesEachBoardByTheMatchsMethod)
{
    struct TCase {
        int m_method;
        std::vector<int> m_left;
        std::vector<int> m_right;
        std::vector<std::string> m_cells; // the rows, then the totals
    };
    const TCase cases[] = {
        {0, {430}, {0}, {"10 | 0", "10 | 0"}},
        {0, {3999}, {0}, {"23 | 0", "23 | 0"}},
        {0, {4000, -20, -19}, {0, 0, 0}, {"24 | 0", "0 | 1", "0 | 0", "24 | 1"}},
        {1, {100, -100, 50}, {50, 50, 50}, {"1 | 0", "0 | 1", "1/2 | 1/2", "1 1/2 | 1 1/2"}},
        {1, {100, 100, 50}, {50, 50, 50}, {"1 | 0", "1 | 0", "1/2 | 1/2", "2 1/2 | 0 1/2"}},
        {2, {420}, {410}, {"10 | 0", "10 | 0"}},
        // A damaged file's method compares nothing and adds nothing up.
        {7, {420}, {410}, {" | ", " | "}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.m_method << " first left " << c.m_left[0]);
        // The current (last) player on the left, the first on the right.
        const int boards = c.m_left.size() > 2 ? 4 : 2;
        const CMatch match =
            MatchOf(boards, c.m_method, {MatchPlayer("First", c.m_right), MatchPlayer("Second", c.m_left)});
        EXPECT_EQ(mComparison(match), c.m_cells);
    }
}

TEST_F(MatchTest, SheetShowsTheBoardsAndPlayersOfTheMatch)
{
    // Four boards, two played: labels 1 to 4 only, rows for the two boards in
    // both halves; the deals played from 17.
    CMatch match = MatchOf(4, 0, {MatchPlayer("Ann", {400, 430}), MatchPlayer("Bob", {-50, 400})});
    mShowSheet(match, [&](Sheet& sheet) {
        for (int board = 0; board < 16; ++board)
            EXPECT_EQ(sheet.mIsControlVisible(Sheet::IDC_FIRST_BOARD + board), board < 4) << board;
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_FIRST_BOARD), " 1.");
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_FIRST_BOARD + 3), " 4.");
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_DEALS_PLAYED), "You have played deals: 17 --- 18");
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_LEFT_NAME), "Bob");
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_RIGHT_NAME), "Ann");
        EXPECT_FALSE(sheet.mIsControlVisible(Sheet::IDC_NEXT_LEFT));
        const CRecordingCanvas canvas = m_ui.mPaint(sheet);
        for (int row = 0; row < 2; ++row) {
            EXPECT_NE(mCell(sheet, canvas, Sheet::IDC_LEFT_CONTRACT, Sheet::IDC_FIRST_BOARD + row).find("3N"),
                      std::string::npos);
            EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_RIGHT_TRICKS, Sheet::IDC_FIRST_BOARD + row), "9");
        }
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_LEFT_SCORE, Sheet::IDC_FIRST_BOARD + 1), "400");
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_RIGHT_SCORE, Sheet::IDC_FIRST_BOARD), "400");
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_LEFT_SCORE, Sheet::IDC_FIRST_BOARD + 2), "");
    });

    // One player: the left half only, no totals, no right name, no paging.
    CMatch alone = MatchOf(2, 0, {MatchPlayer("Ann", {430})});
    mShowSheet(alone, [&](Sheet& sheet) {
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_RIGHT_NAME), "");
        for (int id : {Sheet::IDC_PREVIOUS_LEFT, Sheet::IDC_NEXT_LEFT, Sheet::IDC_PREVIOUS_RIGHT, Sheet::IDC_NEXT_RIGHT})
            EXPECT_FALSE(sheet.mIsControlVisible(id));
        const CRecordingCanvas canvas = m_ui.mPaint(sheet);
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_LEFT_SCORE, Sheet::IDC_FIRST_BOARD), "430");
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_RIGHT_SCORE, Sheet::IDC_FIRST_BOARD), "");
        EXPECT_EQ(mCell(sheet, canvas, Sheet::IDC_LEFT_COMPARE, Sheet::IDC_TOTAL), "");
    });

    // Four players: the pages step over the player the other half shows.
    CMatch four =
        MatchOf(1, 1, {MatchPlayer("P0", {1}), MatchPlayer("P1", {2}), MatchPlayer("P2", {3}), MatchPlayer("P3", {4})});
    mShowSheet(four, [&](Sheet& sheet) {
        EXPECT_TRUE(sheet.mIsControlVisible(Sheet::IDC_NEXT_LEFT));
        EXPECT_EQ(sheet.mLeftPlayer(), 3);
        EXPECT_EQ(sheet.mRightPlayer(), 0);
        sheet.mUserClick(Sheet::IDC_NEXT_LEFT);
        EXPECT_EQ(sheet.mLeftPlayer(), 1);
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_LEFT_NAME), "P1");
        sheet.mUserClick(Sheet::IDC_PREVIOUS_RIGHT);
        EXPECT_EQ(sheet.mRightPlayer(), 3);
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_RIGHT_NAME), "P3");
        EXPECT_EQ(sheet.mGetDlgItemText(Sheet::IDC_LEFT_COMPARE), "MPs");
    });
}

TEST_F(MatchTest, NothingOnTheSheetCoversAnythingAndReturnGoesOnWithTheMatch)
{
    // Every count of players (the page buttons show from three on) and of
    // boards, the deals played in new-style numbers on two lines.
    for (int players = 1; players <= 4; ++players) {
        for (int boards : {1, 16}) {
            SCOPED_TRACE(testing::Message() << players << " players, " << boards << " boards");
            std::vector<CMatchPlayer> runs;
            for (int run = 0; run < players; ++run)
                runs.push_back(MatchPlayer("Player " + std::to_string(run), std::vector<int>(boards, 100 * run)));
            CMatch match = MatchOf(boards, 0, std::move(runs));
            match.m_newStyleStart = CVectorOfDigits("84021977153306418890312275461");
            m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& sheet) {
                EXPECT_EQ(test::CoveredControls(sheet), std::vector<std::string>{});
                const TRect played = *sheet.mControlRect(Sheet::IDC_DEALS_PLAYED);
                EXPECT_GE(played.mHeight(), CUi::mDialogUnitsToPixels(TSize{0, 16}).cy);
                EXPECT_EQ(sheet.mFocusControl(), IDOK);
                sheet.mUserEnter();
            });
            Sheet sheet(match, 0, true, &mFrame());
            EXPECT_EQ(sheet.mDoModal(), IDOK);
        }
    }
}

TEST_F(MatchTest, DialogsOfTheMatch)
{
    // Match Options: its defaults, and a 17th character refused.
    m_ui.mScriptDialog(CMatchOptionsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mGetDlgItemText(CMatchOptionsDlg::IDC_NAME), "Human Player");
        EXPECT_EQ(dialog.mIsDlgButtonChecked(CMatchOptionsDlg::IDC_BOARDS_1 + 1), 1);
        EXPECT_EQ(dialog.mIsDlgButtonChecked(CMatchOptionsDlg::IDC_IMPS), 1);
        EXPECT_EQ(dialog.mIsDlgButtonChecked(CMatchOptionsDlg::IDC_RANDOM), 1);
        EXPECT_EQ(dialog.mIsDlgButtonChecked(CMatchOptionsDlg::IDC_BATCH), 0);
        dialog.mSetDlgItemText(CMatchOptionsDlg::IDC_NAME, "");
        dialog.mUserType(CMatchOptionsDlg::IDC_NAME, "ABCDEFGHIJKLMNOPQ");
        EXPECT_EQ(dialog.mGetDlgItemText(CMatchOptionsDlg::IDC_NAME), "ABCDEFGHIJKLMNOP");
        dialog.mUserClick(IDOK);
    });
    CMatchOptionsDlg options(&mFrame());
    EXPECT_EQ(options.mDoModal(), IDOK);
    EXPECT_EQ(options.mBoards(), 2);
    EXPECT_EQ(options.m_name, "ABCDEFGHIJKLMNOP");

    // Vizozu Match: Tolvane Replay only until the computer has replayed;
    // Review lists every board and run.
    CMatch match = MatchOf(4, 0, {MatchPlayer("Ann", {1, 2, 3, 4})});
    auto review = [&](int cancelOrOk) {
        m_ui.mScriptDialog(CMatchReviewDlg::IDD, [&, cancelOrOk](CDialogBase& dialog) {
            ASSERT_EQ(dialog.mItemCount(CMatchReviewDlg::IDC_BOARD), 4);
            EXPECT_EQ(dialog.mItemText(CMatchReviewDlg::IDC_BOARD, 3), "4");
            EXPECT_EQ(dialog.mItemCount(CMatchReviewDlg::IDC_PLAYER), match.mPlayerCount());
            EXPECT_EQ(dialog.mItemText(CMatchReviewDlg::IDC_PLAYER, match.mPlayerCount() - 1),
                      match.m_players.back().m_name);
            dialog.mUserClick(cancelOrOk);
        });
    };
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& d) {
        auto& dialog = static_cast<CVizozuMatchDlg&>(d);
        EXPECT_TRUE(dialog.mIsControlEnabled(CVizozuMatchDlg::IDC_TOLVANE_REPLAY));
        review(IDOK);
        dialog.mUserClick(CVizozuMatchDlg::IDC_REVIEW_PLAY);
        EXPECT_NE(dialog.mPlayWindow(), nullptr);
        review(IDCANCEL);
        dialog.mUserClick(CVizozuMatchDlg::IDC_REVIEW_PLAY);
        EXPECT_EQ(dialog.mPlayWindow(), nullptr);
        review(IDOK);
        dialog.mUserClick(CVizozuMatchDlg::IDC_REVIEW_BIDDING);
        EXPECT_NE(dialog.mAuctionWindow(), nullptr);
        review(IDCANCEL);
        dialog.mUserClick(CVizozuMatchDlg::IDC_REVIEW_BIDDING);
        EXPECT_NE(dialog.mAuctionWindow(), nullptr);
        dialog.mUserClick(IDCANCEL);
    });
    CVizozuMatchDlg(match, &mFrame()).mDoModal();

    match.mAddPlayer(CMatch::kComputerName);
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        EXPECT_FALSE(dialog.mIsControlEnabled(CVizozuMatchDlg::IDC_TOLVANE_REPLAY));
        dialog.mUserClick(IDCANCEL);
    });
    CVizozuMatchDlg(match, &mFrame()).mDoModal();
}

namespace {

class MatchFlowTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        mDoc().m_pGuiSettings->m_AAutoPlayQuick = true;
    }
    // Match Menu's button, then the script of the dialog it leads to.
    void mStartMatch(int menuButton)
    {
        m_ui.mScriptDialog(CMatchMenuDlg::IDD, [menuButton](CDialogBase& dialog) { dialog.mUserClick(menuButton); });
        mFrame().mExecuteCommand(NCmd::VizozuMatch);
        mAdvance(100);
    }
    void mScriptOptions(std::function<void(CDialogBase&)> choose)
    {
        m_ui.mScriptDialog(CMatchOptionsDlg::IDD, [choose](CDialogBase& dialog) {
            choose(dialog);
            dialog.mUserClick(IDOK);
        });
    }
    void mScriptName(const std::string& name)
    {
        m_ui.mScriptDialog(CPlayerNameDlg::IDD, [name](CDialogBase& dialog) {
            dialog.mSetDlgItemText(CPlayerNameDlg::IDC_NAME, name);
            dialog.mUserClick(IDOK);
        });
    }
    void mScriptSheetOk()
    {
        m_ui.mScriptDialog(Sheet::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    }
    // The user's board played out by the computer (Autoplay), then "Score
    // this Deal"; true once the score sheet has come up.
    bool mPlayBoard(TPlayer declarer = SOUTH)
    {
        const int sheets = mRunsOf(Sheet::IDD);
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& dialog) { dialog.mEndDialog(IDOK); });
        mLetWorkerFinish();
        // The contract set while the bidding box waits for South: the
        // auction's window, then the computer plays the cards.
        const int feedbacks = mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate);
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        mSpecify(declarer, 16 * 4 + SPADES);
        if (!mAdvanceUntil([&] { return mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate) > feedbacks; }))
            return false;
        mFrame().mUserCommand(NCmd::Autoplay);
        return mAdvanceUntil([&] { return mRunsOf(Sheet::IDD) > sheets; }, 120000);
    }
    // The user's board, 4S by South, claimed (Game > Claim, Yes) as soon as
    // the user is to play, then "Score this Deal"; true once the score
    // sheet has come up.
    bool mClaimBoard()
    {
        const int sheets = mRunsOf(Sheet::IDD);
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& dialog) { dialog.mEndDialog(IDOK); });
        mLetWorkerFinish();
        const int feedbacks = mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate);
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        mSpecify(SOUTH, 16 * 4 + SPADES);
        if (!mAdvanceUntil([&] { return mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate) > feedbacks; }) ||
            !mAdvanceUntil([&] { return mFrame().mIsCommandEnabled(NCmd::Claim); }))
            return false;
        m_ui.mAnswerMessageBox(IDYES);
        mFrame().mUserCommand(NCmd::Claim);
        return mAdvanceUntil([&] { return mRunsOf(Sheet::IDD) > sheets; }, 120000);
    }
    // The first board's contract, score and tricks in the sheet's left half.
    std::string mFirstRow(Sheet& sheet)
    {
        const CRecordingCanvas canvas = m_ui.mPaint(sheet);
        return mCell(sheet, canvas, Sheet::IDC_LEFT_CONTRACT, Sheet::IDC_FIRST_BOARD) + " | " +
               mCell(sheet, canvas, Sheet::IDC_LEFT_SCORE, Sheet::IDC_FIRST_BOARD) + " | " +
               mCell(sheet, canvas, Sheet::IDC_LEFT_TRICKS, Sheet::IDC_FIRST_BOARD);
    }
    // The computer's own board (South computer): Deal Complete's score.
    bool mWaitForBoard()
    {
        const int sheets = mRunsOf(Sheet::IDD);
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        m_ui.mScriptDialog(CDealCompleteDlg::IDD, [](CDialogBase& dialog) { dialog.mEndDialog(IDOK); });
        return mAdvanceUntil([&] { return mRunsOf(Sheet::IDD) > sheets; }, 120000);
    }
    CMatch* mMatch() { return mDoc().m_pMatch.get(); }
};

} // namespace

TEST_F(MatchFlowTest, TheMenuRowFollowsOpenDealFileAndOnlyStartsAGame)
{
    const std::vector<TMenuItem> file = CMainMenu::mMenu().front().m_items;
    const auto row = std::find_if(file.begin(), file.end(), [](const TMenuItem& item) { return item.m_id == NCmd::VizozuMatch; });
    ASSERT_NE(row, file.end());
    EXPECT_EQ(row->m_text, "Vizozu &Match...");
    EXPECT_EQ((row - 1)->m_id, NCmd::OpenPplOrPbn);
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::VizozuMatch));
    mScriptOptions([](CDialogBase&) {});
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::VizozuMatch));
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::VizozuMatch));
}

TEST_F(MatchFlowTest, TwoBoardsThenAnotherPlayerThenTheComputerBoardByBoard)
{
    CTolvane15Doc& doc = mDoc();
    mScriptOptions([](CDialogBase&) {});
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    // The first board is the deal the table dealt.
    EXPECT_EQ(mMatch()->m_oldStyleStart, mTable().m_oldDealNumber);
    EXPECT_EQ(mMatch()->m_boards, 2);
    EXPECT_EQ(doc.m_headerTexts[0], "Tolvane Match");
    EXPECT_EQ(doc.m_headerTexts[1], "Player: Human Player");
    EXPECT_EQ(doc.m_headerTexts[2], "Board 1 of 2");
    EXPECT_EQ(doc.m_headerTexts[3], "Scoring: IMPs");
    EXPECT_EQ(mRunsOf(CStartBiddingDlg::IDD), 0);
    EXPECT_TRUE(mTable().m_humanPermanently[SOUTH]);
    const int first = mTable().m_oldDealNumber;

    mScriptSheetOk();
    ASSERT_TRUE(mPlayBoard());
    mAdvance(100);
    EXPECT_EQ(mTable().m_oldDealNumber, first + 1);
    EXPECT_EQ(doc.m_headerTexts[2], "Board 2 of 2");

    // After the last board the sheet, then Vizozu Match: another person.
    mScriptSheetOk();
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD,
                       [](CDialogBase& dialog) { dialog.mUserClick(CVizozuMatchDlg::IDC_HUMAN_REPLAY); });
    mScriptName("Ann");
    ASSERT_TRUE(mPlayBoard());
    mAdvance(100);
    EXPECT_EQ(mRunsOf(CVizozuMatchDlg::IDD), 1);
    ASSERT_EQ(mMatch()->mPlayerCount(), 2);
    EXPECT_EQ(doc.m_headerTexts[1], "Player: Ann");
    EXPECT_EQ(mTable().m_oldDealNumber, first);

    mScriptSheetOk();
    ASSERT_TRUE(mPlayBoard());
    mAdvance(100);
    EXPECT_EQ(mTable().m_oldDealNumber, first + 1);
    EXPECT_EQ(mMatch()->m_players[1].m_boardsPlayed, 1);

    // The computer's run, board by board with the hands not rotated.
    doc.m_pGuiSettings->m_ADoNotRotateHands = false;
    mScriptSheetOk();
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD,
                       [](CDialogBase& dialog) { dialog.mUserClick(CVizozuMatchDlg::IDC_TOLVANE_REPLAY); });
    ASSERT_TRUE(mPlayBoard());
    // The computer's boards play through: no window at the end of the
    // auction or of the deal waits for an answer.
    const int feedbacks = mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate);
    const int dealsComplete = mRunsOf(CDealCompleteDlg::IDD);
    mAdvance(100);
    ASSERT_EQ(mMatch()->mPlayerCount(), 3);
    // Ann's boards were the first player's deals.
    for (int board = 0; board < 2; ++board)
        EXPECT_TRUE(mMatch()->m_players[0].m_deals[board].m_Deal == mMatch()->m_players[1].m_deals[board].m_Deal);
    EXPECT_FALSE(mTable().m_humanPermanently[SOUTH]);
    EXPECT_TRUE(doc.m_pGuiSettings->m_ADoNotRotateHands);
    EXPECT_EQ(doc.m_headerTexts[1], "Player: Vizozu Tolvane");
    EXPECT_EQ(mTable().m_oldDealNumber, first);
    mScriptSheetOk();
    ASSERT_TRUE(mWaitForBoard());
    mScriptSheetOk();
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_FALSE(dialog.mIsControlEnabled(CVizozuMatchDlg::IDC_TOLVANE_REPLAY));
        dialog.mUserClick(IDCANCEL);
    });
    ASSERT_TRUE(mWaitForBoard());
    EXPECT_EQ(mRunsOf(CPracticeFeedbackDlg::kOneCallTemplate), feedbacks);
    EXPECT_EQ(mRunsOf(CDealCompleteDlg::IDD), dealsComplete);
    mAdvance(100);
    EXPECT_EQ(mMatch(), nullptr) << "the end of the game deletes the match";
    EXPECT_EQ(doc.m_pGameSettings->m_mode, 0);
}

TEST_F(MatchFlowTest, ABoardAfterOneNorthDeclaredIsDealtTheRightWayUp)
{
    const CGuiSettings& gui = *mDoc().m_pGuiSettings;
    mScriptOptions([](CDialogBase&) {});
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    // North declares board 1: the table turns, the user plays North's
    // cards from the bottom.
    int rotationAtTheScore = -1;
    m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& dialog) {
        rotationAtTheScore = gui.m_rotation;
        dialog.mUserClick(IDOK);
    });
    ASSERT_TRUE(mPlayBoard(NORTH));
    EXPECT_EQ(rotationAtTheScore, 2);
    mAdvance(100);
    // Board 2: South at the bottom with the hand face up, North's face down.
    ASSERT_EQ(mDoc().m_headerTexts[2], "Board 2 of 2");
    EXPECT_EQ(gui.m_rotation, 0);
    EXPECT_TRUE(gui.m_handShown[SOUTH]);
    EXPECT_FALSE(gui.m_handShown[NORTH]);
    EXPECT_FALSE(gui.m_handShown[EAST] || gui.m_handShown[WEST]);
}

TEST_F(MatchFlowTest, TheComputersBatchReplaySavedAndLoaded)
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    game.m_profiles[NORTH_SOUTH].m_levels.mSetAllLevels(3);
    const CLevelSettings levels = game.m_profiles[NORTH_SOUTH].m_levels;
    doc.m_pGuiSettings->m_ADoNotRotateHands = false;
    // One board, batch replay.
    mScriptOptions([](CDialogBase& dialog) {
        dialog.mUserClick(CMatchOptionsDlg::IDC_BOARDS_1);
        dialog.mUserClick(CMatchOptionsDlg::IDC_BATCH);
    });
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    ASSERT_EQ(mMatch()->m_boards, 1);
    ASSERT_TRUE(mMatch()->m_batchReplay);
    const int first = mTable().m_oldDealNumber;

    // One board: Vizozu Match right after the first score; the computer's
    // replay runs at level 0 behind its message window, then one sheet.
    mScriptSheetOk();
    bool replaying = false;
    // While the replay works, both sides' levels are 0.
    bool sawReplay = false;
    bool levelsZero = true;
    const auto watchReplay = [&] {
        if (!replaying || !mView().mIsBusy())
            return;
        sawReplay = true;
        for (const int side : {NORTH_SOUTH, EAST_WEST}) {
            const CLevelSettings& levels = game.m_profiles[side].m_levels;
            CLevelSettings zero = levels;
            zero.mSetAllLevels(0);
            levelsZero = levelsZero && levels.m_playLevels == zero.m_playLevels && levels.m_biddingLevel == 0 &&
                         levels.m_openingLeadLevel == 0;
        }
    };
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        replaying = true;
        dialog.mUserClick(CVizozuMatchDlg::IDC_TOLVANE_REPLAY);
        // Looked at once the replay has started, before its worker is let in.
        m_ui.mPost(watchReplay);
    });
    const std::filesystem::path saved = m_dir / "Ours.mtc";
    m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& dialog) {
        EXPECT_EQ(mMatch()->mPlayerCount(), 2);
        EXPECT_EQ(mMatch()->m_players[1].m_boardsPlayed, 1);
        dialog.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        // South a person again, the user's own rotation back, the levels back.
        EXPECT_TRUE(mTable().m_humanPermanently[SOUTH]);
        EXPECT_FALSE(doc.m_pGuiSettings->m_ADoNotRotateHands);
        EXPECT_TRUE(game.m_profiles[NORTH_SOUTH].m_levels.m_playLevels == levels.m_playLevels);
        // Save Match: no commentary; a folder that cannot be written keeps
        // the dialog open, then the save goes through and ends it.
        m_ui.mAnswerMessageBox(IDNO);
        m_ui.mAnswerFileDialog((m_dir / "no such folder" / "x.mtc").string());
        dialog.mUserClick(CVizozuMatchDlg::IDC_SAVE);
        EXPECT_FALSE(dialog.mIsEnded());
        EXPECT_EQ(mMessages().back(), "Error saving file!");
        m_ui.mAnswerMessageBox(IDNO);
        m_ui.mAnswerFileDialog(saved.string());
        dialog.mUserClick(CVizozuMatchDlg::IDC_SAVE);
        EXPECT_EQ(dialog.mEndCode(), IDCANCEL);
    });
    ASSERT_TRUE(mPlayBoard());
    ASSERT_TRUE(mAdvanceUntil([&] { return mRunsOf(Sheet::IDD) == 2 && mRunsOf(CVizozuMatchDlg::IDD) == 2; }));
    EXPECT_TRUE(replaying);
    EXPECT_TRUE(sawReplay);
    EXPECT_TRUE(levelsZero);
    mAdvance(100);
    EXPECT_EQ(mMatch(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(saved));

    // Loaded (with the other numbering style set): a new player starts at
    // the same number.
    game.m_newStyleDealNumbers = true;
    m_ui.mAnswerFileDialog(saved.string());
    mScriptName("Cy");
    mStartMatch(CMatchMenuDlg::IDC_LOAD_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    EXPECT_EQ(mMatch()->mPlayerCount(), 3);
    EXPECT_EQ(doc.m_headerTexts[1], "Player: Cy");
    EXPECT_EQ(mTable().m_oldDealNumber, first);
    EXPECT_TRUE(mTable().mGetCurrentDeal() == mMatch()->m_players[0].m_deals[0].m_Deal);
    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_EQ(mMatch(), nullptr);
    EXPECT_TRUE(game.m_newStyleDealNumbers) << "the end of the game puts the settings back";
}

// A board claimed before its last trick is saved with its tricks: the sheet
// of the match loaded shows what it showed before the save.
TEST_F(MatchFlowTest, AClaimedBoardSavedAndLoadedShowsItsTricks)
{
    mScriptOptions([](CDialogBase& dialog) { dialog.mUserClick(CMatchOptionsDlg::IDC_BOARDS_1); });
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    std::string shown;
    m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& dialog) {
        shown = mFirstRow(static_cast<Sheet&>(dialog));
        dialog.mUserClick(IDOK);
    });
    const std::filesystem::path saved = m_dir / "Claimed.mtc";
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        const CPPLDeal& claimed = mMatch()->m_players[0].m_deals[0];
        EXPECT_LT(claimed.m_Trick, 13) << "the play stops at the claim";
        EXPECT_EQ(claimed.m_TricksWon[NORTH_SOUTH] + claimed.m_TricksWon[EAST_WEST], 13);
        m_ui.mAnswerMessageBox(IDNO);
        m_ui.mAnswerFileDialog(saved.string());
        dialog.mUserClick(CVizozuMatchDlg::IDC_SAVE);
    });
    ASSERT_TRUE(mClaimBoard());
    ASSERT_TRUE(mAdvanceUntil([&] { return mMatch() == nullptr; }));
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_NE(shown.find("4S"), std::string::npos) << shown;

    m_ui.mAnswerFileDialog(saved.string());
    mScriptName("Cy");
    mStartMatch(CMatchMenuDlg::IDC_LOAD_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    // The sheet of the first run, as it was.
    CMatch firstRun = *mMatch();
    firstRun.m_players.pop_back();
    mShowSheet(firstRun, [&](Sheet& sheet) { EXPECT_EQ(mFirstRow(sheet), shown); });
    mFrame().mExecuteCommand(NCmd::EndGame);
}

// Save Match, Yes to the commentary: the Commentary window has only OK, and
// its Escape or close box keep what was typed as OK does; the match file
// holds it.
TEST_F(MatchFlowTest, TheCommentaryClosedByEscapeOrTheCloseBoxIsInTheSavedMatch)
{
    struct TCase {
        const char* m_how;
        std::function<void(CDialogBase&)> m_close;
    };
    const TCase cases[] = {
        {"Escape", [](CDialogBase& d) { d.mUserEscape(); }},
        {"the close box", [](CDialogBase& d) { d.mNativeClose(); }},
        {"OK", [](CDialogBase& d) { d.mUserClick(IDOK); }},
    };
    int file = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_how);
        mScriptOptions([](CDialogBase& dialog) { dialog.mUserClick(CMatchOptionsDlg::IDC_BOARDS_1); });
        mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
        ASSERT_NE(mMatch(), nullptr);
        mScriptSheetOk();
        const std::string text = std::string("Closed by ") + c.m_how + ": 4S made with an overtrick.";
        m_ui.mScriptDialog(CCommentaryDlg::IDD, [&](CDialogBase& commentary) {
            EXPECT_TRUE(commentary.mUserType(CCommentaryDlg::IDC_COMMENTARY, text));
            const std::size_t asked = m_ui.mMessageBoxes().size();
            c.m_close(commentary);
            EXPECT_TRUE(commentary.mIsEnded());
            EXPECT_EQ(m_ui.mMessageBoxes().size(), asked) << "nothing to ask";
        });
        const std::filesystem::path saved = m_dir / ("Commented" + std::to_string(++file) + ".mtc");
        m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
            m_ui.mAnswerMessageBox(IDYES);
            m_ui.mAnswerFileDialog(saved.string());
            dialog.mUserClick(CVizozuMatchDlg::IDC_SAVE);
            EXPECT_TRUE(dialog.mIsEnded());
        });
        ASSERT_TRUE(mClaimBoard());
        ASSERT_TRUE(mAdvanceUntil([&] { return mMatch() == nullptr; }));
        CMatch loaded;
        ASSERT_EQ(loaded.mLoad(saved), 0);
        EXPECT_EQ(loaded.mGetDealText(), text);
    }
}

// The sheet after a board: Escape and its close box would lose the match
// unsaved; they ask first, and No keeps the sheet and the match.
TEST_F(MatchFlowTest, TheSheetsEscapeAndCloseBoxAskBeforeTheMatchIsLost)
{
    const std::string leave =
        "Are you sure you want to leave the match and return to the main menu?\nA match you have not saved is lost.";
    mScriptOptions([](CDialogBase&) {});
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    m_ui.mScriptDialog(Sheet::IDD, [&](CDialogBase& sheet) {
        m_ui.mAnswerMessageBox(IDNO);
        sheet.mUserEscape();
        EXPECT_EQ(mMessages().back(), leave);
        EXPECT_FALSE(sheet.mIsEnded());
        EXPECT_NE(mMatch(), nullptr);
        m_ui.mAnswerMessageBox(IDYES);
        sheet.mNativeClose();
        EXPECT_EQ(mMessageCount(leave), 2);
        EXPECT_TRUE(sheet.mIsEnded());
    });
    ASSERT_TRUE(mClaimBoard());
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMatch(), nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

// The Player Name's Cancel goes back to the window that asked for the next
// player: the Vizozu Match window, the match kept, or the choice of the
// match file to load.
TEST_F(MatchFlowTest, ThePlayerNamesCancelGoesBackToTheWindowBeforeIt)
{
    mScriptOptions([](CDialogBase& dialog) { dialog.mUserClick(CMatchOptionsDlg::IDC_BOARDS_1); });
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    mScriptSheetOk();
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD,
                       [](CDialogBase& dialog) { dialog.mUserClick(CVizozuMatchDlg::IDC_HUMAN_REPLAY); });
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& dialog) {
        dialog.mUserType(CPlayerNameDlg::IDC_NAME, "Bob");
        dialog.mUserClick(IDCANCEL);
    });
    const std::filesystem::path saved = m_dir / "Back.mtc";
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        EXPECT_EQ(mMatch()->mPlayerCount(), 1);
        EXPECT_EQ(mMatch()->m_players[0].m_boardsPlayed, 1);
        m_ui.mAnswerMessageBox(IDNO);
        m_ui.mAnswerFileDialog(saved.string());
        dialog.mUserClick(CVizozuMatchDlg::IDC_SAVE);
    });
    ASSERT_TRUE(mClaimBoard());
    ASSERT_TRUE(mAdvanceUntil([&] { return mMatch() == nullptr; }));
    EXPECT_EQ(mRunsOf(CVizozuMatchDlg::IDD), 2);
    EXPECT_EQ(mMessageCount("Are you sure you want to leave the match and return to the main menu?\nA match you "
                            "have not saved is lost."),
              0)
        << "Cancel asked nothing";

    // Loaded: Cancel, then the file chosen again and a name.
    m_ui.mAnswerFileDialog(saved.string());
    m_ui.mAnswerFileDialog(saved.string());
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDCANCEL); });
    mScriptName("Cy");
    mStartMatch(CMatchMenuDlg::IDC_LOAD_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    ASSERT_EQ(mMatch()->mPlayerCount(), 2);
    EXPECT_EQ(mMatch()->m_players[1].m_name, "Cy");
    EXPECT_EQ(mDoc().m_headerTexts[1], "Player: Cy");
    mFrame().mExecuteCommand(NCmd::EndGame);
}

TEST_F(MatchFlowTest, LoadRefusals)
{
    // Missing file, damaged file (left as it was), cancelled dialogs: back
    // to the opening screen.
    const std::filesystem::path damaged = m_dir / "Damaged.mtc";
    std::ofstream(damaged, std::ios::binary) << "150001\n3\n";
    struct TCase {
        const char* m_name;
        std::optional<std::string> m_file;
        std::string m_message;
    };
    const TCase cases[] = {
        {"missing", (m_dir / "None.mtc").string(),
         "Error reading from file!\n" + (m_dir / "None.mtc").string() + ": there is no such file."},
        {"damaged", damaged.string(),
         "Error Loading Match Info\n" + damaged.string() +
             ": the file is cut short: it ends after line 2, before the number of players (line 3)."},
        {"cancelled", std::nullopt, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_ui.mClearMessageBoxes();
        m_ui.mAnswerFileDialog(c.m_file);
        mStartMatch(CMatchMenuDlg::IDC_LOAD_MATCH);
        EXPECT_EQ(mMessages().empty() ? std::string() : mMessages().back(), c.m_message);
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
        EXPECT_EQ(mMatch(), nullptr);
        EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    }
    std::ifstream in(damaged, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "150001\n3\n");
    // Return to Main Menu.
    mStartMatch(IDCANCEL);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(MatchFlowTest, AProfileChangedBetweenRunsIsAtTheTableAtOnce)
{
    mScriptOptions([](CDialogBase& dialog) { dialog.mUserClick(CMatchOptionsDlg::IDC_BOARDS_1); });
    mStartMatch(CMatchMenuDlg::IDC_NEW_MATCH);
    ASSERT_NE(mMatch(), nullptr);
    mScriptSheetOk();
    // East-West's card from the Vizozu Match dialog, which stays open.
    bool stayed = false;
    m_ui.mScriptDialog(CVizozuMatchDlg::IDD, [&](CDialogBase& dialog) {
        dialog.mUserClick(CVizozuMatchDlg::IDC_EW_PROFILE);
        stayed = !dialog.mIsEnded();
        dialog.mEndDialog(0);
    });
    m_ui.mScriptDialog(CConventionCardDlg::IDD, [](CDialogBase& dialog) {
        dialog.mUserScroll(CConventionCardDlg::IDC_LEVEL, 11);
        dialog.mUserClick(IDOK);
    });
    ASSERT_TRUE(mPlayBoard());
    mAdvance(100);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(mRunsOf(CConventionCardDlg::IDD), 1);
    EXPECT_EQ(mDoc().m_pGameSettings->m_profiles[EAST_WEST].m_levels.m_biddingLevel, 10);
    EXPECT_EQ(mTable().m_pairProfiles[EAST_WEST].m_levels.m_biddingLevel, 10);
}
