#pragma once

// "Rotate Hands": which hand is turned to South, East, North or West; the
// whole deal turns with it and the dealer and the vulnerability stay. OK
// turns it; Cancel (Escape, the close box) turns nothing.

#include "platform/ui/DialogBase.h"

class CRotateHandsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 179;
    static constexpr int IDC_EAST = 1140;
    static constexpr int IDC_NORTH = 1141;
    static constexpr int IDC_WEST = 1142;

    explicit CRotateHandsDlg(CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

    // 0 East, 1 North, 2 West: the deal turns m_choice + 1 seats.
    int m_choice = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
