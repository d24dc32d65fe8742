/*
 * Checks how numbered messages are found in the text of a coded file and how their white space and
 * escapes come out. A record is a number word followed by a message whose first word opens with a
 * quote and whose last word ends with one. The lookup works word by word, which explains the odd
 * results for messages of a single word. The constructor refuses a file that cannot be opened or
 * decoded or that holds no message, whereas an unknown number merely gives an empty string.
 */
#include "practice/DataFileError.h"
#include "practice/PracticeStringFile.h"
#include "tests/practice/CodedFile.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Builds a fresh file and reader for each lookup, so no case can influence the next. The string is
// returned by value and outlives both.
std::string Lookup(const std::string& text, int number)
{
    test::CCodedFile file(text);
    return CPracticeStringFile(file.mPath()).mGetString(number);
}

} // namespace

TEST(PracticeStringFile, FindsRecordsByNumber)
{
    struct Case { const char* what; std::string text; int number; std::string expected; };
    // Four digits at the start are enough for a number word, so "1234a" is found as 1234, while
    // "12a" is passed over and the later 12 is found. Missing and unclosed messages both give an
    // empty string, which a caller cannot tell apart.
    const Case cases[] = {
        {"a plain record", "7 \"Well done\"", 7, "Well done"},
        {"the first of two records wins", "3 \"first one\" 3 \"second one\"", 3, "first one"},
        {"a number inside a message is no record", "1 \"see 2 below\" 2 \"two here\"", 2, "two here"},
        {"leading zeros", "0042 \"forty two\"", 42, "forty two"},
        {"four digits then letters still count", "1234a \"by digits\"", 1234, "by digits"},
        {"12a is no number word", "12a \"not me\" 12 \"yes me\"", 12, "yes me"},
        {"a sign makes no number word", "-5 \"not me\" 5 \"yes me\"", 5, "yes me"},
        {"other words outside messages are ignored", "Header words 9 \"number nine\"", 9, "number nine"},
        {"a number without a record", "7 \"Well done\"", 8, ""},
        {"a message that never closes", "4 \"runs on to the end", 4, ""},
        {"a record at the very end without a message", "7 \"Well done\" 4", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lookup(c.text, c.number), c.expected) << c.what;
}

TEST(PracticeStringFile, KeepsTheWhiteSpaceBetweenWordsExceptCarriageReturns)
{
    struct Case { const char* what; std::string text; std::string expected; };
    // Escapes are turned into characters in the middle words alone; the words that carry the
    // quotes keep theirs as written. An unknown escape such as \x stays as it is.
    const Case cases[] = {
        {"blanks and tabs", "1 \"a  b\tc\"", "a  b\tc"},
        {"line feeds", "1 \"first line\nsecond line\"", "first line\nsecond line"},
        {"CRLF joins the words", "1 \"first\r\nsecond\"", "firstsecond"},
        {"a form feed drops the blanks after it", "1 \"one\f  two\"", "onetwo"},
        {"escapes in the middle words", "1 \"Bid \\n$BID$\\tnow\\x please\"", "Bid \n$BID$\tnow\\x please"},
        {"escapes stay in the opening and closing words", "1 \"\\nopen middle\\n close\\n\"",
         "\\nopen middle\n close\\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lookup(c.text, 1), c.expected) << c.what;
}

TEST(PracticeStringFile, AOneWordMessageRunsOnAndThrowsLaterNumbersOutOfStep)
{
    const std::string text = "1 \"Short\" 2 \"Two words\" 3 \"Three here\"";
    test::CCodedFile file(text);
    CPracticeStringFile strings(file.mPath());
    // The quote that ends "Short" stands in the opening word and is not taken for the end. The
    // message runs on to the next word that ends with a quote, which is the last word of record 2.
    EXPECT_EQ(strings.mGetString(1), "Short\" 2 \"Two words");
    // The scan takes "Short" for an opening word, so 2 stands inside a
    // message and "Two opens nothing; words" closes and 3 is found again.
    EXPECT_EQ(strings.mGetString(2), "");
    EXPECT_EQ(strings.mGetString(3), "Three here");
}

TEST(PracticeStringFile, ADamagedFileMakesNoInstanceAndIsNamedWithHowToRestoreIt)
{
    const std::string restore = "Install the program's data files again to restore it (in the program's source "
                                "folder, \"make run\" builds them again).";
    test::CCodedFile file("");
    std::ofstream(file.mPath(), std::ios::binary) << "5\n\x38";
    EXPECT_THROW_TEXT(CPracticeStringFile{file.mPath()}, CDataFileError,
                      "The practice messages file " + file.mPath() + " is damaged: it cannot be decoded. " + restore);
    EXPECT_THROW_TEXT(CPracticeStringFile{file.mPath() + ".missing"}, CDataFileError,
                      "The practice messages file " + file.mPath() + ".missing cannot be opened. " + restore);
    // Texts without a message: empty, a number alone, and the practice
    // database copied over the file.
    for (const char* empty : {"", "4"}) {
        // The file decodes without trouble, so it is the lack of any message that makes the
        // constructor throw.
        test::CCodedFile none(empty);
        EXPECT_THROW(CPracticeStringFile{none.mPath()}, CDataFileError) << '"' << empty << '"';
    }
    // This text is full of number words but has no quoted message, so copying the wrong file here
    // is noticed at once instead of giving empty messages later.
    test::CCodedFile database("#BEGIN_DEAL_SPEC 91 NORMAL TRUE 1\n  #BEGIN_BIDDING_SEQUENCE 3 NORTH 3\n"
                              "    ( 0 20 ) ( 1 0 ) ( 2 33 )\n  #END_BIDDING_SEQUENCE\n#END_DEAL_SPEC\n");
    EXPECT_THROW_TEXT(CPracticeStringFile{database.mPath()}, CDataFileError,
                      "The practice messages file " + database.mPath() + " is damaged: it holds no practice message. " +
                          restore);
}
