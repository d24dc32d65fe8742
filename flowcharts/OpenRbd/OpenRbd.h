#pragma once

// The chart of the opener's second call: the opener of the auction, or the
// player who overcalled an opening on his right with 1NT, calls again.
//
// The tree first runs the competitive checks when an opponent has called
// (support doubles, a penalty double left in, the switches to the charts of
// a passed partner, of a forcing bid and of constructive bidding, inverted
// minor raises, negative and maximal overcall doubles, game tries and
// preemptive reraises), then the uncontested spine: notrump openings, the
// two-level openings (Benjamin, strong 2C, Multi, weak twos), game bids,
// strong twos, Jacoby 2NT, and then the answers to partner's raises, 2NT,
// splinters, jump shifts, 1NT and new suits. The interpretation says what
// the second call shows in the same auctions.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/Forced/Forced.h"
#include "flowcharts/Slam/Slam.h"
#include "flowcharts/Solo/Solo.h"
#include "flowcharts/frame/Frame.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

class COpenRbdSnapshot : public CSnapshotOf<COpenRbdSnapshot> {
public:
    static constexpr TChartIdentity kChart{"OpenRbd", "Opener's Rebid", 30000, 11000};

    using CSnapshotOf::CSnapshotOf;

    // The own last call was an opening bid, or a 1NT overcall of the
    // right-hand opponent's opening, and partner's last call is no
    // convention another chart answers.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // Partner's last call jumped, or took the rebid elsewhere: above the
    // single raise of the own suit when the left-hand opponent passed or
    // doubled; over an overcall, a bid that skipped a level or did not
    // rank between the two suits.
    bool mPartnerCallLeavesChart() const;
    // The right-hand opponent bid, or partner's call leaves the chart.
    bool mAuctionLeavesChart() const;
    // The same two tests by the names the lower half of the tree uses.
    bool mPartnerJumped() const { return mPartnerCallLeavesChart(); }
    bool mPartnerJumpedOrRhoBid() const { return mAuctionLeavesChart(); }

    // The own side's bidding system.
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // Partner's last call carries the forcing flag.
    bool mPartnerCallForcing() const { return m_callInfos[m_numberOfCalls - 2].m_forcing; }
    // The opener of a minor was raised once or with a jump, inverted minor
    // raises being played and the left-hand opponent no higher than 1S.
    bool mIsInvertedMinorRaise() const;
};

class COpenRbdFlowchart : public CFlowchartOf<COpenRbdFlowchart, COpenRbdSnapshot> {
public:
    static const CTreeOf<COpenRbdFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    void mPrepareNodes(const CChartContext& context);

    // The spine.
    bool mRootNodeTest(const CChartContext& context);
    bool mTry1NTTest(const CChartContext& context);
    bool mTry2NTTest(const CChartContext& context);
    bool mTry3NTTest(const CChartContext& context);
    bool mCheckGamblingTest(const CChartContext& context);
    bool mRebid3NTTest(const CChartContext& context);
    bool mIfPartnerBidGameTest(const CChartContext& context);
    bool mPartnerBidGameTest(const CChartContext& context);
    bool mPartnerBidGame2Test(const CChartContext& context);
    bool mIfStrongTwoTest(const CChartContext& context);
    bool mStrongTwoTest(const CChartContext& context);
    bool mIfJacoby2NTTest(const CChartContext& context);
    TCall mGambling3NT(const CChartContext& context);
    TCall mRebid1NT(const CChartContext& context);
    TCall mRebid2NT(const CChartContext& context);
    TCall mRebid3NTA(const CChartContext& context);
    TCall mRebidStrongTwo(const CChartContext& context);
    TCall mJacoby2NT(const CChartContext& context);

    // Two-level openings.
    bool mCheckBenjaminTest(const CChartContext& context);
    bool mBenjamin1Test(const CChartContext& context);
    bool mBenjaminLM5eTest(const CChartContext& context);
    bool mTry2CStrongTest(const CChartContext& context);
    bool mTry2MultiTest(const CChartContext& context);
    bool mTry2WeakTest(const CChartContext& context);
    bool mOrvikRebid2CStrongTest(const CChartContext& context);
    bool mOrvikRebid2CArtificialTest(const CChartContext& context);
    bool mOrvikRebid2CArtificial2Test(const CChartContext& context);
    bool mMultiRebidTest(const CChartContext& context);
    bool mMultiRebid3Test(const CChartContext& context);
    bool mMultiRebid5Test(const CChartContext& context);
    bool mMultiRebid7Test(const CChartContext& context);
    bool mMultiRebid9Test(const CChartContext& context);
    bool mRebid2WeakTest(const CChartContext& context);
    bool mOrvikRebidWeak2FourthSeatTest(const CChartContext& context);
    bool mOrvikRebidWeak2FourthSeat2Test(const CChartContext& context);
    TCall mBenjaminLM5e2C(const CChartContext& context);
    TCall mBenjaminLM5e2D(const CChartContext& context);
    TCall mBenjaminAcol(const CChartContext& context);
    TCall mOrvikRebid2CBalanced(const CChartContext& context);
    TCall mOrvikRebid2CArtificial3(const CChartContext& context);
    TCall mRebid2CStrong(const CChartContext& context);
    TCall mMultiRebid2(const CChartContext& context);
    TCall mMultiRebid4(const CChartContext& context);
    TCall mMultiRebid6(const CChartContext& context);
    TCall mMultiRebid8(const CChartContext& context);
    TCall mMultiRebid10(const CChartContext& context);
    TCall mOrvikRebidWeak2FourthSeatInvitationalRaise(const CChartContext& context);
    TCall mOrvikRebidWeak2FourthSeatInviational(const CChartContext& context);
    TCall mRebid2Weak2(const CChartContext& context);

    // The competitive chain.
    bool mTrySupportDoubleTest(const CChartContext& context);
    bool mTryPenaltyDoubleTest(const CChartContext& context);
    bool mTryToWhenPartnerHasPassedTest(const CChartContext& context);
    bool mCheckInterferedWJSTest(const CChartContext& context);
    bool mTryToForcingBidTest(const CChartContext& context);
    bool mTryToWhenPartnerHasBidTest(const CChartContext& context);
    bool mTryNegativeDoubleTest(const CChartContext& context);
    bool mCheckMaximalOvercallDoubleTest(const CChartContext& context);
    bool mCheckShortSuitGameTriesTest(const CChartContext& context);
    bool mCheckHelpSuitGameTriesTest(const CChartContext& context);
    bool mCheckPreemptiveReraisesTest(const CChartContext& context);
    bool mOldTryToWhenPartnerHasBidTest(const CChartContext& context);
    TCall mMakeSupportDouble(const CChartContext& context);
    TCall mMaximalOvercallDouble(const CChartContext& context);
    TCall mShortSuitGameTries(const CChartContext& context);
    TCall mHelpSuitGameTry(const CChartContext& context);
    TCall mPreemptiveReraises(const CChartContext& context);

    // Inverted minor raises.
    bool mInvertedMinorRaiseTest(const CChartContext& context);
    bool mStrongIMRTest(const CChartContext& context);
    bool mStrongIMR1Test(const CChartContext& context);
    bool mStrongIMR2Test(const CChartContext& context);
    bool mStrongIMR3Test(const CChartContext& context);
    bool mStrongIMROver1Test(const CChartContext& context);
    bool mStrongIMROver2Test(const CChartContext& context);
    bool mStrongIMROver3Test(const CChartContext& context);
    bool mStrongIMROver4Test(const CChartContext& context);
    bool mStrongIMROver5Test(const CChartContext& context);
    bool mStrongIMRDoubledTest(const CChartContext& context);
    bool mWeakIMRTest(const CChartContext& context);
    bool mWeakIMR1Test(const CChartContext& context);
    bool mWeakIMR2Test(const CChartContext& context);
    bool mWeakIMR3Test(const CChartContext& context);
    bool mWeakIMROver1Test(const CChartContext& context);
    bool mWeakIMROver2Test(const CChartContext& context);
    bool mWeakIMROver3Test(const CChartContext& context);
    bool mWeakIMROver4Test(const CChartContext& context);
    bool mWeakIMROver5Test(const CChartContext& context);
    bool mWeakIMRDoubledTest(const CChartContext& context);
    TCall mStrongIMRWeak(const CChartContext& context);
    TCall mStrongIMRNewSuit(const CChartContext& context);
    TCall mStrongIMROver6(const CChartContext& context);
    TCall mWeakIMRNewSuit(const CChartContext& context);
    TCall mWeakIMRPreempt(const CChartContext& context);
    TCall mWeakIMROverStrong(const CChartContext& context);

    // Raises, 2NT and splinters.
    bool mIfPartnerBergenRaiseTest(const CChartContext& context);
    bool mBergenRaiseCheckSingletonTest(const CChartContext& context);
    bool mBergenRaiseCheckSlamTest(const CChartContext& context);
    bool mIfPartnerRaisedTest(const CChartContext& context);
    bool mPartnerRaisedTest(const CChartContext& context);
    bool mCheckInvertedMinorRaiseTest(const CChartContext& context);
    bool mMajorRaiseTest(const CChartContext& context);
    bool mCheckSingleRaiseShortSuitGameTriesTest(const CChartContext& context);
    bool mCheckSingleRaiseHelpSuitGameTriesTest(const CChartContext& context);
    bool mCheckSingleRaisePreemptiveTest(const CChartContext& context);
    bool mDoubleRaiseTest(const CChartContext& context);
    bool mCheckMatheAskingBidTest(const CChartContext& context);
    bool mLimitRaiseTest(const CChartContext& context);
    bool mForcingRaiseTest(const CChartContext& context);
    bool mIfPartnerBid2NTTest(const CChartContext& context);
    bool mCheckSplinterTest(const CChartContext& context);
    TCall mBergenRaiseShowingSingleton(const CChartContext& context);
    TCall mBergenRaise(const CChartContext& context);
    TCall mSingleRaise(const CChartContext& context);
    TCall mMatheAskingBid(const CChartContext& context);
    TCall mOldLimitRaise(const CChartContext& context);
    TCall mRaiseToGame(const CChartContext& context);
    TCall mPartnerBid2NT(const CChartContext& context);

    // Jump shifts, 1NT and new suits.
    bool mIfJumpShiftTest(const CChartContext& context);
    bool mCheckWJSTest(const CChartContext& context);
    bool mWeakJumpShiftTest(const CChartContext& context);
    bool mIfPartnerBid1NTTest(const CChartContext& context);
    bool mIf1SuitOver1SuitTest(const CChartContext& context);
    bool mIf2SuitOver1SuitTest(const CChartContext& context);
    TCall mMajorJumpShift(const CChartContext& context);
    TCall mMinorJumpShift(const CChartContext& context);
    TCall mJumpShift(const CChartContext& context);
    TCall mPartnerBid1NT(const CChartContext& context);
    TCall m1SuitOver1Suit(const CChartContext& context);
    TCall m2SuitOver1Suit(const CChartContext& context);

    // The node word: the call the strong-two choice found.
    TCall m_chosenCall = PASS;

private:
    // The honours' bits of a holding.
    static constexpr int kAce = 0x1000;
    static constexpr int kKing = 0x800;
    static constexpr int kQueen = 0x400;
    static constexpr int kJack = 0x200;
    static constexpr int kTen = 0x100;

    TStrain mOwnStrain() const { return BID_STRAIN(m_callBack4); }
    TStrain mPartnerStrain() const { return BID_STRAIN(m_callBack2); }
    int mLength(int suit) const { return m_suitLengths[suit]; }
    TCall mLowest(int strain) const { return m_lowestLegalBids[strain]; }
    // Every suit bid by an opponent is guarded.
    bool mGuarded(int suit) const;
    bool mOpponentSuitsGuarded() const;
    bool mNotrumpShape() const { return m_shortestLength >= 2 && m_longestLength <= 5; }
    int mDoubletons() const;
    // The penalty double after an inverted minor raise and an overcall.
    bool mPenaltyDoubleJudgement() const;
    // The suit-or-notrump finish and the La Majeure strong rebid of the
    // two-level openings.
    TCall mSuitOrNotrumpFinish() const;
    TCall mLaMajeureStrongRebid() const;
    // The judge's choice between two contracts partner declares, partner
    // held to k points above his shown minimum; NO_CALL without a
    // judgement.
    TCall mMinimumPartnerJudgement(const CChartContext& context, TCall c1, TCall c2, TPlayer declarer, int k);
    // Four of a short suit (3S for 4S) in place of a game candidate.
    TCall mShortSuitReplacement(TCall candidate) const;
    // The notrump rebid by the 1NT range.
    TCall mNotrumpRebidRule() const;
    TCall mJumpShiftInPartnersMajor(bool minor) const;
    TCall mNewSuitAfterIMR(TCall fallback) const;
    TCall mLaMajeureSuitStep(int s, bool threeCards) const;
    bool mLaMajeureStrongOwnSuit() const;
    bool mLaMajeureOwnSuitRebid() const;
    TCall mMultiStrong(int minorLevel, TCall romanFirst) const;
    TCall mCyclicSideSuit(int minLength, TCall below, bool jump) const;
    int mBestSideLength() const;
};
