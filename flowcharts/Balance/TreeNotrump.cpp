/*
 * Judges one hand over the opponents' 1NT by small tests and call choosers that read the same
 * precomputed features: points, suit lengths, honours and playing tricks. The tests answer yes or
 * no, mostly by asking mOurs() which defence is agreed or by measuring the hand; the choosers turn
 * shape into a call, with PASS where nothing fits. None of them calls another, so a chooser such
 * as m1NTBrozel2 leans on its test having held first. Playing tricks are kept doubled, so 10 means
 * five tricks, and thresholds often shift with vulnerability or with the lower limit of their
 * notrump.
 */
#include "flowcharts/Balance/Balance.h"

#include "flowcharts/frame/CallKinds.h"

#include <algorithm>

// After their 1NT and two passes: the penalty double and the partnership's
// defence when it plays it in this seat, else a long suit or a double on
// strength.

namespace {

// The suit pairs in the order the defences look at them, with the call.
struct TPairCall {
    TSuit m_first;
    TSuit m_second;
    TCall m_call;
};

} // namespace

bool CBalanceFlowchart::m1NT1NewTest(const CChartContext&)
{
    return mOurs().mIsNTDefenseInBalancingSeatOn();
}

// Measures the hand against t, halfway between their minimum and 16, rounded down: a minimum of 15
// gives 15, a minimum of 12 gives 14. Three points above t suffice with any shape; at t the hand
// needs balance, a strong suit or tricks.
bool CBalanceFlowchart::m1NT1OrvikTest(const CChartContext&)
{
    if (mOurs().mIsDont() || mOurs().mIsBrozel())
        return false;
    const int low = mTheirNotrumpLow();
    const int t = (low + 16) / 2;
    const int w = low < 14 ? -2 : 0;
    if (m_hcp >= t + 3)
        return true;
    if (m_hcp >= t && m_longestLength <= 5 && m_shortestLength >= 2)
        return true;
    // A strong suit lowers the requirement to t - 2, but the five-trick suit inside still asks for
    // t. A hand below t that finds no suit here fails the last line too.
    if (m_hcp >= t - 2)
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (m_playingTricksX2BySuit[s] >= 10 && m_hcp >= t)
                return true;
            if (m_suitLengths[s] >= 6 &&
                (m_honourCounts[s] >= 4 || (m_hcpBySuit[s] >= 7 && m_honourCounts[s] >= 3) ||
                 (m_hcpBySuit[s] >= 6 && m_honourCounts[s] >= 3 && (m_holdings[s] & 4096) == 0)))
                return true;
        }
    // More than six playing tricks are needed, or more than five when their minimum is below 14.
    return m_hcp >= t && m_playingTricksX2 > 12 + w;
}

bool CBalanceFlowchart::m1NTConsiderCappellettiTest(const CChartContext&)
{
    return mOurs().mIsCappelletti();
}

bool CBalanceFlowchart::m1NTCappellettiTest(const CChartContext&)
{
    // Twelve total points are enough against a minimum below 14; from 14 up it takes 13.
    if (!mOurs().mIsCappelletti() || m_totalPoints < 12 || (m_totalPoints == 12 && mTheirNotrumpLow() >= 14))
        return false;
    const int spades = m_suitLengths[SPADES];
    const int hearts = m_suitLengths[HEARTS];
    if (spades >= 5 && hearts >= 5)
        return true;
    if ((spades >= 5 || hearts >= 5) && (m_suitLengths[DIAMONDS] >= 4 || m_suitLengths[CLUBS] >= 4))
        return true;
    if (mNineCardPair(SPADES, HEARTS) || mFiveFive(CLUBS, DIAMONDS))
        return true;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_suitLengths[s] >= 6 && m_honourCounts[s] >= 2 && m_hcpBySuit[s] >= 3)
            return true;
        if (m_suitLengths[s] >= 7 && (m_honourCounts[s] >= 2 || m_hcpBySuit[s] >= 3))
            return true;
    }
    return false;
}

// The order of the checks settles overlapping shapes. The last line catches a long minor, and a
// hand without any of the shapes passes.
TCall CBalanceFlowchart::m1NTBidCappelletti(const CChartContext&)
{
    const int spades = m_suitLengths[SPADES];
    const int hearts = m_suitLengths[HEARTS];
    const int minorMax = std::max(m_suitLengths[DIAMONDS], m_suitLengths[CLUBS]);
    if (mFiveFive(CLUBS, DIAMONDS))
        return TWO_NOTRUMP;
    if (mNineCardPair(SPADES, HEARTS) && spades <= 5 && hearts <= 5)
        return TWO_DIAMONDS;
    // Must come before the six-card check: six spades and five hearts would otherwise be bid 2C as
    // a one-suiter.
    if (spades >= 5 && hearts >= 5)
        return TWO_DIAMONDS;
    // A six-card major beside a four-card minor counts as one suit and goes through 2C; beside a
    // five-card minor it falls through to 2S or 2H, which show both.
    if ((spades >= 6 || hearts >= 6) && minorMax <= 4)
        return TWO_CLUBS;
    if (spades >= 5 && minorMax >= 4)
        return TWO_SPADES;
    if (hearts >= 5 && minorMax >= 4)
        return TWO_HEARTS;
    return m_longestLength >= 6 ? TWO_CLUBS : PASS;
}

TCall CBalanceFlowchart::m1NTCappelletti2(const CChartContext&)
{
    // The suit itself must bring five tricks, or six when vulnerable (12 doubled).
    const int v = m_weVulnerable ? 2 : 0;
    if (m_longestLength >= 7 && m_playingTricksX2BySuit[m_longestOtherSuit] >= v + 10 && m_totalPoints <= 12)
        return BID(3, m_longestOtherSuit);
    return PASS;
}

bool CBalanceFlowchart::m1NTCheckDONTTest(const CChartContext&)
{
    return mOurs().mIsDont();
}

TCall CBalanceFlowchart::m1NTDONT(const CChartContext&)
{
    const int v = mVulnerabilityStep();
    if (m_hcp < 6)
        return PASS;
    if (m_longestOtherLength >= 6 && m_honourCounts[m_longestOtherSuit] >= 2) {
        if (m_hcp <= 14 && m_playingTricksX2BySuit[m_longestOtherSuit] >= v + 10)
            return BID(3, m_longestOtherSuit);
        // The double is for a one-suiter, so a second five-card suit sends the hand on to the
        // pairs below.
        int fives = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            fives += m_suitLengths[s] >= 5 ? 1 : 0;
        if (m_playingTricksX2 >= v + 8 && m_totalPoints >= 10 && fives <= 1)
            return DOUBLE;
    }
    if (m_totalPoints < 10)
        return PASS;
    // Each call names the lower suit of its pair. The first match wins, so with five spades, four
    // hearts and four diamonds the majors are shown.
    static constexpr TPairCall kPairs[] = {{HEARTS, SPADES, TWO_HEARTS},    {DIAMONDS, SPADES, TWO_DIAMONDS},
                                           {DIAMONDS, HEARTS, TWO_DIAMONDS}, {CLUBS, SPADES, TWO_CLUBS},
                                           {CLUBS, HEARTS, TWO_CLUBS},       {CLUBS, DIAMONDS, TWO_CLUBS}};
    if (m_playingTricksX2 >= v + 8 || m_hcp >= 14)
        for (const TPairCall& p : kPairs)
            if (mNineCardPair(p.m_first, p.m_second))
                return p.m_call;
    // Two five-card suits get by with one trick less, or 11 HCP in place of 14.
    if (m_playingTricksX2 >= v + 6 || m_hcp >= 11)
        for (const TPairCall& p : kPairs)
            if (mFiveFive(p.m_first, p.m_second))
                return p.m_call;
    if (m_playingTricksX2 >= v + 8 && m_suitLengths[SPADES] >= 5)
        return TWO_SPADES;
    return PASS;
}

bool CBalanceFlowchart::m1NTCheckAstroTest(const CChartContext&)
{
    return mOurs().mIsAstro();
}

TCall CBalanceFlowchart::m1NTAstro(const CChartContext&)
{
    const int v = mVulnerabilityStep();
    if (m_hcp < 6)
        return PASS;
    if (m_longestOtherLength >= 6 && m_playingTricksX2BySuit[m_longestOtherSuit] >= v + 10)
        return BID(3, m_longestOtherSuit);
    // The call depends on the major: hearts with a minor is 2C, spades with another suit 2D. Clubs
    // with diamonds has no entry, so such a hand is not shown as a two-suiter.
    static constexpr TPairCall kPairs[] = {{CLUBS, HEARTS, TWO_CLUBS},
                                           {DIAMONDS, HEARTS, TWO_CLUBS},
                                           {CLUBS, SPADES, TWO_DIAMONDS},
                                           {DIAMONDS, SPADES, TWO_DIAMONDS},
                                           {HEARTS, SPADES, TWO_DIAMONDS}};
    if (m_playingTricksX2 >= v + 8)
        for (const TPairCall& p : kPairs)
            if (mNineCardPair(p.m_first, p.m_second))
                return p.m_call;
    if (m_playingTricksX2 >= v + 6)
        for (const TPairCall& p : kPairs)
            if (mFiveFive(p.m_first, p.m_second))
                return p.m_call;
    if (m_playingTricksX2 >= v + 8) {
        if (m_suitLengths[HEARTS] >= 5)
            return TWO_HEARTS;
        if (m_suitLengths[SPADES] >= 5)
            return TWO_SPADES;
    }
    return PASS;
}

bool CBalanceFlowchart::m1NTCheckBrozelTest(const CChartContext&)
{
    return mOurs().mIsBrozel();
}

bool CBalanceFlowchart::m1NTBrozelTest(const CChartContext&)
{
    int fives = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        fives += m_suitLengths[s] >= 5 ? 1 : 0;
    return m_hcp >= 6 && m_playingTricksX2 >= 6 + mVulnerabilityStep() && fives >= 2;
}

// Finds the two lowest five-card suits and needs the two that m1NTBrozelTest demands. The first
// scan stops at hearts and the second at spades without checking them, so a hand with five spades
// alone would come out as 2H. Diamonds and spades give 2S, clubs and diamonds leave second at
// diamonds and give 2NT.
TCall CBalanceFlowchart::m1NTBrozel2(const CChartContext&)
{
    TSuit first = CLUBS;
    while (first < HEARTS && m_suitLengths[first] < 5)
        ++first;
    TSuit second = first + 1;
    while (second < SPADES && m_suitLengths[second] < 5)
        ++second;
    if (second == HEARTS)
        return first == DIAMONDS ? TWO_DIAMONDS : TWO_CLUBS;
    if (second == SPADES)
        return first == HEARTS ? TWO_HEARTS : TWO_SPADES;
    return TWO_NOTRUMP;
}

bool CBalanceFlowchart::m1NTBrozel3Test(const CChartContext&)
{
    return m_totalPoints >= 13 && m_longestOtherLength >= 6;
}

// With 2, 3 and 6 or more cards barred, thirteen cards can fall only 4-4-4-1 or 5-4-4-0. There is
// then exactly one shortest suit, which m1NTBrozel5 names at the three level.
bool CBalanceFlowchart::m1NTBrozel4Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = m_suitLengths[s];
        if (length == 2 || length == 3 || length >= 6)
            return false;
    }
    return m_totalPoints >= 16;
}

TCall CBalanceFlowchart::m1NTBrozel5(const CChartContext&)
{
    return BID(3, m_shortestSuit);
}

bool CBalanceFlowchart::m1NTCheckLandyTest(const CChartContext&)
{
    return m_totalPoints >= 13 && mOurs().mIsLandy() && m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4;
}

bool CBalanceFlowchart::m1NTCheckHelloTest(const CChartContext&)
{
    return mOurs().mIsHello();
}

TCall CBalanceFlowchart::m1NTHello(const CChartContext&)
{
    // The three counters do not overlap: a six-card suit is not also a five, so 6-5 reaches two
    // through fives + sixes.
    int fives = 0, fours = 0, sixes = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        fives += m_suitLengths[s] == 5 ? 1 : 0;
        fours += m_suitLengths[s] == 4 ? 1 : 0;
        sixes += m_suitLengths[s] >= 6 ? 1 : 0;
    }
    if (m_totalPoints < 12 || m_hcp < 8)
        return PASS;
    if (fives + sixes >= 2) {
        if (mFiveFive(HEARTS, SPADES))
            return TWO_HEARTS;
        if (mFiveFive(CLUBS, DIAMONDS) && m_hcp >= 10)
            return THREE_CLUBS;
        if (m_longerMajorLength >= 5 && m_hcp >= 10)
            return TWO_CLUBS;
        return PASS;
    }
    if (sixes >= 1) {
        // Six cards need 10 HCP and seven need 9; the next check raises a six-card suit without a
        // singleton or void to 12.
        if (m_hcp + m_longestLength < 16)
            return PASS;
        if (m_longestLength == 6 && m_shortestLength >= 2 && m_hcp < 12)
            return PASS;
        if (m_longestOtherSuit == HEARTS)
            return TWO_DIAMONDS;
        if (m_longestOtherSuit == SPADES)
            return TWO_SPADES;
        if (m_longestOtherSuit == DIAMONDS)
            return TWO_CLUBS;
        // Long clubs that miss this condition end in the final pass, since beside them there is no
        // five-card suit and at most one of four.
        if (m_shortestLength <= 1 && m_hcp >= 12)
            return TWO_NOTRUMP;
    }
    if (fives + fours >= 2 && m_longerMajorLength >= 5) {
        if (m_hcp < 10)
            return PASS;
        if (m_suitLengths[HEARTS] >= 4 && m_suitLengths[SPADES] >= 4)
            return TWO_HEARTS;
        if (m_hcp >= 12 || m_shortestLength <= 1)
            return TWO_CLUBS;
    }
    return PASS;
}

bool CBalanceFlowchart::m1NT2Test(const CChartContext&)
{
    if (m_longestOtherLength <= 4)
        return false;
    // Under Landy 2C asks for the majors, so clubs cannot be bid naturally at the two level.
    if (mOurs().mIsLandy() && m_longestOtherSuit == CLUBS)
        return false;
    if (m_longestOtherLength >= 6)
        return true;
    const int tricks = m_playingTricksX2BySuit[m_longestOtherSuit];
    // The second half matters when their minimum is below 16: against 12 a five-card suit needs
    // three tricks (6 doubled) instead of four.
    return tricks >= 8 || tricks >= mTheirNotrumpLow() / 2;
}

// Bids as high as the tricks allow when going two down is accepted, or one down vulnerable. Seven
// tricks (14 doubled) give level 3 not vulnerable, where nine are needed, and level 2 vulnerable,
// where eight are.
TCall CBalanceFlowchart::m1NT3(const CChartContext&)
{
    const TSuit s = m_longestOtherSuit;
    const int down = m_weVulnerable ? 5 : 4;
    int level = m_playingTricksX2 / 2 - down;
    if (level > 5)
        level = 5;
    // Game is the ceiling: four in a major, five in a minor.
    if (IsMajor(s) && level == 5)
        level = 4;
    if (level >= 2)
        return BID(level, s);
    // A hand short of the two level gets a small allowance that grows as their notrump weakens.
    // With 11 doubled tricks, not vulnerable, the level is 1; against a minimum of 15 d is 1, and
    // (11 + 1) / 2 - 4 reaches 2.
    const int d = (17 - mTheirNotrumpLow()) / 2;
    return (m_playingTricksX2 + d) / 2 - down >= 2 ? BID(2, s) : PASS;
}

bool CBalanceFlowchart::m1NT1Test(const CChartContext&)
{
    return m_totalPoints >= 12 && m_longestOtherLength >= 5;
}

// Checks neither length nor strength itself; m1NT1Test holds the matching condition of five cards
// and 12 total points.
TCall CBalanceFlowchart::m1NTSuit(const CChartContext&)
{
    return BID(2, m_longestOtherSuit);
}

bool CBalanceFlowchart::m1NT2MalvetTest(const CChartContext&)
{
    return m_hcp >= 12;
}
