#pragma once

// The dialog "Deal Generator": the user describes the deals wanted (suit
// lengths, high-card and total points of each seat, a dealer and an auction
// the engine must bid), "&Run" searches the numbered deals for them and
// lists the numbers found, "&Save" writes them to a generated-deal file and
// "&Play" hands them to the table.
//
// The deals found go to the document's practice-deal list, last found
// first (the table plays the list from its end, so in the order found). The
// list is emptied when the dialog is built, at the end of every run (then
// filled again) and by "&Clear All".
//
// A run works in slices of 100 ms from a timer, with a pause between
// slices in which the dialog paints and answers "Stop", Escape and the close
// box (which end the run; the last two close the dialog too, though "E&xit"
// is unavailable during a run). Escape and the close box ask first while
// deals found are not saved: leaving drops them. The counters are written
// only when the whole seconds or the number of deals found change. A
// description no deal can meet is refused before the run.

#include "deals/DealGeneratorFields.h"
#include "platform/Clock.h"
#include "platform/ui/DialogBase.h"

#include <memory>
#include <vector>

class CGeneratorSlices;
class CTolvane15Doc;

class CDealGeneratorDlg final : public CDialogBase {
public:
    static constexpr int IDD = 202;
    // + suit (clubs 0 .. spades 3) + 4 x seat (North 0 .. West 3).
    static constexpr int IDC_MIN_LENGTH = 2355;
    static constexpr int IDC_MAX_LENGTH = 2371;
    // + seat.
    static constexpr int IDC_MIN_HIGH_CARD = 2387;
    static constexpr int IDC_MAX_HIGH_CARD = 2391;
    static constexpr int IDC_MIN_TOTAL = 2395;
    static constexpr int IDC_MAX_TOTAL = 2399;
    // The "length" labels of the spade, heart, diamond and club rows.
    static constexpr int IDC_SPADES_LABEL = 2427;
    static constexpr int IDC_CLUBS_LABEL = 2430;
    static constexpr int IDC_DEALER = 2403;
    static constexpr int IDC_SET_AUCTION = 2404;
    static constexpr int IDC_GRID = 1001;
    static constexpr int IDC_FIRST_SEAT_HEAD = 1002;
    static constexpr int IDC_SEED = 2420;
    static constexpr int IDC_DEALS_TO_FIND = 2421;
    static constexpr int IDC_RUN = 2352;
    static constexpr int IDC_CLEAR_ALL = 2353;
    static constexpr int IDC_NS_PROFILE = 2350;
    static constexpr int IDC_EW_PROFILE = 2351;
    static constexpr int IDC_TIMER = 2422;
    static constexpr int IDC_VALID = 2423;
    static constexpr int IDC_TESTED = 2424;
    static constexpr int IDC_DEAL_LIST = 2425;
    static constexpr int IDC_SAVE = 2354;
    static constexpr int IDC_PLAY = 2426;
    // The commands the Run button posts to the dialog.
    static constexpr int ID_RUN = 32825;
    static constexpr int ID_STOP = 32826;

    // The seconds of a run are read from the clock.
    CDealGeneratorDlg(CTolvane15Doc& doc, CWindowBase* parent = nullptr, const CClock& clock = CClock::mSteady());
    ~CDealGeneratorDlg() override;

    bool mIsRunning() const { return m_running; }
    // A run is under way or ending: its next slice or its end is due.
    bool mHasRun() const { return m_run != nullptr; }
    // Whether the deals found were saved to a generated-deal file.
    bool mSavedDeals() const { return m_savedDeals; }
    // Whether deals found (so far, during a run) are not in a file: leaving
    // drops them.
    bool mHoldsUnsavedDeals() const;

    // Escape during a run ends it and the dialog.
    bool OnKeyDown(int key, unsigned modifiers) override;
    // The deal patterns of the last run (or of the last attempt to run).
    const std::vector<CDealSpec>& mSpecs() const { return m_specs; }
    // The seed the last run started from.
    int mRunSeed() const { return m_runSeed; }
    const std::vector<TCall>& mAuction() const { return m_fields.m_auction; }

    TDealGeneratorFields m_fields;
    // True while the next press of the Run button starts a run.
    bool m_runState = true;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    // Enter presses "&Run".
    void OnOK() override;
    // Escape, the close box and "E&xit": a run stops first.
    void OnCancel() override;
    void OnPaint(CCanvas& canvas) override;
    void OnTimer(int id) override;
    // The close box during a run ends it and the dialog.
    void OnClose() override;

private:
    static CDialogTemplate mBuildTemplate();
    void mPostToSelf(void (CDealGeneratorDlg::*handler)());
    void OnRunButton();
    void OnRun();
    void OnStop();
    void OnClearAll();
    void OnSetAuction();
    void OnSave();
    void OnDealerChanged();
    // The controls a run makes unavailable, made available or not.
    void mEnableIdleControls(bool enabled);
    void mEnableDealControls();
    void mRunSlice();
    void mWriteCounters();
    void mFinishRun();
    void mPostToFrame(int command);

    CTolvane15Doc& m_doc;
    const CClock& m_clock;
    bool m_running = false;
    bool m_savedDeals = false;
    // The deals listed now are those last saved.
    bool m_listSaved = false;
    std::vector<CDealSpec> m_specs;
    // The deal patterns point into the sets: they go after the generator.
    CFixedLenVecPlayer4<CHandConstraintSet> m_constraintSets;
    std::unique_ptr<CGeneratorSlices> m_run;
    int m_runSeed = 0;
};
