#pragma once

// Text for the pictures, drawn from the system's DejaVu fonts with
// FreeType: card indexes, court letters, suit symbols, names and the
// opening screen's words.

#include "tools/tableimages/Raster.h"

#include <filesystem>
#include <memory>
#include <string_view>

// A text drawn as a mask, cut to its ink; the pen's starting point on the
// baseline lies at (m_originX, m_originY) of the mask.
struct TText {
    CCoverage m_mask;
    int m_originX = 0;
    int m_originY = 0;
};

class CFontFace {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit CFontFace(const std::filesystem::path& file);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    // The text (UTF-8) at a size of em pixels, its letters widened or
    // narrowed by xScale.
    TText mRender(std::string_view text, double em, double xScale = 1.0) const;
    // The text sized so that its ink is inkHeight pixels tall, narrowed
    // (to no less than minScale) where it would be wider than maxWidth.
    TText mRenderInk(std::string_view text, double inkHeight, double maxWidth = 1e9, double minScale = 0.5) const;
    // The height of a capital H, in pixels at the size of em pixels.
    double mCapHeight(double em) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> m_impl;
};

// Paints the text with its ink's top-left corner at (x, y).
void PaintInk(CBitmap& picture, const TText& text, int x, int y, TColor colour, bool turned = false);
// Paints the text centred on (cx, cy) by its ink.
void PaintInkCentred(CBitmap& picture, const TText& text, double cx, double cy, TColor colour, bool turned = false);
