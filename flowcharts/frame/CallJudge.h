#pragma once

// The judge that nodes ask to compare candidate contracts: each candidate is
// a contract call, the seat that would declare it and its doubled and
// redoubled flags; the answer is the call to make, or the default call (the
// charts always pass 133) when no judgement is made.
//
// The charts reach the judge only through this interface, so tests can
// script its answers. The judge they ask otherwise is the simulation
// (CBiddingSituation::mJudgeCandidates): it plays every candidate out on
// layouts that fit the auction; at thinking-time level 0 it makes no
// judgement and answers the default call, and the node falls back on its
// own counting rule.
//
// A candidate (bidding/Simulation.h) is a contract call, its declarer and
// its doubled and redoubled flags (1 set). An own contract not doubled by
// its flag that goes two down is scored doubled, as the opponents would
// double it.

#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/Simulation.h"
#include "model/Types.h"

#include <initializer_list>
#include <span>

class CCallJudge {
public:
    virtual ~CCallJudge() = default;

    // The judgement on the situation, which may be the chart's own or a
    // trial situation the chart built. failureDoubling is the slam flag: an
    // own contract not doubled by its flag that fails is scored redoubled.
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

// The judge by simulation, which the charts ask unless a test installed
// another.
class CSimulationJudge final : public CCallJudge {
public:
    TCall mJudge(CBiddingSituation& situation, const CChartContext& context, std::span<const TCandidate> candidates,
                 const TCall& defaultCall, bool failureDoubling) override;
};
