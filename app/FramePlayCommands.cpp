// The main frame's commands on the deal in progress: take back (32799),
// forward (32808), force a call (32809) or a play (32810), autobid (32806),
// claim (32807), skip to the next deal (32811), the reviews of the bidding
// (32802) and of the play (32804) and the commentary (32805).
//
// At an online table take back, claim and the next deal are requests the
// session puts to the other players (deals/OnlineRequests.cpp); they are
// disabled while the user is dummy to a person.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/MessageDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/AuctionRecordDlg.h"
#include "display/CommentaryDlg.h"
#include "display/PlayRecordDlg.h"
#include "display/WindowPlacement.h"
#include "model/Ut.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <memory>
#include <string>

namespace {

constexpr int kThinkingId = 2544;          // "The Tolvane is thinking..."
constexpr int kSkipDealId = 2545;          // "Are you sure you want to skip to the next deal?"
constexpr int kClaimOneTrickId = 8129;     // "You can only claim one trick. ..."
constexpr int kClaimTricksId = 8130;       // "You can claim %d tricks. ..."
constexpr int kConcedeId = 8131;           // "You can't claim any tricks. ..."
constexpr const char* kCaption = "Dravell";

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// A person plays the seat to act now.
bool PersonToAct(const CTableSupervisor& table)
{
    return IsSeat(table.m_seatToAct) && table.m_humanNow[table.m_seatToAct];
}

// Taking back one more step gets nearer the person's last action: the
// singleton that followed by itself, the thirteenth trick that played
// itself, or a computer's call or card.
bool StepsBackOnceMore(const CTableSupervisor& table, int nextVerb, int phase, bool autoPlaySingletons)
{
    if (autoPlaySingletons && nextVerb == CV_PLAY && table.m_cardsInTrick >= 1 && table.m_trickNumber < 13 &&
        IsSeat(table.m_seatToAct)) {
        const int led = table.m_play(table.m_trickNumber, 0).suit;
        if (led >= CLUBS && led <= SPADES &&
            CUt::mCardsHeld(table.m_currentDeal.mHand(table.m_seatToAct).m_holdings[led]) == 1)
            return true;
    }
    return table.m_trickNumber > 11 || (!PersonToAct(table) && phase > START_OF_AUCTION);
}

} // namespace

void CMainFrame::mRegisterPlayCommands()
{
    mCommand(NCmd::TakeBack, [this] { OnTakeBack(); }, [this](CCmdUI& ui) { OnUpdateTakeBack(ui); });
    mCommand(NCmd::Forward, [this] { OnForward(); }, [this](CCmdUI& ui) { OnUpdateForward(ui); });
    mCommand(NCmd::ForceBid, [this] { OnForceBid(); }, [this](CCmdUI& ui) { OnUpdateForceBid(ui); });
    mCommand(NCmd::ForcePlay, [this] { OnForcePlay(); }, [this](CCmdUI& ui) { OnUpdateForcePlay(ui); });
    mCommand(NCmd::Autobid, [this] { OnAutobid(); }, [this](CCmdUI& ui) { OnUpdateAutobid(ui); });
    mCommand(NCmd::Claim, [this] { OnClaim(); }, [this](CCmdUI& ui) { OnUpdateClaim(ui); });
    mCommand(NCmd::NextDeal, [this] { OnNextDeal(); }, [this](CCmdUI& ui) { OnUpdateNextDeal(ui); });
    mCommand(NCmd::ReviewBidding, [this] { OnReviewBidding(); }, [this](CCmdUI& ui) { OnUpdateReview(ui); });
    mCommand(NCmd::ReviewPlay, [this] { OnReviewPlay(); }, [this](CCmdUI& ui) { OnUpdateReview(ui); });
    mCommand(NCmd::Commentary, [this] { OnCommentary(); }, [this](CCmdUI& ui) { OnUpdateCommentary(ui); });
    // The gameplay settings and the sound options do nothing here.
    mCommand(NCmd::GameplaySettings, [] {}, nullptr);
    mCommand(NCmd::SoundOptions, [] {}, nullptr);
}

// ---- Take back ----

void CMainFrame::OnTakeBack()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    if (doc.mIsOnlineConnected()) {
        doc.m_pOnlineSession->mRequestTakeBack();
        return;
    }
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    const bool autoPlaySingletons = doc.m_pGuiSettings->m_AAutoPlaySingletons;
    // Every step undoes a call or a card, so a deal's worth of steps always
    // reaches its start; a step the table refuses ends the take back.
    for (int step = 0; step < MAX_CALLS + 52; ++step) {
        doc.m_command.m_verb = CV_STEP_BACK;
        doc.mRunCommand(true);
        if (doc.m_lastStatus != TS_NO_ERROR)
            break;
        if (!StepsBackOnceMore(table, doc.m_nextVerb, doc.m_phase, autoPlaySingletons))
            break;
    }
    if (table.m_auctionRunning)
        mResumeAuction();
}

void CMainFrame::OnUpdateTakeBack(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    const bool practiceGoesOn = doc.m_pGameSettings->mIsConventionPractice() && m_pAuctionDlg &&
                                !m_pAuctionDlg->m_practiceFinished;
    ui.mEnable(!mOnlineRequestsWait() && !practiceGoesOn && phase >= DURING_AUCTION && phase <= END_OF_CARDPLAY &&
               !doc.mAllSeatsComputer());
}

bool CMainFrame::mUserIsOnlineDummy() const
{
    const CTolvane15Doc& doc = mDoc();
    return doc.mIsOnlineConnected() && doc.m_pOnlineSession->mIsHumanDummy(doc.m_pOnlineSession->m_mySeat);
}

// ---- Forward ----

void CMainFrame::OnUpdateForward(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    const int phase = doc.m_phase;
    bool behind = false;
    if (table != nullptr && phase >= START_OF_AUCTION && phase <= COMPUTER_CONDUCTED_AUCTION)
        behind = table->m_callCount < table->m_recordedCallCount;
    else if (table != nullptr && (phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY))
        behind = 4 * table->m_trickNumber + table->m_cardsInTrick < 4 * table->m_furthestTrick + table->m_furthestCard;
    ui.mEnable(!doc.mIsOnlineConnected() && behind && !doc.mAllSeatsComputer());
}

void CMainFrame::OnForward()
{
    if (m_forwardRunning || !mIsCommandEnabled(NCmd::Forward))
        return;
    CTolvane15Doc& doc = mDoc();
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    m_forwardRunning = true;
    const int phase = doc.m_phase;
    if (PersonToAct(table)) {
        if (phase >= START_OF_AUCTION && phase <= COMPUTER_CONDUCTED_AUCTION) {
            if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
                m_pAuctionDlg->mEnterCall(table.mGetCallArray(table.m_callCount));
        } else if (m_view != nullptr) {
            m_view->mPlayCard(table.mGetPlayArray(table.m_trickNumber, table.m_cardsInTrick));
        }
    }
    m_forwardRunning = false;
}

// ---- Changing what was made ----

void CMainFrame::OnForceBid()
{
    if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        m_pAuctionDlg->mStartForceBid();
}

void CMainFrame::OnUpdateForceBid(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const CGameSettings& game = *doc.m_pGameSettings;
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    const int phase = doc.m_phase;
    ui.mEnable(!doc.mIsOnlineConnected() && phase >= DURING_AUCTION && phase <= START_OF_CARDPLAY && m_pAuctionDlg &&
               m_pAuctionDlg->mHasWindow() && !gui.m_changeBidMode && !doc.mIsDuplicateReplay() &&
               gui.m_dealFileMode != CGuiSettings::kReplayingSavedDeal && !game.mIsPplGame() && !game.mIsConventionPractice() &&
               !doc.mAllSeatsComputer());
}

void CMainFrame::OnForcePlay()
{
    if (m_view != nullptr)
        m_view->mShowForcePlay();
}

void CMainFrame::OnUpdateForcePlay(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const CGameSettings& game = *doc.m_pGameSettings;
    const int phase = doc.m_phase;
    ui.mEnable(!doc.mIsOnlineConnected() && (phase == DURING_CARDPLAY || phase == END_OF_CARDPLAY) &&
               !doc.mIsDuplicateReplay() && doc.m_pGuiSettings->m_dealFileMode != CGuiSettings::kReplayingSavedDeal &&
               !game.mIsPplGame() && !game.mIsConventionPractice() && !doc.mAllSeatsComputer());
}

void CMainFrame::OnAutobid()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    doc.m_command.m_verb = CV_AUTOCALL_REST;
    doc.mRunCommand(true);
    if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        m_pAuctionDlg->mUpdateButtons();
}

void CMainFrame::OnUpdateAutobid(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    ui.mEnable(!doc.mIsOnlineConnected() && (phase == START_OF_AUCTION || phase == DURING_AUCTION) &&
               !doc.mAllSeatsComputer() && !doc.m_pGameSettings->mIsConventionPractice() &&
               !doc.m_pGuiSettings->mEnteringSavedDeal());
}

// ---- Claim ----

void CMainFrame::OnClaim()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor || m_view == nullptr || mIsBusy())
        return;
    if (doc.mIsOnlineConnected()) {
        doc.m_pOnlineSession->mRequestClaim();
        return;
    }
    const TPlayer seat = doc.m_pTableSupervisor->m_seatToAct;
    if (!IsSeat(seat))
        return;
    const int partnership = seat % 2;
    // Up to seconds of solving and a play-out: on the engine's thread while
    // the table keeps painting.
    m_pClaimMessage = std::make_unique<CMessageDlg>(CUt::mLoadString(kThinkingId), this);
    m_pClaimMessage->mCreate();
    auto tricks = std::make_shared<int>(0);
    const bool started = m_view->mRunWorker(
        [tricks, partnership] { *tricks = g_pDoc->m_pTableSupervisor->mComputeClaimTricks(partnership); }, 0,
        [this, tricks, partnership] {
            m_pClaimMessage.reset();
            mAskToClaim(*tricks, partnership);
        });
    if (!started)
        m_pClaimMessage.reset();
}

void CMainFrame::mAskToClaim(int tricks, int partnership)
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    const std::string question = tricks == 0   ? CUt::mLoadString(kConcedeId)
                                 : tricks == 1 ? CUt::mLoadString(kClaimOneTrickId)
                                               : CUt::mFormatText(CUt::mLoadString(kClaimTricksId),
                                                                  {std::to_string(tricks)});
    if (CUi::mMessageBox(question, {}, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_view != nullptr)
        m_view->mResetBlink();
    doc.m_command.m_claimedTricks = tricks;
    doc.m_command.m_partnership = partnership;
    doc.m_command.m_verb = CV_CLAIM;
    doc.mRunCommand(true);
}

void CMainFrame::OnUpdateClaim(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    const int phase = doc.m_phase;
    ui.mEnable(!mOnlineRequestsWait() && table != nullptr && (phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) &&
               table->m_trickNumber < 13 && PersonToAct(*table) &&
               !doc.m_pGuiSettings->mEnteringSavedDeal() && !doc.m_pGameSettings->mIsPplGame() &&
               !doc.mAllSeatsComputer());
}

// ---- The next deal ----

void CMainFrame::OnNextDeal()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    // Yes drops the deal in play: No is the default.
    if (mDealMessageBox(CUt::mLoadString(kSkipDealId), kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        // Before the auction has begun the deal is dealt all the same; not
        // at an online table, where the host deals each deal once every
        // table is ready for it (a deal dealt here would open the host's
        // Deal Number while the guests already play the deal just begun,
        // with no window there saying that they wait for it).
        if (doc.m_phase == START_OF_AUCTION && !(m_pAuctionDlg && m_pAuctionDlg->mHasWindow()) &&
            !doc.mIsOnlineConnected())
            mPostCommand(NCmd::AdvanceToNextDeal);
        return;
    }
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (gui.m_seatSwapped && IsSeat(doc.m_pTableSupervisor->m_declarer))
        doc.mGiveBackSeats();
    if (doc.mIsOnlineConnected()) {
        doc.m_pOnlineSession->mRequestNextDeal();
        return;
    }
    mDestroyBiddingBox();
    if (m_view != nullptr)
        m_view->mStopGameTimers();
    doc.m_command.m_verb = CV_SKIP_TO_NEXT_DEAL;
    doc.mRunCommand(true);
    const bool savedDeal = gui.mReplayingSavedDeal();
    mPostCommand(savedDeal ? NCmd::SavePpl : NCmd::AdvanceToNextDeal);
}

void CMainFrame::OnUpdateNextDeal(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const CGameSettings& game = *doc.m_pGameSettings;
    const CGuiSettings& gui = *doc.m_pGuiSettings;
    ui.mEnable(!mOnlineRequestsWait() && doc.m_pTableSupervisor && game.m_mode > 1 && !game.mIsMatchGame() &&
               !game.mIsTournamentGame() &&
               gui.m_dealCounter == 0 && !gui.mEnteringSavedDeal());
}

// ---- Reviews and commentary ----

void CMainFrame::mCloseReviewWindows()
{
    m_pReviewBiddingWnd.reset();
    m_pReviewPlayWnd.reset();
}

void CMainFrame::OnReviewBidding()
{
    m_pReviewBiddingWnd.reset();
    if (!mDoc().m_pTableSupervisor)
        return;
    m_pReviewBiddingWnd =
        std::make_unique<CAuctionRecordDlg>(TAuctionRecord::mFromTable(*mDoc().m_pTableSupervisor), this);
    mPlaceReviewWindow(*m_pReviewBiddingWnd, true);
}

void CMainFrame::OnReviewPlay()
{
    m_pReviewPlayWnd.reset();
    if (!mDoc().m_pTableSupervisor)
        return;
    m_pReviewPlayWnd = std::make_unique<CPlayRecordDlg>(TPlayRecord::mFromTable(*mDoc().m_pTableSupervisor), this);
    mPlaceReviewWindow(*m_pReviewPlayWnd, false);
}

void CMainFrame::mPlaceReviewWindow(CDialogBase& window, bool leftFirst)
{
    constexpr int kGap = 8;
    if (!window.mHasWindow() || m_view == nullptr)
        return;
    const CGuiSettings& gui = *mDoc().m_pGuiSettings;
    // The trick as last drawn; before any, the middle of the table.
    TRect trick = gui.m_area1Rect;
    if (trick.mIsEmpty()) {
        const TRect client = m_view->mClientRect();
        const int x = (client.right - gui.m_TableTextColWidth) / 2;
        trick = TRect{x, client.bottom / 2, x + 1, client.bottom / 2 + 1};
    }
    trick = m_view->mClientToScreen(trick);
    std::vector<TRect> keepClear{trick};
    const CDialogBase* others[] = {m_pReviewBiddingWnd.get(), m_pReviewPlayWnd.get()};
    for (const CDialogBase* other : others)
        if (other != nullptr && other != &window && other->mHasWindow())
            keepClear.push_back(other->mWindowRect());
    TRect area = mWindowRect().mIntersect(CUi::mBackend().mWorkArea());
    if (area.mIsEmpty())
        area = mWindowRect();
    const TSize own = window.mWindowRect().mSize();
    const TPoint at = CUt::mPlaceClear(own, area, CUt::mPlacesAround(trick, own, kGap, leftFirst), keepClear);
    window.mSetPosition(at.x, at.y);
}

void CMainFrame::OnUpdateReview(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    const bool forbidden = doc.mIsOnlineConnected() && doc.m_pGuiSettings->m_analysisDisabled;
    ui.mEnable(!forbidden && phase >= START_OF_CARDPLAY && phase <= END_OF_CARDPLAY && !doc.mAllSeatsComputer());
}

void CMainFrame::OnCommentary()
{
    CCommentaryDlg dialog(this, true);
    dialog.m_text = mDoc().m_dealRecord.m_Commentary;
    dialog.mDoModal();
}

void CMainFrame::OnUpdateCommentary(CCmdUI& ui)
{
    const CTolvane15Doc& doc = mDoc();
    ui.mEnable(doc.m_pGameSettings->mIsMatchGame() || doc.m_pGuiSettings->m_dealFileMode != 0);
}
