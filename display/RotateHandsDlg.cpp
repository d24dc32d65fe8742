#include "display/RotateHandsDlg.h"

CRotateHandsDlg::CRotateHandsDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate CRotateHandsDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Rotate Hands");
    t.mStatic(IDC_STATIC, "Which hand should be rotated to South?");
    t.mRadio(IDC_EAST, "East", NStyle::Group);
    t.mRadio(IDC_NORTH, "North");
    t.mRadio(IDC_WEST, "West");
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    // Cancel, Escape and the close box turn nothing: the deal is dealt as
    // it was and Start Bidding asks again.
    t.mButton(IDCANCEL, "Cancel", NStyle::ButtonRow);
    return t;
}

bool CRotateHandsDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    return true;
}

void CRotateHandsDlg::DoDataExchange(CDataExchange& dx)
{
    dx.mRadio(IDC_EAST, m_choice);
}
