// The guessing table of the real engine: the computer bids and plays the
// board on all four seats, and a score that its own result gives is
// explained by that result.

#include "analysis/ContractGuess.h"
#include "analysis/RawScore.h"
#include "model/Call.h"
#include "table/EngineLock.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

TEST(ContractGuessEngine, TheGuessingTablePlaysTheBoardAndExplainsItsOwnScore)
{
    // North-South hold 27 points and five spades opposite three.
    const CDeal deal = test::DealFromPbn("N:KJ962.Q73.K84.95 Q83.KJ94.J62.Q83 A74.A82.AQ7.KJ62 T5.T65.T953.AT74");
    TCall bid = 0;
    TPlayer declarer = NOBODY;
    int doubling = 0;
    int tricks = 0;
    {
        CEngineLock lock;
        CGuessingTable& table = NContractGuess::mProcessGuessingTable();
        ASSERT_TRUE(table.mPlay(deal, SOUTH, false, false));
        bid = table.mGetContractBid();
        ASSERT_TRUE(IsBid(bid));
        declarer = table.mGetDeclarer();
        doubling = table.mGetDoubling();
        tricks = table.mTricksWon(declarer % 2);
        EXPECT_GE(table.mGetAuction().size(), 4u);
    }
    const int score =
        CRawScore::mComputeRawScore(declarer, BID_LEVEL(bid), BID_STRAIN(bid), tricks, doubling, false, false);
    // Twice: the table goes on from where the last play left it.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(CRawScore::mGuessContract(score, false, false, deal, SOUTH),
                  (TGuessedContract{declarer, bid, doubling, tricks}));

    // A replay in a contract nobody bid plays to the end as well.
    CEngineLock lock;
    CGuessingTable& table = NContractGuess::mProcessGuessingTable();
    ASSERT_TRUE(table.mReplay(deal, SOUTH, false, false, BID(2, CLUBS), WEST));
    EXPECT_EQ(table.mGetContractBid(), BID(2, CLUBS));
    EXPECT_EQ(table.mGetDeclarer(), WEST);
    EXPECT_EQ(table.mTricksWon(0) + table.mTricksWon(1), 13);
}
