// The declarer play's rule cards on shuffled deals: every card of declarer
// and dummy chosen by the rules (play level 0: no Monte Carlo refinement),
// the defenders playing random legal cards. Reported as declaring cards per
// second, and the share of that time spent valuing discards (the trial
// copies and their recursion), measured again on a copy at every discard.

#include "play/ComputerPlayer.h"
#include "play/DeclarerPlay.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

void BM_DeclarerCards(benchmark::State& state)
{
    const int deals = static_cast<int>(state.range(0));
    const auto player = std::make_unique<CComputerPlayer>();
    const CChartContext context;
    std::int64_t cards = 0;
    std::int64_t discards = 0;
    double choosing = 0;
    double discarding = 0;
    double slowestDiscard = 0;
    for (auto _ : state) {
        std::mt19937 rng(2024);
        for (int number = 0; number < deals; ++number) {
            test::CPlayBench bench(test::ShuffledDeal(rng), test::RandomContract(rng), rng() % 4);
            test::PlayOut(bench, rng, [&](test::CPlayBench& b) {
                if (b.m_cardsInTrick == 0)
                    player->mResetDeclarerMemory();
                const auto start = TClock::now();
                CDeclarerPlay play(b.mPlaySituation());
                const TCard card = play.mChooseCard(*player, context);
                choosing += Seconds(start);
                ++cards;
                // A discard: the same valuation again, timed on its own.
                if (b.m_cardsInTrick > 0 && card.suit != b.m_trump && card.suit != b.m_play(b.m_trick, 0).suit &&
                    b.m_tricksWon[0] + b.m_tricksWon[1] < 12) {
                    CDeclarerPlay again(b.mPlaySituation());
                    again.mComputeSeatRoles();
                    again.mDeriveShownLengths();
                    again.mAnalyse();
                    again.mMakePlan();
                    const auto discardStart = TClock::now();
                    benchmark::DoNotOptimize(again.mChooseDiscard());
                    const double seconds = Seconds(discardStart);
                    discarding += seconds;
                    slowestDiscard = std::max(slowestDiscard, seconds);
                    ++discards;
                }
                return card;
            });
        }
    }
    state.counters["cards_per_s"] = benchmark::Counter(static_cast<double>(cards) / choosing);
    state.counters["us_per_card"] = 1e6 * choosing / static_cast<double>(cards);
    state.counters["discards"] = static_cast<double>(discards);
    state.counters["discard_share"] = discarding / choosing;
    state.counters["slowest_discard_us"] = 1e6 * slowestDiscard;
}

BENCHMARK(BM_DeclarerCards)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
