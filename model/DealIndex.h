#pragma once

// The machinery under new-style deal numbers, kept apart from CDeal so that
// the tests can reach each step on its own.
//
// Every complete deal has an index in the standard order: the list of all
// deals ordered by which seat holds each card, card 0 first (the clubs from
// the ace down, then the diamonds, hearts and spades; North < East < South <
// West). A deal's number is not its index plus one: four passes of a
// scramble lie between them, so that consecutive numbers give unrelated
// deals.

#include "model/Deal.h"
#include "model/VectorOfDigits.h"

#include <array>

namespace dealindex {

// The 33 prime factors of the number of deals (52! / 13!^4), with
// repetition, in ascending order. They are the radices of the mixed-radix
// form the scramble works on; their product is the number of deals.
inline constexpr std::array<int, 33> kRadices{
    2, 2, 2, 2, 2, 2, 2, 2, 2,  //
    3, 3, 3,                    //
    5, 5, 5, 5,                 //
    7, 7, 7, 7,                 //
    17, 17, 17,                 //
    19, 19,                     //
    23, 23,                     //
    29, 31, 37, 41, 43, 47};

// The shift the scramble adds to each mixed-radix coefficient. The values
// are arbitrary, each below its radix and not 0 so that every position
// moves, but they are fixed for good: changing any of them renumbers every
// deal, and numbers saved, printed or exchanged before would name other
// deals.
inline constexpr std::array<int, 33> kScrambleShifts{
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    2, 1, 2,                    //
    3, 1, 4, 2,                 //
    5, 2, 6, 3,                 //
    11, 4, 13,                  //
    7, 15,                      //
    9, 20,                      //
    17, 12, 25, 8, 30, 19};

// 53644737765488792839237440000, the number of deals.
const CVectorOfDigits& mDealCount();

// The deal at an index of the standard order (0 <= index < the number of
// deals). Throws std::out_of_range "CDeal::CDeal()" for an index beyond.
CDeal mDealOfIndex(const CVectorOfDigits& index);
// The index of a complete, valid deal. Throws std::out_of_range
// "CDealIndex::CDealIndex()" when no seat holds a card.
CVectorOfDigits mIndexOfDeal(const CDeal& deal);

// Number - 1 to index, and back; exact inverses of each other on
// 0 <= x < the number of deals.
void mScrambleForDealing(CVectorOfDigits& x);
void mScrambleForNumbering(CVectorOfDigits& x);

} // namespace dealindex
