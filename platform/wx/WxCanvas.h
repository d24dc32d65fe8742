/*
 * Lets code written against CCanvas draw on a wxDC. The canvas only borrows the context, which
 * must outlive it, and keeps the size and font itself, so mSize and mFont answer without asking
 * the toolkit.
 */
#pragma once

#include "platform/ui/Canvas.h"

#include <wx/dc.h>

// A canvas over a drawing context of the toolkit: a window, a memory
// picture or a printer page.
class CWxCanvas final : public CCanvas {
public:
    CWxCanvas(wxDC& dc, TSize size);

    TSize mSize() const override { return m_size; }
    void mFillRect(const TRect& rect, TColor colour) override;
    void mFrameRect(const TRect& rect, TColor colour, int penWidth = 1) override;
    void mLine(TPoint from, TPoint to, TColor colour, int penWidth = 1) override;
    void mSetFont(const TFont& font) override;
    TFont mFont() const override { return m_font; }
    void mSetTextColor(TColor colour) override;
    void mSetTextBackground(std::optional<TColor> colour) override;
    void mTextOut(TPoint topLeft, std::string_view text) override;
    TSize mTextExtent(std::string_view text) override;
    TTextMetrics mTextMetrics() override;
    void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) override;
    void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) override;
    void mSetClip(const TRect& rect) override;
    void mClearClip() override;

private:
    wxDC& m_dc;
    // Fixed at construction: a canvas does not follow a window that changes size.
    TSize m_size;
    // Written only by mSetFont; the constructor sets a font in the context alone.
    TFont m_font;
};
