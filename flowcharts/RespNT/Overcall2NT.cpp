#include "flowcharts/RespNT/RespNT.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The root, partner's 2NT overcall, and the first tests after a 2NT or 3NT
// opening; with the tests the other branches share.

bool CRespNTFlowchart::mRootNodeTest(const CChartContext&)
{
    return m_callBack2 == BID(1, NOTRUMP);
}

bool CRespNTFlowchart::mCheck2NTOvercallTest(const CChartContext&)
{
    if (m_callBack2 != BID(2, NOTRUMP) || m_numberOfCalls < 3)
        return false;
    auto opening = [](int code) { return code == MC_OPENING_BID || code == MC_FLANNERY; };
    if (opening(m_callCodeBack3))
        return true;
    return m_numberOfCalls >= 5 && opening(m_callCodeBack5) && m_callBack4 == PASS && m_callBack3 == PASS;
}

bool CRespNTFlowchart::mOvercall2NTCheckDoubleTest(const CChartContext&)
{
    return m_callBack1 == DOUBLE;
}

bool CRespNTFlowchart::mOvercall2NTCheckOvercallTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CRespNTFlowchart::mOvercall2NTCheckTexasTest(const CChartContext&)
{
    return mTexasTest();
}

// The right-hand opponent bid over partner's 2NT overcall. The judge weighs
// their contract undoubled against doubled (and 3NT for partner while 3NT
// is still biddable); its answer is kept for the leaf that passes or bids
// game. Without a judgement, the tricks the side expects in defence: the
// level of their bid, one more for every three HCP above 16, and the length
// in their suit.
bool CRespNTFlowchart::mOvercall2NTOvercall1Test(const CChartContext& context)
{
    const TCandidate undoubled{m_callBack1, m_rightOpponent, -1, 0};
    const TCandidate doubled{m_callBack1, m_rightOpponent, 1, 0};
    if (m_lowestLegalBids[NOTRUMP] > BID(3, NOTRUMP))
        m_judgedCall = mJudgeCalls(context, {undoubled, doubled}, NO_CALL);
    else
        m_judgedCall = mJudgeCalls(context, {{BID(3, NOTRUMP), m_partner, 0, 0}, undoubled, doubled}, NO_CALL);
    if (m_judgedCall != NO_CALL)
        return m_judgedCall == DOUBLE;
    return mPenaltyDoubleTest();
}

bool CRespNTFlowchart::mOvercall2NTOvercall2Test(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::mOvercall2NTOvercall3Point5Test(const CChartContext&)
{
    return m_callBack1 < BID(3, HEARTS) && mHearts() >= 4 && mSpades() >= 4;
}

bool CRespNTFlowchart::mOvercall2NTOvercall4Test(const CChartContext&)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (BID(3, s) > m_callBack1 && m_suitLengths[s] >= 5)
            return true;
    return false;
}

bool CRespNTFlowchart::mOvercall2NTDbl1Test(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::mOvercall2NTDbl2Test(const CChartContext&)
{
    return m_longestLength >= 6;
}

bool CRespNTFlowchart::mOvercall2NTCheckJacobyTest(const CChartContext&)
{
    return mSystem().mIsJacobyTransfersOn();
}

bool CRespNTFlowchart::mOvercall2NTJacobyMajorTest(const CChartContext&)
{
    return mMajorTest(5);
}

bool CRespNTFlowchart::mOvercall2NTCheckMinorSignoffTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsTwoSpadesRelayTo3C() || !system.mIsJacobyTransfersOn() || mPP() >= 22)
        return false;
    if (m_longestSuit > DIAMONDS)
        return false;
    return m_longestLength >= 7 || (m_longestLength == 6 && m_shortestLength == 0);
}

bool CRespNTFlowchart::mOvercall2NTJacobyPassTest(const CChartContext& context)
{
    return mGameJudgement(context, false);
}

bool CRespNTFlowchart::mOvercall2NTJacobyStaymanTest(const CChartContext&)
{
    return mStaymanTest();
}

bool CRespNTFlowchart::mOvercall2NTCheckMinorSuitStaymanTest(const CChartContext&)
{
    return mSlamMinorsOver2NTTest();
}

// Without transfers three of a six-card major forces to game: with 8 HCP,
// or 24 points together as over 1NT; a weaker hand goes on to pass.
bool CRespNTFlowchart::mOvercall2NT1Test(const CChartContext&)
{
    return m_longerMajorLength >= 6 && (m_hcp >= 8 || mPP() >= 24);
}

bool CRespNTFlowchart::mOvercall2NT2Test(const CChartContext&)
{
    return m_hcp >= 8;
}

bool CRespNTFlowchart::mOvercall2NT3Test(const CChartContext&)
{
    return m_longerMajorLength >= 5;
}

bool CRespNTFlowchart::mOvercall2NTStaymanTest(const CChartContext&)
{
    return mStaymanTest();
}

bool CRespNTFlowchart::mResponse2Test(const CChartContext&)
{
    return m_callBack2 == BID(2, NOTRUMP);
}

bool CRespNTFlowchart::mResponse3Test(const CChartContext&)
{
    return m_callBack2 == BID(3, NOTRUMP);
}

bool CRespNTFlowchart::mCheckGamblingTest(const CChartContext&)
{
    return mSystem().mIsAcol() || mSystem().mIsLaMajeure();
}

// Leaves.

// Competing over their bid with at most 23 HCP together: a five-card suit
// at the three level when the side has 22 or more points.
TCall CRespNTFlowchart::mOvercall2NTOvercall3A(const CChartContext&)
{
    if (m_lowestLegalBid >= BID(3, NOTRUMP) || mPP() < 22)
        return PASS;
    const TCall bid = mFiveCardSuitAt(3);
    return bid != NO_CALL ? bid : PASS;
}

TCall CRespNTFlowchart::mMakeCuebid(const CChartContext&)
{
    return m_callBack1 + 16;
}

TCall CRespNTFlowchart::mOvercall2NTOvercall5(const CChartContext&)
{
    if (m_judgedCall != NO_CALL)
        return m_judgedCall;
    return mPH() >= 26 && m_callBack1 < BID(3, NOTRUMP) ? BID(3, NOTRUMP) : PASS;
}

TCall CRespNTFlowchart::mOvercall2NTDblBid(const CChartContext&)
{
    return BID(3, m_longestSuit);
}

TCall CRespNTFlowchart::mOvercall2NTJacoby(const CChartContext&)
{
    if (mSystem().mIsForumD() && !mSystem().mIsTexasTransfersOn() && mHearts() >= 5 && mSpades() >= 5)
        return BID(4, DIAMONDS);
    return mHearts() >= 5 ? BID(3, DIAMONDS) : BID(3, HEARTS);
}

TCall CRespNTFlowchart::mOvercall2NTMajor(const CChartContext&)
{
    return mSpades() >= 5 ? BID(3, SPADES) : BID(3, HEARTS);
}

// Over a gambling 3NT: 4C asks partner to pass or correct; a good six-card
// major plays in game.
TCall CRespNTFlowchart::mGambling3NT(const CChartContext&)
{
    if (m_hcp <= 9)
        return BID(4, CLUBS);
    if (mSpades() >= 6 && m_playingTricksX2BySuit[SPADES] >= 10)
        return BID(4, SPADES);
    if (mHearts() >= 6 && m_playingTricksX2BySuit[HEARTS] >= 10)
        return BID(4, HEARTS);
    return PASS;
}

// The shared tests.

bool CRespNTFlowchart::mMajorTest(int n) const
{
    const int hearts = mHearts();
    const int spades = mSpades();
    return (hearts >= n && spades >= n) || (hearts >= n && spades <= 3) || (spades >= n && hearts <= 3);
}

bool CRespNTFlowchart::mTexasTest() const
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsTexasTransfersOn())
        return false;
    if (m_longerMajorLength >= 7 && mPP() <= 29)
        return true;
    if (mPP() < 24 || (system.mIsJacobyTransfersOn() && mPP() > 29))
        return false;
    return mMajorTest(6);
}

bool CRespNTFlowchart::mStaymanTest() const
{
    if (!mStayman())
        return false;
    if (mSystem().mIsLaMajeure() && m_shortestLength == 3)
        return false;
    return mHearts() == 4 || mSpades() == 4;
}

bool CRespNTFlowchart::mFourCardMajorStaymanTest() const
{
    if (!mStayman() && !mSystem().mIsPuppetStayman())
        return false;
    if (mSystem().mIsLaMajeure() && m_shortestLength == 3)
        return false;
    return mHearts() == 4 || mSpades() == 4;
}

bool CRespNTFlowchart::mSlamMinorsOver2NTTest() const
{
    const CConventionSettings& system = mSystem();
    return system.mIsMinorSuitStayman() && system.mIsJacobyTransfersOn() && mPP() >= 31 && mClubs() >= 4 &&
           mDiamonds() >= 4 && m_shortestLength <= 1;
}

// Without a four-card major the judge weighs 2NT against 3NT on this
// situation; with one, or without a judgement, 24 HCP together make game
// (3 HCP of the own opposite a 2NT opening, whose Pass shows at most 2).
bool CRespNTFlowchart::mGameJudgement(const CChartContext& context, bool ownHcp)
{
    if (mHearts() != 4 && mSpades() != 4) {
        const TCall judged =
            mJudgeCalls(context, {{BID(2, NOTRUMP), m_partner, 0, 0}, {BID(3, NOTRUMP), m_partner, 0, 0}}, NO_CALL);
        if (judged != NO_CALL)
            return judged == BID(3, NOTRUMP);
    }
    return ownHcp ? m_hcp >= 3 : mPH() >= 24;
}

TCall CRespNTFlowchart::mFiveCardSuitAt(int level) const
{
    if (m_longestLength >= 5 && BID(level, m_longestSuit) >= m_lowestLegalBid)
        return BID(level, m_longestSuit);
    for (TSuit s = SPADES; s >= CLUBS; --s) {
        if (BID(level, s) < m_lowestLegalBid)
            return NO_CALL;
        if (m_suitLengths[s] >= 5)
            return BID(level, s);
    }
    return NO_CALL;
}
