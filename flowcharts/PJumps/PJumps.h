#pragma once

// The strong 1C opener's first rebid after a jump response, the opponents
// silent. After an unusual positive (a 4-4-4-1 with the singleton in the
// suit bid) the opener looks for an eight-card major fit, then a nine-card
// minor fit, then notrump or a minor. Any other jump is a weak jump shift:
// the opener passes, raises to game or slam by a count of trump honours and
// side controls, or bids notrump or his own long suit.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPJumpsSnapshot : public CSnapshotOf<CPJumpsSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PJumps", "Opener's Rebid after a Precision 1C Jump Response", 13000,
                                           36000};

    using CSnapshotOf::CSnapshotOf;

    // The seat opened the strong 1C, partner jumped to 2H .. 3S and both
    // opponents passed.
    bool mApplies(const CChartContext& context);
    // Partner's strain.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The strain of partner's jump; 5 when that call is no bid.
    TStrain m_PartnerStrain = 5;

private:
    void mInterpretAfterUnusualPositive(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretAfterTwoLevelJump(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretAfterThreeLevelJump(CEngineCallInfo& result, const TCall& call) const;
};

class CPJumpsFlowchart : public CFlowchartOf<CPJumpsFlowchart, CPJumpsSnapshot> {
public:
    static const CTreeOf<CPJumpsFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mUnusualPositiveTest(const CChartContext& context);
    bool mUnusualPositive2Test(const CChartContext& context);
    bool mWeakJumpShiftTest(const CChartContext& context);
    bool mWeakJumpShiftTwoLevelTest(const CChartContext& context);
    bool mWJS_TwoLevelWithoutSupportTest(const CChartContext& context);
    bool mWeakJumpShiftThreeLevelTest(const CChartContext& context);
    bool mWJS_ThreeLevelWithSupportTest(const CChartContext& context);

    TCall mUnusualPositiveMajorFit(const CChartContext& context);
    TCall mUnusualPositiveMinorFit(const CChartContext& context);
    TCall mUnusualPositive3(const CChartContext& context);
    TCall mWJS_TwoLevelWithSupport(const CChartContext& context);
    TCall mWJS_TwoLevelWithoutSupport2(const CChartContext& context);
    TCall mWJS_ThreeLevelWithoutSupport(const CChartContext& context);
    TCall mWJS_ThreeMajor(const CChartContext& context);
    TCall mWJS_ThreeMinor(const CChartContext& context);

private:
    // The partnership's fewest cards in the suit.
    int mFit(const TSuit& suit) const { return m_partnershipLengths[suit].m_min; }
    // Controls outside partner's suit: ace 2, king 1, both 4, king-queen 2,
    // void 4, singleton 2.
    int mSideCount() const;
    // How many of the ace, king and queen of partner's suit the hand holds.
    int mTrumpHonours() const;
    // A raise of partner's major to game or slam by the trump value the
    // honours give (the two tables of trump values).
    TCall mMajorRaise(const int (&trumpValues)[4], int hcpForGame, bool sideCountForGame) const;
    // Game in the suit: four of a major, five of a minor.
    TCall mGameIn(const TSuit& suit) const { return BID(IsMajor(suit) ? 4 : 5, suit); }
};
