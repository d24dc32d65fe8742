// The double-dummy solver on the published deals.
//
// FullTable: all 20 contracts of a deal (5 strains, 4 declarers) on one
// thread and one context, as the par computation solves them (the context
// empties itself at each change of strain). Reported in milliseconds of
// processor time per table, median and mean, because the machine that runs
// it is often shared; the wall-clock mean is given beside them.
//
// KeptContext: strain by strain, the four declarers of every deal of the
// file solved on one context that is kept from deal to deal, as the
// computer player keeps its solver, against the same solves with the table
// cleared before every deal. The ratio kept / cleared shows whether a kept
// table slows down as it fills.
//
// TableBatch: the tables of 1000 numbered deals, first on one thread and
// one context, then on every core (a context each), in wall-clock seconds;
// speed_per_core is the one thread's time over the cores' time and the
// number of cores (1 when the cores add up exactly), same is 1 when every
// table of the cores equals the one thread's, and context_mb the peak
// resident memory after the one thread's 1000 tables (run it alone).
// cpu_ratio is the processor time of all threads on the cores over the one
// thread's: near 1 when the threads do the same work as one without
// slowing each other down (shared memory, the tables' memory traffic),
// which a loaded machine shows where its wall times cannot.
//
// steps_m (FullTable), kept_steps_m and cleared_steps_m (KeptContext) are the
// millions of search steps (cards tried and plies concluded) of the
// solves: the measure of the search that a loaded machine does not blur.
// median_steps (FullTable) is the median of the tables' steps, the load-free
// measure beside median_ms: the deal at the median is not the same in every
// build, so it can move less than steps_m when the hard deals gain most.
//
// Every answer is checked against the published tables, so a fast wrong
// solver shows. peak_mb is the process's peak resident memory so far (run
// FullTable/list100 alone to read the peak of 100 tables in one context).

#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummyTables.h"
#include "tests/support/PublishedTables.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace {

std::vector<test::TPublishedDeal> LoadDeals(const char* name)
{
    const auto folder = test::PublishedTablesFolder();
    if (!folder)
        return {};
    return test::ReadPublishedTables(*folder / name);
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time of every thread of the process.
double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

TSolverHands HandsOf(const test::TPublishedDeal& deal)
{
    TSolverHands hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.deal.mHand(seat);
    return hands;
}

// Solves the four declarers of one strain; returns how many differ from
// the table.
int SolveStrain(CDoubleDummyContext& context, const test::TPublishedDeal& deal, int index)
{
    int wrong = 0;
    const TPlayedCards nothingPlayed{};
    const TTrickCards noTrick;
    const TSolverHands hands = HandsOf(deal);
    const TStrain trump = test::StrainOfTableIndex(index);
    for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer) {
        const TDoubleDummyResult r =
            context.mSolve(10000000, hands, nothingPlayed, (declarer + 1) % 4, trump, 0, 0, noTrick, 0, 13);
        wrong += 13 - r.m_Tricks != deal.table[4 * index + declarer];
    }
    return wrong;
}

void BM_FullTable(benchmark::State& state, const char* file)
{
    const std::vector<test::TPublishedDeal> deals = LoadDeals(file);
    if (deals.empty()) {
        state.SkipWithError(("no published tables: they are looked for in " + test::PublishedTablesPlace()).c_str());
        return;
    }
    auto context = std::make_unique<CDoubleDummyContext>();
    int wrong = 0;
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> steps;
    for (auto _ : state) {
        for (const test::TPublishedDeal& deal : deals) {
            const double c0 = ThreadCpuMs();
            const double w0 = WallMs();
            const std::int64_t s0 = context->mSearchSteps();
            const TTrickTable table = CDoubleDummyTables::mSolve(*context, deal.deal);
            cpu.push_back(ThreadCpuMs() - c0);
            wall.push_back(WallMs() - w0);
            steps.push_back(static_cast<double>(context->mSearchSteps() - s0));
            for (int index = 0; index < 5; ++index)
                for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer)
                    wrong += table[test::StrainOfTableIndex(index)][declarer] != deal.table[4 * index + declarer];
        }
    }
    state.counters["median_ms"] = Median(cpu);
    state.counters["mean_ms"] = Mean(cpu);
    state.counters["max_ms"] = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    state.counters["wall_mean_ms"] = Mean(wall);
    state.counters["peak_mb"] = PeakMb();
    state.counters["steps_m"] = static_cast<double>(context->mSearchSteps()) / 1e6;
    state.counters["median_steps"] = Median(steps);
    state.counters["wrong"] = wrong;
    if (wrong)
        state.SkipWithError("trick counts differ from the published tables");
}

void BM_KeptContext(benchmark::State& state, const char* file)
{
    const std::vector<test::TPublishedDeal> deals = LoadDeals(file);
    if (deals.empty()) {
        state.SkipWithError(("no published tables: they are looked for in " + test::PublishedTablesPlace()).c_str());
        return;
    }
    int wrong = 0;
    double keptMs = 0;
    double clearedMs = 0;
    double lastTenKeptMs = 0;
    double lastTenClearedMs = 0;
    std::int64_t keptSteps = 0;
    std::int64_t clearedSteps = 0;
    for (auto _ : state) {
        for (int index = 0; index < 5; ++index) {
            for (const bool kept : {true, false}) {
                auto context = std::make_unique<CDoubleDummyContext>();
                for (std::size_t d = 0; d < deals.size(); ++d) {
                    if (!kept)
                        context->mClearTable();
                    const double c0 = ThreadCpuMs();
                    wrong += SolveStrain(*context, deals[d], index);
                    const double ms = ThreadCpuMs() - c0;
                    (kept ? keptMs : clearedMs) += ms;
                    if (d + 10 >= deals.size())
                        (kept ? lastTenKeptMs : lastTenClearedMs) += ms;
                }
                (kept ? keptSteps : clearedSteps) += context->mSearchSteps();
            }
        }
    }
    const double solved = 5.0 * static_cast<double>(deals.size() * state.iterations());
    state.counters["kept_ms"] = keptMs / solved;
    state.counters["cleared_ms"] = clearedMs / solved;
    state.counters["ratio"] = clearedMs > 0 ? keptMs / clearedMs : 0;
    state.counters["last10_ratio"] = lastTenClearedMs > 0 ? lastTenKeptMs / lastTenClearedMs : 0;
    state.counters["peak_mb"] = PeakMb();
    state.counters["kept_steps_m"] = static_cast<double>(keptSteps) / 1e6;
    state.counters["cleared_steps_m"] = static_cast<double>(clearedSteps) / 1e6;
    state.counters["wrong"] = wrong;
    if (wrong)
        state.SkipWithError("trick counts differ from the published tables");
}

void BM_TableBatch(benchmark::State& state)
{
    std::vector<CDeal> deals;
    for (int number = 1; number <= 1000; ++number)
        deals.emplace_back(number);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double oneThread = 0;
    double allCores = 0;
    double contextMb = 0;
    bool same = true;
    double oneThreadCpu = 0;
    double allCoresCpu = 0;
    for (auto _ : state) {
        double w0 = WallMs();
        double c0 = ProcessCpuMs();
        const std::vector<TTrickTable> alone = CDoubleDummyTables::mSolve(deals, 1);
        oneThread += (WallMs() - w0) / 1000;
        oneThreadCpu += (ProcessCpuMs() - c0) / 1000;
        contextMb = PeakMb();
        w0 = WallMs();
        c0 = ProcessCpuMs();
        const std::vector<TTrickTable> together = CDoubleDummyTables::mSolve(deals, cores);
        allCores += (WallMs() - w0) / 1000;
        allCoresCpu += (ProcessCpuMs() - c0) / 1000;
        same = same && alone == together;
    }
    state.counters["one_thread_s"] = oneThread;
    state.counters["all_cores_s"] = allCores;
    state.counters["cores"] = cores;
    state.counters["speed_per_core"] = allCores > 0 ? oneThread / allCores / cores : 0;
    state.counters["one_thread_cpu_s"] = oneThreadCpu;
    state.counters["all_cores_cpu_s"] = allCoresCpu;
    state.counters["cpu_ratio"] = oneThreadCpu > 0 ? allCoresCpu / oneThreadCpu : 0;
    state.counters["same"] = same ? 1 : 0;
    state.counters["context_mb"] = contextMb;
    if (!same)
        state.SkipWithError("the cores' tables differ from the one thread's");
}

BENCHMARK(BM_TableBatch)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_FullTable, list100, "list100.txt")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_FullTable, list10, "list10.txt")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_KeptContext, list100, "list100.txt")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
