/*
 * Tests how a dialog copies its members into its controls on opening and back again on OK. One
 * sample dialog declares both directions in a single exchange method. A script registered under
 * the dialog's number acts as the user once mDoModal opens it, so expectations inside a script see
 * the open dialog and those after mDoModal see the members. A script that does not end the dialog
 * makes mDoModal return IDCANCEL.
 */
#include "tests/support/UiFixture.h"

#include "platform/ui/DialogBase.h"

#include <gtest/gtest.h>

namespace {

// A dialog with one of every exchanged kind of control.
class CSampleDlg final : public CDialogBase {
public:
    static constexpr int IDD = 500;

    explicit CSampleDlg(CWindowBase* parent = nullptr) : CDialogBase(mMakeTemplate(), parent) {}

    // Static, as it is called for the base class constructor before the members exist.
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(IDD, "Sample");
        t.mStatic(IDC_STATIC, "Name");
        t.mEdit(10);
        t.mStatic(IDC_STATIC, "Count (1-63)");
        t.mEdit(11);
        t.mBeginGroup("Seat");
        t.mRadio(20, "North", NStyle::Group);
        t.mRadio(21, "East");
        t.mRadio(22, "South");
        t.mEndGroup();
        // The Group style starts a new group here, so the seat group is 20 to 22 and this button
        // stays out of m_seat.
        t.mRadio(23, "Other group", NStyle::Group);
        t.mCheckBox(30, "Tick");
        t.mComboBox(40, {"a", "b", "c"});
        t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
        t.mButton(IDCANCEL, "Cancel");
        return t;
    }

    std::string m_name = "Human";
    int m_count = 4;
    // Index of the chosen button within its group, counted from 0; -1 means that none is checked.
    int m_seat = -1;
    int m_tick = 0;
    int m_choice = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        // The order matters. The limit checks are given the member and not a control, so each must
        // directly follow the exchange of the field it guards.
        dx.mText(10, m_name);
        dx.mMaxChars(m_name, 16);
        dx.mText(11, m_count);
        dx.mMinMaxInt(m_count, 1, 63);
        // Takes the first button of the group; the others follow from the template's group marks.
        dx.mRadio(20, m_seat);
        dx.mCheck(30, m_tick);
        dx.mComboIndex(40, m_choice);
    }
};

class DataExchangeTest : public test::CUiTest {};

TEST_F(DataExchangeTest, LoadingPutsTheMembersIntoTheControls)
{
    CSampleDlg dlg;
    m_ui.mScriptDialog(CSampleDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mGetDlgItemText(10), "Human");
        EXPECT_EQ(d.mControl(10).m_maxChars, 16);
        EXPECT_EQ(d.mGetDlgItemText(11), "4");
        // A seat of -1 must leave the whole group unchecked, and 23 belongs to no exchange.
        for (int id : {20, 21, 22, 23})
            EXPECT_EQ(d.mIsDlgButtonChecked(id), 0) << id;
        EXPECT_EQ(d.mGetCurSel(40), 1);
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
}

TEST_F(DataExchangeTest, SavingReadsTheControlsBackOnOk)
{
    CSampleDlg dlg;
    m_ui.mScriptDialog(CSampleDlg::IDD, [](CDialogBase& d) {
        d.mUserType(10, "Ann");
        // Blanks around a number are accepted, and 63 is the upper limit itself, which is still
        // allowed.
        d.mUserType(11, " 63 ");
        d.mUserClick(22);
        d.mUserClick(30);
        d.mUserSelect(40, 2);
        d.mUserClick(IDOK);
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "Ann");
    EXPECT_EQ(dlg.m_count, 63);
    // Button 22 is the third of its group, so its index is 2.
    EXPECT_EQ(dlg.m_seat, 2);
    EXPECT_EQ(dlg.m_tick, 1);
    EXPECT_EQ(dlg.m_choice, 2);
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
}

TEST_F(DataExchangeTest, ARefusedNumberKeepsTheDialogOpenWithTheMessage)
{
    struct TCase {
        const char* typed;
        const char* message;
    };
    // The first three are integers outside 1 to 63 and get the range message. The others are not
    // whole decimal integers that fit an int, so they fail earlier, with the other message.
    const TCase cases[] = {
        {"64", "Please enter an integer between 1 and 63."},
        {"0", "Please enter an integer between 1 and 63."},
        {"-1", "Please enter an integer between 1 and 63."},
        {"", "Please enter an integer."},
        {"12a", "Please enter an integer."},
        {"1 2", "Please enter an integer."},
        {"0x10", "Please enter an integer."},
        {"99999999999", "Please enter an integer."},
        {"+-5", "Please enter an integer."},
    };
    for (const auto& c : cases) {
        // Boxes collect in the fixture across the loop, and the count of one below holds only if
        // they are cleared.
        m_ui.mClearMessageBoxes();
        CSampleDlg dlg;
        m_ui.mScriptDialog(CSampleDlg::IDD, [&](CDialogBase& d) {
            d.mUserType(11, c.typed);
            d.mUserClick(IDOK);
            EXPECT_FALSE(d.mIsEnded()) << c.typed;
            // After a refusal the focus is in the offending field with its whole text selected,
            // ready to be typed over.
            EXPECT_EQ(d.mFocusControl(), 11) << c.typed;
            const int length = static_cast<int>(d.mGetDlgItemText(11).size());
            EXPECT_EQ(d.mEditSelection(11), std::make_pair(0, length)) << c.typed;
            d.mUserType(11, "63");
            d.mUserClick(IDOK);
        });
        EXPECT_EQ(dlg.mDoModal(), IDOK) << c.typed;
        ASSERT_EQ(m_ui.mMessageBoxes().size(), 1u) << c.typed;
        const auto& box = m_ui.mMessageBoxes()[0].m_request;
        EXPECT_EQ(box.m_text, c.message);
        // The flags also carry the buttons, so the icon bits are masked out before the comparison.
        EXPECT_EQ(box.m_flags & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(dlg.m_count, 63);
    }
}

TEST_F(DataExchangeTest, TheLengthLimitRefusesTypingAndATooLongText)
{
    CSampleDlg dlg;
    m_ui.mScriptDialog(CSampleDlg::IDD, [](CDialogBase& d) {
        d.mUserType(10, "abcdefghijklmnopq"); // 17 characters
        EXPECT_EQ(d.mGetDlgItemText(10), "abcdefghijklmnop");
        // 17 umlauts of two bytes each: 16 are kept, which is 32 bytes, so a byte limit would cut
        // the text at eight.
        d.mUserType(10, "äöüäöüäöüäöüäöüäö"); // counted in characters, not bytes
        EXPECT_EQ(CUi::mUtf8Length(d.mGetDlgItemText(10)), 16u);
        // The program itself is not held to the limit; the exchange is.
        d.mSetDlgItemText(10, std::string(20, 'x'));
        d.mUserClick(IDOK);
        EXPECT_FALSE(d.mIsEnded());
    });
    // OK was refused and the script did nothing more, so the dialog counts as cancelled.
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Please enter no more than 16 characters."});
}

TEST_F(DataExchangeTest, RadioGroupsEndAtTheNextGroup)
{
    CSampleDlg dlg;
    m_ui.mScriptDialog(CSampleDlg::IDD, [](CDialogBase& d) {
        d.mUserClick(21);
        d.mUserClick(23);
        // Clicking 23 must not clear 21, because they are in different groups; clicking 20 does
        // clear it.
        EXPECT_EQ(d.mIsDlgButtonChecked(21), 1);
        d.mUserClick(20);
        EXPECT_EQ(d.mIsDlgButtonChecked(21), 0);
        EXPECT_EQ(d.mIsDlgButtonChecked(23), 1);
        d.mUserClick(IDOK);
    });
    // Set before mDoModal, which loads it and runs the script. Starting from 1 shows that the 0 at
    // the end was saved from button 20.
    dlg.m_seat = 1;
    dlg.mDoModal();
    EXPECT_EQ(dlg.m_seat, 0);
}

TEST(DialogTemplateTest, ARadioGroupStartsAtAMarkedButtonOrAfterAnyOtherControl)
{
    CDialogTemplate t(700, "Groups");
    t.mRadio(1, "a");                 // 0: first control
    t.mRadio(2, "b");                 // 1
    t.mCheckBox(3, "tick");           // 2
    t.mRadio(4, "c");                 // 3: after a check box
    t.mRadio(5, "d", NStyle::Group);  // 4: marked
    t.mRadio(6, "e");                 // 5
    using TIndexes = std::vector<std::size_t>;
    // One entry per control, giving the index where its group starts. The check box at 2 answers
    // with itself and ends the group before it, so the button at 3 starts anew without a mark.
    const std::vector<std::size_t> starts{0, 0, 2, 3, 4, 4};
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(t.mRadioGroupStart(i), starts[i]) << i;
    EXPECT_EQ(t.mRadioGroupFrom(0), (TIndexes{0, 1}));
    EXPECT_EQ(t.mRadioGroupFrom(2), TIndexes{}) << "a check box is no group";
    // The group from 3 stops after one button because the next one is marked. The braces make a
    // list holding the value 3, not three elements.
    EXPECT_EQ(t.mRadioGroupFrom(3), TIndexes{3});
    EXPECT_EQ(t.mRadioGroupFrom(4), (TIndexes{4, 5}));
}

} // namespace
