#include "app/TolvaneApp.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/AsciiText.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "settings/GuiSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char* kControl = "Control";
constexpr const char* kSettings = "Settings";

} // namespace

CTolvane15App::CTolvane15App(CSettingsStore& store, CSingleInstance& instance, std::filesystem::path programDirectory)
    : m_store(store), m_instance(instance), m_programDirectory(std::move(programDirectory))
{
}

CTolvane15App::~CTolvane15App()
{
    if (m_watched >= 0 && CUi::mHasBackend())
        CUi::mBackend().mUnwatchInput(m_watched);
    if (m_frame)
        m_frame->mDestroyWindow();
    m_view.reset();
    m_frame.reset();
    m_doc.reset();
}

std::optional<int> CTolvane15App::mRequestValue(const std::string& argument)
{
    if (argument.empty() || argument.size() > 9 ||
        !std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(argument);
}

bool CTolvane15App::mArgumentsAccepted(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return true;
    return arguments.size() == 1 &&
           (CUt::mEqualIgnoringAsciiCase(arguments.front(), "exit") || mRequestValue(arguments.front()).has_value());
}

bool CTolvane15App::InitInstance(const std::vector<std::string>& arguments)
{
    // A command line that is no request is refused before a running
    // instance hears of it.
    if (!mArgumentsAccepted(arguments)) {
        std::fputs(kUsage, stderr);
        m_exitCode = kUsageExitCode;
        return false;
    }
    const std::string argument = arguments.empty() ? std::string() : arguments.front();
    if (CUt::mEqualIgnoringAsciiCase(argument, "exit")) {
        m_store.mWriteInt(kControl, "QEL is not running", 1);
        return false;
    }

    switch (m_instance.mStart()) {
    case CSingleInstance::kAnotherRuns:
        m_store.mWriteString(kControl, "CmdLineArgument", argument);
        if (!m_instance.mSendToRunning({argument})) {
            std::fprintf(stderr, "drav: another Dravell runs but does not answer: %s\n",
                         m_instance.mLastError().c_str());
            m_exitCode = 1;
        }
        return false;
    case CSingleInstance::kFailed:
        // Without the lock this start cannot tell whether another runs; it
        // runs all the same rather than not at all.
        std::fprintf(stderr, "drav: %s\n", m_instance.mLastError().c_str());
        break;
    case CSingleInstance::kFirst:
        m_watched = m_instance.mDescriptor();
        CUi::mBackend().mWatchInput(m_watched, [this] {
            m_instance.mReceivePending([this](const std::vector<std::string>& fields) {
                mOnAnotherInstance(fields.empty() ? std::string() : fields.front());
            });
        });
        break;
    }

    IUiBackend& ui = CUi::mBackend();
    const TSize screen = ui.mScreenSize();
    if (CGuiSettings::mIsScreenTooNarrow(screen.cx)) {
        CUi::mAppMessageBox(CUt::mLoadString(CGuiSettings::kSmallScreenStringId), MB_OK | MB_ICONSTOP);
        m_exitCode = CGuiSettings::kSmallScreenExitCode;
        return false;
    }
    const TRect work = ui.mWorkArea();
    const TScreenMetrics metrics{screen.cx, screen.cy, work.mWidth(), work.mHeight()};

    m_doc = std::make_unique<CTolvane15Doc>(m_store, metrics, m_programDirectory);
    m_frame = std::make_unique<CMainFrame>();
    m_view = std::make_unique<CTolvaneView>();
    if (!m_frame->mCreate(*m_doc, *m_view)) {
        std::fprintf(stderr, "drav: the main window could not be created\n");
        m_exitCode = 1;
        return false;
    }
    CUi::mSetMainWindow(m_frame.get());
    m_view->OnInitialUpdate();
    m_doc->OnNewDocument();
    // The first write of the start tells whether the settings can be saved;
    // a failure told now is not told again when the save at the end fails
    // alike.
    m_store.mWriteString(kControl, "MainWndHwnd", std::to_string(static_cast<long>(::getpid())));
    const std::string settingsFailure = m_frame->mSettingsFailureNotice().mAtStart(m_store.mLastError());
    // The window shows before the first run's questions, so they stand over
    // it.
    m_frame->ActivateFrame();
    // A damaged settings file was set aside while the settings were read.
    if (const std::string notice = m_store.mTakeNotice(); !notice.empty())
        CUi::mAppMessageBox(notice, MB_OK | MB_ICONEXCLAMATION, m_frame.get());
    // So were values that could not be used.
    if (const std::string notice = m_doc->mTakeResetSettingsNotice(); !notice.empty())
        CUi::mAppMessageBox(notice, MB_OK | MB_ICONEXCLAMATION, m_frame.get());
    // Settings that cannot be written are told at once: nothing chosen from
    // now on would be kept.
    if (!settingsFailure.empty())
        CUi::mAppMessageBox(settingsFailure, MB_OK | MB_ICONEXCLAMATION, m_frame.get());

    if (!argument.empty()) {
        m_frame->m_practiceRequest = *mRequestValue(argument);
        m_doc->m_pGameSettings->m_mode = 2;
        m_doc->m_pGameSettings->m_gameKind = CGameSettings::kConventionPractice;
        m_doc->m_pGuiSettings->m_repaintAll = true;
        m_doc->SetModifiedFlag(true);
        m_frame->mPostCommand(NCmd::StartConventionPractice);
    } else if (m_store.mGetInt(kSettings, "IsInitialRun", 1) != 0) {
        m_store.mWriteInt(kSettings, "IsInitialRun", 0);
        mShowWelcome();
        m_frame->mPostCommand(NCmd::Set1NTRange);
    }
    return true;
}

void CTolvane15App::mSaveAtOnce()
{
    if (!m_doc)
        return;
    if (m_frame)
        m_frame->mPutBackGameSettingsAtOnce();
    m_doc->m_pGuiSettings->mSaveOnExit();
    m_doc->m_pGameSettings->mSaveOnExit();
}

void CTolvane15App::mShowWelcome()
{
    TMessageBoxRequest welcome;
    welcome.m_text = kWelcomeText;
    welcome.m_caption = kWelcomeCaption;
    welcome.m_flags = MB_OK | MB_ICONINFORMATION;
    welcome.m_buttonTexts = {"OK"};
    welcome.m_noSound = true;
    CUi::mMessageBox(welcome, m_frame.get());
}

void CTolvane15App::mComeToFront()
{
    CMainFrame& frame = *m_frame;
    if (frame.mShowState() == EShowState::Minimised)
        frame.mSetShowState(EShowState::Normal);
    frame.mTakeForeground();
}

void CTolvane15App::mOnAnotherInstance(const std::string& argument)
{
    if (!m_frame || !m_doc)
        return;
    CMainFrame& frame = *m_frame;
    if (argument.empty()) {
        frame.m_practiceRequest = -1;
        mComeToFront();
        return;
    }
    // Only a request number is a request: anything else (which a start
    // refuses before handing it over) leaves the running program as it is.
    const std::optional<int> request = mRequestValue(argument);
    if (!request)
        return;
    // The window comes to the front first, so that the question, or the
    // practice sheet, is seen; or what holds the request back, when a
    // window of the program runs.
    mComeToFront();
    frame.mPracticeRequested(*request);
}
