/*
 * Runs posted work and window timers against a clock of its own. Posted work waits in a queue
 * guarded by a mutex; timers, clock and quit flag have no lock, so they belong to the thread that
 * runs the loop. The ways of running share one cycle, which empties the queue, finds the earliest
 * timer and fires it. They differ in how the clock moves: up to a requested time, straight to the
 * next due time, or along with real time.
 */
#include "platform/headless/EventLoop.h"

#include "platform/ui/WindowBase.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

void CHeadlessEventLoop::mPost(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(work));
}

bool CHeadlessEventLoop::mHasPostedWork() const
{
    std::lock_guard lock(m_mutex);
    return !m_posted.empty();
}

int CHeadlessEventLoop::mPump()
{
    int ran = 0;
    for (;;) {
        std::function<void()> work;
        {
            // The lock ends with this block, before the work runs. Work that posts more would
            // otherwise lock the same mutex twice.
            std::lock_guard lock(m_mutex);
            if (m_posted.empty())
                return ran;
            work = std::move(m_posted.front());
            m_posted.pop_front();
        }
        if (++ran > MaxWorkPerPump)
            throw std::out_of_range("CHeadlessEventLoop::mPump()");
        work();
    }
}

void CHeadlessEventLoop::mSetTimer(CWindowBase& window, int id, int milliseconds)
{
    // A period of 0 would leave the due time unchanged after each firing, and mAdvance would never
    // end.
    const int period = milliseconds > 0 ? milliseconds : 1;
    // Setting a timer that already runs replaces its period and starts it afresh from now.
    m_timers[{&window, id}] = {period, m_now + period};
}

void CHeadlessEventLoop::mKillTimer(CWindowBase& window, int id)
{
    m_timers.erase({&window, id});
}

void CHeadlessEventLoop::mKillTimers(CWindowBase& window)
{
    for (auto it = m_timers.begin(); it != m_timers.end();)
        it = it->first.first == &window ? m_timers.erase(it) : std::next(it);
}

bool CHeadlessEventLoop::mHasTimer(const CWindowBase& window, int id) const
{
    return m_timers.count({&window, id}) != 0;
}

int CHeadlessEventLoop::mTimerPeriod(const CWindowBase& window, int id) const
{
    auto it = m_timers.find({&window, id});
    return it == m_timers.end() ? 0 : it->second.m_period;
}

bool CHeadlessEventLoop::mNextTimer(TKey& key, std::int64_t& due) const
{
    bool found = false;
    for (const auto& [k, timer] : m_timers) {
        // On equal due times the first in map order wins, because only an earlier time replaces
        // it.
        if (!found || timer.m_due < due) {
            key = k;
            due = timer.m_due;
            found = true;
        }
    }
    return found;
}

void CHeadlessEventLoop::mFire(const TKey& key)
{
    auto it = m_timers.find(key);
    if (it == m_timers.end())
        return;
    // Moved on before the handler runs, which may kill or reset this very timer; the iterator is
    // not used afterwards. Counting from the due time keeps the rhythm: due 100 with period 30
    // gives 130.
    it->second.m_due += it->second.m_period;
    // The window is alive: its peer kills its timers when it goes.
    const_cast<CWindowBase*>(key.first)->mNativeTimer(key.second);
    mPump();
}

void CHeadlessEventLoop::mAdvance(std::int64_t milliseconds)
{
    const std::int64_t end = m_now + (milliseconds > 0 ? milliseconds : 0);
    mPump();
    TKey key;
    std::int64_t due = 0;
    // Searched anew each round, since handlers can set and kill timers. Advancing 25 from 0 with a
    // period of 10 fires at 10 and 20 and leaves the clock at 25.
    while (mNextTimer(key, due) && due <= end) {
        m_now = due;
        mFire(key);
    }
    m_now = end;
}

int CHeadlessEventLoop::mRun(std::int64_t maxTicks)
{
    // A quit asked for before the run starts is forgotten here.
    m_quit = false;
    for (std::int64_t ticks = 0; ticks <= maxTicks; ++ticks) {
        mPump();
        if (m_quit)
            return m_quitCode;
        TKey key;
        std::int64_t due = 0;
        if (!mNextTimer(key, due))
            return -1;
        m_now = std::max(m_now, due);
        mFire(key);
        if (m_quit)
            return m_quitCode;
    }
    return -1;
}

int CHeadlessEventLoop::mRunRealTime(const std::function<void(int)>& waitForInput, std::int64_t maxMs)
{
    // The longest wait for input, so that work posted from other threads
    // runs soon.
    constexpr std::int64_t kLongestWaitMs = 10;
    using TSteady = std::chrono::steady_clock;
    m_quit = false;
    m_realTime = true;
    m_realStart = TSteady::now();
    m_realBase = m_now;
    // Clears the flag on every way out, an exception from a handler included, so that
    // mFollowRealClock does nothing after the run.
    struct TEnd {
        bool& m_flag;
        ~TEnd() { m_flag = false; }
    } end{m_realTime};
    for (;;) {
        mPump();
        if (m_quit)
            return m_quitCode;
        const std::int64_t passed =
            std::chrono::duration_cast<std::chrono::milliseconds>(TSteady::now() - m_realStart).count();
        if (passed >= maxMs)
            return -1;
        m_now = std::max(m_now, m_realBase + passed);
        TKey key;
        std::int64_t due = 0;
        const bool timer = mNextTimer(key, due);
        if (timer && due <= m_now) {
            // Drops missed ticks: with period 10, due at 100 and reached at 145, the timer fires
            // once and is next due at 155.
            m_timers[key].m_due = m_now;
            mFire(key);
            continue;
        }
        // A timer still pending here is due after m_now, so the wait is 1 to 10 milliseconds.
        const std::int64_t wait = timer ? std::min(kLongestWaitMs, due - m_now) : kLongestWaitMs;
        waitForInput(static_cast<int>(wait));
    }
}

void CHeadlessEventLoop::mFollowRealClock()
{
    if (!m_realTime)
        return;
    const std::int64_t passed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - m_realStart)
                                    .count();
    m_now = std::max(m_now, m_realBase + passed);
}

void CHeadlessEventLoop::mQuit(int code)
{
    // Only sets the flag: work already queued still runs before the loop looks at it.
    m_quit = true;
    m_quitCode = code;
}
