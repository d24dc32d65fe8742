// QEL, the lesson-book program: its start on the desktop.
//
// One argument, as the practice program hands the user over: "15" or "16"
// (the 1NT range), "15-" or "16-" with a book and page ("15-Book.qel-page"),
// "15F"/"16F"/"15f"/"16f", or a book name; anything else is refused with a
// usage line, before the toolkit starts or a running QEL hears of it. For
// the desktop smoke test the environment variable QEL_SCREENSHOT may name a
// PNG file: once the main window has shown and painted, its picture is
// saved there.

#include "lessonbook/QELCommandLine.h"
#include "lessonbook/views/QELApp.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/wx/WxApplication.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (!CQELCommandLine::mIsAccepted(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(CQELCommandLine::kUsage, stderr);
        return CQELCommandLine::kUsageExitCode;
    }
    return CWx::mRunApplication<CQELApp>(argc, argv, {"qel", "QEL", "QEL_SCREENSHOT"});
}
