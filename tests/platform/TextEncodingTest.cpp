#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncodingTest, EveryWindows1252CharacterGoesBackToItsByte)
{
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const std::string utf8 = CUt::mWindows1252ToUtf8(static_cast<unsigned char>(byte));
        std::string back;
        const bool unassigned = utf8 == "\xEF\xBF\xBD"; // U+FFFD for the five holes of the code page
        EXPECT_EQ(CUt::mUtf8ToWindows1252(utf8, back), !unassigned) << byte;
        if (!unassigned)
            EXPECT_EQ(back, std::string(1, static_cast<char>(byte))) << byte;
    }
    std::string bytes;
    EXPECT_TRUE(CUt::mUtf8ToWindows1252("Café “Acol” – €5", bytes));
    EXPECT_EQ(bytes, "Caf\xE9 \x93" "Acol\x94 \x96 \x80" "5");
    EXPECT_FALSE(CUt::mUtf8ToWindows1252("Ωmega", bytes));     // not in the code page
    EXPECT_FALSE(CUt::mUtf8ToWindows1252("\xC2\x81", bytes));  // U+0081: a C1 control
    EXPECT_FALSE(CUt::mUtf8ToWindows1252("Caf\xE9", bytes));   // not UTF-8
    EXPECT_EQ(CUt::mUtf8OrWindows1252("Caf\xE9 Acol"), "Café Acol");
}

} // namespace
