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
//
// Close decisions are settled by simulation on the situation (judging
// candidate contracts, refining the opening lead): its simulation members
// keep the state of the one that runs; the tables they work on are
// process-wide (bidding/Simulation.h).

#include "bidding/AuctionSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/HandEvaluation.h"
#include "bidding/Simulation.h"
#include "model/Card.h"
#include "model/Hand.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CComputerPlayer;
class CLayoutSolver;

// The working members of a simulation run on a bidding situation.
struct TSimulationState {
    // The state of the simulation generator.
    std::uint32_t m_seed = 0;
    // Per rank (aces, kings, queens, jacks): how many the seat does not hold.
    std::array<int, 4> m_unseenHonours{};
    // Entries of the honour-pattern table; 0 after a set-up that found the
    // shown meanings contradictory.
    int m_numberOfPatterns = 0;
    double m_totalWeight = 0;
    // The running simulation must end (time used up, enough layouts, one
    // candidate left).
    bool m_stop = false;
    // The dealing has switched from direct dealing to honour patterns.
    bool m_relaxed = false;
    // The simulation clock when the simulation started, and its budget.
    std::int64_t m_startClock = 0;
    std::int64_t m_budget = 0;
    // Cleared by the first play-out on this situation, which hands the
    // private table what each seat has shown and both profiles.
    bool m_firstPlayOut = true;
    // The row of the declarer-side minimums the next layout must meet.
    int m_declarerSideRow = 2;
    // The contract of a lead simulation.
    TCall m_contractCall = 0;
    int m_contractLevel = 0;
    TStrain m_contractStrain = 0;
    int m_doubling = 0;
    TPlayer m_declarer = NOBODY;
    // The lead simulation still scores layouts by the double-dummy solver.
    bool m_doubleDummyScoring = false;
};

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
    // The whole evaluation of the hand, as the last mEvaluateHand left it.
    const CHandEvaluation& mGetEvaluation() const { return m_evaluation; }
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

    // ---- Simulation ----
    TSimulationState& mGetSimulation() { return m_simulation; }

    // The simulation generator: the seed times 1632101973 modulo 2^32, and
    // bits 8..23 of the new seed (0..65535).
    int mSimulationRandom();
    // Prepares the process-wide tables and the simulation members for one
    // simulation: the unseen cards, the keycard suits, the shown suits,
    // the length and high-card ranges of the unseen hands tightened against
    // each other, the declarer-side minimums (a lead simulation, judging
    // false, stores its contract first) and every admissible honour
    // pattern. Leaves no patterns when the shown meanings contradict each
    // other. Restarts the generator at its fixed seed, so the same
    // situation always deals the same layouts.
    void mSetUpSimulation(bool judging);
    // Deals the unseen cards into the sample deal so that every unseen hand
    // fits what its seat has shown. True with the layout complete, or true
    // with the stop flag set when the budget ran out (the layout must not be
    // used); false when more than 200000 tries of this call fitted nothing.
    bool mDealConsistentHands();

    // The judgement of candidate contracts: the call that leads to the
    // contract that scores best on layouts that fit the auction, played out
    // by the computer; double, redouble or pass when the best differs from
    // another candidate only in its doubling; the default call when no
    // judgement is made (thinking-time level 0, contradictory meanings, no
    // layout, a failed play-out). The four lists must have the same length
    // (std::out_of_range "CBiddingSituation::mJudgeCall()"); only the first
    // seven candidates count. With the slam flag a failing contract of ours
    // is scored redoubled.
    TCall mJudgeCall(const CChartContext& context, const std::vector<TCall>& calls,
                     const std::vector<TPlayer>& declarers, const std::vector<int>& doubled,
                     const std::vector<int>& redoubled, const TCall& defaultCall, const bool& slam);
    // The flowcharts' entry: the same judgement.
    TCall mJudgeCandidates(const CChartContext& context, const std::vector<TCall>& calls,
                           const std::vector<TPlayer>& declarers, const std::vector<int>& doubled,
                           const std::vector<int>& redoubled, const TCall& defaultCall, const bool& slam);
    // Two to seven candidates in argument order, without the slam flag.
    TCall mJudgeCalls(const CChartContext& context, std::initializer_list<TCandidate> candidates,
                      const TCall& defaultCall);
    // Plays the sample deal out in the contract, the computer leading or
    // the given lead made first, and returns the tricks of the declarer's
    // side; nothing when the play could not be carried to its end.
    std::optional<int> mPlayOut(bool computerLeads, TCall call, TPlayer declarer, bool doubled, bool redoubled,
                                const TCard& lead);
    std::optional<int> mPlayOutCandidate(TCall call, TPlayer declarer, bool doubled, bool redoubled);

    // The opening lead of the seat (the leader) refined by simulation: the
    // card its carding leads from each suit is tried on layouts that fit the
    // auction and the strength the contract needs, scored by the player's
    // double-dummy solver (by play-outs once a solve runs out of time), and
    // the best returned. The rule-based card comes back when the
    // partnership's opening-lead level is 0 or the simulation fails.
    TCard mSimulateOpeningLead(const TCard& ruleCard, const TPlayer& declarer, const TCall& contract,
                               const int& doubling, CComputerPlayer& player);
    TCard mMonteCarloLead(const TCard& ruleCard, const TPlayer& declarer, const TCall& contract,
                          const int& doubling, CComputerPlayer& player);
    // The tricks of the declaring side on the current layout after the
    // lead; nothing when the play-out it falls back on fails.
    std::optional<int> mScoreLeadByDoubleDummy(const TCard& candidate, const int& layouts, CComputerPlayer& player,
                                               const int& candidates, const std::int64_t& startClock,
                                               const std::int64_t& budget);
    // One solve of the lead on a layout (every seat's cards, the lead among
    // the leader's) on the solver given within the limit; nothing when it
    // ran out of time. Reads the situation only: the layouts of a block are
    // solved side by side.
    std::optional<int> mSolveLead(CLayoutSolver& solver, const CFixedLenVecPlayer4<CHand>& layout,
                                  const TCard& candidate, std::int64_t limit);

private:
    CHand& m_hand;
    CHandEvaluation m_evaluation;
    CFixedLenVecSuit4<TRange> m_partnershipLengths{TRange(0, 13)};
    TRange m_partnershipPoints{0, 52};
    TRange m_partnershipHcp{0, 40};
    TSimulationState m_simulation;
};
