#pragma once

// QEL's one command-line argument, through which the practice program
// hands the user over:
//   "15" or "16"             the 1NT range 15-17 or 16-18;
//   "15-" or "16-" + B-P     the range, then book B at page P ("15-" alone:
//                            the range only);
//   "15F" or "16F"           the range, and the running QEL closes;
//   "15f" or "16f"           the range, and the running QEL stays open;
//   anything else            a book name, optionally "-" and a page name.
// Only these exact prefixes name a range: a book whose name begins with
// "15" or "16" ("150Hands.qel") is a book like any other.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TQELRequest {
    // "15-17" or "16-18" when the argument names a range.
    std::optional<std::string> m_range;
    // The book and the page name. The four range flags stay whole in the
    // book ("15F"), as the running instance reads them there.
    std::string m_book;
    std::string m_anchor;

    friend bool operator==(const TQELRequest&, const TQELRequest&) = default;
};

namespace CQELCommandLine {

// What a command line that is none of the forms above is answered with, on
// the standard error, and the exit code of such a start.
inline constexpr const char* kUsage =
    "usage: qel [15 | 16 | 15-BOOK-PAGE | 16-BOOK-PAGE | 15F | 16F | 15f | 16f | BOOK[-PAGE] | PATH/BOOK.qel]\n";
inline constexpr int kUsageExitCode = 2;

// True for no argument or one argument of the forms above: an option
// ("--help", "-h"), a page without a book ("15--page") or a second argument
// is none of them.
bool mIsAccepted(const std::vector<std::string>& arguments);

TQELRequest mParse(std::string_view argument);

// "15F", "16F", "15f" or "16f": a request that moves to no page.
bool mIsRangeFlag(std::string_view book);
// "15F" or "16F": the running instance closes.
bool mIsCloseFlag(std::string_view book);
// The range that a flag names ("15F" -> "15-17"); none for other books.
std::optional<std::string> mRangeOfFlag(std::string_view book);

} // namespace CQELCommandLine
