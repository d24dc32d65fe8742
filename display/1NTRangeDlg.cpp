/*
 * Asks one question with a pair of radio buttons and hands the answer over in m_choice.
 */
#include "display/1NTRangeDlg.h"

C1NTRangeDlg::C1NTRangeDlg(CWindowBase* parent) : CDialogBase(mMakeTemplate(), parent) {}

CDialogTemplate C1NTRangeDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "1NT Range");
    t.mBeginGroup("Please select your 1NT Range");
    t.mRadio(IDC_RANGE_15_17, "15-17", NStyle::Group);
    t.mRadio(IDC_RANGE_16_18, "16-18");
    t.mEndGroup();
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

void C1NTRangeDlg::DoDataExchange(CDataExchange& dx)
{
    // Only the group's first button is named; m_choice counts from it, in the order the template
    // adds them.
    dx.mRadio(IDC_RANGE_15_17, m_choice);
}
