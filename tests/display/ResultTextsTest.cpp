// The contract and result texts of the tournament scores.

#include "display/DisplayUt.h"
#include "model/Call.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

// Checks the contract and result texts against literal strings, spaces included, and that calls
// outside the accepted values throw out of range naming BID_LEVEL.
TEST(ResultTexts, ResultOfAContractByItsTricks)
{
    const TCall fourHearts = BID(4, HEARTS);
    EXPECT_EQ(CUt::mResultText(fourHearts, 11), "  +1");
    EXPECT_EQ(CUt::mResultText(fourHearts, 10), "   =");
    // Four hearts needs 6 + 4 = 10 tricks, so 8 is two down.
    EXPECT_EQ(CUt::mResultText(fourHearts, 8), "  -2");
    EXPECT_EQ(CUt::mResultText(PASS, 0), "   =");
    EXPECT_EQ(CUt::mResultText(133, 0), " ");
    for (TCall bad : {-1, 134, 21})
        EXPECT_OUT_OF_RANGE(CUt::mResultText(bad, 7), "BID_LEVEL");
}

TEST(ResultTexts, ContractBySide)
{
    EXPECT_EQ(CUt::mContractTextByPair(BID(4, HEARTS), 1, 1), "  4H* by East/West");
    EXPECT_EQ(CUt::mContractTextByPair(BID(3, NOTRUMP), 0, 2), "  3NT** by North/South");
    EXPECT_EQ(CUt::mContractTextByPair(BID(1, CLUBS), 0, 0), "  1C by North/South");
    EXPECT_EQ(CUt::mContractTextByPair(PASS, 0, 0), "Passed Out");
    // 133 throws here, though mResultText answers it with a single space.
    for (TCall bad : {-1, 133, 21})
        EXPECT_OUT_OF_RANGE(CUt::mContractTextByPair(bad, 0, 0), "BID_LEVEL");
    // The seat form says the same with the seat.
    EXPECT_EQ(CUt::mContractText(BID(4, HEARTS), EAST, 1), "  4H* by East");
}
