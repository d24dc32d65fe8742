// QEL's main window: its shape, toolbars and panes, the page navigation by
// commands and keys, and the hand-over to the practice program.

#include "tests/lessonbook/views/QELFixture.h"

#include "platform/ui/Ids.h"
#include "tests/support/MenuAccessKeys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using NQELCmd::NextPage;
using NQELCmd::PreviousPage;

class QELFrameTest : public CQELTest {
protected:
    // Pages 0 to 6; 3 and 4 hidden; page 0 practises without moving, page 1
    // with "next" (its key passes on to the pages behind it), page 5 moves
    // to page "six".
    void mWriteNavigationBook()
    {
        mWriteBook("TOCDemo.qel",
                   Page("p0") + Page("p1", "advanceonpractice=\"next\" practicecommandkey=\"1792\"") + Page("p2")
                       + Page("p3", "alwaysvisible=\"false\"") + Page("p4", "alwaysvisible=\"false\"")
                       + Page("p5", "advanceonpractice=\"six\" practicecommandkey=\"7\"") + Page("six"));
    }
    bool mEnabled(int command) { return m_frame->mQueryCommand(command).m_enabled; }
    // The window system gives the window that size (with a client of the
    // same size) and the frame answers it.
    void mResizeClient(int width, int height)
    {
        const TRect rect = m_frame->mWindowRect();
        m_frame->mNativeGeometry(TRect::mFromSize(rect.left, rect.top, width, height), {width, height});
        mSettle();
    }
    // The window system leaves the window as it is for a moment.
    void mSettle() { m_ui.mLoop().mAdvance(CQELMainFrame::kShapeDelayMs); }
    // The size as the window system reports it, with the menu and
    // toolbar's 92 pixels and 2 of borders less for the client; unanswered.
    void mReport(const TRect& rect)
    {
        m_frame->mNativeGeometry(rect, {std::max(0, rect.mWidth() - 2), std::max(0, rect.mHeight() - 92)});
    }
};

TEST_F(QELFrameTest, TheFrameKeepsItsShapeAndShowsTheToolbarBySize)
{
    mWriteNavigationBook();
    mOpen();
    // The caption names the book and the program.
    EXPECT_EQ(m_frame->mWindowText(), "Dravell DEMO Version - Mirelle");
    m_ui.mSetWorkArea({0, 0, 1920, 1040});
    mResizeClient(1900, 1000);
    EXPECT_EQ(m_frame->mWindowRect().mSize(), (TSize{1393, 1044}));
    EXPECT_EQ(m_frame->mFrameHeight(), 1044);
    EXPECT_EQ(m_frame->mToolBarShown(), CQELMainFrame::kLargeToolBar);

    m_ui.mSetWorkArea({0, 0, 1600, 1200});
    mResizeClient(640, 480);
    EXPECT_EQ(m_frame->mWindowRect().mSize(), (TSize{800, 600}));
    EXPECT_EQ(m_frame->mToolBarShown(), CQELMainFrame::kSmallToolBar);
    mResizeClient(1066, 700); // 799 high
    EXPECT_EQ(m_frame->mToolBarShown(), CQELMainFrame::kSmallToolBar);
    mResizeClient(1067, 700); // 800 high
    EXPECT_EQ(m_frame->mToolBarShown(), CQELMainFrame::kLargeToolBar);
}

TEST_F(QELFrameTest, TheWindowSystemMaximisesRestoresAndResizesTheWindow)
{
    mWriteNavigationBook();
    mOpen();
    mShow("p2");
    m_ui.mSetWorkArea({0, 0, 1600, 1000});
    const auto textFillsTheClient = [this] {
        return m_frame->mTextView().mWindowRect() == m_frame->mView()->mClientRect();
    };
    // Passing sizes while the window system places and decorates the
    // window neither shrink nor move it.
    mReport(TRect::mFromSize(0, 0, 4, 26));
    EXPECT_EQ(m_frame->mWindowRect(), TRect::mFromSize(0, 0, 4, 26));
    mReport(TRect::mFromSize(50, 40, 1024, 768));
    mSettle();
    EXPECT_EQ(m_frame->mWindowRect(), TRect::mFromSize(50, 40, 1024, 768));
    EXPECT_EQ(m_frame->mFrameWidth(), 1024);
    EXPECT_TRUE(textFillsTheClient());

    // Dragged narrower, the window takes the shape 4:3 of its new width.
    mReport(TRect::mFromSize(50, 40, 900, 768));
    mSettle();
    EXPECT_EQ(m_frame->mWindowRect(), TRect::mFromSize(50, 40, 900, 675));
    mResizeClient(1024, 768);

    // Maximised from the title bar: the window system's size stays, the
    // page is laid out on it and the large toolbar shows.
    m_frame->mNativeShowState(EShowState::Maximised);
    mReport(TRect::mFromSize(0, 0, 1600, 1000));
    mSettle();
    EXPECT_EQ(m_frame->mWindowRect(), TRect::mFromSize(0, 0, 1600, 1000));
    EXPECT_EQ(m_frame->mFrameWidth(), 1340);
    EXPECT_EQ(m_frame->mToolBarShown(), CQELMainFrame::kLargeToolBar);
    EXPECT_TRUE(textFillsTheClient());

    // Restored, and maximised again before the program ends: the restored
    // size is kept with the maximised state.
    m_frame->mNativeShowState(EShowState::Normal);
    mReport(TRect::mFromSize(50, 40, 1024, 768));
    mSettle();
    EXPECT_EQ(m_frame->mWindowRect(), TRect::mFromSize(50, 40, 1024, 768));
    EXPECT_TRUE(textFillsTheClient());
    m_frame->mNativeShowState(EShowState::Maximised);
    mReport(TRect::mFromSize(0, 0, 1600, 1000));
    m_frame->mNativeClose();
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinStatus", 0), 3);
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinSize.cx", 0), 1024);
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinSize.cy", 0), 768);
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinPos.x", 0), 50);
}

TEST_F(QELFrameTest, NoTwoItemsOfAMenuShareAnAccessKey)
{
    mWriteNavigationBook();
    mOpen();
    ASSERT_FALSE(m_frame->mMenu().empty());
    EXPECT_EQ(AccessKeyClashes(m_frame->mMenu()), std::vector<std::string>{});
    // The check sees a clash where there is one.
    EXPECT_EQ(AccessKeyClashes({TMenuItem::mPopup("&Go", {TMenuItem::mCommand("&Next", 1),
                                                         TMenuItem::mCommand("Tips && &notes", 2)})}),
              std::vector<std::string>{"&Go: 'n' in \"&Next\" and \"Tips && &notes\""});
}

TEST_F(QELFrameTest, APageChangeAppliesOnlyThePercentagesThatChanged)
{
    mWriteBook("TOCDemo.qel", Page("toc") + Page("a", {}, "<col_1 = 40><col_2 = 60><row_1 = 30><row_2 = 70>")
                                  + Page("b", {}, "<col_1 = 40><col_2 = 60><row_1 = 0><row_2 = 100>"));
    mOpen();
    mShow("a");
    EXPECT_TRUE(m_frame->mLastApplied().m_columns);
    EXPECT_TRUE(m_frame->mTableView().mIsVisible());
    EXPECT_TRUE(m_frame->mInputView().mIsVisible());
    mShow("b");
    EXPECT_FALSE(m_frame->mLastApplied().m_columns);
    EXPECT_TRUE(m_frame->mLastApplied().m_rows);
    EXPECT_FALSE(m_frame->mInputView().mIsVisible());
    EXPECT_EQ(m_frame->mTableView().mWindowRect().mWidth(), 40 * m_frame->mFrameWidth() / 100);
}

TEST_F(QELFrameTest, ThePlacementIsReadAndSavedAtClose)
{
    mWriteNavigationBook();
    m_store.mWriteInt("Settings", "m_WinStatus", 2);
    m_frame = std::make_unique<CQELMainFrame>(m_store, mProgram());
    m_frame->mSetLauncher([this](const std::string& name, const std::vector<std::string>& arguments) {
        m_launches.push_back(name + " " + arguments.front());
        return TLaunchResult{true, 1, {}};
    });
    ASSERT_TRUE(m_frame->mCreate());
    m_frame->mActivate();
    // A window stored minimised opens maximised.
    EXPECT_EQ(m_frame->mShowState(), EShowState::Maximised);

    m_frame->mNativeClose();
    EXPECT_FALSE(m_frame->mHasWindow());
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinStatus", 0), 3);
    EXPECT_EQ(m_store.mGetInt("Settings", "m_WinSize.cx", 0), 800);
    EXPECT_EQ(m_launches, std::vector<std::string>{"drav exit"});
}

TEST_F(QELFrameTest, NextAndPreviousSkipHiddenPages)
{
    mWriteNavigationBook();
    mOpen();
    mShow("p2");
    m_frame->mExecuteCommand(NextPage);
    EXPECT_EQ(mPageName(), "p5");
    m_frame->mExecuteCommand(PreviousPage);
    EXPECT_EQ(mPageName(), "p2");
    // Every move but Last Page Viewed remembers the page it leaves.
    m_frame->mExecuteCommand(NQELCmd::LastPageViewed);
    EXPECT_EQ(mPageName(), "p5");

    mShow("six");
    EXPECT_FALSE(mEnabled(NextPage));
    EXPECT_FALSE(m_frame->mUserCommand(NextPage));
    for (const int key : {NKey::Right, NKey::Return, NKey::Space, static_cast<int>('N')}) {
        EXPECT_TRUE(m_frame->mUserKey(key, 0));
        EXPECT_EQ(mPageName(), "six");
    }
    // F1 is Previous Page; every key is taken, whether or not it does
    // anything; with Alt it goes on to the menus.
    EXPECT_TRUE(m_frame->mUserKey(NKey::F1, 0));
    EXPECT_EQ(mPageName(), "p5");
    EXPECT_TRUE(m_frame->mUserKey('Z', 0));
    EXPECT_FALSE(m_frame->mUserKey('G', NModifier::Alt));
    EXPECT_TRUE(m_frame->mUserKey(NKey::Home, 0));
    EXPECT_EQ(mPageName(), "p0");
    EXPECT_FALSE(mEnabled(PreviousPage));
    EXPECT_TRUE(m_frame->mUserKey(NKey::Up, 0));
    EXPECT_EQ(mPageName(), "p5");
    EXPECT_TRUE(m_frame->mUserKey(NKey::F4, 0));
    EXPECT_EQ(mPageName(), "p1");
}

// The keypad's 6, 4 and 2 turn on, back, and back through the pages seen,
// with Num Lock on (the digits) as with it off (the arrows the keys are
// then): a keypad key that moves nowhere as its arrow does what its digit
// does. The other keys of the keypad keep what they do, and the arrows of
// the keyboard are only arrows.
TEST_F(QELFrameTest, TheKeypadTurnsThePagesWithNumLockOnAndOff)
{
    mWriteNavigationBook();
    mOpen();
    mShow("p2");
    const struct {
        const char* what;
        int key;
        int digit;
        const char* page;
    } steps[] = {
        {"6, Num Lock on", NKey::Numpad0 + 6, 6, "p5"},
        {"6, Num Lock off", NKey::Right, 6, "six"},
        {"4, Num Lock on", NKey::Numpad0 + 4, 4, "p5"},
        {"4, Num Lock off", NKey::Left, 4, "p2"},
        {"2, Num Lock off", NKey::Down, 2, "p5"},
        {"2, Num Lock on", NKey::Numpad0 + 2, 2, "six"},
        {"8, Num Lock off: the Up arrow", NKey::Up, 8, "p5"},
        {"8, Num Lock on", NKey::Numpad0 + 8, 8, "p5"},
        {"the keyboard's Down arrow", NKey::Down, -1, "p5"},
        {"1, Num Lock off: End", NKey::End, 1, "p5"},
        {"7, Num Lock off: Home", NKey::Home, 7, "p0"},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(m_frame->mUserKey(step.key, 0, step.digit)) << step.what;
        EXPECT_EQ(mPageName(), step.page) << step.what;
    }
}

TEST_F(QELFrameTest, BeginningOfChapterAndLastPageViewedAcrossBooks)
{
    mWriteBook("TOCDemo.qel", Page("toc") + Page("one"));
    mWriteBook("Single.qel", Page("only"));
    mOpen();
    mShow("one");
    mDoc().mPushHistory();
    ASSERT_TRUE(mDoc().mOpenBook("Single.qel", {}));
    m_frame->mExecuteCommand(NQELCmd::BeginningOfChapter);
    EXPECT_EQ(mDoc().mCurrentPage(), 0);
    m_frame->mExecuteCommand(NQELCmd::LastPageViewed); // Beginning's own entry
    m_frame->mExecuteCommand(NQELCmd::LastPageViewed);
    EXPECT_EQ(mDoc().mCurrentBook(), "TOCDemo.qel");
    EXPECT_EQ(mPageName(), "one");
}

TEST_F(QELFrameTest, LoadPracticeProgramStartsDravWithThePagesKeyAndAdvances)
{
    mWriteNavigationBook();
    mOpen();
    // No advance: the page stays; its key 0 is passed as "0".
    mShow("p0");
    m_frame->mExecuteCommand(NQELCmd::LoadPracticeProgram);
    EXPECT_EQ(mPageName(), "p0");
    // "next" moves on; Last Page Viewed comes back.
    mShow("p1");
    m_frame->mExecuteCommand(NQELCmd::LoadPracticeProgram);
    EXPECT_EQ(mPageName(), "p2");
    m_frame->mExecuteCommand(NQELCmd::LastPageViewed);
    EXPECT_EQ(mPageName(), "p1");
    // A page name of the book.
    mShow("p5");
    EXPECT_TRUE(m_frame->mUserKey(NKey::F8, 0));
    EXPECT_EQ(mPageName(), "six");
    EXPECT_EQ(m_launches, (std::vector<std::string>{"drav 0", "drav 1792", "drav 7"}));
    EXPECT_TRUE(mMessages().empty());

    // A practice program that cannot start is reported.
    m_practicePresent = false;
    m_frame->mExecuteCommand(NQELCmd::LoadPracticeProgram);
    ASSERT_EQ(mMessages().size(), 1u);
    EXPECT_NE(mMessages()[0].find("No such file"), std::string::npos);
}

TEST_F(QELFrameTest, ThePageInViewPrintsOnOnePageWithOrWithoutTheDialog)
{
    mWriteBook("TOCDemo.qel", Page("p0", {}, "<textpage>Stayman asks for a major</textpage>"));
    mOpen();
    auto printedText = [this](const CRecordingCanvas& page) {
        std::string text;
        for (const TCanvasOp& op : page.mOps())
            if (op.m_kind == TCanvasOp::EKind::Text)
                text += op.m_text + " ";
        return text;
    };
    m_ui.mScriptPrinter({});
    m_frame->mExecuteCommand(NQELCmd::FilePrint);
    m_frame->mExecuteCommand(NQELCmd::FilePrintDirect);
    EXPECT_EQ(m_ui.mPrintDialogs(), 1);
    ASSERT_EQ(m_ui.mPrintedDocuments().size(), 2u);
    for (const auto& document : m_ui.mPrintedDocuments()) {
        ASSERT_EQ(document.m_pages.size(), 1u);
        EXPECT_NE(printedText(document.m_pages[0]).find("Stayman"), std::string::npos);
    }
    m_frame->mExecuteCommand(NQELCmd::FilePrintPreview);
    ASSERT_EQ(m_ui.mPreviews().size(), 1u);
    EXPECT_NE(printedText(m_ui.mPreviews()[0].m_pages.at(0)).find("Stayman"), std::string::npos);
}

} // namespace
} // namespace test
