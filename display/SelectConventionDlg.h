#pragma once

#include "platform/ui/DialogBase.h"

// Asks which convention the user would like to read about.
class CSelectConventionDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1203;
    // The radio buttons, in the order of the choices.
    static constexpr int IDC_STAYMAN = 2505;
    static constexpr int IDC_JACOBY_TRANSFERS = 2506;
    static constexpr int IDC_MICHAELS = 2507;
    static constexpr int IDC_JACOBY_2NT = 2508;
    static constexpr int IDC_NEGATIVE_DOUBLES = 2509;
    static constexpr int IDC_WEAK_TWO_BIDS = 2510;

    explicit CSelectConventionDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // 0 Stayman, 1 Jacoby transfers, 2 Michaels, 3 Jacoby 2NT, 4 negative
    // doubles, 5 weak two-bids.
    int m_choice = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
