#pragma once

// What the deal-record fuzz targets check of every record that reads: a
// valid deal, and a play that a table accepts card by card once the
// record's contract is installed there without its auction.

#include "deals/PPLDeal.h"
#include "fuzz/FuzzSupport.h"
#include "table/TableSupervisor.h"

namespace fuzz {

inline void RequirePlayable(const CPPLDeal& record)
{
    Require(record.m_Deal.mIsValid());
    Require(record.m_Dealer >= NORTH && record.m_Dealer <= WEST);
    const int cards = record.m_Trick * 4 + record.m_CardInTrick;
    Require(cards >= 0 && cards <= 52 && record.m_CardInTrick >= 0 && record.m_CardInTrick < 4);
    Require(record.m_TricksWon[NORTH_SOUTH] + record.m_TricksWon[EAST_WEST] == record.m_Trick);
    if (record.m_Contract == 0) {
        Require(cards == 0 && record.m_Declarer == NOBODY);
        return;
    }
    CPPLDeal contractOnly = record;
    contractOnly.m_NumCalls = 0;
    CTableSupervisor table(CDealSource(0), 0, CFixedLenVecPlayer4<bool>(false),
                           CFixedLenVecPartnership2<CPairProfile>(), 0, 0, false, CFixedLenVecPlayer4<bool>(false),
                           false);
    const TPPLReplay replay = contractOnly.mReplayOnTable(table);
    Require(replay.mComplete() && replay.m_cards == cards);
}

} // namespace fuzz
