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
    // The cards of the current trick in the order played, and who led it.
    std::vector<TCard> m_trick;
    TPlayer m_trickLeader = NOBODY;
    // The last completed trick and its leader (shown while the table pauses
    // after it).
    std::vector<TCard> m_lastTrick;
    TPlayer m_lastTrickLeader = NOBODY;
    CFixedLenVecPartnership2<int> m_tricksWon;
    int m_oldDealNumber = 0;

    // The table as it stands; an empty snapshot without one.
    static TTableSnapshot mTake(const CTableSupervisor* table);
};
