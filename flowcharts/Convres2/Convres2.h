#pragma once

// The second chart of the auctions that follow a conventional call: the
// answer to partner's relay, ask, transfer, sign-off or conventional
// defence, the conventional bidder's rebid after partner's answer, and the
// runouts in which the seat's own conventional call was redoubled or
// relayed. It is never chosen by the registries: Convresp runs its tree
// from "Convresp41" for what its own dispatch chain leaves, and what the
// calls of these auctions show is read by Convresp and the charts that
// set the codes.
//
// The tree starts with a chain of 42 nodes, each asking for one meaning
// code of partner's last call; the first that says yes leads into the
// topic's subtree, and what no node claims passes at "Dummy".
//
// The tree holds the chain, the minor sign-off, Puppet Stayman, the
// Gambling 3NT, Truscott 2NT, sandwich 1NT, the limit-raise cue bid, the
// defence to Flannery, the minor-suit transfers, Hello and the 2C relay,
// the passed hand's two-suiters, the specific king asks, the game tries,
// the directional cue bids, the jump raises, fourth suit forcing,
// Mini-Roman, the runouts, Robinson, Crowhurst and the shared leaves.
//
// Notation in the comments: min(X) is the lowest legal bid in strain X,
// jump(X) the bid one level above it; the partnership minimum is the low
// end of the partnership's combined points (HCP where a comment says so).

#include "flowcharts/frame/Frame.h"
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"


// The opener's-rebid chart, which takes Truscott auctions the opponents
// carried to 3NT or higher.
using CConvres2OpenRbdFlowchart = COpenRbdFlowchart;

class CConvres2Snapshot : public CSnapshotOf<CConvres2Snapshot> {
public:
    static constexpr TChartIdentity kChart{"Convres2", "Responding to, and Rebidding after, Conventions (II)", 17000,
                                           23000};

    using CSnapshotOf::CSnapshotOf;

    // Never: the chart is entered only through Convresp's link.
    bool mApplies(const CChartContext& context);
    void mPrepare(const CChartContext&) {}
    // Every call reads as the call alone.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
};

class CConvres2Flowchart : public CFlowchartOf<CConvres2Flowchart, CConvres2Snapshot> {
public:
    static const CTreeOf<CConvres2Flowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // The dispatch chain.
    bool mRootNodeTest(const CChartContext& context);
    bool mConvresp42Test(const CChartContext& context);
    bool mConvresp43Test(const CChartContext& context);
    bool mConvresp44Test(const CChartContext& context);
    bool mConvresp45Test(const CChartContext& context);
    bool mConvresp46Test(const CChartContext& context);
    bool mConvresp47Test(const CChartContext& context);
    bool mConvresp48Test(const CChartContext& context);
    bool mConvresp51Test(const CChartContext& context);
    bool mConvresp52Test(const CChartContext& context);
    bool mConvresp53Test(const CChartContext& context);
    bool mConvresp54Test(const CChartContext& context);
    bool mConvresp55Test(const CChartContext& context);
    bool mConvresp56Test(const CChartContext& context);
    bool mConvresp57Test(const CChartContext& context);
    bool mConvresp58Test(const CChartContext& context);
    bool mConvresp59Test(const CChartContext& context);
    bool mConvresp60Test(const CChartContext& context);
    bool mConvresp61Test(const CChartContext& context);
    bool mConvresp62Test(const CChartContext& context);
    bool mConvresp63Test(const CChartContext& context);
    bool mConvresp64Test(const CChartContext& context);
    bool mConvresp65Test(const CChartContext& context);
    bool mConvresp66Test(const CChartContext& context);
    bool mConvresp67Test(const CChartContext& context);
    bool mConvresp68Test(const CChartContext& context);
    bool mConvresp69Test(const CChartContext& context);
    bool mConvresp70Test(const CChartContext& context);
    bool mConvresp71Test(const CChartContext& context);
    bool mConvResp72Test(const CChartContext& context);
    bool mConvResp73Test(const CChartContext& context);
    bool mConvResp74Test(const CChartContext& context);
    bool mConvResp75Test(const CChartContext& context);
    bool mConvResp76Test(const CChartContext& context);
    bool mConvResp77Test(const CChartContext& context);
    bool mConvResp78Test(const CChartContext& context);
    bool mConvResp79Test(const CChartContext& context);
    bool mConvResp80Test(const CChartContext& context);
    bool mConvResp81Test(const CChartContext& context);
    bool mConvResp82Test(const CChartContext& context);
    bool mConvResp83Test(const CChartContext& context);
    bool mConvResp84Test(const CChartContext& context);

    // The minor sign-off, Puppet Stayman and the Gambling 3NT.
    bool mTwoSpadesSignOffTest(const CChartContext& context);
    TCall mTwoSpadesSignOffComplete(const CChartContext& context);
    TCall mTwoSpadesResponder(const CChartContext& context);
    TCall mPuppetStayman(const CChartContext& context);
    bool mPuppetStaymanResponseTest(const CChartContext& context);
    TCall mPuppet3D(const CChartContext& context);
    TCall mPuppetResponse2(const CChartContext& context);
    TCall mGambling3NT(const CChartContext& context);
    bool mGambling3NTResponseTest(const CChartContext& context);
    bool mGambling3NTResponse2Test(const CChartContext& context);
    TCall mGambling3NTClubs(const CChartContext& context);
    TCall mGambling3NT5NT(const CChartContext& context);

    // Truscott 2NT, sandwich 1NT and the limit-raise cue bid.
    bool mTruscottTest(const CChartContext& context);
    bool mTruscott2Test(const CChartContext& context);
    TCall mTruscott3(const CChartContext& context);
    TCall mSandwich(const CChartContext& context);
    bool mLimitRaiseCuebidTest(const CChartContext& context);
    bool mLimitRaiseCuebidStrongTest(const CChartContext& context);
    TCall mLimitRaiseCuebidWeak(const CChartContext& context);
    TCall mLimitRaiseCuebidStrong2(const CChartContext& context);

    // The defence to Flannery.
    bool mFlanneryDefenseTest(const CChartContext& context);
    bool mFlanneryDefense2Test(const CChartContext& context);
    bool mFlanneryDefense3Test(const CChartContext& context);
    bool mFlanneryDefense4Test(const CChartContext& context);
    TCall mFlanneryDouble(const CChartContext& context);
    TCall mFlannery2H(const CChartContext& context);
    TCall mFlannery2S(const CChartContext& context);
    TCall mFlannery3C(const CChartContext& context);
    TCall mFlannery3D(const CChartContext& context);

    // --- Minor-suit transfers over 1NT; Hello, the 2C relay and the passed
    // hand's two-suiters; the specific king asks; the game tries; the
    // directional cue bids.
    bool mFourSuitedTransferTest(const CChartContext& context);
    TCall mFourSuitedSuperAccept(const CChartContext& context);
    TCall mFourSuitedNoSuperAccept(const CChartContext& context);
    bool mFourSuitedSuperAcceptRebidTest(const CChartContext& context);
    bool mFourSuitedSuperAcceptStrongTest(const CChartContext& context);
    bool mFourSuitedSuperAcceptStrong2Test(const CChartContext& context);
    bool mFourSuitedTransferCompletedTest(const CChartContext& context);
    TCall mFourSuitedForumD(const CChartContext& context);
    TCall mFourSuitedSuperAcceptGame(const CChartContext& context);
    TCall mFourSuitedSuperAcceptWeak(const CChartContext& context);

    TCall mHelloBid(const CChartContext& context);
    TCall mHelloResponse(const CChartContext& context);
    TCall mHelloMajorMinor(const CChartContext& context);
    TCall mHelloMinorAsk(const CChartContext& context);
    bool mRelaisTransferTest(const CChartContext& context);
    TCall mRelaisTransferRebid(const CChartContext& context);
    TCall mForumDTwoSuiter(const CChartContext& context);
    TCall mForumDUnknownSuit(const CChartContext& context);

    bool mSpecificKingRebidTest(const CChartContext& context);
    bool mSpecificKingRebid2Test(const CChartContext& context);
    bool mSpecificKingRebid2bTest(const CChartContext& context);
    bool mSpecificKingRebid3Test(const CChartContext& context);
    TCall mSpecificKingRebidSimulate(const CChartContext& context);
    TCall mSpecificKingRebid4(const CChartContext& context);
    TCall mSpecificKingRebidBidGrand(const CChartContext& context);
    TCall mSpecificKingReask(const CChartContext& context);

    TCall mLongSuitGameTry(const CChartContext& context);
    TCall mShortSuitGameTry(const CChartContext& context);

    bool mWesternCueTest(const CChartContext& context);
    bool mWesternCueStopperTest(const CChartContext& context);
    bool mEasternCueTest(const CChartContext& context);
    TCall mWesternCueStopperBalanced(const CChartContext& context);
    TCall mEasternCueBalanced(const CChartContext& context);
    TCall mWesternCueStopperUnbalanced(const CChartContext& context);
    TCall mWesternCueNoStopper(const CChartContext& context);
    TCall mEasternCueUnbalanced(const CChartContext& context);
    TCall mEastWestRecue(const CChartContext& context);
    // --- end of the block.

    // Fourth suit forcing.
    bool mFourthSuitForcingTest(const CChartContext& context);
    TCall mFourthSuitForcingGame(const CChartContext& context);
    TCall mFourthSuitForcingOneRound(const CChartContext& context);
    bool mFourthSuitForcingResponseTest(const CChartContext& context);
    bool mFourthSuitForcingResponse2Test(const CChartContext& context);
    bool mFourthSuitForcingResponse3Test(const CChartContext& context);
    bool mFourthSuitForcingResponse4Test(const CChartContext& context);
    TCall mFourthSuitForcingRaise(const CChartContext& context);
    TCall mFourthSuitForcingRebidSuit(const CChartContext& context);
    TCall mPassOrSlam(const CChartContext& context);

    // Opener's rebid after a jump raise, Mini-Roman 2D, the runouts after a
    // doubled 1NT, Robinson and Crowhurst.
    TCall mWeakJumpRaise(const CChartContext& context);
    TCall mJacoby2NTResponse(const CChartContext& context);
    bool mMiniRomanTest(const CChartContext& context);
    bool mMiniRoman2Test(const CChartContext& context);
    bool mMiniRomanInterferenceTest(const CChartContext& context);
    bool mMRInt2Test(const CChartContext& context);
    bool mMRIntLowLevelTest(const CChartContext& context);
    TCall mMiniRoman3(const CChartContext& context);
    TCall mMRIntLowLevel2(const CChartContext& context);
    TCall mMRIntHighLevel(const CChartContext& context);
    bool mMiniRomanResponseTest(const CChartContext& context);
    bool mMiniRomanResponse2Test(const CChartContext& context);
    TCall mMiniRomanResponse2NT(const CChartContext& context);
    TCall mMiniRomanResponseDouble(const CChartContext& context);
    TCall mMiniRomanResponse3(const CChartContext& context);
    TCall mMiniRomanRebid(const CChartContext& context);
    bool mForcedRedoubleTest(const CChartContext& context);
    bool mForcedRedoubleResponderTest(const CChartContext& context);
    TCall mForcedRedoubleOpener(const CChartContext& context);
    TCall mForcedRedoubleResponderExitTransfer(const CChartContext& context);
    TCall mForcedRedoubleResponderHelvic(const CChartContext& context);
    TCall mExitTransfers(const CChartContext& context);
    bool mSingleSuitedRunoutTest(const CChartContext& context);
    TCall mSingleSuitedRunoutOpener(const CChartContext& context);
    TCall mSingleSuitedRunoutResponder(const CChartContext& context);
    TCall mHelvicRunout(const CChartContext& context);
    TCall mDONTRunout(const CChartContext& context);
    bool mRobinsonTest(const CChartContext& context);
    bool mRobinson2Test(const CChartContext& context);
    bool mRobinson3Test(const CChartContext& context);
    bool mRobinson4Test(const CChartContext& context);
    TCall mRobinson2C(const CChartContext& context);
    TCall mRobinson2D(const CChartContext& context);
    TCall mRobinsonDouble(const CChartContext& context);
    TCall mRobinson2NT(const CChartContext& context);
    TCall mRobinsonMajorMinor(const CChartContext& context);
    TCall mRobinsonResponse(const CChartContext& context);
    TCall mCrowhurst(const CChartContext& context);

private:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    // min(X): Pass (0) when no bid in the strain is legal.
    TCall mMin(int strain) const { return m_lowestLegalBids[strain]; }
    // jump(X): one level above min(X); Pass where min(X) is.
    TCall mJump(int strain) const;
    // The low ends of the partnership's points and HCP.
    int mPartnershipMin() const { return m_partnershipPoints.m_min; }
    int mPartnershipHcpMin() const { return m_partnershipHcp.m_min; }

    // --- Helpers of the minor-suit transfers, the king asks and the cue
    // bids.
    TSuit mTransferSuit() const;
    int mOneNotrumpLow() const;
    TCall mFiveOfLongestOr3NT() const;
    bool mIsOpenSideSuit(TSuit suit) const;
    int mKingAskCovers() const;
    TPlayer mOwnDeclarer(int strain) const;
    TCall mNotrumpByStrength() const;
    TCall mSuitWithoutStopper() const;
    // --- end of the block.
};
