// The simulation's dealer on what random auctions show, read by the
// registered charts: whatever the calls, contradictory ones included, every
// layout it accepts is a whole deal that leaves the deciding seat its own
// hand, by both methods, for the judgement of a call and for a lead; no
// layout ends in a signal or an exception.

#include "bidding/Simulation.h"
#include "model/Call.h"
#include "tests/support/ChartBench.h"
#include "tests/support/RandomPlay.h"
#include "tests/support/SimulationBench.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// A legal call for the seat to act: mostly a pass, or a bid a few steps
// above the lowest one, a double or a redouble where the table allows it.
TCall RandomLegalCall(const test::CTableStateTestDouble& table, std::mt19937& rng)
{
    const unsigned kind = rng() % 10;
    if (kind == 0 && table.m_doubleLegal)
        return DOUBLE;
    if (kind == 1 && table.m_redoubleLegal)
        return REDOUBLE;
    if (kind < 6 && table.m_lowestLegalBid <= BID(7, NOTRUMP)) {
        TCall bid = table.m_lowestLegalBid;
        for (int steps = static_cast<int>(rng() % 8); steps > 0; --steps) {
            const TCall next = BID_STRAIN(bid) == NOTRUMP ? BID(BID_LEVEL(bid) + 1, CLUBS) : bid + 1;
            if (next > BID(7, NOTRUMP))
                break;
            bid = next;
        }
        return bid;
    }
    return PASS;
}

// The auction is over: three passes after a bid, or four passes.
bool AuctionOver(const test::CTableStateTestDouble& table)
{
    const int n = table.m_numberOfCalls;
    const int needed = table.m_lastBidder == NOBODY ? 4 : 3;
    if (n < needed)
        return false;
    for (int i = n - needed; i < n; ++i)
        if (table.m_calls[i] != PASS)
            return false;
    return true;
}

} // namespace

// 100,000 layouts in four runs of their own seeds, which ctest runs side by
// side.
class SimulationLayoutProperty : public testing::TestWithParam<unsigned> {};

TEST_P(SimulationLayoutProperty, RandomAuctionsNeverStopTheDealerAndEveryLayoutIsAWholeDeal)
{
    std::mt19937 rng(GetParam());
    constexpr int kLayouts = 25000;
    int layouts = 0;
    int auctions = 0;
    while (layouts < kLayouts) {
        ++auctions;
        const CDeal deal = test::ShuffledDeal(rng);
        const TPlayer dealer = static_cast<TPlayer>(rng() % 4);
        test::CChartBench charts(dealer);
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            charts.m_table.m_hands[seat] = deal.mHand(seat);
        // The engine's own calls now and then, random ones otherwise.
        const int calls = static_cast<int>(rng() % 12);
        for (int i = 0; i < calls && !AuctionOver(charts.m_table); ++i) {
            const TPlayer seat = charts.m_table.mSeatToAct();
            const TCall call = rng() % 3 == 0 ? charts.mChoose(seat).m_call : RandomLegalCall(charts.m_table, rng);
            charts.mInterpretCall(call);
        }

        const TPlayer seat = static_cast<TPlayer>(rng() % 4);
        const std::string what = "auction " + std::to_string(auctions) + ", seat " + std::to_string(seat);
        test::CSimulationBench bench(dealer);
        test::CTableStateTestDouble& table = bench.m_table;
        for (int i = 0; i < charts.m_table.m_numberOfCalls; ++i)
            table.mMakeCall(charts.m_table.m_calls[i], charts.m_table.m_callMeaningTable[i]);
        table.m_shownMeanings = charts.m_table.m_shownMeanings;
        table.m_shownAlternatives = charts.m_table.m_shownAlternatives;
        CBiddingSituation& situation = bench.mSituation(seat, deal.mHand(seat));

        // A judgement of a call, or a lead against a random contract.
        const bool judging = rng() % 2 == 0;
        for (const bool byPatterns : {false, true}) {
            // The clock moves a second at every reading: a call that finds
            // nothing stops after 10000 tries instead of running its 200000.
            test::CFakeClock clock(0, 1000);
            test::CSimulationClockScope clockScope(clock);
            test::CSimulationBench::mReadyToDeal(situation, byPatterns, 0, 500);
            TSimulationState& sim = situation.mGetSimulation();
            if (!judging) {
                sim.m_contractLevel = 1 + static_cast<int>(rng() % 7);
                sim.m_contractStrain = static_cast<TStrain>(rng() % 5);
                situation.mSetUpSimulation(false);
            }
            if (sim.m_numberOfPatterns == 0)
                continue;
            for (int layout = 0; layout < 20; ++layout) {
                bool dealt = false;
                ASSERT_NO_THROW(dealt = situation.mDealConsistentHands()) << what;
                if (!dealt || sim.m_stop)
                    break;
                const CDeal sample = test::CSimulationBench::mSampleDeal();
                ASSERT_TRUE(sample.mIsValid()) << what;
                ASSERT_EQ(sample.mHand(seat), deal.mHand(seat)) << what;
                ++layouts;
            }
        }
    }
    EXPECT_GE(layouts, kLayouts);
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, SimulationLayoutProperty, testing::Values(58u, 59u, 60u, 61u));
