#pragma once

#include "model/Types.h"

// Builds a call from its level and strain. Only the strain is checked (0..4);
// level 0 gives the codes 0..4 and level 8 the codes 128..132, which some
// callers use as a "no bid reaches it" mark. Throws std::out_of_range "BID".
TCall BID(const int& level, const int& strain);

// The level of a call: 0 for pass, double and redouble, 1..7 for a bid (8 for
// the marks 128..132). Throws std::out_of_range "BID_LEVEL" for any value
// outside 0..132 or whose low four bits exceed 4.
int BID_LEVEL(const TCall& call);

// The strain of a bid. Accepts only 16..132 with low four bits at most 4:
// pass, double and redouble throw std::out_of_range "BID_STRAIN".
TStrain BID_STRAIN(const TCall& call);

// Whether the call is a bid, 1C .. 7NT: not a pass, double or redouble, nor
// the 133 that stands for no call. The strain of a call is taken only after
// this holds.
constexpr bool IsBid(const TCall& call)
{
    return call >= 16 && call <= 116 && (call & 15) <= 4;
}
