#pragma once

#include "model/FixedLenVec.h"

// The thirteen cards of one seat as four holdings (13-bit masks, deuce 1 up
// to ace 4096) and the four suit lengths, both indexed by TSuit. The lengths
// are stored, not counted on demand: every card operation changes both
// together, and a hand whose length disagrees with its holding is
// inconsistent (CDeal::mIsValid finds it).
//
// A new hand is empty: every holding and length 0.
class CHand {
public:
    CFixedLenVecSuit4<int> m_holdings;
    CFixedLenVecSuit4<int> m_lengths;

    friend bool operator==(const CHand&, const CHand&) = default;
};
