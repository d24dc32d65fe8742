#pragma once

// The chart that responds when partner's last call is a notrump bid that
// starts the side's bidding: a 1NT, 2NT or 3NT opening, a 1NT or 2NT
// overcall of the opponents' opening (direct or balancing), and two rebids
// read like a notrump opening (Precision 1C-1D-1NT or -2NT, and 2C-2D-2NT
// after a strong 2C).
//
// The tree first sorts out partner's call. After a 2NT overcall it competes
// against a bid or a double on the right, or uses transfers, Stayman and
// the notrump raises. After a 2NT opening it does the same with its own
// tests; after 3NT it bids a long major or raises. After 1NT it answers a
// double (with the runout agreed against a natural double), a bid on the
// right (Lebensohl when agreed, otherwise penalty doubles and natural bids),
// or, undisturbed, goes through Texas, Jacoby, the weak, invitational and
// game-going hands with Stayman, minor-suit Stayman and the minor-suit
// transfers. Notrump raises past game are judged on two trial situations,
// partner held to the lower and to the upper half of his range.
//
// The interpretation reads every response in the same auctions: transfers,
// Stayman, the relays, the runouts after a double, the competitive calls
// and the natural bids with the points they promise opposite partner's
// shown range. Lebensohl's auctions are read by the Lebensohl chart.

#include "flowcharts/frame/Frame.h"

class CRespNTSnapshot : public CSnapshotOf<CRespNTSnapshot> {
public:
    static constexpr TChartIdentity kChart{"RespNT", "Responding to an Opening No Trump Bid", 27000, 6000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call is a notrump bid of the kinds above.
    bool mApplies(const CChartContext& context);
    // Sets partnerBalanced1NT.
    void mPrepare(const CChartContext& context);
    // What the responder's call shows.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The chart word: the right-hand opponent opened, then the responder and
    // the left-hand opponent passed (so partner's call was made in the
    // balancing seat).
    bool m_partnerBalanced1NT = false;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirSystem() const { return m_theirProfile->m_conventions; }
    // Notrump systems are on: partner's call was the opening bid, or the
    // partnership plays them after a 1NT overcall too.
    bool mSystemsOn() const;
    // Either form of minor-suit transfers.
    bool mMinorSuitTransfers() const;
    // Stayman or extended Stayman.
    bool mStayman() const;
    // The opponents bid or doubled before partner's 2NT (passes do not
    // count): without that the 2NT is an opening or read as one, and the
    // responses to it count the responder's own HCP.
    bool mInterferenceBefore2NT() const;
    // Partner's notrump was no opening but came over an opening bid of 1H
    // or higher.
    bool mOverAnOpeningOfOneHeartOrMore() const;

private:
    // The rules read before anything else, whatever partner's notrump call.
    bool mInterpretFirstRules(CEngineCallInfo& result, const TCall& call);
    void mInterpretAfter1NT(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    // After a double of partner's 1NT; false for the calls it leaves to the
    // undisturbed rules.
    bool mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call);
    // After a bid over partner's 1NT; false for the calls it leaves to the
    // undisturbed rules.
    bool mInterpretAfterOvercall(CEngineCallInfo& result, const TCall& call);
    // Forum D's Stayman and diamond transfer after partner's 1NT overcall;
    // false for the calls it leaves to the next rules.
    bool mInterpretForumDAfterOvercall(CEngineCallInfo& result, const TCall& call);
    void mInterpret1NTUndisturbed(CEngineCallInfo& result, const TCall& call);
    void mInterpretAfter2NT(CEngineCallInfo& result, const TCall& call);
    void mInterpret2NTWithInterference(CEngineCallInfo& result, const TCall& call);
    void mInterpret2NTWithoutInterference(CEngineCallInfo& result, const TCall& call);
    void mInterpret2NTOpeningUndisturbed(CEngineCallInfo& result, const TCall& call);
    void mInterpretAfter3NT(CEngineCallInfo& result, const TCall& call);
    // A Texas transfer: the next suit six long, game values counted from
    // `base` HCP for the partnership.
    void mSetTexas(CEngineCallInfo& result, const TCall& call, int base);
    void mAddShapelyStayman(CEngineCallInfo& result, const CMeaning& stayman) const;
};

class CRespNTFlowchart : public CFlowchartOf<CRespNTFlowchart, CRespNTSnapshot> {
public:
    static const CTreeOf<CRespNTFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Sets judgedCall to no call.
    void mPrepareNodes(const CChartContext& context);

    // The node word: the simulation's answer to the overcall judgement after
    // a bid over partner's 2NT overcall, kept for the leaf that passes or
    // bids game, 133 when not judged.
    TCall m_judgedCall = NO_CALL;

    // Decision nodes: the root and partner's 2NT overcall.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheck2NTOvercallTest(const CChartContext& context);
    bool mOvercall2NTCheckDoubleTest(const CChartContext& context);
    bool mOvercall2NTCheckOvercallTest(const CChartContext& context);
    bool mOvercall2NTCheckTexasTest(const CChartContext& context);
    bool mOvercall2NTOvercall1Test(const CChartContext& context);
    bool mOvercall2NTOvercall2Test(const CChartContext& context);
    bool mOvercall2NTOvercall3Point5Test(const CChartContext& context);
    bool mOvercall2NTOvercall4Test(const CChartContext& context);
    bool mOvercall2NTDbl1Test(const CChartContext& context);
    bool mOvercall2NTDbl2Test(const CChartContext& context);
    bool mOvercall2NTCheckJacobyTest(const CChartContext& context);
    bool mOvercall2NTJacobyMajorTest(const CChartContext& context);
    bool mOvercall2NTCheckMinorSignoffTest(const CChartContext& context);
    bool mOvercall2NTJacobyPassTest(const CChartContext& context);
    bool mOvercall2NTJacobyStaymanTest(const CChartContext& context);
    bool mOvercall2NTCheckMinorSuitStaymanTest(const CChartContext& context);
    bool mOvercall2NT1Test(const CChartContext& context);
    bool mOvercall2NT2Test(const CChartContext& context);
    bool mOvercall2NT3Test(const CChartContext& context);
    bool mOvercall2NTStaymanTest(const CChartContext& context);
    bool mResponse2Test(const CChartContext& context);
    bool mResponse3Test(const CChartContext& context);
    bool mCheckGamblingTest(const CChartContext& context);

    // Decision nodes: partner's 1NT up to the invitational hands.
    bool m1NT1Test(const CChartContext& context);
    bool m1NT2Test(const CChartContext& context);
    bool m1NTCheckStrong3Test(const CChartContext& context);
    bool m1NTCheckTexasTest(const CChartContext& context);
    bool m1NTCheckJacobyTest(const CChartContext& context);
    bool m1NTPass1Test(const CChartContext& context);
    bool m1NTPass2Test(const CChartContext& context);
    bool m1NTPass3Test(const CChartContext& context);
    bool m1NTPassCheckMinorSuitStaymanTest(const CChartContext& context);
    bool mOrvik1NTPass4Test(const CChartContext& context);
    bool mOrvik1NTPass4BTest(const CChartContext& context);
    bool m1NTPass4Test(const CChartContext& context);
    bool m1NTInvite1Test(const CChartContext& context);
    bool m1NTInvite2Test(const CChartContext& context);
    bool m1NTInviteCheckMinorSuitStaymanTest(const CChartContext& context);
    bool mOrvik1NTInviteCheckFourSuitTest(const CChartContext& context);

    // Decision nodes: the game-going hands after 1NT.
    bool m1NTGame1Test(const CChartContext& context);
    bool m1NTGame2Test(const CChartContext& context);
    bool m1NTGame3Test(const CChartContext& context);
    bool m1NTGame4Test(const CChartContext& context);
    bool m1NTGameCheckMinorSuitStaymanTest(const CChartContext& context);
    bool mOrvik1NTGame5Test(const CChartContext& context);
    bool mOrvik1NTGame5AgainTest(const CChartContext& context);
    bool m1NTGame5Test(const CChartContext& context);
    bool m1NTGame6Test(const CChartContext& context);
    bool m1NTGame7Test(const CChartContext& context);
    bool mOrvik1NT2NTCheckTest(const CChartContext& context);

    // Decision nodes: partner's 2NT opening and 3NT.
    bool m2NTCheckDoubleTest(const CChartContext& context);
    bool m2NTCheckOvercallTest(const CChartContext& context);
    bool m2NTCheckTexasTest(const CChartContext& context);
    bool m2NTOvercall1Test(const CChartContext& context);
    bool m2NTOvercall2Test(const CChartContext& context);
    bool m2NTOvercall4Test(const CChartContext& context);
    bool m2NTOvercall3Point5Test(const CChartContext& context);
    bool m2NTDbl1Test(const CChartContext& context);
    bool m2NTDbl2Test(const CChartContext& context);
    bool m2NTCheckJacobyTest(const CChartContext& context);
    bool m2NTJacobyMajorTest(const CChartContext& context);
    bool m2NTCheckMinorSignoffTest(const CChartContext& context);
    bool m2NTJacobyPassTest(const CChartContext& context);
    bool m2NTJacobyStaymanTest(const CChartContext& context);
    bool m2NTJacobyCheckMinorSuitStaymanTest(const CChartContext& context);
    bool m2NTCheckPuppetTest(const CChartContext& context);
    bool m2NT1Test(const CChartContext& context);
    bool m2NT2Test(const CChartContext& context);
    bool m2NT3Test(const CChartContext& context);
    bool m2NTStaymanTest(const CChartContext& context);
    bool m3NT1Test(const CChartContext& context);

    // Decision nodes: a bid or a double over partner's 1NT.
    bool m1NTOvercall1Test(const CChartContext& context);
    bool mOld1NTOvercall1Test(const CChartContext& context);
    bool m1NTOvercallCheckTexasTest(const CChartContext& context);
    bool m1NTOvercall2Test(const CChartContext& context);
    bool m1NTOvercall3ATest(const CChartContext& context);
    bool m1NTOvercall4Test(const CChartContext& context);
    bool m1NTDbl1OldTest(const CChartContext& context);
    bool m1NTDblCheckTexasTest(const CChartContext& context);
    bool m1NTDbl2Test(const CChartContext& context);
    bool m1NTDbl3Test(const CChartContext& context);
    bool m1NTDbl4Test(const CChartContext& context);
    bool m1NTDbl1Test(const CChartContext& context);
    bool mOrvik1NTDbl2Test(const CChartContext& context);
    bool mOrvik1NTDbl3Test(const CChartContext& context);
    bool mOrvik1NTDbl4Test(const CChartContext& context);
    bool m1NTDblSystemsTest(const CChartContext& context);
    bool m1NTDblSystemsCheckHelvicTest(const CChartContext& context);
    bool m1NTDblSystemsCheckDONTTest(const CChartContext& context);
    bool m1NTDblSystemsCheckExitTransfersTest(const CChartContext& context);

    // Leaves that compute their call.
    TCall mOvercall2NTOvercall3A(const CChartContext& context);
    TCall mMakeCuebid(const CChartContext& context);
    TCall mOvercall2NTOvercall5(const CChartContext& context);
    TCall mOvercall2NTDblBid(const CChartContext& context);
    TCall mOvercall2NTJacoby(const CChartContext& context);
    TCall mOvercall2NTMajor(const CChartContext& context);
    TCall mGambling3NT(const CChartContext& context);
    TCall m1NTBidStrong3(const CChartContext& context);
    TCall mBidTexas(const CChartContext& context);
    TCall m1NTJacoby(const CChartContext& context);
    TCall m1NTPass5(const CChartContext& context);
    TCall mNTRaise(const CChartContext& context);
    TCall m1NT4Major(const CChartContext& context);
    TCall m1NT3Major(const CChartContext& context);
    TCall m1NT3Minor(const CChartContext& context);
    TCall mOrvik1NTFourSuit(const CChartContext& context);
    TCall mBidStayman(const CChartContext& context);
    TCall m2NTOvercall3A(const CChartContext& context);
    TCall m2NTOvercall5(const CChartContext& context);
    TCall m2NTDblBid(const CChartContext& context);
    TCall m2NTJacoby(const CChartContext& context);
    TCall m2NTMajor(const CChartContext& context);
    TCall m3NTMajor(const CChartContext& context);
    TCall m1NTOvercall3B(const CChartContext& context);
    TCall m1NTOvercall3(const CChartContext& context);
    TCall m3Level(const CChartContext& context);
    TCall m3LevelAllow5(const CChartContext& context);
    TCall m1NTOvercall5(const CChartContext& context);
    TCall m1NTDblBid(const CChartContext& context);
    TCall mOrvik1NTDblJacoby(const CChartContext& context);
    TCall mOrvik1NTDbl5(const CChartContext& context);
    TCall m1NTDblHelvic(const CChartContext& context);
    TCall m1NTDblDONT(const CChartContext& context);
    TCall m1NTDblExitTransfers(const CChartContext& context);

    // The count of the high cards that the Jacoby decisions use: HCP with
    // the minors valued for a suit contract (a void +3, a singleton ace,
    // king or queen -1, a singleton jack 0, a small singleton +2, and -1 for
    // each honour of a doubleton).
    int mAdjustedCount() const;

private:
    int mPP() const { return m_partnershipPoints.m_min; }
    int mPH() const { return m_partnershipHcp.m_min; }
    int mHearts() const { return m_suitLengths[HEARTS]; }
    int mSpades() const { return m_suitLengths[SPADES]; }
    int mClubs() const { return m_suitLengths[CLUBS]; }
    int mDiamonds() const { return m_suitLengths[DIAMONDS]; }

    // A major of n or more cards with the other major as long or at most
    // three cards: the shape for a transfer.
    bool mMajorTest(int n) const;
    // Texas on, and a major of seven with no more than a game, or of six
    // (the major test) with game values and no slam interest.
    bool mTexasTest() const;
    // Stayman or extended Stayman, and a four-card major (La Majeure not
    // with a 4-3-3-3 hand).
    bool mStaymanTest() const;
    // The same with a four-card major nobody has bid.
    bool mUnbidMajorStaymanTest() const;
    // The same with Puppet Stayman too (over a 2NT opening).
    bool mFourCardMajorStaymanTest() const;
    // The Jacoby transfer over 1NT, and the extended-Stayman hands that
    // transfer too.
    bool mJacobyTest() const;
    bool mGarbageStaymanTest() const;
    // Both minors with a short suit, for minor-suit Stayman; the weak form
    // needs five-five unless partner may hold 25 for the partnership.
    bool mMinorStaymanTest(bool weak) const;
    // Minor-suit Stayman over 2NT: both minors four long, a singleton or
    // void and slam values.
    bool mSlamMinorsOver2NTTest() const;
    // A minor of seven, or of six with a singleton or void.
    bool mLongMinorTest() const;
    // The opponents' bid doubled for penalty: tricks counted by level,
    // partnership HCP and the length in their suit.
    bool mPenaltyDoubleTest() const;
    // A new suit to bid at the three level over the bid on the right.
    bool mNewSuitTest() const;
    // Texas after a double of partner's 1NT.
    bool mTexasAfterDoubleTest() const;
    // Partner's 2NT raised to 3NT, judged on this situation; without a
    // judgement by 24 HCP together, or, opposite a 2NT opening, by the 3
    // HCP from which the responses to it start.
    bool mGameJudgement(const CChartContext& context, bool ownHcp);
    // The bid at the level in the longest suit of five or more cards when
    // it is legal; otherwise, from spades down while the bid at the level
    // stays legal, in the first suit of five or more. No call when none.
    TCall mFiveCardSuitAt(int level) const;
    // Suits of four cards or more.
    int mFourCardSuits() const;
    // The side has enough between them to stay in a doubled 1NT.
    bool mStrongEnoughToSitForTheDouble() const;
};
