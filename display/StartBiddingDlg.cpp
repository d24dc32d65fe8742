/*
 * Shows a column of buttons for a new deal and returns the pressed button's id as the dialog's
 * result, leaving the action to the caller.
 */
#include "display/StartBiddingDlg.h"

#include "display/ButtonColumn.h"
#include "display/DealHost.h"
#include "settings/GuiSettings.h"

CStartBiddingDlg::CStartBiddingDlg(CDealHost& host, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_host(host)
{
    for (int id : {IDC_BID, IDC_SPECIFY, IDC_ROTATE, IDC_NEXT_DEAL})
        mOnCommand(id, [this, id] { mEndDialog(id); });
}

CDialogTemplate CStartBiddingDlg::mMakeTemplate()
{
    CDialogTemplate t(IDD, "Start Bidding", TSize{114, 94});
    AddButtonColumn(t, {{IDC_BID, "Bid for the Contract"},
                        {IDC_SPECIFY, "Specify the Contract"},
                        {IDC_ROTATE, "Rotate the Hands"},
                        {IDC_NEXT_DEAL, "Advance to the Next Deal"},
                        {IDCANCEL, "Abandon the Game"}});
    return t;
}

bool CStartBiddingDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    mPlaceOverTable();
    // While a saved deal is being entered, the user can still bid, specify or abandon, but not
    // turn or replace the hands.
    if (m_host.mGuiSettings().mEnteringSavedDeal()) {
        mEnableControl(IDC_NEXT_DEAL, false);
        mEnableControl(IDC_ROTATE, false);
    }
    mSetFocusControl(IDC_BID);
    // False tells the dialog that the focus is already set, so it keeps it on the bid button.
    return false;
}
