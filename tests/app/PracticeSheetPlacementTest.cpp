// Where the sheet of practice choices opens: over the middle of the frame,
// also when a start from the lesson book opens it before the window manager
// has placed the frame.

#include "app/CommandIds.h"
#include "platform/ui/Frame.h"
#include "platform/ui/PropertySheet.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSheet = "Select conventions you would like to practice";

class PracticeSheetPlacementTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        m_ui.mSetWorkArea({0, 0, 1600, 1000});
    }

    // The middle of the sheet as it showed after the start.
    TPoint mSheetMiddle()
    {
        TRect shown;
        m_ui.mScriptSheet(kSheet, [this, &shown](CPropertySheetBase& sheet) {
            m_ui.mLoop().mPump();
            shown = sheet.mWindowRect();
            sheet.mUserCancel();
        });
        m_ui.mLoop().mPump();
        return {shown.left + shown.mWidth() / 2, shown.top + shown.mHeight() / 2};
    }
};

TEST_F(PracticeSheetPlacementTest, FromTheLessonBookOverTheMiddleOfTheMaximisedFrameNotWhereItWasMadeFirst)
{
    mStart({"1792"});
    ASSERT_TRUE(m_started);
    ASSERT_EQ(mFrame().mShowState(), EShowState::Maximised);
    // The frame as the window manager has not placed it yet.
    mFrame().mMoveWindow({0, 0, 400, 300});
    const TPoint middle = mSheetMiddle();
    EXPECT_NEAR(middle.x, 800, 1);
    EXPECT_NEAR(middle.y, 500, 1);
}

TEST_F(PracticeSheetPlacementTest, FromTheMenuOverTheMiddleOfAFrameOfItsOwnSize)
{
    mStart();
    ASSERT_TRUE(m_started);
    mFrame().mSetShowState(EShowState::Normal);
    mFrame().mMoveWindow({200, 100, 1200, 800});
    mFrame().mPostCommand(NCmd::StartConventionPractice);
    const TPoint middle = mSheetMiddle();
    EXPECT_NEAR(middle.x, 700, 1);
    EXPECT_NEAR(middle.y, 450, 1);
}

} // namespace
