#pragma once

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <stdexcept>

// Range-tested read-only views of the table's per-call records: the meaning
// and the engine record of each call made so far. Like the call facade they
// own nothing and read the live count of calls at every access, so they
// follow the auction as it grows. An index at or past the count fails with
// the facade's own text; a negative one fails in the 319-entry vector.

class CVectorCMeaningFacade {
public:
    CVectorCMeaningFacade(const CFixedLenVec<CMeaning, MAX_CALLS>* meanings, const int* count)
        : m_meanings(meanings), m_count(count)
    {
    }

    const CMeaning& operator[](const int& i) const
    {
        if (i >= *m_count)
            throw std::out_of_range("CVectorCMeaningFacade::operator[]");
        return (*m_meanings)[i];
    }

private:
    const CFixedLenVec<CMeaning, MAX_CALLS>* m_meanings;
    const int* m_count;
};

class CVectorCEngineCallInfoFacade {
public:
    CVectorCEngineCallInfoFacade(const CFixedLenVec<CEngineCallInfo, MAX_CALLS>* infos, const int* count)
        : m_infos(infos), m_count(count)
    {
    }

    const CEngineCallInfo& operator[](const int& i) const
    {
        if (i >= *m_count)
            throw std::out_of_range("CVectorCEngineCallInfoFacade::operator[]");
        return (*m_infos)[i];
    }

private:
    const CFixedLenVec<CEngineCallInfo, MAX_CALLS>* m_infos;
    const int* m_count;
};
