#include "lessonbook/views/QELApp.h"

#include "lessonbook/NTRange.h"
#include "lessonbook/QELCommandLine.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "settings/PairProfileFiles.h"

#include <cstdio>

CQELApp::CQELApp(CSettingsStore& store, CSingleInstance& instance, std::filesystem::path programDirectory)
    : m_store(store), m_instance(instance), m_programDirectory(std::move(programDirectory))
{
}

CQELApp::~CQELApp()
{
    if (m_watched >= 0 && CUi::mHasBackend())
        CUi::mBackend().mUnwatchInput(m_watched);
    if (m_frame)
        m_frame->mDestroyWindow();
    m_frame.reset();
}

bool CQELApp::InitInstance(const std::vector<std::string>& arguments)
{
    // A command line of no known form is refused before a running QEL
    // hears of it or the range is written.
    if (!CQELCommandLine::mIsAccepted(arguments)) {
        std::fputs(CQELCommandLine::kUsage, stderr);
        m_exitCode = CQELCommandLine::kUsageExitCode;
        return false;
    }
    const std::string argument = arguments.empty() ? std::string() : arguments.front();
    // A book file opened from the file manager comes by its path.
    const bool userBook = CQELDoc::mIsUserBookPath(argument);
    TQELRequest request;
    if (userBook)
        request.m_book = std::filesystem::absolute(argument).lexically_normal().string();
    else
        request = CQELCommandLine::mParse(argument);
    // A write of the start that fails is told once the window stands (the
    // reason of the first one).
    std::string settingsFailure;
    if (request.m_range && !m_store.mWriteString(kSettingsSection, kNTRangeValue, *request.m_range))
        settingsFailure = m_store.mLastError();

    switch (m_instance.mStart()) {
    case CSingleInstance::kAnotherRuns:
        if (!m_instance.mSendToRunning({request.m_book, request.m_anchor})) {
            std::fprintf(stderr, "qel: another QEL runs but does not answer: %s\n", m_instance.mLastError().c_str());
            m_exitCode = 1;
        }
        return false;
    case CSingleInstance::kFailed:
        // Without the lock this start cannot tell whether another runs; it
        // runs all the same rather than not at all.
        std::fprintf(stderr, "qel: %s\n", m_instance.mLastError().c_str());
        break;
    case CSingleInstance::kFirst:
        m_watched = m_instance.mDescriptor();
        CUi::mBackend().mWatchInput(m_watched, [this] {
            m_instance.mReceivePending([this](const std::vector<std::string>& fields) { mOnAnotherInstance(fields); });
        });
        break;
    }
    // A range flag with no QEL running has nothing more to do.
    if (CQELCommandLine::mIsRangeFlag(request.m_book))
        return false;
    // Started on its own, QEL reads the lessons with the range of the
    // practice program's saved profile.
    if (argument.empty() || userBook) {
        const std::string range = mRangeOfPracticeProfile(m_programDirectory);
        if (!m_store.mWriteString(kSettingsSection, kNTRangeValue, range) && settingsFailure.empty())
            settingsFailure = m_store.mLastError();
    }

    m_frame = std::make_unique<CQELMainFrame>(m_store, m_programDirectory);
    if (!m_frame->mCreate()) {
        std::fprintf(stderr, "qel: the main window could not be created\n");
        m_exitCode = 1;
        return false;
    }
    CUi::mSetMainWindow(m_frame.get());
    CQELDoc& doc = m_frame->mDoc();
    if (userBook) {
        m_frame->mOpenBookFile(request.m_book);
    } else if (!request.m_book.empty()) {
        doc.mOpenBook(request.m_book, request.m_anchor);
        if (request.m_anchor.empty())
            doc.mSetCurrentPage(doc.mPageCount() > 1 ? 1 : 0);
    }
    m_frame->mLayoutCurrentPage(false);
    m_frame->mActivate();
    // A damaged settings file was set aside while the settings were read.
    if (const std::string notice = m_store.mTakeNotice(); !notice.empty())
        CUi::mAppMessageBox(notice, MB_OK | MB_ICONEXCLAMATION, m_frame.get());
    // Settings that cannot be written are told at once: nothing chosen from
    // now on would be kept. The close does not tell it again.
    if (const std::string text = m_frame->mSettingsFailureNotice().mAtStart(settingsFailure); !text.empty())
        CUi::mAppMessageBox(text, MB_OK | MB_ICONEXCLAMATION, m_frame.get());
    return true;
}

std::string CQELApp::mRangeOfPracticeProfile(const std::filesystem::path& programDirectory)
{
    const auto file = CPairProfileFiles(programDirectory).mProfilePath(kPracticeProfile);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
        return std::string(kDefaultNTRange);
    CPairProfile profile;
    try {
        if (!profile.m_conventions.mReadFile(*file))
            return std::string(kDefaultNTRange);
    } catch (const std::exception&) {
        // A profile the practice program could not read either.
        return std::string(kDefaultNTRange);
    }
    return profile.mLessonRangeMinimum() == 15 ? "15-17" : "16-18";
}

void CQELApp::mSaveAtOnce()
{
    if (m_frame && m_frame->mHasWindow())
        m_frame->mSavePlacement();
}

void CQELApp::mOnAnotherInstance(const std::vector<std::string>& fields)
{
    if (!m_frame)
        return;
    m_frame->mOnTransferRequest(fields.size() > 0 ? fields[0] : std::string(),
                                fields.size() > 1 ? fields[1] : std::string());
}
