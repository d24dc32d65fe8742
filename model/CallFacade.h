#pragma once

#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <stdexcept>

// A range-tested view of the calls made so far in an auction. It owns
// nothing: it points at the auction's call vector and at the count of calls
// made, and reads the count at every access, so it follows the auction as it
// grows.
class CVectorTCallFacade {
public:
    CVectorTCallFacade(const CFixedLenVec<TCall, MAX_CALLS>* calls, const int* count)
        : m_calls(calls), m_count(count)
    {
    }

    // An index at or past the count fails here; a negative one fails in the
    // call vector itself, with that vector's text.
    const TCall& operator[](int i) const
    {
        if (i >= *m_count)
            throw std::out_of_range("CVectorTCallFacade::operator[]");
        return (*m_calls)[i];
    }

private:
    const CFixedLenVec<TCall, MAX_CALLS>* m_calls;
    const int* m_count;
};
