#include "app/MainFrame.h"

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/ChatBar.h"
#include "app/FrameOnlineHost.h"
#include "app/WaitingForPlayersDlg.h"
#include "app/BidImages.h"
#include "app/MessageDlg.h"
#include "display/AuctionRecordDlg.h"
#include "display/LastTrickDlg.h"
#include "display/PlayRecordDlg.h"

#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/MainMenu.h"
#include "app/PPLMainDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

constexpr const char* kProgramTitle = "Dravell";
// "Are you sure you want to leave the online table and quit Dravell?"
constexpr int kQuitAtOnlineTableId = 9510;

// The show states as the settings store them.
constexpr int kShowNormal = 1;
constexpr int kShowMinimised = 2;
constexpr int kShowMaximised = 3;

EShowState ShowStateOf(int stored)
{
    switch (stored) {
    case kShowMaximised: return EShowState::Maximised;
    case kShowMinimised:
    case 6: // minimise
    case 7: // minimised, not active
        return EShowState::Minimised;
    default: return EShowState::Normal;
    }
}

// The window's near edge on one axis: the stored offset into the work area,
// pulled back so that the window ends inside the work area (and no further
// than the largest size the table is drawn for).
int PlaceOnAxis(int stored, int size, int workStart, int workLength, int maxLength)
{
    const int end = workStart + std::min(workLength, maxLength);
    const int start = stored + workStart;
    return std::max(workStart, std::min(start, end - size));
}

// The commands that carry the deal on the table on, or leave it: while
// Deal Complete is up it says what becomes of the deal, and its menu rows
// (reached from the review windows beside it) are greyed.
bool MovesTheDealOn(int id)
{
    switch (id) {
    case NCmd::TakeBack:
    case NCmd::Hint:
    case NCmd::Autoplay:
    case NCmd::Forward:
    case NCmd::Claim:
    case NCmd::Autobid:
    case NCmd::ForceBid:
    case NCmd::ForcePlay:
    case NCmd::NextDeal:
    case NCmd::ReturnToMainMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    mDestroyWindow();
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

TFramePlacement CMainFrame::mPlacementFromSettings(const CGuiSettings& gui, const TRect& workArea)
{
    TFramePlacement placement;
    const int stored[] = {gui.m_WinStatus, gui.m_WinPos_x, gui.m_WinPos_y, gui.m_WinSize_cx, gui.m_WinSize_cy,
                          gui.m_WinPos_x + gui.m_WinSize_cx, gui.m_WinPos_y + gui.m_WinSize_cy};
    if (std::find(std::begin(stored), std::end(stored), -1) != std::end(stored))
        return placement;
    placement.m_showState = ShowStateOf(gui.m_WinStatus);
    if (!mIsWindowSize(TRect::mFromSize(0, 0, gui.m_WinSize_cx, gui.m_WinSize_cy)))
        return placement;
    const int x = PlaceOnAxis(gui.m_WinPos_x, gui.m_WinSize_cx, workArea.left, workArea.mWidth(), kMaxWidth);
    const int y = PlaceOnAxis(gui.m_WinPos_y, gui.m_WinSize_cy, workArea.top, workArea.mHeight(), kMaxHeight);
    placement.m_rect = TRect::mFromSize(x, y, gui.m_WinSize_cx, gui.m_WinSize_cy);
    return placement;
}

bool CMainFrame::mIsWindowSize(const TRect& rect)
{
    return rect.mWidth() >= 100 && rect.mHeight() >= 50;
}

bool CMainFrame::mCreate(CTolvane15Doc& doc, CTolvaneView& view)
{
    m_doc = &doc;
    m_view = &view;
    // The suit symbols the auction grids and record windows draw.
    CBidImages::mRegister();
    const TFramePlacement placement =
        mPlacementFromSettings(*doc.m_pGuiSettings, CUi::mBackend().mWorkArea());
    if (!mCreateFrame(kProgramTitle, placement.m_rect))
        return false;
    m_createdRect = mWindowRect();
    mSetMenu(CMainMenu::mMenu());
    mSetToolBar(CMainMenu::mToolBar());
    mSetAccelerators(CMainMenu::mAccelerators());
    mSetStatusPanes(mStatusBarPanes());
    mRegisterCommands();
    if (!view.mCreateChild(*this, mClientRect()))
        return false;
    mSetView(&view);
    if (placement.m_showState != EShowState::Normal)
        mSetShowState(placement.m_showState);
    return true;
}

void CMainFrame::ActivateFrame()
{
    mShowWindow(true);
    g_pMainFrame = this;
}

bool CMainFrame::mIsBusy() const
{
    return m_view != nullptr && m_view->mIsBusy();
}

void CMainFrame::mCommand(int id, std::function<void()> handler, std::function<void(CCmdUI&)> update)
{
    if (handler)
        mOnCommand(id, std::move(handler));
    m_updateRules.insert(id);
    mOnUpdateCommand(id, [this, id, update = std::move(update)](CCmdUI& ui) {
        if (mIsBusy() || (MovesTheDealOn(id) && mDealCompleteUp())) {
            ui.mEnable(false);
            return;
        }
        if (update)
            update(ui);
    });
}

void CMainFrame::mRegisterCommands()
{
    mCommand(NCmd::AppAbout, [this] { OnAppAbout(); }, nullptr);
    mCommand(NCmd::AppExit, [this] { OnAppExit(); }, nullptr);
    mCommand(NCmd::Set1NTRange, [this] { OnSet1NTRange(); }, [this](CCmdUI& ui) { OnUpdateOpeningScreenOnly(ui); });
    mCommand(NCmd::StartConventionPractice, [this] { OnStartConventionPractice(); },
             [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::PlayVizozu, [this] { OnPlayVizozu(); }, [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::GeneratedDeals, [this] { OnGeneratedDeals(); }, [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::OpenPplOrPbn, [this] { OnOpenPplOrPbn(); }, [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::PplMain, [this] { OnPplMain(); }, nullptr);
    mCommand(NCmd::SavePpl, [this] { OnNextDealFromFile(); }, nullptr);
    mCommand(NCmd::VizozuMatch, [this] { OnVizozuMatch(); }, [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::VizozuTournaments, [this] { OnVizozuTournaments(); },
             [this](CCmdUI& ui) { OnUpdateGameStart(ui); });
    mCommand(NCmd::ReplayDeal, [this] { OnReplayDeal(); }, nullptr);
    mCommand(NCmd::Autoplay, [this] { OnAutoplay(); }, [this](CCmdUI& ui) { OnUpdateAutoplay(ui); });
    mCommand(NCmd::DealComplete, [this] { OnDealComplete(); }, nullptr);
    mCommand(NCmd::ScoreThisDeal, [this] { OnScoreThisDeal(); }, nullptr);
    mCommand(NCmd::AdvanceToNextDeal, [this] { OnAdvanceToNextDeal(); }, nullptr);
    mCommand(NCmd::PracticeSequenceOver, [this] { OnDealFinished(); }, nullptr);
    mCommand(NCmd::EndGame, [this] { OnEndGame(); }, nullptr);
    mCommand(NCmd::ReturnToMainMenu, [this] { OnReturnToMainMenu(); },
             [this](CCmdUI& ui) { OnUpdateReturnToMainMenu(ui); });
    mCommand(NCmd::ShowAll, [this] { OnShowAll(); }, [this](CCmdUI& ui) { mUpdateShowHands(ui, true, true); });
    mCommand(NCmd::ShowEastWest, [this] { OnShowEastWest(); },
             [this](CCmdUI& ui) { mUpdateShowHands(ui, false, true); });
    mCommand(NCmd::ShowNorthSouth, [this] { OnShowNorthSouth(); },
             [this](CCmdUI& ui) { mUpdateShowHands(ui, true, false); });
    mCommand(NCmd::ShowCurrentPlayer, [this] { OnShowCurrentPlayer(); },
             [this](CCmdUI& ui) { OnUpdateShowCurrentPlayer(ui); });
    mCommand(NCmd::Hint, [this] { OnHint(); }, [this](CCmdUI& ui) { OnUpdateHint(ui); });
    mCommand(NCmd::ReadAboutConventions, [this] { OnReadAboutConventions(); },
             [this](CCmdUI& ui) { ui.mEnable(mDoc().m_pGameSettings->m_mode == 3); });
    // The explanation windows: in the phases where each may open, while a
    // person plays some seat.
    mCommand(NCmd::AuctionInterpretation, [this] { OnAuctionInterpretation(); },
             [this](CCmdUI& ui) { OnUpdateExplanation(ui, 8); });
    mCommand(NCmd::EvaluateHand, [this] { OnEvaluateHand(); },
             [this](CCmdUI& ui) { OnUpdateExplanation(ui, START_OF_CARDPLAY); });
    mCommand(NCmd::BiddingFlowcharts, [this] { OnBiddingFlowcharts(); },
             [this](CCmdUI& ui) { OnUpdateExplanation(ui, 5); });
    mCommand(NCmd::LearnConventions, [this] { OnLearnConventions(); },
             [this](CCmdUI& ui) { ui.mEnable(mDoc().m_pGameSettings->m_mode < 2); });
    mRegisterOptionCommands();
    mRegisterProfileCommands();
    mRegisterPlayCommands();
    mRegisterViewCommands();
    mRegisterPrintCommands();
    mRegisterHelpCommands();
    mRegisterAnalysisCommands();
    mRegisterOnlineCommands();
}

void CMainFrame::OnUpdateOpeningScreenOnly(CCmdUI& ui)
{
    ui.mEnable(mDoc().m_pGameSettings->m_mode == 0);
}

bool CMainFrame::OnCommand(int id, int notification)
{
    if (notification == 0 && mIsBusy()) {
        m_deferred.push_back(id);
        return true;
    }
    return CFrameBase::OnCommand(id, notification);
}

void CMainFrame::mRunDeferredCommands()
{
    std::vector<int> waiting;
    waiting.swap(m_deferred);
    for (int id : waiting)
        mExecuteCommand(id);
    if (m_closePending && !mIsBusy()) {
        m_closePending = false;
        OnClose();
    }
    // A practice request that waited for the engine is looked at again.
    if (m_waitingRequest && !mIsBusy())
        mWatchWaitingRequest();
}

void CMainFrame::mClearKeyboardSelection()
{
    m_selectedSuit = 5;
    m_selectedRank = -1;
}

void CMainFrame::mRequestClose()
{
    std::weak_ptr<void> life = mLifeToken();
    CUi::mBackend().mPost([this, life] {
        if (!life.expired())
            OnClose();
    });
}

void CMainFrame::OnClose()
{
    if (mIsBusy()) {
        m_closePending = true;
        return;
    }
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    // The others at an online table play on: closing the window leaves it
    // and quits only on a question that says so, No the default (not when
    // the program is told to end).
    if (doc.mIsOnlineConnected() && !CEndRequest::mIsEnding() &&
        CUi::mMessageBox(CUt::mLoadString(kQuitAtOnlineTableId), kProgramTitle,
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, this) != IDYES)
        return;
    // The game ends first, as the end-of-game command ends it: the
    // settings a game changed for its own use (a deal file, a tournament, a
    // match, generated deals, a practice) are put back before they are
    // saved on exit; an online session ends while its windows still stand.
    mEndGameNow();

    // The normal rectangle, also when the window is maximised or minimised,
    // as an offset into the work area as the placement reads it back. A
    // window maximised from the start may never have had a normal size: the
    // window system's passing size while it mapped the window is not kept.
    const TRect normal = mIsWindowSize(mNormalRect()) ? mNormalRect() : m_createdRect;
    const TRect work = CUi::mBackend().mWorkArea();
    gui.m_WinSize_cx = normal.mWidth();
    gui.m_WinSize_cy = normal.mHeight();
    gui.m_WinPos_x = normal.left - work.left;
    gui.m_WinPos_y = normal.top - work.top;
    gui.m_WinStatus = mShowState() == EShowState::Maximised   ? kShowMaximised
                      : mShowState() == EShowState::Minimised ? kShowMinimised
                                                              : kShowNormal;
    if (doc.m_pTableSupervisor)
        doc.mDestroyTableSupervisor();
    // The settings are saved while the window still stands, so that a save
    // that fails is told on screen (they are saved once more as they end),
    // unless the start told the same failure. Each save ends by recording
    // how it went, the last write of the store.
    gui.mSaveOnExit();
    doc.m_pGameSettings->mSaveOnExit();
    if (const std::string failure = m_settingsFailureNotice.mAtEnd(doc.mStore()); !failure.empty())
        CUi::mAppMessageBox(failure, MB_OK | MB_ICONEXCLAMATION, this);
    mDestroyWindow();
}

void CMainFrame::OnMove(int x, int y)
{
    CFrameBase::OnMove(x, y);
    if (m_doc != nullptr) {
        m_doc->m_pGuiSettings->m_WinPos_x = x;
        m_doc->m_pGuiSettings->m_WinPos_y = y;
        mPlaceOnlineWindows();
    }
}

void CMainFrame::OnSize(int cx, int cy)
{
    CFrameBase::OnSize(cx, cy);
    if (m_doc != nullptr) {
        m_doc->m_pGuiSettings->m_WinSize_cx = cx;
        m_doc->m_pGuiSettings->m_WinSize_cy = cy;
        mPlaceOnlineWindows();
    }
}

std::optional<TTableArea> CMainFrame::mTableArea() const
{
    if (m_doc == nullptr)
        return std::nullopt;
    const TRect rect = mWindowRect();
    return TTableArea{rect.left, rect.mWidth(), m_doc->m_pGuiSettings->m_TableTextColWidth};
}
