#pragma once

// One run of the deal generator in slices on the interface thread, as both
// generator dialogs run it: each slice works for its budget and tells what
// the dialog must show again: the whole seconds since the run started, or
// more deals found (then the list of deal numbers is written anew).
//
// The dialogs run each slice from a timer of theirs (mQueueSlice), set once
// the event loop has served what waited for the last slice (clicks, keys,
// painting, a request to end the program, and the work they posted, such as
// Stop), and firing a short pause later. A slice that was queued at once
// after the last one would leave the loop no time for any of it. The run
// ends in the tick after the generator has finished, so that a Stop pressed
// during the last slice still reaches a running generator and never starts
// a new run.

#include "platform/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CDealGenerator;
class CDialogBase;
class CWindowBase;

class CGeneratorSlices {
public:
    // The generator's work in one slice, and the pause before the next.
    static constexpr int kSliceMs = 100;
    static constexpr int kPauseMs = 10;
    // The dialogs' timer of the slices.
    static constexpr int kTimerId = 1;

    // The window's timer kTimerId fires kPauseMs after the work now waiting
    // on the event loop has run.
    static void mQueueSlice(CWindowBase& window);
    // The whole seconds of a run as the dialog shows them: "00:01:22".
    static std::string mTimerText(std::int64_t seconds);

    // The run starts now by the clock.
    CGeneratorSlices(std::unique_ptr<CDealGenerator> generator, const CClock& clock);
    ~CGeneratorSlices();

    struct TChange {
        bool m_seconds = false;
        bool m_deals = false;
    };
    // Lets the generator work for the budget.
    TChange mRunSlice(int budgetMs);

    const CDealGenerator& mGenerator() const { return *m_generator; }
    bool mIsDone() const;
    // The whole seconds the last slice ended at.
    std::int64_t mSeconds() const { return m_lastSecond; }
    // The dialog's list box holds the numbers of the deals found, in order:
    // emptied at the first listing of the run, then given the deals found
    // since the last.
    void mListDeals(CDialogBase& dialog, int listId);

private:
    std::unique_ptr<CDealGenerator> m_generator;
    const CClock& m_clock;
    int m_lastValid = 0;
    std::int64_t m_startMs = 0;
    std::int64_t m_lastSecond = 0;
    // The deals the list box holds, or none listed yet.
    std::optional<int> m_listed;
};
