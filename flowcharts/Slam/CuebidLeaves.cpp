#include "flowcharts/Slam/Slam.h"

// The leaves of the asks and the cue bids.

namespace {

bool IsMajor(int suit)
{
    return suit == HEARTS || suit == SPADES;
}

} // namespace

// Five of the one suit that lacks a control in both hands.
TCall CSlamFlowchart::mControlAsk(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if ((!m_firstRoundControls[s] && mPartnerFirst(s) != 1) || (!m_secondRoundControls[s] && mPartnerSecond(s) != 1))
            return BID(5, s);
    return PASS;
}

TCall CSlamFlowchart::mVoluntaryFiveMajor(const CChartContext&)
{
    return mTrumpBid(5);
}

TCall CSlamFlowchart::mTemporizeTrump(const CChartContext&)
{
    return mLowest(mTrump() == NO_SUIT ? NOTRUMP : mTrump());
}

// The cheapest ace between three and five of T, from the cheapest strain
// up; none: the agreed suit.
TCall CSlamFlowchart::mInitialCheapestCuebid(const CChartContext&)
{
    const int t = mTrump();
    int v = BID_STRAIN(m_lowestLegalBid);
    if (v == NOTRUMP)
        v = CLUBS;
    if (v == t)
        v = (v + 1) % 4;
    for (int n = 0; n < 4; ++n) {
        const int x = (v + n) % 4;
        const TCall lowest = mLowest(x);
        if (x != t && lowest >= BID(3, t) && lowest < BID(5, t) && m_firstRoundControls[x] &&
            (IsMajor(t) || lowest >= BID(3, NOTRUMP)) && (m_unbidSuits[x] || m_opponentBidSuits[x]))
            return lowest;
    }
    return IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == t ? PASS : mLowest(t);
}

// A trump control the seat has not shown yet (the ace, or the king where
// the ace is known): shown in notrump, unless 5NT is the grand slam force;
// or first the club ace, when partner has shown a trump control and the
// hand has more to show than partner can bid past. NO_CALL when there is
// no such cue bid. (Passing over notrump denies the trump control, so the
// king is shown there as the ace is.)
TCall CSlamFlowchart::mTrumpControlCuebid(bool withLowerDenials) const
{
    const int t = mTrump();
    if (!mHoldsUnshownControl(t))
        return NO_CALL;
    const TCall notrump = mLowest(NOTRUMP);
    if (mPartnerFirst(t) == 1 && BID(4, t) < notrump && t != CLUBS && mOpenCount() > 1 &&
        m_firstRoundControls[CLUBS] && mOwnFirst(CLUBS) == 0) {
        if (mHasKing(CLUBS))
            return mLowest(CLUBS);
        int e = 1;
        for (int s = t + 1; s <= SPADES; ++s)
            e += mWorthControl(s) ? 1 : 0;
        if (withLowerDenials)
            for (int s = DIAMONDS; s <= t; ++s)
                e += mPartnerFirst(s) == -1 && !m_firstRoundControls[s] ? 1 : 0;
        if (e > 1)
            return mLowest(CLUBS);
    }
    if (notrump == BID(5, NOTRUMP) && mSystem().mIsGsfOn())
        return NO_CALL;
    return notrump;
}

// The next control the seat has not shown, from the cheapest strain up; a
// cheap cue bid may give way to the one above it when the hand is worth
// more.
TCall CSlamFlowchart::mCheapestCuebid(const CChartContext&)
{
    const int t = mTrump();
    int v = BID_STRAIN(m_lowestLegalBid);
    if (v == NOTRUMP) {
        const TCall call = mTrumpControlCuebid(true);
        if (call != NO_CALL)
            return call;
        v = CLUBS;
    }
    for (int n = 0; n < 4; ++n) {
        const int x = (v + n) % 4;
        if (x != t && mHoldsUnshownControl(x))
            return mCuebidIn(x);
        if (x == SPADES) {
            const TCall call = mTrumpControlCuebid(false);
            if (call != NO_CALL)
                return call;
        }
    }
    return IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == t ? PASS : mLowest(t);
}

TCall CSlamFlowchart::mCuebidIn(int x) const
{
    const int t = mTrump();
    const int open = mOpenCount();
    const TCall four = BID(4, t);
    if (x == SPADES) {
        if ((mOwnFirst(SPADES) == 0 && mPartnerFirst(SPADES) != 1) || open < 2 || mLowest(SPADES) <= four ||
            !m_firstRoundControls[t] || mOwnFirst(t) != 0)
            return mLowest(SPADES);
        int e = 1 + (mHasKing(t) ? 1 : 0);
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s > t && mWorthControl(s))
                ++e;
            if (s < t && mPartnerFirst(s) == -1 && !m_firstRoundControls[s])
                ++e;
        }
        const bool gsfWaits = mLowest(NOTRUMP) == BID(5, NOTRUMP) && mSystem().mIsGsfOn();
        return e < 2 || gsfWaits ? mLowest(SPADES) : mLowest(NOTRUMP);
    }
    const int next = x + 1;
    if ((mOwnFirst(x) == 0 && mPartnerFirst(x) != 1) || mLowest(x) <= four || open < 2 || next == t ||
        !m_firstRoundControls[next] || mOwnFirst(next) != 0)
        return mLowest(x);
    int e = 1 + (mHasKing(next) ? 1 : 0);
    // Strains past T up to the cue suit, then past the next suit up to T;
    // notrump stands for T.
    for (int g = (t + 1) % 5, n = 0; g != x && n < 5; g = (g + 1) % 5, ++n)
        e += mWorthControl(g == NOTRUMP ? t : g) ? 1 : 0;
    for (int g = (next + 1) % 5, n = 0; g != t && n < 5; g = (g + 1) % 5, ++n) {
        const int suit = g == NOTRUMP ? t : g;
        e += mPartnerFirst(suit) == -1 && !m_firstRoundControls[suit] ? 1 : 0;
    }
    return e < 2 ? mLowest(x) : mLowest(next);
}
