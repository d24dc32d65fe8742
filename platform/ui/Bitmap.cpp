/*
 * Stores pixels row by row from the top, with opacity in the high byte and colour in the low
 * three. Changes to existing pixels go through mSetPixel, mApplyMask or mMakeTransparent, which
 * end in mTouch to renew the generation number.
 */
#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <atomic>

namespace {

std::uint64_t NextGeneration()
{
    // One counter serves all bitmaps, so two separately filled pictures never share a number. It
    // starts at 1, leaving 0 to default-constructed ones.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::uint32_t Pack(TColor colour, int alpha)
{
    return (colour & 0xFFFFFFu) | (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}

} // namespace

CBitmap::CBitmap(int width, int height, TColor fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Pack(fill, 255)),
      m_generation(NextGeneration())
{
    if (m_width == 0 || m_height == 0) {
        // A size such as 0 by 5 is reduced to 0 by 0, so all empty pictures compare equal.
        m_width = m_height = 0;
        m_pixels.clear();
    }
}

TColor CBitmap::mPixel(int x, int y) const
{
    return mInside(x, y) ? m_pixels[static_cast<std::size_t>(y) * m_width + x] & 0xFFFFFFu : 0;
}

int CBitmap::mAlpha(int x, int y) const
{
    return mInside(x, y) ? static_cast<int>(m_pixels[static_cast<std::size_t>(y) * m_width + x] >> 24) : 0;
}

void CBitmap::mSetPixel(int x, int y, TColor colour, int alpha)
{
    if (!mInside(x, y))
        return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = Pack(colour, alpha);
    mTouch();
}

void CBitmap::mApplyMask(const CBitmap& mask)
{
    const int w = std::min(m_width, mask.m_width);
    const int h = std::min(m_height, mask.m_height);
    // Only the opacity byte is cleared; mPixel still returns the colour underneath.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask.mPixel(x, y) == mRGB(255, 255, 255))
                m_pixels[static_cast<std::size_t>(y) * m_width + x] &= 0xFFFFFFu;
    mTouch();
}

void CBitmap::mMakeTransparent(TColor colour)
{
    // The comparison ignores opacity.
    for (auto& p : m_pixels)
        if ((p & 0xFFFFFFu) == (colour & 0xFFFFFFu))
            p &= 0xFFFFFFu;
    mTouch();
}

bool CBitmap::mHasTransparency() const
{
    return std::any_of(m_pixels.begin(), m_pixels.end(), [](std::uint32_t p) { return (p >> 24) != 255; });
}

void CBitmap::mTouch()
{
    m_generation = NextGeneration();
}
