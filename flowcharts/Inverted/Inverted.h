#pragma once

// The chart of the auctions in which the own side opened 1C or 1D and
// partner raised the minor to two (the forcing inverted raise) or jumped to
// three (the preemptive raise): from the raiser's second turn on it chooses
// and explains both partners' calls. Slam calls go to the Slam chart.
//
// In the comments m is the raised minor, P partner's shown minimum of total
// points, PP the partnership's, PL(x) the partnership's minimum length in x,
// L(x) partner's shown minimum length and LL(x) the cheapest legal bid in x.

#include "flowcharts/Slam/Slam.h"
#include "flowcharts/frame/Frame.h"

class CInvertedSnapshot : public CSnapshotOf<CInvertedSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Inverted", "Inverted Minor Raise Auctions", 35000, 14000};

    using CSnapshotOf::CSnapshotOf;

    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The index of the opening bid in the auction.
    int m_openingIndex = 0;
    // The raised minor.
    int m_openingStrain = 0;
    // Partner's raise, and opener's rebid after it.
    TCall m_raiseCall = NO_CALL;
    TCall m_openerRebid = NO_CALL;
    int m_openerRebidStrain = 5;
    int m_partnerLastStrain = 5;

protected:
    int mPartnerMin() const { return m_partnerShownPoints.m_min; }
    int mPartnerShown(TSuit suit) const { return m_partnerShownLengths[suit].m_min; }
    TCall mLowest(int strain) const { return m_lowestLegalBids[strain]; }
    // The would-be declarer is on the own side.
    bool mOurContract() const { return m_wouldBeDeclarer % 2 == m_seat % 2; }
    bool mOurContractDoubled() const { return mOurContract() && m_redoubleLegal; }
    // The own side's 3NT stands, or its 2NT doubled.
    bool mOurNotrumpStands() const;
    // The seat passed at one of its turns so far.
    bool mSeatHasPassed() const;

private:
    void mReadJumpRaiseTurn(CEngineCallInfo& result, const TCall& call);
    void mReadAfterSingleRaise(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    void mReadLaterTurns(CEngineCallInfo& result, const TCall& call);
};

class CInvertedFlowchart : public CFlowchartOf<CInvertedFlowchart, CInvertedSnapshot> {
public:
    static const CTreeOf<CInvertedFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    void mPrepareNodes(const CChartContext& context);

    bool mRootNodeTest(const CChartContext& context);
    bool mCheckFourthBidTest(const CChartContext& context);
    bool mOldCheckFourthBidTest(const CChartContext& context);
    bool mFourthBidTest(const CChartContext& context);
    bool mFourthBidWeakTest(const CChartContext& context);
    bool mFourthBidWeak2Test(const CChartContext& context);
    bool mFourthBidWeak3Test(const CChartContext& context);
    bool mOrvikFourthBidWeakTest(const CChartContext& context);
    bool mFourthBidWeak4Test(const CChartContext& context);
    bool mFourthBidWeak5Test(const CChartContext& context);
    bool mGenericStrongTest(const CChartContext& context);
    bool mCheckTemporizeTest(const CChartContext& context);
    bool mGenericStrong1Test(const CChartContext& context);
    bool mGenericStrong2Test(const CChartContext& context);
    bool mGenericStrong3Test(const CChartContext& context);
    bool mGenericStrong4Test(const CChartContext& context);
    bool mGenericStrong5Test(const CChartContext& context);
    bool mGenericStrong6Test(const CChartContext& context);
    bool mGenericStrong7Test(const CChartContext& context);
    bool mGenericStrong8Test(const CChartContext& context);
    bool mGenericStrong9Test(const CChartContext& context);
    bool mCheckGenericStrongTest(const CChartContext& context);
    bool mGenericWeakTest(const CChartContext& context);
    bool mGenericWeak2Test(const CChartContext& context);
    bool mGenericWeak3Test(const CChartContext& context);
    bool mGenericWeak4Test(const CChartContext& context);

    TCall mDoubleOrPass(const CChartContext& context);
    TCall mPassOrMinorGame(const CChartContext& context);
    TCall mPartnerPreempted(const CChartContext& context);
    TCall mOrvikFourthBidWeakHaveSupport(const CChartContext& context);
    TCall mGenericBidStopper(const CChartContext& context);
    TCall mFourthBidWeak6(const CChartContext& context);
    TCall mTemporize(const CChartContext& context);
    TCall mGenericMajorGame(const CChartContext& context);
    TCall mGenericRaisePartner(const CChartContext& context);
    TCall mGenericMinorGame(const CChartContext& context);
    TCall mGenericMinorOrPass(const CChartContext& context);
    TCall mPureGenericMinorOrPass(const CChartContext& context);

    // The suits the opening side has bid since the opening.
    CFixedLenVecSuit4<bool> m_ourBidSuits;
    // Partner's later 2NT or a redouble since the opening.
    bool m_partnerNotrumpOrRedouble = false;
    // Every suit the side has not bid is guarded in the own hand.
    bool m_otherSuitsGuarded = true;
    int m_partnershipShownPoints = 0;

    // The suits from the strain of the cheapest legal bid, wrapping round
    // (from clubs after a notrump bid): the order of the searches.
    TSuit mSearchSuit(int step) const;

private:
    bool mGuarded(TSuit suit) const;
    bool mStopper(TSuit suit) const;
    bool mNotrumpSafe() const { return m_otherSuitsGuarded || m_partnerNotrumpOrRedouble; }
    // The first suit with a stopper the side has not bid, cheapest bid below
    // the limit; 5 when none.
    TSuit mStopperSearch(const TCall& limit) const;
    bool mRaiseSuit(TSuit suit) const;
    TSuit mRaiseSearch() const;
    // The control suit for a temporizing cue bid, and the suit to bid above
    // it; 5 when none.
    TSuit mControlSuit() const;
    TSuit mTemporizeSuit(TSuit control) const;
    bool mPenaltyJudgement() const;
    bool mLeavePartnersDouble() const;
    bool mDoubleTheirBid() const;
};
