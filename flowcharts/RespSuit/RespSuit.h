#pragma once

// The chart of a player whose partner has just opened in a suit, at any
// level, and whose right-hand opponent has made one call since. Its tree
// chooses the first response; its interpretation says what any such
// response shows.
//
// After a one-level opening the tree first looks for the set jumps
// (splinters, weak jump shifts), then splits by strength and by what the
// right-hand opponent did: a pass or a one-level overcall leads to the
// raises, new suits and notrump responses; a double to the redouble,
// Truscott and the raises after a double; an overcall to the negative
// double, the cue bids and the answers to two-suited and jump overcalls.
// Higher openings have their own branches: Multi, Benjamin and Acol twos,
// strong twos, the strong 2C, weak twos and preempts. Openings at the four
// level and above are left to the constructive chart, and slam hands to the
// slam chart.

#include "flowcharts/Constr1/Constr1.h"
#include "flowcharts/frame/Frame.h"

#include "bidding/ConventionSettings.h"
#include "model/Call.h"

#include <initializer_list>
#include <vector>

class CRespSuitSnapshot : public CSnapshotOf<CRespSuitSnapshot> {
public:
    static constexpr TChartIdentity kChart{"RespSuit", "Responding to an Opening Suit Bid", 26000, 5000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's last call was an opening bid (code 1) in a suit, and the
    // right-hand opponent has called since.
    bool mApplies(const CChartContext& context);
    // Sets the opening's strain and level.
    void mPrepare(const CChartContext& context);
    // What the response shows: one-level openings here, higher openings in
    // mInterpretHigherOpening; 4NT is an ace ask, calls from 5H up are the
    // slam chart's and every call after a four-level opening the
    // constructive chart's.
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The chart words.
    int m_openingStrain = 0;  // 0..3 whenever the chart applies
    int m_openingLevel = 0;   // 1..7

protected:
    const CConventionSettings& mSystem() const { return m_ourProfile->m_conventions; }
    const CConventionSettings& mTheirSystem() const { return m_theirProfile->m_conventions; }
    // Bergen raises, plain or inverted.
    bool mBergen() const { return mSystem().mIsBergenRaises() || mSystem().mIsInvertedBergenRaises(); }
    // The responder passed before partner opened.
    bool mIsPassedHand() const { return m_numberOfCalls >= 4; }
    // The right-hand opponent's call is a bid (its strain may be taken).
    bool mOvercallIsBid() const { return IsBid(m_callBack1); }
    // The strain of the right-hand opponent's bid.
    TStrain mOvercallStrain() const { return BID_STRAIN(m_callBack1); }
    // The right-hand opponent's suit bid is one a negative double answers.
    bool mNegativeDoubleApplies() const
    {
        return mSystem().mIsNegativeDoublesOn() && mOvercallIsBid() &&
               m_callBack1 <= mSystem().mGetNegativeDoubleLimitCall() && mOvercallStrain() != NOTRUMP;
    }
    // The overcall is a suit bid below two of partner's suit, and its
    // meaning shows exactly the suit bid: a natural overcall that a cue bid
    // can raise through.
    bool mIsNaturalLowOvercall() const;
    // The strain of a bid; CMeaning::NO_STRAIN for pass, double and redouble.
    static TStrain mStrainOf(const TCall& call);
    // Every suit one length range; minors one, majors another.
    static void mSetEverySuit(CMeaning& w, const TRange& range);
    static void mSetMinorsAndMajors(CMeaning& w, const TRange& minors, const TRange& majors);
    void mLaMajeureNotrumpOverSpades(CMeaning& w) const;
    // What the right-hand opponent has shown.
    const CMeaning& mRhoShown() const { return m_shownMeanings[m_rightOpponent]; }
    // A raise below six points, of partner's suit at its lowest level (or a
    // weak inverted minor raise): five points, and in competition (an
    // overcall or a double) three with four trumps for a major, five for a
    // minor.
    static constexpr int kLightRaiseMinPoints = 5;
    // A single raise of partner's minor: up to 12 points, as the tree bids
    // the better minor with a hand of 11 or 12 that has nothing else to say.
    static constexpr int kMinorRaiseMaxPoints = 12;
    static constexpr int kCompetitiveRaiseMinPoints = 3;
    // Forum D, unopposed, a hand too strong for the raise of partner's minor:
    // the jump raise up to these HCP, 3NT balanced in this range, the other
    // minor from a jump shift's points.
    static constexpr int kForumDLengthRaiseMaxHcp = 12;
    static constexpr int kForumDStrongNotrumpMinHcp = 15;
    static constexpr int kForumDStrongNotrumpMaxHcp = 18;
    static constexpr int kForumDJumpShiftPoints = 18;
    // Forum D's game raise of a major stops at 14 points; from here a hand
    // with no three-card minor to bid raises to game still.
    static constexpr int kForumDStrongGameRaisePoints = 15;
    int mCompetitiveRaiseTrumps() const { return m_openingStrain >= HEARTS ? 4 : 5; }
    bool mStrongEnoughForLightRaise(int totalPoints, int trumps) const
    {
        return totalPoints >= kLightRaiseMinPoints || (m_callBack1 != PASS && totalPoints >= kCompetitiveRaiseMinPoints &&
                                                       trumps >= mCompetitiveRaiseTrumps());
    }

private:
    // The rules after a one-level opening, in their order; those that may
    // leave the call to the next rule answer whether they read it.
    bool mInterpretBergen(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // Those given a list may add further alternatives to it.
    void mInterpretAfterDouble(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    bool mInterpretCuebidRules(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    bool mInterpretInvertedRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    // The weak responses below six points that the rules' own ranges leave
    // out, added as alternatives to the call's reading: the light raises in
    // competition, and a five-card major at the one level with five points.
    void mAddLightResponses(CEngineCallInfo& result, const TCall& call);
    void mInterpretInvisibleCuebid(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mInterpretUnusualOverUnusual(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mInterpretDouble(CEngineCallInfo& result, CMeaning& w);
    void mSetNegativeDoublePoints(CMeaning& w) const;
    void mInterpretOneNotrump(CEngineCallInfo& result, CMeaning& w, CMeaningList& more);
    void mInterpretTwoNotrump(CEngineCallInfo& result, CMeaning& w);
    void mInterpretThreeNotrump(CEngineCallInfo& result, CMeaning& w, CMeaningList& more);
    void mInterpretRaise(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    void mInterpretOpponentsSuit(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mInterpretNewSuit(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    // Two-over-one: a new suit at the two level below partner's major over
    // a pass forces to game (ignoring Drury: also 2C while Drury is played).
    bool mIsTwoOverOne(const TCall& call, bool ignoringDrury) const;

    // After an opening above 1S.
    void mInterpretHigherOpening(CEngineCallInfo& result, const TCall& call, const CChartContext& context);
    void mInterpretAfterPreempt(CEngineCallInfo& result, const TCall& call);
    void mInterpretAfterBenjamin(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    // False when the call goes on to the other systems' rules.
    bool mInterpretAfterAcolTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mInterpretLaMajeureTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    void mInterpretAfterTwoBid(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    bool mInterpretStrong2CAnswers(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    void mInterpretAfterStrongTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w);
    void mInterpretAfterWeakTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    void mInterpretForumDWeakTwo(CEngineCallInfo& result, const TCall& call, CMeaning& w, CMeaningList& more);
    // Partner's 2C is the strong artificial opening: in Acol, Forum D or
    // with weak twos, Benjamin aside.
    bool mIsArtificial2C() const;
    // The answers to that 2C after a pass or double.
    bool mIsStrong2CAuction() const;
};

class CRespSuitFlowchart : public CFlowchartOf<CRespSuitFlowchart, CRespSuitSnapshot> {
public:
    static const CTreeOf<CRespSuitFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    // Decision nodes: the first responses and the higher openings' entries.
    bool mRootNodeTest(const CChartContext& context);
    bool mCheckSplinterTest(const CChartContext& context);
    bool mCheckWDJSTest(const CChartContext& context);
    bool mCheckWJSTest(const CChartContext& context);
    bool mCheckMultiTest(const CChartContext& context);
    bool mCheckBenjaminTest(const CChartContext& context);
    bool mBenjamin1Test(const CChartContext& context);
    bool mBenjamin2DTest(const CChartContext& context);
    bool mBenjamin2CTest(const CChartContext& context);
    bool mResponse1Test(const CChartContext& context);
    bool mAcol1Test(const CChartContext& context);
    bool mResponse2Test(const CChartContext& context);
    bool mResponse3Test(const CChartContext& context);
    bool mResponse4Test(const CChartContext& context);
    bool m1X1Test(const CChartContext& context);
    bool m1X2Test(const CChartContext& context);
    bool m1X3Test(const CChartContext& context);
    bool m1X4Test(const CChartContext& context);
    bool m1X5Test(const CChartContext& context);
    bool mCheckWeakMinorRaiseTest(const CChartContext& context);
    bool mOld1X5Test(const CChartContext& context);
    // ... the answers to overcalls.
    bool m1X3bTest(const CChartContext& context);
    bool m1XCheckEasternTest(const CChartContext& context);
    bool m1XCheckEastern3NTTest(const CChartContext& context);
    bool m1X3cTest(const CChartContext& context);
    bool m1XCheckWesternTest(const CChartContext& context);
    bool mCheck1NTOvercallTest(const CChartContext& context);
    bool mCheckUnusualOverUnusualTest(const CChartContext& context);
    bool mUnusualCheckSlamTest(const CChartContext& context);
    bool mCheckInvisibleCuebidsTest(const CChartContext& context);
    bool mInvisibleCheckSlamTest(const CChartContext& context);
    bool mOrvikCheckWJOTest(const CChartContext& context);
    bool mOrvikWJO1Test(const CChartContext& context);
    bool mOrvikWJO1OldTest(const CChartContext& context);
    bool mOrvikWJOFitTest(const CChartContext& context);
    bool mOrvikWJO2Test(const CChartContext& context);
    bool mOrvikWJO3Test(const CChartContext& context);
    bool mHighOvercallTest(const CChartContext& context);
    // ... the passed-hand, raise, new-suit and notrump responses.
    bool m1XPass3Test(const CChartContext& context);
    bool mCheckDruryTest(const CChartContext& context);
    bool m1XPass4Test(const CChartContext& context);
    bool m1XPass5Test(const CChartContext& context);
    bool m1XPass6Test(const CChartContext& context);
    bool m1XPassNT1Test(const CChartContext& context);
    bool mNatural2NTTest(const CChartContext& context);
    bool m1XPassNT2Test(const CChartContext& context);
    bool m1XPassNT3Test(const CChartContext& context);
    bool mOld1XPassNT3Test(const CChartContext& context);
    bool m1XPassNT4Test(const CChartContext& context);
    bool m1XPassNT5Test(const CChartContext& context);
    bool m1XPassNT7Test(const CChartContext& context);
    bool mCheckTripleMinorRaiseTest(const CChartContext& context);
    bool m1XPassNT8Test(const CChartContext& context);
    bool mTryBergenTest(const CChartContext& context);
    bool mMajor1Test(const CChartContext& context);
    bool mOldMajor1Test(const CChartContext& context);
    bool mMajor2Test(const CChartContext& context);
    bool mMajor3Test(const CChartContext& context);
    bool mMajor4Test(const CChartContext& context);
    // ... negative doubles, cue-bid raises and the answers after a double.
    bool mNegDbl1Test(const CChartContext& context);
    bool mNegDblCheckSpadesTest(const CChartContext& context);
    bool mNegDblSpades1Test(const CChartContext& context);
    bool mNegDbl2Test(const CChartContext& context);
    bool mNegDbl3Test(const CChartContext& context);
    bool mOrvikCuebidTest(const CChartContext& context);
    bool mOrvikCuebid2Test(const CChartContext& context);
    bool mOrvikCuebid2bTest(const CChartContext& context);
    bool mOrvik1XDbl1Test(const CChartContext& context);
    bool mOrvik1XDbl2Test(const CChartContext& context);
    bool mOrvik1XDbl3Test(const CChartContext& context);
    bool mOrvik1XDbl4Test(const CChartContext& context);
    bool mOrvik1XDbl5Test(const CChartContext& context);
    bool mOrvik1XDbl6Test(const CChartContext& context);
    // ... two- and three-level openings.
    bool m2X1ForumDTest(const CChartContext& context);
    bool mForumD2X1Test(const CChartContext& context);
    bool m2X1Test(const CChartContext& context);
    bool mOld2X1Test(const CChartContext& context);
    bool m2X2Test(const CChartContext& context);
    bool m2X3Test(const CChartContext& context);
    bool m2C1Test(const CChartContext& context);
    bool m2C1ATest(const CChartContext& context);
    bool m2CCheckControlsTest(const CChartContext& context);
    bool m2CCheckStepTest(const CChartContext& context);
    bool mOld2C1Test(const CChartContext& context);
    bool m2C2Test(const CChartContext& context);
    bool m2C4Test(const CChartContext& context);
    bool m2C6Test(const CChartContext& context);
    bool m2CNegativeTest(const CChartContext& context);
    bool m2CWithDoubleNegativeTest(const CChartContext& context);
    bool mVOXAWeakTwo1Test(const CChartContext& context);
    bool mOrvikWeakTwo2Test(const CChartContext& context);
    bool mOrvikWeakTwoFourthSeatTest(const CChartContext& context);
    bool mOrvikWeakTwoFourthSeat2Test(const CChartContext& context);
    bool mVOXAWeakTwo2Test(const CChartContext& context);
    bool mOrvikVOXAWeakTwo3Test(const CChartContext& context);
    bool mVOXAWeakTwo3Test(const CChartContext& context);
    bool mCheckInterferenceTest(const CChartContext& context);
    bool mVOXAWeakTwo4Test(const CChartContext& context);
    bool mOrvikCheckForLongSuitTest(const CChartContext& context);
    bool mVOXAWeakTwo5Test(const CChartContext& context);
    bool m3X0Test(const CChartContext& context);

    // Leaves that compute their call.
    TCall mSplinterBid(const CChartContext& context);
    TCall mBidWDJS(const CChartContext& context);
    TCall mBidWJS(const CChartContext& context);
    TCall mMultiResponse(const CChartContext& context);
    TCall mBenjaminLM5e2D(const CChartContext& context);
    TCall mBenjaminAcol2D(const CChartContext& context);
    TCall mBenjaminLM5e2C(const CChartContext& context);
    TCall mBenjaminAcol2C(const CChartContext& context);
    TCall mAcol2(const CChartContext& context);
    TCall mMajorRaiseOrPass(const CChartContext& context);
    TCall mStrongMinorRaise(const CChartContext& context);
    TCall mWeakMinorRaise(const CChartContext& context);
    TCall mJumpShift(const CChartContext& context);
    TCall m1XBidEastern(const CChartContext& context);
    TCall m1XBidWestern(const CChartContext& context);
    TCall mUnusualOverUnusual(const CChartContext& context);
    TCall mInvisibleCuebid(const CChartContext& context);
    TCall mOrvikWJOMajorFit(const CChartContext& context);
    TCall mOrvikWJOMinorFit(const CChartContext& context);
    TCall mOrvikWJO5card(const CChartContext& context);
    TCall mOrvikWJONTBid(const CChartContext& context);
    TCall mOrvikWJO4(const CChartContext& context);
    TCall m1XPass1Y(const CChartContext& context);
    TCall m1XPass2Y(const CChartContext& context);
    TCall m1XPass4Card(const CChartContext& context);
    TCall mInventedMinor(const CChartContext& context);
    TCall mCueBidOpponentSuit(const CChartContext& context);
    TCall m1XPassNT6(const CChartContext& context);
    TCall mTripleMinorRaise(const CChartContext& context);
    TCall m1XPassNT9(const CChartContext& context);
    TCall mBergenRaise(const CChartContext& context);
    TCall mSingleRaise(const CChartContext& context);
    TCall mDoubleRaise(const CChartContext& context);
    TCall mTripleRaise(const CChartContext& context);
    TCall mOrvikBid3M(const CChartContext& context);
    TCall mOrvikCuebid3(const CChartContext& context);
    TCall mOrvik1XDblMajor(const CChartContext& context);
    TCall mOrvik1XDblMinor(const CChartContext& context);
    TCall mOrvik1XDblWJS(const CChartContext& context);
    TCall mOrvik1XDblNewSuit(const CChartContext& context);
    TCall mOrvik1XDbl7(const CChartContext& context);
    TCall mForumD2XFit(const CChartContext& context);
    TCall mForumD2X2(const CChartContext& context);
    TCall mLM5e2X1(const CChartContext& context);
    TCall m2X_support(const CChartContext& context);
    TCall m2X4(const CChartContext& context);
    TCall mForumD2C(const CChartContext& context);
    TCall mLM5e2C1(const CChartContext& context);
    TCall m2CControls(const CChartContext& context);
    TCall m2CStep(const CChartContext& context);
    TCall m2C3(const CChartContext& context);
    TCall m2C5(const CChartContext& context);
    TCall mOrvikWeakTwoFourthSeatRaise(const CChartContext& context);
    TCall mOrvikWeakTwoFourthSeatMinorBid(const CChartContext& context);
    TCall mOrvikWeakTwoGameStrength(const CChartContext& context);
    TCall mVOXABidFour(const CChartContext& context);
    TCall mVOXABidThree(const CChartContext& context);
    TCall mForceAfterInterference(const CChartContext& context);
    TCall mModWeakTwo2(const CChartContext& context);
    TCall mVOXABidMajor(const CChartContext& context);
    TCall m3XLongSuit(const CChartContext& context);
    TCall m3X1(const CChartContext& context);

private:
    // Partner's suit and the own length in it.
    TSuit mO() const { return m_openingStrain; }
    int mLengthInO() const { return m_suitLengths[m_openingStrain]; }
    // The lowest legal bid in the strain, one level higher, two levels higher.
    TCall mLowest(const TStrain& strain) const { return m_lowestLegalBids[strain]; }
    TCall mJump(const TStrain& strain) const { return m_lowestLegalBids[strain] + 16; }
    TCall mDoubleJump(const TStrain& strain) const { return m_lowestLegalBids[strain] + 32; }
    // Game in partner's suit: four of a major, five of a minor.
    TCall mGame() const { return BID(m_openingStrain >= HEARTS ? 4 : 5, m_openingStrain); }
    // The overcall suit's length, stoppers and holding in the own hand; a
    // notrump overcall has none.
    int mOvercallSuitLength() const;
    int mOvercallSuitStoppers() const;
    int mOvercallSuitHolding() const;
    // The queen, king or ace is in the holding.
    static bool mHasTopHonour(int holding) { return holding >= QUEEN; }
    // Some major of four or more cards is still unbid.
    bool mHasUnbidFourCardMajor() const;
    // The longer minor; on equal length diamonds when they hold more HCP.
    TSuit mBetterMinor() const;
    // Jacoby 2NT is played and takes the game-forcing raise of partner's
    // major: 13 points, an eight-card fit, no overcall.
    bool mJacobyTakesTheRaise() const;
    // How many aces (kings) the hand holds.
    int mAces() const { return mCountOf(ACE); }
    int mKings() const { return mCountOf(KING); }
    int mCountOf(int card) const;
    // Weak jump shifts and the weak double jump: partner's suit is too
    // short to raise.
    bool mTooShortToRaise() const;
    // New suits at the one level give way, under La Majeure, to the hands
    // that bid 1NT, 2NT or a two-level suit there.
    bool mLaMajeureExcludesOneLevelSuit() const;
    // The playing strength against a high overcall (quick tricks, partner's
    // points, extra trumps) and whether it beats the overcall.
    int mDefensiveTricks() const;
    bool mDefeatsOvercall(int tricks) const { return tricks >= 9 - BID_LEVEL(m_callBack1); }
    // The judgement on three-level openings, with the default 133 when none.
    TCall mJudge(const CChartContext& context, std::initializer_list<TCandidate> candidates);
    TCall mJudgeList(const CChartContext& context, const std::vector<TCandidate>& candidates);
    TCall m3X1Judged(const CChartContext& context);
    bool mNotrumpOverMinorPreempt() const;
    int mPartnersPreemptTricksX2() const;
};
