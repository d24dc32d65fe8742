// Start-up: "exit", the hand-over of a later start to the running instance,
// the first run's welcome and the small-screen refusal.

#include "app/CommandIds.h"
#include "display/1NTRangeDlg.h"
#include "platform/StringTable.h"
#include "tests/app/DravFixture.h"
#include "tests/support/FailingDisk.h"

#include <algorithm>
#include <fstream>

namespace test {
namespace {

// Each test sets the conditions of a start on the fixture (settings, screen size, a failing disk,
// a running instance), calls mStart, and then reads what the start left behind in m_started,
// m_app, the settings store and the message boxes and dialogs that m_ui records. Work the program
// posts to its event loop runs when a test pumps that loop, so checks before and after mPump see
// different states. Answers, scripts and callbacks for a box or dialog are set up before the step
// that opens it. Resetting m_app ends one run, so that another can start on the same settings.
class StartUpTest : public CDravTest {
protected:
    bool mDialogRan(int templateId) const
    {
        const auto& runs = m_ui.mModalRuns();
        return std::any_of(runs.begin(), runs.end(), [&](const auto& run) { return run.m_templateId == templateId; });
    }
    // The settings file's lock a folder: a failure of the file system
    // itself, which running as root does not get past.
    std::filesystem::path mLockAFolder()
    {
        const std::filesystem::path lock = m_dir / "DRAV.ini.lock";
        // A lock file left by an earlier save would stop create_directory from making the folder;
        // when there is none, remove does nothing.
        std::filesystem::remove(lock);
        std::filesystem::create_directory(lock);
        return lock;
    }
};

TEST_F(StartUpTest, ExitInAnyCaseNotesThatQelHasClosedAndOpensNoWindow)
{
    for (const char* argument : {"exit", "EXIT", "Exit"}) {
        // Written afresh in each pass, so that the 1 read below comes from this start and not from
        // the spelling tried before it.
        m_store.mWriteInt("Control", "QEL is not running", 0);
        mStart({argument});
        EXPECT_FALSE(m_started) << argument;
        EXPECT_EQ(m_app->mFrame(), nullptr) << argument;
        EXPECT_EQ(CUi::mMainWindow(), nullptr) << argument;
        EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 1) << argument;
        EXPECT_EQ(m_app->mExitCode(), 0);
        m_app.reset();
    }
    // Nor does it take the running instance's place.
    EXPECT_EQ(m_instance.mDescriptor(), -1);
}

TEST_F(StartUpTest, ADamagedSettingsFileIsSetAsideAndToldOnce)
{
    // The section and the IsInitialRun line can still be read; only the last line is damage. The 0
    // must survive for the start to count as a later one.
    std::ofstream(m_dir / "DRAV.ini", std::ios::binary) << "[Settings]\nIsInitialRun=0\n\x7f\x45\x4c\x46 garbage\n";
    mStart();
    ASSERT_TRUE(m_started);
    // The welcome is a message box too, so a count of one also shows that it stayed away.
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_NE(mMessages()[0].find("set aside as " + (m_dir / "DRAV.ini.bad").string()), std::string::npos)
        << mMessages()[0];
    // The settings it could read hold: no first run's welcome.
    EXPECT_FALSE(mDialogRan(C1NTRangeDlg::IDD));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "DRAV.ini.bad"));
}

TEST_F(StartUpTest, SettingsThatCannotBeSavedAreToldOnceOverTheStartAndTheEnd)
{
    mNotFirstRun();
    const std::string failure = "The settings could not be saved: cannot write " + (m_dir / "DRAV.ini").string() +
                                ": No space left on device.";
    // Made after mNotFirstRun, whose setting has to reach the file, and kept to the end of the
    // test, so that the save at the start and the save at the close fail for the same cause.
    const CFailingDisk full;
    mStart();
    ASSERT_TRUE(m_started);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], failure + " What you choose while the program runs will not be kept.");
    // The end's save fails alike: the start has said it.
    mFrame().mNativeClose();
    EXPECT_EQ(mMessages().size(), 1u);
    m_app.reset();
    // A new store reads the file itself. With 1 as the default, a file lost or emptied by the
    // failed saves would not pass for the old one.
    EXPECT_EQ(CSettingsStore(m_dir / "DRAV.ini").mGetInt("Settings", "IsInitialRun", 1), 0);
}

TEST_F(StartUpTest, SettingsThatCannotBeSavedFromTheStartAreToldOnceAtTheStart)
{
    mNotFirstRun();
    // The folder is in place before the start, so the start's own save meets it and the close then
    // repeats a cause already told.
    const std::filesystem::path lock = mLockAFolder();
    mStart();
    ASSERT_TRUE(m_started);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], "The settings could not be saved: cannot open " + lock.string() +
                                  ": Is a directory. What you choose while the program runs will not be kept.");
    mFrame().mNativeClose();
    EXPECT_EQ(mMessages().size(), 1u);
}

TEST_F(StartUpTest, SettingsThatCannotBeSavedOnlyAtTheEndAreToldAtTheEnd)
{
    mNotFirstRun();
    mStart();
    ASSERT_TRUE(m_started);
    EXPECT_TRUE(mMessages().empty());
    const std::filesystem::path lock = mLockAFolder();
    // At the end, before the window goes.
    bool windowStands = false;
    // The callback runs while the box is open. The flag begins as false, so the test also fails if
    // no box opens at all.
    m_ui.mWhileMessageBoxOpen([&] { windowStands = mFrame().mHasWindow(); });
    mFrame().mNativeClose();
    EXPECT_TRUE(windowStands);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], "The settings could not be saved: cannot open " + lock.string() +
                                  ": Is a directory. The settings file keeps the settings it had before.");
}

TEST_F(StartUpTest, ASaveAtTheEndThatFailsForAnotherCauseThanTheStartsIsToldAgain)
{
    mNotFirstRun();
    {
        // The inner block ends the full disk before the window closes, which leaves the locked
        // folder as the only cause of the second failure.
        const CFailingDisk full;
        mStart();
    }
    ASSERT_TRUE(m_started);
    ASSERT_EQ(mMessages().size(), 1u);
    mLockAFolder();
    mFrame().mNativeClose();
    ASSERT_EQ(mMessages().size(), 2u);
    EXPECT_NE(mMessages()[1].find(": Is a directory. The settings file keeps"), std::string::npos) << mMessages()[1];
}

TEST_F(StartUpTest, AnEndRequestDuringTheFirstRunsWelcomeClosesItAndTheSettingsAreSaved)
{
    m_ui.mWhileMessageBoxOpen([] { CEndRequest::mRequest(); });
    mStart();
    ASSERT_TRUE(m_started);
    ASSERT_EQ(mMessages().size(), 1u); // the welcome, closed as Cancel
    // The welcome has OK as its one button, so even a box closed as Cancel is recorded with IDOK.
    EXPECT_EQ(m_ui.mMessageBoxes()[0].m_answer.m_result, IDOK);
    // The first run's 1NT range question closes before it shows.
    m_ui.mLoop().mPump();
    EXPECT_TRUE(m_ui.mModalRuns().empty());
    // The program's handler closes the main window; what the program ends
    // with is saved.
    mFrame().mNativeClose();
    m_app.reset();
    CSettingsStore saved(m_dir / "DRAV.ini");
    EXPECT_EQ(saved.mGetInt("Settings", "IsInitialRun", 1), 0);
    EXPECT_NE(saved.mFind("TolvaneGuiData", "m_WinSize_cx"), std::nullopt);
    // The default of 1 makes a missing key fail the check, so the 0 must really have been written.
    EXPECT_EQ(saved.mGetInt("TolvaneGuiData", "error_Saving_data", 1), 0);
}

TEST_F(StartUpTest, AProgramThatMustEndAtOnceSavesItsSettingsWhileItsWindowWaits)
{
    mNotFirstRun();
    mStart();
    ASSERT_TRUE(m_started);
    mDoc().m_pGuiSettings->m_WinSize_cx = 901;
    m_app->mSaveAtOnce();
    // Read while the application and its window still stand: nothing but mSaveAtOnce can have put
    // 901 into the file.
    EXPECT_EQ(CSettingsStore(m_dir / "DRAV.ini").mGetInt("TolvaneGuiData", "m_WinSize_cx", 0), 901);
}

TEST_F(StartUpTest, ASecondStartHandsItsRequestToTheRunningInstance)
{
    mNotFirstRun();
    mStart();
    ASSERT_TRUE(m_started);
    // A value other than -1 and a minimised window, so that the effect of a request without
    // arguments shows: the number goes back to -1 and the window is restored.
    mFrame().m_practiceRequest = 5;
    mFrame().mSetShowState(EShowState::Minimised);

    // The same program name and folder of instances as the running one, which is how the second
    // start finds it. InitInstance then returns false with exit code 0, since a hand-over is no
    // failure.
    CSingleInstance secondInstance(CTolvane15App::kProgramName, m_dir / "instances");
    CTolvane15App second(m_store, secondInstance, mProgramDirectory());
    EXPECT_FALSE(second.InitInstance({}));
    EXPECT_EQ(second.mFrame(), nullptr);
    EXPECT_EQ(second.mExitCode(), 0);

    ASSERT_TRUE(m_ui.mInputArrived(m_instance.mDescriptor()));
    EXPECT_EQ(mFrame().m_practiceRequest, -1);
    EXPECT_EQ(mFrame().mShowState(), EShowState::Normal);

    // A request while the opening screen shows starts that practice.
    EXPECT_FALSE(second.InitInstance({"1792"}));
    ASSERT_TRUE(m_ui.mInputArrived(m_instance.mDescriptor()));
    EXPECT_TRUE(mFrame().mRequestWaits()) << "taken up from the event loop";
    m_ui.mLoop().mPump();
    // The practice start answered it with its sheet of choices.
    ASSERT_EQ(m_ui.mModalRuns().size(), 1u);
    EXPECT_EQ(m_ui.mModalRuns()[0].m_caption, "Select conventions you would like to practice");
}

TEST_F(StartUpTest, DuringAPracticeOnlyARequestForOtherCategoriesAsks)
{
    mNotFirstRun();
    mStart();
    mDoc().m_pGameSettings->m_mode = 3;
    mDoc().m_pGameSettings->m_gameKind = CGameSettings::kConventionPractice;
    // The running set is 0x700, that is 0x400, 0x200 and 0x100. A request of 256 is 0x100 and
    // overlaps it, so it is dropped without a question; 4096 is 0x1000 and shares no bit with it,
    // so the user is asked.
    mFrame().m_practiceMask = 0x700;
    mFrame().m_practiceRequest = -1;

    m_app->mOnAnotherInstance("256"); // shares 0x100 with the running set
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mMessages().empty());
    EXPECT_EQ(mFrame().m_practiceRequest, -1);
    EXPECT_FALSE(mFrame().mRequestWaits());

    // An empty handler takes the place of the real practice start, so that pumping the loop cannot
    // open its sheet of choices here.
    mFrame().mOnCommand(NCmd::StartConventionPractice, [] {});
    m_ui.mAnswerMessageBox(IDNO);
    m_app->mOnAnotherInstance("4096");
    m_ui.mLoop().mPump();
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], CTolvane15App::kTransferQuestion);
    EXPECT_EQ(mFrame().m_practiceRequest, -1);
    // No drops the request altogether: the number stays -1 and no start is left in the queue for a
    // later pump.
    EXPECT_FALSE(m_ui.mLoop().mHasPostedWork());

    int starts = 0;
    mFrame().mOnCommand(NCmd::StartConventionPractice, [&starts] { ++starts; });
    m_ui.mAnswerMessageBox(IDYES);
    m_app->mOnAnotherInstance("4096");
    m_ui.mLoop().mPump();
    EXPECT_EQ(mFrame().m_practiceRequest, 4096);
    EXPECT_EQ(starts, 1);
}

TEST_F(StartUpTest, TheFirstRunWelcomesAndAsksForTheOneNotrumpRange)
{
    mStart();
    ASSERT_TRUE(m_started);
    ASSERT_EQ(m_ui.mMessageBoxes().size(), 1u);
    const TMessageBoxRequest& welcome = m_ui.mMessageBoxes()[0].m_request;
    EXPECT_EQ(welcome.m_caption, "Welcome");
    EXPECT_EQ(welcome.m_text, CTolvane15App::kWelcomeText);
    EXPECT_EQ(welcome.m_flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(welcome.m_buttonTexts, std::vector<std::string>{"OK"});
    EXPECT_TRUE(welcome.m_noSound);
    EXPECT_EQ(m_store.mGetInt("Settings", "IsInitialRun", -1), 0);

    // The range question is posted, not asked within the start, so it is absent until the loop is
    // pumped.
    EXPECT_FALSE(mDialogRan(C1NTRangeDlg::IDD));
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mDialogRan(C1NTRangeDlg::IDD));

    // Once only.
    m_app.reset();
    m_ui.mClearMessageBoxes();
    mStart();
    EXPECT_TRUE(m_ui.mMessageBoxes().empty());
}

TEST_F(StartUpTest, APracticeRequestSkipsTheWelcome)
{
    mStart({"1792"});
    ASSERT_TRUE(m_started);
    EXPECT_EQ(mMessageCount(CTolvane15App::kWelcomeText), 0);
    // The flag stays unwritten, so the first run still counts as ahead and the welcome is not lost
    // to a start that came with a request.
    EXPECT_FALSE(m_store.mFind("Settings", "IsInitialRun").has_value());
    EXPECT_EQ(mFrame().m_practiceRequest, 1792);
    EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kConventionPractice);
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mDialogRan(C1NTRangeDlg::IDD));
}

TEST_F(StartUpTest, AScreenNarrowerThanTheTableIsRefused)
{
    mNotFirstRun();
    // One less than the 750 accepted below, with the height unchanged, so the width alone decides.
    m_ui.mSetScreenSize({749, 600});
    mStart();
    EXPECT_FALSE(m_started);
    EXPECT_EQ(m_app->mExitCode(), 1);
    EXPECT_EQ(mMessages(), std::vector<std::string>{CUt::mLoadString(2561)});
    EXPECT_EQ(m_app->mFrame(), nullptr);

    m_app.reset();
    m_ui.mSetScreenSize({750, 600});
    mStart();
    EXPECT_TRUE(m_started);
}

TEST_F(StartUpTest, TheWindowIsTitledDravellAndTheAboutBoxShowsTheVersion)
{
    mNotFirstRun();
    mStart();
    EXPECT_EQ(mFrame().mWindowText(), "Dravell");
    EXPECT_TRUE(mFrame().mIsVisible());
    EXPECT_EQ(CUi::mMainWindow(), &mFrame());
    std::string version;
    m_ui.mScriptDialog(100, [&](CDialogBase& about) {
        // Copied out while the dialog is open, because mUserCommand returns only after the script
        // has clicked OK.
        version = about.mGetDlgItemText(2195);
        about.mUserClick(IDOK);
    });
    EXPECT_TRUE(mFrame().mUserCommand(NCmd::AppAbout));
    EXPECT_EQ(version, "1.0.0");
    ASSERT_FALSE(m_ui.mModalRuns().empty());
    EXPECT_EQ(m_ui.mModalRuns().back().m_caption, "About Dravell");
}

} // namespace
} // namespace test
