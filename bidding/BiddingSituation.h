#pragma once

// The situation in which a seat chooses a call: the auction situation plus
// the seat's own hand and its evaluation. The table builds one for the seat
// to act; flowcharts and the critic build further ones from parts, over
// altered copies of the shown alternatives and shown meanings, to try a
// hypothetical auction. Construction neither summarises the auction nor
// evaluates the hand: a decision runs mComputeSeatRoles, mSummarizeAuction
// and mEvaluateHand in that order, and until then the evaluation fields read
// 0 and the partnership ranges their initial widths.
//
// The hand, like everything else the situation references, belongs to the
// builder and must outlive the situation and stay unchanged while the
// decision runs.

#include "bidding/AuctionSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/HandEvaluation.h"
#include "model/Hand.h"

#include <string>

class CBiddingSituation : public CAuctionSituation {
public:
    CBiddingSituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                      CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                      int numberOfCalls, TCall lowestLegalBid, TCall lastBid, TPlayer lastBidder,
                      bool doubleLegal, bool redoubleLegal, int& doubledState, int& scoringMethod,
                      CFixedLenVecPartnership2<CPairProfile>& pairProfiles, CHand& hand,
                      CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                      CFixedLenVecPlayer4<CMeaning>& shownMeanings, CVectorCEngineCallInfoFacade& callInfos,
                      CVectorCMeaningFacade& callMeanings);

    // Fills every evaluation field from the hand, the auction summary and the
    // bidding system of the seat's partnership (read through our profile).
    // Needs mSummarizeAuction to have run. Throws std::out_of_range
    // "CBiddingSituation::mCalculatePtX2()" for a hand that is not a bridge
    // hand (a suit longer than 13 cards).
    void mEvaluateHand();
    // Playing tricks times two of one suit of the hand. Throws
    // std::out_of_range "CBiddingSituation::mCalculatePtX2()" for a length
    // outside 0..13.
    int mCalculatePtX2(TSuit suit);

    // The call of the seat: a random call when its partnership's profile
    // asks for random calls (nothing else runs then, and shortName and path
    // stay as they were); otherwise seat roles, summary and evaluation, then
    // the first applicable flowchart's call through the critic, with the
    // flowchart's short name in shortName and, when recordPath is set, its
    // yes/no path in path. Whatever the registry, a chart or the critic
    // throws passes through.
    TCall mChooseCall(const CChartContext& context, bool& recordPath, std::string& shortName, std::string& path);
    // A random call from the process-wide generator: a pass half of the
    // time; when a double or redouble is legal, that about a third of the
    // rest; otherwise a bid at or above the lowest legal bid, its level
    // climbing one step for every odd draw, never above the seven level.
    TCall mChooseRandomCall();
    // The seat that would declare the strain for the partnership: the first
    // of the partnership to have bid it, else this seat when the partnership
    // is its own (it would name the strain now). Throws std::out_of_range
    // "CBiddingSituation::mFindDeclarer" when the other side never bid it.
    TPlayer mFindDeclarer(TStrain strain, TPartnership partnership);

    CHand& mGetHand() { return m_hand; }
    CFixedLenVecSuit4<int>& mGetHoldings() { return m_evaluation.m_holdings; }
    int& mGetHoldingIn(TSuit suit) { return m_evaluation.m_holdings[suit]; }
    CFixedLenVecSuit4<int>& mGetSuitLengths() { return m_evaluation.m_lengths; }
    int& mGetLengthIn(TSuit suit) { return m_evaluation.m_lengths[suit]; }
    // Longest and shortest: ties go to the higher suit. The longer major is
    // spades unless hearts is longer.
    int& mGetLongestSuit() { return m_evaluation.m_longestSuit; }
    int& mGetLongestLength() { return m_evaluation.m_longestLength; }
    int& mGetShortestSuit() { return m_evaluation.m_shortestSuit; }
    int& mGetShortestLength() { return m_evaluation.m_shortestLength; }
    int& mGetLongerMajor() { return m_evaluation.m_longerMajor; }
    int& mGetLongerMajorLength() { return m_evaluation.m_longerMajorLength; }
    int& mHcp() { return m_evaluation.m_hcp; }
    CFixedLenVecSuit4<int>& mHcpBySuit() { return m_evaluation.m_hcpBySuit; }
    int& mGetHcpIn(TSuit suit) { return m_evaluation.m_hcpBySuit[suit]; }
    int& mQuickTricksX2() { return m_evaluation.m_quickTricksX2; }
    CFixedLenVecSuit4<int>& mQuickTricksX2BySuit() { return m_evaluation.m_quickTricksX2BySuit; }
    int& mPlayingTricksX2() { return m_evaluation.m_playingTricksX2; }
    CFixedLenVecSuit4<int>& mPlayingTricksX2BySuit() { return m_evaluation.m_playingTricksX2BySuit; }
    int& mGetPtX2In(TSuit suit) { return m_evaluation.m_playingTricksX2BySuit[suit]; }
    int& mDistributionPoints() { return m_evaluation.m_distributionPoints; }
    CFixedLenVecSuit4<int>& mDistributionPointsBySuit() { return m_evaluation.m_distributionPointsBySuit; }
    int& mBiddingPoints() { return m_evaluation.m_biddingPoints; }
    CFixedLenVecSuit4<int>& mBiddingPointsBySuit() { return m_evaluation.m_biddingPointsBySuit; }
    // High-card plus distribution plus bidding points.
    int& mTotalPoints() { return m_evaluation.m_totalPoints; }
    // Per suit 0 none, 1 half, 2 full, 3 double.
    CFixedLenVecSuit4<int>& mGetStoppers() { return m_evaluation.m_stoppers; }
    // Per suit how many of A K Q J T are held.
    CFixedLenVecSuit4<int>& mGetHonourCounts() { return m_evaluation.m_honourCounts; }
    int& mGetHonourCountIn(TSuit suit) { return m_evaluation.m_honourCounts[suit]; }
    bool& mGetBalanced() { return m_evaluation.m_balanced; }
    // Partner's shown ranges plus the own exact values.
    CFixedLenVecSuit4<TRange>& mGetPartnershipLengths() { return m_partnershipLengths; }
    TRange& mGetPartnershipPoints() { return m_partnershipPoints; }
    TRange& mGetPartnershipHcp() { return m_partnershipHcp; }

private:
    CHand& m_hand;
    CHandEvaluation m_evaluation;
    CFixedLenVecSuit4<TRange> m_partnershipLengths{TRange(0, 13)};
    TRange m_partnershipPoints{0, 52};
    TRange m_partnershipHcp{0, 40};
};
