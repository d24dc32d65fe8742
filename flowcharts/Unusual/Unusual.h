#pragma once

// The auctions after a two-suited overcall: the unusual notrump (the two
// lowest unbid suits) and the Michaels cue-bid (both majors over a minor,
// the other major and a minor over a major). The chart serves the
// overcaller's partner, who chooses between the two suits, raises to game or
// asks for the unnamed minor, and the overcaller himself on the next round,
// who shows a weak hand by passing or a strong one by bidding on.

#include "flowcharts/frame/Frame.h"

#include <vector>

class CUnusualSnapshot : public CSnapshotOf<CUnusualSnapshot> {
public:
    static constexpr TChartIdentity kChart{
        "Unusual", "Responding to, and Rebidding after, a Two-Suited Bid", 15000, 9000};

    using CSnapshotOf::CSnapshotOf;

    // The partnership plays the unusual notrump or Michaels, and partner's
    // last call or this seat's own was one of them.
    bool mApplies(const CChartContext& context);
    // The opening strain and the two suits the overcall showed.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The second suit of a Michaels cue-bid over a major: a minor not named.
    static constexpr TSuit UNNAMED_MINOR = 5;

    TStrain m_openingStrain = 0;
    TSuit m_firstShownSuit = 0;
    TSuit m_secondShownSuit = 0;

protected:
    TCall mLowest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }

private:
    // The four families of calls: after partner's unusual notrump, after
    // the own, after partner's Michaels, after the own.
    // These four add in `more` the further hand types the tree bids the
    // same call with (the strong two-suiter where the reading is weak).
    void mInterpretUnusualResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                   std::vector<CMeaning>& more);
    void mAddGameOnHighCards(CEngineCallInfo& result, const TCall& call) const;
    void mInterpretUnusualRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                std::vector<CMeaning>& more);
    void mInterpretMichaelsResponse(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                    std::vector<CMeaning>& more);
    void mInterpretMichaelsRebid(CMeaning& meaning, CEngineCallInfo& result, const TCall& call,
                                 std::vector<CMeaning>& more);
};

class CUnusualFlowchart : public CFlowchartOf<CUnusualFlowchart, CUnusualSnapshot> {
public:
    static const CTreeOf<CUnusualFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mMichaelsTest(const CChartContext& context);
    bool mMichaelsResponseTest(const CChartContext& context);
    bool mMichaelsRespIntTest(const CChartContext& context);
    bool mMichaelsRespNoIntTest(const CChartContext& context);
    bool mMichaelsRebidTest(const CChartContext& context);
    bool mMichaelsRebidIntTest(const CChartContext& context);
    bool mMichaelsRebidNoIntTest(const CChartContext& context);
    bool mUnusualTest(const CChartContext& context);
    bool mUnusualResponseTest(const CChartContext& context);
    bool mUnusualResponseInterferenceTest(const CChartContext& context);
    bool mUnusualResponseNoInterferenceTest(const CChartContext& context);
    bool mUnusualRebidTest(const CChartContext& context);
    bool mRebidWeakTest(const CChartContext& context);
    bool mRebidStrongTest(const CChartContext& context);

    TCall mMichaelsRespIntMajorFit(const CChartContext& context);
    TCall mMichaelsRespIntNoMajorFit(const CChartContext& context);
    TCall mMichaelsNoIntFit(const CChartContext& context);
    TCall mMichaelsNoIntNoFit(const CChartContext& context);
    TCall mMichaelsRebidWeakInt(const CChartContext& context);
    TCall mMichaelsRebidStrongInt(const CChartContext& context);
    TCall mMichaelsRebidWeakNoInt(const CChartContext& context);
    TCall mMichaelsRebidStrongNoInt(const CChartContext& context);
    TCall mUnusualFit(const CChartContext& context);
    TCall mUnusualNoFit(const CChartContext& context);
    TCall mRebidWeakInterference(const CChartContext& context);
    TCall mRebidWeakNoInt(const CChartContext& context);
    TCall mRebidStrongInterference(const CChartContext& context);
    TCall mRebidStrongNoInterference(const CChartContext& context);

private:
    // The better of the two shown suits to play in: the only named one
    // beside an unnamed minor, else the longer, then the one with more HCP.
    TSuit mPick() const;
    // The other of the two shown suits.
    TSuit mOther(const TSuit& suit) const;
    // The bid is still legal.
    bool mLegal(const TCall& bid) const;
    // A suit where partner showed five and this hand holds three.
    bool mHasFitWithPartner(const TSuit& from, const TSuit& to) const;
    // Partner's shown minimum length in the suit.
    int mPartnerLength(const TSuit& suit) const { return m_partnerShownLengths[suit].m_min; }
    // The strong overcaller's bid after partner's pass: his long suit, or a
    // double of the opponents' contract with the quick tricks for it.
    TCall mStrongRebidAfterPass() const;
};
