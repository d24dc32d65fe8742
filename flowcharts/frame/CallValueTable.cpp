#include "flowcharts/frame/CallValueTable.h"

#include "model/Call.h"

int& CCallValueTable::operator[](const TCall& call)
{
    if (call == PASS)
        return m_passCell;
    if (call == DOUBLE)
        return m_doubleCell;
    if (call == REDOUBLE)
        return m_redoubleCell;
    // The strain first: it refuses every code that is not a bid, so only the
    // level-8 codes reach the row check.
    const TStrain strain = BID_STRAIN(call);
    const int level = BID_LEVEL(call);
    return m_bidCells[level - 1][strain];
}

void CCallValueTable::mFill(int value)
{
    m_passCell = value;
    m_doubleCell = value;
    m_redoubleCell = value;
    for (int row = 0; row < 7; ++row)
        for (TStrain strain = CLUBS; strain <= NOTRUMP; ++strain)
            m_bidCells[row][strain] = value;
}
