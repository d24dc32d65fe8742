// The opening screen: a green baize with the program's name, its two
// buttons (the lesson books and convention practice) exactly inside the
// hot spots 0 and 1 of its size, and a bridge hand fanned below them. The
// areas of the other hot spots stay plain.

#include "display/CardImages.h"
#include "display/TableDisplay.h"
#include "tools/tableimages/TableImages.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr TColor kCream = mRGB(246, 236, 200);
constexpr TColor kGoldLine = mRGB(214, 178, 90);
constexpr TColor kButtonText = mRGB(20, 70, 40);

// The hot spots of the buttons, as the table display scales them for the
// picture's width.
struct TSpot {
    int left, right, top, bottom;
};

TSpot Spot(int spot, int e)
{
    const TRect r = CTableDisplay::mScaledHotSpot(spot, e);
    return {r.left, r.right, r.top, r.bottom};
}

std::uint32_t Hash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void PaintBaize(CBitmap& screen)
{
    const double w = screen.mWidth();
    const double h = screen.mHeight();
    const TColor centre = mRGB(24, 118, 66);
    const TColor edge = mRGB(6, 58, 30);
    for (int y = 0; y < screen.mHeight(); ++y)
        for (int x = 0; x < screen.mWidth(); ++x) {
            const double dx = (x - w * 0.49) / (w * 0.62);
            const double dy = (y - h * 0.45) / (h * 0.7);
            TColor c = Mix(centre, edge, std::min(1.0, dx * dx + dy * dy));
            // A little grain, as cloth has.
            const int grain = static_cast<int>(Hash(x, y) % 7) - 3;
            c = mRGB(std::clamp(mRedOf(c) + grain, 0, 255), std::clamp(mGreenOf(c) + grain, 0, 255),
                     std::clamp(mBlueOf(c) + grain, 0, 255));
            screen.mSetPixel(x, y, c);
        }
}

void PaintButton(CBitmap& screen, const TFonts& fonts, TSpot spot, double k, const char* label, const char* suitGlyph,
                 TColor suitColour)
{
    const double inset = 3 * k;
    const double left = spot.left + inset;
    const double right = spot.right - inset;
    const double top = spot.top + inset;
    const double bottom = spot.bottom - inset;
    const double radius = (bottom - top) * 0.3;
    // A shadow, the gold rim, then the face lighter at its top.
    PaintPolygon(screen, RoundedRect(left + 3 * k, top + 4 * k, right + 3 * k, bottom + 4 * k, radius), mRGB(0, 0, 0), 0.35);
    PaintPolygon(screen, RoundedRect(left, top, right, bottom, radius), kGoldLine);
    CCoverage face(screen.mWidth(), screen.mHeight());
    face.mFill(RoundedRect(left + 2 * k, top + 2 * k, right - 2 * k, bottom - 2 * k, radius - 2 * k));
    for (int y = static_cast<int>(top); y <= static_cast<int>(bottom) + 1; ++y)
        for (int x = static_cast<int>(left); x <= static_cast<int>(right) + 1; ++x) {
            const double a = face.mAt(x, y);
            if (a <= 0)
                continue;
            const TColor shade = Mix(mRGB(255, 252, 238), mRGB(236, 222, 180), (y - top) / (bottom - top));
            screen.mSetPixel(x, y, Mix(screen.mPixel(x, y), shade, a));
        }
    const double height = bottom - top;
    const TText symbol = fonts.m_sans.mRenderInk(suitGlyph, height * 0.46);
    // Both labels at one size: their capitals a third of the button high,
    // whatever their descenders.
    const TText text = fonts.m_sansBold.mRender(label, height * 0.36 / fonts.m_sansBold.mCapHeight(1.0));
    const double gap = height * 0.3;
    const double total = symbol.m_mask.mWidth() + gap + text.m_mask.mWidth();
    const double x0 = (left + right) / 2 - total / 2;
    const double cy = (top + bottom) / 2;
    PaintInkCentred(screen, symbol, x0 + symbol.m_mask.mWidth() / 2.0, cy, suitColour);
    // The label sits on the middle by its capitals.
    const double baseline = cy + text.m_originY / 2.0;
    PaintInk(screen, text, static_cast<int>(std::lround(x0 + symbol.m_mask.mWidth() + gap)),
             static_cast<int>(std::lround(baseline - text.m_originY)), kButtonText);
}

void PaintCentredLine(CBitmap& screen, const CFontFace& face, const char* text, double height, double cx, double cy,
                      TColor colour, bool shadow)
{
    const TText t = face.mRenderInk(text, height);
    const double top = cy - t.m_originY / 2.0;
    const int x = static_cast<int>(std::lround(cx - t.m_mask.mWidth() / 2.0));
    if (shadow)
        Paint(screen, t.m_mask, x + std::max(1, static_cast<int>(height / 25)),
              static_cast<int>(std::lround(top)) + std::max(1, static_cast<int>(height / 25)), mRGB(0, 0, 0), 0.5);
    Paint(screen, t.m_mask, x, static_cast<int>(std::lround(top)), colour);
}

// A hand fanned from a point below the screen: spades, hearts, clubs,
// diamonds (the colours alternating), as a player holds it.
void PaintFan(CBitmap& screen, const TFonts& fonts, int sizeFolder, double k)
{
    const std::array<std::string, 13> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // Suit, rank index.
    const int hand[13][2] = {{3, 12}, {3, 11}, {3, 9}, {3, 5}, {3, 2}, {2, 11}, {2, 10}, {2, 1},
                             {0, 10}, {0, 6}, {0, 0}, {1, 12}, {1, 3}};
    const double pivotX = 662 * k;
    const double pivotY = 1300 * k;
    const double radius = 470 * k;
    const double spread = 0.5; // radians from the first card to the last
    for (int i = 0; i < 13; ++i) {
        CBitmap card = CardFace(fonts, sizeFolder, false, hand[i][0], hand[i][1], ranks);
        card.mApplyMask(CardMask(card.mSize()));
        const double angle = -spread / 2 + spread * i / 12.0;
        const double cx = pivotX + radius * std::sin(angle);
        const double cy = pivotY - radius * std::cos(angle);
        ComposeRotated(screen, card, cx, cy, angle);
    }
}

} // namespace

CBitmap OpeningScreen(const TFonts& fonts, int e, int sizeFolder)
{
    const int g = 3 * e / 4;
    const double k = e / 1360.0;
    CBitmap screen(e, g);
    PaintBaize(screen);
    // A thin gold line around it all.
    CCoverage line(e, g);
    line.mFill(RoundedRect(12 * k, 12 * k, e - 12 * k, g - 12 * k, 18 * k));
    CCoverage inside(e, g);
    inside.mFill(RoundedRect(12 * k + std::max(1.0, 2 * k), 12 * k + std::max(1.0, 2 * k), e - 12 * k - std::max(1.0, 2 * k),
                             g - 12 * k - std::max(1.0, 2 * k), 16 * k));
    line.mSubtract(inside);
    Paint(screen, line, 0, 0, kGoldLine, 0.8);

    const TSpot lesson = Spot(CTableDisplay::kLessonProgramHotSpot, e);
    const TSpot practice = Spot(CTableDisplay::kConventionPracticeHotSpot, e);
    const double column = (lesson.left + lesson.right) / 2.0;
    PaintCentredLine(screen, fonts.m_serifBold, "Dravell", 92 * k, column, 135 * k, kCream, true);
    PaintCentredLine(screen, fonts.m_sans, "Bidding practice for contract bridge", 24 * k, column, 222 * k, kCream, false);

    PaintButton(screen, fonts, lesson, k, "Lesson Program", kSuitGlyphs[2], kRedSuit);
    PaintButton(screen, fonts, practice, k, "Convention Practice", kSuitGlyphs[3], kBlackSuit);
    PaintCentredLine(screen, fonts.m_sans, "Lessons, quizzes and deals to study", 17 * k, column, 378 * k, kCream, false);
    PaintCentredLine(screen, fonts.m_sans, "Bid practice deals at the table and learn from every call", 17 * k, column,
                     533 * k, kCream, false);
    PaintFan(screen, fonts, sizeFolder, k);
    return screen;
}
