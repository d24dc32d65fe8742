#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

// The decisions of cue bidding: whether to go on showing controls, to bid
// the agreed suit and leave the next cue bid to partner, or to start.

namespace {

bool IsMajor(int suit)
{
    return suit == HEARTS || suit == SPADES;
}

} // namespace

bool CSlamFlowchart::mCheckAlreadyCuebidTest(const CChartContext&)
{
    return m_cuebiddingStarted;
}

bool CSlamFlowchart::mOrvikCheapestCuebidTest(const CChartContext&)
{
    return false;
}

// A control not shown yet in a suit below the agreed suit; else, with the
// trump ace (or the king when the ace is shown or partner has it) to show,
// 4NT or 5NT below it, unless 5NT is the grand slam force.
bool CSlamFlowchart::mCheckContinueCuebiddingTest(const CChartContext&)
{
    const int t = mTrump();
    if (t == NO_SUIT || (IsBid(m_lastBid) && BID_STRAIN(m_lastBid) == t) || m_lowestLegalBid >= BID(6, t))
        return false;
    int v = BID_STRAIN(m_lowestLegalBid);
    if (v == NOTRUMP)
        v = CLUBS;
    if (v == t)
        return false;
    const TCall trumpBid = mLowest(t);
    for (int n = 0; n < 4; ++n) {
        const int x = (v + n) % 4;
        const TCall lowest = mLowest(x);
        if (lowest != 0 && lowest < trumpBid && mHoldsUnshownControl(x))
            return true;
    }
    const TCall notrump = mLowest(NOTRUMP);
    if (notrump >= trumpBid)
        return false;
    if (!mHasAce(t) || mOwnFirst(t) != 0) {
        if (!mHasKing(t))
            return false;
        if (mOwnFirst(t) == 0 && mPartnerFirst(t) != 1)
            return false;
    }
    return !(notrump == BID(5, NOTRUMP) && mSystem().mIsGsfOn());
}

// The agreed suit at the four level, or at the five level when the
// partnership has not many controls open, when the suit above it holds no
// control to show.
bool CSlamFlowchart::mCheckTemporizeTrumpTest(const CChartContext&)
{
    const int t = mTrump();
    if (t == NO_SUIT)
        return false;
    const TCall lowest = mLowest(t);
    if (lowest == 0 || lowest >= BID(6, t))
        return false;
    const int w = t == SPADES ? SPADES : t + 1;
    if (mHoldsUnshownControl(w))
        return false;
    return lowest == BID(4, t) || (lowest == BID(5, t) && mPublicOpenCount() <= 1);
}

int CSlamFlowchart::mUnshownTopCards() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (mOwnFirst(s) != 0)
            continue;
        const int partnerLeast = m_partnerShownLengths[s].m_min;
        if (mOwnSecond(s) == 0 && mHasAce(s) && mHasKing(s) && partnerLeast >= 2)
            count += 2;
        else if (mHasAce(s) && partnerLeast >= 1)
            count += 1;
    }
    return count;
}

// A control to show below six of T, cheaply enough (at most five of T), or
// higher when few controls are open or the hand has more than one top card
// to show. Without an agreed suit there is no cue bid past it.
bool CSlamFlowchart::mCheckStrongCuebidTest(const CChartContext&)
{
    const int t = mTrump();
    if (t == NO_SUIT)
        return false;
    const int open = mOpenCount();
    const int unshown = mUnshownTopCards();
    const bool gsf = mSystem().mIsGsfOn();
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!mHoldsUnshownControl(s))
            continue;
        // The control of T is shown in notrump.
        const TCall lowest = s == t ? mLowest(NOTRUMP) : mLowest(s);
        if (s == t ? (m_lastBid == BID(7, NOTRUMP) || lowest > BID(6, t) || (lowest == BID(5, NOTRUMP) && gsf))
                   : (lowest == 0 || lowest > BID(6, t)))
            continue;
        if (lowest <= BID(5, t) || open < 2 || unshown > 1)
            return true;
    }
    return false;
}

// The first cue bid: an ace in a suit between three and five of T that
// partner can answer below five of T.
bool CSlamFlowchart::mTryCuebidTest(const CChartContext&)
{
    const int t = mTrump();
    if (!mSystem().mIsCuebidsOn() || t == NO_SUIT || mFitLength(t) < 8 || mShownFitLength(t) < 8 ||
        (m_numberOfCalls > 3 && m_callCodeBack4 == MC_ACE_ASK))
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const TCall lowest = mLowest(s);
        if (s == t || lowest < BID(3, t) || lowest >= BID(5, t) || !m_firstRoundControls[s] ||
            !(IsMajor(t) || lowest >= BID(3, NOTRUMP)) || !(m_unbidSuits[s] || m_opponentBidSuits[s]))
            continue;
        if (mFirstCuebidPasses(s))
            return true;
    }
    return false;
}

// Whether the cue bid in s leaves room for the controls the seat must show
// next, by what the hand holds: with one ace it shows it and is done, with
// two (or an ace and a king) the next one must still fit below five of T.
bool CSlamFlowchart::mKeepsRoomFor(int s) const
{
    const int t = mTrump();
    int withAce = 0;
    int withKingOnly = 0;
    int withKing = 0;
    for (TSuit x = CLUBS; x <= SPADES; ++x) {
        withAce += m_firstRoundControls[x] ? 1 : 0;
        withKingOnly += !m_firstRoundControls[x] && m_secondRoundControls[x] ? 1 : 0;
        withKing += m_secondRoundControls[x] ? 1 : 0;
    }
    const TCall five = BID(5, t);
    const TCall lowest = mLowest(s);
    // The strain of the next control: the other suit (notrump for T).
    auto next = [this, t, s](const CFixedLenVecSuit4<bool>& controls) {
        if (controls[t])
            return static_cast<int>(NOTRUMP);
        int found = -1;
        for (TSuit x = CLUBS; x <= SPADES; ++x)
            if (x != t && x != s && controls[x])
                found = x;
        return found;
    };
    auto roomFor = [&](int x, int levels) {
        const TCall bid = mLowest(x);
        return !(bid + 16 * levels < five || (bid + 16 * (levels - 1) < five && lowest < bid));
    };
    if (withAce == 1 && withKingOnly == 0)
        return false;
    if (withAce == 2 && withKingOnly == 0) {
        const int x = next(m_firstRoundControls);
        if (x < 0)
            return true;
        // The strain steps from s up to x, T not counted.
        int steps = 0;
        for (int g = s, n = 0; n < 5 && g != x; ++n) {
            g = (g + 1) % 5;
            if (g != t)
                ++steps;
        }
        return roomFor(x, steps == 3 ? 1 : 2);
    }
    if (withAce == 1 && withKing == 1) {
        const int x = next(m_secondRoundControls);
        return x < 0 || roomFor(x, 2);
    }
    return true;
}

bool CSlamFlowchart::mFirstCuebidPasses(int s) const
{
    const int t = mTrump();
    const TCall four = BID(4, t);
    const TCall five = BID(5, t);
    const TCall lowest = mLowest(s);
    const int total = mOpenCount();
    // The lowest bid that shows the control of a suit: notrump for T.
    auto showing = [this, t](int x) { return x == t ? mLowest(NOTRUMP) : mLowest(x); };

    if (mLowest(NOTRUMP) <= BID(4, NOTRUMP) && mKeepsRoomFor(s)) {
        if (total > 1) {
            for (TSuit x = CLUBS; x <= SPADES; ++x) {
                const TCall bid = showing(x);
                if (mOpenIn(x) > 0 && (bid > five || (bid < lowest && five < bid + 16)))
                    return false;
            }
        }
        if (total > 2) {
            int suitsOpen = 0;
            for (TSuit x = CLUBS; x <= SPADES; ++x)
                suitsOpen += mOpenIn(x) > 0 ? 1 : 0;
            const CFixedLenVecSuit4<bool>& c1 = m_firstRoundControls;
            for (TStrain w = CLUBS; w <= NOTRUMP; ++w) {
                bool marked = false;
                if (w == CLUBS)
                    marked = t != CLUBS && !c1[t] && !c1[CLUBS];
                else if (w == NOTRUMP)
                    marked = t != SPADES && !c1[SPADES] && !c1[t];
                else
                    marked = w != t && w != t + 1 && !c1[w] && !c1[w - 1];
                if (!marked)
                    continue;
                const TCall bid = mLowest(w);
                const bool notPassedOver = bid > four || (bid < lowest && four < bid + 16);
                if (notPassedOver && (suitsOpen > 2 || mOpenIn(w == NOTRUMP ? t : w) > 1))
                    return false;
            }
        }
    }
    if (lowest <= four || total < 2)
        return true;
    // Up from s to the next suit without an ace: a gap the cue bid jumps.
    bool gap = false;
    for (int n = 1; n <= 4; ++n) {
        const int x = (s + n) % 4;
        if (x == CLUBS && !m_firstRoundControls[t]) {
            gap = true;
            break;
        }
        if (x == t)
            break;
        if (!m_firstRoundControls[x]) {
            gap = true;
            break;
        }
    }
    if (!gap)
        return false;
    for (int x = t + 1; x <= SPADES; ++x)
        if (!m_firstRoundControls[x] && total == 2)
            return false;
    return true;
}
