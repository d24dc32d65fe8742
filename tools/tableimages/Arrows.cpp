// The turn arrows: red with a yellow outline on black, 19 x 44 pixels for
// North and South and 44 x 19 for East and West, each pointing toward its
// seat; the masks are black where the arrow is and white elsewhere.

#include "tools/tableimages/TableImages.h"

namespace {

constexpr int kLong = 44;
constexpr int kShort = 19;

// The arrow pointing up: 0 outside, 1 the outline, 2 the inside.
int UpArrowPart(int x, int y)
{
    static const std::vector<int> parts = [] {
        const TPolygon outer = {{9.5, 0}, {19, 16}, {13, 16}, {13, 44}, {6, 44}, {6, 16}, {0, 16}};
        const TPolygon inner = {{9.5, 3.2}, {16.2, 14.5}, {11.6, 14.5}, {11.6, 42.6}, {7.4, 42.6}, {7.4, 14.5}, {2.8, 14.5}};
        CCoverage o(kShort, kLong), i(kShort, kLong);
        o.mFill(outer);
        i.mFill(inner);
        std::vector<int> out(static_cast<std::size_t>(kShort * kLong), 0);
        for (int py = 0; py < kLong; ++py)
            for (int px = 0; px < kShort; ++px)
                out[static_cast<std::size_t>(py * kShort + px)] = i.mAt(px, py) >= 0.5f ? 2 : o.mAt(px, py) >= 0.5f ? 1 : 0;
        return out;
    }();
    return parts[static_cast<std::size_t>(y * kShort + x)];
}

// The part at (x, y) of the arrow pointing toward the seat.
int ArrowPart(int seat, int x, int y)
{
    switch (seat) {
    case 0: return UpArrowPart(x, y);
    case 2: return UpArrowPart(kShort - 1 - x, kLong - 1 - y);
    case 1: return UpArrowPart(y, kLong - 1 - x);  // pointing right
    default: return UpArrowPart(kShort - 1 - y, x); // pointing left
    }
}

TSize ArrowSize(int seat)
{
    return seat % 2 == 0 ? TSize{kShort, kLong} : TSize{kLong, kShort};
}

} // namespace

CBitmap TurnArrow(int seat)
{
    const TSize size = ArrowSize(seat);
    CBitmap arrow(size.cx, size.cy, mRGB(0, 0, 0));
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            const int part = ArrowPart(seat, x, y);
            if (part != 0)
                arrow.mSetPixel(x, y, part == 2 ? mRGB(220, 20, 20) : mRGB(255, 230, 0));
        }
    return arrow;
}

CBitmap TurnArrowMask(int seat)
{
    const TSize size = ArrowSize(seat);
    CBitmap mask(size.cx, size.cy, mRGB(255, 255, 255));
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (ArrowPart(seat, x, y) != 0)
                mask.mSetPixel(x, y, mRGB(0, 0, 0));
    return mask;
}
