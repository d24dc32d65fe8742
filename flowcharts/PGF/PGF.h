#pragma once

// A Precision partnership's calls once one of its calls has set up a game
// force, while partner's last call stays below game: an unbid five-card
// suit, a major fit (game with a minimum, cue bids with extra values), a
// fit partner has shown, a four-card or six-card suit, and with a minor
// fit notrump, five of the minor or cue bids.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPGFSnapshot : public CSnapshotOf<CPGFSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PGF", "Continuations in Game Forcing Precision Auctions", 20000, 41000};

    using CSnapshotOf::CSnapshotOf;

    // Precision, partner's last call below game, and a game-forcing call of
    // the own side after a 1C opening that the opener did not follow with
    // notrump.
    bool mApplies(const CChartContext& context);
    // The opponents' last suit.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // The suit of the opponents' last suit bid; 5 when they bid none.
    int m_OpponentSuit = 5;

private:
    // The strong hand's cue bid of a control in the suit, set (or added to
    // the alternatives when add).
    void mReadControlCueBid(CEngineCallInfo& result, CMeaningBuilder base, TSuit suit, bool add = false) const;
};

class CPGFFlowchart : public CFlowchartOf<CPGFFlowchart, CPGFSnapshot> {
public:
    static const CTreeOf<CPGFFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mNoUnbidFiveCardTest(const CChartContext& context);
    bool mFoundMajorFitTest(const CChartContext& context);
    bool mNoMajorFitFoundTest(const CChartContext& context);
    bool mNoMajorFitTest(const CChartContext& context);
    bool mNoUnbidFourCardSuitTest(const CChartContext& context);
    bool mNoSixCardSuitTest(const CChartContext& context);
    bool mFoundMinorFitTest(const CChartContext& context);
    bool mDistributionalTest(const CChartContext& context);
    bool mNoMinorFitFoundTest(const CChartContext& context);

    TCall mUnbidFiveCard(const CChartContext& context);
    TCall mWeakWithMajor(const CChartContext& context);
    TCall mEstablishMajorFit(const CChartContext& context);
    TCall mUnbidFourCardSuit(const CChartContext& context);
    TCall mSixCardSuit(const CChartContext& context);
    TCall mWeakDistributional(const CChartContext& context);
    TCall mBalanced(const CChartContext& context);
    TCall mSupportInMinor(const CChartContext& context);
    TCall mNoMinorSupport(const CChartContext& context);

private:
    int mPL(TSuit suit) const { return m_partnershipLengths[suit].m_min; }
    int mSPL(TSuit suit) const { return m_shownPartnershipLengths[suit].m_min; }
    int mOSL(TSuit suit) const { return m_ownShownLengths[suit].m_min; }
    int mPSL(TSuit suit) const { return m_partnerShownLengths[suit].m_min; }
    // An unshown five-card suit, and a four-card suit worth showing below
    // the four level.
    bool mUnshownFive(TSuit suit) const { return m_suitLengths[suit] >= 5 && mOSL(suit) < 4; }
    bool mShowableFour(TSuit suit) const;
    // Notrump when the opponents' suit is stopped or they bid none.
    bool mTheirSuitStopped() const { return m_OpponentSuit == 5 || m_stoppers[m_OpponentSuit] >= 2; }
    // The first showable four-card suit from the given strain up to spades:
    // notrump instead when it is the opponents' and stopped; Pass when
    // there is none.
    TCall mFourCardSuitFrom(TStrain from) const;
};
