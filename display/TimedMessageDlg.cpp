/*
 * Builds a dialog without a resource, starts one timer as it opens, and ends by OK, Cancel or that
 * timer, whichever comes first. Each way out stops the timer before ending the dialog.
 */
#include "display/TimedMessageDlg.h"

#include <algorithm>

CTimedMessageDlg::CTimedMessageDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CTimedMessageDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "", TSize{183, 58});
    t.mStatic(IDC_TEXT, "", NStyle::CenterText);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

bool CTimedMessageDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetDlgItemText(IDC_TEXT, m_text);
    // Seconds to milliseconds: 5 gives 5000, and a negative number counts as 0.
    mSetTimer(kTimer, std::max(0, m_seconds) * 1000);
    mEnableControl(IDCANCEL, m_cancelAllowed);
    return true;
}

void CTimedMessageDlg::OnOK()
{
    mKillTimer(kTimer);
    mEndDialog(IDOK);
}

void CTimedMessageDlg::OnCancel()
{
    mKillTimer(kTimer);
    mEndDialog(IDCANCEL);
}

void CTimedMessageDlg::OnTimer(int id)
{
    if (id != kTimer)
        return;
    mKillTimer(kTimer);
    mEndDialog(IDCANCEL);
}
