#pragma once

// DRAV's one document: it owns the game objects for the whole run (the game
// and display settings with both pair profiles, the deal record, the
// practice deals, the sounds and, while a game runs, the table supervisor)
// and is the one entry through which every change of the game reaches the
// table: callers fill m_command and call mRunCommand.
//
// It has no file of its own; its modified flag only says that something is
// to be repainted, which the view's repaint timer tests and clears.
//
// Threads: the view and the bidding box run commands on a worker thread
// (mRunCommand without the bookkeeping) while the interface thread stays in
// their busy state and leaves the document alone; the bookkeeping before
// and after runs on the interface thread. Every command holds the engine
// lock while the table works on it. A refused command's status is always
// shown on the interface thread.

#include "analysis/TournamentResults.h"
#include "app/TournamentBoardScoreDlg.h"
#include "deals/Match.h"
#include "deals/OnlineSession.h"
#include "deals/PPLDeal.h"
#include "display/DealHost.h"
#include "display/Sounds.h"
#include "model/Card.h"
#include "platform/SettingsStore.h"
#include "practice/PracticeDeal.h"
#include "practice/PracticeStringFile.h"
#include "settings/DisplayState.h"
#include "settings/GameSettings.h"
#include "settings/GuiSettings.h"
#include "table/TableCommand.h"
#include "table/TableSupervisor.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CTolvane15Doc final : public CDisplayState, public CDisplayActions, public CDealHost {
public:
    static constexpr const char* kTitle = "Vizozu Tolvane 16";

    // Builds the settings from the store (which outlives the document), reads
    // both pair profiles and sets g_pDoc.
    CTolvane15Doc(CSettingsStore& store, const TScreenMetrics& screen, std::filesystem::path programDirectory);
    // Deletes the settings (which save themselves when asked to) and clears
    // g_pDoc. The table is deleted by the frame's close first.
    ~CTolvane15Doc() override;
    CTolvane15Doc(const CTolvane15Doc&) = delete;
    CTolvane15Doc& operator=(const CTolvane15Doc&) = delete;

    const std::string& mTitle() const { return m_title; }
    CSettingsStore& mStore() { return m_store; }

    // A new (the only) document: the first repaint tick paints the opening
    // screen.
    bool OnNewDocument();
    // The program never asks to save.
    bool SaveModified() const { return true; }
    bool IsModified() const { return m_modified.load(); }
    void SetModifiedFlag(bool modified = true) { m_modified.store(modified); }

    // A table from the game settings; false (and "Could not construct TS!")
    // when the settings cannot make one. A table that refuses its settings
    // is not kept: the next game builds a new one from the settings then.
    bool mCreateTableSupervisor();
    void mDestroyTableSupervisor();

    // Runs m_command on the table, which must exist. With the bookkeeping
    // (interface thread only) the repaint flags, the status bar, the hands
    // shown, the view's timers and the deal record follow the command.
    void mRunCommand(bool withBookkeeping);
    void mBeforeCommand();
    void mAfterCommand(int verb);
    void mResetDealRecord();
    // Puts the deal record on the table (the table must exist) and follows
    // the table's state; how far the table took it.
    TPPLReplay mReplayDealRecord();
    // The settings from the store again, then both pair profiles; the
    // table is laid out again for its window.
    void mRestoreSettings();
    // What the user is to be told of the values of the settings file that
    // could not be used and were put back to their defaults since the last
    // call; empty when none was.
    std::string mTakeResetSettingsNotice();

    // Queries of the table (none changes anything).
    bool mIsDuplicateReplay() const override;
    // A match past its first board (of more than one), a table, and South
    // not among the table's permanently human seats.
    bool mIsMatchSouthComputer() const override;
    bool mAllSeatsComputer() const;
    // Suit 5 before the first card of the deal and without a table.
    TCard mLastPlayedCard() const;
    // The lowest suit (clubs up) in which the seat holds cards, with its
    // whole holding; for a seat that still holds a card.
    TCard mLastCardOfSeat(TPlayer seat) const;
    int mHumanSeatCount() const;
    // The card that opened the current trick during the play, else {0, 0}.
    TCard mCardLedToTrick() const;
    // The position-th card (from 0) of the seat's hand now, spades to clubs
    // and aces down; suit 5 when the hand has fewer cards.
    TCard mCardAtPosition(TPlayer seat, int position) const;

    // The table only supervises the seats played elsewhere (the game
    // settings' online simulation).
    bool mIsPlayerSupervisor() const { return m_pGameSettings->m_onlineSimulation; }

    // The interface thread (the one that built the document).
    bool mOnInterfaceThread() const { return std::this_thread::get_id() == m_interfaceThread; }

    // CDisplayState
    int mPhase() const override { return m_phase; }
    bool mHasTable() const override { return m_pTableSupervisor != nullptr; }
    bool mIsHuman(TPlayer seat) const override;
    TPlayer mDeclarer() const override;
    bool mIsTrickPauseRunning() const override;
    bool mIsPplGame() const override { return m_pGameSettings->mIsPplGame(); }
    bool mIsMatchGame() const override { return m_pGameSettings->mIsMatchGame(); }
    bool mIsConventionPractice() const override { return m_pGameSettings->mIsConventionPractice(); }
    bool mHasMatch() const override { return m_pMatch != nullptr; }
    bool mIsOnlineConnected() const override { return m_pOnlineSession && m_pOnlineSession->m_connected; }
    TPlayer mOnlineSeat() const override { return mIsOnlineConnected() ? m_pOnlineSession->m_mySeat : NOBODY; }
    bool mOnlineUserPlaysDeclarer() const override;
    std::optional<TRect> mTableRectOnScreen(const TRect& rect) const override;
    std::optional<TRect> mHandRect(TPlayer seat) const override;
    // Where the table draws the seat's hand once it is shown, as mHandRect.
    std::optional<TRect> mShownHandRect(TPlayer seat) const;
    void mSetWindowsOverTable(std::vector<TRect> onScreen) override;

    // "Play for South": the user takes over the declaring side for the
    // play of this deal. The declarer's seat becomes a person's, the
    // defenders a person played become the computer's; what changed is kept
    // so that mGiveBackSeats puts back exactly that.
    void mPlayForSouth();

    // CDisplayActions (and CDealHost)
    void mGiveBackSeats() override;
    // The deal record's commentary becomes the match's deal text.
    void mTakeMatchDealText() override;
    void mCloseDealPopups() override;
    void mSetDefaultSuitOrder() override;
    void mRelayoutView() override;
    void mFreeCardBitmaps() override;

    // CDealHost
    CTableSupervisor* mTable() override { return m_pTableSupervisor.get(); }
    int mGamePhase() const override { return m_phase; }
    CGameSettings& mGameSettings() override { return *m_pGameSettings; }
    CGuiSettings& mGuiSettings() override { return *m_pGuiSettings; }
    CTableCommand& mTableCommand() override { return m_command; }
    int mRunTableCommand(bool withBookkeeping) override;
    void mTableChanged() override { SetModifiedFlag(true); }
    void mPostToFrame(int command) override;
    void mHideLastTrickWindow() override;

    // The table's state after the last command; 0 without a table.
    std::atomic<int> m_phase{0};
    std::unique_ptr<CTableSupervisor> m_pTableSupervisor;
    // The online table this computer hosts or has joined, none offline;
    // the main frame creates it and ends it.
    std::unique_ptr<COnlineSession> m_pOnlineSession;
    // The match being played, from its start (or load) to the end of the
    // game.
    std::unique_ptr<CMatch> m_pMatch;
    // Commands run while the phase was END_OF_DEAL.
    int m_endedDeals = 0;
    std::unique_ptr<CGameSettings> m_pGameSettings;
    std::unique_ptr<CGuiSettings> m_pGuiSettings;
    // The current deal with its history: refreshed from the table after
    // every command run with the bookkeeping during a deal.
    CPPLDeal m_dealRecord;
    // The deal the user types in with Enter Hand, while the dialog is open.
    std::unique_ptr<CDeal> m_pEnteredDeal;
    std::vector<CPracticeDeal> m_practiceDeals;
    // The messages that answer the user's calls, while a practice runs.
    std::unique_ptr<CPracticeStringFile> m_pPracticeStrings;
    TCall m_engineCallForUser = 133;
    CSounds m_sounds;
    std::array<std::string, 4> m_headerTexts;
    // Windows a dialog keeps over the table (Deal Complete's reviews), on
    // the screen.
    std::vector<TRect> m_windowsOverTable;
    // The results of the tournament session being played, none outside one.
    std::unique_ptr<CTournamentResults> m_pTournamentResults;
    // The contracts guessed for the other tables of the board shown.
    TTournamentGuesses m_tournamentGuesses;
    int m_nextVerb = CV_NEXT_DEAL_NORMAL;
    int m_lastStatus = TS_NO_ERROR;
    CTableCommand m_command;
    CPairProfile m_workingProfile;
    std::string m_lastProfileName;
    // A file of the default profile was refused at start-up, or when the
    // settings went back to their defaults: no file of the profile is
    // written over but at the user's word (Set 1NT Range writes the refused
    // files again).
    bool m_profileFileRefused = false;
    // The partnerships (by index) that play the default profile in place of
    // a profile that could not be read: what they hold is no file's.
    std::array<bool, 2> m_playsDefaultProfile{};
    CLevelSettings m_savedLevelsNS;
    CLevelSettings m_savedLevelsEW;
    bool m_firstCardPending = false;
    // The seats "Play for South" made a person's and the computer's for the
    // play of the deal at the table.
    std::array<bool, 4> m_seatsMadeHuman{};
    std::array<bool, 4> m_seatsMadeComputer{};

    // Reads a partnership's profile named in the game settings into the
    // working profile and from there into the game settings. A profile
    // that is refused leaves the partnership's profile as it was (and the
    // working profile with it), and the user is told what is wrong.
    bool mReadProfile(int partnership);
    // After the settings went back to their defaults (which clear both
    // profiles): reads the partnership's profile, and when it is refused
    // the partnership plays the default profile, its files kept as they are.
    bool mReadProfileAfterDefaults(int partnership);

private:
    // The same, with what is wrong added to the refusals, each text once.
    bool mReadProfile(int partnership, std::vector<std::string>& refusals);
    bool mReadProfileAfterDefaults(int partnership, std::vector<std::string>& refusals);
    // The refusals in one message box.
    void mShowProfileRefusals(const std::vector<std::string>& refusals) const;
    // Why the table refused, in a message box on the interface thread.
    void mShowRefusal(int status) const;
    void mRecomputeHandVisibility();

    CSettingsStore& m_store;
    std::string m_title;
    std::atomic<bool> m_modified{false};
    std::thread::id m_interfaceThread;
};
