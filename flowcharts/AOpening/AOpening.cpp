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

int CAOpeningSnapshot::mOneLevelMinHcp() const
{
    if (mOpeningRiskiness() >= 0)
        return 0;
    return mIsThirdSeat() ? 11 : 12;
}
