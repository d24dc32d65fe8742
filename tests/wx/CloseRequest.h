#pragma once

// The window manager's close request, as its close box or `wmctrl -c`
// gives it: a _NET_CLOSE_WINDOW message to the root window, which the
// manager (openbox) passes on to the program as WM_DELETE_WINDOW. Included
// after the other headers: Xlib's names are macros.

#include <wx/window.h>

#include <X11/Xlib.h>

#include <dlfcn.h>

namespace smoke {

// Asks the window manager to close the window's top-level window; false
// where there is no display or the window has no X window yet.
inline bool RequestClose(wxWindow* window)
{
    // The desktop library's own calls, looked up where it is loaded.
    using TGetWindow = void* (*)(void*);
    using TGetXid = unsigned long (*)(void*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid = reinterpret_cast<TGetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
    if (top == nullptr || top->GetHandle() == nullptr || getWindow == nullptr || getXid == nullptr)
        return false;
    void* native = getWindow(top->GetHandle());
    const unsigned long xid = native != nullptr ? getXid(native) : 0;
    Display* display = xid != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or a tool, as wmctrl says
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace smoke
