/*
 * Passes the default meaning and the caller's allowance to the alternatives' restriction.
 */
#include "bidding/EngineCallInfo.h"

void CEngineCallInfo::mRestrictToDefault(int pointsBelowHcp)
{
    m_alternatives.mRestrict(CMeaning::mDefault(), pointsBelowHcp);
}
