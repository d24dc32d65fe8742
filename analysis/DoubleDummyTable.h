#pragma once

// The records of the solver's transposition table. A slot holds the results
// of one key (suit lengths and seat on lead) as a chain of stored results,
// newest first; a stored result is a chain of nodes, the first with the trick
// bounds, every node with one range condition on one layout word.

#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int kTableSlots = 65521;       // prime, so every step of the walk visits every slot
inline constexpr int kReuseThreshold = 59000;   // from this many used slots on, stale slots are recycled
inline constexpr int kAgeingPeriod = 30000;     // operations between two purges
inline constexpr int kGenerations = 10;
inline constexpr std::int16_t kAnyWordLow = -1;
inline constexpr std::int16_t kAnyWordHigh = 16383;

// One card of a seat's card list during a solve.
struct TCardSlot {
    int m_Suit = 0;
    int m_Rank = 0;
    // 1 while the card has not been played on the search path.
    int m_Present = 0;
};

struct TBoundNode {
    // Serial number from one process-wide counter.
    std::int64_t m_Id = 0;
    // Bounds on the remaining tricks of the side on lead (first node only).
    std::int8_t m_Lower = 0;
    std::int8_t m_Upper = 13;
    // This node's condition: m_CondLow <= word[m_CondWord] <= m_CondHigh.
    std::int16_t m_CondLow = kAnyWordLow;
    std::int16_t m_CondHigh = kAnyWordHigh;
    std::uint8_t m_CondWord = 0;
    // Per suit (4 bits each, suit s at bits 4s..4s+3) the relative rank 1..13
    // of the lowest card the result depends on, 0 for none (first node only).
    std::uint16_t m_LowestRelevant = 0;
    TBoundNode* m_NextInSlot = nullptr;
    TBoundNode* m_NextCondition = nullptr;
    // Links in one generation ring; both null while in no ring.
    TBoundNode* m_RingNext = nullptr;
    TBoundNode* m_RingPrev = nullptr;
};

struct TTableEntry {
    std::uint32_t m_Key[2] = {0, 0};
    TBoundNode* m_FirstNode = nullptr; // null: the slot is empty
    std::int64_t m_Stamp = 0;
    TTableEntry* m_NextUsed = nullptr;
};

// Suit lengths (4 bits each) and the seat on lead, at the start of a trick.
struct TPositionKey {
    std::uint32_t m_Word[2] = {0, 0};
};

// Who holds each card still out, by relative rank, two bits a card: words
// 0..3 ranks 7..13 of clubs..spades, words 4..7 ranks 1..6.
struct TLayoutWords {
    int m_Word[8] = {};
};

// The nodes of one context: handed out from chunks and recycled through a
// free list, so that storing a result never goes to the general allocator
// once the table has warmed up.
class CBoundNodePool {
public:
    // A fresh node with the next serial number, or null when no memory can
    // be had.
    TBoundNode* mAllocate();
    void mFree(TBoundNode* node);
    std::int64_t mLiveCount() const { return m_Live; }

private:
    static constexpr int kChunk = 4096;
    std::vector<std::unique_ptr<TBoundNode[]>> m_Chunks;
    TBoundNode* m_FreeList = nullptr;
    std::int64_t m_Live = 0;
};

// The next serial number of the process-wide node counter.
std::int64_t mNextBoundNodeId();
