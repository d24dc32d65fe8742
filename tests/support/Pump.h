#pragma once

// Runs things that work only when pumped (the online table's connections
// and sessions) in turn, as an event loop would, for tests that put several
// of them in one process.

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace test {

// Pumps each in turn until the condition holds; false when it has not
// within the limit.
template <class T>
bool PumpUntil(const std::vector<T*>& pumped, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        for (T* p : pumped)
            p->mPump();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Pumps for a tenth of a second: whatever was sent twice shows up.
template <class T>
void PumpAWhile(const std::vector<T*>& pumped)
{
    PumpUntil(pumped, [] { return false; }, std::chrono::milliseconds(100));
}

} // namespace test
