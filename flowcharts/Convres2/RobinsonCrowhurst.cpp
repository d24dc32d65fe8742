#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// Robinson over the opponents' 1NT (2C both majors, 2D a major, Dbl a minor
// or both minors, 2NT both minors, 2H or 2S five of the major and four of a
// minor): the advancer's answer and the Robinson bidder's rebid. Then
// Crowhurst: the opener's answer to partner's 2C inquiry after 1x-1M-1NT.

namespace {

// The strength for 2NT over 2C: 15 points, 13 against a weak notrump
// (their range starting below 14).
bool InviteOverRobinson(int totalPoints, int theirFloor)
{
    return theirFloor >= 14 ? totalPoints >= 15 : totalPoints >= 13;
}

} // namespace

bool CConvres2Flowchart::mRobinsonTest(const CChartContext&) { return m_callBack2 == FixedCall("2C"); }
bool CConvres2Flowchart::mRobinson2Test(const CChartContext&) { return m_callBack2 == FixedCall("2D"); }
bool CConvres2Flowchart::mRobinson3Test(const CChartContext&) { return m_callBack2 == DOUBLE; }
bool CConvres2Flowchart::mRobinson4Test(const CChartContext&) { return m_callBack2 == FixedCall("2NT"); }

// Partner's 2C shows both majors.
TCall CConvres2Flowchart::mRobinson2C(const CChartContext&)
{
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (hearts >= 4 || spades >= 4) {
        if (m_totalPoints <= 10)
            return BID(2, m_longerMajor);
        return m_totalPoints <= 14 ? FixedCall("2NT") : BID(4, m_longerMajor);
    }
    if (InviteOverRobinson(m_totalPoints, m_theirProfile->m_conventions.mGet1NTRangeLow()) &&
        (hearts >= 3 || spades >= 3))
        return FixedCall("2NT");
    if (hearts > spades && hearts >= 3)
        return FixedCall("2H");
    if (spades > hearts && spades >= 3)
        return FixedCall("2S");
    if (m_longerMajorLength == 3) {
        // Three of each: the major with two HCP more, hearts on a tie.
        if (m_hcpBySuit[SPADES] - m_hcpBySuit[HEARTS] >= 2)
            return FixedCall("2S");
        return FixedCall("2H");
    }
    if (m_longerMajorLength == 2)
        return m_suitLengths[DIAMONDS] >= 6 ? FixedCall("2D") : PASS;
    if (m_suitLengths[CLUBS] >= 6)
        return PASS;
    return m_suitLengths[DIAMONDS] >= 6 ? FixedCall("2D") : PASS;
}

// Partner's 2D shows one major: 2H to pass or correct, 2NT to invite with
// three spades.
TCall CConvres2Flowchart::mRobinson2D(const CChartContext&)
{
    if (m_suitLengths[HEARTS] <= 2)
        return FixedCall("2H");
    const int floor = m_theirProfile->m_conventions.mGet1NTRangeLow();
    if (m_suitLengths[SPADES] >= 3 && (m_totalPoints >= 14 || (floor < 14 && m_totalPoints >= 13)))
        return FixedCall("2NT");
    return FixedCall("2H");
}

// Partner's double shows a minor or both: 2C to pass or correct, 2D to ask
// for the major with support for both, a long major of the own.
TCall CConvres2Flowchart::mRobinsonDouble(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (hearts >= 4 && spades >= 4)
        return FixedCall("2D");
    if (clubs >= 3 && diamonds >= 3)
        return FixedCall("2C");
    if ((hearts >= 4 && spades >= 3) || (hearts >= 3 && spades >= 4))
        return FixedCall("2D");
    if (m_longerMajorLength >= 6)
        return BID(2, m_longerMajor);
    if (clubs >= 2 || hearts <= 2)
        return FixedCall("2C");
    if (spades >= 3)
        return FixedCall("2D");
    return FixedCall("2C");
}

// Partner's 2NT shows both minors.
TCall CConvres2Flowchart::mRobinson2NT(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (m_totalPoints >= 10 && clubs >= 4)
        return clubs >= 5 || m_totalPoints >= 14 ? FixedCall("5C") : FixedCall("4C");
    if (m_totalPoints >= 10 && diamonds >= 4)
        return diamonds >= 5 || m_totalPoints >= 14 ? FixedCall("5D") : FixedCall("4D");
    return clubs < diamonds ? FixedCall("3D") : FixedCall("3C");
}

// Partner's 2H or 2S shows five of the major and four of a minor.
TCall CConvres2Flowchart::mRobinsonMajorMinor(const CChartContext&)
{
    const TStrain major = BID_STRAIN(m_callBack2);
    const int length = m_suitLengths[major];
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    if (length >= 3) {
        if (m_totalPoints >= 15)
            return BID(4, major);
        return m_totalPoints >= 11 ? FixedCall("2NT") : PASS;
    }
    if (clubs >= 4 && diamonds >= 4)
        return FixedCall("2NT");
    if (length < 2 && clubs >= 3 && diamonds >= 3)
        return FixedCall("2NT");
    if (length == 2)
        return PASS;
    if (major == HEARTS && m_suitLengths[SPADES] >= 6)
        return FixedCall("2S");
    if (clubs < 6 && diamonds < 6)
        return PASS;
    return BID(3, m_longestSuit);
}

// The Robinson bidder's rebid after partner's answer.
TCall CConvres2Flowchart::mRobinsonResponse(const CChartContext&)
{
    const TCall own = m_callBack4;
    const TCall answer = m_callBack2;
    const int clubs = m_suitLengths[CLUBS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    const bool strong = m_totalPoints >= 13;
    const TCall twoNT = FixedCall("2NT");
    if (own == DOUBLE) {
        if (answer == FixedCall("2C"))
            return clubs < 5 ? FixedCall("2D") : PASS;
        if (answer == FixedCall("2D"))
            return hearts < 4 ? FixedCall("2S") : FixedCall("2H");
        return PASS;
    }
    if ((own == FixedCall("2H") || own == FixedCall("2S")) && answer == twoNT)
        return clubs < 4 ? FixedCall("3D") : FixedCall("3C");
    if (own == FixedCall("2D")) {
        if (answer == FixedCall("2H"))
            return hearts < 5 ? FixedCall("2S") : FixedCall("2H");
        if (answer == twoNT)
            return BID(strong ? 4 : 3, m_longerMajor);
        return PASS;
    }
    if (own == FixedCall("2C") && answer == twoNT) {
        // More hearts: hearts; more spades: diamonds; equal: clubs; one
        // level higher with 13 points or a six-card suit.
        if (spades < hearts && spades < 5)
            return strong || hearts >= 6 ? FixedCall("4H") : FixedCall("3H");
        if (hearts < spades && hearts < 5)
            return strong || spades >= 6 ? FixedCall("4D") : FixedCall("3D");
        if (strong || hearts >= 6)
            return FixedCall("4C");
        return spades < 6 ? FixedCall("3C") : FixedCall("4C");
    }
    return PASS;
}

// Partner's Crowhurst 2C after our 1NT rebid: 2NT with a maximum, else
// two of partner's major with three cards in it, a five-card major, four
// unbid hearts, or 2S/2D by the spades.
TCall CConvres2Flowchart::mCrowhurst(const CChartContext&)
{
    if (m_hcp >= 15)
        return FixedCall("2NT");
    const TCall response = m_callBack6;
    if ((response == FixedCall("1H") || response == FixedCall("1S")) &&
        m_suitLengths[BID_STRAIN(response)] == 3)
        return BID(2, BID_STRAIN(response));
    if (m_longerMajorLength >= 5)
        return BID(2, m_longerMajor);
    if (m_suitLengths[HEARTS] >= 4 && m_unbidSuits[HEARTS])
        return FixedCall("2H");
    if (m_suitLengths[SPADES] <= 3)
        return FixedCall("2D");
    return m_unbidSuits[SPADES] ? FixedCall("2S") : FixedCall("2D");
}
