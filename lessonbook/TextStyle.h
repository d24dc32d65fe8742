#pragma once

#include "lessonbook/FontMetrics.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>

// The character style of a piece of lesson text.
class CTextStyle {
public:
    std::string m_face = "Times New Roman";
    double m_pointSize = 10.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    // Handed to the font as it stands; no markup changes it.
    std::int16_t m_charSet = 0;
    TColor m_color = 0;
    // No markup changes it either, so relative font sizes always count
    // from 3.
    int m_sizeNumber = 3;

    // The factor of a font size number: 1 to 7 give 0.625, 0.8, 1.0, 1.8,
    // 1.95, 2.0 and 2.25; above 7, three sevenths of the number; 0 and
    // below, 1.
    static double mSizeScale(int sizeNumber);

    // The font of the style. Lesson fonts grow with the frame: the height
    // for the device is scaled by the frame's reference height (three
    // quarters of its width) over 554.
    TFontSpec mCreateFont(const IFontMetrics& device, int frameHeight) const;

    friend bool operator==(const CTextStyle&, const CTextStyle&) = default;
};
