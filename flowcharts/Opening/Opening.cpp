/*
 * Registers the chart's interpretation and decision halves as global objects, and settles when the
 * chart applies and which strength limits its one-level and 2NT openings keep.
 */
#include "flowcharts/Opening/Opening.h"

#include <algorithm>

// The chart's two registered halves.
class COpeningInterpChart final : public CFlowchartInterpChart<COpeningSnapshot> {};
class COpeningComputeChart final : public CFlowchartComputeChart<COpeningFlowchart> {};

COpeningInterpChart gOpeningInterpChart;
COpeningComputeChart gOpeningComputeChart;

bool COpeningSnapshot::mApplies(const CChartContext&)
{
    if (!mNobodyHasOpened())
        return false;
    const CConventionSettings& system = mSystem();
    return system.mIsStandardAmerican() || system.mIsTwoOverOne() || system.mIsMoscito() || system.mIsSayc();
}

COpeningSnapshot::TFloor COpeningSnapshot::mOneLevelFloor(const bool& major) const
{
    if (mIsThirdSeat() || mIsFourthSeat())
        return major ? TFloor{10, 11} : TFloor{12, 12};
    return TFloor{m_myProfile->m_openingRiskiness >= 1 ? 11 : 12, 13};
}

int COpeningSnapshot::mTwoNotrumpMaxHcp() const
{
    const CConventionSettings& system = mSystem();
    if (system.mIsWeakTwos())
        return system.mGet2NTRangeHigh();
    if (system.mIsGambling3NT())
        return 37;
    // With a 2NT range ending at 22 this gives 24, one below the 3NT opening; the maximum keeps a
    // range that itself ends higher from being cut short.
    return std::max(system.mGet2NTRangeHigh(), kThreeNotrumpHcp - 1);
}
