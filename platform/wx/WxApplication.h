#pragma once

// The start of a desktop application on the toolkit, one for DRAV and QEL:
// the program folder, the program's settings store and single instance, the
// application object built and started with the command line, the end
// request (logging out, `kill`) and, for the desktop smoke tests, a picture
// of the main window saved once it has shown and painted when the
// screenshot variable names a file.
//
// The end request is watched before the application starts, so that it
// also ends a start-up that waits on a question. Its open windows close as
// Cancel (CEndRequest); once the start is over and the interface thread is
// back in its main loop, the main window closes as its close box does,
// which saves the settings. A program that has not ended a second after
// the request (its main window waits for the engine) saves its settings at
// once (mSaveAtOnce) and ends there.
//
// TApp has kProgramName, a constructor (settings store, single instance,
// program folder), InitInstance(arguments), mExitCode(), mFrame() (the
// main window, or null) and mSaveAtOnce().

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

namespace CWx {

// How long an ending program has to close its main window before it saves
// its settings at once and ends there.
constexpr int kEndDeadlineMs = 700;
// How often the ending program looks whether it can close its main window.
constexpr int kEndPollMs = 20;

// Closes the main window once the start is over and no modal window is
// open; until then it looks again.
template <class TApp>
void mCloseWhenUnwound(std::unique_ptr<TApp>& app, const bool& started)
{
    if (!started || CEndRequest::mOpenModalWindows() > 0) {
        mRunLater(kEndPollMs, [&app, &started] { mCloseWhenUnwound(app, started); });
        return;
    }
    if (app && app->mFrame() != nullptr && app->mFrame()->mHasWindow())
        app->mFrame()->mNativeClose();
}

struct TApplicationNames {
    const char* m_command;           // in messages on standard error: "drav"
    const char* m_title;             // the toolkit's application title
    const char* m_screenshotVariable;
};

template <class TApp>
int mRunApplication(int argc, char** argv, const TApplicationNames& names)
{
    constexpr int kScreenshotDelayMs = 1500;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::filesystem::path folder;
    try {
        folder = CPath::mProgramDirectory();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", names.m_command, e.what());
        return 1;
    }
    CSettingsStore store = CSettingsStore::mForProgram(TApp::kProgramName);
    CSingleInstance instance(TApp::kProgramName);
    std::unique_ptr<TApp> app;
    bool started = false;
    const char* screenshot = std::getenv(names.m_screenshotVariable);
    CUi::mSetAppTitle(names.m_title);

    // The toolkit gets the program's name only: the argument is the
    // application's own.
    int toolkitArgc = 1;
    return mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            CEndRequest::mInstall([&app, &started] {
                mRunLater(kEndDeadlineMs, [&app] {
                    if (app)
                        app->mSaveAtOnce();
                    std::_Exit(0);
                });
                mCloseWhenUnwound(app, started);
            });
            app = std::make_unique<TApp>(store, instance, folder);
            if (!app->InitInstance(arguments)) {
                backend.mQuit(app->mExitCode());
                CEndRequest::mRemove();
                app.reset();
                return false;
            }
            started = true;
            if (screenshot != nullptr && *screenshot != '\0') {
                const std::string file = screenshot;
                const std::string command = names.m_command;
                mRunLater(kScreenshotDelayMs, [&app, file, command] {
                    if (app && app->mFrame() != nullptr && !mSaveWindowImage(*app->mFrame(), file))
                        std::fprintf(stderr, "%s: no picture of the main window could be saved in %s\n",
                                     command.c_str(), file.c_str());
                });
            }
            return true;
        },
        [&app] {
            CEndRequest::mRemove();
            app.reset();
        });
}

} // namespace CWx
