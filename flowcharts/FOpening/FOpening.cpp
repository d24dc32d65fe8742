/*
 * Sets the limits for opening bids and passes from riskiness, seat and vulnerability, and
 * registers both chart halves.
 */
#include "flowcharts/FOpening/FOpening.h"

// The chart's two registered halves.
class CFOpeningInterpChart final : public CFlowchartInterpChart<CFOpeningSnapshot> {};
class CFOpeningComputeChart final : public CFlowchartComputeChart<CFOpeningFlowchart> {};

CFOpeningInterpChart gFOpeningInterpChart;
CFOpeningComputeChart gFOpeningComputeChart;

bool CFOpeningSnapshot::mApplies(const CChartContext&)
{
    return mNobodyHasOpened() && mSystem().mIsForumD();
}

int CFOpeningSnapshot::mPassMaxHcp() const
{
    switch (mOpeningRiskiness()) {
    case -2:
    case -1:
        return 12;
    case 2:
        return 10;
    default:
        return mIsThirdSeat() ? 10 : 11;
    }
}

CFOpeningSnapshot::TOneLevelFloor CFOpeningSnapshot::mOneLevelFloor() const
{
    switch (mOpeningRiskiness()) {
    case -2:
        return {13, 0};
    case -1:
        return {mIsThirdSeat() ? 11 : 12, 0};
    case 0:
        return {10, 13};
    default:
        // Riskiness 1 opens on 12 HCP, or 11 in third seat, and riskiness 2 on 11 in any seat; 12
        // total points are the alternative.
        return {mPassMaxHcp() + 1, 12};
    }
}

int CFOpeningSnapshot::mThreeLevelTricksX2() const
{
    if (mIsFourthSeat())
        return 18;
    const TVulnerability vulnerability = mVulnerability();
    // Doubled tricks: 12 means six.
    return vulnerability == EQUAL ? 12 : vulnerability == UNFAVOURABLE ? 14 : 10;
}

TRange CFOpeningSnapshot::mWeakTwoHcp() const
{
    const int preempting = m_myProfile->m_preemptingRiskiness;
    const int fewest = preempting == 2 ? 3 : preempting == -2 ? 4 : 5;
    // The two riskiness values move separate ends: preempting 2 with opening -1 gives 3 to 11.
    return TRange(fewest, mOpeningRiskiness() <= -1 ? 11 : 10);
}
