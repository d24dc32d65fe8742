#include "practice/PracticeDeal.h"

#include <cstdint>
#include <utility>

// Each place from the first takes a deal drawn from itself and the places
// after it, by the linear congruential generator of the C library.
void CPracticeDeal::mShuffle(std::vector<CPracticeDeal>& deals, int seed)
{
    const int n = static_cast<int>(deals.size());
    std::uint32_t state = static_cast<std::uint32_t>(seed);
    for (int i = 0; i + 1 < n; ++i) {
        state = state * 214013u + 2531011u;
        const int r = static_cast<int>((state >> 16) & 32767u) % (n - i);
        if (r != 0)
            std::swap(deals[i], deals[i + r]);
    }
}
