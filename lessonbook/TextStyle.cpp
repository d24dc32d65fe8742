/*
 * Turns a lesson style into a font description: the point size becomes a device height, cut toward
 * zero, which is then scaled by the frame height.
 */
#include "lessonbook/TextStyle.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero, held inside int for sizes no font can have.
int TruncateToInt(double value)
{
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value <= kLow)
        return std::numeric_limits<int>::min();
    if (value >= kHigh)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace

double CTextStyle::mSizeScale(int sizeNumber)
{
    static constexpr double kScales[] = {0.625, 0.8, 1.0, 1.8, 1.95, 2.0, 2.25};
    if (sizeNumber >= 1 && sizeNumber <= 7)
        return kScales[sizeNumber - 1];
    if (sizeNumber > 7)
        return sizeNumber * 3.0 / 7.0;
    return 1.0;
}

TFontSpec CTextStyle::mCreateFont(const IFontMetrics& device, int frameHeight) const
{
    const std::optional<int> dotsPerInch = device.mLogPixelsY();
    // At 96 dots per inch, 10 points give -13.33, cut to -13; without a resolution, -12.5 is cut
    // to -12. A frame height of 1108 then doubles either.
    const int height = dotsPerInch ? TruncateToInt(-(*dotsPerInch * m_pointSize / 72.0))
                                   : TruncateToInt(-1.25 * m_pointSize);
    TFontSpec font;
    font.m_face = m_face;
    font.m_height = TruncateToInt(static_cast<double>(frameHeight) * height / 554.0);
    font.m_weight = m_bold ? 700 : 400;
    font.m_italic = m_italic;
    font.m_underline = m_underline;
    font.m_strikeOut = m_strikeOut;
    font.m_charSet = m_charSet;
    return font;
}
