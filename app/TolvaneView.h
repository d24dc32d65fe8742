#pragma once

// DRAV's one view: it paints the opening screen or the table through the
// table display, turns clicks into opening-screen actions and card plays,
// and drives the card play with its timers:
//   1 (50 ms)  repaints what the display settings flag, when the document
//              says something changed;
//   2 (50 ms)  the game step: the computer seats play, the user's last card
//              plays itself, the computer declarer may offer a claim;
//   3 (500 ms) the pause after a completed trick;
//   4 (300 ms) the hint card blinks;
//   5 (50 ms)  one shot: ends the pause at once (after a claim).
//
// The engine's work (the computer's card, the hint for the user's card, and
// the bidding box's calls and hints through mRunWorker) runs on a worker
// thread. Meanwhile the interface is busy: it keeps painting (from the
// table as it was before the command) but takes no command, click or game
// tick; the busy cursor shows and, after two seconds, a progress bar. A
// computer's call or card takes at least m_Delay milliseconds.

#include "app/ChatBar.h"
#include "display/TableDisplay.h"
#include "display/TableSnapshot.h"
#include "model/Card.h"
#include "platform/Clock.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/WindowBase.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

class CTolvane15Doc;
class CGuiSettings;

class CTolvaneView final : public CWindowBase {
public:
    static constexpr int kRepaintTimer = 1;
    static constexpr int kGameStepTimer = 2;
    static constexpr int kTrickPauseTimer = 3;
    static constexpr int kBlinkTimer = 4;
    static constexpr int kEndOfTrickTimer = 5;
    // The busy state's own timers: the 100 ms passes of the wait, the rest of
    // a minimum duration, and the half second before DRAV closes after
    // starting the lesson program.
    static constexpr int kWorkerPassTimer = 6;
    static constexpr int kWorkerDelayTimer = 7;
    static constexpr int kHandOverTimer = 8;
    static constexpr int kRepaintMs = 50;
    static constexpr int kGameStepMs = 50;
    static constexpr int kTrickPauseMs = 500;
    static constexpr int kBlinkMs = 300;
    static constexpr int kEndOfTrickMs = 50;
    static constexpr int kProgressId = 1999;
    static constexpr int kHandOverMilliseconds = 500;

    CTolvaneView();
    ~CTolvaneView() override;

    // After the view's window exists: g_pView, the repaint timer.
    void OnInitialUpdate();
    // The clock that measures minimum durations (tests hand in their own).
    void mSetClock(const CClock& clock) { m_clock = &clock; }

    void mStartGameTimers();
    void mStopGameTimers();
    void mStartTrickPause();
    // The pause after a trick ends without gathering the trick: the deal
    // it belonged to has gone.
    void mCancelTrickPause();
    // The seat's card is played at another computer of the online table
    // (its person's, or the host's computer's).
    bool mIsOnlineHandOfAnother(TPlayer seat) const;
    // Online, the user's own request waits for the others' answers: its
    // cards wait too (told, when asked).
    bool mOnlinePlayHeld(bool tell);
    // The room of the online lobby: the window less the chat bar's strip
    // at its bottom.
    TSize mLobbyRoom() const;
    // Such a card, made at this table once it has arrived: true when the
    // seat to act is played elsewhere.
    bool mTakeOnlineCard();

    void mStartEndOfTrickTimer();
    void mEndTrickPause();
    void mResetBlink();
    // The table display laid out again for the window.
    void mRelayout();

    // The card under the point, from the hands as drawn.
    bool mCardAtPoint(TPoint point, TCard& card);
    // Plays the card for the seat to act: judged first against the engine's
    // card when the hint display asks for it, refused when illegal.
    void mPlayCard(const TCard& card);
    // The hint card for the user's play; computed first when asked.
    void mHintPlay(bool compute);
    // Force a Play: the play so far in the play record's choice form; a
    // card picked there takes the play back to it, and the next card
    // clicked on the table is played for the seat to act.
    void mShowForcePlay();

    // Runs the work on a worker thread while the interface is busy; done
    // runs on the interface thread once the work has ended and at least
    // minimumMs have passed since the start. False (and nothing runs) while
    // another worker runs.
    bool mRunWorker(std::function<void()> work, int minimumMs, std::function<void()> done);
    bool mIsBusy() const { return m_busy; }
    // Waits for the worker thread to end (its done step still comes through
    // the event loop). For closing, and for tests.
    void mJoinWorker();

    // The table as last painted while no command ran; what painting uses
    // while a worker runs.
    const TTableSnapshot& mSnapshot() const { return m_snapshot; }
    // Hands the table display what it draws and hit-tests: the snapshot
    // (taken anew unless a worker runs) with what the document and the view
    // add to it.
    void mUpdateScene();
    // QEL from the program's own folder, marked running, and DRAV closes
    // half a second later (the opening screen's lesson hot spot, the end of
    // a practice set). False, after the user was told, when QEL could not
    // be started: nothing changes.
    bool mStartLessonProgram();

    bool m_trickPause = false;
    CTableDisplay m_tableDisplay;
    int m_hintShown = 0;
    int m_hintBlinkOn = 0;
    TCard m_hintCard{5, 0};
    CProgressCtrl m_progress;
    bool m_paintSuppressed = false;
    TCard m_warnedCard{5, 0};
    int m_cardWarned = 0;

protected:
    void OnPaint(CCanvas& canvas) override;
    void OnSize(int cx, int cy) override;
    void OnTimer(int id) override;
    void OnDestroy() override;

public:
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

private:
    // The strip at the bottom of an online game's window that the chat
    // bar covers.
    static constexpr int kChatBarRoom = CChatBar::kRoom;
    // The table in the order of painting (the opening screen and the lobby
    // aside).
    void mPaintTable(CCanvas& canvas);
    CTolvane15Doc& mDoc() const;
    CGuiSettings& mGui() const;
    bool mAnyRepaintPending() const;
    void mOnRepaintTick();
    void mOnGameStep();
    void mOnTrickPauseTick();
    void mOnBlinkTick();
    // Clears the keyboard's card and starts the game step again.
    void mRestartGameStep();
    // The computer declarer offers to claim the rest; true when the step
    // is over (the claim was taken).
    bool mOfferClaim();
    void mPlayComputerCard();
    // Online: where the next card goes, and the card played there sent to
    // the others when this computer played it.
    struct TPlayPlace {
        TPlayer m_seat = NOBODY;
        int m_trick = 0;
        int m_place = 0;
    };
    TPlayPlace mPlayPlace() const;
    void mSendPlayedCard(const TPlayPlace& place);
    // The parts of mPlayCard after the engine's card is known.
    void mJudgeAndPlay(const TCard& card, bool keepRecord);
    void mPlayNow(const TCard& card, bool keepRecord);
    void mShowHintCard(bool compute);
    void mPlayCardSound(const TCard& card);
    bool mWithinRecordedPlay() const;
    // The worker-thread procedures.
    void mComputerPlayThread();
    void mHintPlayThread();


    // The busy state.
    void mOnWorkerPass();
    void mWorkerEnded();
    void mFinishWorkerIfDue();
    void mFinishWorker();

    const CClock* m_clock = &CClock::mSteady();
    TTableSnapshot m_snapshot;
    bool m_busy = false;
    std::atomic<bool> m_workerEnded{false};
    std::int64_t m_workerStartMs = 0;
    int m_workerMinimumMs = 0;
    int m_workerPasses = 0;
    std::function<void()> m_workerDone;
    // Declared last: destroyed (joined) before anything the thread uses.
    std::jthread m_worker;
};
