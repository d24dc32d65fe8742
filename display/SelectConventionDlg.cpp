/*
 * Offers six conventions as one group of radio buttons and keeps the chosen one as an index.
 */
#include "display/SelectConventionDlg.h"

CSelectConventionDlg::CSelectConventionDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CSelectConventionDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Select Convention");
    t.mStatic(IDC_STATIC, "Which convention would you\nlike to learn about?");
    t.mBeginGroup("Conventions");
    t.mRadio(IDC_STAYMAN, "Stayman", NStyle::Group);
    t.mRadio(IDC_JACOBY_TRANSFERS, "Jacoby Transfers");
    t.mRadio(IDC_MICHAELS, "Michaels Cue-Bids");
    t.mRadio(IDC_JACOBY_2NT, "Jacoby 2NT");
    t.mRadio(IDC_NEGATIVE_DOUBLES, "Negative Doubles");
    t.mRadio(IDC_WEAK_TWO_BIDS, "Weak Two Bids");
    t.mEndGroup();
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

void CSelectConventionDlg::DoDataExchange(CDataExchange& dx)
{
    // Only the first button of the group is named here, and the index counts on from it, so the
    // radios must stay in the order m_choice documents.
    dx.mRadio(IDC_STAYMAN, m_choice);
}
