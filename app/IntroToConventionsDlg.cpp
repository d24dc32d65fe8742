/*
 * Lays out the reader's window in code and turns its pages. The two page buttons only move m_page
 * by one and call mShowPage, which does the rest: it reads the page's file, then sets the text and
 * the button states. OnInitDialog draws the first page the same way.
 */
#include "app/IntroToConventionsDlg.h"

#include "practice/ConventionPages.h"

namespace {

// The page's type: large and bold, to be read at a glance.
const TFont kPageFont{"Arial", 16, 700};

} // namespace

CIntroToConventionsDlg::CIntroToConventionsDlg(CWindowBase* parent, std::filesystem::path programDirectory)
    : CDialogBase(mBuildTemplate(), parent), m_programDirectory(std::move(programDirectory))
{
    mOnCommand(kNextId, [this] { OnNext(); });
    mOnCommand(kPreviousId, [this] { OnPrevious(); });
}

CDialogTemplate CIntroToConventionsDlg::mBuildTemplate()
{
    CDialogTemplate t(kTemplateId, "Introduction to Conventions", TSize{287, 270});
    t.mStatic(kTitleId, "Edit", NStyle::CenterText).m_rect = TRect::mFromSize(7, 7, 273, 10);
    t.mEdit(kTextId, NStyle::MultiLine | NStyle::ReadOnly | NStyle::VScroll).m_rect =
        TRect::mFromSize(7, 21, 273, 220);
    t.mButton(kPreviousId, "< &Previous", 0).m_rect = TRect::mFromSize(7, 249, 60, 14);
    t.mButton(kNextId, "&Next  >", 0).m_rect = TRect::mFromSize(73, 249, 60, 14);
    t.mButton(IDOK, "&Done", NStyle::DefaultButton).m_rect = TRect::mFromSize(220, 249, 60, 14);
    return t;
}

bool CIntroToConventionsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mShowPage();
    return true;
}

void CIntroToConventionsDlg::OnNext()
{
    // No upper limit is checked here; it relies on mShowPage enabling Next only when page m_page +
    // 1 exists.
    ++m_page;
    mShowPage();
}

void CIntroToConventionsDlg::OnPrevious()
{
    --m_page;
    mShowPage();
}

void CIntroToConventionsDlg::mShowPage()
{
    if (m_page < 0) {
        mEnableControl(kPreviousId, false);
        mEnableControl(kNextId, false);
        return;
    }
    // A topic outside the range, such as the initial -1, leaves the title as it is.
    if (m_topic >= 0 && m_topic < CConventionPages::kTopicCount)
        mSetDlgItemText(kTitleId, CConventionPages::mTitle(m_topic));
    const auto text = CConventionPages::mReadPage(m_programDirectory, m_topic, m_page);
    if (!text)
        return;
    // Replaced only after a successful read, so m_pageText keeps matching the text on screen.
    m_pageText = *text;
    mSetDlgItemText(kTextId, m_pageText);
    mSetControlFont(kTextId, kPageFont);
    mEnableControl(kPreviousId, m_page != 0);
    // Page numbers have two digits at most: the last page has no next.
    mEnableControl(kNextId, CConventionPages::mPageExists(m_programDirectory, m_topic, m_page + 1));
    // Takes the focus off a button that may just have been disabled, such as Previous on reaching
    // page 0.
    mSetFocusControl(kTextId);
}
