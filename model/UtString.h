#pragma once

// Small helpers on plain texts read byte by byte (the lesson books, the
// practice database): white space, ASCII case and decimal numbers. Letters
// are compared without regard to case only where they are ASCII, so the
// bytes of other characters pass through untouched.

#include <string>
#include <string_view>

namespace CUt {

// Blank, tab, line feed, carriage return, vertical tab or form feed.
bool mIsWhiteSpace(char c);
std::string_view mTrim(std::string_view text);
std::string_view mTrimLeft(std::string_view text);
std::string_view mTrimRight(std::string_view text);

// The text with its ASCII capitals made small; other bytes unchanged, so
// every position in the copy is the same position in the original.
std::string mToLowerAscii(std::string_view text);
bool mEqualsNoCase(std::string_view a, std::string_view b);
bool mStartsWithNoCase(std::string_view text, std::string_view prefix);

// A decimal integer as the C library's atoi reads it: leading white space,
// an optional sign, then digits up to the first other character; 0 when no
// digit follows. Values beyond int stop at its limits.
int mReadDecimal(std::string_view text);

} // namespace CUt
