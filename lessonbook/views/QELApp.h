#pragma once

// QEL's start: the command line (see CQELCommandLine), the 1NT range it
// names, the single running instance and the hand-over of a later start's
// request to it.
//
// A start that names a range writes it first. Then:
//   - another QEL runs: this start sends it the book and page (the range
//     flags "15F" and so on stand in the book) and ends;
//   - "15F", "16F", "15f" or "16f" with no QEL running: the start ends at
//     once, with exit code 0 and no window;
//   - otherwise this start is the running instance: the table of contents
//     opens, then the book and page asked for (page 1 of a book opened
//     without a page). Started without an argument, it takes the range of
//     the practice program's saved profile.

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CQELMainFrame;

class CQELApp {
public:
    // The name of the settings file and of the running-instance lock.
    static constexpr const char* kProgramName = "QEL";
    // The profile the practice program saves its North-South conventions
    // in, in the program folder's profiles.
    static constexpr const char* kPracticeProfile = "DRAV_Profile";

    // The range of the practice program's saved profile ("15-17" or
    // "16-18"); "15-17" when there is none or it cannot be read.
    static std::string mRangeOfPracticeProfile(const std::filesystem::path& programDirectory);

    CQELApp(CSettingsStore& store, CSingleInstance& instance, std::filesystem::path programDirectory);
    ~CQELApp();
    CQELApp(const CQELApp&) = delete;
    CQELApp& operator=(const CQELApp&) = delete;

    // True: the window is open and the event loop is to run; false: the
    // program ends with mExitCode.
    bool InitInstance(const std::vector<std::string>& arguments);
    int mExitCode() const { return m_exitCode; }

    // The running instance: a later start's book and page have arrived.
    void mOnAnotherInstance(const std::vector<std::string>& fields);

    CQELMainFrame* mFrame() const { return m_frame.get(); }
    // A program that must end at once saves what its close saves.
    void mSaveAtOnce();

private:
    CSettingsStore& m_store;
    CSingleInstance& m_instance;
    std::filesystem::path m_programDirectory;
    int m_exitCode = 0;
    int m_watched = -1;
    std::unique_ptr<CQELMainFrame> m_frame;
};
