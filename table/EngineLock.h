#pragma once

// The one lock of the engine. The bidding and play simulations, the random
// generators, the double-dummy counters and the engine's private tables keep
// their state in process-wide statics and are not re-entrant, while the
// program computes calls, cards and hints on worker threads. So every entry
// into the engine from outside it takes this lock for as long as it runs:
// the document's command entry, the hint and the hand evaluation, the
// practice deal generator, and the lead, card, solve, par and guessing
// entries of the windows.
//
// Code inside the engine never takes it: the table supervisor runs
// privately inside the engine (claims, simulations, the generator) as well
// as for the document, so it leaves locking to its caller. The lock is
// recursive all the same, so an outer entry reached again from inside an
// entry that holds it (a window's hint asked while a command runs on the
// same thread) cannot deadlock.
//
// Usage: { CEngineLock lock; table.mProcessCommand(command); }

#include <mutex>

class CEngineLock {
public:
    CEngineLock();
    ~CEngineLock();
    CEngineLock(const CEngineLock&) = delete;
    CEngineLock& operator=(const CEngineLock&) = delete;

private:
    std::unique_lock<std::recursive_mutex> m_lock;
};
