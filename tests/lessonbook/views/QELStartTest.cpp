// QEL's start from the command line, and a later start's request handed to
// the running QEL.

#include "tests/lessonbook/views/QELFixture.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/Notation.h"

#include "lessonbook/NTRange.h"
#include "lessonbook/QELCommandLine.h"
#include "lessonbook/views/QELApp.h"
#include "platform/SingleInstance.h"
#include "platform/StringTable.h"
#include "platform/ui/MessageBox.h"
#include "settings/PairProfileFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sys/stat.h>

namespace test {
namespace {

class QELStartTest : public CQELTest {
protected:
    QELStartTest()
    {
        mWriteBook("TOCDemo.qel", Page("toc", "descriptionofsnapshot=\"Contents\"") + Page("more"));
        mWriteBook("Lesson.qel", Page("intro", "descriptionofsnapshot=\"Transfers\"") + Page("two")
                                     + Page("rebid", "descriptionofsnapshot=\"Rebids\""));
    }

    // The running QEL, started with the argument.
    CQELApp& mStartRunning(const std::string& argument)
    {
        m_running = std::make_unique<CQELApp>(m_store, m_firstInstance, mProgram());
        EXPECT_TRUE(m_running->InitInstance({argument}));
        m_running->mFrame()->mSetLauncher([this](const std::string& name, const std::vector<std::string>& arguments) {
            m_launches.push_back(name + " " + arguments.front());
            return TLaunchResult{true, 1, {}};
        });
        return *m_running;
    }
    // A later start with the argument: it hands its request over and ends;
    // the running QEL takes the request.
    void mStartAgain(const std::string& argument)
    {
        CSingleInstance instance("QEL", m_dir / "run");
        CQELApp again(m_store, instance, mProgram());
        EXPECT_FALSE(again.InitInstance({argument}));
        EXPECT_EQ(again.mExitCode(), 0);
        EXPECT_TRUE(m_ui.mInputArrived(m_firstInstance.mDescriptor()));
        m_ui.mLoop().mPump();
    }
    CQELMainFrame& mFrame() { return *m_running->mFrame(); }
    std::string mRange() { return m_store.mGetString("Settings", "1NT Range", "none"); }
    std::string mPosition()
    {
        const CQELDoc& doc = mFrame().mDoc();
        return doc.mCurrentBook() + ":" + doc.mCurrentSnapshot()->m_name;
    }

    CSingleInstance m_firstInstance{"QEL", m_dir / "run"};
    std::unique_ptr<CQELApp> m_running;
};

TEST_F(QELStartTest, TheRangeAloneOpensTheTableOfContents)
{
    mStartRunning("15");
    EXPECT_EQ(mRange(), "15-17");
    EXPECT_EQ(mPosition(), "TOCDemo.qel:toc");
    EXPECT_TRUE(mFrame().mIsVisible());
}

TEST_F(QELStartTest, ABookAndPageOpenThere)
{
    mStartRunning("16-Lesson.qel-rebid");
    EXPECT_EQ(mRange(), "16-18");
    EXPECT_EQ(mPosition(), "Lesson.qel:rebid");
    m_running.reset();
    mStartRunning("Lesson.qel");
    EXPECT_EQ(mPosition(), "Lesson.qel:two");
}

TEST_F(QELStartTest, StartedOnItsOwnItTakesTheRangeOfThePracticeProgramsProfile)
{
    // No profile: 15-17, whatever was stored before.
    m_store.mWriteString("Settings", "1NT Range", "16-18");
    mStartRunning("");
    EXPECT_EQ(mRange(), "15-17");
    m_running.reset();

    const CPairProfileFiles files(mProgram());
    std::filesystem::create_directories(files.mFolder());
    for (const auto& [slot, range] : {std::pair{ONE_NT_16_18, "16-18"}, std::pair{ONE_NT_12_14, "15-17"},
                                      std::pair{ONE_NT_15_17, "15-17"}}) {
        CPairProfile profile;
        profile.m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, slot, false);
        ASSERT_TRUE(files.mWriteProfile(CQELApp::kPracticeProfile, profile).m_ok);
        m_store.mWriteString("Settings", "1NT Range", "none");
        mStartRunning("");
        EXPECT_EQ(mRange(), range) << slot;
        m_running.reset();
    }
    // A range on the command line holds over the profile's.
    mStartRunning("15");
    EXPECT_EQ(mRange(), "15-17");
    m_running.reset();

    // A profile that cannot be read counts as none.
    std::ofstream(*files.mProfilePath(CQELApp::kPracticeProfile)) << "#START_BIDDING_CONVENTIONS\nnonsense\n";
    mStartRunning("");
    EXPECT_EQ(mRange(), "15-17");
}

// A range handed over by a later start ("qel 15") shows at once on the
// page on show: its text is drawn again, its hands are the range's, and a
// quiz keeps the answer chosen.
TEST_F(QELStartTest, ARangeHandedOverShowsAtOnceOnThePageShown)
{
    mWriteBook("Range.qel",
               Page("deal", {},
                    "<col_1 = 40><col_2 = 60><row_1 = 40><row_2 = 60>"
                    "<tablepage><hand n><ntminis15>k</ntminis15><ntminis16>a</ntminis16></hand></tablepage>"
                    "<inputpage><q>Open <NT_RANGE>?</q><radio 1=Yes>No.</radio><radio 2=No>Right.<next></radio>"
                    "</inputpage><textpage>Open 1NT with <NT_RANGE> points.</textpage>"));
    mStartRunning("16-Range.qel-deal");
    ASSERT_EQ(mPosition(), "Range.qel:deal");
    const CQELDoc& doc = mFrame().mDoc();
    EXPECT_EQ(doc.mCurrentSnapshot()->m_deal.mGetHand(NORTH), test::HandFromText("A.-.-.-"));
    CInputView& quiz = mFrame().mInputView();
    ASSERT_TRUE(quiz.mUserClick(CInputView::kAnswerButtons[0]));
    const auto invalidations = [this, &quiz] {
        return std::array{m_ui.mInvalidations(mFrame().mTextView()), m_ui.mInvalidations(mFrame().mTableView()),
                          m_ui.mInvalidations(quiz)};
    };
    const auto before = invalidations();

    mStartAgain("15");
    EXPECT_EQ(mRange(), "15-17");
    EXPECT_EQ(mPosition(), "Range.qel:deal");
    EXPECT_EQ(doc.mCurrentSnapshot()->m_deal.mGetHand(NORTH), test::HandFromText("K.-.-.-"));
    const auto after = invalidations();
    for (std::size_t pane = 0; pane < before.size(); ++pane)
        EXPECT_GT(after[pane], before[pane]) << pane;
    std::string text;
    for (const std::string& run : m_ui.mPaint(mFrame().mTextView()).mTexts())
        text += run;
    EXPECT_NE(text.find("15 to 17"), std::string::npos) << text;
    EXPECT_TRUE(quiz.mIsControlVisible(CInputView::IDC_FEEDBACK));
    EXPECT_EQ(quiz.mIsDlgButtonChecked(CInputView::kAnswerButtons[0]), 1);

    // The same range again draws nothing anew.
    mStartAgain("15");
    EXPECT_EQ(invalidations(), after);
}

// A book asked for by its path (the file manager's start, a later start)
// that is no book file to read is told with the path and why, at the start
// and when a later start asks for it; QEL stays on the page it shows.
TEST_F(QELStartTest, ABookPathThatIsNoFileIsToldWithWhy)
{
    const std::filesystem::path folder = m_dir.mPath() / "mine";
    std::filesystem::create_directories(folder / "folder.qel");
    ASSERT_EQ(::mkfifo((folder / "pipe.qel").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "device.qel");
    struct TCase {
        const char* m_name;
        std::string m_message;
    };
    const TCase cases[] = {
        {"folder.qel", "File cannot be opened!\n\n%s: it is a folder, not a file."},
        {"pipe.qel", "File cannot be opened!\n\n%s: it is a named pipe, not a file."},
        {"device.qel", "File cannot be opened!\n\n%s: it is a device, not a file."},
        {"missing.qel", "File not found!\n\n%s: there is no such file."},
    };
    const auto message = [&folder](const TCase& c) {
        return CUt::mFormatText(c.m_message, {(folder / c.m_name).string()});
    };
    mStartRunning((folder / cases[1].m_name).string());
    EXPECT_EQ(mMessages(), std::vector<std::string>{message(cases[1])});
    EXPECT_EQ(mPosition(), "TOCDemo.qel:toc");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_ui.mClearMessageBoxes();
        mStartAgain((folder / c.m_name).string());
        EXPECT_EQ(mMessages(), std::vector<std::string>{message(c)});
        EXPECT_EQ(mPosition(), "TOCDemo.qel:toc");
    }
}

TEST_F(QELStartTest, ARangeFlagWithNoQelRunningEndsAtOnce)
{
    CQELApp app(m_store, m_firstInstance, mProgram());
    EXPECT_FALSE(app.InitInstance({"16F"}));
    EXPECT_EQ(app.mExitCode(), 0);
    EXPECT_EQ(app.mFrame(), nullptr);
    EXPECT_EQ(mRange(), "16-18");
}

TEST_F(QELStartTest, ACommandLineOfNoKnownFormIsRefusedWithTheUsageAndLeavesTheRunningQelAlone)
{
    mStartRunning("15-Lesson.qel-two");
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"-"}, {"16--rebid"}, {"-rebid"}, {"16", "Lesson.qel"}}) {
        SCOPED_TRACE(arguments.front());
        CSingleInstance instance("QEL", m_dir / "run");
        CQELApp again(m_store, instance, mProgram());
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(again.InitInstance(arguments));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), CQELCommandLine::kUsage);
        EXPECT_EQ(again.mExitCode(), 2);
        EXPECT_EQ(again.mFrame(), nullptr);
        // Nothing is handed over and the range stays.
        m_ui.mInputArrived(m_firstInstance.mDescriptor());
        m_ui.mLoop().mPump();
        EXPECT_TRUE(mMessages().empty());
        EXPECT_EQ(mRange(), "15-17");
        EXPECT_EQ(mPosition(), "Lesson.qel:two");
    }
}

TEST_F(QELStartTest, TheRangeAgainRestoresAndRaisesTheRunningQelWithoutMoving)
{
    mStartRunning("15");
    mFrame().mSetShowState(EShowState::Minimised);
    mStartAgain("16");
    EXPECT_EQ(mRange(), "16-18");
    EXPECT_EQ(mPosition(), "TOCDemo.qel:toc");
    EXPECT_EQ(mFrame().mShowState(), EShowState::Normal);
    EXPECT_TRUE(mMessages().empty());
}

TEST_F(QELStartTest, ADamagedSettingsFileIsSetAsideAndToldOnce)
{
    std::ofstream(m_dir / "QEL.ini", std::ios::binary) << std::string(CSettingsStore::kMaxFileBytes + 1, 'x');
    mStartRunning("15");
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_NE(mMessages()[0].find("(it is larger than 1 MB)"), std::string::npos) << mMessages()[0];
    EXPECT_EQ(std::filesystem::file_size(m_dir / "QEL.ini.bad"), CSettingsStore::kMaxFileBytes + 1);
    EXPECT_EQ(mPosition(), "TOCDemo.qel:toc");
}

TEST_F(QELStartTest, SettingsThatCannotBeSavedAreToldOnceOverTheStartAndTheEnd)
{
    const std::string failure = "The settings could not be saved: cannot write " + (m_dir / "QEL.ini").string() +
                                ": No space left on device.";
    const CFailingDisk full;
    mStartRunning("15");
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], failure + " What you choose while the program runs will not be kept.");
    // The end's save fails alike: the start has said it.
    mFrame().mNativeClose();
    EXPECT_EQ(mMessages().size(), 1u);
}

// The settings file's lock a folder, from the start or only after it: a
// failure of the file system itself, which running as root does not get
// past.
TEST_F(QELStartTest, SettingsThatCannotBeSavedAreToldWhenTheyFirstFail)
{
    const std::filesystem::path lock = m_dir / "QEL.ini.lock";
    const std::string failure = "The settings could not be saved: cannot open " + lock.string() + ": Is a directory.";
    std::filesystem::create_directory(lock);
    mStartRunning("15");
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], failure + " What you choose while the program runs will not be kept.");
    mFrame().mNativeClose();
    EXPECT_EQ(mMessages().size(), 1u);
    m_running.reset();

    std::filesystem::remove(lock);
    mStartRunning("15");
    ASSERT_EQ(mMessages().size(), 1u);
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
    mFrame().mNativeClose();
    ASSERT_EQ(mMessages().size(), 2u);
    EXPECT_EQ(mMessages()[1], failure + " The settings file keeps the settings it had before.");
}

TEST_F(QELStartTest, CloseAndQuietRangeFlags)
{
    mStartRunning("15");
    mStartAgain("16f");
    EXPECT_EQ(mRange(), "16-18");
    EXPECT_TRUE(mFrame().mHasWindow());
    mStartAgain("15F");
    EXPECT_EQ(mRange(), "15-17");
    EXPECT_FALSE(mFrame().mHasWindow());
    EXPECT_EQ(m_launches, std::vector<std::string>{"drav exit"});
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinSize.cx", 0), 800);
}

TEST_F(QELStartTest, RequestsToMove)
{
    mStartRunning("15");
    // Another book while the contents are shown: no question.
    mStartAgain("15-Lesson.qel-intro");
    EXPECT_EQ(mPosition(), "Lesson.qel:intro");
    EXPECT_TRUE(mMessages().empty());
    // A page of the section already shown: nothing asked, nothing moves.
    mStartAgain("15-Lesson.qel-two");
    EXPECT_EQ(mPosition(), "Lesson.qel:intro");
    EXPECT_TRUE(mMessages().empty());
    // The contents by any name never move; a page the book lacks neither.
    mStartAgain("tocdemo.QEL-more");
    mStartAgain("15-Lesson.qel-nowhere");
    EXPECT_EQ(mPosition(), "Lesson.qel:intro");
    EXPECT_TRUE(mMessages().empty());
    // Another section: asked; No keeps the page and the history.
    const std::size_t history = mFrame().mDoc().mHistorySize();
    m_ui.mAnswerMessageBox(IDNO);
    mStartAgain("15-Lesson.qel-rebid");
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0], "Mirelle has received a request to transfer from your current page to one on Rebids."
                              "\nWould you like to move to the new position?");
    EXPECT_EQ(mPosition(), "Lesson.qel:intro");
    EXPECT_EQ(mFrame().mDoc().mHistorySize(), history);
    m_ui.mAnswerMessageBox(IDYES);
    mStartAgain("15-Lesson.qel-rebid");
    EXPECT_EQ(mPosition(), "Lesson.qel:rebid");
    // Another book from a lesson: asked; a book without a page shows its
    // page 1.
    m_ui.mAnswerMessageBox(IDYES);
    mStartAgain("TOCDemo2.qel");
    EXPECT_TRUE(mMessages().back().starts_with("File not found!\n\n")) << mMessages().back();
    mWriteBook("Other.qel", Page("a") + Page("b"));
    m_ui.mAnswerMessageBox(IDYES);
    mStartAgain("Other.qel");
    EXPECT_EQ(mPosition(), "Other.qel:b");
}

} // namespace
} // namespace test
