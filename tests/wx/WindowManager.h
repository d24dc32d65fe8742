#pragma once

// What the window manager (openbox) and the X server do with the program's
// windows, as the desktop tests need it: the close request the manager's
// close box or `wmctrl -c` gives, whether a window is mapped and whether
// the keys typed now go to it. Included after the other headers: Xlib's
// names are macros.

#include <wx/window.h>

#include <X11/Xlib.h>

#include <dlfcn.h>

namespace smoke {

// The X window of the window's top-level window; 0 when it has none yet.
inline unsigned long XWindowOf(wxWindow* window)
{
    // The desktop library's own calls, looked up where it is loaded.
    using TGetWindow = void* (*)(void*);
    using TGetXid = unsigned long (*)(void*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid = reinterpret_cast<TGetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
    if (top == nullptr || top->GetHandle() == nullptr || getWindow == nullptr || getXid == nullptr)
        return 0;
    void* native = getWindow(top->GetHandle());
    return native != nullptr ? getXid(native) : 0;
}

// The window's top-level window is mapped on the screen (the window
// manager has taken it).
inline bool IsMapped(wxWindow* window)
{
    const unsigned long xid = XWindowOf(window);
    Display* display = xid != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr)
        return false;
    XWindowAttributes attributes{};
    const bool mapped = XGetWindowAttributes(display, xid, &attributes) != 0 && attributes.map_state == IsViewable;
    XCloseDisplay(display);
    return mapped;
}

// Maps the window's top-level window from another connection, as the
// window manager maps a window the program asked to show and hid again
// before the manager had mapped it: the manager takes it and maps it.
inline bool MapFromElsewhere(wxWindow* window)
{
    const unsigned long xid = XWindowOf(window);
    Display* display = xid != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr)
        return false;
    XMapWindow(display, xid);
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

// Asks the window manager to close the window's top-level window: a
// _NET_CLOSE_WINDOW message to the root window, which the manager passes
// on to the program as WM_DELETE_WINDOW. False where there is no display
// or the window has no X window yet.
inline bool RequestClose(wxWindow* window)
{
    const unsigned long xid = XWindowOf(window);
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

// Whether the X server gives the keys typed now to the window's top-level
// window (its input focus lies in it), also for the toolkit's native
// dialogs, which do not tell the toolkit when they are the active window.
// The toolkit's own idea of the focus runs ahead of the server's while the
// manager has not yet moved it.
inline bool HasInputFocus(wxWindow* window)
{
    const unsigned long xid = XWindowOf(window);
    Display* display = xid != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    bool inside = false;
    // Up from the focus to the root: the window or one inside it.
    for (Window at = focus; at != 0 && at != root && at != PointerRoot && !inside;) {
        inside = at == xid;
        Window parentRoot = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, at, &parentRoot, &parent, &children, &count) == 0)
            break;
        if (children != nullptr)
            XFree(children);
        at = parent;
    }
    XCloseDisplay(display);
    return inside;
}

} // namespace smoke
