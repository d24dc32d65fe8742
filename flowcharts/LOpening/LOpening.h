#pragma once

// The chart that opens the bidding in La Majeure Cinquième: while nobody has
// bid, its tree chooses the seat's opening bid or pass, and its
// interpretation says what any opening bid or pass shows.
//
// Majors open at the one level only with five cards, minors with three;
// the notrump openings and the strong two count a bonus for the hand's
// intermediate cards and good long minors. The two-level scheme is the
// partnership's (Benjamin twos, weak twos with Flannery or Mini-Roman, or
// strong twos with 2C), and outside weak twos a seven-card major may open
// at the four level and a seven-card suit preempt at the three level. The
// nodes that ask what the Acol chart's nodes of the same name ask are the
// Acol chart's own (CAcolNodesOf).

#include "flowcharts/AOpening/AcolNodes.h"

class CLOpeningSnapshot : public COpeningSnapshotOf<CLOpeningSnapshot> {
public:
    static constexpr TChartIdentity kChart{"LOpening", "Deciding on an Opening Bid (La Majeure Cinquième)", 23000,
                                           2000};

    using COpeningSnapshotOf::COpeningSnapshotOf;

    // Nobody has opened yet and the partnership plays La Majeure.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows. Every call other than a pass is
    // read as a bid: a double or redouble (never legal before an opening)
    // throws std::out_of_range "BID_STRAIN".
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // What the readings ask of a hand, which the tree asks too, so that it
    // chooses a call only for the hands that call's reading admits.

    // The fewest HCP and total points of a one-level suit opening by the
    // opening riskiness: a hand with the HCP opens, and (from riskiness 0)
    // one with the points whatever its HCP; 0 points: no such second hand
    // type.
    TOneLevelFloor mOneLevelFloor() const;
    // The most HCP and total points of a one-level suit opening: 22 and 23,
    // but a strong hand that the two-level openings leave to the one level
    // opens there too: with Benjamin twos one of 23 HCP, with weak twos one
    // of any points.
    int mOneLevelMaxHcp() const { return mSystem().mIsBenjamin() ? 23 : 22; }
    int mOneLevelMaxPoints() const { return mSystem().mIsWeakTwos() ? 37 : 23; }
    // The HCP of 2NT: with Benjamin twos 20-21 whatever the range setting.
    TRange mTwoNotrumpRange() const;
    // The fewest HCP of a Benjamin weak two: 4 for a very bold partnership,
    // else 5.
    int mBenjaminWeakTwoMinHcp() const { return mPreemptingRiskiness() == 2 ? 4 : 5; }
    // The fewest HCP of a three-level preempt, which also gives its fewest
    // points and playing tricks (x2), 5 more: 8 in a minor when
    // vulnerable, 4 in a major at favourable vulnerability, else 5.
    int mThreeLevelPreemptMinimum(const TSuit& suit) const;

private:
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
};

class CLOpeningFlowchart : public CAcolNodesOf<CLOpeningFlowchart, CLOpeningSnapshot> {
public:
    static const CTreeOf<CLOpeningFlowchart> kTree;

    using CAcolNodesOf::CAcolNodesOf;

    // Sets hcpBonus.
    void mPrepareNodes(const CChartContext& context);

    // Decision nodes of this tree alone; CAcolNodesOf has the others.
    bool mRootNodeTest(const CChartContext& context);
    bool mTry2NTTest(const CChartContext& context);
    bool mTry3NTTest(const CChartContext& context);
    bool mTry2H2STest(const CChartContext& context);
    bool mTryGameForceTest(const CChartContext& context);
    bool mTryStrongTwoTest(const CChartContext& context);
    bool mTry2CTest(const CChartContext& context);
    bool mTry2D2H2STest(const CChartContext& context);
    bool mTry4OfMajorTest(const CChartContext& context);
    bool mTryPreemptTest(const CChartContext& context);
    bool mPreempt2Test(const CChartContext& context);
    bool mTry1OfSuitTest(const CChartContext& context);

    // Leaves that compute their call.
    TCall mOpen2D2H2S(const CChartContext& context);
    TCall mOpen4H4S(const CChartContext& context);
    TCall mDoPreempt(const CChartContext& context);
    TCall mOpen1OfSuit(const CChartContext& context);

    // The node word: the points the notrump tests and the strong two add
    // to the HCP for intermediate cards (a jack and ten, or a queen and
    // ten, in two or more suits: 1, in all four: 2) and for each five-card
    // minor with 6 HCP or more (1 each).
    int m_hcpBonus = 0;

private:
    // The one-level test of strength by the opening riskiness.
    bool mIsStrongEnoughToOpen(const CChartContext& context) const;
    // The long suit's length less that of the next longest suit.
    int mGap() const;
    // A one-suiter strong enough for a strong two: 20 points with six cards
    // and 6 HCP in the suit, or 22 points and 20 HCP with the ace and king
    // of a suit of five or more.
    bool mIsStrongOneSuiter() const;
    // The HCP with the bonus lie in the range.
    bool mBonusHcpIn(int low, int high) const;
};
