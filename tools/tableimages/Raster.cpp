/*
 * Draws anti-aliased shapes in software. Outlines are built as polygons, filled into a coverage
 * mask with values from 0 to 1, and the mask then decides how strongly a colour is blended into
 * each pixel of a picture. Masks can be subtracted, turned and cropped between filling and
 * painting, which is how rims, crescents and text are made. Finished pictures are laid on others
 * by their own alpha, either straight or rotated. Coordinates run downwards in y, and painting
 * clips to the target picture.
 */
#include "tools/tableimages/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sub-rows sampled per pixel row; within a sub-row the covered length of
// each pixel is exact.
constexpr int kSubRows = 8;

// One polygon side, stored with y0 < y1. winding remembers the direction it was drawn in: 1 for
// downwards, -1 for upwards.
struct TEdge {
    double x0, y0, x1, y1;
    int winding;
};

} // namespace

// A scanline fill under the non-zero winding rule. Polygons passed in one call share their
// winding: shapes drawn in the same direction merge where they overlap, while opposite directions
// cancel and leave a hole. Separate calls instead add to the coverage already in the mask.
void CCoverage::mFill(const std::vector<TPolygon>& polygons)
{
    std::vector<TEdge> edges;
    double top = 1e18;
    double bottom = -1e18;
    for (const TPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const TPointF a = polygon[i];
            // The modulo joins the last point to the first, so polygons need not repeat their
            // starting point.
            const TPointF b = polygon[(i + 1) % polygon.size()];
            // A level side never crosses a sample line, and its zero height would be a divisor
            // below.
            if (a.y == b.y)
                continue;
            edges.push_back(a.y < b.y ? TEdge{a.x, a.y, b.x, b.y, 1} : TEdge{b.x, b.y, a.x, a.y, -1});
            top = std::min({top, a.y, b.y});
            bottom = std::max({bottom, a.y, b.y});
        }
    }
    if (edges.empty())
        return;
    // Rows outside the mask are dropped here; the columns are clipped span by span.
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<float> row(static_cast<std::size_t>(std::max(m_width, 0)));
    std::vector<std::pair<double, int>> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        std::fill(row.begin(), row.end(), 0.f);
        for (int sub = 0; sub < kSubRows; ++sub) {
            // Samples lie in the middle of each sub-row: y + 0.0625, y + 0.1875 and so on to y +
            // 0.9375.
            const double sy = y + (sub + 0.5) / kSubRows;
            crossings.clear();
            // The half-open test counts a corner shared by two sides once when the outline passes
            // through it. Counting it twice would upset the winding for the rest of the row.
            for (const TEdge& e : edges)
                if (sy >= e.y0 && sy < e.y1)
                    crossings.emplace_back(e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.winding);
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            // Walks the spans between neighbouring crossings. Two overlapping shapes of one
            // direction give windings such as 1, 2, 1, 0, so the whole stretch is filled, and each
            // part just once.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding == 0)
                    continue;
                const double from = std::max(0.0, crossings[i].first);
                const double to = std::min(static_cast<double>(m_width), crossings[i + 1].first);
                // Each pixel gets the length of the span that lies in it. A span from 2.25 to 4.5
                // adds 0.75, 1 and 0.5 to pixels 2, 3 and 4, each divided by the 8 sub-rows.
                for (int x = static_cast<int>(std::floor(from)); x < to && x < m_width; ++x) {
                    const double covered = std::min(to, x + 1.0) - std::max(from, static_cast<double>(x));
                    if (covered > 0)
                        row[static_cast<std::size_t>(x)] += static_cast<float>(covered / kSubRows);
                }
            }
        }
        for (int x = 0; x < m_width; ++x) {
            float& v = m_values[static_cast<std::size_t>(y * m_width + x)];
            // Added to what earlier fills left, and held at 1.
            v = std::min(1.f, v + row[static_cast<std::size_t>(x)]);
        }
    }
}

// Scales each value by what the other mask leaves free: 0.8 under a coverage of 0.25 becomes 0.6.
// A positive dx or dy moves the other mask right or down.
void CCoverage::mSubtract(const CCoverage& other, int dx, int dy)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_values[static_cast<std::size_t>(y * m_width + x)] *= 1.f - other.mAt(x - dx, y - dy);
}

CCoverage CCoverage::mRotated180() const
{
    CCoverage turned(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            turned.mSet(m_width - 1 - x, m_height - 1 - y, mAt(x, y));
    return turned;
}

// Finds the smallest box around all pixels above 0.02, so a barely visible fringe does not widen
// it; fainter pixels inside the box are kept. left and top tell where the box lay, for callers
// that must move an origin along with it.
CCoverage CCoverage::mCropped(int& left, int& top) const
{
    int minX = m_width, minY = m_height, maxX = -1, maxY = -1;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (mAt(x, y) > 0.02f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    left = top = 0;
    // maxX is still -1 when no pixel passed the threshold; the result is then an empty mask with
    // left and top at 0.
    if (maxX < 0)
        return {};
    left = minX;
    top = minY;
    CCoverage part(maxX - minX + 1, maxY - minY + 1);
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            part.mSet(x - minX, y - minY, mAt(x, y));
    return part;
}

TPolygon RoundedRect(double left, double top, double right, double bottom, double radius)
{
    TPolygon p;
    // Limits the radius to half the shorter side, so the corner arcs cannot overlap.
    radius = std::min({radius, (right - left) / 2, (bottom - top) / 2});
    const int steps = std::max(4, static_cast<int>(radius * 2));
    // The arcs' centres and starting angles, clockwise on screen from the top right, as y runs
    // downwards. The straight sides come from joining one arc's end to the next one's start, so
    // this order matters.
    const std::pair<TPointF, double> corners[4] = {{{right - radius, top + radius}, -std::numbers::pi / 2},
                                                   {{right - radius, bottom - radius}, 0},
                                                   {{left + radius, bottom - radius}, std::numbers::pi / 2},
                                                   {{left + radius, top + radius}, std::numbers::pi}};
    for (const auto& [centre, start] : corners)
        for (int i = 0; i <= steps; ++i) {
            const double a = start + (std::numbers::pi / 2) * i / steps;
            p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    return p;
}

// Runs in the same direction as RoundedRect, so both can go into one fill without cutting holes in
// each other. Larger ellipses get more sides, with 24 as the least.
TPolygon Ellipse(double cx, double cy, double rx, double ry)
{
    TPolygon p;
    const int steps = std::max(24, static_cast<int>((rx + ry) * 2));
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// The polygon is taken by value, so the caller's own stays in place.
TPolygon Translated(TPolygon polygon, double dx, double dy)
{
    for (TPointF& p : polygon) {
        p.x += dx;
        p.y += dy;
    }
    return polygon;
}

TColor Mix(TColor a, TColor b, double t)
{
    // Keeps the result between the two colours. At t = 0.25, channels of 100 and 200 give 125.
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return mRGB(mix(mRedOf(a), mRedOf(b)), mix(mGreenOf(a), mGreenOf(b)), mix(mBlueOf(a), mBlueOf(b)));
}

void Paint(CBitmap& picture, const CCoverage& mask, int x, int y, TColor colour, double opacity)
{
    for (int my = 0; my < mask.mHeight(); ++my)
        for (int mx = 0; mx < mask.mWidth(); ++mx) {
            const double a = mask.mAt(mx, my) * opacity;
            const int px = x + mx;
            const int py = y + my;
            if (a <= 0 || px < 0 || py < 0 || px >= picture.mWidth() || py >= picture.mHeight())
                continue;
            // The pixel's present alpha is handed back with the new colour, so painting recolours
            // a pixel without changing how opaque it is.
            picture.mSetPixel(px, py, Mix(picture.mPixel(px, py), colour, a), picture.mAlpha(px, py));
        }
}

void PaintPolygon(CBitmap& picture, const TPolygon& polygon, TColor colour, double opacity)
{
    // The mask covers the whole picture, so the polygon is given in picture coordinates.
    CCoverage mask(picture.mWidth(), picture.mHeight());
    mask.mFill(polygon);
    Paint(picture, mask, 0, 0, colour, opacity);
}

void Compose(CBitmap& onto, const CBitmap& picture, int x, int y)
{
    for (int py = 0; py < picture.mHeight(); ++py)
        for (int px = 0; px < picture.mWidth(); ++px) {
            const int alpha = picture.mAlpha(px, py);
            if (alpha == 0)
                continue;
            const int ox = x + px;
            const int oy = y + py;
            if (ox < 0 || oy < 0 || ox >= onto.mWidth() || oy >= onto.mHeight())
                continue;
            // The alpha of 0 to 255 becomes the blend weight, so half-transparent edges let the
            // lower picture show through.
            onto.mSetPixel(ox, oy, Mix(onto.mPixel(ox, oy), picture.mPixel(px, py), alpha / 255.0));
        }
}

// Works backwards: for each target pixel it finds the matching point in the unrotated picture,
// which leaves no gaps in the result. (cx, cy) is where the picture's centre lands, and a positive
// angle in radians turns it clockwise on screen.
void ComposeRotated(CBitmap& onto, const CBitmap& picture, double cx, double cy, double angle)
{
    const double w = picture.mWidth();
    const double h = picture.mHeight();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Half the diagonal reaches the corners at any angle; 2 pixels more allow for rounding and
    // soft edges.
    const double reach = std::hypot(w, h) / 2 + 2;
    const int x0 = std::max(0, static_cast<int>(cx - reach));
    const int x1 = std::min(onto.mWidth() - 1, static_cast<int>(cx + reach));
    const int y0 = std::max(0, static_cast<int>(cy - reach));
    const int y1 = std::min(onto.mHeight() - 1, static_cast<int>(cy + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The point in the picture's own coordinates (pixel centres).
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double u = c * dx + s * dy + w / 2 - 0.5;
            const double v = -s * dx + c * dy + h / 2 - 0.5;
            if (u < -1 || v < -1 || u > w || v > h)
                continue;
            // floor rather than a plain cast, which would turn -0.5 into 0 and make the fraction
            // negative.
            const int iu = static_cast<int>(std::floor(u));
            const int iv = static_cast<int>(std::floor(v));
            const double fu = u - iu;
            const double fv = v - iv;
            double r = 0, g = 0, b = 0, a = 0;
            // Blends the four surrounding pixels: bit 0 of k picks the right column, bit 1 the
            // lower row. With fu 0.25 and fv 0.5 the weights are 0.375, 0.125, 0.375 and 0.125.
            for (int k = 0; k < 4; ++k) {
                const int su = iu + (k & 1);
                const int sv = iv + (k >> 1);
                const double weight = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                // Colours are weighted by alpha too, so the hidden colour of transparent pixels
                // does not bleed into the edges.
                const double alpha = picture.mAlpha(su, sv) / 255.0 * weight;
                const TColor p = picture.mPixel(su, sv);
                r += mRedOf(p) * alpha;
                g += mGreenOf(p) * alpha;
                b += mBlueOf(p) * alpha;
                a += alpha;
            }
            if (a <= 0.001)
                continue;
            // Dividing by the summed alpha restores the full colour. Opaque white and a
            // transparent pixel at half weight each give 127.5 / 0.5 = 255, blended in at 0.5. The
            // test above keeps the divisor off zero.
            const TColor colour = mRGB(static_cast<int>(r / a + 0.5), static_cast<int>(g / a + 0.5),
                                       static_cast<int>(b / a + 0.5));
            onto.mSetPixel(x, y, Mix(onto.mPixel(x, y), colour, a));
        }
}
