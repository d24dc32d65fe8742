// What the table asks of the bidding engine: the computer's call for the
// seat to act, the interpretation of every call made, and the evaluation of
// the hand of the seat to act.

#include "table/TableSupervisor.h"

#include "bidding/AuctionSituation.h"
#include "bidding/BiddingSituation.h"

#include <exception>

// Gathers the auction so far and the given hand into one bidding situation, so that mComputeCall
// and mEvaluateHand work from the same table state. The hand is taken by non-const reference; both
// callers pass a local copy, not the deal's own hand.
CBiddingSituation CTableSupervisor::mBiddingSituation(CHand& hand)
{
    return CBiddingSituation(m_seatToAct, m_dealer, m_vulnerable, m_partScores, m_callFacade, m_callCount,
                             m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal, m_doubled,
                             m_scoringMethod, m_pairProfiles, hand, m_shownBySeat, m_shownHulls, m_callInfoFacade,
                             m_callMeaningFacade);
}

// Leaves the answer in m_engineCall and m_callFailure and does not add the call to the auction.
// The seat to act indexes m_players, so it must be one of the four seats.
void CTableSupervisor::mComputeCall()
{
    const TPlayer seat = m_seatToAct;
    CHand hand = m_currentDeal.mHand(seat);
    CBiddingSituation situation = mBiddingSituation(hand);
    TCall call = PASS;
    // Cleared before the attempt, so a failure text from an earlier call does not outlive a
    // success.
    m_callFailure.clear();
    try {
        call = m_players[seat].mChooseCall(situation, m_chartContext, m_recordFlowchartPath, m_flowchartName,
                                           m_flowchartPath);
    } catch (const std::exception& e) {
        // Whatever goes wrong in the engine, the seat passes.
        call = PASS;
        m_callFailure = e.what();
    } catch (...) {
        call = PASS;
        m_callFailure = kUnknownFailure;
    }
    m_engineCall = call;
    // Set after a failure too: the substituted pass then counts as the engine's answer.
    m_engineCallKnown = true;
}

// Stores the reading of call i in m_callInfos[i] and the hull of its alternatives in
// m_callMeanings[i]. Both entries are written even when the engine throws.
void CTableSupervisor::mInterpretCall(int i)
{
    // The situation is the auction before call i: the call is stored but not
    // counted, and the seat to act is the one who made it.
    const TCall call = m_calls[i];
    // No hand is passed in, unlike in mBiddingSituation: the call is read from the auction state
    // and what the seats have shown.
    CAuctionSituation situation(m_seatToAct, m_dealer, m_vulnerable, m_partScores, m_callFacade, m_callCount,
                                m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleLegal, m_redoubleLegal, m_doubled,
                                m_scoringMethod, m_pairProfiles, m_shownBySeat, m_shownHulls, m_callInfoFacade,
                                m_callMeaningFacade);
    CEngineCallInfo reading;
    reading.m_call = call;
    m_readingFailure.clear();
    try {
        situation.mInterpretCall(call, m_chartContext, reading);
    } catch (const std::exception& e) {
        // A call the engine cannot read shows nothing.
        reading = CEngineCallInfo();
        m_readingFailure = e.what();
    } catch (...) {
        // The engine fills the record in place and may have thrown halfway, so the whole record is
        // replaced.
        reading = CEngineCallInfo();
        m_readingFailure = kUnknownFailure;
    }
    // The resets above also wipe the call, so it is set again here for all paths.
    reading.m_call = call;
    m_callInfos[i] = reading;
    m_callMeanings[i] = reading.m_alternatives.mGetHull();
}

// Runs the evaluation steps directly, without asking for a call, and copies the results into a
// value that outlives the situation. Nothing is caught here: an engine exception reaches the
// caller.
std::optional<CHandEvaluation> CTableSupervisor::mEvaluateHand()
{
    if (m_seatToAct < NORTH || m_seatToAct > WEST)
        return std::nullopt;
    CHand hand = m_currentDeal.mHand(m_seatToAct);
    CBiddingSituation situation = mBiddingSituation(hand);
    // The getters below are read only after these three steps have run.
    situation.mComputeSeatRoles();
    situation.mSummarizeAuction();
    situation.mEvaluateHand();

    CHandEvaluation evaluation;
    evaluation.m_holdings = situation.mGetHoldings();
    evaluation.m_lengths = situation.mGetSuitLengths();
    evaluation.m_longestSuit = situation.mGetLongestSuit();
    evaluation.m_longestLength = situation.mGetLongestLength();
    evaluation.m_shortestSuit = situation.mGetShortestSuit();
    evaluation.m_shortestLength = situation.mGetShortestLength();
    evaluation.m_longerMajor = situation.mGetLongerMajor();
    evaluation.m_longerMajorLength = situation.mGetLongerMajorLength();
    evaluation.m_hcp = situation.mHcp();
    evaluation.m_hcpBySuit = situation.mHcpBySuit();
    // Tricks are held doubled so that halves stay whole: two and a half quick tricks are 5.
    evaluation.m_quickTricksX2 = situation.mQuickTricksX2();
    evaluation.m_quickTricksX2BySuit = situation.mQuickTricksX2BySuit();
    evaluation.m_playingTricksX2 = situation.mPlayingTricksX2();
    evaluation.m_playingTricksX2BySuit = situation.mPlayingTricksX2BySuit();
    evaluation.m_distributionPoints = situation.mDistributionPoints();
    evaluation.m_distributionPointsBySuit = situation.mDistributionPointsBySuit();
    evaluation.m_biddingPoints = situation.mBiddingPoints();
    evaluation.m_biddingPointsBySuit = situation.mBiddingPointsBySuit();
    evaluation.m_totalPoints = situation.mTotalPoints();
    evaluation.m_stoppers = situation.mGetStoppers();
    evaluation.m_honourCounts = situation.mGetHonourCounts();
    evaluation.m_balanced = situation.mGetBalanced();
    return evaluation;
}
