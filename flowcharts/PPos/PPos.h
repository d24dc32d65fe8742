#pragma once

// The strong 1C opener's first rebid after a positive response (1H, 1S, 2C
// or 2D), with or without the opponents' interference. Balanced hands rebid
// notrump at heights fixed by the partnership's 1NT range; a fit with
// partner's suit is raised (the Gamma trump ask when the partnership plays
// it); a five-card side suit is shown; in competition the opener bids a
// stopper, a suit, a double or a cue bid.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPPosSnapshot : public CSnapshotOf<CPPosSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PPos", "Opener's Rebid after a Precision 1C Positive Response", 11000,
                                           33000};

    using CSnapshotOf::CSnapshotOf;

    // The seat opened the strong 1C and partner answered 1H, 1S, 2C or 2D.
    bool mApplies(const CChartContext& context);
    // Partner's suit.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The strain of partner's response; 5 when that call is no bid.
    TStrain m_PartnerStrain = 5;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mCompetition() const { return m_callBack1 != PASS || m_callBack3 != PASS; }
    // The HCP of the notrump rebid at the level of the response (table N),
    // and of 2NT over a one-level response.
    struct THcpRange {
        int m_min;
        int m_max;
    };
    THcpRange mNotrumpAtResponseLevel() const;
    THcpRange mTwoNotrumpOverOneLevel() const;

private:
    void mInterpretInCompetition(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
    void mInterpretWithoutCompetition(CEngineCallInfo& result, const TCall& call, CMeaningBuilder& meaning) const;
};

class CPPosFlowchart : public CFlowchartOf<CPPosFlowchart, CPPosSnapshot> {
public:
    static const CTreeOf<CPPosFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mCompetitionTest(const CChartContext& context);
    bool mBalancedInCompetitionTest(const CChartContext& context);
    bool mNoCompetitionTest(const CChartContext& context);
    bool mNoCompetitionUnbalancedTest(const CChartContext& context);
    bool mNoCompetitionUnbalanced2Test(const CChartContext& context);
    bool mNoCompetitionUnbalanced3Test(const CChartContext& context);

    TCall mBalancedWithStopper(const CChartContext& context);
    TCall mBalancedInCompetition2(const CChartContext& context);
    TCall mUnbalancedInCompetition(const CChartContext& context);
    TCall mNoCompetitionBalanced(const CChartContext& context);
    TCall mTrumpSupport(const CChartContext& context);
    TCall mUnbidFiveCardSuit(const CChartContext& context);
    TCall mNoCompetitionUnbalanced4(const CChartContext& context);

private:
    // No five-card major, no singleton or void, at most one doubleton.
    bool mShapeTest() const;
    // Partner's major with three or more cards.
    bool mMajorSupport() const { return IsMajor(m_PartnerStrain) && m_suitLengths[m_PartnerStrain] >= 3; }
};
