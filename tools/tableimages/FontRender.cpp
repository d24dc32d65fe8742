/*
 * Turns UTF-8 text into coverage masks with FreeType and paints those masks into pictures. A face
 * is opened once and then drawn from repeatedly: mRender decodes the text, rasterises each glyph,
 * adds them into one oversized canvas and crops it to the ink, keeping the baseline origin in step
 * with the crop. The sizing methods work by drawing a trial at 100 pixels and scaling from what
 * they measure. The drawing methods are const, yet they set the size and transform of the one
 * shared FreeType face, so concurrent calls on one object would disturb each other.
 */
#include "tools/tableimages/FontRender.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// The code points of a UTF-8 text (malformed bytes are skipped).
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow: 110 means one, 1110 two,
        // 11110 three. A stray continuation byte gives -1 and is stepped over alone.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text stops the decoding; what was decoded before it
        // is kept.
        if (i + static_cast<std::size_t>(extra) >= text.size())
            break;
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
        // For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace

struct CFontFace::TImpl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

CFontFace::CFontFace(const std::filesystem::path& file) : m_impl(std::make_unique<TImpl>())
{
    if (FT_Init_FreeType(&m_impl->library) != 0)
        throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(m_impl->library, file.c_str(), 0, &m_impl->face) != 0)
        throw std::runtime_error("cannot read the font " + file.string());
}

CFontFace::~CFontFace()
{
    // The face goes first, because closing the library also frees the faces that belong to it.
    if (m_impl->face != nullptr)
        FT_Done_Face(m_impl->face);
    if (m_impl->library != nullptr)
        FT_Done_FreeType(m_impl->library);
}

TText CFontFace::mRender(std::string_view text, double em, double xScale) const
{
    FT_Face face = m_impl->face;
    // FreeType takes sizes in 64ths of a point; at 72 dpi a point is one pixel, so em is in
    // pixels. A width of 0 means the same as the height.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72);
    // The matrix is in 16.16 fixed point, so 65536 stands for 1. Only x is scaled, which leaves
    // heights and the baseline alone.
    FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(xScale * 65536)), 0, 0, 0x10000};
    const std::vector<char32_t> characters = CodePoints(text);

    // First the glyphs' places, then one mask that holds them all.
    struct TGlyph {
        std::vector<unsigned char> pixels;
        int width, rows, left, top;
        double penX;
    };
    std::vector<TGlyph> glyphs;
    double pen = 0;
    int margin = static_cast<int>(em) + 4;
    for (char32_t c : characters) {
        // The pen's fraction is given to FreeType as a sub-pixel shift and its whole part is kept
        // in penX: a pen at 10.25 gives a shift of 16 (64ths) and penX 10.
        FT_Vector delta{static_cast<FT_Pos>(std::lround((pen - std::floor(pen)) * 64)), 0};
        FT_Set_Transform(face, &matrix, &delta);
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& b = slot->bitmap;
        // The pixels are copied out since the next FT_Load_Char reuses the glyph slot.
        TGlyph g{std::vector<unsigned char>(static_cast<std::size_t>(b.width * b.rows)),
                 static_cast<int>(b.width), static_cast<int>(b.rows), slot->bitmap_left, slot->bitmap_top,
                 std::floor(pen)};
        for (unsigned r = 0; r < b.rows; ++r)
            for (unsigned col = 0; col < b.width; ++col)
                g.pixels[r * b.width + col] = b.buffer[static_cast<int>(r) * b.pitch + static_cast<int>(col)];
        glyphs.push_back(std::move(g));
        // The advance is in 64ths of a pixel and has been through the matrix, so it already
        // includes xScale.
        pen += slot->advance.x / 64.0;
        margin = std::max(margin, static_cast<int>(b.rows));
    }
    // The face outlives this call, so its transform is put back to none.
    FT_Set_Transform(face, nullptr, nullptr);

    // A margin on every side leaves room for ink that reaches past the pen's path. The baseline
    // lies two margins down, with one below it for descenders.
    const int width = static_cast<int>(std::ceil(pen)) + 2 * margin;
    const int height = 3 * margin;
    CCoverage all(width, height);
    const int originX = margin;
    const int originY = 2 * margin;
    for (const TGlyph& g : glyphs)
        for (int r = 0; r < g.rows; ++r)
            for (int col = 0; col < g.width; ++col) {
                const int x = originX + static_cast<int>(g.penX) + g.left + col;
                const int y = originY - g.top + r;
                // Neighbouring glyphs may touch or overlap, so coverage is added and held at 1.
                all.mSet(x, y, std::min(1.f, all.mAt(x, y) + g.pixels[static_cast<std::size_t>(r * g.width + col)] / 255.f));
            }
    TText out;
    int left = 0, top = 0;
    out.m_mask = all.mCropped(left, top);
    out.m_originX = originX - left;
    out.m_originY = originY - top;
    return out;
}

TText CFontFace::mRenderInk(std::string_view text, double inkHeight, double maxWidth, double minScale) const
{
    // The ink's height grows with the size; two tries find it closely.
    const double probe = 100;
    const TText big = mRender(text, probe);
    // Ink height per pixel of em: 73 rows at 100 give 0.73, so an inkHeight of 36.5 asks for em
    // 50. Text without ink falls back to 0.7.
    const double ratio = big.m_mask.mHeight() > 0 ? big.m_mask.mHeight() / probe : 0.7;
    const double em = inkHeight / std::max(ratio, 0.05);
    TText out = mRender(text, em);
    if (out.m_mask.mWidth() > maxWidth) {
        // Ink 80 wide with room for 60 is redrawn at 0.75. Where minScale is the larger value it
        // wins, and the text stays wider than maxWidth.
        const double scale = std::max(minScale, maxWidth / out.m_mask.mWidth());
        out = mRender(text, em, scale);
    }
    return out;
}

double CFontFace::mCapHeight(double em) const
{
    // Measured at 100 and scaled linearly, so an em of 1.0 yields the plain ratio of capital
    // height to em.
    const TText h = mRender("H", 100);
    return h.m_mask.mHeight() / 100.0 * em;
}

void PaintInk(CBitmap& picture, const TText& text, int x, int y, TColor colour, bool turned)
{
    // A half turn keeps the mask's size, so (x, y) is the top-left corner either way.
    Paint(picture, turned ? text.m_mask.mRotated180() : text.m_mask, x, y, colour);
}

void PaintInkCentred(CBitmap& picture, const TText& text, double cx, double cy, TColor colour, bool turned)
{
    const int x = static_cast<int>(std::lround(cx - text.m_mask.mWidth() / 2.0));
    const int y = static_cast<int>(std::lround(cy - text.m_mask.mHeight() / 2.0));
    PaintInk(picture, text, x, y, colour, turned);
}
