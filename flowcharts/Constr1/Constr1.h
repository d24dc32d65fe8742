#pragma once

// The general chart for a player whose partner has bid, in every auction no
// conventional chart has taken over: "Bidding When Partner Has Bid (I)".
//
// Its preparation classifies every call of the auction at hand (a raise, a
// new suit, a jump, a rebid, a cue bid, the fourth suit, a conventional 2C
// after 1x-1M-1NT ...) into the call-value table, and its interpretation
// narrows the hand from that class. Its tree first passes where the
// partnership has arrived, handles the competition over the opponents' game
// (a double, a sacrifice, or a judged bid), then the fourth-suit force, the
// major fits, the minor fits and new suits, the rebids and notrump bids,
// and hands the rest to its second half, Constr2. Slam bidding goes to the
// Slam chart, by delegated interpretation and by a link node.
//
// The chart's files: Constr1.cpp (registration, applicability, the
// call-value table, the fit suit), ReadingConventions.cpp and
// ReadingNatural.cpp (the interpretation), Tree.cpp (the node table),
// TreeTop.cpp, TreeSacrifice.cpp, TreeMajors.cpp, TreeNewSuits.cpp,
// TreeRebids.cpp and TreeMinors.cpp (the nodes by subtree).

#include "flowcharts/Constr2/Constr2.h"
#include "flowcharts/frame/CallValueTable.h"
#include "flowcharts/frame/Frame.h"

#include <vector>

class CConstr1Snapshot : public CSnapshotOf<CConstr1Snapshot> {
public:
    static constexpr TChartIdentity kChart{"Constr1", "Bidding When Partner Has Bid (I)", 36000, 18000};

    using CSnapshotOf::CSnapshotOf;

    // Partner has made a call other than Pass, and no conventional chart
    // answers his last call.
    bool mApplies(const CChartContext& context);
    // Fills the derived words below and every cell of the call-value table.
    void mPrepare(const CChartContext& context);
    // What a call shows, from the class the table gives it.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // Every call of the opponents so far is a Pass.
    bool m_opponentsSilent = false;
    // Per call, the meaning code it carries in this auction.
    CCallValueTable m_callValues;
    // The first suit one of partner's calls showed alone, and the next
    // different one; 5 for none.
    TSuit m_partnerFirstSuit = 5;
    TSuit m_partnerSecondSuit = 5;
    // Per suit: an own earlier bid in the suit was a preference.
    CFixedLenVecSuit4<bool> m_ownPreferenceSuits;

    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // The fewest cards partner, the own hand and the two together have
    // shown in the suit.
    int mPartnerShown(TSuit suit) const { return m_partnerShownLengths[suit].m_min; }
    int mOwnShown(TSuit suit) const { return m_ownShownLengths[suit].m_min; }
    int mShownFit(TSuit suit) const { return m_shownPartnershipLengths[suit].m_min; }
    // The cheapest legal bid in the strain, 0 when none is left.
    TCall mCheapest(TStrain strain) const { return m_lowestLegalBids[strain]; }
    // A call of the own side (partner's or the own) carried a game force.
    bool mOwnSideForcedToGame() const;
    // The points together with partner's minimum that a new suit, a jump
    // in one or the fourth suit shows at its level, as the reading states
    // them and the tree asks for them; 0 for other calls and the one level.
    int mNewSuitValues(const TCall& call);
    // One of the own side's calls was a one-level bid in a single suit
    // below `suit`.
    bool mOwnSideBidLowerSuitAtOneLevel(TSuit suit) const;

private:
    void mPrepareSuitRules();
    void mPrepareConventions();
    void mPrepareFourthSuit();
    void mPrepareSlamCells();
    void mFillFrom(int level, TStrain strain, int code);
};

class CConstr1Flowchart : public CFlowchartOf<CConstr1Flowchart, CConstr1Snapshot> {
public:
    static const CTreeOf<CConstr1Flowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The fit suit and the fourth-suit bid, and the words the walk carries
    // from a test to the leaf after it.
    void mPrepareNodes(const CChartContext& context);

    // The call of the judgement of "CheckJudgment" (133 none).
    TCall m_judgedCall = NO_CALL;
    // The suit "Rebid" rebids, set by the test before it (5 none).
    TSuit m_rebidSuit = 5;
    // The call of the judgement of "OrvikOurSacrifice" (133 none).
    TCall m_sacrificeCall = NO_CALL;
    // A sacrifice judgement has run on this walk.
    bool m_sacrificeAsked = false;
    // The suit the partnership will play in (5 none).
    TSuit m_fitSuit = 5;
    // A fourth-suit-forcing bid is available, and which.
    bool m_fourthSuitForcingAvailable = false;
    TCall m_fourthSuitBid = 0;

    // The top of the tree: where to pass at once, the judged contracts, the
    // fourth suit and the major fits.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheckJudgmentTest(const CChartContext& context);
    bool mCheckFourthSuitForcingTest(const CChartContext& context);
    bool mMajorFitTest(const CChartContext& context);
    bool mCheckMatheAskingBidTest(const CChartContext& context);
    bool mMajorFit1Test(const CChartContext& context);
    bool mCheckSplinterTest(const CChartContext& context);
    bool mMajorGame1ATest(const CChartContext& context);
    bool mMajorFit2Test(const CChartContext& context);
    TCall mBidJudgment(const CChartContext& context);
    TCall mFourthSuitForcing(const CChartContext& context);
    TCall mMatheAskingBid(const CChartContext& context);
    TCall mSplinterBid(const CChartContext& context);

    // Over the opponents' game: double, sacrifice or pass.
    bool mOrvikCheckSacrificeTest(const CChartContext& context);
    bool mOrvikSacrificeTest(const CChartContext& context);
    bool mOrvikSacrificePassoutTest(const CChartContext& context);
    bool mOrvikSacrificeDirectTest(const CChartContext& context);
    bool mOrvikCheckSacrifice2Test(const CChartContext& context);
    bool mOrvikOurSacrificeTest(const CChartContext& context);
    TCall mOrvikSacrificePassout2(const CChartContext& context);
    TCall mOrvikSacrificeDirect2(const CChartContext& context);
    TCall mOrvikOurSacrificeMakeBid(const CChartContext& context);

    // Game, game tries and sign-offs in a fit major.
    bool mMajorGamePoss1Test(const CChartContext& context);
    bool mMajorGamePoss3Test(const CChartContext& context);
    bool mOwnLongSuitInvitation(TSuit fit);
    TCall mBidMajorGame(const CChartContext& context);
    TCall mMajorGamePoss2(const CChartContext& context);
    TCall mThreeLevelRaiseA(const CChartContext& context);
    TCall mMajorSignOff(const CChartContext& context);

    // Slam with a minor fit, new suits, and the conventional 2C and new
    // minor bids after 1x-1M-1NT.
    bool mMinorFitTest(const CChartContext& context);
    bool mC1Test(const CChartContext& context);
    bool mOldC1Test(const CChartContext& context);
    bool mUnbidFiveCard1Test(const CChartContext& context);
    bool mUnbidFiveCard3Test(const CChartContext& context);
    bool mUnbidFiveCard4Test(const CChartContext& context);
    bool mUnbidFiveCard5Test(const CChartContext& context);
    bool mUnbidFiveCard6Test(const CChartContext& context);
    bool mUnbidFiveCard8Test(const CChartContext& context);
    bool mUnbidFiveCard9Test(const CChartContext& context);
    bool mCheckCheckbackStaymanTest(const CChartContext& context);
    bool mCheckNewMinorForcingTest(const CChartContext& context);
    bool mCheckRelaisTransferTest(const CChartContext& context);
    bool mRelaisTransferTest(const CChartContext& context);
    bool mCheckCrowhurstTest(const CChartContext& context);
    bool mCrowhurstTest(const CChartContext& context);
    TCall mUnbidFiveCard2(const CChartContext& context);
    TCall mUnbidFiveCard7(const CChartContext& context);
    TCall mUnbidFiveCard10(const CChartContext& context);
    TCall mBidNewMinorForcing(const CChartContext& context);
    TCall mReverse(const CChartContext& context);

    // Rebids, delayed support, notrump and new four-card suits.
    bool mC2Test(const CChartContext& context);
    bool mC3Test(const CChartContext& context);
    bool mOldC3Test(const CChartContext& context);
    bool mVOXAInNTGameTest(const CChartContext& context);
    bool mThinkAboutSixTest(const CChartContext& context);
    bool mVOXACheckForFiveFourTest(const CChartContext& context);
    bool mVOXAC5Test(const CChartContext& context);
    bool mSuitsStoppedTest(const CChartContext& context);
    bool mC4Test(const CChartContext& context);
    TCall mRebid(const CChartContext& context);
    TCall mDelayedSupport(const CChartContext& context);
    TCall mPassOrMajor(const CChartContext& context);
    TCall mFiveFour(const CChartContext& context);
    TCall mBidNT(const CChartContext& context);
    // The notrump level for the hand, or Pass when it is no longer legal.
    TCall mChooseNotrumpCall(const CChartContext& context);

    // Delayed minor support, La Majeure cue bids, and the minor fits.
    bool mMinorRebidTest(const CChartContext& context);
    bool mOldC5Test(const CChartContext& context);
    bool mCheckLM5eCuebidStopperTest(const CChartContext& context);
    bool mOlderC5Test(const CChartContext& context);
    bool mMinorFit1Test(const CChartContext& context);
    bool mOldMinorFit1Test(const CChartContext& context);
    bool mMinorGame1Test(const CChartContext& context);
    bool mMinorFit2Test(const CChartContext& context);
    bool mMinorGamePoss1Test(const CChartContext& context);
    bool mCheckThreeLevelMinorRaiseTest(const CChartContext& context);
    bool mCheckFourLevelMinorRaiseTest(const CChartContext& context);
    bool mMinorRebid2Test(const CChartContext& context);
    TCall mNewDelayedSupport(const CChartContext& context);
    TCall mLM5eStopper(const CChartContext& context);
    TCall mLM5eCuebidStopper(const CChartContext& context);
    TCall mPureBidThree(const CChartContext& context);
    TCall mBidMinorGame(const CChartContext& context);
    TCall mThreeLevelMinorRaise(const CChartContext& context);
    TCall mFourLevelMinorRaise(const CChartContext& context);
    TCall mMinorSignOff(const CChartContext& context);

private:
    // The fewest cards the partnership holds in the suit, counting the own
    // hand exactly, and the fewest points it holds.
    int mFit(TSuit suit) const { return m_partnershipLengths[suit].m_min; }
    int mPoints() const { return m_partnershipPoints.m_min; }
    int mLength(TSuit suit) const { return m_suitLengths[suit]; }
    bool mHolds(TSuit suit, int card) const { return (m_holdings[suit] & card) != 0; }
    // The seat of the own side that would declare the strain, and of the
    // opponents'.
    TPlayer mDeclarer(TStrain strain);
    TPlayer mOpponentDeclarer(TStrain strain);
    // Adds the bids in the suit from its cheapest up to seven, declared by
    // the own side, undoubled; without 4C and 4D when asked.
    void mAddBidsIn(std::vector<TCandidate>& candidates, TSuit suit, bool withoutFourMinors = false);

    // Judges the contracts open to the partnership with the trump suit,
    // beside the opponents' contract; 3NT too when `withNotrump`.
    bool mJudgeFit(const CChartContext& context, TSuit trumps, bool withNotrump);
    // The fit suit is one partner has not shown and the partnership could
    // cue-bid it below four of it: partner's fit suit is the real one.
    bool mFitSuitIsACueBid() const;
    // Pass when a minor the partnership holds more of than of `suit` is the
    // opponents' doubled last bid at the three level or higher.
    bool mMinorFitPass(TSuit suit) const;
    // The first suit from `first` to `last` the own hand has shown at least
    // `shown` cards of and holds five of: the suit to rebid (5 none).
    TSuit mFindRebidSuit(TSuit first, TSuit last, int shown) const;
    // The highest suit from spades down to `lowest` that nobody has bid and
    // the hand holds five of; 5 for none.
    TSuit mHighestUnbidFiveCardSuit(TSuit lowest) const;
    // Some suit from `lowest` up to spades is unbid with five cards.
    bool mHasUnbidFiveCardSuitFrom(TSuit lowest) const;
    // Partner's minor can be supported late at the two level.
    bool mCanSupportMinorLate(TSuit suit) const;
    // The strain of the lowest legal bid when it is above `bid`, else clubs.
    TSuit mLowestSuitAbove(TCall bid) const;
    // No suit is left open: never exactly one suit to stop, every unbid suit
    // stopped and every opponents' suit stopped well.
    bool mSuitsCovered() const;
    // The two opponents' suits (higher and lower, 5 for none), for the
    // La Majeure cue bids.
    void mOpponentSuits(TSuit& higher, TSuit& lower, int& count) const;
    // The suits that one of partner's cue bids in an opponents' suit
    // showed, which count as stopped by partner.
    void mMarkPartnerCueBids(CFixedLenVecSuit4<bool>& marked) const;

    // The sacrifice block's counts.
    TSuit mSacrificeSuit(bool notrumpRule) const;
    int mDefenceCount(TSuit sacrificeSuit, bool aceOfSacrificeSuitAlways) const;
    int mDefenceWithTheirSuit(TSuit sacrificeSuit) const;
    int mVulnerabilityStep() const;
    int mDefendingTarget() const;
    bool mDoubleByJudgement(const CChartContext& context, TSuit sacrificeSuit, bool byCounts);
    TCall mSacrificeRule(TSuit sacrificeSuit, bool passout) const;
};
