#pragma once

#include <functional>

// The system asks the program to end: SIGTERM (the desktop logging out, a
// service manager, `kill`), SIGINT (Ctrl+C in a terminal) or SIGHUP (the
// terminal went away). The signal only notes the request; the handler runs
// later on the interface thread, where the program closes its main window
// the way the close box does, so nothing is lost on the way out.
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

} // namespace CEndRequest
