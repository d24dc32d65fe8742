/*
 * Puts up a message over the given window and returns without printing.
 */
#include "display/PrintWindowStandIn.h"

#include "platform/ui/MessageBox.h"

void CPrintWindowStandIn::mPrintWindowImage(CWindowBase& window)
{
    CUi::mAppMessageBox("Printing this window is not available yet.", MB_OK | MB_ICONINFORMATION, &window);
}
