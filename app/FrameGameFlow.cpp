// The main frame's commands that move a game through its life: the end of a
// game and the return to the opening screen (32779, 32812), the start of the
// bidding with the bidding box's life, and the commands that show hands
// (32775 to 32778).

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "model/Deal.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/NextRandom.h"

#include <string>

namespace {

constexpr int kBidBarNotCreatedId = 2580;     // "Error creating BidBar dialog!"
constexpr int kStopPracticingId = 8124;       // "Are you sure you want to stop practicing ..."
constexpr const char* kCaption = "Dravell";
// The largest first draw a new-style start number begins with; above it the
// draw is folded back so that the number stays below the count of deals.
constexpr int kLargestLeadingDraw = 536447377;
constexpr int kLeadingDrawModulus = 536447373;

bool InShowPhases(int phase)
{
    return phase >= START_OF_AUCTION && phase <= END_OF_CARDPLAY;
}

} // namespace

CVectorOfDigits CMainFrame::mNewStyleStartNumber(int a, int b, int c)
{
    if (a > kLargestLeadingDraw)
        a %= kLeadingDrawModulus;
    // The three draws run together, most significant first.
    return CVectorOfDigits(std::to_string(a) + std::to_string(c) + std::to_string(b));
}

void CMainFrame::OnEndGame()
{
    CTolvane15Doc& doc = mDoc();
    CGameSettings& game = *doc.m_pGameSettings;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (m_view != nullptr)
        m_view->mStopGameTimers();
    gui.mOnNewDeal();
    if (m_practiceRequest >= 0)
        m_practiceRequest = 0;

    // The next game starts from a new number.
    const int a = CUt::mNextRandom(game.m_randomState);
    if (!game.m_newStyleDealNumbers) {
        game.m_dealSource.m_oldStyleNumber = a == 0 ? 1 : a;
    } else {
        game.m_dealSource.m_oldStyleNumber = 0;
        const int b = CUt::mNextRandom(game.m_randomState);
        const int c = CUt::mNextRandom(game.m_randomState);
        game.m_dealSource.m_newStyleNumber = mNewStyleStartNumber(a, b, c);
    }

    doc.m_practiceDeals.clear();
    doc.mResetDealRecord();
    gui.m_dealCounter = 0;
    m_newSetPending = true;
    if (gui.m_dealFileMode != 0) {
        gui.m_dealFileMode = 0;
        gui.m_pplDealIndex = -1;
        gui.m_pplFilePath.clear();
        doc.mRestoreSettings();
    }
    if (game.m_gameKind == CGameSettings::kGeneratedDeals)
        doc.mRestoreSettings();
    mDestroyBiddingBox();
    if (game.mIsMatchGame())
        doc.mRestoreSettings();
    if (game.mIsConventionPractice()) {
        doc.m_pPracticeStrings.reset();
        gui.m_announceConvention = false;
        gui.m_bidToCompletion = false;
        gui.m_bidAsSequences = false;
    }
    for (std::string& line : doc.m_headerTexts)
        line.clear();
    game.m_mode = 0;
    game.m_gameKind = CGameSettings::kNoGame;
    if (m_view != nullptr) {
        m_view->m_tableDisplay.m_mainMenuState = true;
        m_view->m_tableDisplay.m_subMenuState = false;
        m_view->mInvalidate();
    }
    gui.m_repaintAll = true;
    doc.mDestroyTableSupervisor();
    doc.SetModifiedFlag(true);
}

void CMainFrame::OnReturnToMainMenu()
{
    if (mDoc().m_pGameSettings->m_mode <= 1)
        return;
    if (CUi::mMessageBox(CUt::mLoadString(kStopPracticingId), kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
        mPostCommand(NCmd::EndGame);
}

void CMainFrame::OnUpdateReturnToMainMenu(CCmdUI& ui)
{
    ui.mEnable(!mRunsForRunningQel() && mDoc().m_pGameSettings->m_mode > 1);
}

bool CMainFrame::mRunsForRunningQel() const
{
    return m_practiceRequest >= 0 && m_doc->mStore().mGetInt("Control", "QEL is not running", 1) == 0;
}

// ---- The bidding ----

void CMainFrame::mStartBidding()
{
    // The Start Bidding dialog belongs to ordinary play, which is not part of
    // this program yet: every start bids for the contract.
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (doc.m_pGameSettings->mIsConventionPractice() && !doc.m_practiceDeals.empty()) {
        const CPracticeDeal& deal = doc.m_practiceDeals.back();
        gui.m_autoCallsLeft = deal.m_judgedRoundCount;
        if (!gui.m_bidAsSequences && deal.m_keyCallNumber > 1)
            gui.m_autoCallsLeft += deal.m_keyCallNumber - 1;
    }
    doc.m_pGameSettings->m_mode = 3;
    mShowBiddingBox();
}

void CMainFrame::mShowBiddingBox()
{
    if (!m_pAuctionDlg)
        m_pAuctionDlg = std::make_unique<CAuctionDlg>(this);
    if (m_pAuctionDlg->mHasWindow())
        return;
    if (!m_pAuctionDlg->mCreate())
        CUi::mAppMessageBox(CUt::mLoadString(kBidBarNotCreatedId), MB_OK | MB_ICONSTOP);
    if (!m_pAuctionDlg->mHasWindow())
        return;
    if (m_pAuctionInterpDlg && m_pAuctionInterpDlg->mHasWindow() && m_pAuctionInterpDlg->mIsVisible())
        CAuctionInterpDlg::mPlaceBeside(*m_pAuctionDlg, *m_pAuctionInterpDlg);
    m_pAuctionDlg->mShowWindow(true);
}

void CMainFrame::mDestroyBiddingBox()
{
    if (m_pAuctionDlg && m_pAuctionDlg->mHasWindow())
        m_pAuctionDlg->mDestroyWindow();
    m_pAuctionDlg.reset();
    if (m_pAuctionInterpDlg && m_pAuctionInterpDlg->mHasWindow())
        m_pAuctionInterpDlg->mDestroyWindow();
    m_pAuctionInterpDlg.reset();
}

// ---- Showing hands ----

void CMainFrame::mToggleShownHands(std::initializer_list<TPlayer> seats)
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    for (TPlayer seat : seats)
        gui.m_showHand[seat] = !gui.m_showHand[seat];
    gui.m_repaintAll = true;
    gui.mUpdateHandVisibility();
    doc.SetModifiedFlag(true);
}

void CMainFrame::OnShowAll()
{
    mToggleShownHands({NORTH, EAST, SOUTH, WEST});
}

void CMainFrame::OnShowEastWest()
{
    mToggleShownHands({EAST, WEST});
}

void CMainFrame::OnShowNorthSouth()
{
    mToggleShownHands({NORTH, SOUTH});
}

void CMainFrame::OnShowCurrentPlayer()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor)
        return;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    CGuiSettings& gui = *doc.m_pGuiSettings;
    const TPlayer toAct = table.m_seatToAct;
    const TPlayer declarer = table.m_declarer;
    const bool playing = doc.m_phase > START_OF_CARDPLAY && declarer >= NORTH && declarer <= WEST;
    const TPlayer dummy = playing ? (declarer + 2) % 4 : NOBODY;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        bool shown = seat == toAct && table.m_humanNow[seat] && !gui.m_handShown[seat];
        if (playing && (seat == dummy || (seat == declarer && toAct == dummy && table.m_humanPermanently[declarer])))
            shown = true;
        gui.m_handShown[seat] = shown;
    }
    gui.m_repaintAll = true;
    doc.SetModifiedFlag(true);
}

void CMainFrame::mUpdateShowHands(CCmdUI& ui, bool north, bool east)
{
    const CTolvane15Doc& doc = mDoc();
    const bool enabled = InShowPhases(doc.m_phase);
    ui.mEnable(enabled);
    const auto& shown = doc.m_pGuiSettings->m_handShown;
    ui.mSetCheck(enabled && shown[NORTH] == north && shown[SOUTH] == north && shown[EAST] == east
                 && shown[WEST] == east);
}

void CMainFrame::OnUpdateShowCurrentPlayer(CCmdUI& ui)
{
    ui.mEnable(InShowPhases(mDoc().m_phase) && mDoc().mHumanSeatCount() >= 2);
}
