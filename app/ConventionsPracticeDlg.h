#pragma once

// The dialog "Conventions Practice": "&Generate" reads the practice
// database for the chosen deal types and runs the deal generator, showing
// live counters and the numbers of the deals found; "Stop" ends the
// generation early, keeping what it found. The deals found go, shuffled, to
// the document's practice set; "&Practice" then starts the set.
//
// The generator works in slices of 100 ms from a timer, with a pause
// between slices in which the dialog paints, moves and answers Stop, Escape
// and the close box (the last two end the generation and the dialog, though
// "&Cancel" is unavailable meanwhile). Deal patterns of the database that no
// deal can meet are refused before the generation.

#include "platform/Clock.h"
#include "platform/ui/DialogBase.h"

#include <memory>
#include <string>
#include <vector>

class CGeneratorSlices;
class CPracticeDatabase;
class CTolvane15Doc;

class CConventionsPracticeDlg final : public CDialogBase {
public:
    static constexpr int IDD = 211;
    static constexpr int IDC_DEALS_PER_CONVENTION = 1437;
    static constexpr int IDC_STARTING_SEED = 1436;
    static constexpr int IDC_VALID_DEALS = 1438;
    static constexpr int IDC_ANNOUNCE = 1720;
    static constexpr int IDC_NEAR_MISSES = 1698;
    static constexpr int IDC_TRAP_DEALS = 1699;
    static constexpr int IDC_TESTED = 1701;
    static constexpr int IDC_BID_TO_COMPLETION = 1702;
    static constexpr int IDC_AS_SEQUENCES = 1703;
    static constexpr int IDC_DEAL_LIST = 1700;
    static constexpr int IDC_PRACTICE = 1575;
    // The most deals per convention the generator counts.
    static constexpr int kMaxDealsPerConvention = 32767;

    // The counters are refreshed by the clock's seconds.
    CConventionsPracticeDlg(CTolvane15Doc& doc, CWindowBase* parent = nullptr,
                            const CClock& clock = CClock::mSteady());
    ~CConventionsPracticeDlg() override;

    bool mIsGenerating() const { return m_generating; }
    // A generation is under way or ending: its next slice or its end is due.
    bool mHasRun() const { return m_run != nullptr; }

    // Escape while generating ends the generation and the dialog.
    bool OnKeyDown(int key, unsigned modifiers) override;

    bool m_idle = true;
    bool m_generating = false;
    int m_dealsPerConvention = 8;
    int m_startingSeed = 1;
    int m_validDeals = 0;
    int m_nearMisses = 1;
    int m_announceConvention = 1;
    int m_trapDeals = 0;
    int m_bidToCompletion = 0;
    int m_bidAsSequences = 1;
    bool m_nearMissesAvailable = false;
    bool m_trapDealsAvailable = false;
    std::vector<int> m_dealTypes;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    // "&Generate", or "Stop" while generating.
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(int id) override;
    // The close box while generating ends the generation and the dialog.
    void OnClose() override;

private:
    static CDialogTemplate mBuildTemplate();
    void OnPractice();
    void OnGenerate();
    void OnStop();
    void mPostToSelf(void (CConventionsPracticeDlg::*handler)());
    // One slice of the generation, which sets the timer for the next one.
    void mRunSlice();
    // The message about the database's deal patterns when the deals of a
    // deal type can never all be found, else empty.
    std::string mUnmeetableTypes() const;
    void mWriteCounters();
    void mFinishGeneration();

    CTolvane15Doc& m_doc;
    const CClock& m_clock;
    std::unique_ptr<CPracticeDatabase> m_database;
    // Borrows the database's constraints: goes first.
    std::unique_ptr<CGeneratorSlices> m_run;
};
