#pragma once

// The Precision opener's rebid after 1D, once partner has passed, doubled,
// redoubled or bid up to 2S: raises by strength, 1NT in the range the
// partnership's notrump leaves, the minors, reverses with extra values,
// support doubles, and answers over the opponents' interference. After
// partner's pass the chart of bidding opposite a passed partner (Solo)
// chooses, after partner's double and the other two-level answers the
// opener's-rebid chart (OpenRbd), and after a two-level answer well above
// the interference the constructive chart (Constr1); the readings of Solo
// and OpenRbd are narrowed by what the opener's 1D shows.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CP1DRebidSnapshot : public CSnapshotOf<CP1DRebidSnapshot> {
public:
    static constexpr TChartIdentity kChart{"P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid", 2000, 37000};

    using CSnapshotOf::CSnapshotOf;

    // Precision, the seat's own last call was the 1D opening, and partner
    // answered with a call up to 2S.
    bool mApplies(const CChartContext& context);
    // The strain of partner's last bid.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The strain of partner's last call when it is a bid, 5 otherwise.
    int m_PartnerStrain = 5;

private:
    // What every rebid but a pass shows: the limit of the 1D opening, and
    // short of the cheapest notrump, the jump raise and the cheapest raise,
    // a bid that is not minimum.
    CMeaningBuilder mBaseMeaning(const TCall& call) const;
    // The 1NT rebid's HCP and points in the partnership's notrump range.
    void mNotrumpRange(CMeaningBuilder& meaning) const;
    // The support double or redouble; false when the call is not one.
    bool mSupportDouble(CEngineCallInfo& result, const TCall& call, CMeaningBuilder meaning) const;
    // The rows after partner's 1NT, 2C, 2H or 2S and 1H, 1S or Rdbl; false
    // where no row reads the call (the record keeps only the call). After
    // 2C, true where the alternatives of the record are already set.
    bool mAfterNotrump(CMeaningBuilder& meaning, const TCall& call) const;
    bool mAfterTwoClubs(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call) const;
    void mAfterTwoOfAMajor(CEngineCallInfo& result, CMeaningBuilder& meaning, const TCall& call) const;
    bool mAfterOneLevel(CMeaningBuilder& meaning, const TCall& call) const;
};

class CP1DRebidFlowchart : public CFlowchartOf<CP1DRebidFlowchart, CP1DRebidSnapshot> {
public:
    static const CTreeOf<CP1DRebidFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mInterferenceTest(const CChartContext& context);
    bool mPartnerPassOrDoubleTest(const CChartContext& context);
    bool mInterference2Test(const CChartContext& context);
    bool mInterferenceAfterPartnerBidTest(const CChartContext& context);
    bool mAfterOneLevelBidTest(const CChartContext& context);
    bool mAfterTwoLevelBidTest(const CChartContext& context);
    bool mInterferenceBeforePartnerBidTest(const CChartContext& context);
    bool mInterferenceBeforeAtOneLevelTest(const CChartContext& context);
    bool mPartnerOneNotrumpTest(const CChartContext& context);
    bool mDistributionalNTResponseTest(const CChartContext& context);
    bool mInterferenceBeforeTwoSuitTest(const CChartContext& context);
    bool mTwoLevelNoJumpTest(const CChartContext& context);
    bool mTwoLevelMinorTest(const CChartContext& context);
    bool mNoInterferenceTest(const CChartContext& context);
    bool mNot1MFromPartnerTest(const CChartContext& context);
    bool mPartnerTwoLevelNoInterferenceTest(const CChartContext& context);

    TCall mSupportDouble(const CChartContext& context);
    TCall mAfterOneLevelBid2(const CChartContext& context);
    TCall mTwoClubsAfter(const CChartContext& context);
    TCall mInterferenceBeforeOneSuit(const CChartContext& context);
    TCall mStrongDistributionalNTResponse(const CChartContext& context);
    TCall mWeakDistributionalNTResponse(const CChartContext& context);
    TCall mTwoLevelMajor(const CChartContext& context);
    TCall mPartner2C(const CChartContext& context);
    TCall mPartner1MNoInterference(const CChartContext& context);
    TCall mPartnerTwoClubsNoInterference(const CChartContext& context);

private:
    // 15+ HCP or 16+ total points.
    bool mStrong() const { return m_hcp >= 15 || m_totalPoints >= 16; }
    // 2 for every suit of at most one card, 1 for every doubleton.
    int mShortnessCount() const;
    // The own length in a strain; none for notrump or no strain.
    int mLength(int strain) const { return strain < NOTRUMP ? m_suitLengths[strain] : 0; }
    // Stoppers in a strain: 0 for notrump or no strain.
    int mStoppersIn(int strain) const { return strain < NOTRUMP ? m_stoppers[strain] : 0; }
};
