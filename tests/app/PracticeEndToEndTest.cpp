// A whole practice on the headless back-end with the real engine and the
// delivered practice files: the sheet, the practice dialog's generation, two
// deals bid through the bidding box (one right, one wrong), the feedback
// window after each, and the end of the set.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/PracticeFeedbackDlg.h"
#include "app/PracticePages.h"
#include "display/DisplayUt.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

namespace {

class PracticeEndToEndTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        mInstallPracticeFiles();
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
    }

    // Until South is to call and the box waits for the call.
    bool mUntilSouthCalls()
    {
        if (!mAdvanceUntil([&] { return mSouthToCall(); }))
            return false;
        mAdvance(200);
        return mSouthToCall();
    }
    bool mSouthToCall()
    {
        const CTolvane15Doc& doc = mDoc();
        return !mView().mIsBusy() && doc.m_pTableSupervisor && doc.m_pTableSupervisor->m_seatToAct == SOUTH
            && doc.m_nextVerb == CV_CALL && mFrame().m_pAuctionDlg && doc.m_pGuiSettings->m_autoCallsLeft == 0;
    }
    TCall mEngineCallNow()
    {
        mDoc().m_command.m_verb = CV_HINT_CALL;
        mDoc().mRunCommand(false);
        return mTable().m_engineCall;
    }
    // The feedback window's texts when it opens, and the answer to the
    // user's call shown before it (at 0); it is left with Next Deal.
    void mExpectFeedback(std::map<int, std::string>& texts)
    {
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [this, &texts](CDialogBase& dialog) {
            for (const CControlState& control : dialog.mControls())
                texts[control.m_id] = control.m_text;
            texts[0] = mLastJudgement();
            dialog.mUserClick(IDOK);
        });
    }
    std::string mLastJudgement()
    {
        for (auto it = m_ui.mMessageBoxes().rbegin(); it != m_ui.mMessageBoxes().rend(); ++it)
            if (it->m_request.m_caption == "Dravell")
                return it->m_request.m_text;
        return {};
    }
};

} // namespace

TEST_F(PracticeEndToEndTest, TwoJacobyTransferDealsBidRightThenWrong)
{
    m_ui.mScriptSheet("Select conventions you would like to practice", [](CPropertySheetBase& sheet) {
        auto& page = dynamic_cast<COptionsPage2&>(*sheet.mActivePage());
        page.mUserClick(COptionsPage2::IDC_PRACTICE_BID);
        sheet.mUserOK();
    });
    m_ui.mScriptDialog(CConventionsPracticeDlg::IDD, [this](CDialogBase& dialog) {
        dialog.mUserType(CConventionsPracticeDlg::IDC_DEALS_PER_CONVENTION, "2");
        mGenerateAll(dialog);
        EXPECT_EQ(dialog.mItemCount(CConventionsPracticeDlg::IDC_DEAL_LIST), 2);
        dialog.mUserClick(CConventionsPracticeDlg::IDC_PRACTICE);
    });
    mFrame().mPostCommand(NCmd::StartConventionPractice);
    m_ui.mLoop().mPump();

    CTolvane15Doc& doc = mDoc();
    ASSERT_EQ(doc.m_practiceDeals.size(), 2u);
    ASSERT_TRUE(mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow());
    EXPECT_TRUE(doc.m_pGuiSettings->m_handShown[SOUTH]);
    EXPECT_FALSE(doc.m_pGuiSettings->m_handShown[NORTH]);

    // The first deal, bid as the engine bids it.
    ASSERT_TRUE(mUntilSouthCalls());
    const CPracticeDeal first = doc.m_practiceDeals.back();
    const TCall right = mEngineCallNow();
    std::map<int, std::string> feedback;
    mExpectFeedback(feedback);
    mFrame().m_pAuctionDlg->mEnterCall(right);
    ASSERT_TRUE(mAdvanceUntil([&] { return !feedback.empty(); })) << testing::PrintToString(mMessages());
    EXPECT_EQ(feedback[0].rfind("Correct!", 0), 0u) << feedback[0];
    EXPECT_EQ(feedback[CPracticeFeedbackDlg::kConventionId], "Jacoby Transfer Bid");
    std::string expected = feedback[1054];
    CPracticeFeedbackDlg::mCallText(expected, first.m_expectedCalls[0]);
    EXPECT_EQ(feedback[1054], expected);

    // Next Deal deals the second deal; a wrong call is answered as wrong.
    ASSERT_TRUE(mUntilSouthCalls());
    ASSERT_EQ(doc.m_practiceDeals.size(), 1u);
    EXPECT_NE(doc.m_practiceDeals.back().m_dealNumber, first.m_dealNumber);
    const TCall engine = mEngineCallNow();
    const TCall wrong = engine == PASS ? test::CallFromText("3NT") : PASS;
    feedback.clear();
    mExpectFeedback(feedback);
    mFrame().m_pAuctionDlg->mEnterCall(wrong);
    ASSERT_TRUE(mAdvanceUntil([&] { return !feedback.empty(); }));
    const std::string judgement = feedback[0];
    EXPECT_EQ(judgement.rfind("You ", 0), 0u) << judgement;
    EXPECT_NE(judgement.find(CUt::mCallText(engine)), std::string::npos) << judgement;
    EXPECT_EQ(feedback[CPracticeFeedbackDlg::kConventionId], "Jacoby Transfer Bid");

    // The set is used up: the opening screen again.
    ASSERT_TRUE(mAdvanceUntil([&] { return doc.m_pGameSettings->m_mode == 0; }));
    EXPECT_EQ(mMessageCount("No more practice deals!"), 1);
    EXPECT_EQ(doc.m_pTableSupervisor, nullptr);
}
