#pragma once

// What the table display draws of a table, copied from the table supervisor
// on the interface thread while no command runs. Painting reads a snapshot,
// never the table itself, so the window can repaint while a worker thread
// runs the next command on the table.

#include "model/Card.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <vector>

class CTableSupervisor;

struct TTableSnapshot {
    bool m_hasTable = false;
    int m_state = 0;
    CDeal m_currentDeal;
    CDeal m_originalDeal;
    TPlayer m_seatToAct = NOBODY;
    TPlayer m_dealer = NOBODY;
    TPlayer m_declarer = NOBODY;
    TPlayer m_dummy = NOBODY;
    CFixedLenVecPartnership2<bool> m_vulnerable;
    std::vector<TCall> m_calls;
    TCall m_contractBid = 0;
    int m_doubled = 0;
    int m_trickNumber = 0;
    int m_cardsInTrick = 0;
    // The play as recorded, the leader of each trick and the seat winning
    // the current trick (after a completed trick: its winner).
    CFixedLenVec13By4<TCard> m_play;
    CFixedLenVec14<int> m_trickLeaders;
    TPlayer m_winningSeat = NOBODY;
    CFixedLenVecPartnership2<int> m_tricksWon;
    int m_oldDealNumber = 0;

    // The table as it stands; an empty snapshot without one.
    static TTableSnapshot mTake(const CTableSupervisor* table);
};
