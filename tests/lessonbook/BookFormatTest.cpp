/*
 * Pins down the lesson-book text format by feeding small handwritten books to CQELDoc's static
 * parsers and comparing the fields of the resulting CSnapshot. Whole books go through Page and
 * Parse, which exercise page cutting, header attributes and the values handed on from page to
 * page. Table and question parts mostly go straight to their own parsers with a fresh page, so
 * that a failure points at that part alone. Much of the input is malformed on purpose, and the
 * expected result is then a default value or a skipped card or call, not an error. The tests share
 * no state and can run in any order.
 */
#include "lessonbook/QELDoc.h"
#include "model/Call.h"

#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A page with the given header attributes and body.
std::string Page(const std::string& attributes, const std::string& body)
{
    // The attributes go in unescaped, so callers write their own quotes and can leave one out on
    // purpose. The end tag is what makes the text count as a page.
    return "<snapshot " + attributes + ">\n" + body + "\n</snapshot>\n";
}

std::string Layout(int col1, int col2, int row1, int row2)
{
    // The column tags touch while the row tags have a blank between them, so both spacings are
    // parsed. Layout(40, 60, 30, 70) gives "<col_1 = 40><col_2 = 60>" and, on the next line,
    // "<row_1 = 30> <row_2 = 70>".
    return "<col_1 = " + std::to_string(col1) + "><col_2 = " + std::to_string(col2) + ">\n<row_1 = " +
           std::to_string(row1) + "> <row_2 = " + std::to_string(row2) + ">\n";
}

// ntMinimum is the lower end of the 1NT range and decides which variant of a hand is read. Tests
// without hand variants can leave it at 15.
std::vector<CSnapshot> Parse(const std::string& book, int ntMinimum = 15)
{
    return CQELDoc::mParseBook(book, ntMinimum);
}

CSnapshot OnePage(const std::string& attributes, const std::string& body, int ntMinimum = 15)
{
    std::vector<CSnapshot> pages = Parse(Page(attributes, body), ntMinimum);
    EXPECT_EQ(pages.size(), 1u);
    // EXPECT_EQ does not end the test, so front() must be guarded against an empty vector. The
    // caller then compares against a default page.
    return pages.empty() ? CSnapshot() : pages.front();
}

CSnapshot TablePage(const std::string& table, int ntMinimum = 15)
{
    CSnapshot page;
    // The parser fills in a page that already exists, so whatever the table leaves out shows the
    // defaults of a new page.
    CQELDoc::mParseTablePage(table, page, ntMinimum);
    return page;
}

// Collects the calls ahead of the first NO_CALL. The index is checked first because a full auction
// has no NO_CALL behind it. Marked calls can't be read this way, since NO_CALL also stands between
// two marks there.
std::vector<TCall> Calls(const CFixedLenVec<TCall, MAX_CALLS>& calls)
{
    std::vector<TCall> out;
    for (int i = 0; i < MAX_CALLS && calls[i] != NO_CALL; ++i)
        out.push_back(calls[i]);
    return out;
}

// Later tests lean on these defaults, because a missing or malformed tag leaves its field as it is
// here. Vulnerability 4 lies outside the values 0 to 3 that the vulnerability words give, so it
// tells "not stated" from "none".
TEST(BookFormatTest, NewPageShowsTheTextViewAloneAndCarriesNothing)
{
    const CSnapshot page;
    EXPECT_EQ(page.m_col1, 0);
    EXPECT_EQ(page.m_col2, 100);
    EXPECT_EQ(page.m_row1, 0);
    EXPECT_EQ(page.m_row2, 100);
    EXPECT_EQ(page.m_dealer, NOBODY);
    EXPECT_EQ(page.m_vulnerability, 4);
    EXPECT_TRUE(page.m_alwaysVisible);
    EXPECT_EQ(page.m_deal, CDeal());
    for (int i = 0; i < MAX_CALLS; ++i) {
        ASSERT_EQ(page.m_auction[i], NO_CALL);
        ASSERT_EQ(page.m_markedCalls[i], NO_CALL);
    }
}

TEST(BookFormatTest, BookIsCutIntoPagesAtEachEndTag)
{
    EXPECT_TRUE(Parse("<snapshot name=\"a\">\n<textpage>no end tag</textpage>").empty());
    EXPECT_TRUE(Parse("").empty());

    const std::vector<CSnapshot> pages =
        Parse(Page("name=\"one\"", "<textpage>first</textpage>") + Page("name=\"two\"", "") +
              "<snapshot name=\"dropped\">\n<textpage>behind the last end</textpage>");
    // The indexing below needs both pages, so a wrong count has to end the test here.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].m_name, "one");
    EXPECT_EQ(pages[0].m_text, "first");
    EXPECT_EQ(pages[1].m_name, "two");
}

TEST(BookFormatTest, HeaderKeywordsIgnoreCaseAndValuesKeepTheirs)
{
    const CSnapshot page = OnePage("NAME = \"Stayman Intro\" DescriptionOfSnapshot=\"Stayman\"", "");
    EXPECT_EQ(page.m_name, "Stayman Intro");
    EXPECT_EQ(page.m_description, "Stayman");

    // Keywords count only inside the header, and a value that no quote
    // closes anywhere behind it is empty.
    const CSnapshot late = OnePage("name=\"x", "<textpage>alwaysvisible = FALSE</textpage>");
    EXPECT_EQ(late.m_name, "");
    EXPECT_TRUE(late.m_alwaysVisible);
}

// Of the words tried, only "false" in capitals clears the visible flag; "no" leaves it set. For
// the advance, "true" turns into "next" and "false" into an empty string, while other text is kept
// with its case as the target.
TEST(BookFormatTest, AlwaysVisibleAndAdvanceOnPracticeWords)
{
    struct TCase {
        std::string m_attributes;
        bool m_visible;
        std::string m_advance;
    };
    const std::vector<TCase> cases = {
        {"alwaysvisible=\"FALSE\"", false, ""},
        {"alwaysvisible=\"no\"", true, ""},
        {"alwaysvisible=\"true\"", true, ""},
        {"advanceonpractice=\"TRUE\"", true, "next"},
        {"advanceonpractice=\"False\"", true, ""},
        {"advanceonpractice=\"Transfers2\"", true, "Transfers2"},
        {"advanceonpractice=\"Other.qel\\Start\"", true, "Other.qel\\Start"},
    };
    for (const TCase& c : cases) {
        const CSnapshot page = OnePage(c.m_attributes, "");
        EXPECT_EQ(page.m_alwaysVisible, c.m_visible) << c.m_attributes;
        EXPECT_EQ(page.m_advanceOnPractice, c.m_advance) << c.m_attributes;
    }
}

TEST(BookFormatTest, PracticeKeyAndDescriptionPassToLaterPagesAndRestartPerBook)
{
    // The second page's key has a leading blank, a plus sign and a trailing word, and still reads
    // as 1792. The third page gives neither value and takes over both; the fourth replaces the key
    // with -3 but keeps the description.
    const std::string book = Page("name=\"toc\"", "") +
                             Page("practicecommandkey=\" +1792 keys\" descriptionofsnapshot=\"Transfers\"", "") +
                             Page("name=\"later\"", "") + Page("practicecommandkey=\"-3\"", "");
    const std::vector<CSnapshot> pages = Parse(book);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].m_practiceCommandKey, 0);
    EXPECT_EQ(pages[0].m_description, "");
    EXPECT_EQ(pages[1].m_practiceCommandKey, 1792);
    EXPECT_EQ(pages[2].m_practiceCommandKey, 1792);
    EXPECT_EQ(pages[2].m_description, "Transfers");
    EXPECT_EQ(pages[3].m_practiceCommandKey, -3);
    EXPECT_EQ(pages[3].m_description, "Transfers");

    // A second book starts again from 0 and an empty description.
    const std::vector<CSnapshot> again = Parse(Page("name=\"x\"", ""));
    EXPECT_EQ(again[0].m_practiceCommandKey, 0);
    EXPECT_EQ(again[0].m_description, "");
}

TEST(BookFormatTest, LayoutTagsAndParts)
{
    const CSnapshot page = OnePage("name=\"deal\"", Layout(40, 60, 30, 70) +
                                                        "<tablepage><dealer n></tablepage>\n"
                                                        "<textpage> Text <b>with</b> markup\n</textpage>\n"
                                                        "<inputpage>\n<q>Your bid?</q></inputpage>");
    EXPECT_EQ(page.m_col1, 40);
    EXPECT_EQ(page.m_col2, 60);
    EXPECT_EQ(page.m_row1, 30);
    EXPECT_EQ(page.m_row2, 70);
    // Page text is kept exactly as written, with its leading blank, markup and closing line break.
    // Answer feedback, in contrast, is trimmed.
    EXPECT_EQ(page.m_text, " Text <b>with</b> markup\n");
    EXPECT_EQ(page.m_question, "Your bid?");
    EXPECT_EQ(page.m_dealer, NORTH);
}

TEST(BookFormatTest, MissingLayoutTagsAndPartsKeepTheDefaults)
{
    // Only two of the four layout tags, a text part without its end and a
    // question part without its end.
    const CSnapshot page = OnePage("", "<col_1 = 25><row_2 = 50>\n<textpage>never closed\n"
                                       "<inputpage><q>lost</q>");
    // Each layout tag stands on its own: 25 and 50 are taken over while the other two fields stay
    // at 100 and 0.
    EXPECT_EQ(page.m_col1, 25);
    EXPECT_EQ(page.m_col2, 100);
    EXPECT_EQ(page.m_row1, 0);
    EXPECT_EQ(page.m_row2, 50);
    EXPECT_EQ(page.m_text, "");
    EXPECT_EQ(page.m_question, "");

    // A tag without its ">" and a page without any header.
    const CSnapshot broken = OnePage("", "<col_1 = 30");
    EXPECT_EQ(broken.m_col1, 0);
    const std::vector<CSnapshot> headerless = Parse("no tags at all</snapshot>");
    // The end tag alone is enough to make a page, even with no header in front of it.
    ASSERT_EQ(headerless.size(), 1u);
    EXPECT_EQ(headerless[0].m_name, "");
    EXPECT_EQ(headerless[0].m_text, "");
}

TEST(BookFormatTest, QuestionAnswersStandInOrderAndMissingNumbersAreSkipped)
{
    CSnapshot page;
    CQELDoc::mParseInputPage("<q>Partner opens 1NT. You bid?</q>\n"
                             "<radio 1=2C>  Stayman needs a four-card major. </radio>\n"
                             "<radio 2=2D>Right: hearts.<next></radio>\n"
                             "<radio 4=Pass>Too strong to pass.</radio>",
                             page);
    EXPECT_EQ(page.m_question, "Partner opens 1NT. You bid?");
    // Answers count from 1 in the book and from 0 in the page, so "radio 4" lands in m_answers[3].
    // The missing number 3 leaves index 2 empty without ending the search.
    EXPECT_EQ(page.m_answers[0], "2C");
    EXPECT_EQ(page.m_feedbacks[0], "Stayman needs a four-card major.");
    EXPECT_EQ(page.m_answers[1], "2D");
    // The <next> tag stays in the feedback; the Jacoby book's test recognises the right answer by
    // it.
    EXPECT_EQ(page.m_feedbacks[1], "Right: hearts.<next>");
    EXPECT_EQ(page.m_answers[2], "");
    EXPECT_EQ(page.m_answers[3], "Pass");
    EXPECT_EQ(page.m_answers[4], "");

    // An answer placed before a lower-numbered one is lost.
    CSnapshot reversed;
    CQELDoc::mParseInputPage("<radio 2=b>second</radio><radio 1=a>first</radio>", reversed);
    EXPECT_EQ(reversed.m_answers[0], "a");
    EXPECT_EQ(reversed.m_answers[1], "");
}

TEST(BookFormatTest, DealerAndVulnerabilityWords)
{
    struct TCase {
        std::string m_tags;
        TPlayer m_dealer;
        int m_vulnerability;
    };
    // Upper and lower case are treated alike. The vulnerability is 2 for North-South plus 1 for
    // East-West, so "both" gives 3. An unknown word such as "x" or "all" leaves the default.
    const std::vector<TCase> cases = {
        {"<dealer n><vul none>", NORTH, 0},
        {"<dealer west><vul eastwest>", EAST, 1},  // "west" holds an e
        {"<dealer w><vul northsouth>", WEST, 2},
        {"<DEALER S><VUL BOTH>", SOUTH, 3},
        {"<dealer x><vul all>", NOBODY, 4},
        {"", NOBODY, 4},
    };
    for (const TCase& c : cases) {
        const CSnapshot page = TablePage(c.m_tags);
        EXPECT_EQ(page.m_dealer, c.m_dealer) << c.m_tags;
        EXPECT_EQ(page.m_vulnerability, c.m_vulnerability) << c.m_tags;
    }
}

TEST(BookFormatTest, HandsFillTheDealAndMarkTheCardsBehindAnExclamationMark)
{
    // Dots separate the suits, clubs last, and suits left off at the end are void. An exclamation
    // mark covers just the card behind it: "!a.kq" marks the ace but not the king or queen. A
    // marked card is entered in both deals.
    const CSnapshot page = TablePage("<dealer n><vul none>\n"
                                     "<hand n>!a.kq</hand>\n"
                                     "<hand e>KJ842.73.Q95.T62</hand>\n"
                                     "<hand w>.!2..a</hand>");
    EXPECT_EQ(page.m_deal.mGetHand(NORTH), test::HandFromText("A.KQ.-.-"));
    EXPECT_EQ(page.m_markedDeal.mGetHand(NORTH), test::HandFromText("A.-.-.-"));
    EXPECT_EQ(page.m_deal.mGetHand(EAST), test::HandFromText("KJ842.73.Q95.T62"));
    EXPECT_EQ(page.m_markedDeal.mGetHand(EAST), CHand());
    EXPECT_EQ(page.m_deal.mGetHand(WEST), test::HandFromText("-.2.-.A"));
    EXPECT_EQ(page.m_markedDeal.mGetHand(WEST), test::HandFromText("-.2.-.-"));
}

TEST(BookFormatTest, MalformedHandCharactersArePassedOver)
{
    // A repeated card, characters that are no rank (a "10" included), and
    // cards beyond the clubs.
    const CSnapshot page = TablePage("<hand s>aa?k.10x.q.j..9!8</hand>");
    EXPECT_EQ(page.m_deal.mGetHand(SOUTH), test::HandFromText("AK.-.Q.J"));
    EXPECT_EQ(page.m_markedDeal.mGetHand(SOUTH), CHand());

    // A hand out of seat order is lost; the later ones are still read.
    const CSnapshot order = TablePage("<hand s>a...</hand><hand n>k...</hand><hand w>q...</hand>");
    EXPECT_EQ(order.m_deal.mGetHand(NORTH), test::HandFromText("K.-.-.-"));
    EXPECT_EQ(order.m_deal.mGetHand(SOUTH), CHand());
    EXPECT_EQ(order.m_deal.mGetHand(WEST), test::HandFromText("Q.-.-.-"));

    // A hand without its end tag ends the table part.
    const CSnapshot open = TablePage("<hand n>akq...<auction>1n</auction>");
    EXPECT_EQ(open.m_deal, CDeal());
    EXPECT_EQ(open.m_auction[0], NO_CALL);
}

TEST(BookFormatTest, HandVariantsFollowTheOneNotrumpRange)
{
    // South's hand has no variants and has to be read the same in either range, as does the
    // auction behind it.
    const std::string table = "<hand n><ntminis15>akq.k.a</ntminis15><ntminis16>akq.kq.a</ntminis16></hand>"
                              "<hand s>2</hand><auction>1n</auction>";
    const CSnapshot fifteen = TablePage(table, 15);
    EXPECT_EQ(fifteen.m_deal.mGetHand(NORTH), test::HandFromText("AKQ.K.A.-"));
    const CSnapshot sixteen = TablePage(table, 16);
    EXPECT_EQ(sixteen.m_deal.mGetHand(NORTH), test::HandFromText("AKQ.KQ.A.-"));
    EXPECT_EQ(sixteen.m_deal.mGetHand(SOUTH), test::HandFromText("2.-.-.-"));
    EXPECT_EQ(sixteen.m_auction[0], BID(1, NOTRUMP));

    // Without the variant of the range nothing more of the table is read.
    const std::string onlyFifteen = "<hand n><ntminis15>akq</ntminis15></hand><hand s>2</hand>"
                                    "<auction>1n</auction>";
    const CSnapshot missing = TablePage(onlyFifteen, 16);
    EXPECT_EQ(missing.m_deal, CDeal());
    EXPECT_EQ(missing.m_auction[0], NO_CALL);
    // A minimum of 0 matches no variant tag either, so it ends the table just as 16 does.
    EXPECT_EQ(TablePage(onlyFifteen, 0).m_deal, CDeal());
}

TEST(BookFormatTest, AuctionCallsAndMarks)
{
    struct TCase {
        std::string m_auction;
        std::vector<TCall> m_calls;
        std::vector<TCall> m_marked;  // NO_CALL where unmarked
    };
    const TCall oneHeart = BID(1, HEARTS);
    const TCall twoClubs = BID(2, CLUBS);
    // Level and strain carry over within an auction. In "1c r 2 !d" the lone 2 takes the clubs of
    // the first bid and becomes 2C, then "!d" takes the level 2 and becomes a marked 2D. In "1 h
    // 2d" the 1 has no strain yet and adds nothing, but h then completes it to 1H.
    const std::vector<TCase> cases = {
        {"1h! 2c", {oneHeart, twoClubs}, {oneHeart}},
        {"1s p p", {BID(1, SPADES), PASS, PASS}, {}},
        {"1h\np", {PASS}, {}},  // a line break does not separate calls
        {"1n p 2c x ?", {BID(1, NOTRUMP), PASS, twoClubs, DOUBLE, QUESTION_MARK_CALL}, {}},
        {"1c r 2 !d", {BID(1, CLUBS), REDOUBLE, twoClubs, BID(2, DIAMONDS)}, {NO_CALL, NO_CALL, NO_CALL,
                                                                               BID(2, DIAMONDS)}},
        // The open cases: a blank too many, a bid before any level or strain,
        // a mark standing alone, and an empty auction add no call.
        {"1h  p", {oneHeart, PASS}, {}},
        {"1 h 2d", {oneHeart, BID(2, DIAMONDS)}, {}},
        {"2d ! p", {BID(2, DIAMONDS), PASS}, {}},
        {"", {}, {}},
    };
    for (const TCase& c : cases) {
        const CSnapshot page = TablePage("<auction>" + c.m_auction + "</auction>");
        EXPECT_EQ(Calls(page.m_auction), c.m_calls) << c.m_auction;
        // Pads the expected marks with NO_CALL up to the number of calls, so a row lists marks
        // only as far as its last one. A row's marks must not outnumber its calls, or the copy
        // would write past the end.
        std::vector<TCall> marked(c.m_calls.size(), NO_CALL);
        std::copy(c.m_marked.begin(), c.m_marked.end(), marked.begin());
        for (std::size_t i = 0; i < marked.size(); ++i)
            EXPECT_EQ(page.m_markedCalls[static_cast<int>(i)], marked[i]) << c.m_auction << " call " << i;
    }
}

TEST(BookFormatTest, AuctionLongerThanTheLongestIsCutThere)
{
    std::string auction;
    // The count has to exceed MAX_CALLS for the cut to show. The last slot then holds a pass and
    // no NO_CALL ends the list, so readers of an auction must also stop at MAX_CALLS.
    for (int i = 0; i < 400; ++i)
        auction += "p ";
    const CSnapshot page = TablePage("<auction>" + auction + "</auction>");
    EXPECT_EQ(page.m_auction[MAX_CALLS - 1], PASS);
    EXPECT_EQ(Calls(page.m_auction).size(), static_cast<std::size_t>(MAX_CALLS));
}

} // namespace
