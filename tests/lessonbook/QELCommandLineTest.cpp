/*
 * Checks how one command-line argument is cut into a 1NT range, a book name and a page anchor.
 * mParse gives a result even for a doubtful argument such as 17, while mIsAccepted judges the
 * whole argument list and turns away options and extra arguments. The flag helpers are tested
 * apart, because they do not treat F and f alike.
 */
#include "lessonbook/QELCommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(QELCommandLineTest, TheRangeTheBookAndThePage)
{
    const struct {
        const char* m_argument;
        std::optional<std::string> m_range;
        const char* m_book;
        const char* m_anchor;
    } cases[] = {
        {"", std::nullopt, "", ""},
        {"15", "15-17", "", ""},
        {"16", "16-18", "", ""},
        {"15F", "15-17", "15F", ""},
        {"16f", "16-18", "16f", ""},
        {"15-Book.qel-page", "15-17", "Book.qel", "page"},
        {"16-JacobyDemo.qel-responseStart", "16-18", "JacobyDemo.qel", "responseStart"},
        {"16-", "16-18", "", ""},
        {"Lesson.qel-two", std::nullopt, "Lesson.qel", "two"},
        {"Lesson.qel", std::nullopt, "Lesson.qel", ""},
        // Only the exact prefixes name a range: these are books.
        {"150Hands.qel", std::nullopt, "150Hands.qel", ""},
        {"16Fx.qel", std::nullopt, "16Fx.qel", ""},
        {"17", std::nullopt, "17", ""},
        // A book name holding "-" is cut there.
        {"My-Book.qel-p", std::nullopt, "My", "Book.qel-p"},
    };
    for (const auto& c : cases) {
        const TQELRequest request = CQELCommandLine::mParse(c.m_argument);
        EXPECT_EQ(request.m_range, c.m_range) << c.m_argument;
        // A range flag comes back as the book too: 15F gives the range 15-17 and the book 15F.
        EXPECT_EQ(request.m_book, c.m_book) << c.m_argument;
        EXPECT_EQ(request.m_anchor, c.m_anchor) << c.m_argument;
    }
}

TEST(QELCommandLineTest, EveryFormIsAcceptedAndNothingElse)
{
    using TArguments = std::vector<std::string>;
    for (const TArguments& arguments :
         {TArguments{}, {"15"}, {"16"}, {"15-"}, {"16-Book.qel-page"}, {"15F"}, {"16f"}, {"Lesson.qel"},
          {"Lesson.qel-two"}, {"/home/me/books/My-Book.qel"}, {"17"}})
        EXPECT_TRUE(CQELCommandLine::mIsAccepted(arguments)) << (arguments.empty() ? "" : arguments.front());
    // A leading hyphen is refused, and 15--page fails likewise because -page is left once 15- is
    // taken off. Two arguments fail although 16 alone passes.
    for (const TArguments& arguments :
         {TArguments{"--help"}, {"-h"}, {"-"}, {"-page"}, {"15--page"}, {"16", "Book.qel"}})
        EXPECT_FALSE(CQELCommandLine::mIsAccepted(arguments)) << arguments.front();
}

TEST(QELCommandLineTest, RangeFlags)
{
    EXPECT_TRUE(CQELCommandLine::mIsCloseFlag("15F"));
    EXPECT_FALSE(CQELCommandLine::mIsCloseFlag("15f"));
    EXPECT_TRUE(CQELCommandLine::mIsRangeFlag("16f"));
    EXPECT_FALSE(CQELCommandLine::mIsRangeFlag("17F"));
    // The bare number names a range to mParse, but a flag needs its letter.
    EXPECT_FALSE(CQELCommandLine::mIsRangeFlag("15"));
    EXPECT_EQ(CQELCommandLine::mRangeOfFlag("16F"), "16-18");
    EXPECT_EQ(CQELCommandLine::mRangeOfFlag("Book.qel"), std::nullopt);
}

} // namespace
