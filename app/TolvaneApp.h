#pragma once

// DRAV's application: start-up, the single running instance, and the
// hand-over of a later start's request to it.
//
// A start ends in one of four ways: "exit" (in any case of letters, which
// QEL passes when it closes) only notes that QEL is not running; a start
// while another DRAV runs hands its argument to that one; a screen too
// small for the table is refused; otherwise this start is the running
// instance and opens its window. A first run without an argument welcomes
// the user and asks for the 1NT range.

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CTolvane15Doc;
class CMainFrame;
class CTolvaneView;

class CTolvane15App {
public:
    // The name of the program's settings file and running-instance lock.
    static constexpr const char* kProgramName = "DRAV";
    static constexpr const char* kWelcomeCaption = "Welcome";
    static constexpr const char* kWelcomeText =
        "Welcome to Dravell!\n\nAs this is the first time you are running the program, we need to ask whether your "
        "1NT opening range shows 15 to 17 points or 16 to 18 points.\n\nYou will not see this message or be asked "
        "for your 1NT range again unless you reinstall the program. However, your selection is not binding and you "
        "will be able to change your 1NT range later if you choose to do so.";
    // A command line that is neither a request number nor "exit" is
    // refused with this line on standard error and this exit code, before
    // anything is handed to a running instance.
    static constexpr const char* kUsage = "usage: drav [REQUEST-NUMBER | exit]\n";
    static constexpr int kUsageExitCode = 2;
    static constexpr const char* kTransferQuestion =
        "Dravell has received a request to transfer from your current practice session to a new practice "
        "session. Would you like to begin the new practice session?";

    // The store and the instance outlive the application; the program
    // folder holds the data files.
    CTolvane15App(CSettingsStore& store, CSingleInstance& instance, std::filesystem::path programDirectory);
    // Ends the program's objects; the document's settings save themselves.
    ~CTolvane15App();
    CTolvane15App(const CTolvane15App&) = delete;
    CTolvane15App& operator=(const CTolvane15App&) = delete;

    // The start with the command line's arguments (the program's name left
    // out). True: the window is open and the event loop is to run; false:
    // the program ends with mExitCode.
    bool InitInstance(const std::vector<std::string>& arguments);
    // At most one argument: a request number (decimal digits) or "exit".
    static bool mArgumentsAccepted(const std::vector<std::string>& arguments);
    int mExitCode() const { return m_exitCode; }

    // The running instance: a later start's argument has arrived.
    void mOnAnotherInstance(const std::string& argument);

    CTolvane15Doc* mDoc() const { return m_doc.get(); }
    CMainFrame* mFrame() const { return m_frame.get(); }
    CTolvaneView* mView() const { return m_view.get(); }
    // A program that must end at once (its window waits for the engine)
    // saves the settings the document saves when it ends.
    void mSaveAtOnce();

private:
    // The request of a command line: its value when it is a request number
    // (decimal digits, no sign, within an int); none otherwise.
    static std::optional<int> mRequestValue(const std::string& argument);
    // DRAV raises its window and takes the keyboard, so that what a
    // request brings (its question, the practice sheet) is seen.
    void mComeToFront();
    void mShowWelcome();

    CSettingsStore& m_store;
    CSingleInstance& m_instance;
    std::filesystem::path m_programDirectory;
    int m_exitCode = 0;
    int m_watched = -1;
    std::unique_ptr<CTolvane15Doc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CTolvaneView> m_view;
};
