// The main frame's commands around the bidding box: the hint for the user's
// call or card, when the explanation windows the box asks for may open, and
// the keys that go to the box during an auction or pick and play a card.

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
    ui.mEnable(enabled && !mUserIsOnlineDummy());
}

void CMainFrame::OnUpdateExplanation(CCmdUI& ui, int lastPhase)
{
    const int phase = mDoc().m_phase;
    ui.mEnable(mDoc().m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= lastPhase
               && !mDoc().mAllSeatsComputer());
}

bool CMainFrame::PreTranslateKey(int key, unsigned modifiers)
{
    // Keys held with Alt reach the menus; the engine's work takes no key.
    if ((modifiers & NModifier::Alt) != 0 || mIsBusy() || m_view == nullptr || !mDoc().m_pTableSupervisor)
        return false;
    const int phase = mDoc().m_phase;
    // The function keys stay the frame's accelerators.
    const bool functionKey = key >= NKey::F1 && key <= NKey::F12;
    if ((phase == START_OF_AUCTION || phase == DURING_AUCTION) && m_pAuctionDlg && m_pAuctionDlg->mHasWindow()) {
        if (functionKey)
            return false;
        m_pAuctionDlg->OnKeyDown(key, modifiers);
        return true;
    }
    if (phase < START_OF_CARDPLAY || phase > END_OF_CARDPLAY)
        return false;
    // The first key after a trick ends its pause as a click does and is
    // then handled.
    if (m_view->m_trickPause)
        m_view->mEndTrickPause();
    const CTableSupervisor& table = *mDoc().m_pTableSupervisor;
    const TPlayer seat = table.m_seatToAct;
    if ((phase != START_OF_CARDPLAY && phase != DURING_CARDPLAY) || seat < NORTH || seat > WEST ||
        !table.m_humanNow[seat] || functionKey)
        return false;
    // Online, the keys play no card of a hand another computer plays, nor
    // any while the user is dummy.
    if (const COnlineSession* session = mDoc().mIsOnlineConnected() ? mOnlineSession() : nullptr;
        session != nullptr && (session->mIsHumanDummy(session->m_mySeat) || m_view->mIsOnlineHandOfAnother(seat)))
        return true;
    return mKeyboardCardPlay(key);
}
