// DRAV, the convention-practice program: its start on the desktop.
//
// One argument: a practice request number, or "exit" (QEL's note that it has
// closed); anything else is refused with a usage line, before the toolkit
// starts or a running DRAV hears of it. For the desktop smoke test the
// environment variable DRAV_SCREENSHOT may name a PNG file: once the main
// window has shown and painted, its picture is saved there.

#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "platform/wx/WxApplication.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (!CTolvane15App::mArgumentsAccepted(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(CTolvane15App::kUsage, stderr);
        return CTolvane15App::kUsageExitCode;
    }
    return CWx::mRunApplication<CTolvane15App>(argc, argv, {"drav", "Dravell", "DRAV_SCREENSHOT"});
}
