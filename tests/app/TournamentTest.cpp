// The tournament windows and command headless, on tournaments written into
// a temporary program folder: the lists of tournaments and sessions, the
// session scores with their counts and reset, the board score's two views
// with ranks, strats, guessed contracts and the balloon of possible
// contracts, and command 32831 with the boards of a session.

#include "analysis/TournamentResults.h"
#include "app/CommandIds.h"
#include "app/HelpTopics.h"
#include "app/MainMenu.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/TournamentBoardScoreDlg.h"
#include "app/TournamentsDlg.h"
#include "deals/PPLDeal.h"
#include "display/PlayerNameDlg.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using Board = CTournamentBoardScoreDlg;

constexpr const char* kDeal = "N:AKQ2.AK2.AK2.AK2 JT98.QJT.QJT.QJT 765.987.987.9876 43.6543.6543.543";

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A result line: the pair, then the score in the North-South or East-West
// field, 12 characters.
std::string Line(int pair, int score)
{
    char line[32];
    if (score >= 0)
        std::snprintf(line, sizeof line, "%2d %4d     ", pair, score);
    else
        std::snprintf(line, sizeof line, "%2d      %4d", pair, -score);
    return line;
}

class TournamentTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }

    std::filesystem::path mDir() const { return mProgramDirectory(); }

    // A session "stem" of the boards, each with the scores of pairs 1..n
    // (strats: pair 1 A, pair 2 B, the rest C), its deal file of as many
    // records and its scoring line.
    void mWriteSession(const std::string& stem, const std::string& title,
                       const std::vector<std::vector<int>>& boards, const std::string& scoring = "Pairs",
                       const std::string& resultsName = "")
    {
        const int pairs = static_cast<int>(boards.front().size());
        std::string dat = std::to_string(boards.size()) + " " + std::to_string(pairs) + " 0\r\n";
        dat += "2\r\n1 1 2\r\n2 " + std::to_string(pairs - 2);
        for (int pair = 3; pair <= pairs; ++pair)
            dat += " " + std::to_string(pair);
        dat += "\r\n";
        for (std::size_t b = 0; b < boards.size(); ++b) {
            dat += "Board " + std::to_string(b + 1) + "\r\nPair  N-S  E-W\r\n";
            for (int pair = 1; pair <= pairs; ++pair)
                dat += Line(pair, boards[b][pair - 1]) + "\r\n";
        }
        Write(mDir() / (stem + ".dat"), dat);
        Write(mDir() / (stem + ".typ"), scoring + "\r\n");
        Write(mDir() / (stem + ".ses"), "scoring\r\n" + title + "\r\n" + stem + ".ppl\r\n" +
                                            (resultsName.empty() ? stem + ".res" : resultsName) + "\r\n");
        std::filesystem::remove(mDir() / (stem + ".ppl"));
        for (std::size_t b = 0; b < boards.size(); ++b) {
            CPPLDeal record;
            record.m_Deal = test::DealFromPbn(kDeal);
            record.m_Dealer = static_cast<TPlayer>(b % 4);
            record.m_Vulnerable[NORTH_SOUTH] = b % 2 == 1;
            record.m_Vulnerable[EAST_WEST] = false;
            ASSERT_EQ(record.mAppendToPPL(mDir() / (stem + ".ppl")), 0);
        }
    }

    // acbl.lis with one tournament of the sessions (title, file).
    void mWriteTournament(const std::vector<std::pair<std::string, std::string>>& sessions)
    {
        Write(mDir() / "acbl.lis", "1\r\nClub Championship\r\nclub.trn\r\n");
        std::string list = std::to_string(sessions.size()) + "\r\n";
        for (const auto& [title, file] : sessions)
            list += title + "\r\n" + file + "\r\n";
        Write(mDir() / "club.trn", list);
    }

    template <class TDialog>
    void mScript(std::function<void(TDialog&)> script)
    {
        m_ui.mScriptDialog(TDialog::IDD, [script](CDialogBase& dialog) {
            script(dynamic_cast<TDialog&>(dialog));
            if (!dialog.mIsEnded())
                dialog.mUserClick(IDCANCEL);
        });
    }

    // The results of a session in the document, the board given scored with
    // the user's score, and a table with the deal (North-South vulnerable
    // or not).
    void mShowSession(const std::string& stem, int boardsToScore, int userScore, bool nsVulnerable = false)
    {
        mDoc().m_pTournamentResults = std::make_unique<CTournamentResults>(
            (mDir() / (stem + ".dat")).string(), (mDir() / (stem + ".sav")).string(), 0);
        for (int b = 0; b < boardsToScore; ++b)
            mDoc().m_pTournamentResults->mScoreNextBoard(userScore);
        mDoc().m_command.m_vulnerableNS = nsVulnerable;
        mDoc().m_command.m_vulnerableEW = false;
        mDealAtTable(kDeal, 2, CGameSettings::kTournamentGame);
    }
};

TEST_F(TournamentTest, TheTournamentListGivesTheChosenTitleAndItsFileInsideTheListsFolder)
{
    Write(mDir() / "two.lis", "2\r\nFirst Cup\r\nfirst.trn\r\nSecond Cup\r\nsub/second.trn\r\n");
    CTournamentsDlg list(mDoc(), mDir() / "two.lis", CTournamentsDlg::kTournamentList);
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemCount(CTournamentsDlg::IDC_LIST), 2);
        EXPECT_EQ(dialog.mGetCurSel(CTournamentsDlg::IDC_LIST), 0);
        EXPECT_EQ(dialog.mGetDlgItemText(CTournamentsDlg::IDC_HEADING), "Select Tournament: ");
        EXPECT_TRUE(dialog.mIsControlVisible(CTournamentsDlg::IDC_TOURN_SCORES));
        dialog.mUserSelect(CTournamentsDlg::IDC_LIST, 1);
        dialog.mUserClick(IDOK);
    });
    ASSERT_EQ(list.mDoModal(), IDOK);
    EXPECT_EQ(list.m_chosenTitle, "Second Cup");
    EXPECT_EQ(list.m_chosenPath, mDir() / "sub" / "second.trn");

    // The session list: its heading, no scores button; a double click is OK.
    CTournamentsDlg sessions(mDoc(), mDir() / "two.lis", CTournamentsDlg::kSessionList);
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mGetDlgItemText(CTournamentsDlg::IDC_HEADING), "Select Tournament Session:");
        EXPECT_FALSE(dialog.mIsControlVisible(CTournamentsDlg::IDC_TOURN_SCORES));
        dialog.mUserDoubleClick(CTournamentsDlg::IDC_LIST, 0);
    });
    ASSERT_EQ(sessions.mDoModal(), IDOK);
    EXPECT_EQ(sessions.m_chosenTitle, "First Cup");
}

TEST_F(TournamentTest, AListThatIsMissingEmptyOrNamesAFileOutsideItsFolderChoosesNothing)
{
    // Missing: told, the opening screen asked for, nothing to choose.
    CTournamentsDlg missing(mDoc(), mDir() / "none.lis", CTournamentsDlg::kTournamentList);
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemCount(CTournamentsDlg::IDC_LIST), 0);
        EXPECT_FALSE(dialog.mIsControlEnabled(IDOK));
        EXPECT_FALSE(dialog.mIsControlEnabled(CTournamentsDlg::IDC_TOURN_SCORES));
        dialog.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(missing.mDoModal(), IDCANCEL);
    EXPECT_EQ(mMessageCount("Main Vizozu Tournaments File Not Found!"), 1);

    // A first line without a positive number is an empty list.
    Write(mDir() / "empty.lis", "none\r\nA\r\na.trn\r\n");
    CTournamentsDlg empty(mDoc(), mDir() / "empty.lis", CTournamentsDlg::kTournamentList);
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemCount(CTournamentsDlg::IDC_LIST), 0);
        EXPECT_FALSE(dialog.mIsControlEnabled(IDOK));
    });
    EXPECT_EQ(empty.mDoModal(), IDCANCEL);

    // A name leading out of the folder is refused and the list stays open.
    for (const char* name : {"../outside.trn", "/etc/passwd"}) {
        Write(mDir() / "bad.lis", std::string("1\r\nBad\r\n") + name + "\r\n");
        CTournamentsDlg bad(mDoc(), mDir() / "bad.lis", CTournamentsDlg::kTournamentList);
        m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
            dialog.mUserClick(IDOK);
            EXPECT_FALSE(dialog.mIsEnded());
        });
        EXPECT_EQ(bad.mDoModal(), IDCANCEL) << name;
    }
    EXPECT_EQ(mMessageCount("Tournament Not Found!"), 2);
}

TEST_F(TournamentTest, TheSessionScoresCountTheBoardsPlayedAndResetASession)
{
    mWriteSession("s1", "Monday Pairs", std::vector<std::vector<int>>(12, {420, 450, -50}));
    mWriteSession("s2", "A Session Title Far Too Wide For The Line Of The List", {{100, 200, 300}});
    mWriteTournament({{"Monday Pairs", "s1.ses"}, {"A Session Title Far Too Wide For The Line Of The List", "s2.ses"},
                      {"Broken", "s3.ses"}});
    Write(mDir() / "s3.ses", "x\r\nBroken\r\ns3.ppl\r\ns3.res\r\n");
    Write(mDir() / "s3.dat", "0 0 0\r\n");
    {
        CTournamentResults played((mDir() / "s1.dat").string(), (mDir() / "s1.sav").string(), 0);
        for (int b = 0; b < 5; ++b)
            played.mScoreNextBoard(420);
    }
    CTournamentScoresDlg scores(mDoc(), "Club Championship", mDir() / "club.trn");
    m_ui.mScriptDialog(CTournamentScoresDlg::IDD, [&](CDialogBase& dialog) {
        using S = CTournamentScoresDlg;
        EXPECT_EQ(dialog.mGetDlgItemText(S::IDC_HEADING), "Club Championship");
        ASSERT_EQ(dialog.mItemCount(S::IDC_SESSIONS), 3);
        EXPECT_EQ(dialog.mItemText(S::IDC_SESSIONS, 0), S::mSessionLine("Monday Pairs", "05/12"));
        EXPECT_EQ(dialog.mItemText(S::IDC_SESSIONS, 0).size(), static_cast<std::size_t>(S::kLineWidth));
        // The heads are a line of the list's own: "Boards Played" ends where
        // the counts end, in the same letters.
        const std::string heads = dialog.mGetDlgItemText(S::IDC_HEADS);
        EXPECT_EQ(heads.size(), static_cast<std::size_t>(S::kLineWidth));
        EXPECT_EQ(heads.rfind("Boards Played"), heads.size() - std::string("Boards Played").size());
        EXPECT_EQ(heads.find("Session Name"), 0u);
        EXPECT_EQ(dialog.mControl(S::IDC_HEADS).m_font, dialog.mControl(S::IDC_SESSIONS).m_font);
        // The note under the list ends its sentence with no blank before the
        // full stop.
        int noteLines = 0;
        for (const CControlTemplate& control : dialog.mTemplate().mControls())
            if (control.m_text.rfind("session and you", 0) == 0) {
                EXPECT_EQ(control.m_text, "session and you will start play from board 1.");
                ++noteLines;
            }
        EXPECT_EQ(noteLines, 1);
        // Too wide for blanks: the count follows the title.
        EXPECT_EQ(dialog.mItemText(S::IDC_SESSIONS, 1), "A Session Title Far Too Wide For The Line Of The List00/1");
        // A session whose results are no session: nothing played.
        EXPECT_EQ(dialog.mItemText(S::IDC_SESSIONS, 2), S::mSessionLine("Broken", "00/0"));
        // View Score on it is refused.
        dialog.mUserSelect(S::IDC_SESSIONS, 2);
        dialog.mUserClick(S::IDC_VIEW_SCORE);
        EXPECT_EQ(mMessageCount("Tournament Not Found!"), 1);
        // The first session's cumulative score, the slot empty afterwards.
        mScript<Board>([](Board& board) {
            EXPECT_EQ(board.mView(), Board::kCumulativeView);
            EXPECT_EQ(board.mGetDlgItemText(Board::IDC_BOARD), "5");
            EXPECT_EQ(board.mGetDlgItemText(Board::IDC_HEADING), "Cumulative Score After Board:");
            EXPECT_FALSE(board.mIsControlEnabled(Board::IDC_CUMULATIVE));
        });
        dialog.mUserSelect(S::IDC_SESSIONS, 0);
        dialog.mUserClick(S::IDC_VIEW_SCORE);
        EXPECT_EQ(m_ui.mModalRuns().back().m_templateId, Board::IDD);
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
        // Reset: the progress goes, the list is rebuilt, the first selected.
        dialog.mUserSelect(S::IDC_SESSIONS, 1);
        dialog.mUserSelect(S::IDC_SESSIONS, 0);
        dialog.mUserClick(S::IDC_RESET_SESSION);
        EXPECT_FALSE(std::filesystem::exists(mDir() / "s1.sav"));
        EXPECT_EQ(dialog.mItemText(S::IDC_SESSIONS, 0), S::mSessionLine("Monday Pairs", "00/12"));
        EXPECT_EQ(dialog.mGetCurSel(S::IDC_SESSIONS), 0);
        dialog.mUserClick(S::IDC_RESET_SESSION);
        EXPECT_EQ(mMessageCount("Session scores have already been cleared."), 1);
    });
    scores.mDoModal();
}

TEST_F(TournamentTest, APlaceholderSessionStopsTheListAndNoSessionsAreTold)
{
    mWriteSession("s1", "Monday Pairs", {{420, 450}});
    mWriteSession("s2", "Later", {{420, 450}}, "Pairs", "  DUMMY.res");
    mWriteTournament({{"Monday Pairs", "s1.ses"}, {"Later", "s2.ses"}, {"After", "s1.ses"}});
    CTournamentScoresDlg scores(mDoc(), "Club", mDir() / "club.trn");
    m_ui.mScriptDialog(CTournamentScoresDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemCount(CTournamentScoresDlg::IDC_SESSIONS), 1);
    });
    scores.mDoModal();
    EXPECT_EQ(mMessageCount("Tournament Not Found!"), 1);

    Write(mDir() / "none.trn", "0\r\n");
    CTournamentScoresDlg none(mDoc(), "Club", mDir() / "none.trn");
    none.mDoModal();
    EXPECT_EQ(mMessageCount("No Sessions Found!"), 1);
}

TEST_F(TournamentTest, RanksValuesAndTheTextsOfPossibleContracts)
{
    EXPECT_EQ(Board::mCompetitionRanks({10, 8, 8, 5}), (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(Board::mValueText(7, false), "3.5");
    EXPECT_EQ(Board::mValueText(3, false), "1.5");
    EXPECT_EQ(Board::mValueText(-3, true), "-3");
    // +100 with North-South alone vulnerable: East-West one down doubled or
    // two down.
    const std::string text = Board::mPossibleContractsText(100, true, false);
    EXPECT_NE(text.find("1 Undertrick Doubled\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2 Undertricks\n"), std::string::npos) << text;
    EXPECT_NE(Board::mPossibleContractsText(420, false, false).find("4H by North/South   =\n"), std::string::npos);
}

TEST_F(TournamentTest, TheBoardViewRanksTheTablesAndTheLastBoardEndsInTheFinalScores)
{
    // Two boards; pair 3 (strat C) leads; the user is pair 5.
    mWriteSession("s1", "Monday Pairs", {{420, 450, -50, 420}, {100, 9000, 140, 100}});
    mShowSession("s1", 2, 100, true);
    const CTournamentResults& results = *mDoc().m_pTournamentResults;
    ASSERT_EQ(results.m_HumanPair, 5);
    mScript<Board>([&](Board& board) {
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_HEADING), "LAST BOARD SCORES:");
        EXPECT_FALSE(board.mIsControlEnabled(IDOK));
        // The user's name and the note on red read as one line, whatever
        // the name's length.
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_NAME),
                  results.mGetHumanPairName() + "'s scores are displayed in red.");
        EXPECT_FALSE(board.mIsControlVisible(Board::IDC_RED_TEXT));
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_COLUMN_A), "Rank");
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_COLUMN_B), "N-S");
        EXPECT_FALSE(board.mIsControlVisible(Board::IDC_COLUMN_PERCENT));
        ASSERT_EQ(board.mRowCount(), 5);
        // Best first: 9000, 140, then the three scores of 100 tied.
        EXPECT_EQ(board.mRowTexts(0)[3], "9000");
        EXPECT_EQ(board.mRowTexts(0)[0], "1");
        EXPECT_EQ(board.mRowTexts(2)[0], board.mRowTexts(3)[0]);
        // The score of 9000 is shown without a guess and gives no balloon.
        board.OnLButtonDown(board.mScoreCellPoint(0), 0);
        EXPECT_TRUE(m_ui.mBalloons().empty());
        // A click on +100: the balloon of its contracts.
        board.OnLButtonDown(board.mScoreCellPoint(2), 0);
        ASSERT_EQ(m_ui.mBalloons().size(), 1u);
        EXPECT_EQ(m_ui.mBalloons()[0].m_title, "Possible Contracts");
        EXPECT_NE(m_ui.mBalloons()[0].m_text.find("1 Undertrick Doubled"), std::string::npos);
        EXPECT_NE(m_ui.mBalloons()[0].m_text.find("2 Undertricks"), std::string::npos);
        EXPECT_EQ(m_ui.mBalloons()[0].m_timeoutMs, 10000);
        // The user's row is red with its arrow.
        const CRecordingCanvas painted = m_ui.mPaint(board);
        const std::vector<std::string> texts = painted.mTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "-->"), texts.end());
        // The cumulative view of the last board.
        board.mUserClick(Board::IDC_CUMULATIVE);
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_HEADING), "FINAL CUMULATIVE SCORES:");
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_COLUMN_A), "A");
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_COLUMN_C), "C");
        EXPECT_TRUE(board.mIsControlVisible(Board::IDC_COLUMN_PERCENT));
        EXPECT_FALSE(board.mIsControlEnabled(IDOK));
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_CUMULATIVE), "Board");
    });
    Board dialog(mDoc(), Board::kBoardView);
    dialog.mDoModal();
}

TEST_F(TournamentTest, StratsRankAPairInItsOwnAndTheLowerColumns)
{
    // Pair 1 strat A, pair 2 B, pairs 3 and 4 C; the user (5) A.
    mWriteSession("s1", "Monday Pairs", {{400, 300, 200, 100}, {400, 300, 200, 100}});
    mShowSession("s1", 1, 50);
    mScript<Board>([this](Board& board) {
        ASSERT_EQ(board.mRowCount(), 5);
        // Pair, A, B, C of each row in the order of the totals.
        const std::vector<std::vector<std::string>> expected = {
            {"1", "1", "", ""}, {"2", "2", "1", ""}, {"3", "3", "2", "1"}, {"4", "4", "3", "2"}, {"5", "5", "", ""}};
        for (int row = 0; row < 5; ++row) {
            const std::vector<std::string> cells = board.mRowTexts(row);
            EXPECT_EQ((std::vector<std::string>{cells[3], cells[0], cells[1], cells[2]}), expected[row]) << row;
        }
        // Matchpoints as halves and the percentage of the top.
        EXPECT_EQ(board.mRowTexts(0)[4], "4.0");
        char percent[16];
        std::snprintf(percent, sizeof percent, "%.0f", 800.0 / (2 * mDoc().m_pTournamentResults->mMaximumScore()));
        EXPECT_EQ(board.mRowTexts(0)[5], percent);
        EXPECT_TRUE(board.mIsControlEnabled(IDOK));
        // Each rank stands under its head as the head stands: B's from the
        // right, A's and C's from the left.
        const TRect a = board.mColumnRect(Board::IDC_COLUMN_A);
        const TRect b = board.mColumnRect(Board::IDC_COLUMN_B);
        const TRect c = board.mColumnRect(Board::IDC_COLUMN_C);
        const TRect firstRow = board.mColumnRect(Board::IDC_FIRST_ROW);
        int ranks = 0;
        const CRecordingCanvas painted = m_ui.mPaint(board);
        for (const TCanvasOp& op : painted.mOps()) {
            if (op.m_kind != TCanvasOp::EKind::Text || op.m_rect.top < firstRow.top || op.m_text == "-->")
                continue;
            if (op.m_rect.left >= b.left && op.m_rect.right <= b.right) {
                EXPECT_EQ(op.m_rect.right, b.right) << op.m_text;
                ++ranks;
            } else if (op.m_rect.left >= a.left && op.m_rect.right <= a.right) {
                EXPECT_EQ(op.m_rect.left, a.left) << op.m_text;
                ++ranks;
            } else if (op.m_rect.left >= c.left && op.m_rect.left < c.right && op.m_rect.right <= c.right + 40) {
                EXPECT_EQ(op.m_rect.left, c.left) << op.m_text;
                ++ranks;
            }
        }
        EXPECT_EQ(ranks, 5 + 3 + 2);
    });
    Board dialog(mDoc(), Board::kCumulativeView);
    dialog.mDoModal();
}

TEST_F(TournamentTest, TheBoxWritesItsSettingAndGuessesRunOnceOnAWorker)
{
    mWriteSession("s1", "Monday Pairs", {{420, 9000, -50, 420}, {100, 100, 100, 100}});
    mShowSession("s1", 1, 420);
    const int busyBefore = m_ui.mBusyCursorShows();
    mScript<Board>([&](Board& board) {
        board.mUserClick(Board::IDC_GUESS);
        EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "GuessContract", 0), 1);
        EXPECT_TRUE(mView().mIsBusy() || m_ui.mBusyCursorShows() > busyBefore);
        mAdvanceUntil([&] { return !mView().mIsBusy(); });
        const TTournamentGuesses& guesses = mDoc().m_tournamentGuesses;
        // Once per score: 420 and -50; none for 9000.
        EXPECT_EQ(guesses.m_byScore.size(), 2u);
        EXPECT_EQ(guesses.m_byScore.count(9000), 0u);
        for (int row = 0; row < board.mRowCount(); ++row)
            if (board.mRowTexts(row)[3] == "9000")
                EXPECT_EQ(board.mRowTexts(row)[2], "");
        // Unticked and ticked again: nothing runs again.
        board.mUserClick(Board::IDC_GUESS);
        EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "GuessContract", 1), 0);
        board.mUserClick(Board::IDC_GUESS);
        EXPECT_FALSE(mView().mIsBusy());
    });
    Board dialog(mDoc(), Board::kBoardView);
    dialog.mDoModal();
}

} // namespace

namespace {

class TournamentCommandTest : public TournamentTest {
protected:
    // 32831 with the tournament and then the session chosen (the first of
    // each unless given) and the player's name entered.
    void mRunCommand(int session = 0, bool nameEntered = true)
    {
        m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        m_ui.mScriptDialog(CTournamentsDlg::IDD, [session](CDialogBase& dialog) {
            dialog.mUserSelect(CTournamentsDlg::IDC_LIST, session);
            dialog.mUserClick(IDOK);
        });
        if (nameEntered)
            m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& dialog) {
                dialog.mSetDlgItemText(CPlayerNameDlg::IDC_NAME, "Ann");
                dialog.mUserClick(IDOK);
            });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
    }
    int mRunsOf(int templateId) const
    {
        int runs = 0;
        for (const auto& run : m_ui.mModalRuns())
            runs += run.m_templateId == templateId ? 1 : 0;
        return runs;
    }
};

} // namespace

TEST_F(TournamentCommandTest, TheMenuRowFollowsOpenDealFileAndOnlyBeforeAGame)
{
    const std::vector<int> shown = CMainMenu::mCommandsShown();
    const auto at = std::find(shown.begin(), shown.end(), NCmd::VizozuTournaments);
    ASSERT_NE(at, shown.end());
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::VizozuTournaments));
    mDoc().m_pGameSettings->m_mode = 2;
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::VizozuTournaments));
}

TEST_F(TournamentCommandTest, ASessionStartsAtItsFirstBoardWithTheScoringOfItsTypeFile)
{
    const struct {
        const char* m_scoring;
        int m_mode;
    } cases[] = {{"Pairs", 0}, {"Board-a-Match", 1}, {"Matchpoints", 2}};
    for (const auto& c : cases) {
        mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}, {50, 50}}, c.m_scoring);
        mWriteTournament({{"Monday", "sess1.ses"}});
        mRunCommand();
        m_ui.mLoop().mPump();
        ASSERT_NE(mDoc().m_pTournamentResults, nullptr) << c.m_scoring;
        const CTournamentResults& results = *mDoc().m_pTournamentResults;
        EXPECT_EQ(results.m_ScoringMode, c.m_mode) << c.m_scoring;
        EXPECT_EQ(results.m_ProgressPath, (mDir() / "sess1.sav").string());
        EXPECT_EQ(results.mGetHumanPairName(), "Ann");
        EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kTournamentGame);
        EXPECT_EQ(mDoc().m_headerTexts[0], "Club Championship");
        // The session once, then the player.
        EXPECT_EQ(mDoc().m_headerTexts[1], "Monday");
        EXPECT_EQ(mDoc().m_headerTexts[2], "Player: Ann");
        EXPECT_EQ(mDoc().m_headerTexts[3], "Board 1 of 3");
        // Board 1 is the first record: dealer North.
        ASSERT_TRUE(mDoc().m_pTableSupervisor);
        EXPECT_EQ(mTable().m_dealer, NORTH);
        // Exit: back to the opening screen without the results.
        mFrame().mPostCommand(NCmd::EndGame);
        m_ui.mLoop().mPump();
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
        EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kNoGame);
    }
}

TEST_F(TournamentCommandTest, FOneInTheNameOfTheSessionsPlayerOpensTheTournamentsPage)
{
    mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}, {50, 50}});
    mWriteTournament({{"Monday", "sess1.ses"}});
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& dialog) {
        dialog.mUserHelp();
        dialog.mSetDlgItemText(CPlayerNameDlg::IDC_NAME, "Ann");
        dialog.mUserClick(IDOK);
    });
    m_ui.mClearHelpRequests();
    mRunCommand(0, false);
    m_ui.mLoop().mPump();
    // The tournaments' page (the match's player is asked on the page of
    // matches).
    EXPECT_EQ(m_ui.mHelpRequests(),
              std::vector{THelpRequest::mTopic(mProgramDirectory() / "drav.htb", NDravHelp::kTournaments)});
}

TEST_F(TournamentCommandTest, ASessionUnderWayShowsTheCumulativeScoreFirstAndPlaysItsNextBoard)
{
    mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}, {50, 50}});
    mWriteTournament({{"Monday", "sess1.ses"}});
    {
        CTournamentResults played((mDir() / "sess1.dat").string(), (mDir() / "sess1.sav").string(), 0);
        played.mScoreNextBoard(420);
        played.mScoreNextBoard(100);
    }
    mScript<Board>([](Board& board) {
        EXPECT_EQ(board.mView(), Board::kCumulativeView);
        board.mUserClick(IDOK);
    });
    mRunCommand(0, false);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mRunsOf(CPlayerNameDlg::IDD), 0);
    EXPECT_EQ(mRunsOf(Board::IDD), 1);
    // Board 3 is record 2: dealer South.
    EXPECT_EQ(mDoc().m_headerTexts[3], "Board 3 of 3");
    ASSERT_TRUE(mDoc().m_pTableSupervisor);
    EXPECT_EQ(mTable().m_dealer, SOUTH);
    EXPECT_TRUE(mTable().m_vulnerable[NORTH_SOUTH] == false);

    // Exit from the cumulative view ends the game.
    mFrame().mPostCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();
    mScript<Board>([](Board&) {});
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::VizozuTournaments));
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(TournamentCommandTest, AFinishedSessionStartsAgainAndPlaceholdersOrBadSessionsEndAtOnce)
{
    mWriteSession("sess1", "Monday Evening", {{420, 450}});
    mWriteSession("sess2", "Placeholder", {{420, 450}}, "Pairs", "  Dummy.res");
    Write(mDir() / "sess3.ses", "x\r\nOutside\r\n../x.ppl\r\nsess3.res\r\n");
    mWriteTournament({{"Monday", "sess1.ses"}, {"Later", "sess2.ses"}, {"Bad", "sess3.ses"}});
    {
        CTournamentResults played((mDir() / "sess1.dat").string(), (mDir() / "sess1.sav").string(), 0);
        played.mScoreNextBoard(420);
    }
    ASSERT_TRUE(std::filesystem::exists(mDir() / "sess1.sav"));
    mRunCommand();
    m_ui.mLoop().mPump();
    EXPECT_FALSE(std::filesystem::exists(mDir() / "sess1.sav"));
    EXPECT_EQ(mRunsOf(CPlayerNameDlg::IDD), 1);
    ASSERT_NE(mDoc().m_pTournamentResults, nullptr);
    EXPECT_EQ(mDoc().m_pTournamentResults->m_BoardsPlayed, 0);
    mFrame().mPostCommand(NCmd::EndGame);
    m_ui.mLoop().mPump();

    for (int session : {1, 2}) {
        mRunCommand(session, false);
        m_ui.mLoop().mPump();
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr) << session;
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0) << session;
    }
    EXPECT_EQ(mMessageCount("Tournament Not Found!"), 1);
}

// The Player Name at a session's start: Escape and the close box leave the
// tournament and ask first, No keeping the name typed; its Cancel goes
// back to the sessions.
TEST_F(TournamentCommandTest, ThePlayerNamesEscapeAsksBeforeLeavingAndItsCancelGoesBackToTheSessions)
{
    const std::string leave = "Are you sure you want to leave the tournament and return to the main menu?";
    mWriteSession("sess1", "Monday Evening", {{420, 450}});
    mWriteTournament({{"Monday", "sess1.ses"}});
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [&](CDialogBase& dialog) {
        dialog.mUserType(CPlayerNameDlg::IDC_NAME, "Ann");
        m_ui.mAnswerMessageBox(IDNO);
        dialog.mUserEscape();
        m_ui.mAnswerMessageBox(IDNO);
        dialog.mNativeClose();
        EXPECT_EQ(mMessageCount(leave), 2);
        EXPECT_FALSE(dialog.mIsEnded());
        EXPECT_EQ(dialog.mGetDlgItemText(CPlayerNameDlg::IDC_NAME), "Ann");
        dialog.mUserClick(IDCANCEL);
    });
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [this](CDialogBase& dialog) {
        EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kTournamentGame);
        m_ui.mAnswerMessageBox(IDYES);
        dialog.mUserEscape();
    });
    mRunCommand(0, false);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mRunsOf(CTournamentsDlg::IDD), 3) << "the tournaments, the sessions twice";
    EXPECT_EQ(mMessageCount(leave), 3);
    EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(TournamentCommandTest, ABoardThatCannotBeReadIsNotPlayed)
{
    mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}});
    mWriteTournament({{"Monday", "sess1.ses"}});
    // The deal file holds one record of two.
    std::filesystem::resize_file(mDir() / "sess1.ppl", 2 + 772);
    {
        CTournamentResults played((mDir() / "sess1.dat").string(), (mDir() / "sess1.sav").string(), 0);
        played.mScoreNextBoard(420);
    }
    mScript<Board>([](Board& board) { board.mUserClick(IDOK); });
    mRunCommand(0, false);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mMessageCount("Error reading from file!"), 1);
    EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(TournamentCommandTest, AfterABoardTheBoardViewShowsItAndOkGoesOnToTheNext)
{
    mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}});
    mWriteTournament({{"Monday", "sess1.ses"}});
    // The computer plays every seat.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        mDoc().m_pGameSettings->m_PlayerType[seat] = false;
    mScript<Board>([this](Board& board) {
        EXPECT_EQ(board.mView(), Board::kBoardView);
        EXPECT_EQ(board.mGetDlgItemText(Board::IDC_HEADING), "Scores For Board:");
        EXPECT_EQ(board.mRowCount(), 3);
        // As a table turned for a North declarer is left.
        mDoc().m_pGuiSettings->m_rotation = 2;
        board.mUserClick(IDOK);
    });
    // The end of the auction's window goes on to the play.
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    mRunCommand();
    m_ui.mLoop().mPump();
    ASSERT_TRUE(mAdvanceUntil([&] { return mRunsOf(Board::IDD) == 1; }, 60000));
    m_ui.mLoop().mPump();
    ASSERT_NE(mDoc().m_pTournamentResults, nullptr);
    EXPECT_EQ(mDoc().m_pTournamentResults->m_BoardsPlayed, 1);
    EXPECT_EQ(mDoc().m_headerTexts[3], "Board 2 of 2");
    EXPECT_EQ(mDoc().m_pGuiSettings->m_rotation, 0) << "board 2 is dealt the right way up";
}

// After a board, the board view's Escape and close box leave the
// tournament only on the question Return To Main Menu asks; No keeps the
// board view up and the tournament on; Exit is the user's own choice.
TEST_F(TournamentCommandTest, TheBoardViewsEscapeAndCloseBoxAskBeforeLeavingTheTournamentAndExitDoesNot)
{
    const std::string leave = "Are you sure you want to leave the tournament and return to the main menu?";
    for (const int how : {0, 1, 2}) {
        SCOPED_TRACE(how == 0 ? "Escape" : how == 1 ? "the close box" : "Exit");
        mWriteSession("sess1", "Monday Evening", {{420, 450}, {100, 200}});
        std::filesystem::remove(mDir() / "sess1.sav");
        mWriteTournament({{"Monday", "sess1.ses"}});
        mRunCommand();
        m_ui.mLoop().mPump();
        ASSERT_TRUE(mDoc().m_pTableSupervisor);
        // Board 1 played: six spades by North, every trick claimed.
        mDeclareAndTakeEveryTrick(NORTH, "6S");
        bool shown = false;
        m_ui.mScriptDialog(Board::IDD, [&](CDialogBase& board) {
            shown = true;
            const std::size_t asked = m_ui.mMessageBoxes().size();
            if (how == 2) {
                board.mUserClick(IDCANCEL);
                EXPECT_EQ(m_ui.mMessageBoxes().size(), asked);
                return;
            }
            auto close = [&] { how == 0 ? board.mUserEscape() : board.mNativeClose(); };
            m_ui.mAnswerMessageBox(IDNO);
            close();
            ASSERT_EQ(m_ui.mMessageBoxes().size(), asked + 1);
            EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_text, leave);
            EXPECT_FALSE(board.mIsEnded());
            EXPECT_TRUE(mDoc().m_pTournamentResults);
            EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kTournamentGame);
            m_ui.mAnswerMessageBox(IDYES);
            close();
            EXPECT_TRUE(board.mIsEnded());
        });
        mFrame().mPostCommand(NCmd::ScoreThisDeal);
        m_ui.mLoop().mPump();
        EXPECT_TRUE(shown);
        EXPECT_EQ(mDoc().m_pTournamentResults, nullptr);
        EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kNoGame);
    }
}

#ifdef KELVARY_DIST_DIR
// The demonstration tournament as a user first meets it: one tournament,
// whose scores list both sessions with nothing played.
TEST_F(TournamentTest, TheDemonstrationTournamentListsBothSessionsWithNothingPlayed)
{
    const std::filesystem::path dist = KELVARY_DIST_DIR;
    for (const char* name : {"acbl.lis", "kelvary.trn", "session1.ses", "session1.ppl", "session1.dat",
                             "session1.typ", "session2.ses", "session2.ppl", "session2.dat", "session2.typ"})
        std::filesystem::copy_file(dist / name, mDir() / name, std::filesystem::copy_options::overwrite_existing);
    CTournamentsDlg list(mDoc(), mDir() / "acbl.lis", CTournamentsDlg::kTournamentList);
    m_ui.mScriptDialog(CTournamentScoresDlg::IDD, [](CDialogBase& scores) {
        using S = CTournamentScoresDlg;
        ASSERT_EQ(scores.mItemCount(S::IDC_SESSIONS), 2);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(scores.mItemText(S::IDC_SESSIONS, row).substr(S::kLineWidth - 5), "00/12") << row;
    });
    m_ui.mScriptDialog(CTournamentsDlg::IDD, [](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemText(CTournamentsDlg::IDC_LIST, 0), "Kelvary Club Championship");
        dialog.mUserClick(CTournamentsDlg::IDC_TOURN_SCORES);
    });
    list.mDoModal();
    ASSERT_FALSE(m_ui.mModalRuns().empty());
    EXPECT_EQ(m_ui.mModalRuns().front().m_templateId, CTournamentScoresDlg::IDD);
}
#endif
