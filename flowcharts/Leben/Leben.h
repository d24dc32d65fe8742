#pragma once

// Lebensohl, in its two families of auctions.
//
// After an opponent's bid over partner's 1NT the responder answers: a
// natural call, a penalty double, a cue bid of the overcaller's suit, a
// direct 3NT, or the 2NT relay to a forced 3C, after which he signs off in
// a suit, bids 3NT slowly or cue-bids slowly. The 1NT bidder then answers
// the relay, the cue bid, the double or the suit, and bids once more after
// the slow cue bid.
//
// After partner's take-out double of a weak two opened on the left (and
// passed on the right) the advancer shows a weak hand through the 2NT
// relay, values by a jump or a four-level bid, and game values by the cue
// bid; the doubler rebids after the relay or the cue bid, and the advancer
// bids once more.
//
// The chart takes over through the meaning codes 53 to 57, which only its
// own reading gives; the notrump responses and the answers to a take-out
// double run its tree and hand it the responder's first call to read.

#include "flowcharts/frame/Frame.h"

class CLebenSnapshot : public CSnapshotOf<CLebenSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Leben", "Lebensohl", 28000, 7000};

    // The suit word's value when no suit is known: no suit.
    static constexpr TStrain NO_SUIT = 5;

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call carried a Lebensohl code, late enough in the
    // auction for its family.
    bool mApplies(const CChartContext& context);
    // Finds the interference the auction answers and describes the suits
    // the interferer has shown.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The opponents' bid the Lebensohl auction answers (their call over
    // the 1NT); 0 when none is found.
    TCall m_InterferenceBid = 0;
    // The right-hand opponent's last call; Pass until two calls are made.
    TCall m_RightOpponentCall = PASS;
    // What the auction has shown of the player who made the interference;
    // everything open when none is found.
    CMeaning m_InterfererMeaning;
    // The suits he has shown four cards or more in.
    CFixedLenVecSuit4<bool> m_InterfererFourCardSuits{false};
    // Exactly one such suit, five cards or more.
    bool m_OneLongSuit = false;
    // The highest such suit; the strain of his bid when he showed none, and
    // NO_SUIT when no interference bid was found.
    TStrain m_InterfererSuit = NO_SUIT;
    // Exactly two such suits.
    bool m_TwoSuits = false;
    // Exactly one such suit, shown four cards long.
    bool m_OneFourCardSuit = false;

    // The interferer has shown four cards or more in the suit (false for
    // notrump and for no suit).
    bool mIsInterfererSuit(const TStrain& suit) const { return suit < NOTRUMP && m_InterfererFourCardSuits[suit]; }
    // The least length the interferer has shown in the suit.
    int mInterfererLength(const TSuit& suit) const { return m_InterfererMeaning.m_lengthRanges[suit].m_min; }
    bool mTexasTransfers() const { return m_ourProfile->m_conventions.mIsTexasTransfersOn(); }
};

class CLebenFlowchart : public CFlowchartOf<CLebenFlowchart, CLebenSnapshot> {
public:
    static const CTreeOf<CLebenFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Sets rhoBidDefeated.
    void mPrepareNodes(const CChartContext& context);

    // The trick count says that the right-hand opponent's last call goes
    // down: his bid, or a pass judged as clubs at the level of nothing.
    bool m_rhoBidDefeated = false;

    // The top of the tree: which of the seven auctions this is.
    bool mRootNodeTest(const CChartContext&);
    bool mcheck1NTRebidTest(const CChartContext&);
    bool mcheck1NTResponderRebidTest(const CChartContext&);
    bool mcheck1NTOpenerSecondRebidTest(const CChartContext&);
    bool mcheckWeakTwoResponderTest(const CChartContext&);
    bool mcheckWeakTwoOpenerRebidTest(const CChartContext&);
    bool mcheckWeakTwoResponderRebidTest(const CChartContext&);

    // The responder's first call over a two-level bid.
    bool m1NTResponseCheckTexasTest(const CChartContext&);
    bool m1NTResponseTest(const CChartContext&);
    bool m1NTResponseTwoLevelTest(const CChartContext&);
    bool m1NTResponseTwoLevelStrongTest(const CChartContext&);
    bool m1NTResponseTwoLevelStrong2Test(const CChartContext&);
    bool m1NTResponseTwoLevelStrong3Test(const CChartContext&);
    bool m1NTResponseTwoLevelStrongAfterSingleSuitTest(const CChartContext&);
    bool m1NTResponseTwoLevelStrongNoStopperTest(const CChartContext&);
    bool m1NTResponseTwoLevelStrong4Test(const CChartContext&);
    bool m1NTResponseTwoLevelStrong5Test(const CChartContext&);
    bool m1NTResponseTwoLevel2Test(const CChartContext&);
    bool m1NTResponseTwoLevel3Test(const CChartContext&);
    bool m1NTResponseTwoLevel4Test(const CChartContext&);
    bool m1NTResponseTwoLevel5Test(const CChartContext&);
    bool m1NTResponseTwoLevelInvitationalTest(const CChartContext&);
    bool m1NTResponseTwoLevelInvitationalSimpleTest(const CChartContext&);
    bool m1NTResponseTwoLevelInvitationalUnstoppedTest(const CChartContext&);
    bool m1NTResponseTwoLevelInvitationalTryPenaltyTest(const CChartContext&);
    bool m1NTResponseTwoLevelInvitationalTryDoubleTest(const CChartContext&);
    bool m1NTResponseTwoLevelWeakTest(const CChartContext&);
    bool m1NTResponseTwoLevelWeak2Test(const CChartContext&);
    TCall mbidTexas(const CChartContext&);
    TCall m1NTResponseBidThreeSuit(const CChartContext&);
    TCall mNTRaise(const CChartContext&);
    TCall m1NTResponseTwoLevelStrongMakeCueBid(const CChartContext&);
    TCall m1NTResponseHigherCueBid(const CChartContext&);
    TCall m1NTResponseCheapCueBid(const CChartContext&);
    TCall m1NTResponseTwoLevelWeakWithSuit(const CChartContext&);

    // The responder's first call over 2NT or a three-level bid.
    bool m1NTResponse2Test(const CChartContext&);
    bool m1NTResponseOver2NTTest(const CChartContext&);
    bool m1NTResponseOver2NTStrongTest(const CChartContext&);
    bool m1NTResponseOver2NTStrong2Test(const CChartContext&);
    bool m1NTResponseOver2NTStrong3Test(const CChartContext&);
    bool m1NTResponseOver2NT2Test(const CChartContext&);
    bool m1NTResponseOver2NT3Test(const CChartContext&);
    bool m1NTResponse3Test(const CChartContext&);
    bool m1NTResponseThreeLevelTest(const CChartContext&);
    bool m1NTResponseThreeLevelStrongTest(const CChartContext&);
    bool m1NTResponseThreeLevelStrong2Test(const CChartContext&);
    bool m1NTResponseThreeLevelStrong3Test(const CChartContext&);
    bool m1NTResponseThreeLevelStrong4Test(const CChartContext&);
    bool m1NTResponseThreeLevelStrong5Test(const CChartContext&);
    bool m1NTResponseThreeLevel2Test(const CChartContext&);
    bool m1NTResponseThreeLevel3Test(const CChartContext&);
    bool m1NTResponse4Test(const CChartContext&);
    bool m1NTResponseThreeLevelArtificialTest(const CChartContext&);
    bool m1NTResponseThreeLevelArtificial2Test(const CChartContext&);
    bool m1NTResponseThreeLevelArtificialStrongTest(const CChartContext&);
    bool m1NTResponseThreeLevelArtificialStrong2Test(const CChartContext&);
    bool m1NTResponseThreeLevelArtificialStrong3Test(const CChartContext&);
    TCall m1NTResponseOver2NTStrongWithSuit(const CChartContext&);
    TCall m1NTResponseBidMajorGame(const CChartContext&);

    // The 1NT bidder's rebid.
    bool m1NTOpenersRebidTest(const CChartContext&);
    bool m1NTOpenersRebidTwoLevelTest(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel2Test(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel3Test(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel4Test(const CChartContext&);
    bool m1NTOpenersRebidTwoLevelPartnerDoubleTest(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel5Test(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel6Test(const CChartContext&);
    bool m1NTOpenersRebidTwoLevel7Test(const CChartContext&);
    bool m1NTOpenersRebid2Test(const CChartContext&);
    bool m1NTOpenersRebidAfter2NTTest(const CChartContext&);
    bool m1NTOpenersRebidAfter2NT2Test(const CChartContext&);
    bool m1NTOpenersRebidAfter2NT3Test(const CChartContext&);
    bool m1NTOpenersRebid3Test(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelPassOr3C(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelPartner3NT(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelPartnerCueBid(const CChartContext&);
    TCall m1NTOpenersRebidAfterSingleSuitedDouble(const CChartContext&);
    TCall m1NTOpenersRebidAfterTwoSuitedDouble(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelAfterCheapCueBid(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelAfterHigherCueBid(const CChartContext&);
    TCall m1NTOpenersRebidTwoLevelAfterThreeSuit(const CChartContext&);
    TCall m1NTOpenersRebidAfterThreeLevelDouble(const CChartContext&);

    // The responder's rebid after the forced 3C, and the 1NT bidder's
    // second rebid.
    bool m1NTRespondersRebidTest(const CChartContext&);
    bool m1NTRespondersRebid2Test(const CChartContext&);
    bool m1NTRespondersRebid3Test(const CChartContext&);
    TCall m1NTRespondersRebidWithInterference(const CChartContext&);
    TCall m1NTRespondersRebidStrong(const CChartContext&);
    TCall m1NTRespondersRebidInvitational(const CChartContext&);
    TCall m1NTRespondersRebidWeak(const CChartContext&);
    TCall m1NTOpenersSecondRebid(const CChartContext&);

    // After a take-out double of a weak two: the advancer, the doubler, the
    // advancer again.
    bool mweakTwoResponderTest(const CChartContext&);
    bool mweakTwoResponderHigherTest(const CChartContext&);
    bool mweakTwoResponderHigher2Test(const CChartContext&);
    bool mweakTwoResponderHigher3Test(const CChartContext&);
    bool mweakTwoResponderHigher4Test(const CChartContext&);
    bool mweakTwoResponderLowerTest(const CChartContext&);
    bool mweakTwoResponderLower2Test(const CChartContext&);
    bool mweakTwoResponderLower3Test(const CChartContext&);
    bool mweakTwoOpenersRebidTest(const CChartContext&);
    bool mweakTwoOpenersRebid2NTTest(const CChartContext&);
    bool mweakTwoOpenersRebid2Test(const CChartContext&);
    bool mweakTwoResponderRebidTest(const CChartContext&);
    bool mweakTwoResponderRebid2NTTest(const CChartContext&);
    bool mweakTwoResponderRebid2NT_3CTest(const CChartContext&);
    bool mweakTwoResponderRebid2Test(const CChartContext&);
    bool mweakTwoResponderRebidCueBidTest(const CChartContext&);
    TCall mweakTwoResponderHigherCheapest(const CChartContext&);
    TCall mweakTwoResponderHigherJump(const CChartContext&);
    TCall mweakTwoResponderHigher5(const CChartContext&);
    TCall mweakTwoResponderLowerCheapest(const CChartContext&);
    TCall mweakTwoResponderLower4(const CChartContext&);
    TCall mweakTwoOpenersRebid2NTStrong(const CChartContext&);
    TCall mweakTwoOpenersRebid2NTPassOr3C(const CChartContext&);
    TCall mweakTwoOpenersRebidCueBid(const CChartContext&);
    TCall mweakTwoResponderRebid2NT_3C_Overcall(const CChartContext&);
    TCall mweakTwoResponderRebid2NT_3C_2(const CChartContext&);
    TCall mweakTwoResponderRebid2NTStrong(const CChartContext&);
    TCall mweakTwoResponderRebidCueBid2(const CChartContext&);

    // The named tests and endings the branches share.
    //
    // A stopper: the ace with another card, the king twice guarded, the
    // queen three times or the jack four times (a bare ace is no stopper).
    bool mStopper(const TSuit& suit) const;
    // A suit to bid: six cards where the interferer has shown at most four,
    // or five where he has shown at most three.
    bool mGoodSuit(const TSuit& suit) const;
    // Game values: 25 HCP together, or 26 points with a good major.
    bool mGameTest() const;
    // The same at the three level: the good major must still be biddable
    // below 3NT.
    bool mThreeLevelGameTest() const;
    // Each major four long or shown by the interferer, each minor three
    // long or shown by him.
    bool mCoverTest() const;
    // The interferer showed both minors and neither major (an unusual 2NT).
    bool mMinorsOnlyShape() const;
    // The notrump level for the HCP together: 3 up to 30, 4 for 31-32, 6
    // for 33-34, 5 (asking for seven) for 35-36, 7 from 37.
    int mNotrumpLadder() const;
    // The first major (hearts first) with eight cards together still
    // biddable at the four level: its cheapest bid; Pass when none.
    TCall mMajorFit() const;
    // A bid on the right: doubled when it is notrump or goes down, else
    // passed.
    TCall mOverRhoEnding() const;
    // The trick count of rhoBidDefeated, with `extra` more trumps of the
    // own: does the right-hand opponent's last call go down?
    bool mRhoGoesDown(int extra) const;
    // The 1NT bidder escapes to the four level when the interferer's long
    // suit is not stopped.
    TCall mFourLevelEscape() const;
    // Partner's call is a cue bid in the suit at its cheapest level: the two
    // level above the strain of their bid, the three level below it.
    bool mPartnerCueBidsAtCheapest(const TSuit& suit) const;
    // The suits in turn from `start`, wrapping from spades to clubs: the
    // interferer suit met after `skip` others; NO_SUIT when there are fewer.
    TSuit mFirstInterfererSuitFrom(const TStrain& start, int skip) const;
    // The right-hand opponent made a bid (1C or higher).
    bool mRhoBid() const;
    // The cheapest legal bid in the strain.
    TCall mLowest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }
    // The suit of a doubled weak two; NO_SUIT when the call is no bid.
    TStrain mOpenedSuit(const TCall& opening) const { return IsBid(opening) ? opening & 15 : NO_SUIT; }
};
