// The main frame: its placement from the stored settings and back, its bars,
// the status bar, the 1NT range command, and the update handlers of the
// commands shown.

#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "display/1NTRangeDlg.h"
#include "settings/PairProfileFiles.h"
#include "tests/app/DravFixture.h"
#include "tests/support/MenuAccessKeys.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace test {
namespace {

// Tests the frame through stored settings and simulated desktop events. What has to be in the
// store is written before mStart, which creates the window from it.
class FrameTest : public CDravTest {
protected:
    FrameTest() { mNotFirstRun(); }

    // The window 800 x 600 at (100, 50) in the stored settings, in the
    // show state given.
    void mStorePlacement(int status)
    {
        // The names are the keys under which the settings are kept, and match the fields read in
        // mExpectStoredPlacement. The status is 1 for a normal window and 3 for a maximised one.
        for (const auto& [name, value] : {std::pair{"m_WinPos_x", 100}, std::pair{"m_WinPos_y", 50},
                                          std::pair{"m_WinSize_cx", 800}, std::pair{"m_WinSize_cy", 600},
                                          std::pair{"m_WinStatus", status}})
            m_store.mWriteInt("TolvaneGuiData", name, value);
    }

    // Reads the document's settings, not the store, so it must be called while the program's
    // objects still exist.
    void mExpectStoredPlacement(int status)
    {
        const CGuiSettings& gui = *mDoc().m_pGuiSettings;
        EXPECT_EQ(gui.m_WinPos_x, 100);
        EXPECT_EQ(gui.m_WinPos_y, 50);
        EXPECT_EQ(gui.m_WinSize_cx, 800);
        EXPECT_EQ(gui.m_WinSize_cy, 600);
        EXPECT_EQ(gui.m_WinStatus, status);
    }
};

// One row: the work area, the five stored values, and the rectangle and show state they must give.
// An empty m_expected means that the system chooses the place.
struct TPlacementCase {
    TRect m_work;
    int m_x, m_y, m_cx, m_cy, m_status;
    std::optional<TRect> m_expected;
    EShowState m_show;
};

TEST_F(FrameTest, TheStoredPlacementIsPulledBackIntoTheWorkAreaWithItsSizeKept)
{
    // Stored positions count from the work area's corner: 100,50 in an area starting at 40,30
    // becomes 140,80. A window too far out is moved, not shrunk: 5000,4000 becomes 480,400, which
    // is 1280 - 800 and 1000 - 600. In the 2560 x 1600 area the window comes back to 800,600, with
    // its edges at 1600 and 1200, not at those of the area. A window larger than the area keeps
    // its size.
    const TPlacementCase cases[] = {
        {{0, 0, 1280, 1000}, 100, 50, 800, 600, 1, TRect{100, 50, 900, 650}, EShowState::Normal},
        {{40, 30, 1280, 1000}, 100, 50, 800, 600, 3, TRect{140, 80, 940, 680}, EShowState::Maximised},
        {{0, 0, 1280, 1000}, 5000, 4000, 800, 600, 1, TRect{480, 400, 1280, 1000}, EShowState::Normal},
        {{0, 0, 2560, 1600}, 2000, 1500, 800, 600, 1, TRect{800, 600, 1600, 1200}, EShowState::Normal},
        {{0, 0, 1280, 1000}, 0, 0, 1600, 1200, 1, TRect{0, 0, 1600, 1200}, EShowState::Normal},
        {{0, 0, 1280, 1000}, -1, 50, 800, 600, 1, std::nullopt, EShowState::Normal},
        {{0, 0, 1280, 1000}, 100, -1, 800, 600, 1, std::nullopt, EShowState::Normal},
        {{0, 0, 1280, 1000}, 100, 50, -1, 600, 1, std::nullopt, EShowState::Normal},
        {{0, 0, 1280, 1000}, 100, 50, 800, 600, -1, std::nullopt, EShowState::Normal},
        {{0, 0, 1280, 1000}, 1, 50, -2, 600, 1, std::nullopt, EShowState::Normal}, // x + width is -1
        // A size no window can have (as a passing size of the window system
        // was once stored): the system places the window, still maximised.
        {{0, 0, 1280, 1000}, 0, 0, 4, 26, 3, std::nullopt, EShowState::Maximised},
        {{0, 0, 1280, 1000}, 100, 50, 800, 30, 1, std::nullopt, EShowState::Normal},
    };
    // The document is made here without a frame, just for its settings object;
    // mPlacementFromSettings is static and needs no window.
    CTolvane15Doc doc(m_store, TScreenMetrics{1280, 1024, 1280, 1000}, mProgramDirectory());
    CGuiSettings& gui = *doc.m_pGuiSettings;
    for (const TPlacementCase& c : cases) {
        gui.m_WinPos_x = c.m_x;
        gui.m_WinPos_y = c.m_y;
        gui.m_WinSize_cx = c.m_cx;
        gui.m_WinSize_cy = c.m_cy;
        gui.m_WinStatus = c.m_status;
        // The rectangle and the show state are decided separately: the row of 4 x 26 gives up its
        // rectangle but stays maximised.
        const TFramePlacement placement = CMainFrame::mPlacementFromSettings(gui, c.m_work);
        EXPECT_EQ(placement.m_rect, c.m_expected) << c.m_x << "," << c.m_y;
        EXPECT_EQ(placement.m_showState, c.m_show) << c.m_x << "," << c.m_y;
    }
}

TEST_F(FrameTest, APassingSizeWhileTheWindowIsMappedIsNotStoredAsItsNormalRectangle)
{
    // Maximised from the start: before the window manager maximises it, the
    // desktop reports the window as not maximised, a few pixels large.
    mStorePlacement(3);
    mStart();
    mFrame().mNativeShowState(EShowState::Normal);
    // A size reported while the window counts as normal would usually become its normal rectangle.
    // This one arrives before the maximised state and must not replace the stored 800 x 600.
    mFrame().mNativeGeometry({0, 0, 4, 26}, {2, 1});
    mFrame().mNativeShowState(EShowState::Maximised);
    mFrame().mNativeGeometry({0, 0, 1280, 1024}, {1280, 960});
    mFrame().mNativeClose();
    // The stored status was 3 and remains 3, and the rectangle is the one from before the start.
    mExpectStoredPlacement(3);
}

TEST_F(FrameTest, ClosingAMaximisedWindowStoresItsNormalRectangle)
{
    mStorePlacement(1);
    mStart();
    // The rectangle holds edges, not sizes: 100 + 800 gives 900 and 50 + 600 gives 650.
    EXPECT_EQ(mFrame().mWindowRect(), (TRect{100, 50, 900, 650}));
    mFrame().mNativeShowState(EShowState::Maximised);
    // The geometry of the maximised window; on closing it must not overwrite the normal rectangle,
    // and only the status changes, from 1 to 3.
    mFrame().mNativeGeometry({0, 0, 1280, 1024}, {1280, 960});
    mFrame().mNativeClose();
    EXPECT_FALSE(mFrame().mHasWindow());
    mExpectStoredPlacement(3);

    // The settings are saved when the program's objects end.
    m_app.reset();
    // The default of 0 would show up if the value were missing from the store.
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "m_WinSize_cx", 0), 800);
}

TEST_F(FrameTest, TheBarsAreThoseOfTheMainWindow)
{
    mStart();
    const auto& tools = mFrame().mToolBar();
    // Fatal, because the loop below uses the same index for the order array, which has 16 entries.
    ASSERT_EQ(tools.size(), 16u);
    // The command ids from left to right. A zero is an entry without a command, and it is exactly
    // these that have no picture.
    const int order[] = {32814, 32815, 32817, 0, 32782, 32807, 32799, 32808,
                         32800, 32811, 32812, 0, 32775, 32776, 32777, 32778};
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].m_command, order[i]) << i;
        EXPECT_EQ(tools[i].m_image.mIsEmpty(), order[i] == 0) << i;
    }
    const auto& panes = mFrame().mStatusPanes();
    ASSERT_EQ(panes.size(), 7u);
    // The first pane takes the space left over, so it has no fixed width to check; the widths
    // below begin with pane 1, hence the i - 1.
    EXPECT_TRUE(panes[0].m_stretch);
    const int widths[] = {115, 80, 80, 75, 80, 80};
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(panes[static_cast<std::size_t>(i)].m_width, widths[i - 1]);

    // F2 asks for a hint; on the opening screen it is disabled, as is every
    // command of a game or of a later feature.
    const auto& keys = mFrame().mAccelerators();
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                            [](const TAccelerator& a) { return a.m_key == NKey::F2 && a.m_command == NCmd::Hint; }));
    // The web pages and the help (F1 too) are there from the start.
    const std::set<int> help = {NCmd::VisitWebPage, NCmd::ShopOnline, NCmd::PrintOrderForm,
                                NCmd::ViewAdditionalProducts, NCmd::ReleaseNotes, NCmd::PlayAtOnlineService,
                                NCmd::HelpContents, NCmd::HelpIndex, NCmd::BiddingConventionsHelp,
                                NCmd::WhatIsTolvane, NCmd::WhatIsMirelle, NCmd::GettingStarted, NCmd::HelpSearch,
                                NCmd::ProductHelp, NCmd::ProductLineHelp, NCmd::Help};
    // Checks both ways: a command in the list must be enabled on the opening screen, and one that
    // is not must be disabled. A command that becomes available there has to be added to the list.
    for (int id : CMainMenu::mCommandsShown()) {
        const bool built = help.count(id) != 0 || id == NCmd::AppAbout || id == NCmd::AppExit || id == NCmd::Set1NTRange
                           || id == NCmd::LearnConventions || id == NCmd::PlayVizozu
                           || id == NCmd::StartConventionPractice || id == NCmd::PlayOnline || id == NCmd::GeneratedDeals
                           || id == NCmd::OpenPplOrPbn
                           || id == NCmd::VizozuMatch
                           || id == NCmd::AnnounceHints
                           || id == NCmd::VizozuTournaments
                           || id == NCmd::AnnounceBids || id == NCmd::ResetToDefaults || id == NCmd::LoadOptions
                           || id == NCmd::SaveOptions || id == NCmd::AutosaveOptions
                           || (id >= NCmd::ColorOfCardBacks && id <= NCmd::ColorOfHighlights)
                           || id == NCmd::CardFacesRegular || id == NCmd::CardFacesNewspaper
                           || (id >= NCmd::CardFaces2 && id <= NCmd::CardFacesEasyToRead) || id == NCmd::PrintSetOfHands
                           || id == NCmd::LoadScore || id == NCmd::PrintSetup || id == NCmd::FilePrint
                           || id == NCmd::FilePrintDirect || id == NCmd::FilePrintPreview
                           || id == NCmd::ConventionCard || id == NCmd::EastWestPairProfile;
        EXPECT_EQ(mFrame().mIsCommandEnabled(id), built) << id;
    }
}

TEST_F(FrameTest, EveryCommandOfTheMenusKeysAndToolbarHasAnUpdateHandlerOfItsOwn)
{
    mStart();
    // A command without a rule of its own could be enabled or greyed by accident, which the check
    // of its state alone would not show.
    for (int id : CMainMenu::mCommandsShown())
        EXPECT_TRUE(mFrame().mHasUpdateRule(id)) << id;
    // DRAV never connects to the network: Check for Updates stays greyed,
    // in a game too.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::CheckForUpdates));
    mDealAtTable("N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654", 3,
                 CGameSettings::kNormalGame);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::CheckForUpdates));
}

TEST_F(FrameTest, NoTwoItemsOfAMenuShareAnAccessKey)
{
    mStart();
    // An empty menu has no clashes, so without this the test could pass with nothing checked.
    ASSERT_FALSE(mFrame().mMenu().empty());
    EXPECT_EQ(test::AccessKeyClashes(mFrame().mMenu()), std::vector<std::string>{});
}

TEST_F(FrameTest, TheStatusBarShowsWhoseTurnItIsAndTheDeal)
{
    mStart();
    CTolvane15Doc& doc = mDoc();
    // The table supervisor has to exist before the document can run commands on a table.
    ASSERT_TRUE(doc.mCreateTableSupervisor());
    // The fields of m_command are filled in first and the verb then tells mRunCommand what to do
    // with them.
    doc.m_command.m_deal = DealFromPbn("N:AKJ52.KQ4.T9.J32 Q3.J9853.AK2.K54 T76.A.QJ8743.AQ7 984.T762.65.T986");
    doc.m_command.m_seat = SOUTH;
    doc.m_command.m_vulnerableNS = true;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    // Each pane is as wide as the widest text it can show, in the bar's
    // font: here every letter 7 pixels wide, far wider than the classic 6.
    const auto measure = [](const std::string& text) { return 7 * static_cast<int>(text.size()); };
    const auto expectTextsFit = [&] {
        const auto& panes = mFrame().mStatusPanes();
        // Pane 0 is left out because it stretches and has no width of its own to compare.
        for (std::size_t pane = 1; pane < panes.size(); ++pane) {
            const std::string text = mFrame().mStatusText(static_cast<int>(pane));
            // mWidthIn takes the measure as a function, so a pane's width follows the font; it
            // must hold the text now shown and the padding.
            EXPECT_GE(panes[pane].mWidthIn(measure), measure(text) + TStatusPane::kTextPadding) << text;
        }
    };
    expectTextsFit();
    EXPECT_EQ(mFrame().mStatusText(0), "South's Bid");
    EXPECT_EQ(mFrame().mStatusText(2), "Dealer: South");
    EXPECT_EQ(mFrame().mStatusText(3), "Vul: North/South");
    // Without a contract the pane is empty, and the checks after CV_SPECIFY_CONTRACT show it
    // filled.
    EXPECT_EQ(mFrame().mStatusText(4), "");

    // West declares 4S with a 1 as the last member, which the pane shows as one asterisk. The lead
    // comes from the declarer's left, so North is on lead.
    doc.m_command.m_contract = TContract{WEST, CallFromText("4S"), 1};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    EXPECT_EQ(mFrame().mStatusText(0), "North is on Lead");
    EXPECT_EQ(mFrame().mStatusText(4), "4S* by West");
    EXPECT_EQ(mFrame().mStatusText(5), "Tricks NS: 0");
    EXPECT_EQ(mFrame().mStatusText(6), "Tricks EW: 0");
    // Repeated because the turn, contract and trick panes now show other texts.
    expectTextsFit();

    // The widest vulnerability, in any font.
    const auto& vulnerability = mFrame().mStatusPanes()[3].m_texts;
    // Which of the two texts is wider depends on the font's letters, so both must be among those
    // measured.
    EXPECT_NE(std::find(vulnerability.begin(), vulnerability.end(), "Vul: North/South"), vulnerability.end());
    EXPECT_NE(std::find(vulnerability.begin(), vulnerability.end(), "Vul: East/West"), vulnerability.end());
}

// Starts the program and then removes the default profile's file, so that a file found later can
// only have been written by the 1NT range command.
class OneNTRangeTest : public FrameTest {
protected:
    OneNTRangeTest()
    {
        mStart();
        std::filesystem::remove(mProfileFile("DRAV_Profile"));
    }
    // Sets the North-South range slot, answers the dialog and runs 32878.
    void mRun(int slotValue, std::function<void(CDialogBase&)> answer)
    {
        // The slot is set before the command because the dialog reads the current range when it
        // opens.
        mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(2, slotValue, true);
        m_ui.mScriptDialog(C1NTRangeDlg::IDD, std::move(answer));
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::Set1NTRange));
    }
    // Slot 2 of the conventions holds the 1NT range; in these tests 19 is 12-14, 22 is 15-17 and
    // 23 is 16-18.
    int mSlot() { return mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mGetSlot(2); }
};

TEST_F(OneNTRangeTest, OkOnFifteenToSeventeenReplacesALowerRangeAndWritesTheProfile)
{
    // Keeps its -1 if the dialog never opened, which differs from both checked and unchecked.
    int preset = -1;
    mRun(19, [&](CDialogBase& dialog) { // 12-14
        preset = dialog.mIsDlgButtonChecked(C1NTRangeDlg::IDC_RANGE_15_17);
        dialog.mUserClick(IDOK);
    });
    // The slot holds 12-14, yet the dialog opens with 15-17 checked, so a plain OK changes the
    // range.
    EXPECT_EQ(preset, 1);
    EXPECT_EQ(mSlot(), 22);
    ASSERT_TRUE(std::filesystem::exists(mProfileFile("DRAV_Profile")));
    CPairProfile read;
    // Read back from disk by a separate object, so the check does not rest on what the document
    // has in memory.
    CPairProfileFiles files(mProgramDirectory());
    ASSERT_TRUE(files.mRead("DRAV_Profile", 0, read, CPairProfile()).m_ok);
    EXPECT_EQ(read.m_conventions.mGetSlot(2), 22);
}

TEST_F(OneNTRangeTest, KeepingSixteenToEighteenOrCancellingWritesNothing)
{
    // OK on the range already in force changes nothing and so writes nothing; this holds only
    // while no profile file has been refused, as the test of the refused files shows.
    mRun(23, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    EXPECT_EQ(mSlot(), 23);
    mRun(19, [](CDialogBase& dialog) { dialog.mUserClick(IDCANCEL); });
    EXPECT_EQ(mSlot(), 19);
    // Checked once after both runs: the file was removed by the fixture, and neither OK on the
    // same range nor Cancel may bring it back.
    EXPECT_FALSE(std::filesystem::exists(mProfileFile("DRAV_Profile")));

    // Only on the opening screen.
    mDoc().m_pGameSettings->m_mode = 3;
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::Set1NTRange));
}

// The remedy the start-up message names: whichever of the default
// profile's files was refused (the profile file, or a partnership's level
// file), Set 1NT Range writes it again, with the range kept, and the next
// start says nothing. The files that read whole keep what they hold: a
// profile file its lead and signal lines (which the partnerships play from
// then on), a level file its levels.
TEST_F(FrameTest, AProfileFileRefusedAtStartIsWrittenAgainBySet1NTRangeEvenWithTheRangeKept)
{
    const std::filesystem::path folder = mProgramDirectory() / "PairProfiles";
    // Reads in binary so that files can be compared byte for byte, line ends included.
    const auto contents = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    struct TCase {
        const char* m_file;
        std::function<void(std::string&)> m_damage;
    };
    // Four kinds of damage: a value of 999 in place of 0, a changed first number, 300 spaces
    // before the first line, and a file cut in half. If the riskiness line were not in the file,
    // replace would throw, so the first case cannot pass undamaged.
    const TCase cases[] = {
        {"DRAV_Profile.tqp", [](std::string& text) { text.replace(text.find("0\t; opening Riskiness"), 1, "999"); }},
        {"DRAV_Profile-ns.tql", [](std::string& text) { text.replace(0, 1, "77"); }},
        {"DRAV_Profile-ew.tql", [](std::string& text) { text.insert(0, std::string(300, ' ')); }},
        {"DRAV_Profile-ew.tql", [](std::string& text) { text.resize(text.size() / 2); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_file);
        m_ui.mClearMessageBoxes();
        // Every round starts from a full set of good files; overwriting removes the damage of the
        // round before.
        std::filesystem::copy(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "PairProfiles", folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::string text = contents(folder / c.m_file);
        c.m_damage(text);
        std::ofstream(folder / c.m_file, std::ios::binary) << text;
        // The two files left undamaged, as they were before the start, to compare with after the
        // command.
        std::map<std::string, std::string> whole;
        for (const char* file : {"DRAV_Profile.tqp", "DRAV_Profile-ns.tql", "DRAV_Profile-ew.tql"})
            if (file != std::string(c.m_file))
                whole[file] = contents(folder / file);
        // The program started at the end of the previous round is still there and has to end
        // before a new one reads the damaged file.
        m_app.reset();
        mStart();
        ASSERT_EQ(mMessages().size(), 1u);
        EXPECT_NE(mMessages()[0].find((folder / c.m_file).string()), std::string::npos) << mMessages()[0];
        ASSERT_TRUE(mDoc().m_profileFileRefused);
        // A copy, since the command may change the document's profile; the levels written are
        // compared with the ones in force before it.
        const CPairProfile northSouth = mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH];

        // The dialog is answered with OK and no other choice. Here that has to write, unlike in
        // the test of the kept range, because m_profileFileRefused is set.
        m_ui.mScriptDialog(C1NTRangeDlg::IDD, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::Set1NTRange));
        EXPECT_FALSE(mDoc().m_profileFileRefused);
        CPairProfile read;
        EXPECT_TRUE(CPairProfileFiles(mProgramDirectory()).mRead("DRAV_Profile", 0, read, CPairProfile()).m_ok);
        // The levels in force are those written.
        EXPECT_EQ(read.m_levels.m_biddingLevel, northSouth.m_levels.m_biddingLevel);
        EXPECT_EQ(read.m_doubleDummyCardplay, northSouth.m_doubleDummyCardplay);
        // Cuts off what stands before the marker, which the command may rewrite with the range.
        // Without the marker substr would throw, so a profile that lost it fails the test.
        const auto rest = [](const std::string& profile) { return profile.substr(profile.find("#START_REST")); };
        for (const auto& [file, held] : whole) {
            if (file == "DRAV_Profile.tqp")
                EXPECT_EQ(rest(contents(folder / file)), rest(held));
            else
                EXPECT_EQ(contents(folder / file), held) << file;
        }
        // Both partnerships must hold just what is now on disk; comparing the profiles as text
        // covers everything that would be written.
        for (TPartnership side : {NORTH_SOUTH, EAST_WEST})
            EXPECT_EQ(CPairProfileFiles::mProfileText(mDoc().m_pGameSettings->m_profiles[side]),
                      CPairProfileFiles::mProfileText(read))
                << side;

        // The second start shows that the files written are accepted: no message, and the flag is
        // not set again.
        m_app.reset();
        m_ui.mClearMessageBoxes();
        mStart();
        // The message after << is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(mMessages().empty()) << mMessages().front();
        EXPECT_FALSE(mDoc().m_profileFileRefused);
    }
}

TEST_F(OneNTRangeTest, AProfileThatCannotBeWrittenIsReported)
{
    std::filesystem::remove_all(mProgramDirectory() / "PairProfiles");
    // A plain file now has the folder's name, so the profile cannot be written beneath it,
    // whatever the user's rights.
    std::ofstream(mProgramDirectory() / "PairProfiles") << "not a folder";
    mRun(19, [](CDialogBase& dialog) { dialog.mUserClick(IDOK); });
    ASSERT_EQ(mMessages().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the reason after it open.
    EXPECT_EQ(mMessages()[0].rfind("Could not save the profile \"DRAV_Profile\": ", 0), 0u) << mMessages()[0];
}

} // namespace
} // namespace test
