#pragma once

// The bench of the notrump-response tests: South responds after the calls
// of an auction, dealt so that South is to call next. North-South play the
// case's convention slots (the system first; Two over One with Jacoby
// transfers unless the case says otherwise), East-West theirs.
//
// An auction is written as the natural calls of the chart tests
// (NaturalCalls.h: "1H:1 P P 1NT P", "2D:41" for Flannery), except that
// North's notrump bids show partner's range (HCP lo-hi, total points lo to
// hi + 1, as the opening charts read a notrump opening).

#include "model/Call.h"
#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

using TSlotList = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The system with Jacoby transfers, then the further slots.
inline TSlots WithTransfers(std::string_view system, TSlotList slots = {})
{
    TSlots all = {{"BIDDING_SYSTEM", system}, {"JACOBY_TRANSFERS", "IS_ON"}};
    all.insert(all.end(), slots.begin(), slots.end());
    return all;
}

inline const TSlots kTwoOverOneTransfers = WithTransfers("TWO_OVER_ONE");

struct TRespNTAuction {
    std::string m_auction;
    TSlots m_slots = kTwoOverOneTransfers;
    TSlots m_theirSlots = {};
    int m_partnerHcpMin = 15;
    int m_partnerHcpMax = 17;
};

// The calls of an auction text.
inline std::vector<std::string> AuctionWords(std::string_view auction)
{
    std::istringstream in{std::string(auction)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Sets up the bench, dealt by the seat after which South is to call.
inline void SetUpSouthToRespond(CChartBench& bench, const TRespNTAuction& a)
{
    for (const auto& [slot, value] : a.m_slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : a.m_theirSlots)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    for (const std::string& word : AuctionWords(a.m_auction)) {
        const std::size_t colon = word.find(':');
        const TCall call = CallFromText(word.substr(0, colon));
        if (bench.m_table.mSeatToAct() != NORTH || !IsBid(call) || BID_STRAIN(call) != NOTRUMP) {
            MakeNaturalCalls(bench, word);
            continue;
        }
        CMeaning shown;
        shown.m_shownStrains[NOTRUMP] = true;
        shown.m_hcpRange = TRange(a.m_partnerHcpMin, a.m_partnerHcpMax);
        shown.m_tpRange = TRange(a.m_partnerHcpMin, a.m_partnerHcpMax + 1);
        bench.mMakeCall(call, shown, colon == std::string::npos ? 0 : std::stoi(word.substr(colon + 1)));
    }
}

// The dealer of an auction after which South is to call.
inline TPlayer DealerBeforeSouth(const TRespNTAuction& a)
{
    const int calls = static_cast<int>(AuctionWords(a.m_auction).size());
    return (SOUTH + 4 * MAX_CALLS - calls) % 4;
}

} // namespace test
