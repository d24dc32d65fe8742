#pragma once

// Waits of the desktop smoke programs for a window of the program on the
// screen: the toolkit shows a window at once, the X server maps it a moment
// later (later still on a busy machine), and a picture or a click taken
// before then finds nothing drawn. A step waits for the window as the X
// server has it, with the shared patience, and one that gives up says what
// it waited for and what it saw instead.

#include "platform/ui/Backend.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/WindowBase.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/WhenReady.h"
#include "tests/wx/WindowShown.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace smoke {

// The window is shown and viewable on the screen, and drawn: a window the
// X server has just mapped is black until the toolkit's next frame draws
// it, and a picture taken then is black. (A main window's picture is the
// screen's, taken after the toolkit has drawn what is pending.)
inline bool IsOnScreen(const CWindowBase* window)
{
    wxWindow* native = window != nullptr ? NWx::NativeOf(window) : nullptr;
    if (native == nullptr || !native->IsShown() || !OnScreen(native).has_value())
        return false;
    if (dynamic_cast<wxFrame*>(native) != nullptr)
        return true;
    const std::optional<CBitmap> picture = CUi::mBackend().mCaptureWindow(*const_cast<CWindowBase*>(window));
    if (!picture)
        return false;
    for (int y = 0; y < picture->mHeight(); ++y)
        for (int x = 0; x < picture->mWidth(); ++x)
            if (picture->mPixel(x, y) != mRGB(0, 0, 0))
                return true;
    return false;
}

// The window is on the screen where the program has it: the frame the
// window manager put around it holds the rectangle the program knows, so
// the manager's placing has reached the program.
inline bool IsPlaced(const CWindowBase* window)
{
    if (!IsOnScreen(window))
        return false;
    const std::optional<TOnScreen> shown = OnScreen(NWx::NativeOf(window));
    const TRect rect = window->mWindowRect();
    return shown && rect.left >= shown->m_x && rect.top >= shown->m_y &&
           rect.right <= shown->m_x + shown->m_width && rect.bottom <= shown->m_y + shown->m_height;
}

// What the screen has of the window, for a step that gave up on it.
inline std::string ScreenText(const CWindowBase* window)
{
    wxWindow* native = window != nullptr ? NWx::NativeOf(window) : nullptr;
    if (window == nullptr)
        return "no such window";
    if (native == nullptr)
        return "the window has no native window";
    if (!native->IsShown())
        return "the window is not shown";
    const std::optional<TOnScreen> shown = OnScreen(native);
    if (!shown)
        return "the window shown by the toolkit, not yet viewable on the screen";
    const TRect rect = window->mWindowRect();
    return "the window on the screen, " + shown->mText() + ", where the program has it at (" +
           std::to_string(rect.left) + ", " + std::to_string(rect.top) + ") - (" + std::to_string(rect.right) + ", " +
           std::to_string(rect.bottom) + ")" + (IsOnScreen(window) ? "" : ", not yet drawn");
}

// Once the window (found anew at each poll: it may come later) is on the
// screen, step(true); when the patience is spent, what it waited for and
// what it saw are told, and step(false). The first look is from the event
// loop, never inside the caller: a step that runs a modal window or quits
// must not run inside the program's start or a handler that is ending a
// modal window.
inline void WhenOnScreen(const char* smoke, std::function<CWindowBase*()> window, const std::string& what,
                         std::function<void(bool)> step)
{
    CWx::mRunLater(0, [smoke, window, what, step] {
        WhenReady([window] { return IsOnScreen(window()); },
                  [smoke, window, what, step](bool shown) {
                      if (!shown)
                          std::fprintf(stderr, "%s: waited for %s on the screen, saw %s\n", smoke, what.c_str(),
                                       ScreenText(window()).c_str());
                      step(shown);
                  });
    });
}

// WhenReady whose first look is from the event loop, never inside the
// caller (see WhenOnScreen).
inline void WhenReadyLater(std::function<bool()> ready, std::function<void(bool)> step)
{
    CWx::mRunLater(0, [ready, step] { WhenReady(ready, step); });
}

} // namespace smoke
