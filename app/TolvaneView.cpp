/*
 * Paints the table window, turns clicks and timer ticks into commands for the document's table,
 * and runs long work on a worker thread. Painting goes through a scene built around a snapshot of
 * the table, and the snapshot is kept unchanged while a worker runs. The repaint timer turns the
 * document's modified flag and the repaint flags in the display settings into invalidations; other
 * timers drive the game steps, the pause after a trick and the blinking hint. mRunWorker opens the
 * busy state and mFinishWorker closes it; in between, clicks and the game's timers are ignored.
 */
#include "app/TolvaneView.h"

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/LessonProgram.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "display/LastTrickDlg.h"
#include "display/PlayRecordDlg.h"
#include "platform/ui/Backend.h"

#include <exception>

namespace {

// At 100 ms a pass, the bar appears after about 2 seconds, takes its first step at 2.5 seconds and
// then one every half second.
constexpr int kWorkerPassMs = 100;
// The progress bar shows after this many passes of the wait and advances
// every fifth pass from the 25th on.
constexpr int kProgressAfterPasses = 20;
constexpr int kProgressStepFrom = 25;
constexpr int kProgressStepEvery = 5;

constexpr const char* kProgramTitle = "Dravell";

} // namespace

CTolvaneView::CTolvaneView()
{
    mResetBlink();
}

CTolvaneView::~CTolvaneView()
{
    // The worker's function uses this view's members, so it has to end before the window and the
    // members go.
    mJoinWorker();
    mDestroyWindow();
    if (g_pView == this)
        g_pView = nullptr;
}

CTolvane15Doc& CTolvaneView::mDoc() const
{
    return *g_pDoc;
}

CGuiSettings& CTolvaneView::mGui() const
{
    return *g_pDoc->m_pGuiSettings;
}

void CTolvaneView::OnInitialUpdate()
{
    g_pView = this;
    // The rectangles are laid out before the repaint timer starts, because its ticks invalidate by
    // them.
    mRelayout();
    mSetTimer(kRepaintTimer, kRepaintMs);
}

void CTolvaneView::OnDestroy()
{
    // Blocks until the work returns. Joining alone does not call the done function; that is left
    // to mFinishWorker.
    mJoinWorker();
}

void CTolvaneView::mRelayout()
{
    const TRect client = mClientRect();
    CGuiSettings& gui = mGui();
    gui.m_ClientRect = client;
    m_tableDisplay.mLayout(client.left, client.top, client.right, client.bottom, gui);
}

void CTolvaneView::mUpdateScene()
{
    CTolvane15Doc& doc = mDoc();
    // While a worker runs a command the table is not to be read: the
    // picture stays as it was before the command.
    if (!m_busy)
        m_snapshot = TTableSnapshot::mTake(doc.m_pTableSupervisor.get());
    TTableScene scene;
    scene.m_table = m_snapshot;
    // The phase comes from the snapshot and not from the document's m_phase, so that it fits the
    // cards in the same picture even while a worker is changing the table.
    scene.m_phase = m_snapshot.m_hasTable ? m_snapshot.m_state : 0;
    scene.m_gameKind = doc.m_pGameSettings->m_gameKind;
    scene.m_trickPause = m_trickPause;
    scene.m_blinkActive = m_hintShown != 0;
    scene.m_blinkOn = m_hintBlinkOn != 0;
    scene.m_blinkCard = m_hintCard;
    scene.m_biddingBoxOpen =
        g_pMainFrame != nullptr && g_pMainFrame->m_pAuctionDlg && g_pMainFrame->m_pAuctionDlg->mHasWindow();
    // An open box counts as open even when hidden, but it covers part of the table only while it
    // is visible.
    if (scene.m_biddingBoxOpen && g_pMainFrame->m_pAuctionDlg->mIsVisible()) {
        // The box in the table's own coordinates.
        const TPoint origin = mClientToScreen(TPoint{0, 0});
        const TRect box = g_pMainFrame->m_pAuctionDlg->mWindowRect();
        // With the client area's corner at 300,200 on the screen, a box at 500,260 lands at
        // 200,60.
        scene.m_windowsOver.push_back(box.mMovedTo(box.left - origin.x, box.top - origin.y));
    }
    for (const TRect& window : doc.m_windowsOverTable) {
        const TPoint origin = mClientToScreen(TPoint{0, 0});
        scene.m_windowsOver.push_back(window.mMovedTo(window.left - origin.x, window.top - origin.y));
    }
    scene.m_recordDealer = doc.m_dealRecord.m_Dealer;
    scene.m_recordVulnerable = doc.m_dealRecord.m_Vulnerable;
    scene.m_dealHeader = doc.m_headerTexts;
    if (g_pMainFrame != nullptr && doc.mIsOnlineConnected())
        scene.m_awaited = g_pMainFrame->m_awaitedShown;
    if (doc.m_pEnteredDeal)
        scene.m_enteredDeal = *doc.m_pEnteredDeal;
    if (!m_busy) {
        scene.m_duplicateReplay = doc.mIsDuplicateReplay();
        scene.m_cardLed = doc.mCardLedToTrick();
    } else {
        // Both answers would have to come from the table the worker is using, so the previous
        // scene's values are carried over. They are read before mSetScene replaces that scene.
        scene.m_duplicateReplay = m_tableDisplay.mScene().m_duplicateReplay;
        scene.m_cardLed = m_tableDisplay.mScene().m_cardLed;
    }
    m_tableDisplay.mSetScene(std::move(scene));
}

void CTolvaneView::OnSize(int, int)
{
    // A paint that came in during the layout would draw with rectangles of which only some have
    // their new values.
    m_paintSuppressed = true;
    mRelayout();
    m_paintSuppressed = false;
    // The online chat bar stays at the bottom of the window.
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPlaceOnlineWindows();
}

// ---- Painting ----

void CTolvaneView::OnPaint(CCanvas& canvas)
{
    if (m_paintSuppressed || g_pDoc == nullptr)
        return;
    // The text is compared first, so that a paint does not set the title again when it is already
    // right.
    if (g_pMainFrame != nullptr && g_pMainFrame->mWindowText() != kProgramTitle)
        g_pMainFrame->mSetWindowText(kProgramTitle);
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    mUpdateScene();

    const TSize size = canvas.mSize();
    canvas.mFillRect({0, 0, size.cx, size.cy}, static_cast<TColor>(gui.m_TableColor));
    if (doc.m_pGameSettings->m_mode < 2) {
        m_tableDisplay.mDrawOpeningScreen(canvas, gui);
        return;
    }
    if (doc.m_pOnlineSession && g_pMainFrame != nullptr) {
        // The frame catches up with the session's phase before the lobby test; while the lobby is
        // open it takes the whole picture and no table is drawn.
        g_pMainFrame->mFollowOnlinePhase();
        if (doc.m_pOnlineSession->m_phase == ONLINE_LOBBY) {
            m_tableDisplay.mDrawOnlineLobby(canvas, g_pMainFrame->mOnlineLobby(), mLobbyRoom());
            return;
        }
    }
    // Online, the chat bar takes the bottom of the window.
    const TRect client = gui.m_ClientRect;
    // Shortened only while the table is drawn and put back right after. Left shortened, the
    // rectangle would lose another kChatBarRoom at each paint.
    if (doc.m_pGameSettings->mIsOnlineGame())
        gui.m_ClientRect.bottom -= kChatBarRoom;
    mPaintTable(canvas);
    gui.m_ClientRect = client;
    // The hands as text moved (a window over the table came or went): what
    // was drawn outside the part repainted now shows them where they were.
    // New texts of the information column drawn where only part of it was
    // repainted: the rest of it is drawn anew too.
    const bool layoutChanged = m_tableDisplay.mTakeTextLayoutChanged();
    const bool columnChanged = m_tableDisplay.mTakeInfoPanelChanged();
    if (layoutChanged)
        mInvalidate();
    else if (columnChanged && !gui.m_area2Rect.mIsEmpty())
        mInvalidate(gui.m_area2Rect);
}

void CTolvaneView::mPaintTable(CCanvas& canvas)
{
    CGuiSettings& gui = mGui();
    // Drawn ahead of the phase test, since a deal being typed in can be shown while there is no
    // table and the phase is 0.
    if (gui.m_ShowEnteredDeal)
        m_tableDisplay.mDrawHands(canvas, gui, CTableDisplay::kEnteredDeal);
    const int phase = m_tableDisplay.mScene().m_phase;
    if (phase == 0)
        return;
    m_tableDisplay.mDrawInfoPanel(canvas, gui);
    m_tableDisplay.mDrawDealHeader(canvas, gui);
    // At the end of the card play the trick pause decides: while it lasts, the hands now and the
    // last trick stay in view; once it is over, the hands as dealt take their place.
    if (phase < END_OF_CARDPLAY || (phase == END_OF_CARDPLAY && m_trickPause))
        m_tableDisplay.mDrawHands(canvas, gui, CTableDisplay::kHandsNow);
    else if (phase == END_OF_CARDPLAY || phase == END_OF_DEAL)
        m_tableDisplay.mDrawHands(canvas, gui, CTableDisplay::kDealtHands);
    if (phase == DURING_CARDPLAY || (phase == END_OF_CARDPLAY && m_trickPause))
        m_tableDisplay.mDrawTrick(canvas, gui);
    if ((phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) && !gui.m_ADoNotDisplayArrow)
        m_tableDisplay.mDrawTurnIndicator(canvas, gui);
}

// The lobby is drawn and its clicks are tested with this same size. The two must agree, or a click
// would hit another spot than the one seen.
TSize CTolvaneView::mLobbyRoom() const
{
    const TRect client = mClientRect();
    return {client.mWidth(), client.mHeight() - kChatBarRoom};
}

// ---- The mouse ----

void CTolvaneView::OnLButtonDown(TPoint point, unsigned)
{
    // A click goes to the first taker in this order: the lobby, the opening screen, the
    // conventions link, a trick pause, a person's seat to act, and last Force a Play. Clicks made
    // while a worker runs are dropped.
    if (m_busy || g_pDoc == nullptr)
        return;
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = mGui();
    if (game.m_mode >= 2 && doc.m_pOnlineSession && doc.m_pOnlineSession->m_phase == ONLINE_LOBBY) {
        doc.m_pOnlineSession->mLobbyClick(CTableDisplay::mHitTestOnlineLobby(point.x, point.y, mLobbyRoom()));
        return;
    }
    if (game.m_mode < 2) {
        const int spot = m_tableDisplay.mHitTestOpeningScreen(point.x, point.y);
        if (spot < 0)
            return;
        // Any hot spot leaves the main menu; only the first two lead on.
        m_tableDisplay.m_subMenuState = true;
        m_tableDisplay.m_mainMenuState = false;
        if (spot == CTableDisplay::kLessonProgramHotSpot) {
            mStartLessonProgram();
            // The main menu comes back whether or not the lesson program started: after a failed
            // start the user needs it to choose again.
            m_tableDisplay.m_mainMenuState = true;
            m_tableDisplay.m_subMenuState = false;
        } else if (spot == CTableDisplay::kConventionPracticeHotSpot) {
            // Mode 1 is still below 2, so the opening screen goes on being painted until the
            // posted command has moved the game on.
            game.m_mode = 1;
            game.m_gameKind = CGameSettings::kConventionPractice;
            if (g_pMainFrame != nullptr)
                g_pMainFrame->mPostCommand(NCmd::StartConventionPractice);
        }
        return;
    }
    if (game.m_mode != 3 || !doc.m_pTableSupervisor)
        return;
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    const int phase = doc.m_phase;
    if (m_tableDisplay.mIsOnReadAboutLink(point.x, point.y)) {
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mPostCommand(NCmd::ReadAboutConventions);
        return;
    }
    // A click during the pause only ends it; the early return keeps the same click from playing a
    // card as well.
    if (phase >= START_OF_CARDPLAY && phase <= END_OF_CARDPLAY && m_trickPause) {
        mEndTrickPause();
        return;
    }
    const TPlayer seat = table.m_seatToAct;
    // The seat to act can be no seat at all, and m_humanNow may be indexed only with NORTH to
    // WEST.
    const bool seatIsSeat = seat >= NORTH && seat <= WEST;
    TCard card;
    // Online, a card is clicked only for a hand this computer's user plays,
    // and not while the user's own request waits for the others.
    if (seatIsSeat && mIsOnlineHandOfAnother(seat))
        return;
    if ((phase == START_OF_CARDPLAY || phase == DURING_CARDPLAY) && seatIsSeat && table.m_humanNow[seat]) {
        // The order matters: card is filled in by mCardAtPoint before its legality is tested, and
        // mOnlinePlayHeld is asked only once a legal card has been clicked.
        if (mCardAtPoint(point, card) && table.mIsLegalPlay(card) && !mOnlinePlayHeld(true))
            mPlayCard(card);
        return;
    }
    if (table.m_playRunning && gui.m_changePlayMode && seatIsSeat) {
        // Force a Play: the seat to act plays the card clicked, for once by
        // the user's hand.
        const bool madeHuman = !table.m_humanNow[seat];
        if (madeHuman) {
            doc.m_command.m_verb = CV_MAKE_HUMAN;
            // This command runs without the bookkeeping, so the repaint flags, status bar and
            // hands shown do not follow a state that lasts for one card only.
            doc.m_command.m_seat = seat;
            doc.mRunCommand(false);
        }
        if (mCardAtPoint(point, card) && table.mIsLegalPlay(card))
            mPlayCard(card);
        if (madeHuman) {
            gui.m_handShown[seat] = false;
            doc.m_command.m_verb = CV_MAKE_COMPUTER;
            doc.m_command.m_seat = seat;
            doc.mRunCommand(true);
        }
        // One click uses up the mode, even when it hit no card or an illegal one.
        gui.m_changePlayMode = false;
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mClearKeyboardSelection();
    }
}

// The mode is switched on before the modal dialog opens. IDOK leaves it on for the next click on
// the table, which OnLButtonDown then treats as the forced card; any other answer switches it off
// again. A second call while the mode is on does nothing.
void CTolvaneView::mShowForcePlay()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    if (gui.m_changePlayMode || !doc.m_pTableSupervisor)
        return;
    gui.m_changePlayMode = true;
    CPlayRecordDlg choice(TPlayRecord::mFromTable(*doc.m_pTableSupervisor), doc, g_pMainFrame);
    if (choice.mDoModal() != IDOK)
        gui.m_changePlayMode = false;
}

bool CTolvaneView::mCardAtPoint(TPoint point, TCard& card)
{
    CGuiSettings& gui = mGui();
    // Drawn card faces are tested against the scene, which is therefore brought up to date first.
    // Without card faces each card has its own rectangle by seat and position.
    if (gui.m_CardFaces != 0) {
        mUpdateScene();
        return m_tableDisplay.mHitTestCard(point.x, point.y, gui, card);
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (int position = 0; position < 13; ++position)
            if (gui.m_cardRects[seat][position].mContains(point)) {
                card = mDoc().mCardAtPosition(seat, position);
                // Suit 5 means the hand has fewer cards than that: with nine cards left, a click
                // on position 9 finds a rectangle but no card, and the answer is false.
                return card.suit != 5;
            }
    return false;
}

// ---- The lesson program ----

bool CTolvaneView::mStartLessonProgram()
{
    CTolvane15Doc& doc = mDoc();
    const std::string argument = CLessonProgram::mRangeArgument(doc.m_pGameSettings->m_profiles[NORTH_SOUTH]);
    if (CLessonProgram::mStart(argument)) {
        doc.mStore().mWriteInt("Control", "QEL is not running", 0);
        // The frame is asked to close only when this timer fires, so the click that started the
        // lesson program has been dealt with by then.
        mSetTimer(kHandOverTimer, kHandOverMilliseconds);
        return true;
    }
    mInvalidate();
    return false;
}

// ---- Timers ----

void CTolvaneView::mStartGameTimers()
{
    // Card play starts: trumps first, the colours alternating.
    const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
    // The level of the contract is m_contractBid / 16, so a value below 16 holds no contract and
    // the suit order is left alone.
    if (table != nullptr && table->m_contractBid >= 16)
        m_tableDisplay.mSetSuitOrder(false, table->m_contractBid);
    // Both flags are needed: the repaint tick does nothing until the document is modified, and
    // then the repaint flags tell it what to draw.
    mGui().m_repaintAll = true;
    mDoc().SetModifiedFlag(true);
    mSetTimer(kGameStepTimer, kGameStepMs);
    mSetTimer(kBlinkTimer, kBlinkMs);
}

void CTolvaneView::mStopGameTimers()
{
    mKillTimer(kGameStepTimer);
    mKillTimer(kBlinkTimer);
}

// While the flag is set, a click ends the pause, and each tick of the timer lets mOnTrickPauseTick
// judge whether it may end by itself.
void CTolvaneView::mStartTrickPause()
{
    mSetTimer(kTrickPauseTimer, kTrickPauseMs);
    m_trickPause = true;
}

// Only drops the pause. Unlike mEndTrickPause it repaints nothing and does not lead on to the end
// of the deal.
void CTolvaneView::mCancelTrickPause()
{
    mKillTimer(kTrickPauseTimer);
    m_trickPause = false;
}

void CTolvaneView::mStartEndOfTrickTimer()
{
    // Fires once: OnTimer kills it before it ends the pause.
    mSetTimer(kEndOfTrickTimer, kEndOfTrickMs);
}

void CTolvaneView::mResetBlink()
{
    // Suit 5 stands for no card, as in the document's card queries.
    m_hintCard = {5, 0};
    m_hintShown = 0;
    m_hintBlinkOn = 0;
}

void CTolvaneView::OnTimer(int id)
{
    if (g_pDoc == nullptr)
        return;
    // These timers are served before the busy test below. Held back by it, the delay timer could
    // never finish work whose minimum time had run out.
    switch (id) {
    case kWorkerPassTimer:
        mOnWorkerPass();
        return;
    case kWorkerDelayTimer:
        mKillTimer(kWorkerDelayTimer);
        mFinishWorkerIfDue();
        return;
    case kHandOverTimer:
        mKillTimer(kHandOverTimer);
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mRequestClose();
        return;
    default:
        break;
    }
    // The game's own timers wait while the engine works.
    if (m_busy)
        return;
    switch (id) {
    case kRepaintTimer:
        mOnRepaintTick();
        break;
    case kGameStepTimer:
        mOnGameStep();
        break;
    case kTrickPauseTimer:
        mOnTrickPauseTick();
        break;
    case kBlinkTimer:
        mOnBlinkTick();
        break;
    case kEndOfTrickTimer:
        mKillTimer(kEndOfTrickTimer);
        mEndTrickPause();
        break;
    default:
        break;
    }
}

// Looks at the flags without clearing them; that is left to the repaint tick.
bool CTolvaneView::mAnyRepaintPending() const
{
    const CGuiSettings& gui = mGui();
    if (gui.m_repaintAll || gui.m_repaintArea1 || gui.m_repaintArea2)
        return true;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (gui.m_repaintHand[seat])
            return true;
    return false;
}

void CTolvaneView::mOnRepaintTick()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.IsModified())
        return;
    // Cleared before anything is drawn, so a change made during the painting sets it again and is
    // picked up at the next tick.
    doc.SetModifiedFlag(false);
    CGuiSettings& gui = mGui();
    if (gui.m_repaintAll) {
        // A full repaint covers the parts too, so their flags are dropped with it and they are not
        // drawn a second time.
        gui.m_repaintAll = gui.m_repaintArea1 = gui.m_repaintArea2 = false;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            gui.m_repaintHand[seat] = false;
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mUpdateStatusBar(false, {});
        mInvalidate();
        mUpdateWindow();
        return;
    }
    auto repaint = [this](bool& flag, const TRect& rect) {
        if (!flag)
            return;
        // The flag goes down before mUpdateWindow paints, so a request made during that paint is
        // not lost.
        flag = false;
        mInvalidate(rect);
        mUpdateWindow();
    };
    repaint(gui.m_repaintArea1, gui.m_area1Rect);
    repaint(gui.m_repaintArea2, gui.m_area2Rect);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        bool flag = gui.m_repaintHand[seat];
        // An empty stored rectangle would invalidate nothing, so the display's own rectangle for
        // the seat is used in its place.
        repaint(flag, gui.m_handRects[seat].mIsEmpty() ? m_tableDisplay.mGetHandRect(seat, gui) : gui.m_handRects[seat]);
        gui.m_repaintHand[seat] = flag;
    }
}

void CTolvaneView::mOnBlinkTick()
{
    if (m_hintShown == 0)
        return;
    m_hintBlinkOn = m_hintBlinkOn == 0 ? 1 : 0;
    // The seat comes from the snapshot, as the painted picture does, so the blinking falls on the
    // hand that is shown there.
    const TPlayer seat = m_snapshot.m_seatToAct;
    if (seat >= NORTH && seat <= WEST) {
        mInvalidate(m_tableDisplay.mGetHandRect(seat, mGui()));
        mUpdateWindow();
    }
}

void CTolvaneView::mOnTrickPauseTick()
{
    CTolvane15Doc& doc = mDoc();
    const CTableSupervisor* table = doc.m_pTableSupervisor.get();
    const int phase = doc.m_phase;
    if (table == nullptr || phase < START_OF_CARDPLAY || phase > END_OF_CARDPLAY)
        return;
    const CGuiSettings& gui = mGui();
    const int tricks = table->m_trickNumber;
    const int cards = table->m_cardsInTrick;
    // No card in the trick but tricks already played means that a trick has just been completed
    // and is still on show.
    if (cards == 0 && tricks > 0 && m_trickPause) {
        const bool byComputer = doc.mAllSeatsComputer() || doc.mIsDuplicateReplay();
        // At an online table the trick waits for a click only when the user
        // plays the next card: a lead made at another computer, or by the
        // host's computer, goes on once the trick has been shown, since the
        // others would wait for a click nobody is told about.
        const TPlayer leader = table->m_seatToAct;
        const bool userLeads =
            leader >= NORTH && leader <= WEST && table->m_humanNow[leader] && !mIsOnlineHandOfAnother(leader);
        const bool othersLead = doc.mIsOnlineConnected() && !byComputer && tricks < 13 && !userLeads;
        // For example, with a person playing offline and m_PauseAfterTrick off, the pause after
        // trick 5 ends at this tick, but after trick 13 it waits for a click. When only computers
        // play, or in a duplicate replay, m_autoplayPauses decides instead, for the last trick
        // too.
        const bool endNow = (!byComputer && !gui.m_PauseAfterTrick && tricks < 13) ||
                            (byComputer && !gui.m_autoplayPauses) ||
                            (tricks == 13 && doc.mIsPlayerSupervisor()) || othersLead;
        if (endNow)
            mEndTrickPause();
        return;
    }
    // Before the first card there is no trick to show, so a pause left set is simply dropped.
    if (cards == 0 && tricks == 0) {
        m_trickPause = false;
        return;
    }
    // A card of the next trick is already on the table, so the old one needs no more showing.
    if (m_trickPause && cards > 0)
        m_trickPause = false;
    // The play is over and nothing is left to wait for. mEndTrickPause kills this timer first, so
    // the end of the deal is not announced again by a later tick.
    if (phase == END_OF_CARDPLAY && !m_trickPause)
        mEndTrickPause();
}

void CTolvaneView::mEndTrickPause()
{
    mKillTimer(kTrickPauseTimer);
    m_trickPause = false;
    mInvalidate(mGui().m_area1Rect);
    if (g_pMainFrame != nullptr && g_pMainFrame->m_pLastTrickDlg && g_pMainFrame->m_pLastTrickDlg->mHasWindow())
        g_pMainFrame->m_pLastTrickDlg->mShowLastTrick();
    CTolvane15Doc& doc = mDoc();
    // The trick is gathered: the status bar names who is on lead now.
    if (g_pMainFrame != nullptr && doc.m_pTableSupervisor && doc.m_phase >= START_OF_CARDPLAY &&
        doc.m_phase <= END_OF_CARDPLAY)
        g_pMainFrame->mUpdateStatusBar(false, {});
    // After an ordinary trick the work ends here; the rest runs only when scoring the deal is the
    // next thing to do.
    if (doc.m_nextVerb != CV_SCORE_THIS_DEAL || !doc.m_pTableSupervisor)
        return;
    // Stopped so that no further game step comes in before the posted Deal Complete command is
    // handled.
    mKillTimer(kGameStepTimer);
    mInvalidate();
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    const TPlayer declarer = table.m_declarer;
    // The sound is for a person who made the contract as declarer: a value of 66 gives level 4,
    // and 4 + 6 asks for 10 tricks. Declarer and dummy share the same remainder by 2, which picks
    // their side's count.
    if (declarer >= NORTH && declarer <= WEST && table.m_humanNow[declarer] && !doc.mIsDuplicateReplay() &&
        table.m_contractBid >= 16 && table.m_tricksWon[declarer % 2] >= table.m_contractBid / 16 + 6)
        doc.m_sounds.mPlayApprovalSound();
    // Posted and not run here, so the click or timer tick that ended the pause returns first.
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostCommand(NCmd::DealComplete);
}

// ---- The busy state ----

bool CTolvaneView::mRunWorker(std::function<void()> work, int minimumMs, std::function<void()> done)
{
    // One piece of work at a time: a second request gets false, and neither its work nor its done
    // function is run.
    if (m_busy)
        return false;
    mJoinWorker();
    // What painting shows until the work is done.
    m_snapshot = TTableSnapshot::mTake(g_pDoc != nullptr ? g_pDoc->m_pTableSupervisor.get() : nullptr);
    m_busy = true;
    // Cleared before the thread starts. Cleared later, it could wipe out the end of very short
    // work, and the busy state would stay.
    m_workerEnded = false;
    m_workerStartMs = m_clock->mNowMs();
    m_workerMinimumMs = minimumMs;
    m_workerPasses = 0;
    m_workerDone = std::move(done);
    CUi::mBeginBusyCursor();
    mSetTimer(kWorkerPassTimer, kWorkerPassMs);
    // The call posted at the end of the work may be delivered after the view is gone; the token
    // lets it find that out without touching the view.
    std::weak_ptr<void> life = mLifeToken();
    m_worker = std::jthread([this, life, work = std::move(work)] {
        // An exception that left the thread's function would end the whole program.
        try {
            work();
        } catch (const std::exception&) {
            // The table reports its own failures as statuses; anything the
            // engine throws ends the work as it stands.
        }
        // Set before the post, because mFinishWorkerIfDue does nothing without it. With no backend
        // to post to, the pass timer finds it at its next tick.
        m_workerEnded = true;
        if (CUi::mHasBackend())
            CUi::mBackend().mPost([this, life] {
                if (!life.expired())
                    mWorkerEnded();
            });
    });
    return true;
}

void CTolvaneView::mJoinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CTolvaneView::mOnWorkerPass()
{
    if (!m_busy) {
        mKillTimer(kWorkerPassTimer);
        return;
    }
    ++m_workerPasses;
    // Tested for equality, so the bar is created once for each piece of work; work that ends
    // sooner never shows one.
    if (m_workerPasses == kProgressAfterPasses) {
        const TRect client = mClientRect();
        m_progress.mSetRange(0, 100);
        // The bar is 122 wide and 22 high, its right end 40 from the window's edge: in a client
        // area 1000 wide it runs from 838 to 960.
        m_progress.mCreate(*this, {client.right - 162, client.top + 475, client.right - 40, client.top + 497},
                           kProgressId);
    }
    if (m_workerPasses >= kProgressStepFrom && m_workerPasses % kProgressStepEvery == 0 && m_progress.mHasWindow())
        m_progress.mStepIt();
    mFinishWorkerIfDue();
}

void CTolvaneView::mWorkerEnded()
{
    mFinishWorkerIfDue();
}

// Reached from the pass timer, the delay timer and the worker's posted call. Whichever comes first
// when the work is due clears m_busy through mFinishWorker, and the others then return at once.
void CTolvaneView::mFinishWorkerIfDue()
{
    if (!m_busy || !m_workerEnded)
        return;
    const std::int64_t elapsed = m_clock->mNowMs() - m_workerStartMs;
    if (elapsed < m_workerMinimumMs) {
        // Work that took 300 ms with a minimum of 1000 waits another 700. The busy state lasts
        // through the wait, so the table still takes no clicks.
        mSetTimer(kWorkerDelayTimer, static_cast<int>(m_workerMinimumMs - elapsed));
        return;
    }
    mFinishWorker();
}

void CTolvaneView::mFinishWorker()
{
    mKillTimer(kWorkerPassTimer);
    mKillTimer(kWorkerDelayTimer);
    // The thread has already reported its end, so this waits at most for its last few steps.
    mJoinWorker();
    if (m_progress.mHasWindow()) {
        m_progress.mSetPos(99);
        m_progress.mDestroyWindow();
    }
    CUi::mEndBusyCursor();
    // Cleared before done is called, so that done may use the table and may itself start new work
    // with mRunWorker.
    m_busy = false;
    // Moved out of the member first: if done starts new work, that work stores its own function in
    // m_workerDone, which must not be overwritten afterwards.
    auto done = std::move(m_workerDone);
    m_workerDone = nullptr;
    if (done)
        done();
    // Comes after done, so that these commands meet the state done has left and not the one before
    // it.
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mRunDeferredCommands();
}
