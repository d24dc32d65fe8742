#pragma once

// The 1D responder's second call after partner's strong 1C and suit rebid
// (1H to 3S, not 1NT or 2NT), the opponents silent: a 4-4-4-1 hand with
// values shows its singleton, support is raised by strength, without it the
// responder passes a bust, shows a suit or bids notrump; over partner's
// jump he raises, bids a suit or a negative relay, and over a three-level
// jump he cue-bids his controls.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPRes1C1DSnapshot : public CSnapshotOf<CPRes1C1DSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction", 7000,
                                           38000};

    using CSnapshotOf::CSnapshotOf;

    // 1C - 1D - a suit rebid up to 3S, both opponents passing after the 1D.
    bool mApplies(const CChartContext& context);
    // Partner's rebid: its strain (5 when it is no bid) and level.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    TStrain m_PartnerStrain = 5;
    int m_PartnerLevel = 0;

private:
    void mInterpretOverOneLevel(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOverTwoMajor(CEngineCallInfo& result, const TCall& call) const;
};

class CPRes1C1DFlowchart : public CFlowchartOf<CPRes1C1DFlowchart, CPRes1C1DSnapshot> {
public:
    static const CTreeOf<CPRes1C1DFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mNormalResponseTest(const CChartContext& context);
    bool mNormalResponse2Test(const CChartContext& context);
    bool mNoSupportTest(const CChartContext& context);
    bool mNoSupport2Test(const CChartContext& context);
    bool mPartnerJumpedTest(const CChartContext& context);
    bool mTwoLevelJumpTest(const CChartContext& context);

    TCall mImpossibleNegative(const CChartContext& context);
    TCall mSupport(const CChartContext& context);
    TCall mNoSupportOverOneMajor(const CChartContext& context);
    TCall mNoSupportOverTwoMinor(const CChartContext& context);
    TCall mSupportingForPartnersJump(const CChartContext& context);
    TCall mNoSupportForPartnersJump(const CChartContext& context);
    TCall mThreeLevelJump(const CChartContext& context);
};
