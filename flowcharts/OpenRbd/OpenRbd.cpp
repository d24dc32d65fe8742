/*
 * Decides whether the chart takes an auction and classifies partner's last call, reading the calls
 * counted back from the present one: 4 is the player's own, 3 the left-hand opponent's, 2
 * partner's, 1 the right-hand opponent's. mApplies turns away conventions before it accepts an own
 * opening or 1NT overcall. The remaining tests compare calls as numbers in which 16 is one level,
 * and mAuctionLeavesChart builds on mPartnerCallLeavesChart.
 */
#include "flowcharts/OpenRbd/OpenRbd.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

#include <algorithm>

// The chart's two registered halves.
class COpenRbdInterpChart final : public CFlowchartInterpChart<COpenRbdSnapshot> {};
class COpenRbdComputeChart final : public CFlowchartComputeChart<COpenRbdFlowchart> {};

COpenRbdInterpChart gOpenRbdInterpChart;
COpenRbdComputeChart gOpenRbdComputeChart;

namespace {

// Partner's conventions that other charts answer.
constexpr int kLeavingCodes[] = {MC_STAYMAN,
                                 MC_ACE_ASK,
                                 MC_GERBER,
                                 MC_JACOBY_TRANSFER,
                                 MC_JACOBY_COMPLETION,
                                 MC_CAPPELLETTI,
                                 MC_CAPPELLETTI_RESPONSE,
                                 MC_TEXAS_TRANSFER,
                                 MC_TEXAS_COMPLETION,
                                 MC_DRURY,
                                 MC_DRURY_ANSWER,
                                 MC_REVERSE_DRURY,
                                 MC_REVERSE_DRURY_ANSWER,
                                 MC_MINOR_SUIT_STAYMAN,
                                 MC_MINOR_SUIT_STAYMAN_ANSWER,
                                 MC_MINOR_SUIT_STAYMAN_BOTH_MINORS,
                                 MC_CONTROL_ASK,
                                 MC_LIMIT_RAISE_CUEBID,
                                 MC_WEAK_JUMP_RAISE};

} // namespace

bool COpenRbdSnapshot::mApplies(const CChartContext&)
{
    // With fewer than four calls there is no own call at position 4 to test.
    if (m_numberOfCalls <= 3)
        return false;
    if (std::ranges::find(kLeavingCodes, m_callCodeBack2) != std::end(kLeavingCodes))
        return false;
    if (m_callCodeBack2 == MC_FORCING_1NT && m_callBack1 == PASS)
        return false;
    if (m_callCodeBack4 == MC_OPENING_BID)
        return true;
    return m_callBack4 == BID(1, NOTRUMP) && m_numberOfCalls >= 5 && m_callCodeBack5 == MC_OPENING_BID;
}

bool COpenRbdSnapshot::mPartnerCallLeavesChart() const
{
    const TCall own = m_callBack4;
    const TCall lho = m_callBack3;
    const TCall partner = m_callBack2;
    // After 1H and a pass, 2H equals own + 16 and stays, while 2S and 3H lie above it and leave.
    if (lho == PASS || lho == DOUBLE)
        return partner > own + 16;
    const TStrain ownStrain = BID_STRAIN(own);
    const TStrain lhoStrain = BID_STRAIN(lho);
    if (ownStrain < lhoStrain) {
        if (BID_LEVEL(own) < BID_LEVEL(lho) || !IsBid(partner))
            return true;
        if (ownStrain >= BID_STRAIN(partner))
            return false;
    } else {
        // After 1S and a 2H overcall, partner's 2S stays; 3C reaches the last test and leaves,
        // because hearts outrank clubs.
        if (BID_LEVEL(own) + 1 < BID_LEVEL(lho) || !IsBid(partner) || ownStrain < BID_STRAIN(partner))
            return true;
    }
    return lhoStrain >= BID_STRAIN(partner);
}

bool COpenRbdSnapshot::mAuctionLeavesChart() const
{
    return IsBid(m_callBack1) || mPartnerCallLeavesChart();
}

bool COpenRbdSnapshot::mIsInvertedMinorRaise() const
{
    // Over 1C the two accepted raises are 2C (own + 16) and 3C (own + 32).
    return mSystem().mIsInvertedRaises() && (m_callBack4 == BID(1, CLUBS) || m_callBack4 == BID(1, DIAMONDS)) &&
           m_callBack3 <= BID(1, SPADES) && (m_callBack2 == m_callBack4 + 16 || m_callBack2 == m_callBack4 + 32);
}
