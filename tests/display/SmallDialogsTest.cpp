/*
 * Runs the small modal dialogs without a person at the screen and checks what they show, refuse
 * and return. A test queues a script with mScriptDialog under the dialog's IDD, then calls
 * mDoModal, during which the script reads the controls and plays the user. The script has to be
 * queued before mDoModal. Results are read afterwards from the dialog object's public members, and
 * message boxes and printed pages from the fixture. The dialogs share one main window as parent,
 * whose table area decides where they open.
 */
#include "display/1NTRangeDlg.h"
#include "display/CommentaryDlg.h"
#include "display/IMPsTableDlg.h"
#include "display/PlayerNameDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/SelectConventionDlg.h"
#include "platform/ui/Frame.h"
#include "settings/NextRandom.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

// The main window over whose table the dialogs open: 1000 pixels wide from
// x = 20, with an information column of 200 pixels.
class CMainWindow final : public CFrameBase {
public:
    // A dialog is centred in the 1000 - 200 = 800 pixels left of the information column: one 300
    // wide starts at 20 + (800 - 300) / 2 = 270. mTableLeft repeats these numbers, so change both
    // together.
    std::optional<TTableArea> mTableArea() const override { return TTableArea{20, 1000, 200}; }
};

class SmallDialogsTest : public test::CUiTest {
protected:
    // The frame spans x = 20 to 1020, the same 1000 pixels that mTableArea reports.
    SmallDialogsTest() { m_main.mCreateFrame("Dravell", TRect{20, 0, 1020, 700}); }

    // The left edge a dialog of the width gets over the table.
    static int mTableLeft(int width) { return 20 + (1000 - 200 - width) / 2; }

    CMainWindow m_main;
};

TEST_F(SmallDialogsTest, SelectConventionReturnsTheChosenTopic)
{
    CSelectConventionDlg dlg(&m_main);
    m_ui.mScriptDialog(CSelectConventionDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mWindowText(), "Select Convention");
        EXPECT_EQ(d.mIsDlgButtonChecked(CSelectConventionDlg::IDC_STAYMAN), 1);
        d.mUserClick(CSelectConventionDlg::IDC_WEAK_TWO_BIDS);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_choice, 5);
    // The same dialog object runs a second time, so m_choice still holds 5 when another topic is
    // clicked and then cancelled.
    m_ui.mScriptDialog(CSelectConventionDlg::IDD, [](CDialogBase& d) {
        d.mUserClick(CSelectConventionDlg::IDC_MICHAELS);
        d.mUserClick(IDCANCEL);
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    // Cancel must not copy the clicked button into m_choice.
    EXPECT_EQ(dlg.m_choice, 5);
}

TEST_F(SmallDialogsTest, OneNTRangeWithoutPresetShowsNeitherAndReturnsMinusOne)
{
    C1NTRangeDlg dlg(&m_main);
    m_ui.mScriptDialog(C1NTRangeDlg::IDD, [](CDialogBase& d) {
        // With no preset neither button is checked, and OK is still accepted, so a caller has to
        // be ready for -1.
        EXPECT_EQ(d.mIsDlgButtonChecked(C1NTRangeDlg::IDC_RANGE_15_17), 0);
        EXPECT_EQ(d.mIsDlgButtonChecked(C1NTRangeDlg::IDC_RANGE_16_18), 0);
        d.mUserEnter(); // OK is the default button
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_choice, -1);
}

TEST_F(SmallDialogsTest, OneNTRangeShowsThePresetAndTakesTheOther)
{
    C1NTRangeDlg dlg(&m_main);
    // 1 stands for the 16 to 18 range and 0 for 15 to 17.
    dlg.m_choice = 1;
    m_ui.mScriptDialog(C1NTRangeDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mIsDlgButtonChecked(C1NTRangeDlg::IDC_RANGE_16_18), 1);
        d.mUserClick(C1NTRangeDlg::IDC_RANGE_15_17);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_choice, 0);
}

TEST_F(SmallDialogsTest, PlayerNameOpensWithTheWholeDefaultNameSelected)
{
    CPlayerNameDlg dlg(&m_main);
    EXPECT_EQ(dlg.m_name, "Human Player");
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mWindowText(), "Player Name");
        EXPECT_EQ(d.mGetDlgItemText(CPlayerNameDlg::IDC_PROMPT), "Enter a name for yourself");
        EXPECT_EQ(d.mGetDlgItemText(CPlayerNameDlg::IDC_NAME), "Human Player");
        EXPECT_EQ(d.mFocusControl(), CPlayerNameDlg::IDC_NAME);
        // The selection runs from 0 to 12, the length of "Human Player", so typing replaces the
        // whole default.
        EXPECT_EQ(d.mEditSelection(CPlayerNameDlg::IDC_NAME), std::make_pair(0, 12));
        EXPECT_EQ(d.mWindowRect().left, mTableLeft(d.mWindowRect().mWidth()));
        d.mUserType(CPlayerNameDlg::IDC_NAME, "Margaret");
        d.mUserEnter();
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "Margaret");
}

TEST_F(SmallDialogsTest, PlayerNameTakesTheCallersPromptAndCaption)
{
    CPlayerNameDlg dlg(&m_main);
    // Prompt and caption are set before mDoModal, since the script already sees them in the open
    // dialog.
    dlg.m_prompt = "Name of the player in the match";
    dlg.m_caption = "Vizozu Match";
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(CPlayerNameDlg::IDC_PROMPT), "Name of the player in the match");
        EXPECT_EQ(d.mWindowText(), "Vizozu Match");
    });
    // The script returns without pressing a button, and a dialog left open that way ends as
    // IDCANCEL with the name unchanged.
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_name, "Human Player");
}

TEST_F(SmallDialogsTest, PlayerNameRefusesASeventeenthCharacter)
{
    CPlayerNameDlg dlg(&m_main);
    m_ui.mScriptDialog(CPlayerNameDlg::IDD, [](CDialogBase& d) {
        // Seventeen letters, a to q, are typed; the edit keeps the first sixteen, up to p.
        d.mUserType(CPlayerNameDlg::IDC_NAME, "Abcdefghijklmnopq");
        EXPECT_EQ(d.mGetDlgItemText(CPlayerNameDlg::IDC_NAME), "Abcdefghijklmnop");
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "Abcdefghijklmnop");
    // The limit works silently while typing, so OK finds nothing to complain about.
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
}

TEST_F(SmallDialogsTest, CommentaryFocusFollowsTheViewFlag)
{
    // The flag moves only the initial focus: with either value the text can be edited and comes
    // back through m_text.
    for (bool viewFlag : {true, false}) {
        CCommentaryDlg dlg(&m_main, viewFlag);
        dlg.m_text = "North should lead a spade.";
        m_ui.mScriptDialog(CCommentaryDlg::IDD, [&](CDialogBase& d) {
            EXPECT_EQ(d.mFocusControl(), viewFlag ? IDOK : CCommentaryDlg::IDC_COMMENTARY);
            EXPECT_EQ(d.mGetDlgItemText(CCommentaryDlg::IDC_COMMENTARY), "North should lead a spade.");
            EXPECT_EQ(d.mWindowRect().left, mTableLeft(d.mWindowRect().mWidth()));
            d.mUserType(CCommentaryDlg::IDC_COMMENTARY, "A club lead beats it.\nSouth ducks.");
            d.mUserEnter(); // a new line in the commentary, not OK
            EXPECT_FALSE(d.mIsEnded());
            d.mUserClick(IDOK);
        });
        EXPECT_EQ(dlg.mDoModal(), IDOK);
        EXPECT_EQ(dlg.m_text, "A club lead beats it.\nSouth ducks.");
    }
}

TEST_F(SmallDialogsTest, ACommentaryLongerThan540CharactersCannotBeTyped)
{
    CCommentaryDlg dlg(&m_main, false);
    m_ui.mScriptDialog(CCommentaryDlg::IDD, [](CDialogBase& d) {
        d.mUserType(CCommentaryDlg::IDC_COMMENTARY, std::string(600, 'x'));
        // The edit itself stops at 540 of the 600 characters, so m_text needs no cutting after OK.
        EXPECT_EQ(d.mGetDlgItemText(CCommentaryDlg::IDC_COMMENTARY).size(), 540u);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_text, std::string(540, 'x'));
}

TEST_F(SmallDialogsTest, IMPsTableRowsAreTheScale)
{
    const auto rows = CIMPsTableDlg::mRows();
    // Rows 0 to 24 make 25. The assertion stops the test here, because the lines below index up to
    // 24.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "0                   0 - 10");
    EXPECT_EQ(rows[1], "1                   20 - 40");
    EXPECT_EQ(rows[9], "9                   370 - 420");
    // From 10 on the number has two digits and fewer spaces follow it.
    EXPECT_EQ(rows[10], "10               430 - 490");
    EXPECT_EQ(rows[12], "12               600 - 740");
    EXPECT_EQ(rows[20], "20               2250 - 2490");
    EXPECT_EQ(rows[23], "23               3500 - 3990");
    // The last row has no upper bound.
    EXPECT_EQ(rows[24], "24               4000 +");
}

TEST_F(SmallDialogsTest, IMPsTablePrintsItsPictureAsTheMatchScoreAndStaysOpen)
{
    CIMPsTableDlg dlg(&m_main);
    // The printer is scripted before the dialog runs, because the Print button is clicked inside
    // the script.
    m_ui.mScriptPrinter({});
    m_ui.mScriptDialog(CIMPsTableDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mWindowText(), "IMPs Table");
        d.mUserClick(CIMPsTableDlg::IDC_PRINT);
        EXPECT_FALSE(d.mIsEnded());
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_TRUE(mMessages().empty());
    // Exactly one document must exist before its name and pages are read by index.
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 1u);
    EXPECT_EQ(m_ui.mPrintedDocuments()[0].m_name, "MATCH SCORE");
    EXPECT_EQ(m_ui.mPrintedDocuments()[0].m_pages.size(), 1u);
}

TEST_F(SmallDialogsTest, PrintSetOfHandsStartsFromTheNextRandomNumber)
{
    // The state is kept XORed with kRandomMask, so this one stands for the plain number 1.
    std::uint32_t state = 1u ^ CUt::kRandomMask;
    CPrintSetOfHandsDlg dlg(&m_main, state);
    EXPECT_EQ(dlg.m_startingDealNumber, 16807);
    // The constructor has already advanced the caller's state, before the dialog is shown: 1
    // became 16807, stored masked again.
    EXPECT_EQ(state, 16807u ^ CUt::kRandomMask);
    m_ui.mScriptDialog(CPrintSetOfHandsDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(CPrintSetOfHandsDlg::IDC_STARTING_DEAL), "16807");
        EXPECT_EQ(d.mGetDlgItemText(CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS), "4");
        EXPECT_EQ(d.mIsDlgButtonChecked(CPrintSetOfHandsDlg::IDC_NORTH), 1);
        d.mUserClick(CPrintSetOfHandsDlg::IDC_WEST);
        d.mUserType(CPrintSetOfHandsDlg::IDC_STARTING_DEAL, "1234");
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    // Seats count from North as 0, so West is 3.
    EXPECT_EQ(dlg.m_seat, 3);
    EXPECT_EQ(dlg.m_startingDealNumber, 1234);
    // The number of deals was not touched and keeps its default of 4.
    EXPECT_EQ(dlg.m_numberOfDeals, 4);
}

TEST_F(SmallDialogsTest, PrintSetOfHandsRefuses64AndAcceptsSixtyThree)
{
    std::uint32_t state = 7;
    CPrintSetOfHandsDlg dlg(&m_main, state);
    m_ui.mScriptDialog(CPrintSetOfHandsDlg::IDD, [](CDialogBase& d) {
        d.mUserType(CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS, "64");
        d.mUserClick(IDOK);
        // A refused OK leaves the dialog open with the focus on the faulty edit, so the same
        // script can correct it to 63.
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(d.mFocusControl(), CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS);
        d.mUserType(CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS, "63");
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_numberOfDeals, 63);
    // A single message in the list also shows that 63 was accepted without one.
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Please enter an integer between 1 and 63."});
}

TEST_F(SmallDialogsTest, PrintSetOfHandsWantsWholeNumbersInBothEdits)
{
    for (int edit : {CPrintSetOfHandsDlg::IDC_STARTING_DEAL, CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS}) {
        // Message boxes pile up in the fixture; without clearing them the second round would find
        // two messages instead of one.
        m_ui.mClearMessageBoxes();
        std::uint32_t state = 7;
        CPrintSetOfHandsDlg dlg(&m_main, state);
        m_ui.mScriptDialog(CPrintSetOfHandsDlg::IDD, [edit](CDialogBase& d) {
            d.mUserType(edit, "twelve");
            d.mUserClick(IDOK);
            EXPECT_FALSE(d.mIsEnded());
            EXPECT_EQ(d.mFocusControl(), edit);
        });
        // The refused dialog is still open when the script returns, hence IDCANCEL.
        EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
        EXPECT_EQ(mMessages(), std::vector<std::string>{"Please enter an integer."}) << edit;
    }
}

} // namespace
