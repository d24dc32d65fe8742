#pragma once

// Static utilities on seats, holdings, hands and cards, and their plain
// texts (for traces, diagnostics and hand descriptions; the texts the user
// sees come from the string table). Other parts of the engine add their own
// utilities to this namespace in their own headers.

#include "model/Card.h"
#include "model/Hand.h"
#include "model/Types.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CDeal;

namespace CUt {

// seat % 2 with the sign of the seat: 0 North-South, 1 East-West.
int mPartnershipOf(const TPlayer& seat);
// 12 minus log2 of the rank bit: ace 0, ten 4, deuce 12 (12 for 1 or less).
int mRankIndex(const int& rankBit);

// The number of cards in a holding; throws std::out_of_range
// "CUt::mCardsHeld()" outside 0..8191.
int mCardsHeld(const int& holding);
// The highest rank bit of a holding, 0 for a void; throws std::out_of_range
// "CUt::mHighestCard()" outside 0..8191.
int mHighestCard(const int& holding);
// The highest-card table itself: the largest power of two not above the
// index (0 for 0). The caller guarantees 0..8191.
int mHighestCardBit(const int& holding);
// The lowest rank bit, 0 for a void.
int mLowestCard(const int& holding);
// The mask of the rank and every higher one; 8191 for 0.
int mRanksAtOrAbove(const int& rankBit);
// The mask of every higher rank; 8191 for 0.
int mRanksAbove(const int& rankBit);
// The mask of every lower rank; 0 for 0.
int mRanksBelow(const int& rankBit);
// The holding with that rank taken out and every lower card moved up one.
int mRemoveRankAndShift(const int& holding, const int& rankBit);
// The card beats the one winning the trick so far: a higher card of the
// same suit, or a trump (the strain's suit; none at notrump) over a card of
// another suit.
bool mBeats(const TCard& card, const TCard& winning, const TStrain& trump);
// Takes the card out of the hand (its bit and one from the suit's length);
// false, and no change, when the hand does not hold it.
bool mRemoveCard(CHand& hand, const TCard& card);
// 4-3-2-1 high-card points of a hand.
int mHighCardPoints(const CHand& hand);
// One step of the engine's linear congruential generator: the seed becomes
// seed * 214013 + 2531011 (modulo 2^32), and bits 16 to 30 of the new seed
// are the value, 0..32767. The random calls, the random card play and the
// old-style deal numbers all draw this way, each from its own seed.
int mNextCongruential(std::uint32_t& seed);
// Appends the value unless the list has it already.
void mPushBackUnique(std::vector<int>& list, int value);

// "C", "D", "H", "S", "NT"; "?" outside 0..4.
std::string mSuitText(int strain);
// The text of the highest rank of the bits ("A" .. "10" .. "2"); "?" outside
// 1..4096.
std::string mRankText(int rankBit);

// The ranks from the ace down with no separator (AKJ10, Q92); nothing for a
// void.
std::ostream& mWriteHolding(std::ostream& out, const int& holding);
// "North", "East", "South", "West"; seat 4 throws the per-seat vector's
// error.
std::ostream& mWriteSeat(std::ostream& out, const TPlayer& seat);
// Rank then suit: AS, 10H.
std::ostream& mWriteCard(std::ostream& out, const TCard& card);
// One line per suit from spades down: "S: AK3" or "S: -" for a void.
std::ostream& mWriteHand(std::ostream& out, const CHand& hand);
// "S: AK3; H: -; D: ...; C: ...; " on one line.
std::ostream& mWriteHandOnOneLine(std::ostream& out, const CHand& hand);
// Every card as rank, suit and a space; spades first, low cards first.
std::ostream& mWriteHandCards(std::ostream& out, const CHand& hand);
// The deal diagram: North on top, West and East side by side, South below.
std::ostream& mWriteDeal(std::ostream& out, const CDeal& deal);

} // namespace CUt
