/*
 * Checks how a table keeps score under its scoring methods: 1 keeps a rubber sheet, 2 a duplicate
 * sheet, 3 and 4 a raw score, and 0 has no score that can be set. The usual path is to give a
 * deal, specify a contract, claim the tricks, run CV_SCORE_THIS_DEAL and then CV_INITIALIZE_DEAL,
 * after which the next deal picks up what the sheet carries over. A sheet can be installed only
 * while no deal is in progress. Some tests write the state or a score directly into the table to
 * reach a situation without playing it out.
 */
#include "table/TableSupervisor.h"

#include "analysis/RawScore.h"
#include "model/Call.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace test;

namespace {

// The old-style number is set for every source kind, so a table made with kind 1 deals from number
// 1. The method has to be in the arguments because the table is built from them.
CTableDriver TableScoring(int method, int dealSourceKind = 0)
{
    TTableArguments args;
    args.m_scoringMethod = method;
    args.m_dealSource = CDealSource(dealSourceKind);
    args.m_dealSource.m_oldStyleNumber = 1;
    return CTableDriver(args);
}

// Vulnerability and rubber points are set for North-South, part score and total points for
// East-West, so that a mix-up of the sides would show. The deal number 5 tells this sheet from a
// fresh one, which has 0.
CRubberScore RubberSheetMidway()
{
    CRubberScore sheet;
    sheet.m_Vulnerable[NORTH_SOUTH] = true;
    sheet.m_PartScore[EAST_WEST] = 40;
    sheet.m_RubberPoints[NORTH_SOUTH] = 220;
    sheet.m_TotalPoints[EAST_WEST] = 1200;
    sheet.m_RubbersPlayed = 2;
    sheet.m_GameIndex = 1;
    sheet.m_DealNumber = 5;
    return sheet;
}

// Holds two kinds of contents: totals of three finished boards with 12 imps, and a board in
// progress that has scored 620 at its first table. Zeroing keeps the second kind, and a new deal
// keeps the first.
CDuplicateScore DuplicateSheetMidway()
{
    CDuplicateScore sheet;
    sheet.m_RawScore[0] = 620;
    sheet.m_TeamImps[0] = 12;
    sheet.m_LastImps = 12;
    sheet.m_BoardsScored = 3;
    sheet.m_FirstTableScored = true;
    return sheet;
}

} // namespace

TEST(ScoreSheets, ZeroingClearsTheScoreOfTheScoringMethod)
{
    CTableDriver rubber = TableScoring(1);
    rubber.m_command.m_rubberScore = RubberSheetMidway();
    ASSERT_EQ(rubber.mStatus(CV_SET_SCORE), TS_NO_ERROR);
    ASSERT_EQ(rubber.mDeal(), TS_NO_ERROR);
    // The vulnerability comes from the installed sheet, which shows that it was in use before it
    // is zeroed.
    EXPECT_TRUE(rubber->m_vulnerable[NORTH_SOUTH]);
    EXPECT_EQ(rubber.mStatus(CV_ZERO_SCORE), TS_NO_ERROR);
    EXPECT_EQ(rubber->m_rubberScore.m_RubbersPlayed, 0);
    EXPECT_EQ(rubber->m_rubberScore.m_TotalPoints[EAST_WEST], 0);
    EXPECT_FALSE(rubber->m_rubberScore.m_Vulnerable[NORTH_SOUTH]);
    // Zeroing also reaches the deal in progress, which took its vulnerability from the sheet. The
    // deal itself goes on, still at the start of its auction.
    EXPECT_FALSE(rubber->m_vulnerable[NORTH_SOUTH]);
    EXPECT_EQ(rubber->m_state, START_OF_AUCTION);

    CTableDriver duplicate = TableScoring(2);
    duplicate.m_command.m_duplicateScore = DuplicateSheetMidway();
    ASSERT_EQ(duplicate.mStatus(CV_SET_SCORE), TS_NO_ERROR);
    EXPECT_EQ(duplicate.mStatus(CV_ZERO_SCORE), TS_NO_ERROR);
    const CDuplicateScore zeroed = duplicate->mGetDuplicateScore();
    EXPECT_EQ(zeroed.m_TeamImps[0], 0);
    EXPECT_EQ(zeroed.m_LastImps, 0);
    EXPECT_EQ(zeroed.m_BoardsScored, 0);
    // The board in progress stays.
    EXPECT_TRUE(zeroed.m_FirstTableScored);
    EXPECT_EQ(zeroed.m_RawScore[0], 620);

    CTableDriver raw = TableScoring(4);
    // The raw score is a plain number on the table, so it is written directly instead of scoring a
    // deal first.
    raw->m_rawScore = 450;
    EXPECT_EQ(raw.mStatus(CV_ZERO_SCORE), TS_NO_ERROR);
    EXPECT_EQ(raw->m_rawScore, 0);
}

TEST(ScoreSheets, AScoreIsInstalledOnlyForItsMethodAndBetweenDeals)
{
    CTableDriver none = TableScoring(0);
    EXPECT_EQ(none.mStatus(CV_SET_SCORE), NO_SCORE_FOR_SCORING_METHOD);

    CTableDriver duplicate = TableScoring(2);
    duplicate.m_command.m_duplicateScore = DuplicateSheetMidway();
    // The command carries both sheets, but only the one for the table's method may be taken. The
    // rubber sheet on the table must keep its deal number 0 and not get the 5.
    duplicate.m_command.m_rubberScore = RubberSheetMidway();
    ASSERT_EQ(duplicate.mStatus(CV_SET_SCORE), TS_NO_ERROR);
    EXPECT_EQ(duplicate->m_duplicateScore, DuplicateSheetMidway());
    EXPECT_EQ(duplicate->m_rubberScore.m_DealNumber, 0);
    ASSERT_EQ(duplicate.mDeal(), TS_NO_ERROR);
    // With a deal on the table a new sheet is refused, since the deal has already been set up from
    // the old one.
    EXPECT_EQ(duplicate.mStatus(CV_SET_SCORE), NOT_TIME_TO_SET_SCORE);
}

TEST(ScoreSheets, TheRubberSheetGivesEachDealItsVulnerabilityAndPartScores)
{
    for (bool byNumber : {false, true}) {
        CTableDriver table = TableScoring(1);
        table.m_command.m_rubberScore = RubberSheetMidway();
        ASSERT_EQ(table.mStatus(CV_SET_SCORE), TS_NO_ERROR);
        // The command's vulnerability and the board's do not count.
        table.m_command.m_vulnerableEW = true;
        // Board 3 would make East-West vulnerable and so would the command. If either counted, the
        // check below that East-West are not vulnerable would fail.
        ASSERT_EQ(byNumber ? table.mDealNumber(3) : table.mDeal(), TS_NO_ERROR);
        EXPECT_TRUE(table->m_vulnerable[NORTH_SOUTH]) << byNumber;
        EXPECT_FALSE(table->m_vulnerable[EAST_WEST]) << byNumber;
        // The part score is copied from the sheet to the deal, where the auction and the scoring
        // can start from it.
        EXPECT_EQ(table->m_partScores[EAST_WEST], 40) << byNumber;
        EXPECT_EQ(table->m_partScores[NORTH_SOUTH], 0) << byNumber;
    }
}

TEST(ScoreSheets, ADuplicateBoardIsKeptForItsReplayAndDroppedByTheNextDeal)
{
    // A scored first table: the end of the deal keeps it for the replay.
    CTableDriver table = TableScoring(2, 1);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // Old-style deal 1 has North as dealer, so North opens 1NT and South raises. North named
    // notrump first and becomes declarer in 3NT.
    ASSERT_EQ(table.mForceCalls("1NT P 3NT P P P"), TS_NO_ERROR);
    // The sheet and the state are put in by hand, as if the deal had been played and scored at the
    // first table. The marked first table is what makes CV_INITIALIZE_DEAL propose the replay.
    table->m_duplicateScore = DuplicateSheetMidway();
    table->m_state = END_OF_DEAL;
    EXPECT_EQ(table.mRun(CV_INITIALIZE_DEAL), std::make_pair(int(CV_DUPLICATE_REPLAY), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, READY_FOR_DUPLICATE_REPLAY);
    EXPECT_TRUE(table->m_replayPending);
    // The first table's contract is recorded before the table is made ready for the same cards
    // again.
    EXPECT_EQ(table->m_firstTableRecord.m_contractBid, BID(3, NOTRUMP));
    EXPECT_EQ(table->m_firstTableRecord.m_declarer, NORTH);
    EXPECT_EQ(table->m_dealer, NORTH);

    // Skipping at the end of a first table whose replay is due does not pass
    // over the source's next deal.
    table->m_state = END_OF_DEAL;
    EXPECT_EQ(table.mStatus(CV_SKIP_TO_NEXT_DEAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, READY_FOR_ANY_DEAL);
    ASSERT_EQ(table.mStatus(CV_NEXT_DEAL_NORMAL), TS_NO_ERROR);
    // The skip gave up the replay of deal 1 and nothing else. Had it also used up a number, this
    // would be 3.
    EXPECT_EQ(table->m_oldDealNumber, 2);
    // The new deal drops the skipped board; the totals stay.
    EXPECT_FALSE(table->m_duplicateScore.m_FirstTableScored);
    EXPECT_EQ(table->m_duplicateScore.m_RawScore[0], 0);
    EXPECT_EQ(table->m_duplicateScore.m_TeamImps[0], 12);
    EXPECT_EQ(table->m_duplicateScore.m_BoardsScored, 3);
}

TEST(ScoreSheets, TheRawScoreOfEachDealIsNorthSouths)
{
    // The claimer is the side whose tricks are given, which need not be the declarer's. The score
    // is seen from North-South, so a contract made by East-West is negative.
    struct Case {
        TPlayer declarer;
        std::string_view bid;
        int doubling;
        TPartnership claimer;
        int tricks;
        int score;
    };
    // Nobody is vulnerable. 4S made is 4 * 30 + 300 = 420, and one down costs 50. 3NT doubled is
    // 100 * 2 + 300 + 50 = 550. In the last case North-South claim no tricks, so West takes all 13
    // in 6C: 7 * 20 + 300 + 500 = 940 against North-South.
    const Case cases[] = {
        {SOUTH, "4S", 0, NORTH_SOUTH, 10, 420},
        {SOUTH, "4S", 0, NORTH_SOUTH, 9, -50},
        {EAST, "4H", 0, EAST_WEST, 9, 50},
        {NORTH, "3NT", 1, NORTH_SOUTH, 9, 550},
        {WEST, "6C", 0, NORTH_SOUTH, 0, -940},
    };
    for (int method : {3, 4}) {
        for (const Case& c : cases) {
            CTableDriver table = TableScoring(method);
            ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
            ASSERT_EQ(table.mSpecifyContract(c.declarer, c.bid, c.doubling), TS_NO_ERROR);
            ASSERT_EQ(table.mClaim(c.claimer, c.tricks), TS_NO_ERROR);
            // mScoreDeal is called directly here, and must both return the score and store it on
            // the table.
            EXPECT_EQ(table->mScoreDeal(), c.score) << c.bid;
            EXPECT_EQ(table->m_rawScore, c.score) << c.bid;
        }
    }

    // A deal passed out scores nothing; scoring ends the deal.
    CTableDriver passed = TableScoring(3);
    ASSERT_EQ(passed.mDeal(), TS_NO_ERROR);
    ASSERT_EQ(passed.mForceCalls("P P P P"), TS_NO_ERROR);
    // The old 450 makes sure that a passed-out deal writes a 0 and does not just leave the score
    // alone.
    passed->m_rawScore = 450;
    EXPECT_EQ(passed.mRun(CV_SCORE_THIS_DEAL), std::make_pair(int(CV_INITIALIZE_DEAL), int(TS_NO_ERROR)));
    EXPECT_EQ(passed->m_state, END_OF_DEAL);
    EXPECT_EQ(passed->m_rawScore, 0);
}

TEST(ScoreSheets, ARubberDealGivesTheNextItsPartScoreAndVulnerability)
{
    CTableDriver table = TableScoring(1);
    // 2S made: a part score of 60 for North-South.
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    ASSERT_EQ(table.mSpecifyContract(SOUTH, "2S"), TS_NO_ERROR);
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 8), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
    EXPECT_EQ(table->m_rubberScore.m_PartScore[NORTH_SOUTH], 60);
    // The deal has to be closed before another can be given, and with this table's source the next
    // one is a specified deal.
    ASSERT_EQ(table.mRun(CV_INITIALIZE_DEAL), std::make_pair(int(CV_NEXT_DEAL_SPECIFIED), int(TS_NO_ERROR)));
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // The 60 points travel from the sheet to the new deal, and a part score alone does not make
    // the side vulnerable.
    EXPECT_EQ(table->m_partScores[NORTH_SOUTH], 60);
    EXPECT_FALSE(table->m_vulnerable[NORTH_SOUTH]);

    // Another 2S made completes the game: North-South are vulnerable.
    ASSERT_EQ(table.mSpecifyContract(NORTH, "2S"), TS_NO_ERROR);
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 8), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_INITIALIZE_DEAL), TS_NO_ERROR);
    ASSERT_EQ(table.mDeal(), TS_NO_ERROR);
    // 60 + 60 = 120 passes the 100 needed for a game. The new deal shows both effects: North-South
    // are vulnerable, and their part score starts again from 0.
    EXPECT_TRUE(table->m_vulnerable[NORTH_SOUTH]);
    EXPECT_FALSE(table->m_vulnerable[EAST_WEST]);
    EXPECT_EQ(table->m_partScores[NORTH_SOUTH], 0);
    EXPECT_EQ(table->m_rubberScore.m_DealNumber, 2);
}

TEST(ScoreSheets, AFourDealBoardIsScoredWithTheBoardsVulnerability)
{
    // Each board as the main frame deals it: dealt, then told its board
    // number with its vulnerability and the part scores carried. The
    // rubber sheet's own vulnerability (none) plays no part.
    CTableDriver table = TableScoring(1);
    // Board 1 has nobody vulnerable, 2 East-West, 3 North-South and 4 both. The part scores are
    // read back from the table and sent again, because the command states them along with the
    // board.
    const auto board = [&table](int number) {
        table.m_command.m_vulnerableNS = number == 3 || number == 4;
        table.m_command.m_vulnerableEW = number == 2 || number == 4;
        table.m_command.m_partScoreNS = table->m_partScores[NORTH_SOUTH];
        table.m_command.m_partScoreEW = table->m_partScores[EAST_WEST];
        table.m_command.m_fourDealBoard = number;
        return table.mStatus(CV_FORCE_ON_VUL_SCORE_METHOD);
    };
    // Plays a whole deal in short form, from contract to closed deal. North and South are even
    // seats and East and West odd, so declarer % 2 is his side and the tricks claimed are his.
    const auto play = [&table](TPlayer declarer, const char* contract, int tricks) {
        ASSERT_EQ(table.mSpecifyContract(declarer, contract), TS_NO_ERROR);
        ASSERT_EQ(table.mClaim(static_cast<TPartnership>(declarer % 2), tricks), TS_NO_ERROR);
        ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
        ASSERT_EQ(table.mStatus(CV_INITIALIZE_DEAL), TS_NO_ERROR);
    };
    // Board 2, East-West vulnerable: 3NT by West one down gives North-South
    // 100, not the 50 of a side the sheet has not made vulnerable.
    ASSERT_EQ(table.mDeal(kSampleDeal, EAST), TS_NO_ERROR);
    ASSERT_EQ(board(2), TS_NO_ERROR);
    play(WEST, "3N", 8);
    EXPECT_EQ(table->m_rubberScore.m_RubberPoints[NORTH_SOUTH], 100);
    // Board 4, both vulnerable: 3NT by North making 11 earns the game's 500.
    ASSERT_EQ(table.mDeal(kSampleDeal, WEST), TS_NO_ERROR);
    // A new deal forgets the board number, so the board has to be told after dealing and again for
    // each deal.
    EXPECT_EQ(table->m_fourDealBoard, 0); // until the board is told
    ASSERT_EQ(board(4), TS_NO_ERROR);
    play(NORTH, "3N", 11);
    // The sum is the 100 from board 2, then 40 + 30 + 30 for the tricks bid, 30 for each of two
    // overtricks and 500 for a game made vulnerable.
    EXPECT_EQ(table->m_rubberScore.m_RubberPoints[NORTH_SOUTH], 100 + 100 + 60 + 500);
    EXPECT_FALSE(table->m_rubberScore.m_RubberOver);

    // An ordinary rubber deal on the same table keeps the rubber's ways.
    CTableDriver rubber = TableScoring(1);
    ASSERT_EQ(rubber.mDeal(), TS_NO_ERROR);
    ASSERT_EQ(rubber.mSpecifyContract(WEST, "3N"), TS_NO_ERROR);
    ASSERT_EQ(rubber.mClaim(EAST_WEST, 8), TS_NO_ERROR);
    ASSERT_EQ(rubber.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
    // No board was told to this table, so West goes down not vulnerable and it costs 50 instead of
    // 100.
    EXPECT_EQ(rubber->m_rubberScore.m_RubberPoints[NORTH_SOUTH], 50);
}

TEST(ScoreSheets, ADuplicateBoardIsPlayedAtTwoTablesAndScoredInImps)
{
    CTableDriver table = TableScoring(2);
    ASSERT_EQ(table.mDeal(kBiddableDeal), TS_NO_ERROR);
    ASSERT_EQ(table.mSpecifyContract(SOUTH, "4S"), TS_NO_ERROR);
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 10), TS_NO_ERROR);
    ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
    EXPECT_TRUE(table->m_duplicateScore.m_FirstTableScored);
    EXPECT_EQ(table->m_duplicateScore.m_RawScore[0], 420);
    // The board counts as scored only when both tables have played it, so after the first it is
    // still 0.
    EXPECT_EQ(table->m_duplicateScore.m_BoardsScored, 0);

    EXPECT_EQ(table.mRun(CV_INITIALIZE_DEAL), std::make_pair(int(CV_DUPLICATE_REPLAY), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, READY_FOR_DUPLICATE_REPLAY);
    ASSERT_EQ(table.mStatus(CV_DUPLICATE_REPLAY), TS_NO_ERROR);
    // The replay brings back the same cards without their being given again.
    EXPECT_EQ(table->m_currentDeal, DealFromPbn(kBiddableDeal));
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        EXPECT_FALSE(table->m_humanNow[seat]);

    // The second table: the computer bids and plays every seat.
    for (int step = 0; step < MAX_CALLS + 52 && table->m_nextVerb == CV_STEP_FORWARD; ++step)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    // Each step is one call or one card, so the bound of the loop is enough for a full auction and
    // 52 cards. This check tells a finished deal from a loop that merely reached its bound.
    ASSERT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);
    const bool passedOut = table->m_contractBid == 0;
    // North is a stand-by value for a passed-out deal, which has no declarer. It is never scored,
    // because the score is then 0.
    const TPlayer declarer = passedOut ? NORTH : table->m_declarer;
    // The computer chooses the contract, so the expected score is worked out from what the table
    // reached. The two last arguments say that neither side is vulnerable, as at the first table,
    // where 4S scored 420.
    const int second =
        passedOut ? 0
                  : CRawScore::mComputeRawScore(declarer, BID_LEVEL(table->m_contractBid), table->m_trump,
                                                table->mTricksWon(declarer % 2), table->m_doubled, false, false);
    ASSERT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR);
    const CDuplicateScore& sheet = table->m_duplicateScore;
    EXPECT_EQ(sheet.m_RawScore[1], second);
    // The imps come from the first table's score minus the second's. If the second table also
    // scored 420, the difference would be 0.
    EXPECT_EQ(sheet.m_LastImps, CRawScore::mImps(420 - second));
    // The sheet started empty and one board gives imps to one team at most, so the two totals add
    // up to the size of the swing whichever team won it.
    EXPECT_EQ(sheet.m_TeamImps[0] + sheet.m_TeamImps[1], std::abs(sheet.m_LastImps));
    EXPECT_EQ(sheet.m_BoardsScored, 1);
    // The mark is taken off after the second score. With it still set, CV_INITIALIZE_DEAL would
    // propose another replay instead of a new deal.
    EXPECT_FALSE(sheet.m_FirstTableScored);

    // The board is complete: on to the next deal.
    EXPECT_EQ(table.mRun(CV_INITIALIZE_DEAL), std::make_pair(int(CV_NEXT_DEAL_SPECIFIED), int(TS_NO_ERROR)));
    EXPECT_EQ(table->m_state, READY_FOR_SPECIFIED_DEAL);
}
