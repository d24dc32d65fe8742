// The opening lead refined by simulation: the card the partnership's
// carding leads from each suit is tried on layouts that fit the auction and
// the strength the contract asks of the declaring side, each scored by the
// leader's double-dummy solver (by play-outs once a solve runs out of
// time), and the candidates are compared pair by pair in IMPs. A candidate
// that another has never beaten, or that is significantly worse, is dropped
// every 20 layouts. The layouts between two prunings are solved side by side
// on every core (the player's mSolveLayouts).

#include "analysis/RawScore.h"
#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Call.h"
#include "play/ComputerPlayer.h"
#include "play/LeadsAndSignals.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

constexpr int kMillisecondsPerLevel = 3000;
constexpr int kMaxLayouts = 201;
constexpr int kPruneEvery = 20;
// The option under which the lead has no time limit, solves get two
// minutes each, and the rule card is kept after 30 layouts.
constexpr int kTimelessOption = 1000;
constexpr int kTimelessLayouts = 30;
constexpr int kTimelessSolveMs = 120000;

} // namespace

TCard CBiddingSituation::mSimulateOpeningLead(const TCard& ruleCard, const TPlayer& declarer, const TCall& contract,
                                              const int& doubling, CComputerPlayer& player)
{
    return mMonteCarloLead(ruleCard, declarer, contract, doubling, player);
}

TCard CBiddingSituation::mMonteCarloLead(const TCard& ruleCard, const TPlayer& declarer, const TCall& contract,
                                         const int& doubling, CComputerPlayer& player)
{
    TSimulationState& sim = m_simulation;
    TSimulationTables& tables = CSimulation::mTables();
    TLeadTables& lead = tables.m_lead;
    const TPlayer leader = mGetSeat();
    const CPairProfile& profile = mGetPairProfile(leader % 2);
    const int level = profile.m_levels.m_openingLeadLevel;
    if (level == 0)
        return ruleCard;
    const TStrain strain = BID_STRAIN(contract);
    player.mPrepareDoubleDummy(0, strain);

    const CClock& clock = CSimulation::mClock();
    sim.m_startClock = clock.mNowMs();
    sim.m_budget = static_cast<std::int64_t>(kMillisecondsPerLevel) * level;
    sim.m_contractCall = contract;
    sim.m_contractLevel = BID_LEVEL(contract);
    sim.m_contractStrain = strain;
    sim.m_doubling = doubling;
    sim.m_declarer = declarer;
    const bool timeless = mGetMyProfile()->mOptionEquals(kTimelessOption);

    const CHand& hand = mGetHand();
    int n = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (hand.m_holdings[s] == 0)
            continue;
        const int cards = CLeadsAndSignals::mCardToLead(s, hand, profile.m_leadsVsSuit, profile.m_leadsVsNotrump,
                                                        profile.m_signals, sim.m_contractLevel, strain);
        for (int bit = 1; bit <= ACE; bit <<= 1)
            if ((cards & bit) != 0 && n < TLeadTables::kMaxCandidates)
                lead.m_candidates[n++] = TCard{s, bit};
    }
    lead.m_candidateCount = n;

    sim.m_doubleDummyScoring = true;
    for (int c = 0; c < n; ++c) {
        lead.m_pruned[c] = false;
        for (int d = 0; d < n; ++d) {
            lead.m_sum[c][d] = lead.m_sumOfSquares[c][d] = 0;
            lead.m_neverWorse[c][d] = true;
        }
    }

    mSetUpSimulation(false);
    if (sim.m_numberOfPatterns == 0)
        return ruleCard;

    sim.m_stop = false;
    sim.m_relaxed = false;
    lead.m_layouts = 0;
    int prunedCount = 0;
    lead.m_doubleDummyHands[leader] = hand;
    const bool northSouthVulnerable = mGetVulnerability()[NORTH_SOUTH];
    const bool eastWestVulnerable = mGetVulnerability()[EAST_WEST];
    auto score = [&](int c) {
        const int points = CRawScore::mComputeRawScore(declarer, sim.m_contractLevel, strain, lead.m_tricks[c],
                                                       doubling, northSouthVulnerable, eastWestVulnerable);
        lead.m_score[c] = leader % 2 == NORTH_SOUTH ? points : -points;
    };
    auto playOut = [&](int c, int layouts) {
        const std::optional<int> tricks =
            mScoreLeadByDoubleDummy(lead.m_candidates[c], layouts, player, n, sim.m_startClock, sim.m_budget);
        if (tricks) {
            lead.m_tricks[c] = *tricks;
            score(c);
        }
        return tricks.has_value();
    };

    // With more than one thread to solve on, the layouts go in blocks up to
    // the next pruning, each block dealt in order and then solved over the
    // cores; they count in the order they were dealt, each as one thread
    // would have counted it: up to the first layout finished after the
    // budget, and from the first solve out of time on by play-outs. One
    // thread deals, solves and counts one layout at a time.
    struct TDealt {
        CFixedLenVecPlayer4<CHand> deal;
        TSolverHands hands;
        std::array<int, TLeadTables::kMaxCandidates> tricks{};
        // The candidate whose solve ran out of time, or -1.
        int timedOut = -1;
        bool solved = false;
        std::int64_t solveLimit = 0;
        std::int64_t finished = 0;
    };
    std::array<TDealt, kPruneEvery> block;
    // The simulation's clock is read by every thread: the steady clock only.
    const int threads = &clock == &CClock::mSteady() ? player.mLayoutThreads() : 1;
    const int blockMost = threads > 1 ? kPruneEvery : 1;
    int counted = 0;
    while (!sim.m_stop) {
        const int first = counted;
        int size = std::min({blockMost, kPruneEvery - first % kPruneEvery, kMaxLayouts - first});
        if (timeless && first < kTimelessLayouts)
            size = std::min(size, kTimelessLayouts - first);
        int dealt = 0;
        while (dealt < size) {
            if (!mDealConsistentHands())
                return ruleCard;
            if (sim.m_stop)
                break;
            TDealt& layout = block[dealt++];
            lead.m_layouts = first + dealt;
            sim.m_declarerSideRow = CSimulation::mDeclarerSideRowAfter(lead.m_layouts);
            layout.deal = tables.m_sampleDeal;
            layout.hands = lead.m_doubleDummyHands;
            for (int h = 0; h < 3; ++h) {
                const TPlayer seat = tables.m_unseenSeats[h];
                layout.hands[seat] = tables.m_sampleDeal[seat];
            }
            layout.solved = false;
            layout.timedOut = -1;
        }
        if (sim.m_doubleDummyScoring) {
            // A layout after one with a solve out of time is played out:
            // its solves would be wasted.
            std::atomic<int> firstTimedOut{dealt};
            player.mSolveLayouts(dealt, [&](int b, CLayoutSolver& solver) {
                TDealt& layout = block[b];
                const bool own = &solver == &player.mOwnSolver();
                for (int c = 0; c < n && layout.timedOut < 0 && b < firstTimedOut; ++c) {
                    if (lead.m_pruned[c])
                        continue;
                    if (own)
                        lead.m_trickRecord[0] = lead.m_candidates[c];
                    // The layouts still to come up to the tenth are shared
                    // among the threads: a solve gets the time one thread
                    // would give it with that many fewer still to come.
                    const int layouts = first + b + 1;
                    const int asLayouts = layouts < 10 ? 10 - (10 - layouts) / threads : layouts;
                    const std::int64_t elapsed = clock.mNowMs() - sim.m_startClock;
                    layout.solveLimit = timeless ? kTimelessSolveMs
                                                 : CSimulation::mLeadSolveLimit(sim.m_budget, elapsed, asLayouts, n);
                    const std::optional<int> tricks =
                        mSolveLead(solver, layout.hands, lead.m_candidates[c], layout.solveLimit);
                    if (tricks) {
                        layout.tricks[c] = *tricks;
                    } else {
                        layout.timedOut = c;
                        for (int later = firstTimedOut; b < later;)
                            firstTimedOut.compare_exchange_weak(later, b);
                    }
                }
                layout.solved = layout.timedOut < 0 && b < firstTimedOut;
                layout.finished = clock.mNowMs();
            });
        }

        for (int b = 0; b < dealt && !sim.m_stop; ++b) {
            const TDealt& layout = block[b];
            const int layouts = ++counted;
            lead.m_layouts = layouts;
            std::int64_t finished = layout.finished;
            if (sim.m_doubleDummyScoring && layout.solved) {
                lead.m_solveLimit = layout.solveLimit;
                for (int c = 0; c < n; ++c)
                    if (!lead.m_pruned[c]) {
                        lead.m_tricks[c] = layout.tricks[c];
                        score(c);
                    }
            } else {
                // From here on the layouts are played out: on the layout
                // of the solve out of time, that candidate first, then the
                // earlier ones, solved or not.
                const bool solving = sim.m_doubleDummyScoring;
                sim.m_doubleDummyScoring = false;
                tables.m_sampleDeal = layout.deal;
                const int stopped = solving ? layout.timedOut : -1;
                if (stopped >= 0) {
                    lead.m_solveLimit = layout.solveLimit;
                    if (!playOut(stopped, layouts))
                        return ruleCard;
                    for (int e = 0; e < stopped; ++e)
                        if (!playOut(e, layouts))
                            return ruleCard;
                }
                for (int c = stopped + 1; c < n; ++c)
                    if (!lead.m_pruned[c] && !playOut(c, layouts))
                        return ruleCard;
                finished = clock.mNowMs();
            }

            for (int c = 0; c < n; ++c)
                for (int d = c + 1; d < n; ++d) {
                    if (lead.m_pruned[c] || lead.m_pruned[d])
                        continue;
                    const int m = CRawScore::mImps(lead.m_score[c] - lead.m_score[d]);
                    lead.m_sum[c][d] += m;
                    lead.m_sumOfSquares[c][d] += m * m;
                    if (m > 0)
                        lead.m_neverWorse[d][c] = false;
                    if (m < 0)
                        lead.m_neverWorse[c][d] = false;
                }

            if (timeless && layouts >= kTimelessLayouts)
                return ruleCard;
            if (layouts >= kMaxLayouts) {
                sim.m_stop = true;
            } else if (layouts % kPruneEvery == 0) {
                for (int c = 0; c < n && !sim.m_stop; ++c)
                    for (int d = c + 1; d < n && !sim.m_stop; ++d) {
                        if (lead.m_pruned[c] || lead.m_pruned[d])
                            continue;
                        if (lead.m_neverWorse[c][d])
                            lead.m_pruned[d] = true;
                        else if (lead.m_neverWorse[d][c])
                            lead.m_pruned[c] = true;
                        else if (CSimulation::mSignificant(lead.m_sum[c][d], lead.m_sumOfSquares[c][d], layouts))
                            lead.m_pruned[lead.m_sum[c][d] <= 0 ? c : d] = true;
                        else
                            continue;
                        if (++prunedCount >= n - 1)
                            sim.m_stop = true;
                    }
            }
            if (!timeless && finished - sim.m_startClock > sim.m_budget)
                sim.m_stop = true;
        }
    }

    const int best = CSimulation::mBestCandidate(lead.m_pruned, lead.m_sum, n);
    return best < 0 ? ruleCard : lead.m_candidates[best];
}

std::optional<int> CBiddingSituation::mScoreLeadByDoubleDummy(const TCard& candidate, const int& layouts,
                                                              CComputerPlayer& player, const int& candidates,
                                                              const std::int64_t& startClock,
                                                              const std::int64_t& budget)
{
    TSimulationState& sim = m_simulation;
    TLeadTables& lead = CSimulation::mTables().m_lead;
    if (sim.m_doubleDummyScoring) {
        const std::int64_t elapsed = CSimulation::mClock().mNowMs() - startClock;
        lead.m_solveLimit = CSimulation::mLeadSolveLimit(budget, elapsed, layouts, candidates);
        if (mGetMyProfile()->mOptionEquals(kTimelessOption))
            lead.m_solveLimit = kTimelessSolveMs;
        lead.m_trickRecord[0] = candidate;
        const std::optional<int> tricks =
            mSolveLead(player.mOwnSolver(), lead.m_doubleDummyHands, candidate, lead.m_solveLimit);
        if (tricks)
            return tricks;
        sim.m_doubleDummyScoring = false;
    }
    return mPlayOut(false, sim.m_contractCall, sim.m_declarer, sim.m_doubling >= 1, sim.m_doubling == 2, candidate);
}

std::optional<int> CBiddingSituation::mSolveLead(CLayoutSolver& solver, const CFixedLenVecPlayer4<CHand>& layout,
                                                 const TCard& candidate, std::int64_t limit)
{
    const TPlayer leader = mGetSeat();
    TSolverHands hands = layout;
    hands[leader].m_holdings[candidate.suit] &= ~candidate.rank;
    TTrickCards trick;
    trick[0] = candidate;
    bool timedOut = false;
    const int tricks = solver.mSolve(static_cast<int>(limit), hands, TPlayedCards{}, (leader + 1) % 4,
                                     m_simulation.m_contractStrain, 0, 1, trick, timedOut);
    if (timedOut)
        return std::nullopt;
    return tricks;
}
