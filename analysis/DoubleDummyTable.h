#pragma once

// The records of the solver's transposition table. A slot holds the results
// of one key (suit lengths and seat on lead), the most recently used last; a
// result holds bounds on the tricks of the side on lead and the conditions on
// the layout under which they apply.
//
// Memory is fixed: kTableSlots slots (640 KB) and a store of kStoreSize
// results (16 bytes each and a 4-byte stamp, 20 MB, taken from the system
// only as far as it is used). Results age: one that has not been stored or
// found for kRetention operations is gone, so a table kept from deal to deal
// does not drag the results of old deals through its look-ups; when the
// store is full, the older half of the results goes at once. Neither costs a
// solve its answer: a result that is not found is searched again.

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
// out of a suit is 13), two bits a card (North 0, East 1, South 2, West 3):
// per suit, rank r at bits 2r and 2r + 1; ranks below the lowest card out
// read as 0.
//
// A stored result's conditions keep the holders of the cards from the top
// of a suit down to some rank and leave the lower ones free, so a condition
// is "these bits of the layout equal these". A result keeps them packed in
// 96 bits, 24 a suit for ranks 2..13 (clubs from bit 0 on): the holder of
// rank 1 needs no bits, because a condition reaches it only when every card
// of the suit is out, and then the suit lengths of the key and the holders
// of the twelve cards above it say who holds it.
struct TPackedLayout {
    std::uint64_t m_Low = 0;
    std::uint32_t m_High = 0;
};

inline TPackedLayout mPackLayout(const std::uint32_t (&layout)[4])
{
    TPackedLayout packed;
    const std::uint64_t hearts = layout[2] >> 4;
    packed.m_Low = layout[0] >> 4 | static_cast<std::uint64_t>(layout[1] >> 4) << 24 | hearts << 48;
    packed.m_High = layout[2] >> 20 | layout[3] >> 4 << 8;
    return packed;
}

// The masks of a result's conditions follow from its relevant ranks: per
// suit, rank r of 1..13 tests ranks r..13 (and r = 1 no more than r = 2).
// Tables over the relevant ranks of two suits (one byte) give their bits of
// mask in the packed layout: clubs and diamonds, and hearts and spades in
// the low and high part.
struct TConditionMaskTables {
    std::uint64_t m_Minor[256];
    std::uint64_t m_MajorLow[256];
    std::uint32_t m_MajorHigh[256];

    static constexpr std::uint64_t mSuitMask(int r)
    {
        return r == 0 ? 0u : 0xffffffu & ~((std::uint64_t{1} << (2 * (r < 2 ? 0 : r - 2))) - 1);
    }
    static constexpr TConditionMaskTables mMake()
    {
        TConditionMaskTables t{};
        for (int v = 0; v < 256; ++v) {
            const int a = v & 15;
            const int b = v >> 4;
            if (a > 13 || b > 13)
                continue;
            const std::uint64_t pair = mSuitMask(a) | mSuitMask(b) << 24;
            t.m_Minor[v] = pair;
            t.m_MajorLow[v] = pair << 48;
            t.m_MajorHigh[v] = static_cast<std::uint32_t>(pair >> 16);
        }
        return t;
    }
};

inline constexpr TConditionMaskTables kConditionMasks = TConditionMaskTables::mMake();

// One stored result, 16 bytes: the packed layout its conditions test (the
// bits outside the masks are 0), the relevant ranks the masks follow from,
// and its bounds. The masks are not kept. A suit without a relevant card is
// not tested. When the result was last stored or found is kept beside it
// (the context's stamps), as a look-up reads it only for the result it
// finds.
struct TStoredResult {
    std::uint64_t m_Value = 0;
    std::uint32_t m_ValueHigh = 0;
    // Per suit (4 bits each, clubs low in the minors' byte, hearts low in
    // the majors') the relative rank 1..13 of the lowest card the result
    // depends on, 0 for none.
    std::uint8_t m_RelevantMinors = 0;
    std::uint8_t m_RelevantMajors = 0;
    // Bounds on the remaining tricks of the side on lead; 0..13 decides
    // nothing.
    std::int8_t m_Lower = 0;
    std::int8_t m_Upper = 13;

    // The relevant ranks of all suits, suit s at bits 4s..4s+3.
    int mLowestRelevant() const { return m_RelevantMinors | m_RelevantMajors << 8; }
    bool mApplies(const TPackedLayout& layout) const
    {
        return (((layout.m_Low ^ m_Value) &
                 (kConditionMasks.m_Minor[m_RelevantMinors] | kConditionMasks.m_MajorLow[m_RelevantMajors])) |
                ((layout.m_High ^ m_ValueHigh) & kConditionMasks.m_MajorHigh[m_RelevantMajors])) == 0;
    }
    // The result answers "does the side on lead take `target`?".
    bool mDecides(int target) const { return m_Lower >= target || m_Upper < target; }
};

static_assert(sizeof(TStoredResult) == 16);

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
// layout of every card still out; and what the search's look-up of it (the
// way of its key in its group, -1 for none or not looked up, then the look-up
// in the slot) found out for the store of its result: whether no result of
// the slot applied to it. The search below the position cannot add results
// of its key (every position there has fewer cards), so the store can then
// go straight to the slot and skip looking for a result under the same
// conditions.
struct TTablePosition {
    std::uint64_t m_Key = 0;
    std::uint32_t m_Layout[4] = {0, 0, 0, 0};
    std::int32_t m_Way = -1;
    bool m_NoneApplies = false;
};
