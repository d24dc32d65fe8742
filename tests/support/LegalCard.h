#pragma once

// The card a test plays for the seat to act when any legal card will do.

#include "table/TableSupervisor.h"

namespace test {

// The lowest legal card of the seat to act, clubs first; suit 5 when it
// has none.
inline TCard LowestLegalCard(const CTableSupervisor& table)
{
    const CHand& hand = table.m_currentDeal.mHand(table.m_seatToAct);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 4096; rank <<= 1)
            if ((hand.m_holdings[suit] & rank) != 0 && table.mIsLegalPlay({suit, rank}))
                return {suit, rank};
    return {5, 0};
}

} // namespace test
