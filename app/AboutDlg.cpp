/*
 * Builds the About box from a template of fixed texts and fills in the version when the dialog is
 * initialised.
 */
#include "app/AboutDlg.h"

CAboutDlg::CAboutDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CAboutDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "About");
    t.mStatic(IDC_STATIC, "Dravell - Bridge Convention Practice", NStyle::CenterText);
    t.mStatic(IDC_STATIC, "Version");
    // Starts empty and has its own id, unlike the IDC_STATIC texts, because OnInitDialog must find
    // it to write kVersion.
    t.mStatic(IDC_VERSION, "", NStyle::SameRow);
    t.mBeginGroup("Programmers");
    t.mStatic(IDC_STATIC, "The Kelvary bridge software team");
    t.mEndGroup();
    t.mBeginGroup("Bidding Engine");
    t.mStatic(IDC_STATIC, "Vizozu Tolvane: bidding flowcharts, card play and double-dummy analysis");
    t.mEndGroup();
    t.mStatic(IDC_STATIC, "Kelvary", NStyle::CenterText);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    return t;
}

bool CAboutDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mSetWindowText("About Dravell");
    mSetDlgItemText(IDC_VERSION, kVersion);
    return true;
}
