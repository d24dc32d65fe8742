#pragma once

// The bench of the Lebensohl and Cappelletti tests: South calls after the
// auction, dealt so that South is to call next. North-South play Two over
// One with the case's further slots.
//
// An auction is written as the natural calls of the chart tests
// (NaturalCalls.h: "2H=H5" for a 2H showing five hearts, "2NT:53" for a
// call read with code 53), except that a 1NT of North-South shows 15-17
// HCP (15 to 18 total points), as the opening chart reads a strong notrump,
// unless the call says what it shows.
//
// Words set over the evaluation put a hand exactly at a limit: partnership
// HCP and points (their low ends) and the own total points; -1 keeps the
// evaluated value.

#include "bidding/BiddingSituation.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/RespNTTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace test {

struct TLebenWords {
    int m_partnershipHcp = -1;
    int m_partnershipPoints = -1;
    int m_totalPoints = -1;

    void mApply(CBiddingSituation& situation) const
    {
        if (m_partnershipHcp >= 0)
            situation.mGetPartnershipHcp().m_min = m_partnershipHcp;
        if (m_partnershipPoints >= 0)
            situation.mGetPartnershipPoints().m_min = m_partnershipPoints;
        if (m_totalPoints >= 0)
            situation.mTotalPoints() = m_totalPoints;
    }
};

// The dealer after whose auction South is to call.
inline TPlayer DealerBeforeSouthOf(std::string_view auction)
{
    const int calls = static_cast<int>(AuctionWords(auction).size());
    return (SOUTH + 4 * MAX_CALLS - calls) % 4;
}

// The partnerships' slots, then the calls.
inline void SetUpLebenAuction(CChartBench& bench, std::string_view auction, const TSlots& ours,
                              const TSlots& theirs = {})
{
    bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName("BIDDING_SYSTEM", "TWO_OVER_ONE");
    for (const auto& [slot, value] : ours)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : theirs)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    for (const std::string& word : AuctionWords(auction)) {
        const TPlayer seat = bench.m_table.mSeatToAct();
        const std::size_t colon = word.find(':');
        const bool ours1NT = (seat == NORTH || seat == SOUTH) && word.substr(0, colon) == "1NT";
        if (!ours1NT || word.find('=') != std::string::npos) {
            MakeNaturalCalls(bench, word);
            continue;
        }
        CMeaning shown;
        shown.m_shownStrains[NOTRUMP] = true;
        shown.m_hcpRange = TRange(15, 17);
        shown.m_tpRange = TRange(15, 18);
        bench.mMakeCall(BID(1, NOTRUMP), shown, colon == std::string::npos ? 0 : std::stoi(word.substr(colon + 1)));
    }
}

// Every legal call of South after the auction has a reading from the chart
// of snapshot TSnapshot, and random hands walk the tree TFlowchart to a
// call, without an error.
template <class TSnapshot, class TFlowchart>
void ReadEveryCallAndWalkRandomHands(std::string_view auction, const TSlots& slots, int hands, unsigned seed)
{
    CChartBench bench(DealerBeforeSouthOf(auction));
    SetUpLebenAuction(bench, auction, slots);
    std::vector<TCall> calls;
    {
        TSnapshot words(bench.mAuctionSituation(SOUTH));
        calls = LegalCalls(words);
    }
    for (const TCall call : calls) {
        TSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_NO_THROW(snapshot.mInterpret(call, bench.m_context)) << auction << " call " << call;
    }
    for (const std::string& hand : RandomHands(hands, seed)) {
        bench.mSetHand(SOUTH, hand);
        TFlowchart chart(bench.mSituation(SOUTH));
        bool recordPath = true;
        std::string path;
        EXPECT_NO_THROW(chart.mRun(bench.m_context, recordPath, path)) << auction << " with " << hand;
    }
}

} // namespace test
