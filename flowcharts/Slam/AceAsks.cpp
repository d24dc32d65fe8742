#include "flowcharts/Slam/Slam.h"

#include "bidding/MeaningCodes.h"

#include <algorithm>

// The decisions of the hand-over, the doubled contract, Gerber and
// Blackwood.

bool CSlamFlowchart::mRootNodeTest(const CChartContext&)
{
    const int c2 = m_callCodeBack2;
    return c2 == MC_GRAND_SLAM_FORCE || c2 == MC_VOLUNTARY_FIVE_MAJOR || c2 == MC_VOLUNTARY_ANSWER ||
           c2 == MC_CONTROL_ASK || m_callCodeBack4 == MC_GRAND_SLAM_FORCE;
}

// The opponents have doubled our suit contract and we have an eight-card
// fit there: play it.
bool CSlamFlowchart::mOldRootTest(const CChartContext&)
{
    if (!IsBid(m_lastBid) || BID_STRAIN(m_lastBid) == NOTRUMP)
        return false;
    return m_redoubleLegal && mFitLength(BID_STRAIN(m_lastBid)) >= 8;
}

bool CSlamFlowchart::mUseGerberTest(const CChartContext&)
{
    return m_callCodeBack4 == MC_STAYMAN || m_callCodeBack4 == MC_GERBER;
}

bool CSlamFlowchart::mGerberYetTest(const CChartContext&)
{
    return mOwnEarlierCall(MC_GERBER);
}

bool CSlamFlowchart::mAllAcesKnown() const
{
    const TRange partner = mPartnerAces();
    const bool known = !(partner.m_min == 0 && partner.m_max == 4);
    return mAces() == 4 || (known && mAces() + partner.m_min == 4);
}

bool CSlamFlowchart::mGerberUsedTest(const CChartContext&)
{
    return mAllAcesKnown();
}

bool CSlamFlowchart::mGerberAllAcesTest(const CChartContext&)
{
    return m_playingTricksX2 + 2 * mPartnerAces().m_min >= 26 || mPartnershipPoints() > 36;
}

bool CSlamFlowchart::mGerberForKingsTest(const CChartContext&)
{
    return mOwnEarlierCall(MC_GERBER, BID(5, CLUBS));
}

bool CSlamFlowchart::mKingsKnownTest(const CChartContext&)
{
    const int kings = mKings() + mPartnerKings().m_min;
    return m_playingTricksX2 + 2 * mPartnerAces().m_min >= 26 || kings == 4 || kings == 8;
}

bool CSlamFlowchart::mAceMissingTest(const CChartContext&)
{
    return mAces() == 3 || mAces() + mPartnerAces().m_min == 3;
}

bool CSlamFlowchart::mGerberUnusedTest(const CChartContext&)
{
    return m_lowestLegalBid > BID(4, CLUBS);
}

bool CSlamFlowchart::mOrvikCheckBlackwoodYetTest(const CChartContext&)
{
    return false;
}

bool CSlamFlowchart::mBlackwoodYetTest(const CChartContext&)
{
    return mOwnEarlierCall(MC_ACE_ASK);
}

bool CSlamFlowchart::mSomeBlackwoodUsedTest(const CChartContext&)
{
    return mIsKeycardBlackwood();
}

// All key cards together (four aces and the trump king, or the four aces
// without a trump suit), or one missing that partner's HCP cannot hold.
bool CSlamFlowchart::mRKCBlackwoodUsedTest(const CChartContext&)
{
    const TRange& keycards = mPartnerMeaning().m_keycardCount;
    if (keycards.m_min == 0 && keycards.m_max == 6)
        return false;
    const int k = mOwnKeycards();
    const int total = k + keycards.m_min;
    const int partnerHcp = m_partnerShownHcp.m_max;
    if (mTrump() != NO_SUIT)
        return total == 5 || total == 8 || (total == 2 && partnerHcp + 4 * k >= 7);
    return total == 4 || total == 7 || (total == 1 && partnerHcp + 4 * k >= 3);
}

bool CSlamFlowchart::mKeycardMissingTest(const CChartContext&)
{
    const CMeaning& partner = mPartnerMeaning();
    const int k = mOwnKeycards();
    const int total = k + partner.m_keycardCount.m_min;
    const int partnerHcp = m_partnerShownHcp.m_max;
    if (mTrump() == NO_SUIT)
        return total == 3 || total == 6 || (total == 0 && partnerHcp + 4 * k >= 3);
    return total == 4 || total == 7 ||
           (total == 1 && partnerHcp + 4 * k >= 3 && partner.m_keycardCount.m_max != 6);
}

// The losers of the suits other than the skipped one (none when it is
// NO_SUIT): a doubleton without the king one, a longer suit up to two, less
// one for the king and one more for the king and queen.
int CSlamFlowchart::mLosersOutside(int skippedSuit) const
{
    int losers = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == skippedSuit || mLength(s) <= 1)
            continue;
        if (mLength(s) == 2) {
            losers += mHasKing(s) ? 0 : 1;
            continue;
        }
        const int suitLosers = std::min(3, std::max(mLength(s), m_partnerShownLengths[s].m_max)) - 1 -
                               (mHasKing(s) ? 1 : 0) - (mHasKing(s) && mHasQueen(s) ? 1 : 0);
        losers += std::max(0, suitLosers);
    }
    return losers;
}

// Thirteen tricks by the playing tricks and partner's aces or key cards, by
// the judge, or by a count of the losers outside the fit.
bool CSlamFlowchart::mEnoughForGrand(int partnerAcesOrKeycards) const
{
    return m_playingTricksX2 + 2 * partnerAcesOrKeycards >= 24;
}

bool CSlamFlowchart::mAllKeycardsTest(const CChartContext& context)
{
    const int t = mTrump();
    const int f = m_fitSuit;
    // Partner's five of the agreed major said the trump queen is missing.
    if (t != NO_SUIT && f == t && !mHasQueen(f) &&
        (m_callBack2 == BID(5, HEARTS) || (m_callBack2 == DOUBLE && m_callBack3 == BID(5, HEARTS))) &&
        mFitLength(f) < 10)
        return false;
    if (mEnoughForGrand(mPartnerMeaning().m_keycardCount.m_min))
        return true;
    const int strain = f == NO_SUIT ? NOTRUMP : f;
    const TPlayer declarer = mDeclarer(strain);
    const TCall grand = BID(7, strain);
    if (mJudgeCalls(context, {{grand, declarer, 0, 0}, {BID(6, strain), declarer, 0, 0}}) == grand)
        return true;
    return mLosersOutside(f) <= 1 || mPartnershipPoints() > 34;
}

bool CSlamFlowchart::mAllAcesTest(const CChartContext& context)
{
    if (mEnoughForGrand(mPartnerAces().m_min))
        return true;
    const int strain = m_fitSuit == NO_SUIT ? NOTRUMP : m_fitSuit;
    const TPlayer declarer = mDeclarer(strain);
    const TCall grand = BID(7, strain);
    if (mJudgeCalls(context, {{grand, declarer, 0, 0}, {BID(6, strain), declarer, 0, 0}}) == grand)
        return true;
    return mLosersOutside(NO_SUIT) <= 1 || mPartnershipPoints() > 34;
}

bool CSlamFlowchart::mRKCBlackwoodForKingsTest(const CChartContext&)
{
    return mOwnEarlierCall(MC_ACE_ASK, BID(5, NOTRUMP)) || mOwnEarlierCall(MC_KING_ASK, BID(5, NOTRUMP));
}

bool CSlamFlowchart::mRKCKingsKnownTest(const CChartContext&)
{
    const int kings = mKings() + mPartnerKings().m_min;
    return m_playingTricksX2 + 2 * mPartnerMeaning().m_keycardCount.m_min >= 26 || kings == 4 || kings == 8;
}

bool CSlamFlowchart::m5NTBiddableTest(const CChartContext&)
{
    return m_lowestLegalBid > BID(5, NOTRUMP);
}

bool CSlamFlowchart::mBlackwoodUsedTest(const CChartContext&)
{
    return mAllAcesKnown();
}

bool CSlamFlowchart::mBlackwoodForKingsTest(const CChartContext&)
{
    return mOwnEarlierCall(MC_ACE_ASK, BID(5, NOTRUMP));
}

bool CSlamFlowchart::mBlackwoodUnusedTest(const CChartContext&)
{
    return m_lowestLegalBid > BID(4, NOTRUMP);
}

// 4NT with 32 points together, or with the aces (key cards) partner's
// points leave room for: with few aces partner must hold the rest.
bool CSlamFlowchart::mCheckTrumpSuitTest(const CChartContext&)
{
    if (mPartnershipPoints() >= 32)
        return true;
    const int p = m_partnerShownPoints.m_min;
    const int f = m_fitSuit;
    if (mIsKeycardBlackwood()) {
        const int k = mOwnKeycards();
        if (f == CLUBS)
            return !((k <= 1 && p <= 15) || (k == 2 && p <= 10));
        if (f == DIAMONDS)
            return !(k <= 1 && p <= 15);
        if (f == HEARTS)
            return !((k == 0 && p <= 15) || (k == 1 && p <= 10) || (k == 1 && !mHasQueen(HEARTS) && p <= 15));
        return !((k == 0 && p <= 15) || (k == 1 && p <= 10));
    }
    const int a = mAces();
    if (f == CLUBS)
        return !((a == 0 && p <= 15) || (a == 1 && p <= 10));
    return !(a == 0 && p <= 15);
}
