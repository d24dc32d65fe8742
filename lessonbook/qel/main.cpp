// QEL, the lesson-book program: its start on the desktop.
//
// One argument, as the practice program hands the user over: "15" or "16"
// (the 1NT range), "15-" or "16-" with a book and page ("15-Book.qel-page"),
// "15F"/"16F"/"15f"/"16f", or a book name. For the desktop smoke test the
// environment variable QEL_SCREENSHOT may name a PNG file: once the main
// window has shown and painted, its picture is saved there.

#include "lessonbook/views/QELApp.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/wx/WxApplication.h"

int main(int argc, char** argv)
{
    return CWx::mRunApplication<CQELApp>(argc, argv, {"qel", "QEL", "QEL_SCREENSHOT"});
}
