/*
 * Keeps charts in a linked list and reads a call with the first one that covers the situation. A
 * chart joins the list on construction and leaves it on destruction. Both choosing methods share
 * one search and throw when it finds nothing; they differ only in whether the critic revises the
 * reading.
 */
#include "bidding/InterpChart.h"

#include "bidding/ChartList.h"

#include <cassert>
#include <stdexcept>

CInterpChart::CInterpChart(int priority) : m_priority(priority)
{
    chartlist::mInsert(s_head, &CInterpChart::m_next, &CInterpChart::m_priority, this);
}

CInterpChart::CInterpChart() : m_priority(-1)
{
    // A throwing constructor means the destructor never runs, so its assertion cannot trip over a
    // chart that was never linked.
    throw std::out_of_range("CInterpChart::CInterpChart()");
}

CInterpChart& CInterpChart::operator=(const CInterpChart&)
{
    throw std::out_of_range("CInterpChart::operator=()");
}

CInterpChart::~CInterpChart()
{
    const bool linked = chartlist::mUnlink(s_head, &CInterpChart::m_next, this);
    assert(linked && "CInterpChart::~CInterpChart()");
    (void)linked;
}

const CInterpChart* CInterpChart::mFirstApplying(CAuctionSituation& situation, const CChartContext& context)
{
    for (const CInterpChart* chart = s_head; chart != nullptr; chart = chart->m_next) {
        if (chart->mApplies(situation, context))
            return chart;
    }
    return nullptr;
}

void CInterpChart::mChooseAndInterpret(CAuctionSituation& situation, TCall call, const CChartContext& context,
                                       CEngineCallInfo& out)
{
    const CInterpChart* chart = mFirstApplying(situation, context);
    if (chart == nullptr)
        throw std::out_of_range("CInterpChart::mChooseAndInterpret()");
    // The critic edits its argument in place, so it works on this local reading; out is written
    // only once nothing can throw before it.
    CEngineCallInfo reading = chart->mInterpret(situation, call, context);
    out = mCriticizeMeaning(situation, call, reading, context);
}

void CInterpChart::mChooseAndInterpretWithoutCritic(CAuctionSituation& situation, TCall call,
                                                    const CChartContext& context, CEngineCallInfo& out)
{
    const CInterpChart* chart = mFirstApplying(situation, context);
    if (chart == nullptr)
        throw std::out_of_range("CInterpChart::mChooseAndInterpretWithoutCritic()");
    out = chart->mInterpret(situation, call, context);
}
