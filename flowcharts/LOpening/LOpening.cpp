/*
 * Defines the chart's two global objects and the limits that both the readings and the tree
 * consult, so changing a number here shifts the bids chosen and the meanings shown together.
 */
#include "flowcharts/LOpening/LOpening.h"

// The chart's two registered halves.
class CLOpeningInterpChart final : public CFlowchartInterpChart<CLOpeningSnapshot> {};
class CLOpeningComputeChart final : public CFlowchartComputeChart<CLOpeningFlowchart> {};

CLOpeningInterpChart gLOpeningInterpChart;
CLOpeningComputeChart gLOpeningComputeChart;

bool CLOpeningSnapshot::mApplies(const CChartContext&)
{
    return mNobodyHasOpened() && mSystem().mIsLaMajeure();
}

TRange CLOpeningSnapshot::mTwoNotrumpRange() const
{
    const CConventionSettings& system = mSystem();
    if (system.mIsBenjamin())
        return TRange(20, 21);
    return TRange(system.mGet2NTRangeLow(), system.mGet2NTRangeHigh());
}

int CLOpeningSnapshot::mThreeLevelPreemptMinimum(const TSuit& suit) const
{
    // With the 5 that callers add, 8 HCP here means at least 13 points and six and a half playing
    // tricks.
    if (IsMinor(suit) && m_weVulnerable)
        return 8;
    if (IsMajor(suit) && mVulnerability() == FAVOURABLE)
        return 4;
    return 5;
}

CLOpeningSnapshot::TOneLevelFloor CLOpeningSnapshot::mOneLevelFloor() const
{
    const int riskiness = mOpeningRiskiness();
    // Tested before the seat, so third seat gets no discount here.
    if (riskiness == -2)
        return {13, 0};
    const int hcp = mIsThirdSeat() ? 11 : 12;
    if (riskiness == -1)
        return {hcp, 0};
    if (riskiness == 0)
        return {hcp, 14};
    // Riskiness above 0 ignores the seat.
    return {10, 12};
}
