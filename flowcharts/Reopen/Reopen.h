#pragma once

// The answer to partner's reopening double: the opening was passed round to
// partner, who doubled in the pass-out seat, and the right-hand opponent has
// had his say. The tree bids an eight-card fit, passes for penalty with
// length and strength in the opener's suit, or finds the cheapest sensible
// suit; the interpretation says what each answer shows, in the light of what
// the double promised.

#include "flowcharts/frame/Frame.h"

class CReopenSnapshot : public CSnapshotOf<CReopenSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Reopen", "Responding to a Reopening Double", 14000, 16000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call was a reopening double.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    // The lowest legal bid in the strain, 0 when none is left.
    TCall mLowest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }
    // The fewest cards partner has shown in the suit.
    int mPartnerLength(const TSuit& suit) const { return m_partnerShownLengths[suit].m_min; }
    // The fewest cards a bid in the suit shows after the opponents passed
    // the double.
    int mShownLength(const TSuit& suit, const TCall& bid) const;
};

class CReopenFlowchart : public CFlowchartOf<CReopenFlowchart, CReopenSnapshot> {
public:
    static const CTreeOf<CReopenFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mNoInterferenceTest(const CChartContext& context);
    bool mNoInterferenceNoFit1Test(const CChartContext& context);

    TCall mInterference(const CChartContext& context);
    TCall mNoInterferenceFit(const CChartContext& context);
    TCall mNoInterferenceNoFit2(const CChartContext& context);

private:
    // The answer without a fit: the cheapest playable suit, else Pass.
    TCall mPlayableSuit() const;
    TCall mLongestTogether() const;
    // The fewest cards the partnership holds in the suit.
    int mFit(const TSuit& suit) const { return m_partnershipLengths[suit].m_min; }
};
