#pragma once

// Card helpers of the play rules, on 13-bit holdings (deuce 1 .. ace 4096).
// They join the model's CUt utilities (model/Ut.h) in the same namespace.

#include "model/Ut.h"

// Rank bits by their letters, for the holding masks of the play rules.
namespace rankbits {
inline constexpr int A = ACE;
inline constexpr int K = KING;
inline constexpr int Q = QUEEN;
inline constexpr int J = JACK;
inline constexpr int T = TEN;
inline constexpr int N9 = 0x80;
inline constexpr int E8 = 0x40;
} // namespace rankbits

namespace CUt {

// The n-th highest card of the holding (1 = the highest); 0 when n is not
// positive or the holding has fewer than n cards.
int mNthHighestCard(int n, int holding);
// The n-th lowest card of the holding (1 = the lowest); 0 when n is not
// positive or the holding has fewer than n cards.
int mNthLowestCard(int n, int holding);
// The number of cards in the unbroken run from the highest card down:
// AKQ5 gives 3, K2 gives 1, a void 0.
int mTopSequenceLength(int holding);
// The rank and every rank below it: bit | (bit - 1) (16 gives the five
// lowest ranks, 31).
int mRanksAtOrBelow(int rankBit);
// 0 for the deuce up to 12 for the ace.
int mRankNumber(int rankBit);
// The holding in relative ranks: every card moves up one place for each
// gone card above it, so the highest card still out sits at the ace. With
// nothing gone the holding is unchanged; a gone rank that the holding also
// has is dropped.
int mToRelativeRanks(int holding, int gone);
// The card at place n (0 first) when the hand's cards are counted from the
// clubs up, the lowest card of each suit first: the random lead and the
// random card pick their card this way. n must be below the hand's number
// of cards; past the spades the suit vector throws its out_of_range error.
TCard mNthCardFromClubs(int n, const CHand& hand);
// Brings the rules' card of a holding into line with the cards the
// partnership's carding allows (a mask within the holding): the card stands
// when it is allowed, or when the mask is empty or names a card the holding
// lacks. Otherwise the only allowed card; the highest or the lowest allowed
// card when the card ranks above or below them all; and between two, the
// higher one when every card between the card and it is the holding's own
// (they are equals), else the lower one.
int mConformCard(int card, int allowed, int holding);

} // namespace CUt
