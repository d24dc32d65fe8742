/*
 * Passes drawing calls on to another canvas after scaling lengths and moving points by the origin.
 * Callers work in this canvas's own units throughout: measures taken from the target are divided
 * by the scale on their way back. The target is held by reference, so it must outlive this object,
 * and it keeps the font, colours and clip set through here.
 */
#include "platform/ui/ScaledCanvas.h"

#include <algorithm>
#include <cmath>

// A scale that is not above zero becomes 1, so mUnscaled never divides by zero.
CScaledCanvas::CScaledCanvas(CCanvas& target, TSize size, double scale, TPoint origin)
    : m_target(target), m_size(size), m_scale(scale > 0 ? scale : 1.0), m_origin(origin), m_font(target.mFont())
{
}

int CScaledCanvas::mScaled(int length) const
{
    return static_cast<int>(std::lround(length * m_scale));
}

int CScaledCanvas::mUnscaled(int length) const
{
    return static_cast<int>(std::lround(length / m_scale));
}

TPoint CScaledCanvas::mOnTarget(TPoint point) const
{
    return {m_origin.x + mScaled(point.x), m_origin.y + mScaled(point.y)};
}

TRect CScaledCanvas::mOnTarget(const TRect& rect) const
{
    // Both corners are mapped rather than corner and size, so that touching rectangles still touch
    // after rounding: at scale 1.5, 0 to 1 becomes 0 to 2 and 1 to 2 becomes 2 to 3.
    const TPoint topLeft = mOnTarget(TPoint{rect.left, rect.top});
    const TPoint bottomRight = mOnTarget(TPoint{rect.right, rect.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CScaledCanvas::mFillRect(const TRect& rect, TColor colour)
{
    m_target.mFillRect(mOnTarget(rect), colour);
}

void CScaledCanvas::mFrameRect(const TRect& rect, TColor colour, int penWidth)
{
    // At a small scale the width could round to 0; at least one pixel keeps the frame visible.
    m_target.mFrameRect(mOnTarget(rect), colour, std::max(1, mScaled(penWidth)));
}

void CScaledCanvas::mLine(TPoint from, TPoint to, TColor colour, int penWidth)
{
    m_target.mLine(mOnTarget(from), mOnTarget(to), colour, std::max(1, mScaled(penWidth)));
}

void CScaledCanvas::mSetFont(const TFont& font)
{
    // The font is kept unscaled for mFont, so setting back a font read there does not scale it
    // twice. Only the target gets the scaled height: at scale 2, a height of 0 counts as 15 and
    // becomes 30.
    m_font = font;
    TFont scaled = font;
    scaled.m_height = std::max(1, mScaled(font.m_height > 0 ? font.m_height : kDefaultFontHeight));
    m_target.mSetFont(scaled);
}

void CScaledCanvas::mTextOut(TPoint topLeft, std::string_view text)
{
    m_target.mTextOut(mOnTarget(topLeft), text);
}

TSize CScaledCanvas::mTextExtent(std::string_view text)
{
    // The target measures with its own scaled font, so the text takes the room it will really have
    // there, to within rounding.
    const TSize extent = m_target.mTextExtent(text);
    return {mUnscaled(extent.cx), mUnscaled(extent.cy)};
}

TTextMetrics CScaledCanvas::mTextMetrics()
{
    const TTextMetrics metrics = m_target.mTextMetrics();
    return {mUnscaled(metrics.m_height), mUnscaled(metrics.m_ascent), mUnscaled(metrics.m_averageCharWidth)};
}

void CScaledCanvas::mDrawBitmap(const CBitmap& bitmap, TPoint topLeft)
{
    mStretchBitmap(bitmap, {0, 0, bitmap.mWidth(), bitmap.mHeight()},
                   TRect::mFromSize(topLeft.x, topLeft.y, bitmap.mWidth(), bitmap.mHeight()));
}

void CScaledCanvas::mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest)
{
    m_target.mStretchBitmap(bitmap, source, mOnTarget(dest));
}
