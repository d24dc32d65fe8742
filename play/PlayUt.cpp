#include "play/PlayUt.h"

#include <bit>

namespace {

// The n-th card met when the holding is taken apart one card at a time,
// from the top or from the bottom as Next picks.
template <int (*Next)(const int&)>
int NthCard(int n, int holding)
{
    if (n <= 0)
        return 0;
    int rest = holding & WHOLE_SUIT;
    for (int i = 1; rest != 0; ++i) {
        const int card = Next(rest);
        if (i == n)
            return card;
        rest &= ~card;
    }
    return 0;
}

} // namespace

namespace CUt {

int mNthHighestCard(int n, int holding) { return NthCard<mHighestCardBit>(n, holding); }

int mNthLowestCard(int n, int holding) { return NthCard<mLowestCard>(n, holding); }

int mTopSequenceLength(int holding)
{
    int length = 0;
    for (int card = mHighestCardBit(holding & WHOLE_SUIT); card != 0 && (holding & card); card >>= 1)
        ++length;
    return length;
}

int mRanksAtOrBelow(int rankBit) { return rankBit | (rankBit - 1); }

int mRankNumber(int rankBit) { return 12 - mRankIndex(rankBit); }

int mToRelativeRanks(int holding, int gone)
{
    // Taking the gone ranks out from the lowest up leaves every higher gone
    // rank where it was, so each removal shifts exactly the cards below it.
    int rest = gone & WHOLE_SUIT;
    int relative = holding & WHOLE_SUIT;
    while (rest != 0) {
        const int card = mLowestCard(rest);
        relative = mRemoveRankAndShift(relative, card);
        rest &= ~card;
    }
    return relative;
}

TCard mNthCardFromClubs(int n, const CHand& hand)
{
    TSuit suit = CLUBS;
    while (n >= hand.m_lengths[suit]) {
        n -= hand.m_lengths[suit];
        ++suit;
    }
    return TCard{suit, mNthLowestCard(n + 1, hand.m_holdings[suit])};
}

int mConformCard(int card, int allowed, int holding)
{
    if (allowed == 0 || card == 0 || (allowed & ~holding) != 0 || (allowed & card) != 0)
        return card;
    const int highest = mHighestCardBit(allowed);
    const int lowest = mLowestCard(allowed);
    if (std::has_single_bit(static_cast<unsigned>(allowed)) || card > highest)
        return highest;
    if (card < lowest)
        return lowest;
    const int between = mRanksAbove(card) & mRanksBelow(highest);
    return (holding & between) == between ? highest : lowest;
}

} // namespace CUt
