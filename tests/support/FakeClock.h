#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace test {

// A clock that stands still until the test moves it. mNowMs can also step by
// itself on every reading, for code that polls the clock in a loop.
class CFakeClock final : public CClock {
public:
    explicit CFakeClock(std::int64_t start = 0, std::int64_t stepPerRead = 0)
        : m_now(start), m_step(stepPerRead) {}

    std::int64_t mNowMs() const override
    {
        ++m_reads;
        std::int64_t now = m_now;
        m_now += m_step;
        return now;
    }
    void mAdvance(std::int64_t ms) { m_now += ms; }
    void mSet(std::int64_t ms) { m_now = ms; }
    std::int64_t mReads() const { return m_reads; }

private:
    mutable std::int64_t m_now;
    std::int64_t m_step;
    mutable std::int64_t m_reads = 0;
};

} // namespace test
