// The transposition table of the double-dummy solver: keys, layouts, the
// slots of a key, look-up and store of results, and their ageing.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummySearch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace {

using dd::mLowBit;

// A used slot's key carries this bit, so that no key reads as an empty slot.
constexpr std::uint64_t kUsedKey = std::uint64_t{1} << 63;

// compress(h, u): the bits of h at the places of the bits of u, packed to
// the low end in order; by halves of 7 and 6 bits.
struct TCompressTables {
    std::uint8_t low[128][128];
    std::uint8_t high[64][64];
    // Bit i moved to bit 2i.
    std::uint32_t spread[8192];
};

constexpr TCompressTables mMakeCompressTables()
{
    TCompressTables t{};
    auto compress = [](int h, int u) {
        int out = 0;
        int place = 0;
        for (int bit = 1; bit <= u; bit <<= 1)
            if (u & bit)
                out |= (h & bit ? 1 : 0) << place++;
        return out;
    };
    for (int u = 0; u < 128; ++u)
        for (int h = 0; h < 128; ++h)
            t.low[h][u] = static_cast<std::uint8_t>(compress(h, u));
    for (int u = 0; u < 64; ++u)
        for (int h = 0; h < 64; ++h)
            t.high[h][u] = static_cast<std::uint8_t>(compress(h, u));
    for (int v = 0; v < 8192; ++v)
        for (int i = 0; i < 13; ++i)
            if (v & (1 << i))
                t.spread[v] |= 1u << (2 * i);
    return t;
}

constinit const TCompressTables kCompress = mMakeCompressTables();

inline int mCompress(int h, int u)
{
    return kCompress.low[h & 127][u & 127] | kCompress.high[h >> 7][u >> 7] << kBitTables.m_BitCount[u & 127];
}

// The layout of a suit: for every card still out, the seat that holds it
// (North 0, East 1, South 2, anything else West 3) at the place of its
// relative rank.
inline std::uint32_t mSuitLayout(const int (&holdings)[4][4], int played, TSuit s)
{
    const int out = ~played & WHOLE_SUIT;
    const int north = holdings[NORTH][s];
    const int eastOrWest = out & ~(north | holdings[SOUTH][s]);
    const int southOrWest = out & ~(north | holdings[EAST][s]);
    return (kCompress.spread[mCompress(eastOrWest, out)] | kCompress.spread[mCompress(southOrWest, out)] << 1)
           << (2 * (14 - kBitTables.m_BitCount[out]));
}

bool mSameCondition(const TStoredResult& a, const TStoredResult& b)
{
    return a.m_Value == b.m_Value && a.m_ValueHigh == b.m_ValueHigh && a.m_RelevantMinors == b.m_RelevantMinors &&
           a.m_RelevantMajors == b.m_RelevantMajors;
}

} // namespace

TPositionKey dd::mMakeKey(const int (&lengths)[4][4], TPlayer seatOnLead)
{
    auto len = [&](TPlayer seat, TSuit suit) { return static_cast<std::uint32_t>(lengths[seat][suit]); };
    TPositionKey key;
    key.m_Word[0] = len(NORTH, CLUBS) << 24 | len(NORTH, DIAMONDS) << 20 | len(NORTH, HEARTS) << 16 |
                    len(NORTH, SPADES) << 12 | len(EAST, DIAMONDS) << 8 | len(EAST, HEARTS) << 4 |
                    len(EAST, SPADES);
    key.m_Word[1] = static_cast<std::uint32_t>(seatOnLead) << 24 | len(SOUTH, DIAMONDS) << 20 |
                    len(SOUTH, HEARTS) << 16 | len(SOUTH, SPADES) << 12 | len(WEST, DIAMONDS) << 8 |
                    len(WEST, HEARTS) << 4 | len(WEST, SPADES);
    return key;
}

std::uint64_t dd::mPackKey(const TPositionKey& key)
{
    return key.m_Word[0] | static_cast<std::uint64_t>(key.m_Word[1]) << 32 | kUsedKey;
}

TTablePosition dd::mTablePosition(const int (&holdings)[4][4], const int (&lengths)[4][4], const int (&played)[4],
                                  TPlayer seatOnLead)
{
    TTablePosition p;
    p.m_Key = mPackKey(mMakeKey(lengths, seatOnLead));
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        p.m_Layout[s] = mSuitLayout(holdings, played[s], s);
    return p;
}

int dd::mRelevantRanks(TSuitMasks relevant, const int (&played)[4])
{
    // All four suits at once, one 16-bit lane each; bit 15 of a lane keeps
    // a subtraction from borrowing from the next lane.
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    constexpr std::uint64_t kGuard = kOnes << 15;
    constexpr std::uint64_t kCards = kOnes * WHOLE_SUIT;
    relevant &= kCards;
    const std::uint64_t lowest = relevant & ~((relevant | kGuard) - kOnes);
    // Per suit the cards still out at or above the lowest relevant one
    // (none in a suit without a relevant card), and how many there are.
    const std::uint64_t out = ~mSuitMasks(played) & kCards;
    std::uint64_t n = ~((lowest | kGuard) - kOnes) & out;
    n -= n >> 1 & 0x5555555555555555ull;
    n = (n & 0x3333333333333333ull) + (n >> 2 & 0x3333333333333333ull);
    n = (n + (n >> 4)) & 0x0f0f0f0f0f0f0f0full;
    n = (n + (n >> 8)) & 0x001f001f001f001full;
    // Relative rank 14 - n of the lowest of them, 0 where n is 0.
    const std::uint64_t some = ((n | kGuard) - kOnes) & kGuard;
    const std::uint64_t ranks = ((kOnes * 14 - n) & (some >> 15) * 15);
    return static_cast<int>((ranks | ranks >> 12 | ranks >> 24 | ranks >> 36) & 0xffff);
}

TStoredResult dd::mMakeResult(TPlayer seatOnLead, int relevantRanks, const std::uint32_t (&layout)[4], int remaining,
                              int target, bool reached, int rootSide)
{
    TStoredResult result;
    int lower = reached ? target : 0;
    int upper = reached ? remaining : target - 1;
    if ((seatOnLead & 1) != rootSide) {
        const int turnedLower = remaining - upper;
        upper = remaining - lower;
        lower = turnedLower;
    }
    result.m_Lower = static_cast<std::int8_t>(lower);
    result.m_Upper = static_cast<std::int8_t>(upper);
    // The layout of the cards the result depends on: per suit every card
    // still out from the ace down to the lowest relevant one. The holders
    // of those cards must be the same, the lower cards are free.
    const int minors = relevantRanks & 255;
    const int majors = relevantRanks >> 8;
    result.m_RelevantMinors = static_cast<std::uint8_t>(minors);
    result.m_RelevantMajors = static_cast<std::uint8_t>(majors);
    const TPackedLayout packed = mPackLayout(layout);
    result.m_Value = packed.m_Low & (kConditionMasks.m_Minor[minors] | kConditionMasks.m_MajorLow[majors]);
    result.m_ValueHigh = packed.m_High & kConditionMasks.m_MajorHigh[majors];
    return result;
}

namespace {

constexpr std::uint32_t kNoBlock = 0xffffffffu;
// The slots' groups come in huge pages where the system allows it: the
// look-ups jump about them and would otherwise spend their time on page
// walks, and they are all written when the context is built. The store of
// results comes in plain pages: its top reaches memory never touched as a
// kept table fills, and the first touch of a huge page can hold a search up
// for milliseconds while the system gathers the 2 MB (in the kept-context
// benchmark's 400 solves of one strain, 7 or 8 such waits of 2 to 180 ms
// together); the results a search reads at a time are a few megabytes, whose
// plain pages the processor keeps in view as well.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

void* mAllocateAligned(std::size_t bytes, bool hugePages)
{
    bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, bytes);
    if (!memory)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (hugePages)
        madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return memory;
}


int mSizeClassFor(std::uint32_t count)
{
    int c = 0;
    while ((4u << c) < count)
        ++c;
    return c;
}

} // namespace

void CDoubleDummyContext::TStoreDeleter::operator()(TStoredResult* store) const { std::free(store); }

CDoubleDummyContext::CDoubleDummyContext(const CClock& clock)
    : m_Clock(&clock),
      m_Groups(static_cast<TTableGroup*>(mAllocateAligned(sizeof(TTableGroup) * kTableGroups, true))),
      m_SlotStamps(std::make_unique<std::uint32_t[]>(kTableSlots)),
      m_Store(static_cast<TStoredResult*>(
          mAllocateAligned((sizeof(TStoredResult) + sizeof(std::uint32_t)) * std::size_t{kStoreSize}, false))),
      m_Stamps(reinterpret_cast<std::uint32_t*>(m_Store.get() + kStoreSize)),
      m_Refutations(std::make_unique<std::uint32_t[]>(std::size_t{1} << kRefutationBits))
{
    m_UsedSlots.reserve(kTableSlots);
    for (int g = 0; g < kTableGroups; ++g) {
        TTableGroup& group = m_Groups[g];
        for (int w = 0; w < kSlotsPerGroup; ++w) {
            group.m_Keys[w] = 0;
            group.m_Count[w] = 0;
            group.m_SizeClass[w] = kNoRoom;
        }
    }
    for (std::uint32_t& free : m_FreeBlocks)
        free = kNoBlock;
}

CDoubleDummyContext::~CDoubleDummyContext() = default;

void CDoubleDummyContext::TGroupDeleter::operator()(TTableGroup* groups) const { std::free(groups); }

std::uint32_t CDoubleDummyContext::mAllocate(int sizeClass)
{
    std::uint32_t& free = m_FreeBlocks[sizeClass];
    if (free != kNoBlock) {
        const std::uint32_t block = free;
        free = static_cast<std::uint32_t>(m_Store[block].m_Value); // the next free block
        return block;
    }
    const std::uint32_t size = 4u << sizeClass;
    if (m_StoreTop + size > static_cast<std::uint32_t>(kStoreSize))
        return kNoBlock;
    const std::uint32_t block = m_StoreTop;
    m_StoreTop += size;
    return block;
}

void CDoubleDummyContext::mMoveResults(std::uint32_t from, std::uint32_t to, std::uint32_t count)
{
    std::memmove(static_cast<void*>(&m_Store[to]), &m_Store[from], count * sizeof(TStoredResult));
    std::memmove(&m_Stamps[to], &m_Stamps[from], count * sizeof(std::uint32_t));
}

void CDoubleDummyContext::mRelease(std::uint32_t block, int sizeClass)
{
    m_Store[block].m_Value = m_FreeBlocks[sizeClass];
    m_FreeBlocks[sizeClass] = block;
}

void CDoubleDummyContext::mClearTable()
{
    for (int h : m_UsedSlots) {
        TTableGroup& group = m_Groups[h / kSlotsPerGroup];
        const int way = h % kSlotsPerGroup;
        group.m_Keys[way] = 0;
        m_SlotStamps[h] = 0;
        group.m_Count[way] = 0;
        group.m_SizeClass[way] = kNoRoom;
    }
    m_UsedSlots.clear();
    m_StoreTop = 0;
    for (std::uint32_t& free : m_FreeBlocks)
        free = kNoBlock;
    m_ResultCount = 0;
    m_OperationCount = 0;
    m_TableTrump = kNoTrump;
    m_GuessValid = false;
    std::fill(m_Refutations.get(), m_Refutations.get() + (std::size_t{1} << kRefutationBits), 0u);
}

int CDoubleDummyContext::mTakeSlot(TTableGroup& group, std::uint64_t key)
{
    const std::uint32_t* const stamps = &m_SlotStamps[mSlotIndex(group, 0)];
    int chosen = -1;
    const auto now = static_cast<std::uint32_t>(m_OperationCount);
    for (int w = 0; w < kSlotsPerGroup; ++w) {
        if (group.m_Keys[w] == key)
            return w;
        if (group.m_Keys[w] == 0) {
            if (chosen < 0 || group.m_Keys[chosen] != 0)
                chosen = w;
        } else if (chosen < 0 ||
                   (group.m_Keys[chosen] != 0 && now - stamps[w] > now - stamps[chosen])) {
            chosen = w;
        }
    }
    if (group.m_Keys[chosen] == 0) {
        m_UsedSlots.push_back(mSlotIndex(group, chosen));
    } else {
        // The group is full: the key it used least recently gives way.
        m_ResultCount -= group.m_Count[chosen];
        group.m_Count[chosen] = 0;
    }
    group.m_Keys[chosen] = key;
    return chosen;
}

void CDoubleDummyContext::mTouchSlot(TTableGroup& group, int way)
{
    m_SlotStamps[mSlotIndex(group, way)] = static_cast<std::uint32_t>(m_OperationCount);
    ++m_OperationCount;
}

const TStoredResult* CDoubleDummyContext::mFind(const TTablePosition& position, int leaderTarget)
{
    const int way = mLocate(position.m_Key);
    TTablePosition lookedUp = position;
    return way < 0 ? nullptr : mFind(lookedUp, leaderTarget, mGroupOf(position.m_Key), way);
}

void CDoubleDummyContext::mInsert(const TTablePosition& position, TStoredResult result)
{
    TTableGroup& group = mGroupOf(position.m_Key);
    const bool lookedUp = position.m_Way >= 0 && group.m_Keys[position.m_Way] == position.m_Key;
    const int way = lookedUp ? position.m_Way : mTakeSlot(group, position.m_Key);
    const std::uint32_t count = group.m_Count[way];
    const auto now = static_cast<std::uint32_t>(m_OperationCount);
    if (count > 0 && !(lookedUp && position.m_NoneApplies)) {
        // A result under the same conditions narrows its bounds instead,
        // unless it has aged away.
        const std::uint32_t block = group.m_Block[way];
        TStoredResult* const results = &m_Store[block];
        std::uint32_t* const stamps = &m_Stamps[block];
        std::uint32_t i = count;
        while (i-- > 0 && !mSameCondition(results[i], result)) {
        }
        if (i != static_cast<std::uint32_t>(-1) && now - stamps[i] <= static_cast<std::uint32_t>(kRetention)) {
            result.m_Lower = std::max(result.m_Lower, results[i].m_Lower);
            result.m_Upper = std::min(result.m_Upper, results[i].m_Upper);
            for (; i + 1 < count; ++i) {
                results[i] = results[i + 1];
                stamps[i] = stamps[i + 1];
            }
            results[count - 1] = result;
            stamps[count - 1] = now;
            mTouchSlot(group, way);
            return;
        }
    }
    if (m_ResultCount >= kMaxResults)
        mDropOlderHalf();
    if ((group.m_SizeClass[way] == kNoRoom || group.m_Count[way] == (4u << group.m_SizeClass[way])) &&
        !mMakeRoom(group, way))
        return; // no room: the search goes on without this result
    const std::uint32_t at = group.m_Block[way] + group.m_Count[way]++;
    m_Store[at] = result;
    m_Stamps[at] = now;
    ++m_ResultCount;
    mTouchSlot(group, way);
}

// Room for one more result in a full slot: its aged results go first, then
// the slot moves to a block twice its size. False when the store has no
// such block even after the older half of the results has gone.
bool CDoubleDummyContext::mMakeRoom(TTableGroup& group, int way)
{
    auto hasRoom = [&] {
        return group.m_SizeClass[way] != kNoRoom && group.m_Count[way] < (4u << group.m_SizeClass[way]);
    };
    if (group.m_SizeClass[way] != kNoRoom)
        mDropAged(group, way, kRetention);
    if (hasRoom())
        return true;
    const int sizeClass = group.m_SizeClass[way] == kNoRoom ? 0 : group.m_SizeClass[way] + 1;
    if (sizeClass >= kSizeClasses)
        return false;
    std::uint32_t block = mAllocate(sizeClass);
    if (block == kNoBlock) {
        mDropOlderHalf();
        if (hasRoom())
            return true;
        block = mAllocate(sizeClass);
        if (block == kNoBlock)
            return false;
    }
    if (group.m_SizeClass[way] != kNoRoom) {
        mMoveResults(group.m_Block[way], block, group.m_Count[way]);
        mRelease(group.m_Block[way], group.m_SizeClass[way]);
    }
    group.m_Block[way] = block;
    group.m_SizeClass[way] = static_cast<std::uint8_t>(sizeClass);
    return true;
}

// The results of a slot that have not been used for `age` operations go (the
// oldest come first), and the oldest quarter of a slot at its limit.
void CDoubleDummyContext::mDropAged(TTableGroup& group, int way, std::uint32_t age)
{
    const std::uint32_t block = group.m_Block[way];
    const std::uint32_t* const stamps = &m_Stamps[block];
    const std::uint32_t count = group.m_Count[way];
    const auto now = static_cast<std::uint32_t>(m_OperationCount);
    std::uint32_t aged = 0;
    while (aged < count && now - stamps[aged] > age)
        ++aged;
    if (count - aged >= static_cast<std::uint32_t>(kMaxResultsPerSlot))
        aged = std::max(aged, count / 4);
    if (aged == 0)
        return;
    mMoveResults(block + aged, block, count - aged);
    group.m_Count[way] = static_cast<std::uint16_t>(count - aged);
    m_ResultCount -= aged;
}

// The store is full: results go from the oldest on until half the budget
// is free, then the slots' blocks are packed to the front of the store, each
// just big enough for its results.
void CDoubleDummyContext::mDropOlderHalf()
{
    for (std::uint32_t age = kRetention; m_ResultCount > kMaxResults / 2 && age > 0; age /= 2)
        for (int h : m_UsedSlots) {
            TTableGroup& group = m_Groups[h / kSlotsPerGroup];
            if (group.m_SizeClass[h % kSlotsPerGroup] != kNoRoom)
                mDropAged(group, h % kSlotsPerGroup, age);
        }
    std::vector<int> slots;
    slots.reserve(m_UsedSlots.size());
    for (int h : m_UsedSlots) {
        TTableGroup& group = m_Groups[h / kSlotsPerGroup];
        const int way = h % kSlotsPerGroup;
        if (group.m_SizeClass[way] == kNoRoom)
            continue;
        if (group.m_Count[way] == 0)
            group.m_SizeClass[way] = kNoRoom;
        else
            slots.push_back(h);
    }
    auto blockOf = [&](int h) { return m_Groups[h / kSlotsPerGroup].m_Block[h % kSlotsPerGroup]; };
    std::sort(slots.begin(), slots.end(), [&](int a, int b) { return blockOf(a) < blockOf(b); });
    std::uint32_t top = 0;
    for (int h : slots) {
        TTableGroup& group = m_Groups[h / kSlotsPerGroup];
        const int way = h % kSlotsPerGroup;
        const int sizeClass = mSizeClassFor(group.m_Count[way]);
        mMoveResults(group.m_Block[way], top, group.m_Count[way]);
        group.m_Block[way] = top;
        group.m_SizeClass[way] = static_cast<std::uint8_t>(sizeClass);
        top += 4u << sizeClass;
    }
    m_StoreTop = top;
    for (std::uint32_t& free : m_FreeBlocks)
        free = kNoBlock;
}

const TStoredResult* CDoubleDummyContext::mLookUp(TPlayer seatOnLead, const int (&played)[4],
                                                  const int (&holdings)[4][4], TStrain trump, int target,
                                                  int rootSide, int remaining, int (&lowestRelevant)[4],
                                                  int& outTarget)
{
    const int leaderTarget = seatOnLead % 2 == rootSide ? target : remaining + 1 - target;
    outTarget = leaderTarget;
    if (trump != m_TableTrump)
        return nullptr; // results of another strain are never used
    int lengths[4][4];
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            lengths[seat][s] = kBitTables.m_BitCount[holdings[seat][s]];
    const TStoredResult* hit = mFind(dd::mTablePosition(holdings, lengths, played, seatOnLead), leaderTarget);
    if (hit) {
        const TSuitMasks cards = dd::mRelevantCards(hit->mLowestRelevant(), played);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            lowestRelevant[s] = mSuitMask(cards, s);
    }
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
    int lengths[4][4];
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            lengths[seat][s] = kBitTables.m_BitCount[holdings[seat][s]];
    const TTablePosition position = dd::mTablePosition(holdings, lengths, played, seatOnLead);
    int relevant[4];
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        relevant[s] = lowestRelevant[s] & WHOLE_SUIT;
    mInsert(position, dd::mMakeResult(seatOnLead, dd::mRelevantRanks(mSuitMasks(relevant), played), position.m_Layout,
                                      remaining, target, reached, rootSide));
}
