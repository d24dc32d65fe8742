#pragma once

#include "model/Types.h"

// The duplicate score of one contract result and the IMP scale. Scores are
// seen from North-South (positive when North-South gain the points); the
// parts (trick score, overtricks or undertricks, bonuses) are the declaring
// side's. The callers pass valid results: level 0..7 (0 passed out), strain
// 0..4, tricks 0..13 taken by the declaring side, doubling 0..2.
class CRawScore {
public:
    // The North-South score; writes the declaring side's trick score, its
    // overtrick points or (negative) undertrick penalty, and its bonuses.
    static int mComputeRawScoreParts(const TPlayer& declarer, const int& level, const TStrain& strain,
                                     const int& tricks, const int& doubling, const bool& northSouthVulnerable,
                                     const bool& eastWestVulnerable, int& trickScore, int& overUnder, int& bonus);
    static int mComputeRawScore(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                                const int& doubling, const bool& northSouthVulnerable,
                                const bool& eastWestVulnerable);
    // The score of the declaring side: positive when the contract makes, 0
    // for a passed-out deal.
    static int mDeclarerSideScore(const TPlayer& declarer, const int& level, const TStrain& strain,
                                  const int& tricks, const int& doubling, const bool& northSouthVulnerable,
                                  const bool& eastWestVulnerable);
    // The penalty (positive) for u undertricks.
    static int mPenalty(const int& undertricks, const int& doubling, const bool& vulnerable);
    // The bonus for a small or grand slam made (0 below the six level), and
    // the bonus for making a doubled (50) or redoubled (100) contract.
    static int mSlamBonus(const int& level, const bool& vulnerable);
    static int mInsultBonus(const int& doubling);
    // IMPs (-24..24, with the sign of the difference) of a point difference.
    static int mImps(const int& difference);
};
