// Both directions of new-style deal numbers: every deal shown at a table is
// numbered, and every deal typed in or taken from a list is dealt.

#include "model/Deal.h"
#include "model/VectorOfDigits.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A spread of valid numbers: the numbers of old-style deals 1..64.
std::vector<CVectorOfDigits> SampleNumbers()
{
    std::vector<CVectorOfDigits> numbers;
    for (int n = 1; n <= 64; ++n) {
        CVectorOfDigits number;
        CDeal(n).mComputeNewDealNumber(number);
        numbers.push_back(number);
    }
    return numbers;
}

void BM_NumberToDeal(benchmark::State& state)
{
    const std::vector<CVectorOfDigits> numbers = SampleNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        CDeal deal(numbers[i++ % numbers.size()]);
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(BM_NumberToDeal);

void BM_DealToNumber(benchmark::State& state)
{
    std::vector<CDeal> deals;
    for (const CVectorOfDigits& number : SampleNumbers())
        deals.emplace_back(number);
    std::size_t i = 0;
    CVectorOfDigits number;
    for (auto _ : state) {
        deals[i++ % deals.size()].mComputeNewDealNumber(number);
        benchmark::DoNotOptimize(number);
    }
}
BENCHMARK(BM_DealToNumber);

void BM_OldStyleDeal(benchmark::State& state)
{
    int n = 1;
    for (auto _ : state) {
        CDeal deal(n++);
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(BM_OldStyleDeal);

} // namespace
