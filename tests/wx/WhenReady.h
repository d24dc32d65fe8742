#pragma once

// Waiting on the event loop for what a desktop test needs, never a fixed
// time: the condition is asked again every kPollMs until the patience is
// spent.

#include "platform/wx/WxProgram.h"

#include <functional>
#include <string>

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

// Calls step on the event loop once ready holds; once the patience is
// spent, gaveUp with "waited <n> s for <what>, saw <seen()>" instead.
inline void WaitFor(const std::string& what, std::function<bool()> ready, std::function<std::string()> seen,
                    std::function<void()> step, std::function<void(const std::string&)> gaveUp)
{
    WhenReady(ready, [what, seen, step, gaveUp](bool holds) {
        if (holds)
            step();
        else
            gaveUp("waited " + std::to_string(kPatienceMs / 1000) + " s for " + what + ", saw " + seen());
    });
}

} // namespace smoke
