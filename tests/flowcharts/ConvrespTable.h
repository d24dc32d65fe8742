#pragma once

// The table of the convention-response chart's tests: South calls after an
// auction written from the dealer, North-South on 1NT 15-17 and the given
// slots.
//
// A notrump bid with a code ("1NT:1", "2NT:1", "1NT:20") shows a notrump
// range: 1NT 15-17 HCP (15-18 points), 2NT 20-21 (20-22), balanced. A call
// with "^" and a suit letter agrees that keycard suit ("4NT:14^S"), one with
// "#" and a range shows that many HCP ("1NT:8#12-14"); a bid among them
// shows its strain. Other calls with a code or suits are made as
// NaturalCalls.h makes them; a call written plainly is read by the
// registered charts, as the table reads it, so partner's answers to the
// conventions carry this chart's own codes.

#include "bidding/ComputeChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/ReadingCase.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test {

inline const TSlots kOneNotrump15To17 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};

// The path of a walk whose chain answers no up to the k-th node (RootNode
// is node 0) and yes there.
inline std::string Chain(int k)
{
    return std::string(k, 'n') + 'y';
}

inline CMeaning NotrumpRange(int level)
{
    CMeaning meaning;
    meaning.m_hcpRange = level == 1 ? TRange(15, 17) : TRange(20, 21);
    meaning.m_tpRange = level == 1 ? TRange(15, 18) : TRange(20, 22);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        meaning.m_lengthRanges[s] = TRange(2, 5);
    meaning.m_shownStrains[NOTRUMP] = true;
    return meaning;
}

// Sets up a bench dealt so that South calls after the auction; East-West
// play their slots over the default profile.
inline void SetUpConvrespAuction(CChartBench& bench, const TSlots& slots, std::string_view auction,
                                 const TSlots& theirSlots = {})
{
    // The range last: a system brings its own.
    for (const TSlots& set : {slots, kOneNotrump15To17})
        for (const auto& [slot, value] : set)
            bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : theirSlots)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    std::istringstream words{std::string(auction)};
    for (std::string word; words >> word;) {
        const std::size_t caret = word.find('^');
        const std::size_t hash = word.find('#');
        if (caret != std::string::npos || hash != std::string::npos) {
            const std::size_t end = std::min(caret, hash);
            const std::size_t colon = word.find(':');
            const TCall call = CallFromText(word.substr(0, std::min(colon, end)));
            const int code = colon < end ? std::stoi(word.substr(colon + 1, end - colon - 1)) : 0;
            CMeaning meaning;
            if (IsBid(call))
                meaning.m_shownStrains[BID_STRAIN(call)] = true;
            if (caret != std::string::npos)
                meaning.m_keycardSuit = static_cast<TStrain>(std::string_view("CDHS").find(word[caret + 1]));
            if (hash != std::string::npos) {
                const std::size_t dash = word.find('-', hash);
                meaning.m_hcpRange = TRange(std::stoi(word.substr(hash + 1, dash - hash - 1)),
                                            std::stoi(word.substr(dash + 1)));
            }
            bench.mMakeCall(call, meaning, code);
            continue;
        }
        const std::size_t colon = word.find(':');
        const bool coded = colon != std::string::npos;
        const TCall call = CallFromText(word.substr(0, colon));
        if (coded && word.find('=') == std::string::npos && IsBid(call) && BID_STRAIN(call) == NOTRUMP &&
            BID_LEVEL(call) <= 2)
            bench.mMakeCall(call, NotrumpRange(BID_LEVEL(call)), std::stoi(word.substr(colon + 1)));
        else if (coded || word.find('=') != std::string::npos)
            MakeNaturalCalls(bench, word);
        else
            bench.mInterpretCalls(word);
    }
}

// A bench with South to call after the auction.
struct TConvrespBench {
    CChartBench m_bench;

    TConvrespBench(const TSlots& slots, std::string_view auction, const TSlots& theirSlots = {})
        : m_bench(DealerBeforeCalls(CountCalls(auction)))
    {
        SetUpConvrespAuction(m_bench, slots, auction, theirSlots);
    }
};

// South's situation with the hand, the hand words set over the evaluation,
// the partnership's low ends following them, and then those given.
struct TSouthHand {
    std::string m_hand;
    std::optional<int> m_totalPoints = {};
    std::optional<int> m_hcp = {};
    std::optional<int> m_partnershipPoints = {};
    std::optional<int> m_partnershipHcp = {};

    CBiddingSituation& mSituation(CChartBench& bench) const
    {
        bench.mSetHand(SOUTH, m_hand);
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        THandWords{m_totalPoints, m_hcp}.mApply(situation);
        situation.mGetPartnershipPoints().m_min = situation.mGetPartnerShownPoints().m_min + situation.mTotalPoints();
        situation.mGetPartnershipHcp().m_min = situation.mGetPartnerShownHcp().m_min + situation.mHcp();
        if (m_partnershipPoints)
            situation.mGetPartnershipPoints().m_min = *m_partnershipPoints;
        if (m_partnershipHcp)
            situation.mGetPartnershipHcp().m_min = *m_partnershipHcp;
        return situation;
    }
};

// A row of the tree's tables: South's call after the auction, with the
// path through the dispatch chain and the subtree and the node the walk
// ends at; the judge answers in turn where the tree asks it.
struct TConvrespTreeCase {
    std::string m_label;
    TSlots m_slots = {};
    std::string m_auction;
    TSouthHand m_hand;
    std::string m_call;
    std::string m_path;
    std::string m_leaf;  // the last node the walk passes
    std::vector<TCall> m_judgeAnswers = {};
    TSlots m_theirSlots = {};  // East-West's slots
};

inline std::ostream& operator<<(std::ostream& out, const TConvrespTreeCase& c)
{
    return out << c.m_label;
}

inline std::string TreeCaseName(const testing::TestParamInfo<TConvrespTreeCase>& info)
{
    return info.param.m_label;
}

inline void ExpectConvrespTreeCase(const TConvrespTreeCase& c)
{
    CScriptedJudge judge;
    judge.m_answers.assign(c.m_judgeAnswers.begin(), c.m_judgeAnswers.end());
    TConvrespBench setup(c.m_slots, c.m_auction, c.m_theirSlots);
    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    CBiddingSituation& situation = c.m_hand.mSituation(setup.m_bench);
    const CComputeChart* chart = CComputeChart::mFindChart("Convresp");
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->mApplies(situation, setup.m_bench.m_context));
    CTraceCapture trace;
    bool recordPath = true;
    std::string path;
    const TCall call = chart->mCompute(situation, setup.m_bench.m_context, recordPath, path);
    EXPECT_EQ(call, CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
    ASSERT_FALSE(trace.mLines().empty());
    EXPECT_EQ(trace.mLines().back(), c.m_leaf);
}

// The chart's reading of South's call in a row of a reading table; the
// chart must apply to the auction.
template <class TSnapshot>
void ExpectChartReading(const TReadingCase& c)
{
    TConvrespBench setup(c.m_slots, c.m_auction);
    TSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
    ASSERT_TRUE(snapshot.mApplies(setup.m_bench.m_context));
    ExpectReading(snapshot.mInterpret(CallFromText(c.m_call), setup.m_bench.m_context), c);
}

} // namespace test
