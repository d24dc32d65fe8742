/*
 * Builds the About dialog from a template, then puts in the version and the final caption once the
 * controls exist.
 */
#include "lessonbook/views/QELAboutDlg.h"

CQELAboutDlg::CQELAboutDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CQELAboutDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "About QEL");
    t.mStatic(IDC_STATIC, "QEL - Lessons in Bridge Bidding", NStyle::CenterText);
    // Left empty here; OnInitDialog fills it from kVersion.
    t.mStatic(IDC_VERSION, "");
    t.mStatic(IDC_STATIC, "Kelvary", NStyle::CenterText);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    return t;
}

bool CQELAboutDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetDlgItemText(IDC_VERSION, kVersion);
    mSetWindowText(kCaption);
    return true;
}
