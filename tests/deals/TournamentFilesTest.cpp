// The tournament list, session and scoring files, and where the names in
// them may lead.

#include "deals/TournamentFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using NTournamentFiles::TListEntry;

TEST(TournamentFiles, AListGivesItsEntriesInFileOrder)
{
    // The first line is the count; a title line and a file name line follow for each entry. The
    // comparisons below also show that the carriage returns are removed and that a backslash in a
    // file name is kept as written.
    std::istringstream two("2\r\nSpring Sectional\r\nspring.lis\r\nSummer Regional\r\nsummer\\summer.lis\r\n");
    const auto entries = NTournamentFiles::mParseList(two);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].m_title, "Spring Sectional");
    EXPECT_EQ(entries[1].m_fileName, "summer\\summer.lis");

    // A count that is missing, zero, negative or not a number gives no entries, even where a
    // complete entry follows it.
    for (const char* text : {"", "0\nA\na.lis\n", "-3\nA\na.lis\n", "two\nA\na.lis\n"}) {
        std::istringstream in(text);
        EXPECT_TRUE(NTournamentFiles::mParseList(in).empty()) << text;
    }
    // A list that ends early gives what it holds; long lines are cut.
    std::istringstream shortList("3\nA\na.lis\nB\n");
    // The count promises 3, but "B" has no file name line after it, so just the first entry is
    // kept.
    EXPECT_EQ(NTournamentFiles::mParseList(shortList).size(), 1u);
    std::istringstream longTitle("1\n" + std::string(300, 'x') + "\na.lis\n");
    EXPECT_EQ(NTournamentFiles::mParseList(longTitle).at(0).m_title.size(), NTournamentFiles::kLineLength);
    // A file that cannot be read gives no list at all, which differs from the empty list of a bad
    // count.
    EXPECT_FALSE(NTournamentFiles::mReadList("/nonexistent/acbl.lis"));
}

TEST(TournamentFiles, NamesResolveOnlyInsideTheirFolder)
{
    test::CTempDir dir;
    std::filesystem::create_directory(dir / "Spring");
    // The mixed case of the folder and file lets the lookup at the end prove that case is ignored
    // and that the name on disk is returned.
    std::ofstream(dir / "Spring" / "Sess1.DAT") << "";
    // Acceptance does not depend on the file being there: spring.lis is never created. Both
    // slashes separate parts. Refused are a "." or ".." part, a leading separator, a drive letter,
    // a control character such as tab, and a name with nothing in it.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"spring.lis", true},
        {"Spring\\sess1.dat", true},
        {"spring/./x", false},
        {"../acbl.lis", false},
        {"Spring\\..\\..\\x", false},
        {"/etc/passwd", false},
        {"\\x", false},
        {"C:\\x.lis", false},
        {"", false},
        {"\\", false},
        {"a\tb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NTournamentFiles::mResolveInFolder(dir.mPath(), c.name).has_value(), c.accepted) << c.name;
    // An existing file is found whatever the case of its name.
    EXPECT_EQ(NTournamentFiles::mResolveInFolder(dir.mPath(), "spring\\sess1.dat"), dir / "Spring" / "Sess1.DAT");
}

TEST(TournamentFiles, ASessionNamesItsFilesInsideItsFolder)
{
    const std::filesystem::path folder = "/prog";
    // The fourth line is trimmed and lower-cased, and its extension is replaced: "  Sess1.RES"
    // leads to sess1.dat, sess1.sav and sess1.typ. The deal file on the third line keeps its own
    // extension and subfolder.
    std::istringstream in("Pairs\r\nMonday Evening\r\ndeals\\sess1.ppl\r\n  Sess1.RES\r\n");
    const auto session = NTournamentFiles::mParseSession(in, folder);
    EXPECT_EQ(session.mTitle(), "Monday Evening");
    EXPECT_TRUE(session.m_isUsable);
    EXPECT_FALSE(session.m_isPlaceholder);
    EXPECT_EQ(session.m_dealFile, folder / "deals" / "sess1.ppl");
    EXPECT_EQ(session.m_resultsFile, folder / "sess1.dat");
    EXPECT_EQ(session.m_progressFile, folder / "sess1.sav");
    EXPECT_EQ(session.m_scoringFile, folder / "sess1.typ");

    // A name starting with "dumm" in either case marks a placeholder. The other rows are unusable
    // without being placeholders: a path that leaves the folder, a missing line or a bare "res".
    const struct {
        const char* text;
        bool placeholder;
    } refused[] = {
        {"x\nt\nd.ppl\n  DUMMY.res\n", true},
        {"x\nt\nd.ppl\ndumm\n", true},
        {"x\nt\nd.ppl\n../sess1.res\n", false},
        {"x\nt\n/etc/d.ppl\nsess1.res\n", false},
        {"x\nt\nd.ppl\n", false},
        {"x\nt\nd.ppl\nres\n", false},
        {"", false},
    };
    for (const auto& c : refused) {
        std::istringstream session2(c.text);
        const auto read = NTournamentFiles::mParseSession(session2, folder);
        EXPECT_FALSE(read.m_isUsable) << c.text;
        EXPECT_EQ(read.m_isPlaceholder, c.placeholder) << c.text;
    }
    EXPECT_FALSE(NTournamentFiles::mReadSession("/nonexistent/sess1.ses").m_isUsable);
}

TEST(TournamentFiles, TheScoringFileNamesTheScoring)
{
    // Leading blanks and letter case do not matter, and the first line decides: "  CROSS" gives 2
    // although a "b" line follows. Empty text gives 0, the same as the missing file below.
    const struct {
        const char* text;
        int mode;
    } cases[] = {
        {"Pairs\n", 0}, {"Board-a-Match\n", 1}, {"IMPs by board\n", 1}, {"Matchpoints\n", 2}, {"", 0},
        {"  CROSS\r\nb\n", 2},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(NTournamentFiles::mParseScoringMode(in), c.mode) << c.text;
    }
    EXPECT_EQ(NTournamentFiles::mReadScoringMode("/nonexistent/sess1.typ"), 0);
}

} // namespace
