#pragma once

// The table of the suit-response chart's tests: South responds to North's
// opening after an auction written as the tests write auctions, with
// North-South playing the given convention slots.
//
// A call written plainly is read by the registered charts, as the table
// reads it; a call with a code or suits ("1S:1", "2H:21", "2NT:22=CD",
// "2H:75=-") is made as NaturalCalls.h makes it: how openings are given in
// systems whose opening chart is not built, and the opponents' calls.

#include "tests/flowcharts/NaturalCalls.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace test {

inline const TSlots kSayc = {{"BIDDING_SYSTEM", "SAYC"}};
inline const TSlots kAcol = {{"BIDDING_SYSTEM", "ACOL"}};
inline const TSlots kLaMajeure = {{"BIDDING_SYSTEM", "LA_MAJEURE"}};
inline const TSlots kForumD = {{"BIDDING_SYSTEM", "FORUM_D"}};

inline TSlots With(TSlots slots, std::initializer_list<std::pair<std::string_view, std::string_view>> more)
{
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

inline int CountCalls(std::string_view auction)
{
    std::istringstream words{std::string(auction)};
    int calls = 0;
    for (std::string word; words >> word;)
        ++calls;
    return calls;
}

// The dealer after whose calls South is to call.
inline TPlayer DealerBeforeCalls(int calls)
{
    return (SOUTH + 8 - calls % 4) % 4;
}

// Sets up a bench dealt by DealerBeforeCalls so that South calls after the
// auction, with North-South on the slots and East-West on theirs.
inline void SetUpSouthToRespond(CChartBench& bench, const TSlots& slots, std::string_view auction,
                                const TSlots& theirSlots = {})
{
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : theirSlots)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    std::istringstream words{std::string(auction)};
    for (std::string word; words >> word;) {
        if (word.find_first_of(":=") == std::string::npos)
            bench.mInterpretCalls(word);
        else
            MakeNaturalCalls(bench, word);
    }
}

} // namespace test
