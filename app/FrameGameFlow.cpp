// The main frame's commands that move a game through its life: an ordinary
// game's start (32771), the end of a game and the return to the opening
// screen (32779, 32812), the start of the bidding with the Start Bidding,
// Specify Contract and Rotate Hands dialogs and the bidding box's life, the
// start of the play, the replay of a deal (32781), autoplay (32782), and the
// commands that show hands (32775 to 32778).

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "deals/OnlineSession.h"
#include "display/DisplayUt.h"
#include "display/LastTrickDlg.h"
#include "display/RotateHandsDlg.h"
#include "display/SpecifyContractDlg.h"
#include "display/StartBiddingDlg.h"
#include "app/MessageDlg.h"
#include "app/TolvaneApp.h"
#include "model/Deal.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"
#include "settings/NextRandom.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kBidBarNotCreatedId = 2580;     // "Error creating BidBar dialog!"
constexpr int kStopPracticingId = 8124;       // "Are you sure you want to stop practicing ..."
// Return To Main Menu outside a practice asks about the game being left.
constexpr int kLeaveMatchId = 9505;
constexpr int kLeaveOnlineTableId = 9506;
constexpr int kLeaveTournamentId = 9507;
constexpr int kLeaveSavedDealId = 9508;
constexpr int kLeaveGameId = 9509;
// The saved-deal library's mode while the deals of an opened file are
// played (app/FramePPL.cpp).
constexpr int kPlayingDealFile = 4;
constexpr int kRotatingHandsId = 8078;        // "%1 is declarer.  Rotating all 4 hands. ..."
constexpr int kQuickAutoplayId = 8127;        // "Quick autoplay?\n(do not pause after each trick)"
constexpr const char* kCaption = "Dravell";
// The largest first draw a new-style start number begins with; above it the
// draw is folded back so that the number stays below the count of deals.
constexpr int kLargestLeadingDraw = 536447377;
constexpr int kLeadingDrawModulus = 536447373;

bool InShowPhases(int phase)
{
    return phase >= START_OF_AUCTION && phase <= END_OF_CARDPLAY;
}

// The text with every "%1" replaced.
std::string WithFirstInsert(std::string text, const std::string& insert)
{
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + insert.size()))
        text.replace(at, 2, insert);
    return text;
}

// The question Return To Main Menu asks: about the game the user leaves.
int LeaveQuestionId(const CGameSettings& game, const CGuiSettings& gui)
{
    if (game.mIsConventionPractice())
        return kStopPracticingId;
    if (game.mIsMatchGame())
        return kLeaveMatchId;
    if (game.mIsOnlineGame())
        return kLeaveOnlineTableId;
    if (game.mIsTournamentGame())
        return kLeaveTournamentId;
    if (game.mIsPplGame() || gui.mReplayingSavedDeal() || gui.m_dealFileMode == kPlayingDealFile)
        return kLeaveSavedDealId;
    return kLeaveGameId;
}

} // namespace

CVectorOfDigits CMainFrame::mNewStyleStartNumber(int a, int b, int c)
{
    if (a > kLargestLeadingDraw)
        a %= kLeadingDrawModulus;
    // The three draws run together, most significant first.
    return CVectorOfDigits(std::to_string(a) + std::to_string(c) + std::to_string(b));
}

void CMainFrame::OnEndGame()
{
    // A practice a lesson book asked for hands the user back to it on
    // every way out (the feedback window's Exit, the end of the set, the
    // bidding box's close box); the lesson book's part ends with the game.
    if (mRunsForRunningQel() && mDoc().m_pGameSettings->mIsConventionPractice())
        mHandOverToQel();
    if (mCloseLastDealWindows()) {
        // The others at an online table hear at once that this table has
        // gone; it takes nothing more from them.
        if (COnlineSession* online = mOnlineSession())
            online->mClose();
        m_gameEnding = true;
        mAfterDealWindows([this] { mPostCommand(NCmd::EndGame); });
        return;
    }
    mEndGameNow();
}

// ---- A practice request ----

bool CMainFrame::mGameStands() const
{
    const CGameSettings& game = *m_doc->m_pGameSettings;
    // A practice whose set has been chosen stands as a game does; one
    // still being chosen (its sheet posted, not yet open) takes the request
    // in its sheet. The Deal Generator's deals found are a game of their
    // own before its table is set up.
    return game.m_mode >= 3 ||
           (game.m_mode == 2 && (!game.mIsConventionPractice() || m_doc->m_pTableSupervisor != nullptr));
}

void CMainFrame::mPracticeRequested(int request)
{
    // A later request takes the place of one that waits.
    m_waitingRequest = request;
    if (CEndRequest::mOpenModalWindows() > 0 || mIsBusy())
        mUpdateStatusBar(true, kRequestWaitsText);
    mWatchWaitingRequest();
}

void CMainFrame::mWatchWaitingRequest()
{
    if (m_requestWatched)
        return;
    m_requestWatched = true;
    std::weak_ptr<void> life = mLifeToken();
    CEndRequest::mWhenNoModalWindow([this, life] {
        // One more turn of the event loop: what the handler of the last
        // window posted (the game's next step, its end, the program's)
        // runs first.
        CUi::mBackend().mPost([this, life] {
            if (life.expired())
                return;
            m_requestWatched = false;
            mTakeUpWaitingRequest();
        });
    });
}

void CMainFrame::mTakeUpWaitingRequest()
{
    if (!m_waitingRequest || m_requestWatched || !mHasWindow())
        return;
    // Posted work runs in a window's own loop too: a window that runs now,
    // one that the game's step opened meanwhile, keeps the request
    // waiting; so does the engine at work (its answer is the game's next
    // step), which looks again when it is done.
    if (CEndRequest::mOpenModalWindows() > 0) {
        mWatchWaitingRequest();
        return;
    }
    if (mIsBusy())
        return;
    const int request = *m_waitingRequest;
    m_waitingRequest.reset();
    if (mStatusText(0) == kRequestWaitsText)
        mUpdateStatusBar(false, {});
    if (!mGameStands()) {
        m_practiceRequest = request;
        mTakeForeground();
        mPostCommand(NCmd::StartConventionPractice);
        return;
    }
    // Only a request for the practice running now is answered already;
    // the categories of one that has ended are no answer.
    const CGameSettings& game = *m_doc->m_pGameSettings;
    if (game.mIsConventionPractice() && (request & m_practiceMask) != 0)
        return;
    // No is the default: Return keeps the game.
    if (CUi::mAppMessageBox(CTolvane15App::kTransferQuestion, MB_YESNO | MB_DEFBUTTON2, this) == IDYES)
        mReplaceGameWithPractice(request);
}

void CMainFrame::mReplaceGameWithPractice(int request)
{
    // The others at an online table hear at once that this table has gone.
    if (COnlineSession* online = mOnlineSession())
        online->mClose();
    // The practice start ends the game first, as Return To Main Menu ends
    // it, and keeps the request for itself. The window manager may have
    // handed the keyboard back to the program the user came from while
    // the question closed: DRAV takes it again, so that the practice sheet
    // has it.
    m_practiceRequest = request;
    mTakeForeground();
    mPostCommand(NCmd::StartConventionPractice);
}

void CMainFrame::mEndGameNow()
{
    m_gameEnding = false;
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (m_view != nullptr)
        m_view->mStopGameTimers();
    gui.mOnNewDeal();
    // Nothing of a lesson book's request outlives the game it asked for.
    m_practiceRequest = -1;
    mRestoreSettingsBeforePractice();

    // The next game starts from a new number (in the numbering style the
    // user chose).
    const int a = CUt::mNextRandom(game.m_randomState);
    if (!game.m_newStyleDealNumbers) {
        game.m_dealSource.m_oldStyleNumber = a == 0 ? 1 : a;
    } else {
        game.m_dealSource.m_oldStyleNumber = 0;
        const int b = CUt::mNextRandom(game.m_randomState);
        const int c = CUt::mNextRandom(game.m_randomState);
        game.m_dealSource.m_newStyleNumber = mNewStyleStartNumber(a, b, c);
    }

    doc.m_practiceDeals.clear();
    doc.mResetDealRecord();
    gui.m_dealCounter = 0;
    m_redealFourDealBoard = false;
    m_newSetPending = true;
    if (gui.m_dealFileMode != 0) {
        gui.m_dealFileMode = 0;
        gui.m_pplDealIndex = -1;
        gui.m_pplFilePath.clear();
        doc.mRestoreSettings();
        mClosePplEnterWindow();
    }
    if (game.m_gameKind == CGameSettings::kGeneratedDeals)
        doc.mRestoreSettings();
    mDestroyBiddingBox();
    mEndOnlineSession();
    if (game.mIsMatchGame())
        doc.mRestoreSettings();
    doc.m_pMatch.reset();
    if (game.mIsTournamentGame()) {
        doc.m_pTournamentResults.reset();
        doc.m_tournamentGuesses = TTournamentGuesses{};
    }
    if (game.mIsConventionPractice()) {
        doc.m_pPracticeStrings.reset();
        gui.m_announceConvention = false;
        gui.m_bidToCompletion = false;
        gui.m_bidAsSequences = false;
    }
    m_pLastTrickDlg.reset();
    m_pReplayMessage.reset();
    for (std::string& line : doc.m_headerTexts)
        line.clear();
    game.m_mode = 0;
    game.m_gameKind = CGameSettings::kNoGame;
    if (m_view != nullptr) {
        m_view->m_tableDisplay.m_mainMenuState = true;
        m_view->m_tableDisplay.m_subMenuState = false;
        m_view->mInvalidate();
    }
    gui.m_repaintAll = true;
    doc.mDestroyTableSupervisor();
    doc.SetModifiedFlag(true);
}

void CMainFrame::mPutBackGameSettingsAtOnce()
{
    if (m_doc == nullptr)
        return;
    CTolvane15Doc& doc = mDoc();
    const CGameSettings& game = *doc.m_pGameSettings;
    mRestoreSettingsBeforePractice();
    // The games the end of a game reads the stored settings back for; the
    // display settings stay as they are (the window's place and size).
    if (doc.m_pGuiSettings->m_dealFileMode != 0 || game.m_gameKind == CGameSettings::kGeneratedDeals ||
        game.mIsMatchGame())
        doc.m_pGameSettings->mLoadFromRegistry();
}

void CMainFrame::OnReturnToMainMenu()
{
    if (mDoc().m_pGameSettings->m_mode <= 1)
        return;
    if (mConfirmLeavingGame())
        mPostCommand(NCmd::EndGame);
}

bool CMainFrame::mConfirmLeavingGame(bool fromDealWindow, CWindowBase* owner)
{
    const CGameSettings& game = *mDoc().m_pGameSettings;
    const int question = LeaveQuestionId(game, *mDoc().m_pGuiSettings);
    // Yes drops the game (a match not saved, a tournament, a practice, a
    // table online): No is the default, so that Return keeps it.
    const unsigned flags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    const std::string text = CUt::mLoadString(question);
    // Nothing starts under the user's own question (mProcessMessages waits,
    // and so does the next deal): it is answered first.
    ++m_leaveQuestionsOpen;
    int answer = IDNO;
    try {
        answer = fromDealWindow ? mDealMessageBox(text, kCaption, flags, owner)
                                : CUi::mMessageBox(text, kCaption, flags, owner);
    } catch (...) {
        --m_leaveQuestionsOpen;
        throw;
    }
    --m_leaveQuestionsOpen;
    if (m_leaveQuestionsOpen == 0 && std::exchange(m_nextDealAfterLeaveQuestion, false) && answer != IDYES)
        mPostCommand(NCmd::AdvanceToNextDeal);
    return answer == IDYES;
}

void CMainFrame::mAskBeforeLeaving(CDialogBase& window)
{
    CDialogBase* asking = &window;
    window.mAskBeforeClosing([this, asking] { return mConfirmLeavingGame(true, asking); });
}

void CMainFrame::OnUpdateReturnToMainMenu(CCmdUI& ui)
{
    ui.mEnable(!mRunsForRunningQel() && mDoc().m_pGameSettings->m_mode > 1);
}

bool CMainFrame::mRunsForRunningQel() const
{
    return m_practiceRequest >= 0 && m_doc->mStore().mGetInt("Control", "QEL is not running", 1) == 0;
}

// ---- The bidding ----

void CMainFrame::mStartBidding()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // Only ordinary play asks how to start.
    const bool ask = !doc.mIsDuplicateReplay() && !game.mIsMatchGame() && !game.mIsConventionPractice() &&
                     !game.mIsOnlineGame() &&
                     !game.mIsTournamentGame() && !game.m_tournamentMode && !doc.mIsPlayerSupervisor() &&
                     gui.m_dealCounter == 0 && !gui.m_ABidForContract && !gui.mEnteringSavedDeal() &&
                     gui.m_dealFileMode != CGuiSettings::kReplayingSavedDeal;
    int choice = CStartBiddingDlg::IDC_BID;
    if (ask && doc.m_pTableSupervisor) {
        CStartBiddingDlg dialog(doc, this);
        mAskBeforeLeaving(dialog);
        choice = dialog.mDoModal();
    }
    if (game.mIsConventionPractice() && !doc.m_practiceDeals.empty()) {
        const CPracticeDeal& deal = doc.m_practiceDeals.back();
        gui.m_autoCallsLeft = deal.m_judgedRoundCount;
        if (!gui.m_bidAsSequences && deal.m_keyCallNumber > 1)
            gui.m_autoCallsLeft += deal.m_keyCallNumber - 1;
    }
    switch (choice) {
    case CStartBiddingDlg::IDC_BID:
        game.m_mode = 3;
        mShowBiddingBox();
        break;
    case CStartBiddingDlg::IDC_NEXT_DEAL:
        mPostCommand(NCmd::AdvanceToNextDeal);
        break;
    case CStartBiddingDlg::IDC_ROTATE:
        mRotateHands();
        break;
    case CStartBiddingDlg::IDC_SPECIFY:
        mSpecifyContract();
        break;
    default:
        mPostCommand(NCmd::EndGame);
        break;
    }
}

void CMainFrame::mRotateHands()
{
    CTolvane15Doc& doc = mDoc();
    CRotateHandsDlg dialog(this);
    const int answer = dialog.mDoModal();
    // Cancelled by the user, the deal stays as it was dealt and Start
    // Bidding offers its choices again (its Abandon the Game leaves):
    // nothing is lost by changing one's mind. Closed otherwise (the program
    // ending, the table gone), the game ends.
    if (answer == IDCANCEL && doc.m_pTableSupervisor && !CEndRequest::mIsEnding()) {
        mStartBidding();
        return;
    }
    if (answer != IDOK || !doc.m_pTableSupervisor) {
        mPostCommand(NCmd::EndGame);
        return;
    }
    // East, North or West comes to South; the dealer and the vulnerability
    // stay where they were.
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    CDeal deal = table.mGetCurrentDeal();
    deal.mRotate(dialog.m_choice + 1);
    const TPlayer dealer = table.m_dealer;
    const bool northSouthVulnerable = table.m_vulnerable[NORTH_SOUTH];
    const bool eastWestVulnerable = table.m_vulnerable[EAST_WEST];
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(true);
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.m_command.m_deal = deal;
    doc.m_command.m_oldDealNumber = 0;
    doc.m_command.m_newDealNumber = CVectorOfDigits(0);
    doc.m_command.m_seat = dealer;
    doc.m_command.m_vulnerableNS = northSouthVulnerable;
    doc.m_command.m_vulnerableEW = eastWestVulnerable;
    doc.mRunCommand(true);
    doc.m_pGameSettings->m_mode = 3;
    mShowBiddingBox();
}

void CMainFrame::mSpecifyContract()
{
    // The computer bids the deal out first, on the engine's thread (with a
    // thinking level that can take seconds), to propose its contract.
    auto proposal = std::make_shared<TContract>();
    auto bid = [this, proposal] { *proposal = CSpecifyContractDlg::mComputersContract(mDoc()); };
    auto done = [this, proposal] {
        mDoc().mAfterCommand(CV_START_DEAL_OVER);
        mSpecifyContract(*proposal);
    };
    mDoc().m_command.m_verb = CV_AUTOCALL_REST;
    mDoc().mBeforeCommand();
    if (m_view == nullptr || !m_view->mRunWorker(bid, 0, done)) {
        bid();
        done();
    }
}

void CMainFrame::mSpecifyContract(const TContract& proposal)
{
    CTolvane15Doc& doc = mDoc();
    CSpecifyContractDlg dialog(doc, this);
    dialog.m_proposal = proposal;
    const bool specified = dialog.mDoModal() == IDOK;
    doc.m_pGameSettings->m_mode = 3;
    if (specified && doc.m_pTableSupervisor) {
        doc.m_command.m_contract = TContract{dialog.m_declarer, dialog.mContract(), dialog.m_doubling};
        doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
        doc.mRunCommand(true);
    }
    // Cancelled (or refused), the deal is bid after all.
    if (!specified || doc.m_lastStatus != TS_NO_ERROR || !doc.m_pTableSupervisor) {
        mShowBiddingBox();
        return;
    }
    if (dialog.m_leadWanted) {
        // A computer leader is the user's for that one card.
        const TPlayer leader = doc.m_pTableSupervisor->m_seatToAct;
        const bool madeHuman = !doc.m_pTableSupervisor->m_humanNow[leader];
        if (madeHuman) {
            doc.m_command.m_verb = CV_MAKE_HUMAN;
            doc.m_command.m_seat = leader;
            doc.mRunCommand(true);
        }
        doc.m_command.m_verb = CV_PLAY;
        doc.m_command.m_card = dialog.mLead();
        doc.mRunCommand(true);
        if (madeHuman) {
            doc.m_pGuiSettings->m_handShown[leader] = false;
            doc.m_command.m_verb = CV_MAKE_COMPUTER;
            doc.m_command.m_seat = leader;
            doc.mRunCommand(true);
        }
    }
    mStartCardPlay();
}

void CMainFrame::mStartCardPlay()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    // The user plays a computer North's cards from the South seat.
    if (table != nullptr && table->m_declarer == NORTH && !table->m_humanThisDeal[NORTH] &&
        table->m_humanThisDeal[SOUTH] && !doc.mIsPlayerSupervisor() && !gui.m_ADoNotRotateHands &&
        !doc.mIsOnlineConnected()) {
        CUi::mMessageBox(WithFirstInsert(CUt::mLoadString(kRotatingHandsId), CUt::mSeatName(NORTH)));
        gui.m_rotation = 2;
        gui.mUpdateHandVisibility();
        gui.m_repaintAll = true;
        doc.SetModifiedFlag(true);
    }
    if (m_view != nullptr)
        m_view->mStartGameTimers();
}

// ---- Ordinary play ----

void CMainFrame::OnPlayVizozu()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    // With the generated deals as the deal source the next-deal command
    // asks for a generated-deal file and plays its deals.
    game.m_scoringKind = CGameSettings::mScoringKindFor(game.m_ScoringMethod);
    if (!doc.mCreateTableSupervisor())
        return;
    mEnterGame(CGameSettings::kNormalGame);
    mPostCommand(NCmd::AdvanceToNextDeal);
}

void CMainFrame::OnUpdateGameStart(CCmdUI& ui)
{
    ui.mEnable(mDoc().m_pGameSettings->m_mode < 2);
}

void CMainFrame::OnReplayDeal()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    doc.m_command.m_verb = CV_START_DEAL_OVER;
    doc.mRunCommand(true);
    doc.m_pGuiSettings->mOnNewDeal();
    mStartBidding();
}

void CMainFrame::OnAutoplay()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (!doc.m_pTableSupervisor)
        return;
    gui.m_autoplayPauses = !gui.m_AAutoPlayQuick &&
                           CUi::mMessageBox(CUt::mLoadString(kQuickAutoplayId), {}, MB_YESNO | MB_ICONQUESTION) == IDNO;
    doc.m_command.m_verb = CV_AUTOMATIC_REST;
    doc.mRunCommand(false);
}

void CMainFrame::OnUpdateAutoplay(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    ui.mEnable(!doc.mIsOnlineConnected() && InShowPhases(doc.m_phase) && !doc.mAllSeatsComputer() &&
               !doc.m_pGameSettings->mIsConventionPractice() && !doc.m_pGuiSettings->mEnteringSavedDeal());
}

void CMainFrame::mShowBiddingBox()
{
    if (!m_pAuctionDlg) {
        m_pAuctionDlg = std::make_unique<CAuctionDlg>(this);
        // Its close box ends the game; its Escape only clears the call
        // chosen.
        mAskBeforeLeaving(*m_pAuctionDlg);
    }
    // A window left from the deal before (at an online table the next deal
    // can come while the window at the end of its auction is up) bids this
    // deal afresh.
    if (m_pAuctionDlg->mHasWindow()) {
        m_pAuctionDlg->mBeginAuction();
        m_pAuctionDlg->mOnAuctionChanged();
        m_pAuctionDlg->mShowWindow(true);
        return;
    }
    if (!m_pAuctionDlg->mCreate())
        CUi::mAppMessageBox(CUt::mLoadString(kBidBarNotCreatedId), MB_OK | MB_ICONSTOP);
    if (!m_pAuctionDlg->mHasWindow())
        return;
    if (m_pAuctionInterpDlg && m_pAuctionInterpDlg->mHasWindow() && m_pAuctionInterpDlg->mIsVisible())
        CAuctionInterpDlg::mPlaceBeside(*m_pAuctionDlg, *m_pAuctionInterpDlg);
    m_pAuctionDlg->mShowWindow(true);
}

void CMainFrame::mDestroyBiddingBox()
{
    if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        m_pAuctionDlg->mDestroyWindow();
    m_pAuctionDlg.reset();
    if (m_pAuctionInterpDlg && m_pAuctionInterpDlg->mHasWindow())
        m_pAuctionInterpDlg->mDestroyWindow();
    m_pAuctionInterpDlg.reset();
}

// ---- Showing hands ----

void CMainFrame::mToggleShownHands(std::initializer_list<TPlayer> seats)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    for (TPlayer seat : seats)
        gui.m_showHand[seat] = !gui.m_showHand[seat];
    gui.m_repaintAll = true;
    gui.mUpdateHandVisibility();
    doc.SetModifiedFlag(true);
}

void CMainFrame::OnShowAll()
{
    mToggleShownHands({NORTH, EAST, SOUTH, WEST});
}

void CMainFrame::OnShowEastWest()
{
    mToggleShownHands({EAST, WEST});
}

void CMainFrame::OnShowNorthSouth()
{
    mToggleShownHands({NORTH, SOUTH});
}

void CMainFrame::OnShowCurrentPlayer()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const TPlayer toAct = table.m_seatToAct;
    const TPlayer declarer = table.m_declarer;
    const bool playing = doc.m_phase > START_OF_CARDPLAY && declarer >= NORTH && declarer <= WEST;
    const TPlayer dummy = playing ? (declarer + 2) % 4 : NOBODY;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        bool shown = seat == toAct && table.m_humanNow[seat] && !gui.m_handShown[seat];
        if (playing && (seat == dummy || (seat == declarer && toAct == dummy && table.m_humanPermanently[declarer])))
            shown = true;
        gui.m_handShown[seat] = shown;
    }
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
}

void CMainFrame::mUpdateShowHands(CCmdUI& ui, bool north, bool east)
{
    const CTolvane15Doc& doc = mDoc();
    // An online table shows the hands only where its host allows analysis,
    // and greys the choices while it shows every hand whatever they are (the
    // replay, a claim in question, the end of the play), where they would
    // change nothing.
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    const bool forbidden = doc.mIsOnlineConnected() && (gui.m_analysisDisabled || gui.mAllHandsShownAnyway());
    const bool enabled = !forbidden && InShowPhases(doc.m_phase);
    ui.mEnable(enabled);
    const auto& shown = doc.m_pGuiSettings->m_handShown;
    ui.mSetCheck(enabled && shown[NORTH] == north && shown[SOUTH] == north && shown[EAST] == east
                 && shown[WEST] == east);
}

void CMainFrame::OnUpdateShowCurrentPlayer(CCmdUI& ui)
{
    ui.mEnable(InShowPhases(mDoc().m_phase) && mDoc().mHumanSeatCount() >= 2);
}

void CMainFrame::mEnterGame(int gameKind, int mode)
{
    CTolvane15Doc& doc = mDoc();
    doc.m_pGameSettings->m_gameKind = gameKind;
    doc.m_pGameSettings->m_mode = mode;
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.SetModifiedFlag(true);
}
