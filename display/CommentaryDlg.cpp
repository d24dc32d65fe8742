/*
 * Sets up an edit box for a deal's commentary, places it over the table and exchanges its text
 * with m_text, held to the maximum length.
 */
#include "display/CommentaryDlg.h"

CCommentaryDlg::CCommentaryDlg(CWindowBase* parent, bool viewFlag)
    : CDialogBase(mMakeTemplate(), parent), m_viewFlag(viewFlag)
{
}

CDialogTemplate CCommentaryDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Commentary");
    // OK comes first in the tab order: it has the focus by default.
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mEdit(IDC_COMMENTARY, NStyle::MultiLine | NStyle::VScroll | NStyle::WantReturn).m_rect = TRect{0, 0, 250, 120};
    return t;
}

bool CCommentaryDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    if (m_viewFlag)
        return true;
    mSetFocusControl(IDC_COMMENTARY);
    // False reports that the focus was set here; returning true would let the default focus on OK
    // win.
    return false;
}

void CCommentaryDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mText(IDC_COMMENTARY, m_text);
    dx.mMaxChars(m_text, MaxCommentaryLength);
}
