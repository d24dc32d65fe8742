// The feedback window at the end of a practised sequence, and a practice
// deal from the generator bid through the bidding box to that window.

#include "app/AuctionDlg.h"
#include "app/CommandIds.h"
#include "app/PracticeFeedbackDlg.h"
#include "practice/DealGenerator.h"
#include "practice/HandConstraint.h"
#include "tests/app/DravFixture.h"
#include "tests/practice/CodedFile.h"

#include <gtest/gtest.h>

namespace {

using test::CallFromText;

// Runs the feedback window modally from a script, first on hand-made deals and then on a generated
// one. The helpers build a deal, put it in the document, open the template chosen for it and
// return the window's texts with its result code. The last test fills the document with a deal,
// its feedback rules and their strings, then bids through a real auction window. The command sent
// at the end of the sequence opens the feedback window there. In both routes the document must be
// filled before the window opens.
class PracticeFeedbackTest : public test::CDravTest {
protected:
    void SetUp() override
    {
        // Must come before mStart, otherwise the Welcome box and the 1NT range dialog of a first
        // run would come up.
        mNotFirstRun();
        mStart();
        ASSERT_TRUE(m_started);
        mDoc().m_pGameSettings->m_gameKind = CGameSettings::kConventionPractice;
    }

    // The texts of the window for the deal, read when it opens, and the code
    // it ends with after the button is pressed (0: the close box).
    std::map<int, std::string> mShow(const CPracticeDeal& deal, bool sequences, int button, int& result)
    {
        // The dialog receives only its parent and a template number, so the deal has to reach it
        // through the document.
        mDoc().m_practiceDeals = {deal};
        const int templateId = CPracticeFeedbackDlg::mTemplateFor(deal.m_keyCallNumber, sequences);
        std::map<int, std::string> texts;
        // Scripted before mDoModal, which does not return until something closes the window. The
        // script reads the texts first, then closes it.
        m_ui.mScriptDialog(templateId, [&](CDialogBase& dialog) {
            for (const CControlState& control : dialog.mControls())
                if (control.m_id != IDC_STATIC)
                    texts[control.m_id] = control.m_text;
            if (button == 0)
                dialog.mUserClose();
            else
                dialog.mUserClick(button);
        });
        CPracticeFeedbackDlg dialog(&mFrame(), templateId);
        result = dialog.mDoModal();
        // Key 0 carries the template number, so a test can check which layout was chosen.
        texts[0] = std::to_string(templateId);
        return texts;
    }

    static CPracticeDeal mDeal(int key, std::vector<TCall> expected, bool nearMiss = false, bool hard = false)
    {
        CPracticeDeal deal;
        deal.m_dealType = 101;
        deal.m_keyCallNumber = key;
        deal.m_expectedCalls = std::move(expected);
        deal.m_isNearMiss = nearMiss;
        deal.m_isHardDeal = hard;
        return deal;
    }
};

const std::string kCorrect = "The correct bid using the convention was: ";
const std::string kAvoid = "The bid to avoid was: ";

TEST_F(PracticeFeedbackTest, TheWindowShowsTheKeyCallOrTheFirstThreeCallsOfASequence)
{
    int result = 0;
    auto one = mShow(mDeal(1, {CallFromText("2D")}, true), false, IDOK, result);
    EXPECT_EQ(one[0], "148");
    EXPECT_EQ(one[1053], "Negative Doubles Response");
    EXPECT_EQ(one[1057], kAvoid);
    EXPECT_EQ(one[1054], "2D");
    EXPECT_EQ(one[IDOK], "Next Deal");
    EXPECT_EQ(one[CPracticeFeedbackDlg::kPlayForSouthId], "Exit");
    EXPECT_EQ(result, IDOK);

    // Key call numbers count from 1: key 3 picks the third entry, 3NT, and the two zeros before it
    // are not shown in this layout.
    auto key = mShow(mDeal(3, {0, 0, CallFromText("3NT")}), false, CPracticeFeedbackDlg::kRebidId, result);
    EXPECT_EQ(key[0], "148");
    EXPECT_EQ(key[1057], kCorrect);
    EXPECT_EQ(key[1054], "3NT");
    EXPECT_EQ(result, CPracticeFeedbackDlg::kRebidId);

    // With the hard flag set and no near miss, only the second call, the key one, gets the heading
    // to avoid; 2C keeps the correct one.
    auto two = mShow(mDeal(2, {CallFromText("2C"), PASS}, false, true), true, CPracticeFeedbackDlg::kPlayForSouthId,
                     result);
    EXPECT_EQ(two[0], "1205");
    EXPECT_EQ(two[1057], kCorrect);
    EXPECT_EQ(two[1054], "2C");
    EXPECT_EQ(two[1058], kAvoid);
    EXPECT_EQ(two[1055], "Pass");
    EXPECT_EQ(result, IDCANCEL); // "Exit"

    // Four calls still use the three-call layout, so the key call 4H has no text to check here.
    auto four = mShow(mDeal(4, {CallFromText("2C"), DOUBLE, NO_CALL, CallFromText("4H")}), true, 0, result);
    EXPECT_EQ(four[0], "1206");
    EXPECT_EQ(four[1054], "2C");
    EXPECT_EQ(four[1055], "Dbl");
    EXPECT_EQ(four[1062], "Any Call"); // a position that allowed any call
    EXPECT_EQ(four[1059], kCorrect);
    EXPECT_EQ(result, IDCANCEL); // the close box
}

TEST_F(PracticeFeedbackTest, CallTextsLeaveCodesThatAreNoCallsAlone)
{
    std::string text = "Three Notrumps";
    CPracticeFeedbackDlg::mCallText(text, 7);
    EXPECT_EQ(text, "Three Notrumps");
    CPracticeFeedbackDlg::mCallText(text, -1);
    EXPECT_EQ(text, "Three Notrumps");
    CPracticeFeedbackDlg::mCallText(text, REDOUBLE);
    EXPECT_EQ(text, "Rdbl");
    CPracticeFeedbackDlg::mCallText(text, CallFromText("7NT"));
    EXPECT_EQ(text, "7NT");
    // 16 * 3 + 6 is 54, which throws, whereas 7 and -1 above are ignored quietly.
    EXPECT_THROW(CPracticeFeedbackDlg::mCallText(text, 16 * 3 + 6), std::out_of_range);
}

// A Stayman deal found by the generator with the real engine, bid through
// the box once with the right call and once with a wrong one.
TEST_F(PracticeFeedbackTest, AGeneratedDealIsBidThroughTheBoxJudgedAndEndsInTheFeedbackWindow)
{
    CTolvane15Doc& doc = mDoc();
    doc.m_pGameSettings->m_mode = 2;
    doc.m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    const CHighCardPointsWith1NTRangeConstraint strength(30, 32, NORTH);
    const CBalancedConstraint balanced(NORTH, true);
    const CLongerMajorLengthConstraint fourCardMajor(SOUTH, 4, 4);
    const CHighCardPointsConstraint invitational(8, 9, SOUTH);
    CDealSpec spec;
    spec.m_dealType = 88; // "Stayman Bid"
    // North opens, East passes and South bids 2C, so the call to be judged is South's first.
    spec.m_sequence.m_calls = test::AuctionFromText("1NT P 2C");
    spec.m_sequence.m_firstSeat = NORTH;
    // The spec holds addresses of these local constraints, so they must outlive the generator.
    spec.m_constraints = {&strength, &balanced, &fourCardMajor, &invitational};
    spec.m_keyCallNumber = 1;
    CDealGenerator generator({spec}, 1, 1, doc.m_pGameSettings->m_profiles, {});
    // The limit is checked between batches of 100, so a search that finds nothing ends and fails
    // at the assertion below instead of hanging.
    while (!generator.mIsDone() && generator.mGetTestedCount() < 20000)
        generator.mGenerate(100);
    ASSERT_EQ(generator.mGetDeals().size(), 1u);
    CPracticeDeal deal = generator.mGetDeals().front();
    // A bid of 2C meets the first rule and shows string 1; 3NT falls to the default rule and shows
    // string 2.
    deal.m_feedbackRules = {{{CallFromText("2C"), FEEDBACK_BID_IS_AND_TOLVANE_BID_IS, 1}, {NO_CALL, FEEDBACK_DEFAULT, 2}}};
    doc.m_practiceDeals = {deal};
    test::CCodedFile strings("1 \"Right: $BID$ is a $CONVENTION$.\" 2 \"You bid $BID$; the Tolvane would bid "
                             "$TOLVANE_BID$, a $CONVENTION$.\"");
    doc.m_pPracticeStrings = std::make_unique<CPracticeStringFile>(strings.mPath());
    ASSERT_TRUE(doc.mCreateTableSupervisor());

    std::string convention;
    std::string expected;
    // The inner script is added each time the command arrives, so both passes of the loop get one.
    mFrame().mOnCommand(NCmd::PracticeSequenceOver, [&] {
        m_ui.mScriptDialog(CPracticeFeedbackDlg::kOneCallTemplate, [&](CDialogBase& dialog) {
            convention = dialog.mGetDlgItemText(CPracticeFeedbackDlg::kConventionId);
            expected = dialog.mGetDlgItemText(1054);
            dialog.mUserClick(IDOK);
        });
        CPracticeFeedbackDlg feedback(mFrame().m_pAuctionDlg.get(), CPracticeFeedbackDlg::kOneCallTemplate);
        feedback.mDoModal();
    });

    for (const char* userCall : {"2C", "3NT"}) {
        SCOPED_TRACE(userCall);
        // The deal, then the same deal bid again.
        doc.m_command.m_oldDealNumber = deal.m_dealNumber;
        doc.m_command.m_verb = std::string_view(userCall) == "2C" ? CV_NEXT_DEAL_SPECIFIED : CV_START_DEAL_OVER;
        doc.mRunCommand(true);
        ASSERT_EQ(doc.m_lastStatus, TS_NO_ERROR);
        mFrame().m_pAuctionDlg = std::make_unique<CAuctionDlg>(&mFrame());
        ASSERT_TRUE(mFrame().m_pAuctionDlg->mCreate());
        // The call may be entered only once the view is idle and the table waits for South to
        // call.
        ASSERT_TRUE(mAdvanceUntil([&] {
            return !mView().mIsBusy() && mTable().m_seatToAct == SOUTH && doc.m_nextVerb == CV_CALL;
        }));
        mAdvance(100);
        // Cleared so that the second pass cannot succeed on the text left by the first.
        convention.clear();
        mFrame().m_pAuctionDlg->mEnterCall(CallFromText(userCall));
        mAdvance(600);
        EXPECT_EQ(convention, "Stayman Bid");
        // The window names the expected call, so this stays 2C even when the user bid 3NT.
        EXPECT_EQ(expected, "2C");
        mFrame().m_pAuctionDlg.reset();
    }
    const std::vector<std::string> shown = mMessages();
    // A count of exactly one shows that each text came from one pass and not from both.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Right: 2C is a Stayman Bid."), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "You bid 3NT; the Tolvane would bid 2C, a Stayman Bid."), 1);
}

} // namespace
