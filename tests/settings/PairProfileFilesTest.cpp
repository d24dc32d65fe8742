// The pair-profile and level files: what is written reads back, the value
// rule of every line, a missing level file, an invalid or refused profile,
// and writes that fail or meet a read-only file.

#include "settings/GameSettings.h"
#include "settings/PairProfileFiles.h"
#include "platform/StringTable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>
#include <sstream>

namespace {

using test::CTempDir;

// Keeps the profile files below a temporary program folder and gives the tests raw access to them,
// past the class under test, so that they can check exact bytes and plant damaged files.
class PairProfileFilesTest : public ::testing::Test {
protected:
    PairProfileFilesTest() : m_files(m_dir.mPath()) {}

    // The class is handed the program folder and keeps its files in the subfolder PairProfiles.
    // The name Ours gives Ours.tqp for the profile, and Ours-ns.tql and Ours-ew.tql for the levels
    // of the two sides.
    std::filesystem::path mPath(const std::string& file) const { return m_dir / "PairProfiles" / file; }
    std::string mRead(const std::string& file) const
    {
        std::ifstream in(mPath(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void mWrite(const std::string& file, const std::string& text) const
    {
        // An output stream creates no folders, so the subfolder has to be there before the file is
        // opened.
        std::filesystem::create_directories(mPath(file).parent_path());
        std::ofstream(mPath(file), std::ios::binary) << text;
    }

    static CPairProfile mSampleProfile()
    {
        CPairProfile profile;
        profile.m_levels.m_biddingLevel = 2;
        profile.m_levels.m_openingLeadLevel = 3;
        // Gives 0, 1, 2, 3, 0 and so on, so that neighbouring tricks differ and a shift by one
        // line would show.
        for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
            profile.m_levels.m_playLevels[trick] = trick % 4;
        profile.m_doubleDummyCardplay = true;
        profile.m_overcallingRiskiness = -1;
        profile.m_preemptingRiskiness = 2;
        profile.m_openingRiskiness = 1;
        profile.mSetJournalistLeadsAgainstSuit();
        profile.mSetMUDLeadsAgainstNT();
        profile.m_signals[5] = 3;
        profile.m_conventions.mSetSlot(2, 22, true);
        // These three flags and the option below do not come back from the files: the round-trip
        // test expects them false and 0 after the read.
        profile.m_randomCalls = profile.m_engineFlag = profile.m_flowchartTrace = true;
        profile.m_engineOption = 7;
        return profile;
    }

    CTempDir m_dir;
    CPairProfileFiles m_files;
};

TEST_F(PairProfileFilesTest, AProfileWrittenReadsBackWithItsLevelsRiskinessAndCarding)
{
    const CPairProfile written = mSampleProfile();
    ASSERT_TRUE(m_files.mWriteProfile("Ours", written).m_ok);
    ASSERT_TRUE(m_files.mWriteLevels("Ours", CPairProfileFiles::kNorthSouth, written).m_ok);
    // The first line has 22 characters and a CR LF, 24 in all; the next three show that trick 1
    // follows at once with its own value.
    EXPECT_EQ(mRead("Ours-ns.tql").substr(0, 27), "0\t; play level trick 0\r\n1\t;");

    CPairProfile read;
    // The last argument lends its levels when the side has no level file. Here the file exists, so
    // the levels of the default profile are not taken.
    const TProfileFileResult result = m_files.mRead("Ours", CPairProfileFiles::kNorthSouth, read, CPairProfile());
    ASSERT_TRUE(result.m_ok) << result.m_message;
    EXPECT_EQ(read.m_levels.m_biddingLevel, 2);
    EXPECT_EQ(read.m_levels.m_openingLeadLevel, 3);
    EXPECT_EQ(read.m_levels.m_playLevels, written.m_levels.m_playLevels);
    EXPECT_TRUE(read.m_doubleDummyCardplay);
    EXPECT_EQ(read.m_overcallingRiskiness, -1);
    EXPECT_EQ(read.m_preemptingRiskiness, 2);
    EXPECT_EQ(read.m_openingRiskiness, 1);
    EXPECT_EQ(read.m_leadsVsSuit, written.m_leadsVsSuit);
    EXPECT_EQ(read.m_leadsVsNotrump, written.m_leadsVsNotrump);
    EXPECT_EQ(read.m_signals, written.m_signals);
    EXPECT_EQ(read.m_conventions.mGetSlot(2), 22);
    EXPECT_FALSE(read.m_randomCalls || read.m_engineFlag || read.m_flowchartTrace);
    EXPECT_EQ(read.m_engineOption, 0);
}

TEST_F(PairProfileFilesTest, ValueLinesKeepWhatStandsBeforeASemicolonThatIsNotFirst)
{
    // Text that does not start with a number counts as 0, as does a line that begins with the
    // semicolon. A number beyond int is held at the largest one, 2147483647, and does not wrap.
    const struct {
        const char* m_line;
        int m_value;
    } cases[] = {{"3\t; x", 3}, {" 3 ", 3}, {";3", 0}, {"", 0}, {"-2\t; riskiness", -2}, {"\t12;", 12},
                 {"x3", 0}, {"99999999999", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(CPairProfileFiles::mValueOf(c.m_line), c.m_value) << c.m_line;

    std::istringstream in("4\r\n" + std::string(256, '1') + "\n" + std::string(255, '2') + "\n");
    EXPECT_EQ(CPairProfileFiles::mReadValueLine(in), 4);
    EXPECT_EQ(CPairProfileFiles::mReadValueLine(in), std::nullopt); // longer than 255 characters
    // The line too long has to be consumed whole. Were its last character left in the stream, this
    // call would read that, and the next would get the 255 characters instead of the end.
    EXPECT_TRUE(CPairProfileFiles::mReadValueLine(in).has_value());
    EXPECT_EQ(CPairProfileFiles::mReadValueLine(in), std::nullopt); // the end
}

TEST_F(PairProfileFilesTest, AnEastWestReadWithoutItsLevelFileTakesNorthSouthsLevelsAndWritesThem)
{
    // Only the profile is written, so Ours-ew.tql is missing when the read below looks for it.
    ASSERT_TRUE(m_files.mWriteProfile("Ours", CPairProfile()).m_ok);
    CPairProfile northSouth;
    northSouth.m_levels.mSetAllLevels(4);
    CPairProfile read;
    // Set to show that the fallback takes over levels only and leaves the caller's flag as it is.
    read.m_doubleDummyCardplay = true;
    ASSERT_TRUE(m_files.mRead("Ours", CPairProfileFiles::kEastWest, read, northSouth).m_ok);
    EXPECT_EQ(read.m_levels.m_biddingLevel, 4);
    EXPECT_EQ(read.m_levels.m_playLevels[11], 4);
    EXPECT_TRUE(read.m_doubleDummyCardplay);
    EXPECT_TRUE(std::filesystem::exists(mPath("Ours-ew.tql")));
    EXPECT_EQ(mRead("Ours-ew.tql"), CPairProfileFiles::mLevelText(read));
}

TEST_F(PairProfileFilesTest, ReadsThatFailSayWhichFileAndWhy)
{
    CPairProfile read;
    // The message is a headline, then the path and the reason on a second line. Side 0 is
    // north-south, which is why the level files read further down end in -ns.
    EXPECT_EQ(m_files.mRead("Nowhere", 0, read, CPairProfile()).m_message,
              "Error reading Nowhere profile!\n" + mPath("Nowhere.tqp").string() + ": there is no such file.");
    // A folder or a FIFO in the profile's place is there, but no file.
    std::filesystem::create_directories(mPath("Folder.tqp"));
    // Opening a pipe that nobody writes to would normally block, so the reader has to learn the
    // kind of file before it opens it. A failure here can therefore show as a test that hangs.
    ASSERT_EQ(::mkfifo(mPath("Pipe.tqp").c_str(), 0600), 0);
    for (const auto& [name, why] : {std::pair{"Folder", "it is a folder"}, std::pair{"Pipe", "it is a named pipe"}})
        EXPECT_EQ(m_files.mRead(name, 0, read, CPairProfile()).m_message,
                  "Error reading " + std::string(name) + " profile!\n" +
                      mPath(std::string(name) + ".tqp").string() + ": " + why + ", not a file.");
    EXPECT_EQ(m_files.mRead("../Ours", 0, read, CPairProfile()).m_message,
              "Error reading ../Ours profile!\n\"../Ours\" names no file of the folder " +
                  m_files.mFolder().string() + ".");

    // A riskiness of 999 is read whole and then refused.
    CPairProfile risky;
    std::string text = CPairProfileFiles::mProfileText(risky);
    // Replaces the single character of the default 0. The text searched for includes that 0, so it
    // is found only while the default stays the same.
    text.replace(text.find("0\t; opening Riskiness"), 1, "999");
    mWrite("Risky.tqp", text);
    const TProfileFileResult refused = m_files.mRead("Risky", 0, read, CPairProfile());
    EXPECT_FALSE(refused.m_ok);
    EXPECT_EQ(refused.m_message, "Error loading pair profile Risky, profile is not valid!\n" +
                                     mPath("Risky.tqp").string() + ": the opening riskiness is 999, not -2 to 2.");
    // The range check comes after the values have been stored, so the caller's profile now holds
    // the refused 999. A caller that must keep its old values has to read into a copy.
    EXPECT_EQ(read.m_openingRiskiness, 999);

    // A profile that ends early; a level file that does.
    mWrite("Short.tqp", text.substr(0, text.find("AGAINST_NT_XX")));
    EXPECT_EQ(m_files.mRead("Short", 0, read, CPairProfile()).m_message,
              "Error reading profile from file!\n" + mPath("Short.tqp").string() +
                  ": the file ends before its last value.");
    // The profile is still cut short, yet the message now names the level file: the levels are
    // read before the reader comes to the place of the cut.
    mWrite("Short-ns.tql", "0\r\n0\r\n");
    EXPECT_EQ(m_files.mRead("Short", 0, read, CPairProfile()).m_message,
              "Error reading profile from file!\n" + mPath("Short-ns.tql").string() +
                  ": the file ends before its last value.");

    // A line longer than 255 characters is told as such, with its number:
    // in the level file, and in the rest of the profile.
    mWrite("Long.tqp", CPairProfileFiles::mProfileText(CPairProfile()));
    std::string longLevels = CPairProfileFiles::mLevelText(CPairProfile());
    longLevels.insert(longLevels.find("\t; play level trick 2"), 300, '\t');
    mWrite("Long-ns.tql", longLevels);
    EXPECT_EQ(m_files.mRead("Long", 0, read, CPairProfile()).m_message,
              "Error reading profile from file!\n" + mPath("Long-ns.tql").string() +
                  ": line 3 is longer than 255 characters.");
    std::string longRest = CPairProfileFiles::mProfileText(CPairProfile());
    const std::size_t longAt = longRest.find("\t; preempting Riskiness");
    longRest.insert(longAt, 300, ' ');
    mWrite("Long.tqp", longRest);
    // The level file has to be whole again, or its fault would be reported in place of the one in
    // the profile.
    mWrite("Long-ns.tql", CPairProfileFiles::mLevelText(CPairProfile()));
    EXPECT_EQ(m_files.mRead("Long", 0, read, CPairProfile()).m_message,
              "Error reading profile from file!\n" + mPath("Long.tqp").string() + ": line " +
                  std::to_string(std::count(longRest.begin(), longRest.begin() + longAt, '\n') + 1) +
                  " is longer than 255 characters.");

    // Only the levels the editors offer (0 to 40) are read; the refusal
    // names the file, the line and the value. Empty lines and lines that
    // begin with a semicolon read as 0, as every value line does.
    mWrite("Levels.tqp", CPairProfileFiles::mProfileText(CPairProfile()));
    const std::string levels = CPairProfileFiles::mLevelText(mSampleProfile());
    const auto withLine = [&levels](int line, const std::string& value) {
        std::string text = levels;
        std::size_t at = 0;
        for (int i = 1; i < line; ++i)
            at = text.find('\n', at) + 1;
        return text.replace(at, text.find('\t', at) - at, value);
    };
    const struct {
        int line;
        std::string value;
        std::string why; // empty: read
    } cases[] = {
        {3, "99999999999999999999", "99999999999999999999, which is too large"},
        {13, "-2147483648", "-2147483648, not a level from 0 to 40"},
        {14, "41", "41, not a level from 0 to 40"},
        {1, "-1", "-1, not a level from 0 to 40"},
        {2, "abc", "\"abc\", which is no number"},
        {15, "x1", "\"x1\", which is no number"},
        {12, "40", ""},
        {15, "-7", ""},
        {1, "", ""},
        {1, ";3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        mWrite("Levels-ns.tql", withLine(c.line, c.value));
        const TProfileFileResult levelRead = m_files.mRead("Levels", 0, read, CPairProfile());
        EXPECT_EQ(levelRead.m_ok, c.why.empty());
        if (!c.why.empty())
            EXPECT_EQ(levelRead.m_message, "Error reading profile from file!\n" + mPath("Levels-ns.tql").string() +
                                               ": line " + std::to_string(c.line) + " holds " + c.why + ".");
    }

    // A line of the conventions block too long to be read refuses the
    // profile, naming the line, and leaves the working profile.
    std::string longBlock = CPairProfileFiles::mProfileText(CPairProfile());
    // Finds the end of the line that holds SPLINTERS, so the 300 spaces come last on it. The limit
    // in this block is 254 characters, one less than for a value line.
    const std::size_t blockAt = longBlock.find("\r\n", longBlock.find("SPLINTERS"));
    longBlock.insert(blockAt, 300, ' ');
    mWrite("LongBlock.tqp", longBlock);
    CPairProfile unread = mSampleProfile();
    EXPECT_EQ(m_files.mRead("LongBlock", 0, unread, CPairProfile()).m_message,
              "Error reading profile from file!\n" + mPath("LongBlock.tqp").string() + ": line " +
                  std::to_string(std::count(longBlock.begin(), longBlock.begin() + blockAt, '\n') + 1) +
                  " is longer than 254 characters.");
    EXPECT_EQ(CPairProfileFiles::mProfileText(unread) + CPairProfileFiles::mLevelText(unread),
              CPairProfileFiles::mProfileText(mSampleProfile()) + CPairProfileFiles::mLevelText(mSampleProfile()));

    // A conventions block the settings refuse leaves the working profile.
    std::string unknown = CPairProfileFiles::mProfileText(CPairProfile());
    unknown.replace(unknown.find("STAYMAN_CONVENTION"), 18, "NO_SUCH_CONVENTION");
    mWrite("Unknown.tqp", unknown);
    CPairProfile kept = mSampleProfile();
    const TProfileFileResult result = m_files.mRead("Unknown", 0, kept, CPairProfile());
    EXPECT_FALSE(result.m_ok);
    const auto unknownLine = std::count(unknown.begin(), unknown.begin() + unknown.find("NO_SUCH"), '\n') + 1;
    EXPECT_EQ(result.m_message, "Error loading pair profile Unknown, profile is not valid!\n" +
                                    mPath("Unknown.tqp").string() +
                                    ": Could not match the string \"NO_SUCH_CONVENTION\" on line " +
                                    std::to_string(unknownLine) + ".");
    // Both values are the sample's own: unlike a riskiness out of range, a refused conventions
    // block leaves them as they were.
    EXPECT_EQ(kept.m_openingRiskiness, 1);
    EXPECT_EQ(kept.m_conventions.mGetSlot(2), 22);
}

TEST_F(PairProfileFilesTest, AWriteThatFailsIsReportedAndAReadOnlyProfileIsLeftAlone)
{
    // "PairProfiles" is a file here: nothing can be written in it.
    std::ofstream(m_dir / "PairProfiles") << "not a folder";
    const TProfileFileResult profile = m_files.mWriteProfile("Ours", CPairProfile());
    EXPECT_FALSE(profile.m_ok);
    // The flag sets a read-only profile apart from other failures, so it stays false although the
    // write failed.
    EXPECT_FALSE(profile.m_readOnly);
    EXPECT_EQ(profile.m_message.rfind("Could not save the profile \"Ours\": ", 0), 0u) << profile.m_message;
    EXPECT_FALSE(m_files.mWriteLevels("Ours", 0, CPairProfile()).m_ok);
    std::filesystem::remove(m_dir / "PairProfiles");

    ASSERT_TRUE(m_files.mWriteProfile("Ours", CPairProfile()).m_ok);
    const std::string before = mRead("Ours.tqp");
    std::filesystem::permissions(mPath("Ours.tqp"), std::filesystem::perms::owner_read);
    // Writes other content than the file holds, so that a write that went through would change the
    // bytes compared below.
    const TProfileFileResult readOnly = m_files.mWriteProfile("Ours", mSampleProfile());
    EXPECT_FALSE(readOnly.m_ok);
    EXPECT_TRUE(readOnly.m_readOnly);
    EXPECT_EQ(readOnly.m_message, "The profile \"Ours\" is read-only, so your changes to it were not saved.");
    EXPECT_EQ(mRead("Ours.tqp"), before);

    // Over a file that is not read-only the profile is written without a
    // question.
    std::filesystem::permissions(mPath("Ours.tqp"), std::filesystem::perms::owner_all);
    EXPECT_TRUE(m_files.mWriteProfile("Ours", mSampleProfile()).m_ok);
    EXPECT_NE(mRead("Ours.tqp"), before);
}

TEST_F(PairProfileFilesTest, TheGameSettingsReadThroughTheProgramFolder)
{
    CSettingsStore store(m_dir / "DRAV.ini");
    CGameSettings game(store, 1);
    game.mSetProgramDirectory(m_dir.mPath());
    // Set in the game's own north-south profile, which lends its levels to the read below because
    // no east-west level file has been written.
    game.m_profiles[NORTH_SOUTH].m_levels.mSetAllLevels(2);
    ASSERT_TRUE(game.mWritePairProfile("Ours", CPairProfile()).m_ok);
    CPairProfile read;
    ASSERT_TRUE(game.mReadPairProfile("Ours", CPairProfileFiles::kEastWest, read).m_ok);
    EXPECT_EQ(read.m_levels.m_openingLeadLevel, 2);
}

} // namespace
