#pragma once

// The 1NT range the lessons are read with: "15-17" or "16-18", kept in the
// lesson-book program's settings (section "Settings", value "1NT Range").
// Table pages pick their hand variants by it when a book is opened, and the
// text macros show it whenever a page is drawn; both take the minimum, the
// number in the first two characters of the value.

#include <string_view>

class CSettingsStore;

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kNTRangeValue = "1NT Range";
inline constexpr std::string_view kDefaultNTRange = "15-17";

namespace CUt {

// The decimal number in the first two characters of the range ("15-17"
// gives 15, "16-18" 16); 0 when they hold no number.
int mNTMinimumOf(std::string_view range);
// The minimum of the range stored in the settings (default "15-17").
int mReadNTMinimum(const CSettingsStore& settings);

} // namespace CUt
