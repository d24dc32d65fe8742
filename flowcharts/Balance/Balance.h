#pragma once

// The call in the balancing seat: the left-hand opponent opened and partner
// and the right-hand opponent passed. What each call shows: the defence to
// 1NT the partnership plays there, take-out and penalty doubles, balancing
// notrump, overcalls, cue bids and jumps by the opening.

#include "flowcharts/frame/Frame.h"

class CBalanceSnapshot : public CSnapshotOf<CBalanceSnapshot> {
public:
    // The points of the jump overcall over one of a suit: an opening bid.
    static constexpr int kJumpOvercallPoints = 12;

    static constexpr TChartIdentity kChart{"Balance", "Balancing After an Opening Bid and Two Passes", 32000, 10000};

    using CSnapshotOf::CSnapshotOf;

    // The strain of the opening bid.
    TStrain m_openingStrain = CLUBS;

    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mOurs() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirs() const { return m_theirProfile->m_conventions; }

private:
    // The defence to 1NT in the balancing seat; false when the call goes on
    // to the natural readings.
    void mInterpretNotrumpDefence(CEngineCallInfo& result, const TCall& call);
    void mInterpretNatural(CEngineCallInfo& result, const TCall& call);
    // Their 2D, 2H or 2S is a weak two.
    bool mTheirWeakTwo() const;
    void mReadPass(CEngineCallInfo& result) const;
    void mReadDoubleOfAPreempt(CEngineCallInfo& result) const;
};

class CBalanceFlowchart : public CFlowchartOf<CBalanceFlowchart, CBalanceSnapshot> {
public:
    static const CTreeOf<CBalanceFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The longest suit other than the opened one (ties to the higher suit;
    // after 1NT equal lengths go to the suit with more playing tricks), and
    // its length.
    TSuit m_longestOtherSuit = CLUBS;
    int m_longestOtherLength = 0;
    void mPrepareNodes(const CChartContext& context);

    bool mRootNodeTest(const CChartContext&);
    bool m1X1Test(const CChartContext&);
    bool m1X8Test(const CChartContext&);
    bool m1X2Test(const CChartContext&);
    bool m1XDblTest(const CChartContext&);
    bool m1X3Test(const CChartContext&);
    bool m1X4Test(const CChartContext&);
    bool m1X5Test(const CChartContext&);
    bool m1X6Test(const CChartContext&);
    bool m1X7Test(const CChartContext&);
    bool mOvercall1Test(const CChartContext&);
    bool mOvercall2Test(const CChartContext&);
    bool mOvercall3Test(const CChartContext&);
    bool mOvercall4Test(const CChartContext&);
    TCall mSimpleOvercall(const CChartContext&);
    TCall mCueBid(const CChartContext&);
    TCall mJumpOvercall(const CChartContext&);
    TCall mDoubleOrPass(const CChartContext&);

    // 1NT.
    bool m1NT1NewTest(const CChartContext&);
    bool m1NT1OrvikTest(const CChartContext&);
    bool m1NTConsiderCappellettiTest(const CChartContext&);
    bool m1NTCappellettiTest(const CChartContext&);
    bool m1NTCheckDONTTest(const CChartContext&);
    bool m1NTCheckAstroTest(const CChartContext&);
    bool m1NTCheckBrozelTest(const CChartContext&);
    bool m1NTBrozelTest(const CChartContext&);
    bool m1NTBrozel3Test(const CChartContext&);
    bool m1NTBrozel4Test(const CChartContext&);
    bool m1NTCheckLandyTest(const CChartContext&);
    bool m1NTCheckHelloTest(const CChartContext&);
    bool m1NT2Test(const CChartContext&);
    bool m1NT1Test(const CChartContext&);
    bool m1NT2MalvetTest(const CChartContext&);
    TCall m1NTBidCappelletti(const CChartContext&);
    TCall m1NTCappelletti2(const CChartContext&);
    TCall m1NTDONT(const CChartContext&);
    TCall m1NTAstro(const CChartContext&);
    TCall m1NTBrozel2(const CChartContext&);
    TCall m1NTBrozel5(const CChartContext&);
    TCall m1NTHello(const CChartContext&);
    TCall m1NT3(const CChartContext&);
    TCall m1NTSuit(const CChartContext&);

    // Weak twos, three- and four-level openings.
    bool mWeakTwo1Test(const CChartContext&);
    bool mWeakTwo1AndAHalfTest(const CChartContext&);
    bool mWeakTwo2Test(const CChartContext&);
    bool mWeakTwoDblTest(const CChartContext&);
    bool mWeakTwo3Test(const CChartContext&);
    bool mWeakTwo4Test(const CChartContext&);
    bool mWeakTwo5Test(const CChartContext&);
    bool mWeakTwo6Test(const CChartContext&);
    bool mWeakTwo7Test(const CChartContext&);
    bool m3X1Test(const CChartContext&);
    bool m3X2Test(const CChartContext&);
    bool m3X3Test(const CChartContext&);
    bool m3XDblTest(const CChartContext&);
    bool m4Level1Test(const CChartContext&);
    bool m4Level3Test(const CChartContext&);
    TCall m3X4(const CChartContext&);
    TCall m4Level2(const CChartContext&);
    TCall m4Level4(const CChartContext&);

private:
    int mTheirNotrumpLow() const { return mTheirs().mGet1NTRangeLow(); }
    // 2 when we are vulnerable and they are not.
    int mVulnerabilityStep() const { return m_weVulnerable && !m_theyVulnerable ? 2 : 0; }
    // Two suits of four cards or more with nine cards between them.
    bool mNineCardPair(TSuit a, TSuit b) const;
    bool mFiveFive(TSuit a, TSuit b) const { return m_suitLengths[a] >= 5 && m_suitLengths[b] >= 5; }
    // Half the playing tricks against the level the suit's rank asks.
    bool mEnoughTricksForRank() const;
    // Notrump over the weak two: the HCP and the guard by length.
    bool mNotrumpOverWeakTwo(int hcpMin, int hcpMax, const int (&guards)[3]) const;
    // The highest suit other than the opened one with five playing tricks.
    int mHighestTrickSuit() const;
};
