#pragma once

// The suit symbols as the lesson books write them (UTF-8), clubs to
// spades.

#include <algorithm>
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 4> kSuitSymbols = {"\u2663", "\u2666", "\u2665", "\u2660"};

namespace CUt {

inline bool mIsSuitSymbol(std::string_view text)
{
    return std::find(kSuitSymbols.begin(), kSuitSymbols.end(), text) != kSuitSymbols.end();
}

} // namespace CUt
