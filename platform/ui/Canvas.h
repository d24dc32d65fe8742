#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

// A font by face, height in pixels (0: the interface's default height),
// weight (400 normal, 700 bold) and slant.
struct TFont {
    std::string m_face;
    int m_height = 0;
    int m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

struct TTextMetrics {
    int m_height = 0;           // line height
    int m_ascent = 0;
    int m_averageCharWidth = 0;
};

// How mDrawText places a text in its rectangle.
namespace NTextFormat {
constexpr unsigned Left = 0x0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned Top = 0x0;
constexpr unsigned VCenter = 0x4;
constexpr unsigned Bottom = 0x8;
constexpr unsigned WordBreak = 0x10;  // wrap at blanks to the rectangle's width
constexpr unsigned SingleLine = 0x20; // line breaks are not honoured
} // namespace NTextFormat

// Everything the program draws goes through a canvas: rectangles, lines,
// texts with font, colour and alignment, text measures, pictures (with their
// transparency) and clipping. Coordinates are pixels from the top-left corner
// of what is drawn on. The desktop back-end draws on the screen or a printer
// page; tests draw on a canvas that records every call.
class CCanvas {
public:
    virtual ~CCanvas() = default;

    // The size of what is drawn on.
    virtual TSize mSize() const = 0;

    virtual void mFillRect(const TRect& rect, TColor colour) = 0;
    // The outline of the rectangle, the pen inside it.
    virtual void mFrameRect(const TRect& rect, TColor colour, int penWidth = 1) = 0;
    virtual void mLine(TPoint from, TPoint to, TColor colour, int penWidth = 1) = 0;

    virtual void mSetFont(const TFont& font) = 0;
    virtual TFont mFont() const = 0;
    virtual void mSetTextColor(TColor colour) = 0;
    // The colour behind drawn text; none draws text on what is there.
    virtual void mSetTextBackground(std::optional<TColor> colour) = 0;
    // One line with its top-left corner at the point.
    virtual void mTextOut(TPoint topLeft, std::string_view text) = 0;
    virtual TSize mTextExtent(std::string_view text) = 0;
    virtual TTextMetrics mTextMetrics() = 0;
    // Lines placed in the rectangle by the format (NTextFormat); the base
    // lays them out with mTextExtent and draws them with mTextOut.
    virtual void mDrawText(const TRect& rect, std::string_view text, unsigned format);

    // The picture at its natural size; transparent pixels leave what is
    // under them.
    virtual void mDrawBitmap(const CBitmap& bitmap, TPoint topLeft) = 0;
    // The source part of the picture stretched onto the destination.
    virtual void mStretchBitmap(const CBitmap& bitmap, const TRect& source, const TRect& dest) = 0;

    // Drawing outside the rectangle is dropped until mClearClip.
    virtual void mSetClip(const TRect& rect) = 0;
    virtual void mClearClip() = 0;
};
