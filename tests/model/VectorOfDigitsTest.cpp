/*
 * Exercises an unsigned decimal number of unlimited length: how it is read, compared and changed
 * in place. Two states look alike but differ: the number zero, which prints "0", and the empty
 * number left by mClear, which has no digits and prints nothing. Comparison and the addition of
 * another number treat empty as zero, while arithmetic with an int refuses it. Refused operations
 * throw and leave the digits as they were.
 */
#include "model/VectorOfDigits.h"

#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using V = CVectorOfDigits;

TEST(VectorOfDigitsTest, ReadsTextDigitsOnly)
{
    struct Case {
        const char* text;
        const char* digits;
        bool nonZero;
    };
    // Characters that are not digits are skipped and leading zeros dropped. An empty text is read
    // as zero, but a text with characters and no digit among them gives the empty number.
    const Case cases[] = {
        {"N1234-56789", "123456789", true},
        {"0007", "7", true},
        {"000", "0", false},
        {"", "0", false},
        {"N-x-", "", false}, // no digit at all: the empty number
    };
    for (const Case& c : cases) {
        const V v(c.text);
        EXPECT_EQ(v.mToString(), c.digits) << c.text;
        EXPECT_EQ(v.mIsNonZero(), c.nonZero) << c.text;
    }
}

TEST(VectorOfDigitsTest, ReadsIntsWithoutSign)
{
    EXPECT_EQ(V().mToString(), "0");
    EXPECT_EQ(V(0).mToString(), "0");
    EXPECT_EQ(V(1234).mToString(), "1234");
    EXPECT_EQ(V(-56).mToString(), "56");
    // The magnitude of INT_MIN does not fit in an int, so simply negating the argument would
    // overflow.
    EXPECT_EQ(V(INT_MIN).mToString(), "2147483648");

    std::ostringstream out;
    out << V(907) << '|';
    EXPECT_EQ(out.str(), "907|");
}

TEST(VectorOfDigitsTest, ComparesByValue)
{
    // As text "19" sorts after "100", so the number of digits has to count before their values.
    EXPECT_TRUE(V(19) < V(100));
    EXPECT_FALSE(V(100) < V(19));
    EXPECT_FALSE(V(100) < V(100));
    EXPECT_TRUE(V(99) < V(100));
    EXPECT_TRUE(V(123) < V(124));
    // Leading zeros do not count, and the empty number is zero.
    V empty;
    empty.mClear();
    EXPECT_FALSE(V("0007") < V(7));
    EXPECT_FALSE(V(7) < V("0007"));
    EXPECT_FALSE(empty < V(0));
    EXPECT_FALSE(V(0) < empty);
    EXPECT_TRUE(empty < V(1));
}

TEST(VectorOfDigitsTest, AddsIntsWithCarries)
{
    V v(999);
    v.mAdd(1);
    EXPECT_EQ(v.mToString(), "1000");
    v = V(0);
    v.mAdd(25);
    EXPECT_EQ(v.mToString(), "25");
    v = V(5);
    v.mAdd(INT_MAX); // the carry outgrows an int's headroom
    EXPECT_EQ(v.mToString(), "2147483652");
    // A negative addend is refused, and the next line shows that the sum before it is kept.
    EXPECT_OUT_OF_RANGE(v.mAdd(-1), "CVectorOfDigits::mAdd");
    EXPECT_EQ(v.mToString(), "2147483652");
}

TEST(VectorOfDigitsTest, AddsNumbers)
{
    V v(1);
    // Both orders are tried because the carry must run on past the end of the shorter number,
    // whichever side that is: 1 + 99999 and 99999 + 1 both grow to six digits.
    v.mAdd(V(99999));
    EXPECT_EQ(v.mToString(), "100000");
    v = V(99999);
    v.mAdd(V(1));
    EXPECT_EQ(v.mToString(), "100000");
    v = V(5678);
    // The argument is the number being changed, so its digits must be read before they are
    // overwritten, and the new fifth digit must not be added again.
    v.mAdd(v); // to itself
    EXPECT_EQ(v.mToString(), "11356");

    V empty;
    empty.mClear();
    v = V(123);
    v.mAdd(empty);
    EXPECT_EQ(v.mToString(), "123");
    empty.mAdd(V(45));
    EXPECT_EQ(empty.mToString(), "45");
}

TEST(VectorOfDigitsTest, Multiplies)
{
    V v(12345);
    v.mMultiply(0);
    // Five zero digits must shrink to a single one.
    EXPECT_EQ(v.mToString(), "0");
    v = V(99);
    v.mMultiply(99);
    EXPECT_EQ(v.mToString(), "9801");
    v = V(123456789);
    // One digit times INT_MAX already exceeds an int, so products and carries need a wider type.
    v.mMultiply(INT_MAX);
    EXPECT_EQ(v.mToString(), "265121435488629483");
    EXPECT_OUT_OF_RANGE(v.mMultiply(-2), "CVectorOfDigits::mMultiply");
}

TEST(VectorOfDigitsTest, DividesWithRemainder)
{
    struct Case {
        int dividend, divisor;
        const char* quotient;
        int remainder;
    };
    const Case cases[] = {{1000, 7, "142", 6}, {5, 7, "0", 5}, {0, 3, "0", 0}, {91, 13, "7", 0}};
    for (const Case& c : cases) {
        V v(c.dividend);
        // Starting at -1 shows that a remainder of 0 was really written.
        int remainder = -1;
        v.mDivideWithRemainder(c.divisor, remainder);
        EXPECT_EQ(v.mToString(), c.quotient) << c.dividend << "/" << c.divisor;
        EXPECT_EQ(remainder, c.remainder) << c.dividend << "/" << c.divisor;
    }

    V v(100);
    int remainder = 9;
    EXPECT_OUT_OF_RANGE(v.mDivideWithRemainder(0, remainder), "CVectorOfDigits::mDivideWithRemainder");
    // The remainder is set to 0 even when the division throws, so the 9 from before does not
    // survive.
    EXPECT_EQ(remainder, 0);
    // A divisor near the int limit must not overflow the running rest.
    v = V("99999999999999999999");
    v.mDivideWithRemainder(INT_MAX, remainder);
    EXPECT_EQ(v.mToString(), "46566128752");
    EXPECT_EQ(remainder, 983481455);
}

TEST(VectorOfDigitsTest, Subtracts)
{
    // The borrow runs through three zeros, and the leading zero it leaves is dropped.
    V v(1000);
    v.mSubtract(V(1));
    EXPECT_EQ(v.mToString(), "999");
    // Subtracting a number from itself must work on shared digits and still end as "0".
    v.mSubtract(v);
    EXPECT_EQ(v.mToString(), "0");
    v = V("100000000000000000000000000000");
    v.mSubtract(V("99999999999999999999999999999"));
    EXPECT_EQ(v.mToString(), "1");
}

TEST(VectorOfDigitsTest, FailedSubtractionLeavesTheNumber)
{
    struct Case {
        int minuend, subtrahend;
    };
    // Below zero, and a longer subtrahend; 1005 - 1010 fails only at the top
    // digit, after the low digits were already worked on.
    const Case cases[] = {{5, 7}, {5, 12}, {1005, 1010}, {0, 1}};
    // The same exception is expected for each case, and the number must still print as its
    // starting value, so a partly finished subtraction may not show.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minuend) + " - " + std::to_string(c.subtrahend));
        V v(c.minuend);
        EXPECT_OUT_OF_RANGE(v.mSubtract(V(c.subtrahend)), "CVectorOfDigits::mSubtract");
        EXPECT_EQ(v.mToString(), std::to_string(c.minuend));
    }
}

// Here empty is not taken as zero: the three operations with an int throw, the number stays empty,
// and the remainder is still reset to 0.
TEST(VectorOfDigitsTest, EmptyNumberRefusesIntArithmetic)
{
    V v;
    v.mClear();
    EXPECT_FALSE(v.mIsNonZero());
    EXPECT_EQ(v.mToString(), "");
    int remainder = 4;
    EXPECT_OUT_OF_RANGE(v.mAdd(1), "CVectorOfDigits::mAdd");
    EXPECT_OUT_OF_RANGE(v.mMultiply(3), "CVectorOfDigits::mMultiply");
    EXPECT_OUT_OF_RANGE(v.mDivideWithRemainder(3, remainder), "CVectorOfDigits::mDivideWithRemainder");
    EXPECT_EQ(remainder, 0);
    EXPECT_EQ(v.mToString(), "");
}

} // namespace
