#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

class CWindowBase;

// The event loop of tests: posted work runs when the test pumps, and timers
// fire when the test moves the loop's own clock forward. Nothing happens by
// itself, so a test decides exactly when each timer tick and each posted
// command runs.
class CHeadlessEventLoop {
public:
    // The most work one pump runs; a loop that posts without end is stopped
    // there with std::out_of_range "CHeadlessEventLoop::mPump()".
    static constexpr int MaxWorkPerPump = 100000;

    std::int64_t mNowMs() const { return m_now; }

    // Safe from any thread.
    void mPost(std::function<void()> work);
    bool mHasPostedWork() const;
    // Runs posted work, including what it posts, until none is left; the
    // number run.
    int mPump();

    // The window's timer fires every period, first one period from now.
    void mSetTimer(CWindowBase& window, int id, int milliseconds);
    void mKillTimer(CWindowBase& window, int id);
    void mKillTimers(CWindowBase& window);
    bool mHasTimer(const CWindowBase& window, int id) const;
    // The period of a running timer, 0 when it does not run.
    int mTimerPeriod(const CWindowBase& window, int id) const;
    // Moves the clock forward: each timer that falls due fires at its time,
    // in time order, and the work it posts runs after it.
    void mAdvance(std::int64_t milliseconds);

    // Runs until mQuit: posted work first, then the clock jumps to the next
    // timer. Ends by itself, with -1, when nothing is left to do or after the
    // given number of timer ticks.
    int mRun(std::int64_t maxTicks = 1000000);
    // Runs until mQuit on the real clock, for programs that talk to other
    // processes: the loop's clock follows the time passed, each timer fires
    // when it falls due (a late one once, then a period later), posted work
    // runs as it comes, and between them waitForInput is given the
    // milliseconds it may wait for input. Ends with -1 after maxMs.
    int mRunRealTime(const std::function<void(int)>& waitForInput, std::int64_t maxMs);
    // During a real-time run, brings the loop's clock up to the time passed,
    // so that input handled after a wait sees the time it arrived.
    void mFollowRealClock();
    void mQuit(int code);

private:
    struct TTimer {
        int m_period = 0;
        std::int64_t m_due = 0;
    };
    using TKey = std::pair<const CWindowBase*, int>;

    // The key and due time of the timer that fires first.
    bool mNextTimer(TKey& key, std::int64_t& due) const;
    void mFire(const TKey& key);

    std::int64_t m_now = 0;
    // The real-time run's start and the clock's value then.
    bool m_realTime = false;
    std::chrono::steady_clock::time_point m_realStart;
    std::int64_t m_realBase = 0;
    mutable std::mutex m_mutex; // guards m_posted
    std::deque<std::function<void()>> m_posted;
    std::map<TKey, TTimer> m_timers;
    bool m_quit = false;
    int m_quitCode = 0;
};
