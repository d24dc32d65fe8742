// The shared helpers: texts of calls, contracts and holdings, the scratch
// integers of the settings, the file dialog's folders and the small
// message window.

#include "display/DisplayUt.h"
#include "app/MessageDlg.h"
#include "app/TolvaneFileDialog.h"
#include "tests/app/DravFixture.h"
#include "tests/support/ThrowsText.h"

namespace test {
namespace {

// Checks small helpers from the outside, by the exact text, number, path or window state they give
// back. The AppUt tests call static functions with plain values and need no running program. The
// HelpersTest cases use the fixture: the scratch integers need only its settings store, while the
// file dialog and message window need the frame, so those tests call mStart first. Answers for the
// file dialog are scripted before it is run.
TEST(AppUt, CallAndContractTexts)
{
    EXPECT_EQ(CUt::mContractText(CallFromText("4S"), SOUTH, 1), "  4S* by South");
    EXPECT_EQ(CUt::mContractText(CallFromText("7NT"), WEST, 2), "  7NT** by West");
    EXPECT_EQ(CUt::mContractText(CallFromText("1C"), NORTH, 0), "  1C by North");
    EXPECT_EQ(CUt::mContractText(0, NOBODY, 2), "Passed Out");
    EXPECT_EQ(CUt::mCallText(CallFromText("2H")), "2H");
    EXPECT_EQ(CUt::mCallText(0), "Pass");
    EXPECT_EQ(CUt::mCallText(1), "Dbl");
    EXPECT_EQ(CUt::mCallText(2), "Rdbl");
    EXPECT_EQ(CUt::mCallText(3), "");
    EXPECT_EQ(CUt::mCallText(15), "");
    EXPECT_THROW_TEXT(CUt::mCallText(133), std::out_of_range, "BID_LEVEL");
    EXPECT_THROW_TEXT(CUt::mCallText(21), std::out_of_range, "BID_LEVEL"); // strain 5
    EXPECT_THROW_TEXT(CUt::mContractText(-1, SOUTH, 0), std::out_of_range, "BID_LEVEL");
    EXPECT_THROW_TEXT(CUt::mContractText(133, SOUTH, 0), std::out_of_range, "BID_LEVEL");
    EXPECT_EQ(CUt::mVulnerabilityIndex(true, false), 2);
    EXPECT_EQ(CUt::mVulnerabilityIndex(false, true), 1);
    EXPECT_EQ(CUt::mIntText(-42), "-42");
}

TEST(AppUt, HoldingTextsFromTheAceDown)
{
    const CDeal deal = DealFromPbn("N:AKT3.QJ2.98765.4 - - -");
    std::string text;
    CUt::mHoldingText(deal, NORTH, 3, text);
    EXPECT_EQ(text, "S: A K 10 3 ");
    // The same string is reused for each call, so the helper must replace its contents, not
    // append. Suit 3 is spades and 2 hearts, and the T of the deal text is written as 10.
    CUt::mHoldingText(deal, NORTH, 2, text);
    EXPECT_EQ(text, "H: Q J 2 ");
    // A void shows a dash, not a bare letter.
    CUt::mHoldingText(deal, EAST, 0, text);
    EXPECT_EQ(text, "C: \u2014");
    // North holds thirteen spades, so this void lies in a hand with cards, unlike east's above,
    // where the whole hand is left out.
    CUt::mHoldingText(DealFromPbn("N:AKQJT98765432... - - -"), NORTH, 2, text);
    EXPECT_EQ(text, "H: \u2014");
}

class HelpersTest : public CDravTest {};

TEST_F(HelpersTest, ScratchIntegersReadBackAndAMissingOneIsMinus3132)
{
    // The result is a plain int, so a stored -3132 could not be told from a missing entry.
    EXPECT_EQ(CUt::mReadTempInt(m_store, "Never written"), -3132);
    CUt::mWriteTempInt(m_store, "Board", 17);
    EXPECT_EQ(CUt::mReadTempInt(m_store, "Board"), 17);
    // Looking in the store itself fixes the section name, which a write and read through the same
    // helpers would not reveal.
    EXPECT_TRUE(m_store.mFind("TolvaneTempStored", "Board").has_value());
}

TEST_F(HelpersTest, TheFileDialogOpensInTheFolderOfItsKind)
{
    mNotFirstRun();
    mStart();
    // Kinds 1 and 4 share a folder, and 9, which has none of its own, falls back to the program
    // folder.
    const struct {
        int m_kind;
        const char* m_folder;
    } cases[] = {{0, "Saved Matches"}, {1, "Saved Deals"}, {2, "Generated Deals"}, {3, "Saved Option Sets"},
                 {4, "Saved Deals"}, {9, ""}};
    for (const auto& c : cases) {
        CTolvaneFileDialog dialog(c.m_kind, true, "ppl", "", NFileDialog::FileMustExist,
                                  "Tolvane PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||", &mFrame());
        // Joining an empty name would add a trailing separator to the path, and it would then no
        // longer compare equal to the bare program folder.
        const std::filesystem::path expected =
            *c.m_folder ? mProgramDirectory() / c.m_folder : mProgramDirectory();
        EXPECT_EQ(dialog.mInitialFolder(), expected) << c.m_kind;
    }
    CTolvaneFileDialog open(4, true, "ppl", "", 0, "Tolvane PPL (*.ppl)|*.ppl||", &mFrame());
    // The answer has no extension, so the dialog must add its default: club becomes club.ppl.
    m_ui.mAnswerFileDialog((mProgramDirectory() / "Saved Deals" / "club").string());
    EXPECT_EQ(open.mDoModal(), IDOK);
    EXPECT_EQ(open.mGetPathName(), (mProgramDirectory() / "Saved Deals" / "club.ppl").string());
    EXPECT_EQ(m_ui.mFileDialogs().back().m_initialFolder, (mProgramDirectory() / "Saved Deals").string());
    // One scripted answer serves one run; with none left, the second run ends as cancelled.
    EXPECT_EQ(open.mDoModal(), IDCANCEL);
}

TEST_F(HelpersTest, TheMessageWindowShowsItsTextOverTheTableUntilEscape)
{
    mNotFirstRun();
    mStart();
    CMessageDlg message("The Tolvane is thinking...", &mFrame());
    ASSERT_TRUE(message.mCreate());
    EXPECT_TRUE(message.mIsVisible());
    EXPECT_EQ(message.mGetDlgItemText(CMessageDlg::IDC_MESSAGE), "The Tolvane is thinking...");
    message.mUserEscape();
    // Escape destroys the window, not merely hides it.
    EXPECT_FALSE(message.mHasWindow());
}

} // namespace
} // namespace test
