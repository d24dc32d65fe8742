/*
 * Works on suits held as 13-bit masks, where a higher bit is a higher rank, so most questions
 * about cards become bit arithmetic. Counting cards and finding the top card read tables built at
 * compile time, one entry per possible holding. The remaining functions step the random generator,
 * compare and remove cards, and count points. Nothing here keeps state between calls: the seed,
 * hand or list to change belongs to the caller.
 */
#include "model/Ut.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kHoldings = 8192;

// At index h: the number of bits set in h.
constexpr std::array<std::uint8_t, kHoldings> kCardsHeld = [] {
    std::array<std::uint8_t, kHoldings> table{};
    // Halving h drops its lowest bit, and that smaller entry is already filled: 13 takes the 2 of
    // entry 6 and adds 1, giving 3.
    for (int h = 1; h < kHoldings; ++h)
        table[h] = static_cast<std::uint8_t>(table[h >> 1] + (h & 1));
    return table;
}();

// At index h: the largest power of two not above h, 0 at index 0.
constexpr std::array<std::int16_t, kHoldings> kHighestCard = [] {
    std::array<std::int16_t, kHoldings> table{};
    // A power of two is its own answer and other values copy their predecessor, so 6 takes 4 from
    // 5, which took it from 4.
    for (int h = 1; h < kHoldings; ++h)
        table[h] = static_cast<std::int16_t>((h & (h - 1)) == 0 ? h : table[h - 1]);
    return table;
}();

} // namespace

namespace CUt {

int mPartnershipOf(const TPlayer& seat) { return seat % 2; }

int mRankIndex(const int& rankBit)
{
    int halvings = 0;
    for (int v = rankBit; v > 1; v >>= 1)
        ++halvings;
    return 12 - halvings;
}

int mCardsHeld(const int& holding)
{
    if (holding < 0 || holding >= kHoldings)
        throw std::out_of_range("CUt::mCardsHeld()");
    return kCardsHeld[holding];
}

int mHighestCard(const int& holding)
{
    if (holding < 0 || holding >= kHoldings)
        throw std::out_of_range("CUt::mHighestCard()");
    return mHighestCardBit(holding);
}

int mHighestCardBit(const int& holding) { return kHighestCard[holding]; }

// Subtracting 1 flips the lowest set bit and the zeros below it: for 12, 12 ^ 11 is 7, and 12 & 7
// leaves 4.
int mLowestCard(const int& holding) { return holding & (holding ^ (holding - 1)); }

int mRanksAtOrAbove(const int& rankBit) { return rankBit == 0 ? WHOLE_SUIT : -rankBit & WHOLE_SUIT; }

int mRanksAbove(const int& rankBit) { return rankBit == 0 ? WHOLE_SUIT : mRanksAtOrAbove(rankBit) & ~rankBit; }

int mRanksBelow(const int& rankBit) { return rankBit == 0 ? 0 : rankBit - 1; }

int mRemoveRankAndShift(const int& holding, const int& rankBit)
{
    // The first mask keeps the ranks above rankBit, the second those below, which move up to close
    // the gap: 4354 without 256 becomes 4096 + (2 << 1) = 4100.
    return (holding & (-2 * rankBit)) | ((holding & (rankBit - 1)) << 1);
}

int mNextCongruential(std::uint32_t& seed)
{
    // Unsigned arithmetic makes the wrap well defined. Old-style deals depend on this exact
    // sequence, so changing a constant would change the cards they give.
    seed = seed * 214013u + 2531011u;
    return static_cast<int>((seed >> 16) & 0x7fffu);
}

bool mBeats(const TCard& card, const TCard& winning, const TStrain& trump)
{
    if (card.suit == winning.suit)
        return card.rank > winning.rank;
    return trump != NOTRUMP && card.suit == trump;
}

bool mRemoveCard(CHand& hand, const TCard& card)
{
    int& holding = hand.m_holdings[card.suit];
    if (!(holding & card.rank))
        return false;
    holding &= ~card.rank;
    --hand.m_lengths[card.suit];
    return true;
}

int mHighCardPoints(const CHand& hand)
{
    int points = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int h = hand.m_holdings[s];
        points += ((h & ACE) ? 4 : 0) + ((h & KING) ? 3 : 0) + ((h & QUEEN) ? 2 : 0) + ((h & JACK) ? 1 : 0);
    }
    return points;
}

void mPushBackUnique(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace CUt
