#pragma once

// The answer to partner's take-out double: what each call of the doubler's
// partner shows, and the tree that chooses it. After a pass on the right
// the hand converts the double, cue-bids, jumps or bids its best suit; over
// a bid or a redouble it competes, doubles or passes. A double that
// promises the three other suits of a one-suited opponent has its own
// branch; after a weak two doubled the Lebensohl chart answers where the
// partnership plays it.

#include "flowcharts/frame/Frame.h"

class CDblRespSnapshot : public CSnapshotOf<CDblRespSnapshot> {
public:
    static constexpr TChartIdentity kChart{"DblResp", "Responding to a Take-Out Double", 29000, 8000};

    using CSnapshotOf::CSnapshotOf;

    // The strain of the opening bid.
    TStrain m_openingStrain = CLUBS;

    // Partner's last call was a take-out double.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mOurs() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirs() const { return m_theirProfile->m_conventions; }
    // The combined HCP that defend their notrump opening doubled: 20, 19
    // against a weak notrump.
    int mNotrumpDefenceHcp() const { return mTheirs().mGet1NTRangeLow() >= 14 ? 20 : 19; }
    bool mForumD() const { return mOurs().mIsForumD(); }
    // The right-hand opponent's redouble shows three cards in his partner's
    // major.
    bool mIsSupportRedouble() const;
    // Their weak two doubled, the answer Lebensohl: our setting with their
    // weak twos (2D apart when they play it as Flannery).
    bool mLebensohlAfterTheirWeakTwo() const;
    // They have bid two suits or more: partner's double asks for the
    // others.
    bool mTheyBidTwoSuits() const
    {
        int suits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            suits += m_opponentBidSuits[s] ? 1 : 0;
        return suits >= 2;
    }

private:
    // The readings of the situations before the general rules; false when
    // the call goes on to the general rules.
    bool mInterpretAfterPass(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterThreeLevelOpening(CEngineCallInfo& result, const TCall& call);
    void mInterpretAfterRedouble(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterBid(CEngineCallInfo& result, const TCall& call);
    void mInterpretGeneral(CEngineCallInfo& result, const TCall& call);
    // A responsive double of the raise on the right: the lengths and points
    // it shows, or false when the double is not responsive.
    bool mResponsiveMeaning(CMeaningBuilder& meaning) const;
};

class CDblRespFlowchart : public CFlowchartOf<CDblRespFlowchart, CDblRespSnapshot> {
public:
    static const CTreeOf<CDblRespFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The top, the redoubles and the notrump openings.
    bool mRootNodeTest(const CChartContext&);
    bool mRedoubled1Test(const CChartContext&);
    bool mRedoubled1ATest(const CChartContext&);
    bool mNTOrSuitTest(const CChartContext&);
    bool m1NTDbl1Test(const CChartContext&);
    bool m1NTIntervention1Test(const CChartContext&);
    bool m1NTIntervention2Test(const CChartContext&);
    bool m1NTMalvetTest(const CChartContext&);
    bool m1NTIntervention3Test(const CChartContext&);
    bool m1NTDblPass1Test(const CChartContext&);
    TCall mRedoubledForumD(const CChartContext&);
    TCall mRedoubled2(const CChartContext&);
    TCall m1NTIntervention4(const CChartContext&);
    TCall m1NTDblPass2(const CChartContext&);
    TCall mInterventionJumpMajor(const CChartContext&);
    TCall mMalvetInterventionMajor(const CChartContext&);
    TCall mInterventionMinor(const CChartContext&);

    // After a suit opening.
    bool m1XDbl1Test(const CChartContext&);
    bool mIntervention1Test(const CChartContext&);
    bool mOldIntervention1Test(const CChartContext&);
    bool mInterventionForumDTest(const CChartContext&);
    bool mOldIntervention1ATest(const CChartContext&);
    bool mIntervention2Test(const CChartContext&);
    bool mMalvetIntervention2HalfTest(const CChartContext&);
    bool mIntervention3Test(const CChartContext&);
    bool mIntervention4Test(const CChartContext&);
    bool m1XDblPass1Test(const CChartContext&);
    bool m1XDblPass2Test(const CChartContext&);
    bool m1XDblPassForumDTest(const CChartContext&);
    bool m1XDblPassForumD1Test(const CChartContext&);
    bool m1XDblPassForumDStrongTest(const CChartContext&);
    bool mOld1XDblPass2Test(const CChartContext&);
    bool m1XDblPass3Test(const CChartContext&);
    bool mCueBidIfLowTest(const CChartContext&);
    bool m1XDblPass4Test(const CChartContext&);
    TCall mOrvikCheckPass(const CChartContext&);
    TCall mInterventionForumD2(const CChartContext&);
    TCall mSuitStopped(const CChartContext&);
    TCall mOrvikIntervention5(const CChartContext&);
    TCall m1XDblPassForumDWeak(const CChartContext&);
    TCall m1XDblPassForumDStrong1(const CChartContext&);
    TCall m1XDblPassForumDStrong2(const CChartContext&);
    TCall mWeakHand(const CChartContext&);
    TCall mCueBid(const CChartContext&);
    TCall mMajor(const CChartContext&);
    TCall m1XDblPass5(const CChartContext&);

    // The three-suited double without interference.
    bool mOrvikDbl1Test(const CChartContext&);
    bool mOrvik3SuitedTest(const CChartContext&);
    bool mOrvik3SuitedImmediateTest(const CChartContext&);
    bool mOrvik3SuitedImmediateCheckPenaltyPassTest(const CChartContext&);
    bool mOrvik3SuitedImmediate2Test(const CChartContext&);
    bool mOrvik1X3SuitedImmediateTest(const CChartContext&);
    bool mOrvik1X3SuitedGFTest(const CChartContext&);
    bool mOrvik1X3SuitedGF2Test(const CChartContext&);
    bool mOrvik1X3SuitedGF3Test(const CChartContext&);
    bool mOrvik1X3SuitedImmediate2Test(const CChartContext&);
    bool mOrvik1X3SuitedInvitationalTest(const CChartContext&);
    bool mOrvik1X3SuitedInvitational2Test(const CChartContext&);
    bool mOrvik1X3SuitedInvitational3Test(const CChartContext&);
    bool mOrvik1X3SuitedInvitationalDesperateTest(const CChartContext&);
    bool mOrvik1X3suitedWeakTest(const CChartContext&);
    bool mOrvik1X3SuitedWeak2Test(const CChartContext&);
    bool mOrvik3SuitedImmediate3Test(const CChartContext&);
    bool mOrvik2X3SuitedImmediateTest(const CChartContext&);
    bool mOrvik3SuitedImmediate4Test(const CChartContext&);
    bool mOrvik3X3SuitedImmediateTest(const CChartContext&);
    bool mOrvik3XSuitedImmediateGFTest(const CChartContext&);
    bool mOrvik3XSuitedImmediateGF2Test(const CChartContext&);
    bool mOrvik3XSuitedImmediateGF3Test(const CChartContext&);
    bool mOrvik3XSuitedImmediateGF4Test(const CChartContext&);
    bool mOrvik3XSuitedImmediate2Test(const CChartContext&);
    bool mOrvik3XSuitedImmediate3Test(const CChartContext&);
    bool mOrvikBidGameTest(const CChartContext&);
    TCall mOrvikCueBid(const CChartContext&);
    TCall mOrvikBid4MajorOverOpening(const CChartContext&);
    TCall mOrvikBidFiveMinorOverOpening(const CChartContext&);
    TCall mOrvik1XJumpMajor(const CChartContext&);
    TCall mOrvik1XMinorJump(const CChartContext&);
    TCall mOrvik1X3SuitedInvitationalDesperate2(const CChartContext&);
    TCall mOrvik1XPreemptiveJump(const CChartContext&);

    // The three-suited double after a bid or redouble on the right.
    bool mOrvik3SuitedInterferenceTest(const CChartContext&);
    bool mOrvikInterference2Test(const CChartContext&);
    bool mOrvikInterferenceResponsiveDoubleTest(const CChartContext&);
    bool mOrvikInterference3Test(const CChartContext&);
    bool mOrvikInterference4Test(const CChartContext&);
    bool mOrvikInterference5Test(const CChartContext&);
    TCall mOrvikRedoubled(const CChartContext&);
    TCall mOrvikInterferenceGF(const CChartContext&);
    TCall mOrvikInterferenceInvitational(const CChartContext&);
    TCall mOrvikInterference6(const CChartContext&);

private:
    bool mUnbidWith(TSuit suit, int length) const { return m_unbidSuits[suit] && m_suitLengths[suit] >= length; }
    // The bid exists and is at least the lowest legal bid.
    bool mAvailable(TCall bid) const { return bid >= m_lowestLegalBid && bid <= BID(7, NOTRUMP); }
    // The greatest length among the unbid suits, 0 when none is unbid.
    int mLongestUnbid() const;
    // The major to bid over interference: the unbid one, or the longer
    // (hearts on equal length).
    TSuit mInterventionMajor() const;
    // The level for the strength of a competitive bid: 4 from 13 points,
    // 3 from 10, 2 from 7, else 1.
    int mCompetitiveLevel() const;
    // The pass that converts partner's double into penalties.
    bool mPenaltyPass() const;
    // The double of the raise on the right as responsive, by shape and
    // points (the setting apart).
    bool mResponsiveShape() const;
    // The cheapest bid in the best unbid suit of the weakest answers: a
    // four-card major first, else the longest unbid suit; a weak hand
    // without a major may bid 1NT or, when notrump is the cheapest strain,
    // its longest suit whether bid or not.
    TCall mCheapestInLongestUnbid(bool weakHand);
    // Game in notrump over a one- or three-level opening.
    bool mGameInNotrump(bool oneLevel) const;
    // The three-suited double's other suits.
    bool mOtherMajorWith(int length) const;
    bool mOtherMinorWith(int length) const;
    // The shape value of a hand after interference.
    int mShapeValue() const;
    TSuit mChosenMajor() const;
    TSuit mChosenMinor() const;
    bool mAllStopped() const;
};
