#pragma once

// Deals the engine bids a certain way, for the tests of an online table
// whose players call as the engine's hint says: the first from a deal
// number on whose auction, the computer calling at every seat of a table of
// the game settings, passes the deal out, or ends with a given declarer.

#include "settings/GameSettings.h"
#include "table/TableCommand.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

namespace test {

inline bool PassedOut(const CTableSupervisor& table)
{
    return table.m_callCount == 4 && table.m_contractBid < CTableSupervisor::kOneClub;
}

// The first deal number from `first` on (of `candidates`) for which
// `found` holds of the auction, the computer calling until `enough` holds
// of it or it is over; 0 when none does.
template <class TEnough, class TFound>
int FindEngineDeal(const CGameSettings& game, int first, int candidates, TEnough enough, TFound found)
{
    CFixedLenVecPlayer4<bool> computers(false);
    for (int number = first; number < first + candidates; ++number) {
        CTableSupervisor table(game.m_dealSource, game.m_scoringKind, computers, game.m_profiles,
                               game.m_PreferredDealer, game.m_PreferredBestHand, false, computers, true);
        CTableCommand command;
        command.m_verb = CV_NEXT_DEAL_SPECIFIED;
        command.m_oldDealNumber = number;
        command.m_newDealNumber = CVectorOfDigits(0);
        if (table.mProcessCommand(command).second != 0)
            continue;
        while (table.m_state < START_OF_CARDPLAY && !enough(table)) {
            const int calls = table.m_callCount;
            command.m_verb = CV_STEP_FORWARD;
            if (table.mProcessCommand(command).second != 0 || table.m_callCount != calls + 1)
                break;
        }
        if (found(table))
            return number;
    }
    return 0;
}

// A deal passed out: the computer calls until someone bids or all four
// have passed.
inline int FindPassedOutDeal(const CGameSettings& game, int first = 2000000, int candidates = 5000)
{
    return FindEngineDeal(
        game, first, candidates,
        [](const CTableSupervisor& table) {
            return table.m_callCount == 4 ||
                   (table.m_callCount > 0 && table.mGetCallArray(table.m_callCount - 1) != PASS);
        },
        PassedOut);
}

// A contract the seat declares, its auction bid to the end.
inline int FindDealDeclaredBy(const CGameSettings& game, TPlayer declarer, int first, int candidates = 500)
{
    return FindEngineDeal(
        game, first, candidates, [](const CTableSupervisor&) { return false; },
        [declarer](const CTableSupervisor& table) {
            return table.m_state >= START_OF_CARDPLAY && table.m_contractBid >= CTableSupervisor::kOneClub &&
                   table.m_declarer == declarer;
        });
}

} // namespace test
