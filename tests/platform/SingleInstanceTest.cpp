/*
 * Runs several CSingleInstance objects against each other in a temporary folder to check that one
 * program name in one folder has one running instance at a time. The first mStart gives kFirst and
 * opens a socket; a later one gives kAnotherRuns, and its object passes its arguments on with
 * mSendToRunning. The messages wait until the first instance calls mReceivePending, which the
 * tests do through Receive. The remaining tests cover what an ended, crashed or still running
 * process leaves behind, malformed messages, a missing receiver and the choice of folder.
 */
#include "platform/SingleInstance.h"

#include "platform/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TFields = std::vector<std::string>;

// Everything that has arrived, in order.
std::vector<TFields> Receive(CSingleInstance& instance)
{
    std::vector<TFields> got;
    instance.mReceivePending([&got](const TFields& fields) { got.push_back(fields); });
    return got;
}

// Waits up to a second. A time-out makes poll return 0 and an error -1, so both count as not
// readable.
bool Readable(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 1000) == 1 && (entry.revents & POLLIN);
}

// What a crashed run leaves: the lock file (lock gone with the process) and
// a socket file that nobody listens on.
void LeaveStaleFiles(const CSingleInstance& instance)
{
    // Creates the lock file without locking it, so only its presence could mislead a new start.
    std::ofstream(instance.mLockFile()) << "";
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, instance.mSocketFile().c_str());
    // Binding creates the socket file and closing the descriptor does not remove it. Without a
    // listen call, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(SingleInstanceTest, SecondStartHandsItsArgumentToTheFirst)
{
    test::CTempDir dir;
    CSingleInstance first("DRAV", dir / "run");
    ASSERT_EQ(first.mStart(), CSingleInstance::kFirst) << first.mLastError();
    EXPECT_TRUE(Receive(first).empty());

    // The same name and the same folder make this a rival of the first; changing either gives a
    // separate instance.
    CSingleInstance second("DRAV", dir / "run");
    ASSERT_EQ(second.mStart(), CSingleInstance::kAnotherRuns);
    EXPECT_EQ(second.mDescriptor(), -1);
    // Sender and receiver share this thread, so the send has to succeed before the first instance
    // reads anything.
    ASSERT_TRUE(second.mSendToRunning({"12288"})) << second.mLastError();
    // An event loop watching the descriptor wakes up.
    EXPECT_TRUE(Readable(first.mDescriptor()));
    EXPECT_EQ(Receive(first), std::vector<TFields>{{"12288"}});

    // Several starts, several fields (a book and an anchor), empty and
    // non-ASCII fields: all arrive, in order.
    CSingleInstance third("DRAV", dir / "run");
    // Sending does not need mStart first. A message without fields still arrives, as an empty
    // list, and is not lost.
    ASSERT_TRUE(third.mSendToRunning({}));
    ASSERT_TRUE(third.mSendToRunning({"Stayman-Lesson.qel", "", "Réponse ♣"}));
    EXPECT_EQ(Receive(first), (std::vector<TFields>{{}, {"Stayman-Lesson.qel", "", "Réponse ♣"}}));

    // Another program has an instance of its own.
    CSingleInstance qel("QEL", dir / "run");
    EXPECT_EQ(qel.mStart(), CSingleInstance::kFirst);
}

TEST(SingleInstanceTest, EndedOrCrashedRunsNeverBlockANewStart)
{
    test::CTempDir dir;
    {
        CSingleInstance ended("DRAV", dir / "run");
        ASSERT_EQ(ended.mStart(), CSingleInstance::kFirst);
    }
    {
        CSingleInstance afterEnd("DRAV", dir / "run");
        EXPECT_EQ(afterEnd.mStart(), CSingleInstance::kFirst);
    }

    // A process that took the lock and died without cleaning up.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit skips the destructors, so the child cleans nothing up, as in a crash. Its exit
        // code carries the result, because a failed check in the child would not reach the
        // parent's test run.
        CSingleInstance crashing("DRAV", dir / "run2");
        ::_exit(crashing.mStart() == CSingleInstance::kFirst ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    CSingleInstance afterCrash("DRAV", dir / "run2");
    ASSERT_TRUE(std::filesystem::exists(afterCrash.mSocketFile())); // left behind
    ASSERT_EQ(afterCrash.mStart(), CSingleInstance::kFirst) << afterCrash.mLastError();

    // Stale files of a run that ended before the folder was cleaned, and a
    // new start that receives through the fresh socket.
    CSingleInstance probe("QEL", dir / "run2");
    // The probe is never started; it only supplies the paths. The folder already exists, made by
    // the runs above, so the bind can succeed.
    LeaveStaleFiles(probe);
    CSingleInstance fresh("QEL", dir / "run2");
    ASSERT_EQ(fresh.mStart(), CSingleInstance::kFirst) << fresh.mLastError();
    CSingleInstance sender("QEL", dir / "run2");
    ASSERT_EQ(sender.mStart(), CSingleInstance::kAnotherRuns);
    ASSERT_TRUE(sender.mSendToRunning({"16"}));
    EXPECT_EQ(Receive(fresh), std::vector<TFields>{{"16"}});
}

// A child process inherits open descriptors unless they are closed on exec, and a lock held
// through one could outlast the instance that took it.
TEST(SingleInstanceTest, ProgramsStartedByTheRunningInstanceDoNotInheritItsLock)
{
    test::CTempDir dir;
    auto first = std::make_unique<CSingleInstance>("DRAV", dir / "run");
    ASSERT_EQ(first->mStart(), CSingleInstance::kFirst);
    // Launched while the lock is held, and sleeping long enough to be alive when the next instance
    // starts.
    TLaunchResult child = CProcess::mLaunch("/bin/sleep", {"30"});
    ASSERT_TRUE(child.m_started) << child.m_error;
    first.reset(); // DRAV ends; the program it started runs on

    CSingleInstance next("DRAV", dir / "run");
    EXPECT_EQ(next.mStart(), CSingleInstance::kFirst);
    ::kill(child.m_pid, SIGTERM);
    CProcess::mWait(child.m_pid);
}

TEST(SingleInstanceTest, SendingWithoutARunningInstanceFailsAfterTheTimeOut)
{
    test::CTempDir dir;
    CSingleInstance lonely("DRAV", dir / "run");
    // Nobody has started in this folder. The short time-out keeps the test quick.
    EXPECT_FALSE(lonely.mSendToRunning({"1"}, std::chrono::milliseconds(60)));
    EXPECT_NE(lonely.mLastError().find("does not answer"), std::string::npos) << lonely.mLastError();
}

TEST(SingleInstanceTest, MalformedMessagesAreDroppedAndLaterOnesStillArrive)
{
    test::CTempDir dir;
    CSingleInstance first("DRAV", dir / "run");
    ASSERT_EQ(first.mStart(), CSingleInstance::kFirst);
    // The lengths are given because the strings hold zero bytes, where a plain literal would end:
    // 4 + 4 = 8 bytes, and 4 + 4 + 4 + 1 = 13.
    for (const std::string& junk : {std::string("hello"), std::string("KLV1\x05\x00\x00\x00", 8),
                                    std::string("KLV1\x01\x00\x00\x00\xff\xff\x00\x00x", 13)}) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, first.mSocketFile().c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::send(fd, junk.data(), junk.size(), 0), static_cast<ssize_t>(junk.size()));
        ::close(fd);
    }
    CSingleInstance second("DRAV", dir / "run");
    ASSERT_TRUE(second.mSendToRunning({"exit"}));
    // This is the first read, so the three malformed messages were sent ahead of the valid one and
    // must neither stop the reading nor show up as empty entries.
    EXPECT_EQ(Receive(first), std::vector<TFields>{{"exit"}});
}

TEST(SingleInstanceTest, FolderOthersCanWriteIsRefused)
{
    test::CTempDir dir;
    // The mode is set separately because the umask would take write permission away from a folder
    // just created.
    std::filesystem::create_directory(dir / "shared");
    ::chmod((dir / "shared").c_str(), 0777);
    CSingleInstance instance("DRAV", dir / "shared");
    EXPECT_EQ(instance.mStart(), CSingleInstance::kFailed);
    EXPECT_NE(instance.mLastError().find("this user's alone"), std::string::npos) << instance.mLastError();
}

TEST(SingleInstanceTest, DefaultFolderIsInTheRuntimeFolder)
{
    test::CTempDir dir;
    {
        test::CScopedEnv runtime("XDG_RUNTIME_DIR", dir.mPath().c_str());
        EXPECT_EQ(CSingleInstance::mDefaultFolder(), dir / "Kelvary");
        CSingleInstance instance("DRAV");
        ASSERT_EQ(instance.mStart(), CSingleInstance::kFirst) << instance.mLastError();
        EXPECT_EQ(instance.mSocketFile(), dir / "Kelvary" / "DRAV.sock");
    }
    // Without the variable the folder name carries the user id, which keeps users apart in the
    // shared /tmp. Only the path is compared; no instance is started there.
    test::CScopedEnv unset("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(CSingleInstance::mDefaultFolder(), std::filesystem::path("/tmp/kelvary-" + std::to_string(::getuid())));
}

} // namespace
