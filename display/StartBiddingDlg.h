#pragma once

// "Start Bidding": what to do with a deal just dealt in ordinary play: bid
// for the contract, specify the contract, turn the hands, go on to the next
// deal or abandon the game. It ends with the id of the button pressed; the
// main window acts on it.

#include "platform/ui/DialogBase.h"

class CDealHost;

class CStartBiddingDlg final : public CDialogBase {
public:
    static constexpr int IDD = 178;
    static constexpr int IDC_BID = 1079;
    static constexpr int IDC_SPECIFY = 1139;
    static constexpr int IDC_ROTATE = 1134;
    static constexpr int IDC_NEXT_DEAL = 1133;

    CStartBiddingDlg(CDealHost& host, CWindowBase* parent);

    static CDialogTemplate mMakeTemplate();

protected:
    bool OnInitDialog() override;

private:
    CDealHost& m_host;
};
