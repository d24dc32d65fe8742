#pragma once

#include <algorithm>
#include <cstdint>

// Points, sizes and rectangles in pixels, and colours: plain values that the
// settings keep as well as the windows draw with. A rectangle keeps its
// four edges; right and bottom lie just outside it, so its width is
// right - left.

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static TRect mFromSize(int x, int y, int cx, int cy) { return {x, y, x + cx, y + cy}; }

    int mWidth() const { return right - left; }
    int mHeight() const { return bottom - top; }
    TSize mSize() const { return {mWidth(), mHeight()}; }
    TPoint mTopLeft() const { return {left, top}; }
    bool mIsEmpty() const { return right <= left || bottom <= top; }
    bool mContains(TPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    TRect mOffset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    TRect mInflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    TRect mMovedTo(int x, int y) const { return mFromSize(x, y, mWidth(), mHeight()); }
    TRect mUnion(const TRect& other) const
    {
        if (mIsEmpty())
            return other;
        if (other.mIsEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    TRect mIntersect(const TRect& other) const
    {
        TRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
        return r.mIsEmpty() ? TRect{} : r;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A colour as the program stores it: red in the low byte, then green, then
// blue (0x00BBGGRR).
using TColor = std::uint32_t;

constexpr TColor mRGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int mRedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int mGreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int mBlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
