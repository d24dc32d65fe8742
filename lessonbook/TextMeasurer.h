#pragma once

#include "lessonbook/TextStyle.h"
#include "platform/Geometry.h"

#include <string_view>

// What the layout of a text page needs of the device it is drawn on: a
// run's font chosen, texts measured in it and the font's ascent. The text
// view answers with its canvas; tests answer with fixed widths, so the
// layout runs without a display.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The font of the style becomes the current one.
    virtual void mSelectFont(const CTextStyle& style) = 0;
    // The device's own font becomes the current one again.
    virtual void mSelectDefaultFont() = 0;
    // The width and height of the text in the current font.
    virtual TSize mTextExtent(std::string_view text) = 0;
    // The current font's ascent: the height above the baseline.
    virtual int mAscent() = 0;
};
