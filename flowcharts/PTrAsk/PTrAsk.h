#pragma once

// The Precision asking bids once the Gamma trump ask has been made: the
// step answers to the Gamma trump ask and to the Epsilon control ask, the
// answers to repeated asks, and the asker's continuations (an Epsilon ask
// in a side suit, a repeated ask, a sign-off, 4NT). Without the Epsilon
// ask the asker's call after the Gamma answer is left to the constructive
// chart Constr1, its tree and its reading.
//
// Answers count in steps: step 1 is the bid just above the ask, step n the
// (n-1)-th bid above that, notrump included, on into the next level.
//
// Files: PTrAsk.cpp (registration, applicability, interpretation), Tree.cpp
// (the tree and its leaves).

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPTrAskSnapshot : public CSnapshotOf<CPTrAskSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PTrAsk", "Precision Asking Bids", 12000, 39000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call asked or answered in the Gamma and Epsilon
    // sequences, and the right-hand opponent passed.
    bool mApplies(const CChartContext& context);
    // The strain of partner's last call.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The strain of partner's last call (the suit asked in when partner
    // asked); 5 when that call is no bid.
    TStrain m_PartnerStrain = 5;

protected:
    bool mEpsilon() const { return m_ourProfile->m_conventions.mIsEpsilonControlAskOn(); }
    // The bid n steps above the lowest legal bid (step 1); Pass when it
    // would lie beyond seven notrump.
    TCall mStep(int n) const;

private:
    void mInterpretAnswer(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    void mInterpretAfterGammaAnswer(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    void mInterpretAfterEpsilonAnswer(CEngineCallInfo& result, const TCall& call) const;
};

class CPTrAskFlowchart : public CFlowchartOf<CPTrAskFlowchart, CPTrAskSnapshot> {
public:
    static const CTreeOf<CPTrAskFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mCheckGammaResponseTest(const CChartContext& context);
    bool mGammaResponseTest(const CChartContext& context);
    bool mCheckEpsilonAskTest(const CChartContext& context);
    bool mCheckRepeatAskTest(const CChartContext& context);
    bool mRepeatAskTest(const CChartContext& context);
    bool mCheckNewAskTest(const CChartContext& context);
    bool mAlreadyEpsilonRepeatAskTest(const CChartContext& context);

    TCall mGammaAsk(const CChartContext& context);
    TCall mGammaResponse2(const CChartContext& context);
    TCall mEpsilonAsk(const CChartContext& context);
    TCall mGammaRepeat(const CChartContext& context);
    TCall mEpsilonRepeat(const CChartContext& context);
    TCall mNoEpsilonRepeatAsk(const CChartContext& context);
    TCall mSignOff(const CChartContext& context);

private:
    // The asked suit's holding and length.
    int mAskedHolding() const { return m_holdings[m_PartnerStrain]; }
    int mAskedLength() const { return m_suitLengths[m_PartnerStrain]; }
    // The asker's game in the Gamma suit: four of a major; five of a minor
    // with a singleton or void, else 3NT while it is still legal.
    TCall mGameInTrumps(const TSuit& trumps) const;
};
