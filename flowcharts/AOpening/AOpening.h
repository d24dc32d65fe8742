#pragma once

// The chart that opens the bidding in Acol: while nobody has bid, its tree
// chooses the seat's opening bid or pass, and its interpretation says what
// any opening bid or pass shows.
//
// The tree first looks for the notrump openings (a weak 1NT, 2NT, and a
// solid minor's 3NT) and the Multi-Roman 2D, then for the two-level
// openings of the partnership's scheme (Benjamin twos, weak twos with
// Flannery or Mini-Roman, or Acol strong twos with 2C and the Multi), then
// for a four-card-suit opening at the one level; weak hands preempt or open
// a weak two as boldly as the partnership's riskiness and the vulnerability
// allow.

#include "flowcharts/AOpening/AcolNodes.h"

class CAOpeningSnapshot : public COpeningSnapshotOf<CAOpeningSnapshot> {
public:
    static constexpr TChartIdentity kChart{"AOpening", "Deciding on an Opening Bid (Acol)", 22000, 1000};

    using COpeningSnapshotOf::COpeningSnapshotOf;

    // Nobody has opened yet and the partnership plays Acol.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows. Every call other than a pass is
    // read as a bid: a double or redouble (never legal before an opening)
    // throws std::out_of_range "BID_STRAIN".
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // What a one-level suit opening shows: at least 13 points, 12 after
    // partner has passed; and 12 HCP (11 in third seat) unless the
    // partnership opens lighter hands (opening riskiness 0 or more).
    int mOneLevelMinPoints() const { return m_numberOfCalls >= 2 ? 12 : 13; }
    int mOneLevelMinHcp() const;
    // The fewest HCP of a Multi 2D: 5, and 9 in fourth seat.
    int mMultiMinHcp() const { return mIsFourthSeat() ? 9 : 5; }
    // Outside weak twos a strong hand that no two-level opening fits opens
    // at the one level: no HCP limit then.
    int mOneLevelMaxHcp() const { return mSystem().mIsWeakTwos() ? 21 : 37; }
    // The playing tricks (x2) a preempt at the level shows: the level's
    // tricks less two vulnerable, three at equal vulnerability or not
    // vulnerable, four at favourable vulnerability; in fourth seat the
    // level's tricks.
    int mPreemptTricksX2(int level) const;

private:
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
    // Three- to five-level preempts: seven cards, at most 10 HCP, and the
    // playing tricks and points of the level, seat and vulnerability.
    void mInterpretPreempt(CEngineCallInfo& result, const int& level, const TStrain& strain);
};

class CAOpeningFlowchart : public CAcolNodesOf<CAOpeningFlowchart, CAOpeningSnapshot> {
public:
    static const CTreeOf<CAOpeningFlowchart> kTree;

    using CAcolNodesOf::CAcolNodesOf;

    // Decision nodes of the Acol tree alone; CAcolNodesOf has the others.
    bool mRootNodeTest(const CChartContext& context);
    bool mTry2NTTest(const CChartContext& context);
    bool mTry3NTTest(const CChartContext& context);
    bool mCheckRomanMulti2DTest(const CChartContext& context);
    bool mTry2H2STest(const CChartContext& context);
    bool mTryGameForceTest(const CChartContext& context);
    bool mTryStrongTwoTest(const CChartContext& context);
    bool mTry2CTest(const CChartContext& context);
    bool mTry2D2H2STest(const CChartContext& context);
    bool mTry1OfSuitTest(const CChartContext& context);
    bool mTryPreemptiveTest(const CChartContext& context);
    bool mTryWeakMultiTest(const CChartContext& context);
    bool mPreempt2Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall mOpen2D2H2S(const CChartContext& context);
    TCall mOpen1OfSuit(const CChartContext& context);
    TCall mPreempt3(const CChartContext& context);
    TCall mPreempt4(const CChartContext& context);

private:
    // An Acol strong two: eight playing tricks in a long suit that needs
    // little from partner, or a strong second suit; or 22 HCP with a
    // singleton.
    bool mIsStrongTwoHand() const;
    // Nine playing tricks with two quick tricks outside the long suit.
    bool mHasNineTricksOutsideHelp() const;
    // The one-level test of strength by the opening riskiness.
    bool mIsStrongEnoughToOpen(const CChartContext& context) const;
};
