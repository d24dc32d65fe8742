// Narrowing what a player has shown by each of his calls. The table does it
// after every call of the auction, and the situations copy the lists for
// every decision; a list narrowed by a list pairs every alternative with
// every other, so a player whose calls each allow several hand types that
// do not exclude each other holds a list that multiplies call by call.

#include "bidding/MeaningList.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The alternatives of one call that never contradict each other or any
// earlier call: alternative j asks for j + 1 cards more in one suit, so
// every pair survives and the list multiplies.
CMeaningList CompatibleCall(int call, int alternatives)
{
    CMeaningList list;
    for (int j = 0; j < alternatives; ++j) {
        CMeaning m;
        m.m_lengthRanges[call % 4].m_min = j + 1;
        m.m_suitHcpRanges[(call + 1) % 4].m_min = j;
        list.mAdd(m);
    }
    return list;
}

// The alternatives of one call as an auction usually gives them: hand types
// of different strength (bands of total points that do not overlap), each
// with a suit of its own. Only the alternatives of the strength the player
// has already shown survive, so the list keeps one record per band.
CMeaningList CompetingCall(int call, int alternatives)
{
    CMeaningList list;
    const int width = 24 / alternatives;
    for (int j = 0; j < alternatives; ++j) {
        CMeaning m;
        m.m_tpRange = TRange(6 + j * width, 5 + (j + 1) * width);
        m.m_lengthRanges[(call + j) % 4].m_min = 4;
        m.m_shownStrains[(call + j) % 4] = true;
        list.mAdd(m);
    }
    return list;
}

void RunAuction(benchmark::State& state, CMeaningList (*makeCall)(int, int))
{
    const int calls = static_cast<int>(state.range(0));
    const int alternatives = static_cast<int>(state.range(1));
    std::vector<CMeaningList> auction;
    for (int i = 0; i < calls; ++i)
        auction.push_back(makeCall(i, alternatives));
    int finalSize = 0;
    for (auto _ : state) {
        CMeaningList shown;
        for (const CMeaningList& call : auction)
            shown.mRestrictByList(call);
        finalSize = shown.mSize();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["final alternatives"] = finalSize;
}

// The worst case: every call's alternatives survive against every earlier
// one; the list ends with alternatives ^ calls records.
void BM_RestrictByListMultiplying(benchmark::State& state)
{
    RunAuction(state, CompatibleCall);
}
BENCHMARK(BM_RestrictByListMultiplying)
    ->ArgsProduct({{4, 8, 12}, {2}})
    ->ArgsProduct({{4, 6, 8}, {3}})
    ->ArgsProduct({{4, 6}, {4}})
    ->Unit(benchmark::kMicrosecond);

// A long competitive auction whose alternatives exclude each other: the
// list stays short however many calls are made.
void BM_RestrictByListPruned(benchmark::State& state)
{
    RunAuction(state, CompetingCall);
}
BENCHMARK(BM_RestrictByListPruned)->ArgsProduct({{10, 40, 80}, {2, 4, 7}})->Unit(benchmark::kMicrosecond);

// One narrowing of a list of n alternatives by a list of m: the cost per
// pair.
void BM_RestrictByListStep(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    CMeaningList own;
    for (int i = 0; i < n; ++i)
        own.mAdd(CompatibleCall(i, 1)[0]);
    const CMeaningList other = CompatibleCall(n, m);
    for (auto _ : state) {
        CMeaningList list = own;
        list.mRestrictByList(other);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * n * m);
}
BENCHMARK(BM_RestrictByListStep)->Args({1, 1})->Args({4, 4})->Args({64, 4})->Args({1024, 4});

} // namespace
