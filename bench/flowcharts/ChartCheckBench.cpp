// Decisions per second of the consistency check: random deals bid at a table
// where the computer plays every seat through the registered charts, each
// call chosen, read, recorded and checked against its reading (chartcheck).
// One iteration is a batch of deals; the items are the calls made.

#include "tools/chartcheck/ChartCheck.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChartCheckDecisions(benchmark::State& state)
{
    TChartCheckOptions options;
    options.m_deals = 200;
    const char* systems[] = {"SAYC", "TWO_OVER_ONE"};
    options.m_systems[EAST_WEST] = systems[state.range(0)];
    long calls = 0;
    for (auto _ : state) {
        const TChartCheckReport report = CChartCheck(options).mRun();
        calls += report.m_calls;
        ++options.m_seed;
    }
    state.SetItemsProcessed(calls);
}

} // namespace

// North-South SAYC against 0 SAYC, 1 Two over One.
BENCHMARK(BM_ChartCheckDecisions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
