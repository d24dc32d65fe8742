/*
 * Reads a setting's text as a number and checks it against its range, and words that range for
 * messages to the user.
 */
#include "settings/SettingRanges.h"

#include "platform/AsciiText.h"

std::string TSettingRange::mText() const
{
    return "a number from " + std::to_string(m_low) + " to " + std::to_string(m_high);
}

std::optional<int> NSettingValue::mRead(std::string_view text, std::optional<TSettingRange> range)
{
    const std::optional<int> value = CUt::mParseDecimalInt(text);
    if (!value || (range && !range->mHolds(*value)))
        return std::nullopt;
    return value;
}
