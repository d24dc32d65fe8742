/*
 * Defines two global chart objects, one for reading calls and one for choosing them, and the
 * auction queries both can draw on, since CSoloFlowchart derives from CSoloSnapshot. The queries
 * only read snapshot state, and the suit and position searches return -1 for no result, so callers
 * must test for it before indexing.
 */
#include "flowcharts/Solo/Solo.h"

#include "model/Call.h"

// The chart's two registered halves.
class CSoloInterpChart final : public CFlowchartInterpChart<CSoloSnapshot> {};
class CSoloComputeChart final : public CFlowchartComputeChart<CSoloFlowchart> {};

CSoloInterpChart gSoloInterpChart;
CSoloComputeChart gSoloComputeChart;

// Partner's calls stand two seats on from the seat's own: positions
// numberOfCalls + 2 mod 4, then every fourth.
bool CSoloSnapshot::mApplies(const CChartContext&)
{
    // After five calls the seat is position 1 and partner position 3, the start given by (5 + 2) %
    // 4. If partner has not called, the loop never runs and the chart applies.
    for (int i = (m_numberOfCalls + 2) % 4; i < m_numberOfCalls; i += 4)
        if (m_auction[i] != PASS)
            return false;
    return true;
}

int CSoloSnapshot::mUnbidCount() const
{
    int count = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s))
            ++count;
    return count;
}

TSuit CSoloSnapshot::mLowestUnbidSuit() const
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (mIsUnbid(s))
            return s;
    return -1;
}

int CSoloSnapshot::mTakeoutDoublePoints() const
{
    const TSuit first = mLowestUnbidSuit();
    if (first < 0)
        return -1;
    constexpr int kPointsByLevel[] = {11, 15, 20};
    // With hearts the lowest unbid suit and 2S the lowest legal bid, 2H is too low but 3H is
    // legal, giving 15. The scan starts at two, so a possible one-level answer also costs 11.
    for (int level = 2; level <= 4; ++level)
        if (BID(level, first) >= m_lowestLegalBid)
            return kPointsByLevel[level - 2];
    return -1;
}

TSuit CSoloSnapshot::mHighestUnbidSuit() const
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (mIsUnbid(s))
            return s;
    return -1;
}

int CSoloSnapshot::mFirstOwnCallPosition() const
{
    for (int i = mFirstOwnPosition(); i < m_numberOfCalls; i += 4)
        if (m_auction[i] != PASS)
            return i;
    return -1;
}

bool CSoloSnapshot::mOpponentsFlannery() const
{
    const TCall twoDiamonds = BID(2, DIAMONDS);
    if (m_openingBid != twoDiamonds || m_opener == m_seat || m_opener == m_partner)
        return false;
    if (!mTheirSystem().mIsFlannery())
        return false;
    if (m_lastBid != BID(2, HEARTS) && m_lastBid != BID(2, SPADES))
        return false;
    // The answer sits two positions after 2D, so an overcall in between does not count.
    for (int i = 0; i + 2 < m_numberOfCalls; ++i) {
        const TCall answer = m_auction[i + 2];
        if (m_auction[i] == twoDiamonds && (answer == BID(2, HEARTS) || answer == BID(2, SPADES)))
            return true;
    }
    return false;
}

int CSoloSnapshot::mLeftShownLength(const TSuit& suit) const
{
    return m_shownMeanings[m_leftOpponent].m_lengthRanges[suit].m_min;
}

int CSoloSnapshot::mRightShownLength(const TSuit& suit) const
{
    return m_shownMeanings[m_rightOpponent].m_lengthRanges[suit].m_min;
}
