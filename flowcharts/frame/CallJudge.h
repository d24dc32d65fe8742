#pragma once

// The judge that nodes ask to compare candidate contracts: each candidate is
// a contract call, the seat that would declare it and its doubled and
// redoubled flags; the answer is the call to make, or the default call (the
// charts always pass 133) when no judgement is made.
//
// The charts reach the judge only through this interface, so tests can
// script its answers. The judge by simulation does not exist yet: until it
// does, CCallJudgeStandIn answers every question with the default call, which
// is what the simulation answers at thinking-time level 0, and every node
// falls back on its own counting rule.

#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "model/Types.h"

#include <initializer_list>
#include <span>

struct TCandidate {
    TCall m_call;
    TPlayer m_declarer;
    int m_doubled;    // 1 doubled; 0 and -1 undoubled (0: a failure by two tricks or more is scored doubled)
    int m_redoubled;  // 1 redoubled
};

class CCallJudge {
public:
    virtual ~CCallJudge() = default;

    // The judgement on the situation, which may be the chart's own or a
    // trial situation the chart built. failureDoubling scores every failure
    // of an own contract with doubled flag 0 as doubled.
    virtual TCall mJudge(CBiddingSituation& situation, const CChartContext& context,
                         std::span<const TCandidate> candidates, const TCall& defaultCall,
                         bool failureDoubling) = 0;

    // Two to seven candidates in argument order, failure doubling off: the
    // form every tree uses.
    TCall mJudgeCalls(CBiddingSituation& situation, const CChartContext& context,
                      std::initializer_list<TCandidate> candidates, const TCall& defaultCall = NO_CALL)
    {
        return mJudge(situation, context, std::span<const TCandidate>(candidates.begin(), candidates.size()),
                      defaultCall, false);
    }

    // The judge the charts ask now.
    static CCallJudge& mCurrent();
    // Makes another judge current (nullptr: the default again) and returns
    // the one installed before, nullptr for the default. Only tests do this.
    static CCallJudge* mInstall(CCallJudge* judge);
};

// Stands in for the judge by simulation until it exists: makes no judgement.
class CCallJudgeStandIn final : public CCallJudge {
public:
    TCall mJudge(CBiddingSituation&, const CChartContext&, std::span<const TCandidate>, const TCall& defaultCall,
                 bool) override
    {
        return defaultCall;
    }
};
