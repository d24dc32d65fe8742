#pragma once

// The game settings the document owns for the whole run: what kind of game
// runs and how its deals are made, who sits where, how it is scored, and
// which pair profile each partnership uses.
//
// The stored settings live in section "TolvaneGameData" of the program's
// settings store, under the value names of the string table (5511..5521,
// 8099..8102); they are loaded when the settings are built and saved when
// they are destroyed if the user asked for settings to be saved on exit.
// The pair profiles themselves live in their own files.

#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "platform/SettingsStore.h"
#include "settings/DealSource.h"
#include "settings/PairProfile.h"
#include "settings/PairProfileFiles.h"
#include "settings/StoredValues.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CGameSettings {
public:
    // Game kinds.
    static constexpr int kNoGame = 0;
    static constexpr int kGeneratedDeals = 2;
    static constexpr int kNormalGame = 3;
    static constexpr int kOnlineGame = 4;
    static constexpr int kMatchGame = 5;
    static constexpr int kTournamentGame = 6;
    static constexpr int kPplGame = 7;
    static constexpr int kConventionPractice = 8;

    // Builds the settings, seeds the random generator from the clock and
    // loads the store, which outlives the settings.
    explicit CGameSettings(CSettingsStore& store);
    // The same with the generator seeded from the given seconds.
    CGameSettings(CSettingsStore& store, std::uint32_t timeSeconds);
    // Saves when m_SaveOptionsOnExit is set and records the outcome in
    // "error_Saving_data"; a failure is also written to standard error.
    ~CGameSettings();
    // The same save, now (a program that must end at once).
    void mSaveOnExit();

    CGameSettings(const CGameSettings&) = delete;
    CGameSettings& operator=(const CGameSettings&) = delete;

    // Mode and game kind 0, both profiles cleared, then the store loaded;
    // a stored list of practice or generated deals as the deal source is
    // read as deals by number (see the definition).
    void mInitFromRegistry();
    // A value that is no number, or lies outside its field's range, takes
    // its default (written back to the store) and is noted for
    // mTakeResets.
    void mLoadFromRegistry();
    // The values the loads put back to their defaults since the last take.
    std::vector<TSettingReset> mTakeResets();
    // True only when every value was written.
    bool mSaveToRegistry();
    void mSetDefaults();

    // The deal source's kind for the deal-source type: 0 for 0, 2, 3 and 4
    // for themselves, 5 for 7, 1 for any other; with new-style numbers on a
    // kind other than 0 becomes its new-style twin (+6) and the old-style
    // start number 0.
    void mSetDealSourceKind(int dealSourceType);

    bool mIsNormalGame() const { return m_gameKind == kNormalGame; }
    // The table's scoring kind for the scoring method the user chose: 2
    // duplicate (methods 0 and 2), 1 rubber (1 and 3), else 4.
    static int mScoringKindFor(int scoringMethod);
    bool mIsOnlineGame() const { return m_gameKind == kOnlineGame; }
    bool mIsMatchGame() const { return m_gameKind == kMatchGame; }
    bool mIsTournamentGame() const { return m_gameKind == kTournamentGame; }
    bool mIsPplGame() const { return m_gameKind == kPplGame; }
    bool mIsConventionPractice() const { return m_gameKind == kConventionPractice; }

    const CSettingsStore& mStore() const { return m_store; }

    // The game section of an option set (settings/OptionSetFile.h) into
    // these settings; nothing changes when it cannot be read.
    TProfileFileResult mReadOptionsFile(const std::filesystem::path& file);

    // Pair-profile and level files (settings/PairProfileFiles.h) under the
    // program folder, read into and written from the caller's working
    // profile. A level file that is missing takes the other partnership's
    // levels from m_profiles.
    void mSetProgramDirectory(const std::filesystem::path& programDirectory);
    TProfileFileResult mReadPairProfile(std::string_view name, int partnership, CPairProfile& working) const;
    TProfileFileResult mWritePairProfile(std::string_view name, const CPairProfile& working) const;
    TProfileFileResult mWriteLevelFile(std::string_view name, int partnership, const CPairProfile& working) const;
    const CPairProfileFiles& mProfileFiles() const { return m_profileFiles; }

    // 0 opening screen, 1 practice chosen there, 2 a game set up, 3 its
    // auction begun.
    int m_mode = 0;
    int m_gameKind = kNoGame;
    CFixedLenVecPlayer4<bool> m_PlayerType; // a human plays the seat
    CFixedLenVecPartnership2<CPairProfile> m_profiles; // North-South, East-West
    std::string m_nsProfileName; // profile file names without folder and extension
    std::string m_ewProfileName;
    bool m_tournamentMode = false;
    bool m_tournamentPlay = false; // tournament mode in force for this game
    bool m_onlineSimulation = false;
    TPlayer m_onlineMySeat = NOBODY;
    // 0 deals handed to the table; 2, 3, 4 point ranges; 7 the shape
    // filter; any other plain numbered deals.
    int m_dealSourceType = 6;
    // The deal sources dealt elsewhere than from the table's own numbers:
    // the hands the user enters, the document's list of practice or
    // generated deals; and the default, deals by number.
    static constexpr int kEnteredDeals = 0;
    static constexpr int kListedDeals = 5;
    static constexpr int kDealsByNumber = 6;
    CDealSource m_dealSource{0};
    int m_PreferredDealer = 0;   // 0..4
    int m_PreferredBestHand = 0; // 0..6
    int m_ScoringMethod = 0;     // as the user chose it
    int m_scoringKind = 2;       // the table's: 2 duplicate, 1 rubber, 4 otherwise
    bool m_SaveOptionsOnExit = true;
    std::uint32_t m_randomState = 0; // the program's generator for start numbers
    bool m_newStyleDealNumbers = false;
    // The display language: 1 names a card's suit in the singular ("A of
    // Spade"); nothing but the constructor sets it.
    int m_language = 0;

private:
    void mClearProfiles();
    // The old-style start number from the generator (1 for a 0), or with
    // new-style numbers a random new-style one.
    void mDrawStartNumber();

    CSettingsStore& m_store;
    std::string m_saveError; // why the last save failed first
    CPairProfileFiles m_profileFiles;
    std::vector<TSettingReset> m_resets;
};
