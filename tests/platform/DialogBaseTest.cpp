/*
 * Drives dialogs through the fixture's headless back-end and checks the id a run returns, the
 * handlers it reaches and the state its controls are left in. A test queues a script under a
 * template id with mScriptDialog, then calls mDoModal. The run initialises the dialog and hands it
 * to the next queued script, so scripts must be queued first and are used up in order. Inside a
 * script the base reference plays the user, while the captured dialog object gives the test its
 * counters and logs. Modeless dialogs have no script and are driven directly after
 * mCreateModeless.
 */
#include "tests/support/UiFixture.h"
#include "tests/support/Throws.h"

#include "platform/ui/DialogBase.h"
#include "platform/ui/Frame.h"

#include <gtest/gtest.h>

namespace {

// Shared by many of the tests, which read its public counters during or after a run. Commands 70,
// 71 and the edit's change are handled here, OK and Cancel are left to the base class, and 72 has
// no handler, so that a test can watch it travel to the parent.
class CButtonsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 600;

    explicit CButtonsDlg(CWindowBase* parent = nullptr) : CDialogBase(mMakeTemplate(), parent)
    {
        mOnCommand(70, [this] { ++m_applied; });
        mOnCommand(71, [this] { mEndDialog(71); });
        // The handler names NNotify::Change because a handler registered without a notification,
        // like the two above, answers a click. It reads the text back from the control, so the new
        // text must already be there when the notification is sent.
        mOnCommand(
            80, [this] { m_typed = mGetDlgItemText(80); }, NNotify::Change);
    }

    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(IDD, "Buttons", TSize{200, 100});
        // The label comes before the edit but takes no focus, so a run starts with the focus on
        // 80. KeysButtonsAndFocus depends on this order.
        t.mStatic(IDC_STATIC, "Label");
        t.mEdit(80);
        t.mButton(70, "Apply", 0);
        t.mButton(71, "Other", 0);
        t.mButton(72, "Unhandled", 0);
        // Because of the Sort style, mAddString returns the place where the text was sorted in,
        // which need not be the end of the list.
        t.mListBox(90, NStyle::Sort);
        // The default button is the one Enter presses while the focus is on a control that is not
        // a button.
        t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
        t.mButton(IDCANCEL, "Cancel");
        return t;
    }

    int m_inits = 0;
    int m_cancels = 0;
    int m_applied = 0;
    std::string m_typed;

protected:
    bool OnInitDialog() override
    {
        // Goes up once per window made, so a dialog object that is run twice counts two.
        ++m_inits;
        return CDialogBase::OnInitDialog();
    }
    void OnCancel() override
    {
        // Counts the cancels that really go through: a close that the owner's question turns down
        // does not get here. The base call then ends the dialog with IDCANCEL.
        ++m_cancels;
        CDialogBase::OnCancel();
    }
};

// A main window that knows where the table is and records commands.
class CTableFrame final : public CFrameBase {
public:
    // The left edge of 250 expected in PlacementOverTheTable is worked out from these three
    // numbers, so they must change together.
    std::optional<TTableArea> mTableArea() const override { return TTableArea{100, 800, 200, }; }
};

class DialogBaseTest : public test::CUiTest {};

TEST_F(DialogBaseTest, AnUnscriptedRunIsCancelledAfterItsInitialisation)
{
    // No script is queued, so the back-end cancels the run by itself. That takes the normal route:
    // OnInitDialog once, then OnCancel once.
    CButtonsDlg dlg;
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_inits, 1);
    EXPECT_EQ(dlg.m_cancels, 1);
    // The window is gone after the run but the object is not, which is why its counters can still
    // be read and why it could be run again.
    EXPECT_FALSE(dlg.mHasWindow());
    ASSERT_EQ(m_ui.mModalRuns().size(), 1u);
    EXPECT_EQ(m_ui.mModalRuns()[0].m_templateId, CButtonsDlg::IDD);
    EXPECT_EQ(m_ui.mModalRuns()[0].m_caption, "Buttons");
}

TEST_F(DialogBaseTest, EachRunStartsFromTheTemplateAgain)
{
    // One object is run twice. The first script leaves button 70 disabled, and the second finds it
    // enabled, because the controls are built anew from the template for each run.
    CButtonsDlg dlg;
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        d.mEnableControl(70, false);
        d.mUserClick(71);
    });
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        EXPECT_TRUE(d.mIsControlEnabled(70));
        d.mUserClick(IDOK);
    });
    // The first run returns 71 because that button's handler passes 71 to mEndDialog, the second
    // returns IDOK from the base class.
    EXPECT_EQ(dlg.mDoModal(), 71);
    EXPECT_EQ(dlg.mDoModal(), IDOK);
}

TEST_F(DialogBaseTest, KeysButtonsAndFocus)
{
    CButtonsDlg dlg;
    m_ui.mScriptDialog(CButtonsDlg::IDD, [&](CDialogBase& d) {
        // The first control that takes the focus has it.
        EXPECT_EQ(d.mFocusControl(), 80);
        // Typing sends the change notification before mUserType returns, so m_typed can be checked
        // on the next line.
        d.mUserType(80, "abc");
        EXPECT_EQ(dlg.m_typed, "abc");
        // Enter on a focused button presses it; elsewhere the default button.
        d.mUserClick(70);
        // The click has moved the focus to button 70, so Enter presses it again: one from the
        // click and one from Enter make the 2 expected below.
        d.mUserEnter();
        EXPECT_EQ(dlg.m_applied, 2);
        d.mEnableControl(70, false);
        // The user actions report a refusal by returning false. A disabled control, an id that
        // does not exist and typing into a button are all refused this way, and m_applied stays at
        // 2.
        EXPECT_FALSE(d.mUserClick(70));
        EXPECT_FALSE(d.mUserClick(12345));
        EXPECT_FALSE(d.mUserType(70, "x"));
        EXPECT_EQ(dlg.m_applied, 2);
        // With the focus back on the edit, Enter goes to the default button OK, which ends the run
        // with IDOK.
        d.mSetFocusControl(80);
        d.mUserEnter();
    });
    EXPECT_EQ(dlg.mDoModal(), IDOK);
    EXPECT_EQ(dlg.m_cancels, 0);
}

TEST_F(DialogBaseTest, EscapeCancelsUnlessCancelIsDisabled)
{
    CButtonsDlg dlg;
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        // Escape acts through the Cancel button's state: while the button is disabled the key does
        // nothing, and once it is enabled again the same key ends the dialog.
        d.mEnableControl(IDCANCEL, false);
        d.mUserEscape();
        EXPECT_FALSE(d.mIsEnded());
        d.mEnableControl(IDCANCEL, true);
        d.mUserEscape();
        EXPECT_TRUE(d.mIsEnded());
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
}

// Alt and a letter clicks the button, check box or radio button whose text
// marks that letter, at once; "&&" is an ampersand, a disabled or hidden
// control takes no mnemonic, and only a control's first mark counts.
TEST_F(DialogBaseTest, AMnemonicClicksItsControlAtOnce)
{
    class CMnemonicsDlg final : public CDialogBase {
    public:
        CMnemonicsDlg() : CDialogBase(mMakeTemplate(), nullptr)
        {
            // The check box 73 is left out because its effect is read from its checked state. It
            // therefore does not appear in m_clicked even though its mnemonic works.
            for (int id : {70, 71, 72, 74, 75})
                mOnCommand(id, [this, id] { m_clicked.push_back(id); });
        }
        static CDialogTemplate mMakeTemplate()
        {
            CDialogTemplate t(601, "Mnemonics", TSize{200, 100});
            t.mStatic(IDC_STATIC, "&Label");
            t.mButton(70, "&Apply", 0);
            // The mark stands in the middle of a word, so the key is V. Neither the first letter R
            // nor the P of the second word belongs to this button.
            t.mButton(71, "Re&view Play", 0);
            // The doubled ampersand is skipped as text and the mark is the single one after it, so
            // P clicks the button and S does not.
            t.mButton(72, "Salt && &Pepper", 0);
            t.mCheckBox(73, "&Keep");
            t.mButton(74, "&Disabled", 0);
            t.mButton(75, "&Hidden", 0);
            t.mButton(IDCANCEL, "Cancel");
            return t;
        }
        std::vector<int> m_clicked;
    };
    CMnemonicsDlg dlg;
    m_ui.mScriptDialog(601, [&](CDialogBase& d) {
        d.mEnableControl(74, false);
        d.mShowControl(75, false);
        // The letters are sent in another order than the buttons are listed, and m_clicked must
        // show the order of the keys: V, A, P give 71, 70, 72.
        EXPECT_TRUE(d.mUserMnemonic('V'));
        EXPECT_TRUE(d.mUserMnemonic('A'));
        EXPECT_TRUE(d.mUserMnemonic('P'));
        EXPECT_TRUE(d.mUserMnemonic('K'));
        EXPECT_EQ(d.mIsDlgButtonChecked(73), 1);
        // Each key fails for its own reason: S is not marked, D is disabled, H is hidden, L marks
        // a label that cannot be clicked, E is in the texts but not marked, Z is nowhere, and
        // Escape is no letter. The key is streamed so that a failure tells which one it was.
        for (int key : {int{'S'}, int{'D'}, int{'H'}, int{'L'}, int{'E'}, int{'Z'}, int{NKey::Escape}})
            EXPECT_FALSE(d.mUserMnemonic(key)) << key;
        d.mUserEscape();
    });
    dlg.mDoModal();
    EXPECT_EQ(dlg.m_clicked, (std::vector<int>{71, 70, 72}));
}

TEST_F(DialogBaseTest, EscapeAndTheCloseBoxAskTheOwnerFirstAndABareNoKeepsTheDialogAsItWas)
{
    CButtonsDlg dlg;
    int asked = 0;
    bool answer = false;
    // The callback holds asked and answer by reference, so the script can change the reply from No
    // to Yes in the middle of the run.
    dlg.mAskBeforeClosing([&] {
        ++asked;
        return answer;
    });
    m_ui.mScriptDialog(CButtonsDlg::IDD, [&](CDialogBase& d) {
        d.mUserType(80, "typed");
        d.mSetEditSelection(80, 1, 3);
        d.mAddString(90, "b");
        d.mSetCurSel(90, 0);
        // Kept as the dialog reports it after the selection was set, and compared after the
        // refused closes to show that they left it alone.
        const auto selection = d.mEditSelection(80);
        // No: open, its text, selection and focus as they were.
        d.mUserEscape();
        d.mNativeClose();
        // Escape asks once and the close box asks once. Neither reaches OnCancel while the answer
        // is No.
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(dlg.m_cancels, 0);
        EXPECT_EQ(d.mGetDlgItemText(80), "typed");
        EXPECT_EQ(d.mEditSelection(80), selection);
        EXPECT_EQ(d.mGetCurSel(90), 0);
        EXPECT_EQ(d.mFocusControl(), 80);
        // mClosingAsked is still false although two questions were put. It turns true when a close
        // goes through after its question was answered Yes.
        EXPECT_FALSE(dlg.mClosingAsked());
        answer = true;
        d.mUserEscape();
        EXPECT_TRUE(d.mIsEnded());
        EXPECT_TRUE(dlg.mClosingAsked());
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(asked, 3);

    // The Cancel button is the user's own choice: nothing is asked. Nor when
    // nobody answers the dialog (a headless run without a script).
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) { d.mUserClick(IDCANCEL); });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    // The flag belongs to a single run: it was true at the end of the run before and is false
    // after this one.
    EXPECT_FALSE(dlg.mClosingAsked());
    // No script is left, so this run is cancelled by the back-end, and asked stays at 3.
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(asked, 3);
}

// A Cancel whose owner says it drops what Escape drops asks the question
// too, however it is pressed; No keeps the dialog, Yes ends it as Cancel.
TEST_F(DialogBaseTest, ACancelThatAsksTooAsksOnItsClickReturnAndKey)
{
    CButtonsDlg dlg;
    int asked = 0;
    bool answer = false;
    dlg.mAskBeforeClosing([&] {
        ++asked;
        return answer;
    });
    // Adds the Cancel button to what the question covers. It needs the question set above, and
    // without this call a click on Cancel closes at once, as in the test before.
    dlg.mAskOnCancelButtonToo();
    m_ui.mScriptDialog(CButtonsDlg::IDD, [&](CDialogBase& d) {
        d.mUserType(80, "typed");
        d.mUserClick(IDCANCEL);
        // Enter presses the button that has the focus, so this is the second way to Cancel. With
        // the click before it that makes two questions, both answered No.
        d.mSetFocusControl(IDCANCEL);
        d.mUserEnter();
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(d.mIsEnded());
        EXPECT_EQ(dlg.m_cancels, 0);
        EXPECT_EQ(d.mGetDlgItemText(80), "typed");
        // Another button is not asked about.
        d.mUserClick(70);
        EXPECT_EQ(asked, 2);
        answer = true;
        d.mUserClick(IDCANCEL);
        EXPECT_TRUE(d.mIsEnded());
        EXPECT_TRUE(dlg.mClosingAsked());
    });
    EXPECT_EQ(dlg.mDoModal(), IDCANCEL);
    EXPECT_EQ(asked, 3);
    // Three questions but one cancel: OnCancel runs after the Yes and not after the two refusals.
    EXPECT_EQ(dlg.m_cancels, 1);
}

// Escape and the close box of a window whose only way out is OK, where the
// user types, keep what was typed as OK does; a window with a Cancel, one
// with nothing to type and one whose owner asks first are cancelled as
// before.
TEST_F(DialogBaseTest, EscapeInAWindowWithOnlyOkAndTextToTypeIsOk)
{
    // Its edit style and its Cancel button can be chosen, because these two decide what Escape
    // means in a window like this.
    class CTextDlg final : public CDialogBase {
    public:
        CTextDlg(unsigned editStyle, bool withCancel)
            : CDialogBase(mMakeTemplate(editStyle, withCancel), nullptr)
        {
        }
        static CDialogTemplate mMakeTemplate(unsigned editStyle, bool withCancel)
        {
            CDialogTemplate t(602, "Text", TSize{200, 100});
            t.mEdit(80, editStyle, 12);
            t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
            if (withCancel)
                t.mButton(IDCANCEL, "Cancel", NStyle::ButtonRow);
            return t;
        }
        std::string m_text;

    protected:
        // OK carries the edit's text into m_text through this exchange and a cancel does not, so
        // m_text tells whether the typed text was kept.
        void DoDataExchange(CDataExchange& dx) override { dx.mText(80, m_text); }
    };
    // A row gives the setup and the expected outcome. The last two fields go together: IDOK with
    // the text kept, or IDCANCEL with m_text still empty.
    struct TCase {
        const char* m_window;
        unsigned m_editStyle;
        bool m_withCancel;
        bool m_ownerAsks;
        bool m_escapeIsCancel;
        int m_end;
        const char* m_kept;
    };
    // Only the first row ends as OK. Each of the others changes one condition that turns Escape
    // back into a cancel: an edit that is read only, a Cancel button, a question from the owner,
    // or a call to mEscapeIsCancel.
    const TCase cases[] = {
        {"only OK, text to type", NStyle::MultiLine, false, false, false, IDOK, "typed"},
        {"only OK, text to read", NStyle::ReadOnly, false, false, false, IDCANCEL, ""},
        {"OK and Cancel", 0, true, false, false, IDCANCEL, ""},
        {"only OK, the owner asks", 0, false, true, false, IDCANCEL, ""},
        {"only OK, Escape said to be Cancel", 0, false, false, true, IDCANCEL, ""},
    };
    // Five rows, each tried with Escape and with the close box, make ten runs. Each has a new
    // dialog, so no text or setting carries over.
    for (const TCase& c : cases)
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.m_window) + (closeBox ? ", the close box" : ", Escape"));
            CTextDlg dlg(c.m_editStyle, c.m_withCancel);
            if (c.m_ownerAsks)
                dlg.mAskBeforeClosing([] { return true; });
            if (c.m_escapeIsCancel)
                dlg.mEscapeIsCancel();
            m_ui.mScriptDialog(602, [&](CDialogBase& d) {
                // The program sets the text, so the read-only edit holds it as well. An empty
                // m_text afterwards then means that the text was not taken over, not that it was
                // missing.
                d.mSetDlgItemText(80, "typed");
                closeBox ? d.mNativeClose() : d.mUserEscape();
            });
            EXPECT_EQ(dlg.mDoModal(), c.m_end);
            EXPECT_EQ(dlg.m_text, c.m_kept);
        }
}

TEST_F(DialogBaseTest, ADialogEndedOrGoneWhileItsQuestionIsUpIsNotCancelledAfterwards)
{
    // The next deal ends the dialog while the question is up; the question
    // is then answered Yes: the dialog keeps the end it was given.
    CButtonsDlg dlg;
    // The dialog already has its result, 71, when the callback answers Yes. The closing code has
    // to look again after the question, or the Yes would replace 71 with IDCANCEL and call
    // OnCancel.
    dlg.mAskBeforeClosing([&] {
        dlg.mEndDialog(71);
        return true;
    });
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) { d.mUserEscape(); });
    EXPECT_EQ(dlg.mDoModal(), 71);
    EXPECT_EQ(dlg.m_cancels, 0);

    // A modeless dialog destroyed while its question is up; a second close
    // while the question is up is not asked again.
    CTableFrame frame;
    frame.mCreateFrame("Main", TRect{0, 0, 1000, 700});
    auto modeless = std::make_unique<CButtonsDlg>(&frame);
    ASSERT_TRUE(modeless->mCreateModeless());
    int asked = 0;
    // The callback closes the dialog a second time and then destroys it, while the first
    // mNativeClose is still waiting for the answer. The inner close must return without asking, or
    // the callback would call itself without end. After the reset neither the callback nor the
    // closing code may touch the dialog.
    modeless->mAskBeforeClosing([&] {
        ++asked;
        modeless->mNativeClose();
        modeless.reset();
        return true;
    });
    modeless->mNativeClose();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(modeless);
}

TEST_F(DialogBaseTest, ACommandTheDialogDoesNotHandleGoesToItsParent)
{
    CTableFrame frame;
    frame.mCreateFrame("Main", TRect{0, 0, 1000, 700});
    int seen = 0;
    // Both handlers sit on the frame, and the dialog has none for either id. One command comes
    // from a click and one is posted, so each adds one to the 2 expected at the end.
    frame.mOnCommand(72, [&] { ++seen; });
    frame.mOnCommand(32805, [&] { ++seen; });
    CButtonsDlg dlg(&frame);
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        d.mUserClick(72);
        d.mPostCommand(32805);
        CUi::mBackend().mPost([] {}); // posted work waits for the pump
        // The pump delivers what was posted and has to run before OK ends the dialog. The cast
        // relies on the fixture having installed the headless back-end.
        static_cast<CHeadlessBackend&>(CUi::mBackend()).mLoop().mPump();
        d.mUserClick(IDOK);
    });
    dlg.mDoModal();
    EXPECT_EQ(seen, 2);
}

TEST_F(DialogBaseTest, PlacementOverTheTable)
{
    CTableFrame frame;
    // The frame starts at 50 rather than 0, so a placement that forgot the owner's own position
    // would give a wrong top.
    frame.mCreateFrame("Main", TRect{0, 50, 1000, 750});
    CButtonsDlg dlg(&frame);
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        // Centred on the main window first.
        const TRect centred = d.mWindowRect();
        // The frame is 1000 wide and the dialog's window 300, which gives 350. The height is taken
        // from the window itself, so the check of the top does not depend on how tall the dialog
        // comes out.
        EXPECT_EQ(centred.left, (1000 - 300) / 2);
        EXPECT_EQ(centred.top, 50 + (700 - centred.mHeight()) / 2);
        d.mPlaceOverTable();
        // 100 + (800 - 200 - 300) / 2, at the same height.
        EXPECT_EQ(d.mWindowRect().left, 250);
        EXPECT_EQ(d.mWindowRect().top, centred.top);
    });
    dlg.mDoModal();
    // Without a table the dialog stays centred.
    CButtonsDlg alone;
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        // This dialog has no parent to ask for a table, so mPlaceOverTable must leave the whole
        // rectangle as it is.
        const TRect before = d.mWindowRect();
        d.mPlaceOverTable();
        EXPECT_EQ(d.mWindowRect(), before);
    });
    alone.mDoModal();
}

TEST_F(DialogBaseTest, ListsAndUnknownControls)
{
    CButtonsDlg dlg;
    m_ui.mScriptDialog(CButtonsDlg::IDD, [](CDialogBase& d) {
        EXPECT_EQ(d.mAddString(90, "pear"), 0);
        // "apple" sorts before "pear" and also returns 0, which moves "pear" to 1. The next line
        // therefore selects "pear".
        EXPECT_EQ(d.mAddString(90, "apple"), 0);
        d.mSetCurSel(90, 1);
        // "banana" goes in at 1, before the selected "pear", so the selected index has to grow
        // from 1 to 2 to stay on the same entry.
        EXPECT_EQ(d.mAddString(90, "banana"), 1);
        EXPECT_EQ(d.mGetCurSel(90), 2) << "the selection follows its entry";
        EXPECT_EQ(d.mItemText(90, 2), "pear");
        EXPECT_EQ(d.mFindStringExact(90, "banana"), 1);
        // An index past the end clears the selection. A user's choice of a missing row is refused
        // instead: with three entries the last valid index is 2.
        d.mSetCurSel(90, 7);
        EXPECT_EQ(d.mGetCurSel(90), -1);
        EXPECT_FALSE(d.mUserSelect(90, 3));
        d.mDeleteString(90, 0);
        EXPECT_EQ(d.mItemCount(90), 2);
        // Programming calls differ from user actions here: an id that is not in the dialog throws,
        // where mUserClick returns false.
        EXPECT_OUT_OF_RANGE(d.mSetDlgItemText(4711, "x"), "CDialogBase::mControl()");
    });
    dlg.mDoModal();
}

// A report list of three rows under two heads that logs what it hears and
// answers every key by selecting the first row.
class CReportDlg final : public CDialogBase {
public:
    // CMnemonicsDlg uses the same number. Scripts are found by template id, so the two dialogs
    // must not have scripts queued in the same test.
    static constexpr int IDD = 601;
    static constexpr int IDC_LIST = 95;

    CReportDlg() : CDialogBase(mMakeTemplate(), nullptr)
    {
        // Each handler keeps its own n, so an entry tells which notification brought it. SelChange
        // is logged too, which lets the test show that clicks and mSetCurSel do not send it.
        for (int n : {NNotify::ItemClick, NNotify::DblClk, NNotify::BeginDrag, NNotify::SelChange})
            mOnCommand(
                IDC_LIST, [this, n] { m_heard.push_back({n, mListEvent().m_item, mGetCurSel(IDC_LIST)}); }, n);
        mOnCommand(
            IDC_LIST,
            [this] {
                // The entry is written before the selection is set, so it shows the row that was
                // selected when the key arrived.
                m_heard.push_back({NNotify::KeyDown, mListEvent().m_key, mGetCurSel(IDC_LIST)});
                mSetCurSel(IDC_LIST, 0);
            },
            NNotify::KeyDown);
    }
    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(IDD, "Report");
        t.mListView(IDC_LIST);
        t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
        return t;
    }
    struct THeard {
        // The second number is a row for the mouse notifications and a key for KeyDown. The third
        // is read while the handler runs, so it shows whether the list selected the row before it
        // sent the notification.
        int m_notification, m_itemOrKey, m_selection;
        friend bool operator==(const THeard&, const THeard&) = default;
    };
    std::vector<THeard> m_heard;

protected:
    bool OnInitDialog() override
    {
        // The columns go in before the rows, because a text can be set only under a column that
        // exists.
        mInsertColumn(IDC_LIST, 0, {"Deal", 38, true});
        mInsertColumn(IDC_LIST, 1, {"Name", 70, false});
        for (int i = 0; i < 3; ++i) {
            // mInsertItem fills the first column and returns the row's index, and mSetItemText
            // adds the second column's text.
            EXPECT_EQ(mInsertItem(IDC_LIST, i, std::to_string(i + 1)), i);
            EXPECT_TRUE(mSetItemText(IDC_LIST, i, 1, "deal " + std::to_string(i + 1)));
        }
        return true;
    }
};

TEST_F(DialogBaseTest, AReportListKeepsRowsUnderItsColumnsAndTellsOfClicksDragsAndKeys)
{
    CReportDlg dlg;
    m_ui.mScriptDialog(CReportDlg::IDD, [](CDialogBase& base) {
        using N = CReportDlg::THeard;
        constexpr int L = CReportDlg::IDC_LIST;
        // The cast holds because the dialog run under this id in this test is a CReportDlg.
        auto& d = static_cast<CReportDlg&>(base);
        EXPECT_EQ(d.mItemCount(L), 3);
        EXPECT_EQ(d.mControl(L).m_columns.size(), 2u);
        EXPECT_EQ(d.mGetItemText(L, 2, 0), "3");
        EXPECT_EQ(d.mGetItemText(L, 2, 1), "deal 3");
        EXPECT_EQ(d.mGetItemText(L, 3, 0), "") << "no such row";
        EXPECT_FALSE(d.mSetItemText(L, 0, 2, "x")) << "no such column";
        EXPECT_EQ(d.mGetCurSel(L), -1);

        // A click on a row selects it; below the rows it selects nothing
        // and says so with row -1.
        EXPECT_TRUE(d.mUserClickItem(L, 1));
        // Row 7 is past the three rows: the handler gets -1 and the selection stays on row 1.
        EXPECT_TRUE(d.mUserClickItem(L, 7));
        EXPECT_TRUE(d.mUserDragItem(L, 2));
        // A drag needs a row to start on, so this one is refused and leaves no entry in the log.
        EXPECT_FALSE(d.mUserDragItem(L, 3));
        EXPECT_TRUE(d.mUserDoubleClick(L, -1));
        EXPECT_TRUE(d.mUserDoubleClick(L, 0));
        EXPECT_EQ(d.mFocusControl(), L);
        EXPECT_EQ(d.m_heard, (std::vector<N>{{NNotify::ItemClick, 1, 1},
                                             {NNotify::ItemClick, -1, 1},
                                             {NNotify::BeginDrag, 2, 2},
                                             {NNotify::DblClk, -1, 2},
                                             {NNotify::DblClk, 0, 0}}));

        // A key the dialog handles moves nothing by itself.
        d.m_heard.clear();
        d.mSetCurSel(L, 2);
        // The list's own answer to Up would move from row 2 to row 1. The selection ends at 0, so
        // only the handler moved it.
        EXPECT_TRUE(d.mUserListKey(L, NKey::Up));
        EXPECT_EQ(d.m_heard, (std::vector<N>{{NNotify::KeyDown, NKey::Up, 2}}));
        EXPECT_EQ(d.mGetCurSel(L), 0);
        d.mDeleteAllItems(L);
        EXPECT_EQ(d.mItemCount(L), 0);
        EXPECT_EQ(d.mGetCurSel(L), -1);
        d.mEnableControl(L, false);
        EXPECT_FALSE(d.mUserClickItem(L, 0)) << "a disabled list hears nothing";
    });
    dlg.mDoModal();
}

TEST_F(DialogBaseTest, AReportListNobodyAnswersMovesItsSelectionOnTheArrows)
{
    // The key notification goes unanswered when no handler takes it: the
    // list's own arrows then move the selection within the rows.
    class CPlainDlg final : public CDialogBase {
    public:
        // Takes the template of CReportDlg but not its OnInitDialog or its handlers, so the list
        // starts without rows and its keys go unanswered.
        CPlainDlg() : CDialogBase(CReportDlg::mMakeTemplate(), nullptr) {}
    };
    CPlainDlg dlg;
    m_ui.mScriptDialog(CReportDlg::IDD, [](CDialogBase& d) {
        constexpr int L = CReportDlg::IDC_LIST;
        for (int i = 0; i < 2; ++i)
            d.mInsertItem(L, -1, "row");
        d.mSetCurSel(L, 0);
        // Two rows and three Downs: the selection goes from 0 to 1 and then stays there. The two
        // Ups below stop at 0 in the same way.
        for (int key : {NKey::Down, NKey::Down, NKey::Down})
            d.mUserListKey(L, key);
        EXPECT_EQ(d.mGetCurSel(L), 1);
        d.mUserListKey(L, NKey::Up);
        d.mUserListKey(L, NKey::Up);
        EXPECT_EQ(d.mGetCurSel(L), 0);
    });
    dlg.mDoModal();
}

TEST_F(DialogBaseTest, AReportListMovesItsSelectionOnHomeEndAndThePageKeysAndSaysSo)
{
    // The dialog hears of each key, then of the list's own move, as from a
    // native list.
    class CListeningDlg final : public CDialogBase {
    public:
        CListeningDlg() : CDialogBase(CReportDlg::mMakeTemplate(), nullptr)
        {
            // Keys are logged as negative numbers and rows as they are, so one vector of ints
            // shows both and their order.
            mOnCommand(CReportDlg::IDC_LIST, [this] { m_heard.push_back(-mListEvent().m_key); }, NNotify::KeyDown);
            mOnCommand(
                CReportDlg::IDC_LIST, [this] { m_heard.push_back(mGetCurSel(CReportDlg::IDC_LIST)); },
                NNotify::SelChange);
        }
        std::vector<int> m_heard;
    };
    CListeningDlg dlg;
    m_ui.mScriptDialog(CReportDlg::IDD, [&dlg](CDialogBase& d) {
        constexpr int L = CReportDlg::IDC_LIST;
        for (int i = 0; i < 25; ++i)
            d.mInsertItem(L, i, std::to_string(i + 1));
        // The table below holds for a page of 8 to 11 rows: two pages down from the top must end
        // before row 24, and a third must reach it. With a page of 10 the rows are 24, 14, 0, 10,
        // 20 and 24.
        const int page = d.mControl(L).m_pageSize;
        ASSERT_LT(page, 12);
        const std::pair<int, int> keys[] = {{NKey::End, 24},      {NKey::Prior, 24 - page}, {NKey::Home, 0},
                                            {NKey::Next, page}, {NKey::Next, 2 * page},   {NKey::Next, 24}};
        // Each key starts from the row the one before it left, so the order of the table matters.
        for (const auto& [key, row] : keys) {
            dlg.m_heard.clear();
            d.mUserListKey(L, key);
            EXPECT_EQ(dlg.m_heard, (std::vector<int>{-key, row}));
        }
        dlg.m_heard.clear();
        d.mUserListKey(L, NKey::End);
        EXPECT_EQ(dlg.m_heard, std::vector<int>{-NKey::End}) << "on the last row already: no move to tell";
    });
    dlg.mDoModal();
}

TEST_F(DialogBaseTest, AModelessDialogStaysUntilDestroyed)
{
    CTableFrame frame;
    frame.mCreateFrame("Main", TRect{0, 0, 1000, 700});
    auto dlg = std::make_unique<CButtonsDlg>(&frame);
    // Creating the window runs OnInitDialog and shows the dialog, and returns at once instead of
    // waiting for an end as mDoModal does.
    ASSERT_TRUE(dlg->mCreateModeless());
    EXPECT_TRUE(dlg->mIsVisible());
    EXPECT_EQ(dlg->m_inits, 1);
    dlg->mUserClick(70);
    EXPECT_EQ(dlg->m_applied, 1);
    // Ending a modeless dialog hides it; it is destroyed with its owner.
    dlg->mUserEscape();
    EXPECT_FALSE(dlg->mIsVisible());
    EXPECT_TRUE(dlg->mHasWindow());
    // The frame owns the dialog's window and takes it down with its own. The C++ object stays,
    // held by the unique_ptr, and can still be asked.
    frame.mDestroyWindow();
    EXPECT_FALSE(dlg->mHasWindow());
}

} // namespace
