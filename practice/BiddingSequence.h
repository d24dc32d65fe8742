#pragma once

#include "model/Types.h"

#include <vector>

// The auction that a practice deal must be bid with.
class CBiddingSequence {
public:
    // The generator also tries the deal with 1 .. this many passes put in
    // front of the sequence.
    int m_leadingPasses = 0;
    // The seat that makes the first call (the dealer when no passes are put
    // in front); nobody until a sequence is read.
    TPlayer m_firstSeat = NOBODY;
    // One per call in order; NO_CALL (133) where any call will do.
    std::vector<TCall> m_calls;

    friend bool operator==(const CBiddingSequence&, const CBiddingSequence&) = default;
};
