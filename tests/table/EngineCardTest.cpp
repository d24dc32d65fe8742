// The engine's card at the table: the computer player's choice, the
// double-dummy solver's card where the profile asks for it, the fallback
// card when the engine fails, and the two fixed cards.

#include "table/TableSupervisor.h"

#include "play/OpeningLeadSituation.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulationHooks.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace test;

namespace {

// East leads against North's contract from A T 6 of spades, 9 8 3 2 of
// hearts, 9 5 of diamonds and A T 8 6 of clubs.
constexpr std::string_view kAceTenDeal =
    "N:KQJ.AKQ.AKQJT.KQ AT6.9832.95.AT86 98.JT7.8764.J975 75432.654.32.432";
// The same with East's two of hearts and West's four exchanged.
constexpr std::string_view kAceTenDealOneCardAway =
    "N:KQJ.AKQ.AKQJT.KQ AT6.9843.95.AT86 98.JT7.8764.J975 75432.652.32.432";
// South, second to play after East's lead, holds K 7 5 4 of clubs, A Q 6 4
// of diamonds, Q 7 6 of hearts and 9 8 of spades.
constexpr std::string_view kKingDeal =
    "N:JT76.T985.987.A8 AKQ.AKJ.KJT.QJT9 98.Q76.AQ64.K754 5432.432.532.632";
// The same with South's six of hearts and North's five exchanged.
constexpr std::string_view kKingDealOneCardAway =
    "N:JT76.T986.987.A8 AKQ.AKJ.KJT.QJT9 98.Q75.AQ64.K754 5432.432.532.632";
// The same with East's queen of clubs and North's ace exchanged.
constexpr std::string_view kKingDealAceLed =
    "N:JT76.T985.987.Q8 AKQ.AKJ.KJT.AJT9 98.Q76.AQ64.K754 5432.432.532.632";

// The engine's card for the seat to act, computed afresh.
TCard EngineCard(CTableDriver& table)
{
    table->m_enginePlayKnown = false;
    EXPECT_EQ(table.mStatus(CV_HINT_PLAY), TS_NO_ERROR);
    return table->m_enginePlay;
}

// The opening leader's partnership leads a random card: from the same
// start of its generator always the third card counted from the clubs up.
TCard RandomLead(CTableDriver& table)
{
    table->m_pairProfiles[table->m_seatToAct % 2].m_randomCalls = true;
    COpeningLeadSituation::mRestartLeadSeedForTests();
    return EngineCard(table);
}

void PlayDoubleDummy(CTableDriver& table, TPartnership side, int level)
{
    table->m_pairProfiles[side].m_doubleDummyCardplay = true;
    table->m_pairProfiles[side].m_levels.m_openingLeadLevel = level;
}

// The solver's opening lead and tricks for the table's deal and contract,
// from a solver of its own.
TDoubleDummyResult SolvedLead(CTableDriver& table)
{
    TSolverHands hands;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        hands[seat] = table->m_currentDeal.mHand(seat);
    CDoubleDummyContext solver;
    return solver.mSolve(60000, hands, TPlayedCards{}, table->m_seatToAct, table->m_trump, 0, 0, TTrickCards(), 0,
                         13);
}

// A clock that jumps five seconds once the solve has started.
class CJumpingClock final : public CClock {
public:
    std::int64_t mNowMs() const override { return m_reads++ == 0 ? 0 : 5000; }

private:
    mutable int m_reads = 0;
};

} // namespace

TEST(EngineCard, AnIllegalEngineCardIsRefusedAndStaysTheEngines)
{
    CTableDriver table = TableWithContract(kAceTenDeal, NORTH, "3NT");
    table->m_enginePlayKnown = true;
    table->m_enginePlay = CardFromText("AS");
    table->m_enginePlay.suit = HEARTS; // the ace of hearts, which East does not hold
    EXPECT_EQ(table.mStatus(CV_STEP_FORWARD), INTERNAL_ERROR_INVALID_COMPUTER_PLAY);
    EXPECT_EQ(table.mStatus(CV_AUTOMATIC_NEXT), INTERNAL_ERROR_INVALID_COMPUTER_PLAY);
    EXPECT_EQ(table->m_state, START_OF_CARDPLAY);
    EXPECT_TRUE(table->m_enginePlayKnown);
    EXPECT_EQ(table->m_enginePlay, CardFromText("AH"));
}

TEST(EngineCard, TheFallbackCardFollowsSuitWithTheLowestCard)
{
    // 3NT by North: East leads; without a card led his fallback is his
    // lowest club, the first suit he holds.
    CTableDriver table = TableWithContract(kAceTenDeal, NORTH, "3NT");
    EXPECT_EQ(table->mFallbackCard(), CardFromText("6C"));
    // On a diamond South and North follow with their lowest diamonds.
    ASSERT_EQ(table.mPlay("9D"), TS_NO_ERROR);
    EXPECT_EQ(table->mFallbackCard(), CardFromText("4D"));
    ASSERT_EQ(table.mPlay("8D 2D"), TS_NO_ERROR);
    EXPECT_EQ(table->mFallbackCard(), CardFromText("TD"));
    // North wins and leads a spade: East follows with his lowest.
    ASSERT_EQ(table.mPlay("AD KS"), TS_NO_ERROR);
    EXPECT_EQ(table->mFallbackCard(), CardFromText("6S"));
    // East, out of diamonds, on North's diamond: his lowest club.
    ASSERT_EQ(table.mPlay("6S 8S 2S QD 5D 6D 3D JD"), TS_NO_ERROR);
    EXPECT_EQ(table->mFallbackCard(), CardFromText("6C"));
}

TEST(EngineCard, AFailingEnginePlaysTheFallbackCardWithoutTheSolver)
{
    CTableDriver table = TableWithContract(kBalancedDeal, NORTH, "5D");
    const TDoubleDummyResult solved = SolvedLead(table);
    ASSERT_NE(TCard(solved.m_Suit, solved.m_Rank), CardFromText("5C")) << "the solver would lead the fallback card";
    PlayDoubleDummy(table, EAST_WEST, 1);

    // A hand whose suit lengths were lost makes the random lead fail.
    CHand damaged = table->m_currentDeal.mHand(EAST);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        damaged.m_lengths[suit] = 0;
    table->m_currentDeal.mSetHand(EAST, damaged);
    EXPECT_EQ(RandomLead(table), CardFromText("5C"));
    EXPECT_FALSE(table->m_playFailure.empty());
    EXPECT_TRUE(table->mIsLegalPlay(table->m_enginePlay));
}

TEST(EngineCard, TheSolversCardReplacesTheEnginesWhenTheProfilePlaysDoubleDummy)
{
    CTableDriver table = TableWithContract(kBalancedDeal, SOUTH, "3NT");
    const TCard random = RandomLead(table);
    ASSERT_EQ(random, CardFromText("TC"));
    EXPECT_TRUE(table->m_playFailure.empty());
    const TDoubleDummyResult solved = SolvedLead(table);
    const TCard solversLead{solved.m_Suit, solved.m_Rank};
    ASSERT_GT(solved.m_Tricks, 0);
    ASSERT_NE(solversLead, random);

    // The flag without thinking time: the engine's card.
    PlayDoubleDummy(table, EAST_WEST, 0);
    EXPECT_EQ(RandomLead(table), random);
    // Thinking time without the flag: the engine's card is the lead
    // simulation's (on a clock that runs out after one layout), and the
    // table's solver is not asked.
    {
        CFakeClock late(0, 1000000);
        CSimulationClockScope clock(late);
        table->m_pairProfiles[EAST_WEST].m_doubleDummyCardplay = false;
        table->m_pairProfiles[EAST_WEST].m_levels.m_openingLeadLevel = 1;
        const TCard simulated = RandomLead(table);
        const TLeadTables& lead = CSimulation::mTables().m_lead;
        EXPECT_EQ(lead.m_layouts, 1);
        EXPECT_NE(std::find(lead.m_candidates.begin(), lead.m_candidates.begin() + lead.m_candidateCount, simulated),
                  lead.m_candidates.begin() + lead.m_candidateCount);
        EXPECT_NE(table->m_solverTrump, NOTRUMP);
        table->m_pairProfiles[EAST_WEST].m_levels.m_openingLeadLevel = 0;
    }
    // The other side's flag does not count.
    PlayDoubleDummy(table, NORTH_SOUTH, 1);
    EXPECT_EQ(RandomLead(table), random);

    PlayDoubleDummy(table, EAST_WEST, 1);
    EXPECT_EQ(RandomLead(table), solversLead);
    EXPECT_EQ(table->m_solverTrump, NOTRUMP);
}

TEST(EngineCard, TheSolverHasThreeSecondsALevelAndIsIgnoredAfterATimeOut)
{
    CTableDriver table = TableWithContract(kBalancedDeal, SOUTH, "3NT");
    const TCard random = RandomLead(table);
    const TDoubleDummyResult solved = SolvedLead(table);
    ASSERT_NE(TCard(solved.m_Suit, solved.m_Rank), random);

    // Five seconds pass during the solve: too long for level 1 (3 seconds),
    // not for level 2 (6 seconds).
    for (int level : {1, 2}) {
        CJumpingClock clock;
        table->mSetClock(clock);
        PlayDoubleDummy(table, EAST_WEST, level);
        const TCard lead = RandomLead(table);
        if (level == 1)
            EXPECT_EQ(lead, random);
        else
            EXPECT_EQ(lead, TCard(solved.m_Suit, solved.m_Rank));
        table->mSetClock(CClock::mSteady());
    }
}

TEST(EngineCard, TheSolversCardIsIgnoredWhenItFindsNoTrick)
{
    // 7S by North on the deal where every seat holds one suit: East and
    // West take nothing.
    CTableDriver table = TableWithContract(kSampleDeal, NORTH, "7S");
    const TCard random = RandomLead(table);
    ASSERT_EQ(SolvedLead(table).m_Tricks, 0);
    PlayDoubleDummy(table, EAST_WEST, 1);
    EXPECT_EQ(RandomLead(table), random);
}

TEST(EngineCard, TheFixedCardsOfTwoDiamondContracts)
{
    struct Case {
        std::string_view deal;
        std::string_view contract;
        std::string_view cardsBefore; // in playing order, before the engine's card
        std::string_view expected;
        std::string_view what;
    };
    // North declares: East leads, South plays second.
    const Case cases[] = {
        // East's random lead, the ten of clubs, becomes the six.
        {kAceTenDeal, "5D", "", "6C", "a club led from A T 8 6"},
        {kAceTenDealOneCardAway, "5D", "", "TC", "one card away"},
        {kAceTenDeal, "5H", "", "TC", "not diamonds"},
        // South's low club on East's queen becomes the king.
        {kKingDeal, "5D", "QC", "KC", "second hand on a club"},
        {kKingDealOneCardAway, "5D", "QC", "4C", "one card away"},
        {kKingDealAceLed, "5D", "AC", "4C", "on an ace"},
        {kKingDeal, "5S", "QC", "4C", "not diamonds"},
    };
    for (const Case& c : cases) {
        CTableDriver table = TableWithContract(c.deal, NORTH, c.contract);
        ASSERT_EQ(table.mPlay(c.cardsBefore), TS_NO_ERROR) << c.what;
        const TCard card = c.cardsBefore.empty() ? RandomLead(table) : EngineCard(table);
        EXPECT_EQ(card, CardFromText(c.expected)) << c.deal << " " << c.contract << ": " << c.what;
    }
}
