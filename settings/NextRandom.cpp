#include "settings/NextRandom.h"

int CUt::mNextRandom(std::uint32_t& state)
{
    constexpr std::int64_t kModulus = 2147483647; // 2^31 - 1
    constexpr std::int64_t kMultiplier = 16807;
    constexpr std::int64_t kQuotient = 127773;    // kModulus / kMultiplier
    constexpr std::int64_t kRemainder = 2836;     // kModulus % kMultiplier

    // The unmasked state is read as a signed 32-bit value, as the generator
    // always has; Schrage's form 16807 * (x mod 127773) - 2836 * (x / 127773)
    // equals 16807 * x - (x / 127773) * (2^31 - 1) without overflowing, and
    // one addition of the modulus brings it into 0 .. 2^31 - 2.
    std::int64_t x = static_cast<std::int32_t>(state ^ kRandomMask);
    std::int64_t k = x / kQuotient;
    x = kMultiplier * (x - k * kQuotient) - kRemainder * k;
    if (x < 0)
        x += kModulus;
    state = static_cast<std::uint32_t>(x) ^ kRandomMask;
    return static_cast<int>(x);
}
