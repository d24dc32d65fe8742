#pragma once

// The bidding box: the small window beside the table through which the user
// makes every call, sees the auction in a grid of four columns and asks for
// a hint, an explanation, a hand evaluation or a flowchart. The computer's
// calls for the other seats are made one by one on its timer 1; in a
// convention practice every call of the user is judged against the engine's
// call by the practice deal's feedback rules and answered with a message.
//
// Timers: 1 (100 ms) drives the auction, 2 (100 ms) sees the end of the
// auction, 3 (300 ms) blinks the extra cell of the grid. Its own one-shot
// timers: the pause before a judgement, and before the end of the practised
// sequence is reported.
//
// The engine's work (the computer's call, the hint) runs on a worker thread
// through the view's busy state; the grid paints the auction as it stood
// before the work began.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <array>
#include <vector>

class CTolvane15Doc;
class CGuiSettings;

class CAuctionDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 140;
    static constexpr int kGridFrameId = 1001;
    static constexpr int kFirstSeatHeadId = 1002; // + seat
    static constexpr int kFirstBidButtonId = 1006; // + 7 x strain + level - 1
    static constexpr int kLastBidButtonId = 1040;
    static constexpr int kPassId = 1041;
    static constexpr int kDoubleId = 1042;
    static constexpr int kFlowchartsId = 1043;
    static constexpr int kHintId = 1044;
    static constexpr int kInterpretId = 1045;
    static constexpr int kEvaluationId = 1046;

    static constexpr int kAuctionTimer = 1;
    static constexpr int kEndOfAuctionTimer = 2;
    static constexpr int kBlinkTimer = 3;
    static constexpr int kJudgeTimer = 4;
    static constexpr int kSequenceOverTimer = 5;
    static constexpr int kAuctionMs = 100;
    static constexpr int kBlinkMs = 300;
    static constexpr int kJudgePauseMs = 250;

    static constexpr int kNoSeat = 4;

    // The button of a bid: id = 1006 + 7 x strain + level - 1.
    static constexpr int mBidButtonId(int level, int strain) { return kFirstBidButtonId + 7 * strain + level - 1; }
    // The button that makes the call: its bid's button, Pass, or Double
    // (which reads Redouble when a redouble is the call to make).
    static constexpr int mButtonOfCall(TCall call)
    {
        return call == PASS ? kPassId : call <= REDOUBLE ? kDoubleId : mBidButtonId(call / 16, call % 16);
    }

    explicit CAuctionDlg(CWindowBase* parent = nullptr);
    ~CAuctionDlg() override;

    // The modeless window; false when it could not be made.
    bool mCreate();

    // An auction begins, or goes on after its end was taken back, in the
    // window as it stands: the selection, the hint and the practice's
    // judging start afresh, and the timers run again that the end of the
    // last auction stopped (the computer's and the other tables' calls,
    // the watch for the end).
    void mBeginAuction();

    void mEnterCall(TCall call);
    void mUpdateButtons();
    void mShowHint(bool compute);
    void mClearHint();
    void mOnAuctionChanged();
    void mStartForceBid();
    // Invalidates the frame 1001 of any dialog that has one, shrunk by 2.
    static void mInvalidateAuctionGrid(CDialogBase& dialog);
    // Paints an auction into the frame 1001 of a dialog (shrunk by 2, on
    // the colour of button faces), each call under its seat's head (1002 +
    // seat; the heads stand West, North, East, South from the left): "Pass",
    // "Dbl", "Rdbl", "1NT", the level and the suit's picture, "Any" for the
    // any-call 133. Seven rows are in view; the last rows show when the
    // auction, or the room asked for (roomFor calls), runs past them. The
    // font's measures are returned.
    static TTextMetrics mPaintAuctionGrid(const CDialogBase& dialog, CCanvas& canvas, const std::vector<TCall>& calls,
                                          TPlayer dealer, int roomFor = 0);
    // The seat heads, the grid's frame, the 35 bid buttons (rows of levels,
    // columns of strains) and their row labels of a template; the buttons
    // beside them go in the column of mSideButtonRect (index 0 at the top).
    static void mAddGridAndBidButtons(CDialogTemplate& t);
    static TRect mSideButtonRect(int index);
    static constexpr TSize kBoxSize{204, 196};

    // The auction as the grid shows it: the calls and the dealer, kept from
    // the table whenever no engine work runs.
    const std::vector<TCall>& mShownCalls() const { return m_shownCalls; }
    TPlayer mShownDealer() const { return m_shownDealer; }
    // The index of the call painted first (row 0); 0 until seven rows fill.
    static int mFirstPaintedCall(int callCount, TPlayer dealer);
    // The call index of a click in force-bid mode; -1 when the pick is not
    // valid.
    static int mPickedCall(TPoint point, int fontHeight, int charWidth, TPlayer dealer, int callCount);

    TCall m_hintCall = NO_CALL;
    bool m_practiceFinished = false;
    TCall m_doubleButtonCall = 0;
    int m_flashOn = 0;
    int m_flashPhase = 0;
    bool m_differingCallPending = false;
    TCall m_lastDifferingCall = NO_CALL;
    bool m_forceBidActive = false;
    bool m_judgeNextCall = false;
    int m_judgedCalls = 0;
    // A call of the practised sequence that would end the auction and is
    // to be corrected is held out of the table's auction while it is
    // judged: the grid shows it, but the table neither ends the auction nor
    // shows the other hands, which South may not see. NO_CALL when none is.
    TCall m_heldCall = NO_CALL;
    TPlayer m_markedSeat = kNoSeat;
    TCall m_selectedCall = NO_CALL;
    int m_selectedLevel = -1;
    int m_selectedStrain = 5;

    bool OnKeyDown(int key, unsigned modifiers) override;
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

    // At an online table the call of a seat played at another computer
    // comes from the session: true when the seat to act is one (its call
    // made when it has arrived).
    bool mTakeOnlineCall();

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnPaint(CCanvas& canvas) override;
    void OnTimer(int id) override;
    void OnDestroy() override;

private:
    static CDialogTemplate mBuildTemplate();
    CTolvane15Doc& mDoc() const;
    CGuiSettings& mGui() const;
    bool mIsBusy() const;

    // Entering a call, after the engine's call is known and, with hints
    // announced, after the hint thread.
    void mEnterCallChecked(TCall call, TPlayer madeHuman);
    void mMakeCall(TCall call, TPlayer madeHuman);
    // The practice judgement of the call just made (or held), after its
    // pause.
    void mJudgeLastCall();
    // Whether the user's call, judged now, would end the auction and be
    // corrected, so that it is held rather than made.
    bool mHoldsCall(TCall call) const;
    // Puts the call on the table with the bookkeeping, as the box's own.
    void mRunCall(TCall call);
    void mComputerCall();
    void mPracticeTurn();
    void mRunHintThread(std::function<void()> done);
    // While a saved deal is bid as recorded: the footnotes on the call just
    // made, each in a message box; and the recorded call of the turn to
    // come (133 when none is recorded). False when a footnote's box
    // outlived the box or its deal.
    bool mShowFootnotes();
    TCall mRecordedCallToCome() const;
    void mRefreshAuction();
    void mClearSelection();
    // Moves the box up (over the window's bars if need be) where it would
    // cover South's cards, as the centred box does at a small table.
    void mKeepClearOfSouthsHand();
    void mSelect(TCall call);
    bool mSelectByKey(int key);
    TCall mNextCallUp(TCall from) const;
    TCall mNextCallDown(TCall from) const;
    void mRefreshInterpretation();
    void mPostToFrame(int id);
    // The box's buttons and function keys are the user's own commands: they
    // run when the frame enables them.
    void mUserCommandToFrame(int id);
    void mStopAuctionTimer()
    {
        mKillTimer(kAuctionTimer);
        m_auctionTimerOn = false;
    }
    void mStartAuctionTimer()
    {
        mSetTimer(kAuctionTimer, kAuctionMs);
        m_auctionTimerOn = true;
    }
    // A practice turn of the user's seat that the auction timer's next tick
    // takes (mPracticeTurn): the program's own call, or the user's judged.
    bool mPracticeTurnPending() const;
    bool m_auctionTimerOn = false;

    std::vector<TCall> m_shownCalls;
    TPlayer m_shownDealer = NORTH;
    // The font measures of the last painting, for clicks in force-bid mode.
    int m_fontHeight = 13;
    int m_charWidth = 6;
};
