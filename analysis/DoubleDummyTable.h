#pragma once

// The records of the solver's transposition table. A slot holds the results
// of one key (suit lengths and seat on lead), newest first; a result holds
// bounds on the tricks of the side on lead and the conditions on the layout
// under which they apply.

#include <cstdint>
#include <vector>

inline constexpr int kTableSlots = 65521;     // prime, so every step of the walk visits every slot
inline constexpr int kReuseThreshold = 59000; // from this many used slots on, stale slots are recycled
inline constexpr int kAgeingPeriod = 30000;   // operations between two purges
inline constexpr int kGenerations = 10;
inline constexpr std::uint8_t kNoGeneration = 0xff;

// One card of a seat's card list during a solve.
struct TCardSlot {
    int m_Suit = 0;
    int m_Rank = 0;
    // 1 while the card has not been played on the search path.
    int m_Present = 0;
};

// Who holds each card still out, by relative rank (the highest card still
// out of a suit is 13), two bits a card: words 0..3 hold ranks 7..13 of
// clubs..spades (rank 13 at bits 12-13), words 4..7 ranks 1..6 (rank 6 at
// bits 12-13, rank 1 at bits 2-3).
struct TLayoutWords {
    int m_Word[8] = {};
};

// One stored result. Every condition a result can carry keeps the holders
// of the cards from the top of a suit down to some rank and leaves the lower
// ones free, so a condition on a word is "the word's bits above a point
// equal these": the eight words are packed four to a 64-bit number, 16 bits
// each, and a result applies when both masked numbers equal its values.
// A word with a zero mask is not tested.
struct TStoredResult {
    std::uint64_t m_Mask[2] = {0, 0};
    std::uint64_t m_Value[2] = {0, 0};
    // Bounds on the remaining tricks of the side on lead; 0..13 decides
    // nothing.
    std::int8_t m_Lower = 0;
    std::int8_t m_Upper = 13;
    // The ageing generation the result waits in, kNoGeneration for none.
    std::uint8_t m_Generation = kNoGeneration;
    // Per suit (4 bits each, suit s at bits 4s..4s+3) the relative rank 1..13
    // of the lowest card the result depends on, 0 for none.
    std::uint16_t m_LowestRelevant = 0;

    bool mApplies(const std::uint64_t (&words)[2]) const
    {
        return (words[0] & m_Mask[0]) == m_Value[0] && (words[1] & m_Mask[1]) == m_Value[1];
    }
};

struct TTableEntry {
    std::uint32_t m_Key[2] = {0, 0};
    // The value of the table's operation counter at the last store into or
    // successful look-up in this slot.
    std::int64_t m_Stamp = 0;
    // The slot's results, the newest last; an empty slot has none (and may
    // keep a stale key).
    std::vector<TStoredResult> m_Results;
};

// Suit lengths (4 bits each) and the seat on lead, at the start of a trick.
struct TPositionKey {
    std::uint32_t m_Word[2] = {0, 0};
};
