#include "flowcharts/Convres2/Convres2.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// Hello over the opponents' 1NT (2C a suit still unknown, 2D hearts, 2H
// both majors, 2NT clubs, 3C both minors), the 2C relay after an opening, a
// one-level major response and opener's 1NT rebid, and the two-suited calls
// of a player whose partner has passed throughout.

namespace {

// No suit, as the suit words of the charts write it.
constexpr int NO_SUIT = 5;

} // namespace

// The advancer answers partner's Hello call.
TCall CConvres2Flowchart::mHelloBid(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const int tp = m_totalPoints;
    // 2C: relay with 2D unless the hand has a seven-card suit to play in.
    if (m_callBack2 == FixedCall("2C")) {
        if (m_longestLength < 7)
            return FixedCall("2D");
        return m_longestSuit == CLUBS ? PASS : BID(2, m_longestSuit);
    }
    // 2D: hearts.
    if (m_callBack2 == FixedCall("2D")) {
        if (m_longestLength >= 7 && hearts < 2) {
            if (m_longestSuit == DIAMONDS)
                return PASS;
            if (m_longestSuit == SPADES)
                return FixedCall("2S");
        }
        if (tp >= 14 && hearts >= 3)
            return FixedCall("4H");
        if (tp >= 11 && hearts >= 3)
            return FixedCall("3H");
        if (m_hcp >= 10 && hearts <= 2)
            return FixedCall("2NT");
        return FixedCall("2H");
    }
    // 2H: both majors.
    if (m_callBack2 == FixedCall("2H")) {
        const TSuit major = hearts >= spades ? HEARTS : SPADES;
        if (tp >= 14 && m_longerMajorLength >= 3)
            return BID(4, major);
        if (tp >= 11 && m_longerMajorLength >= 3)
            return BID(3, major);
        if (m_hcp >= 10 && m_longerMajorLength <= 1)
            return FixedCall("2NT");
        if (hearts != spades)
            return hearts > spades ? PASS : FixedCall("2S");
        if (hearts >= 3)
            return PASS;
        return m_hcpBySuit[HEARTS] < m_hcpBySuit[SPADES] ? FixedCall("2S") : PASS;
    }
    // 2NT: clubs.
    if (m_callBack2 == FixedCall("2NT"))
        return m_hcp >= 10 && clubs <= 2 ? PASS : FixedCall("3C");
    // 3C: both minors.
    if (m_callBack2 == FixedCall("3C")) {
        if (clubs != diamonds)
            return clubs > diamonds ? PASS : FixedCall("3D");
        if (clubs >= 3)
            return PASS;
        return m_hcpBySuit[CLUBS] < m_hcpBySuit[DIAMONDS] ? FixedCall("3D") : PASS;
    }
    return PASS;
}

// The Hello bidder after the advancer's answer.
TCall CConvres2Flowchart::mHelloResponse(const CChartContext&)
{
    // After 2C and the 2D relay: diamonds, or a major and a minor.
    if (m_callBack4 == FixedCall("2C")) {
        if (m_suitLengths[DIAMONDS] >= 5 && m_suitLengths[HEARTS] < 5 && m_suitLengths[SPADES] < 5)
            return m_totalPoints >= 17 ? FixedCall("3D") : PASS;
        return BID(2, m_longerMajor);
    }
    // After 2D and the completion: invite with extras.
    if (m_callBack4 == FixedCall("2D"))
        return m_totalPoints >= 17 ? FixedCall("3H") : PASS;
    return PASS;
}

// The advancer after partner's 2H or 2S showing that major and a minor.
TCall CConvres2Flowchart::mHelloMajorMinor(const CChartContext&)
{
    const TSuit m = BID_STRAIN(m_callBack2);
    const bool bothMinors3 = m_suitLengths[CLUBS] >= 3 && m_suitLengths[DIAMONDS] >= 3;
    if (m_suitLengths[m] >= 3) {
        if (m_totalPoints >= 14)
            return BID(4, m);
        if (m_totalPoints >= 11)
            return BID(3, m);
    }
    if (m_suitLengths[m] >= 2 && !bothMinors3)
        return PASS;
    if (m_suitLengths[HEARTS] >= 3)
        return PASS;
    if (m_suitLengths[HEARTS] == 2 && !bothMinors3)
        return PASS;
    return m_suitLengths[CLUBS] >= 2 && m_suitLengths[DIAMONDS] >= 2 ? FixedCall("2NT") : PASS;
}

TCall CConvres2Flowchart::mHelloMinorAsk(const CChartContext&)
{
    return m_suitLengths[CLUBS] >= m_suitLengths[DIAMONDS] ? FixedCall("3C") : FixedCall("3D");
}

// The relay bidder has heard opener's 2D; otherwise the seat is opener and
// answers the relay.
bool CConvres2Flowchart::mRelaisTransferTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_RELAY_TRANSFER_ANSWER;
}

// Responder after opener's forced 2D: the major M of the one-level response
// decides.
TCall CConvres2Flowchart::mRelaisTransferRebid(const CChartContext&)
{
    if (m_numberOfCalls < 8 || !IsBid(m_callBack8))
        return PASS;
    const TStrain m = BID_STRAIN(m_callBack8);
    if (m != HEARTS && m != SPADES)
        return PASS;
    // Preference to opener's hearts.
    if (m_callBack10 == FixedCall("1H") && m_suitLengths[HEARTS] == 3 && m_suitLengths[SPADES] < 6)
        return FixedCall("2H");
    if (m_suitLengths[m] == 5) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s != m && m_suitLengths[s] >= 4)
                return mMin(s);
        }
        if (m_totalPoints < 13)
            return FixedCall("2NT");
        if (m_totalPoints <= 17)
            return FixedCall("3NT");
        return BID(3, m);
    }
    return m_suitLengths[m] >= 6 ? BID(2, m) : FixedCall("2NT");
}

// The partner of a two-suiter: the better fit, or the ask for the unknown
// suit. Partner's suits are those the two-suited call showed with five
// cards or more, the lower first; the second is unknown when the call
// named only one.
TCall CConvres2Flowchart::mForumDTwoSuiter(const CChartContext&)
{
    int p = NO_SUIT;
    int q = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_partnerShownLengths[s].m_min < 5)
            continue;
        if (p == NO_SUIT)
            p = s;
        else
            q = s;
    }
    if (p == NO_SUIT)
        return PASS;
    const TCall lp = mMin(p);
    const int np = m_partnershipLengths[p].m_min;
    const auto isMajor = [](int suit) { return suit == HEARTS || suit == SPADES; };
    if (q != NO_SUIT) {
        const TCall lq = mMin(q);
        const int nq = m_partnershipLengths[q].m_min;
        const bool lpHigher = BID_LEVEL(lp) > BID_LEVEL(lq);
        const bool majorOverMinor = isMajor(q) && !isMajor(p);
        if (np > nq)
            return (majorOverMinor || lpHigher) && nq >= 8 ? lq : lp;
        if (nq > np)
            return lq;
        if (lpHigher || majorOverMinor)
            return lq;
        return m_hcpBySuit[p] + 1 >= m_hcpBySuit[q] ? lp : lq;
    }
    // Only one suit known.
    if (np >= 8)
        return lp;
    if (np <= 6)
        return FixedCall("2NT");
    // Seven cards together: the unbid suits partner may hold as the second.
    int u1 = NO_SUIT;
    int u2 = NO_SUIT;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (!m_unbidSuits[s] || m_partnerShownLengths[s].m_min != 0)
            continue;
        if (u1 == NO_SUIT)
            u1 = s;
        else
            u2 = s;
    }
    // Without such a suit the length lookup below has no suit to read and
    // throws; the table then passes.
    if (u2 == NO_SUIT)
        return m_suitLengths[u1] >= 3 ? mMin(u1) : lp;
    return m_suitLengths[u1] >= 3 && m_suitLengths[u2] >= 3 ? FixedCall("2NT") : lp;
}

// The two-suiter names its unknown suit: a five-card unbid suit first, then
// a four-card one.
TCall CConvres2Flowchart::mForumDUnknownSuit(const CChartContext&)
{
    for (const int length : {5, 4}) {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_unbidSuits[s] && m_ownShownLengths[s].m_min == 0 && m_suitLengths[s] >= length)
                return mMin(s);
        }
    }
    return PASS;
}
