// The "#START_BIDDING_CONVENTIONS" block of a pair-profile file: its exact
// form, the reader's treatment of odd lines, and reading back what was
// written.

#include "bidding/ConventionSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Written(const CConventionSettings& s)
{
    std::ostringstream out;
    s.mWriteSection(out);
    return out.str();
}

// Reads a block made of the given lines (LF line ends) into the settings.
void Read(CConventionSettings& s, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::istringstream in(text);
    s.mReadSection(in);
}

std::string ErrorOf(CConventionSettings& s, const std::vector<std::string>& lines)
{
    try {
        Read(s, lines);
    } catch (const CConventionSettingsError& e) {
        return e.what();
    }
    return "";
}

bool SameSlots(const CConventionSettings& a, const CConventionSettings& b)
{
    for (int slot = 0; slot < NUM_CONVENTION_SLOTS; ++slot) {
        if (a.mGetSlot(slot) != b.mGetSlot(slot))
            return false;
    }
    return true;
}

TEST(ConventionBlock, WrittenBlockHasItsFixedForm)
{
    const std::string text = Written(CConventionSettings());
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "every line ends with CR LF";

    ASSERT_EQ(lines.size(), 74u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "#START_BIDDING_CONVENTIONS");
    EXPECT_EQ(lines[2], "BIDDING_SYSTEM\t\t\t\t\tSTANDARD_AMERICAN");
    EXPECT_EQ(lines[2 + LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED],
              "LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED\t\tIS_OFF");
    // Locked and not applicable slots are written like any other.
    EXPECT_EQ(lines[2 + GAMMA_TRUMP_ASK], "GAMMA_TRUMP_ASK\t\t\t\t\tNOT_APPLICABLE");
    EXPECT_EQ(lines[2 + GARBAGE_STAYMAN], "GARBAGE_STAYMAN\t\t\t\t\tIS_OFF");
    EXPECT_EQ(lines[72], "#END_BIDDING_CONVENTIONS");
    EXPECT_EQ(lines[73], "");
}

TEST(ConventionBlock, ReaderTakesNamesAroundBlanksAndComments)
{
    CConventionSettings s;
    Read(s, {
                "SMOLEN IS_ON", // before the block: ignored
                "",
                "  #START_BIDDING_CONVENTIONS   ; a comment after the marker",
                "; a line that is only a comment",
                "\t",
                "SMOLEN IS_ON     ; and a comment",
                "TEXAS_TRANSFERS\t\tIS_ON\r",
                "BLACKWOOD_TYPE  whatever is between  RKC_BLACKWOOD",
                "#END_BIDDING_CONVENTIONS\r",
                "SPLINTERS IS_ON", // after the block: never read
            });
    EXPECT_EQ(s.mGetSlot(SMOLEN), IS_ON);
    EXPECT_EQ(s.mGetSlot(TEXAS_TRANSFERS), IS_ON);
    EXPECT_EQ(s.mGetSlot(BLACKWOOD_TYPE), RKC_BLACKWOOD);
    EXPECT_EQ(s.mGetSlot(SPLINTERS), IS_OFF);

    // A block with no end marker runs to the end of the input; a file with
    // no block changes nothing.
    CConventionSettings t;
    Read(t, {"#START_BIDDING_CONVENTIONS", "SPLINTERS IS_ON"});
    EXPECT_EQ(t.mGetSlot(SPLINTERS), IS_ON);
    CConventionSettings u;
    Read(u, {"SPLINTERS IS_ON", "DOPI_CONVENTION IS_ON"});
    EXPECT_TRUE(SameSlots(u, CConventionSettings()));
}

TEST(ConventionBlock, BadLinesAreReportedAndLeaveTheSettingsAsTheyWere)
{
    const struct {
        std::vector<std::string> lines;
        const char* text;
    } cases[] = {
        {{"#START_BIDDING_CONVENTIONS", "SPLINTERS IS_ON", "smolen IS_ON"},
         "Could not match the string \"smolen\" on line 3"},
        {{"", "#START_BIDDING_CONVENTIONS", "SPLINTERS IS_ON", "SMOLEN"},
         "Could not match the string \"SMOLEN\" on line 4"},
        {{"#START_BIDDING_CONVENTIONS", "SPLINTERS IS_ON", "SMOLEN STAYMAN_CONVENTION"},
         "The slot-value pair does not exist"},
        // Precision holds weak twos fixed: no order of the lines helps.
        {{"#START_BIDDING_CONVENTIONS", "BIDDING_SYSTEM PRECISION", "TWO_LEVEL_OPENINGS STRONG_TWOS"},
         "The slot-value pair is not selectable"},
    };
    for (const auto& c : cases) {
        CConventionSettings s;
        s.mSetSlot(DOPI_CONVENTION, IS_ON, false);
        const CConventionSettings before = s;
        EXPECT_EQ(ErrorOf(s, c.lines), c.text) << c.lines.back();
        EXPECT_TRUE(SameSlots(s, before)) << c.lines.back();
    }
}

// A line longer than 254 characters cannot be read: what it held is not
// known, so the block is refused, naming the line, and the settings stay as
// they were. 254 characters are still a line, also with a CR before the LF.
TEST(ConventionBlock, AnOverlongLineRefusesTheBlock)
{
    const std::string padding(260, ' ');
    const std::string longest = "SPLINTERS IS_ON ;" + std::string(254 - 17, 'x');
    ASSERT_EQ(longest.size(), 254u);
    CConventionSettings t;
    Read(t, {"#START_BIDDING_CONVENTIONS", longest + "\r", "DOPI_CONVENTION IS_ON"});
    EXPECT_EQ(t.mGetSlot(SPLINTERS), IS_ON);
    EXPECT_EQ(t.mGetSlot(DOPI_CONVENTION), IS_ON);

    struct TCase {
        std::vector<std::string> m_lines;
        const char* m_text;
    };
    const TCase cases[] = {
        {{"#START_BIDDING_CONVENTIONS", "SPLINTERS IS_ON ;" + padding, "DOPI_CONVENTION IS_ON"},
         "line 2 is longer than 254 characters"},
        {{"", "#START_BIDDING_CONVENTIONS", "DOPI_CONVENTION IS_ON", longest + "y"},
         "line 4 is longer than 254 characters"},
        // Before the block, the line might have been its start.
        {{padding, "#START_BIDDING_CONVENTIONS", "DOPI_CONVENTION IS_ON"}, "line 1 is longer than 254 characters"},
    };
    for (const TCase& c : cases) {
        CConventionSettings s;
        s.mSetSlot(SMOLEN, IS_ON, false);
        const CConventionSettings before = s;
        try {
            Read(s, c.m_lines);
            ADD_FAILURE() << c.m_text << ": read";
        } catch (const CConventionSettingsError& e) {
            EXPECT_EQ(e.mKind(), CConventionSettingsError::LINE_TOO_LONG);
            EXPECT_STREQ(e.what(), c.m_text);
        }
        EXPECT_TRUE(SameSlots(s, before)) << c.m_text;
    }
    // Nothing after the block's end is read.
    CConventionSettings u;
    Read(u, {"#START_BIDDING_CONVENTIONS", "DOPI_CONVENTION IS_ON", "#END_BIDDING_CONVENTIONS", padding});
    EXPECT_EQ(u.mGetSlot(DOPI_CONVENTION), IS_ON);
}

// Under SAYC the 2S relay holds Jacoby transfers on. A user who drops the
// relay and then the transfers has a state whose lines, read in slot order,
// meet the transfers before the relay that releases them.
TEST(ConventionBlock, AStateReachedInAnotherOrderReadsBack)
{
    CConventionSettings s;
    s.mSetSlot(BIDDING_SYSTEM, SAYC, false);
    ASSERT_TRUE(s.mIsSlotLocked(JACOBY_TRANSFERS));
    s.mSetSlot(ONE_NT_MINOR_RESPONSES, NO_CONVENTION, false);
    s.mSetSlot(JACOBY_TRANSFERS, IS_OFF, false);

    std::istringstream in(Written(s));
    CConventionSettings back;
    back.mReadSection(in);
    EXPECT_TRUE(SameSlots(back, s));
    EXPECT_EQ(back.mGetSlot(JACOBY_TRANSFERS), IS_OFF);
    EXPECT_EQ(back.mGetSlot(ONE_NT_MINOR_RESPONSES), NO_CONVENTION);
    EXPECT_EQ(back.mGetSlot(BIDDING_SYSTEM), SAYC);
}

class ConventionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("convention-file-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(ConventionFile, WrittenFileReadsBackAndAMissingFileChangesNothing)
{
    CConventionSettings s;
    s.mSetSlot(BIDDING_SYSTEM, ACOL, false);
    s.mSetSlot(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI, false);
    s.mSetSlot(NEGATIVE_DOUBLES, IS_ON, false);
    s.mSetSlot(NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S, false);
    const std::filesystem::path file = m_dir / "Acol.tqp";
    ASSERT_TRUE(s.mWriteFile(file));

    // The file is emptied before it is written.
    ASSERT_TRUE(s.mWriteFile(file));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, Written(s));

    // Reading starts from the defaults: an earlier choice does not survive.
    CConventionSettings back;
    back.mSetSlot(SPLINTERS, IS_ON, false);
    EXPECT_TRUE(back.mReadFile(file));
    EXPECT_TRUE(SameSlots(back, s));

    CConventionSettings untouched;
    untouched.mSetSlot(SPLINTERS, IS_ON, false);
    EXPECT_FALSE(untouched.mReadFile(m_dir / "missing.tqp"));
    EXPECT_EQ(untouched.mGetSlot(SPLINTERS), IS_ON);
    EXPECT_FALSE(s.mWriteFile(m_dir / "no-such-folder" / "x.tqp"));
}

} // namespace
