/*
 * Fills both call lists of a new page with NO_CALL.
 */
#include "lessonbook/Snapshot.h"

CSnapshot::CSnapshot()
{
    for (int i = 0; i < MAX_CALLS; ++i) {
        m_auction[i] = NO_CALL;
        m_markedCalls[i] = NO_CALL;
    }
}
