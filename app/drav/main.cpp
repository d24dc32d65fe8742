// DRAV, the convention-practice program: its start on the desktop.
//
// One argument: a practice request number, or "exit" (QEL's note that it has
// closed). For the desktop smoke test the environment variable
// DRAV_SCREENSHOT may name a PNG file: once the main window has shown and
// painted, its picture is saved there.

#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "platform/wx/WxApplication.h"

int main(int argc, char** argv)
{
    return CWx::mRunApplication<CTolvane15App>(argc, argv, {"drav", "Dravell", "DRAV_SCREENSHOT"});
}
