/*
 * Runs a set of dialog pages in one modal window, as tabs or as a wizard. mDoModal hands the sheet
 * to the back-end, which calls mOpenWindow and then passes on the user's actions through the mUser
 * methods. Page changes go through mSetActivePage, where the old page may refuse to leave and the
 * new one may refuse to show. m_active is the index of the shown page, or -1 for none, and has to
 * be kept right whenever m_pages changes. OK, Cancel and Finish meet in mEnd, which records the
 * result and ends the modal loop.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/ui/EndRequest.h"
#include "platform/ui/Help.h"

#include <algorithm>
#include <stdexcept>

CPropertyPageBase::CPropertyPageBase(CDialogTemplate dialogTemplate) : CDialogBase(std::move(dialogTemplate), nullptr)
{
}

bool CPropertyPageBase::mCreatePage()
{
    // A page visited again keeps its window and what was typed there; mRunInitDialog runs once for
    // each window made.
    if (mHasWindow())
        return true;
    mPrepareControls();
    if (!mCreatePeer(EWindowKind::Page, m_sheet))
        return false;
    mRunInitDialog();
    return true;
}

CPropertySheetBase::CPropertySheetBase(std::string caption, CWindowBase* parent) : CWindowBase(parent)
{
    mSetWindowText(caption);
}

CPropertySheetBase::~CPropertySheetBase()
{
    // The pages are not owned but are used here, so they must outlive the sheet or be removed from
    // it first. Detaching them leaves no pointer to a sheet that is gone.
    for (auto* page : m_pages) {
        page->mDestroyWindow();
        page->mAttach(nullptr);
    }
    mDestroyWindow();
}

void CPropertySheetBase::mAddPage(CPropertyPageBase& page)
{
    // A page already in the sheet is not added twice, since mPageIndex could only find the first
    // entry.
    if (mPageIndex(page) >= 0)
        return;
    page.mAttach(this);
    m_pages.push_back(&page);
    mChanged();
}

void CPropertySheetBase::mRemovePage(CPropertyPageBase& page)
{
    const int index = mPageIndex(page);
    if (index >= 0)
        mRemovePage(index);
}

void CPropertySheetBase::mRemovePage(int index)
{
    if (index < 0 || index >= mPageCount())
        return;
    CPropertyPageBase* page = m_pages[static_cast<std::size_t>(index)];
    page->mDestroyWindow();
    page->mAttach(nullptr);
    m_pages.erase(m_pages.begin() + index);
    if (index == m_active) {
        // Cleared first, because another page may now have this index: mSetActivePage would take
        // it for the shown one and return early. Removing shown page 1 of three shows the former
        // page 2, now at index 1; removing the last shows the one before it.
        m_active = -1;
        if (m_running && !m_pages.empty())
            mSetActivePage(std::min(index, mPageCount() - 1));
    } else if (index < m_active) {
        // The shown page stays the same but moves down one: with page 2 shown, removing page 0
        // makes it page 1.
        --m_active;
    }
    mChanged();
}

CPropertyPageBase& CPropertySheetBase::mPage(int index) const
{
    if (index < 0 || index >= mPageCount())
        throw std::out_of_range("CPropertySheetBase::mPage()");
    return *m_pages[static_cast<std::size_t>(index)];
}

int CPropertySheetBase::mPageIndex(const CPropertyPageBase& page) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), &page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPageBase* CPropertySheetBase::mActivePage() const
{
    return m_active >= 0 && m_active < mPageCount() ? m_pages[static_cast<std::size_t>(m_active)] : nullptr;
}

bool CPropertySheetBase::mSetActivePage(int index)
{
    if (index < 0 || index >= mPageCount())
        return false;
    if (index == m_active)
        return true;
    // The old page is asked before anything changes, so a refusal leaves the sheet as it was.
    if (auto* old = mActivePage(); old != nullptr && !old->OnKillActive())
        return false;
    CPropertyPageBase* page = m_pages[static_cast<std::size_t>(index)];
    if (!page->mCreatePage())
        return false;
    const int previous = m_active;
    // Set before OnSetActive, so that the page already finds itself active when it changes the
    // buttons or the pages.
    m_active = index;
    mChanged();
    // The page may add or remove pages (itself among them) while it becomes
    // active.
    if (!page->OnSetActive()) {
        // After a refusal the earlier index returns, capped to the pages left, or -1 if none was
        // shown. The earlier page gets no second OnSetActive.
        m_active = std::min(previous, mPageCount() - 1);
        mChanged();
        return false;
    }
    // Looked up again because the index may have shifted: if the page removed one before it, 3 has
    // become 2.
    m_active = mPageIndex(*page);
    mChanged();
    return m_active >= 0;
}

void CPropertySheetBase::mSetWizardButtons(unsigned flags)
{
    m_wizardButtons = flags;
    mChanged();
}

CPropertySheetBase::TWizardButtons CPropertySheetBase::mWizardButtonState() const
{
    TWizardButtons b;
    b.m_backEnabled = (m_wizardButtons & NWizardButton::Back) != 0;
    b.m_nextEnabled = (m_wizardButtons & NWizardButton::Next) != 0;
    // With Finish always shown, Next stays beside it and only DisabledFinish greys Finish.
    // Otherwise Finish takes the place of Next: Back | Finish enables both of these, and Back |
    // DisabledFinish shows Finish greyed.
    if (m_finishAlways) {
        b.m_finishShown = true;
        b.m_finishEnabled = (m_wizardButtons & NWizardButton::DisabledFinish) == 0;
    } else if (m_wizardButtons & (NWizardButton::Finish | NWizardButton::DisabledFinish)) {
        b.m_nextShown = false;
        b.m_finishShown = true;
        b.m_finishEnabled = (m_wizardButtons & NWizardButton::Finish) != 0;
    }
    return b;
}

int CPropertySheetBase::mDoModal()
{
    // A sheet that is already running or has a window cannot be run again; -1 sets this apart from
    // every button result.
    if (m_running || mHasWindow())
        return -1;
    if (CEndRequest::mIsEnding())
        return IDCANCEL;
    // The callback cancels the sheet as the user would, but leaves one that has already ended with
    // its result.
    const CEndRequest::CModalScope open([this] {
        if (!mIsEnded())
            mUserCancel();
    });
    m_ended = false;
    m_result = IDCANCEL;
    // The last run destroyed the pages' windows, so no page counts as shown; otherwise
    // mSetActivePage could return early for the same index without creating the page.
    m_active = -1;
    int result = IDCANCEL;
    try {
        result = CUi::mBackend().mRunModalSheet(*this);
    } catch (...) {
        // The same clean-up as after a normal run, so that the sheet can be run again after an
        // exception.
        m_running = false;
        for (auto* page : m_pages)
            page->mDestroyWindow();
        mDestroyWindow();
        throw;
    }
    m_running = false;
    // The windows go only after the modal run, so OnOK and OnCancel still find the pages'
    // controls.
    for (auto* page : m_pages)
        page->mDestroyWindow();
    mDestroyWindow();
    return result;
}

bool CPropertySheetBase::mOpenWindow()
{
    if (!mCreatePeer(EWindowKind::ModalDialog, mParent()))
        return false;
    // Set before the first page is shown, because mRemovePage picks a replacement page only while
    // the sheet runs, and OnSetActive may remove pages.
    m_running = true;
    // A start page out of range falls back to the first. The sheet opens even if that page refuses
    // to show.
    if (!m_pages.empty())
        mSetActivePage(m_startPage >= 0 && m_startPage < mPageCount() ? m_startPage : 0);
    return true;
}

void CPropertySheetBase::mUserOK()
{
    if (m_wizard)
        return;
    // Only the shown page is asked; the others were asked when they were left.
    if (auto* page = mActivePage(); page != nullptr && !page->OnKillActive())
        return;
    // A copy is walked because OnOK may add or remove pages, which would break iteration over
    // m_pages. Pages that were never shown have no window and are passed over.
    for (auto* page : std::vector<CPropertyPageBase*>(m_pages))
        if (page->mIsCreated())
            page->OnOK();
    mEnd(IDOK);
}

void CPropertySheetBase::mUserCancel()
{
    for (auto* page : std::vector<CPropertyPageBase*>(m_pages))
        if (page->mIsCreated())
            page->OnCancel();
    mEnd(IDCANCEL);
}

int CPropertySheetBase::mWizardTarget(int answer, int step) const
{
    if (answer == -1)
        return -1;
    if (answer == 0) {
        // From page 2 a step of +1 gives 3, which is valid with four pages; with three it is past
        // the end and the wizard stays. Back from page 0 gives -1 and stays too.
        const int target = m_active + step;
        return target >= 0 && target < mPageCount() ? target : -1;
    }
    for (int i = 0; i < mPageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)]->mTemplate().mId() == answer)
            return i;
    return -1;
}

void CPropertySheetBase::mUserBack()
{
    auto* page = mActivePage();
    if (!m_wizard || page == nullptr || !mWizardButtonState().m_backEnabled)
        return;
    const int target = mWizardTarget(page->OnWizardBack(), -1);
    if (target >= 0)
        mSetActivePage(target);
}

void CPropertySheetBase::mUserNext()
{
    auto* page = mActivePage();
    const auto buttons = mWizardButtonState();
    if (!m_wizard || page == nullptr || !buttons.m_nextShown || !buttons.m_nextEnabled)
        return;
    const int target = mWizardTarget(page->OnWizardNext(), +1);
    if (target >= 0)
        mSetActivePage(target);
}

void CPropertySheetBase::mUserFinish()
{
    auto* page = mActivePage();
    const auto buttons = mWizardButtonState();
    if (!m_wizard || !buttons.m_finishShown || !buttons.m_finishEnabled)
        return;
    // OnKillActive is not called on this path, nor OnOK, so a page that needs its controls saved
    // on Finish does it in OnWizardFinish.
    if (page != nullptr && !page->OnWizardFinish())
        return;
    mEnd(ID_WIZFINISH);
}

void CPropertySheetBase::mEnd(int result)
{
    // Recorded before the peer is told, so mIsEnded already holds for whatever runs during
    // mEndModal.
    m_ended = true;
    m_result = result;
    if (mPeer() != nullptr)
        mPeer()->mEndModal(result);
}

void CPropertySheetBase::mChanged()
{
    if (mPeer() != nullptr)
        mPeer()->mSheetChanged();
}

void CPropertySheetBase::mUserHelp()
{
    if (CPropertyPageBase* page = mActivePage())
        CHelp::mAskFrame(*this, CHelp::kDialogContext + static_cast<unsigned>(page->mTemplate().mId()));
}
