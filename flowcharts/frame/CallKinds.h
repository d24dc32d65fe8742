#pragma once

// What the charts ask of a call word beside IsBid (model/Call.h): in which
// strain and at which level a bid is, taken only from a real bid 1C..7NT, so
// that Pass, Double, Redouble and the 133 of a call the auction does not
// reach never get to BID_STRAIN.

#include "model/Call.h"
#include "model/Types.h"

// A bid in clubs, diamonds, hearts or spades.
constexpr bool IsSuitBid(TCall call)
{
    return IsBid(call) && (call & 15) < NOTRUMP;
}

constexpr bool IsNotrumpBid(TCall call)
{
    return IsBid(call) && (call & 15) == NOTRUMP;
}

// A bid in that strain.
constexpr bool IsBidIn(TCall call, TStrain strain)
{
    return IsBid(call) && (call & 15) == strain;
}

// The level of a real bid; 0 for anything else.
constexpr int LevelOf(TCall call)
{
    return IsBid(call) ? call >> 4 : 0;
}

// The strain of a real bid; 5 (no strain) for anything else.
constexpr TStrain StrainOf(TCall call)
{
    return IsBid(call) ? call & 15 : 5;
}

constexpr bool IsMajor(TSuit suit)
{
    return suit == HEARTS || suit == SPADES;
}

constexpr bool IsMinor(TSuit suit)
{
    return suit == CLUBS || suit == DIAMONDS;
}

// The bids by name, for the charts' tests and leaves.
inline constexpr TCall ONE_CLUB = 16;
inline constexpr TCall ONE_DIAMOND = 17;
inline constexpr TCall ONE_HEART = 18;
inline constexpr TCall ONE_SPADE = 19;
inline constexpr TCall ONE_NOTRUMP = 20;
inline constexpr TCall TWO_CLUBS = 32;
inline constexpr TCall TWO_DIAMONDS = 33;
inline constexpr TCall TWO_HEARTS = 34;
inline constexpr TCall TWO_SPADES = 35;
inline constexpr TCall TWO_NOTRUMP = 36;
inline constexpr TCall THREE_CLUBS = 48;
inline constexpr TCall THREE_DIAMONDS = 49;
inline constexpr TCall THREE_HEARTS = 50;
inline constexpr TCall THREE_SPADES = 51;
inline constexpr TCall THREE_NOTRUMP = 52;
inline constexpr TCall FOUR_CLUBS = 64;
inline constexpr TCall FOUR_DIAMONDS = 65;
inline constexpr TCall FOUR_HEARTS = 66;
inline constexpr TCall FOUR_SPADES = 67;
inline constexpr TCall FOUR_NOTRUMP = 68;
inline constexpr TCall FIVE_CLUBS = 80;
inline constexpr TCall FIVE_DIAMONDS = 81;
inline constexpr TCall FIVE_HEARTS = 82;
inline constexpr TCall FIVE_SPADES = 83;
inline constexpr TCall FIVE_NOTRUMP = 84;
inline constexpr TCall SIX_CLUBS = 96;
inline constexpr TCall SIX_DIAMONDS = 97;
inline constexpr TCall SIX_HEARTS = 98;
inline constexpr TCall SIX_SPADES = 99;
inline constexpr TCall SIX_NOTRUMP = 100;
inline constexpr TCall SEVEN_CLUBS = 112;
inline constexpr TCall SEVEN_DIAMONDS = 113;
inline constexpr TCall SEVEN_HEARTS = 114;
inline constexpr TCall SEVEN_SPADES = 115;
inline constexpr TCall SEVEN_NOTRUMP = 116;
