// Opening decisions per second: the engine chooses the opening call of
// random hands through the registry, with the system's opening chart
// applying, at thinking level 0 (no simulation). Each decision builds the
// seat's situation, summarises the empty auction, evaluates the hand and
// walks the opening tree.

#include "model/Types.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_OpeningDecision(benchmark::State& state)
{
    std::vector<CHand> hands;
    for (const std::string& text : test::RandomHands(1024, 20240611))
        hands.push_back(test::HandFromText(text));
    const char* systems[] = {"STANDARD_AMERICAN", "TWO_OVER_ONE", "ACOL", "LA_MAJEURE", "FORUM_D"};
    test::CChartBench bench(SOUTH);
    bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", systems[state.range(0)]}});
    std::size_t next = 0;
    std::string chart;
    std::string path;
    bool recordPath = true;
    for (auto _ : state) {
        bench.m_table.m_hands[SOUTH] = hands[next];
        next = (next + 1) % hands.size();
        CBiddingSituation situation = bench.m_table.mBiddingSituation(SOUTH);
        benchmark::DoNotOptimize(situation.mChooseCall(bench.m_context, recordPath, chart, path));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// 0 Standard American (strong twos), 1 Two over One (weak twos), 2 Acol,
// 3 La Majeure Cinquième, 4 Forum D.
BENCHMARK(BM_OpeningDecision)->DenseRange(0, 4);
