/*
 * Decides whether the chart fits the auction, reads the opening's strain and level, and supplies
 * the small hand measures that the tests and leaves share. mApplies has to accept the auction
 * before mPrepare runs, because the strain and level mean something only for a bid. The strain
 * stored there then serves as an index into the suit arrays, which is why notrump openings are
 * turned away.
 */
#include "flowcharts/RespSuit/RespSuit.h"

#include "bidding/MeaningCodes.h"
#include "model/Call.h"

// The chart's two registered halves.
class CRespSuitInterpChart final : public CFlowchartInterpChart<CRespSuitSnapshot> {};
class CRespSuitComputeChart final : public CFlowchartComputeChart<CRespSuitFlowchart> {};

CRespSuitInterpChart gRespSuitInterpChart;
CRespSuitComputeChart gRespSuitComputeChart;

bool CRespSuitSnapshot::mApplies(const CChartContext&)
{
    // Partner's opening lies two calls back, so a shorter auction cannot contain it.
    if (m_numberOfCalls < 2)
        return false;
    if (m_callCodeBack2 != MC_OPENING_BID)
        return false;
    // Only now is the opening sure to be a bid.
    return BID_STRAIN(m_openingBid) <= SPADES;
}

void CRespSuitSnapshot::mPrepare(const CChartContext&)
{
    m_openingStrain = BID_STRAIN(m_openingBid);
    m_openingLevel = BID_LEVEL(m_openingBid);
}

bool CRespSuitSnapshot::mIsNaturalLowOvercall() const
{
    // The bid check comes first because a pass or double has no strain to read. Over 1H, 2D still
    // counts as low, but 2H does not.
    if (!mOvercallIsBid() || m_callBack1 >= BID(2, m_openingStrain))
        return false;
    const TStrain strain = mOvercallStrain();
    return strain != NOTRUMP && m_callMeanings[m_numberOfCalls - 1].mGetSingleShownStrain() == strain;
}

int CRespSuitFlowchart::mOvercallSuitLength() const
{
    const TStrain strain = mOvercallStrain();
    // Notrump is a strain without a suit, so it must not reach the array lookup.
    return strain == NOTRUMP ? 0 : m_suitLengths[strain];
}

int CRespSuitFlowchart::mOvercallSuitStoppers() const
{
    const TStrain strain = mOvercallStrain();
    return strain == NOTRUMP ? 0 : m_stoppers[strain];
}

int CRespSuitFlowchart::mOvercallSuitHolding() const
{
    const TStrain strain = mOvercallStrain();
    return strain == NOTRUMP ? 0 : m_holdings[strain];
}

bool CRespSuitFlowchart::mHasUnbidFourCardMajor() const
{
    return (m_unbidSuits[HEARTS] && m_suitLengths[HEARTS] >= 4) || (m_unbidSuits[SPADES] && m_suitLengths[SPADES] >= 4);
}

TSuit CRespSuitFlowchart::mBetterMinor() const
{
    if (m_suitLengths[CLUBS] != m_suitLengths[DIAMONDS])
        return m_suitLengths[CLUBS] > m_suitLengths[DIAMONDS] ? CLUBS : DIAMONDS;
    // Equal lengths with equal HCP give clubs.
    return m_hcpBySuit[CLUBS] < m_hcpBySuit[DIAMONDS] ? DIAMONDS : CLUBS;
}

int CRespSuitFlowchart::mCountOf(int card) const
{
    int count = 0;
    // Each holding is a set of card bits, so a suit adds at most one to the count.
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if ((m_holdings[s] & card) != 0)
            ++count;
    return count;
}

TCall CRespSuitFlowchart::mJudge(const CChartContext& context, std::initializer_list<TCandidate> candidates)
{
    return mJudgeCalls(context, candidates, NO_CALL);
}

TCall CRespSuitFlowchart::mJudgeList(const CChartContext& context, const std::vector<TCandidate>& candidates)
{
    return CCallJudge::mCurrent().mJudge(m_biddingSituation, context, candidates, NO_CALL, false);
}
