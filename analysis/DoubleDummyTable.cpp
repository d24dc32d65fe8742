// The transposition table of the double-dummy solver: keys, the slot walk,
// look-up and store of results, and their ageing.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"

#include <atomic>
#include <new>

namespace {

std::atomic<std::int64_t> g_NextNodeId{0};

// Lowest bit of a mask, 0 for 0.
inline int mLowBit(int x) { return x & -x; }

TPositionKey mMakeKey(const int (&holdings)[4][4], TPlayer seatOnLead)
{
    auto len = [&](TPlayer seat, TSuit suit) {
        return static_cast<std::uint32_t>(CBitTables::m_BitCount[holdings[seat][suit]]);
    };
    TPositionKey key;
    key.m_Word[0] = len(NORTH, CLUBS) << 24 | len(NORTH, DIAMONDS) << 20 | len(NORTH, HEARTS) << 16 |
                    len(NORTH, SPADES) << 12 | len(EAST, DIAMONDS) << 8 | len(EAST, HEARTS) << 4 |
                    len(EAST, SPADES);
    key.m_Word[1] = static_cast<std::uint32_t>(seatOnLead) << 24 | len(SOUTH, DIAMONDS) << 20 |
                    len(SOUTH, HEARTS) << 16 | len(SOUTH, SPADES) << 12 | len(WEST, DIAMONDS) << 8 |
                    len(WEST, HEARTS) << 4 | len(WEST, SPADES);
    return key;
}

inline int mHash1(const TPositionKey& key)
{
    return static_cast<int>((3u * key.m_Word[0] + 5u * key.m_Word[1]) % kTableSlots);
}

inline int mHash2(const TPositionKey& key)
{
    return static_cast<int>((7u * key.m_Word[0] + 11u * key.m_Word[1]) % (kTableSlots - 2)) + 1;
}

// The seat that holds a card still out: North, East or South when they hold
// it, else West.
inline int mHolder(const int (&holdings)[4][4], TSuit suit, int bit)
{
    if (holdings[NORTH][suit] & bit)
        return NORTH;
    if (holdings[EAST][suit] & bit)
        return EAST;
    if (holdings[SOUTH][suit] & bit)
        return SOUTH;
    return WEST;
}

// Adds a card of relative rank r held by seat to the layout words of its suit.
inline void mAddToLayout(int (&words)[8], TSuit suit, int r, int seat)
{
    if (r >= 7)
        words[suit] |= seat << (2 * r - 14);
    else
        words[4 + suit] |= seat << (2 * r);
}

} // namespace

std::int64_t mNextBoundNodeId() { return g_NextNodeId.fetch_add(1, std::memory_order_relaxed) + 1; }

TBoundNode* CBoundNodePool::mAllocate()
{
    if (!m_FreeList) {
        std::unique_ptr<TBoundNode[]> chunk(new (std::nothrow) TBoundNode[kChunk]);
        if (!chunk)
            return nullptr;
        try {
            m_Chunks.push_back(std::move(chunk));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        TBoundNode* nodes = m_Chunks.back().get();
        for (int i = 0; i < kChunk; ++i) {
            nodes[i].m_NextCondition = m_FreeList;
            m_FreeList = &nodes[i];
        }
    }
    TBoundNode* node = m_FreeList;
    m_FreeList = node->m_NextCondition;
    *node = TBoundNode{};
    node->m_Id = mNextBoundNodeId();
    ++m_Live;
    return node;
}

void CBoundNodePool::mFree(TBoundNode* node)
{
    node->m_NextCondition = m_FreeList;
    node->m_NextInSlot = nullptr;
    node->m_RingNext = node->m_RingPrev = nullptr;
    m_FreeList = node;
    --m_Live;
}

CDoubleDummyContext::CDoubleDummyContext(const CClock& clock)
    : m_Clock(&clock), m_Table(std::make_unique<TTableEntry[]>(kTableSlots))
{
    for (TBoundNode& ring : m_Generations)
        ring.m_Id = mNextBoundNodeId();
    mResetRings();
    for (auto& seat : m_CardList)
        for (TCardSlot& card : seat)
            card = TCardSlot{};
    for (auto& seat : m_LastCardOfSuit)
        for (int& last : seat)
            last = -1;
}

CDoubleDummyContext::~CDoubleDummyContext() { mClearTable(); }

void CDoubleDummyContext::mResetRings()
{
    for (TBoundNode& ring : m_Generations)
        ring.m_RingNext = ring.m_RingPrev = &ring;
    m_CurrentGeneration = 0;
}

void CDoubleDummyContext::mClearTable()
{
    for (TTableEntry* slot = m_UsedSlots; slot; slot = slot->m_NextUsed) {
        for (TBoundNode* result = slot->m_FirstNode; result;) {
            TBoundNode* nextResult = result->m_NextInSlot;
            for (TBoundNode* node = result; node;) {
                TBoundNode* next = node->m_NextCondition;
                m_Nodes.mFree(node);
                node = next;
            }
            result = nextResult;
        }
        slot->m_FirstNode = nullptr;
    }
    m_UsedSlots = nullptr;
    m_UsedSlotCount = 0;
    m_OperationCount = 0;
    mResetRings();
    m_TableTrump = kNoTrump;
}

void CDoubleDummyContext::mRingInsertAfter(TBoundNode* where, TBoundNode* node)
{
    node->m_RingPrev = where;
    node->m_RingNext = where->m_RingNext;
    where->m_RingNext->m_RingPrev = node;
    where->m_RingNext = node;
}

void CDoubleDummyContext::mRingRemove(TBoundNode* node)
{
    node->m_RingPrev->m_RingNext = node->m_RingNext;
    node->m_RingNext->m_RingPrev = node->m_RingPrev;
    node->m_RingNext = node->m_RingPrev = nullptr;
}

void CDoubleDummyContext::mFreeResults(TBoundNode* first)
{
    // A chain of results, each a chain of conditions: two plain loops, no
    // recursion however long the chains grow.
    for (TBoundNode* result = first; result;) {
        TBoundNode* nextResult = result->m_NextInSlot;
        for (TBoundNode* node = result; node;) {
            TBoundNode* next = node->m_NextCondition;
            if (node->m_RingNext)
                mRingRemove(node);
            m_Nodes.mFree(node);
            node = next;
        }
        result = nextResult;
    }
}

int CDoubleDummyContext::mFindSlot(const TPositionKey& key, bool allowReuse, bool& recycled)
{
    recycled = false;
    auto ends = [&](int h) {
        const TTableEntry& slot = m_Table[h];
        return slot.m_FirstNode == nullptr ||
               (slot.m_Key[0] == key.m_Word[0] && slot.m_Key[1] == key.m_Word[1]);
    };
    int h = mHash1(key);
    if (ends(h))
        return h;
    const int step = mHash2(key);
    int candidate = -1;
    const bool crowded = allowReuse && m_UsedSlotCount >= kReuseThreshold;
    bool endedOnEmpty = false;
    bool ended = false;
    // 65521 is prime, so the walk meets every slot once before it repeats.
    for (int visited = 1; visited < kTableSlots; ++visited) {
        if (crowded && candidate < 0 && m_Table[h].m_Stamp + kReuseThreshold < m_OperationCount)
            candidate = h;
        h = (h + step) % kTableSlots;
        if (ends(h)) {
            ended = true;
            endedOnEmpty = m_Table[h].m_FirstNode == nullptr;
            break;
        }
    }
    if (ended && (!endedOnEmpty || candidate < 0))
        return h;
    if (candidate < 0)
        return -1; // a full table without a stale slot: nothing to find, nowhere to store
    TTableEntry& slot = m_Table[candidate];
    mFreeResults(slot.m_FirstNode);
    slot.m_FirstNode = nullptr;
    recycled = true;
    return candidate;
}

void CDoubleDummyContext::mTouchSlot(TTableEntry& slot)
{
    slot.m_Stamp = m_OperationCount;
    ++m_OperationCount;
    if (m_OperationCount % kAgeingPeriod == 0)
        mPurgeGeneration();
}

void CDoubleDummyContext::mPurgeGeneration()
{
    m_CurrentGeneration = (m_CurrentGeneration + 1) % kGenerations;
    TBoundNode* ring = &m_Generations[m_CurrentGeneration];
    while (ring->m_RingNext != ring) {
        TBoundNode* node = ring->m_RingNext;
        mRingRemove(node);
        mFreeResults(node->m_NextInSlot);
        mFreeResults(node->m_NextCondition);
        node->m_NextInSlot = nullptr;
        node->m_NextCondition = nullptr;
        node->m_Lower = 0;
        node->m_Upper = 13;
        node->m_CondLow = kAnyWordLow;
        node->m_CondHigh = kAnyWordHigh;
        node->m_CondWord = 0;
        node->m_LowestRelevant = 0;
    }
    for (TTableEntry* slot = m_UsedSlots; slot; slot = slot->m_NextUsed)
        if (slot->m_FirstNode && !slot->m_FirstNode->m_RingNext)
            mRingInsertAfter(ring, slot->m_FirstNode);
}

const TBoundNode* CDoubleDummyContext::mLookUp(TPlayer seatOnLead, const int (&played)[4],
                                               const int (&holdings)[4][4], TStrain trump, int target,
                                               int rootSide, int remaining, int (&lowestRelevant)[4],
                                               int& outTarget)
{
    const int leaderTarget = seatOnLead % 2 == rootSide ? target : remaining + 1 - target;
    outTarget = leaderTarget;
    if (trump != m_TableTrump)
        return nullptr; // results of another strain are never used

    // The layout words of the position and, per suit, the card of each
    // relative rank.
    int words[8] = {};
    int bitOfRank[4][14];
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        int r = 13;
        for (int bit = ACE; bit; bit >>= 1) {
            if (played[s] & bit)
                continue;
            bitOfRank[s][r] = bit;
            mAddToLayout(words, s, r, mHolder(holdings, s, bit));
            --r;
        }
    }

    bool recycled;
    const int h = mFindSlot(mMakeKey(holdings, seatOnLead), false, recycled);
    if (h < 0)
        return nullptr;
    TTableEntry& slot = m_Table[h];
    TBoundNode* previous = nullptr;
    TBoundNode* hit = slot.m_FirstNode;
    for (; hit; previous = hit, hit = hit->m_NextInSlot) {
        if (hit->m_Lower < leaderTarget && leaderTarget <= hit->m_Upper)
            continue; // does not decide this question
        bool applies = true;
        for (const TBoundNode* c = hit; c && applies; c = c->m_NextCondition) {
            const int w = words[c->m_CondWord];
            applies = c->m_CondLow <= w && w <= c->m_CondHigh;
        }
        if (applies)
            break;
    }
    if (!hit)
        return nullptr;

    if (hit->m_RingNext) {
        // The next result takes the hit's place in its generation.
        TBoundNode* next = hit->m_NextInSlot;
        if (next && !next->m_RingNext)
            mRingInsertAfter(hit, next);
        mRingRemove(hit);
    }
    if (previous) {
        previous->m_NextInSlot = hit->m_NextInSlot;
        hit->m_NextInSlot = slot.m_FirstNode;
        slot.m_FirstNode = hit;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int r = (hit->m_LowestRelevant >> (4 * s)) & 15;
        lowestRelevant[s] = r ? bitOfRank[s][r] : 0;
    }
    mTouchSlot(slot);
    return hit;
}

void CDoubleDummyContext::mStore(TPlayer seatOnLead, const int (&lowestRelevant)[4], const int (&played)[4],
                                 const int (&holdings)[4][4], TStrain trump, int remaining, int target,
                                 bool reached, int rootSide)
{
    if (trump != m_TableTrump) {
        mClearTable();
        m_TableTrump = trump;
    }
    int lower = reached ? target : 0;
    int upper = reached ? remaining : target - 1;
    if (seatOnLead % 2 != rootSide) {
        const int turnedLower = remaining - upper;
        upper = remaining - lower;
        lower = turnedLower;
    }

    // The layout of the cards the result depends on: per suit every card
    // still out from the ace down to the lowest relevant one.
    int words[8] = {};
    int lowestRank[4] = {};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int relevant = mLowBit(lowestRelevant[s] & WHOLE_SUIT);
        if (!relevant)
            continue;
        int r = 13;
        for (int bit = ACE; bit >= relevant; bit >>= 1) {
            if (played[s] & bit)
                continue;
            mAddToLayout(words, s, r, mHolder(holdings, s, bit));
            lowestRank[s] = r;
            --r;
        }
    }
    std::int16_t low[8];
    std::int16_t high[8];
    bool tested[8] = {};
    std::uint16_t packed = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int r = lowestRank[s];
        packed = static_cast<std::uint16_t>(packed | r << (4 * s));
        if (r == 0)
            continue;
        if (r <= 6) {
            low[s] = high[s] = static_cast<std::int16_t>(words[s]);
            tested[s] = true;
            low[4 + s] = static_cast<std::int16_t>(words[4 + s]);
            high[4 + s] = static_cast<std::int16_t>((words[4 + s] | ((1 << (2 * r)) - 1)) & kAnyWordHigh);
            tested[4 + s] = true;
        } else {
            low[s] = static_cast<std::int16_t>(words[s]);
            high[s] = static_cast<std::int16_t>((words[s] | ((1 << (2 * r - 14)) - 1)) & kAnyWordHigh);
            tested[s] = true;
        }
    }
    for (int w = 0; w < 8; ++w)
        if (tested[w] && low[w] == 0 && high[w] == kAnyWordHigh)
            tested[w] = false;

    TBoundNode* result = mBuildBound(lower, upper, low, high, tested, packed);
    if (!result)
        return; // no memory: the search goes on without this result

    bool recycled;
    const TPositionKey key = mMakeKey(holdings, seatOnLead);
    const int h = mFindSlot(key, true, recycled);
    if (h < 0) {
        mFreeResults(result);
        return;
    }
    TTableEntry& slot = m_Table[h];
    if (!slot.m_FirstNode) {
        if (!recycled) {
            slot.m_NextUsed = m_UsedSlots;
            m_UsedSlots = &slot;
            ++m_UsedSlotCount;
        }
        slot.m_Key[0] = key.m_Word[0];
        slot.m_Key[1] = key.m_Word[1];
    }
    result->m_NextInSlot = slot.m_FirstNode;
    slot.m_FirstNode = result;
    mTouchSlot(slot);
}

TBoundNode* CDoubleDummyContext::mBuildBound(int lower, int upper, const std::int16_t (&low)[8],
                                             const std::int16_t (&high)[8], const bool (&tested)[8],
                                             std::uint16_t lowestRelevant)
{
    TBoundNode* first = nullptr;
    TBoundNode* last = nullptr;
    for (int w = 0; w < 8; ++w) {
        if (!tested[w])
            continue;
        TBoundNode* node = m_Nodes.mAllocate();
        if (!node) {
            mFreeResults(first);
            return nullptr;
        }
        node->m_CondWord = static_cast<std::uint8_t>(w);
        node->m_CondLow = low[w];
        node->m_CondHigh = high[w];
        if (last)
            last->m_NextCondition = node;
        else
            first = node;
        last = node;
    }
    if (!first) {
        first = m_Nodes.mAllocate(); // no condition: one node that accepts every layout
        if (!first)
            return nullptr;
    }
    first->m_Lower = static_cast<std::int8_t>(lower);
    first->m_Upper = static_cast<std::int8_t>(upper);
    first->m_LowestRelevant = lowestRelevant;
    return first;
}
