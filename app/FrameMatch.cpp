// A match: its start from the Match Menu, each board's header and record,
// the score sheet after every board, the runs that replay the boards and
// the computer's replay of them all at once.

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MatchDlgs.h"
#include "app/MatchScoreDlg.h"
#include "app/MessageDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneFileDialog.h"
#include "app/TolvaneView.h"
#include "deals/Match.h"
#include "deals/MatchSaving.h"
#include "display/DisplayUt.h"
#include "display/PlayerNameDlg.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <filesystem>
#include <memory>

namespace {
// Carries a match from the Match Menu through its boards and into further runs over the same
// start. OnVizozuMatch makes or loads the document's CMatch and sets up the table; mShowMatchBoard
// opens a board and mRecordMatchBoard hands its result to the match. mContinueMatchAfterBoard is
// the hub: it deals on while boards are left, and otherwise adds a player and returns to the first
// deal. The batch replay ends there too. The methods share the match, the table supervisor and
// m_command, whose fields must be filled in before mRunCommand.
constexpr int kReadErrorId = 2558;        // "Error reading from file!"
constexpr int kLoadErrorId = 2582;        // "Error Loading Match Info"
constexpr int kBatchReplayId = 2583;      // "Tolvane Batch Replay In Progress..."
constexpr int kMatchTitleId = 7717;       // "Tolvane Match"
constexpr int kPlayerId = 7323;           // "Player: %s"
constexpr int kScoringId = 7324;          // "Scoring: "
constexpr int kScoringErrorId = 7325;     // "ERROR!"
constexpr int kBoardAMatchId = 7326;      // "Board-a-Match"
constexpr int kTotalPointsId = 3002;      // "Total Points"
constexpr int kBoardOfId = 7327;          // "Board %d of %d"
constexpr int kMatchFilesKind = 0;
// Name under which OnVizozuMatch keeps the user's rotation setting in the document's store, for
// mContinueMatchAfterBoard to read back after a computer run.
constexpr const char* kRotateName = "m_ADoNotRotateHands";
constexpr const char* kReplayStopped = "The computer's replay stopped.";
// Runs of the computer's replay without a board recorded before it stops.
constexpr int kMaxRunsPerBoard = 400;

// A match whose last save was cut short between its two files.
std::string PairMayNotMatchText(const std::filesystem::path& matchFile)
{
    // The mark is given with its full path, the other two by file name alone, because the mark is
    // the one the user has to find and delete.
    return CUt::mLoadString(kLoadErrorId) + "\n\n" + matchFile.filename().string() + " and its deal file " +
           CMatch::mDealFile(matchFile).filename().string() +
           " may not belong together: their last save was cut short. Both files are kept as they are. To load "
           "them all the same, delete " +
           NMatchSaving::mSavingMark(matchFile).string() + ".";
}
} // namespace

// Both branches must leave a match with a player and its first deal on the table before the header
// is set and the game moves on. A way out before that posts EndGame, here or in
// mAddNamedMatchPlayer.
void CMainFrame::OnVizozuMatch()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    mEnterGame(CGameSettings::kMatchGame);

    CMatchMenuDlg menu(this);
    const int choice = menu.mDoModal();
    // mSetUpMatchTable runs only after New or Load was chosen, so leaving the menu neither
    // overwrites the stored settings nor destroys the table.
    if ((choice != CMatchMenuDlg::IDC_NEW_MATCH && choice != CMatchMenuDlg::IDC_LOAD_MATCH) || !mSetUpMatchTable()) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    // Kept now because a computer run that is not a batch turns the setting on.
    CUt::mWriteTempInt(doc.mStore(), kRotateName, gui.m_ADoNotRotateHands ? 1 : 0);

    if (choice == CMatchMenuDlg::IDC_LOAD_MATCH) {
        // The Player Name's Cancel comes back to the choice of the file.
        ENamed named = ENamed::kBack;
        while (named == ENamed::kBack) {
            CTolvaneFileDialog file(kMatchFilesKind, true, "mtc", "", 0, kMatchFileFilter, this);
            const int opened = file.mDoModal();
            if (opened != IDOK) {
                mPostCommand(NCmd::EndGame);
                return;
            }
            std::error_code error;
            // The error_code overload makes a failed query count as "not a file" instead of
            // throwing. The second query only picks the wording: a folder gives "it is not a
            // file", a missing path "there is no such file".
            if (!std::filesystem::is_regular_file(file.mGetPathName(), error)) {
                const bool exists = std::filesystem::exists(std::filesystem::status(file.mGetPathName(), error));
                CUi::mMessageBox(NRegularFile::mFaultText(CUt::mLoadString(kReadErrorId), file.mGetPathName(),
                                                          exists ? "it is not a file" : "there is no such file"));
                mPostCommand(NCmd::EndGame);
                return;
            }
            // Made anew on each turn of the loop, so a file chosen after Cancel starts from an
            // empty match. It has to be in the document before mAddNamedMatchPlayer, which adds
            // the player to it.
            doc.m_pMatch = std::make_unique<CMatch>();
            CMatch& match = *doc.m_pMatch;
            std::string why;
            const int loaded = match.mLoad(file.mGetPathName(), why);
            if (loaded != CMatch::kDone) {
                // The file, where and why, under the reader's own message.
                CUi::mMessageBox(loaded == NMatchSaving::kPairMayNotMatch
                                     ? PairMayNotMatchText(file.mGetPathName())
                                     : NRegularFile::mFaultText(CUt::mLoadString(kLoadErrorId), file.mGetPathName(),
                                                                why.empty() ? "it cannot be read" : why));
                mPostCommand(NCmd::EndGame);
                return;
            }
            // The match deals in its own numbering style (the end of the
            // game puts the settings back).
            if (match.mUsesNewStyleNumbers() != game.m_newStyleDealNumbers) {
                // The source kind depends on the numbering style, so both change together, and the
                // table is rebuilt because it was created under the other style. After a Cancel
                // the comparison is with the style the previous file left in the settings, so a
                // second file is still matched correctly.
                game.m_newStyleDealNumbers = match.mUsesNewStyleNumbers();
                game.m_dealSource.m_kind =
                    CDealSource::mKindForType(game.m_dealSourceType, game.m_newStyleDealNumbers);
                doc.mDestroyTableSupervisor();
                if (!doc.mCreateTableSupervisor()) {
                    mPostCommand(NCmd::EndGame);
                    return;
                }
            }
            doc.m_dealRecord.m_Commentary = match.mGetDealText();
            named = mAddNamedMatchPlayer();
        }
        // mAddNamedMatchPlayer has posted EndGame already.
        if (named == ENamed::kLeft)
            return;
    } else {
        CMatchOptionsDlg options(this);
        const int chosen = options.mDoModal();
        if (chosen != IDOK) {
            mPostCommand(NCmd::EndGame);
            return;
        }
        // With m_seed 1 the user names the first deal. Otherwise a deal is dealt only if the table
        // is ready for one; in another phase the deal already there becomes the first board.
        if (options.m_seed == 1) {
            const int numbered = mRunDealNumberDialog();
            if (numbered != IDOK) {
                mPostCommand(NCmd::EndGame);
                return;
            }
        } else if (doc.m_phase == READY_FOR_ANY_DEAL) {
            doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
            doc.mRunCommand(true);
        }
        // The first board is the deal on the table.
        CTableSupervisor& table = *doc.m_pTableSupervisor;
        // Read after the deal is on the table, since its numbers are the match's starting point.
        // Under the old style the new number is just "0".
        const std::string newStart = game.m_newStyleDealNumbers ? table.mGetNewDealNumber().mToString() : "0";
        doc.m_pMatch = std::make_unique<CMatch>(options.mBoards(), table.m_oldDealNumber, newStart,
                                                options.m_batchReplay, options.m_scoring, options.m_name);
    }
    mSetMatchHeader();
    mPostCommand(NCmd::AdvanceToNextDeal);
}

// Returns false when the table cannot be created; the caller then ends the game.
bool CMainFrame::mSetUpMatchTable()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    // Stored before the changes below, so that what is stored is the user's own choice and not the
    // match's.
    game.mSaveToRegistry();
    doc.m_pGuiSettings->mSaveToRegistry();
    game.m_dealSourceType = CGameSettings::kDealsByNumber;
    game.m_dealSource.m_kind = CDealSource::mKindForType(game.m_dealSourceType, game.m_newStyleDealNumbers);
    // The value FrameGeneratedDeals.cpp calls kRawScoring; boards are recorded with the table's
    // m_rawScore.
    game.m_scoringKind = 4;
    // True for South alone: the person sits there, and the computer's replay later takes over that
    // one seat.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        game.m_PlayerType[seat] = seat == SOUTH;
    game.m_PreferredDealer = 0;
    game.m_PreferredBestHand = 0;
    game.m_onlineSimulation = false;
    // The old table goes after the settings are changed, so the new one is created under the
    // match's settings.
    doc.mDestroyTableSupervisor();
    return doc.mCreateTableSupervisor();
}

// Puts the first deal of the match back on the table for a new run. One numbering style carries
// the number and the other is zeroed, because m_command is shared and may still hold a number from
// an earlier command.
void CMainFrame::mDealMatchStart()
{
    CTolvane15Doc& doc = mDoc();
    const CMatch& match = *doc.m_pMatch;
    if (doc.m_pGameSettings->m_newStyleDealNumbers) {
        doc.m_command.m_oldDealNumber = 0;
        doc.m_command.m_newDealNumber = match.mGetDealNumber();
    } else {
        doc.m_command.m_oldDealNumber = match.m_oldStyleStart;
        doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    }
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
}

// Returns kBack on Cancel, with the match unchanged; kLeft when the user left the match, with
// EndGame posted; and kAdded once the player is in and the first deal is dealt. Callers must not
// post EndGame again on kLeft.
CMainFrame::ENamed CMainFrame::mAddNamedMatchPlayer()
{
    CPlayerNameDlg name(this);
    mAskBeforeLeaving(name);
    const int named = name.mDoModal();
    if (named != IDOK) {
        // Cancel closes without the question about leaving; Escape and the close box go through
        // it. That is how the two are told apart.
        if (!name.mClosingAsked())
            return ENamed::kBack;
        mPostCommand(NCmd::EndGame);
        return ENamed::kLeft;
    }
    mDoc().m_pMatch->mAddPlayer(name.m_name);
    mDealMatchStart();
    return ENamed::kAdded;
}

// Fills header texts 0, 1 and 3; text 2, the board count, belongs to mShowMatchBoard. The player
// shown is the last one added, so the match must have at least one: with none the index would be
// -1.
void CMainFrame::mSetMatchHeader()
{
    CTolvane15Doc& doc = mDoc();
    const CMatch& match = *doc.m_pMatch;
    doc.m_headerTexts[0] = CUt::mLoadString(kMatchTitleId);
    doc.m_headerTexts[1] =
        CUt::mFormatText(CUt::mLoadString(kPlayerId), {match.mGetPlayerName(match.mPlayerCount() - 1)});
    std::string scoring;
    // A method outside 0 to 2 shows the error text and the match goes on.
    switch (match.m_scoringMethod) {
    case 0: scoring = "IMPs"; break;
    case 1: scoring = CUt::mLoadString(kBoardAMatchId); break;
    case 2: scoring = CUt::mLoadString(kTotalPointsId); break;
    default: scoring = CUt::mLoadString(kScoringErrorId); break;
    }
    doc.m_headerTexts[3] = CUt::mLoadString(kScoringId) + scoring;
    doc.SetModifiedFlag(true);
}

void CMainFrame::mShowMatchBoard()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pMatch || !doc.m_pTableSupervisor) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    // The board starts as every deal does: a table turned for the last
    // board's North declarer is turned back, South's hand at the bottom.
    doc.m_pGuiSettings->mOnNewDeal();
    const CMatch& match = *doc.m_pMatch;
    // The match counts boards from 0: value 0 in a match of 16 reads "Board 1 of 16".
    doc.m_headerTexts[2] = CUt::mFormatText(CUt::mLoadString(kBoardOfId), {std::to_string(match.mCurrentBoardValue() + 1),
                                                                          std::to_string(match.m_boards)});
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.SetModifiedFlag(true);
    mStartBidding();
}

// Records a board played at the table's own pace; the batch replay records its boards itself and
// does not pass here.
void CMainFrame::mRecordMatchBoard()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pMatch) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    doc.m_pMatch->mAddPlayedDeal(table, table.m_rawScore);
    mContinueMatchAfterBoard();
}

// Reached after a single board and after a whole batch replay. The board value is compared with
// the number of boards to choose between dealing on and offering another run.
void CMainFrame::mContinueMatchAfterBoard()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (!doc.m_pMatch || !doc.m_pTableSupervisor) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    CMatch& match = *doc.m_pMatch;
    {
        CMatchScoreDlg sheet(match, match.m_scoringMethod, game.m_newStyleDealNumbers, this);
        mAskBeforeLeaving(sheet);
        const int seen = sheet.mDoModal();
        // Anything but OK on the sheet ends the match, even with boards left to play.
        if (seen != IDOK) {
            mPostCommand(NCmd::EndGame);
            return;
        }
    }
    if (match.mCurrentBoardValue() < match.m_boards) {
        // The finished deal is cleared before the next is dealt. In a match of 16, value 15 still
        // deals a board; 16 goes on to the choice of the next run.
        doc.m_command.m_verb = CV_INITIALIZE_DEAL;
        doc.mRunCommand(true);
        doc.m_command.m_verb = CV_NEXT_DEAL_NORMAL;
        doc.mRunCommand(true);
        mPostCommand(NCmd::AdvanceToNextDeal);
        return;
    }
    gui.mOnNewDeal();
    doc.m_command.m_verb = CV_INITIALIZE_DEAL;
    doc.mRunCommand(true);
    // South is still the computer's after a replay. The seat returns to the person, and the
    // rotation setting to what it was at the start of the match, before a new run is offered.
    if (!doc.m_pTableSupervisor->m_humanPermanently[SOUTH]) {
        doc.m_command.m_seat = SOUTH;
        doc.m_command.m_verb = CV_PERMANENTLY_HUMAN;
        doc.mRunCommand(true);
        gui.m_ADoNotRotateHands = CUt::mReadTempInt(doc.mStore(), kRotateName) != 0;
    }
    // Between the runs, until the user chooses the next: the Player
    // Name's Cancel comes back here. Escape and the close box leave the
    // match, which may not be saved: they ask first.
    int choice = CVizozuMatchDlg::IDC_HUMAN_REPLAY;
    // These starting values get the loop going. It ends when a player was added, the user left, or
    // something other than a human replay was chosen.
    ENamed named = ENamed::kBack;
    while (choice == CVizozuMatchDlg::IDC_HUMAN_REPLAY && named == ENamed::kBack) {
        {
            CVizozuMatchDlg dialog(match, this);
            mAskBeforeLeaving(dialog);
            choice = dialog.mDoModal();
        }
        if (choice == CVizozuMatchDlg::IDC_HUMAN_REPLAY)
            named = mAddNamedMatchPlayer();
    }
    switch (choice) {
    case CVizozuMatchDlg::IDC_HUMAN_REPLAY:
        if (named == ENamed::kLeft)
            return;
        mSetMatchHeader();
        mPostCommand(NCmd::AdvanceToNextDeal);
        return;
    case CVizozuMatchDlg::IDC_TOLVANE_REPLAY:
        // The name has to be kComputerName, since mComputerReplaysMatch recognises the run by it.
        match.mAddPlayer(CMatch::kComputerName);
        doc.m_command.m_seat = SOUTH;
        doc.m_command.m_verb = CV_PERMANENTLY_COMPUTER;
        doc.mRunCommand(true);
        mDealMatchStart();
        // The batch comes back to this method by itself when it ends, so no next deal is posted
        // here.
        if (match.m_batchReplay) {
            mMatchBatchReplay();
            return;
        }
        gui.m_ADoNotRotateHands = true;
        mSetMatchHeader();
        mPostCommand(NCmd::AdvanceToNextDeal);
        return;
    case IDCANCEL:
        mPostCommand(NCmd::EndGame);
        return;
    default:
        return;
    }
}

// Plays all boards of the run without showing them, on the view's worker where there is one, then
// returns to mContinueMatchAfterBoard.
void CMainFrame::mMatchBatchReplay()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    // Held by the frame and not modal: it must stay up after this method returns, until the work
    // is done.
    m_pReplayMessage = std::make_unique<CMessageDlg>(CUt::mLoadString(kBatchReplayId), this);
    m_pReplayMessage->mCreate();
    // The order matters: the user's levels are saved, then set to 0, and only then are the
    // profiles installed.
    doc.m_savedLevelsNS = game.m_profiles[NORTH_SOUTH].m_levels;
    doc.m_savedLevelsEW = game.m_profiles[EAST_WEST].m_levels;
    game.m_profiles[NORTH_SOUTH].m_levels.mSetAllLevels(0);
    game.m_profiles[EAST_WEST].m_levels.mSetAllLevels(0);
    mInstallProfile(NORTH_SOUTH);
    mInstallProfile(EAST_WEST);

    // Every run performs the step the table expects next, the computer
    // acting for all four seats; a board is over once the table expects
    // the next deal to be set up.
    auto stopped = std::make_shared<bool>(false);
    // The flag is shared because the work may outlive this call. The work shows no messages
    // itself; it sets the flag and leaves the telling to the second step.
    auto work = [&doc, stopped] {
        CMatch& match = *doc.m_pMatch;
        int runs = 0;
        while (match.mCurrentBoardValue() < match.m_boards) {
            doc.mRunCommand(false);
            if (doc.m_lastStatus != TS_NO_ERROR) {
                *stopped = true;
                return;
            }
            const CTableSupervisor& table = *doc.m_pTableSupervisor;
            // A board is offered to the match only when the next step is to set up a deal. A
            // recorded board resets the count; a refused one counts as a run without progress. The
            // 400th such run in a row stops the replay, so a table that never finishes a board
            // cannot loop for ever.
            if (doc.m_command.m_verb == CV_INITIALIZE_DEAL && match.mAddPlayedDeal(table, table.m_rawScore))
                runs = 0;
            else if (++runs >= kMaxRunsPerBoard) {
                *stopped = true;
                return;
            }
        }
    };
    auto done = [this, stopped] {
        // The levels are restored before the match continues: the user may start another batch
        // replay from there, which would otherwise save the zeros as the user's levels.
        mRestoreReplayLevels();
        m_pReplayMessage.reset();
        mDoc().SetModifiedFlag(true);
        if (*stopped) {
            CUi::mMessageBox(kReplayStopped);
            mPostCommand(NCmd::EndGame);
            return;
        }
        mContinueMatchAfterBoard();
    };
    // Without a view, or when the worker does not take the work, both steps run here in turn and
    // the program waits for them.
    if (m_view == nullptr || !m_view->mRunWorker(work, 0, done)) {
        work();
        done();
    }
}

bool CMainFrame::mComputerReplaysMatch()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pGameSettings->mIsMatchGame() || !doc.m_pMatch || !doc.m_pTableSupervisor ||
        doc.m_pMatch->mPlayerCount() == 0)
        return false;
    const CMatch& match = *doc.m_pMatch;
    // Both tests are needed: a person may enter the computer's name as a player, but then South is
    // still human.
    return match.mGetPlayerName(match.mPlayerCount() - 1) == CMatch::kComputerName &&
           !doc.m_pTableSupervisor->m_humanPermanently[SOUTH];
}

// Sends a partnership's profile to the table only once the run's boards are all played. In a match
// of 16, value 15 changes nothing and 16 lets it through, so a profile does not change through
// here in the middle of a run.
void CMainFrame::mInstallMatchProfile(int partnership)
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pGameSettings->mIsMatchGame() || !doc.m_pMatch || !doc.m_pTableSupervisor ||
        doc.m_pMatch->mCurrentBoardValue() < doc.m_pMatch->m_boards)
        return;
    doc.m_command.m_pairProfile = doc.m_pGameSettings->m_profiles[partnership];
    doc.m_command.m_partnership = partnership;
    doc.m_command.m_verb = CV_CHANGE_PAIR_PROFILE;
    doc.mRunCommand(false);
}
