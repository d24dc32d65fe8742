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
