#pragma once

// The records of the solver's transposition table. A slot holds the results
// of one key (suit lengths and seat on lead), newest first; a result holds
// bounds on the tricks of the side on lead and the conditions on the layout
// under which they apply.

#include <cstdint>
#include <vector>

inline constexpr int kTableSlots = 65521;     // prime, so every step of the walk visits every slot
inline constexpr int kReuseThreshold = 59000; // from this many used slots on, stale slots are recycled
// Operations between two purges. A result lives at least ten periods after
// its last use: long enough to serve all probes of a deal's contracts in one
// strain, short enough that a table kept over many deals stays bounded.
inline constexpr int kAgeingPeriod = 100000;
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

// The masks of a result's conditions follow from its relevant ranks: per
// suit, rank r of 7..13 tests the high word's bits of ranks r and above, and
// r of 1..6 the whole high word and the low word's bits of ranks r and above.
// Tables over the relevant ranks of two suits (one byte) give their masks.
struct TConditionMaskTables {
    std::uint32_t m_High[256];
    std::uint32_t m_Low[256];

    static constexpr std::uint32_t mHighOf(int r)
    {
        return r == 0 ? 0u : r <= 6 ? 0x3fffu : ~((1u << (2 * r - 14)) - 1) & 0x3fffu;
    }
    static constexpr std::uint32_t mLowOf(int r) { return r == 0 || r > 6 ? 0u : ~((1u << (2 * r)) - 1) & 0x3fffu; }
    static constexpr TConditionMaskTables mMake()
    {
        TConditionMaskTables t{};
        for (int v = 0; v < 256; ++v) {
            const int a = v & 15;
            const int b = v >> 4;
            if (a > 13 || b > 13)
                continue;
            t.m_High[v] = mHighOf(a) | mHighOf(b) << 16;
            t.m_Low[v] = mLowOf(a) | mLowOf(b) << 16;
        }
        return t;
    }
};

inline constexpr TConditionMaskTables kConditionMasks = TConditionMaskTables::mMake();

// One stored result. Every condition a result can carry keeps the holders
// of the cards from the top of a suit down to some rank and leaves the lower
// ones free, so a condition on a word is "the word's bits above a point
// equal these": the eight words are packed four to a 64-bit number, 16 bits
// each, and a result applies when both masked numbers equal its values. The
// masks are not kept: they follow from the relevant ranks. A suit without a
// relevant card is not tested.
struct TStoredResult {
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
        const int low = m_LowestRelevant & 255;
        const int high = m_LowestRelevant >> 8;
        const std::uint64_t highMask =
            kConditionMasks.m_High[low] | static_cast<std::uint64_t>(kConditionMasks.m_High[high]) << 32;
        const std::uint64_t lowMask =
            kConditionMasks.m_Low[low] | static_cast<std::uint64_t>(kConditionMasks.m_Low[high]) << 32;
        return (words[0] & highMask) == m_Value[0] && (words[1] & lowMask) == m_Value[1];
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
