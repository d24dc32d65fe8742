#pragma once

// The window manager's close request for a window of the program, as the
// close box of its title bar or `wmctrl -c` sends it: a _NET_CLOSE_WINDOW
// message to the screen's root window, which the manager (openbox) answers
// with WM_DELETE_WINDOW to the program; and what the X server says of the
// window: mapped, given the keyboard. Included after the other headers:
// Xlib's names are macros.

#include <wx/window.h>

#include <X11/Xlib.h>

#include <dlfcn.h>

namespace smoke {

// The X window of a native top-level window; 0 while it has none.
inline Window XWindowOf(wxWindow* window)
{
    using TGetWindow = void* (*)(void*);
    using TGetXid = unsigned long (*)(void*);
    static const auto getWindow = reinterpret_cast<TGetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid = reinterpret_cast<TGetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (window == nullptr || getWindow == nullptr || getXid == nullptr || window->GetHandle() == nullptr)
        return 0;
    void* native = getWindow(window->GetHandle());
    return native != nullptr ? static_cast<Window>(getXid(native)) : 0;
}

// The window is mapped on the screen (the window manager has taken it).
inline bool IsMapped(wxWindow* window)
{
    const Window target = XWindowOf(window);
    if (target == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XWindowAttributes attributes{};
    const bool mapped = XGetWindowAttributes(display, target, &attributes) != 0 && attributes.map_state == IsViewable;
    XCloseDisplay(display);
    return mapped;
}

// The X server gives the keys to the window now (the window manager gave
// it the keyboard): also for the toolkit's native dialogs, which do not
// tell the toolkit when they are the active window.
inline bool HasKeyboard(wxWindow* window)
{
    const Window target = XWindowOf(window);
    if (target == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may be on a window inside the window's own.
    const Window root = DefaultRootWindow(display);
    bool inside = false;
    while (focus != 0 && focus != PointerRoot && focus != root && !inside) {
        inside = focus == target;
        Window parent = 0;
        Window top = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, focus, &top, &parent, &children, &count) == 0)
            break;
        if (children != nullptr)
            XFree(children);
        focus = parent;
    }
    XCloseDisplay(display);
    return inside;
}

// Asks the window manager to close the window; false when the request
// could not be sent.
inline bool RequestClose(wxWindow* window)
{
    const Window target = XWindowOf(window);
    if (target == 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = target;
    message.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = CurrentTime;
    message.xclient.data.l[1] = 2; // from a pager, as wmctrl asks
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace smoke
