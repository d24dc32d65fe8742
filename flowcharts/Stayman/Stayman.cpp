/*
 * Recognises the turn after partner's answer to Stayman 2C and derives the facts about that answer
 * which the readings of the next call use. mPrepare must run before mSmolenApplies, which reads
 * the denial it stores.
 */
#include "flowcharts/Stayman/Stayman.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CStaymanInterpChart final : public CFlowchartInterpChart<CStaymanSnapshot> {};
class CStaymanComputeChart final : public CFlowchartComputeChart<CStaymanFlowchart> {};

CStaymanInterpChart gStaymanInterpChart;
CStaymanComputeChart gStaymanComputeChart;

bool CStaymanSnapshot::mApplies(const CChartContext&)
{
    return m_numberOfCalls >= 4 && m_callCodeBack4 == MC_STAYMAN && m_callBack4 == BID(2, CLUBS);
}

void CStaymanSnapshot::mPrepare(const CChartContext&)
{
    m_partnerDeniedMajor = m_callBack2 == (mSystem().mIsExtendedStayman() ? BID(2, NOTRUMP) : BID(2, DIAMONDS));
}

bool CStaymanSnapshot::mSmolenApplies() const
{
    // A higher bid on the right would take away 3H, one of the two Smolen calls.
    return mSystem().mIsSmolenOn() && m_partnerDeniedMajor && m_callBack1 <= BID(3, DIAMONDS);
}

int CStaymanSnapshot::mExtendedThreeLevelAnswer() const
{
    return mSystem().mIsExtendedStayman() && m_callBack2 >= BID(3, CLUBS) ? 1 : 0;
}
