/*
 * Trims white space, folds ASCII case and reads decimal integers, with no locale and no state kept
 * between calls. The trimming functions return views into the caller's text, so that text must
 * outlive them, while the lowered text is a new string. Both comparisons go through one folding
 * function, and the number reader begins with the left trim.
 */
#include "model/UtString.h"

#include <algorithm>
#include <climits>

namespace CUt {

bool mIsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view mTrimLeft(std::string_view text)
{
    while (!text.empty() && mIsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view mTrimRight(std::string_view text)
{
    while (!text.empty() && mIsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view mTrim(std::string_view text)
{
    return mTrimRight(mTrimLeft(text));
}

static char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string mToLowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

bool mEqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool mStartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length test comes first, so the cut has the full length of the prefix; an empty prefix
    // matches every text.
    return text.size() >= prefix.size() && mEqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int mReadDecimal(std::string_view text)
{
    text = mTrimLeft(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Stopping at INT_MAX + 1 keeps long runs of digits from overflowing and leaves room for
        // the lowest int. With a 32-bit int, "-2147483648" reaches 2147483648 here and is negated
        // exactly; without the sign it ends at 2147483647.
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

} // namespace CUt
