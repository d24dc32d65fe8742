#pragma once

// The seat directly after the opening bid on its right: it overcalls,
// doubles, cue-bids, bids a conventional two-suiter or notrump, or passes.
//
// Over a one-level suit opening the tree looks first for the two-suiters the
// partnership plays (Ghestem, La Majeure, Michaels, the unusual notrump),
// then for a strong cue-bid, a 1NT overcall and a take-out double, then by
// strength for a simple overcall, a weak two-suiter or a weak jump, or with
// a strong hand a cue-bid, a jump or a double. Over 1NT it doubles for
// penalty or plays the partnership's defence (Cappelletti, DONT, Astro,
// Brozel, Landy, Hello, Robinson), else a natural overcall at the level of
// its playing tricks. Over higher openings it has the defences to Flannery
// and to weak twos, to preempts, to strong twos and notrump openings, and
// to four-level openings. The interpretation reads every call the same way
// for each kind of opening.

#include "flowcharts/frame/Frame.h"

class COvercallSnapshot : public CSnapshotOf<COvercallSnapshot> {
public:
    static constexpr TChartIdentity kChart{
        "Overcall", "Bidding or Doubling After an Opening Bid on Your Right", 25000, 4000};

    using CSnapshotOf::CSnapshotOf;

    // The last call of the auction is the opening bid.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    TStrain m_openingStrain = 0;

protected:
    const CConventionSettings& mOurs() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirs() const { return m_theirProfile->m_conventions; }
    bool mIsGhestem() const { return mOurs().mIsGhestemTwoSuiters() || mOurs().mIsJackGhestemTwoSuiters(); }
    // La Majeure's own two-suiters: the system without Ghestem or Michaels.
    bool mIsLaMajeureTwoSuiters() const
    {
        return mOurs().mIsLaMajeure() && !mIsGhestem() && !mOurs().mIsMichaelsOn();
    }
    // We vulnerable, they not.
    bool mIsUnfavourable() const { return m_weVulnerable && !m_theyVulnerable; }
    int mOvercallingRiskiness() const { return m_myProfile->m_overcallingRiskiness; }
    int mPreemptingRiskiness() const { return m_myProfile->m_preemptingRiskiness; }
    // The low HCP bound of the opponents' 1NT opening.
    int mTheirNotrumpLow() const { return mTheirs().mGet1NTRangeLow(); }
    // The strain the opening's recorded meaning shows, 5 when none or
    // several.
    TStrain mOpeningShownStrain() const;

private:
    // Over an opening of one of a suit.
    void mInterpretDouble(CEngineCallInfo& result);
    void mInterpretCueBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOtherBid(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    // Ghestem's two-suiters; false when the call is none of them.
    bool mInterpretGhestem(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    // Everything else: 4NT, other notrump bids and the jump overcalls.
    void mInterpretJumpOvercall(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretWeakJump(CEngineCallInfo& result, CMeaning& meaning, const TStrain& strain, int level);

    // Over 1NT and higher openings, every call but Pass.
    void mInterpretOverNotrumpOrHigher(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverNotrump(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverFlannery(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverWeakTwo(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverTwoLevel(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverPreempt(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    void mInterpretOverFourLevel(CEngineCallInfo& result, CMeaning& meaning, const TCall& call);
    // A natural suit overcall of 1NT: five cards and the playing tricks for
    // the level against the opponents' range.
    void mSetNaturalOverNotrump(CMeaning& meaning, const TStrain& strain, int level) const;
};

class COvercallFlowchart : public CFlowchartOf<COvercallFlowchart, COvercallSnapshot> {
public:
    static const CTreeOf<COvercallFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The suit a natural overcall is made in, and its length.
    void mPrepareNodes(const CChartContext& context);

    TSuit m_overcallSuit = 0;
    int m_overcallSuitLength = 0;

    // Sorting the openings, and over one of a suit.
    bool mRootNodeTest(const CChartContext& context);
    bool m1X1Test(const CChartContext& context);
    bool mCheckLM5eTwoSuitedTest(const CChartContext& context);
    bool mOrvik1X1BTest(const CChartContext& context);
    bool mOrvik1X1CTest(const CChartContext& context);
    bool m1X1BTest(const CChartContext& context);
    bool mMirk1X1Test(const CChartContext& context);
    bool m1X2Test(const CChartContext& context);
    bool m1XDblTest(const CChartContext& context);
    bool m1X3Test(const CChartContext& context);
    bool m1X5Test(const CChartContext& context);
    bool m1X4Test(const CChartContext& context);
    bool mOrvik1X4Test(const CChartContext& context);
    bool mOrvik1X4BTest(const CChartContext& context);
    bool mOrvik1X4CTest(const CChartContext& context);
    bool m1X6Test(const CChartContext& context);
    bool m1X7Test(const CChartContext& context);
    bool mCheckNatural2CTest(const CChartContext& context);
    bool mOvercall1Test(const CChartContext& context);
    bool mOvercall2Test(const CChartContext& context);
    bool mOvercall2BTest(const CChartContext& context);
    bool mOvercall3Test(const CChartContext& context);
    bool mOvercall4Test(const CChartContext& context);
    bool mOvercall5Test(const CChartContext& context);

    TCall mBidGhestem(const CChartContext& context);
    TCall mBidLM5eTwoSuited(const CChartContext& context);
    TCall mCueBid(const CChartContext& context);
    TCall mOrvikSimpleOvercall(const CChartContext& context);
    TCall mOrvikWJO(const CChartContext& context);
    TCall mJumpOvercall(const CChartContext& context);
    TCall mDoubleOrPass(const CChartContext& context);

    // Over 1NT.
    bool m1NT1Test(const CChartContext& context);
    bool m1NTConsiderCappellettiTest(const CChartContext& context);
    bool m1NTCappellettiTest(const CChartContext& context);
    bool m1NTCheckDONTTest(const CChartContext& context);
    bool m1NTCheckAstroTest(const CChartContext& context);
    bool m1NTCheckBrozelTest(const CChartContext& context);
    bool m1NTBrozelTest(const CChartContext& context);
    bool m1NTBrozel3Test(const CChartContext& context);
    bool m1NTBrozel4Test(const CChartContext& context);
    bool m1NTCheckLandyTest(const CChartContext& context);
    bool m1NTCheckHelloTest(const CChartContext& context);
    bool m1NTCheckRobinsonTest(const CChartContext& context);
    bool m1NT2Test(const CChartContext& context);

    TCall m1NTBidCappelletti(const CChartContext& context);
    TCall m1NTCappelletti2(const CChartContext& context);
    TCall m1NTDONT(const CChartContext& context);
    TCall m1NTAstro(const CChartContext& context);
    TCall m1NTBrozel2(const CChartContext& context);
    TCall m1NTBrozel5(const CChartContext& context);
    TCall m1NTHello(const CChartContext& context);
    TCall m1NTRobinson(const CChartContext& context);
    TCall m1NT3(const CChartContext& context);

    // Over two-level and higher openings.
    bool mWeakTwo1Test(const CChartContext& context);
    bool mWeakTwo1AndAHalfTest(const CChartContext& context);
    bool mWeakTwoSevenFourthsTest(const CChartContext& context);
    bool mWeakTwo2Test(const CChartContext& context);
    bool mWeakTwoDblTest(const CChartContext& context);
    bool mWeakTwo3Test(const CChartContext& context);
    bool mWeakTwo4Test(const CChartContext& context);
    bool mWeakTwo5Test(const CChartContext& context);
    bool mWeakTwo6Test(const CChartContext& context);
    bool mWeakTwo7Test(const CChartContext& context);
    bool mOrvik3X2Test(const CChartContext& context);
    bool mOrvik3X3Test(const CChartContext& context);
    bool mOrvik3X4Test(const CChartContext& context);
    bool mOrvik3X5Test(const CChartContext& context);
    bool mOrvik3X6Test(const CChartContext& context);
    bool mOrvik3X7Test(const CChartContext& context);
    bool m2X1Test(const CChartContext& context);
    bool m2X2Test(const CChartContext& context);
    bool m4Level1Test(const CChartContext& context);
    bool m4Level3Test(const CChartContext& context);

    TCall mFlannery1(const CChartContext& context);
    TCall mOrvik3XOvercall(const CChartContext& context);
    TCall mOrvik3XCuebid(const CChartContext& context);
    TCall m2X3(const CChartContext& context);
    TCall m4Level2(const CChartContext& context);
    TCall m4Level4(const CChartContext& context);

private:
    // Hand shapes and holdings.
    int mLength(const TSuit& suit) const { return m_suitLengths[suit]; }
    bool mHolds(const TSuit& suit, int card) const { return (m_holdings[suit] & card) != 0; }
    bool mIsUnbid(const TSuit& suit) const { return m_unbidSuits[suit]; }
    // Every unbid suit has at least that many cards.
    bool mUnbidSuitsHaveAtLeast(int length) const;
    // No unbid suit of six cards or unbid major of five, and an unbid major
    // shorter than four: a hand for a double rather than a suit of its own.
    bool mHasNoSuitAndShortUnbidMajor() const;
    bool mIsFavourable() const { return m_theyVulnerable && !m_weVulnerable; }
    // The opener's suit is stopped: Ax or Kx, Qxx, Jxxx or five cards.
    bool mOpenerSuitStopped() const;
    // HCP less the points of singletons other than the ace and, when asked,
    // one less for each queen and each jack in a doubleton.
    int mHcpLessShortHonours(bool doubletons) const;
    // The shape and suit quality of a Michaels cue-bid in the HCP window.
    bool mIsMichaelsHand(int hcpMin, int hcpMax) const;
    // A take-out double by steps: values of the first limit with four
    // cards in each other suit; of the second with three or more in each,
    // the majors among them four (or, when allowed, just one suit of
    // three); of the third with at most one other suit shorter than four;
    // otherwise the HCP of a strong hand. The values are the HCP outside
    // the opener's suit, counted as the node says.
    struct TTakeOutLimits {
        int m_allFours;
        int m_allThrees;
        int m_twoFours;
        int m_strongHcp;
        bool m_oneThreeCardSuitEnough;
    };
    bool mIsTakeOutDouble(int values, const TTakeOutLimits& limits) const;
    // The highest suit other than the opener's worth five tricks (ten
    // half tricks), -1 when there is none.
    TSuit mHighestFiveTrickSuit() const;
};
