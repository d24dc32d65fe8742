#pragma once

#include "platform/ui/Canvas.h"

// A canvas of a given size drawn, scaled and moved, onto another: a window
// draws itself on it as on the screen, and its picture lands on a printer
// page in the page's pixels. Fonts of the interface's default height take
// the height a dialog font has on the screen.
class CScaledCanvas final : public CCanvas {
public:
    static constexpr int kDefaultFontHeight = 15;

    CScaledCanvas(CCanvas& target, TSize size, double scale, TPoint origin);

    TSize mSize() const override { return m_size; }
    void mFillRect(const TRect& rect, TColor colour) override;
    void mFrameRect(const TRect& rect, TColor colour, int penWidth = 1) override;
    void mLine(TPoint from, TPoint to, TColor colour, int penWidth = 1) override;
    void mSetFont(const TFont& font) override;
    TFont mFont() const override { return m_font; }
    void mSetTextColor(TColor colour) override { m_target.mSetTextColor(colour); }
    void mSetTextBackground(std::optional<TColor> colour) override { m_target.mSetTextBackground(colour); }
    void mTextOut(TPoint topLeft, std::string_view text) override;
    TSize mTextExtent(std::string_view text) override;
    TTextMetrics mTextMetrics() override;
    void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) override;
    void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) override;
    void mSetClip(const TRect& rect) override { m_target.mSetClip(mOnTarget(rect)); }
    void mClearClip() override { m_target.mClearClip(); }

    TPoint mOnTarget(TPoint point) const;
    TRect mOnTarget(const TRect& rect) const;

private:
    int mScaled(int length) const;
    int mUnscaled(int length) const;

    CCanvas& m_target;
    TSize m_size;
    double m_scale;
    TPoint m_origin;
    TFont m_font;
};
