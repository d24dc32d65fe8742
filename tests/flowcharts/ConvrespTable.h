#pragma once

// The table of the convention-response chart's tests: South calls after an
// auction written from the dealer, North-South on 1NT 15-17 and the given
// slots.
//
// A notrump bid with a code ("1NT:1", "2NT:1", "1NT:20") shows a notrump
// range: 1NT 15-17 HCP (15-18 points), 2NT 20-21 (20-22), balanced. Other
// calls with a code or suits are made as NaturalCalls.h makes them; a call
// written plainly is read by the registered charts, as the table reads it,
// so partner's answers to the conventions carry this chart's own codes.

#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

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

// Sets up a bench dealt so that South calls after the auction.
inline void SetUpConvrespAuction(CChartBench& bench, const TSlots& slots, std::string_view auction)
{
    // The range last: a system brings its own.
    for (const TSlots& set : {slots, kOneNotrump15To17})
        for (const auto& [slot, value] : set)
            bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    std::istringstream words{std::string(auction)};
    for (std::string word; words >> word;) {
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

    TConvrespBench(const TSlots& slots, std::string_view auction)
        : m_bench(DealerBeforeCalls(CountCalls(auction)))
    {
        SetUpConvrespAuction(m_bench, slots, auction);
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

} // namespace test
