// The opening lead refined by simulation: the card the partnership's
// carding leads from each suit is tried on layouts that fit the auction and
// the strength the contract asks of the declaring side, each scored by the
// leader's double-dummy solver (by play-outs once a solve runs out of
// time), and the candidates are compared pair by pair in IMPs. A candidate
// that another has never beaten, or that is significantly worse, is dropped
// every 20 layouts.

#include "analysis/RawScore.h"
#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Call.h"
#include "play/ComputerPlayer.h"
#include "play/LeadsAndSignals.h"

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

    while (!sim.m_stop) {
        if (!mDealConsistentHands())
            return ruleCard;
        if (sim.m_stop)
            break;
        const int layouts = ++lead.m_layouts;
        sim.m_declarerSideRow = CSimulation::mDeclarerSideRowAfter(layouts);
        if (sim.m_doubleDummyScoring)
            for (int h = 0; h < 3; ++h) {
                const TPlayer seat = tables.m_unseenSeats[h];
                lead.m_doubleDummyHands[seat] = tables.m_sampleDeal[seat];
            }

        for (int c = 0; c < n; ++c) {
            if (lead.m_pruned[c])
                continue;
            const bool solving = sim.m_doubleDummyScoring;
            const std::optional<int> tricks =
                mScoreLeadByDoubleDummy(lead.m_candidates[c], layouts, player, n, sim.m_startClock, sim.m_budget);
            if (!tricks)
                return ruleCard;
            lead.m_tricks[c] = *tricks;
            if (solving && !sim.m_doubleDummyScoring)
                // The solver ran out of time: the layout is played out for
                // every candidate, the ones already solved too.
                for (int e = 0; e < c; ++e) {
                    const std::optional<int> played = mScoreLeadByDoubleDummy(lead.m_candidates[e], layouts, player,
                                                                              n, sim.m_startClock, sim.m_budget);
                    if (!played)
                        return ruleCard;
                    lead.m_tricks[e] = *played;
                    score(e);
                }
            score(c);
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
        if (!timeless && clock.mNowMs() - sim.m_startClock > sim.m_budget)
            sim.m_stop = true;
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
        std::int64_t limit = CSimulation::mLeadSolveLimit(budget, elapsed, layouts, candidates);
        if (mGetMyProfile()->mOptionEquals(kTimelessOption))
            limit = kTimelessSolveMs;
        lead.m_solveLimit = limit;
        const TPlayer leader = mGetSeat();
        CHand& leaderHand = lead.m_doubleDummyHands[leader];
        leaderHand.m_holdings[candidate.suit] &= ~candidate.rank;
        --leaderHand.m_lengths[candidate.suit];
        lead.m_trickRecord[0] = candidate;
        bool timedOut = false;
        const int tricks = player.mSolveDoubleDummy(static_cast<int>(limit), lead.m_doubleDummyHands,
                                                    lead.m_emptyRecord, (leader + 1) % 4, sim.m_contractStrain, 0,
                                                    1, lead.m_trickRecord, timedOut);
        leaderHand.m_holdings[candidate.suit] |= candidate.rank;
        ++leaderHand.m_lengths[candidate.suit];
        if (!timedOut)
            return tricks;
        sim.m_doubleDummyScoring = false;
    }
    return mPlayOut(false, sim.m_contractCall, sim.m_declarer, sim.m_doubling >= 1, sim.m_doubling == 2, candidate);
}
