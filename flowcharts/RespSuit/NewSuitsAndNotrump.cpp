// The new suits at the one and two level, the notrump responses and the
// minor-suit responses to a one-level opening after a pass or a one-level
// overcall, with six or more points.

#include "flowcharts/RespSuit/RespSuit.h"

#include "model/Call.h"

// Under La Majeure some hands prefer 1NT, 2NT or a two-level suit to a new
// suit at the one level.
bool CRespSuitFlowchart::mLaMajeureExcludesOneLevelSuit() const
{
    if (!mSystem().mIsLaMajeure())
        return false;
    for (TSuit s = CLUBS; s < mO(); ++s)
        if (s == m_longestSuit && m_suitLengths[s] >= 5 && m_hcp >= 12)
            return true;
    if (m_suitLengths[HEARTS] <= 3 && m_suitLengths[SPADES] <= 3 && m_suitLengths[DIAMONDS] <= 4 &&
        m_openingBid == BID(1, CLUBS) && m_hcp >= 8 && m_hcp <= 10)
        return true;
    if (m_hcp < 11 || m_hcp > 15)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (m_suitLengths[s] < 2 || m_suitLengths[s] > 4 || (s >= HEARTS && m_suitLengths[s] > 3))
            return false;
        if (s != mO() && !mHasTopHonour(m_holdings[s]))
            return false;
    }
    return true;
}

bool CRespSuitFlowchart::m1XPass4Test(const CChartContext&)
{
    if (mLaMajeureExcludesOneLevelSuit())
        return false;
    TSuit suit = NOTRUMP;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 4 && (suit == NOTRUMP || m_suitLengths[s] >= m_suitLengths[suit]))
            suit = s;
    return suit != NOTRUMP && BID(1, suit) >= m_lowestLegalBid;
}

bool CRespSuitFlowchart::m1XPass5Test(const CChartContext&)
{
    if (m_lowestLegalBid >= BID(1, NOTRUMP))
        return false;
    if (mLaMajeureExcludesOneLevelSuit())
        return false;
    for (TSuit s = BID_STRAIN(m_lowestLegalBid); s <= SPADES; ++s)
        if (m_suitLengths[s] >= 4)
            return true;
    return false;
}

bool CRespSuitFlowchart::m1XPass6Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool twoOverOne = system.mIsTwoOverOne() || system.mIsPrecisionTwoOverOneOn();
    if (m_totalPoints < 10)
        return false;
    if (m_hcp <= 8 && !mIsPassedHand() && m_callBack1 == PASS)
        return false;
    if (m_hcp < 12 && m_totalPoints < 13 && twoOverOne && m_callBack1 == PASS && m_openingBid >= BID(1, HEARTS))
        return false;
    if (system.mIsLaMajeure() && m_hcp < 10 && !mIsPassedHand() &&
        (m_hcp < 8 || m_longestLength < 6 || m_holdings[m_longestSuit] < (ACE | KING)))
        return false;
    // 2C would be Drury.
    const bool druryClubs = mIsPassedHand() && mO() >= HEARTS && (system.mIsDrury() || system.mIsReverseDrury()) &&
                            m_callBack1 == PASS;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5 && !(s == CLUBS && druryClubs))
            return true;
    return false;
}

// A natural 2NT, by system.
bool CRespSuitFlowchart::m1XPassNT1Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_hcp < 10)
        return false;
    if (m_callBack2 >= BID(1, HEARTS) && m_partnershipLengths[BID_STRAIN(m_callBack2)].m_min >= 8)
        return false;
    if (system.mIsLaMajeure()) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != mO() && (!mHasTopHonour(m_holdings[s]) || m_suitLengths[s] <= 1 || m_suitLengths[s] >= 5))
                return false;
        return m_hcp >= 11 && m_hcp <= 12;
    }
    if (mOvercallIsBid() && mOvercallSuitStoppers() < 2)
        return false;
    if (m_shortestLength < 2 || m_longestLength > 5)
        return false;
    // A five-card suit only when it is the minor partner opened.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_suitLengths[s] >= 5 && (s >= HEARTS || m_openingBid != BID(1, s)))
            return false;
    if (system.mIsForumD()) {
        if (m_longerMajorLength >= 4 && m_unbidSuits[m_longerMajor])
            return false;
        return m_hcp >= 11 && m_hcp <= 12;
    }
    if (system.mIsAcol())
        return m_hcp >= 11 && m_hcp <= 12;
    if (system.mIsInvitationalJumpTo2NT()) {
        if (m_shortestLength < 2 || m_longestLength > 4)
            return false;
        if (mO() >= HEARTS && m_callBack1 == PASS && system.mIsJacoby2NTOn())
            return false;
        for (TSuit s = HEARTS; s <= SPADES; ++s)
            if (m_suitLengths[s] == 4 && BID_LEVEL(mLowest(s)) == 1)
                return false;
        if (mO() >= HEARTS && mLengthInO() >= 3)
            return false;
        return m_hcp <= 12;
    }
    if (m_hcp >= 11 && m_hcp <= 12 && (mIsPassedHand() || m_callBack1 != PASS))
        return true;
    return m_hcp >= 13 && m_hcp <= 15 && !mIsPassedHand() && m_callBack1 == PASS;
}

bool CRespSuitFlowchart::mNatural2NTTest(const CChartContext&)
{
    return m_callBack1 <= DOUBLE && mO() >= HEARTS && mSystem().mIsJacoby2NTOn();
}

// A natural 3NT, by system.
bool CRespSuitFlowchart::m1XPassNT2Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (m_callBack2 >= BID(1, HEARTS) && m_partnershipLengths[BID_STRAIN(m_callBack2)].m_min >= 8)
        return false;
    if (mBergen() && m_openingBid >= BID(1, HEARTS))
        return false;
    const bool stopped = !mOvercallIsBid() || mOvercallSuitStoppers() >= 2;
    if (system.mIsLaMajeure()) {
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (s != mO() && (!mHasTopHonour(m_holdings[s]) || m_suitLengths[s] < 2 || m_suitLengths[s] > 4))
                return false;
        if (mO() >= HEARTS && mLengthInO() >= 3)
            return false;
        return m_hcp >= 13 && m_hcp <= 15;
    }
    if (system.mIsAcol())
        return m_hcp >= 13 && m_hcp <= 15 && stopped && m_shortestLength >= 2;
    if (system.mIsForumD()) {
        if (m_hcp < 13 || m_hcp > 14)
            return false;
        if (mOvercallIsBid() && mOvercallStrain() == NOTRUMP)
            return false;
        return stopped && m_shortestLength >= 2 && m_longerMajorLength < 4;
    }
    if (m_callBack1 == PASS) {
        if (m_hcp < 16 || m_hcp > 18)
            return false;
        if (m_shortestLength < 2 || m_longestLength > 4)
            return false;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            if (m_suitLengths[s] == 2 && m_partnerShownLengths[s].m_min < 5)
                return false;
        return true;
    }
    if (m_callBack1 == DOUBLE)
        return false;
    return m_hcp >= 13 && m_hcp <= 16 && mOvercallSuitStoppers() >= 2 && m_shortestLength >= 2;
}

bool CRespSuitFlowchart::m1XPassNT3Test(const CChartContext&)
{
    if (!mSystem().mIsLaMajeure() || m_callBack1 < BID(1, CLUBS) || m_callBack1 > BID(1, SPADES))
        return false;
    const TStrain overcall = mOvercallStrain();
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (s == mO())
            continue;
        if (m_suitLengths[s] < 2 || m_suitLengths[s] > 4)
            return false;
        if (s != overcall && !mHasTopHonour(m_holdings[s]))
            return false;
    }
    return m_hcp >= 11 && m_hcp <= 15;
}

// A natural 1NT, by system.
bool CRespSuitFlowchart::mOld1XPassNT3Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (system.mIsLaMajeure() && m_suitLengths[HEARTS] >= 2 && m_suitLengths[HEARTS] <= 3 &&
        m_suitLengths[SPADES] >= 2 && m_suitLengths[SPADES] <= 3 && m_suitLengths[CLUBS] >= 3 &&
        m_suitLengths[CLUBS] <= 4 && m_suitLengths[DIAMONDS] >= 3 && m_suitLengths[DIAMONDS] <= 4 &&
        m_openingBid == BID(1, CLUBS) && m_hcp >= 8 && m_hcp <= 10)
        return true;
    if (system.mIsForumD() && mO() == CLUBS && (m_hcp < 8 || m_hcp > 10))
        return false;
    if (m_hcp < 6 || m_hcp > (system.mIsAcol() ? 9 : 10))
        return false;
    if (mOvercallIsBid() && mOvercallStrain() <= SPADES && m_stoppers[mOvercallStrain()] == 0)
        return false;
    if ((m_openingBid == BID(1, HEARTS) && m_suitLengths[HEARTS] >= 3) ||
        (m_openingBid == BID(1, SPADES) && m_suitLengths[SPADES] >= 3))
        return false;
    if (mOvercallIsBid() && mOvercallSuitStoppers() < 2)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != mO() && m_suitLengths[s] < 2)
            return false;
    return true;
}

bool CRespSuitFlowchart::m1XPassNT4Test(const CChartContext&)
{
    return m_totalPoints <= (mSystem().mIsAcol() ? 9 : 10);
}

bool CRespSuitFlowchart::m1XPassNT5Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (mBergen() && m_openingBid >= BID(1, HEARTS))
        return false;
    if (system.mIsInvertedRaises() && m_openingBid <= BID(1, DIAMONDS))
        return false;
    if (mO() >= HEARTS)
        return mLengthInO() >= (system.mIsAcol() ? 4 : 3);
    return mLengthInO() >= 4;
}

bool CRespSuitFlowchart::m1XPassNT7Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (system.mIsInvertedRaises() && m_openingBid <= BID(1, DIAMONDS) && m_callBack1 <= BID(1, SPADES))
        return false;
    if (mO() >= HEARTS)
        return false;
    if (system.mIsLaMajeure() || system.mIsForumD())
        return mLengthInO() >= 5 && m_totalPoints >= 11 && m_totalPoints <= 12;
    if (system.mIsAcol())
        return mLengthInO() >= 4 && m_totalPoints >= 10;
    return mLengthInO() >= 5 && m_totalPoints >= 13;
}

bool CRespSuitFlowchart::mCheckTripleMinorRaiseTest(const CChartContext&)
{
    return mSystem().mIsLaMajeure() && mLengthInO() >= 7 && m_totalPoints >= 13 && m_hcp <= 12 && mO() <= DIAMONDS &&
           m_shortestLength == 0;
}

bool CRespSuitFlowchart::m1XPassNT8Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (system.mIsInvertedRaises() && m_openingBid == BID(1, CLUBS) && m_totalPoints < 13 &&
        m_callBack1 == BID(1, DIAMONDS))
        return true;
    if (m_totalPoints >= 11) {
        if (m_openingBid == BID(1, CLUBS) && m_suitLengths[CLUBS] >= 5)
            return false;
        if (m_openingBid == BID(1, DIAMONDS) && m_suitLengths[DIAMONDS] >= 5)
            return false;
    }
    if (m_hcp >= (system.mIsAcol() ? 10 : 11))
        return false;
    if (mOvercallIsBid() && mOvercallStrain() <= SPADES && m_stoppers[mOvercallStrain()] == 0)
        return false;
    if ((m_openingBid == BID(1, HEARTS) && m_suitLengths[HEARTS] >= 3) ||
        (m_openingBid == BID(1, SPADES) && m_suitLengths[SPADES] >= 3))
        return false;
    return !(m_openingBid == BID(1, CLUBS) && system.mIsForumD() && m_totalPoints >= 8);
}

// A new suit at the one level: both five-card majors give 1S; Walsh skips
// diamonds for a major; otherwise the longest unbid suit, hearts first on
// equal length.
TCall CRespSuitFlowchart::m1XPass1Y(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const int diamonds = m_suitLengths[DIAMONDS];
    const int hearts = m_suitLengths[HEARTS];
    const int spades = m_suitLengths[SPADES];
    if (hearts >= 5 && spades >= 5)
        return BID(1, SPADES);
    if (system.mIsWalshOn() && m_openingBid == BID(1, CLUBS)) {
        if (diamonds >= 5 && m_longerMajorLength <= 4 && m_totalPoints >= 13)
            return BID(1, DIAMONDS);
        if (m_longerMajorLength < 4)
            return BID(1, DIAMONDS);
        if (spades > hearts)
            return BID(1, SPADES);
        if (spades == hearts && m_longerMajorLength >= 5)
            return BID(1, SPADES);
        return BID(1, HEARTS);
    }
    if (diamonds >= m_longestLength && m_lowestLegalBid <= BID(1, DIAMONDS) && system.mIsLaMajeure()) {
        const bool noMajorValues = (hearts < 4 || m_hcpBySuit[HEARTS] == 0) && (spades < 4 || m_hcpBySuit[SPADES] == 0);
        if (noMajorValues && m_hcpBySuit[DIAMONDS] >= 6)
            return BID(1, DIAMONDS);
        if (m_hcp >= 18)
            return BID(1, DIAMONDS);
        if (spades == 4 && diamonds == 5 && m_totalPoints < 10)
            return BID(1, SPADES);
    }
    int longest = 4;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (m_unbidSuits[s] && m_suitLengths[s] > longest)
            longest = m_suitLengths[s];
    if (hearts == longest && m_lowestLegalBid <= BID(1, HEARTS))
        return BID(1, HEARTS);
    if (spades == longest)
        return BID(1, SPADES);
    return BID(1, DIAMONDS);
}

TCall CRespSuitFlowchart::m1XPass2Y(const CChartContext&)
{
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_unbidSuits[s] && m_suitLengths[s] == m_longestLength)
            return BID(2, s);
    for (TSuit s = SPADES; s >= CLUBS; --s)
        if (m_unbidSuits[s] && m_suitLengths[s] >= 5)
            return BID(2, s);
    return PASS;
}

TCall CRespSuitFlowchart::m1XPass4Card(const CChartContext&)
{
    if (m_suitLengths[HEARTS] >= 4 && m_lowestLegalBid <= BID(1, HEARTS))
        return BID(1, HEARTS);
    if (m_suitLengths[SPADES] >= 4 && m_lowestLegalBid <= BID(1, SPADES))
        return BID(1, SPADES);
    return BID(1, DIAMONDS);
}

TCall CRespSuitFlowchart::mInventedMinor(const CChartContext&)
{
    return mLowest(mBetterMinor());
}

TCall CRespSuitFlowchart::mCueBidOpponentSuit(const CChartContext&)
{
    return m_callBack1 + 16;
}

TCall CRespSuitFlowchart::m1XPassNT6(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (system.mIsLaMajeure() && m_openingBid == BID(1, CLUBS) && m_hcp < 8)
        return PASS;
    if (system.mIsForumD() && m_openingBid == BID(1, CLUBS) && m_totalPoints < 8)
        return BID(1, DIAMONDS);
    // Over an overcall 1NT shows a stopper in its suit.
    if (mOvercallIsBid() && mOvercallStrain() <= SPADES && m_stoppers[mOvercallStrain()] == 0)
        return PASS;
    return m_hcp >= 6 ? BID(1, NOTRUMP) : PASS;
}

TCall CRespSuitFlowchart::mTripleMinorRaise(const CChartContext&)
{
    return BID(4, mO());
}

TCall CRespSuitFlowchart::m1XPassNT9(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    TSuit minor = mBetterMinor();
    if (minor == CLUBS && mIsPassedHand() && mO() >= HEARTS && (system.mIsDrury() || system.mIsReverseDrury()))
        minor = DIAMONDS;
    if (mOvercallIsBid() && mOvercallStrain() == minor && m_totalPoints < 13)
        minor = minor == CLUBS ? DIAMONDS : CLUBS;
    // A raise of partner's minor shows at most 12 points: a stronger hand
    // bids the other minor when it holds four.
    const TSuit other = minor == CLUBS ? DIAMONDS : CLUBS;
    if (minor == mO() && m_totalPoints > kMinorRaiseMaxPoints && m_suitLengths[other] >= 4 &&
        !(mOvercallIsBid() && mOvercallStrain() == other))
        minor = other;
    // Forum D has no forcing raise of a minor: unopposed, a hand too strong
    // for the raise with no four of the other minor jumps to three when its
    // points come from the trumps (the HCP of an invitation), bids 3NT when
    // balanced with 15-18 HCP, and with the points of a jump shift bids the
    // other minor at its cheapest.
    if (system.mIsForumD() && minor == mO() && m_totalPoints > kMinorRaiseMaxPoints && m_callBack1 == PASS) {
        if (m_hcp <= kForumDLengthRaiseMaxHcp && mLengthInO() >= 5)
            return BID(3, mO());
        if (m_hcp >= kForumDStrongNotrumpMinHcp && m_hcp <= kForumDStrongNotrumpMaxHcp && m_shortestLength >= 2 &&
            m_longerMajorLength < 4)
            return BID(3, NOTRUMP);
        if (m_totalPoints >= kForumDJumpShiftPoints && m_suitLengths[other] >= 2)
            return mLowest(other);
    }
    // Over their suit overcall the stronger hand with no other minor to bid
    // cue-bids their suit, the tree's game-forcing call without a stopper
    // (La Majeure's cue bid asks for a stopper instead).
    if (minor == mO() && m_totalPoints > kMinorRaiseMaxPoints && mOvercallIsBid() && mOvercallStrain() <= SPADES &&
        mOvercallStrain() != mO() && !system.mIsLaMajeure())
        return m_callBack1 + 16;
    // Over partner's major, unopposed, a new minor shows three cards at
    // least. A hand with both minors shorter is one the raises above passed
    // by: four trumps and game values that missed Jacoby's own test (below
    // 12 HCP, or a singleton) bid the Jacoby 2NT; without Jacoby a passed
    // hand with five trumps and game values raises to game; a long suit of
    // its own with three trumps and the HCP of 1NT bids 1NT.
    if (mO() >= HEARTS && m_callBack1 == PASS && m_suitLengths[minor] < 3) {
        if (mLengthInO() >= 4 && mJacobyTakesTheRaise())
            return BID(2, NOTRUMP);
        if (mIsPassedHand() && mLengthInO() >= 5 && m_totalPoints >= 13)
            return mGame();
        // Forum D's game raise stops at 14 points; above it, short of a jump
        // shift's points, the hand with no other bid raises to game still.
        if (system.mIsForumD() && mLengthInO() >= 4 && m_totalPoints >= kForumDStrongGameRaisePoints &&
            m_totalPoints < kForumDJumpShiftPoints)
            return mGame();
        if (mLengthInO() <= 3 && m_hcp >= 6 && m_hcp <= (system.mIsAcol() ? 9 : 10))
            return BID(1, NOTRUMP);
    }
    return mLowest(minor);
}
