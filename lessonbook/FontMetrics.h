#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the text styles need to know of the device they are drawn on. The
// desktop answers for the screen or the printer; tests answer with fixed
// numbers, so the lesson texts are styled without a display.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // The device's vertical resolution in dots per inch; nothing when the
    // device has no attribute context to ask.
    virtual std::optional<int> mLogPixelsY() const = 0;
};

// A font as the text styles ask for it: a negative height asks for that
// character height in pixels, 0 for the device's default height.
struct TFontSpec {
    std::string m_face;
    int m_height = 0;
    int m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    std::int16_t m_charSet = 0;
    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};
