/*
 * Starts a deal source with its kind and turns the user's deal-source type into such a kind.
 */
#include "settings/DealSource.h"

CDealSource::CDealSource(const int& kind) : m_kind(kind) {}

int CDealSource::mKindForType(int dealSourceType, bool newStyleNumbers)
{
    int kind = 1;
    switch (dealSourceType) {
    case 0: kind = 0; break;
    case 2: kind = 2; break;
    case 3: kind = 3; break;
    case 4: kind = 4; break;
    case 7: kind = 5; break;
    default: break;
    }
    // The new-style kinds 7..11 mirror the old-style kinds 1..5.
    if (newStyleNumbers && kind != 0)
        kind += 6;
    // Type 7 gives 5, or 11 with new-style numbers.
    return kind;
}
