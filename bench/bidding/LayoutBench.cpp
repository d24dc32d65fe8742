// The simulations' layouts: how many layouts that fit a constrained auction
// each dealing method deals per second, how many the judge of candidate
// calls plays out per second on its private table, and how many layouts the
// opening lead simulation scores per second at level 1: as the user meets
// it, and with every layout solved.

#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Call.h"
#include "play/ComputerPlayer.h"
#include "tests/support/SimulationBench.h"

#include <benchmark/benchmark.h>

namespace {

// A strong notrump: 15-17, no suit longer than five or shorter than two.
CMeaning StrongNotrump()
{
    CMeaning notrump;
    notrump.m_hcpRange = TRange(15, 17);
    notrump.m_tpRange = TRange(15, 18);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        notrump.m_lengthRanges[s] = TRange(2, 5);
    return notrump;
}

// North opened a strong notrump, East overcalled two hearts (five or more,
// 8-16) and South is to judge.
void ShowNotrumpAndOvercall(test::CSimulationBench& bench)
{
    bench.mShow(NORTH, StrongNotrump());
    CMeaning overcall;
    overcall.m_hcpRange = TRange(8, 16);
    overcall.m_tpRange = TRange(9, 18);
    overcall.m_lengthRanges[HEARTS] = TRange(5, 13);
    bench.mShow(EAST, overcall);
}

void DealLayouts(benchmark::State& state, bool byHonourPatterns)
{
    test::CSimulationBench bench;
    ShowNotrumpAndOvercall(bench);
    CBiddingSituation& south = bench.mSituation(SOUTH, "KJ73.84.AQ92.J32");
    TSimulationState& sim = south.mGetSimulation();
    test::CSimulationBench::mReadyToDeal(south, byHonourPatterns);
    std::int64_t layouts = 0;
    for (auto _ : state) {
        // Direct dealing that gave up would go over to honour patterns.
        sim.m_relaxed = byHonourPatterns;
        if (!south.mDealConsistentHands())
            state.SkipWithError("no layout fits");
        ++layouts;
    }
    state.counters["layouts/s"] = benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kIsRate);
}

void BM_DealDirectly(benchmark::State& state)
{
    DealLayouts(state, false);
}
BENCHMARK(BM_DealDirectly);

void BM_DealByHonourPatterns(benchmark::State& state)
{
    DealLayouts(state, true);
}
BENCHMARK(BM_DealByHonourPatterns);

// The judge's play-out of a candidate: a layout dealt to fit the auction
// and played out by the computer, every seat, on the judge's private table.
void BM_JudgePlayOuts(benchmark::State& state)
{
    test::CSimulationBench bench;
    ShowNotrumpAndOvercall(bench);
    bench.mSetLevels(NORTH_SOUTH, 1, 0);
    CBiddingSituation& south = bench.mSituation(SOUTH, "KJ73.84.AQ92.J32");
    test::CSimulationBench::mReadyToDeal(south, false);
    std::int64_t playOuts = 0;
    for (auto _ : state) {
        if (!south.mDealConsistentHands() || !south.mPlayOutCandidate(BID(3, NOTRUMP), NORTH, false, false))
            state.SkipWithError("no play-out");
        ++playOuts;
    }
    state.counters["play-outs/s"] = benchmark::Counter(static_cast<double>(playOuts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JudgePlayOuts)->Unit(benchmark::kMicrosecond);

// West leads against South's 3NT after 1NT - 3NT, at opening-lead level 1
// (3000 ms), on the steady clock, one computer player (and so one solver
// kept from layout to layout) for all leads.
void LeadLayouts(benchmark::State& state, bool timeless)
{
    test::CSimulationBench bench(SOUTH);
    bench.mShow(SOUTH, StrongNotrump());
    CMeaning raise;
    raise.m_hcpRange = TRange(10, 15);
    bench.mShow(NORTH, raise);
    bench.m_table.mMakeCalls("1NT P 3NT P P P");
    bench.mSetLevels(EAST_WEST, 0, 1);
    if (timeless)
        bench.mProfile(EAST_WEST).m_engineOption = 1000;
    test::CSimulationClockScope steady(CClock::mSteady());
    CComputerPlayer player;
    std::int64_t layouts = 0;
    int playedOut = 0;
    for (auto _ : state) {
        CBiddingSituation& west = bench.mSituation(WEST, "QJ973.K84.T92.A3");
        benchmark::DoNotOptimize(west.mSimulateOpeningLead(TCard{SPADES, QUEEN}, SOUTH, BID(3, NOTRUMP), 0, player));
        layouts += CSimulation::mTables().m_lead.m_layouts;
        playedOut += west.mGetSimulation().m_doubleDummyScoring ? 0 : 1;
    }
    state.counters["layouts/s"] = benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kIsRate);
    state.counters["candidates"] = CSimulation::mTables().m_lead.m_candidateCount;
    state.counters["played_out"] = playedOut;
}

// The lead as the user meets it. A solve that runs out of its share of the
// time sends the rest of the layouts to play-outs, which are many times
// cheaper than solves: played_out counts the leads where that happened, and
// layouts/s mixes both kinds, so it rises when the solver times out sooner
// and is no measure of the solver.
void BM_LeadLayoutsSolved(benchmark::State& state)
{
    LeadLayouts(state, false);
}
BENCHMARK(BM_LeadLayoutsSolved)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same lead with the option that gives every solve its time: all 30
// layouts are solved on the kept solver, so layouts/s is the solver's pace
// in the simulation.
void BM_LeadLayoutsAllSolved(benchmark::State& state)
{
    LeadLayouts(state, true);
}
BENCHMARK(BM_LeadLayoutsAllSolved)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
