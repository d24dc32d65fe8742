#pragma once

#include "model/Types.h"

#include <string>

// A card: its suit (0 clubs .. 3 spades) and its rank bit (1 deuce .. 4096
// ace). The default card (0, 0) is no card.
struct TCard {
    int suit = 0;
    int rank = 0;

    // "C", "D", "H", "S", "NT"; "?" outside 0..4.
    std::string mSuitText() const;
    // "A", "K", "Q", "J", "10", "9" .. "2"; "?" outside 1..4096.
    std::string mRankText() const;

    friend bool operator==(const TCard&, const TCard&) = default;
};
