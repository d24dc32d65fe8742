#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/WindowBase.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A column of a report list: its head, its width in pixels (0 hides it) and
// whether its texts stand at the right.
struct TListColumn {
    std::string m_title;
    int m_width = 0;
    bool m_rightAligned = false;
    // Typing in the list finds rows by the starts of this column's texts.
    // When no column says so, typing finds by the first column shown.
    bool m_findByTyping = false;
    friend bool operator==(const TListColumn&, const TListColumn&) = default;
};

// What the last notification of a report list was about: the row the
// mouse hit (-1 none) and the key pressed.
struct TListEvent {
    int m_item = -1;
    int m_key = 0;
};

// The state of one control of a dialog. The dialog keeps it; the back-end's
// widgets show it.
struct CControlState {
    EControl m_kind = EControl::Static;
    int m_id = IDC_STATIC;
    unsigned m_style = 0;
    std::string m_text;
    int m_checked = 0; // check boxes and radio buttons: 0 clear, 1 ticked
    bool m_enabled = true;
    bool m_visible = true;
    int m_maxChars = 0; // edits: 0 no limit on typing
    int m_selStart = 0; // edits: the selected characters
    int m_selEnd = 0;
    std::vector<std::string> m_items; // combo and list boxes
    int m_selection = -1;             // report lists too
    std::vector<TListColumn> m_columns;           // report lists
    std::vector<std::vector<std::string>> m_rows; // report lists: a text per column
    int m_topIndex = 0; // list boxes: the item shown at the top
    std::optional<TFont> m_font; // none: the dialog's font
    int m_min = 0; // sliders
    int m_max = 100;
    int m_pos = 0;
    int m_lineSize = 1;
    int m_pageSize = 10;
    int m_tickFrequency = 0;
    // Where the control lies in the client area, in pixels, once the
    // dialog has moved it; the colour of its text when the dialog chose one.
    std::optional<TRect> m_rect;
    std::optional<TColor> m_textColor;

    bool mHas(unsigned style) const { return (m_style & style) != 0; }
};

// The items of a list or combo box (the rows of a report list) that changed
// since the back-end last looked, first..last-1; the items outside it are as
// the back-end last showed them, but for those beyond the end of the shorter
// of the old and the new list. Empty when no item changed.
struct TItemRange {
    static constexpr int kToTheEnd = 0x7fffffff;
    int m_first = kToTheEnd;
    int m_last = 0;

    bool mEmpty() const { return m_first >= m_last; }
    // Every item, as for a list the back-end has not shown yet.
    static TItemRange mAll() { return {0, kToTheEnd}; }
    void mWiden(int first, int last)
    {
        m_first = first < m_first ? first : m_first;
        m_last = last > m_last ? last : m_last;
    }
};

// A dialog built from its template. The controls' state lives here, so all
// of a dialog's behaviour runs and is tested without a screen; the back-end
// builds the widgets and keeps them in step.
//
// Subclasses override OnInitDialog, DoDataExchange, OnOK, OnCancel and add
// handlers with mOnCommand. Commands the dialog does not handle go on to its
// parent.
class CDialogBase : public CWindowBase {
public:
    CDialogBase(CDialogTemplate dialogTemplate, CWindowBase* parent);
    ~CDialogBase() override;

    // Runs the dialog modally and returns the code it ended with.
    int mDoModal();
    // Opens the dialog beside the others, shown unless `visible` is false
    // (a window that appears only when it has something to say);
    // false when it could not be made.
    bool mCreateModeless(bool visible = true);
    // Opens the dialog's controls as a pane in the rectangle of the parent's
    // client area, as a view: no caption, no buttons of its own beyond
    // those of its template, a white background. False when it could not
    // be made.
    bool mCreateForm(CWindowBase& parent, const TRect& rect);
    // Ends a modal run with the code; a modeless dialog is hidden.
    void mEndDialog(int code);
    bool mIsEnded() const { return m_ended; }
    int mEndCode() const { return m_endCode; }
    bool mIsModal() const { return m_modal; }

    const CDialogTemplate& mTemplate() const { return m_template; }
    // Moves the controls between the members and the controls; false when a
    // value was refused (the user has been told).
    bool mUpdateData(bool saveAndValidate);
    // Centred over the parent, then moved sideways to the middle of the
    // table when the parent knows where the table is.
    void mPlaceOverTable();

    // The controls. An id that is not in the template throws
    // std::out_of_range "CDialogBase::mControl()".
    const std::vector<CControlState>& mControls() const { return m_controls; }
    const CControlState& mControl(int id) const;
    bool mHasControl(int id) const;
    std::string mGetDlgItemText(int id) const { return mControl(id).m_text; }
    void mSetDlgItemText(int id, const std::string& text);
    void mSetDlgItemInt(int id, int value);
    int mIsDlgButtonChecked(int id) const { return mControl(id).m_checked; }
    void mCheckDlgButton(int id, int checked);
    // Ticks the button and clears the others of first..last.
    void mCheckRadioButton(int firstId, int lastId, int checkId);
    void mEnableControl(int id, bool enabled);
    bool mIsControlEnabled(int id) const { return mControl(id).m_enabled; }
    void mShowControl(int id, bool visible);
    bool mIsControlVisible(int id) const { return mControl(id).m_visible; }
    void mSetFocusControl(int id);
    int mFocusControl() const { return m_focus; }
    void mSetLimitText(int id, int maxChars);
    // Selects characters start..end of an edit (end -1: to the end) and
    // scrolls them into view.
    void mSetEditSelection(int id, int start, int end);
    std::pair<int, int> mEditSelection(int id) const;
    // Lists and combo boxes.
    void mResetContent(int id);
    // Appends (or, sorted, inserts in order); returns the index.
    int mAddString(int id, const std::string& text);
    // mAddString for each text, shown in one change of the control, so that
    // a long list that grows does not cost its length for each text added.
    void mAddStrings(int id, const std::vector<std::string>& texts);
    void mInsertString(int id, int index, const std::string& text);
    void mDeleteString(int id, int index);
    // The items of a list or combo box, the rows of a report list.
    int mItemCount(int id) const { return mRowCount(id); }
    std::string mItemText(int id, int index) const;
    // -1 clears the selection; an index outside the list clears it too.
    void mSetCurSel(int id, int index);
    int mGetCurSel(int id) const { return mControl(id).m_selection; }
    int mFindStringExact(int id, const std::string& text) const;
    // Scrolls a list box so that the item is at its top (as far as the list
    // scrolls); an index outside the list is ignored.
    void mSetTopIndex(int id, int index);
    int mGetTopIndex(int id) const { return mControl(id).m_topIndex; }
    // The control's text in its own font.
    void mSetControlFont(int id, const TFont& font);
    // Report lists. mSetCurSel and mGetCurSel serve them too: the selected
    // row is also the one the keyboard works from.
    void mInsertColumn(int id, int column, const TListColumn& head);
    // A row at the index (at the end when outside), with the text of its
    // first column; the index it got.
    int mInsertItem(int id, int index, const std::string& text);
    // A row at the index (at the end when outside) with its texts, column
    // by column, in one step; the index it got.
    int mInsertRow(int id, int index, std::vector<std::string> texts);
    // A row's text in a column; false when the row or column is not there.
    bool mSetItemText(int id, int item, int column, const std::string& text);
    std::string mGetItemText(int id, int item, int column) const;
    void mDeleteAllItems(int id);
    int mRowCount(int id) const;
    // What the list's last notification was about.
    const TListEvent& mListEvent() const { return m_listEvent; }
    // Sliders.
    void mSetSliderRange(int id, int min, int max);
    void mSetSliderSteps(int id, int lineSize, int pageSize, int tickFrequency);
    void mSetSliderPos(int id, int pos);
    int mSliderPos(int id) const { return mControl(id).m_pos; }
    // Where the control lies in the client area, in pixels: where the
    // dialog moved it, else where the back-end placed it, when it knows.
    std::optional<TRect> mControlRect(int id) const;
    // Moves the control to the rectangle of the client area, in pixels.
    void mMoveControl(int id, const TRect& rect);
    // The colour of the control's text.
    void mSetControlTextColor(int id, TColor colour);

    // A handler for a control's command; the notification tells which
    // (NNotify::Clicked for buttons).
    void mOnCommand(int id, std::function<void()> handler, int notification = NNotify::Clicked);
    void mOnCommandRange(int firstId, int lastId, std::function<void(int)> handler,
                         int notification = NNotify::Clicked);

    // What the user does; the back-end calls these for the real user and the
    // headless back-end's scripts for a test. Each returns false when the
    // control cannot take it (missing, disabled, hidden or of another kind).
    // Typing replaces the edit's text; characters beyond its limit are
    // refused, and so are all but the digits in a digits-only edit.
    bool mUserType(int id, std::string_view text);
    // Pasting replaces the edit's text as typing does, but the keyboard's
    // digit filter does not see it: a digits-only edit takes any text.
    bool mUserPaste(int id, std::string_view text);
    bool mUserClick(int id);
    bool mUserSelect(int id, int index);
    // A double click on an item of a list box: selects it, then tells the
    // dialog (NNotify::DblClk).
    bool mUserDoubleClick(int id, int index);
    bool mUserScroll(int id, int pos);
    // Report lists: a click on the row (an index outside the rows: below
    // the last one, which selects nothing), a drag of a row, a key pressed
    // while the list has the keyboard. The row clicked or dragged is
    // selected first; a double click (mUserDoubleClick) below the rows
    // tells the dialog with row -1. Up and down move the selection by one
    // row unless the dialog handles the key itself.
    bool mUserClickItem(int id, int index);
    bool mUserDragItem(int id, int index);
    bool mUserListKey(int id, int key);
    // A character typed in a report list (a letter, a digit, a sign, as
    // UTF-8): with those typed just before it (`continued`; a pause starts
    // anew) it is the start of a row's text to find in the columns found by
    // typing, case aside, from the selected row on; the first character
    // looks from the row after it, and one character typed again steps to
    // the next row that starts with it. The row found is selected as a key
    // selects it; without one nothing changes.
    bool mUserListType(int id, std::string_view character, bool continued);
    // Alt and a letter or digit: the button, check box or radio button
    // whose text marks that key ("Re&view Play" for V) is clicked, at once;
    // false when no enabled, shown one does.
    bool mUserMnemonic(int key);
    // Enter presses the default button, Escape is Cancel, the close box too.
    // Where the owner asks before closing, Escape and the close box ask
    // first and the dialog stays as it is unless the answer lets it close.
    // A window with only OK and text to type (no Cancel, no question of
    // the owner) takes Escape and the close box as OK: what was typed is
    // kept; but for a window that says its Escape is a Cancel.
    void mUserEnter();
    void mUserEscape();
    void mUserClose() { mUserEscape(); }
    // Escape without the owner's question: a back-end ending a dialog
    // nobody answers (a headless run without a script).
    void mCancelUnasked();
    // F1: the frame's help for the dialog (131072 + its template id, or the
    // context given below).
    void mUserHelp();
    // A dialog whose template serves windows described on different pages
    // (the player's name of a match and of a tournament): the context F1
    // asks for here; 0 for its template's.
    void mSetHelpContext(unsigned context) { m_helpContext = context; }

    // Escape and the close box end a dialog as its Cancel does. Where that
    // loses something (the game left, the deal unscored, the cards entered,
    // the deals found), the owner gives the question: it runs first and
    // false keeps the dialog open as it was, its entries, selection and
    // focus untouched. A click on a button is the user's own choice and is
    // not asked about (but for a Cancel that asks too, below). Null asks
    // nothing.
    void mAskBeforeClosing(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }
    // The dialog's Cancel button (a click, Return or its key) drops what
    // Escape drops: it asks the owner's question too.
    void mAskOnCancelButtonToo() { m_askOnCancelButton = true; }
    // Escape and the close box are Cancel even with only OK and text to
    // type: the window takes what is typed at once, and its Escape means
    // leaving (a game's first deal number).
    void mEscapeIsCancel() { m_escapeIsCancel = true; }
    // Whether Escape or the close box ended the dialog after its question
    // let it close (the owner asks nothing more).
    bool mClosingAsked() const { return m_closingAsked; }

    // For back-ends: gives the dialog its native window (modal or
    // modeless), then runs OnInitDialog and sets the focus when it asks for
    // the default. False when the window could not be made.
    bool mOpenWindow(EWindowKind kind);
    // The items of the control that changed since the back-end last took
    // them, forgotten now: a back-end shows a change of a long list in
    // work proportional to the change.
    TItemRange mTakeChangedItems(int id);
    // The user moved the focus to the control.
    void mNativeFocus(int id)
    {
        if (mHasControl(id))
            m_focus = id;
    }

protected:
    // True: the framework puts the focus on the first control that takes
    // it; false: the dialog set the focus itself.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCommand(int id, int notification) override;
    void OnClose() override { mUserEscape(); }
    // A modal dialog whose window goes while it runs (with the window it
    // stands over) ends its run as Cancel.
    void OnDestroy() override;

    // The owner's question before Escape or the close box closes the
    // dialog: true when it may close (no question, or the answer lets it);
    // false when not, or when the dialog ended or went while it was asked.
    // For dialogs whose Escape takes another path than Cancel.
    bool mMayCloseNow();

    CControlState& mMutableControl(int id);
    void mChanged(int id);
    // The control's items first..last-1 changed (last kToTheEnd: those
    // after the first moved too), and maybe more of its state.
    void mItemsChanged(int id, int first, int last = TItemRange::kToTheEnd);
    // The template's controls, fresh; done before each run.
    void mPrepareControls();
    void mRunInitDialog();

private:
    int mIndexOf(int id) const;
    // No Cancel, an OK to press and an edit the user can type in.
    bool mTakesTextWithOnlyOk() const;
    // Appends (or, sorted, inserts in order) without telling the back-end;
    // the index.
    static int mAddItem(CControlState& c, const std::string& text);
    bool mUserEnterText(int id, std::string_view text, bool typed);
    // The radio buttons of the group the id belongs to.
    std::vector<int> mRadioGroup(int id) const;
    // The report list with the id when the user can reach it, else null.
    CControlState* mReachableList(int id);
    void mNotifyList(int id, int notification, TListEvent event);
    void mSelectRowAndNotify(int id, CControlState& list, int index, int notification);

    CDialogTemplate m_template;
    std::vector<CControlState> m_controls;
    std::vector<TItemRange> m_changedItems; // by the controls' index
    std::multimap<int, std::pair<int, std::function<void()>>> m_handlers; // id -> notification, handler
    int m_focus = 0;
    TListEvent m_listEvent;
    // What was typed in a report list, to find a row by.
    std::string m_typed;
    bool m_modal = false;
    bool m_ended = false;
    int m_endCode = 0;
    std::function<bool()> m_mayClose;
    bool m_asking = false;
    bool m_askOnCancelButton = false;
    bool m_escapeIsCancel = false;
    bool m_closingAsked = false;
    unsigned m_helpContext = 0;
};

