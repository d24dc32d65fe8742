// The practice set: its deals played one by one, the announcement, the
// feedback window's Next Deal, Rebid and Exit, the end of the set and the
// hand-over to QEL.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/LessonProgram.h"
#include "app/PracticeFeedbackDlg.h"
#include "tests/app/DravFixture.h"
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
    EXPECT_EQ(mMessageCount("In the next deal you will be practicing Jacoby Transfer Response."), 1);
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
