// The generated-deal file: written with CR LF and read back in order, the
// lines a reader takes and those it skips (however long), and a failed save
// that keeps the old file.

#include "deals/GeneratedDealsFile.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Keeps the order of the deals, so comparing the result checks their order as well as their
// numbers.
std::vector<int> Numbers(const std::vector<CPracticeDeal>& deals)
{
    std::vector<int> numbers;
    for (const CPracticeDeal& deal : deals)
        numbers.push_back(deal.m_dealNumber);
    return numbers;
}

// Runs the reader on text in memory, so line endings and odd lines can be tried without a file.
std::vector<int> Parse(const std::string& text)
{
    std::istringstream in(text);
    std::vector<CPracticeDeal> deals;
    NGeneratedDeals::mParse(in, deals);
    return Numbers(deals);
}

// Opened as binary so that CR LF reaches the comparison unchanged. A file that cannot be opened
// gives an empty string.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(GeneratedDealsFileTest, WrittenDealsReadBackInTheirOrder)
{
    test::CTempDir dir;
    const std::filesystem::path path = dir / "set.dgf";
    // The numbers are deliberately unsorted, and the middle one is the largest a 32-bit int can
    // hold.
    const std::vector<CPracticeDeal> deals{NGeneratedDeals::mDeal(17), NGeneratedDeals::mDeal(2147483647),
                                           NGeneratedDeals::mDeal(5)};
    ASSERT_EQ(NGeneratedDeals::mWrite(path, deals), 0);
    EXPECT_EQ(Contents(path), "17\r\n2147483647\r\n5\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "set.dgf.part"));

    std::vector<CPracticeDeal> read;
    ASSERT_EQ(NGeneratedDeals::mRead(path, read), 0);
    EXPECT_EQ(Numbers(read), (std::vector<int>{17, 2147483647, 5}));
    for (const CPracticeDeal& deal : read) {
        // The file holds nothing but numbers, so the reader has to fill in these other fields
        // itself.
        EXPECT_EQ(deal.m_dealType, 102);
        EXPECT_EQ(deal.m_keyCallNumber, 0);
        EXPECT_FALSE(deal.m_isNearMiss);
        EXPECT_TRUE(deal.m_expectedCalls.empty());
    }
}

TEST(GeneratedDealsFileTest, OnlyAPositiveLeadingNumberAddsADeal)
{
    struct TCase {
        std::string m_line;
        int m_number; // 0: no deal
    };
    // Leading blanks and a plus sign are passed over and text after the digits is ignored. A
    // number too large for an int, such as 2147483648, gives 0 rather than being cut down to the
    // largest value.
    const std::vector<TCase> cases{
        {"0", 0},       {"", 0},        {"abc", 0},   {"-7", 0},        {"99999999999", 0},
        {"  42 x", 42}, {"\t8", 8},     {"+9", 9},    {"2147483648", 0}, {"x 5", 0},
        {"000123", 123}, {"12a3", 12},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_line);
        EXPECT_EQ(NGeneratedDeals::mLineNumber(c.m_line), c.m_number);
        EXPECT_EQ(Parse(c.m_line + "\r\n"), c.m_number == 0 ? std::vector<int>{} : std::vector<int>{c.m_number});
    }
}

TEST(GeneratedDealsFileTest, LongLinesAreReadWholeAndTheNextLineFollows)
{
    // A line far longer than any deal number: only its leading number
    // counts, and the reader goes on with the next line.
    const std::string longLine = "7" + std::string(299, 'x');
    // LF alone ends a line as well as CR LF does, a thousand leading blanks do not hide the 4, and
    // the last line counts without a line end.
    EXPECT_EQ(Parse(longLine + "\r\n3\n" + std::string(1000, ' ') + "4 \n11"), (std::vector<int>{7, 3, 4, 11}));
    EXPECT_EQ(Parse(std::string(300, 'x') + "\n0\n\n-1\r\n"), std::vector<int>{});
}

TEST(GeneratedDealsFileTest, AFileThatCannotBeOpenedReadsNothing)
{
    test::CTempDir dir;
    // Starts with one deal in the list, so the size check at the end shows that a failed read
    // leaves the caller's list alone.
    std::vector<CPracticeDeal> read{NGeneratedDeals::mDeal(1)};
    EXPECT_EQ(NGeneratedDeals::mRead(dir / "missing.dgf", read), NGeneratedDeals::kCannotOpen);
    // A folder exists but is no file to read, and it is reported just like a missing file.
    EXPECT_EQ(NGeneratedDeals::mRead(dir.mPath(), read), NGeneratedDeals::kCannotOpen);
    EXPECT_EQ(read.size(), 1u);
}

TEST(GeneratedDealsFileTest, AFailedSaveKeepsTheOldFile)
{
    test::CTempDir dir;
    const std::filesystem::path path = dir / "old.dgf";
    ASSERT_EQ(NGeneratedDeals::mWrite(path, {NGeneratedDeals::mDeal(1), NGeneratedDeals::mDeal(2)}), 0);
    // The disk is full, or the new file cannot be put in place.
    for (const CAtomicFile::EStep failing : {CAtomicFile::EStep::kWrite, CAtomicFile::EStep::kRename}) {
        {
            // The fault lasts only for this inner block, so the checks after it run on a working
            // disk.
            const test::CFailingDisk disk(failing);
            EXPECT_EQ(NGeneratedDeals::mWrite(path, {NGeneratedDeals::mDeal(9)}), NGeneratedDeals::kCannotWrite);
        }
        EXPECT_EQ(Contents(path), "1\r\n2\r\n");
        // Exactly one entry in the folder means that the failed save left no temporary file beside
        // the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.mPath()), {}), 1);
    }
    // A folder in the file's place is not replaced.
    std::filesystem::create_directory(dir / "folder.dgf");
    EXPECT_EQ(NGeneratedDeals::mWrite(dir / "folder.dgf", {NGeneratedDeals::mDeal(9)}), NGeneratedDeals::kCannotWrite);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.dgf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "folder.dgf.part"));
    // Missing parent folders are not created, and even an empty list reports the failure.
    EXPECT_EQ(NGeneratedDeals::mWrite(dir / "no" / "such" / "folder.dgf", {}), NGeneratedDeals::kCannotWrite);
}
