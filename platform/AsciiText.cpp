#include "platform/AsciiText.h"

#include <algorithm>
#include <charconv>

namespace {

char mLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool mIsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool CUt::mEqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return mLower(x) == mLower(y); });
}

namespace {

// The number at the start of the text after its blanks, and what follows it.
std::optional<int> ParseLeading(std::string_view text, std::string_view& rest)
{
    while (!text.empty() && mIsBlank(text.front()))
        text.remove_prefix(1);
    // One sign at most; the reader takes a minus sign itself but not a plus
    // sign.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    const std::string_view digits = !plus && !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    rest = text.substr(static_cast<std::size_t>(end - text.data()));
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> CUt::mParseDecimalInt(std::string_view text)
{
    while (!text.empty() && mIsBlank(text.back()))
        text.remove_suffix(1);
    std::string_view rest;
    const std::optional<int> value = ParseLeading(text, rest);
    if (!rest.empty())
        return std::nullopt;
    return value;
}

std::optional<int> CUt::mParseLeadingDecimalInt(std::string_view text)
{
    std::string_view rest;
    return ParseLeading(text, rest);
}
