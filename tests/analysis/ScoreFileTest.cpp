#include "analysis/ScoreFile.h"

#include "model/Deal.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = std::filesystem::temp_directory_path() /
                ("kelvary-scorefile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path mFile(const char* name) const { return m_Dir / name; }

    static std::string mRead(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void mWrite(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }
    static int mLines(const std::string& text)
    {
        int lines = 0;
        for (std::size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos; i += 2)
            ++lines;
        return lines;
    }

    static CDuplicateScore mDuplicate()
    {
        CDuplicateScore sheet;
        sheet.mScoreDeal(NORTH, 4, SPADES, 10, 0, true, false);
        sheet.mScoreDeal(NORTH, 4, SPADES, 9, 0, true, false);
        sheet.mScoreDeal(EAST, 3, NOTRUMP, 8, 1, false, true);
        return sheet;
    }
    static CRubberScore mRubber()
    {
        const CDeal deal =
            test::DealFromPbn("N:KQJ2.32.KQJ2.KQ2 T98.AKQJ.T98.T98 A76.T54.A76.A76 543.9876.543.J543");
        CRubberScore sheet;
        sheet.mScoreDeal(NORTH, 4, HEARTS, 9, 0, deal);
        sheet.mScoreDeal(SOUTH, 2, SPADES, 10, 1, deal);
        sheet.mScoreDeal(EAST, 1, NOTRUMP, 8, 0, deal);
        return sheet;
    }

    std::filesystem::path m_Dir;
};

TEST_F(ScoreFile, DuplicateSheetRoundTripsInFourteenLines)
{
    const CDuplicateScore sheet = mDuplicate();
    ASSERT_EQ(CScoreFile::mSaveDuplicate(mFile("d.tqs"), SCORING_DUPLICATE, sheet), TScoreFileStatus::kOk);
    const std::string text = mRead(mFile("d.tqs"));
    EXPECT_EQ(mLines(text), 14);
    EXPECT_EQ(text.substr(0, 14), "0\r\n200\r\n-100\r\n");

    int method = -1;
    CDuplicateScore duplicate;
    CRubberScore rubber;
    ASSERT_EQ(CScoreFile::mLoad(mFile("d.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(method, SCORING_DUPLICATE);
    EXPECT_EQ(duplicate, sheet);
    EXPECT_EQ(rubber, CRubberScore());
}

TEST_F(ScoreFile, RubberSheetRoundTrips)
{
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("empty.tqs"), SCORING_RUBBER, CRubberScore()), TScoreFileStatus::kOk);
    EXPECT_EQ(mLines(mRead(mFile("empty.tqs"))), 199);

    const CRubberScore sheet = mRubber();
    ASSERT_GT(sheet.m_AboveTheLine[1].mCount(), 1);
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("r.tqs"), SCORING_RUBBER, sheet), TScoreFileStatus::kOk);
    int method = -1;
    CDuplicateScore duplicate;
    CRubberScore rubber;
    ASSERT_EQ(CScoreFile::mLoad(mFile("r.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(method, SCORING_RUBBER);
    EXPECT_EQ(rubber, sheet); // the lists in their order too
}

TEST_F(ScoreFile, SaveOfTheOtherMethodLeavesTheOldFile)
{
    mWrite(mFile("old.tqs"), "keep me");
    EXPECT_EQ(CScoreFile::mSaveRubber(mFile("old.tqs"), SCORING_DUPLICATE, mRubber()),
              TScoreFileStatus::kErrorSavingScore);
    EXPECT_EQ(CScoreFile::mSaveDuplicate(mFile("old.tqs"), SCORING_RUBBER, mDuplicate()),
              TScoreFileStatus::kErrorSavingScore);
    EXPECT_EQ(mRead(mFile("old.tqs")), "keep me");
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorSavingScore), "Error saving score!");

    EXPECT_EQ(CScoreFile::mSaveDuplicate(m_Dir / "missing" / "d.tqs", SCORING_DUPLICATE, mDuplicate()),
              TScoreFileStatus::kErrorSavingFile);
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorSavingFile), "Error saving file!");
}

TEST_F(ScoreFile, BadFilesLoadNothingAndSayWhereAndWhy)
{
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("good.tqs"), SCORING_RUBBER, mRubber()), TScoreFileStatus::kOk);
    const std::string good = mRead(mFile("good.tqs"));
    // The first ten lines of the good file, each whole.
    std::size_t tenLines = 0;
    for (int i = 0; i < 10; ++i)
        tenLines = good.find("\r\n", tenLines) + 2;
    const std::string notAMethod = ", not the scoring method: 0 for duplicate or 1 for rubber";
    const struct {
        std::string text;
        std::string why;
    } bad[] = {
        {"", "the file is empty"},
        {"\r\n \r\n", "the file is empty"},
        {"2\r\n", "line 1 holds \"2\"" + notAMethod},
        {"7\r\n", "line 1 holds \"7\"" + notAMethod},
        {"abc\r\n", "line 1 holds \"abc\"" + notAMethod},
        {"1\r\n1", "the file is cut short: its last line, line 2, has no line end"},
        {good.substr(0, tenLines),
         "the file is cut short: it ends after line 10, before the score sheet's last value"},
        {good + "7\r\n", "line " + std::to_string(mLines(good) + 1) + " holds more after the score sheet's last value"},
        {"1\r\n1\r\nx\r\n" + good.substr(9), "line 3 holds \"x\", which is no whole number"},
        {"1\r\n1\r\n0\r\n150\r\n" + good.substr(12),
         "line 4 holds \"150\", outside the range 0 to 99 of the score sheet's value there"},
        {"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n2\r\n",
         "line 14 holds \"2\", outside the range 0 to 1 of the score sheet's value there"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text.substr(0, 40));
        mWrite(mFile("bad.tqs"), c.text);
        int method = 7;
        CDuplicateScore duplicate = mDuplicate();
        CRubberScore rubber = mRubber();
        std::string why;
        EXPECT_EQ(CScoreFile::mLoad(mFile("bad.tqs"), method, duplicate, rubber, why),
                  TScoreFileStatus::kErrorLoadingScore);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(CScoreFile::mLoadMessage(TScoreFileStatus::kErrorLoadingScore, mFile("bad.tqs"), why),
                  "Error loading score!\n" + mFile("bad.tqs").string() + ": " + c.why + ".");
        EXPECT_EQ(method, 7);
        EXPECT_EQ(duplicate, mDuplicate());
        EXPECT_EQ(rubber, mRubber());
        EXPECT_EQ(mRead(mFile("bad.tqs")), c.text);
    }
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorLoadingScore), "Error loading score!");

    int method = 7;
    CDuplicateScore duplicate;
    CRubberScore rubber;
    std::string why;
    EXPECT_EQ(CScoreFile::mLoad(mFile("none.tqs"), method, duplicate, rubber, why),
              TScoreFileStatus::kErrorOpeningFile);
    EXPECT_EQ(CScoreFile::mLoadMessage(TScoreFileStatus::kErrorOpeningFile, mFile("none.tqs"), why),
              "Error opening file!\n" + mFile("none.tqs").string() + ": there is no such file.");
    EXPECT_EQ(CScoreFile::mLoad(m_Dir, method, duplicate, rubber), TScoreFileStatus::kErrorOpeningFile);
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorOpeningFile), "Error opening file!");
}

TEST_F(ScoreFile, AFileCutAnywhereLoadsNothing)
{
    ASSERT_EQ(CScoreFile::mSaveDuplicate(mFile("d.tqs"), SCORING_DUPLICATE, mDuplicate()), TScoreFileStatus::kOk);
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("r.tqs"), SCORING_RUBBER, mRubber()), TScoreFileStatus::kOk);
    for (const char* name : {"d.tqs", "r.tqs"}) {
        const std::string whole = mRead(mFile(name));
        for (std::size_t cut = 0; cut < whole.size() - 1; ++cut) {
            mWrite(mFile("cut.tqs"), whole.substr(0, cut));
            int method = 7;
            CDuplicateScore duplicate = mDuplicate();
            CRubberScore rubber = mRubber();
            ASSERT_EQ(CScoreFile::mLoad(mFile("cut.tqs"), method, duplicate, rubber),
                      TScoreFileStatus::kErrorLoadingScore)
                << name << " cut at " << cut << " of " << whole.size();
            ASSERT_EQ(method, 7);
            ASSERT_EQ(duplicate, mDuplicate());
            ASSERT_EQ(rubber, mRubber());
        }
    }
}

TEST_F(ScoreFile, AnEmptyBelowTheLineSlotLoadsEmpty)
{
    // Points 0 with a deal number: the slot is empty, and saved again it
    // reads the same.
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("r.tqs"), SCORING_RUBBER, CRubberScore()), TScoreFileStatus::kOk);
    std::string text = mRead(mFile("r.tqs"));
    // The eleventh value, three bytes a value: after the method, the two
    // flags, the two part scores and the slot's first five fields.
    const std::size_t dealNumberOfFirstSlot = 3 * 10;
    ASSERT_EQ(text.substr(dealNumberOfFirstSlot, 3), "0\r\n");
    text.replace(dealNumberOfFirstSlot, 1, "4");
    mWrite(mFile("r.tqs"), text);
    int method = 7;
    CDuplicateScore duplicate;
    CRubberScore rubber = mRubber();
    ASSERT_EQ(CScoreFile::mLoad(mFile("r.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(rubber, CRubberScore());
}

TEST_F(ScoreFile, ReadOnlyAndLineFeedFilesLoad)
{
    std::string text = "0\n";
    for (int i = 0; i < 13; ++i)
        text += "0\n";
    mWrite(mFile("lf.tqs"), text);
    std::filesystem::permissions(mFile("lf.tqs"), std::filesystem::perms::owner_read);
    int method = 7;
    CDuplicateScore duplicate = mDuplicate();
    CRubberScore rubber;
    EXPECT_EQ(CScoreFile::mLoad(mFile("lf.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(method, SCORING_DUPLICATE);
    EXPECT_EQ(duplicate, CDuplicateScore());
}

} // namespace
