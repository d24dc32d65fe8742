#pragma once

// The drawing the picture generator needs and nothing more: coverage masks
// (how much of each pixel a shape covers, 0..1) made from polygons with
// anti-aliased edges, and painting a colour through a mask onto a picture.

#include "platform/ui/Bitmap.h"

#include <vector>

struct TPointF {
    double x = 0;
    double y = 0;
};

using TPolygon = std::vector<TPointF>;

// A mask of w x h pixels, each how much of the pixel is covered.
class CCoverage {
public:
    CCoverage() = default;
    CCoverage(int width, int height) : m_width(width), m_height(height), m_values(static_cast<std::size_t>(width * height), 0.f) {}

    int mWidth() const { return m_width; }
    int mHeight() const { return m_height; }
    bool mIsEmpty() const { return m_width <= 0 || m_height <= 0; }
    float mAt(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height ? m_values[static_cast<std::size_t>(y * m_width + x)] : 0.f;
    }
    void mSet(int x, int y, float v)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_values[static_cast<std::size_t>(y * m_width + x)] = v;
    }
    // Adds the polygons' area (non-zero winding, anti-aliased), capped at 1.
    void mFill(const std::vector<TPolygon>& polygons);
    void mFill(const TPolygon& polygon) { mFill(std::vector<TPolygon>{polygon}); }
    // Removes what the other mask covers (this times one less the other),
    // the other placed at (dx, dy).
    void mSubtract(const CCoverage& other, int dx = 0, int dy = 0);
    // Turned by half a circle.
    CCoverage mRotated180() const;
    // The smallest part that holds every covered pixel (empty when none),
    // and where it lay.
    CCoverage mCropped(int& left, int& top) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_values;
};

// Shapes as polygons.
TPolygon RoundedRect(double left, double top, double right, double bottom, double radius);
TPolygon Ellipse(double cx, double cy, double rx, double ry);
TPolygon Translated(TPolygon polygon, double dx, double dy);

// Paints the colour through the mask placed at (x, y), the mask's value
// times the opacity deciding how much of the colour covers the pixel.
void Paint(CBitmap& picture, const CCoverage& mask, int x, int y, TColor colour, double opacity = 1.0);
// Paints a polygon directly.
void PaintPolygon(CBitmap& picture, const TPolygon& polygon, TColor colour, double opacity = 1.0);
// The colours mixed: t = 0 gives a, 1 gives b.
TColor Mix(TColor a, TColor b, double t);
// Lays the picture over another at (x, y), its transparent pixels leaving
// what is under them.
void Compose(CBitmap& onto, const CBitmap& picture, int x, int y);
// The picture turned by the angle (radians, clockwise on screen) around its
// centre and laid with that centre at (cx, cy), smoothly sampled; pixels
// outside it or transparent in it leave what is under them.
void ComposeRotated(CBitmap& onto, const CBitmap& picture, double cx, double cy, double angle);
