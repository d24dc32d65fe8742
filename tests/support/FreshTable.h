#pragma once

// An old-style numbered deal bid by the engine at a fresh table where the
// computer holds every seat, as the practice deal generator's table bids it.

#include "table/TableSupervisor.h"

#include <vector>

namespace test {

struct TFreshTableAuction {
    std::vector<TCall> m_calls;
    CFixedLenVecPartnership2<bool> m_vulnerable;
};

// The first calls of the deal (all of them when the auction ends sooner).
inline TFreshTableAuction BidAtAFreshTable(int number, const CFixedLenVecPartnership2<CPairProfile>& profiles,
                                           int calls = MAX_CALLS)
{
    CTableSupervisor table(CDealSource(0), 0, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
                           CFixedLenVecPlayer4<bool>(false), false);
    CTableCommand command;
    command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    command.m_oldDealNumber = number;
    table.mProcessCommand(command);
    TFreshTableAuction bid;
    bid.m_vulnerable = table.m_vulnerable;
    command.m_verb = CV_STEP_FORWARD;
    while (table.m_auctionRunning && table.mGetCallCount() < calls) {
        table.mProcessCommand(command);
        bid.m_calls.push_back(table.mGetCallArray(table.mGetCallCount() - 1));
    }
    return bid;
}

} // namespace test
