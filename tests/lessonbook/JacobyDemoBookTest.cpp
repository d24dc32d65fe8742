// The lesson book on Jacoby Transfers that the practice program opens at its
// three anchors: every link leads to a page, every question has one right
// answer, each lesson's practice key chooses its practice, and every deal
// is one the engine bids as the page shows, in both 1NT ranges.

#include "bidding/ConventionSettings.h"
#include "model/Call.h"
#include "model/Ut.h"

#include "tests/lessonbook/DeliveredBook.h"
#include "tests/support/FreshTable.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three lessons: the anchor the practice program opens, its practice
// request bit, the deal page with the old-style number the engine bid it
// from, the position of the call it practises, and the right answer of the
// question.
struct TLesson {
    const char* m_anchor;
    int m_key;
    const char* m_deal;
    int m_dealNumber;
    int m_practisedCall;
    const char* m_question;
    const char* m_rightAnswer;
};

const TLesson kLessons[] = {
    {"BidStart", 0x400, "bidDeal", 27185, 2, "bidQuiz", "2♦"},
    {"responseStart", 0x200, "responseDeal", 13243, 4, "responseQuiz", "2♠"},
    {"rebidStart", 0x100, "rebidDeal", 28821, 6, "rebidQuiz", "3NT"},
};

class JacobyDemoBookTest : public test::CDeliveredBookTest {
protected:
    void SetUp() override
    {
        CDeliveredBookTest::SetUp();
        ASSERT_TRUE(m_doc.mOpenBook("JacobyDemo.qel", "BidStart"));
    }
};

TEST_P(JacobyDemoBookTest, OpensAtEachAnchorAndEveryLinkLeadsToAPage)
{
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_name, "BidStart");
    ASSERT_GE(m_doc.mPageCount(), 10);
    for (int i = 0; i < m_doc.mPageCount(); ++i)
        ExpectASoundLessonPage(*m_doc.mPage(i));
    // The contents lead back to the table of contents of the lessons.
    EXPECT_TRUE(LeadsBackToTheTableOfContents());
}

TEST_P(JacobyDemoBookTest, EachLessonsKeyChoosesItsPractice)
{
    EXPECT_EQ(Page("contents").m_practiceCommandKey, 0);
    // From each anchor on, the lesson's pages carry its key: the practice
    // request whose bit selects its practice box.
    int key = 0;
    for (int i = 0; i < m_doc.mPageCount(); ++i) {
        const CSnapshot& page = *m_doc.mPage(i);
        for (const TLesson& lesson : kLessons)
            if (page.m_name == lesson.m_anchor)
                key = lesson.m_key;
        EXPECT_EQ(page.m_practiceCommandKey, key) << page.m_name;
    }
    EXPECT_EQ(Page("BidStart").m_practiceCommandKey, 1024);
    EXPECT_EQ(Page("responseStart").m_practiceCommandKey, 512);
    EXPECT_EQ(Page("rebidStart").m_practiceCommandKey, 256);
}

TEST_P(JacobyDemoBookTest, EachQuestionHasExactlyOneRightAnswer)
{
    for (const TLesson& lesson : kLessons) {
        const CSnapshot& page = Page(lesson.m_question);
        EXPECT_GT(page.m_row1, 0) << lesson.m_question;
        EXPECT_FALSE(page.m_question.empty());
        int right = 0;
        for (int k = 0; k < 5; ++k) {
            EXPECT_FALSE(page.m_answers[k].empty()) << lesson.m_question << " " << k;
            const std::string& feedback = page.m_feedbacks[k];
            EXPECT_FALSE(feedback.empty()) << lesson.m_question << " " << k;
            if (feedback.find("<next>") != std::string::npos) {
                ++right;
                EXPECT_EQ(page.m_answers[k], lesson.m_rightAnswer) << lesson.m_question;
            }
        }
        EXPECT_EQ(right, 1) << lesson.m_question;
    }
}

TEST_P(JacobyDemoBookTest, EveryDealIsBidAsTheEngineBidsIt)
{
    CFixedLenVecPartnership2<CPairProfile> profiles;
    CConventionSettings& system = profiles[NORTH_SOUTH].m_conventions;
    system.mSetSlot(ONE_NT_OPENING_RANGE, Minimum() == 15 ? ONE_NT_15_17 : ONE_NT_16_18, false);
    system.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
    for (const TLesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.m_deal);
        const CSnapshot& page = Page(lesson.m_deal);
        EXPECT_GT(page.m_col1, 0);
        EXPECT_EQ(page.m_col1 + page.m_col2, 100);
        ASSERT_TRUE(page.m_deal.mIsValid());
        const CDeal dealt(lesson.m_dealNumber);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            EXPECT_EQ(page.m_deal.mGetHand(seat), dealt.mGetHand(seat)) << seat;
        EXPECT_EQ(page.m_dealer, (lesson.m_dealNumber - 1) % 4);

        const test::TFreshTableAuction bid = test::BidAtAFreshTable(lesson.m_dealNumber, profiles);
        EXPECT_EQ(page.m_vulnerability, 2 * bid.m_vulnerable[NORTH_SOUTH] + bid.m_vulnerable[EAST_WEST]);
        for (int i = 0; i < MAX_CALLS; ++i) {
            EXPECT_EQ(page.m_auction[i], i < static_cast<int>(bid.m_calls.size()) ? bid.m_calls[i] : NO_CALL) << i;
            EXPECT_EQ(page.m_markedCalls[i], i == lesson.m_practisedCall ? bid.m_calls[i] : NO_CALL) << i;
        }
        // South's practised call is South's own.
        EXPECT_EQ((page.m_dealer + lesson.m_practisedCall) % 4, SOUTH);
        // The marked cards are South's long major, or the short one it
        // completes the transfer with.
        const CHand marked = page.m_markedDeal.mGetHand(SOUTH);
        int suits = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (marked.m_holdings[suit] != 0) {
                ++suits;
                EXPECT_TRUE(suit == HEARTS || suit == SPADES);
                EXPECT_EQ(marked.m_holdings[suit], page.m_deal.mGetHand(SOUTH).m_holdings[suit]);
            }
        EXPECT_EQ(suits, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothRanges, JacobyDemoBookTest, testing::Values(15, 16));

} // namespace
