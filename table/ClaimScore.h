#pragma once

// The score a claim would give: what the deal scores if a seat's claim of
// further tricks stands, seen from that seat's side. The claim dialog labels
// each choice with it, and the online claim request asks the others with it.

#include "model/Types.h"

class CTableSupervisor;

namespace CUt {

// The claimer's side keeps the tricks it has won and takes the claimed ones;
// the other side takes the rest. The duplicate score of the contract with
// the declaring side's tricks so counted, positive when the claimer's side
// gains. 0 when the table has no contract.
int mClaimScore(const CTableSupervisor& table, TPlayer seat, int tricksClaimed);

} // namespace CUt
