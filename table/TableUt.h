#pragma once

#include "model/Hand.h"

namespace CUt {

// The total points the table deals by and chooses the best hand by:
// high-card points plus, per suit, 3 for a void, 2 for a singleton (1 for a
// singleton king, queen or jack), 1 for a doubleton below the jack or
// holding the king or ace; a doubleton headed by the queen or jack and longer
// suits add nothing.
int mTotalPoints(const CHand& hand);

} // namespace CUt
