#pragma once

// The strong 1C opener's rebid after partner's 1D negative, or after
// partner's pass, double or redouble over an opponent's interference.
//
// Without interference the opener shows a long strong suit at the three
// level, a balanced hand in notrump at heights fixed by the partnership's
// 1NT opening range, a strong major two-suiter with a jump, or the cheapest
// bid in his longest suit. Over interference he cue-bids, redoubles or
// doubles with the strongest hands, and otherwise bids a suit, notrump with
// stoppers, a double showing the unbid suits, or passes. The
// interpretation says what each of these rebids shows.
//
// Files: P1C1D.cpp (registration, applicability, interpretation), Tree.cpp
// (the tree and its leaves).

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP1C1DSnapshot : public CSnapshotOf<CP1C1DSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P1C1D", "Continuations in a Precision 1C-1D Auction", 10000, 32000};

    using CSnapshotOf::CSnapshotOf;

    // The seat opened the strong 1C and partner then passed, doubled,
    // redoubled or bid 1D.
    bool mApplies(const CChartContext& context);
    // Counts the unbid suits.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // How many suits nobody has bid.
    int m_UnbidSuitCount = 0;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // The HCP a notrump rebid shows, by the partnership's 1NT range:
    // table A after partner's pass, table B for the cheapest notrump after
    // partner's 1D, double or redouble, rule C for a higher one.
    struct THcpRange {
        int m_min;
        int m_max;
    };
    THcpRange mTableA() const;
    THcpRange mTableB() const;
    THcpRange mRuleC() const;

private:
    void mInterpretAfterPass(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
    void mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
    void mInterpretAfterOneDiamond(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
    void mInterpretOverInterference(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
    // The call is a bid in the strain of either opponent's last bid.
    bool mIsCueBid(const TCall& call) const;
};

class CP1C1DFlowchart : public CFlowchartOf<CP1C1DFlowchart, CP1C1DSnapshot> {
public:
    static const CTreeOf<CP1C1DFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Counts the short suits and the unbid suits the hand fits.
    void mPrepareNodes(const CChartContext& context);

    bool mRootNodeTest(const CChartContext& context);
    bool mPartner1DTest(const CChartContext& context);
    bool mPartner1DNoInterferenceTest(const CChartContext& context);
    bool mNotOneSuitedTest(const CChartContext& context);
    bool mUnbalancedHandTest(const CChartContext& context);
    bool mPartner1DInterferenceTest(const CChartContext& context);
    bool mPartnerPassOrDoubleTest(const CChartContext& context);

    TCall mOneSuiter(const CChartContext& context);
    TCall mBalancedHand(const CChartContext& context);
    TCall mStrongTwoOpener(const CChartContext& context);
    TCall mNormalRebid(const CChartContext& context);
    TCall mInterferenceAtOnelevel(const CChartContext& context);
    TCall mInterferenceAtHighLevel(const CChartContext& context);
    TCall mPartnerPassed(const CChartContext& context);
    TCall mPartnerDoubled(const CChartContext& context);

    // 2 for every singleton or void, 1 for every doubleton.
    int m_ShortnessCount = 0;
    // The unbid suits in which the hand holds four cards (two unbid suits)
    // or three (three unbid suits).
    int m_FittingUnbidSuits = 0;

private:
    // Every unbid suit fits (also when there is none).
    bool mEveryUnbidSuitFits() const { return m_UnbidSuitCount == m_FittingUnbidSuits; }
    // With 22 or more total points after partner's pass, double or
    // redouble: redouble, jump in a long suit or cue-bid.
    TCall mStrongOverInterference(const TStrain& lho, const TStrain& rho) const;
};
