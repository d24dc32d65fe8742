/*
 * Tells when the Acol opening chart applies and supplies limits that depend on seat, vulnerability
 * and riskiness.
 */
#include "flowcharts/AOpening/AOpening.h"

// The chart's two registered halves.
class CAOpeningInterpChart final : public CFlowchartInterpChart<CAOpeningSnapshot> {};
class CAOpeningComputeChart final : public CFlowchartComputeChart<CAOpeningFlowchart> {};

CAOpeningInterpChart gAOpeningInterpChart;
CAOpeningComputeChart gAOpeningComputeChart;

bool CAOpeningSnapshot::mApplies(const CChartContext&)
{
    return mNobodyHasOpened() && mSystem().mIsAcol();
}

int CAOpeningSnapshot::mPreemptTricksX2(int level) const
{
    // Fourth seat ignores vulnerability: level 3 gives 18, against 14 elsewhere when only we are
    // vulnerable.
    if (mIsFourthSeat())
        return 2 * level + 12;
    if (m_weVulnerable)
        return 2 * level + (m_theyVulnerable ? 6 : 8);
    return 2 * level + (m_theyVulnerable ? 4 : 6);
}

int CAOpeningSnapshot::mOneLevelMinHcp() const
{
    // Riskiness of 0 or more removes the minimum.
    if (mOpeningRiskiness() >= 0)
        return 0;
    return mIsThirdSeat() ? 11 : 12;
}
