/*
 * Builds the common part of a chart's snapshot from a situation and answers one question on the
 * own profile. Reference words stay tied to the situation, so it must outlive the snapshot; the
 * words from m_callCodeBack1 on are copies and keep their first value. Should the situation's
 * count go from 3 calls to 4 meanwhile, m_numberOfCalls would read 4 while m_callBack1 still held
 * the third call. Initialisers run in the header's declaration order, so moving a line here alone
 * changes nothing: a new word needs the same place in both lists.
 */
#include "flowcharts/frame/ChartSnapshot.h"

#include "bidding/HandEvaluation.h"

// The members are initialised in declaration order, which is word order: each
// getter is asked exactly once, in the fixed order of the words.
CChartSnapshot::CChartSnapshot(CAuctionSituation& situation)
    : m_situation(situation),
      m_seat(situation.mGetSeat()),
      m_dealer(situation.mGetDealer()),
      m_vulnerability(situation.mGetVulnerability()),
      m_partScores(situation.mGetPartScores()),
      m_auction(situation.mGetAuction()),
      m_numberOfCalls(situation.mGetNumberOfCalls()),
      m_lastBidder(situation.mGetLastBidder()),
      m_doubledState(situation.mGetDoubledState()),
      m_scoringMethod(situation.mGetScoringMethod()),
      m_pairProfiles(situation.mGetPairProfiles()),
      m_shownAlternatives(situation.mGetShownAlternatives()),
      m_callInfos(situation.mGetCallInfos()),
      m_leftOpponent(situation.mGetLeftOpponent()),
      m_rightOpponent(situation.mGetRightOpponent()),
      m_partner(situation.mGetPartner()),
      m_lowestLegalBid(situation.mGetLowestLegalBid()),
      m_lastBid(situation.mGetLastBid()),
      m_doubleLegal(situation.mGetDoubleLegal()),
      m_redoubleLegal(situation.mGetRedoubleLegal()),
      m_myProfile(situation.mGetMyProfile()),
      m_partnerProfile(situation.mGetPartnerProfile()),
      m_ourProfile(situation.mGetOurProfile()),
      m_theirProfile(situation.mGetTheirProfile()),
      m_reservedFlag(situation.mGetReservedFlag()),
      m_weVulnerable(situation.mGetWeVulnerable()),
      m_theyVulnerable(situation.mGetTheyVulnerable()),
      m_openingBid(situation.mGetOpeningBid()),
      m_opener(situation.mGetOpener()),
      m_unbidSuits(situation.mGetUnbidSuits()),
      m_partnerBidSuits(situation.mGetPartnerBidSuits()),
      m_opponentBidSuits(situation.mGetOpponentBidSuits()),
      m_lowestLegalBids(situation.mGetLowestLegalBids()),
      m_callMeanings(situation.mGetCallMeanings()),
      m_shownMeanings(situation.mGetShownMeanings()),
      m_partnerShownPoints(situation.mGetPartnerShownPoints()),
      m_partnerShownHcp(situation.mGetPartnerShownHcp()),
      m_partnerShownLengths(situation.mGetPartnerShownLengths()),
      m_ownShownPoints(situation.mGetOwnShownPoints()),
      m_ownShownHcp(situation.mGetOwnShownHcp()),
      m_ownShownLengths(situation.mGetOwnShownLengths()),
      m_shownPartnershipLengths(situation.mGetShownPartnershipLengths()),
      m_callCodeBack1(situation.mGetCallCodeBack1()),
      m_callCodeBack2(situation.mGetCallCodeBack2()),
      m_callCodeBack3(situation.mGetCallCodeBack3()),
      m_callCodeBack4(situation.mGetCallCodeBack4()),
      m_callCodeBack5(situation.mGetCallCodeBack5()),
      m_callCodeBack6(situation.mGetCallCodeBack6()),
      m_callBack1(situation.mGetCallBack1()),
      m_callBack2(situation.mGetCallBack2()),
      m_callBack3(situation.mGetCallBack3()),
      m_callBack4(situation.mGetCallBack4()),
      m_callBack5(situation.mGetCallBack5()),
      m_callBack6(situation.mGetCallBack6()),
      m_callBack7(situation.mGetCallBack7()),
      m_callBack8(situation.mGetCallBack8()),
      m_callBack9(situation.mGetCallBack9()),
      m_callBack10(situation.mGetCallBack10()),
      m_weMadeLastBid(situation.mGetWeMadeLastBid()),
      m_partnerKeycardSuit(situation.mGetPartnerKeycardSuit()),
      m_wouldBeDeclarer(situation.mGetWouldBeDeclarer())
{
}

// Gives mDelegateRestricted the gap it hands to mRestrictMeaningsByList when a chart's own meaning
// is narrowed by another chart's alternatives. The answer rests on the own partnership's
// conventions alone, not on the call or on any derived word, so it can be asked before mPrepare
// has run.
int CChartSnapshot::mPointsBelowHcp() const
{
    // m_ourProfile was fixed at construction and is followed without a null test, so the situation
    // must have supplied a profile by then.
    return CUt::mMostPointsBelowHcp(m_ourProfile->m_conventions);
}
