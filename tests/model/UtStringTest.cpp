/*
 * Pins down the number reading, trimming and case-blind comparison of plain strings, which work
 * byte by byte and leave bytes above ASCII alone.
 */
#include "model/UtString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(PlainTexts, DecimalNumbersReadAsAtoiReadsThem)
{
    struct Case { std::string text; int value; };
    // Leading blanks and one sign are skipped, then digits are taken up to the first other
    // character, so "4x2" gives 4. A blank after the sign leaves no digits and gives 0. Values
    // beyond an int stop at its limits.
    const Case cases[] = {
        {"42", 42},
        {" \t\r\n\v\f-17 points", -17},
        {"+1792 keys", 1792},
        {"0042", 42},
        {"4x2", 4},
        {"", 0},
        {"-", 0},
        {"x42", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUt::mReadDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlainTexts, CaseAndWhiteSpaceTouchOnlyAscii)
{
    EXPECT_EQ(CUt::mTrim(" \t\r\n\v\fa b\f\v\n\r\t "), "a b");
    EXPECT_EQ(CUt::mTrimLeft("  a "), "a ");
    EXPECT_EQ(CUt::mTrimRight("  a "), "  a");
    EXPECT_EQ(CUt::mTrim("\xA0x\xA0"), "\xA0x\xA0");  // a byte above ASCII is no blank
    EXPECT_EQ(CUt::mToLowerAscii("AbC-\xC3\x89"), "abc-\xC3\x89");
    EXPECT_TRUE(CUt::mEqualsNoCase("NT_Range", "nt_RANGE"));
    // These are the UTF-8 bytes of a capital and a small accented e, which are not folded
    // together.
    EXPECT_FALSE(CUt::mEqualsNoCase("\xC3\x89", "\xC3\xA9"));
    EXPECT_FALSE(CUt::mEqualsNoCase("ab", "abc"));
    EXPECT_TRUE(CUt::mStartsWithNoCase("NT_MATH range", "nt_math"));
    EXPECT_FALSE(CUt::mStartsWithNoCase("NT", "NT_MIN"));
}
