#pragma once

// What the double-dummy searches of a table answer for the player to move
// (CTableSupervisor::mQuickSearch, mElaborateSearch, mFullSearch, in
// analysis/TableSearches.cpp): one card with the further tricks it brings,
// every card that brings the most, or the further tricks of every card the
// player may play.

#include "model/FixedLenVec.h"
#include "model/Hand.h"

struct TCardResult {
    int m_Suit = 5;   // 5: no card
    int m_Rank = 0;   // the rank bit, 0 for no card
    int m_Tricks = 0; // the further tricks of the player's side
};

// A set of cards as a hand (holdings and lengths by suit) and the number of
// further tricks each of them brings.
struct TCardsAndTricks {
    CHand m_Cards;
    int m_Tricks = 0;
};

// One entry per legal card, clubs first and each suit from its lowest card
// up; entries past the last card are (5, 0, 0).
using TCardResults = CFixedLenVec13<TCardResult>;
