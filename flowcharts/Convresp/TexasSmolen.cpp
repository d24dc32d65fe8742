#include "flowcharts/Convresp/Convresp.h"

#include "model/Call.h"

// Texas: the notrump opener completes partner's four-level transfer (also
// the transfer after our 3NT answer to Smolen), and responder asks for aces
// with slam values or passes. Smolen: the opener answers the jump, and
// responder transfers to a six-card major, passes, or tries for a notrump
// slam. The completion and the ace ask are not checked against the
// auction: over an intervening higher bid the critic passes instead.

TCall CConvrespFlowchart::mTexasPuppet(const CChartContext&)
{
    return m_callBack2 + 1;
}

bool CConvrespFlowchart::mTexasRebidTest(const CChartContext&)
{
    return m_partnershipPoints.m_min >= 32;
}

// Partner's jump in one major shows five cards in the other: four of that
// major with three cards, so that the notrump opener plays it, else 3NT.
TCall CConvrespFlowchart::mSmolenResponse(const CChartContext&)
{
    const TSuit fiveCardMajor = mStrainOf(m_callBack2) == HEARTS ? SPADES : HEARTS;
    const TCall call = m_suitLengths[fiveCardMajor] >= 3 ? BID(4, fiveCardMajor) : FixedCall("3NT");
    return call >= m_lowestLegalBid ? call : PASS;
}

int CConvrespFlowchart::mNotrumpLevel(int partnershipHcp)
{
    if (partnershipHcp <= 30)
        return 3;
    if (partnershipHcp <= 32)
        return 4;
    if (partnershipHcp <= 34)
        return 6;
    if (partnershipHcp <= 36)
        return 5;
    return 7;
}

// After partner's 3NT: a transfer to the six-card major (4D hearts, 4H
// spades), as the judge's choice among 3NT, 4H and 4S may change it; with
// nothing to transfer to, notrump by the combined HCP, the judge comparing
// the contracts against each half of partner's range from 28 up.
TCall CConvrespFlowchart::mSmolenRebid(const CChartContext& context)
{
    TCall natural = PASS;
    if (m_suitLengths[HEARTS] >= 6)
        natural = FixedCall("4D");
    else if (m_suitLengths[SPADES] >= 6)
        natural = FixedCall("4H");
    const TCall judged = mJudgeCalls(
        context, {mByPartner(FixedCall("3NT")), mByPartner(FixedCall("4H")), mByPartner(FixedCall("4S"))});
    if (judged == FixedCall("3NT"))
        natural = PASS;
    else if (judged == FixedCall("4H"))
        natural = FixedCall("4D");
    else if (judged == FixedCall("4S"))
        natural = FixedCall("4H");
    if (IsBid(natural) && natural >= m_lowestLegalBid)
        return natural;
    const int hcp = m_partnershipHcp.m_min;
    const int level = mNotrumpLevel(hcp);
    if (hcp >= 28) {
        const TCall split = mSmolenSplitJudgement(level, context);
        if (split != NO_CALL)
            return split;
    }
    const TCall notrump = BID(level, NOTRUMP);
    return notrump >= m_lowestLegalBid ? notrump : PASS;
}

// Both halves agreeing give their contract; the lower half preferring the
// lower contract and the upper one the higher give the quantitative raise
// (4NT below 6NT, 5NT below 7NT). Compared with partner's 3NT, not with the
// auction after it: an intervening bid may leave the choice insufficient.
TCall CConvrespFlowchart::mSmolenSplitJudgement(int level, const CChartContext& context)
{
    const bool gameOrSlam = level <= 4;
    const TCall lowerCandidate = gameOrSlam ? FixedCall("3NT") : FixedCall("6NT");
    const TCall higherCandidate = gameOrSlam ? FixedCall("6NT") : FixedCall("7NT");
    const auto [lower, upper] =
        mJudgeCallsOnPartnerHalves(context, {mByPartner(lowerCandidate), mByPartner(higherCandidate)});
    if (lower == NO_CALL || upper == NO_CALL || lower > upper)
        return NO_CALL;
    TCall choice = lower;
    if (lower < upper)
        choice = gameOrSlam ? FixedCall("4NT") : FixedCall("5NT");
    return choice > m_callBack2 ? choice : PASS;
}
