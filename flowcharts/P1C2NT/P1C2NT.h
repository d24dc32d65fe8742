#pragma once

// Three calls after a strong 1C answered by 2NT or 3NT, the opponents
// silent: the opener's rebid over 2NT (the 3C relay, or a natural bid with
// a long suit), the 2NT responder's answer to 3C, and the opener's rebid
// over 3NT. With the impossible negative the 2NT answer is a 4-4-4-1 hand
// and 3C asks for its singleton; otherwise 3C is Tolvane when the
// partnership plays it, else Stayman.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP1C2NTSnapshot : public CSnapshotOf<CP1C2NTSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions", 9000, 35000};

    using CSnapshotOf::CSnapshotOf;

    // The opener over 2NT, the responder over the 3C relay, or the opener
    // over 3NT (when 1C was opened in third or fourth seat).
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mImpossibleNegative() const { return mSystem().mIsImpossibleNegative4441(); }
    bool mTolvane() const { return mSystem().mIsTolvaneOn(); }

private:
    void mInterpretOverThreeNotrump(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretSingleton(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOverTwoNotrump(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretRelayAnswer(CEngineCallInfo& result, const TCall& call) const;
};

class CP1C2NTFlowchart : public CFlowchartOf<CP1C2NTFlowchart, CP1C2NTSnapshot> {
public:
    static const CTreeOf<CP1C2NTFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mPartner2NTTest(const CChartContext& context);
    bool mImpossibleNegative2NTTest(const CChartContext& context);
    bool mStandard1C_2NTTest(const CChartContext& context);
    bool m1C_2NTTest(const CChartContext& context);
    bool m1C_2NT_3CTest(const CChartContext& context);

    TCall mPartner3NT(const CChartContext& context);
    TCall mShortness(const CChartContext& context);
    TCall mNoRelay(const CChartContext& context);
    TCall m1C_2NT_3CTolvane(const CChartContext& context);
    TCall m1C_2NT_3CStayman(const CChartContext& context);
};
