// The computer player's cards through its requests, as the table asks for
// them (dummy's of declarer's player): seeded random deals and contracts.
//
// BM_ComputerCards: play level 0, every card after the opening lead by the
// declarer and defender rules. Reported as cards per second; the building
// of each deal and its opening lead are outside the time.
//
// BM_RefinementSamples: play level 1 on the steady clock, one refined card
// per iteration at a position reached by the rules (trick 2 to 9). Reported
// as layouts solved per second (every candidate group solved on each).

#include "model/Deal.h"
#include "play/ComputerPlayer.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<test::TRandomDeal>& Deals()
{
    static const std::vector<test::TRandomDeal> deals = test::RandomDeals(5, 256);
    return deals;
}

// The card of the seat to play, asked of its player (declarer's for dummy).
TCard ComputerCard(CComputerPlayer* players, test::CPlayBench& bench, CPlaySituation& situation)
{
    const TPlayer seat = bench.mSeatToPlay();
    return players[seat == bench.m_dummy ? bench.m_declarer : seat].mChoosePlay(situation);
}

// The next deal of the list, its opening lead made by the leader's player.
std::unique_ptr<test::CPlayBench> NextDealLed(CComputerPlayer* players, std::size_t& next)
{
    const test::TRandomDeal& deal = Deals()[next++ % Deals().size()];
    auto bench = std::make_unique<test::CPlayBench>(deal.deal, deal.contract, deal.declarer);
    COpeningLeadSituation lead = bench->mOpeningLeadSituation();
    bench->mPlay(players[bench->mSeatToPlay()].mChooseOpeningLead(lead));
    return bench;
}

void BM_ComputerCards(benchmark::State& state)
{
    auto players = std::make_unique<CComputerPlayer[]>(4);
    std::size_t next = 0;
    std::int64_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<test::CPlayBench> led = NextDealLed(players.get(), next);
        test::CPlayBench& bench = *led;
        state.ResumeTiming();
        while (!bench.mIsOver()) {
            CPlaySituation situation = bench.mPlaySituation();
            bench.mPlay(ComputerCard(players.get(), bench, situation));
            ++cards;
        }
    }
    state.SetItemsProcessed(cards);
}
BENCHMARK(BM_ComputerCards)->Unit(benchmark::kMicrosecond);

void BM_RefinementSamples(benchmark::State& state)
{
    auto players = std::make_unique<CComputerPlayer[]>(4);
    std::mt19937 rng(3);
    std::size_t next = 0;
    std::int64_t samples = 0;
    std::int64_t refined = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<test::CPlayBench> led = NextDealLed(players.get(), next);
        test::CPlayBench& bench = *led;
        const int trick = 2 + static_cast<int>(rng() % 8);
        while (bench.m_trick < trick) {
            CPlaySituation situation = bench.mPlaySituation();
            bench.mPlay(ComputerCard(players.get(), bench, situation));
        }
        for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
            bench.mProfile(side).m_levels.m_playLevels[trick] = 1;
        CPlaySituation situation = bench.mPlaySituation();
        // The refinement runs on the rule play's own copy of the situation:
        // its layouts are counted in the store, by the ones it marked used.
        CPlaySituation::TLayoutSamples& store = CPlaySituation::mLayoutSamples();
        for (TLayoutSample& sample : store)
            sample.m_Used = false;
        state.ResumeTiming();
        ComputerCard(players.get(), bench, situation);
        state.PauseTiming();
        int used = 0;
        for (const TLayoutSample& sample : store)
            used += sample.m_Used ? 1 : 0;
        samples += used;
        refined += used > 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(samples);
    state.counters["refined cards"] = benchmark::Counter(static_cast<double>(refined));
    state.counters["layouts/card"] =
        benchmark::Counter(static_cast<double>(samples) / static_cast<double>(std::max<std::int64_t>(refined, 1)));
}
BENCHMARK(BM_RefinementSamples)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
