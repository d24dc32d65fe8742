/*
 * Builds the trial in two stages: the copies and the situation over them first, then partner's
 * narrowing and the evaluation that depends on it.
 */
#include "flowcharts/frame/TrialSituation.h"

CTrialSituation::CTrialSituation(CBiddingSituation& situation, const CMeaning& partnerLimit)
    : m_alternatives(situation.mGetShownAlternatives()),
      m_meanings(situation.mGetShownMeanings()),
      m_trial(situation.mGetSeat(), situation.mGetDealer(), situation.mGetVulnerability(),
              situation.mGetPartScores(), situation.mGetAuction(), situation.mGetNumberOfCalls(),
              situation.mGetLowestLegalBid(), situation.mGetLastBid(), situation.mGetLastBidder(),
              situation.mGetDoubleLegal(), situation.mGetRedoubleLegal(), situation.mGetDoubledState(),
              situation.mGetScoringMethod(), situation.mGetPairProfiles(), situation.mGetHand(), m_alternatives,
              m_meanings, situation.mGetCallInfos(), situation.mGetCallMeanings())
{
    // Partner sits two seats on, modulo four: seat 3 has partner 1.
    const TPlayer partner = (situation.mGetSeat() + 2) % 4;
    m_alternatives[partner].mRestrict(partnerLimit);
    // The hull is taken after the restriction, otherwise his meaning would still span the
    // alternatives just cut.
    m_meanings[partner] = m_alternatives[partner].mGetHull();
    m_trial.mComputeSeatRoles();
    m_trial.mSummarizeAuction();
    m_trial.mEvaluateHand();
}
