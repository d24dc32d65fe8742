// Deal numbers of both styles: dealing from a number and numbering a deal.

#include "model/DealNumber.h"

#include "model/Deal.h"
#include "model/DealIndex.h"
#include "model/Ut.h"

#include <cstdint>

namespace {

// One step of the old-style generator: draws the card at a random position
// of the pile (clubs first, low cards first in each suit) and takes it out.
// The arithmetic wraps at 32 bits, as the numbers were first dealt.
TCard mDrawFromPile(std::uint32_t& seed, CHand& pile, int& remaining)
{
    int k = CUt::mNextCongruential(seed) % remaining;
    TSuit suit = CLUBS;
    // Runs past spades (and throws) only when remaining counts more cards
    // than the pile holds, i.e. when stored lengths disagree with holdings.
    while (k >= pile.m_lengths[suit]) {
        k -= pile.m_lengths[suit];
        ++suit;
    }
    int rank = 1;
    for (;; rank <<= 1) {
        if (pile.m_holdings[suit] & rank) {
            if (k == 0)
                break;
            --k;
        }
    }
    pile.m_holdings[suit] &= ~rank;
    --pile.m_lengths[suit];
    --remaining;
    return TCard{suit, rank};
}

} // namespace

// Dealing from nothing and completing an empty deal draw the same cards.
CDeal::CDeal(const int& oldStyleNumber) { mCompleteFromOldNumber(oldStyleNumber); }

void CDeal::mCompleteFromOldNumber(int oldStyleNumber)
{
    std::uint32_t seed = static_cast<std::uint32_t>(oldStyleNumber) + 32u;
    int remaining = 52;
    CHand pile;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        pile.m_holdings[s] = WHOLE_SUIT;
    CFixedLenVecPlayer4<int> cards;
    for (TPlayer p = NORTH; p <= WEST; ++p) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            pile.m_holdings[s] &= ~m_hands[p].m_holdings[s];
            remaining -= m_hands[p].m_lengths[s];
            cards[p] += m_hands[p].m_lengths[s];
        }
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        pile.m_lengths[s] = CUt::mCardsHeld(pile.m_holdings[s]);

    // Dealt into a copy, so that a broken partial deal that makes a draw
    // throw is left as it was.
    CFixedLenVecPlayer4<CHand> hands = m_hands;
    for (TPlayer p = NORTH; p <= SOUTH; ++p) {
        // remaining runs out before a seat is full only when the seats
        // already hold too many cards; then there is nothing left to draw.
        for (; cards[p] <= 12 && remaining > 0; ++cards[p]) {
            const TCard card = mDrawFromPile(seed, pile, remaining);
            hands[p].m_holdings[card.suit] |= card.rank;
            ++hands[p].m_lengths[card.suit];
        }
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        hands[WEST].m_holdings[s] |= pile.m_holdings[s];
        hands[WEST].m_lengths[s] += pile.m_lengths[s];
    }
    m_hands = hands;
}

namespace {

CDeal mDealOfNewNumber(const CVectorOfDigits& number)
{
    CVectorOfDigits x; // number 0 is dealt as number 1
    if (number.mIsNonZero()) {
        x = number;
        x.mSubtract(CVectorOfDigits(1));
    }
    dealindex::mScrambleForDealing(x);
    return dealindex::mDealOfIndex(x);
}

} // namespace

CDeal::CDeal(const CVectorOfDigits& newStyleNumber) : CDeal(mDealOfNewNumber(newStyleNumber)) {}

void CDeal::mComputeNewDealNumber(CVectorOfDigits& number) const
{
    if (!mIsValid()) {
        number = CVectorOfDigits();
        return;
    }
    CVectorOfDigits x = dealindex::mIndexOfDeal(*this);
    dealindex::mScrambleForNumbering(x);
    x.mAdd(1);
    number = x;
}

bool CDeal::mIsValidNewDealNumber(const CVectorOfDigits& number)
{
    return number.mIsNonZero() && !(dealindex::mDealCount() < number);
}

std::array<std::string, 6> mDealNumberGroups(const CVectorOfDigits& number)
{
    std::string digits = number.mToString();
    if (digits.size() < 29)
        digits.insert(0, 29 - digits.size(), '0');
    const std::size_t first = digits.size() - 25;
    std::array<std::string, 6> groups;
    groups[0] = digits.substr(0, first);
    for (int g = 1; g < 6; ++g)
        groups[g] = digits.substr(first + 5 * (g - 1), 5);
    return groups;
}

std::string mDealNumberDisplayText(const CVectorOfDigits& number)
{
    const std::array<std::string, 6> g = mDealNumberGroups(number);
    return "N" + g[0] + "-" + g[1] + "-" + g[2] + "-" + g[3] + "-" + g[4] + "-" + g[5];
}
