/*
 * Values a claim for the claiming seat's side by turning it into declarer's final trick count and
 * scoring the table's contract with that.
 */
#include "table/ClaimScore.h"

#include "analysis/RawScore.h"
#include "table/TableSupervisor.h"

#include <algorithm>

int CUt::mClaimScore(const CTableSupervisor& table, TPlayer seat, int tricksClaimed)
{
    const TPlayer declarer = table.m_declarer;
    const TCall contract = table.m_contractBid;
    if (declarer < NORTH || declarer > WEST || seat < NORTH || seat > WEST || contract < CTableSupervisor::kOneClub)
        return 0;
    const TPartnership side = seat % 2;
    // Defenders with 3 tricks won who claim 2 more leave declarer 13 - 2 - 3 = 8.
    const int won = table.m_tricksWon[side];
    // A claim beyond the tricks left counts as all of them.
    const int declarerTricks =
        std::clamp(side == declarer % 2 ? won + tricksClaimed : 13 - tricksClaimed - won, 0, 13);
    // A bid packs level times 16 plus strain, hence the division and remainder.
    const int northSouth =
        CRawScore::mComputeRawScore(declarer, contract / 16, contract % 16, declarerTricks, table.m_doubled,
                                    table.m_vulnerable[NORTH_SOUTH], table.m_vulnerable[EAST_WEST]);
    return side == NORTH_SOUTH ? northSouth : -northSouth;
}
