#pragma once

#include "platform/ui/Canvas.h"

#include <optional>
#include <string>
#include <vector>

// One call made on a recording canvas.
struct TCanvasOp {
    enum class EKind { FillRect, FrameRect, Line, Text, Bitmap, StretchBitmap, Clip, ClearClip };
    EKind m_kind = EKind::FillRect;
    TRect m_rect;              // rectangles; the text's box; the bitmap's destination
    TRect m_source;            // stretched bitmaps
    TPoint m_from;             // lines
    TPoint m_to;
    TColor m_colour = 0;       // fill, pen or text colour
    int m_penWidth = 0;
    std::string m_text;
    TFont m_font;
    std::optional<TColor> m_background;
    TSize m_bitmapSize;
    TColor m_centre = 0; // bitmaps: the colour of the middle pixel
};

// A canvas that draws nothing and records every call, for tests. Its text
// measures are simple and fixed: every character is half the font's height
// wide, and a line is the font's height (16 pixels for the default font).
class CRecordingCanvas final : public CCanvas {
public:
    explicit CRecordingCanvas(TSize size = {800, 600}) : m_size(size) {}

    TSize mSize() const override { return m_size; }
    void mFillRect(const TRect& rect, TColor colour) override;
    void mFrameRect(const TRect& rect, TColor colour, int penWidth = 1) override;
    void mLine(TPoint from, TPoint to, TColor colour, int penWidth = 1) override;
    void mSetFont(const TFont& font) override { m_font = font; }
    TFont mFont() const override { return m_font; }
    void mSetTextColor(TColor colour) override { m_textColour = colour; }
    void mSetTextBackground(std::optional<TColor> colour) override { m_background = colour; }
    void mTextOut(TPoint topLeft, std::string_view text) override;
    TSize mTextExtent(std::string_view text) override;
    TTextMetrics mTextMetrics() override;
    void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) override;
    void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) override;
    void mSetClip(const TRect& rect) override;
    void mClearClip() override;

    const std::vector<TCanvasOp>& mOps() const { return m_ops; }
    // The texts drawn, in order.
    std::vector<std::string> mTexts() const;
    void mClear() { m_ops.clear(); }

private:
    int mLineHeight() const { return m_font.m_height > 0 ? m_font.m_height : 16; }

    TSize m_size;
    TFont m_font;
    TColor m_textColour = 0;
    std::optional<TColor> m_background;
    std::vector<TCanvasOp> m_ops;
};
