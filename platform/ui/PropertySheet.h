#pragma once

#include "platform/ui/DialogBase.h"

#include <string>
#include <vector>

class CPropertySheetBase;

// Which wizard buttons a page allows.
namespace NWizardButton {
constexpr unsigned Back = 1;
constexpr unsigned Next = 2;
constexpr unsigned Finish = 4;
constexpr unsigned DisabledFinish = 8;
} // namespace NWizardButton

// One page of a property sheet: a dialog on its own template, created the
// first time it is shown.
class CPropertyPageBase : public CDialogBase {
public:
    explicit CPropertyPageBase(CDialogTemplate dialogTemplate);

    CPropertySheetBase* mSheet() const { return m_sheet; }
    bool mIsCreated() const { return mHasWindow(); }
    // The page's title on its tab: the template's caption.
    const std::string& mTitle() const { return mTemplate().mCaption(); }

    // The page becomes the shown one; false keeps the page that was shown.
    virtual bool OnSetActive() { return true; }
    // The page is left; by default its controls are saved into its members,
    // and a refused value keeps the page.
    virtual bool OnKillActive() { return mUpdateData(true); }
    // Wizard buttons: 0 goes to the previous (next) page, -1 stays, any other
    // value is the template id of the page to go to.
    virtual int OnWizardBack() { return 0; }
    virtual int OnWizardNext() { return 0; }
    // False keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

    // For the sheet.
    void mAttach(CPropertySheetBase* sheet) { m_sheet = sheet; }
    bool mCreatePage();

protected:
    friend class CPropertySheetBase;
    // The sheet was confirmed or cancelled; the page itself ends nothing.
    void OnOK() override {}
    void OnCancel() override {}

private:
    CPropertySheetBase* m_sheet = nullptr;
};

// A sheet of pages: tabbed with OK and Cancel, or a wizard with Back, Next,
// Finish and Cancel. Pages are added by reference and not owned; they may be
// added and removed while the sheet runs.
class CPropertySheetBase : public CWindowBase {
public:
    CPropertySheetBase(std::string caption, CWindowBase* parent);
    ~CPropertySheetBase() override;

    void mAddPage(CPropertyPageBase& page);
    void mRemovePage(CPropertyPageBase& page);
    void mRemovePage(int index);
    int mPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPageBase& mPage(int index) const;
    int mPageIndex(const CPropertyPageBase& page) const;
    int mActiveIndex() const { return m_active; }
    CPropertyPageBase* mActivePage() const;
    // Leaves the shown page (which may refuse) and shows the other; false
    // when it stays.
    bool mSetActivePage(int index);

    // The page shown first when the sheet opens (by default the first).
    void mSetStartPage(int index) { m_startPage = index; }

    void mSetWizardMode(bool wizard = true) { m_wizard = wizard; }
    bool mIsWizard() const { return m_wizard; }
    // A wizard whose Finish button is shown on every page.
    void mSetFinishAlwaysShown(bool shown = true) { m_finishAlways = shown; }
    bool mIsFinishAlwaysShown() const { return m_finishAlways; }
    void mSetWizardButtons(unsigned flags);
    unsigned mWizardButtons() const { return m_wizardButtons; }

    // What the wizard's buttons look like now.
    struct TWizardButtons {
        bool m_backEnabled = false;
        bool m_nextShown = true;
        bool m_nextEnabled = false;
        bool m_finishShown = false;
        bool m_finishEnabled = false;
    };
    TWizardButtons mWizardButtonState() const;

    // Runs the sheet: IDOK or IDCANCEL, a wizard ID_WIZFINISH or IDCANCEL.
    int mDoModal();
    bool mIsEnded() const { return m_ended; }
    int mResult() const { return m_result; }

    // What the user does.
    void mUserOK();
    void mUserCancel();
    void mUserSelectTab(int index) { mSetActivePage(index); }
    // F1: the frame's help for the page shown.
    void mUserHelp();
    void mUserBack();
    void mUserNext();
    void mUserFinish();

    // For back-ends: gives the sheet its native window and shows the first
    // page. False when the window could not be made.
    bool mOpenWindow();

protected:
    void OnClose() override { mUserCancel(); }

private:
    void mEnd(int result);
    void mChanged();
    // The page the wizard goes to for a page's answer, or -1 to stay.
    int mWizardTarget(int answer, int step) const;

    std::vector<CPropertyPageBase*> m_pages;
    int m_active = -1;
    int m_startPage = 0;
    bool m_wizard = false;
    bool m_finishAlways = false;
    unsigned m_wizardButtons = NWizardButton::Back | NWizardButton::Next;
    bool m_running = false;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
