// The answers to a one-level opening in competition: the negative double,
// the cue-bid raise of a natural overcall of partner's major, and the
// responses after the right-hand opponent doubled the opening.

#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// Picks the answer to partner's one-level opening once the right-hand opponent has overcalled or
// doubled. The tests say whether the hand fits a kind of call, and the methods returning TCall
// then choose the bid from the same hand and auction state, which nothing here changes.
// m_callBack1 is the opponent's call and m_callBack2 partner's opening. The choosing methods
// recheck little of what the tests establish: mOrvik1XDblWJS, for one, jumps in the longest suit
// whatever its length, so a suitable test has to come first.
bool CRespSuitFlowchart::mNegDbl1Test(const CChartContext&)
{
    return mOvercallIsBid() && m_callBack1 <= mSystem().mGetNegativeDoubleLimitCall() &&
           mOvercallStrain() != NOTRUMP;
}

bool CRespSuitFlowchart::mNegDblCheckSpadesTest(const CChartContext&)
{
    // A 1S call can carry a two-suited conventional meaning, so the meaning code is checked as
    // well as the call itself.
    const int code = m_callCodeBack1;
    return code != MC_GHESTEM && code != MC_MICHAELS && code != MC_LA_MAJEURE_TWO_SUITER &&
           m_callBack1 == BID(1, SPADES);
}

// Over 1S: four hearts, or both minors after partner's 1H.
bool CRespSuitFlowchart::mNegDblSpades1Test(const CChartContext&)
{
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    if (m_callBack2 == BID(1, HEARTS)) {
        const bool minors = diamonds >= 4 && clubs >= 4 && hearts < 3 && m_totalPoints >= 7;
        // Four-four in the minors is enough only with at most one spade stopper counted; nine
        // minor cards qualify whatever the stoppers.
        return minors && (diamonds + clubs >= 9 || m_stoppers[SPADES] <= 1);
    }
    // Five hearts with 11 points are strong enough to bid 2H; with 7 to 10 points the same hand
    // goes on and doubles.
    if (hearts >= 5 && m_totalPoints >= 11 && mLowest(HEARTS) <= BID(2, HEARTS))
        return false;
    if (!m_unbidSuits[HEARTS] || hearts < 4)
        return false;
    return m_totalPoints >= 7;
}

// The shape for a negative double: the unbid majors, or both minors.
bool CRespSuitFlowchart::mNegDbl2Test(const CChartContext&)
{
    // With eight cards in a major already assured, the hand should raise rather than look for
    // another fit.
    if (m_partnershipLengths[HEARTS].m_min >= 8 || m_partnershipLengths[SPADES].m_min >= 8)
        return false;
    const bool heartsUnbid = m_unbidSuits[HEARTS];
    const bool spadesUnbid = m_unbidSuits[SPADES];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (heartsUnbid && spadesUnbid) {
        // Over 1D both majors must be exactly four long, because either could be bid at the one
        // level. Over a higher overcall one four-card major will do: after 1C (2D), four hearts
        // and three spades get through.
        if (m_callBack1 == BID(1, DIAMONDS) ? !(hearts == 4 && spades == 4) : !(hearts == 4 || spades == 4))
            return false;
    } else if ((heartsUnbid && hearts != 4) || (spadesUnbid && spades != 4)) {
        return false;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 6 && m_totalPoints >= 11)
            return false;
    // A five-card major is bid, not shown by the double.
    for (TSuit s = HEARTS; s <= SPADES; ++s) {
        // A five-card major gets past this loop only when the one level is gone and the hand has
        // under 11 points. After 1D (2C), five spades, four hearts and 9 points still double,
        // while 11 points would bid 2S.
        if (!m_unbidSuits[s] || m_suitLengths[s] < 5)
            continue;
        if (m_totalPoints >= 11 && m_callBack1 > BID(1, s))
            return false;
        if (m_callBack1 < BID(1, s))
            return false;
    }
    if (mOvercallStrain() == NOTRUMP)
        return false;
    if ((hearts == 4 && heartsUnbid) || (spades == 4 && spadesUnbid))
        return true;
    const int clubs = m_suitLengths[CLUBS];
    const int diamonds = m_suitLengths[DIAMONDS];
    // Reached only when both majors have been bid, since the checks above have already returned
    // for hands with an unbid major. A six-card minor is left out even when the hand is too weak
    // for the 11-point check.
    return clubs >= 4 && clubs <= 5 && diamonds >= 4 && diamonds <= 5 && m_unbidSuits[CLUBS] && m_unbidSuits[DIAMONDS];
}

bool CRespSuitFlowchart::mNegDbl3Test(const CChartContext&)
{
    const int tp = m_totalPoints;
    if (m_callBack1 <= BID(1, SPADES))
        return tp >= 7;
    if (m_callBack1 >= BID(2, SPADES))
        return tp >= 11;
    // The overcall now lies between 1NT and 2H. After 1S (2C), four-four in diamonds and hearts
    // doubles on 8 points, as 2D and 2H are available; after 1D (2H) clubs would need 3C, so 11
    // points are required.
    if (tp < 8)
        return false;
    if (tp >= 11)
        return true;
    // 8-10 points: only when partner can answer in any unbid suit below 3NT.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && (mLowest(s) > BID(2, NOTRUMP) || m_suitLengths[s] < 4))
            return false;
    return true;
}

bool CRespSuitFlowchart::mOrvikCuebidTest(const CChartContext&)
{
    // The 3-point floor is far below a limit raise, so passing this test says nothing about
    // strength.
    return mO() >= HEARTS && mIsNaturalLowOvercall() && mLengthInO() >= 3 && mSystem().mIsLimitRaisePlusCuebid() &&
           m_totalPoints >= 3;
}

bool CRespSuitFlowchart::mOrvikCuebid2Test(const CChartContext&)
{
    // Adding 16 to a bid raises it one level, and both ends are excluded. After 1H the suit bids
    // in this window are 2S, 3C and 3D, the single jumps.
    return m_callBack1 > m_openingBid + 16 && mTheirSystem().mIsWeakJumpOvercallsOn() &&
           m_callBack1 < m_openingBid + 32;
}

bool CRespSuitFlowchart::mOrvikCuebid2bTest(const CChartContext&)
{
    return m_totalPoints < 10;
}

bool CRespSuitFlowchart::mOrvik1XDbl1Test(const CChartContext&)
{
    return m_partnershipLengths[mO()].m_min >= 8 && mO() >= HEARTS;
}

bool CRespSuitFlowchart::mOrvik1XDbl2Test(const CChartContext&)
{
    // The second alternative admits four-card support when partner's shown length is too short to
    // promise eight together, for example 3 + 4 = 7.
    return (m_partnershipLengths[mO()].m_min >= 8 && mO() <= DIAMONDS) ||
           (mLengthInO() >= 4 && !mSystem().mIsInvertedRaises() && m_totalPoints <= 9);
}

bool CRespSuitFlowchart::mOrvik1XDbl3Test(const CChartContext&)
{
    return m_longestLength >= 6 && m_unbidSuits[m_longestSuit] && m_totalPoints >= 3 && m_totalPoints <= 7 &&
           m_honourCounts[m_longestSuit] >= 2;
}

bool CRespSuitFlowchart::mOrvik1XDbl4Test(const CChartContext&)
{
    return m_totalPoints >= 6 && m_hcp >= 5;
}

bool CRespSuitFlowchart::mOrvik1XDbl5Test(const CChartContext&)
{
    // The suits accepted here mirror the choices in mOrvik1XDblNewSuit, so change both together. A
    // lower suit needs five cards and 10 points because it must be bid at the two level.
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (s > mO() && m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return true;
    if (mO() == CLUBS && m_suitLengths[DIAMONDS] >= 5)
        return true;
    if (m_totalPoints < 10)
        return false;
    for (TSuit s = CLUBS; s < mO(); ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5)
            return true;
    return false;
}

bool CRespSuitFlowchart::mOrvik1XDbl6Test(const CChartContext&)
{
    return m_hcp >= 10;
}

TCall CRespSuitFlowchart::mOrvikBid3M(const CChartContext&)
{
    if (mLengthInO() >= 5)
        return BID(4, mO());
    if (mLengthInO() == 4 && m_shortestLength <= 2 && m_totalPoints <= 8 && m_hcp <= 6)
        return BID(3, mO());
    return BID(2, mO());
}

// Limit raise or better: the cue bid, unless the support points say the
// cheapest raise or game is the better description.
TCall CRespSuitFlowchart::mOrvikCuebid3(const CChartContext&)
{
    const bool fourTrumps = mLengthInO() >= 4;
    int support = m_hcp;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        // The holding is a bit mask, so comparing it with KING or QUEEN matches only when nothing
        // else is set. Such an honour is marked down, as it may take no trick.
        const int holding = m_holdings[s];
        if (holding == KING)
            support -= 2;
        else if (holding == QUEEN)
            support -= 1;
        // Shortness counts for more with a fourth trump to ruff with. With four trumps, 8 HCP, one
        // ace, one singleton and no lone honour, support is 8 + 3 + 1 = 12.
        switch (m_suitLengths[s]) {
        case 0:
            support += fourTrumps ? 5 : 3;
            break;
        case 1:
            support += fourTrumps ? 3 : 2;
            break;
        case 2:
            support += fourTrumps ? 1 : 0;
            break;
        default:
            break;
        }
        if ((holding & ACE) != 0)
            ++support;
    }
    if (m_totalPoints == 10 && support <= 10)
        return mLowest(mO());
    if (m_hcp < 10 && mLengthInO() >= 5)
        return BID(4, mO());
    const TCall cuebid = mLowest(mOvercallStrain());
    // A cue bid beyond three of partner's suit leaves no room to stop below game, so a limited
    // hand bids game directly. After 1H (2S) the cue bid is 3S: 12 points bid 4H, 13 bid 3S.
    if (cuebid > BID(3, mO()) && m_totalPoints <= 12)
        return BID(4, mO());
    return cuebid;
}

// After a double of partner's major, with an eight-card fit.
TCall CRespSuitFlowchart::mOrvik1XDblMajor(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const int tp = m_totalPoints;
    const int length = mLengthInO();
    const TSuit o = mO();
    if (system.mIsTruscott2NTOn()) {
        // At exactly 10 total points, 9 HCP are needed; 8 HCP suffice from 11 points up.
        if (tp >= 10 && length >= 4 && m_hcp >= 8 && (tp != 10 || m_hcp >= 9))
            return BID(2, NOTRUMP);
        if (tp < 2)
            return PASS;
        if (length == 4 && (tp <= 7 || (tp == 8 && m_hcp <= 5)))
            return m_shortestLength <= 1 ? BID(3, o) : BID(2, o);
        // The strong hands with four or more trumps and 8 HCP have already gone through 2NT, so
        // this jump to game rests on trump length.
        if (length >= 5)
            return BID(4, o);
        if (tp <= 9 || length >= 4)
            return BID(2, o);
        // From here on the hand has at most three trumps and at least 10 total points.
        if (length == 3 && m_hcp < 8)
            return BID(2, o);
        if (tp == 10 && m_hcp <= 9 && length == 3)
            return BID(2, o);
        if (m_longestLength >= 5)
            return mLowest(m_longestSuit);
        return REDOUBLE;
    }
    if (tp >= 18)
        return BID(4, NOTRUMP);
    if (tp < 3)
        return PASS;
    if (tp <= 9)
        return BID(2, o);
    // If no side suit is short enough, the loop falls through: 12 points bid game below, and 13 to
    // 16 reach the last line.
    if (tp >= 12 && tp <= 16 && length >= 4 && system.mIsSplintersOn()) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != o && m_suitLengths[s] <= 1)
                return mDoubleJump(s);
    }
    // This must precede the limit raise, which therefore holds 10 or 11 points, or 12 with only
    // three trumps.
    if (tp == 12 && length >= 4)
        return BID(4, o);
    if (tp <= 12) {
        if (system.mIsLimitRaises())
            return BID(3, o);
        if (length >= 4)
            return BID(4, o);
        if (m_longestLength >= 5)
            return mLowest(m_longestSuit);
        if (o == HEARTS && m_suitLengths[SPADES] >= 4)
            return BID(1, SPADES);
        return REDOUBLE;
    }
    // Without limit raises three of the suit is the strong raise, so it carries 13 to 17 points
    // here; with them the same hands bid game.
    return system.mIsLimitRaises() ? BID(4, o) : BID(3, o);
}

// After a double, a raise of partner's suit, or a major first.
TCall CRespSuitFlowchart::mOrvik1XDblMinor(const CChartContext&)
{
    const int tp = m_totalPoints;
    const TSuit o = mO();
    if (mSystem().mIsInvertedRaises()) {
        // Showing a major comes before even the strong raise, so 10 points with four spades bid
        // 1S, not two of the minor.
        if (tp >= 8 && m_longerMajorLength >= 4)
            return BID(1, m_longerMajor);
        if (tp >= 10)
            return BID(2, o);
        if (tp < 2)
            return PASS;
        if (m_hcp <= 6)
            return BID(3, o);
        // The hand now has at least 7 HCP and at most 9 total points.
        if (o == CLUBS && m_suitLengths[DIAMONDS] >= 4)
            return BID(1, DIAMONDS);
        if (m_shortestLength >= 2)
            return BID(1, NOTRUMP);
        return m_hcp >= 8 ? BID(2, o) : BID(3, o);
    }
    if (tp < 3)
        return PASS;
    if (tp >= 7 && m_longerMajorLength >= 4)
        return BID(1, m_longerMajor);
    if (tp <= 9)
        return BID(2, o);
    return tp <= 13 ? BID(3, o) : BID(5, o);
}

TCall CRespSuitFlowchart::mOrvik1XDblWJS(const CChartContext&)
{
    return mJump(m_longestSuit);
}

TCall CRespSuitFlowchart::mOrvik1XDblNewSuit(const CChartContext&)
{
    const TSuit o = mO();
    // The redouble is for hands without a five-card suit that are short in partner's suit or
    // 4-3-3-3.
    if (m_longestLength == 4 && m_hcp >= 10 && (mLengthInO() <= 2 || m_shortestLength == 3))
        return REDOUBLE;
    // Equal five-card majors start with spades; the loop below goes upward, so four-four majors
    // start with hearts.
    if (m_suitLengths[SPADES] >= 5 && m_suitLengths[SPADES] >= m_suitLengths[HEARTS])
        return BID(1, SPADES);
    for (TSuit s = HEARTS; s <= SPADES; ++s)
        if (s > o && m_unbidSuits[s] && m_suitLengths[s] >= 4)
            return BID(1, s);
    if (o == CLUBS && m_suitLengths[DIAMONDS] >= 5)
        return BID(1, DIAMONDS);
    // Counting down picks the higher of equal suits: after 1H, five-five in the minors bids 2D.
    // After 1C the loop starts below CLUBS and does not run, which relies on TSuit being able to
    // hold such a value.
    for (TSuit s = o - 1; s >= CLUBS; --s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5 && m_suitLengths[s] == m_longestLength)
            return mLowest(s);
    return mLowest(m_longestSuit);
}

TCall CRespSuitFlowchart::mOrvik1XDbl7(const CChartContext&)
{
    return m_hcp < 7 || m_shortestLength < 2 ? PASS : BID(1, NOTRUMP);
}
