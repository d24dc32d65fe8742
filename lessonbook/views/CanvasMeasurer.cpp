#include "lessonbook/views/CanvasMeasurer.h"

#include "platform/ui/Backend.h"

#include <cstdlib>

CCanvasMeasurer::CCanvasMeasurer(CCanvas& canvas, int frameHeight)
    : m_canvas(canvas), m_frameHeight(frameHeight), m_ownFont(canvas.mFont())
{
}

std::optional<int> CCanvasMeasurer::mLogPixelsY() const
{
    if (!CUi::mHasBackend())
        return std::nullopt;
    return CUi::mBackend().mScreenPixelsPerInch().cy;
}

TFont CCanvasMeasurer::mFontOf(const CTextStyle& style) const
{
    const TFontSpec spec = style.mCreateFont(*this, m_frameHeight);
    TFont font;
    font.m_face = spec.m_face;
    // A negative height asks for the characters' height; the canvas takes
    // heights in pixels either way.
    font.m_height = std::abs(spec.m_height);
    font.m_weight = spec.m_weight;
    font.m_italic = spec.m_italic;
    font.m_underline = spec.m_underline;
    return font;
}
