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
