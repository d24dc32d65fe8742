#pragma once

#include <functional>

// The system asks the program to end: SIGTERM (the desktop logging out, a
// service manager, `kill`), SIGINT (Ctrl+C in a terminal) or SIGHUP (the
// terminal went away). The signal only notes the request; the request runs
// later on the interface thread: from then on the program is ending, every
// modal window that is open (a dialog, a sheet, a message box, a common
// dialog) closes as Cancel, and one opened later closes as Cancel at once
// without showing; then the program's handler runs, which closes its main
// window the way the close box does, so nothing is lost on the way out.
//
// One watcher for the whole program; installing it again replaces the
// handler. The signals keep their default action until it is installed and
// get it back when it is removed.
namespace CEndRequest {

// Watches for the signals through the back-end's event loop; false when
// the watch could not be set up (the signals then keep their default).
bool mInstall(std::function<void()> onRequest);
void mRemove();
// The descriptor the event loop watches, -1 when none (for tests).
int mDescriptor();

// The request as a signal brings it (tests make it directly). A second
// request while the program ends changes nothing.
void mRequest();
bool mIsEnding();
// The program is no longer ending (for tests, which request the end of
// many programs in one process).
void mForget();
// How many modal windows are open now: none once the interface thread is
// back in its main event loop.
int mOpenModalWindows();
// The work is posted to the event loop once no modal window is open: at
// once when none is, else as soon as the last one closes. Work that must
// not run inside a window's run checks mOpenModalWindows() again when it
// runs (posted work also runs in a window's own loop on the desktop).
void mWhenNoModalWindow(std::function<void()> work);

// A modal window of the layer for the span of its run; the end request
// calls its cancel (innermost window first).
class CModalScope {
public:
    explicit CModalScope(std::function<void()> cancel = {});
    ~CModalScope();
    CModalScope(const CModalScope&) = delete;
    CModalScope& operator=(const CModalScope&) = delete;

private:
    std::function<void()> m_cancel;
};

} // namespace CEndRequest
