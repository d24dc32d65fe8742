#pragma once

// Starting another program: the two programs hand the user over to each
// other by starting the sibling executable from their own folder with one
// argument. The program is run directly from an argument vector, never
// through a shell, so no argument can change what runs. A program that
// cannot be started (missing, not executable, not a program) is reported
// as a failure with the reason.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

struct TLaunchResult {
    bool m_started = false;
    pid_t m_pid = -1;
    std::string m_error; // why it did not start; empty when it did
};

class CProcess {
public:
    // Runs the program with the arguments (argv[0] is the program's path),
    // in the working folder when one is given, with this program's
    // environment and a clear signal mask.
    static TLaunchResult mLaunch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& workingFolder = {});

    // mLaunch of the program of that name in this program's own folder,
    // which is also its working folder; the child is left to run on its own
    // (mDetach).
    static TLaunchResult mLaunchSibling(const std::string& name, const std::vector<std::string>& arguments);

    // Waits for a launched child; its exit code, 128 + the signal that
    // ended it, or -1 when it cannot be waited for.
    static int mWait(pid_t pid);

    // Lets the child run on after this program, reaped in the background
    // when it ends so that it never lingers as a zombie.
    static void mDetach(pid_t pid);
};
