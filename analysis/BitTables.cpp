#include "analysis/BitTables.h"

namespace {

constexpr std::array<std::int16_t, CBitTables::kSize> mMakeLowestBitIndex()
{
    std::array<std::int16_t, CBitTables::kSize> table{};
    for (int v = 1; v < CBitTables::kSize; ++v) {
        int index = 1;
        while (!(v & (1 << (index - 1))))
            ++index;
        table[v] = static_cast<std::int16_t>(index);
    }
    return table;
}

constexpr std::array<std::int32_t, CBitTables::kSize> mMakeBitCount()
{
    std::array<std::int32_t, CBitTables::kSize> table{};
    for (int v = 1; v < CBitTables::kSize; ++v)
        table[v] = table[v >> 1] + (v & 1);
    return table;
}

constexpr std::array<std::int32_t, CBitTables::kSize> mMakeHighestBit()
{
    std::array<std::int32_t, CBitTables::kSize> table{};
    for (int v = 1; v < CBitTables::kSize; ++v)
        table[v] = (v & (v - 1)) == 0 ? v : table[v - 1];
    return table;
}

} // namespace

// Constant-initialised, so users in other static initialisers see them filled.
constinit const std::array<std::int16_t, CBitTables::kSize> CBitTables::m_LowestBitIndex = mMakeLowestBitIndex();
constinit const std::array<std::int32_t, CBitTables::kSize> CBitTables::m_BitCount = mMakeBitCount();
constinit const std::array<std::int32_t, CBitTables::kSize> CBitTables::m_HighestBit = mMakeHighestBit();
