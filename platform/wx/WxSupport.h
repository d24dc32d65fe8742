#pragma once

// Conversions between the layer's values and the toolkit's, for the files
// of the desktop back-end only.

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/Geometry.h"

#include <wx/wx.h>

#include <string>

class CWindowBase;

namespace NWx {

inline wxString ToWx(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}
inline std::string FromWx(const wxString& text)
{
    return std::string(text.utf8_str());
}
inline wxColour ToWxColour(TColor colour)
{
    return wxColour(mRedOf(colour), mGreenOf(colour), mBlueOf(colour));
}
inline TColor FromWxColour(const wxColour& colour)
{
    return mRGB(colour.Red(), colour.Green(), colour.Blue());
}
inline wxRect ToWxRect(const TRect& rect)
{
    return wxRect(rect.left, rect.top, rect.mWidth(), rect.mHeight());
}
inline TRect FromWxRect(const wxRect& rect)
{
    return TRect::mFromSize(rect.x, rect.y, rect.width, rect.height);
}

// The layer's key code for a key of the toolkit; 0 for keys it does not
// name.
int KeyFromWx(int wxKey);
// The digit written on a key of the keypad, 0 to 9, whether Num Lock makes
// it that digit or an arrow, a page key, Home, End or Insert; -1 for the
// other keys.
int KeypadDigitOf(int wxKey);
unsigned ModifiersOf(const wxKeyboardState& state);

// The toolkit's font for a font of the layer; no height gives the size of
// the interface font, no face its family.
wxFont ToWxFont(const TFont& font);
// The family drawn for a face the program asks for. The classic faces
// ("Arial", "Times New Roman", "Courier New") are not on a Linux desktop,
// where the font configuration would stand in whatever happens to be
// installed, and so change from one machine or run to the next: they are
// drawn in the DejaVu family the program installs with itself.
std::string DesktopFace(const std::string& face);

// The picture as the toolkit's image, with its transparency when it has any.
wxImage ToWxImage(const CBitmap& bitmap);
// The picture for drawing, with its transparency; converted pictures are
// kept while they do not change.
wxBitmap ToWxBitmap(const CBitmap& bitmap);
CBitmap FromWxImage(const wxImage& image);

// The native window of a window of the program, or none.
wxWindow* NativeOf(const CWindowBase* window);
// The top-level native window to own a dialog or message box: the owner's,
// else the main window's.
wxWindow* OwnerOf(const CWindowBase* owner);
// The shown windows the top-level window owns (the bidding box, the
// explanation windows, their own dialogs) come back above it, in the order
// they were made. Without a window manager nothing else keeps them there:
// a window raised over them would hide them for good.
void RaiseOwnedWindows(wxWindow* owner);
// Soon, once the toolkit is done with the event that raised the owner.
void RaiseOwnedWindowsLater(wxWindow* owner);
// Raises the top-level window above other programs' windows and gives it
// the keyboard at another program's request: the window manager takes the
// X server's time now as the time of the user's last action in this
// program, so that the window, and the windows it opens next (a question
// about the request), are not held behind the program the user was in.
void PresentFromElsewhere(wxWindow* top);
// Takes the top-level window off the screen as the toolkit's hide does,
// also where the toolkit has it hidden already: a window hidden before the
// window manager had mapped it is mapped by the manager all the same.
void WithdrawFromScreen(wxWindow* top);
// The top-level window has a control that takes its keys: the desktop
// library's focus widget in it, and enabled. Without one the keys typed in
// the window go to nobody, and the first is spent on moving the focus (the
// control that had them was disabled or hidden, none was given them yet).
bool HasKeyTaker(wxWindow* top);
// A control of the top-level window takes its keys, the first that can,
// where none does; where every control is disabled, the window's client
// area takes them (its key handler gets them all).
void GiveKeysToAControl(wxWindow* top);
// After a control of the top-level window was disabled or hidden: where
// none of its controls holds its keys now, one that can takes them, else
// the client area (see GiveKeysToAControl). In a window that is not the
// active one only the holder it will give the keys to once active changes.
void KeepKeysInWindow(wxWindow* top);
// The control takes the keys again as the user left it: a single-line
// edit keeps its caret and its selection, which the toolkit would replace
// by the whole text as the edit takes the keys.
void GiveKeysBackTo(wxWindow* control);

// A dialog not shown yet is made as wide as its caption needs beside the
// title bar's buttons: the window manager shortens a caption the title bar
// has no room for in its middle ("Select ...vention").
void FitCaption(wxTopLevelWindow* dialog);

} // namespace NWx
