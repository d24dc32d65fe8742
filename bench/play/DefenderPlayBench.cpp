// The defender play at play level 0 (no simulation): seeded random deals
// and contracts played out with declarer and dummy playing random legal
// cards and both defenders choosing every card after the opening lead by
// their rules, their memory carried from card to card and deal to deal.
// Reported as defender cards per second; the random cards of declarer's
// side and the bookkeeping of the play are inside the time, the building
// of each deal is not.

#include "model/Deal.h"
#include "play/ComputerPlayer.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<test::TRandomDeal>& Deals()
{
    static const std::vector<test::TRandomDeal> deals = test::RandomDeals(7, 256);
    return deals;
}

void BM_DefenderCards(benchmark::State& state)
{
    auto players = std::make_unique<CComputerPlayer[]>(4);
    std::mt19937 rng(11);
    std::size_t next = 0;
    std::int64_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const test::TRandomDeal& deal = Deals()[next++ % Deals().size()];
        test::CPlayBench bench(deal.deal, deal.contract, deal.declarer);
        bench.mPlay(bench.mOpeningLeadSituation().mChooseLead());
        state.ResumeTiming();
        while (!bench.mIsOver()) {
            const TPlayer seat = bench.mSeatToPlay();
            if (seat % 2 != deal.declarer % 2) {
                bench.mPlay(test::ChooseDefenderCard(players[seat], bench));
                ++cards;
                continue;
            }
            bench.mPlay(test::RandomLegalCard(bench, rng));
        }
    }
    state.SetItemsProcessed(cards);
    state.counters["defender cards/deal"] =
        benchmark::Counter(static_cast<double>(cards) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DefenderCards)->Unit(benchmark::kMicrosecond);

} // namespace
