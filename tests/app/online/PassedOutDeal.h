#pragma once

// A deal the engine passes out, for the tests of an online table that play
// one: the first from a deal number on whose four calls the computer makes
// are passes, at a table of the game settings.

#include "settings/GameSettings.h"
#include "table/TableCommand.h"
#include "table/TableSupervisor.h"

namespace test {

inline bool PassedOut(const CTableSupervisor& table)
{
    return table.m_callCount == 4 && table.m_contractBid < CTableSupervisor::kOneClub;
}

// The deal number; 0 when none of the candidates is passed out.
inline int FindPassedOutDeal(const CGameSettings& game, int first = 2000000, int candidates = 5000)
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
        // The computer calls until someone bids or all four have passed.
        bool bid = false;
        for (int call = 0; call < 4 && !bid; ++call) {
            command.m_verb = CV_STEP_FORWARD;
            if (table.mProcessCommand(command).second != 0 || table.m_callCount != call + 1)
                break;
            bid = table.mGetCallArray(call) != PASS;
        }
        if (PassedOut(table))
            return number;
    }
    return 0;
}

} // namespace test
