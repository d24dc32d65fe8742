#pragma once

// Responder's first call after partner's strong 1C opening, the right-hand
// opponent having passed: the 1D negative, the natural positives in a
// five-card suit, notrump positives with balanced hands, the answers of a
// 4-4-4-1 hand by the partnership's method (unusual positives, the
// impossible negative 2NT, or 1D), weak jumps in a good long suit, and the
// pass of a bust with long clubs. The interpretation says what each of
// these calls shows.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPRespSnapshot : public CSnapshotOf<CPRespSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PResp", "Responding to a Precision 1C Opening Bid", 4000, 28000};

    using CSnapshotOf::CSnapshotOf;

    // Partner opened the strong 1C and the right-hand opponent passed.
    bool mApplies(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    bool mUnusualPositives() const { return mSystem().mIsUnusualPositive4441(); }
    bool mImpossibleNegative() const { return mSystem().mIsImpossibleNegative4441(); }
};

class CPRespFlowchart : public CFlowchartOf<CPRespFlowchart, CPRespSnapshot> {
public:
    static const CTreeOf<CPRespFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mPositiveResponseTest(const CChartContext& context);
    bool mPositiveResponse2Test(const CChartContext& context);
    bool mPositiveBalancedTest(const CChartContext& context);
    bool mImpossibleNegativeTest(const CChartContext& context);
    bool mNegativeResponseTest(const CChartContext& context);

    TCall mPositiveResponseFiveCardSuit(const CChartContext& context);
    TCall mStandardNTResponses(const CChartContext& context);
    TCall mPositiveBalanced2(const CChartContext& context);
    TCall mUnusualPositive(const CChartContext& context);
    TCall mImpossibleNegative2(const CChartContext& context);
    TCall mSevenCardSuit(const CChartContext& context);
    TCall mNegativeResponse2(const CChartContext& context);

private:
    // The suit holds the ace or the king, or the queen and the jack.
    bool mIsGoodSuit(const TSuit& suit) const { return m_holdings[suit] >= (QUEEN | JACK); }
};
