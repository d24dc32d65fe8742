// The main frame's flowchart browser (32818): the engine's call for the seat
// to act is worked out first, then the chooser and the flowchart window
// show the flowchart that chose it, with the engine's path replayed on it.

#include "app/BiddingFlowchartDlg.h"
#include "app/BiddingFlowchartsDlg.h"
#include "app/Globals.h"
#include "app/MainFrame.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "bidding/ComputeChart.h"
#include "platform/StringTable.h"

namespace {

constexpr int kComputingPathId = 2537;

} // namespace

void CMainFrame::OnBiddingFlowcharts()
{
    CTolvane15Doc& doc = mDoc();
    if (!doc.m_pTableSupervisor || m_view == nullptr || mIsBusy())
        return;
    mUpdateStatusBar(true, CUt::mLoadString(kComputingPathId));
    // The engine chooses the call as it would make it, keeping the name of
    // the flowchart and the answers that led to it; the call is not made.
    const bool started = m_view->mRunWorker(
        [] {
            g_pDoc->m_command.m_verb = CV_HINT_CALL;
            g_pDoc->mRunCommand(false);
        },
        0, [this] { mShowFlowcharts(); });
    if (!started)
        mUpdateStatusBar(false, {});
}

void CMainFrame::mShowFlowcharts()
{
    CTolvane15Doc& doc = mDoc();
    mUpdateStatusBar(false, {});
    if (!doc.m_pTableSupervisor)
        return;
    const CTableSupervisor& table = *doc.m_pTableSupervisor;
    CFlowchartScreen screen(doc.m_pGuiSettings->m_programDirectory / "Flowcharts", CComputeChart::mListCharts());
    const std::string name = table.mGetFlowchartName();
    // Nothing to replay when the engine named no flowchart of the catalogue
    // (nothing computed yet, or its choice failed): the chooser then opens
    // with nothing selected.
    const int engineChart = screen.mFindFlowchart(name);
    if (engineChart >= 0)
        screen.mStartNewPath(engineChart, table.mGetFlowchartPath());

    CBiddingFlowchartsDlg chooser(screen, name, doc.m_phase, this);
    if (chooser.mDoModal() != IDOK || chooser.m_choice < 0 || chooser.m_choice >= screen.mCount())
        return;
    screen.mSetStartLocation(chooser.m_choice);
    const TPlayer seat = table.m_seatToAct;
    const int partnership = seat >= NORTH && seat <= WEST ? seat % 2 : 0;
    CBiddingFlowchartDlg window(screen, TNotrumpRanges::mOf(doc.m_pGameSettings->m_profiles, partnership), this);
    if (window.mDoModal() == IDOK && (doc.m_phase == START_OF_AUCTION || doc.m_phase == DURING_AUCTION))
        OnHint();
}
