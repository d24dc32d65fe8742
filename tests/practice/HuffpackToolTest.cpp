/*
 * Runs the huffpack program through the shell and judges it by its exit status and the files it
 * leaves: 0 with output the reader decodes, 1 for a file it cannot read or write, 2 for wrong
 * arguments.
 */
#include "practice/HuffPuff.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class HuffpackTool : public testing::Test {
protected:
    // Gives the exit status, or -1 if the program did not end normally. The shell splits the
    // arguments, so a path with spaces would arrive in pieces.
    int Run(const std::string& arguments)
    {
        const std::string command = std::string(HUFFPACK_PATH) + " " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::CTempDir m_dir;
};

} // namespace

TEST_F(HuffpackTool, EncodesASourceFileThatTheReaderDecodes)
{
    const std::string text = "7 \"Well done\"\r\n8 \"Try\\nagain\"\n";
    // The temporary stream closes at the semicolon, so the text is written out before the program
    // runs.
    std::ofstream(m_dir / "source.txt", std::ios::binary) << text;

    ASSERT_EQ(Run((m_dir / "source.txt").string() + " " + (m_dir / "out.in").string()), 0);
    std::ifstream coded(m_dir / "out.in", std::ios::binary);
    EXPECT_EQ(CHuffPuff(coded).mOutputPlaintext(), text);
    EXPECT_FALSE(fs::exists(m_dir / "out.in.tmp"));
}

TEST_F(HuffpackTool, FailsCleanlyAndKeepsTheOldOutput)
{
    std::ofstream(m_dir / "out.in", std::ios::binary) << "old";
    EXPECT_EQ(Run((m_dir / "missing.txt").string() + " " + (m_dir / "out.in").string()), 1);
    EXPECT_EQ(Read(m_dir / "out.in"), "old");
    EXPECT_EQ(Run((m_dir / "out.in").string() + " " + (m_dir / "no" / "such" / "dir.in").string()), 1);
    EXPECT_EQ(Run("just-one-argument"), 2);
}
