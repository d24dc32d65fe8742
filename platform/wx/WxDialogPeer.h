#pragma once

// Dialogs, property pages and property sheets of the desktop back-end:
// real widgets built from the dialog's template and kept in step with the
// control state the dialog keeps.

#include "platform/ui/DialogBase.h"
#include "platform/ui/PropertySheet.h"
#include "platform/wx/WxPeer.h"

#include <wx/bookctrl.h>
#include <wx/longlong.h>

class wxListCtrl;

#include <map>
#include <vector>

// The widgets of one dialog's controls.
class CWxControls final {
public:
    CWxControls(CDialogBase& dialog, wxWindow* parent);

    // Makes the widgets; returns the sizer that lays them out (none when
    // the template places every control itself).
    wxSizer* mBuild();
    void mSync(int id);
    void mSyncAll();
    void mFocus(int id);
    std::optional<TRect> mRect(int id) const;

private:
    struct TEntry {
        std::size_t m_index = 0;               // in the template
        wxWindow* m_widget = nullptr;
        wxSizerItem* m_spacer = nullptr;       // frames of an automatic layout
        wxRadioButton* m_noneButton = nullptr; // ticked when no button of its group is
        std::vector<int> m_group;              // radio buttons: the ids of the group
        wxRect m_frameRect;                    // frames of a positioned template
        // A text under a caption (NStyle::UnderCaption) is shown as the
        // caption's next line: the id of the button it goes on from; and
        // the button's, the id of the text.
        int m_captionOf = 0;
        int m_underCaption = 0;
    };
    // What a report list shows: the columns (as the dialog gave them) and
    // the character width they were widened for; the row selected.
    struct TShownReport {
        std::vector<TListColumn> m_columns;
        int m_charWidth = 0;
        long m_selection = -1;
        // A click on a row is on its way to the dialog.
        bool m_clicking = false;
        // When a character was last typed in the list, 0 never.
        wxLongLong m_lastTyped = 0;
    };

    wxSizer* mLayOut(int container, wxWindow* parent, std::vector<std::size_t>& buttonRow);
    wxSizerItem* mAddItem(wxSizer* sizer, std::size_t index, wxWindow* parent, std::vector<std::size_t>& buttonRow);
    wxWindow* mCreate(std::size_t index, wxWindow* parent, const wxPoint& position, const wxSize& size);
    void mBindWidget(wxWindow* widget, std::size_t index);
    int mIdOf(const wxEvent& event) const;
    // Shows the control's state; of its items (rows), those that changed.
    void mSyncEntry(TEntry& entry, const CControlState& state, TItemRange changed);
    // The text a widget shows for the control: a check box's or radio
    // button's caption goes on with the text under it while that shows.
    wxString mShownText(const TEntry& entry, const CControlState& state) const;
    void mRelayoutIfCollapsed();
    static void mSyncItems(wxItemContainer& items, const CControlState& state, TItemRange changed);
    void mSyncReportList(wxListCtrl& list, TShownReport& shown, const CControlState& state, TItemRange changed);

    void mOnButton(wxCommandEvent& event);
    void mOnCheckBox(wxCommandEvent& event);
    void mOnRadio(wxCommandEvent& event);
    void mOnText(wxCommandEvent& event);
    void mOnDigitKey(wxKeyEvent& event);
    void mOnChoice(wxCommandEvent& event);
    void mOnDoubleClick(wxCommandEvent& event);
    void mOnSlider(wxCommandEvent& event);
    void mOnFocus(wxFocusEvent& event);

    CDialogBase& m_dialog;
    wxWindow* m_parent;
    std::map<int, TEntry> m_entries;          // by control id
    std::map<wxWindow*, int> m_ids;           // widget -> control id
    std::map<int, TShownReport> m_reports;    // by control id
    wxWindow* m_lastParentForRadios = nullptr;
    bool m_syncing = false;
    bool m_collapsedChanged = false; // a control that gives up its room was shown or hidden
    bool m_captionsChanged = false;  // a caption of the row of buttons changed
    bool m_linesChanged = false;     // a wrapping text gained or lost lines
    // The widgets' handlers: they do nothing once the controls have gone.
    CWxLifeline m_lifeline;
};

// A dialog, modal or modeless, or a page of a sheet.
class CWxDialogPeer final : public CWxPeer {
public:
    CWxDialogPeer(CDialogBase& dialog, wxWindow* window, bool topLevel);

    void mControlChanged(int id) override { m_controls->mSync(id); }
    void mShow(bool visible) override;
    void mFocusChanged(int id) override { m_controls->mFocus(id); }
    void mEndModal(int code) override;
    std::optional<TRect> mControlRect(int id) const override { return m_controls->mRect(id); }
    // Once the dialog shows: the focus and the selected text the dialog set.
    void mShowFocus();
    // mShowFocus as soon as the toolkit is done showing the dialog (while the
    // dialog still exists).
    void mShowFocusLater();
    // A key in a form inside a main window, before the main window sees it:
    // typed into one of the form's edit boxes it is the form's (Enter acts
    // on the form, other keys but Escape and the function keys reach the
    // edit alone); any other goes on to the main window.
    void mOnFormCharHook(wxKeyEvent& event);

protected:
    bool mOnKey(int key, unsigned modifiers) override;
    // A button's mnemonic clicks it at once (the toolkit's own mnemonic
    // presses it for a quarter of a second first, while the keys typed
    // meanwhile reach the dialog).
    bool mOnMnemonic(int key, unsigned modifiers) override;

private:
    CDialogBase& m_dialog;
    std::unique_ptr<CWxControls> m_controls;
};

// A property sheet: its pages in a book, tabbed or wizard, with its buttons.
class CWxSheetPeer final : public CWxPeer {
public:
    CWxSheetPeer(CPropertySheetBase& sheet, wxDialog* window);
    ~CWxSheetPeer() override;

    void mSheetChanged() override;
    void mEndModal(int code) override;
    // The book the pages' windows belong to.
    wxWindow* mBook() const { return m_book; }

protected:
    // F1 asks the help of the page shown; Escape is Cancel.
    bool mOnKey(int key, unsigned modifiers) override;

private:
    wxButton* mAddButton(wxSizer* row, const char* text, void (CPropertySheetBase::*action)());
    void mOnPageChanging(wxBookCtrlEvent& event);
    // The size a page's window takes, made or not yet made.
    wxSize mPageBestSize(CPropertyPageBase& page);
    // The book sized once to its largest page with every tab in view.
    void mSizeToLargestPage();
    // The sheet grown to what its book and buttons ask, never shrunk.
    void mGrowToBestSize();
    // A wizard's page changed by its buttons leaves the focus nowhere (the
    // keys, F1 among them, would reach no window): the button that goes on
    // takes it, "Next >" or else "Finish".
    void mKeepFocusInWizard();

    CPropertySheetBase& m_sheet;
    bool m_sized = false;
    bool m_resizedWhenShown = false;
    wxBookCtrlBase* m_book = nullptr;
    std::map<const CPropertyPageBase*, wxWindow*> m_placeholders;
    wxButton* m_back = nullptr;
    wxButton* m_next = nullptr;
    wxButton* m_finish = nullptr;
    int m_shownPage = -1;
    bool m_syncing = false;
};

// The native side of a dialog, page or sheet.
std::unique_ptr<IWindowPeer> CreateWxDialogPeer(CWindowBase& window, const TWindowCreation& how);
