// The lesson-book program's pictures: the suit symbols of its auction grid
// in three sizes, and its two toolbars as strips of six buttons.

#include "lessonbook/views/QELImages.h"
#include "tools/tableimages/TableImages.h"

#include <array>

namespace {

constexpr TColor kButtonFace = mRGB(240, 240, 240);
constexpr TColor kButtonText = mRGB(16, 16, 16);
// The room kept clear on either side of a word: the toolbar draws its own
// separators between the buttons.
constexpr int kWordMargin = 5;

// The buttons' words, in the toolbars' order: Beginning of Chapter,
// Previous Page, Last Page Viewed, Next Page, Table of Contents, Load
// Practice Program.
constexpr std::array<const char*, NQELImages::kButtonCount> kButtonWords = {"Chapter", "Previous", "Back",
                                                                            "Next", "Contents", "Practice"};

} // namespace

CBitmap QelSuitSymbol(const TFonts& fonts, int suit, TSize size)
{
    CBitmap picture(size.cx, size.cy, mRGB(255, 255, 255));
    const TText glyph = fonts.m_sans.mRenderInk(kSuitGlyphs[static_cast<std::size_t>(suit)], size.cy * 0.8, size.cx);
    PaintInkCentred(picture, glyph, size.cx / 2.0, size.cy / 2.0, SuitColour(suit));
    return picture;
}

CBitmap QelToolBar(const TFonts& fonts, bool large)
{
    const int height = large ? NQELImages::kLargeButtonHeight : NQELImages::kSmallButtonHeight;
    const int width = NQELImages::kButtonWidth;
    CBitmap strip(width * NQELImages::kButtonCount, height, kButtonFace);
    for (int b = 0; b < NQELImages::kButtonCount; ++b) {
        const int left = b * width;
        // One size for every word, narrowed where a word is too wide.
        const char* text = kButtonWords[static_cast<std::size_t>(b)];
        const double em = large ? 12.0 : 10.0;
        const int room = width - 2 * kWordMargin;
        TText word = fonts.m_sansBold.mRender(text, em);
        if (word.m_mask.mWidth() > room)
            word = fonts.m_sansBold.mRender(text, em, static_cast<double>(room) / word.m_mask.mWidth());
        // The words share a baseline.
        const int baseline = static_cast<int>(height * 0.7);
        PaintInk(strip, word, left + (width - word.m_mask.mWidth()) / 2, baseline - word.m_originY, kButtonText);
    }
    return strip;
}
