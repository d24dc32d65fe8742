#pragma once

// The small steps the convention readings are written in: the codes of a
// reading and the common narrowings of the working meaning.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "model/Types.h"

namespace convresp {

inline void Codes(CEngineCallInfo& result, int code, int secondCode)
{
    result.m_meaningCode = code;
    result.m_secondCode = secondCode;
}

// The strain shown, and for a suit at least that many cards.
inline void ShowSuit(CMeaning& w, const TStrain& strain, int atLeast)
{
    w.m_shownStrains[strain] = true;
    if (strain <= SPADES)
        w.m_lengthRanges[strain].m_min = atLeast;
}

// Length bounds of a suit; a strain that is no suit (notrump, or no strain
// at all) has no length, and the bound is not set.
inline bool IsSuit(int strain)
{
    return strain >= CLUBS && strain <= SPADES;
}

inline void MinLength(CMeaning& w, int suit, int min)
{
    if (IsSuit(suit))
        w.m_lengthRanges[suit].m_min = min;
}

inline void MaxLength(CMeaning& w, int suit, int max)
{
    if (IsSuit(suit))
        w.m_lengthRanges[suit].m_max = max;
}

inline void Length(CMeaning& w, int suit, int min, int max)
{
    MinLength(w, suit, min);
    MaxLength(w, suit, max);
}

// The strain shown; nothing for a call that has no strain.
inline void Shows(CMeaning& w, int strain)
{
    if (strain >= CLUBS && strain <= NOTRUMP)
        w.m_shownStrains[strain] = true;
}

// The strain shown, and for a suit at least that many cards: what most
// natural readings say.
inline void ShowsWith(CMeaning& w, int strain, int atLeast)
{
    Shows(w, strain);
    MinLength(w, strain, atLeast);
}

inline void NoFourCardMajor(CMeaning& w)
{
    w.m_lengthRanges[HEARTS].m_max = 3;
    w.m_lengthRanges[SPADES].m_max = 3;
}

inline void BothMajors(CMeaning& w)
{
    w.m_lengthRanges[HEARTS].m_min = 4;
    w.m_lengthRanges[SPADES].m_min = 4;
}

inline void BothMinors(CMeaning& w)
{
    w.m_lengthRanges[CLUBS].m_min = 5;
    w.m_lengthRanges[DIAMONDS].m_min = 5;
}

} // namespace convresp
