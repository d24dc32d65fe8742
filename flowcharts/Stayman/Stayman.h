#pragma once

// The chart of the player who asked with Stayman 2C over partner's notrump
// and has heard the answer: Smolen with both majors, a new minor in La
// Majeure, the Forum D rebids, a weak sign-off, 2NT or 3NT by a game
// judgement, a minor or a notrump slam try by a slam judgement, Extended
// Stayman's rebids in the fit, and the Constr1 chart for a found major fit.
//
// P in the comments is the minimum of the points partner has shown.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/frame/Frame.h"

class CStaymanSnapshot : public CSnapshotOf<CStaymanSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Stayman", "Rebidding After a Response to Stayman 2C", 38000, 24000};

    using CSnapshotOf::CSnapshotOf;

    // The seat's own last call was Stayman 2C, and partner has answered.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // Partner's answer denied a four-card major: 2D, or with Extended
    // Stayman 2NT (where 2D shows both minors).
    bool m_partnerDeniedMajor = false;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // The minimum of partner's shown total points.
    int mPartnerPoints() const { return m_partnerShownPoints.m_min; }
    // Smolen applies: played, partner has denied a major and the bidding is
    // still low enough.
    bool mSmolenApplies() const;
    // 1 when Extended Stayman's answer was at the three level or higher,
    // which lowers the slam bands by a point; else 0.
    int mExtendedThreeLevelAnswer() const;

private:
    bool mReadExtendedStayman(CEngineCallInfo& result, const TCall& call);
    void mReadOtherCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    void mReadOtherBid(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
};

class CStaymanFlowchart : public CFlowchartOf<CStaymanFlowchart, CStaymanSnapshot> {
public:
    static const CTreeOf<CStaymanFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    void mPrepareNodes(const CChartContext& context);

    // Decision nodes.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheckNewMinorTest(const CChartContext& context);
    bool mOldRootTest(const CChartContext& context);
    bool mCheckPlayingSmolenTest(const CChartContext& context);
    bool mCheckExtendedStaymanTest(const CChartContext& context);
    bool mStaymanRebid1Test(const CChartContext& context);
    bool mForumDTest(const CChartContext& context);
    bool mForumD2DTest(const CChartContext& context);
    bool mForumD2MTest(const CChartContext& context);
    bool mStaymanRebid1BTest(const CChartContext& context);
    bool mStaymanRebid2Test(const CChartContext& context);
    bool mOrvikStrongTest(const CChartContext& context);
    bool mVOXAStrongTest(const CChartContext& context);
    bool mWeak1Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall mBidSmolen(const CChartContext& context);
    TCall mBidNewMinor(const CChartContext& context);
    TCall mStaymanRebidSmolen1(const CChartContext& context);
    TCall mExtendedStaymanFit(const CChartContext& context);
    TCall mForumD2DFiveCard(const CChartContext& context);
    TCall mForumD2MFiveCard(const CChartContext& context);
    TCall mMedium(const CChartContext& context);
    TCall mBidThreeOfAMinor(const CChartContext& context);
    TCall mVOXAHighNotrump(const CChartContext& context);
    TCall mStrong(const CChartContext& context);
    TCall mWeak2(const CChartContext& context);
    TCall mWeakMajor(const CChartContext& context);

    // The notrump contract the slam judgement chose on this walk, 133 when
    // none.
    TCall m_judgedCall = NO_CALL;

private:
    // Partner has shown four cards of a major the hand also holds four of.
    bool mHasFoundMajorFit() const;
};
