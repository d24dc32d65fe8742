// The convention reader's pages: where they lie, how their bytes are read,
// and the pages the program is delivered with.

#include "practice/ConventionPages.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Can be called repeatedly for one folder, since create_directories accepts one that exists.
// Binary mode keeps line ends and odd bytes as given, and the unnamed stream closes at the end of
// its statement, so the page is complete before it is read.
void WritePage(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder / "CPractice");
    std::ofstream(folder / "CPractice" / name, std::ios::binary) << bytes;
}

} // namespace

TEST(ConventionPages, TopicsHaveTheirTitlesAndStems)
{
    EXPECT_EQ(CConventionPages::mTitle(0), "The Stayman Convention");
    EXPECT_EQ(CConventionPages::mStem(1), "Jacoby_Transfer");
    EXPECT_EQ(CConventionPages::mTitle(2), "The Michaels Convention");
    EXPECT_EQ(CConventionPages::mStem(5), "Weak_Two");
    // Topics run from 0 to 5; a number outside gives an empty text instead of an exception.
    EXPECT_EQ(CConventionPages::mTitle(6), "");
    EXPECT_EQ(CConventionPages::mStem(-1), "");
    const std::filesystem::path program = "/opt/drav";
    EXPECT_EQ(CConventionPages::mPagePath(program, 0, 1), program / "CPractice" / "Stayman1.txt");
    // Without a stem the page number is left out as well, so the name is the bare extension and
    // not 1.txt.
    EXPECT_EQ(CConventionPages::mPagePath(program, 9, 1), program / "CPractice" / ".txt");
}

TEST(ConventionPages, BytesAreReadAsUtf8OrWindows1252)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // Bytes that form valid UTF-8 are kept; otherwise they are read as Windows-1252, which is why
    // a lone C3 becomes a letter. Byte 81 has no character there and turns into the replacement
    // character U+FFFD. The zero byte case gives its length, as the literal would otherwise end at
    // the zero.
    const Case cases[] = {
        {"plain text", "Stayman asks for a major.", "Stayman asks for a major."},
        {"a zero byte is dropped", std::string("a\0b", 3), "ab"},
        {"a Windows-1252 letter", "Cinqui\xE8me", "Cinquième"},
        {"UTF-8 stands as it is", "Cinqui\xC3\xA8me", "Cinquième"},
        {"curly quotes of the code page", "\x93Yes\x94", "\xE2\x80\x9CYes\xE2\x80\x9D"},
        {"a byte the code page leaves out", "a\x81", "a\xEF\xBF\xBD"},
        {"a cut UTF-8 sequence", "\xC3", "Ã"},
        {"CR LF and a lone CR are line breaks", "one\r\ntwo\rthree\n", "one\ntwo\nthree\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CConventionPages::mPageText(c.bytes), c.text) << c.what;
}

TEST(ConventionPages, PagesAreFoundByNumberUpToTwoDigits)
{
    test::CTempDir dir;
    WritePage(dir.mPath(), "Stayman0.txt", "first");
    WritePage(dir.mPath(), "stayman1.TXT", "second");
    WritePage(dir.mPath(), "Stayman99.txt", "last");
    // Written so that page 100 is refused because of its number and not for want of a file.
    WritePage(dir.mPath(), "Stayman100.txt", "beyond");
    EXPECT_EQ(CConventionPages::mReadPage(dir.mPath(), 0, 0), "first");
    EXPECT_EQ(CConventionPages::mReadPage(dir.mPath(), 0, 1), "second"); // the case of letters does not matter
    // Page 2 is missing although 99 is found: a page is looked up by itself, without regard to
    // gaps before it.
    EXPECT_FALSE(CConventionPages::mReadPage(dir.mPath(), 0, 2));
    EXPECT_EQ(CConventionPages::mReadPage(dir.mPath(), 0, 99), "last");
    EXPECT_FALSE(CConventionPages::mReadPage(dir.mPath(), 0, 100));
    EXPECT_FALSE(CConventionPages::mPageExists(dir.mPath(), 0, 100));
    EXPECT_FALSE(CConventionPages::mPageExists(dir.mPath(), 0, -1));
    EXPECT_FALSE(CConventionPages::mReadPage(dir.mPath(), 1, 0));
    std::filesystem::create_directories(dir / "CPractice" / "Michaels0.txt");
    EXPECT_FALSE(CConventionPages::mPageExists(dir.mPath(), 2, 0)); // a folder is no page
}

// Every topic is delivered from its first page on, without a gap, in UTF-8
// with plain line ends.
TEST(ConventionPages, EveryTopicIsDeliveredFromPageZeroWithoutGaps)
{
    const std::filesystem::path source = std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "conventions";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source))
        files += entry.path().extension() == ".txt" ? 1 : 0;
    int pages = 0;
    for (int topic = 0; topic < CConventionPages::kTopicCount; ++topic) {
        // Declared outside the loop because its final value is the number of pages found: with
        // pages 0 to 2 present the loop stops at 3.
        int page = 0;
        for (; page <= CConventionPages::kLastPage; ++page) {
            const auto file = source / (CConventionPages::mStem(topic) + std::to_string(page) + ".txt");
            if (!std::filesystem::exists(file))
                break;
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Reading changes nothing only if the bytes are already UTF-8 with LF ends and without
            // zero bytes, so comparing the result with the input tests all of this at once.
            EXPECT_EQ(CConventionPages::mPageText(bytes), bytes) << file << " is not plain UTF-8 with LF";
            EXPECT_FALSE(bytes.empty()) << file;
        }
        EXPECT_GE(page, 2) << CConventionPages::mTitle(topic) << " has too few pages";
        pages += page;
    }
    // Catches gaps too: with pages 0, 1 and 3 the count stops at 2 while the folder holds 3 files.
    EXPECT_EQ(pages, files) << "a page outside the series of its topic";
}
