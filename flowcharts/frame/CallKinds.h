#pragma once

// What the charts ask of a call word: whether it is a bid, in which strain,
// at which level. Two notions of "a bid" are needed. The trees compare call
// codes as numbers, so a bid is any code of 16 or more, and the code 133 of
// a call that the auction does not reach counts as one (IsBid). Where a
// strain or level is taken, only a real bid 1C..7NT will do (IsRealBid and
// the helpers after it), so a missing call never reaches BID_STRAIN.

#include "model/Types.h"

// A code of 16 or more: a bid, or 133 for a call the auction does not reach.
constexpr bool IsBid(TCall call)
{
    return call >= 16;
}

// A bid from 1C to 7NT.
constexpr bool IsRealBid(TCall call)
{
    return call >= 16 && call <= 116 && (call & 15) <= NOTRUMP;
}

// A bid in clubs, diamonds, hearts or spades.
constexpr bool IsSuitBid(TCall call)
{
    return IsRealBid(call) && (call & 15) < NOTRUMP;
}

constexpr bool IsNotrumpBid(TCall call)
{
    return IsRealBid(call) && (call & 15) == NOTRUMP;
}

// A bid in that strain.
constexpr bool IsBidIn(TCall call, TStrain strain)
{
    return IsRealBid(call) && (call & 15) == strain;
}

// The level of a real bid; 0 for anything else.
constexpr int LevelOf(TCall call)
{
    return IsRealBid(call) ? call >> 4 : 0;
}

// The strain of a real bid; 5 (no strain) for anything else.
constexpr TStrain StrainOf(TCall call)
{
    return IsRealBid(call) ? call & 15 : 5;
}

constexpr bool IsMajor(TSuit suit)
{
    return suit == HEARTS || suit == SPADES;
}

constexpr bool IsMinor(TSuit suit)
{
    return suit == CLUBS || suit == DIAMONDS;
}
