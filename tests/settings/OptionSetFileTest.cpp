/*
 * Checks that game and display settings go to an option set file and come back unchanged, and that
 * a damaged set is refused with a message naming its fault. A table of 47 lines serves both as the
 * expected bytes of a write and as the input of the reads, mostly with a line replaced or the tail
 * cut off. The two settings objects share one store in a temporary folder. Each reader takes only
 * its own section of the file, so the failure test runs both over the same damaged set and judges
 * them separately.
 */
#include "settings/OptionSetFile.h"

#include "platform/StringTable.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

namespace {

constexpr TScreenMetrics kScreen{1280, 1024, 1280, 994};

// A set of settings none of which is the default, as the program writes it.
const char* const kFixtureLines[] = {
    "160000\t; options file version number",
    "",
    "#START GD SECTION",
    "6\t; deal source",
    "2\t; preferred dealer",
    "3\t; preferred best hand",
    "1\t; scoring type",
    "0\t; player type[NORTH]",
    "1\t; player type[ EAST]",
    "1\t; player type[SOUTH]",
    "0\t; player type[ WEST]",
    "Caf\xE9 Acol\t; pair prof name NS",
    "Moscito\t; pair prof name EW",
    "1\t; using new style deal numbers",
    "0\t; save settings on exit",
    "#end GD section",
    "",
    "#START GUI SECTION",
    "0\t; toolbar showing",
    "1\t; statusbar showing",
    "3\t; card faces",
    "3368601\t; table color",
    "16777215\t; table text color",
    "255\t; highlight color",
    "8421631\t; cardback color",
    "0\t; pause after trick",
    "2\t; hint display",
    "1\t; ppl display auction when loading",
    "0\t; ppl display play when loading",
    "1\t; ppl display all hands when loading",
    "0\t; sound greetings",
    "1\t; sound bids and plays",
    "0\t; sound hints",
    "1\t; duplicate replay invisible",
    "0\t; duplicate replay immediate",
    "750\t; delay",
    "1\t; always auto play quick",
    "0\t; always bid for contract",
    "1\t; do not rotate hands",
    "0\t; always auto play singletons",
    "1\t; always auto play singletons",
    "0\t; save settings on exit",
    "1\t; picture index of NORTH player",
    "2\t; picture index of  EAST player",
    "3\t; picture index of SOUTH player",
    "4\t; picture index of  WEST player",
    "#end GUI section",
};

// The last line gets the line end too, as a value line that the file ends inside is refused as cut
// short.
std::string Fixture(const char* lineEnd = "\r\n")
{
    std::string text;
    for (const char* line : kFixtureLines)
        text += std::string(line) + lineEnd;
    return text;
}

// The fixture with line n (from 1) replaced; with nullptr, the file ends
// before it.
std::string FixtureWith(int n, const char* line)
{
    std::string text;
    for (int i = 1; i <= static_cast<int>(std::size(kFixtureLines)); ++i) {
        // Stops before line n is added, so it and the lines after it are gone while line n - 1
        // keeps its CR LF. With n = 13 the set ends cleanly after the north-south name, which is a
        // different fault from a line cut short.
        if (i == n && line == nullptr)
            break;
        // The replacement may hold a CR LF of its own and so become two lines, which moves the
        // later ones down by one; the case with a value line too many relies on this.
        text += std::string(i == n ? line : kFixtureLines[i - 1]) + "\r\n";
    }
    return text;
}

// Gives each test its own temporary folder and default settings. The settings objects sit behind
// pointers so that a test can swap in fresh ones halfway, while the store and the folder stay.
class OptionSetFileTest : public ::testing::Test {
protected:
    OptionSetFileTest()
    {
        m_game = std::make_unique<CGameSettings>(m_store, 1);
        m_gui = std::make_unique<CGuiSettings>(m_store, kScreen, m_dir / "program");
    }
    std::filesystem::path mSet(const std::string& text)
    {
        const std::filesystem::path file = m_dir / "set.opt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a reader opens it. Binary mode keeps CR LF and LF as given on a platform
        // that would translate them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
    static std::string mRead(const std::filesystem::path& file)
    {
        // A file that cannot be opened gives an empty string, so such a failure shows up as a
        // mismatch in the comparison.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Everything an option set holds of the settings now.
    std::string mState() const { return COptionSetFile::mText(*m_game, *m_gui); }

    // These values and kFixtureLines must be changed together, since the write test compares the
    // two byte for byte.
    void mSetFixtureValues()
    {
        CGameSettings& game = *m_game;
        game.m_dealSourceType = 6;
        game.m_PreferredDealer = 2;
        game.m_PreferredBestHand = 3;
        game.m_ScoringMethod = 1;
        game.m_PlayerType = CFixedLenVecPlayer4<bool>(false);
        game.m_PlayerType[EAST] = game.m_PlayerType[SOUTH] = true;
        game.m_nsProfileName = "Café Acol";
        game.m_ewProfileName = "Moscito";
        game.m_newStyleDealNumbers = true;
        game.m_SaveOptionsOnExit = false;
        CGuiSettings& gui = *m_gui;
        gui.m_ToolbarShowing = false;
        gui.m_StatusBarShowing = true;
        gui.m_CardFaces = 3;
        gui.m_TableColor = 0x336699;
        gui.m_TableTextColor = 0xFFFFFF; // white, the highest colour
        gui.m_HighlightColor = 0xFF;
        gui.m_CardBackColor = 0x8080FF;
        gui.m_PauseAfterTrick = false;
        gui.m_HintDisplay = 2;
        gui.m_PplDisplayAuction = true;
        gui.m_PplDisplayPlay = false;
        gui.m_PplDisplayAllHands = true;
        gui.m_SoundGreetings = false;
        gui.m_SoundBidsAndPlays = true;
        gui.m_SoundHints = false;
        gui.m_DRInvisible = true;
        gui.m_DRImmediate = false;
        gui.m_Delay = 750;
        gui.m_AAutoPlayQuick = true;
        gui.m_ABidForContract = false;
        gui.m_ADoNotRotateHands = true;
        gui.m_AAutoPlaySingletons = false;
        gui.m_ADoNotDisplayArrow = true;
        gui.m_SaveOptionsOnExit = false;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            gui.m_ProfPictIndex[seat] = seat + 1;
    }

    test::CTempDir m_dir;
    // Declared after m_dir, whose path it needs, and before the settings built on it. Members are
    // destroyed in reverse order, so the settings go first, then the store, and the folder last.
    CSettingsStore m_store{m_dir / "DRAV.ini"};
    std::unique_ptr<CGameSettings> m_game;
    std::unique_ptr<CGuiSettings> m_gui;
};

// Goes round once: known values to a file, the file's bytes against the table, then the file into
// fresh settings. The comparison with the table keeps a mistake made alike by writer and readers
// from cancelling itself out.
TEST_F(OptionSetFileTest, AWrittenSetIsTheFixtureByteForByteAndReadsBackEveryValue)
{
    mSetFixtureValues();
    const std::filesystem::path file = m_dir / "saved.opt";
    const TProfileFileResult written = COptionSetFile::mWriteOptionsFile(file, *m_game, *m_gui);
    ASSERT_TRUE(written.m_ok) << written.m_message;
    EXPECT_EQ(mRead(file), Fixture());
    const std::string saved = mState();

    // Fresh settings (the defaults) take every value back.
    m_game = std::make_unique<CGameSettings>(m_store, 2);
    m_gui = std::make_unique<CGuiSettings>(m_store, kScreen, m_dir / "program");
    // Without this check the comparison after the reads would prove nothing: settings that already
    // equalled the saved ones would pass even with readers that store nothing.
    ASSERT_NE(mState(), saved);
    EXPECT_TRUE(m_game->mReadOptionsFile(file).m_ok);
    EXPECT_TRUE(m_gui->mReadOptionsFile(file).m_ok);
    EXPECT_EQ(mState(), saved);
    EXPECT_EQ(m_game->m_nsProfileName, "Café Acol");
    EXPECT_EQ(m_gui->m_TableTextColor, 0xFFFFFF);
    EXPECT_EQ(m_game->m_scoringKind, 1);
    EXPECT_EQ(m_game->m_dealSource.m_kind, 7); // numbered deals, new style
}

TEST_F(OptionSetFileTest, LineEndsSemicolonsAndValuesAsTheyAreRead)
{
    // LF alone reads as CR LF does.
    EXPECT_TRUE(m_game->mReadOptionsFile(mSet(Fixture("\n"))).m_ok);
    EXPECT_TRUE(m_gui->mReadOptionsFile(mSet(Fixture("\n"))).m_ok);
    EXPECT_EQ(m_gui->m_Delay, 750);
    EXPECT_EQ(m_game->m_ewProfileName, "Moscito");

    // One digit and 254 spaces make 255 characters, the longest line a reader accepts; the failure
    // test takes 256. The string has to outlive the table below, which keeps only its c_str()
    // pointer.
    const std::string kLongestLine = "4" + std::string(254, ' ');
    struct TCase {
        int m_line;
        const char* m_text;
        std::function<void(const CGameSettings&)> m_check;
    };
    // A value ends at a semicolon after it and loses the blanks around it, and a missing label
    // does no harm. A flag is true for a number other than 0, so 2 makes North's true. Of the
    // scoring types, 3 gives kind 1, 0 and 2 give kind 2, and 4 gives kind 4.
    const TCase cases[] = {
        {1, "160000", [](const CGameSettings& g) { EXPECT_EQ(g.m_dealSourceType, 6); }},
        {12, "Pair;x\t; pair prof name NS", [](const CGameSettings& g) { EXPECT_EQ(g.m_nsProfileName, "Pair"); }},
        {12, "  Pair  ", [](const CGameSettings& g) { EXPECT_EQ(g.m_nsProfileName, "Pair"); }},
        {8, "2\t; player type[NORTH]", [](const CGameSettings& g) { EXPECT_TRUE(g.m_PlayerType[NORTH]); }},
        {10, "0", [](const CGameSettings& g) { EXPECT_FALSE(g.m_PlayerType[SOUTH]); }},
        {7, "3\t; scoring type", [](const CGameSettings& g) { EXPECT_EQ(g.m_scoringKind, 1); }},
        {7, "2", [](const CGameSettings& g) { EXPECT_EQ(g.m_scoringKind, 2); }},
        {7, "4", [](const CGameSettings& g) { EXPECT_EQ(g.m_scoringKind, 4); }},
        {7, " 0 ", [](const CGameSettings& g) { EXPECT_EQ(g.m_scoringKind, 2); }},
        {4, "7\t; deal source",
         [](const CGameSettings& g) {
             EXPECT_EQ(g.m_dealSource.m_kind, 11); // the shape filter, new style
             EXPECT_EQ(g.m_dealSource.m_oldStyleNumber, 0);
         }},
        {14, "0",
         [](const CGameSettings& g) {
             EXPECT_FALSE(g.m_newStyleDealNumbers);
             EXPECT_EQ(g.m_dealSource.m_kind, 1);
         }},
        {5, kLongestLine.c_str(), [](const CGameSettings& g) { EXPECT_EQ(g.m_PreferredDealer, 4); }},
    };
    for (const TCase& test : cases) {
        m_game = std::make_unique<CGameSettings>(m_store, 3);
        // A leftover that the reader has to replace: the case with deal source 7 expects 0 here
        // afterwards.
        m_game->m_dealSource.m_oldStyleNumber = 99;
        const TProfileFileResult read = m_game->mReadOptionsFile(mSet(FixtureWith(test.m_line, test.m_text)));
        ASSERT_TRUE(read.m_ok) << test.m_line << ": " << read.m_message;
        test.m_check(*m_game);
    }

    // A name beyond Windows-1252 is kept in UTF-8 and comes back too.
    m_game->m_nsProfileName = "Ωmega";
    ASSERT_TRUE(COptionSetFile::mWriteOptionsFile(m_dir / "greek.opt", *m_game, *m_gui).m_ok);
    // Emptied so that the name can only come back from the file.
    m_game->m_nsProfileName.clear();
    ASSERT_TRUE(m_game->mReadOptionsFile(m_dir / "greek.opt").m_ok);
    EXPECT_EQ(m_game->m_nsProfileName, "Ωmega");
}

// Each message names the set and says what is wrong with it, and on which
// line.
TEST_F(OptionSetFileTest, ASetThatCannotBeReadSaysWhyAndChangesNothing)
{
    // The headlines come from the string table. Asserting their wording stops the test here once
    // if a string has changed, instead of failing case after case.
    const std::string errorReading = CUt::mLoadString(2552);
    const std::string wrongVersion = CUt::mLoadString(2553);
    ASSERT_EQ(errorReading, "Error reading options from file!");
    ASSERT_EQ(wrongVersion, "Wrong version in options file!");
    // A reader's failure: its message and why; none for a section read.
    struct TFailure {
        std::string m_message;
        std::string m_why;
    };
    // One damaged text and the outcome for each reader. Damage in one section can leave the other
    // readable, and an empty optional means that the read has to succeed.
    struct TCase {
        const char* m_what;
        std::string m_text;
        std::optional<TFailure> m_game; // the game reader's
        std::optional<TFailure> m_gui;  // the display reader's
    };
    const std::string longLine(256, '1');
    // As read the name fits: 2 bytes for the Greek letter and 120 for the accented ones. Written
    // in UTF-8 it takes 2 + 240 bytes, and the label adds 20, which makes 262.
    const std::string longMixedName = "\xCE\xA9" + std::string(120, '\xE9');
    // 2 bytes for the Greek letter and 19 * 2 for the accented ones fill the 40 bytes shown, so
    // the cut falls between two letters.
    std::string shownMixedName = "\xCE\xA9";
    for (int i = 0; i < 19; ++i)
        shownMixedName += "\xC3\xA9";
    const TFailure tooLong6{errorReading, "line 6 is longer than 255 characters"};
    const TFailure noGuiSection{errorReading, "there is no line \"#START GUI SECTION\""};
    const TFailure endsEarly{errorReading, "the file ends before its last value"};
    const auto badName = [&](int line, const std::string& shown) {
        return TFailure{errorReading,
                        "line " + std::to_string(line) + " holds \"" + shown + "\", which is no pair profile's name"};
    };
    const TCase cases[] = {
        {"empty file", "", TFailure{errorReading, "the file is empty"}, TFailure{errorReading, "the file is empty"}},
        {"version 160001", FixtureWith(1, "160001\t; options file version number"),
         TFailure{wrongVersion, "line 1 holds \"160001\", not the version 160000"},
         TFailure{wrongVersion, "line 1 holds \"160001\", not the version 160000"}},
        {"no version", FixtureWith(1, "options"), TFailure{wrongVersion, "line 1 holds \"options\", not the version 160000"},
         TFailure{wrongVersion, "line 1 holds \"options\", not the version 160000"}},
        // Bytes of a damaged version line are shown as text.
        {"flipped version", FixtureWith(1, "\xB1\xB6\xB0" "000"),
         TFailure{wrongVersion, "line 1 holds \"\xC2\xB1\xC2\xB6\xC2\xB0" "000\", not the version 160000"},
         TFailure{wrongVersion, "line 1 holds \"\xC2\xB1\xC2\xB6\xC2\xB0" "000\", not the version 160000"}},
        {"a 256-character line", FixtureWith(6, longLine.c_str()), tooLong6, tooLong6},
        {"a 256-character version", FixtureWith(1, longLine.c_str()),
         TFailure{errorReading, "line 1 is longer than 255 characters"},
         TFailure{errorReading, "line 1 is longer than 255 characters"}},
        {"no game section", FixtureWith(3, "#START XX SECTION"),
         TFailure{errorReading, "there is no line \"#START GD SECTION\""}, std::nullopt},
        {"ends in the game section", FixtureWith(13, nullptr), endsEarly, noGuiSection},
        {"name with a separator", FixtureWith(12, "../Acol\t; pair prof name NS"), badName(12, "../Acol"),
         std::nullopt},
        {"name \"..\"", FixtureWith(13, "..\t; pair prof name EW"), badName(13, ".."), std::nullopt},
        {"empty name", FixtureWith(13, "\t; pair prof name EW"), TFailure{errorReading, "line 13 names no pair profile"},
         std::nullopt},
        {"name with a backslash", FixtureWith(12, "a\\b"), badName(12, "a\\b"), std::nullopt},
        // Names that would not read back from a set written with them.
        {"name starting with a semicolon", FixtureWith(12, ";Acol"), badName(12, ";Acol"), std::nullopt},
        {"name holding a section's marker", FixtureWith(13, "x #START GD SECTION"),
         badName(13, "x #START GD SECTION"), std::nullopt},
        // Its accented letters are two bytes each once the set is written
        // in UTF-8 (which the Greek letter needs): 262 bytes on the line.
        // The message shows its first 40 bytes.
        {"name too long for its line once written", FixtureWith(12, longMixedName.c_str()),
         badName(12, shownMixedName + "..."), std::nullopt},
        {"no display section", FixtureWith(17, nullptr), std::nullopt, noGuiSection},
        {"ends in the display section", FixtureWith(46, nullptr), std::nullopt, endsEarly},
        // Each number outside its field's range, or no number at all.
        {"deal source 8", FixtureWith(4, "8\t; deal source"),
         TFailure{errorReading, "line 4 holds \"8\", but the deal source is a number from 0 to 7"}, std::nullopt},
        {"dealer 99", FixtureWith(5, "99\t; preferred dealer"),
         TFailure{errorReading, "line 5 holds \"99\", but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"dealer -1", FixtureWith(5, "-1"),
         TFailure{errorReading, "line 5 holds \"-1\", but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"dealer beyond int", FixtureWith(5, "99999999999"),
         TFailure{errorReading, "line 5 holds \"99999999999\", but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"garbage for the dealer", FixtureWith(5, "GARBAGE LINE HERE"),
         TFailure{errorReading,
                  "line 5 holds \"GARBAGE LINE HERE\", but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"dealer with more after it", FixtureWith(5, "2x\t; preferred dealer"),
         TFailure{errorReading, "line 5 holds \"2x\", but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"no dealer", FixtureWith(5, "\t; preferred dealer"),
         TFailure{errorReading, "line 5 holds nothing, but the preferred dealer is a number from 0 to 4"},
         std::nullopt},
        {"best hand 7", FixtureWith(6, "7"),
         TFailure{errorReading, "line 6 holds \"7\", but the preferred best hand is a number from 0 to 6"},
         std::nullopt},
        {"scoring 5", FixtureWith(7, "5\t; scoring type"),
         TFailure{errorReading, "line 7 holds \"5\", but the scoring type is a number from 0 to 4"}, std::nullopt},
        {"a seat's flag no number", FixtureWith(10, "yes\t; player type[SOUTH]"),
         TFailure{errorReading, "line 10 holds \"yes\", which is no number (0 for no, any other for yes)"},
         std::nullopt},
        {"new-style flag no number", FixtureWith(14, "true"),
         TFailure{errorReading, "line 14 holds \"true\", which is no number (0 for no, any other for yes)"},
         std::nullopt},
        {"card faces 7", FixtureWith(21, "7\t; card faces"), std::nullopt,
         TFailure{errorReading, "line 21 holds \"7\", but the card-face style is a number from 0 to 6"}},
        {"a colour of 32 bits", FixtureWith(22, "4294967295\t; table color"), std::nullopt,
         TFailure{errorReading, "line 22 holds \"4294967295\", but the table color is a number from 0 to 16777215"}},
        {"a colour below 0", FixtureWith(25, "-1"), std::nullopt,
         TFailure{errorReading, "line 25 holds \"-1\", but the cardback color is a number from 0 to 16777215"}},
        {"hint display 4", FixtureWith(27, "4"), std::nullopt,
         TFailure{errorReading, "line 27 holds \"4\", but the hint display is a number from 0 to 3"}},
        {"a delay of a minute", FixtureWith(36, "60000\t; delay"), std::nullopt,
         TFailure{errorReading, "line 36 holds \"60000\", but the delay (milliseconds) is a number from 0 to 10000"}},
        {"picture 15", FixtureWith(46, "15"), std::nullopt,
         TFailure{errorReading, "line 46 holds \"15\", but the picture index of West is a number from 0 to 14"}},
        {"a display flag no number", FixtureWith(19, "on\t; toolbar showing"), std::nullopt,
         TFailure{errorReading, "line 19 holds \"on\", which is no number (0 for no, any other for yes)"}},
        // A line cut short: the file ends inside it.
        {"cut inside the last picture", Fixture().substr(0, Fixture().find("4\t; picture index of  WEST") + 12),
         std::nullopt, TFailure{errorReading, "line 46 is cut short: the file ends inside it"}},
        {"cut inside a profile name", Fixture().substr(0, Fixture().find("Moscito") + 4),
         TFailure{errorReading, "line 13 is cut short: the file ends inside it"}, noGuiSection},
        {"cut after the last value", FixtureWith(47, nullptr), std::nullopt,
         TFailure{errorReading, "the file ends before the line \"#end GUI section\""}},
        // A value line too many moves every later value: the end's line
        // holds a value.
        {"a value line too many", FixtureWith(15, "0\t; save settings on exit\r\n0"),
         TFailure{errorReading, "line 16 holds \"0\" where the line \"#end GD section\" should stand"},
         std::nullopt},
    };
    // The two sections of the settings as a set would hold them.
    auto section = [this](bool game) {
        const std::string state = mState();
        const std::size_t gui = state.find("#START GUI");
        return game ? state.substr(0, gui) : state.substr(gui);
    };
    // A message is the headline, a line break, the file, the reason and a full stop. A read that
    // succeeds is expected to leave it empty.
    const auto expected = [](const std::optional<TFailure>& failure, const std::filesystem::path& file) {
        return failure ? failure->m_message + "\n" + file.string() + ": " + failure->m_why + "." : std::string();
    };
    for (const TCase& test : cases) {
        // Settings that differ from the set in each section's first value.
        mSetFixtureValues();
        m_game->m_dealSourceType = 2;
        m_game->m_nsProfileName = "Before";
        m_gui->m_ToolbarShowing = true;
        m_gui->m_Delay = 1;
        const std::string gameBefore = section(true);
        const std::string guiBefore = section(false);
        const std::filesystem::path file = mSet(test.m_text);
        const TProfileFileResult game = m_game->mReadOptionsFile(file);
        const TProfileFileResult gui = m_gui->mReadOptionsFile(file);
        EXPECT_EQ(game.m_ok, !test.m_game) << test.m_what;
        EXPECT_EQ(game.m_message, expected(test.m_game, file)) << test.m_what;
        EXPECT_EQ(gui.m_ok, !test.m_gui) << test.m_what;
        EXPECT_EQ(gui.m_message, expected(test.m_gui, file)) << test.m_what;
        if (!game.m_ok)
            EXPECT_EQ(section(true), gameBefore) << test.m_what;
        else
            EXPECT_EQ(m_game->m_nsProfileName, "Café Acol") << test.m_what;
        if (!gui.m_ok)
            EXPECT_EQ(section(false), guiBefore) << test.m_what;
        else
            EXPECT_EQ(m_gui->m_Delay, 750) << test.m_what;
    }

    // What is no set at all.
    const std::filesystem::path missing = m_dir / "missing.opt";
    EXPECT_EQ(m_game->mReadOptionsFile(missing).m_message, errorReading + "\n" + missing.string() + ": there is no such file.");
    EXPECT_EQ(m_gui->mReadOptionsFile(missing).m_message, errorReading + "\n" + missing.string() + ": there is no such file.");
    // The temporary folder itself is handed in: it exists, so it needs another reason than a
    // missing file does.
    EXPECT_EQ(m_game->mReadOptionsFile(m_dir.mPath()).m_message,
              errorReading + "\n" + m_dir.mPath().string() + ": it is a folder, not a file.");
}

TEST_F(OptionSetFileTest, AFailedSaveIsReportedAndTheOldSetStays)
{
    const std::filesystem::path file = mSet("old set");
    const TProfileFileResult toMissingFolder =
        COptionSetFile::mWriteOptionsFile(m_dir / "no such folder" / "set.opt", *m_game, *m_gui);
    EXPECT_FALSE(toMissingFolder.m_ok);
    // With start 0, rfind can match only at the very beginning, so this tests for a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(toMissingFolder.m_message.rfind("Could not save the options to ", 0), 0u);
    // A folder stands under the name the set should get, so this save fails although the folder
    // around it exists.
    std::filesystem::create_directory(m_dir / "a folder.opt");
    EXPECT_FALSE(COptionSetFile::mWriteOptionsFile(m_dir / "a folder.opt", *m_game, *m_gui).m_ok);
    EXPECT_EQ(mRead(file), "old set");
}

} // namespace
