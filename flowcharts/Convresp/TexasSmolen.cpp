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

// After partner's 3NT: a transfer to the six-card major (4D hearts, 4H
// spades), as the judge's choice among 3NT, 4H and 4S may change it; with
// nothing to transfer to, notrump by the combined HCP, the judge comparing
// 3NT with 6NT (6NT with 7NT from 33) against each half of partner's range
// from 28 up.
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
    const int level = mNotrumpSlamLevel(hcp);
    if (hcp >= 28) {
        // Compared with partner's 3NT, not with the auction after it: an
        // intervening bid may leave the choice insufficient.
        const TCall split = level <= 4 ? mJudgeNotrumpSlam(context, FixedCall("3NT"), FixedCall("6NT"))
                                       : mJudgeNotrumpSlam(context, FixedCall("6NT"), FixedCall("7NT"));
        if (split != NO_CALL)
            return split > m_callBack2 ? split : PASS;
    }
    const TCall notrump = BID(level, NOTRUMP);
    return notrump >= m_lowestLegalBid ? notrump : PASS;
}
