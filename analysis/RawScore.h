#pragma once

#include "model/Types.h"

#include <vector>

class CDeal;
class CGuessingTable;

// One outcome that duplicate scoring turns into a given score: a deal passed
// out, a contract made with a number of tricks, or a contract defeated by a
// number of undertricks (whose level and strain the score does not tell).
struct TPossibleContract {
    int m_Side = 0;       // the declaring side: 0 North-South, 1 East-West
    bool m_Made = true;   // made, or passed out
    int m_Bid = 0;        // 16..116 made, 0 passed out, 133 defeated
    int m_Doubling = 0;   // 0..2
    int m_Tricks = 0;     // level + 6 .. 13 made, 0 passed out, -1 defeated
    int m_Undertricks = -1; // 1..13 defeated, else -1

    friend bool operator==(const TPossibleContract&, const TPossibleContract&) = default;
};

// The contract guessed behind a score recorded at another table: declarer 4
// when there is no contract, bid 0 for a deal passed out and 133 when no
// outcome explains the score.
struct TGuessedContract {
    int m_Declarer = NOBODY;
    int m_Bid = NO_CALL;
    int m_Doubling = 0;
    int m_Tricks = 0;

    friend bool operator==(const TGuessedContract&, const TGuessedContract&) = default;
};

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

    // Every outcome that gives the score with these vulnerabilities, in the
    // order of the raw-score table (analysis/ContractGuess.cpp); empty when
    // none does. A score beyond 7600 either way throws std::out_of_range
    // "CRawScore::mListPossibleContracts()".
    static std::vector<TPossibleContract> mListPossibleContracts(const int& score, const bool& northSouthVulnerable,
                                                                 const bool& eastWestVulnerable);
    // The contract most likely played at another table for that score on
    // this board: the board is bid and played on the process's guessing
    // table under the engine lock. Throws as mListPossibleContracts.
    static TGuessedContract mGuessContract(const int& score, const bool& northSouthVulnerable,
                                           const bool& eastWestVulnerable, const CDeal& deal, const TPlayer& dealer);
    // The same on the table given (tests script one).
    static TGuessedContract mGuessContract(const int& score, const bool& northSouthVulnerable,
                                           const bool& eastWestVulnerable, const CDeal& deal, const TPlayer& dealer,
                                           CGuessingTable& table);
};
