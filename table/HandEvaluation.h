#pragma once

// The evaluation of the hand of the seat to act that the table hands out
// (for the hand evaluation window and the evaluated-points constraints of
// the practice): the bidding engine's own evaluation record, with the five
// per-suit vectors (high-card, distribution and bidding points, quick and
// playing tricks times two) and the six totals. It is a value and copies
// deeply.
#include "bidding/HandEvaluation.h"
