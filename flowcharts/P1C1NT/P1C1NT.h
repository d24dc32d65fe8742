#pragma once

// Two calls after a strong 1C answered by 1NT: the opener's rebid, where
// 2C is a relay (Stayman, or transfer Stayman when the partnership plays
// it) and other bids are natural, and the 1NT responder's answer to that
// relay. The interpretation marks the relay with its own meaning code,
// which lets the chart apply again to the answer.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP1C1NTSnapshot : public CSnapshotOf<CP1C1NTSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P1C1NT", "Continuations in a Precision 1C-1NT Auction", 8000, 34000};

    using CSnapshotOf::CSnapshotOf;

    // The opener after 1C - 1NT, or the responder after the 2C relay, the
    // right-hand opponent having passed.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    bool mTransferStayman() const { return m_ourProfile->m_conventions.mIsTransferStaymanOn(); }

private:
    void mInterpretRebid(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretTransferStaymanAnswer(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretStaymanAnswer(CEngineCallInfo& result, const TCall& call) const;
};

class CP1C1NTFlowchart : public CFlowchartOf<CP1C1NTFlowchart, CP1C1NTSnapshot> {
public:
    static const CTreeOf<CP1C1NTFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool m1NTJustBidTest(const CChartContext& context);
    bool m2CRelayTest(const CChartContext& context);
    bool m2CRelayWithTrasnferStaymanTest(const CChartContext& context);
    bool mUnlimitedHandTest(const CChartContext& context);

    TCall m1NTNoRelay(const CChartContext& context);
    TCall mEightToTenPoints(const CChartContext& context);
    TCall mElevenPlusPoints(const CChartContext& context);
    TCall m2CRelay2(const CChartContext& context);
};
