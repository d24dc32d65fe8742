#pragma once

// Where a window stands on the screen as the window manager has put it,
// asked of the X server through the toolkit's own library (no X headers:
// they would clash with the program's names). The toolkit's size of a
// window is the one asked for as soon as it is asked; the manager may give
// another a moment later (a maximised window's restore, its first map):
// a desktop test waits for this one.

#include "platform/wx/WxSupport.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace smoke {

struct TOnScreen {
    // The frame around the window, the manager's decorations included.
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_maximised = false;

    std::string mText() const
    {
        return std::to_string(m_width) + " x " + std::to_string(m_height) + " at (" + std::to_string(m_x) + ", " +
               std::to_string(m_y) + ")" + (m_maximised ? ", maximised" : "");
    }
};

// The window's top-level window on the screen; nothing while it is not
// shown there.
inline std::optional<TOnScreen> OnScreen(wxWindow* window)
{
    struct TRectangle {
        int x;
        int y;
        int width;
        int height;
    };
    using TGetWindow = void* (*)(void*);
    using TIsViewable = int (*)(void*);
    using TGetState = int (*)(void*);
    using TFrameExtents = void (*)(void*, TRectangle*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto isViewable = reinterpret_cast<TIsViewable>(dlsym(RTLD_DEFAULT, "gdk_window_is_viewable"));
    static const auto getState = reinterpret_cast<TGetState>(dlsym(RTLD_DEFAULT, "gdk_window_get_state"));
    static const auto frameExtents =
        reinterpret_cast<TFrameExtents>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_extents"));
    constexpr int kMaximisedState = 1 << 2;
    wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
    if (top == nullptr || top->GetHandle() == nullptr || getWindow == nullptr || isViewable == nullptr ||
        getState == nullptr || frameExtents == nullptr)
        return std::nullopt;
    void* native = getWindow(top->GetHandle());
    if (native == nullptr || isViewable(native) == 0)
        return std::nullopt;
    TRectangle frame{};
    frameExtents(native, &frame);
    return TOnScreen{frame.x, frame.y, frame.width, frame.height, (getState(native) & kMaximisedState) != 0};
}

// The program's window: its top-level window on the screen.
inline std::optional<TOnScreen> OnScreen(const CWindowBase& window)
{
    return OnScreen(NWx::NativeOf(&window));
}

// The program has the window at the size the X server shows it (the
// window manager's frame included): the manager's last size has reached the
// program, and what the program laid out in it is what the screen shows. A
// window the manager has just maximised stands at its new size on the
// screen a moment before the program hears of it; a click aimed at what the
// program laid out before then lands on the new layout.
inline bool HasScreenSize(const CWindowBase& window)
{
    const std::optional<TOnScreen> shown = OnScreen(window);
    const TRect has = window.mWindowRect();
    return shown && shown->m_width == has.mWidth() && shown->m_height == has.mHeight();
}

inline bool operator==(const TOnScreen& a, const TOnScreen& b)
{
    return a.m_x == b.m_x && a.m_y == b.m_y && a.m_width == b.m_width && a.m_height == b.m_height &&
           a.m_maximised == b.m_maximised;
}

// Whether every window the program shows (each top-level window the toolkit
// has shown: the main window, its dialogs, message boxes, the help) stands
// on the screen where the window manager has put it: viewable, and at the
// same place and size as at the last look, so that it is not being mapped,
// placed or framed any more. A test asks it once a poll (WhenReady) before
// it takes a picture of a window just opened or uses it; mSeen() says what
// it saw at the last look. Copies share what was seen.
class CScreenSettled {
public:
    bool operator()()
    {
        std::vector<std::optional<TOnScreen>> now;
        std::string seen;
        bool all = true;
        for (wxWindow* window : wxTopLevelWindows) {
            if (!window->IsShown())
                continue;
            const std::optional<TOnScreen> shown = OnScreen(window);
            all = all && shown.has_value();
            now.push_back(shown);
            seen += (seen.empty() ? "" : "; ") + std::string("\"") + window->GetLabel().utf8_string() + "\" " +
                    (shown ? shown->mText() : std::string("not on the screen yet"));
        }
        const bool still = all && !now.empty() && now == m_state->m_last;
        m_state->m_last = std::move(now);
        m_state->m_seen = seen.empty() ? "no window shown" : seen;
        return still;
    }
    std::string mSeen() const { return m_state->m_seen; }

private:
    struct TState {
        std::vector<std::optional<TOnScreen>> m_last;
        std::string m_seen;
    };
    std::shared_ptr<TState> m_state = std::make_shared<TState>();
};

} // namespace smoke
