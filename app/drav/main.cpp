// DRAV, the convention-practice program: its start on the desktop.
//
// One argument: a practice request number, or "exit" (QEL's note that it has
// closed). For the desktop smoke test the environment variable
// DRAV_SCREENSHOT may name a PNG file: once the main window has shown and
// painted, its picture is saved there.

#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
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

void SaveScreenshot(CMainFrame& frame, const std::string& file)
{
    if (!CWx::mSaveWindowImage(frame, file))
        std::fprintf(stderr, "drav: no picture of the main window could be saved in %s\n", file.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::filesystem::path folder;
    try {
        folder = CPath::mProgramDirectory();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drav: %s\n", e.what());
        return 1;
    }
    CSettingsStore store = CSettingsStore::mForProgram(CTolvane15App::kProgramName);
    CSingleInstance instance(CTolvane15App::kProgramName);
    std::unique_ptr<CTolvane15App> app;
    const char* screenshot = std::getenv("DRAV_SCREENSHOT");
    CUi::mSetAppTitle("Dravell");

    // The toolkit gets the program's name only: the argument is DRAV's own.
    int toolkitArgc = 1;
    return CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            app = std::make_unique<CTolvane15App>(store, instance, folder);
            if (!app->InitInstance(arguments)) {
                backend.mQuit(app->mExitCode());
                app.reset();
                return false;
            }
            // Logging out or `kill` closes DRAV as its close box does.
            CEndRequest::mInstall([&app] {
                if (app && app->mFrame() != nullptr && app->mFrame()->mHasWindow())
                    app->mFrame()->mNativeClose();
            });
            if (screenshot != nullptr && *screenshot != '\0') {
                const std::string file = screenshot;
                CWx::mRunLater(kScreenshotDelayMs, [&app, file] {
                    if (app && app->mFrame() != nullptr)
                        SaveScreenshot(*app->mFrame(), file);
                });
            }
            return true;
        },
        [&app] {
            CEndRequest::mRemove();
            app.reset();
        });
}
