#pragma once

// Where the desktop back-end's own top-level windows stand: dialogs,
// property sheets and wizards centred over the window that owns them, the
// help window at the place it opens at.
//
// A window manager may place a window as it likes when the window first
// shows (openbox puts a window whose owner it does not manage yet at the
// screen's top-left corner, whatever place the program asked for), while it
// follows a move asked for once the window is on the screen. So a window
// held here is put in its place before it shows, and put back there each
// time it shows once the window manager has placed it. The window manager
// places a window as it shows: once the window has stood in its place a
// moment, a move away is the user's, and the window stays where the user
// put it (and shows there again).

#include <wx/gdicmn.h>

class CWindowBase;
class wxTopLevelWindow;
class wxWindow;

namespace NWx {

// CWindowBase::mCentredOver in the toolkit's terms: the top-left corner of
// a window of the size centred over its owner (none: the main window), kept
// inside the screen's work area.
wxPoint CentredOver(CWindowBase* owner, const wxSize& size);

// Centres the window over its owner (none: the main window) now and holds
// it there, its size as it grows included, whenever it shows; until the
// program places it itself (PlaceHeld), or the user moves it away and it
// is hidden: it then shows again where the user left it.
void CentreOverOwner(wxTopLevelWindow* window, CWindowBase* owner);

// Puts the window at the place now and holds it there whenever it shows
// (where the user left it, once moved away and hidden).
void HoldAt(wxTopLevelWindow* window, const wxPoint& place);

// The program places a window held here: it stays at the place given
// instead. False when the window is not held here.
bool PlaceHeld(wxWindow* window, const wxPoint& place);

} // namespace NWx
