#pragma once

// Results of dialogs and message boxes, the buttons that give them, and the
// keys of the keyboard as the windows of the program see them.

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Results of a wizard and the ids of its buttons.
constexpr int ID_WIZBACK = 12323;
constexpr int ID_WIZNEXT = 12324;
constexpr int ID_WIZFINISH = 12325;

// Notification codes that come with a control's command.
namespace NNotify {
constexpr int Clicked = 0;       // a button was pressed
constexpr int Change = 0x0300;   // an edit's text changed
constexpr int SelChange = 1;     // a list or combo box selection changed
constexpr int DblClk = 2;        // an item of a list box was double-clicked
constexpr int Scroll = 0x0400;   // a slider moved
// Report lists (the row and key concerned: CDialogBase::mListEvent).
constexpr int ItemClick = 0x0500; // a click in the list, on a row or below the last
constexpr int BeginDrag = 0x0501; // a row was dragged
constexpr int KeyDown = 0x0502;   // a key went down while the list had the keyboard
} // namespace NNotify

// Key codes: the letters and digits as their upper-case characters, the
// others by these names.
namespace NKey {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Snapshot = 0x2C; // Print Screen
constexpr int Numpad0 = 0x60; // the keypad's digits 0 .. 9 follow in order
constexpr int Add = 0x6B;      // keypad +
constexpr int Subtract = 0x6D; // keypad -
constexpr int Decimal = 0x6E;  // keypad .
constexpr int Comma = 0xBC;
constexpr int Period = 0xBE;
constexpr int F1 = 0x70; // F1 .. F12 follow in order
constexpr int F2 = F1 + 1;
constexpr int F3 = F1 + 2;
constexpr int F4 = F1 + 3;
constexpr int F5 = F1 + 4;
constexpr int F6 = F1 + 5;
constexpr int F7 = F1 + 6;
constexpr int F8 = F1 + 7;
constexpr int F9 = F1 + 8;
constexpr int F10 = F1 + 9;
constexpr int F11 = F1 + 10;
constexpr int F12 = F1 + 11;
} // namespace NKey

// Modifier keys held with a key or a mouse button.
namespace NModifier {
constexpr unsigned None = 0;
constexpr unsigned Shift = 1;
constexpr unsigned Control = 2;
constexpr unsigned Alt = 4;
} // namespace NModifier

// The id of labels and frames that nothing addresses.
constexpr int IDC_STATIC = -1;
