#pragma once

// A player of a match who played the boards with these North-South scores,
// each board three notrump by South making nine tricks.

#include "deals/Match.h"

#include <string>
#include <vector>

namespace test {

inline CMatchPlayer MatchPlayer(const std::string& name, const std::vector<int>& scores)
{
    CMatchPlayer player;
    player.m_name = name;
    player.m_boardsPlayed = static_cast<int>(scores.size());
    for (int score : scores) {
        CPPLDeal deal;
        deal.m_Contract = 16 * 3 + 4;
        deal.m_Declarer = SOUTH;
        deal.m_TricksWon[NORTH_SOUTH] = 9;
        deal.m_TricksWon[EAST_WEST] = 4;
        deal.m_Trick = 13;
        player.m_deals.push_back(deal);
        player.m_scores.push_back(score);
    }
    return player;
}

} // namespace test
