#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

// The answers to partner's asks in constructive auctions: new minor
// forcing, checkback, the Bergen shortness ask, and the rebid after
// partner's 5NT answer to our voluntary five of the agreed suit.

// After 1m - 1M - 1NT - new minor: three-card support (two of the major
// below the middle of our shown HCP, three from it), an unbid four-card
// major, the new minor or our six-card minor without a stopper in the
// fourth suit, else notrump by the HCP. A is partner's major, B our
// opening suit, C the new minor and E the fourth suit; when they are not
// three different suits there is no fourth suit to stop.
TCall CConvrespFlowchart::mNewMinorForcingResponse(const CChartContext&)
{
    const TStrain a = mSuitOf(m_callBack6);
    const TStrain b = mSuitOf(m_callBack8);
    const TStrain c = mSuitOf(m_callBack2);
    const int mid = (m_ownShownHcp.m_min + m_ownShownHcp.m_max + 1) / 2;
    if (a <= SPADES && m_suitLengths[a] >= 3)
        return BID(m_hcp < mid ? 2 : 3, a);
    if (a != HEARTS && b != HEARTS && m_suitLengths[HEARTS] >= 4)
        return FixedCall("2H");
    if (a != SPADES && b != SPADES && m_suitLengths[SPADES] >= 4 && m_hcp >= mid)
        return FixedCall("2S");
    const bool threeSuits = a <= SPADES && b <= SPADES && c <= SPADES && a != b && b != c && a != c;
    if (threeSuits && m_stoppers[6 - a - b - c] < 2) {
        if (m_suitLengths[c] >= 4 && m_hcp >= mid)
            return BID(3, c);
        if (m_suitLengths[b] >= 6)
            return m_lowestLegalBids[b];
    }
    return m_hcp < mid ? FixedCall("2NT") : FixedCall("3NT");
}

// Checkback: three-card support for partner's suit first, then four cards
// in the other major, else 2D.
TCall CConvrespFlowchart::mCheckbackResponse(const CChartContext&)
{
    const TStrain partners = mSuitOf(m_callBack6);
    const TSuit other = partners == HEARTS ? SPADES : HEARTS;
    if (partners <= SPADES && m_suitLengths[partners] >= 3)
        return BID(2, partners);
    if (m_suitLengths[other] >= 4)
        return BID(2, other);
    return FixedCall("2D");
}

// The short suit of our Bergen raise in steps: clubs, diamonds, else the
// third step (a void is not a singleton).
TCall CConvrespFlowchart::mBergenAsk(const CChartContext&)
{
    const bool clubs = m_suitLengths[CLUBS] == 1;
    const bool diamonds = m_suitLengths[DIAMONDS] == 1;
    if (m_callBack2 == FixedCall("3NT"))
        return clubs ? FixedCall("4C") : diamonds ? FixedCall("4D") : FixedCall("4H");
    return clubs ? FixedCall("3NT") : diamonds ? FixedCall("4C") : FixedCall("4D");
}

// Partner showed second-round control of the open suit: six of the agreed
// suit with an honour there, or with a void; else 6NT. With no agreed
// suit or no open suit (none, or a notrump keycard suit): pass.
TCall CConvrespFlowchart::mVoluntaryRebid(const CChartContext&)
{
    const int agreed = m_partnerKeycardSuit;
    const int open = m_uncontrolledSuit;
    if (open > SPADES || agreed > NOTRUMP)
        return PASS;
    const TCall six = BID(6, agreed);
    const TCall cheapest = m_lowestLegalBids[agreed];
    if (m_holdings[open] >= QUEEN && cheapest != 0 && cheapest <= six)
        return six;
    if (m_shortestLength == 0)
        return mLegalOrPass(six);
    return mLegalOrPass(FixedCall("6NT"));
}
