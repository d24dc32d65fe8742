// The table of contents that the lesson-book program opens at every start,
// read from the program folder the build assembles: its pages, links,
// deal, auction and question must be sound in both 1NT ranges.

#include "model/Call.h"
#include "model/Ut.h"

#include "tests/lessonbook/DeliveredBook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class TOCDemoBookTest : public test::CDeliveredBookTest {};

TEST_P(TOCDemoBookTest, OpensAtItsContentsAndEveryLinkLeadsToAPage)
{
    EXPECT_EQ(m_doc.mCurrentBook(), "TOCDemo.qel");
    ASSERT_GE(m_doc.mPageCount(), 4);
    EXPECT_EQ(m_doc.mCurrentSnapshot()->m_name, "toc");

    // The contents list every lesson page in book order, then the further
    // lessons on transfers and the lessons on every other practised
    // convention, each in its own book.
    std::vector<std::string> contents;
    std::set<std::string> otherBooks;
    for (const CTextRun& run : Runs(*m_doc.mPage(0))) {
        if (!run.mIsLink())
            continue;
        if (!run.m_linkFile.empty())
            otherBooks.insert(run.m_linkFile);
        else if (contents.empty() || contents.back() != run.m_anchor)
            contents.push_back(run.m_anchor);
    }
    const std::set<std::string> sixBooks = {"JacobyDemo.qel",   "StaymanDemo.qel",   "WeakTwoDemo.qel",
                                            "MichaelsDemo.qel", "Jacoby2NTDemo.qel", "NegativeDoubleDemo.qel"};
    EXPECT_EQ(otherBooks, sixBooks);
    std::vector<std::string> lessons;
    for (int i = 1; i < m_doc.mPageCount(); ++i)
        lessons.push_back(m_doc.mPage(i)->m_name);
    EXPECT_EQ(contents, lessons);

    for (int i = 0; i < m_doc.mPageCount(); ++i) {
        const CSnapshot& page = *m_doc.mPage(i);
        for (const CTextRun& run : Runs(page)) {
            if (!run.mIsLink())
                continue;
            EXPECT_TRUE(LeadsToAPage(run)) << page.m_name << " links to " << run.m_linkFile << " " << run.m_anchor;
        }
        ExpectOnlyLineBreaks(page);
        EXPECT_TRUE(page.m_alwaysVisible) << page.m_name;
        EXPECT_EQ(page.m_practiceCommandKey, i == 0 ? 0 : 0x700) << page.m_name;
    }
}

TEST_P(TOCDemoBookTest, PointRangesFollowTheOneNotrumpRange)
{
    const std::string shown = Shown(Page("continuations"));
    const int v = Minimum();
    // Game needs 25 points: pass, invite and bid game by the points the
    // opener's range leaves.
    EXPECT_NE(shown.find("0 to " + std::to_string(22 - v) + " points:"), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::to_string(23 - v) + " or " + std::to_string(24 - v) + " points:"),
              std::string::npos);
    EXPECT_NE(shown.find(std::to_string(25 - v) + " points or more:"), std::string::npos);
    EXPECT_NE(Shown(Page("toc")).find(std::to_string(v) + " to " + std::to_string(v + 2)), std::string::npos);
}

TEST_P(TOCDemoBookTest, TablePageShowsASoundDealAndAuction)
{
    const CSnapshot& page = Page("deal");
    ASSERT_GT(page.m_col1, 0);
    EXPECT_EQ(page.m_col1 + page.m_col2, 100);
    EXPECT_TRUE(page.m_deal.mIsValid());
    EXPECT_EQ(page.m_dealer, NORTH);
    EXPECT_EQ(page.m_vulnerability, 0);

    // North opens 1NT with a balanced hand in the reader's range.
    const CHand north = page.m_deal.mGetHand(NORTH);
    const int points = CUt::mHighCardPoints(north);
    EXPECT_GE(points, Minimum());
    EXPECT_LE(points, Minimum() + 2);
    int doubletons = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        EXPECT_GE(north.m_lengths[suit], 2);
        doubletons += north.m_lengths[suit] == 2;
    }
    EXPECT_LE(doubletons, 1);

    // South transfers to spades with five of them and passes: too weak to
    // invite opposite any opening.
    const CHand south = page.m_deal.mGetHand(SOUTH);
    EXPECT_EQ(south.m_lengths[SPADES], 5);
    EXPECT_LE(CUt::mHighCardPoints(south), 22 - Minimum());
    EXPECT_EQ(page.m_markedDeal.mGetHand(SOUTH).m_holdings[SPADES], south.m_holdings[SPADES]);
    // The sum the page gives: South's points and the top of the range.
    const std::string most = std::to_string(CUt::mHighCardPoints(south) + Minimum() + 2);
    EXPECT_NE(Shown(page).find("hold " + most + " between them"), std::string::npos) << Shown(page);

    const std::vector<TCall> expected = {BID(1, NOTRUMP), PASS, BID(2, HEARTS), PASS, BID(2, SPADES), PASS, PASS,
                                         PASS};
    for (int i = 0; i < MAX_CALLS; ++i) {
        EXPECT_EQ(page.m_auction[i], i < static_cast<int>(expected.size()) ? expected[i] : NO_CALL) << i;
        EXPECT_EQ(page.m_markedCalls[i], i == 2 ? BID(2, HEARTS) : NO_CALL) << i;
    }
}

TEST_P(TOCDemoBookTest, QuestionPageHasExactlyOneRightAnswer)
{
    const CSnapshot& page = Page("quiz");
    EXPECT_GT(page.m_row1, 0);
    EXPECT_FALSE(page.m_question.empty());
    int right = 0;
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(page.m_answers[k].empty()) << k;
        EXPECT_FALSE(page.m_feedbacks[k].empty()) << k;
        const std::string& feedback = page.m_feedbacks[k];
        if (feedback.find("<next>") != std::string::npos) {
            ++right;
            EXPECT_EQ(feedback.substr(feedback.size() - 6), "<next>");
            EXPECT_EQ(page.m_answers[k], "2♦");
        }
    }
    EXPECT_EQ(right, 1);
}

INSTANTIATE_TEST_SUITE_P(BothRanges, TOCDemoBookTest, testing::Values(15, 16));

} // namespace
