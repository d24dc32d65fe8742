#include "app/MessageDlg.h"

CMessageDlg::CMessageDlg(std::string message, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_message(std::move(message))
{
}

CDialogTemplate CMessageDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "", TSize{186, 62});
    t.mStatic(IDC_MESSAGE, "Message", NStyle::CenterText);
    return t;
}

bool CMessageDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Centred over the table part of the main window (no online table is
    // built, so never in its corner).
    mPlaceOverTable();
    mSetDlgItemText(IDC_MESSAGE, m_message);
    return true;
}

void CMessageDlg::OnCancel()
{
    mDestroyWindow();
}
