/*
 * Resolves the chart name afresh at each call and forwards the question; the null test must come
 * first.
 */
#include "bidding/NamedCharts.h"

#include "bidding/ComputeChart.h"

bool CNamedCharts::mApplies(std::string_view shortName, CBiddingSituation& situation, const CChartContext& context)
{
    const CComputeChart* chart = CComputeChart::mFindChart(shortName);
    return chart != nullptr && chart->mApplies(situation, context);
}
