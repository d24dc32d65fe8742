#pragma once

// The lesson text measured and drawn on a canvas: a style's font as the
// canvas takes it, scaled with the frame as lesson fonts are.

#include "lessonbook/TextMeasurer.h"
#include "platform/ui/Canvas.h"

class CCanvasMeasurer final : public ITextMeasurer, public IFontMetrics {
public:
    // The frame height scales the fonts (see CTextStyle::mCreateFont).
    CCanvasMeasurer(CCanvas& canvas, int frameHeight);

    // The canvas font of the style.
    TFont mFontOf(const CTextStyle& style) const;

    void mSelectFont(const CTextStyle& style) override { m_canvas.mSetFont(mFontOf(style)); }
    void mSelectDefaultFont() override { m_canvas.mSetFont(m_ownFont); }
    TSize mTextExtent(std::string_view text) override { return m_canvas.mTextExtent(text); }
    int mAscent() override { return m_canvas.mTextMetrics().m_ascent; }

    std::optional<int> mLogPixelsY() const override;

private:
    CCanvas& m_canvas;
    int m_frameHeight;
    TFont m_ownFont;
};
