#pragma once

// Where a small window stands beside what it must not hide: the places
// offered around a rectangle (the trick, a dialog, a hand), the first that
// lies inside the area and covers nothing to keep clear.

#include "platform/Geometry.h"

#include <vector>

namespace CUt {

// The first place at which a window of the size lies inside the area and
// meets none of the rectangles (empty ones are ignored); failing all, of
// the places moved inside the area the one that covers least of them.
TPoint mPlaceClear(TSize own, const TRect& area, const std::vector<TPoint>& places,
                   const std::vector<TRect>& keepClear);
// The places beside a rectangle, a gap away: level with its middle on its
// left and on its right (the right first unless asked otherwise), then
// centred above it and below it.
std::vector<TPoint> mPlacesAround(const TRect& around, TSize own, int gap, bool leftFirst);

} // namespace CUt
