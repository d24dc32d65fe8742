#pragma once

// The tables of the defensive charts' tests (Overcall, Unusual, Reopen,
// Support): an auction from a dealer, each call read by the registered
// charts as at the table, then the seat to act, whose side plays the
// "ours" slots and riskiness and has the "we" vulnerability.
//
// A case is a TDefenceCaseOf<the chart's usual dealer>, or any struct with
// the members of the table (m_dealer, m_auction, m_ours, m_theirs,
// m_overcalling, m_preempting, m_weVulnerable and m_theyVulnerable).
//
// A call of the auction written "X*119" is not read by the charts: it is
// made with that meaning code and the meaning the test passes, for the
// calls of charts that are not built (a reopening or support double).

#include "bidding/ComputeChart.h"
#include "flowcharts/frame/ChartSnapshot.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// One case of a defensive chart's tests: the table, the seat's hand and the
// call and path the tree chooses, or the call read and what it shows.
template <TPlayer Dealer>
struct TDefenceCaseOf {
    std::string m_label{};
    std::string m_auction{};
    std::string m_hand{};
    std::string m_call{};
    std::string m_path{};
    TSlots m_ours{};
    TSlots m_theirs{};
    int m_overcalling = 0;
    int m_preempting = 0;
    bool m_weVulnerable = false;
    bool m_theyVulnerable = false;
    int m_code = 0;
    int m_explanation = 0;
    bool m_forcing = false;
    bool m_gameForcing = false;
    std::vector<std::string> m_alternatives{};
    // The seat's playing tricks (half tricks) set in place of the hand's,
    // when not negative.
    int m_tricksX2 = -1;
    TPlayer m_dealer = Dealer;
    // For the charts that answer a double made by a chart not built: the
    // suit the double was short in.
    TSuit m_short = HEARTS;
};

template <TPlayer Dealer>
std::ostream& operator<<(std::ostream& out, const TDefenceCaseOf<Dealer>& c)
{
    return out << c.m_label;
}

template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

inline std::vector<std::string> AuctionTokens(const std::string& auction)
{
    std::istringstream in(auction);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// The seat that calls after the auction.
inline TPlayer SeatAfter(TPlayer dealer, const std::string& auction)
{
    return static_cast<TPlayer>((dealer + AuctionTokens(auction).size()) % 4);
}

// The profiles, the vulnerability and the calls of the case, read by the
// registered charts; returns the seat to act.
template <class TCase>
TPlayer SetUpDefence(CChartBench& bench, const TCase& c, const CMeaning& made = CMeaning())
{
    const TPlayer seat = SeatAfter(c.m_dealer, c.m_auction);
    const TPartnership ours = seat % 2;
    for (const auto& [slot, value] : c.m_ours)
        bench.mProfile(ours).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : c.m_theirs)
        bench.mProfile(1 - ours).m_conventions.mSetSlotByName(slot, value);
    bench.mProfile(ours).m_overcallingRiskiness = c.m_overcalling;
    bench.mProfile(ours).m_preemptingRiskiness = c.m_preempting;
    bench.m_table.m_vulnerability[ours] = c.m_weVulnerable;
    bench.m_table.m_vulnerability[1 - ours] = c.m_theyVulnerable;
    for (const std::string& token : AuctionTokens(c.m_auction)) {
        const std::size_t star = token.find('*');
        if (star == std::string::npos)
            bench.mInterpretCall(CallFromText(token));
        else
            bench.mMakeCall(CallFromText(token.substr(0, star)), made, std::stoi(token.substr(star + 1)));
    }
    return seat;
}

// What the engine chooses for the seat to act: the chart, the call and the
// path.
using TChosen = CChartBench::TChosen;

template <class TCase>
TChosen ChooseFor(const TCase& c, const CMeaning& made = CMeaning())
{
    CChartBench bench(c.m_dealer);
    const TPlayer seat = SetUpDefence(bench, c, made);
    bench.mSetHand(seat, c.m_hand);
    return bench.mChoose(seat);
}

// Chart TSnapshot applies for the seat and reads every call it may make
// without an error.
template <class TSnapshot>
void ReadEveryCall(CChartBench& bench, TPlayer seat, const std::string& what)
{
    CAuctionSituation& situation = bench.mAuctionSituation(seat);
    std::vector<TCall> calls;
    {
        TSnapshot words(situation);
        ASSERT_TRUE(words.mApplies(bench.m_context)) << what;
        calls = LegalCalls(words);
    }
    for (const TCall call : calls) {
        TSnapshot snapshot(situation);
        EXPECT_NO_THROW(snapshot.mInterpret(call, bench.m_context)) << what << " call " << call;
    }
}

// The chart applies to the case's auction, reads every call the seat may
// make there (readEveryCall(bench, seat, chart, what)), and on random hands
// from the seed walks its tree without an error.
template <class TCase, class TReader>
void WalkRandomHands(const std::string& chart, const TCase& setup, unsigned seed, TReader readEveryCall)
{
    CChartBench bench(setup.m_dealer);
    const TPlayer seat = SetUpDefence(bench, setup);
    readEveryCall(bench, seat, chart, chart + " after " + setup.m_auction);
    for (const std::string& hand : RandomHands(40, seed)) {
        bench.mSetHand(seat, hand);
        TChosen chosen;
        const std::string what = chart + " after " + setup.m_auction + " with " + hand;
        ASSERT_NO_THROW(chosen = bench.mChoose(seat)) << what;
        EXPECT_EQ(chosen.m_chart, chart) << what;
    }
}

// The call of the case as the chart TSnapshot reads it for the seat to act,
// whatever chart the registry would ask.
template <class TSnapshot, class TCase>
CEngineCallInfo ReadWith(const TCase& c, const CMeaning& made = CMeaning())
{
    CChartBench bench(c.m_dealer);
    const TPlayer seat = SetUpDefence(bench, c, made);
    TSnapshot snapshot(bench.mAuctionSituation(seat));
    EXPECT_TRUE(snapshot.mApplies(bench.m_context)) << "the chart does not apply";
    return snapshot.mInterpret(CallFromText(c.m_call), bench.m_context);
}

// The tree's choice against the chart, call and path the case expects.
template <class TCase>
void ExpectChosen(const TChosen& chosen, const std::string& chart, const TCase& c)
{
    EXPECT_EQ(chosen.m_chart, chart);
    EXPECT_EQ(chosen.m_call, CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

// The reading against everything the case expects of it.
template <class TCase>
void ExpectReading(const CEngineCallInfo& reading, const TCase& c)
{
    EXPECT_EQ(reading.m_call, CallFromText(c.m_call));
    EXPECT_EQ(ReadingText(reading),
              (TReadingText{c.m_code, c.m_explanation, c.m_forcing, c.m_gameForcing, c.m_alternatives}));
    EXPECT_FALSE(reading.m_supplied);
    EXPECT_FALSE(reading.m_auxFlag1);
    EXPECT_FALSE(reading.m_auxFlag2);
}

} // namespace test
