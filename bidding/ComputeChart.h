#pragma once

// The half of every flowchart that chooses a call, and the registry that
// picks the flowchart for a decision.
//
// Each of the 42 flowcharts has one static compute chart, built before the
// program's main code starts. Its constructor links it into two process-wide
// lists: the priority list, in which the registry looks for the first chart
// that applies, and the list order, in which the flowchart browser lists the
// charts. Both are sorted by ascending key; among equal keys the chart
// registered later comes first. The lists are written only while the static
// charts are built and destroyed, so any number of threads may read them in
// between. They never own the charts.
//
// The context of every operation is the caller's (bidding/ChartContext.h):
// handed on unchanged, never read.

#include "bidding/ChartContext.h"
#include "model/Types.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CBiddingSituation;

class CComputeChart {
public:
    // Stores the four values and links the chart into both lists.
    CComputeChart(int priority, int listOrder, std::string shortName, std::string title);
    // A chart without its registration values is a programming error: sets
    // priority and list order to -1 and the names empty, then throws
    // std::out_of_range "CComputeChart::CComputeChart()".
    CComputeChart();
    CComputeChart(const CComputeChart&) = delete;
    // Charts are not assigned: throws std::out_of_range
    // "CComputeChart::operator=()" and changes nothing.
    CComputeChart& operator=(const CComputeChart&);
    // Unlinks the chart from the priority list, then from the list order. A
    // chart missing from a list is a programming error that is reported by
    // an assertion, not by a throw: the static charts are destroyed at
    // program exit, where a throw would end the program without a word.
    virtual ~CComputeChart();

    // Whether the chart's flowchart covers the situation. Must not change
    // the situation.
    virtual bool mApplies(CBiddingSituation& situation, const CChartContext& context) const = 0;
    // Runs the flowchart and returns its call. With recordPath set, every
    // decision node passed appends "y" or "n" to the path.
    virtual TCall mCompute(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                           std::string& path) const = 0;

    // The call of the first chart in priority order that applies, passed
    // through the critic (mCriticizeCall). Before that chart computes, its
    // short name goes to shortName and the path is emptied (also when
    // recordPath is clear). Throws std::out_of_range
    // "CComputeChart::mChooseAndCompute()" when no chart applies, leaving
    // shortName and path as they were; whatever a chart or the critic throws
    // passes through.
    static TCall mChooseAndCompute(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                                   std::string& shortName, std::string& path);
    // The critic of computed calls: the call the seat makes instead of the
    // one its flowchart computed.
    static TCall mCriticizeCall(CBiddingSituation& situation, const TCall& call, const CChartContext& context);
    // (short name, title) of every registered chart, in list order.
    static std::vector<std::pair<std::string, std::string>> mListCharts();
    // True only when every one of the 42 flowcharts applies, asked one by
    // one in a fixed order and stopping at the first that does not. A name
    // no chart is registered under never applies (bidding/NamedCharts.h).
    static bool mAllChartsApply(CBiddingSituation& situation, const CChartContext& context);
    // The first registered chart of that short name in list order, or null.
    static const CComputeChart* mFindChart(std::string_view shortName);

    int mGetPriority() const { return m_priority; }
    int mGetListOrder() const { return m_listOrder; }
    const std::string& mGetShortName() const { return m_shortName; }
    const std::string& mGetTitle() const { return m_title; }

private:
    int m_priority;
    int m_listOrder;
    std::string m_shortName;
    std::string m_title;
    CComputeChart* m_nextByPriority = nullptr;
    CComputeChart* m_nextByOrder = nullptr;

    // Constant-initialised, so a chart built during static initialisation
    // finds them ready whatever the order in which the files are started.
    static inline constinit CComputeChart* s_priorityHead = nullptr;
    static inline constinit CComputeChart* s_orderHead = nullptr;
};
