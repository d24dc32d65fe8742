#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

// The notrump bidder answers partner's Stayman: the classic answers
// (hearts first, else diamonds), Extended Stayman's two-step answers over
// 2C, the French systems' notrump with both majors; over interference only
// a major that can still be shown at the level of the ask; and Forum D's
// answers when our notrump was an overcall.

// Forum D's answers after our notrump overcall hold whether or not the
// right-hand opponent called over the Stayman bid.
bool CConvrespFlowchart::mStayman1Test(const CChartContext&)
{
    return m_callBack1 != PASS || mIsForumDOvercallStayman();
}

bool CConvrespFlowchart::mStayman2Test(const CChartContext&)
{
    return mIsForumDOvercallStayman();
}

// The answers to Stayman after our notrump overcall in Forum D. The fixed
// bids (3D, 4H, 2NT, 3NT) are not checked against the auction: over a
// higher intervening bid the critic passes instead.
TCall CConvrespFlowchart::mStaymanForumDOvercall(const CChartContext&)
{
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (m_openingBid == FixedCall("1D") && spades >= 4 && hearts >= 4)
        return FixedCall("3D");
    const TRange shown = m_ownShownHcp;
    if (hearts >= 4 && m_unbidSuits[HEARTS]) {
        const TCall cheapest = m_lowestLegalBids[HEARTS];
        if (cheapest != FixedCall("3H"))
            return cheapest;
        // At the three level the minimum stays low, the rest bid game.
        if (m_hcp == shown.m_min || (m_hcp == shown.m_min + 1 && m_shortestLength == 3))
            return FixedCall("3H");
        return FixedCall("4H");
    }
    if (spades >= 4 && m_unbidSuits[SPADES])
        return m_lowestLegalBids[SPADES];
    if (m_hcp == shown.m_min)
        return FixedCall("2NT");
    if (m_hcp == shown.m_max)
        return FixedCall("3NT");
    const bool stopped = m_stoppers[BID_STRAIN(m_openingBid)] >= 2;
    return !stopped || m_shortestLength == 3 ? FixedCall("2NT") : FixedCall("3NT");
}

// Over a double or a bid: a major only at the level of the ask (two steps
// above it for hearts, three for spades, four for notrump).
TCall CConvrespFlowchart::mStayman2a(const CChartContext&)
{
    const bool hearts = m_suitLengths[HEARTS] >= 4;
    const bool spades = m_suitLengths[SPADES] >= 4;
    if (mIsFrenchSystem() && hearts && spades && m_lowestLegalBids[NOTRUMP] == m_callBack2 + 4)
        return m_lowestLegalBids[NOTRUMP];
    if (hearts && m_lowestLegalBids[HEARTS] == m_callBack2 + 2)
        return m_lowestLegalBids[HEARTS];
    if (spades && m_lowestLegalBids[SPADES] == m_callBack2 + 3)
        return m_lowestLegalBids[SPADES];
    return PASS;
}

bool CConvrespFlowchart::mStayman3Test(const CChartContext&)
{
    return mSystem().mIsExtendedStayman() && m_callBack2 == FixedCall("2C");
}

// Minimum below N + 2 total points.
TCall CConvrespFlowchart::mExtendedStayman(const CChartContext&)
{
    const bool hearts = m_suitLengths[HEARTS] >= 4;
    const bool spades = m_suitLengths[SPADES] >= 4;
    const int level = m_totalPoints < mNotrumpLow() + 2 ? 2 : 3;
    if (hearts && spades)
        return BID(level, DIAMONDS);
    if (hearts)
        return BID(level, HEARTS);
    if (spades)
        return BID(level, SPADES);
    return level == 2 ? FixedCall("2NT") : FixedCall("3C");
}

TCall CConvrespFlowchart::mOldStayman3(const CChartContext&)
{
    const bool hearts = m_suitLengths[HEARTS] >= 4;
    const bool spades = m_suitLengths[SPADES] >= 4;
    if (mIsFrenchSystem() && hearts && spades)
        return m_lowestLegalBids[NOTRUMP];
    if (hearts)
        return m_lowestLegalBids[HEARTS];
    if (spades)
        return m_lowestLegalBids[SPADES];
    return m_lowestLegalBids[DIAMONDS];
}
