/*
 * Draws the bidding pictures pixel by pixel from text patterns in which an X is a painted dot.
 * mRegister builds 20 button pictures (five strains in four states) and four suit symbols and
 * hands them to CUi under their names. Patterns, colours and names share one index order, clubs,
 * diamonds, hearts, spades and then notrump, so a change of order in one table must be made in the
 * others too.
 */
#include "app/BidImages.h"

#include "platform/ui/BitmapResources.h"

#include <array>
#include <mutex>
#include <string>
#include <string_view>

namespace {

using TGlyph = std::array<std::string_view, 7>;

// Five by seven: the letters of notrump.
constexpr std::array<TGlyph, 2> kGlyphs = {{
    {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"},
    {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."},
}};
constexpr int kGlyphN = 0;
constexpr int kGlyphT = 1;

// Seven by seven: clubs, diamonds, hearts, spades.
constexpr std::array<TGlyph, 4> kSuits = {{
    {"..XXX..", "..XXX..", "XX.X.XX", "XXXXXXX", "XX.X.XX", "...X...", "..XXX.."},
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."},
    {".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...", "......."},
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", "XX.X.XX", "...X...", "..XXX.."},
}};

using TSmallSymbol = std::array<std::string_view, 9>;

// Nine by nine, for the grid beside the text of a level.
constexpr std::array<TSmallSymbol, 4> kGridSuits = {{
    {"...XXX...", "..XXXXX..", "..XXXXX..", "XX.XXX.XX", "XXXXXXXXX", "XX.XXX.XX", "....X....", "...XXX...",
     "........."},
    {"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX", ".XXXXXXX.", "..XXXXX..", "...XXX...",
     "....X...."},
    {".XX...XX.", "XXXX.XXXX", "XXXXXXXXX", "XXXXXXXXX", ".XXXXXXX.", "..XXXXX..", "...XXX...", "....X....",
     "........."},
    {"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX", "XXXXXXXXX", ".XX.X.XX.", "....X....",
     "...XXX..."},
}};

const TColor kFace = mRGB(236, 233, 216);
const TColor kPressedFace = mRGB(210, 206, 190);
const TColor kLight = mRGB(255, 255, 255);
const TColor kShadow = mRGB(128, 128, 128);
const TColor kDark = mRGB(64, 64, 64);
const TColor kFocus = mRGB(40, 80, 200);
const TColor kGrey = mRGB(160, 160, 160);

// Takes an index into the suit tables, where 1 and 2 are the red suits. Notrump (4) takes its own
// branch in mBidButton and does not come here.
TColor SuitColour(int suit)
{
    return suit == 1 || suit == 2 ? mRGB(200, 0, 0) : mRGB(0, 0, 0);
}

// Paints each X as a square of scale by scale pixels and leaves the other cells alone, so the
// ground shows through. It is a template because the button patterns have seven rows and the grid
// symbols nine.
template <class TPattern>
void Stamp(CBitmap& image, const TPattern& glyph, int x0, int y0, int scale, TColor colour)
{
    for (int y = 0; y < static_cast<int>(glyph.size()); ++y)
        for (int x = 0; x < static_cast<int>(glyph[static_cast<std::size_t>(y)].size()); ++x)
            if (glyph[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'X')
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.mSetPixel(x0 + x * scale + dx, y0 + y * scale + dy, colour);
}

// The columns are drawn after the rows, which settles the shared corners: top right gets
// bottomRight, bottom left gets topLeft. Swapping the two colours turns a raised button into a
// sunken one.
void Border(CBitmap& image, TColor topLeft, TColor bottomRight)
{
    const int w = image.mWidth();
    const int h = image.mHeight();
    for (int x = 0; x < w; ++x) {
        image.mSetPixel(x, 0, topLeft);
        image.mSetPixel(x, h - 1, bottomRight);
    }
    for (int y = 0; y < h; ++y) {
        image.mSetPixel(0, y, topLeft);
        image.mSetPixel(w - 1, y, bottomRight);
    }
}

} // namespace

// Strain must be 0 to 4, since it indexes the patterns unchecked. A state other than D, F or X
// gives the plain raised button.
CBitmap CBidImages::mBidButton(int strain, char state)
{
    const bool pressed = state == 'D';
    const bool disabled = state == 'X';
    CBitmap image(kButtonWidth, kButtonHeight, pressed ? kPressedFace : kFace);
    if (pressed)
        Border(image, kDark, kLight);
    else
        Border(image, kLight, kDark);
    // These lines lie in rows 2 and 18. The symbol fills rows 3 to 16, so it does not paint over
    // them.
    if (state == 'F')
        for (int x = 2; x < kButtonWidth - 2; ++x) {
            image.mSetPixel(x, 2, kFocus);
            image.mSetPixel(x, kButtonHeight - 3, kFocus);
        }
    // A pressed button moves its symbol one pixel right and down along with the sunken border.
    const int shift = pressed ? 1 : 0;
    const int scale = 2;
    const int top = (kButtonHeight - 7 * scale) / 2 + shift;
    // NT is two letters of five columns with a gap of one, 11 in all. At scale 2 that is 22
    // pixels, so left is (33 - 22) / 2 = 5 and the T starts 12 pixels further on, at 17.
    const int width = strain == 4 ? 11 * scale : 7 * scale;
    const int left = (kButtonWidth - width) / 2 + shift;
    if (strain == 4) {
        const TColor colour = disabled ? kGrey : mRGB(0, 0, 0);
        Stamp(image, kGlyphs[kGlyphN], left, top, scale, colour);
        Stamp(image, kGlyphs[kGlyphT], left + 6 * scale, top, scale, colour);
    } else {
        Stamp(image, kSuits[static_cast<std::size_t>(strain)], left, top, scale, disabled ? kGrey : SuitColour(strain));
    }
    return image;
}

CBitmap CBidImages::mSuitSymbol(int suit)
{
    // On a transparent ground, so it sits on any grid colour.
    CBitmap image(11, 11);
    // Clearing has to come before stamping, or it would wipe out the symbol. The 9 by 9 pattern
    // then sits inside a margin of one pixel.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            image.mSetPixel(x, y, mRGB(0, 0, 0), 0);
    Stamp(image, kGridSuits[static_cast<std::size_t>(suit)], 1, 1, 1, SuitColour(suit));
    return image;
}

void CBidImages::mRegister()
{
    // A second thread arriving during the first call waits until registration is finished. If the
    // work throws, the flag stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        // In strain order: strain 2 in state F, for example, is registered as "H_BIDF".
        const char letters[5] = {'C', 'D', 'H', 'S', 'N'};
        for (int strain = 0; strain <= 4; ++strain)
            for (char state : {'U', 'D', 'F', 'X'})
                CUi::mRegisterBitmap(std::string(1, letters[strain]) + "_BID" + state, mBidButton(strain, state));
        for (int suit = 0; suit < 4; ++suit)
            CUi::mRegisterBitmap(std::to_string(143 + suit), mSuitSymbol(suit));
    });
}
