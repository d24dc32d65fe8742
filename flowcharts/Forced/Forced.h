#pragma once

// The chart of a player whose partner has just made a forcing bid, or whose
// side is committed to game, with the right-hand opponent silent: the
// weak-two structure's 2C-2D-2M, the two-over-one raise of opener's major,
// an agreed suit (game, slam or sign-off), notrump, own long suits, new
// suits, delayed support, the fourth suit and a last resort. Its snapshot
// classifies every call of the auction at hand in a call-value table, by
// which the reading goes; slam calls are read and bid by the Slam chart.
//
// In the comments P is partner's shown minimum of total points, PP the
// partnership's, pL(s) partner's shown minimum length in s, PL(s) the
// partnership's, LL(s) the cheapest legal bid in s and LL the cheapest
// legal bid.

#include "flowcharts/Slam/Slam.h"
#include "flowcharts/frame/CallValueTable.h"
#include "flowcharts/frame/Frame.h"

class CForcedSnapshot : public CSnapshotOf<CForcedSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Forced", "Bidding After Partner Has Made a Forcing Bid", 34000, 17000};

    using CSnapshotOf::CSnapshotOf;

    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // Every call of the opponents so far was a pass.
    bool m_opponentsSilent = true;
    // Partner's last call is neither 3NT nor 4H or higher, and a call of the
    // own side forced to game.
    bool m_gameForceActive = false;
    // The meaning code each call carries in this auction.
    CCallValueTable m_callValues;
    // The first suit partner showed alone, and the next different one; 5
    // when none.
    TSuit m_partnerFirstSuit = 5;
    TSuit m_partnerSecondSuit = 5;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // The cheapest legal bid in the strain, 0 when it has none.
    TCall mLowest(int strain) const;
    int mPartnerMin() const { return m_partnerShownPoints.m_min; }
    int mPartnerShown(TSuit suit) const { return m_partnerShownLengths[suit].m_min; }
    // Partner's negative double of a two-level minor overcall of the own 1C
    // or 1D.
    bool mNegativeDoubleOfMinor() const;
    // Partner opened 2C (weak twos, not Precision), a 2D followed two calls
    // later, and the seat's own last call is that 2D over partner's 2H or
    // 2S, the right-hand opponent silent.
    bool mWeakTwoStructure() const;
    // The own side forced to game with a call.
    bool mOwnSideForcedToGame() const;
    // Opener's 1H or 1S, the own game-forcing two-over-one response, and
    // the cheapest bid in the major still below 3NT.
    bool mTwoOverOneMajorRaiseAuction() const;
    // The cheapest bid in partner's suit where the last resort's raise on a
    // seven-card fit makes it too.
    bool mMayBeLastResortRaise(const TCall& call) const;
    // La Majeure: the fewest cards of the own suit bid again at its
    // cheapest level after partner's stopper ask or competitive double, 0
    // when the call is no such answer.
    int mLaMajeureAnswerLength(const TCall& call) const;
    // The call at the position is a bid in a suit the opponents bid before
    // it.
    bool mBidInTheirSuit(int position) const;
    // A bid of the own side in a suit the opponents bid before it.
    bool mOwnSideBidTheirSuit() const;
    // Partner has bid notrump (natural: no forcing 1NT, unusual notrump or
    // artificial answer), and the cheapest notrump is below 4NT: the tree
    // then answers in notrump unless it holds a five-card suit to name.
    bool mPartnerBidNotrump() const;
    // The larger of the opponents' shown minimum lengths in the suit.
    int mOpponentsShown(TSuit suit) const;
    // The cheapest notrump is 4NT and the call is the cheapest bid of a suit
    // no opponent has shown four of: the last resort names such a suit with
    // four cards when it has no five-card one.
    bool mMayBeLastResortSuit(const TCall& call) const;
    // 4NT is the cheapest notrump and partner's last call is a bid at four
    // in a suit the opponents bid, or the Precision 1C opener's rebid at
    // four over the own first answer: 4NT there is no ace ask.
    bool mNotrumpAnswersCueBidAtFour() const;
    // Partner's negative double over their two-level bid in hearts or
    // higher, the next opponent passing, 2NT still the cheapest notrump:
    // the answer with their suit stopped jumps to 3NT from 14 HCP.
    bool mNotrumpAnswersNegativeDoubleOfTwo() const;
    // After the own 1H or 1S, their suit below 2H, partner's negative double
    // and the next opponent's pass: the call is the cheapest bid, up to 2NT,
    // of a suit above theirs other than the own, which the answer without
    // their suit stopped names on three cards.
    bool mMayBeThreeCardAnswer(const TCall& call) const;

private:
    void mFillFrom(int level, TStrain strain, int code, bool onlyUnclassified = false);
    void mPrepareSuitCells();
    void mPrepareSlamCells();
    void mInterpretWeakTwoStructure(CEngineCallInfo& result, const TCall& call);
};

class CForcedFlowchart : public CFlowchartOf<CForcedFlowchart, CForcedSnapshot> {
public:
    static const CTreeOf<CForcedFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    void mPrepareNodes(const CChartContext& context);

    // Decision nodes.
    bool mRootNodeTest(const CChartContext& context);
    bool mOrvik2CSequenceTest(const CChartContext& context);
    bool mOrvik2CSequenceResponderRebidTest(const CChartContext& context);
    bool mOldRootTest(const CChartContext& context);
    bool mMajorFit1Test(const CChartContext& context);
    bool mMajorGame1Test(const CChartContext& context);
    bool mMajorFit2Test(const CChartContext& context);
    bool mGamePossible1Test(const CChartContext& context);
    bool mCheckMinorSlamC1Test(const CChartContext& context);
    bool mVOXAC1Test(const CChartContext& context);
    bool mC1Test(const CChartContext& context);
    bool mUnbidFiveCard1Test(const CChartContext& context);
    bool mC2Test(const CChartContext& context);
    bool mC3Test(const CChartContext& context);
    bool mRebid1Test(const CChartContext& context);
    bool mRebid3Test(const CChartContext& context);
    bool mC3AndAHalfTest(const CChartContext& context);
    bool mC4Test(const CChartContext& context);
    bool mC5Test(const CChartContext& context);
    bool mCheckUnbidFourCardTest(const CChartContext& context);
    bool mUnbidFourCard1Test(const CChartContext& context);
    bool mUnbidFourCard3Test(const CChartContext& context);
    bool mFindABidTest(const CChartContext& context);
    bool mMinorFit1Test(const CChartContext& context);
    bool mMinorGame1Test(const CChartContext& context);
    bool mMinorFit2Test(const CChartContext& context);
    bool mC7Test(const CChartContext& context);
    bool mFourthSuit1Test(const CChartContext& context);
    bool mOrvikCheck1MWithSupportTest(const CChartContext& context);

    // Leaves that compute their call.
    TCall mOrvik2CSequenceResponderRebidWithFit(const CChartContext& context);
    TCall mOrvik2CSequenceResponderRebidWithoutFit(const CChartContext& context);
    TCall mBidMajorGame(const CChartContext& context);
    TCall mThreeLevelRaise(const CChartContext& context);
    TCall mSignOff(const CChartContext& context);
    TCall mVOXA2NT(const CChartContext& context);
    TCall mUnbidFiveCard2(const CChartContext& context);
    TCall mDelayedSupport(const CChartContext& context);
    TCall mRebid2(const CChartContext& context);
    TCall mRebid4(const CChartContext& context);
    TCall mRebid5(const CChartContext& context);
    TCall mSuitsStopped(const CChartContext& context);
    TCall mUnbidFourCard2(const CChartContext& context);
    TCall mUnbidFourCard9(const CChartContext& context);
    TCall mBidMinorGame(const CChartContext& context);
    TCall mFourthSuit2(const CChartContext& context);
    TCall mDesperate(const CChartContext& context);
    TCall mOrvik1MWithSupport(const CChartContext& context);

    // The suit the partnership has agreed or is about to play in; 5 when
    // none.
    TSuit m_trumpSuit = 5;
    // An own suit of six cards or more that the own bidding has shown; 5
    // when none.
    TSuit m_ownLongSuit = 5;

private:
    bool mLegal(const TCall& bid) const { return bid >= m_lowestLegalBid && bid <= BID(7, NOTRUMP); }
    // Points adjusted for the honours in the left-hand opponent's suit and
    // for short honours elsewhere, after partner's negative double.
    int mAdjustedPoints() const;
    bool mStopperTest() const;
    // The fourth suit's strain for FourthSuit1/2: clubs when unbid, else
    // diamonds when unbid, else 5.
    TSuit mFourthSuit() const;
    TSuit mDelayedSupportMajor() const;
    // The suit's cheapest bid is the fourth suit and the hand lacks the
    // points that bid shows.
    bool mFourthSuitWithoutValues(TSuit suit);
};
