#pragma once

// The tables of the tests of the opening charts of one bidding system each
// (Acol, La Majeure Cinquième, Forum D): South opens after so many passes,
// North-South playing the system with the given slots, riskiness and
// vulnerability; what the tree chooses, by which path, and what the chart
// reads a call to show.

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// The system's slot, then the others.
inline TSlots SystemWith(std::string_view system, const TSlots& slots = {})
{
    TSlots all = {{"BIDDING_SYSTEM", system}};
    all.insert(all.end(), slots.begin(), slots.end());
    return all;
}

// South's opening after the given number of passes. Where m_tricksX2 or
// m_totalPoints is not -1 the hand's playing tricks (x2) or total points
// are set to it over the evaluation and the chart's own tree is walked;
// otherwise the engine chooses as at the table.
struct TSystemOpeningCase {
    std::string m_label;
    std::string m_hand;
    TSlots m_slots;
    std::string m_call;
    std::string m_path;
    int m_passes = 0;
    int m_openingRiskiness = 0;
    int m_preemptingRiskiness = 0;
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    int m_tricksX2 = -1;
    int m_totalPoints = -1;
};

inline std::ostream& operator<<(std::ostream& out, const TSystemOpeningCase& c)
{
    return out << c.m_label;
}

// What the chart TFlowchart (of that short name) chooses for the case: the
// chart, the call and the path.
template <class TFlowchart>
CChartBench::TChosen ChooseOpening(const TSystemOpeningCase& c, const std::string& chart)
{
    CChartBench bench(DealerBeforePasses(c.m_passes));
    SetUpSouthToOpen(bench, c);
    bench.mSetHand(SOUTH, c.m_hand);
    if (c.m_tricksX2 < 0 && c.m_totalPoints < 0)
        return bench.mChoose(SOUTH);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    THandWords words;
    if (c.m_tricksX2 >= 0)
        words.m_playingTricksX2 = c.m_tricksX2;
    if (c.m_totalPoints >= 0)
        words.m_totalPoints = c.m_totalPoints;
    words.mApply(situation);
    TFlowchart flowchart(situation);
    CChartBench::TChosen chosen{.m_chart = chart, .m_path = ""};
    bool recordPath = true;
    chosen.m_call = flowchart.mRun(bench.m_context, recordPath, chosen.m_path);
    return chosen;
}

// A pass or an opening bid of South after the passes, and the whole reading
// the chart gives it.
struct TSystemReadingCase {
    std::string m_label;
    std::string m_call;
    TSlots m_slots;
    int m_passes = 0;
    int m_openingRiskiness = 0;
    int m_preemptingRiskiness = 0;
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    // The reading.
    int m_code = 1;
    int m_secondCode = 0;
    bool m_forcing = false;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives;
};

inline std::ostream& operator<<(std::ostream& out, const TSystemReadingCase& c)
{
    return out << c.m_label;
}

template <class TCase>
std::string LabelOf(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

// The case's call read by the chart TSnapshot, which must apply, and by
// whatever chart the registry asks, which must read it alike.
template <class TSnapshot>
void ExpectOpeningReading(const TSystemReadingCase& c)
{
    CChartBench bench(DealerBeforePasses(c.m_passes));
    SetUpSouthToOpen(bench, c);
    const TCall call = CallFromText(c.m_call);
    TSnapshot snapshot(bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(call, bench.m_context);
    EXPECT_EQ(reading.m_call, call);
    EXPECT_FALSE(reading.m_auxFlag1);
    EXPECT_FALSE(reading.m_auxFlag2);
    const TReadingText expected{c.m_code, c.m_secondCode, c.m_forcing, c.m_gameForcing, c.m_alternatives};
    EXPECT_EQ(ReadingText(reading), expected);

    CEngineCallInfo registered;
    CInterpChart::mChooseAndInterpretWithoutCritic(bench.mAuctionSituation(SOUTH), call, bench.m_context,
                                                   registered);
    EXPECT_EQ(ReadingText(registered), expected) << "as the registry reads it";
}

// Whether the chart of that short name applies, through the registry's
// compute chart, for a side playing the system after the auction.
inline bool OpeningChartApplies(std::string_view chart, std::string_view system, std::string_view auction)
{
    CChartBench bench;
    bench.mSetSlots(NORTH_SOUTH, {{"BIDDING_SYSTEM", system}});
    bench.mSetSlots(EAST_WEST, {{"BIDDING_SYSTEM", system}});
    bench.mMakeCalls(auction);
    const TPlayer seat = bench.m_table.mSeatToAct();
    bench.mSetHand(seat, "AK32.K32.Q32.J32");
    const CComputeChart* compute = CComputeChart::mFindChart(chart);
    EXPECT_NE(compute, nullptr) << chart;
    return compute != nullptr && compute->mApplies(bench.mSituation(seat), bench.m_context);
}

// On random hands in every seat, with every riskiness and vulnerability,
// the system's chart opens every hand with Pass or a legal opening bid,
// throwing nothing.
inline void ExpectEveryHandOpensOrPasses(std::string_view chart, const TSlots& slots, unsigned seed)
{
    constexpr int kHands = 400;
    const std::vector<std::string> hands = RandomHands(kHands, seed);
    for (int passes = 0; passes < 4; ++passes) {
        for (int deal = 0; deal < kHands; ++deal) {
            const std::string& hand = hands[deal];
            CChartBench bench(DealerBeforePasses(passes));
            CPairProfile& profile = bench.mProfile(NORTH_SOUTH);
            for (const auto& [slot, value] : slots)
                profile.m_conventions.mSetSlotByName(slot, value);
            profile.m_preemptingRiskiness = deal % 5 - 2;
            profile.m_openingRiskiness = (deal / 5) % 5 - 2;
            bench.m_table.m_vulnerability[NORTH_SOUTH] = deal % 2 == 0;
            bench.m_table.m_vulnerability[EAST_WEST] = (deal / 2) % 2 == 0;
            for (int i = 0; i < passes; ++i)
                bench.mMakeCalls("P");
            bench.mSetHand(SOUTH, hand);
            CChartBench::TChosen chosen;
            try {
                chosen = bench.mChoose(SOUTH);
            } catch (const std::exception& error) {
                ADD_FAILURE() << hand << " after " << passes << " passes threw " << error.what();
                continue;
            }
            EXPECT_EQ(chosen.m_chart, chart) << hand;
            const TCall call = chosen.m_call;
            const bool legal = call == PASS || (call >= BID(1, CLUBS) && call <= BID(7, NOTRUMP));
            EXPECT_TRUE(legal) << hand << " after " << passes << " passes opened " << call;
        }
    }
}

} // namespace test
