/*
 * Keeps the game options in memory and moves them to and from one section of the settings store.
 * Construction seeds the generator, loads the stored values and draws a start number for the
 * deals; destruction passes mSaveToRegistry to a shared exit routine together with
 * m_SaveOptionsOnExit. The new-style flag decides both the deal source's kind and the sort of
 * start number drawn, so it has to be set before either is worked out. Profile files go through
 * m_profileFiles, while the profiles in use stay in m_profiles.
 */
#include "settings/GameSettings.h"

#include "model/Deal.h"
#include "platform/StringTable.h"
#include "settings/NextRandom.h"
#include "settings/SettingsWriter.h"

#include <utility>

#include <ctime>

namespace {

constexpr const char* kSection = "TolvaneGameData";

// Value names in the string table.
constexpr int kPlayerTypeNames[4] = {5511, 5512, 5513, 5514};
constexpr int kTournamentModeName = 5515;
constexpr int kOnlineSimulationName = 5516;
constexpr int kOnlineMySeatName = 5517;
constexpr int kNsProfileNameName = 5519;
constexpr int kEwProfileNameName = 5520;
constexpr int kNewStyleNumbersName = 5521;
constexpr int kDealSourceTypeName = 8099;
constexpr int kPreferredDealerName = 8100;
constexpr int kPreferredBestHandName = 8101;
constexpr int kScoringMethodName = 8102;
constexpr int kErrorSavingName = 8104;
constexpr int kSaveOptionsOnExitName = 8134;
// Unlike the entries above, this string is used as a value: the profile name a partnership gets
// when none is stored.
constexpr int kDefaultProfileName = 8151;

// Draws below 6 * 10^28 until the number is a valid new-style deal number
// (1 .. about 5.36 * 10^28), so every deal can come up; the bound on the
// draws only guards the loop, one draw in ten is refused.
CVectorOfDigits mRandomNewStyleNumber(std::uint32_t& state)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        // The first digit is 0 to 5 and 28 more follow, which gives the bound of 6 * 10^28; small
        // numbers simply carry leading zeros.
        std::string digits(1, static_cast<char>('0' + CUt::mNextRandom(state) % 6));
        for (int i = 1; i < 29; ++i)
            digits += static_cast<char>('0' + CUt::mNextRandom(state) % 10);
        CVectorOfDigits number(digits);
        if (CDeal::mIsValidNewDealNumber(number))
            return number;
    }
    return CVectorOfDigits(1);
}

} // namespace

CGameSettings::CGameSettings(CSettingsStore& store)
    : CGameSettings(store, static_cast<std::uint32_t>(std::time(nullptr)))
{
}

CGameSettings::CGameSettings(CSettingsStore& store, std::uint32_t timeSeconds)
    : m_randomState(timeSeconds), m_store(store)
{
    // One draw is thrown away before the load, which takes the start number from the next ones.
    // Removing it changes the start number a given seed leads to.
    CUt::mNextRandom(m_randomState);
    mInitFromRegistry();
}

CGameSettings::~CGameSettings()
{
    mSaveOnExit();
}

void CGameSettings::mSaveOnExit()
{
    // The callback returns whether the save worked and passes on the text mCommit left in
    // m_saveError, so the exit routine can report the reason.
    mSaveSettingsOnExit(m_store, kSection, CUt::mLoadString(kErrorSavingName), "game settings", m_SaveOptionsOnExit,
                        [this](std::string& why) {
                            bool saved = mSaveToRegistry();
                            why = m_saveError;
                            return saved;
                        });
}

void CGameSettings::mClearProfiles()
{
    // Everything of a profile goes back to its defaults but the bidding
    // system.
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        CPairProfile& profile = m_profiles[side];
        // The conventions are moved out first because the assignment below replaces the whole
        // profile; they go back in once the rest holds its defaults.
        CConventionSettings conventions = std::move(profile.m_conventions);
        profile = CPairProfile();
        profile.m_conventions = std::move(conventions);
    }
}

void CGameSettings::mInitFromRegistry()
{
    m_mode = 0;
    m_gameKind = kNoGame;
    mClearProfiles();
    mLoadFromRegistry();
    // Earlier versions left the list of practice or generated deals behind
    // as the deal source after a convention practice or a generator game;
    // read at start-up it would make every ordinary game ask for a file of
    // generated deals. Nothing tells it apart from one an option set chose,
    // so a program that starts deals by number (the list is chosen again by
    // loading the option set).
    if (m_dealSourceType == kListedDeals) {
        m_dealSourceType = kDealsByNumber;
        // The kind was worked out from the listed type during the load, so it is derived again.
        // The store keeps its old type until the next mSaveToRegistry.
        mSetDealSourceKind(m_dealSourceType);
    }
}

void CGameSettings::mDrawStartNumber()
{
    if (m_newStyleDealNumbers) {
        m_dealSource.m_oldStyleNumber = 0;
        m_dealSource.m_newStyleNumber = mRandomNewStyleNumber(m_randomState);
    } else {
        // An old-style number of 0 is what the new-style branch leaves behind, so a draw of 0 is
        // turned into 1 to stay a real start number.
        int value = CUt::mNextRandom(m_randomState);
        m_dealSource.m_oldStyleNumber = value == 0 ? 1 : value;
    }
}

int CGameSettings::mScoringKindFor(int scoringMethod)
{
    if (scoringMethod == 0 || scoringMethod == 2)
        return 2;
    if (scoringMethod == 1 || scoringMethod == 3)
        return 1;
    return 4;
}

void CGameSettings::mLoadFromRegistry()
{
    // Replaced values are collected in m_resets while the fields are read, and mWriteBack at the
    // end puts the defaults into the store.
    CStoredValues values(m_store, kSection, m_resets);
    auto number = [&values](int nameId, TSettingRange range, int defaultValue) {
        return values.mNumber(CUt::mLoadString(nameId), range, defaultValue);
    };
    auto flag = [&values](int nameId, bool defaultValue) {
        return values.mFlag(CUt::mLoadString(nameId), defaultValue);
    };

    // Read before the deal source, because both the kind and the start number below depend on it.
    m_newStyleDealNumbers = flag(kNewStyleNumbersName, false);
    m_dealSourceType = number(kDealSourceTypeName, NSettingRanges::kDealSourceType, kDealsByNumber);
    // With new-style numbers the kind is the new-style twin, as everywhere
    // else the kind is set, so that the start number drawn next is the one
    // the table deals from.
    m_dealSource.m_kind = CDealSource::mKindForType(m_dealSourceType, m_newStyleDealNumbers);
    // The start number is not a stored value: each load draws a new one and moves the generator
    // on.
    mDrawStartNumber();
    m_PreferredDealer = number(kPreferredDealerName, NSettingRanges::kPreferredDealer, 0);
    m_PreferredBestHand = number(kPreferredBestHandName, NSettingRanges::kPreferredBestHand, 0);
    m_ScoringMethod = number(kScoringMethodName, NSettingRanges::kScoringMethod, 0);
    m_scoringKind = mScoringKindFor(m_ScoringMethod);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_PlayerType[seat] = flag(kPlayerTypeNames[seat], seat == SOUTH);
    m_tournamentMode = flag(kTournamentModeName, false);
    // Only the mode is stored; the state for the current game starts out equal to it.
    m_tournamentPlay = m_tournamentMode;
    m_onlineSimulation = flag(kOnlineSimulationName, false);
    m_onlineMySeat = number(kOnlineMySeatName, NSettingRanges::kSeatOrNone, NOBODY);
    const std::string defaultProfile = CUt::mLoadString(kDefaultProfileName);
    // The profile names are read straight from the store, so they get no range check and are never
    // noted in m_resets.
    m_nsProfileName = m_store.mGetString(kSection, CUt::mLoadString(kNsProfileNameName), defaultProfile);
    m_ewProfileName = m_store.mGetString(kSection, CUt::mLoadString(kEwProfileNameName), defaultProfile);
    values.mWriteBack();
    // This flag lies in the display section, which CGuiSettings saves; mSaveToRegistry here does
    // not write it. Both classes hold their own copy, so a change made in one has to be made in
    // the other too.
    CStoredValues display(m_store, "TolvaneGuiData", m_resets);
    m_SaveOptionsOnExit = display.mFlag(CUt::mLoadString(kSaveOptionsOnExitName), true);
    display.mWriteBack();
}

std::vector<TSettingReset> CGameSettings::mTakeResets()
{
    // The list is left empty, so a second call returns nothing until another load adds to it.
    return std::exchange(m_resets, {});
}

bool CGameSettings::mSaveToRegistry()
{
    // The scoring kind, m_tournamentPlay and the start number are left out on purpose of the
    // format: a load derives the first two from stored values and draws the third.
    CSettingsWriter writer(m_store, kSection);
    auto write = [&writer](int nameId, int value) { writer.mInt(CUt::mLoadString(nameId), value); };
    write(kDealSourceTypeName, m_dealSourceType);
    write(kPreferredDealerName, m_PreferredDealer);
    write(kPreferredBestHandName, m_PreferredBestHand);
    write(kScoringMethodName, m_ScoringMethod);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        write(kPlayerTypeNames[seat], m_PlayerType[seat] ? 1 : 0);
    write(kTournamentModeName, m_tournamentMode ? 1 : 0);
    write(kOnlineSimulationName, m_onlineSimulation ? 1 : 0);
    write(kOnlineMySeatName, m_onlineMySeat);
    writer.mString(CUt::mLoadString(kNsProfileNameName), m_nsProfileName);
    writer.mString(CUt::mLoadString(kEwProfileNameName), m_ewProfileName);
    write(kNewStyleNumbersName, m_newStyleDealNumbers ? 1 : 0);
    return writer.mCommit(m_saveError);
}

void CGameSettings::mSetDefaults()
{
    m_mode = 0;
    m_gameKind = kNoGame;
    mClearProfiles();
    m_dealSourceType = 6;
    // Kind 1 belongs to type 6 with old-style numbers. The flag must be cleared before the draw
    // below, or a new-style number would be drawn for an old-style kind.
    m_dealSource.m_kind = 1;
    m_newStyleDealNumbers = false;
    mDrawStartNumber();
    m_PreferredDealer = 0;
    m_PreferredBestHand = 0;
    m_ScoringMethod = 0;
    // This is what mScoringKindFor gives for method 0; the two lines have to change together.
    m_scoringKind = 2;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_PlayerType[seat] = seat == SOUTH;
    m_tournamentMode = m_tournamentPlay = m_onlineSimulation = false;
    m_onlineMySeat = NOBODY;
    m_nsProfileName = m_ewProfileName = CUt::mLoadString(kDefaultProfileName);
    m_SaveOptionsOnExit = true;
}

void CGameSettings::mSetDealSourceKind(int dealSourceType)
{
    // Type 7 gives kind 5, or 11 with new-style numbers. No number is drawn here: m_newStyleNumber
    // stays as the last draw left it, and kind 0 keeps its old-style number as well.
    m_dealSource.m_kind = CDealSource::mKindForType(dealSourceType, m_newStyleDealNumbers);
    if (m_newStyleDealNumbers && m_dealSource.m_kind != 0)
        m_dealSource.m_oldStyleNumber = 0;
}

void CGameSettings::mSetProgramDirectory(const std::filesystem::path& programDirectory)
{
    // Replaces the default-constructed object, so this has to run before a profile or level file
    // is read or written.
    m_profileFiles = CPairProfileFiles(programDirectory);
}

TProfileFileResult CGameSettings::mReadPairProfile(std::string_view name, int partnership, CPairProfile& working) const
{
    // Any value other than kEastWest counts as North-South here. The other side's levels come from
    // memory, including changes not yet written to its file; m_profiles itself is not changed,
    // only the caller's working copy.
    const int other = partnership == CPairProfileFiles::kEastWest ? NORTH_SOUTH : EAST_WEST;
    return m_profileFiles.mRead(name, partnership, working, m_profiles[other]);
}

TProfileFileResult CGameSettings::mWritePairProfile(std::string_view name, const CPairProfile& working) const
{
    return m_profileFiles.mWriteProfile(name, working);
}

TProfileFileResult CGameSettings::mWriteLevelFile(std::string_view name, int partnership,
                                                  const CPairProfile& working) const
{
    return m_profileFiles.mWriteLevels(name, partnership, working);
}
