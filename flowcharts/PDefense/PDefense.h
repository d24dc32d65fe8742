#pragma once

// The defence against a Precision partnership: the direct call over its
// strong 1C (both majors by a double, both minors by 1NT, natural suits,
// preempts by suit quality and playing tricks), over its 2C with long clubs
// (Michaels, a natural 2NT, a take-out double, suits) and over its 2D short
// in diamonds (a strong double, suits, a weak 3C with diamonds), and the
// advancer's answer to the partner's artificial call (code 115).

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPDefenseSnapshot : public CSnapshotOf<CPDefenseSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PDefense", "Defending against a Precision Opening", 1000, 27000};

    using CSnapshotOf::CSnapshotOf;

    // The opponents play Precision, and the right-hand opponent has just
    // opened 1C, 2C or 2D, or partner's last call was an artificial
    // defensive call.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

private:
    void mInterpretOverClub(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretAdvanceOverClub(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretAdvanceOfDouble(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretAdvanceOfThreeClubs(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOverTwoClubs(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOverTwoDiamonds(CEngineCallInfo& result, const TCall& call) const;
};

class CPDefenseFlowchart : public CFlowchartOf<CPDefenseFlowchart, CPDefenseSnapshot> {
public:
    static const CTreeOf<CPDefenseFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The advancer.
    bool mRootNodeTest(const CChartContext& context);
    bool mDefenseTest(const CChartContext& context);
    bool m1CDefenseTest(const CChartContext& context);
    bool m2DDefenseTest(const CChartContext& context);
    bool m2DDefenseDoubleTest(const CChartContext& context);
    bool m2DDefenseInterferenceTest(const CChartContext& context);
    bool m2DDefenseNoInterferenceTest(const CChartContext& context);
    bool m2DDefense3CTest(const CChartContext& context);

    TCall mMajors(const CChartContext& context);
    TCall mMinors(const CChartContext& context);
    TCall mInterference8Plus(const CChartContext& context);
    TCall mInterferenceLt8(const CChartContext& context);
    TCall mNoInterference9Plus(const CChartContext& context);
    TCall mNoInterferenceLt9(const CChartContext& context);
    TCall m2D3CGood(const CChartContext& context);
    TCall m2D3CBad(const CChartContext& context);

    // The defender over 1C.
    bool mRHOJustBidTest(const CChartContext& context);
    bool mRHO1CTest(const CChartContext& context);
    bool mStandard1CTest(const CChartContext& context);
    bool m1CPreemptTest(const CChartContext& context);
    bool m1CPreempt6CardTest(const CChartContext& context);
    bool mNo1CPreemptTest(const CChartContext& context);
    bool m1CCheckSimpleTest(const CChartContext& context);

    TCall m1CConvention(const CChartContext& context);
    TCall mHave6Card1CPreempt(const CChartContext& context);
    TCall m1CPreempt7Plus(const CChartContext& context);
    TCall m1CStrongJump(const CChartContext& context);
    TCall mSimpleOvercall(const CChartContext& context);

    // The defender over 2C and 2D.
    bool mRHO2COr2DTest(const CChartContext& context);
    bool mRHO2CTest(const CChartContext& context);
    bool mPrecision2C2Test(const CChartContext& context);
    bool m1X2Test(const CChartContext& context);
    bool m1XDblTest(const CChartContext& context);
    bool m1X3Test(const CChartContext& context);
    bool mRHO2DTest(const CChartContext& context);
    bool mUnder16Test(const CChartContext& context);
    bool mOver10Test(const CChartContext& context);

    TCall m1X4(const CChartContext& context);
    TCall mDoubleOrPass(const CChartContext& context);
    TCall mLongerMajor10Plus(const CChartContext& context);
    TCall mNoLongerMajor(const CChartContext& context);
    TCall mUnder10(const CChartContext& context);

private:
    bool mRhoPassed() const { return m_callBack1 == PASS; }
    bool mHolds(TSuit suit, int cards) const { return (m_holdings[suit] & cards) == cards; }
    // Both suits of a two-suited call of partner (both 5+): the raise to
    // three or four with a nine- or ten-card fit, else the cheaper choice.
    TCall mTwoSuitedAdvance(TSuit first, TSuit second) const;
};
