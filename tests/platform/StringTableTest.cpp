/*
 * Checks the path of a program's texts from source lines to the filled-in message.
 * CStringTableSource reads "id<TAB>text" lines from one or more files, collects entries and errors
 * across them, and generates C++ literals from the entries. CUt::mLoadString looks a text up by
 * id, and CUt::mFormatText puts arguments into its fields.
 */
#include "platform/StringTable.h"
#include "platform/StringTableSource.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTableTest, TextsLoadByIdAndUnknownIdsGiveAnEmptyText)
{
    EXPECT_EQ(CUt::mLoadString(2561), "This program need video resolution at least 800x600!");
    EXPECT_EQ(CUt::mLoadString(8151), "DRAV_Profile");
    EXPECT_EQ(CUt::mLoadString(5511), "m_PlayerType[0]_North");
    for (int id : {-1, 0, 5518, 99999999})
        EXPECT_EQ(CUt::mLoadString(id), "") << id;
}

TEST(StringTableTest, SourceLinesUnescapeAndSkipComments)
{
    CStringTableSource source;
    // Only the first tab separates, so later ones belong to the text. A backslash before n, t or
    // another backslash is an escape; before any other character, as in \P, or at the end of the
    // line it stays as written.
    EXPECT_TRUE(source.mAddFile("a.tsv", "# comment\r\n"
                                         "\n"
                                         "7\tTwo\\nlines\\tand a tab\r\n"
                                         "8\tC:\\Program Files\\\\x\\\n"
                                         "9\t\n"
                                         "10\tSüd ♠ \"quoted\"\ttab kept\n"));
    EXPECT_TRUE(source.mErrors().empty());
    const std::map<int, std::string> expected{
        {7, "Two\nlines\tand a tab"},
        {8, "C:\\Program Files\\x\\"},
        {9, ""},
        {10, "Süd ♠ \"quoted\"\ttab kept"},
    };
    EXPECT_EQ(source.mEntries(), expected);
    // The generated literal keeps every byte, and a digit after an escape
    // stays a digit.
    CStringTableSource digits;
    // The text is a, a newline, 7, a quote and a backslash. An octal escape takes at most three
    // digits, so \0127 reads as a newline and a 7; a hexadecimal one would swallow the 7.
    digits.mAddFile("b.tsv", "1\ta\\n7\"\\\\\n");
    EXPECT_NE(digits.mGenerateCpp().find("{1, \"a\\0127\\\"\\\\\"}"), std::string::npos) << digits.mGenerateCpp();
}

TEST(StringTableTest, MalformedLinesAndRepeatedIdsAreRefusedWithTheirPlace)
{
    CStringTableSource source;
    EXPECT_TRUE(source.mAddFile("settings.tsv", "8151\tDRAV_Profile\n"));
    EXPECT_FALSE(source.mAddFile("carding.tsv", "5001\tfine\n"
                                                "no tab here\n"
                                                "-3\tnegative\n"
                                                "12x\tbad id\n"
                                                "\tno id\n"
                                                "8151\tagain\n"
                                                "5002\t\xE9t\xE9 in Latin-1\n"
                                                "5003\tbell \x07\n"
                                                "5001\ttwice in one file\n"));
    const std::vector<std::string> expected{
        "carding.tsv:2: not \"id<TAB>text\" with a decimal id",
        "carding.tsv:3: not \"id<TAB>text\" with a decimal id",
        "carding.tsv:4: not \"id<TAB>text\" with a decimal id",
        "carding.tsv:5: not \"id<TAB>text\" with a decimal id",
        "carding.tsv:6: id 8151 is already given at settings.tsv:1",
        "carding.tsv:7: the text is not UTF-8",
        "carding.tsv:8: the text holds a control character",
        "carding.tsv:9: id 5001 is already given at carding.tsv:1",
    };
    EXPECT_EQ(source.mErrors(), expected);
    EXPECT_EQ(source.mEntries().at(8151), "DRAV_Profile");
}

TEST(StringTableTest, Utf8CheckRefusesMalformedSequences)
{
    for (const char* good : {"", "plain", "é", "€", "♠♥♦♣", "\xF0\x9F\x82\xA1"})
        EXPECT_TRUE(CStringTableSource::mIsUtf8(good)) << good;
    // In order: a continuation byte alone, a sequence cut short, a slash encoded overlong in two
    // and in three bytes, a surrogate, a value just above U+10FFFF, and a byte that UTF-8 never
    // uses.
    for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(CStringTableSource::mIsUtf8(bad)) << bad;
}

} // namespace

namespace {

TEST(StringTableTest, FieldsOfATextAreFilledInOrder)
{
    EXPECT_EQ(CUt::mFormatText("%s's Bid", {"South"}), "South's Bid");
    EXPECT_EQ(CUt::mFormatText("Deal: %ld", {"123"}), "Deal: 123");
    EXPECT_EQ(CUt::mFormatText("%s by %s, %d%%", {"4S", "West", "10"}), "4S by West, 10%");
    // Flags and width are read as part of the field but not applied, so 7 is not padded to three
    // places.
    EXPECT_EQ(CUt::mFormatText("%-3d|%s", {"7"}), "7|");        // a field without an argument is left out
    EXPECT_EQ(CUt::mFormatText("no field", {"extra"}), "no field");
    EXPECT_EQ(CUt::mFormatText("%s", {"%d"}), "%d");            // arguments are not read as fields
    // printf would take "% o" as a field with a space flag; here it is plain text.
    EXPECT_EQ(CUt::mFormatText("50% off %", {}), "50% off %");  // a lone percent sign stays
}

} // namespace
