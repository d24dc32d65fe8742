// Judging candidate calls by simulation: every candidate contract is played
// out on layouts that fit the auction, scored from the deciding side's view
// and compared with the others pair by pair in IMPs; a candidate that is
// significantly worse than another is dropped every 20 layouts.

#include "analysis/RawScore.h"
#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Call.h"
#include "settings/DealSource.h"
#include "table/TableSupervisor.h"

#include <stdexcept>

namespace {

constexpr int kMillisecondsPerLevel = 3000;
constexpr int kMaxLayouts = 200;
constexpr int kPruneEvery = 20;
constexpr int kUnplayableScore = -10000;
// The table on which the computer plays every candidate out. Built on the
// first play-out of the program, with the profiles of the situation that
// plays out first; each situation hands it its own on its first play-out.
// Every seat is the computer's.
struct TPlayOutTable {
    explicit TPlayOutTable(const CFixedLenVecPartnership2<CPairProfile>& profiles)
        : m_source(0), m_table(m_source, 4, m_humans, profiles, 0, 0, false, m_localHands, true)
    {
    }

    CDealSource m_source;
    CFixedLenVecPlayer4<bool> m_humans{false};
    CFixedLenVecPlayer4<bool> m_localHands{false};
    CTableSupervisor m_table;
};

// The play-out on the private table: the sample deal in the contract, the
// given lead made first, and the computer plays the rest, one step a card
// (the table's own bound). A step the table refuses, or a play that is not
// over when every card is down, fails the play-out.
std::optional<int> PlayOutOnPrivateTable(CBiddingSituation& situation, TCall call, TPlayer declarer, int doubling,
                                         const TCard* lead)
{
    static TPlayOutTable playOut(situation.mGetPairProfiles());
    CTableSupervisor& table = playOut.m_table;
    TSimulationState& sim = situation.mGetSimulation();
    if (sim.m_firstPlayOut) {
        table.mSetPlayersAndProfiles(situation.mGetShownMeanings(), situation.mGetPairProfiles());
        sim.m_firstPlayOut = false;
    }
    const TContract contract{declarer, call, doubling};
    const CFixedLenVecPlayer4<CHand>& deal = CSimulation::mTables().m_sampleDeal;
    const int state = lead != nullptr ? table.mSetDealContractAndPlay(deal, contract, *lead)
                                      : table.mSetDealAndContract(deal, contract);
    if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY)
        return std::nullopt;
    if (!table.mPlayOutByComputer())
        return std::nullopt;
    return table.mTricksWon(table.mGetDeclarer() % 2);
}

} // namespace

std::optional<int> CBiddingSituation::mPlayOut(bool computerLeads, TCall call, TPlayer declarer, bool doubled,
                                               bool redoubled, const TCard& lead)
{
    const int doubling = redoubled ? 2 : doubled ? 1 : 0;
    const TCard* given = computerLeads ? nullptr : &lead;
    if (CPlayOutHook* hook = CSimulation::mPlayOutHook())
        return hook->mPlayOut(CSimulation::mTables().m_sampleDeal, declarer, call, doubling, given);
    return PlayOutOnPrivateTable(*this, call, declarer, doubling, given);
}

std::optional<int> CBiddingSituation::mPlayOutCandidate(TCall call, TPlayer declarer, bool doubled, bool redoubled)
{
    return mPlayOut(true, call, declarer, doubled, redoubled, TCard{});
}

TCall CBiddingSituation::mJudgeCandidates(const CChartContext& context, const std::vector<TCall>& calls,
                                          const std::vector<TPlayer>& declarers, const std::vector<int>& doubled,
                                          const std::vector<int>& redoubled, const TCall& defaultCall,
                                          const bool& slam)
{
    return mJudgeCall(context, calls, declarers, doubled, redoubled, defaultCall, slam);
}

TCall CBiddingSituation::mJudgeCalls(const CChartContext& context, std::initializer_list<TCandidate> candidates,
                                     const TCall& defaultCall)
{
    const TCandidateLists lists(std::span<const TCandidate>(candidates.begin(), candidates.size()));
    return mJudgeCall(context, lists.m_calls, lists.m_declarers, lists.m_doubled, lists.m_redoubled, defaultCall,
                      false);
}

TCall CBiddingSituation::mJudgeCall(const CChartContext&, const std::vector<TCall>& calls,
                                    const std::vector<TPlayer>& declarers, const std::vector<int>& doubledFlags,
                                    const std::vector<int>& redoubledFlags, const TCall& defaultCall,
                                    const bool& slam)
{
    TSimulationState& sim = m_simulation;
    const CClock& clock = CSimulation::mClock();
    const TPlayer seat = mGetSeat();
    sim.m_startClock = clock.mNowMs();
    const int level = mGetPairProfile(seat % 2).m_levels.m_biddingLevel;
    sim.m_budget = static_cast<std::int64_t>(kMillisecondsPerLevel) * level;

    if (declarers.size() != calls.size() || doubledFlags.size() != calls.size() ||
        redoubledFlags.size() != calls.size())
        throw std::out_of_range("CBiddingSituation::mJudgeCall()");
    const int n = std::min(static_cast<int>(calls.size()), TJudgeTables::kMaxCandidates);
    if (level == 0 || n == 0)
        return defaultCall;

    TJudgeTables& j = CSimulation::mTables().m_judge;
    for (int i = 0; i < n; ++i) {
        j.m_pruned[i] = false;
        j.m_level[i] = BID_LEVEL(calls[i]);
        if (calls[i] != PASS)
            j.m_strain[i] = BID_STRAIN(calls[i]);
        for (int k = 0; k < n; ++k)
            j.m_sum[i][k] = j.m_sumOfSquares[i][k] = 0;
    }

    mSetUpSimulation(true);
    if (sim.m_numberOfPatterns == 0)
        return defaultCall;

    sim.m_stop = false;
    sim.m_relaxed = false;
    int layouts = 0;
    int prunedCount = 0;
    const bool northSouthVulnerable = mGetVulnerability()[NORTH_SOUTH];
    const bool eastWestVulnerable = mGetVulnerability()[EAST_WEST];
    while (!sim.m_stop) {
        if (!mDealConsistentHands())
            return defaultCall;
        if (sim.m_stop)
            break;
        ++layouts;

        for (int i = 0; i < n; ++i) {
            if (j.m_pruned[i])
                continue;
            const int contractLevel = j.m_level[i];
            if (contractLevel == 0) {
                j.m_score[i] = 0;
                continue;
            }
            if (contractLevel == 8) {
                j.m_score[i] = kUnplayableScore;
                continue;
            }
            bool doubled = doubledFlags[i] == 1;
            bool redoubled = doubled && redoubledFlags[i] == 1;
            const std::optional<int> tricks = mPlayOutCandidate(calls[i], declarers[i], doubled, redoubled);
            if (!tricks)
                return defaultCall;
            j.m_tricks[i] = *tricks;
            const bool ours = declarers[i] % 2 == seat % 2;
            const bool made = *tricks >= contractLevel + 6;
            // Two down or more is what the opponents would double; a slam
            // that fails, what they would double and we redouble.
            if (ours && !doubled && *tricks <= contractLevel + 4)
                doubled = true;
            if (slam && ours && doubledFlags[i] != 1 && !made)
                doubled = redoubled = true;
            if (doubledFlags[i] == 1 && !ours && made)
                redoubled = true;
            j.m_doubled[i] = doubled;
            j.m_redoubled[i] = redoubled;
            const int score = CRawScore::mComputeRawScore(declarers[i], contractLevel, j.m_strain[i], *tricks,
                                                          redoubled ? 2 : doubled ? 1 : 0, northSouthVulnerable,
                                                          eastWestVulnerable);
            j.m_score[i] = seat % 2 == NORTH_SOUTH ? score : -score;
        }

        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                if (j.m_pruned[a] || j.m_pruned[b])
                    continue;
                const int m = CRawScore::mImps(j.m_score[a] - j.m_score[b]);
                j.m_sum[a][b] += m;
                j.m_sumOfSquares[a][b] += m * m;
            }

        if (layouts >= kMaxLayouts) {
            sim.m_stop = true;
        } else if (layouts % kPruneEvery == 0) {
            for (int a = 0; a < n && !sim.m_stop; ++a)
                for (int b = a + 1; b < n && !sim.m_stop; ++b) {
                    if (j.m_pruned[a] || j.m_pruned[b])
                        continue;
                    if (CSimulation::mSignificant(j.m_sum[a][b], j.m_sumOfSquares[a][b], layouts)) {
                        j.m_pruned[j.m_sum[a][b] > 0 ? b : a] = true;
                        if (++prunedCount >= n - 1)
                            sim.m_stop = true;
                    }
                }
        }
        if (clock.mNowMs() - sim.m_startClock > sim.m_budget)
            sim.m_stop = true;
    }
    if (layouts == 0)
        return defaultCall;

    const int best = CSimulation::mBestCandidate(j.m_pruned, j.m_sum, n);
    if (best < 0)
        return defaultCall;

    // The best candidate differs from another one only in its doubling:
    // the call is that double, redouble or pass.
    for (int i = 0; i < n; ++i) {
        if (calls[i] != calls[best] || doubledFlags[i] != doubledFlags[best] ||
            redoubledFlags[i] != redoubledFlags[best])
            continue;
        for (int k = 0; k < n; ++k) {
            if (k == i || calls[k] != calls[i])
                continue;
            if (doubledFlags[k] == doubledFlags[i] && redoubledFlags[k] != redoubledFlags[i])
                return redoubledFlags[i] == 1 ? REDOUBLE : PASS;
            if (doubledFlags[k] != doubledFlags[i])
                return doubledFlags[i] == 1 ? DOUBLE : PASS;
        }
    }
    return calls[best];
}
