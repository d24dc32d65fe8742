#pragma once

// Where a window stands on the screen as the window manager has put it,
// asked of the X server through the toolkit's own library (no X headers:
// they would clash with the program's names). The toolkit's size of a
// window is the one asked for as soon as it is asked; the manager may give
// another a moment later (a maximised window's restore, its first map):
// a desktop test waits for this one.

#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <optional>
#include <string>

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

} // namespace smoke
