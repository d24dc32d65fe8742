#pragma once

// The chart that opens the bidding in Forum D: while nobody has bid, its
// tree chooses the seat's opening bid or pass, and its interpretation says
// what any opening bid or pass shows.
//
// The tree first looks for Flannery and Mini-Roman, then for the notrump
// openings (1NT, 2NT, a gambling or a balanced 3NT), then for the strong
// openings of the partnership's two-level scheme (weak twos, Benjamin twos
// or strong twos), then for a five-card-major or minor opening at the one
// level as boldly as the opening riskiness allows; weak hands open a weak
// two or preempt as the preempting riskiness and the vulnerability allow.

#include "flowcharts/Opening/OpeningRules.h"

class CFOpeningSnapshot : public COpeningSnapshotOf<CFOpeningSnapshot> {
public:
    static constexpr TChartIdentity kChart{"FOpening", "Deciding on an Opening Bid (Forum D)", 24000, 3000};

    using COpeningSnapshotOf::COpeningSnapshotOf;

    // Nobody has opened yet and the partnership plays Forum D.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows. Every call other than a pass is
    // read as a bid: a double or redouble (never legal before an opening)
    // throws std::out_of_range "BID_STRAIN".
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

private:
    void mInterpretPass(CEngineCallInfo& result);
    void mInterpretNotrump(CEngineCallInfo& result, const int& level);
    void mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain);
};

class CFOpeningFlowchart : public COpeningFlowchartOf<CFOpeningFlowchart, CFOpeningSnapshot> {
public:
    static const CTreeOf<CFOpeningFlowchart> kTree;

    using COpeningFlowchartOf::COpeningFlowchartOf;

    // Decision nodes.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheckMiniRomanTest(const CChartContext& context);
    bool mCheck1NTTest(const CChartContext& context);
    bool mTry2NTTest(const CChartContext& context);
    bool mTry3NTTest(const CChartContext& context);
    bool mTry3NT_2Test(const CChartContext& context);
    bool mCheckWeakTwosTest(const CChartContext& context);
    bool mCheckWeakTwo2CTest(const CChartContext& context);
    bool mCheckWeakTwoFourthSeatTest(const CChartContext& context);
    bool mCheckBenjaminTest(const CChartContext& context);
    bool mCheckBenjamin2DTest(const CChartContext& context);
    bool mCheckBenjamin2CTest(const CChartContext& context);
    bool mCheckStrong2CTest(const CChartContext& context);
    bool mCheckStrongTwoTest(const CChartContext& context);
    bool mOneLevelOpeningTest(const CChartContext& context);
    bool mOneLevelOpening2Test(const CChartContext& context);
    bool mWeakTwoTest(const CChartContext& context);
    bool mPreemptTest(const CChartContext& context);
    bool mPreempt2Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall mFourthSeatWeakTwo(const CChartContext& context);
    TCall mHaveStrongTwo(const CChartContext& context);
    TCall mFiveCardMajor(const CChartContext& context);
    TCall mOneLevelOpening3(const CChartContext& context);
    TCall mWeakTwo2(const CChartContext& context);
    TCall mPreempt3(const CChartContext& context);
    TCall mPreempt4(const CChartContext& context);

private:
    // No singleton, no suit longer than five and no five-card major.
    bool mIsFlatWithoutMajor() const;
    // The long suit has six cards or more and is the hand's only suit of
    // five or more.
    bool mIsSixCardOneSuiter() const;
    // Two suits of five or more, each with 5 HCP and three honours or 7 HCP.
    bool mHasTwoGoodFiveCardSuits() const;
};
