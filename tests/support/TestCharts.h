#pragma once

// Charts for tests of the registries: each half answers from its fields and
// writes its short name to a log whenever it is asked whether it applies, so
// a test sees which charts were asked and in which order. A chart registers
// itself on construction and unregisters when it goes out of scope, so a
// test that builds its charts locally leaves the lists as it found them.

#include "bidding/AuctionSituation.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

class CTestComputeChart : public CComputeChart {
public:
    CTestComputeChart(int priority, int listOrder, std::string shortName, bool applies = false,
                      TCall call = PASS, std::vector<std::string>* log = nullptr)
        : CComputeChart(priority, listOrder, shortName, "Title of " + shortName),
          m_applies(applies),
          m_call(call),
          m_log(log)
    {
    }

    bool mApplies(CBiddingSituation& situation, const CChartContext&) const override
    {
        if (m_log != nullptr)
            m_log->push_back(mGetShortName());
        return m_appliesWhen ? m_appliesWhen(situation) : m_applies;
    }

    // Appends m_pathLetters to the path when recordPath is set.
    TCall mCompute(CBiddingSituation& situation, const CChartContext&, bool& recordPath,
                   std::string& path) const override
    {
        if (recordPath)
            path += m_pathLetters;
        return m_compute ? m_compute(situation) : m_call;
    }

    bool m_applies;
    TCall m_call;
    std::vector<std::string>* m_log;
    std::string m_pathLetters = "yn";
    // When set, these answer instead of m_applies and m_call.
    std::function<bool(CBiddingSituation&)> m_appliesWhen;
    std::function<TCall(CBiddingSituation&)> m_compute;
};

class CTestInterpChart : public CInterpChart {
public:
    CTestInterpChart(int priority, std::string name, bool applies = false, std::vector<std::string>* log = nullptr)
        : CInterpChart(priority), m_name(std::move(name)), m_applies(applies), m_log(log)
    {
    }

    bool mApplies(CAuctionSituation& situation, const CChartContext&) const override
    {
        if (m_log != nullptr)
            m_log->push_back(m_name);
        return m_appliesWhen ? m_appliesWhen(situation) : m_applies;
    }

    // m_reading with the call set, unless m_interpret answers.
    CEngineCallInfo mInterpret(CAuctionSituation& situation, TCall call, const CChartContext&) const override
    {
        if (m_interpret)
            return m_interpret(situation, call);
        CEngineCallInfo reading = m_reading;
        reading.m_call = call;
        return reading;
    }

    std::string m_name;
    bool m_applies;
    std::vector<std::string>* m_log;
    CEngineCallInfo m_reading;
    std::function<bool(CAuctionSituation&)> m_appliesWhen;
    std::function<CEngineCallInfo(CAuctionSituation&, TCall)> m_interpret;
};

} // namespace test
