#pragma once

// Waiting on the event loop for what a desktop test needs, never a fixed
// time: the condition is asked again every kPollMs until the patience is
// spent.

#include "platform/wx/WxProgram.h"

#include <functional>

namespace smoke {

constexpr int kPollMs = 100;
constexpr int kPatienceMs = 30000;

// Calls step on the event loop once ready holds, or with false once the
// patience is spent.
inline void WhenReady(std::function<bool()> ready, std::function<void(bool)> step, int waited = 0)
{
    if (waited >= kPatienceMs || ready()) {
        step(ready());
        return;
    }
    CWx::mRunLater(kPollMs, [ready, step, waited] { WhenReady(ready, step, waited + kPollMs); });
}

} // namespace smoke
