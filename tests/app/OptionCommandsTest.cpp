// The Options menu's settings commands on the headless back-end: back to
// the factory defaults, option sets saved and loaded through the file
// dialog, the settings saved on exit, the two sound switches, and where
// each command may run.

#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/MainMenu.h"
#include "display/StartBiddingDlg.h"
#include "settings/OptionSetFile.h"
#include "settings/PairProfileFiles.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr const char* kGuiSection = "TolvaneGuiData";

class OptionCommandsTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }
    CGameSettings& mGame() { return *mDoc().m_pGameSettings; }
    CGuiSettings& mGui() { return *mDoc().m_pGuiSettings; }
    std::filesystem::path mSetsFolder() const { return mProgramDirectory() / "Saved Option Sets"; }
    // Everything an option set holds of the settings now.
    std::string mState() { return COptionSetFile::mText(mGame(), mGui()); }
    // The command as the user chooses it from the menu; false when it is
    // disabled.
    bool mChoose(int command)
    {
        const bool ran = mFrame().mUserCommand(command);
        m_ui.mLoop().mPump();
        return ran;
    }
    // Levels of the partnership's level file of the default profile.
    std::vector<int> mLevelFile(int partnership)
    {
        std::ifstream in(mProgramDirectory() / "PairProfiles" /
                         (std::string("DRAV_Profile") + (partnership == EAST_WEST ? "-ew" : "-ns") + ".tql"),
                         std::ios::binary);
        std::vector<int> values;
        while (const auto value = CPairProfileFiles::mReadValueLine(in))
            values.push_back(*value);
        return values;
    }
    // Play Vizozu as the user starts it, the deal number offered taken:
    // true when the table then stands at the start of the auction, the
    // Start Bidding window up (and left, which ends the game).
    bool mPlayVizozuStartsAGame()
    {
        bool started = false;
        m_ui.mScriptDialog(CDealNumberDlg::IDD, [](CDialogBase& d) { d.mUserEnter(); });
        m_ui.mScriptDialog(CStartBiddingDlg::IDD, [this, &started](CDialogBase& d) {
            started = mDoc().m_pTableSupervisor && mDoc().m_phase == START_OF_AUCTION;
            d.mUserClick(IDCANCEL);
        });
        EXPECT_TRUE(mChoose(NCmd::PlayVizozu));
        m_ui.mLoop().mPump();
        return started;
    }
    // Settings none of which is the default.
    void mChangeSettings()
    {
        mGame().m_PreferredDealer = 3;
        mGame().m_ScoringMethod = 1;
        mGame().m_scoringKind = 1;
        mGui().m_TableColor = 0x123456;
        mGui().m_Delay = 900;
        mGui().m_SoundGreetings = false;
        mGui().m_CardFaces = 4;
    }
};

TEST_F(OptionCommandsTest, ResetRereadsTheProfilesClearsTheirLevelsAndBringsTheDefaultsBack)
{
    // Levels in the settings and in the level files, and a 1NT range that
    // the profile file does not hold.
    for (int partnership : {NORTH_SOUTH, EAST_WEST}) {
        CPairProfile& profile = mGame().m_profiles[partnership];
        profile.m_levels.mSetAllLevels(5);
        profile.m_doubleDummyCardplay = true;
        ASSERT_TRUE(mGame().mWriteLevelFile("DRAV_Profile", partnership, profile).m_ok);
    }
    CConventionSettings& system = mGame().m_profiles[NORTH_SOUTH].m_conventions;
    const int range = system.mGetSlot(ONE_NT_OPENING_RANGE);
    system.mSetSlot(ONE_NT_OPENING_RANGE, range == ONE_NT_12_14 ? ONE_NT_15_17 : ONE_NT_12_14, false);
    mChangeSettings();
    mFrame().mNativeShowState(EShowState::Normal);

    ASSERT_TRUE(mChoose(NCmd::ResetToDefaults));

    EXPECT_EQ(mGame().m_profiles[NORTH_SOUTH].m_conventions.mGetSlot(ONE_NT_OPENING_RANGE), range);
    for (int partnership : {NORTH_SOUTH, EAST_WEST}) {
        const CPairProfile& profile = mGame().m_profiles[partnership];
        EXPECT_EQ(profile.m_levels.m_biddingLevel, 0);
        EXPECT_EQ(profile.m_levels.m_openingLeadLevel, 0);
        for (int trick = 0; trick < CLevelSettings::kPlayLevelTricks; ++trick)
            EXPECT_EQ(profile.m_levels.m_playLevels[trick], 0);
        EXPECT_FALSE(profile.m_doubleDummyCardplay);
        EXPECT_EQ(mLevelFile(partnership), std::vector<int>(15, 0)) << partnership;
    }
    EXPECT_EQ(mGame().m_PreferredDealer, 0);
    EXPECT_EQ(mGame().m_scoringKind, 2);
    EXPECT_EQ(mGui().m_TableColor, 0x8000);
    EXPECT_EQ(mGui().m_Delay, 0);
    EXPECT_TRUE(mGui().m_SoundGreetings);
    EXPECT_EQ(mGui().m_CardFaces, 1);
    EXPECT_EQ(mFrame().mShowState(), EShowState::Maximised);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Your options have been reset to defaults!"});
    EXPECT_EQ(m_ui.mMessageBoxes().back().m_request.m_flags & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(OptionCommandsTest, ASavedSetLoadsBackItsSettingsAndItsProfiles)
{
    // A second profile for East-West, bolder in its openings.
    CPairProfile bold = mGame().m_profiles[EAST_WEST];
    bold.m_openingRiskiness = 1;
    ASSERT_TRUE(mGame().mWritePairProfile("Bold", bold).m_ok);
    ASSERT_TRUE(mGame().mWriteLevelFile("Bold", EAST_WEST, bold).m_ok);
    mGame().m_ewProfileName = "Bold";
    mChangeSettings();
    const std::string saved = mState();

    const std::string file = (mSetsFolder() / "mine.opt").string();
    m_ui.mAnswerFileDialog(file);
    ASSERT_TRUE(mChoose(NCmd::SaveOptions));
    const TFileDialogRequest& save = m_ui.mFileDialogs().back();
    EXPECT_FALSE(save.m_open);
    EXPECT_EQ(save.m_defaultExtension, "opt");
    EXPECT_EQ(save.m_filter, "Tolvane Option Sets (*.opt)|*.opt|All Files (*.*)|*.*||");
    EXPECT_EQ(std::filesystem::path(save.m_initialFolder), mSetsFolder());
    ASSERT_TRUE(std::filesystem::exists(file));

    // Back to the defaults, then the set again.
    ASSERT_TRUE(mChoose(NCmd::ResetToDefaults));
    ASSERT_NE(mState(), saved);
    EXPECT_EQ(mGame().m_profiles[EAST_WEST].m_openingRiskiness, 0);
    m_ui.mAnswerFileDialog(file);
    ASSERT_TRUE(mChoose(NCmd::LoadOptions));
    EXPECT_TRUE(m_ui.mFileDialogs().back().m_open);
    EXPECT_EQ(mState(), saved);
    EXPECT_EQ(mGame().m_profiles[EAST_WEST].m_openingRiskiness, 1);
    EXPECT_EQ(mGame().m_profiles[NORTH_SOUTH].m_openingRiskiness, 0);
}

TEST_F(OptionCommandsTest, CancelledDialogsAndBadSetsChangeNothing)
{
    mChangeSettings();
    const std::string before = mState();
    m_ui.mAnswerFileDialog(std::nullopt);
    ASSERT_TRUE(mChoose(NCmd::SaveOptions));
    ASSERT_TRUE(std::filesystem::is_directory(mSetsFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(mSetsFolder()));
    m_ui.mAnswerFileDialog(std::nullopt);
    ASSERT_TRUE(mChoose(NCmd::LoadOptions));
    EXPECT_EQ(mState(), before);

    // A set of another version, one without its display section, one naming
    // a profile outside the profiles' folder, one naming a profile there is
    // no file of, one naming a profile whose level file cannot be read: each
    // is reported with the file and why, and neither the settings nor the
    // profiles change; no reset follows, and the next start says nothing.
    const std::string good = COptionSetFile::mText(mGame(), mGui());
    std::string otherVersion = good;
    otherVersion.replace(0, 6, "160001");
    const auto naming = [&good](const std::string& name) {
        std::string set = good;
        return set.replace(set.find("DRAV_Profile"), 12, name);
    };
    const std::filesystem::path profiles = mProgramDirectory() / "PairProfiles";
    std::filesystem::copy_file(mProfileFile("DRAV_Profile"), mProfileFile("Club"));
    std::ofstream(profiles / "Club-ns.tql", std::ios::binary) << std::string(300, '1') << "\r\n";
    const std::filesystem::path file = mSetsFolder() / "bad.opt";
    const std::string notLoaded = "\n\nThe option set bad.opt was not loaded: the settings stay as they were.";
    std::string dealer99 = good;
    dealer99.replace(dealer99.find("3\t; preferred dealer"), 1, "99");
    std::string garbage = good;
    garbage.replace(garbage.find("0\t; hint display"), 1, "GARBAGE LINE HERE");
    const std::pair<std::string, std::string> sets[] = {
        {otherVersion, "Wrong version in options file!\n" + file.string() +
                           ": line 1 holds \"160001\", not the version 160000." + notLoaded},
        {good.substr(0, good.find("#START GUI")), "Error reading options from file!\n" + file.string() +
                                                      ": there is no line \"#START GUI SECTION\"." + notLoaded},
        {naming("../DRAV_Profile"), "Error reading options from file!\n" + file.string() +
                                        ": line 12 holds \"../DRAV_Profile\", which is no pair profile's name." +
                                        notLoaded},
        {dealer99, "Error reading options from file!\n" + file.string() +
                       ": line 5 holds \"99\", but the preferred dealer is a number from 0 to 4." + notLoaded},
        {garbage, "Error reading options from file!\n" + file.string() +
                      ": line 27 holds \"GARBAGE LINE HERE\", but the hint display is a number from 0 to 3." +
                      notLoaded},
        {naming("Caf\xE9"), "Error reading Café profile!\n" + mProfileFile("Café").string() +
                                ": there is no such file." + notLoaded},
        {naming("Club"), "Error reading profile from file!\n" + (profiles / "Club-ns.tql").string() +
                             ": line 1 is longer than 255 characters." + notLoaded},
    };
    mGame().m_profiles[NORTH_SOUTH].m_levels.mSetAllLevels(3);
    for (const auto& [text, message] : sets) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        m_ui.mClearMessageBoxes();
        m_ui.mAnswerFileDialog(file.string());
        ASSERT_TRUE(mChoose(NCmd::LoadOptions));
        m_ui.mLoop().mAdvance(100);
        EXPECT_EQ(mMessages(), std::vector<std::string>{message});
        EXPECT_EQ(mState(), before);
        EXPECT_EQ(mGame().m_profiles[NORTH_SOUTH].m_levels.m_biddingLevel, 3);
    }
    m_app.reset();
    m_ui.mClearMessageBoxes();
    mStart();
    EXPECT_TRUE(mMessages().empty()) << mMessages().front();
    EXPECT_EQ(mGame().m_nsProfileName, "DRAV_Profile");
}

// A settings file edited by hand with a dealer no table starts with: the
// start puts it back to its default, says so once, and the game starts.
TEST_F(OptionCommandsTest, ADealerOutOfRangeInTheSettingsFileIsPutBackAndAGameStarts)
{
    m_app.reset();
    ASSERT_TRUE(m_store.mWriteString("TolvaneGameData", "m_PreferredDealer", "7"));
    m_ui.mClearMessageBoxes();
    mStart();
    ASSERT_TRUE(m_started);
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Settings in " + m_store.mFile().string() +
                                                    " could not be used and have been put back to their defaults:\n"
                                                    "m_PreferredDealer held \"7\", but it is a number from 0 to 4; "
                                                    "it is now 0."});
    EXPECT_EQ(mGame().m_PreferredDealer, 0);
    EXPECT_EQ(m_store.mFind("TolvaneGameData", "m_PreferredDealer"), "0");

    m_ui.mClearMessageBoxes();
    EXPECT_TRUE(mPlayVizozuStartsAGame());
    EXPECT_EQ(mMessageCount("Could not construct TS!"), 0);

    // Told once: the next start finds the default in the file.
    m_app.reset();
    m_ui.mClearMessageBoxes();
    mStart();
    EXPECT_TRUE(mMessages().empty()) << mMessages().front();
}

// A table that could not be built is not kept: after the reset to the
// factory defaults the next game starts, and the reset finds no table to
// give the profiles to.
TEST_F(OptionCommandsTest, ResetTakesEffectAtOnceAfterATableCouldNotBeBuilt)
{
    // A dealer no reader lets in any more, as an earlier version left it.
    mGame().m_PreferredDealer = 99;
    ASSERT_TRUE(mChoose(NCmd::PlayVizozu));
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Could not construct TS!"});
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_EQ(mGame().m_mode, 0);

    m_ui.mClearMessageBoxes();
    ASSERT_TRUE(mChoose(NCmd::ResetToDefaults));
    EXPECT_EQ(mMessages(), std::vector<std::string>{"Your options have been reset to defaults!"});
    m_ui.mClearMessageBoxes();
    EXPECT_TRUE(mPlayVizozuStartsAGame());
    EXPECT_TRUE(mMessages().empty()) << mMessages().front();
}

TEST_F(OptionCommandsTest, AutosaveFlipsBothFlagsAndWhenOffNothingIsSavedAtExit)
{
    ASSERT_TRUE(mGui().m_SaveOptionsOnExit);
    EXPECT_EQ(mFrame().mQueryCommand(NCmd::AutosaveOptions).m_checked, true);
    ASSERT_TRUE(mChoose(NCmd::AutosaveOptions));
    EXPECT_FALSE(mGui().m_SaveOptionsOnExit);
    EXPECT_FALSE(mGame().m_SaveOptionsOnExit);
    EXPECT_EQ(mFrame().mQueryCommand(NCmd::AutosaveOptions).m_checked, false);
    // The choice is kept at once, so that it holds at the next start.
    EXPECT_EQ(m_store.mGetInt(kGuiSection, "m_SaveOptionsOnExit", -1), 0);

    mGui().m_Delay = 1234;
    mGame().m_PreferredDealer = 3;
    m_app.reset();
    EXPECT_EQ(m_store.mGetInt(kGuiSection, "m_Delay", -1), -1);
    EXPECT_EQ(m_store.mGetInt("TolvaneGameData", "m_PreferredDealer", -1), -1);

    mStart();
    EXPECT_FALSE(mGui().m_SaveOptionsOnExit);
    EXPECT_FALSE(mGame().m_SaveOptionsOnExit);
    ASSERT_TRUE(mChoose(NCmd::AutosaveOptions));
    EXPECT_TRUE(mGui().m_SaveOptionsOnExit);
    EXPECT_TRUE(mGame().m_SaveOptionsOnExit);
    mGui().m_Delay = 1234;
    m_app.reset();
    EXPECT_EQ(m_store.mGetInt(kGuiSection, "m_Delay", -1), 1234);
}

TEST_F(OptionCommandsTest, TheSoundSwitchesAreStoredAtOnceAndTwoTogglesRestoreThem)
{
    struct TCase {
        int m_command;
        const char* m_name;
        bool CGuiSettings::*m_switch;
    };
    for (const TCase& test : {TCase{NCmd::AnnounceHints, "m_SoundHints", &CGuiSettings::m_SoundHints},
                              TCase{NCmd::AnnounceBids, "m_SoundBidsAndPlays", &CGuiSettings::m_SoundBidsAndPlays}}) {
        const bool first = mGui().*test.m_switch;
        EXPECT_EQ(mFrame().mQueryCommand(test.m_command).m_checked, first);
        ASSERT_TRUE(mChoose(test.m_command));
        EXPECT_EQ(mGui().*test.m_switch, !first);
        EXPECT_EQ(mFrame().mQueryCommand(test.m_command).m_checked, !first);
        EXPECT_EQ(m_store.mGetInt(kGuiSection, test.m_name, -1), first ? 0 : 1) << test.m_name;
        ASSERT_TRUE(mChoose(test.m_command));
        EXPECT_EQ(mGui().*test.m_switch, first);
        EXPECT_EQ(m_store.mGetInt(kGuiSection, test.m_name, -1), first ? 1 : 0) << test.m_name;
    }
}

TEST_F(OptionCommandsTest, ResetLoadAndSaveOnlyAtTheOpeningScreen)
{
    for (int mode : {0, 1, 2, 3}) {
        mGame().m_mode = mode;
        for (int command : {NCmd::ResetToDefaults, NCmd::LoadOptions, NCmd::SaveOptions})
            EXPECT_EQ(mFrame().mIsCommandEnabled(command), mode == 0) << command << " in mode " << mode;
        for (int command : {NCmd::AutosaveOptions, NCmd::AnnounceHints, NCmd::AnnounceBids})
            EXPECT_TRUE(mFrame().mIsCommandEnabled(command)) << command << " in mode " << mode;
    }
}

TEST_F(OptionCommandsTest, TheOptionsMenuReachesEveryCommand)
{
    // (Each item's access key is its own: the frame's tests check every menu.)
    const std::vector<TMenuItem> menu = CMainMenu::mMenu();
    const auto options =
        std::find_if(menu.begin(), menu.end(), [](const TMenuItem& item) { return item.m_text == "&Options"; });
    ASSERT_NE(options, menu.end());
    std::vector<int> commands;
    for (const TMenuItem& item : options->m_items)
        if (item.m_id != 0)
            commands.push_back(item.m_id);
    EXPECT_EQ(commands, (std::vector<int>{NCmd::Set1NTRange, NCmd::AnnounceHints, NCmd::AnnounceBids,
                                          NCmd::ResetToDefaults, NCmd::LoadOptions, NCmd::SaveOptions,
                                          NCmd::AutosaveOptions, NCmd::ConventionCard,
                                          NCmd::EastWestPairProfile}));
}

} // namespace
