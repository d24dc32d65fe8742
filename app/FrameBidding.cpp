// The main frame's commands around the bidding box: the hint for the user's
// call or card, when the explanation windows the box asks for may open, and
// the keys that go to the box during an auction.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

void CMainFrame::OnHint()
{
    const int phase = mDoc().m_phase;
    if (phase >= START_OF_AUCTION && phase <= 5 && m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        m_pAuctionDlg->mShowHint(true);
    else if ((phase == START_OF_CARDPLAY || phase == 7) && m_view != nullptr)
        m_view->mHintPlay(true);
}

void CMainFrame::OnUpdateHint(CCmdUI& ui)
{
    CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    bool enabled = false;
    if (doc.m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= 7 && !doc.mAllSeatsComputer()) {
        const TPlayer seat = doc.m_pTableSupervisor->m_seatToAct;
        enabled = seat >= NORTH && seat <= WEST && doc.mIsHuman(seat);
    }
    ui.mEnable(enabled);
}

void CMainFrame::OnUpdateExplanation(CCmdUI& ui, int lastPhase)
{
    const int phase = mDoc().m_phase;
    ui.mEnable(mDoc().m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= lastPhase
               && !mDoc().mAllSeatsComputer());
}

bool CMainFrame::PreTranslateKey(int key, unsigned modifiers)
{
    // The function keys stay the frame's accelerators.
    if (key >= NKey::F1 && key <= NKey::F12)
        return false;
    const int phase = mDoc().m_phase;
    if (phase < START_OF_AUCTION || phase > 5 || !m_pAuctionDlg || !m_pAuctionDlg->mHasWindow())
        return false;
    return m_pAuctionDlg->OnKeyDown(key, modifiers);
}
