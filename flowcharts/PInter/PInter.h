#pragma once

// Responder's first call after partner's strong 1C opening when the
// right-hand opponent doubled or overcalled: a pass with a bust, a
// descriptive double, redouble or 1D with 5 to 8 HCP (a long suit at 8),
// and game-forcing positives with 9 or more: a long suit, notrump, a cue
// bid of the overcall or a double. The interpretation says what each shows.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPInterSnapshot : public CSnapshotOf<CPInterSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PInter", "Responding to a Precision 1C Opening after Interference", 3000,
                                           29000};

    using CSnapshotOf::CSnapshotOf;

    // Partner opened the strong 1C and the right-hand opponent did not pass.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    bool mRhoDoubled() const { return m_callBack1 == DOUBLE; }
    // The strain of the overcall; 5 when the right-hand opponent doubled.
    TStrain mRhoStrain() const { return StrainOf(m_callBack1); }
};

class CPInterFlowchart : public CFlowchartOf<CPInterFlowchart, CPInterSnapshot> {
public:
    static const CTreeOf<CPInterFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mGameForcingTest(const CChartContext& context);
    bool mNotGameForcingTest(const CChartContext& context);
    bool mFiveToEightTest(const CChartContext& context);

    TCall mGameForcingBalanced(const CChartContext& context);
    TCall mGameForcingUnbalanced(const CChartContext& context);
    TCall mFiveToEightWithRHODouble(const CChartContext& context);
    TCall mFiveToEightWithoutRHODouble(const CChartContext& context);
};
