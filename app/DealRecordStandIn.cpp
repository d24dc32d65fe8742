/*
 * Snapshots a table's deal, auction, contract and play progress into the record's own fields,
 * overwriting what an earlier capture left.
 */
#include "app/DealRecordStandIn.h"

#include "model/Call.h"
#include "table/TableSupervisor.h"

void CDealRecordStandIn::mCaptureFromTable(const CTableSupervisor& table)
{
    m_deal = table.m_originalDeal;
    m_dealer = table.m_dealer;
    m_vulnerable = table.m_vulnerable;
    m_calls.assign(static_cast<std::size_t>(std::max(0, table.m_callCount)), 0);
    for (int i = 0; i < table.m_callCount; ++i)
        m_calls[static_cast<std::size_t>(i)] = table.m_calls[i];
    // Outside card play the contract fields get neutral values, whatever the table still holds.
    const bool contract = table.m_state >= START_OF_CARDPLAY && table.m_state <= END_OF_CARDPLAY;
    m_contract = contract ? table.m_contractBid : kNoContract;
    m_level = contract && table.m_contractBid >= 16 ? BID_LEVEL(table.m_contractBid) : 0;
    m_doubling = contract ? table.m_doubled : 0;
    m_declarer = contract ? table.m_declarer : NOBODY;
    // Four cards per full trick: trick number 3 with 2 cards down gives 14.
    m_playedCards = table.m_trickNumber * 4 + table.m_cardsInTrick;
    m_position = m_playedCards;
}
