#pragma once

// Small text rules the settings file and the dialogs share: names compared
// as the settings always compared them, and whole numbers as the user or an
// editor writes them.

#include <optional>
#include <string_view>

namespace CUt {

// True when the texts differ at most in the case of ASCII letters.
bool mEqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// A whole number in decimal with an optional sign, blanks (spaces, tabs)
// around it allowed; none when the text is anything else or lies outside
// int.
std::optional<int> mParseDecimalInt(std::string_view text);

// The same number at the start of a text, whatever follows it (blanks
// before it allowed); none when the text does not start with one or it lies
// outside int.
std::optional<int> mParseLeadingDecimalInt(std::string_view text);

} // namespace CUt
