// The card sets: faces, back and mask. A face is laid out as a real card:
// the rank and a small suit symbol in the top-left corner and again, turned,
// in the bottom-right corner; the spot cards carry their pips in the usual
// places (those in the lower half turned); aces one large pip; the court
// cards a framed, double-ended picture with a crown or cap and the
// language's letter.
//
// The corner index stays inside the strip of a card that the next card in
// a hand leaves uncovered (the horizontal spacing of the card scale), and
// above the part the next row of a side hand covers.

#include "display/CardImages.h"
#include "tools/tableimages/TableImages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kWhite = mRGB(255, 255, 255);
constexpr TColor kEdge = mRGB(110, 110, 110);
constexpr TColor kGold = mRGB(226, 176, 38);
constexpr TColor kGoldDark = mRGB(128, 88, 14);
constexpr TColor kFrameFill = mRGB(252, 243, 214);
constexpr TColor kCourtBlue = mRGB(36, 72, 168);

// Where a corner index goes: the strip it must stay in, its rank's and its
// pip's ink heights and its margins, by size folder.
struct TIndexGeometry {
    int m_strip;
    int m_rankHeight;
    int m_pipHeight;
    int m_left;
    int m_top;
};

constexpr TIndexGeometry kRegularIndex[4] = {{12, 9, 8, 2, 3}, {16, 13, 11, 2, 4}, {20, 16, 14, 3, 4}, {20, 17, 15, 3, 5}};
constexpr TIndexGeometry kEasyIndex[4] = {{36, 19, 15, 3, 3}, {44, 24, 19, 4, 4}, {55, 29, 23, 4, 4}, {44, 26, 21, 4, 4}};

double Radius(TSize size)
{
    return std::max(3.0, size.cx * 0.07);
}

TPolygon ScaledAround(TPolygon p, double cx, double cy, double sx, double sy)
{
    for (TPointF& q : p) {
        q.x = cx + (q.x - cx) * sx;
        q.y = cy + (q.y - cy) * sy;
    }
    return p;
}

// A shape given in a unit box, placed in the rectangle.
TPolygon InBox(const TPolygon& unit, double left, double top, double width, double height)
{
    TPolygon p;
    for (const TPointF& q : unit)
        p.push_back({left + q.x * width, top + q.y * height});
    return p;
}

// The corner index: the rank over its suit symbol, centred in the column
// the strip leaves, drawn at the top-left and turned at the bottom-right.
void PaintIndex(CBitmap& card, const TFonts& fonts, const TIndexGeometry& g, int suit, const std::string& rank)
{
    const TColor colour = SuitColour(suit);
    const int width = g.m_strip - g.m_left - 1;
    TText rankInk;
    if (rank == "10") {
        // The two digits close together, so that "10" fits the strip.
        rankInk = fonts.m_sansBold.mRenderInk("10", g.m_rankHeight, width, 0.55);
    } else {
        rankInk = fonts.m_sansBold.mRenderInk(rank, g.m_rankHeight, width, 0.6);
    }
    const TText pip = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], g.m_pipHeight, width, 0.8);
    const double column = g.m_left + width / 2.0;
    const int gap = std::max(2, g.m_rankHeight / 8);
    const int rankTop = g.m_top;
    const int pipTop = rankTop + rankInk.m_mask.mHeight() + gap;
    const int w = card.mWidth();
    const int h = card.mHeight();
    auto left = [](const TText& t, double centre) { return static_cast<int>(std::lround(centre - t.m_mask.mWidth() / 2.0)); };
    PaintInk(card, rankInk, left(rankInk, column), rankTop, colour);
    PaintInk(card, pip, left(pip, column), pipTop, colour);
    // Turned by half a circle around the card's centre.
    PaintInk(card, rankInk, w - left(rankInk, column) - rankInk.m_mask.mWidth(), h - rankTop - rankInk.m_mask.mHeight(),
             colour, true);
    PaintInk(card, pip, w - left(pip, column) - pip.m_mask.mWidth(), h - pipTop - pip.m_mask.mHeight(), colour, true);
}

// The pips of a spot card, by column (0 left, 1 middle, 2 right) and height
// as a share of the pip field.
struct TPip {
    int m_column;
    double m_row;
};

std::vector<TPip> PipLayout(int spots)
{
    const std::vector<TPip> sides3 = {{0, 0}, {0, 0.5}, {0, 1}, {2, 0}, {2, 0.5}, {2, 1}};
    const std::vector<TPip> sides4 = {{0, 0}, {0, 1 / 3.0}, {0, 2 / 3.0}, {0, 1}, {2, 0}, {2, 1 / 3.0}, {2, 2 / 3.0}, {2, 1}};
    auto plus = [](std::vector<TPip> a, std::initializer_list<TPip> b) {
        a.insert(a.end(), b);
        return a;
    };
    switch (spots) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
    case 5: return {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 0.5}};
    case 6: return sides3;
    case 7: return plus(sides3, {{1, 0.25}});
    case 8: return plus(sides3, {{1, 0.25}, {1, 0.75}});
    case 9: return plus(sides4, {{1, 0.5}});
    case 10: return plus(sides4, {{1, 1 / 6.0}, {1, 5 / 6.0}});
    default: return {};
    }
}

void PaintSpots(CBitmap& card, const TFonts& fonts, const TIndexGeometry& g, int suit, int spots)
{
    const int w = card.mWidth();
    const int h = card.mHeight();
    const double pipHeight = std::round(h * 0.145);
    const TText pip = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], pipHeight);
    const double pipWidth = pip.m_mask.mWidth();
    const double leftColumn = std::max(g.m_strip + 2 + pipWidth / 2, w * 0.3);
    const double columns[3] = {leftColumn, w / 2.0, w - leftColumn};
    const double top = h * 0.2;
    const double bottom = h * 0.8;
    for (const TPip& p : PipLayout(spots)) {
        const double y = top + (bottom - top) * p.m_row;
        // Pips below the middle are turned, as on a real card.
        const bool turned = y > h / 2.0 + 0.5;
        PaintInkCentred(card, pip, columns[p.m_column], y, SuitColour(suit), turned);
    }
}

void PaintAce(CBitmap& card, const TFonts& fonts, const TIndexGeometry& g, int suit)
{
    const int w = card.mWidth();
    const int h = card.mHeight();
    const double height = h * (suit == 3 ? 0.44 : 0.36);
    const TText pip = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], height, w - 2.0 * g.m_strip - 4);
    PaintInkCentred(card, pip, w / 2.0, h / 2.0, SuitColour(suit));
}

// The head-dress of a court card in a unit box: 0 jack's cap, 1 queen's
// crown, 2 king's crown.
void PaintHeadDress(CBitmap& half, int court, double left, double top, double width, double height)
{
    if (court == 0) {
        // A cap with a feather.
        const TPolygon cap = Ellipse(left + width * 0.5, top + height, width * 0.42, height * 0.75);
        CCoverage capMask(half.mWidth(), half.mHeight());
        capMask.mFill(cap);
        CCoverage below(half.mWidth(), half.mHeight());
        below.mFill(TPolygon{{0, top + height}, {double(half.mWidth()), top + height},
                             {double(half.mWidth()), double(half.mHeight())}, {0, double(half.mHeight())}});
        capMask.mSubtract(below);
        Paint(half, capMask, 0, 0, kCourtBlue);
        const TPolygon feather = {{left + width * 0.62, top + height * 0.55}, {left + width * 0.98, top - height * 0.05},
                                  {left + width * 0.72, top + height * 0.7}};
        PaintPolygon(half, feather, kRedSuit);
        return;
    }
    const TPolygon king = {{0, 1}, {0, 0.3}, {0.22, 0.62}, {0.5, 0}, {0.78, 0.62}, {1, 0.3}, {1, 1}};
    const TPolygon queen = {{0, 1}, {0, 0.35}, {0.17, 0.7}, {0.33, 0.25}, {0.5, 0.7}, {0.67, 0.25}, {0.83, 0.7}, {1, 0.35}, {1, 1}};
    const TPolygon crown = InBox(court == 2 ? king : queen, left, top + height * 0.12, width, height * 0.88);
    const double cx = left + width / 2;
    const double cy = top + height / 2;
    PaintPolygon(half, ScaledAround(crown, cx, cy, 1 + 2.0 / width, 1 + 2.0 / height), kGoldDark);
    PaintPolygon(half, crown, kGold);
    // Jewels on the points.
    const double r = std::max(1.0, width * 0.06);
    const std::vector<double> points = court == 2 ? std::vector<double>{0.5} : std::vector<double>{0, 0.33, 0.67, 1};
    for (double p : points) {
        const double x = left + width * p;
        const double y = court == 2 ? top + height * 0.12 : top + height * 0.12 + height * 0.88 * (p == 0 || p == 1 ? 0.35 : 0.25);
        PaintPolygon(half, Ellipse(x, y, r, r), court == 2 ? kRedSuit : kCourtBlue);
    }
}

// The frame of a double-ended court: gold on cream, or on the German set
// dark green on pale green, so that its queen (a D as in French) is not the
// French one.
struct TCourtFrame {
    TColor m_line;
    TColor m_fill;
};
constexpr TCourtFrame kGoldFrame{kGoldDark, kFrameFill};

// A court's frame: a line a pixel wide around its fill.
void PaintFrame(CBitmap& card, double left, double top, double right, double bottom, const TCourtFrame& frame)
{
    CCoverage outer(card.mWidth(), card.mHeight());
    outer.mFill(TPolygon{{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    Paint(card, outer, 0, 0, frame.m_line);
    CCoverage inner(card.mWidth(), card.mHeight());
    inner.mFill(TPolygon{{left + 1, top + 1}, {right - 1, top + 1}, {right - 1, bottom - 1}, {left + 1, bottom - 1}});
    Paint(card, inner, 0, 0, frame.m_fill);
}
constexpr TCourtFrame kGreenFrame{mRGB(30, 96, 52), mRGB(226, 242, 214)};

void PaintCourt(CBitmap& card, const TFonts& fonts, const TIndexGeometry& g, int suit, int court,
                const std::string& letter, const TCourtFrame& frame)
{
    const int w = card.mWidth();
    const int h = card.mHeight();
    const double frameLeft = g.m_strip + 1.5;
    const double frameRight = w - g.m_strip - 1.5;
    const double frameTop = std::round(h * 0.07);
    const double frameBottom = h - frameTop;
    const double frameWidth = frameRight - frameLeft;

    PaintFrame(card, frameLeft, frameTop, frameRight, frameBottom, frame);

    // The upper half is drawn once and laid turned over the lower half.
    const int halfW = w;
    const int halfH = static_cast<int>(std::ceil(h / 2.0));
    CBitmap half(halfW, halfH, frame.m_fill);
    const TColor colour = SuitColour(suit);
    const double innerLeft = frameLeft + 2;
    const double innerWidth = frameWidth - 4;
    const double innerTop = frameTop + 2;
    const double bandHeight = halfH - innerTop;
    PaintHeadDress(half, court, innerLeft + innerWidth * 0.18, innerTop + bandHeight * 0.06, innerWidth * 0.64,
                   bandHeight * 0.28);
    const TText big = fonts.m_serifBold.mRenderInk(letter, bandHeight * 0.42, innerWidth * 0.62);
    const TText pip = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], bandHeight * 0.3, innerWidth * 0.3);
    const double rowY = innerTop + bandHeight * 0.64;
    PaintInkCentred(half, big, innerLeft + innerWidth * 0.38, rowY, colour);
    PaintInkCentred(half, pip, innerLeft + innerWidth * 0.8, rowY, colour);

    const int x0 = static_cast<int>(std::ceil(frameLeft + 1));
    const int x1 = static_cast<int>(std::floor(frameRight - 1));
    const int y0 = static_cast<int>(std::ceil(frameTop + 1));
    const int yMid = h / 2;
    for (int y = y0; y < yMid; ++y)
        for (int x = x0; x < x1; ++x) {
            card.mSetPixel(x, y, half.mPixel(x, y));
            card.mSetPixel(w - 1 - x, h - 1 - y, half.mPixel(x, y));
        }
    // The line between the two ends.
    for (int x = x0; x < x1; ++x)
        card.mSetPixel(x, yMid, frame.m_line);
}

// ---- Spanish courts: sota, caballo and rey, each standing from head to
// foot in a frame whose breaks show the suit, as on Spanish cards.

constexpr TColor kSkin = mRGB(240, 200, 160);
constexpr TColor kInk = mRGB(40, 28, 20);
constexpr TColor kHorse = mRGB(150, 92, 40);
constexpr TColor kHose = mRGB(196, 40, 40);
constexpr TColor kTunic = mRGB(40, 132, 64);
constexpr TColor kRobe = mRGB(176, 24, 40);
constexpr TColor kCloak = mRGB(36, 72, 168);

// The figure's box: shapes are given in shares of its width and height.
struct TFigureBox {
    double m_left;
    double m_top;
    double m_width;
    double m_height;

    TPointF mAt(double x, double y) const { return {m_left + x * m_width, m_top + y * m_height}; }
    TPolygon mPolygon(std::initializer_list<TPointF> unit) const
    {
        TPolygon p;
        for (const TPointF& q : unit)
            p.push_back(mAt(q.x, q.y));
        return p;
    }
    // An ellipse by its centre and its radii, both radii in shares of the
    // width, so that a round head stays round on a tall card.
    TPolygon mEllipse(double x, double y, double rx, double ry) const
    {
        const TPointF c = mAt(x, y);
        return Ellipse(c.x, c.y, rx * m_width, ry * m_width);
    }
    // A straight limb or staff from one point to another, w wide (a share
    // of the width).
    TPolygon mBar(TPointF from, TPointF to, double w) const
    {
        const TPointF a = mAt(from.x, from.y);
        const TPointF b = mAt(to.x, to.y);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::max(1e-6, std::hypot(dx, dy));
        const double nx = -dy / length * w * m_width / 2;
        const double ny = dx / length * w * m_width / 2;
        return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    }
};

// A shape with a dark outline about a pixel wide, so that it stands out at
// the smallest card size.
void Outlined(CBitmap& card, const TPolygon& shape, TColor fill)
{
    double cx = 0;
    double cy = 0;
    for (const TPointF& q : shape) {
        cx += q.x;
        cy += q.y;
    }
    cx /= static_cast<double>(shape.size());
    cy /= static_cast<double>(shape.size());
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const TPointF& q : shape) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    const double sx = 1 + 1.6 / std::max(2.0, right - left);
    const double sy = 1 + 1.6 / std::max(2.0, bottom - top);
    PaintPolygon(card, ScaledAround(shape, cx, cy, sx, sy), kInk);
    PaintPolygon(card, shape, fill);
}

void PaintHead(CBitmap& card, const TFigureBox& b, double x, double y, double r)
{
    Outlined(card, b.mEllipse(x, y, r, r * 1.15), kSkin);
}

// The suit's symbol as the figure holds it.
void PaintHeldPip(CBitmap& card, const TFonts& fonts, const TFigureBox& b, int suit, double x, double y, double size)
{
    const TText pip = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], size * b.m_width);
    const TPointF c = b.mAt(x, y);
    PaintInkCentred(card, pip, c.x, c.y, SuitColour(suit));
}

// Sota: a page in a short tunic and hose, a cap with a feather, holding
// the suit before him.
void PaintSota(CBitmap& card, const TFonts& fonts, const TFigureBox& b, int suit)
{
    // Legs and shoes.
    Outlined(card, b.mBar({0.42, 0.6}, {0.4, 0.9}, 0.12), kHose);
    Outlined(card, b.mBar({0.58, 0.6}, {0.6, 0.9}, 0.12), kHose);
    Outlined(card, b.mEllipse(0.37, 0.915, 0.1, 0.05), kInk);
    Outlined(card, b.mEllipse(0.63, 0.915, 0.1, 0.05), kInk);
    // Tunic with a belt.
    Outlined(card, b.mPolygon({{0.3, 0.27}, {0.7, 0.27}, {0.8, 0.62}, {0.2, 0.62}}), kTunic);
    PaintPolygon(card, b.mPolygon({{0.25, 0.44}, {0.75, 0.44}, {0.76, 0.47}, {0.24, 0.47}}), kGold);
    // Arms reaching to the suit.
    Outlined(card, b.mBar({0.33, 0.3}, {0.42, 0.4}, 0.1), kTunic);
    Outlined(card, b.mBar({0.67, 0.3}, {0.58, 0.4}, 0.1), kTunic);
    PaintHead(card, b, 0.5, 0.19, 0.13);
    // The cap, flat and wide, with its feather.
    Outlined(card, b.mPolygon({{0.3, 0.14}, {0.7, 0.14}, {0.66, 0.09}, {0.34, 0.09}}), kCloak);
    PaintPolygon(card, b.mPolygon({{0.6, 0.1}, {0.86, 0.03}, {0.66, 0.12}}), kRedSuit);
    PaintHeldPip(card, fonts, b, suit, 0.5, 0.39, 0.34);
}

// Caballo: a rider on his horse, the horse walking to the left, the rider
// holding the suit up.
void PaintCaballo(CBitmap& card, const TFonts& fonts, const TFigureBox& b, int suit)
{
    // The horse: legs, tail, body, neck and head.
    for (const double x : {0.24, 0.34, 0.66, 0.76})
        Outlined(card, b.mBar({x, 0.64}, {x - 0.02, 0.9}, 0.09), kHorse);
    Outlined(card, b.mPolygon({{0.84, 0.6}, {0.93, 0.66}, {0.95, 0.8}, {0.87, 0.7}}), kInk);
    Outlined(card, b.mEllipse(0.52, 0.64, 0.36, 0.15), kHorse);
    Outlined(card, b.mPolygon({{0.14, 0.62}, {0.3, 0.6}, {0.22, 0.44}, {0.1, 0.46}}), kHorse);
    Outlined(card, b.mPolygon({{0.2, 0.42}, {0.03, 0.48}, {0.0, 0.53}, {0.06, 0.55}, {0.2, 0.5}}), kHorse);
    PaintPolygon(card, b.mPolygon({{0.16, 0.42}, {0.22, 0.44}, {0.28, 0.57}, {0.24, 0.58}}), kInk); // the mane
    // The saddle cloth.
    Outlined(card, b.mPolygon({{0.42, 0.54}, {0.66, 0.54}, {0.68, 0.66}, {0.4, 0.66}}), kRobe);
    // The rider: his leg down the horse's side, his body, the arm raised
    // with the suit, his head and hat.
    Outlined(card, b.mBar({0.54, 0.56}, {0.5, 0.72}, 0.1), kHose);
    Outlined(card, b.mPolygon({{0.44, 0.36}, {0.62, 0.36}, {0.64, 0.56}, {0.42, 0.56}}), kCloak);
    Outlined(card, b.mBar({0.6, 0.4}, {0.74, 0.3}, 0.08), kCloak);
    PaintHead(card, b, 0.53, 0.3, 0.09);
    Outlined(card, b.mPolygon({{0.4, 0.26}, {0.66, 0.26}, {0.6, 0.22}, {0.53, 0.17}, {0.46, 0.22}}), kTunic);
    PaintHeldPip(card, fonts, b, suit, 0.78, 0.2, 0.3);
}

// Rey: a crowned, bearded king in a long robe and cloak, a sceptre in one
// hand and the suit in the other.
void PaintRey(CBitmap& card, const TFonts& fonts, const TFigureBox& b, int suit)
{
    // The sceptre behind his hand.
    Outlined(card, b.mBar({0.8, 0.22}, {0.8, 0.9}, 0.05), kGold);
    // Cloak, robe and hem.
    Outlined(card, b.mPolygon({{0.3, 0.26}, {0.7, 0.26}, {0.9, 0.93}, {0.1, 0.93}}), kCloak);
    Outlined(card, b.mPolygon({{0.38, 0.28}, {0.62, 0.28}, {0.7, 0.93}, {0.3, 0.93}}), kRobe);
    PaintPolygon(card, b.mPolygon({{0.3, 0.89}, {0.7, 0.89}, {0.71, 0.93}, {0.29, 0.93}}), kGold);
    // Arms: one to the sceptre, one holding the suit.
    Outlined(card, b.mBar({0.66, 0.3}, {0.78, 0.45}, 0.1), kCloak);
    Outlined(card, b.mBar({0.34, 0.3}, {0.3, 0.44}, 0.1), kCloak);
    PaintHead(card, b, 0.5, 0.18, 0.13);
    // The beard and the crown.
    Outlined(card, b.mPolygon({{0.39, 0.2}, {0.61, 0.2}, {0.5, 0.28}}), mRGB(120, 78, 40));
    Outlined(card, b.mPolygon({{0.36, 0.13}, {0.36, 0.05}, {0.43, 0.09}, {0.5, 0.03}, {0.57, 0.09}, {0.64, 0.05},
                               {0.64, 0.13}}),
             kGold);
    PaintHeldPip(card, fonts, b, suit, 0.28, 0.52, 0.34);
}

void PaintSpanishCourt(CBitmap& card, const TFonts& fonts, const TIndexGeometry& g, int suit, int court)
{
    const int w = card.mWidth();
    const int h = card.mHeight();
    const double frameLeft = g.m_strip + 1.5;
    const double frameRight = w - g.m_strip - 1.5;
    const double frameTop = std::round(h * 0.05);
    const double frameBottom = h - frameTop;
    PaintFrame(card, frameLeft, frameTop, frameRight, frameBottom, {kGoldDark, kWhite});
    // The breaks of the frame's top and bottom lines tell the suit: none
    // for oros (diamonds), one for copas (hearts), two for espadas
    // (spades), three for bastos (clubs).
    static constexpr int kBreaks[4] = {3, 0, 1, 2};
    const int breaks = kBreaks[static_cast<std::size_t>(suit)];
    const double frameWidth = frameRight - frameLeft;
    const int gap = std::max(3, static_cast<int>(std::lround(frameWidth * 0.08)));
    for (int i = 0; i < breaks; ++i) {
        const int x0 = static_cast<int>(std::lround(frameLeft + frameWidth * (i + 1) / (breaks + 1) - gap / 2.0));
        for (int x = x0; x < x0 + gap; ++x)
            for (int d = -1; d <= 2; ++d) {
                card.mSetPixel(x, static_cast<int>(frameTop) + d, kWhite);
                card.mSetPixel(x, static_cast<int>(std::ceil(frameBottom)) - d - 1, kWhite);
            }
    }
    const double margin = std::max(2.0, frameWidth * 0.05);
    const TFigureBox box{frameLeft + margin, frameTop + margin, frameWidth - 2 * margin,
                         frameBottom - frameTop - 2 * margin};
    switch (court) {
    case 0: PaintSota(card, fonts, box, suit); break;
    case 1: PaintCaballo(card, fonts, box, suit); break;
    default: PaintRey(card, fonts, box, suit); break;
    }
}

} // namespace

CCoverage CardShape(TSize size)
{
    CCoverage shape(size.cx, size.cy);
    shape.mFill(RoundedRect(0, 0, size.cx, size.cy, Radius(size)));
    return shape;
}

CBitmap BlankCard(TSize size)
{
    const CCoverage shape = CardShape(size);
    CCoverage inset(size.cx, size.cy);
    inset.mFill(RoundedRect(1, 1, size.cx - 1, size.cy - 1, Radius(size) - 1));
    CBitmap card(size.cx, size.cy, mRGB(0, 0, 0));
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            if (shape.mAt(x, y) < 0.5f)
                continue;
            // The edge: what the outline covers less what the inset covers.
            card.mSetPixel(x, y, Mix(kWhite, kEdge, 1.0 - inset.mAt(x, y)));
        }
    return card;
}

CBitmap CardMask(TSize size)
{
    const CCoverage shape = CardShape(size);
    CBitmap mask(size.cx, size.cy, kWhite);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (shape.mAt(x, y) >= 0.5f)
                mask.mSetPixel(x, y, mRGB(0, 0, 0));
    return mask;
}

CBitmap CardBack(TSize size)
{
    CBitmap back = BlankCard(size);
    // A lattice in the middle; the table paints the middle in the colour
    // the user chose, so this shows only where the picture is seen alone.
    const TColor dark = mRGB(30, 60, 140);
    const TColor light = mRGB(90, 130, 210);
    for (int y = 6; y <= size.cy - 6; ++y)
        for (int x = 6; x <= size.cx - 6; ++x)
            back.mSetPixel(x, y, ((x + y) / 3 + (x - y + 300) / 3) % 2 == 0 ? dark : light);
    return back;
}

CBitmap CardFace(const TFonts& fonts, int sizeFolder, bool easyToRead, int suit, int rankIndex,
                 const std::array<std::string, 13>& rankTexts, ECourts courts)
{
    const TSize size = NCardImages::mCardSetSize(sizeFolder, easyToRead);
    const std::size_t folder = static_cast<std::size_t>(std::clamp(sizeFolder, 0, 3));
    const TIndexGeometry& g = easyToRead ? kEasyIndex[folder] : kRegularIndex[folder];
    CBitmap card = BlankCard(size);
    const std::string& rank = rankTexts[static_cast<std::size_t>(rankIndex)];
    PaintIndex(card, fonts, g, suit, rank);
    if (easyToRead)
        return card;
    if (rankIndex <= 8)
        PaintSpots(card, fonts, g, suit, rankIndex + 2);
    else if (rankIndex == 12)
        PaintAce(card, fonts, g, suit);
    else if (courts == ECourts::Spanish)
        PaintSpanishCourt(card, fonts, g, suit, rankIndex - 9);
    else
        PaintCourt(card, fonts, g, suit, rankIndex - 9, rank, courts == ECourts::German ? kGreenFrame : kGoldFrame);
    return card;
}
