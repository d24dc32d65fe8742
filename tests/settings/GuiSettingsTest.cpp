/*
 * Checks how the program's display settings are loaded, repaired, saved and reset, and how they
 * decide which of the four hands are shown. Settings objects are built on an ini-backed store in a
 * temporary directory, so what one object writes is what the next one reads. Destroying a settings
 * object is part of the behaviour under test: it saves by default and leaves an outcome flag, so
 * the lifetime of each object matters to the order of steps. The visibility and deal tests attach
 * a fake document that supplies the table's state and logs the calls made to it.
 */
#include "settings/GuiSettings.h"

#include "tests/support/FakeDocument.h"
#include "tests/support/SettingsFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The last two numbers give the default window size, 1280 x 994, and the width of 1280 gives scale
// 3. Many expected values below rest on both.
constexpr TScreenMetrics kScreen1280{1280, 1024, 1280, 994};

// The directory and the store live as long as one test, so settings objects made within a test
// share one file while separate tests start without stored values.
class GuiSettingsTest : public ::testing::Test {
protected:
    // Reads the store as it stands at the call. In "gui = Make()" the new object loads before the
    // old one is destroyed, so anything the old one saves on exit arrives too late for the new one
    // and is seen only by the object after it.
    std::unique_ptr<CGuiSettings> Make(const TScreenMetrics& screen = kScreen1280)
    {
        return std::make_unique<CGuiSettings>(m_store, screen, m_dir.mPath() / "program");
    }

    // Must stay above m_store: members are initialised in order of declaration, and the store's
    // path is built from this directory. It is also destroyed after the store.
    test::CTempDir m_dir;
    test::CFailingStore m_store{m_dir / "DRAV.ini"};
};

TEST_F(GuiSettingsTest, FirstStartTakesTheDefaultsAndTheScreensScale)
{
    auto gui = Make();
    EXPECT_EQ(gui->m_WinSize_cx, 1280);
    EXPECT_EQ(gui->m_WinSize_cy, 994);
    EXPECT_EQ(gui->m_WinStatus, 3);
    EXPECT_EQ(gui->m_GeneralScale, 3);
    EXPECT_EQ(gui->m_CardScale, 3);
    EXPECT_EQ(gui->m_CardFaces, 1);
    EXPECT_EQ(gui->m_CardBackColor, 0x7F7FFF);
    EXPECT_EQ(gui->m_TableColor, 0x8000);
    EXPECT_EQ(gui->m_HighlightColor, 0x7FFFFF);
    EXPECT_EQ(gui->m_TableTextColWidth, 100);
    EXPECT_TRUE(gui->m_PauseAfterTrick && gui->m_SoundGreetings && gui->m_SoundHints && gui->m_AAutoPlaySingletons &&
                gui->m_SaveOptionsOnExit && gui->m_ToolbarShowing && gui->m_StatusBarShowing);
    EXPECT_FALSE(gui->m_SoundBidsAndPlays || gui->m_AAutoPlayQuick || gui->m_ADoNotDisplayArrow ||
                 gui->m_tm_matchDisableAlert);
    EXPECT_EQ(gui->m_storedProgramDirectory, "C:\\Program Files\\Kelvary\\Mirelle\\DRAV\\");
    EXPECT_EQ(gui->m_programDirectory, m_dir / "program");
    EXPECT_EQ(gui->m_swappedSeat, NOBODY);
    EXPECT_EQ(gui->m_lineHeight, 13);
    EXPECT_EQ(gui->m_charWidth, 5);

    // A large desktop is limited to 1600 x 1200.
    gui.reset();
    // The reset above saves 1280 x 994 on exit, so the file has to go before another first start
    // can be seen. Removing it while the object still lived would only have it written again.
    std::filesystem::remove(m_dir / "DRAV.ini");
    gui = Make({2560, 1440, 2560, 1400});
    EXPECT_EQ(gui->m_WinSize_cx, 1600);
    EXPECT_EQ(gui->m_WinSize_cy, 1200);
}

TEST_F(GuiSettingsTest, ScaleFollowsTheScreenWidthUnlessStored)
{
    struct TCase {
        int width, scale;
    };
    // The widths sit on both sides of each step: up to 800 gives 1, 801 to 1024 gives 2, 1025 to
    // 1599 gives 3, and 1600 or more gives 4.
    for (TCase c : {TCase{640, 1}, {800, 1}, {801, 2}, {1024, 2}, {1025, 3}, {1280, 3}, {1599, 3}, {1600, 4},
                    {2560, 4}}) {
        EXPECT_EQ(CGuiSettings::mScaleForScreenWidth(c.width), c.scale) << c.width;
        // Each width gets a file of its own, because the settings save their scale when destroyed
        // and a stored scale would override the next screen's. The store is declared before the
        // settings so that it is still alive for that save.
        CSettingsStore store(m_dir / ("w" + std::to_string(c.width) + ".ini"));
        CGuiSettings gui(store, {c.width, 600, c.width, 560}, m_dir.mPath());
        EXPECT_EQ(gui.m_GeneralScale, c.scale) << c.width;
        EXPECT_EQ(gui.m_CardScale, c.scale) << c.width;
    }
    // A stored general scale stands; the card scale defaults to it.
    ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_GeneralScale", 2));
    // A width of 1600 would give 4, so a 2 here can only come from the stored general scale. The
    // temporary is destroyed at the end of the statement and saves a card scale of 2, which is why
    // the 4 is written after it.
    EXPECT_EQ(Make({1600, 1200, 1600, 1160})->m_CardScale, 2);
    ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_CardScale", 4));
    EXPECT_EQ(Make({1600, 1200, 1600, 1160})->m_CardScale, 4);
}

TEST_F(GuiSettingsTest, SmallScreensAreRefusedBelowSevenHundredFiftyPixels)
{
    EXPECT_TRUE(CGuiSettings::mIsScreenTooNarrow(749));
    EXPECT_FALSE(CGuiSettings::mIsScreenTooNarrow(750));
    // Building the settings on a narrow screen never ends the process.
    auto gui = Make({640, 480, 640, 450});
    // 640 is under the limit of 750, yet the constructor finishes and picks scale 1. Refusing the
    // screen is left to whoever asks mIsScreenTooNarrow.
    EXPECT_EQ(gui->m_GeneralScale, 1);
}

TEST_F(GuiSettingsTest, StoredValuesComeBackWithTheirReadingRules)
{
    struct TCase {
        int stored, expected;
    };
    // Only a stored 2 is changed in reading, to 3; 0, 1 and 3 stand as they are. The temporary in
    // each pass saves its own value on exit, and the next pass writes over it.
    for (TCase c : {TCase{2, 3}, {1, 1}, {3, 3}, {0, 0}}) {
        ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_WinStatus", c.stored));
        EXPECT_EQ(Make()->m_WinStatus, c.expected) << c.stored;
    }
    ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_SoundBidsAndPlays", 7)); // any non-zero value is set
    ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "m_SoundHints", 0));
    auto gui = Make();
    EXPECT_TRUE(gui->m_SoundBidsAndPlays);
    EXPECT_FALSE(gui->m_SoundHints);

    struct TDirectory {
        const char *stored, *expected;
    };
    // A backslash is added unless the text already ends in one. A forward slash does not count as
    // an ending, so "/opt/kelvary/" gains a backslash too.
    for (TDirectory d : {TDirectory{"D:\\Games\\DRAV", "D:\\Games\\DRAV\\"}, {"D:\\Games\\DRAV\\", "D:\\Games\\DRAV\\"},
                         {"", "\\"}, {"/opt/kelvary/", "/opt/kelvary/\\"}}) {
        ASSERT_TRUE(m_store.mWriteString("Settings", "Program Directory", d.stored));
        // The object replaced here saves on exit, but that save does not touch the "Settings"
        // section, so the directory written in the next pass is not disturbed.
        gui = Make();
        EXPECT_EQ(gui->m_storedProgramDirectory, d.expected) << d.stored;
        EXPECT_EQ(gui->m_programDirectory, m_dir / "program"); // never taken from the store
    }
}

// A value the file holds that is no number, or lies outside its field's
// range, is put back to its default, in the settings and in the file, and
// noted to be told.
TEST_F(GuiSettingsTest, AValueThatCannotBeUsedIsPutBackToItsDefault)
{
    using namespace NSettingRanges;
    // m_range is empty for a value that has no range to report. m_member is null where the field
    // cannot be compared directly: a picture index is an array element, which a pointer to an int
    // member cannot name, and the general scale's default of 0 is replaced by the screen's scale.
    struct TCase {
        const char* m_name;
        const char* m_stored;
        std::optional<TSettingRange> m_range;
        int m_default;
        int CGuiSettings::*m_member;
    };
    // The values fail in different ways: "yellow" is no number, 16777216 is 0x1000000 and so one
    // above the largest three-byte colour, and 4294967295 does not fit a 32-bit signed int. Order
    // matters for the scales: the general scale row leaves 0 in the file, which reads as the
    // screen's scale of 3, and that is the default the card scale row expects.
    const TCase cases[] = {
        {"m_CardFaces", "7", kCardFaces, 1, &CGuiSettings::m_CardFaces},
        {"m_TableColor", "16777216", kColour, 0x8000, &CGuiSettings::m_TableColor},
        {"m_TableTextColor", "-1", kColour, 0, &CGuiSettings::m_TableTextColor},
        {"m_HighlightColor", "yellow", kColour, 0x7FFFFF, &CGuiSettings::m_HighlightColor},
        {"m_CardBackColor", "4294967295", kColour, 0x7F7FFF, &CGuiSettings::m_CardBackColor},
        {"m_HintDisplay", "4", kHintDisplay, 0, &CGuiSettings::m_HintDisplay},
        {"m_Delay", "10001", kDelay, 0, &CGuiSettings::m_Delay},
        {"m_Delay", "", kDelay, 0, &CGuiSettings::m_Delay},
        {"m_ProfPictIndex[WEST]", "15", kPictureIndex, 0, nullptr},
        // The general scale's default is 0, the scale the screen gives.
        {"m_GeneralScale", "5", kGeneralScale, 0, nullptr},
        {"m_CardScale", "0", kCardScale, 3, &CGuiSettings::m_CardScale},
        {"m_WinStatus", "12", kShowState, 3, &CGuiSettings::m_WinStatus},
        {"m_WinSize_cx", "wide", kScreenSize, 1280, &CGuiSettings::m_WinSize_cx},
        {"m_WinPos_x", "2147483647", kScreenPosition, 0, &CGuiSettings::m_WinPos_x},
        {"m_CardVerSpacing", "-3", kScreenSize, 0, &CGuiSettings::m_CardVerSpacing},
        {"m_SoundHints", "on", std::nullopt, 1, nullptr},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(m_store.mWriteString("TolvaneGuiData", c.m_name, c.m_stored));
        auto gui = Make();
        // Without this the destructor would write the whole set of settings to the file, and later
        // cases would no longer meet a single bad value among settings that are not stored.
        gui->m_SaveOptionsOnExit = false;
        if (c.m_member != nullptr)
            EXPECT_EQ((*gui).*c.m_member, c.m_default) << c.m_name;
        // Comparing the whole list shows that exactly one reset was noted, with the rejected text
        // kept as it was stored, and that no other setting was reported along with it.
        EXPECT_EQ(gui->mTakeResets(), (std::vector<TSettingReset>{{c.m_name, c.m_stored, c.m_range, c.m_default}}))
            << c.m_name << "=" << c.m_stored;
        // The object is still alive here, so the default in the file was put there while loading
        // and not by a save on exit.
        EXPECT_EQ(m_store.mFind("TolvaneGuiData", c.m_name), std::to_string(c.m_default)) << c.m_name;
        // A second load must find nothing to report: the default written back has to be acceptable
        // itself, or the user would be told of the same value at each start.
        gui = Make();
        gui->m_SaveOptionsOnExit = false;
        EXPECT_TRUE(gui->mTakeResets().empty()) << c.m_name;
    }
    // The picture index had no member pointer in the table, so its value is checked here, from the
    // 0 its repair left in the file.
    EXPECT_EQ(Make()->m_ProfPictIndex[WEST], 0);
}

// The values set differ from the defaults where those are known, such as a width of 1000 against
// 1280 and a general scale of 2 against 3, so they come back only if saving and loading agree on
// the name.
TEST_F(GuiSettingsTest, SavingWritesEveryStoredValueUnderItsNameAndLoadsBack)
{
    auto gui = Make();
    gui->m_WinSize_cx = 1000;
    gui->m_WinPos_y = 40;
    gui->m_WinStatus = 1;
    gui->m_GeneralScale = 2;
    gui->m_CardScale = 4;
    gui->m_CardFaces = 5;
    gui->m_CardBackColor = 0x123456;
    gui->m_CardHorSuitGap = 7;
    gui->m_TableColor = 0x00FF00;
    gui->m_TableTextColWidth = 140;
    gui->m_PauseAfterTrick = false;
    gui->m_HintDisplay = 3;
    gui->m_PplDisplayAllHands = true;
    gui->m_Delay = 750;
    gui->m_ADoNotDisplayArrow = true;
    gui->m_tm_matchDisableAlert = true;
    gui->m_ProfPictIndex[WEST] = 9;
    gui->m_rotation = 3; // display state: not stored
    ASSERT_TRUE(gui->mSaveToRegistry());

    // The comparison covers order as well as names, so a newly stored setting needs an entry at
    // its place here. It has to run before any settings object is destroyed, because destruction
    // adds error_Saving_data to the same section.
    const std::vector<std::string> expected{
        "m_WinSize_cx", "m_WinSize_cy", "m_WinPos_x", "m_WinPos_y", "m_WinStatus", "m_GeneralScale",
        "m_ToolbarShowing", "m_StatusBarShowing", "m_CardScale", "m_CardFaces", "m_CardBackColor",
        "m_CardVerSpacing", "m_CardHorSpacing", "m_CardVerOverlap", "m_CardHorSuitGap", "m_TableColor",
        "m_TableTextColor", "m_HighlightColor", "m_PauseAfterTrick", "m_TableTextColWidth", "m_HintDisplay",
        "m_PplDisplayAuction", "m_PplDisplayPlay", "m_PplDisplayAllHands", "m_SoundGreetings",
        "m_SoundBidsAndPlays", "m_SoundHints", "m_DRInvisible", "m_DRImmediate", "m_Delay", "m_AAutoPlayQuick",
        "m_ABidForContract", "m_ADoNotRotateHands", "m_AAutoPlaySingletons", "m_tm_matchDisableAlert",
        "m_SaveOptionsOnExit", "m_ADoNotDisplayArrow", "m_ProfPictIndex[NORTH]", "m_ProfPictIndex[EAST]",
        "m_ProfPictIndex[SOUTH]", "m_ProfPictIndex[WEST]"};
    EXPECT_EQ(test::ValueNamesInSection(m_store.mFile(), "TolvaneGuiData"), expected);
    EXPECT_TRUE(test::ValueNamesInSection(m_store.mFile(), "Settings").empty()); // the program directory is never written

    // Set after the save, so the file still holds true for this flag while the object itself now
    // holds false. The destructor goes by the member and writes no settings, which leaves the true
    // that the last check reads.
    gui->m_SaveOptionsOnExit = false; // nothing more is saved at the end
    gui.reset();
    auto again = Make();
    EXPECT_EQ(again->m_WinSize_cx, 1000);
    EXPECT_EQ(again->m_WinPos_y, 40);
    EXPECT_EQ(again->m_WinStatus, 1);
    EXPECT_EQ(again->m_GeneralScale, 2);
    EXPECT_EQ(again->m_CardScale, 4);
    EXPECT_EQ(again->m_CardFaces, 5);
    EXPECT_EQ(again->m_CardBackColor, 0x123456);
    EXPECT_EQ(again->m_CardHorSuitGap, 7);
    EXPECT_EQ(again->m_TableColor, 0x00FF00);
    EXPECT_EQ(again->m_TableTextColWidth, 140);
    EXPECT_FALSE(again->m_PauseAfterTrick);
    EXPECT_EQ(again->m_HintDisplay, 3);
    EXPECT_TRUE(again->m_PplDisplayAllHands);
    EXPECT_EQ(again->m_Delay, 750);
    EXPECT_TRUE(again->m_ADoNotDisplayArrow);
    EXPECT_TRUE(again->m_tm_matchDisableAlert);
    EXPECT_EQ(again->m_ProfPictIndex[WEST], 9);
    // The rotation was 3 when the save was made, so 0 shows that a new object starts unrotated
    // whatever the last one displayed.
    EXPECT_EQ(again->m_rotation, 0);
    EXPECT_TRUE(again->m_SaveOptionsOnExit); // the flag is saved only by a save
}

TEST_F(GuiSettingsTest, DestructionSavesOnRequestAndRecordsTheOutcome)
{
    // The temporary is destroyed at the end of this statement, so its save is complete before the
    // next line reads the store.
    Make()->m_Delay = 300; // save on exit is on by default
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "m_Delay", -1), 300);
    // The fallback of -1 tells a missing entry from a recorded 0, which stands for success.
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "error_Saving_data", -1), 0);

    {
        auto gui = Make();
        gui->m_SaveOptionsOnExit = false;
        gui->m_Delay = 900;
        // Planted after the object is built, so that only its destructor can turn the 1 back into
        // 0. The outcome is recorded even when saving is switched off.
        ASSERT_TRUE(m_store.mWriteInt("TolvaneGuiData", "error_Saving_data", 1));
    }
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "m_Delay", -1), 300); // untouched
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "error_Saving_data", -1), 0);

    // One failed write fails the save, the others are still made, and the
    // failure is recorded and reported.
    m_store.m_refused = {"m_WinPos_x"};
    auto gui = Make();
    gui->m_Delay = 450;
    EXPECT_FALSE(gui->mSaveToRegistry());
    // m_WinPos_x comes near the start of the saving order and m_Delay well after it, so the 450
    // shows that the save went on past the refused write.
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "m_Delay", -1), 450);
    ::testing::internal::CaptureStderr();
    // Save on exit is still on, so the destructor tries again and is refused again. Capturing
    // began after the explicit save, so the message checked below comes from this destruction.
    gui.reset();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("could not be saved: the test refuses m_WinPos_x"), std::string::npos) << errors;
    EXPECT_EQ(m_store.mGetInt("TolvaneGuiData", "error_Saving_data", -1), 1);
}

using test::TFakeDocument;

// Gives one character per seat in the order North, East, South, West, with a dot for a hidden
// hand: North and South shown gives "N.S.". Indexing the letters by seat relies on the seats
// running from 0 to 3.
std::string Shown(const CGuiSettings& gui)
{
    std::string text;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        text += gui.m_handShown[seat] ? "NESW"[seat] : '.';
    return text;
}

TEST_F(GuiSettingsTest, HandVisibility)
{
    // The humans text uses the same seat positions as the expected text, with a dot for a computer
    // player. setUp is optional and changes whatever a row needs beyond humans, declarer and
    // phase.
    struct TCase {
        const char* what;
        std::string humans;
        TPlayer declarer;
        int phase;
        std::string expected;
        std::function<void(TFakeDocument&, CGuiSettings&)> setUp = nullptr;
    };
    // Dummy is declarer's partner, so declarer North makes South dummy. Neighbouring rows often
    // differ in one input only: with South human and North declaring, phase 6 shows "..S." and
    // phase 7 shows "N.S.". A change to the rules should therefore show up in the row named after
    // it.
    const std::vector<TCase> cases{
        {"auction, South alone", "..S.", NOBODY, 3, "..S."},
        {"pause after the last trick keeps the hands hidden", "..S.", NORTH, 8, "N.S.",
         [](TFakeDocument& d, CGuiSettings&) { d.m_trickPause = true; }},
        {"after the pause all hands show", "..S.", NORTH, 8, "NESW"},
        {"end of the deal", "..S.", EAST, 11, "NESW"},
        {"human dummy: computer declarer hidden as the play starts", "..S.", NORTH, 6, "..S."},
        {"human dummy in practice: declarer shown", "..S.", NORTH, 6, "N.S.",
         [](TFakeDocument& d, CGuiSettings&) { d.m_practice = true; }},
        {"human dummy during the play", "..S.", NORTH, 7, "N.S."},
        {"human declarer: the computer dummy shows once the play runs", "..S.", SOUTH, 7, "N.S."},
        {"human declarer: dummy still hidden as the play starts", "..S.", SOUTH, 6, "..S."},
        {"rotated 180: human dummy hidden as the play starts", "..S.", NORTH, 6, "N...",
         [](TFakeDocument&, CGuiSettings& g) { g.m_rotation = 2; }},
        {"two human partners: nothing during the auction", "N.S.", SOUTH, 4, "...."},
        {"two human partners: only their declarer", "N.S.", SOUTH, 6, "..S."},
        {"two human partners during the play: declarer and dummy", "N.S.", SOUTH, 7, "N.S."},
        {"two humans who are not partners", ".ES.", SOUTH, 6, "...."},
        {"three humans", "NES.", SOUTH, 6, "...."},
        {"all computers, defence", "....", SOUTH, 7, "N..."},
        {"show-hand request", "..S.", NOBODY, 3, ".ES.",
         [](TFakeDocument&, CGuiSettings& g) { g.m_showHand[EAST] = true; }},
        {"show-all request", "N.S.", NOBODY, 3, "NESW",
         [](TFakeDocument&, CGuiSettings& g) { g.m_showAllHands = true; }},
        {"deal file being entered", "..S.", NOBODY, 3, "NESW",
         [](TFakeDocument&, CGuiSettings& g) { g.m_dealFileMode = 7; }},
        {"deal file read with all hands on", "..S.", NOBODY, 3, "NESW",
         [](TFakeDocument&, CGuiSettings& g) { g.m_dealFileMode = 4; g.m_PplDisplayAllHands = true; }},
        {"deal file read in a PPL game", "..S.", NOBODY, 3, "..S.",
         [](TFakeDocument& d, CGuiSettings& g) {
             // The mode and the all-hands option are the same as in the row above; the PPL game
             // alone brings the result back from "NESW" to "..S.".
             d.m_ppl = true;
             g.m_dealFileMode = 4;
             g.m_PplDisplayAllHands = true;
         }},
        {"match with a computer South", "....", NOBODY, 3, "NESW",
         [](TFakeDocument& d, CGuiSettings&) { d.m_match = d.m_matchSouthComputer = true; }},
        {"duplicate replay", "..S.", NOBODY, 3, "NESW",
         [](TFakeDocument& d, CGuiSettings&) { d.m_duplicateReplay = true; }},
        {"no table", "..S.", NOBODY, 3, "....", [](TFakeDocument& d, CGuiSettings&) { d.m_table = false; }},
    };
    for (const TCase& c : cases) {
        // Declared before the settings so that it outlives them, since they keep using it after
        // mAttach. A new one per case stops one row's changes from reaching the next.
        TFakeDocument document;
        document.m_humans = c.humans;
        document.m_declarer = c.declarer;
        document.m_phase = c.phase;
        auto gui = Make();
        // Rows may set stored options such as m_PplDisplayAllHands. Saved on exit, these would be
        // loaded by the next row's settings and change its result.
        gui->m_SaveOptionsOnExit = false;
        gui->mAttach(&document, &document);
        // Runs after the common fields so that it can override them, and before the update, which
        // is what turns the state into shown hands.
        if (c.setUp)
            c.setUp(document, *gui);
        gui->mUpdateHandVisibility();
        EXPECT_EQ(Shown(*gui), c.expected) << c.what;
    }

    // Before the document attaches itself nothing is shown.
    auto alone = Make();
    // Set beforehand so that the update has something to clear; a hand that was hidden already
    // would prove nothing.
    alone->m_handShown[SOUTH] = true;
    alone->mUpdateHandVisibility();
    EXPECT_EQ(Shown(*alone), "....");
}

// At an online table the table counts declarer and dummy as people alike
// when one of them is the user's (declarer's table plays dummy's cards,
// dummy's table takes them from declarer). Each table shows its user's own
// hand, and dummy's once the opening lead is made: dummy's table never
// shows declarer's hand, before the lead or after, at any rotation, unless
// declarer is the host's computer, whose cards dummy plays: then from the
// lead on. The user's choice of hands to see, or a claim in question,
// shows the rest.
TEST_F(GuiSettingsTest, AnOnlineTableShowsItsUsersHandAndDummysAfterTheLead)
{
    constexpr int kAuction = 4;
    constexpr int kBeforeTheLead = 6;
    constexpr int kAfterTheLead = 7;
    // Walks own seat, declarer, phase and kind of declarer. Of the 96 combinations 60 are run: 48
    // with a human declarer, and 12 with a computer one, where the user must be dummy.
    for (TPlayer own = NORTH; own <= WEST; ++own)
        for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer)
            for (const int phase : {kAuction, kBeforeTheLead, kAfterTheLead})
                for (const bool computerDeclarer : {false, true}) {
                    // The seat opposite: East is 1 and gives 3, West; West is 3 and gives 5 % 4 =
                    // 1, East.
                    const TPlayer dummy = (declarer + 2) % 4;
                    // A computer declarer is covered only at the table of the user who is its
                    // dummy, so the other seats are skipped.
                    if (computerDeclarer && own != dummy)
                        continue;
                    TFakeDocument document;
                    document.m_online = true;
                    document.m_onlineSeat = own;
                    // There is no declarer during the auction, so the flag stays off then, in step
                    // with m_declarer being NOBODY.
                    document.m_onlinePlaysDeclarer = computerDeclarer && phase != kAuction;
                    document.m_phase = phase;
                    document.m_declarer = phase == kAuction ? NOBODY : declarer;
                    document.m_humans = "....";
                    document.m_humans[static_cast<std::size_t>(own)] = 'H';
                    // Partners have seats of the same parity, so this holds when the user is
                    // declarer or dummy. With own North (0) and declarer South (2), both seats
                    // count as people, while for own East only East does.
                    if (phase != kAuction && own % 2 == declarer % 2) {
                        document.m_humans[static_cast<std::size_t>(declarer)] = 'H';
                        document.m_humans[static_cast<std::size_t>(dummy)] = 'H';
                    }
                    auto gui = Make();
                    gui->m_SaveOptionsOnExit = false;
                    // Turns the table so that the user's seat comes where South is without
                    // rotation: South gives 4 % 4 = 0, North 6 % 4 = 2, East 5 % 4 = 1 and West 3.
                    gui->m_rotation = (6 - own) % 4;
                    gui->mAttach(&document, &document);
                    gui->mUpdateHandVisibility();
                    // The expected text is built from seats alone, never from the rotation. With
                    // own East and declarer South it is ".E.." before the lead and "NE.." after
                    // it, North being dummy.
                    std::string expected = "....";
                    expected[static_cast<std::size_t>(own)] = "NESW"[own];
                    if (phase == kAfterTheLead)
                        expected[static_cast<std::size_t>(dummy)] = "NESW"[dummy];
                    if (phase == kAfterTheLead && computerDeclarer)
                        expected[static_cast<std::size_t>(declarer)] = "NESW"[declarer];
                    EXPECT_EQ(Shown(*gui), expected)
                        << "the table of " << "NESW"[own] << ", declarer " << "NESW"[declarer]
                        << (computerDeclarer ? " (the computer)" : "") << ", phase " << phase;

                    // Hands > Show All, and a claim the table is asked about.
                    for (const bool claim : {false, true}) {
                        // The first pass asks for four single hands with the show-all flag off,
                        // the second clears those and sets the flag, so either request is shown to
                        // be enough without the other.
                        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                            gui->m_showHand[seat] = !claim;
                        gui->m_showAllHands = claim;
                        gui->mUpdateHandVisibility();
                        EXPECT_EQ(Shown(*gui), "NESW") << "NESW"[own] << " " << "NESW"[declarer] << " " << claim;
                    }
                }

    // Dummy South chooses to see North-South: declarer's hand too.
    TFakeDocument document;
    document.m_online = true;
    document.m_onlineSeat = SOUTH;
    document.m_humans = "H.H.";
    document.m_declarer = NORTH;
    document.m_phase = kBeforeTheLead;
    auto gui = Make();
    gui->m_SaveOptionsOnExit = false;
    gui->mAttach(&document, &document);
    // Before the lead dummy's table would show South alone. The request adds North and nothing
    // else, so East and West stay hidden.
    gui->m_showHand[NORTH] = gui->m_showHand[SOUTH] = true;
    gui->mUpdateHandVisibility();
    EXPECT_EQ(Shown(*gui), "N.S.");
}

TEST_F(GuiSettingsTest, NewDealResetsTheDealStateAndGivesTheSwappedSeatBack)
{
    TFakeDocument document;
    document.m_declarer = EAST;
    document.m_match = document.m_hasMatch = true;
    auto gui = Make();
    gui->mAttach(&document, &document);
    // The deal state is moved away from its starting values first, so that each reset checked
    // below has something to undo.
    gui->m_rotation = 1;
    gui->m_seatSwapped = true;
    gui->m_swappedSeat = SOUTH;
    gui->m_autoCallsLeft = 3;
    gui->m_changeBidMode = gui->m_changePlayMode = gui->m_showHandsPosted = gui->m_autoplayPauses = true;
    gui->m_showAllHands = true;
    gui->m_showHand[WEST] = true;

    gui->mOnNewDeal();
    // The log is compared in order: the swapped seat is given back before the match text is set,
    // and the new layout comes last, after the suit order.
    EXPECT_EQ(document.m_calls, (std::vector<std::string>{"give back seats", "match text", "close popups",
                                                           "suit order", "relayout"}));
    EXPECT_EQ(gui->m_rotation, 0);
    EXPECT_FALSE(gui->m_seatSwapped);
    EXPECT_EQ(gui->m_swappedSeat, NOBODY);
    EXPECT_EQ(gui->m_autoCallsLeft, 0);
    EXPECT_FALSE(gui->m_changeBidMode || gui->m_changePlayMode || gui->m_showHandsPosted || gui->m_autoplayPauses ||
                 gui->m_showAllHands || gui->m_showHand[WEST]);
    // Visibility was worked out before the requests were cleared.
    EXPECT_EQ(Shown(*gui), "NESW");

    // Online the rotation stays; without a swap no seat is given back;
    // without a match the deal text stays.
    document.m_calls.clear();
    document.m_online = true;
    document.m_declarer = NOBODY;
    document.m_match = false;
    gui->m_rotation = 2;
    gui->m_seatSwapped = false;
    // A swapped seat without the swapped flag: the flag alone decides whether seats are given
    // back, but the seat is cleared to NOBODY either way.
    gui->m_swappedSeat = NORTH;
    gui->mOnNewDeal();
    EXPECT_EQ(gui->m_rotation, 2);
    EXPECT_EQ(gui->m_swappedSeat, NOBODY);
    EXPECT_EQ(document.m_calls, (std::vector<std::string>{"close popups", "suit order", "relayout"}));

    // Alone, the settings reset themselves and ask nobody.
    auto alone = Make();
    alone->m_seatSwapped = true;
    // With no document attached there is no online table to keep the rotation for, so it goes back
    // to 0.
    alone->m_rotation = 3;
    alone->mOnNewDeal();
    EXPECT_FALSE(alone->m_seatSwapped);
    EXPECT_EQ(alone->m_rotation, 0);
}

TEST_F(GuiSettingsTest, DefaultsResetTheLooksButKeepPlacementScalesAndSpacing)
{
    TFakeDocument document;
    auto gui = Make();
    gui->mAttach(&document, &document);
    // This and the next five values must survive the reset; those from m_CardFaces on must not.
    // Each differs from its default, so a wrong reset or a missed one is noticed.
    gui->m_WinSize_cx = 900;
    gui->m_GeneralScale = 2;
    gui->m_CardScale = 4;
    gui->m_CardVerSpacing = 6;
    gui->m_TableTextColWidth = 150;
    gui->m_autoplayPauses = true;
    gui->m_CardFaces = 0;
    gui->m_TableColor = 0x123456;
    gui->m_SoundHints = false;
    gui->m_Delay = 500;
    gui->m_SaveOptionsOnExit = false;
    gui->m_ProfPictIndex[NORTH] = 4;
    gui->m_pplDealIndex = 12;
    gui->m_pplFilePath = "deals.ppl";
    gui->m_seatSwapped = true;
    gui->m_bidAsSequences = true;

    gui->mSetDefaults();
    // Freeing the bitmaps is the only call made to the document. mSetDefaults does not ask for a
    // new layout, so a caller that needs one has to see to it.
    EXPECT_EQ(document.m_calls, std::vector<std::string>{"free bitmaps"});
    EXPECT_EQ(gui->m_WinSize_cx, 900);
    EXPECT_EQ(gui->m_GeneralScale, 2);
    EXPECT_EQ(gui->m_CardScale, 4);
    EXPECT_EQ(gui->m_CardVerSpacing, 6);
    EXPECT_EQ(gui->m_TableTextColWidth, 150);
    EXPECT_TRUE(gui->m_autoplayPauses);
    EXPECT_EQ(gui->m_CardFaces, 1);
    EXPECT_EQ(gui->m_TableColor, 0x8000);
    EXPECT_TRUE(gui->m_SoundHints);
    EXPECT_EQ(gui->m_Delay, 0);
    // Switched back on by the reset, so this object saves its settings when the test ends,
    // although the flag was turned off above.
    EXPECT_TRUE(gui->m_SaveOptionsOnExit);
    EXPECT_EQ(gui->m_ProfPictIndex[NORTH], 0);
    // The deal index goes back to -1 and not to 0, unlike the picture index.
    EXPECT_EQ(gui->m_pplDealIndex, -1);
    EXPECT_EQ(gui->m_pplFilePath, "");
    EXPECT_FALSE(gui->m_seatSwapped || gui->m_bidAsSequences);
}

} // namespace
