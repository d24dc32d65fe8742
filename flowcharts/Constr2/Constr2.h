#pragma once

// The second half of the constructive chart, "Bidding When Partner Has Bid
// (II)": where Constr1's tree has found nothing to say, this tree bids a new
// four- or five-card suit, makes the fourth-suit and notrump bids of a
// three-suit auction, gives preference between partner's suits, bids game
// when the partnership is forced there, and answers the opponents' double or
// overcall, with a penalty double judged on the hand.
//
// It never applies by itself: both halves answer no, so the registries never
// choose it, and its interpretation gives a call nothing. Its tree runs only
// from Constr1's node "FlowchartPart2", and its letters follow Constr1's in
// the recorded path.

#include "flowcharts/frame/Frame.h"

class CConstr2Snapshot : public CSnapshotOf<CConstr2Snapshot> {
public:
    static constexpr TChartIdentity kChart{"Constr2", "Bidding When Partner Has Bid (II)", 37000, 19000};

    using CSnapshotOf::CSnapshotOf;

    // Never: the chart runs only as a part of Constr1.
    bool mApplies(const CChartContext&) { return false; }
    // The record keeps only the call: no alternative, codes 0, no flag.
    void mInterpretCall(CEngineCallInfo&, const TCall&, const CChartContext&) {}
};

class CConstr2Flowchart : public CFlowchartOf<CConstr2Flowchart, CConstr2Snapshot> {
public:
    static const CTreeOf<CConstr2Flowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Partner's suits, and the fourth-suit bid of a three-suit auction.
    void mPrepareNodes(const CChartContext& context);
    // The preference between partner's suits, or Pass.
    TCall mChoosePreference(const CChartContext& context);

    // The first suit one of partner's calls showed alone, and the next
    // different one; 5 for none.
    TSuit m_partnerFirstSuit = 5;
    TSuit m_partnerSecondSuit = 5;
    // The own side has bid three suits and the fourth can be bid below 3NT;
    // the cheapest such bid, 1S made 2S.
    bool m_fourthSuitForcingAvailable = false;
    TCall m_fourthSuitBid = 0;

    bool mRootNodeTest(const CChartContext& context);
    bool mUnbidFourCard1Test(const CChartContext& context);
    bool mUnbidFourCard3Test(const CChartContext& context);
    bool mUnbidFourCard4Test(const CChartContext& context);
    bool mUnbidFourCard5Test(const CChartContext& context);
    bool mUnbidFourCard6Test(const CChartContext& context);
    bool mUnbidFourCard8Test(const CChartContext& context);
    bool mUnbidFourCard9Test(const CChartContext& context);
    bool mC5Test(const CChartContext& context);
    bool mUnbidFiveCard11Test(const CChartContext& context);
    bool mC7Test(const CChartContext& context);
    bool mIntervention1Test(const CChartContext& context);
    bool mIntervention2Test(const CChartContext& context);
    bool mInterventionDblTest(const CChartContext& context);
    bool mPassIfRHOBidTest(const CChartContext& context);
    bool mC8Test(const CChartContext& context);
    bool mFourthSuit0Test(const CChartContext& context);
    bool mFourthSuit1Test(const CChartContext& context);
    bool mC9Test(const CChartContext& context);

    TCall mUnbidFourCard2(const CChartContext& context);
    TCall mUnbidFourCard7(const CChartContext& context);
    TCall mUnbidFourCard10(const CChartContext& context);
    TCall mUnbidFiveCard12(const CChartContext& context);
    TCall mPreference(const CChartContext& context);
    TCall mVOXAOrvikFourthSuit1(const CChartContext& context);
    TCall mFourthSuit2(const CChartContext& context);
    TCall mForced(const CChartContext& context);

private:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mFourthSuitForcingOn() const;
    int mPartnerShown(TSuit suit) const { return m_partnerShownLengths[suit].m_min; }
    int mOwnShown(TSuit suit) const { return m_ownShownLengths[suit].m_min; }
    int mFit(TSuit suit) const { return m_partnershipLengths[suit].m_min; }
    int mPoints() const { return m_partnershipPoints.m_min; }
    bool mRaiseOverstatesTheFit(TSuit suit) const;
    bool mAdvancingWithAFourCardSuit(TCall bid) const;
    int mLength(TSuit suit) const { return m_suitLengths[suit]; }
    TCall mCheapest(TStrain strain) const { return m_lowestLegalBids[strain]; }
    // The opponents' shown lengths in the suit.
    int mLeftShown(TSuit suit) const;
    int mRightShown(TSuit suit) const;
    // The own calls have shown at least two cards in every suit.
    bool mShownBalanced() const;
    bool mShownThreeCardSuit() const;
    // The lowest suit from `lowest` up that nobody has bid and the hand holds
    // `length` of; 5 for none.
    TSuit mFirstUnbidSuit(TSuit lowest, int length) const;
    TCall mNewFourCardSuitBid(TCall above, int level) const;
    bool mHasValuesFor(const CChartContext& context, TCall call);
    // The strain of the lowest legal bid when it is above `bid`, else clubs.
    TSuit mLowestSuitAbove(TCall bid) const;
    // The highest unbid suit: the fourth suit of a three-suit auction.
    TSuit mFourthSuit() const;
};
