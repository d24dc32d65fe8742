#pragma once

// Whole trick tables: for every strain and declarer of a deal, the tricks
// that declarer's side takes with best play, declarer's left-hand opponent
// on lead. One deal is solved on a context given by the caller; a batch of
// deals is spread over threads, each with a context of its own, so that the
// threads share nothing but the list of deals and the places of the
// answers, and every answer is the one a single thread gives.

#include "analysis/DoubleDummy.h"
#include "model/Deal.h"

#include <vector>

// Tricks by strain (clubs to notrump) and declarer.
using TTrickTable = CFixedLenVecSuit5<CFixedLenVecPlayer4<int>>;

class CDoubleDummyTables {
public:
    // The table of one deal. The context's stored results are its own
    // business: it empties them at each change of strain.
    static TTrickTable mSolve(CDoubleDummyContext& context, const CDeal& deal);

    // The tables of many deals, in their order, on `threads` threads (0:
    // one a core). Deals are handed out one at a time, so a slow deal does
    // not hold up the others.
    static std::vector<TTrickTable> mSolve(const std::vector<CDeal>& deals, int threads = 0);
};
