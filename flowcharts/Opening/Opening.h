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

#include "flowcharts/frame/Frame.h"

class COpeningSnapshot : public CSnapshotOf<COpeningSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Opening", "Deciding on an Opening Bid", 21000, 0};

    using CSnapshotOf::CSnapshotOf;

    // Nobody has opened yet and the partnership plays one of the natural
    // systems.
    bool mApplies(const CChartContext& context);
    // What a pass or an opening bid shows. Every call other than a pass is
    // read as a bid: a double or redouble (never legal before an opening)
    // throws std::out_of_range "BID_STRAIN".
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // How the vulnerability favours a preempt.
    enum TVulnerability { FAVOURABLE, EQUAL, UNFAVOURABLE };
    TVulnerability mVulnerability() const;
    // The partnership's preempting riskiness (-2 .. 2), one step bolder in
    // third seat.
    int mPreemptingRiskiness() const;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mIsThirdSeat() const { return m_numberOfCalls == 2; }
    bool mIsFourthSeat() const { return m_numberOfCalls == 3; }

private:
    void mInterpretOneLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretTwoLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretThreeLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretFourLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretFiveLevel(CEngineCallInfo& result, const TStrain& strain);
    void mInterpretSlamLevel(CEngineCallInfo& result, const int& level, const TStrain& strain);
};

class COpeningFlowchart : public CFlowchartOf<COpeningFlowchart, COpeningSnapshot> {
public:
    static const CTreeOf<COpeningFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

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
    // The hand has no singleton or void and no suit longer than five.
    bool mHasNotrumpShape() const { return m_shortestLength >= 2 && m_longestLength <= 5; }
    // Any suit other than the given one has five or more cards.
    bool mHasOtherFiveCardSuit(const TSuit& suit) const;
    // A major other than the given suit has four or more cards.
    bool mHasOtherFourCardMajor(const TSuit& suit) const;
    // The suit holds the nine and the ten or jack: a suit that plays well
    // for its high cards.
    bool mHasIntermediates(const TSuit& suit) const;
};
