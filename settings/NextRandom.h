#pragma once

// The program's own random generator, which draws start deal numbers and
// seeds: the minimal standard generator (multiplier 16807, modulus
// 2^31 - 1), with the caller's state kept XOR-ed with a mask. Each caller
// owns its state; the generator keeps nothing.

#include <cstdint>

namespace CUt {

// The mask the state is stored under.
inline constexpr std::uint32_t kRandomMask = 123459876;

// Advances the state and returns the next value, 0 .. 2^31 - 2. A state
// equal to the mask gives 0 for ever; callers that need a deal number take
// 0 as 1.
int mNextRandom(std::uint32_t& state);

} // namespace CUt
