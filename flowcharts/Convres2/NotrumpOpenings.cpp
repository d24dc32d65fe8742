#include "flowcharts/Convres2/Convres2.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The minor sign-off over 1NT and 2NT, Puppet Stayman over 2NT, and the
// Gambling 3NT opening.

namespace {

// The partnership-HCP ladder of Puppet Stayman without a major fit: 4C
// (Gerber) with 35, 6NT with 33, 4NT with 31, else what the hand
// settles for.
TCall PuppetSlamLadder(int partnershipHcp, TCall below)
{
    if (partnershipHcp >= 35)
        return FixedCall("4C");
    if (partnershipHcp >= 33)
        return FixedCall("6NT");
    if (partnershipHcp >= 31)
        return FixedCall("4NT");
    return below;
}

} // namespace

// Partner signed off with 2S (3S over 2NT): the seat opened the notrump.
bool CConvres2Flowchart::mTwoSpadesSignOffTest(const CChartContext&)
{
    return m_callCodeBack2 == MC_TWO_SPADES_RELAY;
}

// The forced completion, unless the right-hand opponent redoubled or bid.
TCall CConvres2Flowchart::mTwoSpadesSignOffComplete(const CChartContext&)
{
    if (m_callBack1 == REDOUBLE || IsBid(m_callBack1))
        return PASS;
    return m_callBack4 == FixedCall("2NT") ? FixedCall("4C") : FixedCall("3C");
}

// Opener completed the sign-off: pass with clubs, correct to diamonds.
TCall CConvres2Flowchart::mTwoSpadesResponder(const CChartContext&)
{
    if (m_callBack1 == REDOUBLE || IsBid(m_callBack1))
        return PASS;
    if (m_suitLengths[CLUBS] >= 6)
        return PASS;
    if (m_suitLengths[DIAMONDS] >= 6)
        return mMin(DIAMONDS);
    return PASS;
}

// The 2NT opener answers Puppet Stayman: a five-card major, 3D with a
// four-card major, else 3NT.
TCall CConvres2Flowchart::mPuppetStayman(const CChartContext&)
{
    if (m_longerMajorLength >= 5)
        return BID(3, m_longerMajor);
    if (m_longerMajorLength == 4)
        return FixedCall("3D");
    return FixedCall("3NT");
}

bool CConvres2Flowchart::mPuppetStaymanResponseTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("3D");
}

// Opener has a four-card major: without one, the slam ladder or 3NT; with
// one, bid the major the hand does not hold four of (4D with both).
TCall CConvres2Flowchart::mPuppet3D(const CChartContext&)
{
    if (m_longerMajorLength < 4)
        return PuppetSlamLadder(mPartnershipHcpMin(), FixedCall("3NT"));
    if (m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4)
        return FixedCall("4D");
    if (m_suitLengths[HEARTS] >= 4)
        return FixedCall("3S");
    return FixedCall("3H");
}

// Opener showed a five-card major or none: the slam ladder, else pass.
TCall CConvres2Flowchart::mPuppetResponse2(const CChartContext&)
{
    return PuppetSlamLadder(mPartnershipHcpMin(), PASS);
}

// Responder to the Gambling 3NT (a long solid minor in partner's hand).
TCall CConvres2Flowchart::mGambling3NT(const CChartContext&)
{
    constexpr int NO_MINOR = -1;
    const auto holds = [this](TSuit suit, int cards) { return (m_holdings[suit] & cards) != 0; };
    // Partner's presumed minor M.
    int m = NO_MINOR;
    if (holds(CLUBS, ACE | KING))
        m = DIAMONDS;
    else if (holds(DIAMONDS, ACE | KING))
        m = CLUBS;
    else if (m_suitLengths[CLUBS] >= 4)
        m = DIAMONDS;
    else if (m_suitLengths[DIAMONDS] >= 4)
        m = CLUBS;
    else if (holds(CLUBS, QUEEN) && m_suitLengths[CLUBS] == 3)
        m = DIAMONDS;
    else if (holds(DIAMONDS, QUEEN) && m_suitLengths[DIAMONDS] == 3)
        m = CLUBS;
    else if (m_suitLengths[DIAMONDS] <= 1)
        m = DIAMONDS;
    else if (m_suitLengths[CLUBS] <= 1)
        m = CLUBS;

    // A: aces; F: aces or side voids; S: aces or side shortness; C: aces,
    // kings or side shortness; K: aces or kings.
    int a = 0, f = 0, s = 0, c = 0, k = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const bool ace = holds(suit, ACE);
        const bool side = suit != m;
        const int length = m_suitLengths[suit];
        a += ace;
        f += ace || (length == 0 && side);
        s += ace || (length <= 1 && side);
        c += ace || holds(suit, KING) || (length <= 1 && side);
        k += holds(suit, ACE | KING);
    }
    const int qt = m_quickTricksX2;
    if (qt >= 8) {
        if (qt >= 12 && a == 3)
            return FixedCall("7NT");
        if (qt >= 10 && f == 3)
            return FixedCall("7C");
        if (qt >= 10 && a == 3 && m_longestLength >= 6)
            return FixedCall("7C");
        if (qt >= 10 && a == 3)
            return FixedCall("5NT");
        if (qt >= 10 && s == 3)
            return FixedCall("6C");
        if (s == 3 && a == 2)
            return FixedCall("6C");
        if (c == 3 && m_longestLength >= 5)
            return FixedCall("6C");
        if (s == 3 && f >= 2)
            return FixedCall("6C");
        if (1 + k >= 4)
            return PASS;
    }
    if (s >= 3 && a >= 2 && m_playingTricksX2 >= 12)
        return f == 3 ? FixedCall("7C") : FixedCall("6C");
    // Stoppers in the side suits (partner's minor counts as one).
    const auto stopped = [this, m](int grade) {
        int count = 1;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            count += suit != m && m_stoppers[suit] >= grade;
        return count;
    };
    if (stopped(1) >= 4) {
        if (m_callBack1 != DOUBLE || stopped(2) >= 4)
            return PASS;
    }
    if (m_playingTricksX2BySuit[HEARTS] >= 12)
        return FixedCall("4H");
    if (m_playingTricksX2BySuit[SPADES] >= 12)
        return FixedCall("4S");
    return m_hcp >= 12 || qt >= 6 ? FixedCall("5C") : FixedCall("4C");
}

bool CConvres2Flowchart::mGambling3NTResponseTest(const CChartContext&)
{
    return IsBid(m_callBack2) && BID_STRAIN(m_callBack2) == CLUBS;
}

bool CConvres2Flowchart::mGambling3NTResponse2Test(const CChartContext&)
{
    return m_callBack2 == FixedCall("5NT");
}

// Pass or correct: pass with clubs, else the cheapest diamonds.
TCall CConvres2Flowchart::mGambling3NTClubs(const CChartContext&)
{
    return m_longestSuit == CLUBS ? PASS : mMin(DIAMONDS);
}

// Partner's 5NT asks for the length of the solid suit.
TCall CConvres2Flowchart::mGambling3NT5NT(const CChartContext&)
{
    return m_longestLength >= 8 ? FixedCall("7NT") : FixedCall("6NT");
}
