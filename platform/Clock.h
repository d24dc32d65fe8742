#pragma once

#include <cstdint>

// Milliseconds since some fixed point, for time budgets, delays and time-outs.
// Always monotonic: the wall clock can jump and CPU time stops while waiting,
// so neither may measure a budget. Code that measures time takes a CClock&
// so tests can hand it a fake one.
class CClock {
public:
    virtual ~CClock() = default;
    virtual std::int64_t mNowMs() const = 0;

    // The process's steady clock.
    static const CClock& mSteady();
};
