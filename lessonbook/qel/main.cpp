// QEL, the lesson-book program: its start on the desktop.
//
// One argument, as the practice program hands the user over: "15" or "16"
// (the 1NT range), "15-" or "16-" with a book and page ("15-Book.qel-page"),
// "15F"/"16F"/"15f"/"16f", or a book name. For the desktop smoke test the
// environment variable QEL_SCREENSHOT may name a PNG file: once the main
// window has shown and painted, its picture is saved there.

#include "lessonbook/views/QELApp.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/Path.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"
#include "platform/wx/WxProgram.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenshotDelayMs = 1500;

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::filesystem::path folder;
    try {
        folder = CPath::mProgramDirectory();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qel: %s\n", e.what());
        return 1;
    }
    CSettingsStore store = CSettingsStore::mForProgram(CQELApp::kProgramName);
    CSingleInstance instance(CQELApp::kProgramName);
    std::unique_ptr<CQELApp> app;
    const char* screenshot = std::getenv("QEL_SCREENSHOT");
    CUi::mSetAppTitle("QEL");

    // The toolkit gets the program's name only: the argument is QEL's own.
    int toolkitArgc = 1;
    return CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            app = std::make_unique<CQELApp>(store, instance, folder);
            if (!app->InitInstance(arguments)) {
                backend.mQuit(app->mExitCode());
                app.reset();
                return false;
            }
            // Logging out or `kill` closes QEL as its close box does.
            CEndRequest::mInstall([&app] {
                if (app && app->mFrame() != nullptr && app->mFrame()->mHasWindow())
                    app->mFrame()->mNativeClose();
            });
            if (screenshot != nullptr && *screenshot != '\0') {
                const std::string file = screenshot;
                CWx::mRunLater(kScreenshotDelayMs, [&app, file] {
                    if (app && app->mFrame() != nullptr && !CWx::mSaveWindowImage(*app->mFrame(), file))
                        std::fprintf(stderr, "qel: no picture of the main window could be saved in %s\n",
                                     file.c_str());
                });
            }
            return true;
        },
        [&app] {
            CEndRequest::mRemove();
            app.reset();
        });
}
