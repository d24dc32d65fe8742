/*
 * Gets from a chart's short name to its node tree by cross-cast.
 */
#include "flowcharts/frame/ChartHalves.h"

const CTreeView* FindChartTree(std::string_view shortName)
{
    const auto* source = dynamic_cast<const CChartTreeSource*>(CComputeChart::mFindChart(shortName));
    return source != nullptr ? &source->mTree() : nullptr;
}
