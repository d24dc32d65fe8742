#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// The opener's answer to partner's cue bid of the overcalled suit: Western
// (asking for a stopper) and Eastern (showing one), and the cue bidder's
// choice after the opener cue-bids again. Notrump shows the stopper and the
// strength; otherwise the opener names a four-card suit or rebids its own.

// Notrump by strength: 6NT from 20 HCP, 4NT with 18-19, 3NT with 15-17
// while 2NT is still free (else the cue suit again, one level higher), and
// the cheapest notrump below that.
TCall CConvres2Flowchart::mNotrumpByStrength() const
{
    if (m_hcp >= 20)
        return FixedCall("6NT");
    if (m_hcp >= 18)
        return FixedCall("4NT");
    if (m_hcp >= 15)
        return m_lowestLegalBid <= FixedCall("2NT") ? FixedCall("3NT") : m_callBack2 + 16;
    return mMin(NOTRUMP);
}

// Without a stopper, or without the shape for notrump: an unbid four-card
// major, then (when nobody has bid over the cue bid and the own suit is not
// long) an unbid four-card minor, else the own suit again.
TCall CConvres2Flowchart::mSuitWithoutStopper() const
{
    for (const TSuit major : {HEARTS, SPADES}) {
        if (m_unbidSuits[major] && m_suitLengths[major] >= 4 && mMin(major) <= FixedCall("4H"))
            return mMin(major);
    }
    if (IsBid(m_callBack1))
        return PASS;
    const TStrain own = BID_STRAIN(m_callBack4);
    if (m_suitLengths[own] < 6) {
        for (const TSuit minor : {CLUBS, DIAMONDS}) {
            if (m_unbidSuits[minor] && m_suitLengths[minor] >= 4)
                return mMin(minor);
        }
    }
    return mMin(own);
}

// A Western cue bid asks for a full stopper in the cue suit.
bool CConvres2Flowchart::mWesternCueTest(const CChartContext&)
{
    return m_stoppers[BID_STRAIN(m_callBack2)] >= 2;
}

// Shape for notrump after a Western cue bid.
bool CConvres2Flowchart::mWesternCueStopperTest(const CChartContext&)
{
    if (m_longestLength >= 7)
        return false;
    if (m_longerMajorLength == 6) {
        if (m_shortestLength < 2 || mMin(m_longerMajor) < FixedCall("3NT"))
            return false;
    }
    if (m_shortestLength == 0)
        return false;
    if (m_shortestLength >= 2)
        return true;
    if (m_hcpBySuit[m_shortestSuit] >= 2)
        return true;
    if (m_longestLength == 5 && m_suitLengths[BID_STRAIN(m_callBack2)] < 4)
        return true;
    return m_longestLength == 4;
}

// Shape for notrump after an Eastern cue bid.
bool CConvres2Flowchart::mEasternCueTest(const CChartContext&)
{
    if (m_longestLength > 6 || m_longerMajorLength > 5 || m_shortestLength == 0)
        return false;
    if (m_shortestLength == 1 && (m_longerMajorLength >= 5 || m_hcpBySuit[m_shortestSuit] < 2))
        return false;
    return true;
}

TCall CConvres2Flowchart::mWesternCueStopperBalanced(const CChartContext&)
{
    return mNotrumpByStrength();
}

TCall CConvres2Flowchart::mEasternCueBalanced(const CChartContext&)
{
    return mNotrumpByStrength();
}

// The stopper without the shape: the long suit, or a four-card unbid suit.
TCall CConvres2Flowchart::mWesternCueStopperUnbalanced(const CChartContext&)
{
    const TSuit l = m_longestSuit;
    if (mMin(l) > BID(4, l) && (l == HEARTS || l == SPADES))
        return PASS;
    if (mMin(l) > BID(5, l))
        return PASS;
    if (m_longestLength >= 6)
        return m_totalPoints >= 19 ? BID(6, l) : mMin(l);
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return mMin(s);
    }
    return mMin(l);
}

TCall CConvres2Flowchart::mWesternCueNoStopper(const CChartContext&)
{
    return mSuitWithoutStopper();
}

TCall CConvres2Flowchart::mEasternCueUnbalanced(const CChartContext&)
{
    return mSuitWithoutStopper();
}

// Partner cue-bid again: 4NT or 6NT, judged, else by the HCP.
TCall CConvres2Flowchart::mEastWestRecue(const CChartContext& context)
{
    const TPlayer declarer = mOwnDeclarer(NOTRUMP);
    const TCall judged =
        mJudgeCalls(context, {{FixedCall("4NT"), declarer, 0, 0}, {FixedCall("6NT"), declarer, 0, 0}}, NO_CALL);
    if (judged != NO_CALL)
        return judged;
    return m_hcp < 16 ? FixedCall("4NT") : FixedCall("6NT");
}
