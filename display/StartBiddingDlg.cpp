#include "display/StartBiddingDlg.h"

#include "display/DealHost.h"
#include "settings/GuiSettings.h"

namespace {

// The deal-file modes in which the hands or the auction of a saved deal
// are being entered.
constexpr int kEnteringHands = 2;
constexpr int kEnteringAuction = 3;

} // namespace

CStartBiddingDlg::CStartBiddingDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    for (int id : {IDC_BID, IDC_SPECIFY, IDC_ROTATE, IDC_NEXT_DEAL})
        mOnCommand(id, [this, id] { mEndDialog(id); });
}

CDialogTemplate CStartBiddingDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Start Bidding", TSize{114, 94});
    struct TButton {
        int m_id;
        const char* m_text;
    };
    const TButton buttons[] = {{IDC_BID, "Bid for the Contract"},      {IDC_SPECIFY, "Specify the Contract"},
                               {IDC_ROTATE, "Rotate the Hands"},       {IDC_NEXT_DEAL, "Advance to the Next Deal"},
                               {IDCANCEL, "Abandon the Game"}};
    int top = 7;
    for (const TButton& button : buttons) {
        t.mButton(button.m_id, button.m_text, button.m_id == IDC_BID ? NStyle::DefaultButton : 0).m_rect =
            TRect{7, top, 107, top + 14};
        top += 17;
    }
    return t;
}

bool CStartBiddingDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    const int mode = m_host.mGuiSettings().m_dealFileMode;
    if (mode == kEnteringHands || mode == kEnteringAuction) {
        mEnableControl(IDC_NEXT_DEAL, false);
        mEnableControl(IDC_ROTATE, false);
    }
    mSetFocusControl(IDC_BID);
    return false;
}
