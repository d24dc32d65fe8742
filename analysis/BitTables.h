#pragma once

#include <array>
#include <cstdint>

// Constant tables over every 13-bit holding, so that the solver and the play
// engine never loop over bits: counts, lowest and highest cards are one read.
// The caller guarantees an index in 0..8191.
class CBitTables {
public:
    static constexpr int kSize = 8192;

    // Position of the lowest set bit counted from 1 (1 gives 1, 4096 gives
    // 13); 0 for 0.
    static const std::array<std::int16_t, kSize> m_LowestBitIndex;
    // Number of set bits.
    static const std::array<std::int32_t, kSize> m_BitCount;
    // The highest set bit as a mask (5 gives 4); 0 for 0.
    static const std::array<std::int32_t, kSize> m_HighestBit;
};
