/*
 * Condenses an auction, as seen from one seat, into ready-made facts and then has a chart read a
 * call against them. mInterpretCall drives it: seat roles first, then mSummarizeAuction, whose
 * helpers each fill one group of summary fields, and last the chart, which receives this object
 * itself. The legality facts and last bid come in through the constructor, while opener, shown
 * suits and calls back are derived by walking the auction. Call i belongs to player (dealer + i) %
 * 4 throughout, and a seat's side is its number modulo 2.
 */
#include "bidding/AuctionSituation.h"

#include "bidding/InterpChart.h"
#include "model/Call.h"

// Nothing is summarised yet. The profile pointers aim into pairProfiles, so that array must
// outlive the situation; seat 3, for example, takes entry 1 as its own side's and entry 0 as the
// opponents'.
CAuctionSituation::CAuctionSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                                     CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                                     int numberOfCalls, TCall lowestLegalBid, TCall lastBid, TPlayer lastBidder,
                                     bool doubleLegal, bool redoubleLegal, int& doubledState, int& scoringMethod,
                                     CFixedLenVecPartnership2<CPairProfile>& pairProfiles,
                                     CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                                     CFixedLenVecPlayer4<CMeaning>& shownMeanings,
                                     CVectorCEngineCallInfoFacade& callInfos, CVectorCMeaningFacade& callMeanings)
    : CSituation(seat, dealer, vulnerability, partScores, auction, numberOfCalls, lastBidder, doubledState,
                 scoringMethod, pairProfiles, shownAlternatives, callInfos),
      m_shownMeanings(shownMeanings),
      m_callMeanings(callMeanings),
      m_lowestLegalBid(lowestLegalBid),
      m_lastBid(lastBid),
      m_doubleLegal(doubleLegal),
      m_redoubleLegal(redoubleLegal),
      m_myProfile(&pairProfiles[seat % 2]),
      m_partnerProfile(&pairProfiles[seat % 2]),
      m_ourProfile(&pairProfiles[seat % 2]),
      m_theirProfile(&pairProfiles[1 - seat % 2])
{
}

void CAuctionSituation::mSummarizeAuction()
{
    const TPlayer seat = mGetSeat();
    const TPlayer dealer = mGetDealer();
    const int calls = mGetNumberOfCalls();

    m_weVulnerable = mGetVulnerability()[seat % 2];
    m_theyVulnerable = mGetVulnerability()[1 - seat % 2];

    // Reset first, so that a passed-out or empty auction, or a second run, leaves no stale opener.
    // With dealer 3 and two passes before a bid, i is 2 and the opener is (3 + 2) % 4 = 1.
    m_openingBid = 0;
    m_opener = NOBODY;
    for (int i = 0; i < calls; ++i) {
        if (mGetCall(i) != PASS) {
            m_openingBid = mGetCall(i);
            m_opener = (dealer + i) % 4;
            break;
        }
    }

    mSummarizeSuits();

    const CMeaning& partner = m_shownMeanings[mGetPartner()];
    const CMeaning& own = m_shownMeanings[seat];
    // These are copies: a later change to the shown meanings appears here after the next summary.
    m_partnerShownPoints = partner.m_tpRange;
    m_partnerShownHcp = partner.m_hcpRange;
    m_partnerShownLengths = partner.m_lengthRanges;
    m_ownShownPoints = own.m_tpRange;
    m_ownShownHcp = own.m_hcpRange;
    m_ownShownLengths = own.m_lengthRanges;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_shownPartnershipLengths[s] = m_partnerShownLengths[s] + m_ownShownLengths[s];

    mSummarizeLowestLegalBids();
    mSummarizeCallsBack();

    m_weMadeLastBid = seat % 2 == mGetLastBidder() % 2;
    m_partnerKeycardSuit = partner.m_keycardSuit;
    mFindWouldBeDeclarer();
}

void CAuctionSituation::mSummarizeSuits()
{
    // The loop below only ever flips flags one way, so each run must start from this clean state.
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        m_unbidSuits[s] = true;
        m_partnerBidSuits[s] = false;
        m_opponentBidSuits[s] = false;
    }
    // A suit counts as bid when a call's meaning shows it, whatever the call
    // was; the seat's own calls only take it off the unbid list.
    const int calls = mGetNumberOfCalls();
    for (int i = 0; i < calls; ++i) {
        const TPlayer maker = (mGetDealer() + i) % 4;
        const CMeaning& meaning = m_callMeanings[i];
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (!meaning.m_shownStrains[s])
                continue;
            m_unbidSuits[s] = false;
            // The two flags don't exclude each other: a suit shown by partner and by an opponent
            // sets both.
            if (maker == mGetPartner())
                m_partnerBidSuits[s] = true;
            else if (maker != mGetSeat())
                m_opponentBidSuits[s] = true;
        }
    }
}

void CAuctionSituation::mSummarizeLowestLegalBids()
{
    // Strains below the lowest legal bid's strain need one level more. After
    // seven notrump the level is 8 and every strain is out of reach.
    const int level = BID_LEVEL(m_lowestLegalBid);
    const TStrain lowestStrain = BID_STRAIN(m_lowestLegalBid);
    for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain) {
        // If the lowest legal bid is 2H, clubs and diamonds give 3C and 3D, while hearts, spades
        // and notrump stay at level 2.
        const TCall bid = BID(strain < lowestStrain ? level + 1 : level, strain);
        m_lowestLegalBids[strain] = bid > BID(7, NOTRUMP) ? 0 : bid;
    }
}

void CAuctionSituation::mSummarizeCallsBack()
{
    const int calls = mGetNumberOfCalls();
    // Slot k - 1 holds the call k back. After three calls, slots 0, 1 and 2 take calls 2, 1 and 0,
    // and the test on calls keeps the index from going negative.
    for (int k = 1; k <= static_cast<int>(m_callCodesBack.size()); ++k)
        m_callCodesBack[k - 1] = calls >= k ? mGetCallInfo(calls - k).m_meaningCode : 0;
    for (int k = 1; k <= static_cast<int>(m_callsBack.size()); ++k)
        m_callsBack[k - 1] = calls >= k ? mGetCall(calls - k) : NO_CALL;
}

void CAuctionSituation::mFindWouldBeDeclarer()
{
    m_wouldBeDeclarer = m_lastBid == 0 ? NOBODY : mFirstToBid(BID_STRAIN(m_lastBid), mGetLastBidder() % 2);
}

// Scans from the start because the earliest bidder of the strain counts, not the last: after 1H P
// 4H from dealer 0, the last bidder is 2 but the result is 0.
TPlayer CAuctionSituation::mFirstToBid(TStrain strain, TPartnership side)
{
    // The side's calls are every second one, starting with its first.
    const TPlayer dealer = mGetDealer();
    const int calls = mGetNumberOfCalls();
    // With dealer 1 and side 0 the scan starts at 1 and visits players 2, 0, 2 and so on.
    for (int i = side == dealer % 2 ? 0 : 1; i < calls; i += 2) {
        const TCall call = mGetCall(i);
        // Codes below one club are not bids, so no strain is read from them.
        if (call >= BID(1, CLUBS) && BID_STRAIN(call) == strain)
            return (dealer + i) % 4;
    }
    return NOBODY;
}

void CAuctionSituation::mInterpretCall(TCall call, const CChartContext& context, CEngineCallInfo& out)
{
    // Must come before the summary, which asks for the partner seat.
    mComputeSeatRoles();
    mSummarizeAuction();
    mEvaluateHand();
    CInterpChart::mChooseAndInterpret(*this, call, context, out);
}
