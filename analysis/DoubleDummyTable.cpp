// The transposition table of the double-dummy solver: keys, the slot walk,
// look-up and store of results, and their ageing.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummySearch.h"

#include <algorithm>
#include <new>

namespace {

using dd::mLowBit;

TPositionKey mMakeKey(const int (&holdings)[4][4], TPlayer seatOnLead)
{
    auto len = [&](TPlayer seat, TSuit suit) {
        return static_cast<std::uint32_t>(kBitTables.m_BitCount[holdings[seat][suit]]);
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

// The layout words of a suit: for every card still out, the seat that holds
// it (North 0, East 1, South 2, anything else West 3) at the place of its
// relative rank.
inline void mSuitLayout(const int (&holdings)[4][4], int played, TSuit s, int& high, int& low)
{
    const int out = ~played & WHOLE_SUIT;
    const int north = holdings[NORTH][s];
    const int eastOrWest = out & ~(north | holdings[SOUTH][s]);
    const int southOrWest = out & ~(north | holdings[EAST][s]);
    const std::uint32_t code = (kCompress.spread[mCompress(eastOrWest, out)] |
                                kCompress.spread[mCompress(southOrWest, out)] << 1)
                               << (2 * (14 - kBitTables.m_BitCount[out]));
    high = static_cast<int>(code >> 14) & 0x3fff;
    low = static_cast<int>(code) & 0x3fff;
}

// The card of relative rank r among the cards still out of a suit.
inline int mCardOfRank(int played, int r)
{
    int out = ~played & WHOLE_SUIT;
    for (int above = 13 - r; above > 0; --above)
        out ^= kBitTables.m_HighestBit[out];
    return kBitTables.m_HighestBit[out];
}

// The eight words packed four to a number, 16 bits each.
inline void mPack(const TLayoutWords& layout, std::uint64_t (&packed)[2])
{
    for (int half = 0; half < 2; ++half) {
        packed[half] = 0;
        for (int i = 0; i < 4; ++i)
            packed[half] |= static_cast<std::uint64_t>(layout.m_Word[4 * half + i]) << (16 * i);
    }
}

} // namespace

CDoubleDummyContext::CDoubleDummyContext(const CClock& clock)
    : m_Clock(&clock), m_Table(std::make_unique<TTableEntry[]>(kTableSlots))
{
    m_UsedSlots.reserve(kTableSlots);
    for (auto& seat : m_LastCardOfSuit)
        for (int& last : seat)
            last = -1;
}

CDoubleDummyContext::~CDoubleDummyContext() { mClearTable(); }

void CDoubleDummyContext::mClearTable()
{
    for (int h : m_UsedSlots)
        m_Table[h].m_Results.clear();
    m_UsedSlots.clear();
    m_OperationCount = 0;
    for (std::vector<int>& generation : m_Generations)
        generation.clear();
    m_CurrentGeneration = 0;
    m_TableTrump = kNoTrump;
}

std::int64_t CDoubleDummyContext::mResultCount() const
{
    std::int64_t count = 0;
    for (int h : m_UsedSlots)
        count += static_cast<std::int64_t>(m_Table[h].m_Results.size());
    return count;
}

int CDoubleDummyContext::mFindSlot(const TPositionKey& key, bool allowReuse, bool& recycled)
{
    recycled = false;
    auto ends = [&](int h) {
        const TTableEntry& slot = m_Table[h];
        return slot.m_Results.empty() || (slot.m_Key[0] == key.m_Word[0] && slot.m_Key[1] == key.m_Word[1]);
    };
    int h = mHash1(key);
    if (ends(h))
        return h;
    const int step = mHash2(key);
    int candidate = -1;
    const bool crowded = allowReuse && static_cast<int>(m_UsedSlots.size()) >= kReuseThreshold;
    bool ended = false;
    // 65521 is prime, so the walk meets every slot once before it repeats.
    for (int visited = 1; visited < kTableSlots; ++visited) {
        if (crowded && candidate < 0 && m_Table[h].m_Stamp + kReuseThreshold < m_OperationCount)
            candidate = h;
        h += step;
        if (h >= kTableSlots)
            h -= kTableSlots;
        if (ends(h)) {
            ended = true;
            break;
        }
    }
    if (ended && (!m_Table[h].m_Results.empty() || candidate < 0))
        return h;
    if (candidate < 0)
        return -1; // a full table without a stale slot: nothing to find, nowhere to store
    m_Table[candidate].m_Results.clear();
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

// Results age in ten generations. A purge empties the next generation: each
// result waiting in it becomes one that decides nothing, and the older
// results of its slot go with it; then the newest result of every slot that
// waits in no generation starts waiting in this one. A result that is looked
// up or stored waits in none, so it lives at least ten purges.
void CDoubleDummyContext::mPurgeGeneration()
{
    m_CurrentGeneration = (m_CurrentGeneration + 1) % kGenerations;
    const auto g = static_cast<std::uint8_t>(m_CurrentGeneration);
    std::vector<int>& waiting = m_Generations[g];
    for (int h : waiting) {
        std::vector<TStoredResult>& results = m_Table[h].m_Results;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i].m_Generation != g)
                continue;
            results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(i));
            results.front() = TStoredResult{};
            break;
        }
    }
    waiting.clear();
    for (int h : m_UsedSlots) {
        std::vector<TStoredResult>& results = m_Table[h].m_Results;
        if (!results.empty() && results.back().m_Generation == kNoGeneration) {
            results.back().m_Generation = g;
            waiting.push_back(h);
        }
    }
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

    bool recycled;
    const int h = mFindSlot(mMakeKey(holdings, seatOnLead), false, recycled);
    if (h < 0)
        return nullptr;
    TTableEntry& slot = m_Table[h];
    std::vector<TStoredResult>& results = slot.m_Results;
    if (results.empty())
        return nullptr;

    TLayoutWords layout;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        mSuitLayout(holdings, played[s], s, layout.m_Word[s], layout.m_Word[4 + s]);
    std::uint64_t packed[2];
    mPack(layout, packed);

    const TStoredResult* const stored = results.data();
    std::size_t i = results.size();
    while (i-- > 0) {
        const TStoredResult& r = stored[i];
        // Only a result that decides this question counts.
        if ((r.m_Lower >= leaderTarget || r.m_Upper < leaderTarget) && r.mApplies(packed))
            break;
    }
    if (i == static_cast<std::size_t>(-1))
        return nullptr;

    if (results[i].m_Generation != kNoGeneration) {
        // The next older result takes the hit's place in its generation.
        if (i > 0 && results[i - 1].m_Generation == kNoGeneration)
            results[i - 1].m_Generation = results[i].m_Generation;
        results[i].m_Generation = kNoGeneration;
    }
    // The hit becomes the newest result: the newer ones move down by one.
    const TStoredResult moved = results[i];
    std::move(results.begin() + static_cast<std::ptrdiff_t>(i) + 1, results.end(),
              results.begin() + static_cast<std::ptrdiff_t>(i));
    results.back() = moved;
    const TStoredResult& hit = results.back();
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int r = (hit.m_LowestRelevant >> (4 * s)) & 15;
        lowestRelevant[s] = r ? mCardOfRank(played[s], r) : 0;
    }
    mTouchSlot(slot);
    return &results.back();
}

void CDoubleDummyContext::mStore(TPlayer seatOnLead, const int (&lowestRelevant)[4], const int (&played)[4],
                                 const int (&holdings)[4][4], TStrain trump, int remaining, int target,
                                 bool reached, int rootSide)
{
    if (trump != m_TableTrump) {
        mClearTable();
        m_TableTrump = trump;
    }
    TStoredResult result;
    int lower = reached ? target : 0;
    int upper = reached ? remaining : target - 1;
    if (seatOnLead % 2 != rootSide) {
        const int turnedLower = remaining - upper;
        upper = remaining - lower;
        lower = turnedLower;
    }
    result.m_Lower = static_cast<std::int8_t>(lower);
    result.m_Upper = static_cast<std::int8_t>(upper);

    // The layout of the cards the result depends on: per suit every card
    // still out from the ace down to the lowest relevant one. The holders
    // of those cards must be the same, the lower cards are free.
    TLayoutWords layout;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int relevant = mLowBit(lowestRelevant[s] & WHOLE_SUIT);
        if (!relevant)
            continue;
        // Relative rank of the lowest card still out at or above it.
        const int scanned = kBitTables.m_BitCount[~played[s] & WHOLE_SUIT & ~(relevant - 1)];
        if (scanned == 0)
            continue;
        const int r = 14 - scanned;
        int& high = layout.m_Word[s];
        int& low = layout.m_Word[4 + s];
        mSuitLayout(holdings, played[s], s, high, low);
        result.m_LowestRelevant = static_cast<std::uint16_t>(result.m_LowestRelevant | r << (4 * s));
        high &= static_cast<int>(TConditionMaskTables::mHighOf(r));
        low &= static_cast<int>(TConditionMaskTables::mLowOf(r));
    }
    mPack(layout, result.m_Value);

    bool recycled;
    const TPositionKey key = mMakeKey(holdings, seatOnLead);
    const int h = mFindSlot(key, true, recycled);
    if (h < 0)
        return;
    TTableEntry& slot = m_Table[h];
    try {
        if (slot.m_Results.empty() && !recycled)
            m_UsedSlots.push_back(h);
        slot.m_Results.push_back(result);
    } catch (const std::bad_alloc&) {
        // No memory: the search goes on without this result.
        if (slot.m_Results.empty() && !recycled && !m_UsedSlots.empty() && m_UsedSlots.back() == h)
            m_UsedSlots.pop_back();
        return;
    }
    if (slot.m_Results.size() == 1) {
        slot.m_Key[0] = key.m_Word[0];
        slot.m_Key[1] = key.m_Word[1];
    }
    mTouchSlot(slot);
}
