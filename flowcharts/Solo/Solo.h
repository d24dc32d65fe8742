#pragma once

// The chart of a player whose partner has so far only passed, or not yet
// called: overcalls simple and weak-jump, takeout and competitive doubles,
// notrump overcalls, two-suited bids, balancing, the defence to the
// opponents' Flannery 2D and to a strong-club 1C-1D, and the player's own
// later calls in such auctions. Every chart of lower priority number takes
// its auctions first; Solo gets what they leave.
//
// The opener's-rebid charts also run this tree and hand calls to this
// reading when partner has passed the opening, without asking whether Solo
// applies; the tree and the reading therefore answer in any auction, also
// one in which partner has bid.

#include "flowcharts/frame/Frame.h"

class CSoloSnapshot : public CSnapshotOf<CSoloSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Solo", "Bidding When Partner Has Passed Throughout", 40000, 20000};

    using CSnapshotOf::CSnapshotOf;

    // Every call of partner's so far is a pass, or partner has not called.
    bool mApplies(const CChartContext& context);
    // What the call shows; it reads the auction only, never the hand.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirSystem() const { return m_theirProfile->m_conventions; }

    // No call has shown the suit.
    bool mIsUnbid(const TSuit& suit) const { return m_unbidSuits[suit]; }
    int mUnbidCount() const;
    // The first unbid suit from clubs up, -1 when every suit has been shown.
    TSuit mLowestUnbidSuit() const;
    // The first unbid suit from spades down, -1 when none.
    TSuit mHighestUnbidSuit() const;
    // The position in the auction of the seat's first earlier call that is
    // not a pass, -1 when every earlier call was a pass or there is none.
    int mFirstOwnCallPosition() const;
    // The own earlier calls, in auction order: positions numberOfCalls mod 4,
    // then every fourth.
    int mFirstOwnPosition() const { return m_numberOfCalls % 4; }
    // The opponents opened a Flannery 2D, it was answered in a major, and
    // the last bid is that 2H or 2S.
    bool mOpponentsFlannery() const;
    // The minimum total points of a two-suited call: 3, or 5 vulnerable.
    int mTwoSuiterMinimum() const { return m_weVulnerable ? 5 : 3; }
    // The partnership's overcalling riskiness (-2..2).
    int mRiskiness() const { return m_myProfile->m_overcallingRiskiness; }
    // The total points a takeout double needs at the level partner must
    // answer in the lowest unbid suit (11 at the two level, 15 at the three,
    // 20 at the four), -1 when there is no unbid suit to double for or it
    // must be answered higher.
    int mTakeoutDoublePoints() const;
    // The minimum length the left-hand and the right-hand opponent have shown
    // in the suit.
    int mLeftShownLength(const TSuit& suit) const;
    int mRightShownLength(const TSuit& suit) const;

private:
    // The rules of the reading, in the order they are tried; each returns
    // false when it has nothing to say about the call.
    bool mReadAgainstFlannery(CEngineCallInfo& result, const TCall& call);
    bool mReadAfterOwnCappelletti(CEngineCallInfo& result, const TCall& call);
    bool mReadAfterOwnTwoClubOpening(CEngineCallInfo& result, const TCall& call);
    bool mReadWhenDeclaring(CEngineCallInfo& result, const TCall& call);
    bool mReadForumDTwoSuiters(CEngineCallInfo& result, const TCall& call);
    bool mReadLaterCall(CEngineCallInfo& result, const TCall& call);
    void mReadLaterCallAfterOwnCall(CEngineCallInfo& result, const TCall& call);
    void mReadOwnSuitBid(CEngineCallInfo& result, const TCall& call);
    bool mReadLaterCallAfterPasses(CEngineCallInfo& result, const TCall& call);
    bool mReadFirstCall(CEngineCallInfo& result, const TCall& call);
    void mReadPass(CEngineCallInfo& result) const;
    void mReadSimpleOvercall(CEngineCallInfo& result, const CMeaning& base, const TSuit& suit, int level) const;
    void mReadSandwichNotrump(CEngineCallInfo& result) const;
    // Every unbid suit at least that long.
    void mUnbidSuitsAtLeast(CMeaning& meaning, int length) const;
};

class CSoloFlowchart : public CFlowchartOf<CSoloFlowchart, CSoloSnapshot> {
public:
    static const CTreeOf<CSoloFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    void mPrepareNodes(const CChartContext& context);

    // Decision nodes of the first call.
    bool mRootNodeTest(const CChartContext& context);
    bool mFlanneryCheckTest(const CChartContext& context);
    bool mOldRootNodeTest(const CChartContext& context);
    bool mSolo1Test(const CChartContext& context);
    bool mCheckLM5eCuebidOr2NTTest(const CChartContext& context);
    bool mSolo2Test(const CChartContext& context);
    bool mSoloForumDTwoSuiterTest(const CChartContext& context);
    bool mSolo2BTest(const CChartContext& context);
    bool mSolo3Test(const CChartContext& context);
    bool mSolo4Test(const CChartContext& context);
    bool mOrvikSoloSixCardTest(const CChartContext& context);
    bool mOrvikSoloBidding2Test(const CChartContext& context);
    bool mFlannery1Test(const CChartContext& context);
    // Decision nodes after the player's own earlier call.
    bool mAlreadyBid0Test(const CChartContext& context);
    bool mAlreadyBid0OldTest(const CChartContext& context);
    bool mOrvikAlreadyBid1Test(const CChartContext& context);
    bool mAlreadyBid1Test(const CChartContext& context);
    bool mVOXAAlreadyBid2Test(const CChartContext& context);
    bool mAlreadyBid2Test(const CChartContext& context);
    bool mOrvikSuitBid1Test(const CChartContext& context);
    bool mOrvikFiveFiveTest(const CChartContext& context);
    bool mOrvikFiveFourTest(const CChartContext& context);
    bool mVOXASuitBid1Test(const CChartContext& context);
    bool mSuitBid2Test(const CChartContext& context);
    bool mOrvikPassoutCheckTest(const CChartContext& context);
    bool mOrvikPassoutTest(const CChartContext& context);
    bool mDoubleOrPassTest(const CChartContext& context);
    // Decision nodes after passes only.
    bool mPassed1Test(const CChartContext& context);
    bool mPassed2Test(const CChartContext& context);
    bool mPassed3Test(const CChartContext& context);
    bool mOrvikPassed4Test(const CChartContext& context);
    bool mOrvikPassed5Test(const CChartContext& context);
    bool mBalancing1Test(const CChartContext& context);
    bool mBalancing2Test(const CChartContext& context);
    bool mBalancing3Test(const CChartContext& context);
    bool mBalancing4Test(const CChartContext& context);
    bool mBalancingCheckUnusual2NTTest(const CChartContext& context);

    // Leaves that compute their call.
    TCall mDelayed1C1D(const CChartContext& context);
    TCall mBidLM5eCuebidOr2NT(const CChartContext& context);
    TCall mAnyForumDTwoSuiterBid(const CChartContext& context);
    TCall mSolo5(const CChartContext& context);
    TCall mOrvikMakeSimpleOvercall(const CChartContext& context);
    TCall mOrvikMakeWeakJumpOvercall(const CChartContext& context);
    TCall mAlreadyBid2C(const CChartContext& context);
    TCall mVOXANotrump(const CChartContext& context);
    TCall mVOXADesperate(const CChartContext& context);
    TCall mOrvikFiveFiveBid(const CChartContext& context);
    TCall mOrvikFiveFourBid(const CChartContext& context);
    TCall mFourCard(const CChartContext& context);
    TCall mSoloSixCard(const CChartContext& context);
    TCall mOrvikPassoutTwoLevel(const CChartContext& context);
    TCall mFiveCardBalance(const CChartContext& context);
    TCall mFlanneryBid(const CChartContext& context);

    // The call the sacrifice judgement chose on this walk, 133 when none.
    TCall m_judgedCall = NO_CALL;

private:
    // The opponents' strong club: 1C-1D, with the player passing over it.
    bool mIsStrongClubOneDiamond() const;
    // The two-suiter test; the pass-out seat's form also takes a six-four.
    bool mIsForumDTwoSuiter(bool passedOut) const;
    // The first and second unbid suit from clubs up (the second is the
    // highest when three are unbid), -1 where there is none.
    void mFindUnbidPair(TSuit& first, TSuit& second) const;
    // The cheapest bid in the suit (0 when none can be made any more) and
    // its level.
    TCall mCheapest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }
    int mCheapestLevel(const TStrain& strain) const;
    // Every unbid suit has at least that many cards.
    bool mUnbidSuitsHold(int length) const;
    // Some unbid suit has at least that many cards and can still be bid at
    // or below the given bid.
    bool mUnbidSuitUpTo(int length, const TCall& highest) const;
    // The high-card points of a singleton king, queen or jack.
    int mSingletonHonourPoints() const;
    // The suit the player has shown: the first from clubs whose shown
    // length is at least three, -1 when none.
    TSuit mShownSuit() const;
    // The level at which a second suit may go, by the playing tricks.
    int mTargetLevel(const TSuit& shown, const TSuit& suit) const;
    // Some own earlier call is the bid.
    bool mOwnEarlierCallWas(const TCall& call) const;
    // The strain of the last bid, -1 when no bid has been made.
    TStrain mLastBidStrain() const;
};
