/*
 * Splits the start argument into range, book and page, and judges whether a start is acceptable.
 * One list of prefixes, 15 and 16, serves both the parser and the flag tests, so they agree on
 * what names a range. Acceptance runs the parser itself and looks at the outcome.
 */
#include "lessonbook/QELCommandLine.h"

namespace {

std::optional<std::string> RangeOfPrefix(std::string_view prefix)
{
    if (prefix == "15")
        return std::string("15-17");
    if (prefix == "16")
        return std::string("16-18");
    return std::nullopt;
}

} // namespace

bool CQELCommandLine::mIsRangeFlag(std::string_view book)
{
    // The size is tested first, so book[2] exists when it is read.
    return book.size() == 3 && RangeOfPrefix(book.substr(0, 2)) && (book[2] == 'F' || book[2] == 'f');
}

bool CQELCommandLine::mIsCloseFlag(std::string_view book)
{
    return mIsRangeFlag(book) && book[2] == 'F';
}

std::optional<std::string> CQELCommandLine::mRangeOfFlag(std::string_view book)
{
    return mIsRangeFlag(book) ? RangeOfPrefix(book.substr(0, 2)) : std::nullopt;
}

bool CQELCommandLine::mIsAccepted(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return true;
    if (arguments.size() != 1)
        return false;
    const std::string& argument = arguments.front();
    if (!argument.empty() && argument.front() == '-')
        return false;
    const TQELRequest request = mParse(argument);
    // An empty argument passes: it parses to no book and no page.
    return !(request.m_book.empty() && !request.m_anchor.empty());
}

TQELRequest CQELCommandLine::mParse(std::string_view argument)
{
    TQELRequest request;
    std::string_view rest = argument;
    if (const auto range = RangeOfPrefix(argument.substr(0, 2))) {
        if (argument.size() == 2) {
            request.m_range = range;
            rest = {};
        } else if (mIsRangeFlag(argument)) {
            request.m_range = range;
        } else if (argument[2] == '-') {
            request.m_range = range;
            rest = argument.substr(3);
        }
    }
    // The first hyphen splits: "16-Play.qel-P-2" leaves "Play.qel-P-2" here, which gives book
    // "Play.qel" and page "P-2".
    const std::size_t dash = rest.find('-');
    request.m_book = std::string(rest.substr(0, dash));
    if (dash != std::string_view::npos)
        request.m_anchor = std::string(rest.substr(dash + 1));
    return request;
}
