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
// moment, a move away is the user's, as is a drag begun on the window's
// frame at any time, and the window stays where the user put it (and shows
// there again).
//
// A dialog made anew each time it opens (Deal Number before every deal)
// is remembered by name for as long as the program runs: once the user
// moved it, it opens where the user left it, whatever place the program
// gives it as it opens.

#include <wx/gdicmn.h>

#include <string>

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
// is hidden: it then shows again where the user left it. A window with a
// name opens where the user left the last window of that name, if the
// user moved one.
void CentreOverOwner(wxTopLevelWindow* window, CWindowBase* owner, const std::string& name = {});

// Puts the window at the place now and holds it there whenever it shows
// (where the user left it, once moved away and hidden).
void HoldAt(wxTopLevelWindow* window, const wxPoint& place);

// The program places a window of the size: where the window is to stand.
// A window held here stays at the place given from now on, moved onto the
// screen as far as it fits; but one that opens where the user left its
// like keeps that place until it has shown.
wxPoint PlaceHeld(wxWindow* window, const wxPoint& place, const wxSize& size);

// Whether the window is held in its place now: it showed a moment ago and
// its place is still looked at and put back. Once not, it stands where it
// will stay until the user or the program moves it.
bool IsHeld(const wxWindow* window);

} // namespace NWx
