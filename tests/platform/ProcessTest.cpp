/*
 * Starts real child processes through CProcess and checks what comes back in TLaunchResult. A
 * successful launch sets m_started and gives m_pid, which mWait turns into the exit code; a failed
 * one leaves m_started false and explains itself in m_error. The children write their findings to
 * files in a temporary folder, so mWait must come before the file is read.
 */
#include "platform/Process.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(ProcessTest, ArgumentsArriveAsGivenWithoutAShellInBetween)
{
    test::CTempDir dir;
    const std::filesystem::path out = dir / "args.txt";
    // The script only prints its positional arguments; none is run or expanded.
    const std::vector<std::string> arguments{
        "-c", "for a; do printf '%s|' \"$a\"; done > \"$0\"", out.string(),
        "15-Stayman book.qel-page 2", "$(touch pwned)", "a;b", "*", "", "'\"",
    };
    // With sh -c, the first argument after the script becomes $0, so the path of args.txt is where
    // the output goes, and the loop walks over the remaining six arguments. The closing bar after
    // each makes the empty one visible, as || in the expected text.
    TLaunchResult result = CProcess::mLaunch("/bin/sh", arguments, dir.mPath());
    ASSERT_TRUE(result.m_started) << result.m_error;
    EXPECT_EQ(CProcess::mWait(result.m_pid), 0);
    EXPECT_EQ(ReadFile(out), "15-Stayman book.qel-page 2|$(touch pwned)|a;b|*||'\"|");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(ProcessTest, WorkingFolderAndExitCodeReachTheCaller)
{
    test::CTempDir dir;
    TLaunchResult result = CProcess::mLaunch("/bin/sh", {"-c", "pwd > where.txt; exit 7"}, dir.mPath());
    ASSERT_TRUE(result.m_started) << result.m_error;
    EXPECT_EQ(CProcess::mWait(result.m_pid), 7);
    // canonical() resolves links in the temporary folder's path, as pwd may print the resolved
    // path of the folder it was started in.
    EXPECT_EQ(ReadFile(dir / "where.txt"), std::filesystem::canonical(dir.mPath()).string() + "\n");
}

TEST(ProcessTest, ProgramsThatCannotStartAreReportedWithTheReason)
{
    test::CTempDir dir;
    std::ofstream(dir / "data.txt") << "not a program";

    TLaunchResult missing = CProcess::mLaunch(dir / "qel", {"15"});
    EXPECT_FALSE(missing.m_started);
    EXPECT_NE(missing.m_error.find((dir / "qel").string()), std::string::npos) << missing.m_error;
    EXPECT_NE(missing.m_error.find("No such file"), std::string::npos) << missing.m_error;

    TLaunchResult notExecutable = CProcess::mLaunch(dir / "data.txt", {});
    EXPECT_FALSE(notExecutable.m_started);
    EXPECT_FALSE(notExecutable.m_error.empty());

    TLaunchResult badFolder = CProcess::mLaunch("/bin/sh", {"-c", "exit 0"}, dir / "no-such-folder");
    EXPECT_FALSE(badFolder.m_started);
    EXPECT_FALSE(badFolder.m_error.empty());
}

TEST(ProcessTest, SiblingIsOnlyEverAProgramOfThisFolder)
{
    for (const char* name : {"../qel", "sub/qel", "", ".."}) {
        TLaunchResult result = CProcess::mLaunchSibling(name, {});
        EXPECT_FALSE(result.m_started) << name;
        EXPECT_FALSE(result.m_error.empty()) << name;
    }
    TLaunchResult missing = CProcess::mLaunchSibling("no-such-program", {"exit"});
    EXPECT_FALSE(missing.m_started);
    // /proc/self/exe links to the running test program, so its parent is the folder in which a
    // sibling is looked for.
    EXPECT_NE(missing.m_error.find(std::filesystem::read_symlink("/proc/self/exe").parent_path().string()),
              std::string::npos)
        << missing.m_error;
}

} // namespace
