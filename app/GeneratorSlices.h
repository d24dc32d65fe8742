#pragma once

// One run of the deal generator in slices on the interface thread, as both
// generator dialogs run it: each slice works for its budget and tells what
// the dialog must show again: the whole seconds since the run started, or
// more deals found (then the list of deal numbers is written anew).

#include "platform/Clock.h"

#include <cstdint>
#include <memory>

class CDealGenerator;
class CDialogBase;

class CGeneratorSlices {
public:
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
    // The dialog's list box holds the numbers of the deals found, in order.
    void mListDeals(CDialogBase& dialog, int listId) const;

private:
    std::unique_ptr<CDealGenerator> m_generator;
    const CClock& m_clock;
    int m_lastValid = 0;
    std::int64_t m_startMs = 0;
    std::int64_t m_lastSecond = 0;
};
