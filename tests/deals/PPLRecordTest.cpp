// The deal record and the table: what a capture takes (and what it leaves),
// and the commands a replay sends, where it stops when the table refuses
// one, and that a replayed record captures back as itself.

#include "deals/PPLDeal.h"
#include "tests/deals/PPLDealTestSupport.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Drives a real table with calls and cards and compares it with a record, in both directions. A
// capture reads the table's position into a record; a replay sends a record to a fresh table as
// commands and reports how many were accepted and the status it ended with. The expected records
// are built from text by the shared test support, so table and record are checked against a third
// source. South is the human seat in the tests that bid or play.
TTableArguments SouthHuman()
{
    TTableArguments args;
    args.m_humans[SOUTH] = true;
    return args;
}

// Holds just what a capture has to leave alone: the texts, the footnotes and the last critical
// trick.
CPPLDeal Texts()
{
    CPPLDeal record;
    record.m_Name = "Kept";
    record.m_Description = "Description";
    record.m_Commentary = "Commentary";
    record.m_Footnotes = {{1, "Note"}};
    record.m_LastCriticalTrick = 3;
    return record;
}

} // namespace

TEST(PPLRecordTest, ACaptureTakesTheDealTheAuctionAndThePlayAndKeepsTheTexts)
{
    CTableDriver table(SouthHuman());
    ASSERT_EQ(table.mDeal(kRecordDeal, NORTH), 0);
    // South's own calls go through mCall, the other three seats' calls are forced, so the auction
    // is split wherever South's turn comes.
    ASSERT_EQ(table.mForceCalls("1S P"), 0);
    ASSERT_EQ(table.mCall("2D"), 0);
    ASSERT_EQ(table.mForceCalls("P 2S P"), 0);
    ASSERT_EQ(table.mCall("4S"), 0);
    ASSERT_EQ(table.mForceCalls("P P P"), 0);
    ASSERT_EQ(table.mPlay("AD 3D 5D 9D KD"), 0);

    CPPLDeal record = Texts();
    // Old values that do not belong to the new deal: the capture has to clear the result to -1 and
    // the name to empty.
    record.m_Result = 10;
    record.m_PlayerName[NORTH] = "Ann";
    ASSERT_EQ(record.mCaptureFromTable(*table), 0);
    ExpectSameDeal(record, Record(kRecordDeal, NORTH, "1S P 2D P 2S P 4S P P P", "4S", NORTH, "AD 3D 5D 9D KD"));
    EXPECT_EQ(record.m_Trump, SPADES);
    EXPECT_EQ(record.m_NextToPlay, SOUTH);
    EXPECT_EQ(record.m_TrickWinner, EAST);
    // East's ace won the first trick, so East leads the second, where the king is already played
    // and South is next.
    EXPECT_EQ(record.m_TrickLeaders[1], EAST);
    EXPECT_EQ(record.m_TricksWon[EAST_WEST], 1);
    EXPECT_EQ(record.m_Result, -1);
    EXPECT_EQ(record.m_PlayerName[NORTH], "");
    EXPECT_EQ(record.m_Name, "Kept");
    EXPECT_EQ(record.m_Commentary, "Commentary");
    EXPECT_EQ(record.m_Footnotes.size(), 1u);
    EXPECT_EQ(record.m_LastCriticalTrick, 3);
}

TEST(PPLRecordTest, ACaptureAfterATakeBackStoresOnlyTheCallsUpToThePosition)
{
    CTableDriver table(SouthHuman());
    ASSERT_EQ(table.mDeal(kRecordDeal, NORTH), 0);
    ASSERT_EQ(table.mForceCalls("1S P"), 0);
    ASSERT_EQ(table.mCall("2D"), 0);
    ASSERT_EQ(table.mForceCalls("P 2S P"), 0);
    // The count falls with the step back while the stored calls stay, so a capture has to go by
    // the count and not by what the array still holds.
    const int before = table->mGetCallCount();
    ASSERT_EQ(table.mStatus(CV_STEP_BACK), 0);
    ASSERT_LT(table->mGetCallCount(), before);
    // The table still holds the calls beyond its position.
    EXPECT_NO_THROW(table->mGetCallArray(before - 1));

    CPPLDeal record;
    ASSERT_EQ(record.mCaptureFromTable(*table), 0);
    EXPECT_EQ(record.m_NumCalls, table->mGetCallCount());
    // The whole auction before the step back; the record must match its beginning, as far as its
    // own count goes.
    const std::vector<TCall> auction = AuctionFromText("1S P 2D P 2S P");
    for (int i = 0; i < record.m_NumCalls; ++i)
        EXPECT_EQ(record.m_Calls[i], auction[static_cast<std::size_t>(i)]);
}

TEST(PPLRecordTest, ACaptureWithoutAValidDealReturnsSixAndChangesNothing)
{
    CTableDriver table;
    CPPLDeal record = Texts();
    // Filled beforehand, so that a capture that clears the deal before it looks at the table would
    // change the bytes.
    record.m_Deal = DealFromPbn(kRecordDeal);
    record.m_Dealer = EAST;
    const std::string before = record.mPPLRecordBytes();
    EXPECT_EQ(record.mCaptureFromTable(*table), 6);
    EXPECT_EQ(record.mPPLRecordBytes(), before);
    EXPECT_EQ(record.m_Name, "Kept");
    EXPECT_EQ(record.m_Footnotes.size(), 1u);
}

TEST(PPLRecordTest, AReplaySendsTheDealThenTheCallsOrTheContractThenTheCards)
{
    // A deal takes two commands. Then come the calls, or one command for the contract if there are
    // none, and one for each card: 2 + 1 + 4 = 7 for 3NT with four cards, 2 + 10 + 3 = 15 for the
    // auction with three, 2 + 1 + 52 = 55 for the full play.
    const struct {
        const char* what;
        CPPLDeal record;
        int commands;
        int state;
    } cases[] = {
        {"no calls, no contract: a new deal only", Record(kRecordDeal, EAST, "", "0"), 2, START_OF_AUCTION},
        {"a contract without calls, then its cards", Record(kRecordDeal, WEST, "", "3NT", SOUTH, "TH KH 3H AH"), 7,
         DURING_CARDPLAY},
        {"an unfinished auction", Record(kRecordDeal, NORTH, "1S P 2D", "0"), 5, DURING_AUCTION},
        {"the auction and the play", Record(kRecordDeal, NORTH, "1S P 2D P 2S P 4S P P P", "4S", NORTH, "AD 3D 5D"),
         15, DURING_CARDPLAY},
        {"all 52 cards", Record(kOneSuitEach, EAST, "", "7S", NORTH, AllCardsOfOneSuitEach()), 55, END_OF_CARDPLAY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTableDriver table(SouthHuman());
        const TPPLReplay replay = c.record.mReplayOnTable(*table);
        EXPECT_TRUE(replay.mComplete()) << replay.m_status;
        EXPECT_EQ(replay.m_commands, c.commands);
        // A contract sent without an auction counts as a command but not as a call.
        EXPECT_EQ(replay.m_calls, c.record.m_NumCalls);
        EXPECT_EQ(replay.m_cards, c.record.m_Trick * 4 + c.record.m_CardInTrick);
        EXPECT_EQ(table->m_state, c.state);
        CPPLDeal back;
        ASSERT_EQ(back.mCaptureFromTable(*table), 0);
        ExpectSameDeal(back, c.record);
    }
}

TEST(PPLRecordTest, AReplayStopsAtTheFirstRefusedCommand)
{
    // One club cannot follow one spade: the replay stops there.
    CPPLDeal record = Record(kRecordDeal, NORTH, "1S 1C P", "0");
    CTableDriver table(SouthHuman());
    const TPPLReplay replay = record.mReplayOnTable(*table);
    EXPECT_FALSE(replay.mComplete());
    EXPECT_NE(replay.m_status, 0);
    EXPECT_EQ(replay.m_calls, 1);
    // Two for the deal and one for 1S. The refused call is not counted, and the pass after it is
    // never sent.
    EXPECT_EQ(replay.m_commands, 3);
    EXPECT_EQ(table->mGetCallCount(), 1);

    // A card the seat to act does not hold.
    record = Record(kRecordDeal, WEST, "", "3NT", SOUTH, "TH");
    record.m_Play(0, 0) = CardFromText("AS");
    // A fresh table, so nothing of the first replay is left on it.
    CTableDriver other(SouthHuman());
    const TPPLReplay play = record.mReplayOnTable(*other);
    EXPECT_FALSE(play.mComplete());
    EXPECT_EQ(play.m_cards, 0);
    // Two for the deal and one for the contract; the refused lead is not counted.
    EXPECT_EQ(play.m_commands, 3);
}
