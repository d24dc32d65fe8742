/*
 * Draws shapes, text and bitmaps by converting the program's own rectangles, colours, fonts and
 * strings with the NWx helpers and passing them to one wxDC. Fills, frames and lines set the pen
 * they need on each call, so earlier drawing doesn't affect them. Font, text colours, background
 * mode and clip stay set in the context until changed, so text is drawn and measured with whatever
 * was set before.
 */
#include "platform/wx/WxCanvas.h"

#include "platform/wx/WxSupport.h"

#include <wx/settings.h>

#include <algorithm>

CWxCanvas::CWxCanvas(wxDC& dc, TSize size) : m_dc(dc), m_size(size)
{
    m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void CWxCanvas::mFillRect(const TRect& rect, TColor colour)
{
    // With no transparent pen, the rectangle would get an outline in the pen an earlier mFrameRect
    // or mLine left.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(NWx::ToWxColour(colour)));
    m_dc.DrawRectangle(NWx::ToWxRect(rect));
}

void CWxCanvas::mFrameRect(const TRect& rect, TColor colour, int penWidth)
{
    // A width below 1 counts as 1. Half the pen, rounded down, is the inset on each side: width 3
    // gives 3 / 2 = 1 pixel, width 1 gives 0.
    const int w = std::max(penWidth, 1);
    m_dc.SetPen(wxPen(NWx::ToWxColour(colour), w));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The pen lies inside the rectangle.
    m_dc.DrawRectangle(NWx::ToWxRect(rect.mInflate(-(w / 2), -(w / 2))));
}

void CWxCanvas::mLine(TPoint from, TPoint to, TColor colour, int penWidth)
{
    m_dc.SetPen(wxPen(NWx::ToWxColour(colour), std::max(penWidth, 1)));
    m_dc.DrawLine(from.x, from.y, to.x, to.y);
}

void CWxCanvas::mSetFont(const TFont& font)
{
    m_font = font;
    m_dc.SetFont(NWx::ToWxFont(font));
}

void CWxCanvas::mSetTextColor(TColor colour)
{
    m_dc.SetTextForeground(NWx::ToWxColour(colour));
}

void CWxCanvas::mSetTextBackground(std::optional<TColor> colour)
{
    if (colour) {
        m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        m_dc.SetTextBackground(NWx::ToWxColour(*colour));
    } else {
        m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    }
}

void CWxCanvas::mTextOut(TPoint topLeft, std::string_view text)
{
    m_dc.DrawText(NWx::ToWx(std::string(text)), topLeft.x, topLeft.y);
}

TSize CWxCanvas::mTextExtent(std::string_view text)
{
    const wxSize size = m_dc.GetTextExtent(NWx::ToWx(std::string(text)));
    return {size.x, size.y};
}

TTextMetrics CWxCanvas::mTextMetrics()
{
    const wxFontMetrics metrics = m_dc.GetFontMetrics();
    return {metrics.height, metrics.ascent, metrics.averageWidth};
}

void CWxCanvas::mDrawBitmap(const CBitmap& bitmap, TPoint topLeft)
{
    if (bitmap.mIsEmpty())
        return;
    m_dc.DrawBitmap(NWx::ToWxBitmap(bitmap), topLeft.x, topLeft.y, true);
}

void CWxCanvas::mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest)
{
    // GetSubImage needs a rectangle inside the picture and Rescale a positive size, so the source
    // is cut to the bitmap first and an empty source or destination draws nothing.
    const TRect src = source.mIntersect({0, 0, bitmap.mWidth(), bitmap.mHeight()});
    if (src.mIsEmpty() || dest.mIsEmpty())
        return;
    wxImage image = NWx::ToWxBitmap(bitmap).ConvertToImage().GetSubImage(NWx::ToWxRect(src));
    image.Rescale(dest.mWidth(), dest.mHeight(), wxIMAGE_QUALITY_NORMAL);
    m_dc.DrawBitmap(wxBitmap(image), dest.left, dest.top, true);
}

void CWxCanvas::mSetClip(const TRect& rect)
{
    // SetClippingRegion intersects with the region already set, so the old one goes first:
    // otherwise 0 to 10 followed by 5 to 20 would leave only 5 to 10.
    m_dc.DestroyClippingRegion();
    // A rectangle turned inside out clips to nothing: the toolkit's region
    // code is given an empty one at its corner, never a negative size.
    const TRect clip = rect.mIsEmpty() ? TRect{rect.left, rect.top, rect.left, rect.top} : rect;
    m_dc.SetClippingRegion(NWx::ToWxRect(clip));
}

void CWxCanvas::mClearClip()
{
    m_dc.DestroyClippingRegion();
}
