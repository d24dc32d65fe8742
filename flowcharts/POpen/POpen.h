#pragma once

// The opening chart of a Precision partnership: while nobody has bid, its
// tree chooses the opening call in any seat and its interpretation says
// what every opening call shows.
//
// Strong hands (16 HCP and more) open the artificial 1C; balanced hands
// open in notrump at the partnership's ranges, or one of a suit between
// them; unbalanced hands of opening strength open a five-card major, the
// 2D three-suiter short in diamonds, 2C with long clubs or 1D; weaker hands
// preempt or open a weak two as boldly as the partnership's riskiness and
// the vulnerability allow, and a solid minor opens the gambling 3NT when
// the partnership plays it.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPOpenSnapshot : public CSnapshotOf<CPOpenSnapshot> {
public:
    static constexpr TChartIdentity kChart{"POpen", "Deciding on an Opening Bid (Precision)", 500, 26000};

    using CSnapshotOf::CSnapshotOf;

    // The partnership plays Precision and every call so far is a pass.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mIsThirdSeat() const { return m_numberOfCalls == 2; }
    bool mIsFourthSeat() const { return m_numberOfCalls == 3; }
    // The ends of the partnership's 1NT and 2NT opening ranges.
    int mL1() const { return mSystem().mGet1NTRangeLow(); }
    int mH1() const { return mSystem().mGet1NTRangeHigh(); }
    int mL2() const { return mSystem().mGet2NTRangeLow(); }
    int mH2() const { return mSystem().mGet2NTRangeHigh(); }
};

class CPOpenFlowchart : public CFlowchartOf<CPOpenFlowchart, CPOpenSnapshot> {
public:
    static const CTreeOf<CPOpenFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mOldRootTest(const CChartContext& context);
    bool mBalancedHandTest(const CChartContext& context);
    bool mUnbalancedHandTest(const CChartContext& context);
    bool mLessThan16HCPTest(const CChartContext& context);
    bool mNormalOpeningTest(const CChartContext& context);
    bool mTryPrecision2DTest(const CChartContext& context);
    bool mPreempt1Test(const CChartContext& context);
    bool mPreempt2Test(const CChartContext& context);
    bool mWeakTwo1Test(const CChartContext& context);

    TCall mOpeningBalancedHand(const CChartContext& context);
    TCall mPrecisionOpeningOneOfAMajor(const CChartContext& context);
    TCall mPrecisionTwoDiamonds(const CChartContext& context);
    TCall mTryPrecision2C(const CChartContext& context);
    TCall mPreempt3(const CChartContext& context);
    TCall mPreempt4(const CChartContext& context);
    TCall mWeakTwo2(const CChartContext& context);

private:
    enum TVulnerability { FAVOURABLE, EQUAL, UNFAVOURABLE };
    TVulnerability mVulnerability() const;
    // The preempting riskiness (-2 .. 2), one step bolder in third seat.
    int mPreemptingRiskiness() const;
    // The honours (of the top five) and HCP of the long suit.
    int mLongHonours() const { return m_honourCounts[m_longestSuit]; }
    int mLongHcp() const { return m_hcpBySuit[m_longestSuit]; }
    // The long suit holds the nine with the ten or the jack.
    bool mNineTen() const;
    // A suit other than the long one has at least that many cards.
    bool mOtherSuitOf(int length) const;
    // A major other than the long suit has four or more cards.
    bool mOtherFourCardMajor() const;
    // A suit other than the long suit is void.
    bool mOtherVoid() const;
};
