#pragma once

// The two calls after a Cappelletti overcall of the opponents' 1NT: the
// advancer's answer (the 2D puppet after 2C, the longer major after 2D, a
// raise of the major and minor after 2H or 2S, the longer minor after 2NT)
// and the overcaller's rebid (his long suit after the puppet, a game after
// an invitation, his minor when asked). The chart is the last of all to be
// asked.

#include "flowcharts/frame/Frame.h"

class CCappelleSnapshot : public CSnapshotOf<CCappelleSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Cappelle", "Response and Rebid After Cappelletti", 41000, 25000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call, or the own call before it, was a Cappelletti
    // overcall.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

private:
    // The advancer's answer to partner's overcall, and the overcaller's
    // rebid.
    void mInterpretResponse(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call);
    void mInterpretRebid(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call);
};

class CCappelleFlowchart : public CFlowchartOf<CCappelleFlowchart, CCappelleSnapshot> {
public:
    static const CTreeOf<CCappelleFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext&);
    bool mOrvikResponse1Test(const CChartContext&);
    bool mResponse1Test(const CChartContext&);
    bool mResponse2Test(const CChartContext&);
    bool mResponse3Test(const CChartContext&);
    bool mResponse4Test(const CChartContext&);
    bool mOrvikRebid1Test(const CChartContext&);
    bool mRebid1Test(const CChartContext&);
    bool mRebid2Test(const CChartContext&);
    bool mRebid3Test(const CChartContext&);
    bool mRebid4Test(const CChartContext&);

    TCall mOrvikResponseLongerMinor(const CChartContext&);
    TCall mResponseLongerMajor(const CChartContext&);
    TCall mSupportMajor(const CChartContext&);
    TCall mResponse5(const CChartContext&);
    TCall mOrvikMinorsRebid(const CChartContext&);
    TCall mBidLongSuit(const CChartContext&);
    TCall mRebidConsiderGame(const CChartContext&);
    TCall mRebidMinor(const CChartContext&);
    TCall mJudgeOrPass(const CChartContext&);

private:
    // The judge's choice between passing partner's bid and raising it to
    // the next level, partner declaring; 133 when it makes no judgement.
    TCall mJudgePassOrRaise(const CChartContext& context);
};
