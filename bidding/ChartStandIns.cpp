#include "bidding/ChartStandIns.h"

#include "bidding/ComputeChart.h"

bool CChartStandIns::mApplies(std::string_view shortName, CBiddingSituation& situation,
                              const CChartContext& context)
{
    const CComputeChart* chart = CComputeChart::mFindChart(shortName);
    // The stand-in of a flowchart not built yet never applies.
    return chart != nullptr && chart->mApplies(situation, context);
}
