#include "flowcharts/RespNT/RespNT.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CRespNTInterpChart final : public CFlowchartInterpChart<CRespNTSnapshot> {};
class CRespNTComputeChart final : public CFlowchartComputeChart<CRespNTFlowchart> {};

CRespNTInterpChart gRespNTInterpChart;
CRespNTComputeChart gRespNTComputeChart;

// The first rule that decides wins. The opponents' openings are recognised
// by their codes: an ordinary opening, or Flannery 2D.
bool CRespNTSnapshot::mApplies(const CChartContext&)
{
    const CConventionSettings& system = mSystem();
    const CConventionSettings& theirs = mTheirSystem();
    const int calls = m_numberOfCalls;
    const TCall oneNT = BID(1, NOTRUMP);
    const TCall twoNT = BID(2, NOTRUMP);

    // Precision 1C-1D-1NT or -2NT: opener's notrump rebid is read like an
    // opening, whatever code it carries.
    if (system.mIsPrecision() && calls >= 6 && m_callBack6 == BID(1, CLUBS) && m_callCodeBack6 == MC_OPENING_BID &&
        m_callBack4 == BID(1, DIAMONDS) && (m_callBack2 == oneNT || m_callBack2 == twoNT))
        return true;
    // Partner's Lebensohl 2NT belongs to the Lebensohl chart.
    if (calls >= 2 && m_callCodeBack2 == MC_LEBENSOHL_RELAY)
        return false;
    // 2NT over the opponents' weak two, direct or in the balancing seat.
    const bool balancingOpening = calls >= 5 && m_callCodeBack5 == MC_OPENING_BID;
    const bool directOpening = calls >= 3 && m_callCodeBack3 == MC_OPENING_BID;
    if ((balancingOpening || directOpening) && theirs.mIsWeakTwos() && m_openingBid >= BID(2, DIAMONDS) &&
        m_callBack2 == twoNT)
        return true;
    // 2NT over their Flannery 2D.
    const bool balancingFlannery =
        calls >= 5 && m_callCodeBack5 == MC_FLANNERY && m_callBack4 == PASS && m_callBack3 == PASS;
    const bool directFlannery = calls >= 3 && m_callCodeBack3 == MC_FLANNERY;
    if ((balancingFlannery || directFlannery) && m_openingBid == BID(2, DIAMONDS) && theirs.mIsFlannery() &&
        m_callBack2 == twoNT)
        return true;
    // 2C-2D-2NT after a strong 2C.
    if (calls >= 6 && m_callCodeBack6 == MC_OPENING_BID && system.mIsWeakTwos() && m_openingBid == BID(2, CLUBS) &&
        m_callBack2 == twoNT && !system.mIsPrecision() && m_callBack4 == BID(2, DIAMONDS))
        return true;
    if (calls < 2)
        return false;
    // Partner opened in notrump.
    if (m_callCodeBack2 == MC_OPENING_BID && BID_STRAIN(m_openingBid) == NOTRUMP)
        return true;
    // A 1NT overcall, direct or balancing.
    if (m_callBack2 != oneNT)
        return false;
    return directOpening || (balancingOpening && m_callBack4 == PASS && m_callBack3 == PASS);
}

void CRespNTSnapshot::mPrepare(const CChartContext&)
{
    m_partnerBalanced1NT = m_numberOfCalls >= 5 && m_callCodeBack5 == MC_OPENING_BID && m_callBack4 == PASS &&
                           m_callBack3 == PASS;
}

bool CRespNTSnapshot::mInterferenceBefore2NT() const
{
    if (m_numberOfCalls >= 5)
        return m_callBack5 != PASS || m_callBack3 != PASS;
    return m_numberOfCalls >= 3 && m_callBack3 != PASS;
}

bool CRespNTSnapshot::mSystemsOn() const
{
    return mSystem().mIsSystemsAfter1NTOvercallOn() || m_callCodeBack2 == MC_OPENING_BID;
}

bool CRespNTSnapshot::mMinorSuitTransfers() const
{
    return mSystem().mIsMinorSuitTransfersWithSuperacceptance() ||
           mSystem().mIsMinorSuitTransfersNoSuperacceptance();
}

bool CRespNTSnapshot::mStayman() const
{
    return mSystem().mIsStayman() || mSystem().mIsExtendedStayman();
}

bool CRespNTSnapshot::mOverAnOpeningOfOneHeartOrMore() const
{
    return m_callCodeBack2 != MC_OPENING_BID && m_openingBid >= BID(1, HEARTS);
}

void CRespNTFlowchart::mPrepareNodes(const CChartContext&)
{
    m_judgedCall = NO_CALL;
}
