#include "settings/NextRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(NextRandomTest, StepsTheMinimalStandardGeneratorOnAMaskedState)
{
    std::uint32_t state = 1 ^ CUt::kRandomMask;
    EXPECT_EQ(CUt::mNextRandom(state), 16807);
    EXPECT_EQ(state, 16807u ^ CUt::kRandomMask);
    EXPECT_EQ(CUt::mNextRandom(state), 282475249);
    EXPECT_EQ(CUt::mNextRandom(state), 1622650073);

    // The mask itself is the one state that stays at 0.
    std::uint32_t stuck = CUt::kRandomMask;
    EXPECT_EQ(CUt::mNextRandom(stuck), 0);
    EXPECT_EQ(CUt::mNextRandom(stuck), 0);
}

TEST(NextRandomTest, EveryStateGivesSixteenThousandEightHundredSevenTimesItModuloTheModulus)
{
    // Every unmasked value, read as a signed 32-bit int, including the
    // extremes where a plain 32-bit product would overflow.
    for (std::int64_t x : {std::int64_t{0}, std::int64_t{1}, std::int64_t{127772}, std::int64_t{127773},
                           std::int64_t{2147483646}, std::int64_t{2147483647}, std::int64_t{-1},
                           std::int64_t{-127773}, std::int64_t{-2147483647}, std::int64_t{-2147483647 - 1},
                           std::int64_t{123456789}, std::int64_t{-987654321}}) {
        std::uint32_t state = static_cast<std::uint32_t>(static_cast<std::int32_t>(x)) ^ CUt::kRandomMask;
        std::int64_t expected = ((16807 * x) % 2147483647 + 2147483647) % 2147483647;
        int value = CUt::mNextRandom(state);
        EXPECT_EQ(value, expected) << x;
        EXPECT_EQ(state, static_cast<std::uint32_t>(value) ^ CUt::kRandomMask) << x;
    }
}

} // namespace
