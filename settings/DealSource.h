#pragma once

// How a table gets its next deal: by old-style or new-style deal numbers,
// counting up from a start number (perhaps skipping deals that miss a point
// or shape condition), or taking the numbers one by one from a list. The
// table supervisor produces the deals; the game settings keep the user's
// source and hand each table a copy.
//
// Kinds:
//   0      none: every deal is handed to the table with its command
//   1      the next old-style number
//   2..4   the next old-style numbers until one side holds 21-25, 26-32 or
//          33 and more points
//   5      the next old-style numbers until the shape filter passes
//   6      the next number of the old-style list
//   7..11  as 1..5 on new-style numbers (back to 1 after the last deal)
//   12     the next number of the new-style list

#include "model/VectorOfDigits.h"
#include "settings/IntQueue.h"

#include <deque>

class CDealSource {
public:
    // The kind given, both start numbers 0 and both lists empty.
    explicit CDealSource(const int& kind);

    // The kind for the user's deal-source type: 0 none, 2, 3 and 4 the
    // point ranges, 7 the shape filter, any other the plain count; with
    // new-style numbers on, every kind but 0 moves to its new-style twin.
    static int mKindForType(int dealSourceType, bool newStyleNumbers);

    int m_kind;
    int m_oldStyleNumber = 0; // 0 while new-style numbers are in use
    CVectorOfDigits m_newStyleNumber; // 0 when not used
    CIntQueue m_oldStyleList;
    std::deque<CVectorOfDigits> m_newStyleList;
};
