// The opening screen's lesson hot spot: QEL started from DRAV's own folder
// with the 1NT range, and DRAV kept open with nothing written when QEL
// cannot be started.

#include "app/CommandIds.h"
#include "app/LessonProgram.h"
#include "tests/app/DravFixture.h"

namespace test {
namespace {

class LessonProgramTest : public CDravTest {
protected:
    LessonProgramTest()
    {
        mNotFirstRun();
        CLessonProgram::mSetLauncher([this](const std::string& name, const std::vector<std::string>& arguments) {
            m_launched.push_back(name);
            // Replaced at each launch while m_launched grows, so the arguments are those of the
            // latest start.
            m_arguments = arguments;
            TLaunchResult result;
            result.m_started = m_qelPresent;
            result.m_error = m_qelPresent ? "" : "cannot start /opt/drav/qel: No such file or directory";
            return result;
        });
        mStart();
    }
    // The launcher is set on the class, not on an object, and captures this; left in place it
    // would outlive the fixture it points to.
    ~LessonProgramTest() override { CLessonProgram::mSetLauncher(nullptr); }

    void mClickLessonProgram()
    {
        // The rectangle comes from the display itself, so the click follows the layout; 5 pixels
        // in from the corner keeps it off the edge.
        const TRect spot = mView().m_tableDisplay.mHotSpotRect(CTableDisplay::kLessonProgramHotSpot);
        mView().OnLButtonDown({spot.left + 5, spot.top + 5}, 0);
    }

    // Read through this at each launch, so a change made after construction still counts.
    bool m_qelPresent = true;
    std::vector<std::string> m_launched;
    std::vector<std::string> m_arguments;
};

TEST_F(LessonProgramTest, QelStartsWithTheOneNotrumpRangeAndDravClosesHalfASecondLater)
{
    const struct {
        int m_slot;
        const char* m_argument;
    } ranges[] = {{17, "15"}, {22, "15"}, {23, "16"}};
    for (const auto& range : ranges) {
        // The passes share one profile, and the last leaves slot 23 set, which is why the click
        // below must pass "16".
        mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(2, range.m_slot, true);
        EXPECT_EQ(CLessonProgram::mRangeArgument(mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH]),
                  range.m_argument);
    }
    mClickLessonProgram();
    ASSERT_EQ(m_launched, std::vector<std::string>{"qel"});
    EXPECT_EQ(m_arguments, std::vector<std::string>{"16"});
    // The default of -1 tells a missing entry from a written 0.
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 0);
    // The two advances bracket the delay: at 490 the window must still be there, at 490 + 10 = 500
    // it must be gone.
    m_ui.mLoop().mAdvance(490);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mFrame().mHasWindow());
    m_ui.mLoop().mAdvance(10);
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mFrame().mHasWindow());
}

TEST_F(LessonProgramTest, AQelThatCannotStartIsReportedAndDravStaysWithNothingWritten)
{
    m_qelPresent = false;
    mClickLessonProgram();
    EXPECT_EQ(m_launched.size(), 1u);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(mMessages()[0],
              "The lesson program could not be started: cannot start /opt/drav/qel: No such file or directory");
    // Looks for the entry itself, since a default value could hide that something was written.
    EXPECT_FALSE(m_store.mFind("Control", "QEL is not running").has_value());
    // Four times the 500 after which a successful start closes the window, so a late close would
    // be seen.
    m_ui.mLoop().mAdvance(2000);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mFrame().mHasWindow());
    EXPECT_TRUE(mView().m_tableDisplay.m_mainMenuState);
    EXPECT_FALSE(mView().m_tableDisplay.m_subMenuState);
}

TEST_F(LessonProgramTest, ConventionPracticeAsksForTheStartOfAPractice)
{
    const TRect spot = mView().m_tableDisplay.mHotSpotRect(CTableDisplay::kConventionPracticeHotSpot);
    mView().OnLButtonDown({spot.left + 5, spot.top + 5}, 0);
    // Checked before the pump, because the sheet opens from the loop and its cancelling sets the
    // mode back to 0.
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 1);
    EXPECT_EQ(mDoc().m_pGameSettings->m_gameKind, CGameSettings::kConventionPractice);
    m_ui.mLoop().mPump();
    // The sheet of practice choices opens; cancelled, it leaves the opening
    // screen.
    ASSERT_EQ(m_ui.mModalRuns().size(), 1u);
    EXPECT_EQ(m_ui.mModalRuns()[0].m_caption, "Select conventions you would like to practice");
    EXPECT_TRUE(mMessages().empty());
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_TRUE(m_launched.empty());
}

TEST_F(LessonProgramTest, AfterAClickBesideTheButtonsOnlyTheSubMenuAnswersUntilTheGameEnds)
{
    CTableDisplay& display = mView().m_tableDisplay;
    const TRect other = display.mHotSpotRect(2);
    mView().OnLButtonDown({other.left + 5, other.top + 5}, 0);
    EXPECT_TRUE(display.m_subMenuState);
    EXPECT_FALSE(display.m_mainMenuState);
    // The same click that starts QEL from the main menu must do nothing here.
    mClickLessonProgram();
    EXPECT_TRUE(m_launched.empty());
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    mFrame().mExecuteCommand(NCmd::EndGame);
    EXPECT_TRUE(display.m_mainMenuState);
    EXPECT_FALSE(display.m_subMenuState);
    mClickLessonProgram();
    EXPECT_EQ(m_launched, std::vector<std::string>{"qel"});
}

TEST_F(LessonProgramTest, ReadAboutConventionsOpensTheLessonOfThePractisedConvention)
{
    CPairProfile& northSouth = mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH];
    northSouth.m_conventions.mSetSlot(2, 22, true); // 15-17
    std::vector<CPracticeDeal> deals;
    EXPECT_EQ(CLessonProgram::mReadAboutArgument(northSouth, deals), "15-");
    const std::pair<int, const char*> categories[] = {{91, "15-JacobyDemo.qel-BidStart"},
                                                      {92, "15-JacobyDemo.qel-responseStart"},
                                                      {93, "15-JacobyDemo.qel-rebidStart"},
                                                      {40, "15-"}};
    for (const auto& [category, argument] : categories) {
        // Only the last of the two deals gets the category, so a match shows that the last deal
        // picks the lesson: 91 there gives the BidStart argument, while 40 adds nothing after
        // "15-".
        deals.assign(2, CPracticeDeal{});
        deals.back().m_dealType = category;
        EXPECT_EQ(CLessonProgram::mReadAboutArgument(northSouth, deals), argument) << category;
    }

    // Only while a deal is bid; DRAV stays open.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::ReadAboutConventions));
    mDoc().m_pGameSettings->m_mode = 3;
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::ReadAboutConventions));
    northSouth.m_conventions.mSetSlot(2, 23, true); // 16-18
    mDoc().m_practiceDeals.assign(1, CPracticeDeal{});
    mDoc().m_practiceDeals.back().m_dealType = 40;
    mFrame().mExecuteCommand(NCmd::ReadAboutConventions);
    EXPECT_EQ(m_arguments, std::vector<std::string>{"16-"});
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 0);
    m_ui.mLoop().mAdvance(2000);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mFrame().mHasWindow());

    // A start that fails is reported and writes nothing.
    m_store.mWriteInt("Control", "QEL is not running", 1);
    // The entry was just set to 1, so finding 1 afterwards proves the failed start did not write
    // the 0 a successful one does.
    m_qelPresent = false;
    mFrame().mExecuteCommand(NCmd::ReadAboutConventions);
    EXPECT_EQ(mMessages().size(), 1u);
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 1);
}

} // namespace
} // namespace test
