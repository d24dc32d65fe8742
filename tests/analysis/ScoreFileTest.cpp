#include "analysis/ScoreFile.h"

#include "model/Deal.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

// Gives each test a directory of its own, helpers that read and write raw bytes, and one played
// sheet of each kind. The sheets are built anew on each call, so a test can compare against a
// fresh one.
class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs at the same time, and tests within one run,
        // out of each other's files.
        m_Dir = std::filesystem::temp_directory_path() /
                ("kelvary-scorefile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    std::filesystem::path mFile(const char* name) const { return m_Dir / name; }

    static std::string mRead(const std::filesystem::path& file)
    {
        // Binary mode keeps "\r\n" as two bytes, which the line counts and byte offsets in the
        // tests depend on.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void mWrite(const std::filesystem::path& file, const std::string& text)
    {
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file can be read at once.
        std::ofstream(file, std::ios::binary) << text;
    }
    static int mLines(const std::string& text)
    {
        int lines = 0;
        // Counts "\r\n" pairs, stepping two bytes past each. A last line without its line end is
        // not counted, nor is one that ends in "\n" alone.
        for (std::size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos; i += 2)
            ++lines;
        return lines;
    }

    // One finished board and a second with only its first table scored, so the sheet holds IMP
    // totals and a pending result together.
    static CDuplicateScore mDuplicate()
    {
        CDuplicateScore sheet;
        sheet.mScoreDeal(NORTH, 4, SPADES, 10, 0, true, false);
        sheet.mScoreDeal(NORTH, 4, SPADES, 9, 0, true, false);
        sheet.mScoreDeal(EAST, 3, NOTRUMP, 8, 1, false, true);
        return sheet;
    }
    // Three deals that put entries on both sides' lists above the line and trick scores below it
    // for both sides.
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
    // One line for the method and thirteen for the sheet.
    EXPECT_EQ(mLines(text), 14);
    // 200 is the second board's first table, East's doubled contract one down and vulnerable; it
    // has replaced the 620 of the first board. The -100 beside it is still the first board's
    // replay.
    EXPECT_EQ(text.substr(0, 14), "0\r\n200\r\n-100\r\n");

    int method = -1;
    CDuplicateScore duplicate;
    CRubberScore rubber;
    ASSERT_EQ(CScoreFile::mLoad(mFile("d.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(method, SCORING_DUPLICATE);
    EXPECT_EQ(duplicate, sheet);
    // The sheet of the other method is not filled.
    EXPECT_EQ(rubber, CRubberScore());
}

TEST_F(ScoreFile, RubberSheetRoundTrips)
{
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("empty.tqs"), SCORING_RUBBER, CRubberScore()), TScoreFileStatus::kOk);
    // With both lists empty: 1 line for the method, 4 for flags and part scores, 180 for the slots
    // below the line, 2 for the list counts and 12 for the totals, 199 in all.
    EXPECT_EQ(mLines(mRead(mFile("empty.tqs"))), 199);

    const CRubberScore sheet = mRubber();
    // A list of at least two entries is needed for the comparison below to notice a changed order.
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
    // The method in force has to match the kind of sheet. The mismatch is found before the file is
    // touched, so its old text survives.
    EXPECT_EQ(CScoreFile::mSaveRubber(mFile("old.tqs"), SCORING_DUPLICATE, mRubber()),
              TScoreFileStatus::kErrorSavingScore);
    EXPECT_EQ(CScoreFile::mSaveDuplicate(mFile("old.tqs"), SCORING_RUBBER, mDuplicate()),
              TScoreFileStatus::kErrorSavingScore);
    EXPECT_EQ(mRead(mFile("old.tqs")), "keep me");
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorSavingScore), "Error saving score!");

    // Here the method matches but the directory does not exist, which gives the other error, the
    // one about the file.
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
    // Each search finds a line end and the + 2 moves past it, so tenLines ends as the number of
    // bytes in ten whole lines.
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
        // 7 is no scoring method and both sheets hold played deals, so any value the refused load
        // wrote would show in the comparisons below.
        int method = 7;
        CDuplicateScore duplicate = mDuplicate();
        CRubberScore rubber = mRubber();
        std::string why;
        EXPECT_EQ(CScoreFile::mLoad(mFile("bad.tqs"), method, duplicate, rubber, why),
                  TScoreFileStatus::kErrorLoadingScore);
        EXPECT_EQ(why, c.why);
        // The message is the status text, then a second line with the path, the reason and a full
        // stop.
        EXPECT_EQ(CScoreFile::mLoadMessage(TScoreFileStatus::kErrorLoadingScore, mFile("bad.tqs"), why),
                  "Error loading score!\n" + mFile("bad.tqs").string() + ": " + c.why + ".");
        EXPECT_EQ(method, 7);
        EXPECT_EQ(duplicate, mDuplicate());
        EXPECT_EQ(rubber, mRubber());
        // Loading must not alter the file it refuses.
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
    // A directory counts as a file that cannot be opened. This call uses the form of mLoad that
    // takes no reason.
    EXPECT_EQ(CScoreFile::mLoad(m_Dir, method, duplicate, rubber), TScoreFileStatus::kErrorOpeningFile);
    EXPECT_STREQ(CScoreFile::mMessage(TScoreFileStatus::kErrorOpeningFile), "Error opening file!");
}

TEST_F(ScoreFile, AFileCutAnywhereLoadsNothing)
{
    ASSERT_EQ(CScoreFile::mSaveDuplicate(mFile("d.tqs"), SCORING_DUPLICATE, mDuplicate()), TScoreFileStatus::kOk);
    ASSERT_EQ(CScoreFile::mSaveRubber(mFile("r.tqs"), SCORING_RUBBER, mRubber()), TScoreFileStatus::kOk);
    for (const char* name : {"d.tqs", "r.tqs"}) {
        const std::string whole = mRead(mFile(name));
        // The longest piece tried is two bytes short of the whole, which lacks just the last
        // "\r\n": the final value is all there and the load must still fail.
        for (std::size_t cut = 0; cut < whole.size() - 1; ++cut) {
            mWrite(mFile("cut.tqs"), whole.substr(0, cut));
            int method = 7;
            CDuplicateScore duplicate = mDuplicate();
            CRubberScore rubber = mRubber();
            // ASSERT ends the test at the first bad cut, where EXPECT could repeat the failure for
            // each byte of the file.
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
    // Makes sure the offset falls on the start of a value before it is overwritten: ten values of
    // three bytes put the slot's deal number at byte 30.
    ASSERT_EQ(text.substr(dealNumberOfFirstSlot, 3), "0\r\n");
    text.replace(dealNumberOfFirstSlot, 1, "4");
    mWrite(mFile("r.tqs"), text);
    int method = 7;
    CDuplicateScore duplicate;
    // Starts as a played sheet, so equality with an empty one shows that the load replaced all of
    // it.
    CRubberScore rubber = mRubber();
    ASSERT_EQ(CScoreFile::mLoad(mFile("r.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    // The 4 is not kept: a slot with no points comes back with its other fields empty as well,
    // otherwise the sheets would differ.
    EXPECT_EQ(rubber, CRubberScore());
}

TEST_F(ScoreFile, ReadOnlyAndLineFeedFilesLoad)
{
    // A duplicate file of zeros, the method and thirteen values, with bare line feeds as line
    // ends.
    std::string text = "0\n";
    for (int i = 0; i < 13; ++i)
        text += "0\n";
    mWrite(mFile("lf.tqs"), text);
    // Loading needs no write access. The directory itself stays writable, so TearDown can still
    // remove the file.
    std::filesystem::permissions(mFile("lf.tqs"), std::filesystem::perms::owner_read);
    int method = 7;
    CDuplicateScore duplicate = mDuplicate();
    CRubberScore rubber;
    EXPECT_EQ(CScoreFile::mLoad(mFile("lf.tqs"), method, duplicate, rubber), TScoreFileStatus::kOk);
    EXPECT_EQ(method, SCORING_DUPLICATE);
    EXPECT_EQ(duplicate, CDuplicateScore());
}

// Every sheet the play fills reads back from its file as it stands: deal
// after deal of random results, rubbers won and begun again, duplicate
// boards at both tables, boards dropped and totals cleared.
TEST_F(ScoreFile, EverySheetThePlayFillsReadsBack)
{
    // A fixed seed repeats the same sequence of results, so a failing deal number can be run
    // again.
    std::mt19937 random(131);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Saves and loads one sheet and compares the two. Exactly one of the pointers is to be
    // non-null, and it decides both the save and the comparison. The loader's reason becomes the
    // assertion's message, so a valid sheet that is refused says on which line.
    const auto readsBack = [this](const CRubberScore* rubberSheet, const CDuplicateScore* duplicateSheet) {
        const TScoreFileStatus saved =
            rubberSheet != nullptr ? CScoreFile::mSaveRubber(mFile("play.tqs"), SCORING_RUBBER, *rubberSheet)
                                   : CScoreFile::mSaveDuplicate(mFile("play.tqs"), SCORING_DUPLICATE, *duplicateSheet);
        if (saved != TScoreFileStatus::kOk)
            return testing::AssertionFailure() << "not saved";
        int method = 7;
        CDuplicateScore duplicate;
        CRubberScore rubber;
        std::string why;
        if (CScoreFile::mLoad(mFile("play.tqs"), method, duplicate, rubber, why) != TScoreFileStatus::kOk)
            return testing::AssertionFailure() << why;
        if (rubberSheet != nullptr ? !(rubber == *rubberSheet) : !(duplicate == *duplicateSheet))
            return testing::AssertionFailure() << "read back otherwise";
        return testing::AssertionSuccess();
    };
    // Both sheets live through all 400 deals, so that rubbers end, new ones begin and the totals
    // grow.
    CRubberScore rubber;
    CDuplicateScore duplicate;
    int rubbersOver = 0;
    for (int deal = 1; deal <= 400; ++deal) {
        SCOPED_TRACE(deal);
        const int level = pick(0, 7);
        // Results near the contract, as play gives them, and now and then
        // far off.
        const int tricks = level == 0 ? 0 : pick(0, 3) == 0 ? pick(0, 13) : std::clamp(level + 6 + pick(-2, 1), 0, 13);
        const TPlayer declarer = pick(NORTH, WEST);
        const TStrain strain = pick(CLUBS, NOTRUMP);
        const int doubling = pick(0, 5) == 0 ? pick(1, 2) : 0;
        rubber.mScoreDeal(declarer, level, strain, tricks, doubling, CDeal(deal));
        rubbersOver += rubber.m_RubberOver ? 1 : 0;
        ASSERT_TRUE(readsBack(&rubber, nullptr));
        duplicate.mScoreDeal(declarer, level, strain, tricks, doubling, pick(0, 1) == 1, pick(0, 1) == 1);
        ASSERT_TRUE(readsBack(nullptr, &duplicate));
        // A board is dropped only once both its tables are scored, while the totals may be cleared
        // with a board half entered.
        if (!duplicate.m_FirstTableScored && pick(0, 9) == 0)
            duplicate.mClearBoard();
        if (pick(0, 49) == 0)
            duplicate.mClearTotals();
        // Checked again because the clearings above may have changed the sheet since the last
        // save.
        ASSERT_TRUE(readsBack(nullptr, &duplicate));
    }
    // Guards the test itself: without finished rubbers the round trips above would have missed
    // those states of the sheet.
    EXPECT_GE(rubbersOver, 10);
    EXPECT_GE(rubber.m_RubbersPlayed, 10);
}

// The lines of a rubber sheet's values in its file.
struct TRubberLines {
    explicit TRubberLines(const CRubberScore& sheet)
        : m_totals(188 + 8 * (sheet.m_AboveTheLine[0].mCount() + sheet.m_AboveTheLine[1].mCount())),
          m_northSouthEntries(sheet.m_AboveTheLine[0].mCount())
    {
    }
    static int mVulnerable(int side) { return 2 + side; }
    static int mPartScore(int side) { return 4 + side; }
    static int mSlot(int side, int game, int slot, int field) { return 6 + side * 90 + game * 30 + slot * 6 + field; }
    int mEntry(int side, int entry, int field) const
    {
        return 187 + (side == 0 ? 0 : 1 + 8 * m_northSouthEntries) + 8 * entry + field;
    }
    int mRubberPoints(int side) const { return m_totals + side; }
    int mNetPoints(int side) const { return m_totals + 2 + side; }
    int mTotalPoints(int side) const { return m_totals + 4 + side; }
    int mRubbersWon(int side) const { return m_totals + 6 + side; }
    int mRubberOver() const { return m_totals + 8; }
    int mRubbersPlayed() const { return m_totals + 9; }
    int mGameIndex() const { return m_totals + 10; }
    int mDealNumber() const { return m_totals + 11; }

    int m_totals;
    int m_northSouthEntries;
};

// A sheet whose values each lie in range but disagree with each other, or
// with what bridge can score, is refused on the line of the first such
// value, and the file and the sheets in memory stay as they were.
TEST_F(ScoreFile, ASheetThatDisagreesWithItselfIsRefusedOnItsLine)
{
    const CRubberScore good = mRubber();
    // North-South: 2S doubled made with two overtricks (120 below, game;
    // 200 and 50 above). East-West: 50 for 4H one down and 100 honours,
    // 1NT made with an overtrick (40 below, 30 above).
    ASSERT_EQ(good.m_RubberPoints[0], 370);
    ASSERT_EQ(good.m_RubberPoints[1], 220);
    // The sums behind these figures are 120 + 200 + 50 = 370 and 50 + 100 + 40 + 30 = 220. The
    // expected messages and line numbers below are built on them and on the two list lengths.
    ASSERT_EQ(good.m_AboveTheLine[0].mCount(), 2);
    ASSERT_EQ(good.m_AboveTheLine[1].mCount(), 3);
    // Line numbers of the unaltered sheet. A case that adds one North-South entry moves the totals
    // down eight lines and has to add 8 itself.
    const TRubberLines at(good);
    const auto entry = [](CRubberScore& sheet, int side, int index) -> TScoreEntry {
        // Walks a copy of the list and returns the entry by value. Newest comes first, so
        // East-West's index 0 is the overtrick of 1NT and index 2 the undertrick of 4H. The index
        // must be below the list's count.
        CScoreEntryQueue list = sheet.m_AboveTheLine[side];
        list.mRewind();
        for (int i = 0; i < index; ++i)
            list.mAdvance();
        return list.mCurrent();
    };
    // Replaces entry `index` of the side's list.
    const auto setEntry = [](CRubberScore& sheet, int side, int index, const TScoreEntry& e) {
        std::vector<TScoreEntry> entries;
        // Empties the list into a vector, front entry first, and then pushes the entries back from
        // last to first. Pushing to the front reverses them once more, so the order stays as it
        // was and only the one entry differs.
        while (sheet.m_AboveTheLine[side].mCount() > 0)
            entries.push_back(sheet.m_AboveTheLine[side].mPop());
        entries[static_cast<std::size_t>(index)] = e;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            sheet.m_AboveTheLine[side].mPushFront(*it);
    };
    const auto line = [](int number, const std::string& value, const std::string& why) {
        // With an empty reason the text stops after the quoted value, so that the range cases can
        // append their own ending.
        return "line " + std::to_string(number) + " holds \"" + value + "\"" + (why.empty() ? "" : ": " + why);
    };
    const std::string range = ", outside the range ";
    // Each case alters a good sheet and names the one line the loader must report. Where an
    // altered value also feeds a total, the total is moved along with it, otherwise the sum would
    // disagree too and the case would no longer single out its own rule.
    const struct {
        const char* m_name;
        std::function<void(CRubberScore&)> m_tamper;
        std::string m_why;
    } cases[] = {
        {"East-West's rubber points at the largest int",
         [](CRubberScore& s) { s.m_RubberPoints[1] = 2147483647; },
         line(at.mRubberPoints(1), "2147483647", "East-West's entries of the rubber add up to 220")},
        {"200,000 above-the-line entries of 20",
         [](CRubberScore& s) {
             // 200,000 entries of 20 add 4,000,000 points, so the sum is right and only the count,
             // 2 + 200,000, is out of range.
             for (int i = 0; i < 200000; ++i)
                 s.m_AboveTheLine[0].mPushFront(TScoreEntry{20, SE_OVERTRICKS, 1, CLUBS, 0, NORTH, 1, 3});
             s.m_RubberPoints[0] += 4000000;
         },
         line(186, "200002", "") + range + "0 to 5000 of the score sheet's value there"},
        {"an entry of 20 the totals do not count",
         [&](CRubberScore& s) { s.m_AboveTheLine[0].mPushFront(TScoreEntry{20, SE_OVERTRICKS, 2, CLUBS, 0, NORTH, 1, 3}); },
         line(at.mRubberPoints(0) + 8, "370", "North-South's entries of the rubber add up to 390")},
        {"a game index of 3 in a rubber not won", [](CRubberScore& s) { s.m_GameIndex = 3; },
         line(at.mGameIndex(), "3", "the games below the line show 1 game made")},
        {"a part score its game does not hold", [](CRubberScore& s) { s.m_PartScore[1] = 60; },
         line(TRubberLines::mPartScore(1), "60", "East-West's trick scores of the game in progress add up to 40")},
        {"a game made without the vulnerability", [](CRubberScore& s) { s.m_Vulnerable[0] = false; },
         line(TRubberLines::mVulnerable(0), "0", "North-South have made one game of the rubber in progress")},
        {"a trick score its contract does not score",
         [](CRubberScore& s) {
             s.m_BelowTheLine[0][0][0].m_Points = 100;
             // The total drops by the same 20 as the trick score, 120 to 100, which leaves the
             // contract's own price as the only disagreement.
             s.m_RubberPoints[0] -= 20;
         },
         line(TRubberLines::mSlot(0, 0, 0, 0), "100", "North-South's trick score below the line for 2SX, which scores 120")},
        {"undertricks no result gives",
         [&](CRubberScore& s) {
             TScoreEntry e = entry(s, 1, 2);
             // One down in 4H gives 50 or, vulnerable, 100; 70 is neither. The 20 added to the
             // rubber points below keeps the sum right.
             e.m_Points = 70;
             setEntry(s, 1, 2, e);
             s.m_RubberPoints[1] += 20;
         },
         line(at.mEntry(1, 2, 0), "70", "the undertricks of 4H by North is worth 50 or 100")},
        {"undertricks to the declaring side",
         [&](CRubberScore& s) {
             TScoreEntry e = entry(s, 1, 2);
             // The entry stays on East-West's list, but undertricks go to the defenders, so East
             // cannot be the declarer.
             e.m_Declarer = EAST;
             setEntry(s, 1, 2, e);
         },
         line(at.mEntry(1, 2, 5), "1", "the undertricks of 4H by East cannot go to East-West")},
        {"an entry of a deal not yet entered",
         [&](CRubberScore& s) {
             TScoreEntry e = entry(s, 1, 0);
             // The sheet has entered three deals, so no entry can belong to a ninth.
             e.m_DealNumber = 9;
             setEntry(s, 1, 0, e);
         },
         line(at.mEntry(1, 0, 7), "9", "an entry of deal 9, where the sheet has entered 3 deals")},
        {"the rubber over with one game made", [](CRubberScore& s) { s.m_RubberOver = true; },
         line(at.mRubberOver(), "1", "the games below the line show the rubber still in progress")},
        {"a rubber won but none played", [](CRubberScore& s) { s.m_RubbersWon[0] = 1; },
         line(at.mRubbersPlayed(), "0", "fewer rubbers played than the two sides have won")},
        {"total points past what play reaches", [](CRubberScore& s) { s.m_TotalPoints[0] = 2147483647; },
         line(at.mTotalPoints(0), "2147483647", "") + range + "0 to 1000000000 of the score sheet's value there"},
        {"winning margins over no rubber won",
         [](CRubberScore& s) {
             // One rubber played and 500 points in all keep the neighbouring values plausible.
             // What remains is a winning margin of 100 for a side that has won no rubber.
             s.m_RubbersPlayed = 1;
             s.m_TotalPoints[1] = 500;
             s.m_NetPoints[1] = 100;
         },
         line(at.mNetPoints(1), "100",
              "East-West's winning margins cannot add up to 100 over 0 rubbers won with 500 points in all")},
        {"more deals than a rubber lasts", [](CRubberScore& s) { s.m_DealNumber = 1001; },
         line(at.mDealNumber(), "1001", "") + range + "0 to 1000 of the score sheet's value there"},
    };
    // The file refused with why, the file and both sheets as they were.
    const CDuplicateScore goodDuplicate = mDuplicate();
    // Loads bad.tqs and expects this reason and no change anywhere. Saving must succeed first: the
    // save writes a sheet that contradicts itself without complaint, and the loader is the one to
    // refuse it. A failed ASSERT in here leaves only the lambda, so the remaining cases still run.
    const auto refused = [&](TScoreFileStatus saved, const std::string& expected) {
        ASSERT_EQ(saved, TScoreFileStatus::kOk);
        const std::string text = mRead(mFile("bad.tqs"));
        int method = 7;
        CDuplicateScore duplicate = goodDuplicate;
        CRubberScore rubber = good;
        std::string why;
        EXPECT_EQ(CScoreFile::mLoad(mFile("bad.tqs"), method, duplicate, rubber, why),
                  TScoreFileStatus::kErrorLoadingScore);
        EXPECT_EQ(why, expected);
        EXPECT_EQ(method, 7);
        EXPECT_EQ(rubber, good);
        EXPECT_EQ(duplicate, goodDuplicate);
        EXPECT_EQ(mRead(mFile("bad.tqs")), text);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        // A fresh copy for each case, so no alteration carries over to the next.
        CRubberScore bad = good;
        c.m_tamper(bad);
        refused(CScoreFile::mSaveRubber(mFile("bad.tqs"), SCORING_RUBBER, bad), c.m_why);
    }

    // Duplicate: the first table's 620 and the replay's -100 (12 IMPs to
    // North-South's team), then the second board's first table, 3NT
    // doubled by East one down.
    ASSERT_EQ(goodDuplicate.m_TeamImps[0], 12);
    const struct {
        const char* m_name;
        std::function<void(CDuplicateScore&)> m_tamper;
        std::string m_why;
    } duplicateCases[] = {
        {"a score its parts do not make", [](CDuplicateScore& s) { s.m_RawScore[1] = 999; },
         line(3, "999",
              "no result of duplicate scoring gives table 2 this score with a trick score of 0, -100 over or under "
              "and 0 in bonuses")},
        {"a score no result gives",
         [](CDuplicateScore& s) {
             // One past the limit. 7600 is the price of thirteen down, redoubled and vulnerable:
             // 400 + 12 * 600.
             s.m_RawScore[0] = 7601;
         },
         line(2, "7601", "") + range + "-7600 to 7600 of the score sheet's value there"},
        {"IMPs its two scores do not give",
         [](CDuplicateScore& s) {
             // Rebuilt with one finished board, because in the shared sheet the second board has
             // already overwritten the first table's score. With 620 and -100 both present the
             // loader can work out the 12 IMPs that 5 contradicts.
             s = CDuplicateScore();
             s.mScoreDeal(NORTH, 4, SPADES, 10, 0, true, false);
             s.mScoreDeal(NORTH, 4, SPADES, 9, 0, true, false);
             s.m_LastImps = 5;
         },
         line(12, "5", "the last board's two scores give 12 IMPs, counted in the totals")},
        {"more IMPs than the boards give", [](CDuplicateScore& s) { s.m_TeamImps[0] = 25; },
         line(10, "25", "more IMPs than 1 board gives")},
    };
    for (const auto& c : duplicateCases) {
        SCOPED_TRACE(c.m_name);
        CDuplicateScore bad = goodDuplicate;
        c.m_tamper(bad);
        refused(CScoreFile::mSaveDuplicate(mFile("bad.tqs"), SCORING_DUPLICATE, bad), c.m_why);
    }
}

} // namespace
