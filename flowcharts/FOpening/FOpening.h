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

    // What the readings ask of a hand, which the tree asks too, so that it
    // chooses a call only for the hands that call's reading admits.

    // A one-level suit opening holds the HCP, or (where the value is not 0)
    // the total points, by the opening riskiness: at riskiness 0 and above
    // every hand beyond a pass's limits.
    TOneLevelFloor mOneLevelFloor() const;
    // The most HCP of a one-level suit opening: 22, but the strong openings
    // leave a hand of up to 22 points (23 with Benjamin twos) to the one
    // level, which the count may put two below its HCP.
    int mOneLevelMaxHcp() const { return mSystem().mIsBenjamin() ? 23 + kUndervaluedBy : 22 + kUndervaluedBy; }
    // The most HCP of a pass (the fewest of an opening are one more from
    // riskiness 0).
    int mPassMaxHcp() const;
    // The fewest playing tricks (x2) of a three-level preempt by seat and
    // vulnerability.
    int mThreeLevelTricksX2() const;
    // The HCP of a weak two outside fourth seat by both riskiness values.
    TRange mWeakTwoHcp() const;
    // Forum D counts an unguarded honour holding a point less and a good
    // long suit up to two more: a hand's total points may lie up to two
    // below its HCP (two unguarded doubletons), and a balanced hand's up to
    // two above. What a seat has shown keeps its total points at least its
    // HCP (the charts take partner's points for the floor of his high
    // cards), so where the tree asks for HCP the reading shows that many
    // less.
    static constexpr int kUndervaluedBy = 2;
    static constexpr int kBalancedPointsSpread = 2;

private:
    void mInterpretPass(CEngineCallInfo& result);
    void mInterpretNotrump(CEngineCallInfo& result, const int& level);
    void mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain);
    // The hand types of a strong artificial opening: the points, or the
    // playing tricks (x2), or the HCP.
    void mAddStrongTypes(CEngineCallInfo& result, int points, int tricksX2, int hcp);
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
    bool mIsNotrumpOpening(int low, int high) const;
    // The one-level test of strength by the opening riskiness.
    bool mIsStrongEnoughToOpen(const CChartContext& context) const;
    // A strong two in a suit by its shape and honours.
    bool mIsStrongTwoHand(const CChartContext& context) const;
    // No singleton, no suit longer than five and no five-card major.
    bool mIsFlatWithoutMajor() const;
    // The long suit has six cards or more and is the hand's only suit of
    // five or more.
    bool mIsSixCardOneSuiter() const;
    // Two suits of five or more, each with 5 HCP and three honours or 7 HCP.
    bool mHasTwoGoodFiveCardSuits() const;
    // The preempt at that level in the long suit when the hand has what a
    // preempt at that level shows, one level lower or Pass when not.
    TCall mPreemptAt(int level) const;
};
