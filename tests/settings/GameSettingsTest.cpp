/*
 * Runs the game settings against a settings file in a temporary directory. Constructing the
 * settings loads the file, derives further values and draws a start deal number; destroying them
 * saves the file again unless saving on exit is off. Tests therefore write to the store first,
 * construct afterwards and look at the file once the object is gone, or switch saving off to keep
 * the file as it is. All settings made in one test share one store, so what one object saves the
 * next one loads.
 */
#include "settings/GameSettings.h"

#include "bidding/ConventionTables.h"
#include "model/Deal.h"
#include "settings/NextRandom.h"
#include "tests/support/SettingsFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

// A fixed seed makes the drawn deal numbers the same on every run.
constexpr std::uint32_t kSeed = 1700000000;

class GameSettingsTest : public ::testing::Test {
protected:
    // Loads whatever the store holds at this moment, so values have to be stored before the call.
    std::unique_ptr<CGameSettings> Make(std::uint32_t seed = kSeed)
    {
        return std::make_unique<CGameSettings>(m_store, seed);
    }
    // A failed ASSERT leaves this helper only, not the calling test, which is marked as failed but
    // carries on.
    void Store(const char* name, int value) { ASSERT_TRUE(m_store.mWriteInt("TolvaneGameData", name, value)); }

    // Must stand before the store, whose file path is built from it. Members are initialised in
    // the order of declaration and destroyed in reverse, so the directory also outlives the store.
    test::CTempDir m_dir;
    test::CFailingStore m_store{m_dir / "DRAV.ini"};
};

TEST_F(GameSettingsTest, FirstStartTakesTheDefaults)
{
    auto game = Make();
    EXPECT_EQ(game->m_mode, 0);
    EXPECT_EQ(game->m_gameKind, 0);
    // Type 6 has no kind of its own and gives kind 1, which the next line checks.
    EXPECT_EQ(game->m_dealSourceType, 6);
    EXPECT_EQ(game->m_dealSource.m_kind, 1);
    EXPECT_EQ(game->m_scoringKind, 2);
    EXPECT_EQ(game->m_PlayerType, CFixedLenVecPlayer4<bool>(false, false, true, false));
    EXPECT_EQ(game->m_nsProfileName, "DRAV_Profile");
    EXPECT_EQ(game->m_ewProfileName, "DRAV_Profile");
    EXPECT_TRUE(game->m_SaveOptionsOnExit);
    EXPECT_FALSE(game->m_newStyleDealNumbers || game->m_tournamentMode || game->m_tournamentPlay ||
                 game->m_onlineSimulation);
    EXPECT_EQ(game->m_onlineMySeat, NOBODY);
    EXPECT_EQ(game->m_PreferredDealer, 0);
    EXPECT_EQ(game->m_PreferredBestHand, 0);

    // The start number is the generator's second value from the clock's
    // seconds: the constructor steps it once, the loading draws.
    std::uint32_t state = kSeed;
    CUt::mNextRandom(state);
    // The call inside this check steps the state a second time. The comparison that follows then
    // shows that loading drew exactly one number.
    EXPECT_EQ(game->m_dealSource.m_oldStyleNumber, CUt::mNextRandom(state));
    EXPECT_EQ(game->m_randomState, state);

    // A generator stuck at 0 still starts from deal 1.
    EXPECT_EQ(Make(CUt::kRandomMask)->m_dealSource.m_oldStyleNumber, 1);
}

TEST_F(GameSettingsTest, DealSourceKindFollowsTheStoredType)
{
    struct TCase {
        int type, oldStyleKind, newStyleKind;
    };
    // Types 9 and -1 are out of range and end up with the same kinds as the default type 6.
    for (TCase c : {TCase{0, 0, 0}, {1, 1, 7}, {2, 2, 8}, {3, 3, 9}, {4, 4, 10}, {5, 1, 7}, {6, 1, 7}, {7, 5, 11},
                    {9, 1, 7}, {-1, 1, 7}}) {
        Store("m_dealSourceType", c.type);
        // Needed in each pass, because the settings of the previous pass saved the flag as 1 when
        // they were destroyed.
        Store("Using New Style Deal Numbers", 0);
        auto game = Make();
        EXPECT_EQ(game->m_dealSource.m_kind, c.oldStyleKind) << c.type;
        EXPECT_GE(game->m_dealSource.m_oldStyleNumber, 1) << c.type;

        Store("Using New Style Deal Numbers", 1);
        // Make runs before the old object is destroyed, so the new settings load the 1 just
        // stored. The old object then saves its own 0 over it, which does no harm because both
        // values are stored anew in the next pass.
        game = Make();
        EXPECT_TRUE(game->m_newStyleDealNumbers);
        EXPECT_EQ(game->m_dealSource.m_kind, c.newStyleKind) << c.type;
        // Only the number of the style in use is drawn. The old-style number stays 0 here, while
        // the old-style check above wants at least 1.
        EXPECT_EQ(game->m_dealSource.m_oldStyleNumber, 0) << c.type;
        EXPECT_TRUE(CDeal::mIsValidNewDealNumber(game->m_dealSource.m_newStyleNumber)) << c.type;
    }
}

TEST_F(GameSettingsTest, NewStyleStartNumbersAreSpreadOverTheWholeRange)
{
    Store("Using New Style Deal Numbers", 1);
    std::set<std::string> numbers;
    bool aboveHalf = false;
    // Each temporary saves the new-style flag back as it was loaded, so storing it once before the
    // loop is enough.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const CVectorOfDigits number = Make(seed)->m_dealSource.m_newStyleNumber;
        ASSERT_TRUE(CDeal::mIsValidNewDealNumber(number));
        numbers.insert(number.mToString());
        // One number above the bound is enough. A generator that filled only the low digits could
        // still give 40 different numbers but would not get this far.
        aboveHalf = aboveHalf || CVectorOfDigits("30000000000000000000000000000") < number;
    }
    EXPECT_EQ(numbers.size(), 40u);
    EXPECT_TRUE(aboveHalf);
}

TEST_F(GameSettingsTest, StoredValuesAndTheirDerivedOnes)
{
    struct TCase {
        int method, kind;
    };
    // A method outside 0..4 is put back to 0.
    for (TCase c : {TCase{0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 4}, {9, 2}}) {
        // Several methods share a kind: 0 and 2 give kind 2, 1 and 3 give kind 1. Method 9 becomes
        // 0 and so gives kind 2 as well.
        Store("m_ScoringMethod", c.method);
        EXPECT_EQ(Make()->m_scoringKind, c.kind) << c.method;
    }
    Store("Tournament Mode", 5); // any non-zero value is set
    Store("m_PlayerType[0]_North", 1);
    Store("m_PlayerType[2]_South", 0);
    Store("Online My Seat", 1);
    Store("m_PreferredBestHand", 6);
    ASSERT_TRUE(m_store.mWriteString("TolvaneGameData", "EW Pair Profile Name", "Precision Pair"));
    ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_SaveOptionsOnExit", 0));
    auto game = Make();
    EXPECT_TRUE(game->m_tournamentMode);
    // Tournament play has no stored value of its own in this test; it follows from the tournament
    // mode that was stored as 5.
    EXPECT_TRUE(game->m_tournamentPlay);
    // North and South are the reverse of their defaults, while East and West, which were not
    // stored, keep theirs.
    EXPECT_EQ(game->m_PlayerType, CFixedLenVecPlayer4<bool>(true, false, false, false));
    EXPECT_EQ(game->m_onlineMySeat, EAST);
    EXPECT_EQ(game->m_PreferredBestHand, 6);
    EXPECT_EQ(game->m_nsProfileName, "DRAV_Profile");
    EXPECT_EQ(game->m_ewProfileName, "Precision Pair");
    EXPECT_FALSE(game->m_SaveOptionsOnExit);
}

// A value the file holds that is no number, or lies outside its field's
// range, is put back to its default: in the settings, in the file, and in
// what the user is told; the next start finds nothing to tell.
TEST_F(GameSettingsTest, AValueThatCannotBeUsedIsPutBackToItsDefault)
{
    // An empty range means that any number is accepted and only text is refused. An empty check is
    // allowed where an earlier case already looks at the same field.
    struct TCase {
        const char* m_name;
        const char* m_stored;
        std::optional<TSettingRange> m_range;
        int m_default;
        std::function<void(const CGameSettings&)> m_check;
    };
    // The refused numbers lie next to the limits: 7 is a valid deal source type and 8 is not, 6 is
    // a valid best hand and 7 is not. 99999999999 does not fit into a 32-bit integer. Even a value
    // that begins with a number, like "2x", is refused whole.
    const TCase cases[] = {
        {"m_PreferredDealer", "7", NSettingRanges::kPreferredDealer, 0,
         [](const CGameSettings& g) { EXPECT_EQ(g.m_PreferredDealer, 0); }},
        {"m_PreferredDealer", "-1", NSettingRanges::kPreferredDealer, 0, nullptr},
        {"m_PreferredDealer", "99999999999", NSettingRanges::kPreferredDealer, 0, nullptr},
        // Not a number: text, a number with more after it, a value cut
        // away.
        {"m_PreferredDealer", "GARBAGE LINE HERE", NSettingRanges::kPreferredDealer, 0, nullptr},
        {"m_PreferredDealer", "2x", NSettingRanges::kPreferredDealer, 0, nullptr},
        {"m_PreferredDealer", "", NSettingRanges::kPreferredDealer, 0, nullptr},
        {"m_PreferredBestHand", "7", NSettingRanges::kPreferredBestHand, 0,
         [](const CGameSettings& g) { EXPECT_EQ(g.m_PreferredBestHand, 0); }},
        {"m_ScoringMethod", "5", NSettingRanges::kScoringMethod, 0,
         [](const CGameSettings& g) { EXPECT_EQ(g.m_scoringKind, 2); }},
        {"m_dealSourceType", "8", NSettingRanges::kDealSourceType, 6,
         [](const CGameSettings& g) { EXPECT_EQ(g.m_dealSource.m_kind, 1); }},
        {"Online My Seat", "5", NSettingRanges::kSeatOrNone, NOBODY,
         [](const CGameSettings& g) { EXPECT_EQ(g.m_onlineMySeat, NOBODY); }},
        {"m_PlayerType[2]_South", "yes", std::nullopt, 1,
         [](const CGameSettings& g) { EXPECT_TRUE(g.m_PlayerType[SOUTH]); }},
        {"Tournament Mode", "", std::nullopt, 0, [](const CGameSettings& g) { EXPECT_FALSE(g.m_tournamentMode); }},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(m_store.mWriteString("TolvaneGameData", c.m_name, c.m_stored));
        auto game = Make();
        // Keeps the destructor from writing the settings, so the default found in the file below
        // has been put there by the loading and not by a save.
        game->m_SaveOptionsOnExit = false;
        if (c.m_check)
            c.m_check(*game);
        // The record keeps the text exactly as the file held it, because the user is shown that
        // text and the file no longer has it.
        EXPECT_EQ(game->mTakeResets(), (std::vector<TSettingReset>{{c.m_name, c.m_stored, c.m_range, c.m_default}}))
            << c.m_name << "=" << c.m_stored;
        // Taking the resets empties the list, so the user is told once.
        EXPECT_TRUE(game->mTakeResets().empty());
        EXPECT_EQ(m_store.mFind("TolvaneGameData", c.m_name), std::to_string(c.m_default)) << c.m_name;
        // A second start from the repaired file must find nothing left to put back.
        game = Make();
        game->m_SaveOptionsOnExit = false;
        EXPECT_TRUE(game->mTakeResets().empty()) << c.m_name;
    }
    // The display settings' section, which the game settings read their
    // save-on-exit flag from.
    ASSERT_TRUE(m_store.mWriteString("TolvaneGuiData", "m_SaveOptionsOnExit", "no"));
    auto game = Make();
    game->m_SaveOptionsOnExit = false;
    EXPECT_EQ(game->mTakeResets(), (std::vector<TSettingReset>{{"m_SaveOptionsOnExit", "no", std::nullopt, 1}}));
    EXPECT_EQ(m_store.mFind("TolvaneGuiData", "m_SaveOptionsOnExit"), "1");

    // What the user is told.
    EXPECT_EQ(mResetNotice("/home/u/DRAV.ini", {{"m_PreferredDealer", "7", NSettingRanges::kPreferredDealer, 0},
                                                 {"Tournament Mode", "on", std::nullopt, 0}}),
              "Settings in /home/u/DRAV.ini could not be used and have been put back to their defaults:\n"
              "m_PreferredDealer held \"7\", but it is a number from 0 to 4; it is now 0.\n"
              "Tournament Mode held \"on\", but it is a number; it is now 0.");
    // Without resets the notice is empty, which tells a caller that there is nothing to show.
    EXPECT_EQ(mResetNotice("/home/u/DRAV.ini", {}), "");
}

TEST_F(GameSettingsTest, SavingWritesTheFourteenValuesInOrderAndLoadsBack)
{
    auto game = Make();
    // The values set here differ from the defaults, so the loading below cannot pass by falling
    // back to them.
    game->m_dealSourceType = 7;
    game->m_PreferredDealer = 3;
    game->m_PreferredBestHand = 5;
    game->m_ScoringMethod = 3;
    game->m_PlayerType[NORTH] = true;
    game->m_tournamentMode = true;
    game->m_onlineSimulation = true;
    game->m_onlineMySeat = WEST;
    game->m_nsProfileName = "Mine";
    // An equals sign and quotes have a meaning in an INI file, so this name checks that a string
    // survives being written and read back.
    game->m_ewProfileName = "Theirs = \"strong\"";
    game->m_newStyleDealNumbers = true;
    // Leaves the explicit save as the only one that writes the settings; the destructor would
    // otherwise write them again.
    game->m_SaveOptionsOnExit = false;
    ASSERT_TRUE(game->mSaveToRegistry());
    // The order is compared too, so a new or moved value in the saving code has to be entered here
    // at the same place.
    EXPECT_EQ(test::ValueNamesInSection(m_store.mFile(), "TolvaneGameData"),
              (std::vector<std::string>{"m_dealSourceType", "m_PreferredDealer", "m_PreferredBestHand",
                                        "m_ScoringMethod", "m_PlayerType[0]_North", "m_PlayerType[1]_East",
                                        "m_PlayerType[2]_South", "m_PlayerType[3]_West", "Tournament Mode",
                                        "Online Simulation", "Online My Seat", "NS Pair Profile Name",
                                        "EW Pair Profile Name", "Using New Style Deal Numbers"}));
    // The save-on-exit flag belongs to the display settings' section.
    EXPECT_TRUE(test::ValueNamesInSection(m_store.mFile(), "TolvaneGuiData").empty());
    // Destroys the old settings before the new ones load. The assignment alone would construct the
    // new object while the old one was still alive.
    game.reset();

    game = Make();
    EXPECT_EQ(game->m_dealSourceType, 7);
    // The kind is not among the saved values. It is derived again on loading: type 7 with
    // new-style numbers gives 11, just as method 3 gives scoring kind 1 below.
    EXPECT_EQ(game->m_dealSource.m_kind, 11);
    EXPECT_EQ(game->m_PreferredDealer, 3);
    EXPECT_EQ(game->m_PreferredBestHand, 5);
    EXPECT_EQ(game->m_scoringKind, 1);
    EXPECT_EQ(game->m_PlayerType, CFixedLenVecPlayer4<bool>(true, false, true, false));
    EXPECT_TRUE(game->m_tournamentPlay && game->m_onlineSimulation && game->m_newStyleDealNumbers);
    EXPECT_EQ(game->m_onlineMySeat, WEST);
    EXPECT_EQ(game->m_nsProfileName, "Mine");
    EXPECT_EQ(game->m_ewProfileName, "Theirs = \"strong\"");
}

TEST_F(GameSettingsTest, DestructionSavesOnRequestAndRecordsTheOutcome)
{
    // The temporary lives until the end of the statement, so the 2 is assigned first and then
    // saved by the destructor.
    Make()->m_PreferredDealer = 2;
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "m_PreferredDealer", -1), 2);
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "error_Saving_data", -1), 0);

    // Save on exit off: only the error value is written.
    Store("error_Saving_data", 1);
    {
        auto game = Make();
        game->m_SaveOptionsOnExit = false;
        game->m_PreferredDealer = 3;
    }
    // The 3 was not saved, so the 2 from the first object still stands, but the error value has
    // gone from 1 back to 0.
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "m_PreferredDealer", -1), 2);
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "error_Saving_data", -1), 0);

    // A refused write fails the save; the rest are written, the failure is
    // recorded and reported.
    m_store.m_refused = {"NS Pair Profile Name"};
    // The refusal is set before the object is made and stays in force while it is destroyed. The
    // error value goes through the same store but is not refused, so the failure can still be
    // recorded there.
    auto game = Make();
    game->m_PreferredDealer = 1;
    ::testing::internal::CaptureStderr();
    // The destructor runs here, between the start and the end of the capture, so its message is
    // caught. It has to name the value that was refused.
    game.reset();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("game settings could not be saved: the test refuses NS Pair Profile Name"),
              std::string::npos)
        << errors;
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "m_PreferredDealer", -1), 1);
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "error_Saving_data", -1), 1);
}

TEST_F(GameSettingsTest, DefaultsAndReloadClearTheProfilesButKeepTheirSystems)
{
    auto game = Make();
    game->m_SaveOptionsOnExit = false;
    // Gives both sides values that differ from the cleared state in every field that expectCleared
    // looks at. It runs before each of the two operations, because the first one leaves the
    // profiles clean.
    auto dirty = [&game] {
        for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
            CPairProfile& profile = game->m_profiles[side];
            profile.m_levels.mSetAllLevels(3);
            profile.m_flowchartTrace = profile.m_randomCalls = true;
            profile.m_engineOption = 1000;
            profile.m_openingRiskiness = 2;
            profile.mSetJournalistLeadsAgainstSuit();
            profile.m_signals[0] = 1;
        }
    };
    auto expectCleared = [&game](const char* when) {
        for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
            const CPairProfile& profile = game->m_profiles[side];
            EXPECT_EQ(profile.m_levels.m_biddingLevel, 0) << when;
            EXPECT_EQ(profile.m_levels.m_playLevels[11], 0) << when;
            EXPECT_FALSE(profile.m_flowchartTrace || profile.m_randomCalls) << when;
            EXPECT_EQ(profile.m_engineOption, 0) << when;
            EXPECT_EQ(profile.m_openingRiskiness, 0) << when;
            EXPECT_EQ(profile.m_leadsVsSuit, CLeadsAndSignals::TSuitLeads()) << when;
            EXPECT_EQ(profile.m_signals, CLeadsAndSignals::TSignals()) << when;
        }
    };
    // The bidding system is not part of what is cleared.
    const bool transfers = game->m_profiles[EAST_WEST].m_conventions.mIsJacobyTransfersOn();
    game->m_profiles[EAST_WEST].m_conventions.mSetSlot(JACOBY_TRANSFERS, transfers ? IS_OFF : IS_ON, true);

    dirty();
    game->m_mode = 3;
    game->m_gameKind = CGameSettings::kConventionPractice;
    game->m_dealSourceType = 0;
    // The derived values, the deal source kind and the scoring kind, are spoiled along with the
    // stored ones, so the defaults must work them out again.
    game->m_dealSource.m_kind = 0;
    game->m_PlayerType[SOUTH] = false;
    game->m_nsProfileName = "Other";
    game->m_ScoringMethod = 4;
    game->m_scoringKind = 4;
    game->m_newStyleDealNumbers = true;
    game->mSetDefaults();
    expectCleared("defaults");
    EXPECT_NE(game->m_profiles[EAST_WEST].m_conventions.mIsJacobyTransfersOn(), transfers);
    EXPECT_EQ(game->m_mode, 0);
    EXPECT_EQ(game->m_gameKind, 0);
    EXPECT_EQ(game->m_dealSourceType, 6);
    EXPECT_EQ(game->m_dealSource.m_kind, 1);
    // With old-style numbering restored, a start number has to be there as well and not just the
    // kind.
    EXPECT_GE(game->m_dealSource.m_oldStyleNumber, 1);
    EXPECT_FALSE(game->m_newStyleDealNumbers);
    EXPECT_TRUE(game->m_PlayerType[SOUTH]);
    EXPECT_EQ(game->m_nsProfileName, "DRAV_Profile");
    EXPECT_EQ(game->m_scoringKind, 2);

    // Loading again has to clear the profiles in the same way as the defaults do, and must leave
    // the bidding system alone too.
    dirty();
    game->mInitFromRegistry();
    expectCleared("reload");
    EXPECT_NE(game->m_profiles[EAST_WEST].m_conventions.mIsJacobyTransfersOn(), transfers);
}

TEST_F(GameSettingsTest, DealSourceKindFromTypeAndGameKindPredicates)
{
    auto game = Make();
    game->m_SaveOptionsOnExit = false;
    // 77 is a marker that shows whether a change of kind touches the number.
    game->m_dealSource.m_oldStyleNumber = 77;
    game->mSetDealSourceKind(7);
    EXPECT_EQ(game->m_dealSource.m_kind, 5);
    EXPECT_EQ(game->m_dealSource.m_oldStyleNumber, 77);
    game->m_newStyleDealNumbers = true;
    // Type 0 gives kind 0 in both numbering styles, and the old-style number is left alone even
    // though new-style numbers are on.
    game->mSetDealSourceKind(0);
    EXPECT_EQ(game->m_dealSource.m_kind, 0);
    EXPECT_EQ(game->m_dealSource.m_oldStyleNumber, 77);
    // Type 3 with new-style numbers gives kind 9, and this time the old-style number is cleared to
    // 0.
    game->mSetDealSourceKind(3);
    EXPECT_EQ(game->m_dealSource.m_kind, 9);
    EXPECT_EQ(game->m_dealSource.m_oldStyleNumber, 0);

    // Each predicate has its own place in the string, so a kind that answered to two of them, or
    // to the wrong one, would show. Kind 0 answers to none.
    const std::vector<std::pair<int, std::string>> kinds{{0, "......"}, {3, "N....."}, {4, ".O...."}, {5, "..M..."},
                                                         {6, "...T.."}, {7, "....P."}, {8, ".....C"}};
    for (const auto& [kind, expected] : kinds) {
        game->m_gameKind = kind;
        std::string got;
        got += game->mIsNormalGame() ? 'N' : '.';
        got += game->mIsOnlineGame() ? 'O' : '.';
        got += game->mIsMatchGame() ? 'M' : '.';
        got += game->mIsTournamentGame() ? 'T' : '.';
        got += game->mIsPplGame() ? 'P' : '.';
        got += game->mIsConventionPractice() ? 'C' : '.';
        EXPECT_EQ(got, expected) << kind;
    }
}

} // namespace
