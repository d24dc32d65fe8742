#pragma once

// The values each number of the settings may take, kept in this one place:
// the readers of option sets and of the settings file check every number
// they read against its range, an online guest checks the host's table
// settings against the same ranges, and the table starts only within them.
// A number outside its range is never used: an option set that holds one
// is refused, and a value of the settings file that holds one is put back
// to its default (the user is told which).
//
// Flags have no range: any number reads, and any but 0 is set.

#include <optional>
#include <string>
#include <string_view>

struct TSettingRange {
    int m_low;
    int m_high;

    constexpr bool mHolds(int value) const { return value >= m_low && value <= m_high; }
    // "a number from 0 to 4"
    std::string mText() const;

    friend constexpr bool operator==(const TSettingRange&, const TSettingRange&) = default;
};

namespace NSettingRanges {

// The game.
inline constexpr TSettingRange kDealSourceType{0, 7};
inline constexpr TSettingRange kPreferredDealer{0, 4};
inline constexpr TSettingRange kPreferredBestHand{0, 6};
inline constexpr TSettingRange kScoringMethod{0, 4};
// A seat, or 4 for none.
inline constexpr TSettingRange kSeatOrNone{0, 4};

// The display.
// 0x00BBGGRR.
inline constexpr TSettingRange kColour{0, 0xFFFFFF};
// 0 the hands as text, 1 to 6 the card sets.
inline constexpr TSettingRange kCardFaces{0, 6};
// 0 no hints, 1 told, 2 told and blinking, 3 shown at every turn.
inline constexpr TSettingRange kHintDisplay{0, 3};
// 0 no picture, 1 to 14 the players' pictures.
inline constexpr TSettingRange kPictureIndex{0, 14};
// The milliseconds a computer's call or card takes at least: up to ten
// seconds, so that the computer never seems to have stopped.
inline constexpr TSettingRange kDelay{0, 10000};
// 0 the scale the screen gives, else the scale 1 to 4.
inline constexpr TSettingRange kGeneralScale{0, 4};
inline constexpr TSettingRange kCardScale{1, 4};
// A window's show state (hidden, normal, minimised, maximised...).
inline constexpr TSettingRange kShowState{0, 11};
// Places and sizes on the screen, in pixels: any the window system has.
inline constexpr TSettingRange kScreenPosition{-32768, 32767};
inline constexpr TSettingRange kScreenSize{0, 32767};

} // namespace NSettingRanges

namespace NSettingValue {

// A number's text as a settings file or an option set holds it, blanks
// around it allowed: the number when it is one in the range (any int when
// there is no range), else nothing.
std::optional<int> mRead(std::string_view text, std::optional<TSettingRange> range);

} // namespace NSettingValue
