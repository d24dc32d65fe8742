// Whole deals at a table where the computer plays every seat, driven only
// by the verb the table asks for next: the auction, the play of every card
// and the score.

#include "table/TableSupervisor.h"

#include "analysis/RawScore.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RandomPlay.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace test;

namespace {

// Runs the verb the table asks for until it asks for something else than
// the computer's next call or card; every step must be accepted.
void FollowTheTable(CTableDriver& table, const std::string& what)
{
    for (int step = 0; step < MAX_CALLS + 52 && table->m_nextVerb == CV_STEP_FORWARD; ++step) {
        const auto [next, status] = table.mRun(CV_STEP_FORWARD);
        ASSERT_EQ(status, TS_NO_ERROR) << what << ", step " << step;
        ASSERT_EQ(next, table->m_nextVerb) << what;
    }
}

// The position of the card that won the trick.
int WinningPosition(const CTableSupervisor& table, int trick)
{
    int winner = 0;
    for (int p = 1; p < 4; ++p)
        if (CUt::mBeats(table.m_play(trick, p), table.m_play(trick, winner), table.m_trump))
            winner = p;
    return winner;
}

// Every card of the finished play was held by the seat that played it and
// followed suit when that seat could.
void ExpectEveryCardLegal(const CTableSupervisor& table, const std::string& what)
{
    CDeal hands = table.m_originalDeal;
    for (int trick = 0; trick < table.m_trickNumber; ++trick) {
        const TSuit led = table.m_play(trick, 0).suit;
        for (int p = 0; p < 4; ++p) {
            const TPlayer seat = (table.m_trickLeaders[trick] + p) % 4;
            const TCard card = table.m_play(trick, p);
            const bool couldFollow = hands.mHand(seat).m_holdings[led] != 0;
            EXPECT_TRUE(hands.mRemoveCard(seat, card)) << what << ", trick " << trick << " position " << p;
            EXPECT_TRUE(card.suit == led || !couldFollow) << what << ", trick " << trick << " position " << p;
        }
        EXPECT_EQ(table.m_trickLeaders[trick + 1], (table.m_trickLeaders[trick] + WinningPosition(table, trick)) % 4)
            << what << ", trick " << trick;
    }
}

// Deals the seeded deals to a table of four computer seats and follows it
// to the score: every card is the engine's own (the table never fell back
// on its plain card), legal, and 13 tricks are scored.
void PlaySeededDeals(unsigned firstSeed, int deals, int playLevel, const CClock* clock)
{
    int played = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + deals; ++seed) {
        std::mt19937 rng(seed);
        const CDeal deal = ShuffledDeal(rng);
        const std::string what = "seed " + std::to_string(seed) + " at play level " + std::to_string(playLevel);
        TTableArguments args;
        args.m_scoringMethod = 3;
        for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side)
            for (int t = 0; t < CLevelSettings::kPlayLevelTricks; ++t)
                args.m_profiles[side].m_levels.m_playLevels[t] = playLevel;
        CTableDriver table(args);
        if (clock != nullptr)
            table->mSetClock(*clock);
        ASSERT_EQ(table.mDeal(deal, seed % 4), TS_NO_ERROR) << what;
        for (int step = 0; step < MAX_CALLS + 52 && table->m_nextVerb == CV_STEP_FORWARD; ++step) {
            ASSERT_EQ(table.mStatus(CV_STEP_FORWARD), TS_NO_ERROR) << what << ", step " << step;
            ASSERT_EQ(table->m_playFailure, "") << what << ", step " << step;
        }
        ASSERT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL) << what;
        if (table->m_contractBid == 0)
            continue;
        ++played;
        EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 13) << what;
        ExpectEveryCardLegal(*table, what);
        EXPECT_EQ(table.mStatus(CV_SCORE_THIS_DEAL), TS_NO_ERROR) << what;
        EXPECT_EQ(table->m_state, END_OF_DEAL) << what;
    }
    EXPECT_GT(played, deals / 2);
}

} // namespace

TEST(WholeDeal, SeededDealsArePlayedByTheRules)
{
    PlaySeededDeals(1, 10, 0, nullptr);
}

TEST(WholeDeal, SeededDealsArePlayedByTheRulesRefinedOnAFakeClock)
{
    // Every reading moves the clock 50 ms: a refinement ends after a few
    // layouts, its solves cut short where they run long.
    test::CFakeClock clock(0, 50);
    PlaySeededDeals(101, 3, 1, &clock);
    // The players thought on the table's clock.
    EXPECT_GT(clock.mReads(), 100);
}

TEST(WholeDeal, TheComputerBidsPlaysAndScoresEveryDeal)
{
    const std::string_view deals[] = {kBiddableDeal, kSampleDeal, kBalancedDeal};
    int played = 0;
    for (std::string_view deal : deals) {
        for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
            const std::string what = std::string(deal) + " dealt by " + std::to_string(dealer);
            TTableArguments args;
            args.m_scoringMethod = 3;
            CTableDriver table(args);
            ASSERT_EQ(table.mDeal(deal, dealer), TS_NO_ERROR);
            FollowTheTable(table, what);
            ASSERT_EQ(table->m_nextVerb, CV_SCORE_THIS_DEAL) << what;
            ASSERT_EQ(table->m_state, END_OF_CARDPLAY) << what;

            const bool passedOut = table->m_contractBid == 0;
            if (!passedOut) {
                ++played;
                EXPECT_EQ(table->m_trickNumber, 13) << what;
                EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 13) << what;
                ExpectEveryCardLegal(*table, what);
            }
            const TPlayer declarer = passedOut ? NORTH : table->m_declarer;
            const int score =
                passedOut ? 0
                          : CRawScore::mComputeRawScore(declarer, BID_LEVEL(table->m_contractBid), table->m_trump,
                                                        table->mTricksWon(declarer % 2), table->m_doubled,
                                                        table->m_vulnerable[NORTH_SOUTH],
                                                        table->m_vulnerable[EAST_WEST]);
            EXPECT_EQ(table.mRun(CV_SCORE_THIS_DEAL), std::make_pair(int(CV_INITIALIZE_DEAL), int(TS_NO_ERROR)))
                << what;
            EXPECT_EQ(table->m_state, END_OF_DEAL) << what;
            EXPECT_EQ(table->m_rawScore, score) << what;
        }
    }
    EXPECT_GT(played, 0);
}

TEST(WholeDeal, APrivateTableGivenTheLeadPlaysTheDealToTheScore)
{
    CTableDriver table;
    const CDeal deal = DealFromPbn(kBiddableDeal);
    CFixedLenVecPlayer4<CHand> hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = deal.mHand(seat);
    // 4H by East: South leads.
    ASSERT_EQ(table->mSetDealContractAndPlay(hands, TContract{EAST, BID(4, HEARTS), 1}, CardFromText("AH")),
              DURING_CARDPLAY);
    EXPECT_EQ(table->m_seatToAct, WEST);
    int next = CV_STEP_FORWARD;
    for (int step = 0; step < 51 && next == CV_STEP_FORWARD; ++step)
        next = table.mRun(CV_STEP_FORWARD).first;
    EXPECT_EQ(next, CV_SCORE_THIS_DEAL);
    EXPECT_EQ(table->mTricksWon(NORTH_SOUTH) + table->mTricksWon(EAST_WEST), 13);
    EXPECT_EQ(table->mGetDeclarer(), EAST);
    EXPECT_EQ(table->mGetDoubling(), 1);
    ExpectEveryCardLegal(*table, "4HX by East");
}
