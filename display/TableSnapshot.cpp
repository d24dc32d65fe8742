#include "display/TableSnapshot.h"

#include "table/TableSupervisor.h"

TTableSnapshot TTableSnapshot::mTake(const CTableSupervisor* table)
{
    TTableSnapshot s;
    if (table == nullptr)
        return s;
    s.m_hasTable = true;
    s.m_state = table->m_state;
    s.m_currentDeal = table->m_currentDeal;
    s.m_originalDeal = table->m_originalDeal;
    s.m_seatToAct = table->m_seatToAct;
    s.m_dealer = table->m_dealer;
    s.m_declarer = table->m_declarer;
    s.m_dummy = table->m_dummy;
    s.m_vulnerable = table->m_vulnerable;
    for (int i = 0; i < table->m_callCount && i < MAX_CALLS; ++i)
        s.m_calls.push_back(table->m_calls[i]);
    s.m_contractBid = table->m_contractBid;
    s.m_doubled = table->m_doubled;
    s.m_trickNumber = table->m_trickNumber;
    s.m_cardsInTrick = table->m_cardsInTrick;
    s.m_tricksWon = table->m_tricksWon;
    s.m_oldDealNumber = table->m_oldDealNumber;
    const int trick = table->m_trickNumber;
    if (trick >= 0 && trick < 13 && table->m_cardsInTrick > 0) {
        s.m_trickLeader = table->m_trickLeaders[trick];
        for (int i = 0; i < table->m_cardsInTrick && i < 4; ++i)
            s.m_trick.push_back(table->m_play(trick, i));
    }
    if (trick > 0 && trick <= 13) {
        s.m_lastTrickLeader = table->m_trickLeaders[trick - 1];
        for (int i = 0; i < 4; ++i)
            s.m_lastTrick.push_back(table->m_play(trick - 1, i));
    }
    return s;
}
