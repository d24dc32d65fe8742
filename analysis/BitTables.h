#pragma once

#include <cstdint>

// Constant tables over every 13-bit holding, so that the solver and the play
// engine never loop over bits: counts, lowest and highest cards are one read.
// The caller guarantees an index in 0..8191. Plain arrays, built at compile
// time: the solver reads them at every node.
class CBitTables {
public:
    static constexpr int kSize = 8192;

    // Position of the lowest set bit counted from 1 (1 gives 1, 4096 gives
    // 13); 0 for 0.
    std::int16_t m_LowestBitIndex[kSize];
    // Number of set bits.
    std::int32_t m_BitCount[kSize];
    // The highest set bit as a mask (5 gives 4); 0 for 0.
    std::int32_t m_HighestBit[kSize];

    static constexpr CBitTables mMake()
    {
        CBitTables t{};
        for (int v = 1; v < kSize; ++v) {
            int index = 1;
            while (!(v & (1 << (index - 1))))
                ++index;
            t.m_LowestBitIndex[v] = static_cast<std::int16_t>(index);
            t.m_BitCount[v] = t.m_BitCount[v >> 1] + (v & 1);
            t.m_HighestBit[v] = (v & (v - 1)) == 0 ? v : t.m_HighestBit[v - 1];
        }
        return t;
    }
};

// The tables themselves.
extern const CBitTables kBitTables;
