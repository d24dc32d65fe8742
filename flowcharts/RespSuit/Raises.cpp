// The raises of partner's major after a pass or a one-level overcall with
// six or more points: Drury for a passed hand, Bergen raises, Jacoby 2NT,
// the game, jump and single raises and the forcing 1NT.

#include "flowcharts/RespSuit/RespSuit.h"

#include "model/Call.h"

bool CRespSuitFlowchart::m1XPass3Test(const CChartContext&)
{
    return mO() >= HEARTS;
}

bool CRespSuitFlowchart::mCheckDruryTest(const CChartContext&)
{
    // The fit route wants three trumps and 10 points. The other route needs no fit at all, only
    // six clubs and 9 HCP. Both need a passed hand and a pass from the opponent.
    const CConventionSettings& system = mSystem();
    return (system.mIsDrury() || system.mIsReverseDrury()) && mIsPassedHand() && mO() >= HEARTS &&
           m_callBack1 == PASS &&
           ((mLengthInO() >= 3 && m_totalPoints >= 10) || (m_suitLengths[CLUBS] >= 6 && m_hcp >= 9));
}

bool CRespSuitFlowchart::mTryBergenTest(const CChartContext&)
{
    // mBergenRaise relies on these three trumps: it handles lengths three and four by name and
    // treats whatever is left as five or more.
    return mBergen() && mLengthInO() >= 3;
}

bool CRespSuitFlowchart::mMajor1Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    // A hand with a singleton or void gets through only when splinters are off. With splinters on,
    // it must hold at least two cards in each suit.
    return m_totalPoints >= 13 && m_hcp >= 12 && mO() >= HEARTS && m_callBack1 < BID(1, CLUBS) &&
           system.mIsJacoby2NTOn() && mLengthInO() >= 4 && (m_shortestLength >= 2 || !system.mIsSplintersOn());
}

// Jacoby 2NT takes the game-forcing raises with a fit.
bool CRespSuitFlowchart::mJacobyTakesTheRaise() const
{
    // This is wider than mMajor1Test: it counts the partnership's minimum length, not the hand's
    // own, and sets no HCP floor. Three trumps opposite five promised make the eight. Both
    // mOldMajor1Test and mMajor2Test ask it first, so that they leave such hands alone.
    return mSystem().mIsJacoby2NTOn() && m_totalPoints >= 13 && mO() >= HEARTS &&
           m_partnershipLengths[mO()].m_min >= 8 && m_callBack1 < BID(1, CLUBS);
}

bool CRespSuitFlowchart::mOldMajor1Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const int tp = m_totalPoints;
    const int length = mLengthInO();
    if (mJacobyTakesTheRaise())
        return false;
    if (system.mIsLaMajeure())
        return length >= 4 && tp >= 13 && tp <= 15;
    if (system.mIsAcol() || system.mIsForumD())
        return length >= 4 && tp >= 13 && tp <= 14;
    // After a pass, only the weak raise on five trumps goes to game. Four trumps and 11 points are
    // refused here, but are accepted below when the opponent did not pass.
    if (m_callBack1 == PASS)
        return length >= 5 && m_hcp <= 10 && tp <= 12;
    return (length >= 5 && tp <= 12 && m_hcp <= 10) || (length >= 4 && tp >= 10) || (length >= 3 && tp >= 12);
}

bool CRespSuitFlowchart::mMajor2Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const int tp = m_totalPoints;
    const int length = mLengthInO();
    // Adding 16 raises a bid by one level, so over 1H this covers overcalls from 1S to 2D.
    if (mOvercallIsBid() && m_callBack1 < m_openingBid + 16 && system.mIsLimitRaisePlusCuebid())
        return false;
    if (mJacobyTakesTheRaise())
        return false;
    if (system.mIsLaMajeure() || system.mIsForumD())
        return length >= 4 && tp >= 11 && tp <= 12;
    if (system.mIsAcol())
        return length >= 4 && tp >= 10 && tp <= 12;
    // Three trumps must include at least 2 HCP: Q-x-x qualifies, J-x-x does not. Four trumps need
    // no honour.
    if (length < 3 || (length == 3 && m_hcpBySuit[mO()] < 2))
        return false;
    // Without limit raises an unpassed hand's jump raise forces to game.
    if (!mIsPassedHand() && m_callBack1 == PASS && !system.mIsLimitRaises())
        return tp >= 13 && tp <= 16;
    return tp >= 10 && tp <= 12;
}

bool CRespSuitFlowchart::mMajor3Test(const CChartContext&)
{
    if (mSystem().mIsAcol())
        return mLengthInO() >= 4 && m_totalPoints >= 6 && m_totalPoints <= 9;
    return mLengthInO() >= 3 && m_totalPoints >= 6 && m_totalPoints <= 10;
}

bool CRespSuitFlowchart::mMajor4Test(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (system.mIsAcol() || !(system.mIsForcing1NT() || system.mIsSemiforcing1NT()) || m_callBack1 != PASS)
        return false;
    const int tp = m_totalPoints;
    const int length = mLengthInO();
    // With 6 to 9 points, 1NT denies three trumps and four spades. A singleton or void in
    // partner's suit also needs a long side suit: five cards in a red suit or six clubs.
    if (tp >= 6 && tp <= 9) {
        if (m_suitLengths[SPADES] >= 4 || length >= 3)
            return false;
        return length >= 2 || m_suitLengths[HEARTS] >= 5 || m_suitLengths[DIAMONDS] >= 5 || m_suitLengths[CLUBS] >= 6;
    }
    // From here on, four spades rule out 1NT over 1H, so the spade suit is not lost.
    if (mO() == HEARTS && m_suitLengths[SPADES] >= 4)
        return false;
    if (tp >= 10 && tp <= 12 && (system.mIsTwoOverOne() || system.mIsPrecisionTwoOverOneOn()))
        return true;
    if (tp >= 10 && tp <= 12 && length == 3)
        return true;
    // With a doubleton in partner's suit, no shorter suit and no suit above four cards, the shape
    // can only be 4-4-3-2.
    if (m_hcp < 10 || m_hcp > 11 || length != 2 || m_shortestLength < 2 || m_longestLength > 4)
        return false;
    // One side suit without a stopper is tolerated, two are not.
    int unstopped = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (s != mO() && m_stoppers[s] == 0)
            ++unstopped;
    return unstopped <= 1;
}

// Bergen raises by the number of trumps and the points.
TCall CRespSuitFlowchart::mBergenRaise(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const bool inverted = system.mIsInvertedBergenRaises();
    const int tp = m_totalPoints;
    const int length = mLengthInO();
    const TSuit o = mO();
    const TCall twoOfMinor = m_suitLengths[CLUBS] >= m_suitLengths[DIAMONDS] ? BID(2, CLUBS) : BID(2, DIAMONDS);

    if (length == 3) {
        if (tp < 6)
            return PASS;
        if (tp <= 9) {
            // The legality check matters after an overcall: once 1S is no longer available, the
            // hand falls through to the single raise.
            if (m_openingBid == BID(1, HEARTS) && m_suitLengths[SPADES] >= 4 && m_lowestLegalBid <= BID(1, SPADES))
                return BID(1, SPADES);
            return m_openingBid + 16;
        }
        if (tp <= 12)
            return system.mIsForcing1NT() || system.mIsSemiforcing1NT() ? BID(1, NOTRUMP) : twoOfMinor;
        if (tp <= 16) {
            // 3NT needs a stopper in each side suit as well as the balanced shape; one open suit
            // sends the hand on to the suit bids below.
            bool sidesStopped = true;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != o && m_stoppers[s] < 1)
                    sidesStopped = false;
            if (m_shortestLength >= 2 && m_longestLength <= 5 && m_longerMajorLength <= 4 && sidesStopped)
                return BID(3, NOTRUMP);
            if (m_suitLengths[SPADES] >= 4 && m_openingBid == BID(1, HEARTS) && mLowest(SPADES) == BID(1, SPADES))
                return BID(1, SPADES);
            // Only a major that nobody has bid qualifies, at its lowest legal level. Failing that,
            // the better minor is bid.
            for (TSuit s = HEARTS; s <= SPADES; ++s)
                if (s != o && m_unbidSuits[s] && m_suitLengths[s] >= 5)
                    return mLowest(s);
            return twoOfMinor;
        }
        // The longest side suit, ties to the lower.
        TSuit side = CLUBS;
        for (TSuit s = DIAMONDS; s <= SPADES; ++s)
            if (s != o && m_suitLengths[s] > m_suitLengths[side])
                side = s;
        return mLowest(side);
    }
    if (length == 4) {
        if (tp <= 6)
            return BID(2, o);
        // The inverted form swaps the two minor jumps: 8 points bid 3C in plain Bergen and 3D in
        // inverted, while 11 points do the opposite.
        if (tp <= 9)
            return inverted ? BID(3, DIAMONDS) : BID(3, CLUBS);
        if (tp <= 12)
            return inverted ? BID(3, CLUBS) : BID(3, DIAMONDS);
        if (tp <= 16) {
            if (system.mIsSplintersOn()) {
                // The splinter is bid only after a pass; over anything else the hand bids 2NT even
                // with a short suit. The loop runs upwards, so the lowest short suit is shown.
                // After 1H and a pass, a singleton club gives 4C, two levels above 2C.
                if (m_callBack1 == PASS) {
                    for (TSuit s = CLUBS; s <= SPADES; ++s)
                        if (s != o && m_suitLengths[s] <= 1)
                            return mDoubleJump(s);
                }
                return BID(2, NOTRUMP);
            }
            // Without splinters, three of the other major announces a short side suit but does not
            // tell which one.
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != o && m_suitLengths[s] <= 1)
                    return BID(3, o == HEARTS ? SPADES : HEARTS);
            return BID(2, NOTRUMP);
        }
        return BID(2, NOTRUMP);
    }
    // Five or more trumps reach this point. Up to 9 points the hand goes straight to game, with no
    // lower limit on strength.
    if (tp <= 9)
        return BID(4, o);
    if (tp <= 12)
        return inverted ? BID(3, CLUBS) : BID(3, DIAMONDS);
    return BID(2, NOTRUMP);
}

TCall CRespSuitFlowchart::mSingleRaise(const CChartContext&)
{
    // Three hearts and four spades respond 1S first; a fourth heart, or La Majeure, keeps the
    // raise.
    if (mO() == HEARTS && m_suitLengths[SPADES] >= 4 && m_suitLengths[HEARTS] < 4 && !mSystem().mIsLaMajeure())
        return BID(1, SPADES);
    return BID(2, mO());
}

TCall CRespSuitFlowchart::mDoubleRaise(const CChartContext&)
{
    // From 17 points the hand is too strong for a jump raise and asks for aces with 4NT instead.
    return m_totalPoints >= 17 ? BID(4, NOTRUMP) : BID(3, mO());
}

TCall CRespSuitFlowchart::mTripleRaise(const CChartContext&)
{
    return BID(4, mO());
}
