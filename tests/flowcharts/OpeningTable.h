#pragma once

// The table of the opening chart's tests: South opens after so many passes,
// North-South with the given convention slots, riskiness and vulnerability.

#include "model/Types.h"
#include "tests/support/ChartBench.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

using TSlots = std::vector<std::pair<std::string_view, std::string_view>>;

inline const TSlots kStandardAmerican = {{"BIDDING_SYSTEM", "STANDARD_AMERICAN"}};
inline const TSlots kTwoOverOne = {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}};

inline TSlots TwoOverOneWith(std::string_view slot, std::string_view value)
{
    return {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}, {slot, value}};
}

// The dealer after whose passes South is to call.
inline TPlayer DealerBeforePasses(int passes)
{
    return (SOUTH + 4 - passes) % 4;
}

// Sets up a bench dealt by DealerBeforePasses(c.m_passes) from a case with
// the members m_slots, m_passes, m_openingRiskiness,
// m_preemptingRiskiness, m_weVulnerable and m_theyVulnerable.
template <class TCase>
void SetUpSouthToOpen(CChartBench& bench, const TCase& c)
{
    CPairProfile& profile = bench.mProfile(NORTH_SOUTH);
    for (const auto& [slot, value] : c.m_slots)
        profile.m_conventions.mSetSlotByName(slot, value);
    profile.m_openingRiskiness = c.m_openingRiskiness;
    profile.m_preemptingRiskiness = c.m_preemptingRiskiness;
    bench.m_table.m_vulnerability[NORTH_SOUTH] = c.m_weVulnerable;
    bench.m_table.m_vulnerability[EAST_WEST] = c.m_theyVulnerable;
    for (int i = 0; i < c.m_passes; ++i)
        bench.mMakeCalls("P");
}

// Hands dealt at random from a fixed seed, in the notation of the tests.
inline std::vector<std::string> RandomHands(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    // Card c is rank c % 13 (ace first) of suit c / 13 (spades first).
    const char ranks[] = "AKQJT98765432";
    std::vector<std::string> hands;
    for (int h = 0; h < count; ++h) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<int, 13> cards;
        std::copy_n(deck.begin(), 13, cards.begin());
        std::sort(cards.begin(), cards.end());
        std::string hand;
        for (int suit = 0; suit < 4; ++suit) {
            if (suit > 0)
                hand += '.';
            for (int card : cards)
                if (card / 13 == suit)
                    hand += ranks[card % 13];
        }
        hands.push_back(hand);
    }
    return hands;
}

} // namespace test
