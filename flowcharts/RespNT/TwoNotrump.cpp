#include "flowcharts/RespNT/RespNT.h"

#include "model/Call.h"

// Partner's 2NT opening (and the 2NT rebids read like one), partner's 3NT,
// and the notrump raises that all notrump branches end in.

bool CRespNTFlowchart::m2NTCheckDoubleTest(const CChartContext&)
{
    return m_callBack1 == DOUBLE;
}

bool CRespNTFlowchart::m2NTCheckOvercallTest(const CChartContext&)
{
    return m_callBack1 != PASS;
}

bool CRespNTFlowchart::m2NTCheckTexasTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsTexasTransfersOn())
        return false;
    if (m_longerMajorLength >= 7 && mPP() <= 29)
        return true;
    if (mPP() < 24 || (system.mIsJacobyTransfersOn() && mPP() >= 30))
        return false;
    const int hearts = mHearts();
    const int spades = mSpades();
    return (hearts >= 6 && (spades >= 6 || spades <= 3)) || (hearts <= 5 && spades >= 6 && hearts <= 3);
}

bool CRespNTFlowchart::m2NTOvercall1Test(const CChartContext&)
{
    return mPenaltyDoubleTest();
}

bool CRespNTFlowchart::m2NTOvercall2Test(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::m2NTOvercall4Test(const CChartContext&)
{
    return mNewSuitTest();
}

bool CRespNTFlowchart::m2NTOvercall3Point5Test(const CChartContext&)
{
    return m_callBack1 <= BID(3, DIAMONDS) && mHearts() >= 4 && mSpades() >= 4;
}

bool CRespNTFlowchart::m2NTDbl1Test(const CChartContext&)
{
    return mPH() >= 24;
}

bool CRespNTFlowchart::m2NTDbl2Test(const CChartContext&)
{
    return m_longestLength >= 6;
}

bool CRespNTFlowchart::m2NTCheckJacobyTest(const CChartContext&)
{
    return mSystem().mIsJacobyTransfersOn();
}

bool CRespNTFlowchart::m2NTJacobyMajorTest(const CChartContext&)
{
    return mMajorTest(5);
}

bool CRespNTFlowchart::m2NTCheckMinorSignoffTest(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    if (!system.mIsTwoSpadesRelayTo3C() || mMinorSuitTransfers() || !system.mIsJacobyTransfersOn() ||
        system.mIsMinorSuitStayman() || mPH() > 22)
        return false;
    if (m_longestSuit > DIAMONDS)
        return false;
    return m_longestLength >= 7 || (m_longestLength == 6 && m_shortestLength == 0);
}

bool CRespNTFlowchart::m2NTJacobyPassTest(const CChartContext& context)
{
    return mGameJudgement(context, !mInterferenceBefore2NT());
}

bool CRespNTFlowchart::m2NTJacobyStaymanTest(const CChartContext&)
{
    return mFourCardMajorStaymanTest();
}

bool CRespNTFlowchart::m2NTJacobyCheckMinorSuitStaymanTest(const CChartContext&)
{
    return mSlamMinorsOver2NTTest();
}

bool CRespNTFlowchart::m2NTCheckPuppetTest(const CChartContext&)
{
    return mSystem().mIsPuppetStayman() && m_longerMajorLength >= 3;
}

bool CRespNTFlowchart::m2NT1Test(const CChartContext&)
{
    return m_longerMajorLength >= 6;
}

bool CRespNTFlowchart::m2NT2Test(const CChartContext&)
{
    return m_hcp >= 3;
}

bool CRespNTFlowchart::m2NT3Test(const CChartContext&)
{
    if ((mStayman() || mSystem().mIsPuppetStayman()) && mHearts() >= 4 && mSpades() >= 4)
        return false;
    return m_longerMajorLength >= 5;
}

bool CRespNTFlowchart::m2NTStaymanTest(const CChartContext&)
{
    return mFourCardMajorStaymanTest();
}

bool CRespNTFlowchart::m3NT1Test(const CChartContext&)
{
    return m_longerMajorLength >= 6;
}

// Leaves.

// Competing over their bid with fewer than 24 HCP together: a five-card
// suit at the three level, with the strength such a bid shows (5 HCP after
// a 2NT opening, 22 points together after interference before it).
TCall CRespNTFlowchart::m2NTOvercall3A(const CChartContext&)
{
    if (m_lowestLegalBid >= BID(3, NOTRUMP) || (mInterferenceBefore2NT() ? mPP() < 22 : m_hcp < 5))
        return PASS;
    const TCall bid = mFiveCardSuitAt(3);
    return bid != NO_CALL ? bid : PASS;
}

TCall CRespNTFlowchart::m2NTOvercall5(const CChartContext&)
{
    return mPH() >= 26 && m_callBack1 < BID(3, NOTRUMP) ? BID(3, NOTRUMP) : PASS;
}

TCall CRespNTFlowchart::m2NTDblBid(const CChartContext&)
{
    return BID(3, m_longestSuit);
}

TCall CRespNTFlowchart::m2NTJacoby(const CChartContext& context)
{
    return mOvercall2NTJacoby(context);
}

TCall CRespNTFlowchart::m2NTMajor(const CChartContext&)
{
    if (mSystem().mIsForumD() && m_longerMajorLength >= 6)
        return BID(4, m_longerMajor);
    return mSpades() >= 5 ? BID(3, SPADES) : BID(3, HEARTS);
}

TCall CRespNTFlowchart::m3NTMajor(const CChartContext&)
{
    return mSpades() >= 6 ? BID(4, SPADES) : BID(4, HEARTS);
}

// The notrump raise by the partnership's HCP: 3NT up to 30, 4NT inviting
// 6NT with 31-32, 6NT with 33-34, 5NT inviting 7NT with 35-36 and 7NT with
// 37. From 28 up the judge may say better: it compares two contracts with
// partner in the lower and in the upper half of his range; when the lower
// half makes the first and the upper half the second, the hand invites.
TCall CRespNTFlowchart::mNTRaise(const CChartContext& context)
{
    const int ph = mPH();
    const int level = mNotrumpSlamLevel(ph);
    if (ph >= 28) {
        TCall first = level <= 4 ? BID(3, NOTRUMP) : BID(6, NOTRUMP);
        const TCall second = level <= 4 ? BID(6, NOTRUMP) : BID(7, NOTRUMP);
        if (m_callBack2 > first)
            first = m_callBack2;
        const TCall judged = mJudgeNotrumpSlam(context, first, second);
        if (judged != NO_CALL)
            return judged > m_callBack2 ? judged : PASS;
    }
    const TCall raise = BID(level, NOTRUMP);
    return raise > m_callBack2 ? raise : PASS;
}
