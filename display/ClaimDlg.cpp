/*
 * Fills a list with every possible claim and its score, then turns the chosen line back into a
 * number of tricks. The table is held by reference and must outlive the dialog.
 */
#include "display/ClaimDlg.h"

#include "table/ClaimScore.h"
#include "table/TableSupervisor.h"

#include <algorithm>

// A trick number of 9 leaves 4 tricks to claim; the clamp keeps the count within 0 to 13.
CClaimDlg::CClaimDlg(const CTableSupervisor& table, TPlayer claimer, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_tricksClaimable(std::clamp(13 - table.m_trickNumber, 0, 13)),
      m_table(table), m_claimer(claimer)
{
}

CDialogTemplate CClaimDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Claim", TSize{150, 63});
    t.mStatic(IDC_STATIC, "How many additional tricks would you like to claim?");
    t.mComboBox(IDC_TRICKS);
    t.mButton(IDOK, "OK", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDCANCEL, "Cancel");
    return t;
}

std::string CClaimDlg::mItemText(int tricks, int score)
{
    const std::string shown = score > 0 ? "+" + std::to_string(score) : score == 0 ? "=" : std::to_string(score);
    return std::to_string(tricks) + "  (" + shown + ")";
}

bool CClaimDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mResetContent(IDC_TRICKS);
    // Added from the largest claim down, so line i stands for m_tricksClaimable - i tricks. OnOK
    // relies on this order.
    for (int tricks = m_tricksClaimable; tricks >= 0; --tricks)
        mAddString(IDC_TRICKS, mItemText(tricks, CUt::mClaimScore(m_table, m_claimer, tricks)));
    mSetCurSel(IDC_TRICKS, 0);
    return true;
}

void CClaimDlg::OnOK()
{
    const int chosen = std::max(0, mGetCurSel(IDC_TRICKS));
    m_tricksClaimed = m_tricksClaimable - chosen;
    mEndDialog(IDOK);
}
