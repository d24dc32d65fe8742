// The practice set: its deals played one by one, the announcement, the
// feedback window's Next Deal, Rebid and Exit, the end of the set and the
// hand-over to QEL; the auction interpretation window through the deals.

#include "app/AuctionDlg.h"
#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/LessonProgram.h"
#include "app/PracticeFeedbackDlg.h"
#include "tests/app/DravFixture.h"
#include "practice/ExplanationText.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCompleted =
    "You have completed your set of practice deals and may now continue with Mirelle if you wish.";

class PracticeSetTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mNotFirstRun();
        CLessonProgram::mSetLauncher([this](const std::string& name, const std::vector<std::string>& arguments) {
            m_launched.push_back(name + " " + arguments.at(0));
            TLaunchResult result;
            result.m_started = m_qelPresent;
            result.m_error = m_qelPresent ? "" : "cannot start qel";
            return result;
        });
        mStart();
        ASSERT_TRUE(m_started);
    }
    void TearDown() override { CLessonProgram::mSetLauncher(nullptr); }

    // A practice set of the deal numbers (the last is dealt first), as the
    // practice start leaves it.
    void mSet(const std::vector<int>& numbers, int dealType = 91)
    {
        CTolvane15Doc& doc = mDoc();
        CGameSettings& game = *doc.m_pGameSettings;
        game.m_gameKind = CGameSettings::kConventionPractice;
        game.m_mode = 2;
        game.m_dealSourceType = 5;
        game.m_dealSource.m_kind = 1;
        game.m_scoringKind = 4;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            game.m_PlayerType[seat] = seat == SOUTH;
        ASSERT_TRUE(doc.mCreateTableSupervisor());
        ASSERT_EQ(doc.m_phase, READY_FOR_ANY_DEAL);
        doc.m_practiceDeals.clear();
        for (int number : numbers) {
            CPracticeDeal deal;
            deal.m_dealNumber = number;
            deal.m_dealType = dealType;
            deal.m_keyCallNumber = 1;
            deal.m_expectedCalls = {CallFromTextOrPass("2D")};
            doc.m_practiceDeals.push_back(deal);
        }
        doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(m_strings.mPath());
        mFrame().m_newSetPending = true;
    }
    static TCall CallFromTextOrPass(const char* text) { return test::CallFromText(text); }

    void mNextDeal()
    {
        mFrame().mPostCommand(NCmd::AdvanceToNextDeal);
        m_ui.mLoop().mPump();
    }
    // What the practised sequence's end brings: the feedback window, left
    // with the button.
    void mSequenceOver(int button)
    {
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate,
                           [button](CDialogBase& dialog) { dialog.mUserClick(button); });
        mFrame().mPostCommand(NCmd::PracticeSequenceOver);
        m_ui.mLoop().mPump();
    }
    int mDealtNumber() { return mTable().m_oldDealNumber; }
    // DRAV runs for QEL's request, and QEL runs.
    void mForRunningQel()
    {
        mFrame().m_practiceRequest = 1792;
        m_store.mWriteInt("Control", "QEL is not running", 0);
    }

    // The interpretation window stands beside the box: its left edge at the
    // box's old centre, which the box left by half its width, and centred
    // on the box from top to bottom.
    void mExpectBesideTheBox()
    {
        const TRect box = mFrame().m_pAuctionDlg->mWindowRect();
        const TRect window = mFrame().m_pAuctionInterpDlg->mWindowRect();
        EXPECT_TRUE(mFrame().m_pAuctionInterpDlg->mIsVisible());
        EXPECT_EQ(window.left, box.left + 2 * (box.mWidth() / 2));
        EXPECT_EQ(window.top, box.top - (window.mHeight() - box.mHeight()) / 2);
    }
    // It shows the auction at the table: each seat's lines and the label of
    // its latest call.
    void mExpectTheTablesAuction()
    {
        const CAuctionInterpDlg& window = *mFrame().m_pAuctionInterpDlg;
        const CTableSupervisor& table = mTable();
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            std::vector<std::string> lines = CExplanationText::mSeatLines(table.m_shownBySeat[seat].mGetHull());
            if (lines.empty())
                lines = {"No interp for this seat"};
            EXPECT_EQ(window.mControl(CAuctionInterpDlg::kListIds[seat]).m_items, lines) << seat;
            std::string label;
            for (int call = table.m_callCount - 1; call >= 0 && call >= table.m_callCount - 4; --call)
                if ((table.m_dealer + call) % 4 == seat)
                    label = CExplanationText::mConventionLabel(table.mGetAuctionInterp(call).m_secondCode);
            EXPECT_EQ(window.mGetDlgItemText(CAuctionInterpDlg::kFirstLabelId + seat), label) << seat;
        }
    }

    test::CCodedFile m_strings{"1 \"Noted.\""};
    bool m_qelPresent = true;
    std::vector<std::string> m_launched;
};

} // namespace

TEST_F(PracticeSetTest, ASetOfNDealsPlaysExactlyNDealsThenTheOpeningScreen)
{
    mSet({11, 12, 13});
    std::vector<int> dealt;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            mSequenceOver(IDOK);
        else
            mNextDeal();
        ASSERT_NE(mDoc().m_pTableSupervisor, nullptr);
        dealt.push_back(mDealtNumber());
        EXPECT_TRUE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 3);
    }
    EXPECT_EQ(dealt, (std::vector<int>{13, 12, 11}));
    EXPECT_EQ(mMessageCount("No more practice deals!"), 0);
    // No Start Bidding dialog in a practice.
    EXPECT_TRUE(m_ui.mModalRuns().size() == 2u);

    mSequenceOver(IDOK);
    EXPECT_EQ(mMessageCount("No more practice deals!"), 1);
    EXPECT_EQ(mMessageCount(kCompleted), 0);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_EQ(mDoc().m_pTableSupervisor, nullptr);
    EXPECT_TRUE(m_launched.empty());
}

// While the end of the set is told, the table holds what the view shows:
// the deal just practised (deal 11, dealt by South, nobody vulnerable), or
// with no deal in the set none at all. A part of the view repainted under
// the message (where a window moved away) so matches the rest.
TEST_F(PracticeSetTest, TheEndOfTheSetIsToldOverTheTableAsItStands)
{
    struct TCase {
        std::vector<int> m_set;
        int m_dealt;
        std::vector<std::string> m_column;
    };
    const TCase cases[] = {
        {{11, 12}, 11, {"Deal Number #:", "11", "Dealer: South", "Vul: None"}},
        {{}, 0, {"Deal Number #:", "n/a", "Dealer: n/a", "Vul: n/a"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_set.size() << " deals");
        m_ui.mClearMessageBoxes();
        mSet(c.m_set);
        int dealt = -1;
        std::vector<std::string> drawn;
        m_ui.mWhileMessageBoxOpen([&] {
            dealt = mDoc().m_phase == READY_FOR_ANY_DEAL ? 0 : mDealtNumber();
            drawn = m_ui.mPaint(mView()).mTexts();
        });
        mNextDeal();
        for (std::size_t deal = 0; deal < c.m_set.size(); ++deal)
            mSequenceOver(IDOK);
        EXPECT_EQ(mMessageCount("No more practice deals!"), 1);
        EXPECT_EQ(dealt, c.m_dealt);
        const auto column = std::ranges::search(drawn, c.m_column);
        EXPECT_FALSE(column.empty()) << testing::PrintToString(drawn);
        EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    }
}

TEST_F(PracticeSetTest, TheEndOfASetForQelHandsOverWithTheCompletionMessage)
{
    mSet({21});
    mForRunningQel();
    mDoc().m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17,
                                                                          false);
    mNextDeal();
    mSequenceOver(IDOK);
    EXPECT_EQ(mMessageCount(kCompleted), 1);
    EXPECT_EQ(mMessageCount("No more practice deals!"), 0);
    EXPECT_EQ(m_launched, std::vector<std::string>{"qel 15"});
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 0);
    m_ui.mLoop().mAdvance(500);
    m_ui.mLoop().mPump();
    EXPECT_FALSE(mFrame().mHasWindow());
}

TEST_F(PracticeSetTest, AQelThatCannotStartIsReportedAndTheOpeningScreenComes)
{
    mSet({21});
    mForRunningQel();
    m_qelPresent = false;
    mNextDeal();
    mSequenceOver(IDOK);
    EXPECT_EQ(mMessageCount("The lesson program could not be started: cannot start qel"), 1);
    EXPECT_EQ(m_store.mGetInt("Control", "QEL is not running", -1), 0);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    m_ui.mLoop().mAdvance(2000);
    m_ui.mLoop().mPump();
    EXPECT_TRUE(mFrame().mHasWindow());

    // Exit in the feedback window likewise.
    mSet({22, 23});
    mForRunningQel();
    mNextDeal();
    mSequenceOver(CPracticeFeedbackDlg::kPlayForSouthId);
    EXPECT_EQ(mMessageCount("The lesson program could not be started: cannot start qel"), 2);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_TRUE(mFrame().mHasWindow());
}

TEST_F(PracticeSetTest, ExitHandsOverToARunningQelWithoutTheCompletionMessage)
{
    mSet({31, 32});
    mForRunningQel();
    mNextDeal();
    mSequenceOver(CPracticeFeedbackDlg::kPlayForSouthId);
    EXPECT_EQ(m_launched, std::vector<std::string>{"qel 16"});
    EXPECT_EQ(mMessageCount(kCompleted), 0);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);

    // Without QEL, Exit only goes back to the opening screen.
    mSet({33, 34});
    mFrame().m_practiceRequest = -1;
    mNextDeal();
    mSequenceOver(CPracticeFeedbackDlg::kPlayForSouthId);
    EXPECT_EQ(m_launched.size(), 1u);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
}

TEST_F(PracticeSetTest, RebidKeepsTheDealAndStartsItsAuctionAgain)
{
    mSet({41, 42});
    mNextDeal();
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    mFrame().m_pAuctionDlg->mEnterCall(PASS);
    ASSERT_GE(mTable().m_callCount, 2);
    mSequenceOver(CPracticeFeedbackDlg::kRebidId);
    EXPECT_EQ(mDoc().m_practiceDeals.size(), 2u);
    EXPECT_EQ(mDealtNumber(), 42);
    EXPECT_EQ(mTable().m_callCount, 0);
    EXPECT_EQ(mDoc().m_phase, START_OF_AUCTION);
    EXPECT_TRUE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
}

TEST_F(PracticeSetTest, TheNextConventionIsAnnouncedWhenAskedFor)
{
    mSet({51}, 92);
    mDoc().m_pGuiSettings->m_announceConvention = true;
    mNextDeal();
    const std::string announcement = "In the next deal you will be practicing the Jacoby Transfer Response.";
    EXPECT_EQ(mMessageCount(announcement), 1);
    // A notice, not a warning.
    for (const auto& box : m_ui.mMessageBoxes())
        if (box.m_request.m_text == announcement)
            EXPECT_EQ(box.m_request.m_flags & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(PracticeSetTest, TheProgramBidsTheUsersTurnsBeforeTheJudgedOnes)
{
    const struct {
        bool m_sequences;
        int m_autoCalls;
    } cases[] = {{true, 2}, {false, 4}};
    for (const auto& c : cases) {
        mSet({61});
        mDoc().m_practiceDeals.back().m_judgedRoundCount = 2;
        mDoc().m_practiceDeals.back().m_keyCallNumber = 3;
        mDoc().m_pGuiSettings->m_bidAsSequences = c.m_sequences;
        mFrame().m_pAuctionDlg.reset();
        mNextDeal();
        EXPECT_EQ(mDoc().m_pGuiSettings->m_autoCallsLeft, c.m_autoCalls);
        mFrame().mExecuteCommand(NCmd::EndGame);
    }
}

// The user's turn is the user's from the moment the table waits for
// South: a call entered before the box's auction timer has come to the
// turn is judged all the same (it was made unjudged, and the practice went
// on without its answer); at a turn of South's that the program still bids
// itself the box takes no call.
TEST_F(PracticeSetTest, TheUsersCallIsJudgedAsSoonAsTheTableWaitsForSouth)
{
    mSet({61});
    mNextDeal();
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    ASSERT_FALSE(box.m_judgeNextCall) << "the auction timer came to the turn first";
    EXPECT_TRUE(box.mIsControlEnabled(CAuctionDlg::kPassId));
    const int calls = mTable().m_callCount;
    const std::size_t messages = mMessages().size();
    box.mEnterCall(PASS);
    ASSERT_EQ(mTable().m_callCount, calls + 1);
    mAdvance(CAuctionDlg::kJudgePauseMs + 100);
    EXPECT_EQ(mMessages().size(), messages + 1) << "the call was not judged";
}

TEST_F(PracticeSetTest, TheBoxTakesNoCallAtATurnTheProgramBidsItself)
{
    mSet({61});
    mDoc().m_practiceDeals.back().m_judgedRoundCount = 2;
    mDoc().m_practiceDeals.back().m_keyCallNumber = 3;
    mDoc().m_pGuiSettings->m_bidAsSequences = true;
    mNextDeal();
    CAuctionDlg& box = *mFrame().m_pAuctionDlg;
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    ASSERT_EQ(mDoc().m_pGuiSettings->m_autoCallsLeft, 2);
    EXPECT_FALSE(box.mIsControlEnabled(CAuctionDlg::kPassId));
    EXPECT_FALSE(box.mIsControlEnabled(CAuctionDlg::kInterpretId));
    const int calls = mTable().m_callCount;
    box.mEnterCall(PASS);
    EXPECT_EQ(mTable().m_callCount, calls);
    // The program's own call comes with the timer, and the user's turn
    // after its calls opens the box.
    ASSERT_TRUE(mAdvanceUntil([&] {
        return mDoc().m_pGuiSettings->m_autoCallsLeft == 0 && !mView().mIsBusy() &&
               mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    EXPECT_GT(mTable().m_callCount, calls);
    EXPECT_TRUE(box.mIsControlEnabled(CAuctionDlg::kPassId));
}

TEST_F(PracticeSetTest, TheInterpretationWindowStandsBesideEachDealsBoxAndGoesWithIt)
{
    mSet({71, 72});
    mNextDeal();
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::AuctionInterpretation));
    ASSERT_TRUE(mFrame().m_pAuctionInterpDlg);
    mExpectBesideTheBox();
    mExpectTheTablesAuction();

    // A box shown again while the window stands: the two side by side.
    mFrame().m_pAuctionDlg->mDestroyWindow();
    mFrame().m_pAuctionInterpDlg->mSetPosition(0, 0);
    mFrame().mShowBiddingBox();
    ASSERT_TRUE(mFrame().m_pAuctionDlg->mHasWindow());
    mExpectBesideTheBox();

    // The deal's end takes the window with the box; the next deal's box
    // comes alone and the command builds a new window beside it, showing
    // the new deal.
    mFrame().m_pAuctionDlg->mEnterCall(PASS);
    mSequenceOver(IDOK);
    ASSERT_EQ(mDealtNumber(), 71);
    EXPECT_FALSE(mFrame().m_pAuctionInterpDlg);
    ASSERT_TRUE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::AuctionInterpretation));
    ASSERT_TRUE(mFrame().m_pAuctionInterpDlg);
    mExpectBesideTheBox();
    mExpectTheTablesAuction();
    // It follows the new deal's calls.
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    mFrame().m_pAuctionDlg->mEnterCall(PASS);
    ASSERT_TRUE(mAdvanceUntil([&] { return !mView().mIsBusy(); }));
    mExpectTheTablesAuction();

    // Exit ends the practice and the window with it.
    mSequenceOver(CPracticeFeedbackDlg::kPlayForSouthId);
    EXPECT_EQ(mDoc().m_pGameSettings->m_mode, 0);
    EXPECT_FALSE(mFrame().m_pAuctionInterpDlg);
    EXPECT_FALSE(mFrame().m_pAuctionDlg);
}

TEST_F(PracticeSetTest, TheFeedbackWindowStandsBesideTheBoxAndCoversNoControl)
{
    // A box 408 x 440 in a window 1024 x 768; the feedback 300 x 150.
    struct TCase {
        TRect m_box;
        std::vector<TRect> m_others;
        TPoint m_expected;
    };
    const TRect area{0, 0, 1024, 768};
    const TCase cases[] = {
        // Right of the box, top to top.
        {{228, 150, 636, 590}, {}, {640, 150}},
        // The interpretation window on the right: left of the box.
        {{400, 150, 808, 590}, {{808, 100, 1000, 640}}, {96, 150}},
        // No room on either side: under the box, over the table.
        {{24, 150, 432, 590}, {{432, 100, 830, 640}}, {78, 594}},
        // A box low in the window: its top is pulled up to keep the window in.
        {{228, 700, 636, 760}, {}, {640, 618}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CPracticeFeedbackDlg::mPlaceBesideBox(c.m_box, {300, 150}, area, c.m_others), c.m_expected)
            << c.m_box.left;

    // At the table: the window covers neither the box nor the
    // interpretation window beside it.
    mSet({81, 82});
    mNextDeal();
    ASSERT_TRUE(mAdvanceUntil([&] {
        return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && mDoc().m_nextVerb == CV_CALL;
    }));
    ASSERT_TRUE(mFrame().mUserCommand(NCmd::AuctionInterpretation));
    TRect feedback;
    TRect box;
    TRect interpretation;
    m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& dialog) {
        feedback = dialog.mWindowRect();
        box = mFrame().m_pAuctionDlg->mWindowRect();
        if (mFrame().m_pAuctionInterpDlg && mFrame().m_pAuctionInterpDlg->mIsVisible())
            interpretation = mFrame().m_pAuctionInterpDlg->mWindowRect();
        dialog.mUserClick(IDOK);
    });
    mFrame().mPostCommand(NCmd::PracticeSequenceOver);
    m_ui.mLoop().mPump();
    ASSERT_FALSE(feedback.mIsEmpty());
    EXPECT_TRUE(feedback.mIntersect(box).mIsEmpty());
    EXPECT_TRUE(feedback.mIntersect(interpretation).mIsEmpty());
}

TEST_F(PracticeSetTest, TheFeedbackWindowKeepsClearOfTheFourHandsWhereTheScreenAllows)
{
    // A box 408 x 440 in a window 1024 x 768; the feedback 300 x 150.
    const TRect area{0, 0, 1024, 768};
    const TRect box{228, 150, 636, 590};
    const TSize own{300, 150};
    const TRect east{700, 200, 900, 500};
    const TRect south{300, 620, 600, 760};
    auto covered = [own](TPoint at, const std::vector<TRect>& hands) {
        long long sum = 0;
        for (const TRect& hand : hands) {
            const TRect common = TRect::mFromSize(at.x, at.y, own.cx, own.cy).mIntersect(hand);
            sum += static_cast<long long>(common.mWidth()) * common.mHeight();
        }
        return sum;
    };
    // East's hand right of the box: under the box.
    EXPECT_EQ(CPracticeFeedbackDlg::mPlaceBesideBox(box, own, area, {}, {east}), (TPoint{282, 594}));
    // South's hand there too: right of the box, above East's hand, a few
    // pixels clear of it.
    EXPECT_EQ(CPracticeFeedbackDlg::mPlaceBesideBox(box, own, area, {}, {east, south}), (TPoint{640, 44}));
    // Hands all round the box: no place beside it is clear of them; the
    // window covers the box, whose calls are over, and no hand, nor the
    // window beside the box.
    const std::vector<TRect> crowded{{0, 0, 1024, 140}, {0, 600, 1024, 768}, {0, 140, 220, 600}, {644, 140, 1024, 600}};
    const TRect interpretation{0, 300, 200, 500};
    TPoint at = CPracticeFeedbackDlg::mPlaceBesideBox(box, own, area, {interpretation}, crowded);
    TRect placed = TRect::mFromSize(at.x, at.y, own.cx, own.cy);
    EXPECT_EQ(covered(at, crowded), 0);
    EXPECT_FALSE(placed.mIntersect(box).mIsEmpty());
    EXPECT_TRUE(placed.mIntersect(interpretation).mIsEmpty());
    EXPECT_EQ(placed.mIntersect(area), placed);
    // A 1024 x 768 screen (a 1NT opening, its response by Stayman): the
    // hands all round the box leave no room beside it. The window covers
    // the box's buttons, neither a hand nor the auction.
    {
        const TRect box1024{227, 163, 635, 600};
        const TRect auction{268, 205, 505, 358};
        const std::vector<TRect> hands{{143, 91, 720, 230}, {5, 298, 185, 533}, {711, 298, 858, 533},
                                       {143, 601, 720, 741}};
        const TSize window{340, 154};
        const TPoint at1024 = CPracticeFeedbackDlg::mPlaceBesideBox(box1024, window, area, {}, hands,
                                                                    TRect{0, 86, 1024, 746}, auction);
        const TRect placed1024 = TRect::mFromSize(at1024.x, at1024.y, window.cx, window.cy);
        for (const TRect& hand : hands)
            EXPECT_TRUE(placed1024.mIntersect(hand).mIsEmpty()) << hand.left << "," << hand.top;
        EXPECT_TRUE(placed1024.mIntersect(auction).mIsEmpty());
        EXPECT_FALSE(placed1024.mIntersect(box1024).mIsEmpty());
    }
    // Where even the box leaves no room clear of the hands, the window
    // covers as little of them as it can, still not the window beside.
    const std::vector<TRect> everywhere{{0, 0, 1024, 400}, {0, 400, 1024, 768}};
    at = CPracticeFeedbackDlg::mPlaceBesideBox(box, own, area, {interpretation}, everywhere);
    placed = TRect::mFromSize(at.x, at.y, own.cx, own.cy);
    EXPECT_TRUE(placed.mIntersect(interpretation).mIsEmpty());
    EXPECT_EQ(placed.mIntersect(area), placed);
}
