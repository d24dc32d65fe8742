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
// Built so far: Stayman and its relatives (Smolen, minor-suit Stayman,
// Puppet Stayman's readings), the transfers (Jacoby, Texas, minor-suit and
// relay transfers' readings) and the Landy answer. The slam asks,
// conventional openings, constructive asks, the other defences to 1NT and
// the runouts are leaves that pass, and their calls read as showing
// nothing, until their subtrees and rules join the chart.
//
// Notation in the comments: N is the low end of our 1NT range; P and PH
// the low ends of partner's shown points and HCP, O and OH those of the
// seat's own; TP and HCP in the tree are the low ends of the partnership's
// combined points and HCP unless a comment says otherwise.

#include "flowcharts/Convres2/Convres2.h"
#include "flowcharts/frame/Frame.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

// The chart this one hands on to: Convres2 takes what the dispatch chain
// leaves. (Slam, which takes the minor-suit Stayman slam hands and the slam
// bids the reading does not cover, is flowcharts/Slam.)
using CConvrespConvres2Flowchart = CConvres2Flowchart;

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
};
