// Practice deals per second: the generator searches the numbered deals for
// two deal patterns, bidding each candidate that passes the hand
// constraints with the real engine on its private table. It reports the
// candidates tested and the deals found per second of the search.
//
//   0  South opens 1NT (15-17, balanced)
//   1  North opens 1NT, East passes, South bids 2C with a four-card major
//      and invitational values (8-9)

#include "deals/DealGeneratorFields.h"
#include "practice/DealGenerator.h"
#include "tests/support/Notation.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Each iteration searches until it has this many deals, or gives up after
// so many candidates (a deal pattern the engine never bids).
constexpr short kDealsPerRun = 5;
constexpr int kCandidateLimit = 100000;

struct TBenchSpec {
    std::vector<std::unique_ptr<CHandConstraint>> m_constraints;
    CDealSpec m_spec;
};

TBenchSpec MakeSpec(int which)
{
    TBenchSpec bench;
    CDealSpec& spec = bench.m_spec;
    spec.m_dealType = 3;
    spec.m_keyCallNumber = 1;
    const TPlayer opener = which == 0 ? SOUTH : NORTH;
    bench.m_constraints.push_back(std::make_unique<CHighCardPointsWith1NTRangeConstraint>(30, 32, opener));
    bench.m_constraints.push_back(std::make_unique<CBalancedConstraint>(opener, true));
    if (which == 0) {
        spec.m_sequence.m_calls = test::AuctionFromText("1NT");
        spec.m_sequence.m_firstSeat = SOUTH;
    } else {
        spec.m_sequence.m_calls = test::AuctionFromText("1NT P 2C");
        spec.m_sequence.m_firstSeat = NORTH;
        bench.m_constraints.push_back(std::make_unique<CLongerMajorLengthConstraint>(SOUTH, 4, 4));
        bench.m_constraints.push_back(std::make_unique<CHighCardPointsConstraint>(8, 9, SOUTH));
    }
    for (const auto& constraint : bench.m_constraints)
        spec.m_constraints.push_back(constraint.get());
    return bench;
}

// Each iteration searches from where the last one stopped until it has
// the deals asked for; the candidates and deals per second go to the
// counters.
void Search(benchmark::State& state, const std::vector<CDealSpec>& specs, short deals)
{
    TPairProfiles profiles;
    profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    int seed = 1;
    double tested = 0;
    double found = 0;
    for (auto _ : state) {
        CDealGenerator generator(specs, seed, deals, profiles, {});
        while (!generator.mIsDone() && generator.mGetTestedCount() < kCandidateLimit)
            generator.mGenerate(100);
        tested += generator.mGetTestedCount();
        found += generator.mGetValidCount();
        seed += generator.mGetTestedCount();
    }
    state.counters["candidates/s"] = benchmark::Counter(tested, benchmark::Counter::kIsRate);
    state.counters["deals/s"] = benchmark::Counter(found, benchmark::Counter::kIsRate);
}

void BM_PracticeDealSearch(benchmark::State& state)
{
    const TBenchSpec bench = MakeSpec(static_cast<int>(state.range(0)));
    Search(state, {bench.m_spec}, kDealsPerRun);
}

// The deal generator dialog's searches: the time to 10 deals of a pattern
// built from the dialog's fields, with the candidates and deals per second.
//
//   0  South 15-17 HCP (any dealer)
//   1  North 5+ spades and 11-15 HCP, South 3+ spades and 6-10 HCP
//   2  North 22+ HCP
//   3  dealer North, "1NT P 2C P", North 15-17 HCP
TDealGeneratorFields DialogFields(int which)
{
    TDealGeneratorFields fields;
    fields.m_dealsToFind = 10;
    switch (which) {
    case 0: fields.m_seats[SOUTH].m_highCardPoints = {15, 17}; break;
    case 1:
        fields.m_seats[NORTH].m_suitLength[SPADES] = {5, 13};
        fields.m_seats[NORTH].m_highCardPoints = {11, 15};
        fields.m_seats[SOUTH].m_suitLength[SPADES] = {3, 13};
        fields.m_seats[SOUTH].m_highCardPoints = {6, 10};
        break;
    case 2: fields.m_seats[NORTH].m_highCardPoints = {22, 37}; break;
    default:
        fields.m_dealer = NORTH;
        fields.m_auction = test::AuctionFromText("1NT P 2C P");
        fields.m_seats[NORTH].m_highCardPoints = {15, 17};
        break;
    }
    return fields;
}

void BM_DialogDealSearch(benchmark::State& state)
{
    const TDealGeneratorFields fields = DialogFields(static_cast<int>(state.range(0)));
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    Search(state, mBuildDealSpecs(fields, sets), static_cast<short>(fields.m_dealsToFind));
}

} // namespace

BENCHMARK(BM_PracticeDealSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogDealSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
