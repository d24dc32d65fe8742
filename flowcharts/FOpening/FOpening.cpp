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
