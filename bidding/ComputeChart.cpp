/*
 * Chooses the call for a bidding decision by asking the registered charts in turn. A chart links
 * itself into two process-wide lists when it is built and leaves them when it is destroyed. The
 * priority list drives the choice: the first chart that applies computes a call, and the critic
 * has the last word on it. The order list serves the listing and the search by short name.
 */
#include "bidding/ComputeChart.h"

#include "bidding/ChartList.h"
#include "bidding/NamedCharts.h"

#include <cassert>
#include <stdexcept>

CComputeChart::CComputeChart(int priority, int listOrder, std::string shortName, std::string title)
    : m_priority(priority), m_listOrder(listOrder), m_shortName(std::move(shortName)), m_title(std::move(title))
{
    // Only the base part of the chart exists at this point, so nothing may walk the lists and call
    // mApplies until construction has finished.
    chartlist::mInsert(s_priorityHead, &CComputeChart::m_nextByPriority, &CComputeChart::m_priority, this);
    chartlist::mInsert(s_orderHead, &CComputeChart::m_nextByOrder, &CComputeChart::m_listOrder, this);
}

CComputeChart::CComputeChart() : m_priority(-1), m_listOrder(-1)
{
    // The throw leaves the object unbuilt, so its destructor does not run and the assertion about
    // missing links is not reached.
    throw std::out_of_range("CComputeChart::CComputeChart()");
}

CComputeChart& CComputeChart::operator=(const CComputeChart&)
{
    throw std::out_of_range("CComputeChart::operator=()");
}

CComputeChart::~CComputeChart()
{
    // When the chart is missing from the priority list, the list order is
    // left alone.
    const bool linked = chartlist::mUnlink(s_priorityHead, &CComputeChart::m_nextByPriority, this) &&
                        chartlist::mUnlink(s_orderHead, &CComputeChart::m_nextByOrder, this);
    assert(linked && "CComputeChart::~CComputeChart()");
    (void)linked;
}

TCall CComputeChart::mChooseAndCompute(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                                       std::string& shortName, std::string& path)
{
    for (const CComputeChart* chart = s_priorityHead; chart != nullptr; chart = chart->m_nextByPriority) {
        if (chart->mApplies(situation, context)) {
            // Stored before the chart computes, so the caller still learns which chart was chosen
            // if mCompute or the critic throws.
            shortName = chart->m_shortName;
            path.clear();
            const TCall call = chart->mCompute(situation, context, recordPath, path);
            return mCriticizeCall(situation, call, context);
        }
    }
    throw std::out_of_range("CComputeChart::mChooseAndCompute()");
}

std::vector<std::pair<std::string, std::string>> CComputeChart::mListCharts()
{
    std::vector<std::pair<std::string, std::string>> charts;
    for (const CComputeChart* chart = s_orderHead; chart != nullptr; chart = chart->m_nextByOrder)
        charts.emplace_back(chart->m_shortName, chart->m_title);
    return charts;
}

bool CComputeChart::mAllChartsApply(CBiddingSituation& situation, const CChartContext& context)
{
    for (std::string_view name : CNamedCharts::ALL_CHARTS) {
        if (!CNamedCharts::mApplies(name, situation, context))
            return false;
    }
    return true;
}

const CComputeChart* CComputeChart::mFindChart(std::string_view shortName)
{
    for (const CComputeChart* chart = s_orderHead; chart != nullptr; chart = chart->m_nextByOrder) {
        if (chart->m_shortName == shortName)
            return chart;
    }
    return nullptr;
}
