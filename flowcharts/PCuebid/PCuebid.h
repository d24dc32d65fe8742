#pragma once

// Control-showing cue bids once a trump suit is agreed: after partner's
// suit-setting jump, or once the own side has cue bid and partner's last
// call is below game. A first-round control (ace or void) is shown while
// the bid stays below game in the trump suit, then, once the side has cue
// bid, a second-round control (king or singleton); otherwise the hand signs
// off in the trump suit or, with extra values, bids 4NT.

#include "flowcharts/frame/CallKinds.h"
#include "flowcharts/frame/Frame.h"

class CPCuebidSnapshot : public CSnapshotOf<CPCuebidSnapshot> {
public:
    static constexpr TChartIdentity kChart{"PCuebid", "Cue Bids in a Precision Auction", 19000, 40000};

    using CSnapshotOf::CSnapshotOf;

    // Partner's suit-setting jump, or, with partner's last call below game,
    // a cue bid of the own side.
    bool mApplies(const CChartContext& context);
    // The own side's cue bids per suit, and the trump suit.
    void mPrepare(const CChartContext& context);
    void mInterpretCall(CEngineCallInfo& result, const TCall& call, const CChartContext& context);

    // Per suit, how many calls of the own side carry the cue bid's code.
    CFixedLenVecSuit4<int> m_CueBidCounts{};
    // The agreed trump suit; 5 when none is known.
    int m_TrumpSuit = 5;

protected:
    // Whether the own side has cue bid yet.
    bool mSideHasCueBid() const;
};

class CPCuebidFlowchart : public CFlowchartOf<CPCuebidFlowchart, CPCuebidSnapshot> {
public:
    static const CTreeOf<CPCuebidFlowchart> kTree;

    using CFlowchartOf::CFlowchartOf;

    bool mRootNodeTest(const CChartContext& context);
    bool mCheckSecondRoundControlTest(const CChartContext& context);

    TCall mFirstRoundControl(const CChartContext& context);
    TCall mSecondRoundControl(const CChartContext& context);
    TCall mSignOff(const CChartContext& context);

private:
    bool mFirstRound(TSuit suit) const { return m_suitLengths[suit] == 0 || (m_holdings[suit] & ACE) != 0; }
    bool mSecondRound(TSuit suit) const { return m_suitLengths[suit] == 1 || (m_holdings[suit] & KING) != 0; }
    // Game in the trump suit (4H with no trump suit known), and the limit
    // of a second-round cue bid.
    TCall mGame() const;
    TCall mSecondRoundLimit() const;
    // The cheapest cue bid from the strain after the start strain upwards,
    // wrapping past spades to clubs, of a suit the test admits and below
    // the limit; Pass when the scan comes back to its start.
    template <class TAdmits>
    TCall mScan(int start, TCall limit, TAdmits admits) const;
};
