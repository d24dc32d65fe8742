#pragma once

// The reading of one call in a Lebensohl auction, shared by the chart's
// interpretation files: the responder's first call after the interference
// (Interpretation.cpp), the later calls after partner's 1NT
// (InterpretationRebids.cpp) and the calls after a double of a weak two
// (InterpretationWeakTwo.cpp).
//
// The auctions come in groups, tried in order; the first whose auction this
// is reads the call, case by case. Each case ends in one of two ways: the
// meaning it has built becomes the call's only alternative, or the call is
// left without one (partner's forced 3C, for one, says nothing of the hand).

#include "flowcharts/Leben/Leben.h"

class CLebenReading {
public:
    CLebenReading(CLebenSnapshot& snapshot, CEngineCallInfo& result, const TCall& call,
                  const CChartContext& context);

    void mRead();

private:
    // kDone: the case has written the whole record itself.
    enum class EEnd { kSet, kEmpty, kDone };

    // The groups of auctions.
    EEnd mAfterInterference();          // the responder's first call
    EEnd mOverTwoLevel();               // ... over a bid up to 2S
    EEnd mOverTwoNotrump();             // ... over 2NT
    EEnd mOverThreeLevel();             // ... over 3C to 3S
    EEnd mOpenersRebid();               // the 1NT bidder's next call
    EEnd mRespondersRebid();            // the responder's call after the forced 3C
    EEnd mOpenersSecondRebid();         // the 1NT bidder's call after the slow cue bid
    EEnd mAdvance();                    // the answer to partner's double of a weak two
    EEnd mDoublersRebid();              // the doubler's next call
    EEnd mAdvancersRebid();             // the answer's next call

    // The ends of a case, with the codes they set.
    EEnd mSet(int code = 0, int second = 0);
    EEnd mEmpty(int code = 0, int second = 0);

    // The parts of a meaning, which ignore notrump where a suit is asked
    // for.
    void mShow(const TStrain& strain);
    void mShowCall() { mShow(m_strain); }
    void mLengthMin(const TStrain& strain, int min);
    void mLengthMax(const TStrain& strain, int max);
    // The HCP of a notrump bid of 3NT to 7NT opposite partner's shown
    // minimum; false for any other call.
    bool mNotrumpHcp();

    // A suit bid at the three level after the interference: five cards, six
    // where the interferer showed four of them; game values; forcing.
    EEnd mThreeLevelSuit(int code);
    // The cue bid in their suits: four cards in each suit they have not
    // shown, the cheaper with competitive values (HCP up to the maximum
    // given), the higher with game values.
    EEnd mTakeoutCueBid(int cheaperHcpMax);
    // The cue bid in their long suit asks for a stopper: four cards in each
    // major that is not theirs (the other major shown when theirs is one)
    // and game values.
    void mMajorBesideTheirSuit();
    // The 1NT bidder's answer to partner's forcing three-level suit: a
    // raise, 3NT without support, or a new strain.
    EEnd mRaiseRule();
    // The answer to partner's cue bid in the interferer's long suit.
    EEnd mAfterPartnersCueBid();

    // The cue-bid words of the responder's first call.
    bool mCueAvailable() const;
    TSuit mFirstFlaggedSuit() const;
    bool mIsCheaperCue() const;
    bool mIsHigherCue() const;

    bool mIsFlagged(const TStrain& strain) const { return m_snapshot.mIsInterfererSuit(strain); }
    TCall mCheapest(const TStrain& strain) const { return m_snapshot.m_lowestLegalBids[strain]; }
    // c is the cheapest bid in its own strain.
    bool mIsCheapestInItsStrain() const { return IsBid(m_call) && m_call == mCheapest(m_strain); }

    CLebenSnapshot& m_snapshot;
    CEngineCallInfo& m_result;
    const CChartContext& m_context;
    CMeaningBuilder m_meaning;
    const TCall m_call;
    // The call's strain, NO_SUIT for pass, double and redouble.
    const TStrain m_strain;
    // Partner's shown minimum of HCP and of total points.
    const int m_h;
    const int m_t;
};
