// The lesson books on the conventions the practice program practises, read
// from the program folder the build assembles, in both 1NT ranges: every
// link leads to a page, each lesson's practice key is one the practice
// program knows and its page names the box to tick, every question has
// exactly one right answer, and every deal is one the engine bids exactly
// as the page shows it.

#include "bidding/ConventionSettings.h"
#include "model/Call.h"
#include "model/Ut.h"

#include "tests/lessonbook/DeliveredBook.h"
#include "tests/support/FreshTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A lesson: the anchor it starts at, its practice request bit, the deal
// page with the old-style deal number it shows in each range (the same
// deal where the range changes nothing), the position of the call it
// practises, its question with the right answer, and the box of the
// practice sheet its last page tells the reader to tick.
struct TLesson {
    const char* m_anchor;
    int m_key;
    const char* m_deal;
    int m_dealNumber15;
    int m_dealNumber16;
    int m_practisedCall;
    const char* m_question;
    const char* m_rightAnswer;
    const char* m_box;
};

struct TBook {
    const char* m_file;
    // The tab of the practice sheet and the settings of North-South's
    // system its practice switches on.
    const char* m_tab;
    std::vector<std::pair<int, int>> m_slots;
    std::vector<TLesson> m_lessons;
};

const std::vector<TBook>& Books()
{
    static const std::vector<TBook> books = {
        {"StaymanDemo.qel",
         "Stayman",
         {{RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION}, {JACOBY_TRANSFERS, IS_ON}},
         {
             {"BidStart", 0x2000, "bidDeal", 46317, 46317, 2, "bidQuiz", "2♣", "Practice bidding Stayman"},
             {"responseStart", 0x800, "responseDeal", 7299, 7299, 4, "responseQuiz", "2♥",
              "Practice responding to Stayman"},
             {"rebidStart", 0x1000, "rebidDeal", 28369, 28369, 6, "rebidQuiz", "3NT",
              "Practice rebidding after bidding Stayman"},
         }},
        {"WeakTwoDemo.qel",
         "Weak Two-Bids",
         {{TWO_LEVEL_OPENINGS, WEAK_TWOS}},
         {
             {"BidStart", 0x80, "bidDeal", 3163, 3163, 0, "bidQuiz", "2♥", "Practice making a Weak Two-Bid"},
             {"responseStart", 0x40, "responseDeal", 26697, 26697, 2, "responseQuiz", "3♠",
              "Practice responding to a Weak Two-Bid"},
             {"rebidStart", 0x80, "rebidDeal", 3483, 3483, 4, "rebidQuiz", "Pass", "Practice making a Weak Two-Bid"},
         }},
        {"MichaelsDemo.qel",
         "Michaels Cue-Bids",
         {{MICHAELS_CONVENTION, IS_ON}},
         {
             {"BidStart", 0x20, "bidDeal", 75670, 75670, 1, "bidQuiz", "2♣", "Practice making a Michaels Cue-Bid"},
             {"responseStart", 0x10, "responseDeal", 102336, 102336, 3, "responseQuiz", "2♥",
              "Practice responding to a Michaels Cue-Bid"},
             {"rebidStart", 0x20, "rebidDeal", 11658, 11658, 5, "rebidQuiz", "Pass",
              "Practice making a Michaels Cue-Bid"},
         }},
        {"Jacoby2NTDemo.qel",
         "Jacoby 2NT",
         {{JACOBY_2NT_CONVENTION, IS_ON}},
         {
             {"BidStart", 0x8, "bidDeal", 34593, 34593, 2, "bidQuiz", "2NT", "Practice making a Jacoby 2NT Bid"},
             {"responseStart", 0x4, "responseDeal", 7135, 7135, 4, "responseQuiz", "3♣",
              "Practice responding to a Jacoby 2NT Bid"},
             {"rebidStart", 0x8, "rebidDeal", 1573, 1573, 6, "rebidQuiz", "Pass", "Practice making a Jacoby 2NT Bid"},
         }},
        {"NegativeDoubleDemo.qel",
         "Negative Doubles",
         {{NEGATIVE_DOUBLES, IS_ON}, {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S}},
         {
             {"BidStart", 0x2, "bidDeal", 4453, 4453, 2, "bidQuiz", "Dbl", "Practice making a Negative Double"},
             {"responseStart", 0x1, "responseDeal", 88023, 88023, 4, "responseQuiz", "2♥",
              "Practice responding to a Negative Double"},
             {"rebidStart", 0x2, "rebidDeal", 82405, 82405, 6, "rebidQuiz", "4♥", "Practice making a Negative Double"},
         }},
    };
    return books;
}

// The request bits of the practice program's six tabs.
bool IsAPracticeKey(int key)
{
    for (int bit = 0x1; bit <= 0x2000; bit <<= 1)
        if (key == bit)
            return true;
    return false;
}

class LessonBooksTest : public test::CDeliveredBookTest {};

TEST_P(LessonBooksTest, EveryLinkLeadsToAPageAndEveryLessonHandsOverToItsPractice)
{
    for (const TBook& book : Books()) {
        SCOPED_TRACE(book.m_file);
        ASSERT_TRUE(m_doc.mOpenBook(book.m_file, "contents"));
        EXPECT_EQ(m_doc.mCurrentSnapshot()->m_name, "contents");
        int key = 0;
        for (int i = 0; i < m_doc.mPageCount(); ++i) {
            const CSnapshot& page = *m_doc.mPage(i);
            ExpectASoundLessonPage(page);
            // From each anchor on, the lesson's pages carry its key.
            for (const TLesson& lesson : book.m_lessons)
                if (page.m_name == lesson.m_anchor)
                    key = lesson.m_key;
            EXPECT_EQ(page.m_practiceCommandKey, key) << page.m_name;
        }
        EXPECT_TRUE(LeadsBackToTheTableOfContents());
        for (const TLesson& lesson : book.m_lessons) {
            EXPECT_TRUE(IsAPracticeKey(lesson.m_key)) << lesson.m_anchor;
            // Only the transfer practices are ticked for the reader: the
            // page hands over by naming the tab and the box.
            const std::string shown = Shown(Page(lesson.m_question));
            EXPECT_NE(shown.find(std::string("choose the ") + book.m_tab + " tab"), std::string::npos) << shown;
            EXPECT_NE(shown.find(std::string("tick ") + lesson.m_box + " and press OK"), std::string::npos) << shown;
        }
    }
}

TEST_P(LessonBooksTest, EveryQuestionHasExactlyOneRightAnswer)
{
    for (const TBook& book : Books()) {
        ASSERT_TRUE(m_doc.mOpenBook(book.m_file, "contents"));
        for (const TLesson& lesson : book.m_lessons) {
            SCOPED_TRACE(std::string(book.m_file) + " " + lesson.m_question);
            const CSnapshot& page = Page(lesson.m_question);
            EXPECT_GT(page.m_row1, 0);
            EXPECT_FALSE(page.m_question.empty());
            int right = 0;
            for (int k = 0; k < 5; ++k) {
                EXPECT_FALSE(page.m_answers[k].empty()) << k;
                const std::string& feedback = page.m_feedbacks[k];
                EXPECT_FALSE(feedback.empty()) << k;
                if (feedback.find("<next>") != std::string::npos) {
                    ++right;
                    EXPECT_EQ(page.m_answers[k], lesson.m_rightAnswer);
                    EXPECT_EQ(feedback.rfind("Right.", 0), 0u) << feedback;
                } else {
                    EXPECT_EQ(feedback.find("Right"), std::string::npos) << feedback;
                }
            }
            EXPECT_EQ(right, 1);
        }
    }
}

TEST_P(LessonBooksTest, EveryDealIsBidByTheEngineAsThePageShowsIt)
{
    for (const TBook& book : Books()) {
        ASSERT_TRUE(m_doc.mOpenBook(book.m_file, "contents"));
        CFixedLenVecPartnership2<CPairProfile> profiles;
        CConventionSettings& system = profiles[NORTH_SOUTH].m_conventions;
        system.mSetSlot(ONE_NT_OPENING_RANGE, Minimum() == 15 ? ONE_NT_15_17 : ONE_NT_16_18, false);
        for (const auto& [slot, value] : book.m_slots)
            system.mSetSlot(slot, value, false);
        for (const TLesson& lesson : book.m_lessons) {
            SCOPED_TRACE(std::string(book.m_file) + " " + lesson.m_deal);
            const int number = Minimum() == 15 ? lesson.m_dealNumber15 : lesson.m_dealNumber16;
            const CSnapshot& page = Page(lesson.m_deal);
            EXPECT_GT(page.m_col1, 0);
            EXPECT_EQ(page.m_col1 + page.m_col2, 100);
            ASSERT_TRUE(page.m_deal.mIsValid());
            const CDeal dealt(number);
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                EXPECT_EQ(page.m_deal.mGetHand(seat), dealt.mGetHand(seat)) << seat;
            EXPECT_EQ(page.m_dealer, (number - 1) % 4);

            const test::TFreshTableAuction bid = test::BidAtAFreshTable(number, profiles);
            EXPECT_EQ(page.m_vulnerability, 2 * bid.m_vulnerable[NORTH_SOUTH] + bid.m_vulnerable[EAST_WEST]);
            for (int i = 0; i < MAX_CALLS; ++i) {
                EXPECT_EQ(page.m_auction[i], i < static_cast<int>(bid.m_calls.size()) ? bid.m_calls[i] : NO_CALL) << i;
                EXPECT_EQ(page.m_markedCalls[i], i == lesson.m_practisedCall ? bid.m_calls[i] : NO_CALL) << i;
            }
            // The practised call is South's, and the marked cards too.
            EXPECT_EQ((page.m_dealer + lesson.m_practisedCall) % 4, SOUTH);
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                if (seat == SOUTH)
                    continue;
                for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                    EXPECT_EQ(page.m_markedDeal.mGetHand(seat).m_holdings[suit], 0) << seat;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRanges, LessonBooksTest, testing::Values(15, 16));

} // namespace
