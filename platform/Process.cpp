/*
 * Starts other programs with posix_spawn and collects their exit status with waitpid. A failed
 * launch comes back as text in the result. A successful one gives a pid that stays a zombie after
 * it ends until something waits for it, and that can be done only once. mLaunchSibling passes its
 * child to mDetach itself, so its caller must not wait for that pid.
 */
#include "platform/Process.h"

#include "platform/Path.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// posix_spawn attributes and file actions, destroyed on every path.
class CSpawnSetup {
public:
    CSpawnSetup()
    {
        ::posix_spawnattr_init(&m_attributes);
        ::posix_spawn_file_actions_init(&m_actions);
    }
    ~CSpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&m_actions);
        ::posix_spawnattr_destroy(&m_attributes);
    }
    // A copy would destroy the same attributes and actions twice.
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

} // namespace

TLaunchResult CProcess::mLaunch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const std::filesystem::path& workingFolder)
{
    TLaunchResult result;
    std::string programText = program.string();
    std::vector<std::string> argv{programText};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // By reference, because the pointers lead into the strings of argv, which must stay unchanged
    // until posix_spawn returns.
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    CSpawnSetup setup;
    // The child starts with no blocked signals and default handlers, whatever
    // this program blocks or catches.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&setup.m_attributes, &none);
    ::posix_spawnattr_setsigdefault(&setup.m_attributes, &all);
    ::posix_spawnattr_setflags(&setup.m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The folder changes before the program is run, so a relative program path is looked up from
    // workingFolder.
    if (!workingFolder.empty())
        ::posix_spawn_file_actions_addchdir_np(&setup.m_actions, workingFolder.c_str());

    pid_t pid = -1;
    // The error is the return value, not errno.
    int error = ::posix_spawn(&pid, programText.c_str(), &setup.m_actions, &setup.m_attributes, pointers.data(),
                              environ);
    if (error != 0) {
        result.m_error = "cannot start " + programText + ": " + std::strerror(error);
        return result;
    }
    result.m_started = true;
    result.m_pid = pid;
    return result;
}

TLaunchResult CProcess::mLaunchSibling(const std::string& name, const std::vector<std::string>& arguments)
{
    TLaunchResult result;
    // Checked before the join, since folder / name drops the folder when name is an absolute path.
    if (!CPath::mIsPlainName(name)) {
        result.m_error = "cannot start \"" + name + "\": not a program name";
        return result;
    }
    std::filesystem::path folder;
    try {
        folder = CPath::mProgramDirectory();
    } catch (const std::exception& e) {
        result.m_error = "cannot start " + name + ": " + e.what();
        return result;
    }
    result = mLaunch(folder / name, arguments, folder);
    if (result.m_started)
        mDetach(result.m_pid);
    return result;
}

int CProcess::mWait(pid_t pid)
{
    int status = 0;
    pid_t done;
    // A signal handler may interrupt the wait, which is then taken up again.
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by SIGKILL (9) gives 137, the same as one that exits with 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

void CProcess::mDetach(pid_t pid)
{
    // The pid is captured by value because the thread outlives this call.
    std::thread([pid] { mWait(pid); }).detach();
}
