/*
 * Drives a frame window, its view and the event loop by hand and checks who gets each command,
 * key, timer tick and posted piece of work. FrameTest builds one frame with one child view, and
 * both accelerators lead to handlers that write to a shared log. Posted work waits until the loop
 * is pumped, and timers move only when the fake clock is advanced, so the log can be checked
 * between steps. The last test uses the real clock instead, with two threads and a pipe.
 */
#include "tests/support/UiFixture.h"

#include "platform/ui/Frame.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// A view that counts its timer ticks and takes one command and one key.
class CCountingView final : public CWindowBase {
public:
    std::vector<int> m_ticks;
    std::vector<int> m_commands;
    std::vector<int> m_keys;

    // Records each key that reaches the view but takes only 'P', so a test can tell a key that was
    // offered from one that was used up.
    bool OnKeyDown(int key, unsigned) override
    {
        m_keys.push_back(key);
        return key == 'P';
    }

protected:
    void OnTimer(int id) override { m_ticks.push_back(id); }
    // Refused commands leave no record, so m_commands lists only what the view took.
    bool OnCommand(int id, int notification) override
    {
        if (id != 500 || notification != 0)
            return false;
        m_commands.push_back(id);
        return true;
    }
};

// Takes the left and right arrows before the accelerators and the view see them; other keys are
// passed on by returning false.
class CArrowFrame final : public CFrameBase {
public:
    int m_arrows = 0;

protected:
    bool PreTranslateKey(int key, unsigned) override
    {
        if (key != NKey::Left && key != NKey::Right)
            return false;
        ++m_arrows;
        return true;
    }
};

class FrameTest : public test::CUiTest {
protected:
    FrameTest()
    {
        m_frame.mCreateFrame("Main", TRect{10, 20, 810, 620});
        m_view.mCreateChild(m_frame, m_frame.mClientRect());
        m_frame.mSetView(&m_view);
        m_frame.mSetAccelerators({{NKey::F5, NModifier::None, 32775}, {'S', NModifier::Control, 32776}});
        m_frame.mOnCommand(32775, [this] { m_log.push_back(32775); });
        m_frame.mOnCommand(32776, [this] { m_log.push_back(32776); });
    }

    // Declared before the view, so the view, which is its child, is destroyed first.
    CArrowFrame m_frame;
    CCountingView m_view;
    std::vector<int> m_log;
};

TEST_F(FrameTest, UpdateHandlersGateTheUserButNotThePostedCommands)
{
    bool enabled = false;
    // The handler holds enabled by reference, so the test can switch the command on later without
    // registering again.
    m_frame.mOnUpdateCommand(32775, [&](CCmdUI& ui) {
        ui.mEnable(enabled);
        ui.mSetCheck(true);
        ui.mSetText("Show &All");
    });
    const auto state = m_frame.mQueryCommand(32775);
    EXPECT_FALSE(state.m_enabled);
    EXPECT_EQ(state.m_checked, true);
    EXPECT_EQ(state.m_text, "Show &All");
    EXPECT_FALSE(m_frame.mUserCommand(32775));
    EXPECT_TRUE(m_frame.mUserKey(NKey::F5, NModifier::None)) << "the key is used up even so";
    EXPECT_TRUE(m_log.empty());
    // A posted command skips the update handler: enabled is still false here, yet the pump runs
    // 32775 and the log gets its first entry.
    m_frame.mPostCommand(32775);
    m_ui.mLoop().mPump();
    EXPECT_EQ(m_log, std::vector<int>{32775});
    enabled = true;
    EXPECT_TRUE(m_frame.mUserCommand(32775));
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(FrameTest, APostedCommandRunsAfterTheCurrentHandler)
{
    // Posts first and logs second. If posting ran the command at once, 32776 would stand before
    // 32779 in the log.
    m_frame.mOnCommand(32779, [this] {
        m_frame.mPostCommand(32776);
        m_log.push_back(32779);
    });
    m_frame.mExecuteCommand(32779);
    EXPECT_EQ(m_log, std::vector<int>{32779});
    m_ui.mLoop().mPump();
    EXPECT_EQ(m_log, (std::vector<int>{32779, 32776}));
}

TEST_F(FrameTest, CommandsAndKeysReachTheViewFirstOrLast)
{
    // Commands: the view, then the frame.
    EXPECT_TRUE(m_frame.mUserCommand(500));
    EXPECT_EQ(m_view.m_commands, std::vector<int>{500});
    // The view refuses 501 and the frame has no handler for it, so nobody takes it.
    EXPECT_FALSE(m_frame.mExecuteCommand(501));
    // Keys: the frame's own look first, then the accelerators, then the view.
    EXPECT_TRUE(m_frame.mUserKey(NKey::Left, NModifier::None));
    // With Control held, 'S' matches an accelerator and the view does not see it. The plain 'S'
    // below matches none, so it reaches the view, which records it but refuses it. That is the 'S'
    // in m_keys.
    EXPECT_TRUE(m_frame.mUserKey('S', NModifier::Control));
    EXPECT_TRUE(m_frame.mUserKey('P', NModifier::None));
    EXPECT_FALSE(m_frame.mUserKey('S', NModifier::None));
    EXPECT_EQ(m_frame.m_arrows, 1);
    EXPECT_EQ(m_log, std::vector<int>{32776});
    EXPECT_EQ(m_view.m_keys, (std::vector<int>{'P', 'S'}));
}

TEST_F(FrameTest, TheViewFollowsTheFrameAndTheNormalRectangleIsKept)
{
    m_frame.mMoveWindow({0, 0, 1000, 700});
    EXPECT_EQ(m_view.mWindowRect(), (TRect{0, 0, 1000, 700}));
    m_frame.mSetShowState(EShowState::Maximised);
    // A move while maximised leaves the normal rectangle alone, so the one set before maximising
    // can still be restored.
    m_frame.mMoveWindow({0, 0, 1024, 740});
    EXPECT_EQ(m_frame.mNormalRect(), (TRect{0, 0, 1000, 700}));
}

TEST_F(FrameTest, StatusPanes)
{
    m_frame.mSetStatusPanes({{0, true}, {115, false}, {80, false}});
    m_frame.mSetStatusText(0, "Computing hint ...");
    // Only panes 0 to 2 exist. Text for pane 7 is dropped without an error and reads back as
    // empty.
    m_frame.mSetStatusText(7, "nowhere");
    EXPECT_EQ(m_frame.mStatusText(0), "Computing hint ...");
    EXPECT_EQ(m_frame.mStatusText(7), "");
}

TEST_F(FrameTest, TimersTickOnTheFakeClockUntilKilled)
{
    m_view.mSetTimer(1, 100);
    m_view.mSetTimer(3, 300);
    // At 299 ms timer 1 has ticked at 100 and 200, and timer 3 is still 1 ms short. The next
    // millisecond makes both due, and timer 1 comes first.
    m_ui.mLoop().mAdvance(299);
    EXPECT_EQ(m_view.m_ticks, (std::vector<int>{1, 1}));
    m_ui.mLoop().mAdvance(1);
    EXPECT_EQ(m_view.m_ticks, (std::vector<int>{1, 1, 1, 3}));
    m_view.mKillTimer(1);
    // Only timer 3 is left, and it ticks once more at 600 ms, which makes five ticks in all.
    m_ui.mLoop().mAdvance(300);
    EXPECT_EQ(m_view.m_ticks.size(), 5u);
    // A destroyed window's timers stop with it.
    m_view.mDestroyWindow();
    m_ui.mLoop().mAdvance(1000);
    EXPECT_EQ(m_view.m_ticks.size(), 5u);
    EXPECT_FALSE(m_ui.mLoop().mHasTimer(m_view, 3));
}

TEST_F(FrameTest, WorkPostedFromAnotherThreadRunsOnThePump)
{
    std::thread worker([this] { m_frame.mPostCommand(32776); });
    // Joined before the log is checked, so the command has surely been posted by then; the empty
    // log shows that it did not run on the worker's thread.
    worker.join();
    EXPECT_TRUE(m_log.empty());
    m_ui.mLoop().mPump();
    EXPECT_EQ(m_log, std::vector<int>{32776});
}

TEST_F(FrameTest, CommandsPostedToAWindowThatIsGoneAreDropped)
{
    auto view = std::make_unique<CCountingView>();
    view->mCreateChild(m_frame, {0, 0, 10, 10});
    view->mPostCommand(500);
    view.reset();
    // The queued item still counts as one piece of work for the pump, although its window is gone.
    EXPECT_EQ(m_ui.mLoop().mPump(), 1);
}

TEST_F(FrameTest, ClosingTheMainWindowEndsTheEventLoop)
{
    CUi::mSetMainWindow(&m_frame);
    m_frame.mOnCommand(32779, [this] { m_frame.mNativeClose(); });
    m_view.mSetTimer(2, 50);
    // Queued before the loop starts, so the close happens from inside the running loop. The view
    // goes with its parent, and the main window pointer is cleared.
    m_frame.mPostCommand(32779);
    EXPECT_EQ(m_ui.mRunEventLoop(), 0);
    EXPECT_FALSE(m_frame.mHasWindow());
    EXPECT_FALSE(m_view.mHasWindow());
    EXPECT_EQ(CUi::mMainWindow(), nullptr);
}

TEST_F(FrameTest, ARunawayPostingLoopIsStopped)
{
    // Each run queues itself again, so the queue does not empty; the pump has to give up with an
    // exception instead of hanging the test.
    std::function<void()> again = [&] { CUi::mBackend().mPost(again); };
    CUi::mBackend().mPost(again);
    EXPECT_THROW(m_ui.mLoop().mPump(), std::out_of_range);
}

} // namespace

namespace {

class InputWatchTest : public test::CUiTest {};

class CTickWindow final : public CWindowBase {
public:
    // Must be set before the first tick, since calling an empty std::function throws.
    std::function<void()> m_onTick;

protected:
    void OnTimer(int) override { m_onTick(); }
};

TEST_F(InputWatchTest, AWatchedDescriptorCallsItsHandlerUntilUnwatched)
{
    int calls = 0;
    CUi::mBackend().mWatchInput(7, [&] { ++calls; });
    // The result tells whether a handler was watching that descriptor: 8 has none, and 7 has none
    // after it is unwatched.
    EXPECT_TRUE(m_ui.mInputArrived(7));
    EXPECT_FALSE(m_ui.mInputArrived(8));
    CUi::mBackend().mUnwatchInput(7);
    EXPECT_FALSE(m_ui.mInputArrived(7));
    EXPECT_EQ(calls, 1);
}

// The real-time run: a timer ticks on the real clock, work posted from
// another thread runs, and input on a watched pipe reaches its handler,
// which ends the run; with nothing to end it, the run ends at its limit.
TEST_F(InputWatchTest, TheRealTimeRunHandsOnInputTimerTicksAndPostedWork)
{
    CTickWindow window;
    ASSERT_TRUE(window.mCreatePopup(nullptr, TRect{0, 0, 100, 100}, "Ticks"));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::vector<std::string> events;
    // Reads the byte, so the pipe does not stay readable, and ends the run with 5, the value that
    // mRunRealTime returns below.
    CUi::mBackend().mWatchInput(pipeEnds[0], [&] {
        char byte = 0;
        EXPECT_EQ(::read(pipeEnds[0], &byte, 1), 1);
        events.push_back(std::string("input ") + byte);
        CUi::mBackend().mUnwatchInput(pipeEnds[0]);
        CUi::mBackend().mQuit(5);
    });
    // The writer waits for the posted work, which waits for a tick.
    std::promise<void> posted;
    std::thread writer([&] {
        CUi::mBackend().mPost([&] {
            events.push_back("posted");
            posted.set_value();
        });
    });
    window.mSetTimer(1, 20);
    window.m_onTick = [&] {
        // Ticks in a row are logged once, so the list stays short however many the real clock
        // gives.
        if (events.empty() || events.back() != "tick")
            events.push_back("tick");
    };
    std::thread input([&] {
        posted.get_future().wait();
        // Leaves the 20 ms timer time to tick before the input ends the run, and sets the 60 ms
        // lower bound checked below.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        EXPECT_EQ(::write(pipeEnds[1], "x", 1), 1);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_ui.mRunRealTime(10000), 5);
    // Both threads must be joined before they go out of scope, or their destructors end the
    // program.
    writer.join();
    input.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "input x");
    EXPECT_NE(std::find(events.begin(), events.end(), "posted"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "tick"), events.end());
    EXPECT_GE(m_ui.mLoop().mNowMs(), 60);
    // Nothing quits this run, so it stops at its 30 ms limit, and -1 tells that apart from a quit
    // code.
    EXPECT_EQ(m_ui.mRunRealTime(30), -1);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

} // namespace
