#pragma once

// The value types every other part of the program rests on. They are plain
// ints on purpose: deal files, flowcharts and the table all share these
// encodings, and stepping them with ++ and -- never wraps (West + 1 is 4,
// nobody; clubs - 1 is -1), which the loops over seats and suits rely on.

// A seat: 0 North, 1 East, 2 South, 3 West, 4 nobody.
using TPlayer = int;
// A side: 0 North-South, 1 East-West (a seat's parity).
using TPartnership = int;
// A suit: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
using TSuit = int;
// A strain: the four suits and 4 for notrump.
using TStrain = int;
// A call: pass 0, double 1, redouble 2, a bid 16 * level + strain
// (one club 16, one notrump 20, seven notrump 116).
using TCall = int;

inline constexpr TPlayer NORTH = 0;
inline constexpr TPlayer EAST = 1;
inline constexpr TPlayer SOUTH = 2;
inline constexpr TPlayer WEST = 3;
inline constexpr TPlayer NOBODY = 4;

inline constexpr TPartnership NORTH_SOUTH = 0;
inline constexpr TPartnership EAST_WEST = 1;

inline constexpr TSuit CLUBS = 0;
inline constexpr TSuit DIAMONDS = 1;
inline constexpr TSuit HEARTS = 2;
inline constexpr TSuit SPADES = 3;
inline constexpr TStrain NOTRUMP = 4;

inline constexpr TCall PASS = 0;
inline constexpr TCall DOUBLE = 1;
inline constexpr TCall REDOUBLE = 2;
// Where a getter has no call to give.
inline constexpr TCall NO_CALL = 133;

// The longest legal auction: the fixed length of every per-call vector.
inline constexpr int MAX_CALLS = 319;

// Rank bits of a 13-bit holding: deuce 1 up to ace 4096; 8191 is the suit.
inline constexpr int ACE = 4096;
inline constexpr int KING = 2048;
inline constexpr int QUEEN = 1024;
inline constexpr int JACK = 512;
inline constexpr int TEN = 256;
inline constexpr int NINE = 128;
inline constexpr int WHOLE_SUIT = 8191;
