// A tournament session read from its results file, scored board by board
// against the field, and carried across runs in its progress file.

#include "analysis/TournamentResults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A result line: the pair in columns 1-2, a blank, North-South's field in
// 4-7, East-West's in 9-12.
std::string Line(int pair, const char* northSouth, const char* eastWest = "")
{
    char text[64];
    std::snprintf(text, sizeof text, "%2d %4s %4s", pair, northSouth, eastWest);
    return text;
}

// North-South scores of a board as result lines of pairs 1, 2, ...
std::vector<std::string> Scores(std::initializer_list<int> scores)
{
    std::vector<std::string> lines;
    int pair = 1;
    for (int score : scores)
        lines.push_back(score >= 0 ? Line(pair++, std::to_string(score).c_str())
                                   : Line(pair++, "", std::to_string(-score).c_str()));
    return lines;
}

class TournamentResultsTest : public ::testing::Test {
protected:
    // A results file of these boards for the pairs given, with one strat
    // group (pair 2 in B, pair 3 in C).
    void mWrite(const std::vector<std::vector<std::string>>& boards, int pairs)
    {
        std::ofstream out(m_results);
        out << boards.size() << ' ' << pairs << " 0\r\n2\r\n1 1 2\r\n2 1 3\r\n";
        int number = 1;
        for (const auto& board : boards) {
            out << "Board " << number++ << "\r\nPair  N-S  E-W\r\n";
            for (const std::string& line : board)
                out << line << "\r\n";
        }
    }
    void mWriteText(const std::string& text) { std::ofstream(m_results) << text; }
    CTournamentResults mOpen(int mode = 0) const
    {
        return CTournamentResults(m_results.string(), m_progress.string(), mode);
    }

    test::CTempDir m_dir;
    std::filesystem::path m_results = m_dir / "sess1.dat";
    std::filesystem::path m_progress = m_dir / "sess1.sav";
};

TEST_F(TournamentResultsTest, MatchpointsCountTwoForEachResultBeatenAndOneForEachTie)
{
    mWrite({Scores({420, 450, 420, -50})}, 4);
    CTournamentResults session = mOpen(0);
    ASSERT_TRUE(session.m_IsValid);
    EXPECT_EQ(session.m_HumanPair, 5);
    session.mScoreNextBoard(420);
    EXPECT_EQ(session.mGetBoardResults(),
              (std::vector<TPairScore>{{2, 450}, {1, 420}, {3, 420}, {5, 420}, {4, -50}}));
    EXPECT_EQ(session.mGetBoardScores(), (std::vector<TPairScore>{{2, 8}, {1, 4}, {3, 4}, {5, 4}, {4, 0}}));
    EXPECT_EQ(session.mMaximumScore(), 4);
    EXPECT_EQ(session.mGetStrats(), (std::vector<int>{0, 0, 1, 2, 0, 0}));
}

TEST_F(TournamentResultsTest, ImpsAgainstTheDatumAndCrossImps)
{
    struct TCase {
        const char* what;
        std::vector<std::string> recorded;
        int user;
        int mode;
        int pair; // whose comparison score is checked
        int expected;
    };
    const TCase cases[] = {
        // 1010 / 3 = 336: the user's +84 is 2 IMPs.
        {"datum 336", Scores({420, 450, 170, -50}), 420, 1, 5, 2},
        // 1110 / 11 = 100 remainder 10: a round quotient with a remainder
        // moves up to 101, and 120 - 101 is no IMP.
        {"datum 101", Scores({2000, -2000, 120, 90, 100, 100, 100, 100, 100, 100, 100, 100}), 100, 1, 3, 0},
        // 1100 / 11 = 100 exactly: 120 - 100 is 1 IMP.
        {"datum 100", Scores({2000, -2000, 120, 80, 100, 100, 100, 100, 100, 100, 100, 100}), 100, 1, 3, 1},
        // One other result: the datum is the mean of the two, 250, and
        // the user's +150 is 4 IMPs.
        {"datum of two", Scores({100}), 400, 1, 2, 4},
        // Four comparisons of 24 IMPs are held to 4 x 17.
        {"cross-IMPs top", Scores({-7600, -7600, -7600, -7600}), 7600, 2, 5, 68},
        {"cross-IMPs bottom", Scores({-7600, -7600, -7600, -7600}), 7600, 2, 1, -24},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int pairs = static_cast<int>(c.recorded.size());
        mWrite({c.recorded}, pairs);
        std::filesystem::remove(m_progress);
        CTournamentResults session = mOpen(c.mode);
        session.mScoreNextBoard(c.user);
        bool found = false;
        for (const TPairScore& s : session.mGetBoardScores())
            if (s.m_Pair == c.pair) {
                EXPECT_EQ(s.m_Score, c.expected);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(TournamentResultsTest, ResultLinesAndTheirFields)
{
    mWrite({{Line(12, "PASS"), Line(3, "", "200"), Line(4, "", "PASS"), Line(5, "-50"), Line(6, "420").substr(0, 11),
             Line(0, "100"), Line(13, "100"), "  x  100    ", Line(7, "abc"), "Pairs here  "}},
           12);
    CTournamentResults session = mOpen(0);
    ASSERT_TRUE(session.m_IsValid);
    session.mScoreNextBoard(0);
    // Pair 0 and pair 13 are outside the field; pair 6's line is 11
    // characters long; the others hold no pair or no score.
    EXPECT_EQ(session.mGetBoardResults(), (std::vector<TPairScore>{{12, 0}, {4, 0}, {13, 0}, {5, -50}, {3, -200}}));
}

TEST_F(TournamentResultsTest, FilesThatAreNoSessionLeaveItInvalid)
{
    const std::string board = "Board 1\nheading\n" + Line(1, "100") + "\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no boards", "0 4 0\n0\n" + board},
        {"too many boards", "1001 4 0\n0\n" + board},
        {"no pairs", "1 0 0\n0\n" + board},
        {"too many pairs", "1 1001 0\n0\n" + board},
        {"a header that is no number", "one 4 0\n0\n" + board},
        {"a group record cut short", "1 4 0\n1\n1 3 1 2"},
        {"a negative group count", "1 4 0\n-1\n" + board},
        {"a board missing", "2 4 0\n0\n" + board},
        {"a board without its heading", "1 4 0\n0\nBoard 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mWriteText(c.text);
        CTournamentResults session = mOpen(0);
        EXPECT_FALSE(session.m_IsValid);
        EXPECT_EQ(session.mProgressText(), "00/0");
        EXPECT_THROW(session.mScoreNextBoard(0), std::out_of_range);
        EXPECT_THROW(session.mMaximumScore(), std::out_of_range);
    }
    EXPECT_FALSE(mOpen(3).m_IsValid);
    std::filesystem::remove(m_results);
    EXPECT_FALSE(mOpen(0).m_IsValid);
}

TEST_F(TournamentResultsTest, TheProgressFileCarriesTheSessionAcrossRuns)
{
    mWrite({Scores({100, 200}), Scores({-100, 50}), Scores({300, 300})}, 2);
    {
        CTournamentResults session = mOpen(0);
        EXPECT_EQ(session.mProgressText(), "00/3");
        session.m_HumanPairName = "Ann and Bob";
        session.mScoreNextBoard(150);
        session.mScoreNextBoard(50);
    }
    CTournamentResults again = mOpen(1);
    EXPECT_EQ(again.m_BoardsPlayed, 2);
    EXPECT_EQ(again.m_ScoringMode, 0); // the file's mode wins
    EXPECT_EQ(again.mGetHumanPairName(), "Ann and Bob");
    // Pair 2 beat both and then tied the user: 4 + 3; the user 2 + 3.
    EXPECT_EQ(again.mRankedPairs(), (std::vector<TPairScore>{{2, 7}, {3, 5}, {1, 0}}));
    EXPECT_EQ(again.mProgressText(), "02/3");
    // The last board, then board 1 again.
    again.mScoreNextBoard(300);
    EXPECT_EQ(again.m_BoardsPlayed, 3);
    again.mScoreNextBoard(0);
    EXPECT_EQ(again.m_BoardsPlayed, 1);
    // Nothing but the two files is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.mPath()))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(TournamentResultsTest, AProgressFileOutsideTheSessionReadsAsAbsent)
{
    mWrite({Scores({100, 200}), Scores({-100, 50})}, 2);
    for (const char* text : {"0\n1\n5\n2\n5\n3\n5\nAnn\n1\n", "3\n1\n5\n2\n5\n3\n5\nAnn\n1\n", "many\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(m_progress) << text;
        CTournamentResults session = mOpen(0);
        EXPECT_EQ(session.m_BoardsPlayed, 0);
        EXPECT_EQ(session.mRankedPairs(), (std::vector<TPairScore>{{1, 0}, {2, 0}, {3, 0}}));
        EXPECT_EQ(session.mGetHumanPairName(), "Human Pair");
    }
}

TEST_F(TournamentResultsTest, EqualTotalsKeepTheLowerPairFirst)
{
    mWrite({Scores({100, 100, 100})}, 3);
    CTournamentResults session = mOpen(0);
    session.mScoreNextBoard(100);
    EXPECT_EQ(session.mRankedPairs(), (std::vector<TPairScore>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(TournamentResultsTest, AProgressFileThatCannotBeWrittenIsReported)
{
    mWrite({Scores({100})}, 1);
    CTournamentResults session(m_results.string(), (m_dir / "missing" / "sess1.sav").string(), 0);
    EXPECT_FALSE(session.mScoreNextBoard(100));
    EXPECT_EQ(session.m_BoardsPlayed, 1);
}

} // namespace
