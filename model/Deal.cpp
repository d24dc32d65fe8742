/*
 * Holds the four hands of a deal, changes them card by card or by turning the table, and judges
 * the result. Each hand keeps its holdings as rank bits and its suit lengths as separate counts,
 * and both must change together. The validity test compares the two, while the shape test relies
 * on the lengths alone.
 */
#include "model/Deal.h"

#include "model/Ut.h"

// Takes the lengths as given without counting; mIsValid tells whether they agree with the
// holdings.
CDeal::CDeal(const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& holdings,
             const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& lengths)
{
    for (TPlayer p = NORTH; p <= WEST; ++p) {
        m_hands[p].m_holdings = holdings[p];
        m_hands[p].m_lengths = lengths[p];
    }
}

void CDeal::mClearHand(TPlayer seat) { m_hands[seat] = CHand{}; }

void CDeal::mSetHand(TPlayer seat, const CHand& hand) { m_hands[seat] = hand; }

CHand CDeal::mGetHand(TPlayer seat) const { return m_hands[seat]; }

const CHand& CDeal::mHand(TPlayer seat) const { return m_hands[seat]; }

// Returns false and changes nothing when this seat already has the card. The other seats are not
// looked at, so a card held twice shows up only in the validity test.
bool CDeal::mAddCard(TPlayer seat, const TCard& card)
{
    CHand& hand = m_hands[seat];
    int& holding = hand.m_holdings[card.suit];
    if (holding & card.rank)
        return false;
    holding |= card.rank;
    ++hand.m_lengths[card.suit];
    return true;
}

bool CDeal::mRemoveCard(TPlayer seat, const TCard& card) { return CUt::mRemoveCard(m_hands[seat], card); }

void CDeal::mRotate(int n)
{
    // Keeps the turn within 0 to 3 for negative values too: -1 becomes 3.
    const int r = n & 3;
    if (r == 0)
        return;
    // The copy is needed because each seat is overwritten while its old hand is still to be passed
    // on. With r = 1 East gets North's hand and North gets West's.
    const CFixedLenVecPlayer4<CHand> before = m_hands;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        m_hands[p] = before[(p - r + 4) % 4];
}

namespace {

// Bits of the 13 ranks counted one by one, as the stored lengths are meant
// to count them.
int mBitsOfRanks(int holding)
{
    int count = 0;
    for (int bit = ACE; bit >= 1; bit >>= 1)
        if (holding & bit)
            ++count;
    return count;
}

} // namespace

bool CDeal::mIsValid() const
{
    return mIsValidForSeats(CFixedLenVecPlayer4<bool>(true));
}

// Tests that lengths match holdings, that no two chosen seats share a card and that each has 13;
// seats not chosen are ignored.
bool CDeal::mIsValidForSeats(const CFixedLenVecPlayer4<bool>& seats) const
{
    const bool allSeats = seats[NORTH] && seats[EAST] && seats[SOUTH] && seats[WEST];

    for (TPlayer p = NORTH; p <= WEST; ++p) {
        if (!seats[p])
            continue;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (mBitsOfRanks(m_hands[p].m_holdings[s]) != m_hands[p].m_lengths[s])
                return false;
    }

    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        int seen = 0;
        for (TPlayer p = NORTH; p <= WEST; ++p) {
            if (!seats[p])
                continue;
            const int holding = m_hands[p].m_holdings[s];
            if (seen & holding)
                return false;
            seen |= holding;
        }
        // Only a whole table must make up every suit.
        if (allSeats && seen != WHOLE_SUIT)
            return false;
    }

    for (TPlayer p = NORTH; p <= WEST; ++p) {
        if (!seats[p])
            continue;
        const CFixedLenVecSuit4<int>& len = m_hands[p].m_lengths;
        if (len[CLUBS] + len[DIAMONDS] + len[HEARTS] + len[SPADES] != 13)
            return false;
    }
    return true;
}

namespace {

// One side's hands against the limits: no suit of 6 or more cards nor a fit
// of 9 or more, nor a major fit of 8 or more; the strong side also may not
// hold a singleton or void.
bool mSideWithinLimits(const CHand& a, const CHand& b, bool noShortSuits)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int la = a.m_lengths[s];
        const int lb = b.m_lengths[s];
        if (noShortSuits && (la <= 1 || lb <= 1))
            return false;
        if (la >= 6 || lb >= 6)
            return false;
        if (la + lb >= 9)
            return false;
        if ((s == HEARTS || s == SPADES) && la + lb >= 8)
            return false;
    }
    return true;
}

} // namespace

bool CDeal::mIsShapeWithinLimits() const
{
    const int ns = CUt::mHighCardPoints(m_hands[NORTH]) + CUt::mHighCardPoints(m_hands[SOUTH]);
    const int ew = CUt::mHighCardPoints(m_hands[EAST]) + CUt::mHighCardPoints(m_hands[WEST]);
    // A tie makes North and South the strong side.
    const TPartnership strong = ns >= ew ? NORTH_SOUTH : EAST_WEST;
    const TPartnership weak = 1 - strong;

    // Partners sit two seats apart, so the side's number is also its first seat: 0 with 2, or 1
    // with 3.
    if (!mSideWithinLimits(m_hands[strong], m_hands[strong + 2], true))
        return false;
    const int weakPoints = strong == NORTH_SOUTH ? ew : ns;
    // A weak side with 15 points may have any shape; from 16 on it must keep the limits too,
    // though short suits stay allowed.
    if (weakPoints < 16)
        return true;
    return mSideWithinLimits(m_hands[weak], m_hands[weak + 2], false);
}
