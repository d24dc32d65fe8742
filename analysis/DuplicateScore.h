#pragma once

#include "analysis/ScoreValues.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <iosfwd>

// The two-table duplicate sheet scored in IMPs. Each board is scored first
// at table 0, then at its replay (table 1), which completes it. Team 0 held
// the North-South cards at the first table, team 1 the East-West cards.
class CDuplicateScore {
public:
    // North-South score of the current board per table, and the declaring
    // side's parts of it.
    CFixedLenVec2<int> m_RawScore;
    CFixedLenVec2<int> m_TrickScore;
    CFixedLenVec2<int> m_OverUnderScore;
    CFixedLenVec2<int> m_BonusScore;
    // Running IMP totals of team 0 and team 1.
    CFixedLenVec2<int> m_TeamImps;
    // IMPs of the last completed board, positive when team 0 won it.
    int m_LastImps = 0;
    int m_BoardsScored = 0;
    // The first table is scored and the replay awaited.
    bool m_FirstTableScored = false;

    // Enters the result of the current board at the table whose turn it is;
    // tricks are the declaring side's.
    void mScoreDeal(const TPlayer& declarer, const int& level, const TStrain& strain, const int& tricks,
                    const int& doubling, const bool& northSouthVulnerable, const bool& eastWestVulnerable);
    // Totals and board count to 0; the current board stays.
    void mClearTotals();
    // The current board is dropped; totals and board count stay.
    void mClearBoard();

    // The sheet part of a score file: 13 values.
    void mWrite(std::ostream& out) const;
    // Reads the 13 values; false, with the sheet unchanged, when they are
    // short, malformed or out of range.
    // With a fault record, the value that failed is told in it.
    bool mRead(std::istream& in, TScoreValueFault* fault = nullptr);

    friend bool operator==(const CDuplicateScore&, const CDuplicateScore&) = default;
};
