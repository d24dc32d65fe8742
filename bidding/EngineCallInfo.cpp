#include "bidding/EngineCallInfo.h"

void CEngineCallInfo::mRestrictToDefault()
{
    m_alternatives.mRestrict(CMeaning::mDefault());
}
