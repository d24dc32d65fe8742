// The dialog layer tells its back-end which items of a list changed, so
// that a back-end keeps a long list in step in work proportional to the
// change: the headless back-end keeps a copy of each list as a widget
// would, changed only where the dialog said, which must always equal the
// dialog's own list; and a line or row added costs the same few updates
// however long the list has grown.

#include "tests/support/UiFixture.h"

#include "platform/ui/DialogBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Has one list of each kind: a plain list box, a sorted one, a combo box and a report list. It
// handles no commands, so the changes to its lists come from the tests alone.
class CListsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 640;
    static constexpr int IDC_LINES = 641;
    static constexpr int IDC_SORTED = 642;
    static constexpr int IDC_CHOICE = 643;
    static constexpr int IDC_REPORT = 644;

    CListsDlg() : CDialogBase(mMakeTemplate(), nullptr) {}

    static CDialogTemplate mMakeTemplate()
    {
        CDialogTemplate t(IDD, "Lists");
        t.mListBox(IDC_LINES);
        t.mListBox(IDC_SORTED, NStyle::Sort);
        // The combo box has entries from the template, so the back-end's copy must be filled when
        // the window is made, before any change is reported.
        t.mComboBox(IDC_CHOICE, {"Club", "Diamond", "Heart"});
        t.mListView(IDC_REPORT);
        t.mButton(IDOK, "OK", NStyle::DefaultButton | NStyle::ButtonRow);
        return t;
    }
};

// Adds the comparison that both tests rest on: the back-end's copy of a list against the dialog's
// own.
class DialogListChangesTest : public test::CUiTest {
protected:
    // The copy the back-end shows equals the dialog's list.
    void mExpectShown(const CDialogBase& dialog, int id, const std::string& step)
    {
        // The pointer is null when the window does not exist. The assertion ends this helper, not
        // the calling test, and keeps the lines below from reading through null.
        const auto* shown = m_ui.mShownItems(dialog, id);
        ASSERT_NE(shown, nullptr) << step;
        // Items and rows are both compared for any kind of list, so a change recorded in the wrong
        // one of the two shows up as well.
        EXPECT_EQ(shown->m_items, dialog.mControl(id).m_items) << step;
        EXPECT_EQ(shown->m_rows, dialog.mControl(id).m_rows) << step;
    }
};

TEST_F(DialogListChangesTest, WhatTheBackEndShowsFollowsEveryChangeOfEveryKindOfList)
{
    using Id = CListsDlg;
    // The name goes into the failure message, which then tells after which change the copy went
    // wrong.
    struct TStep {
        const char* m_name;
        std::function<void(CDialogBase&)> m_change;
    };
    // The steps share one dialog and build on each other, so their order matters. The lines, for
    // example, are "one", "two", "three", "four"; two insertions add "one and a half" at 1 and
    // "last" at the end, since 99 is past it; the deletions then take out "two" and "last".
    const std::vector<TStep> steps = {
        {"lines added",
         [](CDialogBase& d) {
             for (const char* line : {"one", "two", "three", "four"})
                 d.mAddString(Id::IDC_LINES, line);
         }},
        {"a line inserted in the middle", [](CDialogBase& d) { d.mInsertString(Id::IDC_LINES, 1, "one and a half"); }},
        {"a line inserted past the end", [](CDialogBase& d) { d.mInsertString(Id::IDC_LINES, 99, "last"); }},
        {"a line deleted in the middle", [](CDialogBase& d) { d.mDeleteString(Id::IDC_LINES, 2); }},
        {"the last line deleted",
         [](CDialogBase& d) { d.mDeleteString(Id::IDC_LINES, d.mItemCount(Id::IDC_LINES) - 1); }},
        {"a selection and a scroll",
         [](CDialogBase& d) {
             // Neither call changes an item, so the copy must come through this step as it was.
             d.mSetCurSel(Id::IDC_LINES, 1);
             d.mSetTopIndex(Id::IDC_LINES, 1);
         }},
        {"sorted texts each in its place",
         [](CDialogBase& d) {
             // The texts go in at 0, 0, 2, 0 and 3, giving a, c, m, n, x. That covers the front,
             // the middle and the end of a sorted list. The next step adds three more in one call.
             for (const char* text : {"m", "c", "x", "a", "n"})
                 d.mAddString(Id::IDC_SORTED, text);
         }},
        {"sorted texts added at once", [](CDialogBase& d) { d.mAddStrings(Id::IDC_SORTED, {"b", "z", "d"}); }},
        {"nothing added at once", [](CDialogBase& d) { d.mAddStrings(Id::IDC_SORTED, {}); }},
        {"the lines emptied and filled again",
         [](CDialogBase& d) {
             d.mResetContent(Id::IDC_LINES);
             d.mAddStrings(Id::IDC_LINES, {"again"});
         }},
        {"a choice added", [](CDialogBase& d) { d.mAddString(Id::IDC_CHOICE, "Spade"); }},
        {"a choice taken out", [](CDialogBase& d) { d.mDeleteString(Id::IDC_CHOICE, 0); }},
        {"rows under two columns",
         [](CDialogBase& d) {
             // Four rows are filled here. The step after puts "0" on top, so row 2, which is then
             // renamed, is the one that shows "2".
             d.mInsertColumn(Id::IDC_REPORT, 0, {"Deal", 38, true});
             d.mInsertColumn(Id::IDC_REPORT, 1, {"Name", 70, false});
             for (int i = 0; i < 4; ++i) {
                 d.mInsertItem(Id::IDC_REPORT, i, std::to_string(i + 1));
                 d.mSetItemText(Id::IDC_REPORT, i, 1, "deal " + std::to_string(i + 1));
             }
         }},
        {"a row inserted at the top", [](CDialogBase& d) { d.mInsertItem(Id::IDC_REPORT, 0, "0"); }},
        {"a text changed in a middle row", [](CDialogBase& d) { d.mSetItemText(Id::IDC_REPORT, 2, 1, "renamed"); }},
        {"a column inserted before the rows' texts",
         [](CDialogBase& d) { d.mInsertColumn(Id::IDC_REPORT, 0, {"Icon", 0, false}); }},
        {"the rows deleted and one added",
         [](CDialogBase& d) {
             // Emptying and refilling in one step checks that no old row stays behind in the copy.
             // Row -1 means after the last, which in an empty list is row 0.
             d.mDeleteAllItems(Id::IDC_REPORT);
             d.mInsertItem(Id::IDC_REPORT, -1, "1");
         }},
    };
    CListsDlg dialog;
    ASSERT_TRUE(dialog.mCreateModeless());
    for (int id : {Id::IDC_LINES, Id::IDC_SORTED, Id::IDC_CHOICE, Id::IDC_REPORT})
        mExpectShown(dialog, id, "when the window was made");
    // All four lists are compared after each step, not just the one that changed, so a change
    // reported under another list's id is caught too.
    for (const TStep& step : steps) {
        step.m_change(dialog);
        for (int id : {Id::IDC_LINES, Id::IDC_SORTED, Id::IDC_CHOICE, Id::IDC_REPORT})
            mExpectShown(dialog, id, step.m_name);
    }
    // Made again, the window shows the template's lists afresh.
    dialog.mDestroyWindow();
    // The back-end drops its copies together with the window, so there is nothing to compare until
    // the window is made again.
    EXPECT_EQ(m_ui.mShownItems(dialog, Id::IDC_LINES), nullptr);
    ASSERT_TRUE(dialog.mCreateModeless());
    mExpectShown(dialog, Id::IDC_CHOICE, "made again");
    EXPECT_EQ(m_ui.mShownItems(dialog, Id::IDC_CHOICE)->m_items.size(), 3u);
}

TEST_F(DialogListChangesTest, ARowOrALineAddedCostsTheSameUpdatesHoweverLongTheListHasGrown)
{
    CListsDlg dialog;
    ASSERT_TRUE(dialog.mCreateModeless());
    // The three columns must be there before addRows sets texts under them.
    dialog.mInsertColumn(CListsDlg::IDC_REPORT, 0, {"Deal", 38, true});
    dialog.mInsertColumn(CListsDlg::IDC_REPORT, 1, {"Name", 70, false});
    dialog.mInsertColumn(CListsDlg::IDC_REPORT, 2, {"Description", 270, false});
    // A deal file's rows as the Deals List adds them: the row, then the
    // texts of its columns.
    const auto addRows = [&](int count) {
        // mItemUpdates is a running total, so the cost of a batch is the difference between the
        // counts before and after it.
        const long long before = m_ui.mItemUpdates();
        for (int i = 0; i < count; ++i) {
            // The returned index is needed for the texts that follow, because -1 only says that
            // the row goes at the end.
            const int row = dialog.mInsertItem(CListsDlg::IDC_REPORT, -1, "0123456789012");
            dialog.mSetItemText(CListsDlg::IDC_REPORT, row, 0, std::to_string(row + 1));
            dialog.mSetItemText(CListsDlg::IDC_REPORT, row, 1, "Transfer");
            dialog.mSetItemText(CListsDlg::IDC_REPORT, row, 2, "A transfer to hearts");
        }
        return m_ui.mItemUpdates() - before;
    };
    const long long first = addRows(100);
    // Brings the list to 19,900 rows. Its own cost is not looked at; with the last hundred the
    // list holds 20,000.
    addRows(19800);
    const long long last = addRows(100);
    // The first hundred rows go into an empty list and the last hundred into one of 19,900. Equal
    // counts mean that the cost does not depend on the length.
    EXPECT_EQ(first, last);
    // A row takes one insertion and three texts, so four updates a row is the upper limit: 400 for
    // a hundred rows.
    EXPECT_LE(first, 4 * 100) << "a row added costs a few updates";
    mExpectShown(dialog, CListsDlg::IDC_REPORT, "20,000 rows");

    // 20,000 chat lines, each added, selected and scrolled to as the chat
    // bar does: the last thousand cost what the first thousand did.
    const auto addLines = [&](int count) {
        const long long before = m_ui.mItemUpdates();
        for (int i = 0; i < count; ++i) {
            const int line = dialog.mAddString(CListsDlg::IDC_LINES, "Ann: line " + std::to_string(i));
            // Selecting and scrolling must not count as item updates, or the thousand lines would
            // cost more than the 1000 expected below.
            dialog.mSetCurSel(CListsDlg::IDC_LINES, line);
            dialog.mSetTopIndex(CListsDlg::IDC_LINES, line);
        }
        return m_ui.mItemUpdates() - before;
    };
    const long long firstLines = addLines(1000);
    addLines(18000);
    const long long lastLines = addLines(1000);
    // Exactly one update a line, for the first thousand and for the last, which go in behind
    // 19,000 others.
    EXPECT_EQ(firstLines, 1000);
    EXPECT_EQ(lastLines, 1000);
    // The counts alone would not notice an update that was left out or went to the wrong place, so
    // the content is compared too.
    mExpectShown(dialog, CListsDlg::IDC_LINES, "20,000 lines");
}

} // namespace
