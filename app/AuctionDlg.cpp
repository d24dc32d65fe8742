// The bidding box's calls: entering the user's call, the hint announcement,
// the practice judgement with its correction, the computer's calls on
// timer 1 and the end of the auction on timer 2.

#include "app/AuctionDlg.h"

#include "app/AuctionInterpDlg.h"

#include "display/DisplayUt.h"
#include "app/BidImages.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealBox.h"
#include "app/Globals.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "model/Call.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "practice/Judgement.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kInvalidBidId = 2569;        // "TS: Invalid bid!"
constexpr int kHintTextId = 2568;          // "Hint"
constexpr int kComputingHintId = 7358;     // "Computing hint ..."
constexpr int kComputingBidId = 7708;      // "Computing bid ..."
constexpr int kWouldBidDifferentlyId = 8136;
constexpr int kWouldMakeFlashingBidId = 8137;
constexpr const char* kPracticeCaption = "Dravell";
constexpr int kNotRequiredBidId = 7002; // "That is not the required bid.\nTry again or ask for a hint!"
constexpr int kFootnoteId = 7049;       // "Bidding footnote on bid #%d:\n%s"

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

// A message of the practice (the answer to a call, the correction): F1 in
// it opens the part of the help about these messages. False when the box
// outlived the bidding box or its deal.
bool PracticeMessageBox(CWindowBase& window, const std::string& text, const std::string& caption, unsigned flags)
{
    TMessageBoxRequest request;
    request.m_text = text;
    request.m_caption = caption;
    request.m_flags = flags;
    request.m_helpContext = NDravHelp::kPracticeMessages;
    return NDealBox::mShow(window, request).has_value();
}

// A pass, double, redouble or bid: a hint that can be shown and spoken.
bool IsCall(TCall call)
{
    return (call >= PASS && call <= REDOUBLE) || IsBid(call);
}

// A pass that follows two passes after the third call ends the auction:
// four passes pass the deal out, three after a bid make the contract.
bool EndsAuction(const CTableSupervisor& table, TCall call)
{
    const int made = table.m_callCount;
    return call == PASS && made >= 3 && table.mGetCallArray(made - 1) == PASS && table.mGetCallArray(made - 2) == PASS;
}

// What the judgement of the user's call at this turn of the current
// practice deal goes by.
TJudgementInput JudgementInput(const CTolvane15Doc& doc, int judgedCalls, TCall userCall)
{
    TJudgementInput input;
    input.m_deal = &doc.m_practiceDeals.back();
    input.m_judgedCalls = judgedCalls;
    input.m_bidAsSequences = doc.m_pGuiSettings->m_bidAsSequences;
    input.m_userCall = userCall;
    input.m_engineCall = doc.m_engineCallForUser;
    input.m_strings = doc.m_pPracticeStrings.get();
    input.m_callText = [](TCall call) { return call == NO_CALL ? std::string() : CUt::mCallText(call); };
    return input;
}

} // namespace

CAuctionDlg::CAuctionDlg(CWindowBase* parent) : CDialogBase(mBuildTemplate(), parent)
{
    CBidImages::mRegister();
    for (int strain = 0; strain <= 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const TCall bid = 16 * level + strain;
            mOnCommand(mBidButtonId(level, strain), [this, bid] { mEnterCall(bid); });
        }
    mOnCommand(kPassId, [this] { mEnterCall(PASS); });
    mOnCommand(kDoubleId, [this] {
        if (m_doubleButtonCall == DOUBLE || m_doubleButtonCall == REDOUBLE)
            mEnterCall(m_doubleButtonCall);
    });
    mOnCommand(kInterpretId, [this] { mUserCommandToFrame(NCmd::AuctionInterpretation); });
    mOnCommand(kHintId, [this] { mUserCommandToFrame(NCmd::Hint); });
    mOnCommand(kEvaluationId, [this] { mUserCommandToFrame(NCmd::EvaluateHand); });
    mOnCommand(kFlowchartsId, [this] { mUserCommandToFrame(NCmd::BiddingFlowcharts); });
}

CAuctionDlg::~CAuctionDlg()
{
    if (mHasWindow())
        mDestroyWindow();
}

bool CAuctionDlg::mCreate()
{
    return mCreateModeless();
}

CTolvane15Doc& CAuctionDlg::mDoc() const
{
    return *g_pDoc;
}

CGuiSettings& CAuctionDlg::mGui() const
{
    return *g_pDoc->m_pGuiSettings;
}

bool CAuctionDlg::mIsBusy() const
{
    return g_pView != nullptr && g_pView->mIsBusy();
}

void CAuctionDlg::mPostToFrame(int id)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostCommand(id);
}

void CAuctionDlg::mUserCommandToFrame(int id)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mPostUserCommand(id);
}

void CAuctionDlg::mRefreshInterpretation()
{
    // Also while the user has it hidden: it shows the auction as it stands
    // when it comes back.
    if (g_pMainFrame == nullptr)
        return;
    const auto& window = g_pMainFrame->m_pAuctionInterpDlg;
    if (window && window->mHasWindow())
        window->mShowInterpretation();
}

void CAuctionDlg::mKeepClearOfSouthsHand()
{
    constexpr int kGap = 4;
    const CTolvane15Doc& doc = mDoc();
    const CGuiSettings& gui = mGui();
    const std::optional<TRect> hand =
        doc.mTableRectOnScreen(doc.mHandRect(SOUTH).value_or(gui.m_handRects[SOUTH]));
    if (!hand || hand->mIsEmpty())
        return;
    const TRect box = mWindowRect();
    TRect kept = *hand;
    kept.top -= kGap;
    if (box.mIntersect(kept).mIsEmpty())
        return;
    // No higher than the main window's top, nor off the screen.
    int top = hand->top - kGap - box.mHeight();
    if (mParent() != nullptr)
        top = std::max(top, mParent()->mTopLevel().mWindowRect().top);
    if (CUi::mHasBackend())
        top = std::max(top, CUi::mBackend().mWorkArea().top);
    mSetPosition(box.left, std::min(box.top, top));
}

bool CAuctionDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetDlgItemText(kHintId, CUt::mLoadString(kHintTextId));
    // Beside the table: centred on the parent, then moved sideways to the
    // middle of the table part of the window. Online the chat bar takes the
    // bottom of the window and the table ends above it: the box is centred
    // on that table, clear of South's cards.
    mCenterWindow();
    const CGuiSettings& gui = mGui();
    const TRect rect = mWindowRect();
    const int x = gui.m_WinPos_x + (gui.m_WinSize_cx - gui.m_TableTextColWidth - rect.mWidth()) / 2;
    const bool online = mDoc().m_pGameSettings->mIsOnlineGame();
    mSetPosition(x, online ? rect.top - CChatBar::kRoom / 2 : rect.top);
    mKeepClearOfSouthsHand();
    mBeginAuction();
    if (mDoc().m_pGameSettings->m_tournamentMode)
        mSetDlgItemText(kHintId, "Alert");
    return true;
}

void CAuctionDlg::mBeginAuction()
{
    mClearSelection();
    m_doubleButtonCall = 0;
    m_forceBidActive = false;
    m_judgeNextCall = false;
    m_practiceFinished = false;
    m_judgedCalls = 0;
    m_heldCall = NO_CALL;
    m_markedSeat = kNoSeat;
    mDoc().m_engineCallForUser = NO_CALL;
    mKillTimer(kJudgeTimer);
    mKillTimer(kSequenceOverTimer);
    mStartAuctionTimer();
    mSetTimer(kEndOfAuctionTimer, kAuctionMs);
    mSetTimer(kBlinkTimer, kBlinkMs);
    mRefreshAuction();
    mUpdateButtons();
    mClearHint();
}

void CAuctionDlg::OnCancel()
{
    mPostToFrame(NCmd::EndGame);
    mDestroyWindow();
}

void CAuctionDlg::OnDestroy()
{
    for (int id : {kAuctionTimer, kEndOfAuctionTimer, kBlinkTimer, kJudgeTimer, kSequenceOverTimer})
        mKillTimer(id);
    m_auctionTimerOn = false;
    CDialogBase::OnDestroy();
}

void CAuctionDlg::mClearHint()
{
    m_flashOn = 0;
    m_flashPhase = 0;
    m_differingCallPending = false;
    m_hintCall = NO_CALL;
    m_lastDifferingCall = NO_CALL;
    mInvalidateAuctionGrid(*this);
}

void CAuctionDlg::mClearSelection()
{
    m_selectedCall = NO_CALL;
    m_selectedLevel = -1;
    m_selectedStrain = 5;
}

void CAuctionDlg::mRefreshAuction()
{
    // Painting never reads the table while engine work runs on it.
    if (mIsBusy() || g_pDoc == nullptr || !g_pDoc->m_pTableSupervisor)
        return;
    const CTableSupervisor& table = *g_pDoc->m_pTableSupervisor;
    m_shownDealer = IsSeat(table.m_dealer) ? table.m_dealer : NORTH;
    m_shownCalls.clear();
    for (int i = 0; i < table.m_callCount; ++i)
        m_shownCalls.push_back(table.mGetCallArray(i));
    if (m_heldCall != NO_CALL)
        m_shownCalls.push_back(m_heldCall);
    mInvalidateAuctionGrid(*this);
}

void CAuctionDlg::mOnAuctionChanged()
{
    mClearSelection();
    mRefreshAuction();
    mUpdateButtons();
    mRefreshInterpretation();
}

void CAuctionDlg::mEnterCall(TCall call)
{
    // A held call is being judged: the turn is not over yet.
    if (mIsBusy() || !mDoc().m_pTableSupervisor || m_heldCall != NO_CALL)
        return;
    // A practice turn the auction timer has not come to yet is taken now,
    // as the timer takes it: a call of the user's is judged, one the
    // program still makes itself is not the user's to make.
    if (mPracticeTurnPending()) {
        if (mGui().m_autoCallsLeft > 0)
            return;
        m_judgeNextCall = true;
    }
    CTolvane15Doc& doc = mDoc();
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    if (!table.mIsLegalCall(call)) {
        mStopAuctionTimer();
        if (NDealBox::mShow(*this, CUt::mLoadString(kInvalidBidId)))
            mStartAuctionTimer();
        return;
    }
    // The engine's call for the user's turn, for the judgement and the
    // correction.
    doc.m_command.m_verb = CV_HINT_CALL;
    doc.mRunCommand(false);
    doc.m_engineCallForUser = table.m_engineCall;

    TPlayer madeHuman = kNoSeat;
    const TPlayer seat = table.m_seatToAct;
    if (m_forceBidActive && IsSeat(seat) && !table.m_humanNow[seat]) {
        doc.m_command.m_verb = CV_MAKE_HUMAN;
        doc.m_command.m_seat = seat;
        doc.mRunCommand(true);
        madeHuman = seat;
    }

    // A saved deal bid as recorded: the recorded call or none.
    CGuiSettings& replay = mGui();
    if (replay.m_dealFileMode == CGuiSettings::kReplayingSavedDeal) {
        if (table.m_callCount < table.m_recordedCallCount) {
            if (call != table.mGetCallArray(table.m_callCount)) {
                mStopAuctionTimer();
                if (NDealBox::mShow(*this, CUt::mLoadString(kNotRequiredBidId)))
                    mStartAuctionTimer();
                return;
            }
        } else {
            replay.m_dealFileMode = CGuiSettings::kSavedDealReplayed;
        }
    }

    // At an online table the call goes to the others and is made, with
    // no judgement.
    if (doc.mIsOnlineConnected()) {
        if (const std::string held = doc.m_pOnlineSession->mUserPlayRefusal(); !held.empty()) {
            mStopAuctionTimer();
            if (NDealBox::mShow(*this, held, CUi::mAppTitle(), MB_OK | MB_ICONINFORMATION))
                mStartAuctionTimer();
            return;
        }
        doc.m_pOnlineSession->mSendCall(call, table.m_callCount & 0xFFFF, seat);
        mMakeCall(call, madeHuman);
        return;
    }

    const CGuiSettings& gui = mGui();
    const bool judgedMode =
        gui.m_dealFileMode == 0 || (gui.m_dealFileMode == 6 && doc.m_pGameSettings->mIsTournamentGame());
    if (!m_forceBidActive && judgedMode && (gui.m_HintDisplay == 1 || gui.m_HintDisplay == 2)) {
        mStopAuctionTimer();
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingHintId));
        mRunHintThread([this, call, madeHuman] {
            m_hintCall = mDoc().m_pTableSupervisor->m_engineCall;
            mEnterCallChecked(call, madeHuman);
        });
        return;
    }
    mMakeCall(call, madeHuman);
}

void CAuctionDlg::mEnterCallChecked(TCall call, TPlayer madeHuman)
{
    if (call == m_hintCall || (m_differingCallPending && call == m_lastDifferingCall)) {
        mStartAuctionTimer();
        mMakeCall(call, madeHuman);
        return;
    }
    m_lastDifferingCall = call;
    m_differingCallPending = true;
    const CGuiSettings& gui = mGui();
    if (gui.m_HintDisplay == 1) {
        if (!NDealBox::mShow(*this, CUt::mLoadString(kWouldBidDifferentlyId), {}, MB_OK | MB_ICONINFORMATION))
            return;
    } else {
        if (gui.m_SoundHints && IsCall(m_hintCall)) {
            mDoc().m_sounds.mPlayHintSound();
            mDoc().m_sounds.mPlayCallSound(m_hintCall);
        }
        m_flashOn = 1;
        mInvalidateAuctionGrid(*this);
        if (!NDealBox::mShow(*this, CUt::mLoadString(kWouldMakeFlashingBidId), {}, MB_OK | MB_ICONINFORMATION))
            return;
    }
    mStartAuctionTimer();
}

void CAuctionDlg::mRunCall(TCall call)
{
    CTolvane15Doc& doc = mDoc();
    doc.m_command.m_verb = CV_CALL;
    doc.m_command.m_call = call;
    doc.mRunCommand(true);
}

bool CAuctionDlg::mHoldsCall(TCall call) const
{
    const CTolvane15Doc& doc = mDoc();
    if (doc.m_practiceDeals.empty() || !doc.m_pTableSupervisor || !EndsAuction(*doc.m_pTableSupervisor, call))
        return false;
    return mJudgeCall(JudgementInput(doc, m_judgedCalls, call)).m_correct;
}

void CAuctionDlg::mMakeCall(TCall call, TPlayer madeHuman)
{
    CTolvane15Doc& doc = mDoc();
    const bool judged = doc.m_pGameSettings->mIsConventionPractice() && m_judgeNextCall && !m_practiceFinished;
    // A wrong pass that would end the auction (the fourth seat's pass of a
    // hand to open) stays out of the table while it is judged: the table
    // would pass the deal out and show every hand before the correction.
    if (judged && doc.m_phase < START_OF_CARDPLAY && mHoldsCall(call))
        m_heldCall = call;
    else if (doc.m_phase < START_OF_CARDPLAY)
        mRunCall(call);
    mClearSelection();
    m_differingCallPending = false;
    m_lastDifferingCall = NO_CALL;
    mRefreshAuction();
    mUpdateButtons();
    if (mGui().m_SoundBidsAndPlays && !m_forceBidActive)
        mDoc().m_sounds.mPlayCallSound(call);
    if (!mShowFootnotes())
        return;
    if (m_forceBidActive) {
        m_forceBidActive = false;
        if (madeHuman != kNoSeat) {
            doc.m_command.m_verb = CV_MAKE_COMPUTER;
            doc.m_command.m_seat = madeHuman;
            doc.mRunCommand(true);
            mUpdateButtons();
        }
    }
    mRefreshInterpretation();
    if (judged) {
        // The pause before the answer holds the auction where it is.
        m_judgeNextCall = false;
        mStopAuctionTimer();
        mKillTimer(kEndOfAuctionTimer);
        mSetTimer(kJudgeTimer, kJudgePauseMs);
    }
}

void CAuctionDlg::mJudgeLastCall()
{
    CTolvane15Doc& doc = mDoc();
    const TCall held = m_heldCall;
    // A held call that is not corrected after all (no deal left to judge
    // by, the practice over) is made as it stands.
    auto makeHeld = [this, held] {
        m_heldCall = NO_CALL;
        if (held == NO_CALL || !mDoc().m_pTableSupervisor)
            return;
        mRunCall(held);
        mRefreshAuction();
        mUpdateButtons();
        mRefreshInterpretation();
    };
    if (doc.m_practiceDeals.empty() || !doc.m_pTableSupervisor) {
        makeHeld();
        mSetTimer(kEndOfAuctionTimer, kAuctionMs);
        mStartAuctionTimer();
        return;
    }
    CTableSupervisor& table = *doc.m_pTableSupervisor;
    CGuiSettings& gui = mGui();
    const TCall lastCall = table.m_callCount > 0 ? table.mGetCallArray(table.m_callCount - 1) : NO_CALL;
    const TJudgementInput input = JudgementInput(doc, m_judgedCalls, held != NO_CALL ? held : lastCall);
    const TJudgement judgement = mJudgeCall(input);
    m_judgedCalls = judgement.m_judgedCalls;
    if (judgement.m_finished)
        m_practiceFinished = true;

    // A call the convention asks for ("Correct! ...") is told with the
    // information icon, a wrong one with the warning.
    if (!PracticeMessageBox(*this, judgement.m_message, kPracticeCaption,
                            MB_OK | (judgement.m_right ? MB_ICONINFORMATION : MB_ICONEXCLAMATION)))
        return;

    if (judgement.m_correct && doc.m_pGameSettings->mIsConventionPractice()) {
        // The user's call is taken back (a held one never reached the
        // table) and the engine's call made in its place.
        m_heldCall = NO_CALL;
        if (held == NO_CALL) {
            doc.m_command.m_verb = CV_STEP_BACK;
            doc.mRunCommand(true);
        }
        mRunCall(input.m_engineCall);
        mRefreshAuction();
        mUpdateButtons();
        mRefreshInterpretation();
        if (!PracticeMessageBox(*this, mCorrectionMessage(m_judgedCalls), kPracticeCaption,
                                MB_OK | MB_ICONEXCLAMATION))
            return;
    } else {
        makeHeld();
    }

    // The auction's timers stayed off while the answers were shown.
    if (m_practiceFinished && !gui.m_bidToCompletion) {
        mSetTimer(kSequenceOverTimer, kJudgePauseMs);
        return;
    }
    mSetTimer(kEndOfAuctionTimer, kAuctionMs);
    mStartAuctionTimer();
}

void CAuctionDlg::OnTimer(int id)
{
    switch (id) {
    case kAuctionTimer:
        if (mIsBusy() || !mDoc().m_pTableSupervisor || mDoc().m_phase >= START_OF_CARDPLAY)
            return;
        if (mTakeOnlineCall())
            return;
        if (mDoc().m_nextVerb == CV_STEP_FORWARD && !m_forceBidActive)
            mComputerCall();
        else if (mPracticeTurnPending())
            mPracticeTurn();
        return;
    case kEndOfAuctionTimer: {
        const int phase = mDoc().m_phase;
        if (!mGui().m_changeBidMode && (phase == START_OF_CARDPLAY || phase == END_OF_CARDPLAY)) {
            mStopAuctionTimer();
            mKillTimer(kEndOfAuctionTimer);
            mPostToFrame(NCmd::PracticeSequenceOver);
        }
        return;
    }
    case kBlinkTimer:
        if (m_flashOn != 0) {
            m_flashPhase = 1 - m_flashPhase;
            mInvalidateAuctionGrid(*this);
        }
        return;
    case kJudgeTimer:
        mKillTimer(kJudgeTimer);
        mJudgeLastCall();
        return;
    case kSequenceOverTimer:
        mKillTimer(kSequenceOverTimer);
        mStopAuctionTimer();
        mKillTimer(kEndOfAuctionTimer);
        mPostToFrame(NCmd::PracticeSequenceOver);
        return;
    default:
        return;
    }
}

bool CAuctionDlg::mTakeOnlineCall()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pOnlineSession)
        return false;
    COnlineSession& session = *doc.m_pOnlineSession;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    const TPlayer seat = table.m_seatToAct;
    if (!IsSeat(seat))
        return false;
    // Another person's seat, and on a guest the host's computer seats (and
    // every seat of the duplicate replay, which the host's computer plays).
    const int kind = session.m_seatKind[seat];
    const bool replay = doc.mIsDuplicateReplay();
    const bool fromSession = (kind == SEAT_REMOTE && !(replay && session.m_isHost)) ||
                             (!session.m_isHost && (kind == SEAT_COMPUTER || replay));
    // A call kept for this turn is made whoever holds the seat by now: who
    // may make it was decided when it came, as at every other table. A
    // table whose connection has gone takes nothing more, and makes up no
    // call of another's meanwhile: the game ends.
    TCall call = PASS;
    if (!session.m_connected || !session.mTakeReceivedCall(table, call))
        return fromSession;
    if (!table.mIsLegalCall(call)) {
        // Made at a table this one no longer follows.
        session.mReceivedPlayRefused("Refused the call " + std::to_string(table.m_callCount) + " of seat " +
                                     std::to_string(seat) + ": it is not legal at this table.");
        return true;
    }
    mStopAuctionTimer();
    doc.m_command.m_verb = CV_FORCE_CALL;
    doc.m_command.m_call = call;
    doc.mRunCommand(true);
    mOnAuctionChanged();
    mStartAuctionTimer();
    return true;
}

bool CAuctionDlg::mPracticeTurnPending() const
{
    const CTolvane15Doc& doc = mDoc();
    return m_auctionTimerOn && doc.m_pGameSettings->mIsConventionPractice() && doc.m_nextVerb == CV_CALL &&
           !m_practiceFinished && doc.m_phase < START_OF_CARDPLAY;
}

void CAuctionDlg::mPracticeTurn()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = mGui();
    if (gui.m_autoCallsLeft <= 0) {
        // The engine's call for this turn is computed when the user enters
        // a call; only the program's own calls need it now.
        m_judgeNextCall = true;
        return;
    }
    doc.m_command.m_verb = CV_HINT_CALL;
    doc.mRunCommand(false);
    const TCall call = doc.m_pTableSupervisor->m_engineCall;
    doc.m_command.m_verb = CV_CALL;
    doc.m_command.m_call = call;
    doc.mRunCommand(true);
    --gui.m_autoCallsLeft;
    mOnAuctionChanged();
    // Announced like every other call, so that the spoken auction has no gap.
    if (gui.m_SoundBidsAndPlays && doc.m_lastStatus == TS_NO_ERROR && IsCall(call))
        doc.m_sounds.mPlayCallSound(call);
}

void CAuctionDlg::mComputerCall()
{
    CTolvane15Doc& doc = mDoc();
    mStopAuctionTimer();
    if (g_pMainFrame != nullptr)
        g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingBidId));
    doc.m_command.m_verb = CV_STEP_FORWARD;
    doc.mBeforeCommand();
    const TPlayer seat = doc.m_pTableSupervisor->m_seatToAct;
    // A saved deal bid as recorded: the computer makes the recorded call
    // while there is one.
    int verb = CV_STEP_FORWARD;
    TCall recorded = PASS;
    if (mGui().m_dealFileMode == CGuiSettings::kReplayingSavedDeal) {
        const CTableSupervisor& table = *doc.m_pTableSupervisor;
        if (table.m_callCount < table.m_recordedCallCount) {
            verb = CV_FORCE_CALL;
            recorded = table.mGetCallArray(table.m_callCount);
        } else {
            mGui().m_dealFileMode = CGuiSettings::kSavedDealReplayed;
        }
    }
    std::weak_ptr<void> life = mLifeToken();
    const bool started = g_pView->mRunWorker(
        [verb, recorded] {
            g_pDoc->m_command.m_verb = verb;
            g_pDoc->m_command.m_call = recorded;
            g_pDoc->mRunCommand(false);
        },
        mGui().m_Delay, [this, life, seat] {
            g_pDoc->mAfterCommand(CV_STEP_FORWARD);
            if (life.expired())
                return;
            mOnAuctionChanged();
            const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
            if (mGui().m_SoundBidsAndPlays && table.m_callCount > 0)
                mDoc().m_sounds.mPlayCallSound(table.mGetCallArray(table.m_callCount - 1));
            // The host's computer called for its seat: the others' tables
            // take the call from it.
            if (mDoc().mIsOnlineConnected() && mDoc().m_pOnlineSession->m_isHost && table.m_callCount > 0)
                mDoc().m_pOnlineSession->mSendCall(table.mGetCallArray(table.m_callCount - 1),
                                                   (table.m_callCount - 1) & 0xFFFF, seat);
            if (mShowFootnotes())
                mStartAuctionTimer();
        });
    if (!started)
        mStartAuctionTimer();
}

bool CAuctionDlg::mShowFootnotes()
{
    const CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    if (mGui().m_dealFileMode != CGuiSettings::kReplayingSavedDeal || !doc.m_pTableSupervisor ||
        (phase != DURING_AUCTION && phase != START_OF_CARDPLAY))
        return true;
    const int made = doc.m_pTableSupervisor->m_callCount;
    // A copy: the record is captured anew while a box is open.
    const std::vector<CBiddingFootnote> footnotes = doc.m_dealRecord.m_Footnotes;
    for (const CBiddingFootnote& footnote : footnotes) {
        if (footnote.m_BidNumber != made)
            continue;
        mStopAuctionTimer();
        if (!NDealBox::mShow(*this, CUt::mFormatText(CUt::mLoadString(kFootnoteId),
                                                     {std::to_string(footnote.m_BidNumber), footnote.m_Text})))
            return false;
        mStartAuctionTimer();
    }
    return true;
}

TCall CAuctionDlg::mRecordedCallToCome() const
{
    const CTolvane15Doc& doc = mDoc();
    if (mGui().m_dealFileMode != CGuiSettings::kReplayingSavedDeal || !doc.m_pTableSupervisor)
        return NO_CALL;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    return table.m_callCount < table.m_recordedCallCount ? table.mGetCallArray(table.m_callCount) : NO_CALL;
}

void CAuctionDlg::mRunHintThread(std::function<void()> done)
{
    std::weak_ptr<void> life = mLifeToken();
    // The recorded call is the hint while a saved deal is bid as recorded.
    if (mRecordedCallToCome() != NO_CALL) {
        CUi::mBackend().mPost([life, done = std::move(done)] {
            if (!life.expired())
                done();
        });
        return;
    }
    const bool started = g_pView->mRunWorker(
        [] {
            g_pDoc->m_command.m_verb = CV_HINT_CALL;
            g_pDoc->mRunCommand(false);
        },
        0, [life, done = std::move(done)] {
            if (!life.expired())
                done();
        });
    if (!started)
        mStartAuctionTimer();
}

void CAuctionDlg::mShowHint(bool compute)
{
    if (compute) {
        if (mIsBusy() || !mDoc().m_pTableSupervisor)
            return;
        mStopAuctionTimer();
        if (g_pMainFrame != nullptr)
            g_pMainFrame->mUpdateStatusBar(true, CUt::mLoadString(kComputingHintId));
        mDoc().m_command.m_verb = CV_HINT_CALL;
        mDoc().mBeforeCommand();
        mRunHintThread([this] {
            mDoc().mAfterCommand(CV_STEP_FORWARD);
            const TCall recorded = mRecordedCallToCome();
            m_hintCall = recorded != NO_CALL ? recorded : mDoc().m_pTableSupervisor->m_engineCall;
            if (mGui().m_SoundHints && IsCall(m_hintCall)) {
                mDoc().m_sounds.mPlayHintSound();
                mDoc().m_sounds.mPlayCallSound(m_hintCall);
            }
            mStartAuctionTimer();
            mShowHint(false);
        });
        return;
    }
    if (!IsCall(m_hintCall))
        return; // no call to show
    if (m_hintCall >= 16)
        mSetFocusControl(mBidButtonId(m_hintCall / 16, m_hintCall % 16));
    m_flashOn = 1;
    mInvalidateAuctionGrid(*this);
}
