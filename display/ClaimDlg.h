#pragma once

// "Claim": how many of the remaining tricks the user claims, each choice
// shown with the score the deal gets if the claim stands, from the
// claimer's side ("4  (+450)", "3  (=)", "0  (-150)"). The largest claim is
// chosen at first; after OK the caller reads m_tricksClaimed.

#include "model/Types.h"
#include "platform/ui/DialogBase.h"

#include <string>

class CTableSupervisor;

class CClaimDlg final : public CDialogBase {
public:
    static constexpr int IDD = 213;
    static constexpr int IDC_TRICKS = 2187;

    // The tricks left at the table can be claimed by the seat's side.
    CClaimDlg(const CTableSupervisor& table, TPlayer claimer, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();
    // One choice: the tricks, two blanks, then the score in brackets, with
    // a "+" when positive and "=" for 0.
    static std::string mItemText(int tricks, int score);

    int m_tricksClaimable = 0;
    int m_tricksClaimed = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const CTableSupervisor& m_table;
    TPlayer m_claimer;
};
