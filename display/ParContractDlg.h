#pragma once

// "Par Contract": the par of the deal with its declarer, tricks and score,
// the highest making and best scoring contracts of the deal and of each
// side, and the tricks every declarer takes in every strain, double dummy.
// The par is worked out before the dialog opens (it takes a while); the
// dialog shows it. Print prints the window.

#include "analysis/ParResult.h"
#include "platform/ui/DialogBase.h"

#include <string>

class CParContractDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1197;
    static constexpr int IDC_PRINT = 1058;
    // The par: contract, tricks, score, declarer, alternative declarer.
    static constexpr int IDC_PAR_CONTRACT = 2463;
    static constexpr int IDC_PAR_TRICKS = 2464;
    static constexpr int IDC_PAR_SCORE = 2465;
    static constexpr int IDC_PAR_DECLARER = 2466;
    static constexpr int IDC_PAR_ALTERNATIVE = 2467;
    // The six other groups from 2468 on, four texts each: contract, score,
    // tricks, declarer.
    static constexpr int IDC_FIRST_GROUP = 2468;
    // The trick table: 2313 + 5 x seat + strain.
    static constexpr int IDC_FIRST_TRICKS = 2313;
    // The column heads, clubs to notrump.
    static constexpr int IDC_FIRST_STRAIN_HEAD = 1199;

    // The par of a deal that could be analysed (its contract a bid or 0).
    CParContractDlg(const CParResult& par, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // "1NT XX": the par contract's call with its doubling.
    static std::string mParContractText(const CParResult& par);
    // The declarer, or "North/South" when the partner could declare too.
    static std::string mDeclarerText(const TParGroup& group);
    // The tricks a group's contract takes: its level + 6, 0 for no contract.
    static int mGroupTricks(const TParGroup& group);

protected:
    bool OnInitDialog() override;

private:
    void OnPrint();

    CParResult m_par;
};
