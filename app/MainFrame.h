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

#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "model/VectorOfDigits.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/SettingsSaveFailure.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Help.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CAuctionDlg;
class CPPLEnterDlg;
class CChatBar;
class COnlineSession;
class CWaitingForPlayersDlg;
struct TOnlineLobby;
class CAuctionInterpDlg;
class CAuctionRecordDlg;
class CPlayRecordDlg;
class CLastTrickDlg;
class CMessageDlg;
class CDealCompleteDlg;
class CTolvane15Doc;
class CTolvaneView;
class CGuiSettings;
struct TContract;
struct TMessageBoxRequest;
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
    // kept. Any value stored as -1 leaves the placement to the system; a
    // size no window of the program can have (below) leaves the rectangle
    // to it.
    static TFramePlacement mPlacementFromSettings(const CGuiSettings& gui, const TRect& workArea);
    // Whether the rectangle is one the window can have: narrower than 100
    // or lower than 50 pixels is a passing size the window system reports
    // while it maps the window (the menu bar alone is wider), never one the
    // user gave it.
    static bool mIsWindowSize(const TRect& rect);
    // Shows the window and sets g_pMainFrame.
    void ActivateFrame();

    // Fills the status bar from the table; with a given text only pane 0
    // changes, to that text.
    void mUpdateStatusBar(bool givenText, const std::string& text);
    // The status bar's panes, each with every text it can show.
    static std::vector<TStatusPane> mStatusBarPanes();
    // The card chosen from the keyboard is forgotten.
    void mClearKeyboardSelection();
    // The commands that waited for the engine's work run now.
    void mRunDeferredCommands();
    // Closes the window as its close box does, after the current handler.
    void mRequestClose();
    // A program ending at once, without the end of its game (the engine
    // still works): the game settings the running game changed for its own
    // use are put back, so that they are not saved as the user's.
    void mPutBackGameSettingsAtOnce();
    // A command is enabled by its update handler (none: disabled).
    bool mIsCommandEnabled(int id) { return mQueryCommand(id).m_enabled; }
    // The command has an update handler of its own.
    bool mHasUpdateRule(int id) const { return m_updateRules.count(id) != 0; }
    // Dialogs that open over the table centre on the table part of the
    // window.
    std::optional<TTableArea> mTableArea() const override;

    // The clock by whose seconds the practice dialog refreshes its counters
    // (tests hand in their own).
    void mSetPracticeClock(const CClock& clock) { m_practiceClock = &clock; }
    // What the start told of settings that cannot be saved, so that the
    // close does not tell it again.
    CSettingsSaveFailureNotice& mSettingsFailureNotice() { return m_settingsFailureNotice; }

    int m_selectedSuit = 5;
    int m_selectedRank = -1;
    // The practice request of the command line or of a second start, -1
    // none; the categories of the running set.
    int m_practiceRequest = -1;
    int m_practiceMask = 0;
    bool m_newSetPending = true;
    // The board of a Chicago Rubber game just scored was passed out: it is
    // dealt again, by the same dealer at the same vulnerability, and the
    // board count does not move on.
    bool m_redealFourDealBoard = false;
    // A practice request handed over by a later start (QEL's, a second
    // DRAV's). It is taken up only when no window of the program has a run
    // open (no dialog, message box, file dialog or sheet): until then it
    // waits, told in the status bar, and a later request takes its place.
    // Then a game that stands (a practice chosen included) is asked about,
    // No the default; without one the practice sheet opens.
    void mPracticeRequested(int request);
    bool mRequestWaits() const { return m_waitingRequest.has_value(); }
    static constexpr const char* kRequestWaitsText =
        "A lesson book asks for a practice: it opens when this window is closed";
    // A game is at the table or being set up, or a practice has been
    // chosen.
    bool mGameStands() const;
    // The bidding box while a deal is bid.
    std::unique_ptr<CAuctionDlg> m_pAuctionDlg;
    // The auction interpretation window once it has been opened; hidden,
    // not destroyed, when the user closes it.
    std::unique_ptr<CAuctionInterpDlg> m_pAuctionInterpDlg;
    // The last-trick window once it has been opened; the Deal Complete
    // dialog hides it, the end of a game closes it.
    std::unique_ptr<CLastTrickDlg> m_pLastTrickDlg;
    // The reviews of the bidding and of the play while open: a second
    // review replaces its window; both close at every new deal and at the
    // end of the game.
    std::unique_ptr<CAuctionRecordDlg> m_pReviewBiddingWnd;
    std::unique_ptr<CPlayRecordDlg> m_pReviewPlayWnd;
    void mCloseReviewWindows();
    // The chat bar and the waiting window of an online table while its
    // session runs.
    std::unique_ptr<CChatBar> m_pChatBar;
    std::unique_ptr<CWaitingForPlayersDlg> m_pWaitingDlg;
    // The other player the online table has waited for a while for a call
    // or card (see mOnlineAwaited), told in the column beside the table;
    // empty while it waits for nobody.
    std::string m_awaitedShown;
    // The online session's timer: its connection's work and one received
    // message a tick.
    static constexpr int kOnlineTimer = 1;
    static constexpr int kOnlineTimerMs = 50;
    // The online table's message that closes by itself ends at this
    // timer.
    static constexpr int kTimedMessageTimer = 2;
    // The document's online session, or null.
    COnlineSession* mOnlineSession() const;
    // The waiting window shows what the session waits for, or goes; the
    // view's painting calls it.
    void mFollowOnlinePhase();
    // What the lobby panel shows of the session.
    TOnlineLobby mOnlineLobby() const;
    // The chat bar at the bottom of the table's window, the waiting window
    // in the main window's corner.
    void mPlaceOnlineWindows();
    // A message box a window of the deal opens (app/DealBox.h, the only way
    // those windows open one during a game): one of the deal's boxes, whose
    // answer comes back only while the window, the deal on the table, the
    // online session (still connected) and the game are all as they were
    // when it opened. What waited for the deal's boxes runs once the
    // handler that opened it has returned, never under it: the window may
    // be the one that goes.
    std::optional<int> mDealWindowBox(CWindowBase& window, const TMessageBoxRequest& request);

    // The bidding of a dealt deal starts. In ordinary play the Start Bidding
    // dialog asks how: bid for the contract with the bidding box, specify
    // the contract (and the lead) and play, turn the hands, go on to the
    // next deal, or abandon the game; everywhere else the deal is bid for
    // the contract at once. A practice deal first sets how many of the
    // user's turns the program bids before the judging starts.
    void mStartBidding();
    // The play of a deal whose contract is known starts: a human South
    // dummy to a computer North plays North's cards from the South seat
    // (the table turns, after a message), then the view's game timers run.
    void mStartCardPlay();
    // Creates the bidding box if needed and shows it; "Error creating BidBar
    // dialog!" when its window cannot be made.
    void mShowBiddingBox();
    // The bidding box and the auction interpretation window go.
    void mDestroyBiddingBox();
    // The end of entering a saved deal's bidding or play (the PPL Enter
    // window's button): the bidding box closes or the play stops, and PPL
    // Main opens again; outside the auction and the play nothing happens.
    void mStopGameForPpl();
    // A game command's start: the game kind at the table in the given mode,
    // the whole table repainted, the document changed.
    void mEnterGame(int gameKind, int mode = 2);
    // The choices of the Start Bidding dialog.
    void mRotateHands();
    void mSpecifyContract();
    void mSpecifyContract(const TContract& proposal);
    // DRAV runs for a practice request of QEL, and QEL is running.
    bool mRunsForRunningQel() const;
    // A new-style start number from three draws of the program's generator:
    // the first (folded back when too large), then the third, then the
    // second, run together.
    static CVectorOfDigits mNewStyleStartNumber(int a, int b, int c);
    // The help book at the topics the context asks for (app/HelpTopics.h),
    // with the game settings' mode: F1 in a dialog comes here.
    void WinHelp(unsigned context) override;

protected:
    // The window closes (its close box, Exit, the end of the program); at
    // an online table it first asks, unless the program is told to end.
    void OnClose() override;
    void OnMove(int x, int y) override;
    void OnTimer(int id) override;
    void OnSize(int cx, int cy) override;
    bool OnCommand(int id, int notification) override;
    // During an auction the bidding box takes the keys first; during the
    // play the person to act picks and plays a card with them.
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
    // While windows of the deal run (Deal Complete, a score sheet, the
    // window at the end of the auction, the table's questions) an online
    // table is left at once, and the rest waits: those windows close, and
    // the game ends once their runs have returned, since the code that runs
    // them goes on with the table and the session when they do.
    void OnEndGame();
    // The game ends now, whatever runs (the window closes, a practice
    // request replaces the game).
    void mEndGameNow();
    void OnHint();
    void OnUpdateHint(CCmdUI& ui);
    // 32812: asks, then ends the game; disabled while DRAV runs for a
    // running QEL.
    void OnReturnToMainMenu();
    void OnUpdateReturnToMainMenu(CCmdUI& ui);
    // The question Return To Main Menu asks about the game being left:
    // true for Yes. At an online table No is its default button (keys
    // typed for another window must not leave the table), and asked from
    // a window of the deal it is the deal's own (mDealMessageBox), shown
    // over that window. While it is up an online table takes no message and
    // deals no next deal: after No the table goes on with what came.
    bool mConfirmLeavingGame(bool fromDealWindow = false, CWindowBase* owner = nullptr);
    // Escape and the close box of a window whose end leaves the game (its
    // Cancel, or the close of a window without one) ask that question
    // first; No keeps the window as it was. Its buttons ask nothing.
    void mAskBeforeLeaving(CDialogBase& window);
    // 32775 to 32778: each command toggles the user's choice of the seats it
    // names; Show Current Player shows the person to act, or hides him.
    void OnShowAll();
    void OnShowEastWest();
    void OnShowNorthSouth();
    void OnShowCurrentPlayer();
    void mToggleShownHands(std::initializer_list<TPlayer> seats);
    // Checked when exactly North-South as north says and East-West as east
    // says are on show.
    void mUpdateShowHands(CCmdUI& ui, bool north, bool east);
    void OnUpdateShowCurrentPlayer(CCmdUI& ui);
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
    // 32830: the sheet of practice choices, then the practice dialog, then
    // the table with the practice messages, and 32783. Asked for again while
    // the sheet or the dialog is open, it runs once they are closed.
    void OnStartConventionPractice();
    void mRunPracticeStart();
    // The game settings a convention practice sets for its own deals, as
    // they stood before it; the end of the practice (also at exit) puts them
    // back, so that ordinary play deals and scores as the user chose.
    struct TSettingsBeforePractice {
        int m_dealSourceType = 0;
        int m_dealSourceKind = 0;
        bool m_newStyleDealNumbers = false;
        int m_scoringKind = 0;
        CFixedLenVecPlayer4<bool> m_playerTypes;
        int m_preferredDealer = 0;
        int m_preferredBestHand = 0;
        bool m_onlineSimulation = false;
    };
    std::optional<TSettingsBeforePractice> m_settingsBeforePractice;
    void mKeepSettingsBeforePractice();
    void mRestoreSettingsBeforePractice();
    // The North-South profile written as "DRAV_Profile".
    void mWriteDefaultProfile();
    // 32783: the next deal of the practice set, or the end of the set; in
    // ordinary play the next deal of the deal source, the duplicate replay
    // or the next board of a four-deal game.
    void OnAdvanceToNextDeal();
    void mAdvanceOrdinaryGame();
    // The duplicate replay of the deal at the second table, the computer
    // playing all four seats; with m_DRInvisible it runs out of sight and
    // the deal is scored.
    void mStartDuplicateReplay();
    void mRunInvisibleReplay();
    // A four-deal game: the next board's number and header, false (after
    // the closing message) once the fourth board is over.
    bool mDealFourDealBoard();
    // The board dealt again with the dealer and vulnerability of its place
    // in the four-deal game.
    void mRedealFourDealBoard();
    // "Deal Number" or "New Style Deal Number" by the numbering style of the
    // game settings; the deal at the table is the one chosen when it ends
    // with IDOK. Escape and the close box ask before they leave the game
    // when `asking`.
    int mRunDealNumberDialog(bool asking = false);
    // Enter Hand, then the dealer and the vulnerability, and the entered
    // hands dealt at the table; false (the opening screen posted) when the
    // user cancelled.
    bool mDealEnteredHands(bool fourDealGame);
    // 32813 "Vizozu Match": a new match (Match Options) or a saved one
    // (its file, then the next player's name) on a table where only South
    // is a person; its first board follows.
    void OnVizozuMatch();
    // The table of a match from the game settings (saved first, put back by
    // the end of the game); false when it cannot be built.
    bool mSetUpMatchTable();
    // Deals the match's first deal, numbered by the game settings' style.
    void mDealMatchStart();
    // Asks the next player's name and deals that player the match's first
    // deal (kAdded). Its Cancel goes back to the window before it (kBack);
    // its Escape and close box leave the match, asked first (kLeft, the
    // opening screen posted).
    enum class ENamed { kAdded, kBack, kLeft };
    ENamed mAddNamedMatchPlayer();
    // Header lines 0, 1 and 3: the title, the current player, the scoring.
    void mSetMatchHeader();
    // 32783 in a match: the board's header line; the deal is on the table.
    void mShowMatchBoard();
    // 32784 in a match: the scored board recorded, then the sheet and what
    // follows it.
    void mRecordMatchBoard();
    // After a board: the score sheet, then the next board or, once the
    // player has played them all, the Vizozu Match dialog.
    void mContinueMatchAfterBoard();
    // The computer replays every board at once, thinking at no level, while
    // the interface is busy; a refused command or 400 runs without a board
    // recorded stop it ("The computer's replay stopped.").
    void mMatchBatchReplay();
    // The computer replays the match's boards on the table, South its own:
    // the windows that wait for the user at the end of an auction and of a
    // deal are answered for it as a computer seat would.
    bool mComputerReplaysMatch();
    // After the convention card in a match between runs: the partnership's
    // profile goes to the table at once.
    void mInstallMatchProfile(int partnership);
    // 32831 "Vizozu Tournaments...": a tournament and one of its sessions
    // chosen, the session's results and progress read, and its next board.
    void OnVizozuTournaments();
    // The next board of the tournament session from its deal file.
    void mAdvanceTournamentBoard();
    // The board just played scored against the other tables and shown;
    // OK goes on to the next board.
    void mScoreTournamentBoard();
    // A new deal's settings, and the table past the last deal and ready for
    // the next: the deals of a set follow.
    void mLeaveDealForNext();
    // The deal just practised is the last of the set: the next deal asked
    // for ends the set.
    bool mPracticeSetEnds() const;
    // 32827 "Deal &Generator...": the deal generator, then the table plays
    // its deals (game kind 2); Exit goes back to the opening screen.
    void OnGeneratedDeals();
    // The practice-deal list emptied and filled from a generated-deal file
    // the user chooses; false when none was chosen, it could not be opened
    // ("Error opening file!") or it gave no deal.
    bool mReadGeneratedDeals();
    // The table plays the practice-deal list as generated deals: the deal
    // generator's game (kind 2), or ordinary play (kind 3) from a
    // generated-deal file.
    bool mPlaysGeneratedDeals() const;
    // The next deal of the list, from its end; at its end "No more generated
    // deals!" and the opening screen. Ordinary play first fills an empty
    // list from a file.
    void mAdvanceGeneratedDeal();
    // The personal play library (app/FramePPL.cpp). 32820: PPL Main over
    // the deal record put on the table again, and what its buttons ask:
    // saving, entering the hands, the bidding or the play, the footnotes
    // and the last critical trick; each step comes back to PPL Main.
    void OnPplMain();
    // Deal Complete's "Save Deal in PPL" leaves the game's deal waiting,
    // played and still to be scored: the editor saves it and goes back to
    // Deal Complete (mBackToDealComplete), the game on.
    bool mPplDealWaits() const;
    void mBackToDealComplete();
    // PPL Main's Save; a save not made brings PPL Main back with its
    // editing buttons as they were (greyed when `editingLocked`).
    void mSavePplDeal(bool editingLocked);
    void mEnterPplBidding();
    void mEnterPplPlay();
    // Bidding Footnote and Last Critical Trick, then PPL Main again, with
    // its editing buttons as they were (greyed when `editingLocked`).
    void mEditPplFootnotes(bool editingLocked);
    void mEditPplLastCriticalTrick(bool editingLocked);
    // The PPL Enter window beside the table while a bidding or a play is
    // entered, made when there is none; closed and deleted.
    void mShowPplEnterWindow();
    void mClosePplEnterWindow();
    // 32821: a saved-deal or PBN file chosen, a deal of it picked in the
    // Deals List and played; 32822: another deal of the same file.
    void OnOpenPplOrPbn();
    void OnNextDealFromFile();
    // The deal the Deals List left in the record, played as recorded or
    // afresh; opened: by 32821 (the recorded cards are taken back),
    // else by 32822 (the contract is given again).
    void mPlayDealFromFile(bool opened);
    // 32771 "Play Vizozu": an ordinary game at the table, and its first deal.
    void OnPlayVizozu();
    // 32771, 32830: only before a game is set up.
    void OnUpdateGameStart(CCmdUI& ui);
    // 32781: the deal again from its first call.
    void OnReplayDeal();
    // 32782: the computer plays the rest of the deal, pausing after each
    // trick when the user asks for that.
    void OnAutoplay();
    void OnUpdateAutoplay(CCmdUI& ui);
    // 32824: the Deal Complete dialog and what its answer asks for. At an
    // online table its Return to Main Menu (and Escape) asks, as Return To
    // Main Menu does, before the table is left; No shows it again.
    void OnDealComplete();
    // The windows of the deal on the table while they run (Deal Complete,
    // the score sheet, the window at the end of the auction, the claim, a
    // partner's news): at an online table the next deal can come, the deal
    // be skipped or the game end while one is open. Runs the window
    // modally; its result, or kClosedByNextDeal when the table closed it
    // first (the next deal, the end of the game, the auction taken back
    // under the window at its end): its caller then leaves the table as it
    // is.
    static constexpr int kClosedByNextDeal = 0;
    int mRunDealWindow(CDialogBase& window);
    // Deal Complete runs: the commands that carry the deal on wait for it.
    bool mDealCompleteUp() const;
    // A message box about the deal on the table (the online table's news
    // and questions, the question before skipping it or, from its windows,
    // before leaving): the next deal closes it as its close box does. It
    // runs as a window of the deal does (mAfterDealWindows waits for it).
    static constexpr int kDealMessageBoxes = 1;
    // Of the deal too, in groups of their own: the online table's questions
    // about a request (which close when the request is decided elsewhere),
    // and its messages that close by themselves.
    static constexpr int kRequestQuestionBoxes = 2;
    static constexpr int kTimedDealMessageBoxes = 3;
    // The online table's news the user need not answer (an approval told,
    // a player gone): it never holds the table. It closes when the table
    // moves on under it (news of a departure, a request, a result or the
    // next deal waits to be shown; the deal's end) and Deal Complete never
    // opens over it.
    static constexpr int kNewsBoxes = 4;
    int mDealMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                        CWindowBase* owner = nullptr, int group = kDealMessageBoxes);
    // The last deal's windows close as the next deal starts: the reviews,
    // the deal's message boxes and the running windows of the deal, which
    // end without an answer unless the user has given one. What the user
    // opened himself (a file, print or page set-up dialog, a message box of
    // his own) stays open. True when a window or message box of the deal
    // was running: it goes only once the handler that runs it returns.
    bool mCloseLastDealWindows();
    // The work runs once no window or message box of the deal runs any
    // more: at once, or right after the last of them has returned.
    void mAfterDealWindows(std::function<void()> work);
    // A run of a window or message box of the deal has returned: once none
    // runs, what waited for them runs.
    void mDealRunEnded();
    // The window at the end of the auction, while it runs (and, asked, one
    // already ended whose run has not returned yet).
    CDialogBase* mEndOfAuctionWindow(bool ended = false) const;
    // 32784: the deal is scored, the score sheet shown, and the next deal
    // (or the replay) follows.
    void OnScoreThisDeal();
    // The printing and score commands (app/FramePrint.cpp): the view
    // printed (57607 to 57609), the page set-up (57606), the deal's
    // information (32854), the hands of a set of deals (32856), the score
    // sheet of the scoring in force (32803) and a saved score loaded
    // (32864).
    void mRegisterPrintCommands();
    void OnPrintDealInfo();
    void OnPrintSetOfHands();
    void OnScoreSheet();
    void OnUpdateScoreSheet(CCmdUI& ui);
    void OnLoadScore();
    // The sheet of the scoring kind (1 rubber, 2 duplicate), modal; its
    // result, IDCANCEL for any other kind. After a deal is scored its
    // Escape and close box leave the game, and ask first (`afterDeal`).
    int mShowScoreSheet(int scoringKind, bool afterDeal = false);
    // The thinking-time levels m_DRImmediate took away for the replay are
    // given back to both partnerships at the table.
    void mRestoreReplayLevels();
    // Installs a partnership's profile of the game settings at the table.
    void mInstallProfile(int partnership);
    // 32780: the feedback window and what its answer asks for.
    void OnDealFinished();
    // QEL takes over; false, after the user was told, when it could not be
    // started.
    bool mHandOverToQel();
    // The option-set and settings commands (app/FrameOptions.cpp): reset to
    // the factory defaults (32788), load (32786) and save (32785) an option
    // set, save on exit (32789), announce hints (32879) and bids (32880).
    void mRegisterOptionCommands();
    // The convention card and profile wizard of a partnership.
    void mRegisterProfileCommands();
    void OnUpdatePairProfile(CCmdUI& ui);
    void mRunConventionCard(int partnership);
    void OnResetToDefaults();
    void OnLoadOptions();
    void OnSaveOptions();
    void OnAutosaveOptions();
    void OnAnnounceHints();
    void OnAnnounceBids();
    // A switch of the display settings flipped and its new value stored at
    // once under the value name of the string.
    void mToggleStoredSwitch(bool& displaySwitch, int valueNameId);
    // After the settings went back to their defaults: a partnership's
    // profile read again by its name in the game settings and handed to the
    // game settings and the table, its thinking levels and double-dummy
    // play at 0 and its level file written with them.
    void mRereadProfileClearingLevels(int partnership);
    // The partnership's profile of the game settings handed to the table,
    // when there is one.
    void mGiveProfileToTable(int partnership);
    // The bidding and play commands (app/FramePlayCommands.cpp).
    void mRegisterPlayCommands();
    // 32799: calls and cards are taken back until the last one a person
    // made is undone; the bidding box comes back for an auction.
    void OnTakeBack();
    void OnUpdateTakeBack(CCmdUI& ui);
    // 32808: the call or card recorded at the position is made again for
    // the person to act.
    void OnForward();
    void OnUpdateForward(CCmdUI& ui);
    void OnForceBid();
    void OnUpdateForceBid(CCmdUI& ui);
    void OnForcePlay();
    void OnUpdateForcePlay(CCmdUI& ui);
    void OnAutobid();
    void OnUpdateAutobid(CCmdUI& ui);
    // 32807: the tricks the side to act takes from here are worked out on
    // the engine's thread, then the user is asked whether to claim them.
    void OnClaim();
    void OnUpdateClaim(CCmdUI& ui);
    void mAskToClaim(int tricks, int partnership);
    // 32811: asks, then the deal is skipped and the next one dealt.
    void OnNextDeal();
    void OnUpdateNextDeal(CCmdUI& ui);
    void OnReviewBidding();
    void OnReviewPlay();
    // A review window beside the trick (the bidding on its left, the play
    // on its right, where there is room), clear of the other review window.
    void mPlaceReviewWindow(CDialogBase& window, bool leftFirst);
    void OnUpdateReview(CCmdUI& ui);
    void OnCommentary();
    void OnUpdateCommentary(CCmdUI& ui);
    // The card-face and colour commands (app/FrameView.cpp).
    void mRegisterViewCommands();
    void mSetCardFaces(int style);
    void mUpdateCardFaces(CCmdUI& ui, int style);
    void mChooseColour(int& setting, bool cardBack);
    // The keys of the card play (app/FrameKeyboardPlay.cpp); true when the
    // key was used.
    bool mKeyboardCardPlay(int key);
    // The analysis commands and the other small ones (app/FrameAnalysis.cpp):
    // the double-dummy search (32865) and the par contract (32866), both
    // in the given phases while a person plays some seat; the last trick
    // (32855); the deal number copied (32868); the check for updates
    // (32859), never offered, which runs an updater beside the program when
    // there is one.
    void mRegisterAnalysisCommands();
    void OnUpdateAnalysis(CCmdUI& ui, int firstPhase, int lastPhase);
    void OnDoubleDummySearch();
    void OnParContract();
    void OnLastTrick();
    void OnCopyNewDealNumber();
    void OnCheckForUpdates();
    // Online play (app/FrameOnline.cpp): File > Play Online..., the
    // session's connection on the event loop, its windows and its end.
    class COnlineHost;
    void mRegisterOnlineCommands();
    // The user is dummy to a person at an online table: the take-back,
    // hint, claim and next-deal commands wait.
    bool mUserIsOnlineDummy() const;
    // The take-back, claim and next-deal requests of an online table wait:
    // the user is dummy to a person, or the table waits (for the others'
    // ready, a deal number, the approval of a request).
    bool mOnlineRequestsWait() const;
    // The online session's count of the deals begun and left (0 offline):
    // a window of a deal that finds another count when it returns was about
    // a deal gone.
    std::uint64_t mDealOnTable() const;
    void OnPlayOnline();
    // The waiting window's Cancel: the user's own open request is
    // withdrawn, and he is told so as the others are.
    void mWithdrawOwnRequest();
    // The message waiting first at the session tells the table's next step
    // (the next deal, a request or its result, a player gone): news still
    // up gives way to it.
    static bool mNewsGivesWay(const COnlineSession& session);
    // What has arrived closes what must give way to it: the news up, and
    // the questions of a table gone. Run on every tick of the online timer
    // and on every arrival (a box the timer's handler opened holds the
    // timer).
    void mGiveWayToArrivals(const COnlineSession& session);
    void mWatchOnlineInput();
    void mCloseOnlineWindows();
    // The session ends (32779 and the window's close): its windows go and
    // the settings it changed come back.
    void mEndOnlineSession();
    // The bidding box shows again after a take-back into the auction.
    void mResumeAuction();
    // The host's computers played the duplicate replay out of sight: its
    // contract and tricks go to the guests.
    void mSendOnlineContract();
    // The other player whose call or card this table waits for ("Hal", or
    // "Hal's table" for the seats the host's computer plays); empty when it
    // waits for nobody elsewhere.
    std::string mOnlineAwaited() const;
    // Times, on the session's timer, how long the table has waited at the
    // same place for another computer's call or card.
    void mCountOnlineWait();
    std::unique_ptr<COnlineHost> m_onlineHost;
    std::vector<int> m_watchedInput;
    int m_waitingShown = 0;
    // The user's own online request waited for answers at the last tick:
    // the bidding box's buttons follow when that changes.
    bool m_onlinePlayHeld = false;
    int m_awaitedPosition = -1;
    int m_awaitedSinceMs = 0;

    // The web pages and the help book (app/FrameHelp.cpp): the File menu's
    // pages, the Help menu, keyword help and F1.
    void mRegisterHelpCommands();
    void mOpenPage(const char* page);
    void mShowHelp(const std::vector<THelpCall>& calls);
    void mKeywordHelp(int keywordId);

    struct TPracticePages;
    bool m_practiceStartRunning = false;
    bool m_practiceStartAgain = false;

    // A practice request waiting (app/FrameGameFlow.cpp): taken up once no
    // window of the program has a run open and the engine is idle.
    std::optional<int> m_waitingRequest;
    bool m_requestWatched = false;
    // The next look at a waiting request, once no window runs; it looks
    // after what the last window's handler posted has run.
    void mWatchWaitingRequest();
    void mTakeUpWaitingRequest();
    // Yes to the question: the game ends as Return To Main Menu ends it,
    // and the practice starts.
    void mReplaceGameWithPractice(int request);

    CTolvane15Doc* m_doc = nullptr;
    CTolvaneView* m_view = nullptr;
    const CClock* m_practiceClock = &CClock::mSteady();
    std::vector<int> m_deferred;
    std::set<int> m_updateRules;
    bool m_closePending = false;
    // The window's rectangle as it was created: stored at the end when the
    // normal rectangle the window system left is no window size.
    TRect m_createdRect;
    // "Duplicate replay in progress ..." while the replay runs out of sight.
    std::unique_ptr<CPPLEnterDlg> m_pPplEnterWnd;
    std::unique_ptr<CMessageDlg> m_pReplayMessage;
    // "The Tolvane is thinking..." while a claim is worked out.
    std::unique_ptr<CMessageDlg> m_pClaimMessage;
    // Set by Deal Complete's "Save Deal in PPL" (mPplDealWaits).
    bool m_pplDealWaits = false;
    // "Performing Analysis of Par Contract. Please wait..." meanwhile.
    std::unique_ptr<CMessageDlg> m_pParMessage;
    // Forward runs (a Forward asked for meanwhile does nothing).
    bool m_forwardRunning = false;
    // The windows of the deal that run, and what waits for their end.
    std::vector<CDialogBase*> m_dealWindows;
    int m_dealBoxesOpen = 0;
    std::vector<std::function<void()>> m_afterDealWindows;
    // The game ends once the deal's windows have returned: the online
    // session takes no more messages meanwhile.
    bool m_gameEnding = false;
    // Deal Complete waits for the deal's boxes to return.
    bool m_dealCompleteWaits = false;
    // The online table's news boxes open now.
    int m_newsBoxesOpen = 0;
    // The user's own question whether to leave the game is up: at an online
    // table nothing starts under it (no message is taken, no next deal
    // dealt); a next deal asked for meanwhile comes after its No.
    int m_leaveQuestionsOpen = 0;
    bool m_nextDealAfterLeaveQuestion = false;
    CSettingsSaveFailureNotice m_settingsFailureNotice;
};
