#pragma once

// DRAV's main window: the menu, the toolbar and the seven-pane status bar,
// the view in its client area, the commands of the menus, toolbar, keys and
// of the requests that windows, dialogs and threads post to it, and the
// window's placement from and back to the display settings.
//
// Every command has a handler and an update handler keyed by its id
// (app/CommandIds.h): the update handler enables it only where it may run.
// While the view runs engine work on a worker thread every command waits:
// update handlers disable them all, and commands posted meanwhile run once
// the work is done.

#include "platform/Geometry.h"
#include "platform/ui/Frame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAuctionDlg;
class CAuctionInterpDlg;
class CTolvane15Doc;
class CTolvaneView;
class CGuiSettings;
class CSettingsStore;

// Where the frame opens: a rectangle and a show state from the stored
// settings, or none for the system's choice.
struct TFramePlacement {
    std::optional<TRect> m_rect;
    EShowState m_showState = EShowState::Normal;
};

class CMainFrame final : public CFrameBase {
public:
    static constexpr int kToolBarId = 59392;
    static constexpr int kStatusBarId = 59393;
    static constexpr int kStatusPaneCount = 7;
    // The largest place the stored position may put the window at.
    static constexpr int kMaxWidth = 1600;
    static constexpr int kMaxHeight = 1200;

    CMainFrame();
    ~CMainFrame() override;

    // The window from the stored placement, its bars, and the view in it.
    bool mCreate(CTolvane15Doc& doc, CTolvaneView& view);
    // The placement the stored settings ask for within the work area. A
    // position that would put the window beyond the work area (or beyond
    // 1600 x 1200) is pulled back so the window lies inside; the size is
    // kept. Any value stored as -1 leaves the placement to the system.
    static TFramePlacement mPlacementFromSettings(const CGuiSettings& gui, const TRect& workArea);
    // Shows the window and sets g_pMainFrame.
    void ActivateFrame();

    // Fills the status bar from the table; with a given text only pane 0
    // changes, to that text.
    void mUpdateStatusBar(bool givenText, const std::string& text);
    // The card chosen from the keyboard is forgotten.
    void mClearKeyboardSelection();
    // The commands that waited for the engine's work run now.
    void mRunDeferredCommands();
    // Closes the window as its close box does, after the current handler.
    void mRequestClose();
    // A command is enabled by its update handler (none: disabled).
    bool mIsCommandEnabled(int id) { return mQueryCommand(id).m_enabled; }
    // Dialogs that open over the table centre on the table part of the
    // window.
    std::optional<TTableArea> mTableArea() const override;

    int m_selectedSuit = 5;
    int m_selectedRank = -1;
    // The practice request of the command line or of a second start, -1
    // none; the categories of the running set.
    int m_practiceRequest = -1;
    int m_practiceMask = 0;
    bool m_newSetPending = true;
    // The bidding box while a deal is bid.
    std::unique_ptr<CAuctionDlg> m_pAuctionDlg;
    // The auction interpretation window once it has been opened; hidden,
    // not destroyed, when the user closes it.
    std::unique_ptr<CAuctionInterpDlg> m_pAuctionInterpDlg;

protected:
    void OnClose() override;
    void OnMove(int x, int y) override;
    void OnSize(int cx, int cy) override;
    bool OnCommand(int id, int notification) override;
    // During an auction the bidding box takes the keys first.
    bool PreTranslateKey(int key, unsigned modifiers) override;

private:
    CTolvane15Doc& mDoc() const { return *m_doc; }
    // Registers a command's handler and its update handler; every update
    // disables the command while the engine works.
    void mCommand(int id, std::function<void()> handler, std::function<void(CCmdUI&)> update);
    void mRegisterCommands();
    bool mIsBusy() const;

    // Handlers built here.
    void OnAppAbout();
    void OnAppExit();
    void OnSet1NTRange();
    void OnUpdateOpeningScreenOnly(CCmdUI& ui);
    // The end of a game (32779): the table, the deal's state and the
    // practice set go, and the opening screen comes back on its main menu.
    void OnEndGame();
    void OnHint();
    void OnUpdateHint(CCmdUI& ui);
    // The auction interpretation window beside the bidding box (32796),
    // the hand evaluation (32798), and the convention reader (32823).
    void OnAuctionInterpretation();
    void OnEvaluateHand();
    void OnLearnConventions();
    // Enabled from the deal's start to the given phase while a person plays
    // some seat.
    void OnUpdateExplanation(CCmdUI& ui, int lastPhase);
    // "&Bidding Flowcharts..." (32818): the engine works out the call for
    // the seat to act (through the busy state), then the chooser and the
    // flowchart window show the flowchart that chose it with the engine's
    // path; OK at the end of the path during the user's auction shows the
    // call as the bidding box's hint. The auction is not changed.
    void OnBiddingFlowcharts();
    // The part of 32818 after the engine's work.
    void mShowFlowcharts();
    // Read About Conventions (32873): the lesson book at the page that
    // teaches the convention practised; DRAV stays open.
    void OnReadAboutConventions();
    // STAND-IN for starting a convention practice (32830) until the practice
    // sheet, the practice deals and the bidding box are built: it says so
    // and goes back to the opening screen.
    void OnStartConventionPracticeStandIn();
    // STAND-IN update handler for every command whose feature is not built
    // yet: it keeps them disabled. Each command leaves this handler when its
    // feature arrives.
    void OnUpdateNotBuiltStandIn(CCmdUI& ui);

    CTolvane15Doc* m_doc = nullptr;
    CTolvaneView* m_view = nullptr;
    std::vector<int> m_deferred;
    bool m_closePending = false;
};
