#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// The opener's rebid after partner's jump raise of the opening suit: the
// weak jump raise over an overcall, and the answer to Jacoby 2NT (which the
// chain never reaches, since Convresp answers it itself).

// Partner's weak jump raise: pass, game, or compete in the agreed suit.
TCall CConvres2Flowchart::mWeakJumpRaise(const CChartContext&)
{
    const TStrain agreed = BID_STRAIN(m_callBack2);
    const TCall game = m_callBack2 + 16;
    const int length = m_suitLengths[agreed];
    if (IsBid(m_callBack1) && m_callBack1 > FixedCall("1C")) {
        // The right-hand opponent bid over the raise.
        if (length >= 6)
            return mMin(agreed);
        if (m_totalPoints >= 18 && game >= m_lowestLegalBid)
            return game;
        if (m_totalPoints < 18 || BID_STRAIN(m_lastBid) == NOTRUMP)
            return PASS;
        // Too high for game: compete only when short in their suit.
        if (m_suitLengths[BID_STRAIN(m_lastBid)] >= 2)
            return PASS;
        return mMin(agreed);
    }
    if (m_totalPoints >= 18)
        return game;
    if (m_totalPoints >= 16 && length >= 6)
        return game;
    if (length < 7)
        return PASS;
    return game;
}

// Partner's Jacoby 2NT: the minimum, a second five-card suit, a shortness,
// or the strength.
TCall CConvres2Flowchart::mJacoby2NTResponse(const CChartContext&)
{
    const TStrain opened = BID_STRAIN(m_openingBid);
    if (m_totalPoints <= 13)
        return BID(4, opened);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit != opened && m_suitLengths[suit] >= 5)
            return BID(4, suit);
    }
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit != opened && m_suitLengths[suit] <= 1)
            return BID(3, suit);
    }
    return m_totalPoints <= 15 ? FixedCall("3NT") : BID(3, opened);
}
