#pragma once

// The display settings the document owns for the whole run: how the table
// looks and behaves (window placement, scales, card faces and spacing,
// colours, bars, sounds, pauses, automatic actions, the players' pictures),
// where the program's data lives, and the display state of the current
// deal, above all which of the four hands are shown.
//
// The stored settings live in section "TolvaneGuiData" of the program's
// settings store under their member names; they are loaded when the
// settings are built and saved when they are destroyed if the user asked
// for settings to be saved on exit.
//
// Data paths start from the folder of the running executable. The value
// "Settings" / "Program Directory" of the store is still read (and given its
// final backslash) for what shows it, but nothing is ever found or started
// through it: whatever it says, files come from the real program folder.

#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "model/VectorOfDigits.h"
#include "platform/Geometry.h"
#include "platform/SettingsStore.h"
#include "settings/DisplayState.h"
#include "settings/StoredValues.h"

#include <filesystem>
#include <string>
#include <vector>

class CWindowBase;
struct TProfileFileResult;

// What the back-end measures of the screen at start-up.
struct TScreenMetrics {
    int m_width = 0;  // the whole screen, in pixels
    int m_height = 0;
    int m_workAreaWidth = 0; // the desktop less its panels
    int m_workAreaHeight = 0;
};

class CGuiSettings {
public:
    // Screens narrower than this cannot show the table; start-up refuses
    // them with string 2561 and exit code 1 before the settings are built.
    static constexpr int kMinimumScreenWidth = 750;
    static constexpr int kSmallScreenStringId = 2561;
    static constexpr int kSmallScreenExitCode = 1;
    static bool mIsScreenTooNarrow(int screenWidth) { return screenWidth < kMinimumScreenWidth; }

    // The general scale a screen of that width gets: 4 from 1600 pixels,
    // 3 from 1025, 2 from 801, else 1.
    static int mScaleForScreenWidth(int screenWidth);

    // Builds the settings and loads them from the store, which outlives
    // them. The program folder is the executable's (CPath::mProgramDirectory
    // at start-up).
    CGuiSettings(CSettingsStore& store, const TScreenMetrics& screen, std::filesystem::path programDirectory);
    // Saves when m_SaveOptionsOnExit is set and records the outcome in
    // "error_Saving_data"; a failure is also written to standard error.
    ~CGuiSettings();
    // The same save, now (a program that must end at once).
    void mSaveOnExit();

    CGuiSettings(const CGuiSettings&) = delete;
    CGuiSettings& operator=(const CGuiSettings&) = delete;

    // The document attaches itself once the frame and view exist; until
    // then no table exists and the per-deal reset asks nobody for anything.
    void mAttach(const CDisplayState* state, CDisplayActions* actions);

    // A value that is no number, or lies outside its field's range, takes
    // its default (written back to the store) and is noted for
    // mTakeResets.
    void mLoadFromRegistry();
    // The values the loads put back to their defaults since the last take.
    std::vector<TSettingReset> mTakeResets();
    // True only when every value was written.
    bool mSaveToRegistry();
    void mSetDefaults();
    // The reset at every new deal.
    void mOnNewDeal();
    // Recomputes m_handShown.
    void mUpdateHandVisibility();
    // The table shows every hand whatever the user chooses to see (the end
    // of the play, the duplicate replay, the request to show them all...).
    bool mAllHandsShownAnyway() const;

    const CSettingsStore& mStore() const { return m_store; }

    // The display section of an option set (settings/OptionSetFile.h) into
    // these settings; nothing changes when it cannot be read.
    TProfileFileResult mReadOptionsFile(const std::filesystem::path& file);

    // Stored settings, in the order they are loaded.
    int m_WinSize_cx = 0;
    int m_WinSize_cy = 0;
    int m_WinPos_x = 0;
    int m_WinPos_y = 0;
    int m_WinStatus = 3;
    int m_GeneralScale = 0;
    bool m_ToolbarShowing = true;
    bool m_StatusBarShowing = true;
    int m_CardScale = 0;
    int m_CardFaces = 1;
    int m_CardBackColor = 0x7F7FFF; // colours are 0x00BBGGRR
    int m_CardVerSpacing = 0;
    int m_CardHorSpacing = 0;
    int m_CardVerOverlap = 0;
    int m_CardHorSuitGap = 0;
    int m_TableColor = 0x8000;
    int m_TableTextColor = 0;
    int m_HighlightColor = 0x7FFFFF;
    int m_TableTextColWidth = 100;
    bool m_PauseAfterTrick = true;
    int m_HintDisplay = 0;
    bool m_PplDisplayAuction = false;
    bool m_PplDisplayPlay = false;
    bool m_PplDisplayAllHands = false;
    bool m_SoundGreetings = true;
    bool m_SoundBidsAndPlays = false;
    bool m_SoundHints = true;
    bool m_DRInvisible = false;
    bool m_DRImmediate = false;
    int m_Delay = 0; // ms a computer call or card takes at least
    bool m_AAutoPlayQuick = false;
    bool m_ABidForContract = false;
    bool m_ADoNotRotateHands = false;
    bool m_AAutoPlaySingletons = true;
    bool m_ADoNotDisplayArrow = false;
    bool m_SaveOptionsOnExit = true;
    CFixedLenVecPlayer4<int> m_ProfPictIndex; // the picture of each seat's player
    bool m_tm_matchDisableAlert = false;
    // "Settings" / "Program Directory" as stored, ending with "\"; shown,
    // never used to find files.
    std::string m_storedProgramDirectory;

    // The folder every data path starts from: the executable's.
    std::filesystem::path m_programDirectory;

    // Not stored.
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_workAreaWidth = 0;
    int m_workAreaHeight = 0;
    int m_lineHeight = 13; // text metrics until the table display measures its font
    int m_charWidth = 5;

    // Display state of the current deal.
    CFixedLenVecPlayer4<bool> m_handShown;
    CFixedLenVecPlayer4<bool> m_showHand; // the user asked to see the seat's hand
    bool m_showAllHands = false;
    bool m_changeBidMode = false;  // the bidding box waits for the call to change
    bool m_changePlayMode = false; // the view waits for the card to change
    bool m_showHandsPosted = false;
    bool m_autoplayPauses = false;
    bool m_claimOffered = false; // the computer declarer's claim was offered this deal
    int m_rotation = 0; // quarter turns clockwise, 0..3
    bool m_seatSwapped = false; // the human plays another seat for this deal
    TPlayer m_swappedSeat = NOBODY; // the seat to make human again afterwards
    // What the saved-deal library is doing: among its modes, the hands or
    // the auction and play of a saved deal being entered, and a saved deal
    // being replayed or replayed to its end.
    int m_dealFileMode = 0;
    static constexpr int kEnteringHands = 2;
    static constexpr int kEnteringAuction = 3;
    static constexpr int kReplayingSavedDeal = 5;
    static constexpr int kSavedDealReplayed = 6;
    bool mEnteringSavedDeal() const { return m_dealFileMode == kEnteringHands || m_dealFileMode == kEnteringAuction; }
    bool mReplayingSavedDeal() const
    {
        return m_dealFileMode == kReplayingSavedDeal || m_dealFileMode == kSavedDealReplayed;
    }
    bool m_repaintAll = false;
    CFixedLenVecPlayer4<bool> m_repaintHand;
    bool m_repaintArea1 = false;
    bool m_repaintArea2 = false;
    // Where the table display last drew each hand, its two information
    // areas (area 1 the trick in the middle of the table, area 2 the
    // information column at the right) and every card of the text hands
    // (spades to clubs, aces down; -1 in all four edges after the last
    // card): what the next repaint redraws and what a click hits.
    CFixedLenVecPlayer4<TRect> m_handRects;
    TRect m_area1Rect;
    TRect m_area2Rect;
    CFixedLenVecPlayer4<CFixedLenVec13<TRect>> m_cardRects;
    // The view's client rectangle, stored by the view on every resize.
    TRect m_ClientRect;
    // The table shows the deal being entered in the Enter Hand dialog.
    bool m_ShowEnteredDeal = false;
    CVectorOfDigits m_shownDealNumber;

    // Per-game values of the frame, the view and the deal windows, kept here
    // so they survive between the windows that use them.
    bool m_announceConvention = false; // practice options
    bool m_bidToCompletion = false;
    bool m_bidAsSequences = false;
    int m_autoCallsLeft = 0; // turns of the practice deal the engine still bids for the user
    // A four-deal game: the deal 1..4 being played (0 outside one) and its
    // deal number; the status bar and the table's panel show them.
    int m_dealCounter = 0;
    int m_secondDealCounter = 0;
    int m_pplDealIndex = -1; // the saved-deal record shown, -1 none
    CWindowBase* m_pplFrameWindow = nullptr; // the saved-deal window while open; not owned
    std::string m_pplFilePath; // the deal file opened last
    std::string m_tournamentDealFile; // the boards of the tournament session being played
    std::string m_secondText;
    bool m_analysisDisabled = false;
    int m_frameValue = 0x10000; // kept for the frame; starts at 0x10000

private:
    CSettingsStore& m_store;
    std::string m_saveError; // why the last save failed first
    std::vector<TSettingReset> m_resets;
    const CDisplayState* m_state = nullptr;
    CDisplayActions* m_actions = nullptr;
};
