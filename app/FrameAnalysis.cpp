// The main frame's analysis commands and the rest of its small ones: the
// double-dummy search (32865) and the par contract (32866), the last trick
// (32855), the new-style deal number copied to the clipboard (32868) and the
// check for updates (32859).
//
// The searches and the par take the solver seconds or minutes: they run on
// the engine's thread through the view's busy state, so the window stays
// live and commands asked for meanwhile wait until they are done.

#include "app/CommandIds.h"
#include "app/Globals.h"
#include "app/LessonProgram.h"
#include "app/MainFrame.h"
#include "app/MessageDlg.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "display/DoubleDummySearchDlg.h"
#include "display/LastTrickDlg.h"
#include "display/ParContractDlg.h"
#include "model/DealNumber.h"
#include "platform/StringTable.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageBox.h"
#include "table/EngineLock.h"

#include <filesystem>
#include <memory>

namespace {

constexpr int kParWaitId = 2618;      // "Performing Analysis of Par Contract. Please wait..."
constexpr int kParQuestionId = 9011;  // "This may take up to several minutes, ..."
constexpr int kNoParId = 9680;        // "No par contract can be computed for this deal."
constexpr int kUpdateQuestionId = 2555; // "Running Internet Update will close the main program ..."
constexpr int kNoUpdaterId = 2556;    // "Internet Update file not found! ..."
constexpr int kUpdaterFailedId = 9681; // "The update program could not be started: %s"
constexpr const char* kUpdaterName = "DRAVUpdate";
constexpr const char* kCaption = "Dravell";

} // namespace

void CMainFrame::mRegisterAnalysisCommands()
{
    mCommand(NCmd::DoubleDummySearch, [this] { OnDoubleDummySearch(); },
             [this](CCmdUI& ui) { OnUpdateAnalysis(ui, START_OF_CARDPLAY, DURING_CARDPLAY); });
    mCommand(NCmd::ParContract, [this] { OnParContract(); },
             [this](CCmdUI& ui) { OnUpdateAnalysis(ui, START_OF_AUCTION, END_OF_CARDPLAY); });
    mCommand(NCmd::LastTrick, [this] { OnLastTrick(); },
             [this](CCmdUI& ui) { ui.mEnable(mDoc().m_phase > START_OF_CARDPLAY); });
    mCommand(NCmd::CopyNewDealNumber, [this] { OnCopyNewDealNumber(); }, [this](CCmdUI& ui) {
        const int phase = mDoc().m_phase;
        ui.mEnable(mDoc().m_pTableSupervisor && phase >= START_OF_AUCTION && phase <= END_OF_CARDPLAY);
    });
    // Never offered on the menu; a request posted to the frame still runs.
    mCommand(NCmd::CheckForUpdates, [this] { OnCheckForUpdates(); }, [](CCmdUI& ui) { ui.mEnable(false); });
}

void CMainFrame::OnUpdateAnalysis(CCmdUI& ui, int firstPhase, int lastPhase)
{
    const CTolvane15Doc& doc = mDoc();
    const int phase = doc.m_phase;
    ui.mEnable(doc.m_pTableSupervisor && phase >= firstPhase && phase <= lastPhase && !doc.mAllSeatsComputer() &&
               (!doc.mIsOnlineConnected() || !doc.m_pGuiSettings->m_analysisDisabled));
}

void CMainFrame::OnDoubleDummySearch()
{
    if (!mDoc().m_pTableSupervisor)
        return;
    CDoubleDummySearchDlg dialog(mDoc(), [this](std::function<void()> work, std::function<void()> done) {
        return m_view != nullptr && m_view->mRunWorker(std::move(work), 0, std::move(done));
    }, this);
    dialog.mDoModal();
}

void CMainFrame::OnParContract()
{
    if (!mDoc().m_pTableSupervisor || m_view == nullptr || mIsBusy())
        return;
    if (CUi::mMessageBox(CUt::mLoadString(kParQuestionId), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pParMessage = std::make_unique<CMessageDlg>(CUt::mLoadString(kParWaitId), this);
    m_pParMessage->mCreate();
    auto par = std::make_shared<CParResult>();
    par->m_parContract = CParResult::kNoPar;
    const bool started = m_view->mRunWorker(
        [par] {
            CEngineLock lock;
            if (g_pDoc != nullptr && g_pDoc->m_pTableSupervisor)
                *par = g_pDoc->m_pTableSupervisor->mComputeParContracts();
        },
        0,
        [this, par] {
            m_pParMessage.reset();
            // A deal without a dealer or not yet complete has no par.
            if (par->m_parContract == CParResult::kNoPar) {
                CUi::mMessageBox(CUt::mLoadString(kNoParId), kCaption, MB_OK | MB_ICONINFORMATION);
                return;
            }
            CParContractDlg dialog(*par, this);
            dialog.mDoModal();
        });
    if (!started)
        m_pParMessage.reset();
}

void CMainFrame::OnLastTrick()
{
    if (m_pLastTrickDlg && m_pLastTrickDlg->mHasWindow())
        m_pLastTrickDlg->mShowWindow(true);
    else
        m_pLastTrickDlg = std::make_unique<CLastTrickDlg>(mDoc(), this);
    m_pLastTrickDlg->mShowLastTrick();
}

void CMainFrame::OnCopyNewDealNumber()
{
    if (!mDoc().m_pTableSupervisor)
        return;
    CVectorOfDigits number;
    {
        CEngineLock lock;
        number = mDoc().m_pTableSupervisor->mGetNewDealNumber();
    }
    // A clipboard that cannot be opened leaves things as they were.
    CUi::mBackend().mSetClipboardText(mDealNumberDisplayText(number));
}

void CMainFrame::OnCheckForUpdates()
{
    CTolvane15Doc& doc = mDoc();
    std::error_code error;
    if (!std::filesystem::is_regular_file(doc.m_pGuiSettings->m_programDirectory / kUpdaterName, error)) {
        CUi::mAppMessageBox(CUt::mLoadString(kNoUpdaterId), MB_OK | MB_ICONSTOP);
        return;
    }
    if (CUi::mMessageBox(CUt::mLoadString(kUpdateQuestionId), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // QEL, if it runs, is closed; then the updater runs and DRAV ends. A
    // start that fails has been told to the user and DRAV stays.
    const std::string range = CLessonProgram::mRangeArgument(doc.m_pGameSettings->m_profiles[NORTH_SOUTH]);
    if (!CLessonProgram::mStart(range + "F") || !CLessonProgram::mStartSibling(kUpdaterName, {}, kUpdaterFailedId))
        return;
    doc.mStore().mWriteInt("Control", "QEL is not running", 1);
    mPostCommand(NCmd::AppExit);
}
