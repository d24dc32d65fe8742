#pragma once

// The chart that opens the bidding in the natural systems (Standard
// American, Two over One, Moscito, SAYC): while nobody has bid, its tree
// chooses the seat's opening bid or pass, and its interpretation says what
// any opening bid or pass shows.
//
// The tree first looks for the hands that have one set opening (a 1NT in
// the range, Flannery, a gambling 3NT, Mini-Roman), then asks whether the
// hand is strong enough to open at all. Strong hands go to the two-level
// and notrump openings, the rest to the one-level suit openings; weak hands
// may still preempt or open a weak two, as boldly as the partnership's
// riskiness and the vulnerability allow.

#include "flowcharts/Opening/OpeningRules.h"

class COpeningSnapshot : public COpeningSnapshotOf<COpeningSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Opening", "Deciding on an Opening Bid", 21000, 0};

    using COpeningSnapshotOf::COpeningSnapshotOf;

    // Nobody has opened yet and the partnership plays one of the natural
    // systems.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows. Every call other than a pass is
    // read as a bid: a double or redouble (never legal before an opening)
    // throws std::out_of_range "BID_STRAIN".
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // What the readings ask of a hand, which the tree asks too, so that it
    // chooses a call only for the hands that call's reading admits.

    // The fewest HCP and total points of a one-level opening in this seat:
    // first and second seat 12 HCP (11 when the partnership opens boldly,
    // riskiness 1 or more) and 13 points; third and fourth seat 10 HCP and
    // 11 points in a major, 12 and 12 in a minor.
    struct TFloor {
        int m_hcp;
        int m_totalPoints;
    };
    TFloor mOneLevelFloor(const bool& major) const;
    // The most HCP of a one-level opening: 21, but with Benjamin twos
    // strong hands without the nine tricks of 2D or the singleton of 2C
    // open at the one level too.
    int mOneLevelMaxHcp() const { return mSystem().mIsBenjamin() ? 37 : 21; }
    // Whatever its HCP, a partnership that is not conservative (opening
    // riskiness 0 or more) opens every hand of 14 total points.
    static constexpr int kShapelyPoints = 14;
    bool mOpensShapelyHands() const { return m_myProfile->m_openingRiskiness >= 0; }
    // The fewest playing tricks (x2) and total points of a four-level
    // preempt (in a major) and of a five-level one (in a minor), by seat
    // and vulnerability: mFourLevelMinima and mFiveLevelMinorMinima.
    // Strong twos: eight playing tricks and 21 points, or 23 points.
    static constexpr int kStrongTwoTricksX2 = 16;
    static constexpr int kStrongTwoPoints = 21;
    static constexpr int kStrongTwoHighPoints = 23;
    // Benjamin's 2C is 20-23 points, or 22 HCP and more; its 2D nine
    // playing tricks and 23 points; its weak two 5-13 HCP (9-13 in fourth
    // seat) with two points more than its fewest HCP, and at most 15.
    static constexpr int kBenjaminClubMinPoints = 20;
    static constexpr int kBenjaminClubMaxPoints = 23;
    static constexpr int kBenjaminClubHcp = 22;
    static constexpr int kBenjaminDiamondTricksX2 = 18;
    static constexpr int kBenjaminDiamondPoints = 23;
    int mBenjaminWeakTwoMinHcp() const { return mIsFourthSeat() ? 9 : 5; }
    static constexpr int kBenjaminWeakTwoMaxHcp = 13;
    static constexpr int kBenjaminWeakTwoMaxPoints = 15;
    // The fewest HCP of a notrump 3NT opening; without weak twos 2NT takes
    // the balanced hands above its range up to one less (every strong
    // balanced hand when 3NT is gambling).
    static constexpr int kThreeNotrumpHcp = 25;
    int mTwoNotrumpMaxHcp() const;

private:
    void mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretFourLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretFiveLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretSlamLevel(CEngineCallInfo& result, const int& level, const TStrain& strain);
};

class COpeningFlowchart : public COpeningFlowchartOf<COpeningFlowchart, COpeningSnapshot> {
public:
    static const CTreeOf<COpeningFlowchart> kTree;

    using COpeningFlowchartOf::COpeningFlowchartOf;

    // Decision nodes.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheckFlanneryTest(const CChartContext& context);
    bool mCheckGamblingTest(const CChartContext& context);
    bool mCheckMiniRomanTest(const CChartContext& context);
    bool mOldRootTest(const CChartContext& context);
    bool mCheckBenjaminTest(const CChartContext& context);
    bool mTryGameForceTest(const CChartContext& context);
    bool mTryStrongTwoTest(const CChartContext& context);
    bool mOpening2Test(const CChartContext& context);
    bool mOpening3Test(const CChartContext& context);
    bool mOpening4Test(const CChartContext& context);
    bool mOpening5Test(const CChartContext& context);
    bool mMinor1Test(const CChartContext& context);
    bool mMinor3Test(const CChartContext& context);
    bool m5CardMajor1Test(const CChartContext& context);
    bool m5CardMajor3Test(const CChartContext& context);
    bool mPreempt1Test(const CChartContext& context);
    bool mPreempt2Test(const CChartContext& context);
    bool mWeakTwo1Test(const CChartContext& context);
    bool mStrongTwo1Test(const CChartContext& context);
    bool mStrongTwo4Test(const CChartContext& context);
    bool mStrongTwo5Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall m2NT3NT(const CChartContext& context);
    TCall mFourthSeatWeakTwo(const CChartContext& context);
    TCall mMinor2(const CChartContext& context);
    TCall mMinor4(const CChartContext& context);
    TCall m5CardMajor2(const CChartContext& context);
    TCall m5CardMajor4(const CChartContext& context);
    TCall mPreempt4(const CChartContext& context);
    TCall mWeakTwo2(const CChartContext& context);
    TCall mStrongTwo3(const CChartContext& context);
    TCall mStrongTwo6(const CChartContext& context);

private:
    // Strong enough to open for the partnership's opening riskiness.
    bool mStrongEnoughToOpen() const;
    // Has what a one-level opening in this seat shows: the floor of the
    // seat, or a shapely hand where the partnership opens those.
    bool mReachesOneLevelFloor() const;
    // The call of a preempt at that level in the suit, or Pass when the
    // hand is outside what a preempt at that level shows.
    TCall mPreemptAt(int level, const TSuit& suit) const;
    // The weak two in the suit, or Pass when the hand is outside what the
    // two-bid shows in this seat and system.
    TCall mWeakTwoIn(const TSuit& suit) const;
};
