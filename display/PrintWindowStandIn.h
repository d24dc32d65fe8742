#pragma once

class CWindowBase;

// StandIn for printing a window's picture on one page (the Print buttons of
// the score and result dialogs), until window printing is built. It prints
// nothing and tells the user so.
namespace CPrintWindowStandIn {

void mPrintWindowImage(CWindowBase& window);

} // namespace CPrintWindowStandIn
