#pragma once

// The chart of the forcing 1NT response to a major: opener's rebid after
// partner's forcing (or semi-forcing) 1NT, and the 1NT bidder's next call
// after that. Auctions that leave its scope go to the Constr1 chart, both
// for the reading of a call and for the choice of one.
//
// In the comments o is the opened suit, x the strain of partner's last bid,
// g the own longest suit, k its length and r the one strain the right-hand
// opponent's last bid showed; LL(s) is the cheapest legal bid in s, L(s)
// partner's shown minimum length in s and PL(s) the partnership's.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/frame/Frame.h"

class CForc1NTSnapshot : public CSnapshotOf<CForc1NTSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Forc1NT", "Response and Rebid After a Forcing 1NT", 33000, 13000};

    using CSnapshotOf::CSnapshotOf;

    // The 1NT bidder's weak rebids: at most this many points (and at most
    // two cards in the opened suit).
    static constexpr int kWeakRebidMaxPoints = 10;

    // Opener after partner's forcing 1NT and the right-hand opponent's pass,
    // or the 1NT bidder after the left-hand opponent passed the 1NT.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The opened strain.
    int m_openingStrain = 5;
    // The one strain the right-hand opponent's last bid showed; 5 when it
    // showed none or several, or was no bid.
    int m_rightOpponentShownStrain = 5;
    // The strain of partner's last call when it was a bid, else 5.
    int m_partnerLastStrain = 5;

protected:
    // The pair plays the 1NT semi-forcing, or the auction has come round
    // with a pass six calls back: opener may pass a minimum.
    bool mOpenerMayPass() const;
    // Partner's last call was a bid at or above the given one.
    bool mPartnerBidAtLeast(const TCall& bid) const { return IsBid(m_callBack2) && m_callBack2 >= bid; }
    bool mRightOpponentBid() const { return IsBid(m_callBack1); }
    TCall mLowest(int strain) const { return m_lowestLegalBids[strain]; }
    // The 1NT bidder's rebid has left this chart: partner or the right-hand
    // opponent is at 2NT or higher, or partner bid above the opened suit.
    bool mLeftForConstr1() const;

private:
    void mReadOpenerRebid(CEngineCallInfo& result, const TCall& call);
    void mReadResponderRebid(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
};

class CForc1NTFlowchart : public CFlowchartOf<CForc1NTFlowchart, CForc1NTSnapshot> {
public:
    static const CTreeOf<CForc1NTFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Decision nodes.
    bool mRootNodeTest(const CChartContext& context);
    bool mResponseCheckSemiForcingTest(const CChartContext& context);
    bool mResponseCheckPassTest(const CChartContext& context);
    bool mResponse1Test(const CChartContext& context);
    bool mResponse2Test(const CChartContext& context);
    bool mResponse3Test(const CChartContext& context);
    bool mRebid1Test(const CChartContext& context);
    bool mRebid2Test(const CChartContext& context);
    bool mOrvikRebid3Test(const CChartContext& context);
    bool mOrvikRebid4Test(const CChartContext& context);
    bool mRebidStrongTest(const CChartContext& context);
    bool mRebidStrong1ATest(const CChartContext& context);
    bool mRebidStrong1BTest(const CChartContext& context);
    bool mRebidStrong1CTest(const CChartContext& context);
    bool mRebidStrong2Test(const CChartContext& context);
    bool mRebidStrong3Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall mSixCardMajor(const CChartContext& context);
    TCall mNTResponse(const CChartContext& context);
    TCall mFiveFourMajors(const CChartContext& context);
    TCall mLongerMinor(const CChartContext& context);
    TCall mOrvikMinorFit(const CChartContext& context);
    TCall mOrvikRebid5(const CChartContext& context);
    TCall mRebidStrongMajorFit(const CChartContext& context);
    TCall mJumpBid(const CChartContext& context);
    TCall mRebidStrong4(const CChartContext& context);

private:
    // The own longest suit is one nobody has bid.
    bool mLongestUnbid() const { return m_unbidSuits[m_longestSuit]; }
};
