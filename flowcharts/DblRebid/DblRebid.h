#pragma once

// The rebid of a player whose last call was a take-out double: what each of
// the doubler's next calls shows, and the tree that chooses it. After a
// direct double of a one-suited opponent the tree answers partner's
// systematic answers (the penalty pass, the invitational jump, the cue bid)
// and otherwise rebids freely by strength; a double in the pass-out seat, or
// of opponents who showed two suits, goes to the general rebids. Auctions
// that have become constructive, or a contest at game level, are the
// constructive chart's; a forcing answer passed round to the doubler is the
// forcing-bid chart's.

#include "flowcharts/frame/Frame.h"

class CDblRebidSnapshot : public CSnapshotOf<CDblRebidSnapshot> {
public:
    static constexpr TChartIdentity kChart{"DblRebid", "Rebidding After a Take-Out Double", 31000, 15000};

    using CSnapshotOf::CSnapshotOf;

    // The strain of the bid the double was made over (an opponents' suit in
    // place of notrump when they have shown one; 4 for notrump, 5 none).
    TStrain m_doubledStrain = 5;
    // The opponents showed at most one suit before the double.
    bool m_opponentsOneSuit = true;

    // The big hand of the free rebids after a direct double.
    static constexpr int kBigHandPoints = 18;
    static constexpr int kBigHandHcp = 17;

    // The seat's own last call was a take-out double.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

protected:
    const CConventionSettings& mOurs() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirs() const { return m_theirProfile->m_conventions; }
    // The bid the double was made over: the right-hand opponent's before
    // it, or in the pass-out seat the left-hand opponent's before that.
    TCall mDoubledBid() const;
    // Partner's answer jumped one level over the doubled bid.
    bool mPartnerJumped() const;
    // 3 when the doubled bid was their weak two or higher, else 0: the
    // points a raise of partner may have fewer.
    int mWeakTwoAllowance() const;
    TCall mLowestNotrump() const { return m_lowestLegalBids[NOTRUMP]; }

private:
    // The rebids after a direct double of a one-suited bid; false when the
    // call goes on to the constructive reading.
    bool mInterpretDirect(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterInvitationalNotrump(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterInvitationalSuit(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterPenaltyPass(CEngineCallInfo& result, const TCall& call);
    bool mInterpretAfterCueBid(CEngineCallInfo& result, const TCall& call);
    void mCueBidOrNewSuit(CEngineCallInfo& result, CMeaningBuilder meaning, const TCall& call, int length);
    void mInterpretFree(CEngineCallInfo& result, const TCall& call);
    // Partner has shown nothing.
    void mInterpretAfterNothing(CEngineCallInfo& result, const TCall& call);
};

class CDblRebidFlowchart : public CFlowchartOf<CDblRebidFlowchart, CDblRebidSnapshot> {
public:
    static const CTreeOf<CDblRebidFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The call the judge chose in "VOXA1", 133 when none was judged.
    TCall m_judgedCall = NO_CALL;
    void mPrepareNodes(const CChartContext& context);

    // The root and the general rebids.
    bool mRootNodeTest(const CChartContext&);
    bool moldRootTest(const CChartContext&);
    bool mForcingRedirectTest(const CChartContext&);
    bool mNonForcingTest(const CChartContext&);
    bool mDblRebid0Test(const CChartContext&);
    bool mDblRebid1Test(const CChartContext&);
    bool mDblRebid2Test(const CChartContext&);
    bool mNoTrump1Test(const CChartContext&);
    bool mDblRebid3Test(const CChartContext&);
    bool mOrvik19OrMore2Test(const CChartContext&);
    bool mOrvik19OrMore3Test(const CChartContext&);
    bool mOrvik19OrMore4Test(const CChartContext&);
    bool mOrvik19OrMore5Test(const CChartContext&);
    bool mCheckOurContractTest(const CChartContext&);
    bool mVOXA1Test(const CChartContext&);
    TCall mRedoubled(const CChartContext&);
    TCall mMajorFit(const CChartContext&);
    TCall mNoTrumpBalancing(const CChartContext&);
    TCall mNoTrump2(const CChartContext&);
    TCall mOrvikBidFiveCardSuit(const CChartContext&);
    TCall mOrvik19OrMoreMinorFit(const CChartContext&);
    TCall mVOXA2(const CChartContext&);
    TCall mTryNewSuitInCompetition(const CChartContext&);

    // After a direct double: partner's systematic answers.
    bool mOrvikRootTest(const CChartContext&);
    bool mOrvikRoot2Test(const CChartContext&);
    bool mOrvikRoot3Test(const CChartContext&);
    bool mOrvikSystematicTest(const CChartContext&);
    bool mOrvikSystematic2Test(const CChartContext&);
    bool mOrvikInvitationalJumpTest(const CChartContext&);
    bool mOrvikInvitationalSuitTest(const CChartContext&);
    bool mOrvikInvitationalSuit2Test(const CChartContext&);
    bool mOrvikInvitationalSuit3Test(const CChartContext&);
    bool mOrvikInvitationalSuit3bTest(const CChartContext&);
    bool mOrvikInvitationalSuit3cTest(const CChartContext&);
    bool mOrvikInvitationalSuit4Test(const CChartContext&);
    bool mOrvikPartnerCueBidTest(const CChartContext&);
    bool mOrvikPartnerCueBid2Test(const CChartContext&);
    bool mOrvikPartnerCueBid3Test(const CChartContext&);
    bool mOrvikPartnerCueBid4Test(const CChartContext&);
    TCall mOrvikPenaltyPass(const CChartContext&);
    TCall mOrvikInvitationalNT(const CChartContext&);
    TCall mOrvikInvitationalSuitMajorFit(const CChartContext&);
    TCall mOrvikInvitationalNoFit(const CChartContext&);
    TCall mOrvikInvitationalSuitCueBid(const CChartContext&);
    TCall mOrvikInvitationalSuitMinorFit(const CChartContext&);
    TCall mOrvikInvitationalSuit5(const CChartContext&);
    TCall mOrvikPartnerCueBidFourCardMajor(const CChartContext&);
    TCall mOrvikPartnerCueBidFiveCardMinor(const CChartContext&);
    TCall mOrvikCheapestNTBid(const CChartContext&);
    TCall mOrvikPartnerCueBid5(const CChartContext&);

    // After a direct double: the free rebids.
    bool mOrvik2Test(const CChartContext&);
    bool mOrvik3Test(const CChartContext&);
    bool mOrvikBigHandTest(const CChartContext&);
    bool mOrvikBigHand2Test(const CChartContext&);
    bool mOrvik4Test(const CChartContext&);
    bool mOrvik5Test(const CChartContext&);
    bool mOrvikInterferenceTest(const CChartContext&);
    TCall mOrvikBigHandMajorFit(const CChartContext&);
    TCall mOrvikBigHandNT(const CChartContext&);
    TCall mOrvikBigHand3(const CChartContext&);
    TCall mOrvikInterferenceFit(const CChartContext&);
    TCall mOrvikInterference2(const CChartContext&);
    TCall mOrvik6(const CChartContext&);

private:
    TCall mCheapest(TStrain strain) const { return m_lowestLegalBids[strain]; }
    // The cheapest bid in the strain exists and is below the limit.
    bool mCheapestBelow(TStrain strain, TCall limit) const
    {
        const TCall bid = mCheapest(strain);
        return IsBid(bid) && bid < limit;
    }
    bool mCheapestAtMost(TStrain strain, TCall limit) const
    {
        const TCall bid = mCheapest(strain);
        return IsBid(bid) && bid <= limit;
    }
    bool mUnbidWith(TSuit suit, int length) const { return m_unbidSuits[suit] && m_suitLengths[suit] >= length; }
    // Every suit the opponents have shown is held at least that well.
    bool mOpponentsSuitsStopped(int grade) const;
    // The first suit of the list, in order, free of the opponents with that
    // length and its cheapest bid below 3NT; 5 when none is.
    TStrain mFirstFreeSuit(std::initializer_list<TSuit> suits, int length) const;
    // The cheapest bid in the longest suit among the unbid ones (the
    // hand's longest when none is unbid); ties go to the lower suit.
    TCall mLongestUnbidSuitBid() const;
    // Notrump by the HCP: the least HCP for 3NT, 2NT and 1NT, in that order;
    // a level no longer legal passes.
    TCall mNotrumpByHcp(int for3NT, int for2NT, int for1NT) const;
};
