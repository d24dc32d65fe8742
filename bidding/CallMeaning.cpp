/*
 * Keeps the meaning of one call as a list of alternative hand types; the setters pass their work
 * to that list and return the object so that calls can be chained.
 */
#include "bidding/CallMeaning.h"

#include "model/Call.h"

CCallMeaning& CCallMeaning::mSetMeaning(const CMeaning& meaning)
{
    m_alternatives.mSetSingle(meaning);
    return *this;
}

CCallMeaning& CCallMeaning::mAddMeaning(const CMeaning& meaning)
{
    m_alternatives.mAdd(meaning);
    return *this;
}

CCallMeaning& CCallMeaning::mRestrictMeanings(const CMeaning& restriction, int pointsBelowHcp)
{
    m_alternatives.mRestrict(restriction, pointsBelowHcp);
    return *this;
}

CCallMeaning& CCallMeaning::mRestrictMeaningsByList(const CMeaningList& restriction, int pointsBelowHcp)
{
    m_alternatives.mRestrictByList(restriction, pointsBelowHcp);
    return *this;
}

bool CCallMeaning::mIsArtificial() const
{
    // These three calls name no strain, so they must leave before BID_STRAIN is used as an index.
    if (m_call == PASS || m_call == DOUBLE || m_call == REDOUBLE)
        return false;
    return !m_alternatives.mGetHull().m_shownStrains[BID_STRAIN(m_call)];
}
