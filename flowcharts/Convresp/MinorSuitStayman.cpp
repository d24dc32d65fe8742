#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

// Minor-suit Stayman over our 1NT: the opener's answer to 2S (or 3S), the
// asker's rebid after it (or the slam chart's choice with slam values and
// a minor fit), and the opener's choice of minor after responder's 3C.
// And the advancer's answer to partner's Landy 2C over the opponents' 1NT.
// TP and P are the low ends of the partnership's points and HCP.

namespace {

// A result below the cheapest legal bid becomes a pass.
TCall LegalOrPass(const TCall& call, const TCall& lowestLegalBid)
{
    return call >= lowestLegalBid ? call : PASS;
}

} // namespace

bool CConvrespFlowchart::mPrefersDiamonds() const
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    return diamonds > clubs || (diamonds == clubs && m_hcpBySuit[DIAMONDS] > m_hcpBySuit[CLUBS]);
}

TCall CConvrespFlowchart::mMinorStaymanNotrump() const
{
    const int hcp = m_partnershipHcp.m_min;
    return hcp <= 32 ? FixedCall("3NT") : BID(mNotrumpSlamLevel(hcp), NOTRUMP);
}

bool CConvrespFlowchart::mMinorSuitStaymanResponseTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("2S");
}

// The answer to 2S. Minimum (below N + 2 points): 2NT without a four-card
// minor or with both majors stopped, else three of the longer minor.
// Maximum: 3NT with both majors stopped and honours there, else a minor
// at four, or with a flat hand the one stopped major at three. The call is
// not checked against the auction (see the Texas completion).
TCall CConvrespFlowchart::mMinorSuitStayman2SResponse(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const bool majorsStopped = m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] >= 2;
    int majorHonourPoints = m_hcpBySuit[HEARTS] + m_hcpBySuit[SPADES];
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if ((m_holdings[s] & ACE) != 0)
            majorHonourPoints -= 4;
    if (m_totalPoints < mNotrumpLow() + 2) {
        if ((clubs < 4 && diamonds < 4) || majorsStopped)
            return FixedCall("2NT");
        if (clubs != diamonds)
            return clubs > diamonds ? FixedCall("3C") : FixedCall("3D");
        return m_hcpBySuit[CLUBS] >= m_hcpBySuit[DIAMONDS] ? FixedCall("3C") : FixedCall("3D");
    }
    if (clubs >= 5 || diamonds >= 5) {
        if (majorsStopped && majorHonourPoints >= 5)
            return FixedCall("3NT");
        return clubs >= diamonds ? FixedCall("4C") : FixedCall("4D");
    }
    if (majorsStopped && majorHonourPoints >= 3)
        return FixedCall("3NT");
    if ((clubs < 4 && diamonds < 4) || m_shortestLength == 3) {
        if (m_stoppers[HEARTS] >= 2 && m_stoppers[SPADES] == 0)
            return FixedCall("3H");
        if (m_stoppers[SPADES] >= 2 && m_stoppers[HEARTS] == 0)
            return FixedCall("3S");
        return FixedCall("3NT");
    }
    if (clubs != diamonds)
        return clubs > diamonds ? FixedCall("4C") : FixedCall("4D");
    return m_hcpBySuit[DIAMONDS] > m_hcpBySuit[CLUBS] ? FixedCall("4D") : FixedCall("4C");
}

// The answer to 3S over 2NT: 3NT without slam values or a four-card minor,
// else four of the better minor.
TCall CConvrespFlowchart::mMinorSuitStayman3SResponse(const CChartContext&)
{
    if (m_partnershipPoints.m_min < 32 || (m_suitLengths[CLUBS] < 4 && m_suitLengths[DIAMONDS] < 4))
        return LegalOrPass(FixedCall("3NT"), m_lowestLegalBid);
    return LegalOrPass(mPrefersDiamonds() ? FixedCall("4D") : FixedCall("4C"), m_lowestLegalBid);
}

bool CConvrespFlowchart::mMinorSuitStaymanRebidTest(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32 &&
           (m_partnershipLengths[CLUBS].m_min >= 8 || m_partnershipLengths[DIAMONDS].m_min >= 8);
}

// The asker's rebid by partner's answer; with nothing chosen, pass.
TCall CConvrespFlowchart::mMinorSuitStaymanRebid2(const CChartContext&)
{
    const TCall answer = m_callBack2;
    TCall call = PASS;
    if (answer == FixedCall("2NT"))
        call = mMinorSuitStaymanAfter2NT();
    else if (answer == FixedCall("3C") || answer == FixedCall("3D"))
        call = mMinorSuitStaymanAfterMinor();
    else if (answer == FixedCall("3H") || answer == FixedCall("3S"))
        call = mMinorSuitStaymanAfterMajor();
    else if (answer == FixedCall("3NT"))
        call = mMinorSuitStaymanAfter3NT();
    else if (answer == FixedCall("4C") || answer == FixedCall("4D"))
        call = answer + 16;
    return LegalOrPass(call, m_lowestLegalBid);
}

// After 2NT (a minimum): with slam values shortness or a five-card minor,
// notrump from 25 HCP, 3C with both minors; otherwise pass.
TCall CConvrespFlowchart::mMinorSuitStaymanAfter2NT() const
{
    const bool bothMinors = m_suitLengths[CLUBS] >= 5 && m_suitLengths[DIAMONDS] >= 5;
    if (m_partnershipPoints.m_min >= 32) {
        if (bothMinors)
            return m_suitLengths[HEARTS] <= 1 ? FixedCall("3H") : FixedCall("3S");
        if (m_suitLengths[CLUBS] >= 5)
            return FixedCall("4C");
        if (m_suitLengths[DIAMONDS] >= 5)
            return FixedCall("4D");
    }
    if (m_partnershipHcp.m_min >= 25)
        return mMinorStaymanNotrump();
    return bothMinors ? FixedCall("3C") : PASS;
}

// After three of a minor (a minimum with four or more): shortness with
// slam values, five of the minor from 28 points, notrump from 25 HCP, four
// of the minor from 27 points.
TCall CConvrespFlowchart::mMinorSuitStaymanAfterMinor() const
{
    const int points = m_partnershipPoints.m_min;
    if (points >= 31) {
        if (m_suitLengths[HEARTS] <= 1)
            return FixedCall("3H");
        if (m_suitLengths[SPADES] <= 1)
            return FixedCall("3S");
    }
    if (points >= 28)
        return m_callBack2 + 32;
    if (m_partnershipHcp.m_min >= 25)
        return mMinorStaymanNotrump();
    if (points >= 27)
        return m_callBack2 + 16;
    return PASS;
}

bool CConvrespFlowchart::mHoldsStop(const TSuit& suit) const
{
    const int holding = m_holdings[suit];
    const int length = m_suitLengths[suit];
    return (holding & ACE) != 0 || ((holding & (ACE | KING)) != 0 && length >= 2) ||
           ((holding & (ACE | KING | QUEEN)) != 0 && length >= 3) ||
           ((holding & (ACE | KING | QUEEN | JACK)) != 0 && length >= 4);
}

// After three of a major (a maximum with that major stopped): shortness or
// a minor with slam values, notrump with the other major stopped, else a
// five-card minor at four or 3NT.
TCall CConvrespFlowchart::mMinorSuitStaymanAfterMajor() const
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (m_partnershipPoints.m_min >= 32) {
        if (clubs >= 5 && diamonds >= 5) {
            if (m_suitLengths[HEARTS] <= 1 && m_lowestLegalBids[HEARTS] <= FixedCall("4H"))
                return m_lowestLegalBids[HEARTS];
            if (m_suitLengths[SPADES] <= 1 && m_lowestLegalBids[SPADES] <= FixedCall("4S"))
                return m_lowestLegalBids[SPADES];
            return FixedCall("4C");
        }
        if (clubs >= 5 || diamonds >= 5)
            return clubs >= 5 ? FixedCall("4C") : FixedCall("4D");
    }
    const TSuit otherMajor = m_callBack2 == FixedCall("3H") ? SPADES : HEARTS;
    if (mHoldsStop(otherMajor))
        return mMinorStaymanNotrump();
    if (clubs >= 5 || diamonds >= 5)
        return mPrefersDiamonds() ? FixedCall("4D") : FixedCall("4C");
    return FixedCall("3NT");
}

// After 3NT (a maximum with both majors stopped): shortness or a minor
// with slam values, else notrump slams from 33 HCP.
TCall CConvrespFlowchart::mMinorSuitStaymanAfter3NT() const
{
    if (m_partnershipPoints.m_min >= 32) {
        if (m_suitLengths[CLUBS] >= 5 && m_suitLengths[DIAMONDS] >= 5)
            return m_suitLengths[HEARTS] <= 1 ? FixedCall("4H") : FixedCall("4S");
        if (m_suitLengths[CLUBS] >= 5)
            return FixedCall("4C");
        if (m_suitLengths[DIAMONDS] >= 5)
            return FixedCall("4D");
    }
    const int hcp = m_partnershipHcp.m_min;
    return hcp >= 33 ? BID(mNotrumpSlamLevel(hcp), NOTRUMP) : PASS;
}

TCall CConvrespFlowchart::mMinorSuitStaymanResponderRebid(const CChartContext&)
{
    return mPrefersDiamonds() && m_lowestLegalBid <= FixedCall("3D") ? FixedCall("3D") : PASS;
}

// Partner's 2C shows both majors. With values: 3C asks with equal majors,
// a fit is raised to game or invited; otherwise diamonds, notrump, or the
// better major, and a pass with long clubs and short majors.
TCall CConvrespFlowchart::mLandyResponse(const CChartContext&)
{
    const int points = m_partnershipPoints.m_min;
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int longerMajor = m_longerMajorLength;
    auto majorPreference = [&]() {
        if (hearts != spades)
            return hearts > spades ? FixedCall("2H") : FixedCall("2S");
        return m_hcpBySuit[HEARTS] >= m_hcpBySuit[SPADES] ? FixedCall("2H") : FixedCall("2S");
    };
    if (points >= 22 && longerMajor >= 3) {
        if (hearts == spades)
            return FixedCall("3C");
        if (points >= 26 && longerMajor >= 4)
            return hearts > spades ? FixedCall("4H") : FixedCall("4S");
        if (longerMajor >= 4)
            return hearts > spades ? FixedCall("3H") : FixedCall("3S");
        return FixedCall("3C");
    }
    if (points >= 22 && m_suitLengths[DIAMONDS] >= 5)
        return FixedCall("3D");
    if (m_partnershipHcp.m_min >= 23)
        return FixedCall("3NT");
    if (longerMajor >= 3)
        return majorPreference();
    if (m_suitLengths[DIAMONDS] >= 6)
        return FixedCall("2D");
    if (m_suitLengths[CLUBS] >= 6)
        return PASS;
    return majorPreference();
}
