// The windows that explain the bidding: the auction interpretation window
// beside the bidding box, the hand evaluation, and the convention reader
// with the command that opens it.

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/HandEvaluationDlg.h"
#include "app/IntroToConventionsDlg.h"
#include "bidding/HandEvaluation.h"
#include "display/SelectConventionDlg.h"
#include "platform/StringTable.h"
#include "practice/ExplanationText.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using test::CallFromText;

// North opens a 15-17 notrump; South has five hearts and transfers.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";
// The whole list of a seat that has shown nothing is this one line.
constexpr const char* kNoInterpretation = "No interp for this seat";

// The fixture reaches the program by two routes: mCall runs commands on the document itself, while
// mInterpret goes through the frame as a user's command does. Calls made by the first route do not
// refresh an open interpretation window, so a test either opens the window afterwards or calls
// mShowInterpretation.
class ExplanationWindowsTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        mStart();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a program that did not start.
        ASSERT_TRUE(m_started);
    }

    // The deal at the table, South played by the user.
    void mDeal(const char* deal = kDeal) { mDealWithTransfers(deal, 3, CGameSettings::kNormalGame); }
    // The next call: the engine's for a computer seat, the given one for
    // South.
    void mCall(const char* southCall = nullptr, bool meaningGiven = false)
    {
        CTolvane15Doc& doc = mDoc();
        if (southCall == nullptr) {
            // On this path meaningGiven is ignored; a computer seat's call carries no meaning from
            // the test.
            doc.m_command.m_verb = CV_STEP_FORWARD;
        } else {
            doc.m_command.m_verb = CV_CALL;
            doc.m_command.m_call = CallFromText(southCall);
            doc.m_command.m_meaningGiven = meaningGiven;
            // The meaning stays empty even when meaningGiven is true: the flag alone marks the
            // call as explained from outside.
            doc.m_command.m_meaning = CMeaningList();
        }
        doc.mRunCommand(true);
        // The command object belongs to the document and outlives this call. The step-forward path
        // does not set the flag, so one left on would carry over to the next computer call.
        doc.m_command.m_meaningGiven = false;
        // A fatal assertion here only leaves mCall; the test itself goes on with the auction one
        // call short. Tests that index into the auction therefore check m_callCount first.
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
    }

    // The frame owns the box, and a box already there is destroyed by the assignment. The
    // interpretation window finds it through the frame, so it must be opened before mInterpret in
    // tests about placement.
    void mOpenBox()
    {
        mFrame().m_pAuctionDlg = std::make_unique<CAuctionDlg>(&mFrame());
        ASSERT_TRUE(mFrame().m_pAuctionDlg->mCreate());
    }
    // Dereferences the frame's pointer unchecked: valid only after mOpenBox and until the box is
    // reset. mWindow needs mInterpret in the same way, and is invalid again after the game ends.
    CAuctionDlg& mBox() { return *mFrame().m_pAuctionDlg; }
    CAuctionInterpDlg& mWindow() { return *mFrame().m_pAuctionInterpDlg; }
    void mInterpret()
    {
        ASSERT_TRUE(mFrame().mUserCommand(NCmd::AuctionInterpretation));
        ASSERT_TRUE(mFrame().m_pAuctionInterpDlg);
    }

    // Returns a copy, so lines taken before further calls can still be compared after the window
    // is refreshed.
    std::vector<std::string> mLines(TPlayer seat) { return mWindow().mControl(CAuctionInterpDlg::kListIds[seat]).m_items; }
    // The label ids run consecutively in seat order, whereas the list ids come from a table.
    std::string mLabel(TPlayer seat) { return mWindow().mGetDlgItemText(CAuctionInterpDlg::kFirstLabelId + seat); }
    // The expected label is built from the call's own interpretation, so tests need not spell out
    // what the engine calls each pass. Calls count from 0, the dealer's first.
    std::string mLabelOfCall(int i) { return CExplanationText::mConventionLabel(mTable().mGetAuctionInterp(i).m_secondCode); }
};

TEST_F(ExplanationWindowsTest, BeforeAnyCallNoSeatHasShownAnything)
{
    mDeal();
    mInterpret();
    // An untouched seat has one placeholder line in its list but an empty label, so the two are
    // checked apart.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        EXPECT_EQ(mLines(seat), std::vector<std::string>{kNoInterpretation}) << seat;
        EXPECT_EQ(mLabel(seat), "") << seat;
    }
    EXPECT_EQ(mWindow().mWindowText(), "Auction Interpretation");
}

// Labels and lists follow different rules: the label names the convention of the seat's latest
// call only, while the list holds what the seat has shown.
TEST_F(ExplanationWindowsTest, EachSeatShowsWhatItsCallsShowedAndTheConventionOfItsLatestCall)
{
    mDeal();
    mCall(); // North 1NT
    mCall(); // East passes
    mInterpret();
    const std::vector<std::string> north = mLines(NORTH);
    // Searched for rather than compared whole, since the notrump opening may put other lines in
    // the list too.
    EXPECT_NE(std::find(north.begin(), north.end(), "15-17 HC Points"), north.end());
    EXPECT_EQ(mLabel(NORTH), "Natural");
    EXPECT_EQ(mLabel(EAST), mLabelOfCall(1));
    EXPECT_EQ(mLabel(SOUTH), "");
    EXPECT_EQ(mLabel(WEST), "");
    EXPECT_EQ(mLines(SOUTH), std::vector<std::string>{kNoInterpretation});

    mCall("2D"); // the transfer, through the table: the window is not told
    mCall();
    mCall(); // North completes
    mCall();
    mWindow().mShowInterpretation();
    // Two calls before the transfer and four from it on make six. With North dealing, calls 4 and
    // 5 are the latest of North and East, 2 is South's and 3 is West's, which gives the indices
    // below.
    ASSERT_EQ(mTable().m_callCount, 6);
    EXPECT_EQ(mLabel(NORTH), mLabelOfCall(4));
    EXPECT_EQ(mLabel(EAST), mLabelOfCall(5));
    EXPECT_EQ(mLabel(SOUTH), "Jacoby Transfer");
    EXPECT_EQ(mLabel(WEST), mLabelOfCall(3));
    const std::vector<std::string> south = mLines(SOUTH);
    EXPECT_NE(std::find(south.begin(), south.end(), "5+ Hearts"), south.end());
}

// The 3NT is given with the flag set and an empty meaning; the label then names the outside source
// instead of a convention. The window is opened last, so it is filled with the finished auction.
TEST_F(ExplanationWindowsTest, ACallWithAGivenMeaningIsExternallyExplained)
{
    mDeal();
    mCall();
    mCall();
    mCall("3NT", true);
    mInterpret();
    EXPECT_EQ(mLabel(SOUTH), "Externally Explained");
}

TEST_F(ExplanationWindowsTest, ALongListIsScrolledToItsNewestLine)
{
    mDeal();
    mInterpret();
    // Each restricted field gives one line: total points, high cards, spade length and the denied
    // trump mark.
    CMeaning four; // four lines
    four.m_tpRange = {12, 14};
    four.m_hcpRange = {11, 13};
    four.m_lengthRanges[SPADES] = {5, 13};
    four.m_trumpMark4 = CMeaning::DENIED;
    CMeaning five = four;
    five.m_aceCount = {1, 1};
    // The meanings are written straight into the table, with no calls made, so the number of lines
    // is exactly known.
    mTable().m_shownBySeat[NORTH].mSetSingle(four);
    mTable().m_shownBySeat[EAST].mSetSingle(five);
    mWindow().mShowInterpretation();
    const int north = CAuctionInterpDlg::kListIds[NORTH];
    const int east = CAuctionInterpDlg::kListIds[EAST];
    ASSERT_EQ(mWindow().mItemCount(north), 4);
    ASSERT_EQ(mWindow().mItemCount(east), 5);
    EXPECT_EQ(mWindow().mGetTopIndex(north), 0);
    // Four lines leave the list at its top; a fifth scrolls it until the newest, index 5 - 1 = 4,
    // is the top line.
    EXPECT_EQ(mWindow().mGetTopIndex(east), 4);
}

// The window is opened and closed once first, so that it exists and can be given a known size
// while hidden.
TEST_F(ExplanationWindowsTest, TheWindowStandsBesideTheBoxAndClosingPutsTheBoxBack)
{
    mDeal();
    mOpenBox();
    mInterpret();
    EXPECT_TRUE(mWindow().mIsVisible());
    EXPECT_TRUE(mWindow().mUserClick(IDOK));
    EXPECT_FALSE(mWindow().mIsVisible());

    mBox().mMoveWindow({100, 200, 400, 500});
    const TRect window = mWindow().mWindowRect();
    // The height is fixed at 474 so that the expected top below can be worked out; position and
    // width stay as they were.
    mWindow().mMoveWindow(TRect::mFromSize(window.left, window.top, window.mWidth(), 474));
    mInterpret();
    // The window is centred on the box's height: the box spans 200 to 500, its middle is 350, and
    // 350 - 474 / 2 = 113. The box has moved 150 to the left, from 100 to -50, so its right edge
    // at 250 meets the window's left edge.
    EXPECT_EQ(mWindow().mWindowRect().mTopLeft(), (TPoint{250, 113}));
    EXPECT_EQ(mBox().mWindowRect(), (TRect{-50, 200, 250, 500}));

    EXPECT_TRUE(mWindow().mUserClick(IDOK));
    EXPECT_EQ(mBox().mWindowRect(), (TRect{100, 200, 400, 500}));
    // Closing only hides the window; it is kept for the next command and for updates in between.
    EXPECT_TRUE(mWindow().mHasWindow());
    EXPECT_FALSE(mWindow().mIsVisible());

    // Hidden, it still follows the auction.
    ASSERT_TRUE(mAdvanceUntil([&] { return mTable().m_callCount >= 2 && !mView().mIsBusy(); }));
    // Unlike mCall, mAdvanceUntil lets the program play on by itself, and that route does reach
    // the window.
    EXPECT_EQ(mLabel(NORTH), "Natural");

    // Esc hides it too.
    mInterpret();
    mWindow().mUserEscape();
    EXPECT_FALSE(mWindow().mIsVisible());
    EXPECT_EQ(mBox().mWindowRect().left, 100);
}

// Covers the window's lifetime against its neighbours: a repeated command, a box whose window or
// object has gone, and the end of the game.
TEST_F(ExplanationWindowsTest, InterpretationWhileVisibleChangesNothingAndTheEndOfTheGameDestroysIt)
{
    mDeal();
    mOpenBox();
    mInterpret();
    // Kept only to compare addresses while the window lives; it dangles once the game has ended.
    CAuctionInterpDlg* first = mFrame().m_pAuctionInterpDlg.get();
    mCall(); // past the box: no refresh
    mInterpret();
    // North has already opened, so an empty label proves that the second command did not refill
    // the visible window.
    EXPECT_EQ(mLabel(NORTH), "");
    EXPECT_EQ(mFrame().m_pAuctionInterpDlg.get(), first);

    // Closing once the box's window is gone moves nothing; nor once the box
    // itself is gone.
    const TRect box = mBox().mWindowRect();
    // Here the box object remains without a window; further down the object itself is reset.
    // Closing must cope with both, since it normally moves the box back.
    mBox().mDestroyWindow();
    EXPECT_TRUE(mWindow().mUserClick(IDOK));
    EXPECT_EQ(mBox().mWindowRect(), box);
    mInterpret();
    mFrame().m_pAuctionDlg.reset();
    EXPECT_TRUE(mWindow().mUserClick(IDOK));
    EXPECT_FALSE(mWindow().mIsVisible());

    ASSERT_TRUE(mFrame().mExecuteCommand(NCmd::EndGame));
    // The end of the game destroys the window rather than hiding it, so the next game's command
    // has to create a new one.
    EXPECT_FALSE(mFrame().m_pAuctionInterpDlg);
    mDeal();
    mInterpret();
    EXPECT_TRUE(mWindow().mIsVisible());
}

// Three phases are checked: the opening screen, a game with South as the user, and a game with no
// user seat left.
TEST_F(ExplanationWindowsTest, TheExplanationCommandsAreEnabledInTheirPhases)
{
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::AuctionInterpretation));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::EvaluateHand));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::LearnConventions));
    mDeal();
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::AuctionInterpretation));
    EXPECT_TRUE(mFrame().mIsCommandEnabled(NCmd::EvaluateHand));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::LearnConventions)); // a game is set up
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        mDoc().m_pGameSettings->m_PlayerType[seat] = false;
    mDoc().m_command.m_verb = CV_MAKE_COMPUTER;
    mDoc().m_command.m_seat = SOUTH;
    mDoc().mRunCommand(true);
    // South was the only seat played by the user; once it goes to the computer, both commands are
    // disabled although the deal is still at the table.
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::AuctionInterpretation));
    EXPECT_FALSE(mFrame().mIsCommandEnabled(NCmd::EvaluateHand));
}

// ---- The hand evaluation ----

TEST_F(ExplanationWindowsTest, TheEvaluationShowsHalvesAndTotalsItsOwnSums)
{
    // Fields with X2 in their name hold doubled values, so that half tricks stay whole numbers: 3
    // is shown as 1 1/2.
    CHandEvaluation e;
    const int quick[4] = {0, 1, 3, 4};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        e.m_quickTricksX2BySuit[s] = quick[s];
        e.m_hcpBySuit[s] = s + 1;
        e.m_distributionPointsBySuit[s] = 1;
        e.m_playingTricksX2BySuit[s] = 2 * s + 1;
    }
    e.m_biddingPointsBySuit[HEARTS] = -1;
    e.m_hcp = 10;
    e.m_distributionPoints = 4;
    e.m_biddingPoints = -1;
    e.m_totalPoints = 99; // not what the window shows
    e.m_quickTricksX2 = 8;
    // The suits add up to 1 + 3 + 5 + 7 = 16, one less than this total, so the 8 1/2 expected
    // below can only come from this field.
    e.m_playingTricksX2 = 17;

    CHandEvaluationDlg dialog(&mFrame());
    // The script must be registered before mDoModal, which runs it. It captures the dialog and the
    // evaluation by reference; both outlive the modal run.
    m_ui.mScriptDialog(CHandEvaluationDlg::kTemplateId, [&](CDialogBase&) {
        dialog.mShowEvaluation(e);
        // Indexed by row, then column: columns 0 to 3 are clubs to spades and column 4 is the
        // total.
        const auto& ids = CHandEvaluationDlg::kRowFieldIds;
        EXPECT_EQ(dialog.mGetDlgItemText(ids[4][0]), "0");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[4][1]), "1/2");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[4][2]), "1 1/2");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[4][3]), "2");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[4][4]), "4");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[5][4]), "8 1/2");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[2][2]), "-1");
        EXPECT_EQ(dialog.mGetDlgItemText(ids[3][2]), "3");  // 3 + 1 - 1
        EXPECT_EQ(dialog.mGetDlgItemText(ids[3][4]), "13"); // 10 + 4 - 1, not 99

        EXPECT_EQ(dialog.mGetCurSel(CHandEvaluationDlg::kKindComboId), 0);
        EXPECT_EQ(dialog.mGetDlgItemText(CHandEvaluationDlg::kExplanationId), CUt::mLoadString(5600));
        EXPECT_TRUE(dialog.mUserSelect(CHandEvaluationDlg::kKindComboId, 1));
        std::string distribution;
        // The second kind's explanation is stored in five string resources, joined in id order
        // with nothing between them.
        for (int id = 5601; id <= 5605; ++id)
            distribution += CUt::mLoadString(id);
        EXPECT_EQ(dialog.mGetDlgItemText(CHandEvaluationDlg::kExplanationId), distribution);
        dialog.mUserClick(IDOK);
    });
    EXPECT_EQ(dialog.mDoModal(), IDOK);
}

TEST_F(ExplanationWindowsTest, EvaluateHandValuesTheHandOfTheSeatToAct)
{
    mDeal();
    mCall();
    mCall(); // South to call: 87 KQ986 J73 K32
    // The texts are copied out because the dialog belongs to the command and is closed by the time
    // it returns.
    std::string hcp;
    std::string hearts;
    m_ui.mScriptDialog(CHandEvaluationDlg::kTemplateId, [&](CDialogBase& dialog) {
        hcp = dialog.mGetDlgItemText(CHandEvaluationDlg::kRowFieldIds[0][4]);
        hearts = dialog.mGetDlgItemText(CHandEvaluationDlg::kRowFieldIds[0][HEARTS]);
        dialog.mUserClick(IDOK);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::EvaluateHand));
    // K and Q of hearts, J of diamonds and K of clubs: 3 + 2 + 1 + 3 = 9, of which 5 in hearts.
    EXPECT_EQ(hcp, "9");
    EXPECT_EQ(hearts, "5");
}

// ---- The convention reader ----

class ConventionReaderTest : public ExplanationWindowsTest {
protected:
    // Binary mode writes the bytes unchanged, zero bytes included. The temporary stream closes at
    // the end of the statement, so the page is complete on disk before a reader opens.
    void mWritePage(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(mProgramDirectory() / "CPractice");
        std::ofstream(mProgramDirectory() / "CPractice" / name, std::ios::binary) << bytes;
    }
    // Runs the reader on the topic; the script sees it open.
    int mRead(int topic, std::function<void(CIntroToConventionsDlg&)> script)
    {
        CIntroToConventionsDlg reader(&mFrame(), mProgramDirectory());
        reader.m_topic = topic;
        // The script is handed the reader itself, not the base class, so that it can also set
        // m_page and call mShowPage.
        m_ui.mScriptDialog(CIntroToConventionsDlg::kTemplateId, [&](CDialogBase&) { script(reader); });
        return reader.mDoModal();
    }
    static bool mPrevious(CDialogBase& d) { return d.mIsControlEnabled(CIntroToConventionsDlg::kPreviousId); }
    static bool mNext(CDialogBase& d) { return d.mIsControlEnabled(CIntroToConventionsDlg::kNextId); }
    static std::string mText(CDialogBase& d) { return d.mGetDlgItemText(CIntroToConventionsDlg::kTextId); }
};

TEST_F(ConventionReaderTest, PreviousAndNextLeadOnlyToPagesThatExist)
{
    mWritePage("Stayman0.txt", "First page");
    // The length is given because the constructor would otherwise stop at the first zero byte. The
    // 15 bytes take in the inner zero and the literal's closing one; neither appears in the text
    // shown, and byte E8 is shown as è.
    mWritePage("Stayman1.txt", std::string("Second\0 page \xE8", 15));
    mRead(0, [](CIntroToConventionsDlg& d) {
        EXPECT_EQ(d.mGetDlgItemText(CIntroToConventionsDlg::kTitleId), "The Stayman Convention");
        EXPECT_EQ(mText(d), "First page");
        EXPECT_FALSE(mPrevious(d));
        EXPECT_TRUE(mNext(d));
        EXPECT_EQ(d.mFocusControl(), CIntroToConventionsDlg::kTextId);
        EXPECT_EQ(d.mControl(CIntroToConventionsDlg::kTextId).m_font, (TFont{"Arial", 16, 700}));
        EXPECT_TRUE(d.mUserClick(CIntroToConventionsDlg::kNextId));
        EXPECT_EQ(mText(d), "Second page è");
        EXPECT_TRUE(mPrevious(d));
        EXPECT_FALSE(mNext(d));
        EXPECT_TRUE(d.mUserClick(CIntroToConventionsDlg::kPreviousId));
        EXPECT_EQ(d.m_page, 0);
        EXPECT_EQ(mText(d), "First page");
        d.mUserClick(IDOK);
    });
}

// The second run has no page file for its topic: the title is still set, but the text stays empty
// and both buttons stay enabled.
TEST_F(ConventionReaderTest, OnePageDisablesBothButtonsAndAMissingPageLeavesTheTemplate)
{
    mWritePage("Michaels0.txt", "Michaels shows two suits.");
    mRead(2, [](CIntroToConventionsDlg& d) {
        EXPECT_EQ(d.mGetDlgItemText(CIntroToConventionsDlg::kTitleId), "The Michaels Convention");
        EXPECT_EQ(mText(d), "Michaels shows two suits.");
        EXPECT_FALSE(mPrevious(d));
        EXPECT_FALSE(mNext(d));
    });
    mRead(4, [](CIntroToConventionsDlg& d) {
        EXPECT_EQ(d.mGetDlgItemText(CIntroToConventionsDlg::kTitleId), "The Negative Doubles Convention");
        EXPECT_EQ(mText(d), "");
        EXPECT_TRUE(mPrevious(d));
        EXPECT_TRUE(mNext(d));
    });
}

TEST_F(ConventionReaderTest, TheLastTwoDigitPageHasNoNextAndDoneAlwaysCloses)
{
    // The long page also checks that the text is not cut short: all 20000 characters must arrive.
    mWritePage("Weak_Two99.txt", std::string(20000, 'x'));
    mWritePage("Weak_Two100.txt", "beyond the numbering");
    const int result = mRead(5, [](CIntroToConventionsDlg& d) {
        // Jumps straight to page 99 instead of clicking Next through pages that have no files.
        d.m_page = 99;
        d.mShowPage();
        EXPECT_EQ(mText(d).size(), 20000u);
        // The file for page 100 exists, so it is the two-digit limit that disables Next, not a
        // missing file.
        EXPECT_FALSE(mNext(d));
        EXPECT_TRUE(d.mUserClick(IDOK));
        EXPECT_TRUE(d.mIsEnded());
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(ConventionReaderTest, LearnConventionsRunsTheChoiceAndTheReaderThenReturnsToTheOpeningScreen)
{
    mWritePage("Jacoby_2NT0.txt", "Jacoby 2NT");
    // No mode is -1, so a script that never ran would fail the checks below.
    int modeDuringChoice = -1;
    int modeDuringReader = -1;
    m_ui.mScriptDialog(CSelectConventionDlg::IDD, [&](CDialogBase& d) {
        modeDuringChoice = mDoc().m_pGameSettings->m_mode;
        d.mUserClick(CSelectConventionDlg::IDC_JACOBY_2NT);
        d.mUserClick(IDOK);
    });
    m_ui.mScriptDialog(CIntroToConventionsDlg::kTemplateId, [&](CDialogBase& d) {
        modeDuringReader = mDoc().m_pGameSettings->m_mode;
        EXPECT_EQ(d.mGetDlgItemText(CIntroToConventionsDlg::kTextId), "Jacoby 2NT");
        d.mUserClick(IDOK);
    });
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::LearnConventions));
    EXPECT_EQ(modeDuringChoice, 2);
    EXPECT_EQ(modeDuringReader, 2);
    // The command returns with mode 1; only when the message loop is pumped does the game end and
    // the mode become 0.
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 1);
    m_ui.mLoop().mPump(); // the end of the game
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    // Cancelled at the choice: no reader, and the opening screen all the same.
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::LearnConventions));
    // After a cancelled choice the mode is still 2 when the command returns, not 1, yet the pump
    // leads to 0 as before.
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 2);
    m_ui.mLoop().mPump();
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    int readerRuns = 0;
    for (const auto& run : m_ui.mModalRuns())
        readerRuns += run.m_templateId == CIntroToConventionsDlg::kTemplateId ? 1 : 0;
    // The runs of the whole test are counted, so the single one is the reader of the first
    // command.
    EXPECT_EQ(readerRuns, 1);
}

// What the Stayman pages teach about the opener with both majors once
// responder has shown four spades by 2NT after 2H: 3S with a bare minimum
// (15 total points), 4S with anything more; the engine bids so.
TEST_F(ExplanationWindowsTest, TheOpenerWithBothMajorsBidsSpadesOver2NTAsTheStaymanPagesTeach)
{
    struct TCase {
        const char* m_deal;
        const char* m_answer;
    };
    // Both openers hold 15 high-card points in the same 4-4-2-3 shape, and South always has AJ53
    // of spades. The doubleton differs: QJ in the first hand, K5 in the second.
    const TCase cases[] = {
        {"N:KQ42.AK32.QJ.752 T98.J98.AK76.984 AJ53.Q74.T98.J63 76.T65.5432.AKQT", "3S"}, // 15 HCP, 15 points
        {"N:KQ42.AJ32.K5.Q87 T98.K98.AQ76.543 AJ53.Q74.J98.T62 76.T65.T432.AKJ9", "4S"},  // 15 HCP and a doubleton
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_deal);
        mDeal(c.m_deal);
        // Each pass is a full round of four calls, so after both the auction has eight calls and
        // it is North's turn.
        for (const char* south : {"2C", "2NT"}) {
            mCall();           // North: 1NT, then 2H
            mCall();           // East passes
            mCall(south);      // South: Stayman, then the invitation
            mCall();           // West passes
        }
        mCall();
        // Guards the indices below: North calls at 0, 4 and 8, so 4 is the answer to Stayman and 8
        // the reply to 2NT.
        ASSERT_EQ(mTable().m_callCount, 9);
        EXPECT_EQ(mTable().mGetCallArray(4), CallFromText("2H"));
        EXPECT_EQ(mTable().mGetCallArray(8), CallFromText(c.m_answer));
        // Ends this game so that the next case is dealt from the opening screen.
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

} // namespace
