// The main frame's side of an online table: File > Play Online... and its
// connect dialog, the chat bar and the waiting window, the session's timer
// and its connection on the event loop, the end of the session, and what
// the session asks of the table and the window (COnlineTableHost).

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/FrameOnlineHost.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MessageDlg.h"
#include "app/OnlineConnectDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "app/WaitingForPlayersDlg.h"
#include "deals/OnlineNames.h"
#include "deals/OnlineSession.h"
#include "display/ClaimDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

constexpr int kWaitingForApprovalId = 2563; // "Waiting for Request Approval"
constexpr int kWaitingForDealId = 2564;     // "Waiting for Deal Number"
constexpr int kWaitingForReplayId = 2565;   // "Waiting for Replay Result"
constexpr int kWaitingForPlayersId = 2566;  // "Waiting for other players"
constexpr int kHostsTableId = 9741;         // "%s's table"
constexpr int kRequestCanceledId = 7792;    // "The request was canceled, play will continue as before."
// A wait for another computer's call or card is told once it has lasted
// this long: a player who thinks, or a table that waits for its user.
constexpr int kAwaitedNoticeMs = 2000;

} // namespace

void CMainFrame::mRegisterOnlineCommands()
{
    mCommand(NCmd::PlayOnline, [this] { OnPlayOnline(); }, [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
}

COnlineSession* CMainFrame::mOnlineSession() const
{
    return m_doc != nullptr ? m_doc->m_pOnlineSession.get() : nullptr;
}

bool CMainFrame::mOnlineRequestsWait() const
{
    const COnlineSession* session = mDoc().mIsOnlineConnected() ? mOnlineSession() : nullptr;
    return session != nullptr && (session->m_phase == ONLINE_WAITING || mUserIsOnlineDummy());
}

std::uint64_t CMainFrame::mDealOnTable() const
{
    const COnlineSession* session = mOnlineSession();
    return session != nullptr ? session->mDealSerial() : 0;
}

void CMainFrame::OnPlayOnline()
{
    CTolvane15Doc& doc = mDoc();
    if (doc.m_pOnlineSession || doc.m_pGameSettings->m_mode >= 2)
        return;
    auto session = std::make_unique<COnlineSession>(*doc.m_pGameSettings, *doc.m_pGuiSettings);
    COnlineConnectDlg connect(*session, doc.mStore(), this);
    if (connect.mDoModal() != IDOK || !session->m_connected)
        return;
    if (!m_onlineHost)
        m_onlineHost = std::make_unique<COnlineHost>(*this);
    session->mSetTableHost(m_onlineHost.get());
    doc.m_pOnlineSession = std::move(session);
    COnlineSession& s = *doc.m_pOnlineSession;
    s.mBeginGame();
    mShowBars(false);
    // The chat bar is a strip at the bottom of the table's window.
    m_pChatBar = std::make_unique<CChatBar>(s, *doc.m_pGuiSettings,
                                            m_view != nullptr ? static_cast<CWindowBase*>(m_view) : this);
    // There from the start: the host can write the first line before
    // anyone has joined.
    if (m_pChatBar->mCreate())
        m_pChatBar->mShowWithoutFocus();
    // Its button, Escape and close box withdraw the user's request at once,
    // and say so to him as the others are told; they leave the table only
    // on the question Return To Main Menu asks (No its default), as every
    // other way out does.
    m_pWaitingDlg = std::make_unique<CWaitingForPlayersDlg>(
        *doc.m_pGuiSettings, this, [this] { mWithdrawOwnRequest(); }, [this] { mPostCommand(NCmd::EndGame); });
    CWaitingForPlayersDlg* waiting = m_pWaitingDlg.get();
    waiting->mAskBeforeClosing([this, waiting] { return waiting->mIsCancelRole() || mConfirmLeavingGame(true, waiting); });
    waiting->mAskBeforeDisconnecting([this, waiting] { return mConfirmLeavingGame(true, waiting); });
    m_pWaitingDlg->mCreate();
    mSetTimer(kOnlineTimer, kOnlineTimerMs);
    mWatchOnlineInput();
    // A host opens its table in the lobby; a guest comes to it with the
    // host's seating.
    doc.m_pGuiSettings->m_repaintAll = true;
    doc.SetModifiedFlag(true);
}

void CMainFrame::mWithdrawOwnRequest()
{
    COnlineSession* online = mOnlineSession();
    if (online == nullptr || !online->mOwnRequestOpen())
        return;
    online->mCancelRequest();
    if (online->mOwnRequestOpen())
        return;
    // Told once the waiting window's handler has returned: the news is the
    // deal's, and the table can go while it is up.
    const std::weak_ptr<void> life = mLifeToken();
    const std::uint64_t deal = mDealOnTable();
    CUi::mBackend().mPost([this, life, online, deal] {
        if (life.expired() || mOnlineSession() != online || !online->m_connected || mDealOnTable() != deal ||
            !m_onlineHost)
            return;
        m_onlineHost->mShowMessage(CUt::mLoadString(kRequestCanceledId));
    });
}

bool CMainFrame::mNewsGivesWay(const COnlineSession& session)
{
    // The table has gone: its end is told next.
    if (!session.m_connected)
        return true;
    // Anywhere in the queue, also behind calls and cards that wait for the
    // box to close.
    return session.m_queue.mAny([](std::span<const std::uint8_t> bytes, std::uint32_t) {
        switch (COnlineMessages::mKindOf(bytes)) {
        case OM_START_DEAL:
        case OM_REQUEST:
        case OM_GUEST_REQUEST:
        case OM_REQUEST_RESULT:
        case OM_PLAYER_LEFT:
        case OM_ROOM_INFO:
            return true;
        default:
            return false;
        }
    });
}

void CMainFrame::mGiveWayToArrivals(const COnlineSession& session)
{
    // A table gone (the host closed it, the connection broke) asks nothing
    // more: its open questions close at once, and what the session tells
    // of its end comes next.
    if (!session.m_connected && m_dealBoxesOpen > 0)
        CUi::mBackend().mCancelMessageBoxes(kRequestQuestionBoxes);
    // News still up (the box holds the message that told it) gives way to
    // what the table has to show next.
    if (m_newsBoxesOpen > 0 && mNewsGivesWay(session))
        CUi::mBackend().mCancelMessageBoxes(kNewsBoxes);
}

void CMainFrame::mWatchOnlineInput()
{
    COnlineSession* session = mOnlineSession();
    std::vector<int> wanted = session ? session->mDescriptors() : std::vector<int>();
    std::sort(wanted.begin(), wanted.end());
    for (int descriptor : m_watchedInput)
        if (!std::binary_search(wanted.begin(), wanted.end(), descriptor))
            CUi::mBackend().mUnwatchInput(descriptor);
    std::weak_ptr<void> life = mLifeToken();
    for (int descriptor : wanted) {
        if (std::find(m_watchedInput.begin(), m_watchedInput.end(), descriptor) != m_watchedInput.end())
            continue;
        CUi::mBackend().mWatchInput(descriptor, [this, life] {
            if (life.expired())
                return;
            if (COnlineSession* online = mOnlineSession()) {
                online->mPump();
                // A box the online timer's handler opened holds that timer
                // until it closes (the toolkit does not run a timer again
                // inside its own handler): what arrives meanwhile makes the
                // news and the questions of a table gone give way here.
                mGiveWayToArrivals(*online);
            }
            mWatchOnlineInput();
        });
    }
    m_watchedInput = wanted;
}

void CMainFrame::OnTimer(int id)
{
    if (id == kTimedMessageTimer) {
        mKillTimer(kTimedMessageTimer);
        CUi::mBackend().mCancelMessageBoxes(kTimedDealMessageBoxes);
        return;
    }
    if (id != kOnlineTimer)
        return;
    COnlineSession* session = mOnlineSession();
    if (session == nullptr)
        return;
    // The connection's own work (output waiting, time-outs), then one
    // received message; a question the message asks keeps the next ones
    // waiting.
    session->mPump();
    mGiveWayToArrivals(*session);
    // The user's own Claim dialog is not covered by another player's
    // question (whose Yes would stand where its OK is): what comes meanwhile
    // waits for it, unless the table has gone.
    const bool ownDialogUp =
        session->m_connected && std::any_of(m_dealWindows.begin(), m_dealWindows.end(), [](const CDialogBase* window) {
            return dynamic_cast<const CClaimDlg*>(window) != nullptr && !window->mIsEnded();
        });
    // Nor is anything started under the user's own question whether to
    // leave the table: what comes waits for its answer.
    if (!mIsBusy() && !m_gameEnding && !ownDialogUp && m_leaveQuestionsOpen == 0)
        session->mProcessMessages();
    mCountOnlineWait();
    // The waiting window follows what the table waits for at once, also
    // when the table is not painted again (after an approved skip the next
    // deal may come with nothing on the table repainted).
    mFollowOnlinePhase();
    // The bidding box takes no call of the user's while its own request
    // waits for the answers.
    if (const bool held = session->mOwnRequestOpen(); held != m_onlinePlayHeld) {
        m_onlinePlayHeld = held;
        if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
            m_pAuctionDlg->mUpdateButtons();
    }
    mWatchOnlineInput();
}

void CMainFrame::mFollowOnlinePhase()
{
    COnlineSession* session = mOnlineSession();
    if (!m_pWaitingDlg || !m_pWaitingDlg->mHasWindow() || session == nullptr)
        return;
    if (!session->m_connected || session->m_phase != ONLINE_WAITING) {
        if (m_pWaitingDlg->mIsVisible())
            m_pWaitingDlg->mHide();
        m_waitingShown = WAIT_NONE;
        return;
    }
    // Shown again when what is waited for changes while it shows (an
    // approved skip goes on to wait for the deal number).
    if (m_pWaitingDlg->mIsVisible() && m_waitingShown == session->m_waitingFor)
        return;
    m_waitingShown = session->m_waitingFor;
    switch (session->m_waitingFor) {
    case WAIT_APPROVAL:
        // Only the table that asked waits for approval; one that approved
        // a request, or counts the answers, goes on showing the table.
        if (!session->mOwnRequestOpen()) {
            if (m_pWaitingDlg->mIsVisible())
                m_pWaitingDlg->mHide();
            break;
        }
        m_pWaitingDlg->mSetText(CUt::mLoadString(kWaitingForApprovalId), true);
        break;
    case WAIT_DEAL_NUMBER:
        m_pWaitingDlg->mSetText(CUt::mLoadString(kWaitingForDealId), false);
        break;
    case WAIT_REPLAY_RESULT:
        m_pWaitingDlg->mSetText(CUt::mLoadString(kWaitingForReplayId), false);
        break;
    case WAIT_OTHER_PLAYERS:
        m_pWaitingDlg->mSetText(CUt::mLoadString(kWaitingForPlayersId), false);
        break;
    default:
        break;
    }
}

std::string CMainFrame::mOnlineAwaited() const
{
    const CTolvane15Doc& doc = mDoc();
    const COnlineSession* session = mOnlineSession();
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    if (session == nullptr || table == nullptr || session->m_phase != ONLINE_PLAYING || doc.mIsDuplicateReplay() ||
        m_view == nullptr || m_view->mIsBusy() || m_view->m_trickPause)
        return {};
    const TPlayer seat = table->m_seatToAct;
    const bool auction = doc.m_phase >= START_OF_AUCTION && doc.m_phase < START_OF_CARDPLAY;
    const bool play = doc.m_phase == START_OF_CARDPLAY || doc.m_phase == DURING_CARDPLAY;
    if (seat < NORTH || seat > WEST || !(auction || play))
        return {};
    const int player = session->mPlayerOfHand(seat, play);
    if (player == session->m_myPlayerId || player == 0)
        return {};
    // Whose it is: the person at the seat, or for a card of the declaring
    // side the person playing both its hands; the seats the host's computer
    // plays wait for the host's table.
    const TPlayer declarer = table->m_declarer;
    const bool declaringSide = play && declarer >= NORTH && declarer <= WEST && seat % 2 == declarer % 2;
    for (const TPlayer s : {seat, declaringSide ? declarer : seat, declaringSide ? (declarer + 2) % 4 : seat})
        if (session->m_seatKind[s] != SEAT_COMPUTER && session->m_seatPlayerIds[s] == player)
            return session->m_seatNames[s];
    // A name alone has a line of its own; one in "Hal's table" stands
    // apart, so that the line reads in its own direction.
    for (TPlayer s = NORTH; s <= WEST; ++s)
        if (session->m_seatPlayerIds[s] == session->m_hostPlayerId)
            return NOnlineNames::mWithDirectionMarks(
                CUt::mFormatText(CUt::mLoadString(kHostsTableId), {NOnlineNames::mIsolated(session->m_seatNames[s])}));
    return {};
}

void CMainFrame::mCountOnlineWait()
{
    // While a worker runs a command the table is not to be read: the wait
    // is counted on at the next tick.
    if (m_view != nullptr && m_view->mIsBusy())
        return;
    const COnlineSession* session = mOnlineSession();
    const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
    const std::string awaited = session != nullptr && session->m_connected ? mOnlineAwaited() : std::string();
    const int position = table != nullptr ? COnlineSession::mTablePosition(*table) : -1;
    if (awaited.empty() || position != m_awaitedPosition) {
        m_awaitedPosition = awaited.empty() ? -1 : position;
        m_awaitedSinceMs = 0;
    } else {
        m_awaitedSinceMs += kOnlineTimerMs;
    }
    // Told once the wait has lasted; the column beside the table is drawn
    // again when what it tells changes.
    const std::string shown = m_awaitedSinceMs >= kAwaitedNoticeMs ? awaited : std::string();
    if (shown == m_awaitedShown)
        return;
    m_awaitedShown = shown;
    CTolvane15Doc& doc = mDoc();
    doc.m_pGuiSettings->m_repaintArea2 = true;
    doc.SetModifiedFlag(true);
}

TOnlineLobby CMainFrame::mOnlineLobby() const
{
    TOnlineLobby lobby;
    const COnlineSession* session = mOnlineSession();
    if (session == nullptr)
        return lobby;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        lobby.m_seatNames[i] = session->m_seatNames[seat];
        lobby.m_seatPlayerIds[i] = session->m_seatPlayerIds[seat];
        lobby.m_seatReady[i] = session->m_seatReady[seat];
    }
    for (int code = 0; code < TOnlineLobby::kButtons; ++code)
        lobby.m_enabled[static_cast<std::size_t>(code)] = session->mTestSeat(code);
    lobby.m_tableName = session->mGetTableName();
    return lobby;
}

void CMainFrame::mPlaceOnlineWindows()
{
    if (m_pChatBar && m_pChatBar->mHasWindow())
        m_pChatBar->mPlaceUnderTable();
    if (m_pWaitingDlg && m_pWaitingDlg->mHasWindow())
        m_pWaitingDlg->mPlaceOnTable();
}

void CMainFrame::mCloseOnlineWindows()
{
    if (m_pChatBar)
        m_pChatBar->mDestroyWindow();
    m_pChatBar.reset();
    if (m_pWaitingDlg)
        m_pWaitingDlg->mDestroyWindow();
    m_pWaitingDlg.reset();
    m_waitingShown = WAIT_NONE;
    // The window keeps the size and place the user gave it: the table took
    // only its bars.
    mShowBars(true);
    mKillTimer(kOnlineTimer);
}

void CMainFrame::mEndOnlineSession()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pOnlineSession)
        return;
    doc.m_pOnlineSession->mEndSession();
    doc.m_pOnlineSession->mClose();
    doc.m_pOnlineSession.reset();
    mWatchOnlineInput();
}

void CMainFrame::mResumeAuction()
{
    CTolvane15Doc& doc = mDoc();
    if (!m_pAuctionDlg || !m_pAuctionDlg->mHasWindow()) {
        CGuiSettings& gui = *doc.m_pGuiSettings;
        if (m_view != nullptr)
            m_view->mStopGameTimers();
        gui.mOnNewDeal();
        gui.m_repaintAll = true;
        doc.SetModifiedFlag(true);
        mShowBiddingBox();
    }
    if (!m_pAuctionDlg || !m_pAuctionDlg->mHasWindow())
        return;
    // The auction is no longer over: the window at its end closes, and the
    // bidding box takes the calls again that its end stopped taking.
    if (CDialogBase* endOfAuction = mEndOfAuctionWindow())
        endOfAuction->mEndDialog(kClosedByNextDeal);
    m_pAuctionDlg->mBeginAuction();
    m_pAuctionDlg->mOnAuctionChanged();
}

void CMainFrame::mSendOnlineContract()
{
    CTolvane15Doc& doc = mDoc();
    COnlineSession* online = doc.mIsOnlineConnected() ? mOnlineSession() : nullptr;
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    if (online == nullptr || table == nullptr)
        return;
    const bool ns = table->m_vulnerable[NORTH_SOUTH];
    const bool ew = table->m_vulnerable[EAST_WEST];
    const TPlayer declarer = table->m_declarer;
    const TCall bid = table->m_contractBid;
    // A deal passed out goes as level 0, strain 0 and no declarer.
    if (bid < CTableSupervisor::kOneClub || declarer < NORTH || declarer > WEST) {
        online->mSendContract(NOBODY, 0, 0, 0, ns, ew, 0, 0);
        return;
    }
    online->mSendContract(declarer, bid / 16, bid % 16, table->m_doubled, ns, ew, table->m_tricksWon[NORTH_SOUTH],
                          table->m_tricksWon[EAST_WEST]);
}
