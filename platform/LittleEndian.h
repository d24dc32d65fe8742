#pragma once

// Integers in the byte order of the files and messages we exchange with
// other programs and computers: lowest byte first.

#include <cstdint>

namespace CUt {

// The low `width` bytes (1 to 4) of the value at the position.
inline void mPutLittleEndian(std::uint8_t* at, int width, std::uint32_t value)
{
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

inline std::uint32_t mGetLittleEndian(const std::uint8_t* at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return value;
}

} // namespace CUt
