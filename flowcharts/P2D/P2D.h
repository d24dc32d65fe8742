#pragma once

// The auctions after a Precision 2D opening (11-15 HCP, short diamonds,
// three-suited): the responder's first call over a pass, the opener's
// answer to the 2NT shape relay, and the opener's rebid after the other
// responses. The responder signs off in a major or in clubs, invites in a
// major or in notrump, bids game, or asks with 2NT; the opener names his
// shape and strength after the relay, and raises or passes after an
// invitation.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP2DSnapshot : public CSnapshotOf<CP2DSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P2D", "Responding to a Precision 2D Opening Bid", 5000, 31000};

    using CSnapshotOf::CSnapshotOf;

    // Precision, the right-hand opponent passed, and partner opened 2D,
    // asked with 2NT, or answered the seat's own 2D with a bid from 2H to
    // 5C other than 4NT.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext&) {}
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

private:
    void mInterpretResponse(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretOpenersRebid(CEngineCallInfo& result, const TCall& call) const;
};

class CP2DFlowchart : public CFlowchartOf<CP2DFlowchart, CP2DSnapshot> {
public:
    static const CTreeOf<CP2DFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The useful HCP (the diamond ace only of the diamond honours), the
    // shortness points of a hand with a five-card major, and the support
    // points.
    void mPrepareNodes(const CChartContext& context);

    bool mRootNodeTest(const CChartContext& context);
    bool mTwoDiamondsJustOpenedTest(const CChartContext& context);
    bool mLessThan12HCPTest(const CChartContext& context);
    bool mLessThan12HCPWithFiveCardMajorTest(const CChartContext& context);
    bool mLessThan12HCP2Test(const CChartContext& context);
    bool mTwoDiamondsRespondedToTest(const CChartContext& context);
    bool mTwoNTResponseTest(const CChartContext& context);
    bool mTwoDiamondsRespondedTo2Test(const CChartContext& context);
    bool mTwoDiamondsRespondedTo3Test(const CChartContext& context);
    bool mTwoDiamondResponseInterferenceTest(const CChartContext& context);

    TCall mTwoLevelSignoff(const CChartContext& context);
    TCall mMajorSuitInvitation(const CChartContext& context);
    TCall mSignOff(const CChartContext& context);
    TCall mInvitationalValues(const CChartContext& context);
    TCall mDiamondVoid(const CChartContext& context);
    TCall mDiamondSingleton(const CChartContext& context);
    TCall mTwoDiamondResponseNoInterference(const CChartContext& context);

    int m_UsefulHcp = 0;
    int m_ShortnessPoints = 0;
    int m_SupportPoints = 0;

private:
    // The longer major, spades on equal length, at the given level.
    TCall mMajor(int level) const
    {
        return BID(level, m_suitLengths[SPADES] >= m_suitLengths[HEARTS] ? SPADES : HEARTS);
    }
};
