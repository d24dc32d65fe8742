// The main frame's commands built so far: the About box, Exit, the 1NT
// range, Read About Conventions, and the stand-in for starting a convention practice.

#include "app/AboutDlg.h"
#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/Globals.h"
#include "app/LessonProgram.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/1NTRangeDlg.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kOneNTRangeSlot = 2;
// Slot 2 holds 17..23 for the ranges 10-12 .. 16-18: the lower bound is the
// value less 7.
constexpr int kRangeValueOffset = 7;
constexpr int kDefaultProfileNameId = 8151; // "DRAV_Profile"
constexpr int kPracticeNotBuiltId = 9505;

} // namespace

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this);
    about.mDoModal();
}

void CMainFrame::OnAppExit()
{
    OnClose();
}

void CMainFrame::OnSet1NTRange()
{
    CTolvane15Doc& doc = mDoc();
    CPairProfile& northSouth = doc.m_pGameSettings->m_profiles[NORTH_SOUTH];
    const int slot = northSouth.m_conventions.mGetSlot(kOneNTRangeSlot);
    const int current = slot >= 17 && slot <= 22 ? slot - kRangeValueOffset : 16;

    C1NTRangeDlg dialog(this);
    dialog.m_choice = current == 16 ? 1 : 0;
    int bound = current;
    if (dialog.mDoModal() == IDOK && dialog.m_choice >= 0)
        bound = dialog.m_choice == 1 ? 16 : 15;
    if (bound == current)
        return;

    try {
        northSouth.m_conventions.mSetSlot(kOneNTRangeSlot, bound + kRangeValueOffset, true);
    } catch (const CTextError& refused) {
        CUi::mAppMessageBox(refused.what(), MB_OK | MB_ICONSTOP);
        return;
    }
    doc.m_workingProfile = northSouth;
    const TProfileFileResult written =
        doc.m_pGameSettings->mWritePairProfile(CUt::mLoadString(kDefaultProfileNameId), doc.m_workingProfile);
    if (!written.m_ok)
        CUi::mAppMessageBox(written.m_message, MB_OK | MB_ICONSTOP);
}

void CMainFrame::OnReadAboutConventions()
{
    CTolvane15Doc& doc = mDoc();
    const std::string argument =
        CLessonProgram::mReadAboutArgument(doc.m_pGameSettings->m_profiles[NORTH_SOUTH], doc.m_practiceDeals);
    // A start that failed has been reported; nothing is written then.
    if (CLessonProgram::mStart(argument))
        doc.mStore().mWriteInt("Control", "QEL is not running", 0);
}

void CMainFrame::OnStartConventionPracticeStandIn()
{
    CUi::mAppMessageBox(CUt::mLoadString(kPracticeNotBuiltId), MB_OK | MB_ICONINFORMATION);
    OnEndGame();
    m_practiceRequest = -1;
}

void CMainFrame::OnEndGame()
{
    CTolvane15Doc& doc = mDoc();
    CGuiSettings& gui = *doc.m_pGuiSettings;
    if (m_view != nullptr)
        m_view->mStopGameTimers();
    // The bidding box and the interpretation window go with the game, and a
    // practice's messages with it.
    m_pAuctionDlg.reset();
    m_pAuctionInterpDlg.reset();
    if (doc.m_pGameSettings->mIsConventionPractice())
        doc.m_pPracticeStrings.reset();
    gui.mOnNewDeal();
    if (m_practiceRequest >= 0)
        m_practiceRequest = 0;
    doc.m_practiceDeals.clear();
    doc.mResetDealRecord();
    gui.m_dealCounter = 0;
    m_newSetPending = true;
    for (std::string& line : doc.m_headerTexts)
        line.clear();
    doc.m_pGameSettings->m_mode = 0;
    doc.m_pGameSettings->m_gameKind = CGameSettings::kNoGame;
    if (m_view != nullptr) {
        m_view->m_tableDisplay.m_mainMenuState = true;
        m_view->m_tableDisplay.m_subMenuState = false;
        m_view->mInvalidate();
    }
    gui.m_repaintAll = true;
    doc.mDestroyTableSupervisor();
    doc.SetModifiedFlag(true);
}
