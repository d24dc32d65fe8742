#pragma once

// Responder's call after partner's support double or redouble: partner
// opened, this hand responded in a suit, the left-hand opponent came in, and
// partner's double (or redouble) showed three cards in the response. The
// tree passes or doubles for penalty with the opponents' suit well held,
// rebids or raises a known fit (handing strong hands to the slam chart),
// bids notrump with the opponents' suits stopped, cue-bids with game values,
// or finds a new suit; the interpretation reads each call in that light.

#include "flowcharts/frame/Frame.h"

class CSupportSnapshot : public CSnapshotOf<CSupportSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Support", "Support Doubles", 18000, 12000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call was a support double or redouble.
    bool mApplies(const CChartContext& context);
    // The strains of the own response and of partner's opening.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    TStrain m_ownLastStrain = 0;
    TStrain m_partnerPreviousStrain = 0;

protected:
    TCall mLowest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }
    int mPartnerLength(const TSuit& suit) const { return m_partnerShownLengths[suit].m_min; }

private:
    // What a bid shows after the notrump bids: the own suit, partner's
    // suit, a cue-bid, notrump or a new suit.
    void mInterpretSuitBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    // The alternatives of a 3NT or own-suit rebid on a short fit.
    void mAddShortFitReadings(CEngineCallInfo& result, const TCall& call);
};

class CSupportFlowchart : public CFlowchartOf<CSupportFlowchart, CSupportSnapshot> {
public:
    static const CTreeOf<CSupportFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mSupportDoublesTest(const CChartContext& context);
    bool mHaveFitTest(const CChartContext& context);
    bool mNoFitTest(const CChartContext& context);
    bool mNoFit2Test(const CChartContext& context);
    bool mNoFit3Test(const CChartContext& context);
    bool mMinorRebidTest(const CChartContext& context);
    bool mNoFit4Test(const CChartContext& context);
    bool mNoFit5Test(const CChartContext& context);
    bool mNoFit6Test(const CChartContext& context);
    bool mNoFit7Test(const CChartContext& context);
    bool mNoFit8Test(const CChartContext& context);

    TCall mPenalize(const CChartContext& context);
    TCall mHaveFitRebid(const CChartContext& context);
    TCall mOtherFit(const CChartContext& context);
    TCall mNTRebid(const CChartContext& context);
    TCall mCueBid(const CChartContext& context);
    TCall mMinorRebid2(const CChartContext& context);
    TCall mUnbidSuit(const CChartContext& context);
    TCall mImperfectNTRebid(const CChartContext& context);
    TCall mDesperate(const CChartContext& context);

private:
    // The call is no bid, or a suit bid whose suit this hand stops fully;
    // a notrump bid never counts as stopped.
    bool mStoppedOrNoBid(const TCall& call) const;
};
