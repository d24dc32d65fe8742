#pragma once

// The table of the suit-response chart's tests: South responds to North's
// opening after an auction written as the tests write auctions, with
// North-South playing the given convention slots.
//
// Each call of the auction is read by the registered charts, as the table
// reads it, unless it carries what it shows: "1S=1" is made with code 1 and
// the natural meaning of the call (how openings are given in systems whose
// opening chart is not built), "2H=21" with code 21 and the natural meaning,
// "2NT=22CD" with code 22 showing five or more cards in each named suit,
// "2H=75-" with code 75 showing nothing.

#include "model/Call.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"

#include <cctype>
#include <string>
#include <string_view>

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

// The dealer after whose calls South is to call.
inline TPlayer DealerBeforeCalls(int calls)
{
    return (SOUTH + 8 - calls % 4) % 4;
}

inline int CountCalls(std::string_view auction)
{
    int calls = 0;
    bool inWord = false;
    for (char c : auction) {
        if (c != ' ' && !inWord)
            ++calls;
        inWord = c != ' ';
    }
    return calls;
}

// The natural meaning of a call made with a code: the suits named, five or
// more each; otherwise the bid's own suit, as long as its level asks (five
// at the one level, six at the two, seven higher; three for a one-level
// minor opening), or a strong notrump.
inline CMeaning ShownWithCode(TCall call, int code, std::string_view suits)
{
    CMeaning meaning;
    if (suits == "-")
        return meaning;
    if (!suits.empty()) {
        for (char letter : suits) {
            const TSuit s = std::string_view("CDHS").find(letter);
            meaning.m_shownStrains[s] = true;
            meaning.m_lengthRanges[s].m_min = 5;
        }
        return meaning;
    }
    if (call < BID(1, CLUBS))
        return meaning;
    const TStrain strain = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    meaning.m_shownStrains[strain] = true;
    if (strain == NOTRUMP) {
        meaning.m_hcpRange = TRange(15, 18);
        return meaning;
    }
    int length = level == 1 ? 5 : level == 2 ? 6 : 7;
    if (level == 1 && strain <= DIAMONDS && code == 1)
        length = 3;
    meaning.m_lengthRanges[strain].m_min = length;
    if (code == 1 && level == 1)
        meaning.m_hcpRange = TRange(12, 21);
    return meaning;
}

// Sets up a bench dealt so that South calls after the auction, with
// North-South on the slots and East-West on theirs.
inline void SetUpSouthToRespond(CChartBench& bench, const TSlots& slots, std::string_view auction,
                                const TSlots& theirSlots = {})
{
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    for (const auto& [slot, value] : theirSlots)
        bench.mProfile(EAST_WEST).m_conventions.mSetSlotByName(slot, value);
    std::string text(auction);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string token = text.substr(at, end - at);
        at = end + 1;
        if (token.empty())
            continue;
        const std::size_t mark = token.find('=');
        if (mark == std::string::npos) {
            bench.mInterpretCalls(token);
            continue;
        }
        const TCall call = CallFromText(token.substr(0, mark));
        std::size_t digits = mark + 1;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
            ++digits;
        const int code = std::stoi(token.substr(mark + 1, digits - mark - 1));
        bench.mMakeCall(call, ShownWithCode(call, code, std::string_view(token).substr(digits)), code);
    }
}

} // namespace test
