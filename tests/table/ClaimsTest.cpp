// Claims at the table: the tricks a side would take from here, the time the
// solver is given, the play-out after its time-out, and the computer
// declarer's claim of the rest. And the private tables that play a deal
// out.

#include "table/TableSupervisor.h"

#include "model/Call.h"
#include "tests/support/FakeClock.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Hearts are North's and South's only; South holds A K Q of spades
// opposite North's singleton two, the opponents' spades are below the
// queen.
constexpr std::string_view kTrumpsDeal =
    "N:2.98765432.5432. JT987..QJT.AKQJT AKQ.AKQJT.AK.432 6543..9876.98765";
// The first trick (West leads) and then three rounds of trumps, won by
// South, East and West throwing clubs.
constexpr std::string_view kTrumpsFirstTrick = "6D 2D TD AD";
constexpr std::string_view kTrumpsRounds = "AH 5C 2H TC KH 6C 3H JC QH 7C 4H QC";
// South holds all thirteen hearts.
constexpr std::string_view kAllTrumpsDeal =
    "N:AKQJ..AKQJ.AKQJT T987..T987.98765 .AKQJT98765432.. 65432..65432.432";

// The tricks of the side to act from the table's position, by a solver of
// its own.
int SolvedTricks(CTableSupervisor& table)
{
    TSolverHands hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = table.m_currentDeal.mHand(seat);
    TPlayedCards played{};
    for (int t = 0; t < table.m_trickNumber; ++t)
        for (int p = 0; p < 4; ++p)
            played[table.m_play(t, p).suit] |= table.m_play(t, p).rank;
    TTrickCards trick;
    for (int p = 0; p < table.m_cardsInTrick; ++p)
        trick[p] = table.m_play(table.m_trickNumber, p);
    CDoubleDummyContext solver;
    return solver
        .mSolve(60000, hands, played, table.m_seatToAct, table.m_trump, table.m_trickNumber, table.m_cardsInTrick,
                trick, 0, 13)
        .m_Tricks;
}

} // namespace

TEST(Claims, NoPlayNoTricks)
{
    CTableDriver table;
    ASSERT_EQ(table.mDeal(kBalancedDeal), TS_NO_ERROR);
    EXPECT_EQ(table->mComputeClaimTricks(NORTH_SOUTH), 0);
    ASSERT_EQ(table.mSpecifyContract(NORTH, "3NT"), TS_NO_ERROR);
    ASSERT_EQ(table.mClaim(NORTH_SOUTH, 9), TS_NO_ERROR);
    EXPECT_EQ(table->mComputeClaimTricks(NORTH_SOUTH), 0);
    EXPECT_EQ(table->mComputeClaimTricks(EAST_WEST), 0);
}

TEST(Claims, TheSolverCountsTheTricksOfEitherSide)
{
    // 3NT by South; after the first trick South leads a club, West follows
    // and North, with no club, is to play.
    CTableDriver table = TableWithContract(kTrumpsDeal, SOUTH, "3NT", "6D 2D TD AD 2C 5C");
    ASSERT_EQ(table->m_seatToAct, NORTH);
    const int northSouth = SolvedTricks(*table);
    ASSERT_GT(northSouth, 0);
    ASSERT_LT(northSouth, 12);
    EXPECT_EQ(table->mComputeClaimTricks(NORTH_SOUTH), northSouth);
    EXPECT_EQ(table->mComputeClaimTricks(EAST_WEST), 12 - northSouth);
    EXPECT_EQ(table->m_solverTrump, NOTRUMP);
    // Nothing is played.
    EXPECT_EQ(table->m_cardsInTrick, 2);
    EXPECT_EQ(table->m_seatToAct, NORTH);
}

TEST(Claims, TheSolverHasMoreTimeWhileEitherSideThinks)
{
    CTableDriver table = TableWithContract(kTrumpsDeal, SOUTH, "4H");
    for (int card = 0; card < 44; ++card)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    ASSERT_EQ(table->m_trickNumber, 11);
    EXPECT_EQ(table->mClaimTimeLimitMs(), 1000);
    for (TPartnership side : {NORTH_SOUTH, EAST_WEST}) {
        table->m_pairProfiles[side].m_levels.m_playLevels[11] = 1;
        EXPECT_EQ(table->mClaimTimeLimitMs(), 3000) << side;
        table->m_pairProfiles[side].m_levels.m_playLevels[11] = 0;
    }
    // Other tricks' levels do not count; at trick 12 nobody thinks.
    table->m_pairProfiles[EAST_WEST].m_levels.m_playLevels[10] = 2;
    EXPECT_EQ(table->mClaimTimeLimitMs(), 1000);
    table->m_pairProfiles[EAST_WEST].m_levels.mSetAllLevels(2);
    for (int card = 0; card < 4; ++card)
        ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    ASSERT_EQ(table->m_trickNumber, 12);
    EXPECT_EQ(table->mClaimTimeLimitMs(), 1000);
}

TEST(Claims, AfterTheSolversTimeOutTheComputerPlaysTheDealOut)
{
    CTableDriver table = TableWithContract(kBalancedDeal, NORTH, "3NT", "5C 4C AC 3C");
    // Every reading of the clock finds a thousand seconds gone.
    CFakeClock clock(0, 1000000);
    table->mSetClock(clock);
    const int claimed = table->mComputeClaimTricks(EAST_WEST);
    EXPECT_GT(clock.mReads(), 1) << "the solve did not time out";

    // The same play-out on a table of the test's own.
    CTableDriver playOut;
    playOut->mSetPlayersAndProfiles(table->m_shownHulls, table->m_pairProfiles);
    playOut->mSetKnownDealAndContract(table->m_originalDeal, TContract{NORTH, BID(3, NOTRUMP), 0});
    ASSERT_EQ(playOut.mPlay("5C 4C AC 3C"), TS_NO_ERROR);
    ASSERT_TRUE(playOut->mPlayOutByComputer());
    EXPECT_EQ(claimed, playOut->mTricksWon(EAST_WEST) - table->mTricksWon(EAST_WEST));
    EXPECT_GE(claimed, 0);
    EXPECT_LE(claimed, 12);
    // The table itself is where it was.
    EXPECT_EQ(table->m_trickNumber, 1);
    EXPECT_EQ(table->m_state, DURING_CARDPLAY);
}

TEST(Claims, ThePlayOutOfAPrivateTableIsBounded)
{
    CFixedLenVecPlayer4<CHand> hands;
    const CDeal deal = DealFromPbn(kBalancedDeal);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.mHand(seat);
    const TContract contract{NORTH, BID(3, NOTRUMP), 0};

    // The lead given, the computer plays the rest to the score.
    CTableDriver table;
    EXPECT_EQ(table->mSetDealContractAndPlay(hands, contract, CardFromText("5C")), DURING_CARDPLAY);
    EXPECT_EQ(table->mGetPlayArray(0, 0), CardFromText("5C"));
    EXPECT_TRUE(table->mPlayOutByComputer());
    EXPECT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 13);
    // A finished play has nothing left to play.
    EXPECT_TRUE(table->mPlayOutByComputer());

    // A lead the leader does not hold is not played.
    EXPECT_EQ(table->mSetDealContractAndPlay(hands, contract, CardFromText("AS")), START_OF_CARDPLAY);
    EXPECT_EQ(CardsHeld(table->m_currentDeal.mHand(EAST)), 13);

    // A refused step ends the play-out where it stands.
    table->m_enginePlayKnown = true;
    table->m_enginePlay = CardFromText("AS");
    EXPECT_FALSE(table->mPlayOutByComputer());
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    // So does a seat the computer may not play.
    table->m_enginePlayKnown = false;
    table->m_humanNow[EAST] = true;
    EXPECT_FALSE(table->mPlayOutByComputer());
    EXPECT_EQ(table->m_trickNumber + table->m_cardsInTrick, 0);
}

TEST(Claims, TheComputerDeclarerClaimsTheRestByCountingTrumpsAndTopCards)
{
    // 4H by South: after three rounds of trumps South has J T, North
    // 9 8 7 6 5, with A K Q of spades opposite the two (one sure trick) and
    // the king of diamonds opposite 5 4 3 (one): 4 + 7 + 1 + 1 = 13.
    CTableDriver table = TableWithContract(kTrumpsDeal, SOUTH, "4H", kTrumpsFirstTrick);
    EXPECT_EQ(table->mDeclarerCanClaimRest(), SOUTH);
    ASSERT_EQ(table.mPlay(kTrumpsRounds), TS_NO_ERROR);
    ASSERT_EQ(table->m_seatToAct, SOUTH);
    EXPECT_EQ(table->mDeclarerCanClaimRest(), SOUTH);
    // Not while a card is in the trick, nor for a human declarer.
    ASSERT_EQ(table.mPlay("JH"), TS_NO_ERROR);
    EXPECT_EQ(table->mDeclarerCanClaimRest(), NOBODY);
    ASSERT_EQ(table.mPlay("8C 5H KC"), TS_NO_ERROR);
    // One trump trick more: 5 + 5 + 1 + 1 = 12.
    EXPECT_EQ(table->mDeclarerCanClaimRest(), NOBODY);

    CTableDriver human = TableWithContract(kTrumpsDeal, SOUTH, "4H", kTrumpsFirstTrick);
    human->m_humanNow[SOUTH] = true;
    EXPECT_EQ(human->mDeclarerCanClaimRest(), NOBODY);

    // The opponents on lead; the opponents holding trumps; notrump.
    CTableDriver leading = TableWithContract(kTrumpsDeal, SOUTH, "4H");
    EXPECT_EQ(leading->mDeclarerCanClaimRest(), NOBODY);
    CTableDriver spades = TableWithContract(kTrumpsDeal, SOUTH, "4S", kTrumpsFirstTrick);
    EXPECT_EQ(spades->mDeclarerCanClaimRest(), NOBODY);
    CTableDriver notrump = TableWithContract(kTrumpsDeal, SOUTH, "3NT", kTrumpsFirstTrick);
    EXPECT_EQ(notrump->mDeclarerCanClaimRest(), NOBODY);

    // A declarer left with nothing but trumps, the opponents with none.
    CTableDriver allTrumps = TableWithContract(kAllTrumpsDeal, SOUTH, "4H", "2S AS 7S 2H");
    ASSERT_EQ(allTrumps->m_seatToAct, SOUTH);
    EXPECT_EQ(allTrumps->mDeclarerCanClaimRest(), SOUTH);
}

TEST(Claims, AClaimForNeitherSideIsRefusedAndChangesNothing)
{
    CTableDriver table = TableWithContract(kTrumpsDeal, SOUTH, "4H", kTrumpsFirstTrick);
    for (const int side : {-1, 2}) {
        EXPECT_EQ(table.mClaim(side, 3), ARGUMENT_BEYOND_BOUNDS_OF_ARRAY) << side;
        EXPECT_EQ(table->m_state, DURING_CARDPLAY);
        EXPECT_TRUE(table->m_playRunning);
        EXPECT_EQ(table->m_seatToAct, SOUTH);
        EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 1);
        int status = TS_NO_ERROR;
        EXPECT_EQ(table->mComputeClaimTricks(side, status), 0);
        EXPECT_EQ(status, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
    }
    // The play goes on.
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR);
    EXPECT_EQ(table.mClaim(NORTH_SOUTH, 12), TS_NO_ERROR);
    EXPECT_EQ(table->m_state, END_OF_CARDPLAY);
}

TEST(Claims, ATableThatDoesNotSeeEveryHandCannotCountTheTricks)
{
    TTableArguments args;
    args.m_playerSupervisor = true;
    args.m_localHands = Seats(false, false, true, false);
    args.m_humans = Seats(true, true, false, true);
    CTableDriver table = TableWithContract(kTrumpsDeal, SOUTH, "4H", "", args);
    ASSERT_TRUE(table->m_playRunning);
    int status = TS_NO_ERROR;
    EXPECT_EQ(table->mComputeClaimTricks(NORTH_SOUTH, status), 0);
    EXPECT_EQ(status, NOT_VALID_WITH_PLAYER_SUPERVISOR);
    EXPECT_EQ(table->mComputeClaimTricks(EAST_WEST), 0);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
}
