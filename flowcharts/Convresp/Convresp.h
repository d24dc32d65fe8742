#pragma once

// The chart of the auctions that follow a conventional call: the answer to
// partner's conventional call (Stayman, a transfer, an ace or keycard ask,
// Drury, Flannery, a defence to 1NT and many more) and the conventional
// bidder's rebid after that answer.
//
// The tree starts with a chain of 42 nodes, one per convention, each asking
// whether partner's last call was that convention; the first that says yes
// leads into the convention's subtree, and what no node claims goes on to
// the continuation chart Convres2. The interpretation reads partner's last
// meaning code and hands the call to that convention's family of rules.
//
// The families: Stayman and its relatives (Smolen, minor-suit and Puppet
// Stayman), the transfers (Jacoby, Texas, minor-suit and relay transfers),
// the slam asks (keycard and plain Blackwood with DOPI, king asks, Gerber,
// the grand slam force, control showing and control asks, Mathe, the
// Bergen and queen asks), the conventional openings and passed-hand asks
// (Flannery, Drury, Gambling 3NT, Mini Roman, Forum D two-suiters, the
// two-spade relay), the constructive asks (checkback, new minor forcing,
// Crowhurst, fourth suit forcing, game tries, Eastern and Western cue
// bids, the limit-raise cue bid, Truscott, Sandwich), the defences to 1NT
// (Landy, DONT, Astro, Brozel, Hello, Robinson) and to Flannery, and the
// runouts from a doubled 1NT.
//
// Notation in the comments: N is the low end of our 1NT range; P and PH
// the low ends of partner's shown points and HCP, O and OH those of the
// seat's own; TP and HCP in the tree are the low ends of the partnership's
// combined points and HCP unless a comment says otherwise.

#include "flowcharts/Convres2/Convres2.h"
#include "flowcharts/OpenRbd/OpenRbd.h"
#include "flowcharts/frame/Frame.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

#include <initializer_list>

// The charts this one hands on to: Convres2 takes what the dispatch chain
// leaves, and the opener's-rebid chart the Drury answers after a call on
// the right. (Slam, which takes the minor-suit Stayman slam hands, the
// new suits after the limit-raise cue bid and the slam bids the readings do
// not cover, is flowcharts/Slam; Forced, which reads the fourth-suit
// bidder's game-forcing rebids, flowcharts/Forced.)
using CConvrespConvres2Flowchart = CConvres2Flowchart;
using CConvrespOpenRbdFlowchart = COpenRbdFlowchart;
using CConvrespOpenRbdSnapshot = COpenRbdSnapshot;

class CConvrespSnapshot : public CSnapshotOf<CConvrespSnapshot> {
public:
    static constexpr TChartIdentity kChart{"Convresp", "Responding to, and Rebidding after, Conventions (I)", 16000,
                                           22000};
    // uncontrolledSuit when no suit is open.
    static constexpr int NO_SUIT = 5;

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call (or, in the runouts, the seat's own) carries one
    // of the codes of a convention this chart continues, in an auction the
    // convention still holds in.
    bool mApplies(const CChartContext& context);
    // Sets uncontrolledSuit.
    void mPrepare(const CChartContext& context);
    // What the call shows: the family of partner's last meaning code says.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The suit whose control is still open in a control-showing auction: an
    // uncovered suit the opponents bid (the highest), else the one uncovered
    // suit besides the keycard suit, else the keycard suit; NO_SUIT when
    // none is agreed. A suit is uncovered while neither the seat nor
    // partner has shown its first- or second-round control.
    int m_uncontrolledSuit = NO_SUIT;

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // La Majeure or Forum D: the systems whose 2NT answer to Stayman shows
    // both majors.
    bool mIsFrenchSystem() const { return mSystem().mIsLaMajeure() || mSystem().mIsForumD(); }
    // Our notrump was an overcall in Forum D, with the opening one whose
    // systems do not carry over: Stayman then has its own answers.
    bool mIsForumDOvercallStayman() const;
    // N, the low end of our 1NT range.
    int mNotrumpLow() const { return mSystem().mGet1NTRangeLow(); }
    // P and PH.
    int mPartnerPoints() const { return m_partnerShownPoints.m_min; }
    int mPartnerHcp() const { return m_partnerShownHcp.m_min; }

    // The strain of a bid; CMeaning::NO_STRAIN for pass, double and redouble.
    static TStrain mStrainOf(const TCall& call);
    // A bid in a suit (not notrump).
    static bool mIsSuitBid(const TCall& call) { return mStrainOf(call) <= SPADES; }
    // The suit of a suit bid; CMeaning::NO_STRAIN for any other call.
    static TStrain mSuitOf(const TCall& call) { return mIsSuitBid(call) ? mStrainOf(call) : CMeaning::NO_STRAIN; }
    // The agreed suit (partner's keycard suit) when it is a suit, else
    // NO_SUIT.
    int mAgreedSuit() const { return m_partnerKeycardSuit <= SPADES ? m_partnerKeycardSuit : NO_SUIT; }
    // Our keycard Blackwood, in either order.
    bool mIsKeycardBlackwood() const { return mSystem().mIsRkcBlackwood() || mSystem().mIsRkc1430Blackwood(); }

private:
    // A family's rules either narrow the working meaning, which then becomes
    // the call's one alternative, or leave a finished record (a borrowed
    // reading, or a call that shows no hand at all).
    enum class EReading { kWorkingMeaning, kFinished };

    // Stayman and its relatives.
    EReading mReadStaymanAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    bool mReadForumDOvercallAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadSmolen(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMinorSuitStaymanAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMinorSuitStaymanRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                        const CChartContext& context);
    EReading mReadPuppetStayman(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Transfers.
    EReading mReadJacobyCompletion(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadJacobyRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadTexas(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMinorSuitTransferAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMinorSuitTransferRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadRelayTransfer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Slam conventions.
    EReading mReadAskAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mReadDopiAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mReadKeycardAnswer(CEngineCallInfo& result, const TCall& v, CMeaning& w);
    bool mReadKingAnswer(CEngineCallInfo& result, const TCall& v, CMeaning& w, EReading& reading);
    EReading mReadGerberAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadGrandSlamForceAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadControlShowing(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMatheAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadControlAskAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadBergenAskAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadQueenAskAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadSpecificKingFollowUp(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Conventional openings and passed-hand asks.
    EReading mReadFlanneryAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadFlanneryRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadDruryAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w, const CChartContext& context);
    EReading mReadDruryRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadReverseDruryRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadGambling3NT(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMiniRomanAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadMiniRomanRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadAfterMiniRomanShortness(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadForumDTwoSuiter(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadTwoSpadesRelay(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Checkback, fourth suit, game tries and cue-bid raises.
    EReading mReadCheckbackAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadNewMinorForcingAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadCrowhurstAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadFourthSuitAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadFourthSuitRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                  const CChartContext& context);
    EReading mReadGameTryAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadShortSuitAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadCueBidRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadLimitRaiseCueAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w,
                                      const CChartContext& context);
    EReading mReadTruscottAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadSandwichAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Landy, DONT and Astro.
    EReading mReadLandy(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadDontAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadDontRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadDontAdvance(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadAstro(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Brozel, Hello, Robinson and the defence to Flannery.
    EReading mReadBrozelAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadBrozelRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadHello(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadHelloAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadRobinsonAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadRobinsonRebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadFlanneryDefence(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Runouts from a doubled 1NT, and the calls no family covers.
    EReading mReadRunoutRelay(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadHelvicRunout(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadDontRunout(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    EReading mReadOwnRunout(CEngineCallInfo& result, const TCall& call, CMeaning& w);
};

class CConvrespFlowchart : public CFlowchartOf<CConvrespFlowchart, CConvrespSnapshot> {
public:
    static const CTreeOf<CConvrespFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The dispatch chain: each asks for one meaning code of partner's last
    // call.
    bool mRootNodeTest(const CChartContext& context);
    bool mConvresp1Test(const CChartContext& context);
    bool mConvresp2Test(const CChartContext& context);
    bool mConvresp3Test(const CChartContext& context);
    bool mConvresp4Test(const CChartContext& context);
    bool mConvresp5Test(const CChartContext& context);
    bool mConvresp6Test(const CChartContext& context);
    bool mConvresp7Test(const CChartContext& context);
    bool mConvresp8Test(const CChartContext& context);
    bool mConvresp9Test(const CChartContext& context);
    bool mConvresp10Test(const CChartContext& context);
    bool mConvresp11Test(const CChartContext& context);
    bool mConvresp12Test(const CChartContext& context);
    bool mConvresp13Test(const CChartContext& context);
    bool mConvresp14Test(const CChartContext& context);
    bool mConvresp15Test(const CChartContext& context);
    bool mConvresp16Test(const CChartContext& context);
    bool mConvresp17Test(const CChartContext& context);
    bool mConvresp18Test(const CChartContext& context);
    bool mConvresp19Test(const CChartContext& context);
    bool mConvresp20Test(const CChartContext& context);
    bool mConvresp21Test(const CChartContext& context);
    bool mConvresp22Test(const CChartContext& context);
    bool mConvresp23Test(const CChartContext& context);
    bool mConvresp24Test(const CChartContext& context);
    bool mConvresp25Test(const CChartContext& context);
    bool mConvresp26Test(const CChartContext& context);
    bool mConvresp27Test(const CChartContext& context);
    bool mConvresp28Test(const CChartContext& context);
    bool mConvresp29Test(const CChartContext& context);
    bool mConvresp30Test(const CChartContext& context);
    bool mConvresp31Test(const CChartContext& context);
    bool mConvresp32Test(const CChartContext& context);
    bool mConvresp33Test(const CChartContext& context);
    bool mConvresp34Test(const CChartContext& context);
    bool mConvresp35Test(const CChartContext& context);
    bool mConvresp36Test(const CChartContext& context);
    bool mConvresp37Test(const CChartContext& context);
    bool mConvresp38Test(const CChartContext& context);
    bool mConvresp39Test(const CChartContext& context);
    bool mConvresp40Test(const CChartContext& context);

    // The answers to Stayman.
    bool mStayman1Test(const CChartContext& context);
    bool mStayman2Test(const CChartContext& context);
    bool mStayman3Test(const CChartContext& context);
    TCall mStaymanForumDOvercall(const CChartContext& context);
    TCall mStayman2a(const CChartContext& context);
    TCall mExtendedStayman(const CChartContext& context);
    TCall mOldStayman3(const CChartContext& context);

    // Jacoby transfers: the opener's answer and the responder's rebid.
    TCall mJacobyPuppet(const CChartContext& context);
    bool mJacobyRebidTest(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NTTest(const CChartContext& context);
    bool mJacobySuperacceptTest(const CChartContext& context);
    bool mJacobySixSlamTest(const CChartContext& context);
    TCall mJacobySixGame(const CChartContext& context);
    bool mOldResponderRebidAfterJacobyResponseTo1NTTest(const CChartContext& context);
    TCall mResponderRebidAfterJacobyResponseTo1NTBoth(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NT_lengthTest(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NTSix1Test(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NTSix2Test(const CChartContext& context);
    TCall mResponderRebidAfterJacobyResponseTo1NTSixInvite(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NTFive1Test(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo1NTFive2Test(const CChartContext& context);
    bool mCheckNewMinorTest(const CChartContext& context);
    TCall mBidNewMinor(const CChartContext& context);
    TCall mCheckJacobySlam(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo2NTTest(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo2NTLengthTest(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo2NTSix1Test(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo2NTFive1Test(const CChartContext& context);
    bool mResponderRebidAfterJacobyResponseTo2NTFive2Test(const CChartContext& context);

    // Texas and Smolen.
    TCall mTexasPuppet(const CChartContext& context);
    bool mTexasRebidTest(const CChartContext& context);
    TCall mSmolenResponse(const CChartContext& context);
    TCall mSmolenRebid(const CChartContext& context);

    // Minor-suit Stayman and the Landy answer.
    bool mMinorSuitStaymanResponseTest(const CChartContext& context);
    TCall mMinorSuitStayman2SResponse(const CChartContext& context);
    TCall mMinorSuitStayman3SResponse(const CChartContext& context);
    bool mMinorSuitStaymanRebidTest(const CChartContext& context);
    TCall mMinorSuitStaymanRebid2(const CChartContext& context);
    TCall mMinorSuitStaymanResponderRebid(const CChartContext& context);
    TCall mLandyResponse(const CChartContext& context);

    // Keycard answers, the grand slam force and the voluntary five-level bid.
    bool mCheckRKCTest(const CChartContext& context);
    // The right-hand opponent bid over partner's ask (RKC1, 4NT1, 5NT1, 4C1, 5C1).
    bool mAskOvercalledTest(const CChartContext& context);
    bool mRKCInterventionTest(const CChartContext& context);
    TCall mRKCInterventionDOPI(const CChartContext& context);
    TCall mRKCIntervention2(const CChartContext& context);
    TCall mRKC2(const CChartContext& context);
    TCall mGrandSlamForceResponse(const CChartContext& context);
    TCall mGrandSlamForceRebid(const CChartContext& context);
    TCall mVoluntaryResponse(const CChartContext& context);

    // Ace, king and control asks.
    TCall mBlackwoodDOPI(const CChartContext& context);
    TCall mIntervention2(const CChartContext& context);
    TCall m4NT2(const CChartContext& context);
    bool m5NT2Test(const CChartContext& context);
    TCall m5NTSpecificKing(const CChartContext& context);
    TCall m5NT3(const CChartContext& context);
    TCall m4C2(const CChartContext& context);
    TCall m5C2(const CChartContext& context);
    TCall mMatheAskingResponse(const CChartContext& context);
    TCall mControlAskingBid(const CChartContext& context);
    TCall mRKCQueenAsk(const CChartContext& context);

    // Drury and reverse Drury.
    bool mDruryResponseTest(const CChartContext& context);
    bool mDruryResponseDisturbedTest(const CChartContext& context);
    bool mPureDruryResponseTest(const CChartContext& context);
    bool mSuitDruryResponseTest(const CChartContext& context);
    TCall mSuitDruryRebidMajor(const CChartContext& context);
    bool mPureReverseDruryResponseTest(const CChartContext& context);
    bool mDruryRebidTest(const CChartContext& context);
    bool mShortInPartnersMajorTest(const CChartContext& context);
    TCall mTwoOfPartnersMajor(const CChartContext& context);
    bool mDruryRebidMajorTest(const CChartContext& context);
    bool mDruryRebidPartnerBothMajorsTest(const CChartContext& context);
    TCall mDruryRebidSupportEitherMajor(const CChartContext& context);
    TCall mDruryRebidSupportOneMajor(const CChartContext& context);
    TCall mReverseDruryRebid2DSupport(const CChartContext& context);
    TCall mReverseDruryRebidSupportEitherMajor(const CChartContext& context);

    // Flannery.
    bool mFlanneryResponseTest(const CChartContext& context);
    TCall mFlanneryNotrump(const CChartContext& context);
    bool mFlanneryCheckFitTest(const CChartContext& context);
    bool mFlanneryCheckStrongTest(const CChartContext& context);
    TCall mFlanneryMajorFit(const CChartContext& context);
    TCall mFlanneryPreference(const CChartContext& context);
    bool mFlanneryRebidTest(const CChartContext& context);
    bool mFlanneryRebid2NTTest(const CChartContext& context);
    TCall mFlanneryThreeMinor(const CChartContext& context);
    bool mFlanneryRebid2NT2Test(const CChartContext& context);
    TCall mFlanneryFourMinor(const CChartContext& context);
    bool mFlanneryRebid2NT3Test(const CChartContext& context);
    TCall mFlanneryRebid2NTStrong(const CChartContext& context);
    bool mFlanneryRebidCheckNotrumpTest(const CChartContext& context);
    TCall mFlanneryRebidNotrump(const CChartContext& context);
    bool mFlanneryRebidCheckSignOffTest(const CChartContext& context);
    bool mFlanneryRebidCheckTransferTest(const CChartContext& context);
    TCall mFlanneryRebidPuppet(const CChartContext& context);
    bool mFlanneryRebidCheckThreeMajorTest(const CChartContext& context);
    TCall mFlanneryRebidInvite(const CChartContext& context);

    // Checkback, new minor forcing, the Bergen ask and the voluntary rebid.
    TCall mNewMinorForcingResponse(const CChartContext& context);
    TCall mCheckbackResponse(const CChartContext& context);
    TCall mBergenAsk(const CChartContext& context);
    TCall mVoluntaryRebid(const CChartContext& context);

    // Landy, DONT, Astro and Brozel.
    TCall mLandyRebid(const CChartContext& context);
    TCall mLandyResponderRebid(const CChartContext& context);
    TCall mDONTResponse(const CChartContext& context);
    TCall mDONTRebid(const CChartContext& context);
    TCall mDONTResponderRebid(const CChartContext& context);
    TCall mAstroResponse(const CChartContext& context);
    TCall mAstroRebid(const CChartContext& context);
    bool mBrozelResponseTest(const CChartContext& context);
    TCall mBrozelDoubleResponse(const CChartContext& context);
    bool mBrozelResponse2Test(const CChartContext& context);
    bool mBrozelTwoSuiterResponseTest(const CChartContext& context);
    TCall mBrozelTwoSuiterFit(const CChartContext& context);
    TCall mBrozelTwoSuiterPreference(const CChartContext& context);
    TCall mBrozelThreeSuiterResponse(const CChartContext& context);
    TCall mBrozelRebid(const CChartContext& context);

private:
    // M, the major of the seat's own Jacoby transfer (the suit one above
    // the transfer bid).
    TSuit mTransferMajor() const;
    // A candidate contract played by partner, undoubled.
    TCandidate mByPartner(const TCall& contract) const { return {contract, m_partner, 0, 0}; }
    // Diamonds are longer than clubs, or as long with more HCP.
    bool mPrefersDiamonds() const;
    // The notrump contract by the partnership's HCP after minor-suit Stayman:
    // 3NT to 32, then 6NT, 5NT and 7NT as for a slam try.
    TCall mMinorStaymanNotrump() const;
    TCall mMinorSuitStaymanAfter2NT() const;
    TCall mMinorSuitStaymanAfterMinor() const;
    TCall mMinorSuitStaymanAfterMajor() const;
    TCall mMinorSuitStaymanAfter3NT() const;
    // The suit is stopped as minor-suit Stayman counts a stopper: the ace,
    // or Kx, Qxx, Jxxx or better.
    bool mHoldsStop(const TSuit& suit) const;

    // We hold that card (ACE, KING, QUEEN, JACK) of the suit; never of a
    // strain that is no suit.
    bool mHolds(int suit, int card) const;
    // Our aces, and our kings, by suit bits.
    int mAces() const;
    int mKings() const;
    // K: the aces and the king of the agreed suit.
    int mKeycards() const;
    // The keycard answer step to 4NT.
    TCall mKeycardStep() const;
    // A step of the uninterrupted answer against the opponent's bid: bid it
    // above, double it when equal, pass below.
    TCall mOverTheirBid(const TCall& step) const;
    // The call when it is legal, else Pass.
    TCall mLegalOrPass(const TCall& call) const { return IsBid(call) && call >= m_lowestLegalBid ? call : PASS; }
    // Hearts when longer than spades, spades when longer; equal lengths by
    // the suits' HCP, hearts on a tie.
    TSuit mLongerMajorByHcp() const;
    // The suit with the partnership's longest known fit of more than five
    // cards (the first on ties), or notrump.
    TStrain mLongestKnownFit() const;
    // The first suit of the list with that many cards together or more.
    int mFirstFit(std::initializer_list<TSuit> suits, int length) const;
};
