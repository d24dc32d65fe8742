#pragma once

#include "platform/ui/DialogBase.h"

// Asks for the 1NT opening range: 15 to 17 or 16 to 18 points.
class C1NTRangeDlg final : public CDialogBase {
public:
    static constexpr int IDD = 1207;
    static constexpr int IDC_RANGE_15_17 = 2530;
    static constexpr int IDC_RANGE_16_18 = 2531;

    explicit C1NTRangeDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // 0 "15-17", 1 "16-18"; -1 when neither is chosen.
    int m_choice = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
