/*
 * Finds a spot for a window from a list of places in order of preference. mPlacesAround makes such
 * a list around a rectangle; mPlaceClear tries it in order and, when none fits, weighs the same
 * places by how much they would cover.
 */
#include "display/WindowPlacement.h"

#include <algorithm>

namespace CUt {

TPoint mPlaceClear(TSize own, const TRect& area, const std::vector<TPoint>& places,
                   const std::vector<TRect>& keepClear)
{
    auto fits = [&](TPoint at) {
        const TRect placed = TRect::mFromSize(at.x, at.y, own.cx, own.cy);
        // Touching the edge of the area still counts as inside.
        if (placed.left < area.left || placed.right > area.right || placed.top < area.top ||
            placed.bottom > area.bottom)
            return false;
        return std::all_of(keepClear.begin(), keepClear.end(), [&placed](const TRect& other) {
            return other.mIsEmpty() || placed.mIntersect(other).mIsEmpty();
        });
    };
    for (const TPoint& at : places)
        if (fits(at))
            return at;
    // No place is clear: each moved inside the area, the one that covers
    // least of what is to stay clear (the first of equals).
    auto inside = [&](TPoint at) {
        // The outer max wins when the window is larger than the area, so its left and top edges
        // stay visible: area 0 to 100 and width 120 give x = 0, not -20.
        at.x = std::max(area.left, std::min(at.x, area.right - own.cx));
        at.y = std::max(area.top, std::min(at.y, area.bottom - own.cy));
        return at;
    };
    auto covered = [&](TPoint at) {
        const TRect placed = TRect::mFromSize(at.x, at.y, own.cx, own.cy);
        long long sum = 0;
        for (const TRect& other : keepClear) {
            const TRect common = placed.mIntersect(other);
            // Areas are summed per rectangle, so a spot under two of them counts twice.
            sum += common.mIsEmpty() ? 0 : static_cast<long long>(common.mWidth()) * common.mHeight();
        }
        return sum;
    };
    // Without any places the area's top left corner is the answer.
    TPoint best = inside(places.empty() ? TPoint{area.left, area.top} : places.front());
    for (const TPoint& place : places) {
        const TPoint at = inside(place);
        if (covered(at) < covered(best))
            best = at;
    }
    return best;
}

std::vector<TPoint> mPlacesAround(const TRect& around, TSize own, int gap, bool leftFirst)
{
    const int middleY = around.top + (around.mHeight() - own.cy) / 2;
    const int middleX = around.left + (around.mWidth() - own.cx) / 2;
    const TPoint left{around.left - gap - own.cx, middleY};
    const TPoint right{around.right + gap, middleY};
    return {leftFirst ? left : right, leftFirst ? right : left, {middleX, around.top - gap - own.cy},
            {middleX, around.bottom + gap}};
}

} // namespace CUt
