#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

#include <algorithm>

// The decisions of a known contract, the grand slam force, the voluntary
// five-major bid and the control ask.

namespace {

bool IsMajor(int suit)
{
    return suit == HEARTS || suit == SPADES;
}

} // namespace

// The partnership's tricks: the trumps, a trick or two in each short suit
// and in each suit the hands cover, the long fits counted in full.
void CSlamFlowchart::mEstimateTricks(bool forGrandSlamForce)
{
    const int t = mTrump();
    const TRange& partnerTrumps = m_partnerShownLengths[t];
    // Short of the trump queen the trumps count only with ten of them:
    // without, no count reaches a grand slam.
    if (forGrandSlamForce || mHasQueen(t) || mPartnerMeaning().m_trumpQueen == 1 || mFitLength(t) >= 10)
        m_trickEstimate = std::max(mLength(t), partnerTrumps.m_min);
    else
        m_trickEstimate = -50;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const TRange& partner = m_partnerShownLengths[s];
        const int l = mLength(s);
        if (s == t)
            continue;
        if (partner.m_min < 2 || l < 2) {
            if (l == 0)
                continue;
            m_trickEstimate += 1;
            if (mHasKing(s) || (l <= 1 && mPartnerFirst(s) == 1 && mLength(t) <= partnerTrumps.m_min) ||
                ((mPartnerSecond(s) == 1 || partner.m_max <= 1) &&
                 (partner.m_min >= 2 || mLength(t) >= partnerTrumps.m_min)))
                m_trickEstimate += 1;
        } else if (mFitLength(s) >= 8 && (m_secondRoundControls[s] || mPartnerSecond(s) == 1)) {
            m_trickEstimate += mHasQueen(s) || mFitLength(s) >= 10 ? std::max(l, partner.m_min) : 2;
        } else {
            m_trickEstimate += 1 + (m_secondRoundControls[s] || mPartnerSecond(s) == 1 ? 1 : 0);
        }
    }
}

// The final contract is known: the opponents can cash two tricks, or the
// controls are all there and the tricks count to thirteen.
bool CSlamFlowchart::mUndoubledTest(const CChartContext&)
{
    const int t = mTrump();
    if (t == NO_SUIT || mFitLength(t) < 8)
        return false;
    const int gaps = mGapCount();
    if (gaps >= 2 || (gaps == 1 && m_lastBid > BID(5, t)))
        return true;
    const int open = mOpenCount();
    if (open == 1 && gaps == 1)
        return true;
    if (open != 0 || (!m_secondRoundControls[t] && mPartnerSecond(t) != 1))
        return false;
    mEstimateTricks(false);
    if (m_trickEstimate >= 13)
        return true;
    if (mPartnershipPoints() > 36 && mAllCovered() && m_lowestLegalBid == BID(6, t))
        return true;
    return m_playingTricksX2 + 2 * mPartnerAcesCount() >= 26;
}

// 5NT asks partner to bid seven with two of the top three trumps: the
// seat holds one of them (or the two a minor grand slam can spare), every
// other control is there, and thirteen tricks stand with them.
bool CSlamFlowchart::mCheckGrandSlamForceTest(const CChartContext&)
{
    const int t = mTrump();
    if (!mSystem().mIsGsfOn() || m_callCodeBack2 == MC_MINOR_SUIT_STAYMAN_ANSWER || t == NO_SUIT ||
        mFitLength(t) <= 7)
        return false;
    const int topHonours = m_holdings[t] & (kAce | kKing | kQueen);
    if (topHonours == 0 || topHonours == (kAce | kKing | kQueen))
        return false;
    if (t == CLUBS && (topHonours == (kAce | kKing) || topHonours == (kAce | kQueen) || topHonours == (kKing | kQueen)))
        return false;
    if (t == DIAMONDS && topHonours == (kAce | kKing))
        return false;
    const TCall notrump = mLowest(NOTRUMP);
    if (notrump == 0 || notrump > BID(5, NOTRUMP) || mOwnEarlierCall(MC_ACE_ASK))
        return false;
    if (mGapIn(t) > 0)
        return false;
    if (mOpenCount() != mOpenIn(t))
        return false;
    mEstimateTricks(true);
    if (m_trickEstimate >= 13)
        return true;
    bool secondRoundGap = false;
    int partnerAces = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == t)
            continue;
        if (!m_secondRoundControls[s] && mPartnerSecond(s) == -1)
            secondRoundGap = true;
        if (mPartnerFirst(s) == 1 && !mHasAce(s) && m_partnerShownLengths[s].m_max >= 1)
            ++partnerAces;
    }
    if (mPartnershipPoints() < 37 || secondRoundGap)
        return m_playingTricksX2 + 2 * (partnerAces + (mHasAce(t) ? 0 : 1)) > 25;
    return true;
}

// Five of the agreed major asks for the control of the one open suit when
// every other suit's first-round control is known.
bool CSlamFlowchart::mCheckVoluntaryFiveMajorTest(const CChartContext&)
{
    if (!mSystem().mIsVoluntaryOn())
        return false;
    const int u = m_uncontrolledSuit;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != u && !m_firstRoundControls[s] && mPartnerFirst(s) != 1)
            return false;
    if (u == NO_SUIT || m_firstRoundControls[u] || m_secondRoundControls[u] || mPartnerFirst(u) == 1 ||
        mPartnerSecond(u) == 1 || (mPartnerFirst(u) == -1 && mPartnerSecond(u) == -1))
        return false;
    const int t = mTrump();
    if (t == NO_SUIT || mFitLength(t) <= 7 || !IsMajor(t))
        return false;
    const TCall lowest = mLowest(t);
    if (lowest != 0 && lowest <= BID(4, t))
        return true;
    return m_lastBid == BID(4, t) && !m_cuebiddingStarted;
}

// A control asking bid in the one suit nobody has bid and no hand has said
// anything of, the only suit that lacks a control, with the opponents
// silent.
bool CSlamFlowchart::mCheckControlAskTest(const CChartContext&)
{
    if (!mSystem().mIsCabOn() || !m_opponentsPassedThroughout)
        return false;
    int count = 0;
    int x = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if ((!m_firstRoundControls[s] && mPartnerFirst(s) != 1) ||
            (!m_secondRoundControls[s] && mPartnerSecond(s) != 1)) {
            ++count;
            x = s;
        }
    }
    if (count != 1)
        return false;
    if (!m_unbidSuits[x] || m_ownShownLengths[x].m_min > 2 || mPartnerFirst(x) != 0 || mPartnerSecond(x) != 0)
        return false;
    if (x == SPADES && m_fitSuit == CLUBS && mPartnershipPoints() < 38)
        return false;
    const TCall lowest = mLowest(x);
    if (lowest == 0)
        return false;
    if (m_callCodeBack2 == MC_OPENING_BID && (m_callBack2 == BID(4, HEARTS) || m_callBack2 == BID(4, SPADES)))
        return lowest <= BID(5, x);
    return lowest < BID(5, x);
}
