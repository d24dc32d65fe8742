/*
 * Stores one seat's view of the table and derives the other three seats from it. The constructor
 * leaves those roles at 0 until mComputeSeatRoles runs.
 */
#include "bidding/Situation.h"

// The call count and last bidder are copies, so a call added to the auction afterwards does not
// change them here.
CSituation::CSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                       CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                       int numberOfCalls, TPlayer lastBidder, int& doubledState, int& scoringMethod,
                       CFixedLenVecPartnership2<CPairProfile>& pairProfiles,
                       CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                       CVectorCEngineCallInfoFacade& callInfos)
    : m_seat(seat),
      m_dealer(dealer),
      m_vulnerability(vulnerability),
      m_partScores(partScores),
      m_auction(auction),
      m_numberOfCalls(numberOfCalls),
      m_lastBidder(lastBidder),
      m_doubledState(doubledState),
      m_scoringMethod(scoringMethod),
      m_pairProfiles(pairProfiles),
      m_shownAlternatives(shownAlternatives),
      m_callInfos(callInfos)
{
}

void CSituation::mComputeSeatRoles()
{
    // Wraps past the last seat: seat 3 gives left 0, partner 1 and right 2. Changing the seat
    // later needs another run.
    m_leftOpponent = (m_seat + 1) % 4;
    m_partner = (m_seat + 2) % 4;
    m_rightOpponent = (m_seat + 3) % 4;
}
