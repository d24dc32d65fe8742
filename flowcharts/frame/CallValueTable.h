#pragma once

// One int per call that can be made: Pass, Double, Redouble and the 35 bids
// from 1C to 7NT. The constructive charts keep the meaning code each call
// would carry in the auction at hand here: their preparation writes every
// cell (first "unclassified", then the code of each rule), and their
// interpretation reads the cell of the call it reads.
//
// The table knows nothing of bridge beyond the shape of a call code. A code
// that is no call is refused by the call functions and the bounds-checked
// rows, with their own texts: "BID_STRAIN" for 3..15, a strain part of 5..15
// and everything from 133 up, "CFixedLenVec7::operator[]" for the level-8
// codes 128..132.

#include "model/FixedLenVec.h"
#include "model/Types.h"

class CCallValueTable {
public:
    // Every cell starts at 0; the owner fills all of them before reading any.
    CCallValueTable() = default;

    // The cell of the call: row level - 1, column strain for a bid.
    int& operator[](const TCall& call);

    // Writes the value into all 38 cells.
    void mFill(int value);

    // The bid cells by row (level - 1) and column (strain).
    const CFixedLenVec7<CFixedLenVecSuit5<int>>& mBidCells() const { return m_bidCells; }

private:
    int m_passCell = 0;
    int m_doubleCell = 0;
    int m_redoubleCell = 0;
    CFixedLenVec7<CFixedLenVecSuit5<int>> m_bidCells;
};
