#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

#include <algorithm>

// Our side's continuations after a defence to the opponents' 1NT: the
// Landy bidder's answer to the 3C ask and the advancer after it, DONT and
// Astro in both seats, and Brozel's answers and rebid. TP and HCP below
// are the low ends of the partnership's points and HCP, a fit the low end
// of the partnership's length in a suit.

TSuit CConvrespFlowchart::mLongerMajorByHcp() const
{
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (hearts != spades)
        return hearts > spades ? HEARTS : SPADES;
    return m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES] ? HEARTS : SPADES;
}

TStrain CConvrespFlowchart::mLongestKnownFit() const
{
    TStrain best = NOTRUMP;
    int bestLength = 5;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_partnershipLengths[s].m_min > bestLength) {
            best = s;
            bestLength = m_partnershipLengths[s].m_min;
        }
    }
    return best;
}

int CConvrespFlowchart::mFirstFit(std::initializer_list<TSuit> suits, int length) const
{
    for (TSuit s : suits)
        if (m_partnershipLengths[s].m_min >= length)
            return s;
    return NO_SUIT;
}

// Landy.

// After partner's 3C ask: game in a six-card major, 4C with 5-5 and game
// values, 3NT with the HCP, 3D without a five-card major, else three of
// the longer major.
TCall CConvrespFlowchart::mLandyRebid(const CChartContext&)
{
    const bool game = m_partnershipPoints.m_min >= 26;
    if (game && m_longerMajorLength >= 6)
        return BID(4, mLongerMajorByHcp());
    if (game && m_suitLengths[HEARTS] >= 5 && m_suitLengths[SPADES] >= 5)
        return FixedCall("4C");
    if (m_partnershipHcp.m_min >= 25)
        return FixedCall("3NT");
    if (m_longerMajorLength < 5)
        return FixedCall("3D");
    return BID(3, mLongerMajorByHcp());
}

TCall CConvrespFlowchart::mLandyResponderRebid(const CChartContext&)
{
    return m_lowestLegalBids[mLongerMajorByHcp()];
}

// DONT.

// The advancer: over the one-suited double pass for penalty with 14 HCP,
// bid a good seven-card suit, else relay with 2C; over a two-suiter 2NT
// with 14 HCP, pass with three cards in the suit shown, else the next suit
// (pass or correct); over 2H the longer major.
TCall CConvrespFlowchart::mDONTResponse(const CChartContext&)
{
    const bool strong = m_hcp >= 14;
    switch (m_callBack2) {
    case DOUBLE:
        if (strong)
            return PASS;
        if (m_longestLength >= 7 && m_hcpBySuit[m_longestSuit] >= 5)
            return m_longestSuit == CLUBS ? FixedCall("3C") : BID(2, m_longestSuit);
        return FixedCall("2C");
    case FixedCall("2C"):
        return strong ? FixedCall("2NT") : m_suitLengths[CLUBS] >= 3 ? PASS : FixedCall("2D");
    case FixedCall("2D"):
        return strong ? FixedCall("2NT") : m_suitLengths[DIAMONDS] >= 3 ? PASS : FixedCall("2H");
    case FixedCall("2H"):
        if (strong)
            return FixedCall("2NT");
        return m_suitLengths[SPADES] > m_suitLengths[HEARTS] ? FixedCall("2S") : PASS;
    default:
        return PASS;
    }
}

// The DONT bidder after the advancer's answer: over 2NT the shape and
// strength, after the relay the long suit (three of it with 18 points),
// after pass-or-correct the next suit held.
TCall CConvrespFlowchart::mDONTRebid(const CChartContext&)
{
    switch (m_callBack2) {
    case FixedCall("2NT"):
        if (m_totalPoints >= 13) {
            if (m_callBack4 == FixedCall("2H"))
                return mLongerMajorByHcp() == HEARTS ? FixedCall("3H") : FixedCall("3S");
            if (m_suitLengths[SPADES] >= 4)
                return FixedCall("3S");
            return m_suitLengths[HEARTS] >= 4 ? FixedCall("3H") : FixedCall("3D");
        }
        if (m_callBack4 == FixedCall("2C"))
            return FixedCall("3C");
        return mLongerMajorByHcp() == HEARTS ? FixedCall("3C") : FixedCall("3D");
    case FixedCall("2C"):
        if (m_totalPoints >= 18)
            return BID(3, m_longestSuit);
        return m_longestSuit == CLUBS ? PASS : BID(2, m_longestSuit);
    case FixedCall("2D"):
        if (m_suitLengths[DIAMONDS] >= 4)
            return PASS;
        return m_suitLengths[HEARTS] >= 4 ? FixedCall("2H") : FixedCall("2S");
    case FixedCall("2H"):
        return m_suitLengths[HEARTS] >= 4 ? PASS : FixedCall("2S");
    default:
        return PASS;
    }
}

// The advancer after the minimum answer: game in an eight-card major fit,
// 3NT, game in a seven-card major fit, else the longest known fit of six
// cards or more (pass when it is the strain bid last).
TCall CConvrespFlowchart::mDONTResponderRebid(const CChartContext&)
{
    const bool game = m_partnershipPoints.m_min >= 26;
    if (game && m_partnershipLengths[HEARTS].m_min >= 8)
        return FixedCall("4H");
    if (game && m_partnershipLengths[SPADES].m_min >= 8)
        return FixedCall("4S");
    if (m_partnershipHcp.m_min >= 25)
        return FixedCall("3NT");
    if (game && m_partnershipLengths[HEARTS].m_min >= 7)
        return FixedCall("4H");
    if (game && m_partnershipLengths[SPADES].m_min >= 7)
        return FixedCall("4S");
    const TStrain fit = mLongestKnownFit();
    if (IsBid(m_lastBid) && fit == mStrainOf(m_lastBid))
        return PASS;
    return m_lowestLegalBids[fit];
}

// Astro.

// The advancer: a major fit raised by the points, 3NT, 2NT asking with
// both minors, two of the Astro major with seven together, 2S with six
// spades, else the relay.
TCall CConvrespFlowchart::mAstroResponse(const CChartContext&)
{
    const int fit = mFirstFit({HEARTS, SPADES}, 8);
    if (fit != NO_SUIT && m_partnershipPoints.m_min >= 23)
        return BID(m_partnershipPoints.m_min >= 26 ? 4 : 3, fit);
    if (m_partnershipHcp.m_min >= 25)
        return FixedCall("3NT");
    if (m_hcp >= 11 && m_suitLengths[CLUBS] >= 3 && m_suitLengths[DIAMONDS] >= 3 &&
        (m_callBack2 == FixedCall("2C") || m_suitLengths[HEARTS] >= 3))
        return FixedCall("2NT");
    const TStrain astro = mStrainOf(m_callBack2);
    if (astro + 2 <= SPADES && m_partnershipLengths[astro + 2].m_min >= 7)
        return BID(2, astro + 2);
    if (m_suitLengths[SPADES] >= 6)
        return FixedCall("2S");
    return mStrainOf(m_callBack2) < NOTRUMP ? m_callBack2 + 1 : PASS;
}

// The Astro bidder after the relay: his major with five cards, a pass in
// partner's suit with four or in notrump, else his first four-card suit.
TCall CConvrespFlowchart::mAstroRebid(const CChartContext&)
{
    const TStrain astro = mStrainOf(m_callBack4);
    if (astro + 2 <= SPADES && m_suitLengths[astro + 2] >= 5)
        return m_lowestLegalBids[astro + 2];
    if (IsBid(m_callBack2)) {
        const TStrain partners = mStrainOf(m_callBack2);
        if (partners == NOTRUMP || m_suitLengths[partners] >= 4)
            return PASS;
    }
    for (TSuit s = CLUBS; s <= HEARTS; ++s)
        if (m_suitLengths[s] >= 4)
            return m_lowestLegalBids[s];
    return PASS;
}

// Brozel.

bool CConvrespFlowchart::mBrozelResponseTest(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

TCall CConvrespFlowchart::mBrozelDoubleResponse(const CChartContext&)
{
    return m_hcp < 10 ? FixedCall("2C") : PASS;
}

bool CConvrespFlowchart::mBrozelResponse2Test(const CChartContext&)
{
    return m_callBack2 <= FixedCall("2NT");
}

bool CConvrespFlowchart::mBrozelTwoSuiterResponseTest(const CChartContext&)
{
    const bool minorsForSpades =
        m_callBack2 == FixedCall("2S") && m_suitLengths[CLUBS] >= 3 && m_suitLengths[DIAMONDS] >= 3;
    return m_partnershipPoints.m_min >= 24 && (minorsForSpades || mFirstFit({CLUBS, DIAMONDS, HEARTS, SPADES}, 8) != NO_SUIT);
}

// A major fit at three or four, a minor fit at three, four or five, else
// 2NT.
TCall CConvrespFlowchart::mBrozelTwoSuiterFit(const CChartContext&)
{
    const int points = m_partnershipPoints.m_min;
    const int major = mFirstFit({HEARTS, SPADES}, 8);
    if (major != NO_SUIT)
        return BID(points >= 26 ? 4 : 3, major);
    const int minor = mFirstFit({CLUBS, DIAMONDS}, 8);
    if (minor != NO_SUIT)
        return BID(points >= 28 ? 5 : points >= 26 ? 4 : 3, minor);
    return FixedCall("2NT");
}

// The better of partner's two suits: a pass keeps the suit bid, else the
// other one at the two level; over 2S (spades and a minor) 2NT asks for
// the minor; over 2NT (the minors) the longer minor.
TCall CConvrespFlowchart::mBrozelTwoSuiterPreference(const CChartContext&)
{
    const TCall brozel = m_callBack2;
    if (brozel == FixedCall("2C") || brozel == FixedCall("2D") || brozel == FixedCall("2H")) {
        const TSuit bid = mStrainOf(brozel);
        const TSuit other = brozel == FixedCall("2H") ? SPADES : HEARTS;
        const int bidLength = m_suitLengths[bid];
        const int otherLength = m_suitLengths[other];
        if (bidLength > otherLength || (bidLength == otherLength && m_hcpBySuit[bid] > m_hcpBySuit[other]))
            return PASS;
        return BID(2, other);
    }
    if (brozel == FixedCall("2S")) {
        if (m_suitLengths[SPADES] >= m_suitLengths[CLUBS])
            return PASS;
        return m_suitLengths[SPADES] < m_suitLengths[DIAMONDS] ? FixedCall("2NT") : PASS;
    }
    if (brozel == FixedCall("2NT")) {
        const int clubs = m_suitLengths[CLUBS];
        const int diamonds = m_suitLengths[DIAMONDS];
        if (clubs != diamonds)
            return clubs > diamonds ? FixedCall("3C") : FixedCall("3D");
        return m_hcpBySuit[CLUBS] > m_hcpBySuit[DIAMONDS] ? FixedCall("3C") : FixedCall("3D");
    }
    return PASS;
}

// Partner's three-suiter, short in the suit bid: game in a fit, a
// competitive raise over a bid on the right, else the longest of the other
// suits unless the short suit is five cards longer.
TCall CConvrespFlowchart::mBrozelThreeSuiterResponse(const CChartContext&)
{
    const int points = m_partnershipPoints.m_min;
    const int major = mFirstFit({HEARTS, SPADES}, 8);
    const int minor = mFirstFit({CLUBS, DIAMONDS}, 8);
    if (points >= 26 && major != NO_SUIT)
        return BID(4, major);
    if (points >= 28 && minor != NO_SUIT)
        return BID(5, minor);
    if (m_callBack1 > m_callBack2) {
        // Over their bid: a fit still biddable at the four level in a
        // minor, at the three level in a major.
        auto competitive = [this](std::initializer_list<TSuit> suits, const TCall& highest) {
            for (TSuit s : suits)
                if (m_partnershipLengths[s].m_min >= 8 && m_lowestLegalBids[s] != 0 && m_lowestLegalBids[s] <= highest)
                    return static_cast<int>(s);
            return static_cast<int>(NO_SUIT);
        };
        const int competitiveMinor = competitive({CLUBS, DIAMONDS}, FixedCall("4D"));
        if (points >= 26 && competitiveMinor != NO_SUIT)
            return BID(4, competitiveMinor);
        const int competitiveMajor = competitive({HEARTS, SPADES}, FixedCall("3S"));
        if (points >= 23 && competitiveMajor != NO_SUIT)
            return BID(3, competitiveMajor);
        return PASS;
    }
    const TStrain shortSuit = mStrainOf(m_callBack2);
    int longest = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != shortSuit)
            longest = std::max(longest, m_suitLengths[s]);
    const int shortLength = shortSuit <= SPADES ? m_suitLengths[shortSuit] : 0;
    if (shortLength >= longest + 5)
        return PASS;
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (s != shortSuit && m_suitLengths[s] == longest)
            return m_lowestLegalBids[s];
    return PASS;
}

// After our Brozel call and partner's relay: the long suit after the
// double's 2C (a pass shows clubs), else the longer minor.
TCall CConvrespFlowchart::mBrozelRebid(const CChartContext&)
{
    if (m_callBack2 == FixedCall("2C"))
        return m_longestSuit == CLUBS ? PASS : BID(2, m_longestSuit);
    return m_suitLengths[CLUBS] >= m_suitLengths[DIAMONDS] ? FixedCall("3C") : FixedCall("3D");
}
