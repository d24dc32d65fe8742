// The double-dummy solver on the published deals: all 20 contracts of a deal
// (5 strains, 4 declarers) on one thread, one table per strain, as the par
// computation solves them. Reported as milliseconds per deal; the answers
// are checked against the published tables so a fast wrong solver shows.

#include "analysis/DoubleDummy.h"
#include "tests/support/PublishedTables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

std::vector<test::TPublishedDeal> LoadDeals(const char* name)
{
    const auto folder = test::PublishedTablesFolder();
    if (!folder)
        return {};
    return test::ReadPublishedTables(*folder / name);
}

// Solves the 20 contracts of a deal; returns how many differ from the table.
int SolveTable(CDoubleDummyContext& context, const test::TPublishedDeal& deal)
{
    int wrong = 0;
    const TPlayedCards nothingPlayed{};
    const TTrickCards noTrick;
    TSolverHands hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.deal.mHand(seat);
    for (int index = 0; index < 5; ++index) {
        const TStrain trump = test::StrainOfTableIndex(index);
        for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer) {
            const TDoubleDummyResult r =
                context.mSolve(10000000, hands, nothingPlayed, (declarer + 1) % 4, trump, 0, 0, noTrick, 0, 13);
            wrong += 13 - r.m_Tricks != deal.table[4 * index + declarer];
        }
    }
    return wrong;
}

void BM_FullTable(benchmark::State& state, const char* file)
{
    const std::vector<test::TPublishedDeal> deals = LoadDeals(file);
    if (deals.empty()) {
        state.SkipWithError("no published tables beside the project");
        return;
    }
    auto context = std::make_unique<CDoubleDummyContext>();
    int wrong = 0;
    double seconds = 0;
    std::int64_t solved = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const test::TPublishedDeal& deal : deals)
            wrong += SolveTable(*context, deal);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        solved += static_cast<std::int64_t>(deals.size());
    }
    state.counters["ms_per_deal"] = 1000.0 * seconds / static_cast<double>(solved);
    state.counters["wrong"] = wrong;
    if (wrong)
        state.SkipWithError("trick counts differ from the published tables");
}

BENCHMARK_CAPTURE(BM_FullTable, list100, "list100.txt")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_FullTable, list10, "list10.txt")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
