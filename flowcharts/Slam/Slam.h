#pragma once

// The chart of the slam auctions of every system: Blackwood and key-card
// Blackwood, Gerber, the grand slam force, control asking bids, the
// voluntary five-major bid and control-showing cue bids. It is tried before
// every other chart and applies once the seat's side has started a slam
// conversation: a cue bid or a control ask of either hand, or an ace ask of
// the seat itself. Other charts run its tree when their hands turn towards
// slam and hand it their slam calls to read.
//
// The tree answers and continues the asks, decides whether the final
// contract is known, bids the grand slam force, the voluntary five-major bid
// or a control ask, starts and continues cue bidding, and otherwise asks for
// aces. Its contract leaves ask the judge first and count for themselves
// when the judge gives no answer.
//
// Notation in the comments: T is the agreed (keycard) suit partner's calls
// have set, F the suit the partnership plays a slam in; O1 and O2 are the
// first- and second-round controls the seat has shown in a suit, P1 and P2
// partner's (1 shown, -1 denied, 0 nothing said); C1 and C2 the controls the
// own hand holds; L a suit's own length, PL the partnership's least length
// in it, PP and PTX2 the partnership's least points and the own playing
// tricks (x2); LLB a strain's lowest legal bid.

#include "flowcharts/frame/Frame.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

class CSlamSnapshot : public CSnapshotOf<CSlamSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Slam", "Bidding When a Slam is Likely", 0, 21000};
    // A suit word that names no suit.
    static constexpr int NO_SUIT = 5;

    using CSnapshotOf::CSnapshotOf;

    // The side has shown a control with a cue bid or asked for one, or the
    // seat itself has asked for aces with 4NT or Gerber.
    bool mApplies(const CChartContext& context);
    // Sets the three derived words.
    void mPrepare(const CChartContext& context);
    // What the call shows in a slam auction.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The suit whose control is still open in a slam auction: the highest
    // suit the opponents bid that neither hand has shown a control in; else
    // the one such suit, or the one beside the agreed suit; else the agreed
    // suit (NO_SUIT when none). The convention-response chart asks the same.
    static int mFindUncontrolledSuit(const CChartSnapshot& snapshot);

    int m_uncontrolledSuit = NO_SUIT;
    // Every call of the opponents so far was a pass.
    bool m_opponentsPassedThroughout = false;
    // A call of the seat's side was a control-showing cue bid.
    bool m_cuebiddingStarted = false;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mIsKeycardBlackwood() const { return mSystem().mIsRkcBlackwood() || mSystem().mIsRkc1430Blackwood(); }
    // T, the agreed suit, or NO_SUIT.
    int mTrump() const { return m_partnerKeycardSuit; }

    // The controls shown so far by the seat and by partner.
    int mOwnFirst(int suit) const { return m_shownMeanings[m_seat].m_firstRoundControl[suit]; }
    int mOwnSecond(int suit) const { return m_shownMeanings[m_seat].m_secondRoundControl[suit]; }
    int mPartnerFirst(int suit) const { return m_shownMeanings[m_partner].m_firstRoundControl[suit]; }
    int mPartnerSecond(int suit) const { return m_shownMeanings[m_partner].m_secondRoundControl[suit]; }
    // The lowest legal bid in the strain, 0 when none is legal.
    TCall mLowest(int strain) const { return m_lowestLegalBids[strain]; }

    // One of the seat's own earlier calls had the meaning code (and, when
    // given, was that call).
    bool mOwnEarlierCall(int code, TCall call = NO_CALL) const;
    // One of the side's earlier calls had the meaning code.
    bool mSideEarlierCode(int code) const;

private:
    // The readings of a bid in a cue-bidding auction, and of a first cue bid.
    void mReadInCuebidding(CEngineCallInfo& result, const TCall& call);
    void mReadFirstCuebid(CEngineCallInfo& result, const TCall& call);
    // The denial a bypassed strain carries: first-round control where the
    // seat has said nothing of it and partner has not shown it, else
    // second-round control by the same rule. Notrump stands for T.
    void mDeny(CMeaning& meaning, int strain) const;
    // The denials of every strain a bid in the strain bypasses, T apart;
    // notrump too, unless the grand slam force still waits at 5NT.
    void mDenyBypassed(CMeaning& meaning, int strain, bool sparingGrandSlamForce) const;
};

class CSlamFlowchart : public CFlowchartOf<CSlamFlowchart, CSlamSnapshot> {
public:
    static const CTreeOf<CSlamFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Sets the controls of the own hand, the fit suit and the trick
    // estimate.
    void mPrepareNodes(const CChartContext& context);

    // The asks.
    bool mRootNodeTest(const CChartContext& context);
    bool mOldRootTest(const CChartContext& context);
    bool mUseGerberTest(const CChartContext& context);
    bool mGerberYetTest(const CChartContext& context);
    bool mGerberUsedTest(const CChartContext& context);
    bool mGerberAllAcesTest(const CChartContext& context);
    bool mGerberForKingsTest(const CChartContext& context);
    bool mKingsKnownTest(const CChartContext& context);
    bool mAceMissingTest(const CChartContext& context);
    bool mGerberUnusedTest(const CChartContext& context);
    bool mOrvikCheckBlackwoodYetTest(const CChartContext& context);
    bool mBlackwoodYetTest(const CChartContext& context);
    bool mSomeBlackwoodUsedTest(const CChartContext& context);
    bool mRKCBlackwoodUsedTest(const CChartContext& context);
    bool mAllKeycardsTest(const CChartContext& context);
    bool mRKCBlackwoodForKingsTest(const CChartContext& context);
    bool mRKCKingsKnownTest(const CChartContext& context);
    bool m5NTBiddableTest(const CChartContext& context);
    bool mKeycardMissingTest(const CChartContext& context);
    bool mBlackwoodUsedTest(const CChartContext& context);
    bool mAllAcesTest(const CChartContext& context);
    bool mBlackwoodForKingsTest(const CChartContext& context);
    bool mBlackwoodUnusedTest(const CChartContext& context);
    bool mCheckTrumpSuitTest(const CChartContext& context);

    // The grand slam force, the voluntary five-major bid, the control ask
    // and the cue bids.
    bool mUndoubledTest(const CChartContext& context);
    bool mCheckGrandSlamForceTest(const CChartContext& context);
    bool mCheckVoluntaryFiveMajorTest(const CChartContext& context);
    bool mCheckControlAskTest(const CChartContext& context);
    bool mCheckAlreadyCuebidTest(const CChartContext& context);
    bool mCheckContinueCuebiddingTest(const CChartContext& context);
    bool mOrvikCheapestCuebidTest(const CChartContext& context);
    bool mCheckTemporizeTrumpTest(const CChartContext& context);
    bool mCheckStrongCuebidTest(const CChartContext& context);
    bool mTryCuebidTest(const CChartContext& context);

    // The computed leaves.
    TCall mKnowBest(const CChartContext& context);
    TCall mBidSix(const CChartContext& context);
    TCall mBidSeven(const CChartContext& context);
    TCall mSignOff(const CChartContext& context);
    TCall mBlackwoodImpossible(const CChartContext& context);
    TCall mControlAsk(const CChartContext& context);
    TCall mTemporizeTrump(const CChartContext& context);
    TCall mInitialCheapestCuebid(const CChartContext& context);
    TCall mCheapestCuebid(const CChartContext& context);
    TCall mBidTrumpAfterCuebid(const CChartContext& context);
    TCall mVoluntaryFiveMajor(const CChartContext& context);

    // The partnership's tricks as the grand slam tests count them; 0 until
    // a test counts them.
    int m_trickEstimate = 0;
    // Per suit, the own hand holds first-round control (in T the ace, else
    // the ace or a void) and second-round control (in T the king, else the
    // king or a singleton).
    CFixedLenVecSuit4<bool> m_firstRoundControls;
    CFixedLenVecSuit4<bool> m_secondRoundControls;
    // F, the suit of the partnership's slam, NO_SUIT when none.
    int m_fitSuit = NO_SUIT;

private:
    // The own hand.
    bool mHasAce(int suit) const { return (m_holdings[suit] & kAce) != 0; }
    bool mHasKing(int suit) const { return (m_holdings[suit] & kKing) != 0; }
    bool mHasQueen(int suit) const { return (m_holdings[suit] & kQueen) != 0; }
    // Neither the ace nor the king.
    bool mHasNoTopHonour(int suit) const { return m_holdings[suit] < kKing; }
    int mLength(int suit) const { return m_suitLengths[suit]; }
    int mAces() const;
    int mKings() const;
    // Partner's aces and kings as his answers showed them. An answer of
    // none or all four counts by the own hand: none opposite an ace (a
    // king) of the seat's own, all four when it holds none.
    TRange mPartnerAces() const;
    TRange mPartnerKings() const;
    TRange mPartnerCount(TRange CMeaning::*count, int own) const;
    // The partnership's least length in the suit (PL) and the least the
    // bidding has shown (SPL).
    int mFitLength(int suit) const { return m_partnershipLengths[suit].m_min; }
    int mShownFitLength(int suit) const { return m_shownPartnershipLengths[suit].m_min; }
    // PP.
    int mPartnershipPoints() const { return m_partnershipPoints.m_min; }
    const CMeaning& mPartnerMeaning() const { return m_shownMeanings[m_partner]; }
    // The seat's aces, plus the king of T when there is a T: the key cards.
    int mOwnKeycards() const;
    TCall mTrumpBid(int level) const { return BID(level, mTrump()); }

    // The shared counts: per suit, then over the four suits.
    int mGapIn(int suit) const;
    int mOpenIn(int suit) const;
    int mPublicOpenIn(int suit) const;
    int mGapCount() const;
    int mOpenCount() const;
    int mPublicOpenCount() const;
    int mPartnerAcesCount() const;
    bool mAllCovered() const;
    // The suit holds a control the seat has not shown yet: first-round, or
    // second-round where partner has shown the first or the seat has said
    // something of it.
    bool mHoldsUnshownControl(int suit) const;
    // A suit is worth a control towards a cue bid past it.
    bool mWorthControl(int suit) const;

    // The ace asks.
    bool mAllAcesKnown() const;
    bool mEnoughForGrand(int partnerAcesOrKeycards) const;
    int mLosersOutside(int skippedSuit) const;
    // The grand slam tests.
    void mEstimateTricks(bool forGrandSlamForce);
    int mUnshownTopCards() const;
    bool mFirstCuebidPasses(int suit) const;
    bool mKeepsRoomFor(int suit) const;

    // The judges: the final contract in a suit, the contract in T and the
    // slam in the partnership's best suit; NO_CALL when they give no answer.
    TCall mJudgeFinalContract(const CChartContext& context, int suit);
    TCall mJudgeContract(const CChartContext& context, int suit);
    TCall mJudgeSlam(const CChartContext& context);
    // The seat of the partnership that would declare the strain, and the
    // opponents' declarer of a strain they bid.
    TPlayer mDeclarer(int strain);
    TPlayer mTheirDeclarer(int strain);
    // Dbl when the opponents' contract may be doubled, else Pass.
    TCall mDoubleOrPass() const { return m_doubleLegal ? DOUBLE : PASS; }
    // The call when it is a legal call now, else Pass.
    TCall mLegalOrPass(TCall call) const;
    // Bidding on in a suit the walk cannot bid at the five level.
    TCall mFiveOrSix(int suit) const;
    // The suit of the longest fit, ties to the higher or the lower suit.
    int mLongestFit(bool higherOnTies) const;
    TCall mBidSixByCount();
    TCall mCheckGrandAgainstAces(TCall judged) const;
    TCall mRaise(TCall call) const;
    // The cue bid that shows the trump ace over a cheaper one, when the
    // hand has more to show than partner can bid past.
    TCall mTrumpControlCuebid(bool withLowerDenials) const;
    TCall mCuebidIn(int suit) const;

    static constexpr int kAce = 4096;
    static constexpr int kKing = 2048;
    static constexpr int kQueen = 1024;
};
