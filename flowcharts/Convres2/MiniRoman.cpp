#include "flowcharts/Convres2/Convres2.h"

#include "model/Call.h"

// The Mini-Roman 2D (11-15 HCP, three suits of four or five cards and at
// most one card in the fourth): the responder's answer, with or without an
// overcall, the opener's rebid after it, and the responder's placement of
// the contract once the opener has shown the short suit over 2NT.

namespace {

int FourCardSuits(const CFixedLenVecSuit4<int>& lengths)
{
    int count = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        count += lengths[suit] >= 4;
    return count;
}

// The 2NT ask: 13 HCP, or 10-12 with two four-card suits.
bool WorthTheAsk(int hcp, const CFixedLenVecSuit4<int>& lengths)
{
    if (hcp >= 13)
        return true;
    if (hcp < 10)
        return false;
    return FourCardSuits(lengths) >= 2;
}

// The next strain above the cheapest bid, notrump skipped to clubs: the
// cheapest bid itself when it is in a suit, else the cheapest clubs.
TCall NextSuitUp(const TCall& lowestLegalBid, const CFixedLenVecSuit5<int>& lowestLegalBids)
{
    return BID_STRAIN(lowestLegalBid) == NOTRUMP ? lowestLegalBids[CLUBS] : lowestLegalBid;
}

} // namespace

bool CConvres2Flowchart::mMiniRomanTest(const CChartContext&)
{
    return IsBid(m_callBack1);
}

bool CConvres2Flowchart::mMiniRoman2Test(const CChartContext&)
{
    return WorthTheAsk(m_hcp, m_suitLengths);
}

// Double the overcall for penalty: any notrump overcall with 6 HCP, a suit
// below 3H with three or four cards in it.
bool CConvres2Flowchart::mMiniRomanInterferenceTest(const CChartContext&)
{
    const bool notrump = IsBid(m_callBack1) && BID_STRAIN(m_callBack1) == NOTRUMP;
    if ((!notrump && m_callBack1 >= FixedCall("3H")) || m_hcp < 6)
        return false;
    if (notrump)
        return true;
    if (!IsBid(m_callBack1))
        return false;
    const int length = m_suitLengths[BID_STRAIN(m_callBack1)];
    return length == 3 || length == 4;
}

bool CConvres2Flowchart::mMRInt2Test(const CChartContext&)
{
    return m_callBack1 < FixedCall("2NT");
}

bool CConvres2Flowchart::mMRIntLowLevelTest(const CChartContext&)
{
    return WorthTheAsk(m_hcp, m_suitLengths);
}

// Too weak for 2NT without an overcall: partner's best major, else a minor
// or a pass of diamonds.
TCall CConvres2Flowchart::mMiniRoman3(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (hearts >= 4)
        return FixedCall("2H");
    if (spades >= 4)
        return FixedCall("2S");
    if (hearts >= 3 && spades >= 3)
        return FixedCall("2H");
    if (hearts >= 3 && spades == 2)
        return FixedCall("2H");
    if (spades >= 3 && hearts == 2)
        return FixedCall("2S");
    if (clubs >= 4 && diamonds >= 4 && clubs + diamonds >= 9)
        return FixedCall("3C");
    if (hearts >= 3)
        return FixedCall("2H");
    if (spades >= 3)
        return FixedCall("2S");
    if (diamonds >= 6)
        return PASS;
    if (clubs >= 6)
        return FixedCall("3C");
    if (clubs >= 3 && diamonds >= 3)
        return FixedCall("3C");
    if (hearts < 2)
        return FixedCall("2S");
    return FixedCall("2H");
}

// A low overcall, not doubled and not worth 2NT: with two unbid four-card
// suits, the cheapest of them.
TCall CConvres2Flowchart::mMRIntLowLevel2(const CChartContext&)
{
    if (m_hcp <= 5)
        return PASS;
    int unbidFours = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        unbidFours += m_unbidSuits[suit] && m_suitLengths[suit] >= 4;
    if (unbidFours < 2)
        return PASS;
    if (mMin(SPADES) == FixedCall("2S") && m_suitLengths[SPADES] >= 4)
        return FixedCall("2S");
    for (TSuit suit : {CLUBS, DIAMONDS, HEARTS}) {
        if (m_suitLengths[suit] >= 4)
            return BID(3, suit);
    }
    return PASS;
}

// An overcall at 2NT or higher: double a high suit overcall with four of
// it; with 10 HCP, a shortness in their suit and two four-card suits, the
// first of them above their suit.
TCall CConvres2Flowchart::mMRIntHighLevel(const CChartContext&)
{
    const TStrain theirs = BID_STRAIN(m_callBack1);
    if (theirs == NOTRUMP || m_hcp <= 5)
        return PASS;
    if (m_suitLengths[theirs] >= 4 && m_callBack1 >= FixedCall("3H"))
        return DOUBLE;
    if (m_hcp <= 9 || m_suitLengths[theirs] >= 2)
        return PASS;
    int otherFours = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        otherFours += suit != theirs && m_suitLengths[suit] >= 4;
    if (otherFours < 2)
        return PASS;
    // Upwards from their suit, round from spades to clubs.
    for (TSuit suit = (theirs + 1) % 4; suit != theirs; suit = (suit + 1) % 4) {
        if (m_suitLengths[suit] >= 4 && mMin(suit) <= FixedCall("4S"))
            return mMin(suit);
    }
    return PASS;
}

bool CConvres2Flowchart::mMiniRomanResponseTest(const CChartContext&)
{
    return m_callBack2 == FixedCall("2NT");
}

bool CConvres2Flowchart::mMiniRomanResponse2Test(const CChartContext&)
{
    return m_callBack2 == DOUBLE;
}

// Partner asked with 2NT: name the short suit; over an overcall, double
// one outside it, or bid on when they took the short suit away.
TCall CConvres2Flowchart::mMiniRomanResponse2NT(const CChartContext&)
{
    if (!IsBid(m_callBack1))
        return mMin(m_shortestSuit);
    if (BID_STRAIN(m_callBack1) != m_shortestSuit)
        return DOUBLE;
    if (m_lowestLegalBid > FixedCall("4S"))
        return PASS;
    return NextSuitUp(m_lowestLegalBid, m_lowestLegalBids);
}

// Partner doubled their overcall (three cards in it): double again outside
// the short suit; correct when the doubled suit is the short suit.
TCall CConvres2Flowchart::mMiniRomanResponseDouble(const CChartContext&)
{
    if (IsBid(m_callBack1))
        return BID_STRAIN(m_callBack1) != m_shortestSuit ? DOUBLE : PASS;
    if (!IsBid(m_callBack3) || BID_STRAIN(m_callBack3) != m_shortestSuit)
        return PASS;
    return NextSuitUp(m_lowestLegalBid, m_lowestLegalBids);
}

// Partner's preference: pass it, unless it is the short suit.
TCall CConvres2Flowchart::mMiniRomanResponse3(const CChartContext&)
{
    if (IsBid(m_callBack1) || !IsBid(m_callBack2) || BID_STRAIN(m_callBack2) == NOTRUMP ||
        BID_STRAIN(m_callBack2) != m_shortestSuit)
        return PASS;
    return NextSuitUp(m_lowestLegalBid, m_lowestLegalBids);
}

// The opener has shown the short suit Z: choose the strain T (a major fit,
// a long minor fit without a stopper in Z, else notrump) and the level by
// the partnership's points.
TCall CConvres2Flowchart::mMiniRomanRebid(const CChartContext&)
{
    // The opener's correction of a weak preference shows the short suit
    // too, but the responder has denied the values to ask: the correction
    // stands.
    if (IsBid(m_callBack4) && m_callBack4 != FixedCall("2NT"))
        return PASS;
    bool gameForcing = false;
    for (int i = m_numberOfCalls % 2; i < m_numberOfCalls; i += 2)
        gameForcing = gameForcing || m_callInfos[i].m_gameForcing;

    int z = -1;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (m_partnerShownLengths[suit].m_max < 2)
            z = suit;
    }
    if (z < 0)
        return PASS;
    const auto fit = [this](TSuit suit) { return m_partnershipLengths[suit].m_min; };
    const int stopper = m_stoppers[z];

    TStrain t = NOTRUMP;
    if (z != SPADES && fit(SPADES) >= 8)
        t = SPADES;
    if (z != HEARTS && fit(HEARTS) >= 8) {
        if (!(t == SPADES && fit(HEARTS) < fit(SPADES)))
            t = HEARTS;
    } else if (z != DIAMONDS && t == NOTRUMP && fit(DIAMONDS) >= 9 && stopper < 3) {
        t = DIAMONDS;
    } else if (z != CLUBS && t == NOTRUMP && fit(CLUBS) >= 9 && stopper < 3) {
        t = CLUBS;
    } else if (t == NOTRUMP && (stopper < 2 || (stopper == 2 && m_suitLengths[z] <= 2))) {
        if (fit(CLUBS) >= 8)
            t = CLUBS;
        else if (fit(DIAMONDS) >= 8)
            t = DIAMONDS;
    }

    const bool major = t == HEARTS || t == SPADES;
    const bool minor = t == CLUBS || t == DIAMONDS;
    if (gameForcing) {
        if (m_partnershipPoints.m_max > 32) {
            const TCall cheapest = mMin(t);
            if (cheapest < FixedCall("4H") && cheapest != FixedCall("3NT"))
                return cheapest;
            if (m_lowestLegalBid <= FixedCall("4NT"))
                return FixedCall("4NT");
            return BID(6, t);
        }
        if (t == NOTRUMP)
            return FixedCall("3NT");
        return BID(major ? 4 : 5, t);
    }
    const int pp = mPartnershipMin();
    if (pp >= 23 && major)
        return BID(4, t);
    if (mPartnershipHcpMin() >= 24 && t == NOTRUMP && stopper >= 2)
        return FixedCall("3NT");
    if (pp >= 25 && minor && fit(t) >= 9)
        return BID(5, t);
    if (pp >= 26 && minor && fit(t) >= 8)
        return BID(5, t);
    return mMin(t);
}
