#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <vector>

// A picture in memory: width x height pixels, each a colour with an opacity
// (255 opaque, 0 fully transparent). Pictures that were drawn through a mask
// carry the mask as transparency instead, so drawing them needs no mask.
class CBitmap {
public:
    CBitmap() = default;
    // Filled with the colour, opaque. Negative sizes count as 0.
    CBitmap(int width, int height, TColor fill = mRGB(0, 0, 0));

    int mWidth() const { return m_width; }
    int mHeight() const { return m_height; }
    TSize mSize() const { return {m_width, m_height}; }
    bool mIsEmpty() const { return m_width == 0 || m_height == 0; }

    // Pixels outside the picture read as transparent black and are not set.
    TColor mPixel(int x, int y) const;
    int mAlpha(int x, int y) const;
    void mSetPixel(int x, int y, TColor colour, int alpha = 255);

    // Where the mask is white the picture becomes transparent; elsewhere it
    // stays as it is. A mask of another size changes nothing outside itself.
    void mApplyMask(const CBitmap& mask);
    // Every pixel of the colour becomes transparent.
    void mMakeTransparent(TColor colour);
    bool mHasTransparency() const;

    // Changes with every change of the pixels, so a back-end can keep a
    // converted copy and know when it is stale.
    std::uint64_t mGeneration() const { return m_generation; }

    friend bool operator==(const CBitmap& a, const CBitmap& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_pixels == b.m_pixels;
    }

private:
    bool mInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void mTouch();

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels; // 0xAABBGGRR
    std::uint64_t m_generation = 0;
};
