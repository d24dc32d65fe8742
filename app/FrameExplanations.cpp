// The main frame's commands that explain the bidding: the auction
// interpretation window beside the bidding box, the hand evaluation, and
// the convention reader of the opening screen.

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/HandEvaluationDlg.h"
#include "app/IntroToConventionsDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "display/SelectConventionDlg.h"

// Opens the interpretation window modeless and keeps it in a member until mDestroyBiddingBox drops
// it, while the evaluation and convention dialogs are locals that run modally and end with their
// handlers.
void CMainFrame::OnAuctionInterpretation()
{
    if (m_pAuctionInterpDlg && m_pAuctionInterpDlg->mHasWindow() && m_pAuctionInterpDlg->mIsVisible())
        return;
    if (!m_pAuctionInterpDlg)
        m_pAuctionInterpDlg = std::make_unique<CAuctionInterpDlg>(this);
    // When creation fails the object stays, so the next command tries mCreate again on it.
    if (!m_pAuctionInterpDlg->mHasWindow() && !m_pAuctionInterpDlg->mCreate())
        return;
    // Without a bidding box nothing is placed here; mShowBiddingBox places a visible window when
    // it creates the box.
    if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        CAuctionInterpDlg::mPlaceBeside(*m_pAuctionDlg, *m_pAuctionInterpDlg);
    m_pAuctionInterpDlg->mShowInterpretation();
    m_pAuctionInterpDlg->mShowWindow(true);
}

void CMainFrame::OnEvaluateHand()
{
    CHandEvaluationDlg evaluation(this);
    evaluation.mDoModal();
}

void CMainFrame::OnLearnConventions()
{
    CTolvane15Doc& doc = mDoc();
    mEnterGame(CGameSettings::kNoGame);

    CSelectConventionDlg choice(this);
    if (choice.mDoModal() == IDOK) {
        CIntroToConventionsDlg reader(this, doc.m_pGuiSettings->m_programDirectory);
        reader.m_topic = choice.m_choice;
        reader.mDoModal();
        mEnterGame(CGameSettings::kNoGame, 1);
    }
    // Posted after Cancel too; mEndGameNow then sets the mode back to 0.
    mPostCommand(NCmd::EndGame);
}
