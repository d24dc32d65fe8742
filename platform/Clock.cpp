/*
 * Implements the steady clock of CClock on std::chrono::steady_clock: one object without state,
 * made on first use and shared.
 */
#include "platform/Clock.h"

#include <chrono>

namespace {

class CSteadyClock final : public CClock {
public:
    std::int64_t mNowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const CClock& CClock::mSteady()
{
    static const CSteadyClock clock;
    return clock;
}
