#pragma once

// The records of the solver's transposition table. A slot holds the results
// of one key (suit lengths and seat on lead), the most recently used last; a
// result holds bounds on the tricks of the side on lead and the conditions on
// the layout under which they apply.
//
// Memory is fixed: kTableSlots slots (640 KB) and a store of kStoreSize
// results (24 bytes each, 24 MB, taken from the system only as far as it is
// used). Results age: one that has not been stored or found for kRetention
// operations is gone, so a table kept from deal to deal does not drag the
// results of old deals through its look-ups; when the store is full, the
// older half of the results goes at once. Neither costs a solve its answer:
// a result that is not found is searched again.

#include <cstdint>

// Slots, in groups of kSlotsPerGroup whose keys share one line of memory: a
// key lives in the group its hash names, so finding it reads one group.
inline constexpr int kSlotsPerGroup = 8;
inline constexpr int kTableGroups = 4096;
inline constexpr int kTableSlots = kSlotsPerGroup * kTableGroups;
// From this many used slots on the table is crowded: most groups are full,
// and a new key takes the slot of the key its group used least recently.
inline constexpr int kReuseThreshold = kTableSlots - kTableSlots / 10;
// Operations (stores and successful look-ups) between two ageing steps. A
// result lives ten periods after its last use: long enough to serve all
// probes of a deal's contracts in one strain, short enough that a table kept
// over many deals holds little more than the last one.
inline constexpr int kAgeingPeriod = 100000;
inline constexpr int kRetention = 10 * kAgeingPeriod;
// The store of results holds kStoreSize of them; at most kMaxResults are
// kept (the rest is the slots' room to grow), and at most
// kMaxResultsPerSlot in one slot.
inline constexpr int kStoreSize = 1 << 20;
inline constexpr int kMaxResults = kStoreSize / 4 * 3;
inline constexpr int kMaxResultsPerSlot = 4096;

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
    // The table's operation count (its low 32 bits) at the last store or
    // successful look-up of this result.
    std::uint32_t m_Stamp = 0;
    // Per suit (4 bits each, suit s at bits 4s..4s+3) the relative rank 1..13
    // of the lowest card the result depends on, 0 for none.
    std::uint16_t m_LowestRelevant = 0;
    // Bounds on the remaining tricks of the side on lead; 0..13 decides
    // nothing.
    std::int8_t m_Lower = 0;
    std::int8_t m_Upper = 13;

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
    // The result answers "does the side on lead take `target`?".
    bool mDecides(int target) const { return m_Lower >= target || m_Upper < target; }
};

// A group of slots: their keys (0 for an empty slot), and per slot where
// its results lie in the context's store (the most recently used last), how
// many there are and how many fit (4 << size class; kNoRoom for none). Two
// lines of memory, in the order a look-up reads them.
struct alignas(64) TTableGroup {
    std::uint64_t m_Keys[kSlotsPerGroup];
    std::uint32_t m_Block[kSlotsPerGroup];
    std::uint16_t m_Count[kSlotsPerGroup];
    std::uint8_t m_SizeClass[kSlotsPerGroup];
};

inline constexpr std::uint8_t kNoRoom = 0xff;
inline constexpr int kSizeClasses = 11; // room for 4 to 4096 results

// Suit lengths (4 bits each) and the seat on lead, at the start of a trick.
struct TPositionKey {
    std::uint32_t m_Word[2] = {0, 0};
};

// A position at the start of a trick as the table sees it: its key and the
// packed layout words of every card still out.
struct TTablePosition {
    std::uint64_t m_Key = 0;
    std::uint64_t m_Layout[2] = {0, 0};
};
