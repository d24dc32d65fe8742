#pragma once

// The bench of the simulation tests: a table state whose shown meanings the
// test writes, a fake clock that stands still unless the test moves it, and
// the bidding situation of one seat built as the engine builds it.
//
//   CSimulationBench bench;
//   bench.mShown(NORTH).m_hcpRange = TRange(15, 17);
//   CBiddingSituation& south = bench.mSituation(SOUTH, "AK732.KQ4.T9.J32");
//   south.mSetUpSimulation(true);

#include "bidding/BiddingSituation.h"
#include "bidding/Simulation.h"
#include "model/Deal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Notation.h"
#include "tests/support/SimulationHooks.h"
#include "tests/support/TableStateTestDouble.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace test {

class CSimulationBench {
public:
    explicit CSimulationBench(TPlayer dealer = NORTH) : m_table(dealer) {}

    CMeaning& mShown(TPlayer seat) { return m_table.m_shownMeanings[seat]; }
    // The seat has shown one hand type: its shown meaning and its list of
    // alternatives both say so.
    void mShow(TPlayer seat, const CMeaning& meaning)
    {
        m_table.m_shownMeanings[seat] = meaning;
        m_table.m_shownAlternatives[seat] = CMeaningList();
        m_table.m_shownAlternatives[seat].mRestrict(meaning);
    }
    CPairProfile& mProfile(TPartnership side) { return m_table.m_pairProfiles[side]; }
    void mSetLevels(TPartnership side, int bidding, int lead)
    {
        mProfile(side).m_levels.m_biddingLevel = bidding;
        mProfile(side).m_levels.m_openingLeadLevel = lead;
    }

    // The seat's situation with the hand, summarised and evaluated.
    CBiddingSituation& mSituation(TPlayer seat, std::string_view hand) { return mSituation(seat, HandFromText(hand)); }
    CBiddingSituation& mSituation(TPlayer seat, const CHand& hand)
    {
        m_table.m_hands[seat] = hand;
        m_situation.reset();
        m_situation.emplace(m_table.mBiddingSituation(seat));
        m_situation->mComputeSeatRoles();
        m_situation->mSummarizeAuction();
        m_situation->mEvaluateHand();
        return *m_situation;
    }

    // A simulation set up on the situation, ready to deal by the method
    // asked, with its start clock and budget.
    static void mReadyToDeal(CBiddingSituation& situation, bool byHonourPatterns, std::int64_t startClock = 0,
                             std::int64_t budget = 1000000)
    {
        situation.mSetUpSimulation(true);
        TSimulationState& sim = situation.mGetSimulation();
        sim.m_relaxed = byHonourPatterns;
        sim.m_stop = false;
        sim.m_startClock = startClock;
        sim.m_budget = budget;
    }

    // The simulation's sample deal as a deal.
    static CDeal mSampleDeal()
    {
        CDeal deal;
        for (TPlayer p = NORTH; p <= WEST; ++p)
            deal.mSetHand(p, CSimulation::mTables().m_sampleDeal[p]);
        return deal;
    }

    CTableStateTestDouble m_table;
    CFakeClock m_clock;
    CSimulationClockScope m_clockScope{m_clock};

private:
    std::optional<CBiddingSituation> m_situation;
};

} // namespace test
