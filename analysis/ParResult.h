#pragma once

// The par of a deal: the contract that results when both sides see all
// four hands, bid as high as pays and sacrifice when a doubled defeat costs
// less than the other side's contract; with it the highest making and the
// best scoring contracts, of the deal and of each side, and the
// double-dummy trick table they come from. Contracts are bid codes (0 none),
// seats 4 for nobody, scores the declaring side's.

#include "model/FixedLenVec.h"
#include "model/Types.h"

// A contract with its score, its declarer and the partner who could declare
// it as well (4 none).
struct TParGroup {
    TCall m_contract = 0;
    int m_score = 0;
    TPlayer m_declarer = NOBODY;
    TPlayer m_alternative = NOBODY;

    friend bool operator==(const TParGroup&, const TParGroup&) = default;
};

// Tricks by declarer (opening lead from his left) and strain (notrump 4).
using TTrickTable = CFixedLenVecPlayer4<CFixedLenVecSuit5<int>>;

class CParResult {
public:
    // The par of a deal that could not be analysed: not complete, no
    // dealer, or the solver ran out of time.
    static constexpr TCall kNoPar = 133;

    TCall m_parContract = 0;
    int m_parDoubled = 0; // 1 for a sacrifice
    int m_parTricks = 0;
    int m_parScore = 0;
    TPlayer m_parDeclarer = NOBODY;
    TPlayer m_parAlternative = NOBODY;
    TParGroup m_highestMaking;    // of the deal
    TParGroup m_bestScoring;      // of the deal
    TParGroup m_ownersBestScoring; // of the side with the highest making contract
    TParGroup m_nsHighestMaking;
    TParGroup m_nsBestScoring;
    TParGroup m_ewHighestMaking;
    TParGroup m_ewBestScoring;
    TTrickTable m_tricks;

    // The par and the contracts from a complete trick table, the dealer
    // (0..3) and the vulnerability of both sides; the trick table is kept
    // in the result.
    static CParResult mFromTrickTable(const TTrickTable& tricks, TPlayer dealer,
                                      const CFixedLenVecPartnership2<bool>& vulnerable);
};
