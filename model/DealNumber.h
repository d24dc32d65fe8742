#pragma once

// The display form of a new-style deal number, shown, copied and printed by
// the windows: the 29 digits (padded on the left with 0) in groups of 4, 5,
// 5, 5, 5 and 5, as in "N0001-23456-78901-23456-78901-23456". The letter
// and the dashes are skipped when the text is read back into a number.

#include "model/VectorOfDigits.h"

#include <array>
#include <string>

// The six groups of digits, most significant first. A number of more than
// 29 digits (never a valid deal number) keeps its extra digits in the first
// group, so that nothing is lost.
std::array<std::string, 6> mDealNumberGroups(const CVectorOfDigits& number);
// "N%s-%s-%s-%s-%s-%s" of the six groups.
std::string mDealNumberDisplayText(const CVectorOfDigits& number);
