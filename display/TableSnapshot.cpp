/*
 * Copies one table, field by field, into a value that painting can keep.
 */
#include "display/TableSnapshot.h"

#include "table/TableSupervisor.h"

TTableSnapshot TTableSnapshot::mTake(const CTableSupervisor* table)
{
    TTableSnapshot s;
    // m_hasTable stays false here, which tells no table from one whose state is 0.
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
    // The smaller of the count and MAX_CALLS ends the copy, so the vector's size is the number of
    // calls taken.
    for (int i = 0; i < table->m_callCount && i < MAX_CALLS; ++i)
        s.m_calls.push_back(table->m_calls[i]);
    s.m_contractBid = table->m_contractBid;
    s.m_doubled = table->m_doubled;
    s.m_trickNumber = table->m_trickNumber;
    s.m_cardsInTrick = table->m_cardsInTrick;
    s.m_tricksWon = table->m_tricksWon;
    s.m_oldDealNumber = table->m_oldDealNumber;
    s.m_play = table->m_play;
    s.m_trickLeaders = table->m_trickLeaders;
    s.m_winningSeat = table->m_winningSeat;
    return s;
}
