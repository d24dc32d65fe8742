#pragma once

// The auctions after a Precision 2C opening (11-15 HCP, long clubs): the
// responder's first call, over a pass, a double, a 2D overcall or a higher
// overcall, and the opener's rebid when neither opponent has called. The
// responder passes or shows clubs when weak, bids a five-card major, raises
// clubs or bids 2NT when inviting, and with game values bids a six-card
// suit, asks with the 2D relay, splinters in support of clubs or bids 3NT;
// the opener answers the relay with a four-card major or his strength, and
// otherwise raises, passes, describes his hand or shows controls.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP2CSnapshot : public CSnapshotOf<CP2CSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P2C", "Responding to a Precision 2C Opening Bid", 6000, 30000};

    using CSnapshotOf::CSnapshotOf;

    // Precision, and partner's last call was the 2C opening, or the seat
    // itself opened 2C and both opponents passed since.
    bool mApplies(const CChartContext& context);
    // The strain of partner's last bid.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The strain of partner's last call when it is a bid, 5 otherwise.
    int m_PartnerStrain = 5;

private:
    void mInterpretOverPass(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOverOvercall(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretRelayAnswer(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOpenersRebid(CEngineCallInfo& result, const TCall& call) const;
};

class CP2CFlowchart : public CFlowchartOf<CP2CFlowchart, CP2CSnapshot> {
public:
    static const CTreeOf<CP2CFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The shortness count.
    void mPrepareNodes(const CChartContext& context);

    // The responder.
    bool mRootNodeTest(const CChartContext& context);
    bool mRespondersBidTest(const CChartContext& context);
    bool mResponderBidWithInterferenceTest(const CChartContext& context);
    bool mResponderBidLowInterferenceTest(const CChartContext& context);
    bool mResponderBidOverDoubleTest(const CChartContext& context);
    bool mResponderBidLowInterference2Test(const CChartContext& context);
    bool mResponderBidNoInterferenceTest(const CChartContext& context);
    bool mRespondersBidStrongTest(const CChartContext& context);
    bool mRespondersBidGFTest(const CChartContext& context);
    bool mRespondersBidGF2Test(const CChartContext& context);
    bool mRespondersBidGF3Test(const CChartContext& context);
    bool mRespondersBidNoGFTest(const CChartContext& context);
    bool mResponderInvitationalTest(const CChartContext& context);
    bool mResponderInvitational2Test(const CChartContext& context);
    bool mResponderInvitational3Test(const CChartContext& context);
    bool mResponderInvitational4Test(const CChartContext& context);

    TCall mBid2D(const CChartContext& context);
    TCall mRespondersBidGFSixCard(const CChartContext& context);
    TCall mResponderInvitationalMajor(const CChartContext& context);
    TCall mSplinter(const CChartContext& context);
    TCall mRespondersBidGF4(const CChartContext& context);
    TCall mResponderInvitational5(const CChartContext& context);
    TCall mRespondersBidWeak(const CChartContext& context);
    TCall mResponderBidLowInterference3(const CChartContext& context);
    TCall mResponderBidHighInterference(const CChartContext& context);

    // The opener.
    bool mOpenersRebidTest(const CChartContext& context);
    bool mOpenerAfter2DResponseTest(const CChartContext& context);
    bool mOpenersRebid2Test(const CChartContext& context);
    bool mOpenersRebidWithoutInterferenceTest(const CChartContext& context);
    bool mOpenersRebidWithoutInterference2Test(const CChartContext& context);
    bool mOpenersRebidWithoutInterference3Test(const CChartContext& context);
    bool mOpenersRebidWithoutInterference4Test(const CChartContext& context);

    TCall mOpenerAfter2DWithMajor(const CChartContext& context);
    TCall mOpenerAfter2DResponse2(const CChartContext& context);
    TCall mOpenerRebidAfter2M(const CChartContext& context);
    TCall mOpenersRebidAfter2NT(const CChartContext& context);
    TCall mSupportForPartners3M(const CChartContext& context);
    TCall mOpenersRebidWithoutInterference5(const CChartContext& context);

    // 2 for every suit of at most one card, 1 for every doubleton.
    int m_ShortnessCount = 0;

private:
    // The relay: a double over a 2D overcall, else 2D.
    TCall mRelay() const { return m_callBack1 == TWO_DIAMONDS ? DOUBLE : TWO_DIAMONDS; }
    // The right-hand opponent has shown the suit.
    bool mMarked(TSuit suit) const { return m_opponentBidSuits[suit]; }
    // A singleton, a void or the ace.
    bool mControlled(TSuit suit) const
    {
        return m_suitLengths[suit] <= 1 || (m_holdings[suit] & ACE) != 0;
    }
};
