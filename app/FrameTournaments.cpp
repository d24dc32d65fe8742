// The main frame's tournament commands: 32831 chooses a tournament session
// and sets the game up; each board of the session is dealt from the
// session's deal file (32783), scored against the other tables and shown
// (32784).

#include "analysis/TournamentResults.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TournamentBoardScoreDlg.h"
#include "app/TournamentsDlg.h"
#include "deals/PPLDeal.h"
#include "deals/TournamentFiles.h"
#include "display/PlayerNameDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <system_error>

namespace {

constexpr int kNotFoundId = 7019;      // "Tournament Not Found!"
constexpr int kErrorDeletingId = 7812; // "Error deleting file!"
constexpr int kErrorReadingId = 2558;  // "Error reading from file!"
constexpr int kBoardOfId = 7327;       // "Board %d of %d"
constexpr int kPlayerId = 7323;        // "Player: %s"
constexpr const char* kTournamentList = "acbl.lis";
// The saved-deal mode of a deal played freely: a tournament's board.
constexpr int kPlayingFreely = 6;

} // namespace

void CMainFrame::OnVizozuTournaments()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    mEnterGame(CGameSettings::kTournamentGame);
    doc.mResetDealRecord();
    // The settings as they stand are what the end of the game puts back.
    game.mSaveToRegistry();
    gui.mSaveToRegistry();
    gui.m_dealFileMode = kPlayingFreely;
    game.m_newStyleDealNumbers = false;
    game.m_dealSourceType = CGameSettings::kEnteredDeals;
    game.m_dealSource.m_kind = 0;
    game.m_ScoringMethod = 4;
    game.m_scoringKind = 4;
    game.m_PlayerType[EAST] = false;
    game.m_PlayerType[WEST] = false;
    game.m_PreferredDealer = 0;
    game.m_PreferredBestHand = 0;
    game.m_onlineSimulation = false;
    doc.mDestroyTableSupervisor();
    if (!doc.mCreateTableSupervisor()) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    gui.mUpdateHandVisibility();
    gui.m_pplFilePath.clear();
    gui.m_pplDealIndex = -1;

    CTournamentsDlg tournaments(doc, gui.m_programDirectory / kTournamentList, CTournamentsDlg::kTournamentList, this);
    const int chosen = tournaments.mDoModal();
    if (chosen != IDOK) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    doc.m_headerTexts[0] = tournaments.m_chosenTitle;
    // The Player Name's Cancel comes back to the choice of the session.
    for (;;) {
        CTournamentsDlg sessions(doc, tournaments.m_chosenPath, CTournamentsDlg::kSessionList, this);
        const int listed = sessions.mDoModal();
        if (listed != IDOK) {
            mPostCommand(NCmd::EndGame);
            return;
        }
        doc.m_headerTexts[1] = sessions.m_chosenTitle;

        // The session is named once, by its title in the list (its own file's
        // title when the list gives none); the third line names the player.
        const NTournamentFiles::TSession session = NTournamentFiles::mReadSession(sessions.m_chosenPath);
        if (doc.m_headerTexts[1].empty())
            doc.m_headerTexts[1] = session.mTitle();
        if (session.m_isPlaceholder) {
            mPostCommand(NCmd::EndGame);
            return;
        }
        auto refuse = [this] {
            CUi::mMessageBox(CUt::mLoadString(kNotFoundId), {}, MB_OK | MB_ICONEXCLAMATION);
            mPostCommand(NCmd::EndGame);
        };
        // Files named outside the session's folder, or results that are no
        // session, are not played.
        if (!session.m_isUsable) {
            refuse();
            return;
        }
        gui.m_tournamentDealFile = session.m_dealFile.string();
        const int scoring = NTournamentFiles::mReadScoringMode(session.m_scoringFile);
        auto makeResults = [&] {
            return std::make_unique<CTournamentResults>(session.m_resultsFile.string(), session.m_progressFile.string(),
                                                        scoring);
        };
        doc.m_pTournamentResults = makeResults();
        if (!doc.m_pTournamentResults->m_IsValid) {
            refuse();
            return;
        }
        const int played = doc.m_pTournamentResults->m_BoardsPlayed;
        const int boards = doc.m_pTournamentResults->m_BoardCount;
        if (played > 0 && played < boards) {
            CTournamentBoardScoreDlg score(doc, CTournamentBoardScoreDlg::kCumulativeView, this);
            const int seen = score.mDoModal();
            if (seen != IDOK) {
                mPostCommand(NCmd::EndGame);
                return;
            }
        } else {
            if (played == boards) {
                std::error_code error;
                if (!std::filesystem::remove(session.m_progressFile, error)) {
                    CUi::mMessageBox(CUt::mLoadString(kErrorDeletingId), {}, MB_OK | MB_ICONEXCLAMATION);
                    mPostCommand(NCmd::EndGame);
                    return;
                }
                doc.m_pTournamentResults = makeResults();
            }
            // Its Escape and close box leave the tournament, asked first;
            // its Cancel comes back to the sessions.
            // The name a session is played under: F1 shows the tournaments'
            // page.
            CPlayerNameDlg name(this);
            name.mSetHelpContext(CHelp::kDialogContext + CTournamentsDlg::IDD);
            mAskBeforeLeaving(name);
            const int named = name.mDoModal();
            if (named != IDOK) {
                if (!name.mClosingAsked())
                    continue;
                mPostCommand(NCmd::EndGame);
                return;
            }
            doc.m_pTournamentResults->m_HumanPairName = name.m_name;
        }
        break;
    }
    doc.m_headerTexts[2] = CUt::mFormatText(CUt::mLoadString(kPlayerId), {doc.m_pTournamentResults->mGetHumanPairName()});
    mPostCommand(NCmd::AdvanceToNextDeal);
}

void CMainFrame::mAdvanceTournamentBoard()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const CTournamentResults* results = doc.m_pTournamentResults.get();
    if (results == nullptr || !results->m_IsValid) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    gui.mOnNewDeal();
    if (doc.m_phase != READY_FOR_ANY_DEAL && doc.m_phase != READY_FOR_SPECIFIED_DEAL) {
        doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
        doc.mRunCommand(true);
    }
    char header[64];
    std::snprintf(header, sizeof header, CUt::mLoadString(kBoardOfId).c_str(), results->m_BoardsPlayed + 1,
                  results->m_BoardCount);
    doc.m_headerTexts[3] = header;
    // Board n is record n - 1 of the session's deal file; a board that
    // cannot be read whole is not played.
    doc.mResetDealRecord();
    CPPLDeal& board = doc.m_dealRecord;
    if (board.mReadPPL(gui.m_tournamentDealFile, results->m_BoardsPlayed) != 0) {
        doc.mResetDealRecord();
        CUi::mMessageBox(CUt::mLoadString(kErrorReadingId), {}, MB_OK | MB_ICONEXCLAMATION);
        mPostCommand(NCmd::EndGame);
        return;
    }
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.m_command.m_deal = board.m_Deal;
    doc.m_command.m_seat = board.m_Dealer;
    doc.m_command.m_vulnerableNS = board.m_Vulnerable[NORTH_SOUTH];
    doc.m_command.m_vulnerableEW = board.m_Vulnerable[EAST_WEST];
    doc.m_command.m_oldDealNumber = 0;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.mRunCommand(true);
    doc.mResetDealRecord();
    if (doc.m_lastStatus != TS_NO_ERROR) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    mStartBidding();
}

void CMainFrame::mScoreTournamentBoard()
{
    CTolvane15Doc& doc = mDoc();
    CTournamentResults* results = doc.m_pTournamentResults.get();
    if (results == nullptr || !results->m_IsValid || !doc.m_pTableSupervisor) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    doc.m_pGuiSettings->mUpdateHandVisibility();
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.SetModifiedFlag(true);
    if (!results->mScoreNextBoard(doc.m_pTableSupervisor->m_rawScore))
        CUi::mMessageBox("The tournament progress could not be saved: " + results->m_ProgressPath, {},
                         MB_OK | MB_ICONEXCLAMATION);
    CTournamentBoardScoreDlg score(doc, CTournamentBoardScoreDlg::kBoardView, this);
    mAskBeforeLeaving(score);
    const int seen = score.mDoModal();
    if (seen != IDOK) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    doc.m_command.m_verb = CV_INITIALIZE_DEAL;
    doc.mRunCommand(true);
    mPostCommand(NCmd::AdvanceToNextDeal);
}
