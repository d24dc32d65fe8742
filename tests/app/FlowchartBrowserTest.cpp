// The flowchart browser's windows: the chooser, the flowchart window with
// its drawing, keys and path, and the frame's command at a real table.

#include "app/AuctionDlg.h"
#include "app/BiddingFlowchartDlg.h"
#include "app/BiddingFlowchartsDlg.h"
#include "app/CommandIds.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartDrawing.h"
#include "platform/headless/RecordingCanvas.h"
#include "tests/app/DravFixture.h"
#include "tests/practice/FlowchartFixtures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace test::flowchart;

// The path colours the tests look for: on the engine's flowchart the current box is black with
// yellow text and the other boxes of the path are filled yellow; elsewhere the current box is
// black with white text.
constexpr TColor kBlack = mRGB(0, 0, 0);
constexpr TColor kWhite = mRGB(255, 255, 255);
constexpr TColor kYellow = mRGB(255, 255, 0);

// Each test gets its own directory of drawings, sets a path and a start location on a
// CFlowchartScreen over it, and runs the modal window or the chooser through a script registered
// beforehand with m_ui.
class FlowchartWindowTest : public test::CUiTest {
protected:
    FlowchartWindowTest()
    {
        // Only four drawings are written, while the chooser lists eight titles, so the titles
        // without a file show how an unreadable flowchart is handled.
        mWrite("Opening", PathDrawing("Stayman"));
        mWrite("AOpening", PathDrawing());
        mWrite("Stayman", ChainDrawing());
        // A single box with a dollar before its suit letter, and an introduction of two lines; the
        // commentary test and the chooser test read these texts back.
        mWrite("RespNT", Drawing({{{"Has 4$S?"}}}, {{0, 0, 0, -1, -1}}, {}, {"RespNT intro", "second line"}));
    }
    void mWrite(const std::string& name, const std::string& content)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a screen reads it. Binary mode keeps the line ends as they are in the
        // content.
        std::ofstream(m_dir / (name + ".fv"), std::ios::binary) << content;
    }
    CFlowchartScreen mScreen() const { return CFlowchartScreen(m_dir.mPath(), kCatalogue); }

    // Runs the window on the screen with the script; its end code.
    int mRunWindow(const CFlowchartScreen& screen, std::function<void(CBiddingFlowchartDlg&)> script)
    {
        // The script has to be registered before mDoModal, which does not return until the script
        // or the user has ended the window. The cast holds because the dialog run under this
        // template is the window created below.
        m_ui.mScriptDialog(CBiddingFlowchartDlg::kTemplateId, [script](CDialogBase& dialog) {
            script(static_cast<CBiddingFlowchartDlg&>(dialog));
        });
        CBiddingFlowchartDlg window(screen, TNotrumpRanges{});
        return window.mDoModal();
    }

    // The paint's operations: the fill of the box with the text, and that
    // text's colour.
    struct TPainted {
        // Stays empty when no text equal to the one asked for was painted, or when no fill came
        // before it; tests assert on it before they read the rectangle.
        std::optional<TCanvasOp> m_fill;
        std::optional<TColor> m_textColour;
        // Both counts cover the whole paint, not just the lines at the box asked for.
        int m_yellowLines = 0;
        int m_blackLines = 0;
    };
    // Paints the window onto a canvas that records its operations, then finds the box by its text.
    // The text must match a painted line exactly; if it is painted more than once, the last one
    // counts.
    static TPainted Paint(CBiddingFlowchartDlg& window, const std::string& boxText)
    {
        CRecordingCanvas canvas({1000, 1000});
        window.mNativePaint(canvas);
        TPainted painted;
        const auto& ops = canvas.mOps();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            // Whatever is not yellow counts as black, so the black count is really that of the
            // lines off the path.
            if (ops[i].m_kind == TCanvasOp::EKind::Line)
                ++(ops[i].m_colour == kYellow ? painted.m_yellowLines : painted.m_blackLines);
            if (ops[i].m_kind == TCanvasOp::EKind::Text && ops[i].m_text == boxText) {
                painted.m_textColour = ops[i].m_colour;
                // A box is filled before its text is drawn, so the nearest fill before the text is
                // its own. The test j-- > 0 starts at i - 1 and stops after index 0 without
                // wrapping the unsigned index.
                for (std::size_t j = i; j-- > 0;)
                    if (ops[j].m_kind == TCanvasOp::EKind::FillRect) {
                        painted.m_fill = ops[j];
                        break;
                    }
            }
        }
        return painted;
    }

    // As a member it is constructed before the constructor's body runs, which already writes the
    // drawings into it.
    test::CTempDir m_dir;
};

} // namespace

// The answers "yn" lead through three boxes: yes from the start to "Second?", then no to the end
// box. The script looks at the painting first, then walks the path with Enter.
TEST_F(FlowchartWindowTest, OnTheEnginesFlowchartThePathIsYellowAndEnterFollowsItToOk)
{
    CFlowchartScreen screen = mScreen();
    screen.mStartNewPath(1, "yn");
    screen.mSetStartLocation(1);
    std::vector<std::string> captions;
    const int code = mRunWindow(screen, [&](CBiddingFlowchartDlg& window) {
        EXPECT_EQ(window.mGetDlgItemText(CBiddingFlowchartDlg::kTitleId), "Deciding on an Opening Bid (Acol)");
        const TPainted start = Paint(window, "Start?");
        // A failed ASSERT returns from the script only, not from the test, which is why scripts
        // return void.
        ASSERT_TRUE(start.m_fill);
        EXPECT_EQ(start.m_fill->m_colour, kBlack);
        EXPECT_EQ(start.m_textColour, kYellow);
        EXPECT_EQ(start.m_yellowLines, 4); // start - piece - piece - box 1 - end box
        // The branches not taken are still drawn, in the other colour.
        EXPECT_GT(start.m_blackLines, 0);
        // The current box stands in the middle of the drawing area.
        const TRect area = *window.mControlRect(CBiddingFlowchartDlg::kDrawingId);
        // One pixel of tolerance, since both middles are halved in whole numbers and may round
        // differently.
        EXPECT_NEAR((start.m_fill->m_rect.left + start.m_fill->m_rect.right) / 2, area.left + area.mWidth() / 2, 1);
        EXPECT_EQ(window.mGetDlgItemText(IDOK), "Next");

        // Y moves to the yes box and centres it; Home returns.
        EXPECT_TRUE(window.OnKeyDown('Y', 0));
        // The yes box is three columns to the right: the start is column 0 and the two connecting
        // pieces take columns 1 and 2.
        EXPECT_EQ(window.mCurrentNode().column, 3);
        const TPainted second = Paint(window, "Second?");
        ASSERT_TRUE(second.m_fill);
        EXPECT_EQ(second.m_fill->m_colour, kBlack);
        EXPECT_NEAR((second.m_fill->m_rect.left + second.m_fill->m_rect.right) / 2, area.left + area.mWidth() / 2, 1);
        // The start box is no longer the current one but still on the path, so its fill changes
        // from black to yellow.
        EXPECT_EQ(Paint(window, "Start?").m_fill->m_colour, kYellow);
        EXPECT_TRUE(window.OnKeyDown(NKey::Home, 0));
        EXPECT_EQ(window.mCurrentNode().column, 0);
        window.OnLButtonDown({10, 10}, 0); // clicks do nothing
        EXPECT_EQ(window.mCurrentNode().column, 0);

        // The caption is read before each Enter, as the last Enter ends the window. The limit of 5
        // keeps a window that never ends from hanging the test; the path needs three.
        for (int i = 0; i < 5 && !window.mIsEnded(); ++i) {
            captions.push_back(window.mGetDlgItemText(IDOK));
            window.mUserEnter();
        }
    });
    EXPECT_EQ(code, IDOK);
    // The start box, box 1, then the end box of the path.
    EXPECT_EQ(captions, (std::vector<std::string>{"Next", "Next", "OK"}));
}

// The path "ynyy" spans two flowcharts: "yn" leads to the link box of the first, and the remaining
// "yy" is followed in the linked one, all in the same window.
TEST_F(FlowchartWindowTest, AtALinkBoxSwitchShowsTheLinkedFlowchartWithTheRestOfThePath)
{
    CFlowchartScreen screen = mScreen();
    screen.mStartNewPath(0, "ynyy");
    screen.mSetStartLocation(0);
    std::vector<std::string> captions;
    std::string titleAfterSwitch;
    const int code = mRunWindow(screen, [&](CBiddingFlowchartDlg& window) {
        for (int i = 0; i < 8 && !window.mIsEnded(); ++i) {
            captions.push_back(window.mGetDlgItemText(IDOK));
            // On a link box Enter does not end the window but replaces its flowchart, so the
            // title, location and painting are checked right after it.
            if (captions.back() == "Switch") {
                window.mUserEnter();
                titleAfterSwitch = window.mGetDlgItemText(CBiddingFlowchartDlg::kTitleId);
                EXPECT_EQ(window.mScreen().mGetLocation().name, "Stayman");
                EXPECT_EQ(Paint(window, "One?").m_textColour, kYellow);
                // Two answers are left, "yy", and so two lines of the chain are marked.
                EXPECT_EQ(Paint(window, "One?").m_yellowLines, 2);
                // Goes round without a second Enter, so that the caption at the first box of the
                // linked flowchart is recorded too.
                continue;
            }
            window.mUserEnter();
        }
    });
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(captions, (std::vector<std::string>{"Next", "Next", "Switch", "Next", "Next", "OK"}));
    EXPECT_EQ(titleAfterSwitch, "Rebidding After a Response to Stayman 2C");
}

// The path belongs to flowchart 0 but the window shows flowchart 7. The end code must differ from
// that of a path followed to its end, because the frame gives a hint after IDOK.
TEST_F(FlowchartWindowTest, OnAnotherFlowchartNothingIsMarkedAndEnterCancels)
{
    CFlowchartScreen screen = mScreen();
    screen.mStartNewPath(0, "yn");
    screen.mSetStartLocation(7);
    const int code = mRunWindow(screen, [&](CBiddingFlowchartDlg& window) {
        const TPainted start = Paint(window, "One?");
        ASSERT_TRUE(start.m_fill);
        EXPECT_EQ(start.m_fill->m_colour, kBlack);
        EXPECT_EQ(start.m_textColour, kWhite);
        EXPECT_EQ(start.m_yellowLines, 0);
        // The caption is OK from the first box on, as there is no path here to go along.
        EXPECT_EQ(window.mGetDlgItemText(IDOK), "OK");
        EXPECT_EQ(window.mItemText(CBiddingFlowchartDlg::kCommentaryId, 0), "commentary of One?");
        window.mUserEnter();
    });
    EXPECT_EQ(code, IDCANCEL);
}

TEST_F(FlowchartWindowTest, CommentaryLosesTheDollarBeforeASuitAndBoxesAreSizedByTheirText)
{
    CFlowchartScreen screen = mScreen();
    // An empty path on the engine's own flowchart: the start box is also the end box, so a single
    // Enter gives IDOK, not the IDCANCEL of a foreign flowchart.
    screen.mStartNewPath(6, "");
    screen.mSetStartLocation(6);
    const int code = mRunWindow(screen, [&](CBiddingFlowchartDlg& window) {
        EXPECT_EQ(window.mItemText(CBiddingFlowchartDlg::kCommentaryId, 0), "commentary of Has 4S?");
        EXPECT_TRUE(Paint(window, "Has 4S?").m_fill);
        window.mUserEnter(); // the engine's end box: the path is done
    });
    EXPECT_EQ(code, IDOK);

    CRecordingCanvas canvas;
    canvas.mSetFont(TFont{"Monospace", 20}); // 10 pixels a character
    TFlowchartNode node;
    node.text = {"0123456789", "abc", "d"};
    const TRect box = CBiddingFlowchartDlg::mBoxRect(canvas, node, 500, 300);
    // The longest line sets the width: ten characters of 10 pixels make 100, and 22 more go to the
    // margins.
    EXPECT_EQ(box.mWidth(), 122);
    // Three lines of text and the height of one more as margin, at 20 pixels each.
    EXPECT_EQ(box.mHeight(), 4 * 20);
    CBiddingFlowchartDlg::mSelectBoxFont(canvas);
    // The box font is much smaller than the one set above, but keeps its face.
    EXPECT_LE(canvas.mTextExtent("M").cx, 6);
    EXPECT_EQ(canvas.mFont().m_face, "Monospace");
}

// The engine's flowchart, "Stayman", is the last of the eight titles; the list must be scrolled to
// it as well as have it selected.
TEST_F(FlowchartWindowTest, TheChooserPreselectsTheEnginesFlowchartDuringTheAuction)
{
    CFlowchartScreen screen = mScreen();
    int code = 0;
    m_ui.mScriptDialog(CBiddingFlowchartsDlg::kTemplateId, [&](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mItemCount(CBiddingFlowchartsDlg::kTitleListId), 8);
        EXPECT_EQ(dialog.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId), 7);
        EXPECT_EQ(dialog.mGetTopIndex(CBiddingFlowchartsDlg::kTitleListId), 7);
        EXPECT_EQ(dialog.mItemText(CBiddingFlowchartsDlg::kTitleListId, 7), "Rebidding After a Response to Stayman 2C");
        EXPECT_EQ(dialog.mItemText(CBiddingFlowchartsDlg::kIntroductionListId, 0), "Intro");
        EXPECT_TRUE(dialog.mIsControlEnabled(IDOK));
        EXPECT_TRUE(dialog.mIsControlEnabled(CBiddingFlowchartsDlg::kDefaultId));
        // Another title, then Default again.
        EXPECT_TRUE(dialog.mUserSelect(CBiddingFlowchartsDlg::kTitleListId, 6));
        // Selecting a title replaces the introduction at once; this is the second line written for
        // "RespNT".
        EXPECT_EQ(dialog.mItemText(CBiddingFlowchartsDlg::kIntroductionListId, 1), "second line");
        EXPECT_TRUE(dialog.mUserClick(CBiddingFlowchartsDlg::kDefaultId));
        EXPECT_EQ(dialog.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId), 7);
        EXPECT_EQ(dialog.mItemText(CBiddingFlowchartsDlg::kIntroductionListId, 0), "Intro");
        dialog.mUserClick(IDOK);
    });
    CBiddingFlowchartsDlg chooser(screen, "Stayman", DURING_AUCTION);
    code = chooser.mDoModal();
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(chooser.m_choice, 7);
}

TEST_F(FlowchartWindowTest, AfterTheAuctionNothingIsPreselectedAndADoubleClickChooses)
{
    CFlowchartScreen screen = mScreen();
    m_ui.mScriptDialog(CBiddingFlowchartsDlg::kTemplateId, [&](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId), -1);
        EXPECT_FALSE(dialog.mIsControlEnabled(IDOK));
        EXPECT_FALSE(dialog.mIsControlEnabled(CBiddingFlowchartsDlg::kDefaultId));
        EXPECT_EQ(dialog.mItemCount(CBiddingFlowchartsDlg::kIntroductionListId), 0);
        // The command is sent directly, since the disabled button could not be clicked. With no
        // title chosen it must end the chooser as a cancel.
        dialog.mHandleCommand(IDOK); // OK with nothing chosen
    });
    CBiddingFlowchartsDlg cancelled(screen, "Stayman", DURING_CARDPLAY);
    EXPECT_EQ(cancelled.mDoModal(), IDCANCEL);

    m_ui.mScriptDialog(CBiddingFlowchartsDlg::kTemplateId, [&](CDialogBase& dialog) {
        EXPECT_TRUE(dialog.mUserSelect(CBiddingFlowchartsDlg::kTitleListId, 2));
        EXPECT_TRUE(dialog.mIsControlEnabled(IDOK));
        // Title 2 has no drawing in the directory. The introduction says so, yet the title can
        // still be chosen.
        EXPECT_EQ(dialog.mItemText(CBiddingFlowchartsDlg::kIntroductionListId, 0),
                  "Unable to read this flowchart intro.");
        // A double click selects the title and closes the chooser in one step, without OK.
        EXPECT_TRUE(dialog.mUserDoubleClick(CBiddingFlowchartsDlg::kTitleListId, 3));
    });
    CBiddingFlowchartsDlg chosen(screen, "", DURING_AUCTION);
    EXPECT_EQ(chosen.mDoModal(), IDOK);
    EXPECT_EQ(chosen.m_choice, 3);
}

namespace {

// North opens a 15-17 notrump, East passes; South has five hearts and
// invitational values: the engine transfers with 2D.
constexpr const char* kTransferDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

// Runs the whole command: the registered charts are drawn into the program folder, the auction is
// brought to South's first call, and the frame's command computes the path on the worker before it
// opens the chooser and the window.
class FlowchartCommandTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        // The drawings of the registered charts in the program folder, as
        // the build writes them.
        std::ifstream in(std::filesystem::path(KELVARY_SOURCE_DIR) / "data" / "flowcharts" / "Introductions.txt");
        std::vector<std::string> errors;
        const auto introductions = NChartDrawing::ReadIntroductions(in, errors);
        std::filesystem::create_directories(mProgramDirectory() / "Flowcharts");
        std::vector<std::string> notes;
        errors = NChartDrawing::WriteAll((mProgramDirectory() / "Flowcharts").string(), introductions, notes);
        // A failed ASSERT in SetUp makes GoogleTest skip the test's body, so no test runs on
        // incomplete drawings.
        ASSERT_EQ(errors, std::vector<std::string>{});
        mStart();
        ASSERT_TRUE(m_started);
        mDealWithTransfers(kTransferDeal, 2, CGameSettings::kNormalGame);
        // An ASSERT that fails inside the helper leaves only the helper, so SetUp has to check for
        // it and stop itself.
        if (HasFatalFailure())
            return;
        // The hint is read from this dialog's m_hintCall, so the dialog must exist before the
        // command runs.
        mFrame().m_pAuctionDlg = std::make_unique<CAuctionDlg>(&mFrame());
        ASSERT_TRUE(mFrame().m_pAuctionDlg->mCreate());
        // Waits until the worker is idle and the table expects South's call; a command given
        // earlier would meet a busy view.
        ASSERT_TRUE(mAdvanceUntil([&] {
            return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
        }));
    }

    // Runs the command; the chooser takes its default, the window is
    // walked with Enter. What the chooser showed.
    std::string mRunCommand()
    {
        // Stays empty when nothing was preselected, so the returned title also tells whether the
        // chooser made the choice itself.
        std::string chosenTitle;
        m_ui.mScriptDialog(CBiddingFlowchartsDlg::kTemplateId, [&](CDialogBase& dialog) {
            const int selected = dialog.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId);
            if (selected >= 0) {
                chosenTitle = dialog.mItemText(CBiddingFlowchartsDlg::kTitleListId, selected);
            } else {
                // Nothing preselected: the user picks the engine's flowchart.
                const CComputeChart* chart = CComputeChart::mFindChart(mTable().mGetFlowchartName());
                ASSERT_NE(chart, nullptr);
                dialog.mUserSelect(CBiddingFlowchartsDlg::kTitleListId,
                                   dialog.mFindStringExact(CBiddingFlowchartsDlg::kTitleListId, chart->mGetTitle()));
            }
            dialog.mUserClick(IDOK);
        });
        m_ui.mScriptDialog(CBiddingFlowchartDlg::kTemplateId, [&](CDialogBase& dialog) {
            // The limit only stops a window that never ends; a window still open then leaves an
            // end code the tests do not accept.
            for (int i = 0; i < 100 && !dialog.mIsEnded(); ++i)
                dialog.mUserEnter();
            m_windowCode = dialog.mEndCode();
        });
        EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::BiddingFlowcharts));
        mFrame().mHandleCommand(NCmd::BiddingFlowcharts);
        // The command returns while the worker still computes, so the busy state and the status
        // text can be seen here.
        EXPECT_TRUE(mView().mIsBusy());
        EXPECT_EQ(mFrame().mStatusText(0), "The Vizozu Tolvane is computing the optimal flowchart path ...");
        // Joining waits for the computation; the chooser and the window open only when the loop is
        // pumped, and both scripts run inside mPump.
        mView().mJoinWorker();
        m_ui.mLoop().mPump();
        return chosenTitle;
    }

    // The end code of the flowchart window; 0 is neither IDOK nor IDCANCEL, so a window that never
    // opened is noticed.
    int m_windowCode = 0;
};

} // namespace

TEST_F(FlowchartCommandTest, SouthAnsweringOneNotrumpSeesTheResponsesChartAndItsCallAsTheHint)
{
    const int callsBefore = mTable().m_callCount;
    EXPECT_EQ(mRunCommand(), "Responding to an Opening No Trump Bid");
    // Computing the path lets the engine choose a call but must not make it: the count of calls
    // and the seat to act stay as they were.
    EXPECT_EQ(mTable().m_callCount, callsBefore);
    EXPECT_EQ(mTable().m_seatToAct, SOUTH);
    // The window closed with OK at the end of the path: the hint follows.
    EXPECT_EQ(m_windowCode, IDOK) << mTable().mGetFlowchartName() << " " << mTable().mGetFlowchartPath();
    // The hint is computed by the worker after the window has closed, so the test waits again
    // before reading it.
    mLetWorkerFinish();
    EXPECT_EQ(mFrame().m_pAuctionDlg->m_hintCall, test::CallFromText("2D"));
    EXPECT_EQ(mTable().m_callCount, callsBefore);
}

TEST_F(FlowchartCommandTest, WithoutAFlowchartOfTheEngineNothingIsReplayedOrPreselected)
{
    // The engine's choice names no flowchart of the catalogue (as when
    // nothing was computed, or the choice failed before a chart).
    m_ui.mScriptDialog(CBiddingFlowchartsDlg::kTemplateId, [&](CDialogBase& dialog) {
        EXPECT_EQ(dialog.mGetCurSel(CBiddingFlowchartsDlg::kTitleListId), -1);
        dialog.mUserClick(IDCANCEL);
    });
    mFrame().mHandleCommand(NCmd::BiddingFlowcharts);
    mView().mJoinWorker();
    // Set between the join and the pump: the worker has finished and cannot overwrite the name,
    // and the chooser, which reads it, has not opened yet.
    mTable().m_flowchartName = "NoSuchChart";
    m_ui.mLoop().mPump();
    // Cancelling the chooser must also release the view, or later commands would find it busy.
    EXPECT_FALSE(mView().mIsBusy());
}

TEST_F(FlowchartCommandTest, TheCommandIsEnabledWhileSomeoneBidsInTheAuction)
{
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::BiddingFlowcharts));
    // The rest of the auction bid by the computer: still enabled, but the
    // window's OK shows no hint.
    mDoc().m_command.m_verb = CV_AUTOCALL_REST;
    mDoc().mRunCommand(true);
    ASSERT_EQ(mDoc().m_phase, COMPUTER_CONDUCTED_AUCTION);
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::BiddingFlowcharts)); // nobody bids but the computer
    // One human seat is enough to enable the command again, although the phase is unchanged.
    mTable().m_humanNow[SOUTH] = true;
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::BiddingFlowcharts));
    mRunCommand();
    EXPECT_EQ(m_windowCode, IDOK);
    mLetWorkerFinish();
    // The window ended with IDOK, as in the first test, but in this phase no hint follows.
    EXPECT_EQ(mFrame().m_pAuctionDlg->m_hintCall, NO_CALL);

    mDoc().m_phase = START_OF_CARDPLAY;
    // South is still human here, so it is the phase alone that disables the command.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::BiddingFlowcharts));
}
