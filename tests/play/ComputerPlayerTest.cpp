#include "play/ComputerPlayer.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"
#include "tests/support/SimulationHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kDeal = "N:KQ2.A643.K52.Q83 876.KQJ5.QJ9.J92 AJT954.72.A76.AK 3.T98.T843.T7654";

using TPosition = test::CPlayBench::TSolverPosition;

// The clock never moves, so no solve runs out of time.
class ComputerPlayerSolver : public ::testing::Test {
protected:
    ComputerPlayerSolver() : m_bench(kDeal, "4S", SOUTH)
    {
        // Hearts, three rounds of trumps, then clubs and a diamond; the
        // positions at the start of tricks 4, 5 and 6 follow each other.
        m_bench.mPlay("TH AH 5H 2H  2S 6S AS 3S  4S 3D KS 7S  QS 8S 5S 4D");
        m_atTrick[4] = m_bench.mSolverPosition();
        m_bench.mPlay("3C 2C AC 4C");
        m_atTrick[5] = m_bench.mSolverPosition();
        m_bench.mPlay("KC 5C 8C 9C");
        m_atTrick[6] = m_bench.mSolverPosition();
    }

    int mSolve(CComputerPlayer& player, const TPosition& p, TStrain trump)
    {
        bool timedOut = true;
        const int tricks = player.mSolveDoubleDummy(1000, p.hands, p.played, p.seat, trump, p.tricks,
                                                    p.cardsInTrick, p.trickCards, timedOut);
        EXPECT_FALSE(timedOut);
        return tricks;
    }
    int mSolve(CComputerPlayer& player, int trick) { return mSolve(player, m_atTrick[trick], SPADES); }

    // The results a solve of the position leaves in an empty table.
    std::int64_t mResultsAlone(const TPosition& p, TStrain trump)
    {
        CDoubleDummyContext context(m_clock);
        context.mSolve(1000, p.hands, p.played, p.seat, trump, p.tricks, p.cardsInTrick, p.trickCards, 0,
                       13 - p.tricks);
        return context.mResultCount();
    }

    test::CFakeClock m_clock;
    test::CPlayBench m_bench;
    TPosition m_atTrick[7];
};

std::int64_t Results(CComputerPlayer& player) { return player.mDoubleDummy().mResultCount(); }

} // namespace

TEST(ComputerPlayer, ANewPlayerHasNoMemories)
{
    const auto player = std::make_unique<CComputerPlayer>();
    EXPECT_EQ(player->m_DefenderTrick, 12);
    EXPECT_EQ(player->m_LastSolveTricks, 13);
    EXPECT_EQ(player->m_LastSolveTrump, 5);
    EXPECT_TRUE(player->m_DoubleDummyFresh);
    EXPECT_EQ(player->m_DeclarerTrick, 0);
    EXPECT_EQ(player->m_DeclarerPosition, 0);
    EXPECT_EQ(Results(*player), 0);
}

TEST(ComputerPlayer, ResetsForgetTheMemories)
{
    const auto player = std::make_unique<CComputerPlayer>();
    const CHand partner = test::HandFromText("AK2.Q3..65432");
    player->m_DeclarerSuitPlans[HEARTS] = 3;
    player->m_DeclarerTrick = 5;
    player->m_DeclarerPosition = 2;
    player->m_DeclarerPartnerHand = partner;
    player->m_DefenderCarding[CLUBS] = 2;
    player->m_DefenderTricksWon[EAST_WEST] = 4;
    player->mResetDeclarerMemory();
    player->mResetDefenderMemory();
    EXPECT_EQ(player->m_DeclarerSuitPlans, CFixedLenVecSuit4<int>());
    EXPECT_EQ(player->m_DeclarerTrick, 0);
    EXPECT_EQ(player->m_DeclarerPosition, 0);
    EXPECT_EQ(player->m_DeclarerPartnerHand, partner); // not part of the reset
    EXPECT_EQ(player->m_DefenderCarding, CFixedLenVecSuit4<int>());
    EXPECT_EQ(player->m_DefenderTricksWon, CFixedLenVecPartnership2<int>());
}

TEST_F(ComputerPlayerSolver, TheFirstSolveUsesTheEmptyTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 5);
    EXPECT_FALSE(player.m_DoubleDummyFresh);
    EXPECT_EQ(player.m_LastSolveTricks, 5);
    EXPECT_EQ(player.m_LastSolveTrump, SPADES);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[5], SPADES));
    // Going on through the deal keeps what was stored.
    const std::int64_t before = Results(player);
    mSolve(player, 6);
    EXPECT_GT(Results(player), before);
    EXPECT_EQ(player.m_LastSolveTricks, 6);
}

TEST_F(ComputerPlayerSolver, AnEarlierTrickClearsTheTableUnlessPrepared)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 6);
    // Prepared for the position of the last solve, the table is vouched
    // for: one solve at an earlier trick keeps it.
    player.mPrepareDoubleDummy(6, SPADES);
    EXPECT_TRUE(player.m_DoubleDummyFresh);
    const std::int64_t before = Results(player);
    mSolve(player, 5);
    EXPECT_GE(Results(player), before);
    EXPECT_GT(Results(player), mResultsAlone(m_atTrick[5], SPADES));
    // A second one, earlier still, starts from an empty table.
    mSolve(player, 4);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[4], SPADES));
}

TEST_F(ComputerPlayerSolver, PreparingForAnEarlierTrickClearsTheTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 6);
    player.mPrepareDoubleDummy(4, SPADES);
    EXPECT_EQ(Results(player), 0);
    EXPECT_TRUE(player.m_DoubleDummyFresh);
    EXPECT_EQ(player.m_LastSolveTricks, 6); // the keys stay
}

TEST_F(ComputerPlayerSolver, AnotherStrainAlwaysClearsTheTable)
{
    CComputerPlayer player(m_clock);
    mSolve(player, 5);
    mSolve(player, m_atTrick[6], HEARTS);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[6], HEARTS));
    EXPECT_EQ(player.m_LastSolveTrump, HEARTS);
    // Even right after a prepare that vouched for the table.
    player.mPrepareDoubleDummy(6, HEARTS);
    mSolve(player, m_atTrick[6], NOTRUMP);
    EXPECT_EQ(Results(player), mResultsAlone(m_atTrick[6], NOTRUMP));
}

TEST(ComputerPlayer, WithTheLeadOnTheTableTheCountIsOfTheWholeDeal)
{
    // North-South hold every top card: after a small spade lead the
    // declaring side takes all 13 tricks, the current one included.
    test::CPlayBench bench("N:AKQJ.AKQ.AKQ.AKQ - T98.JT98.JT98.JT 765432.765.765.9", "7NT", SOUTH);
    bench.mPlay("7S");
    const TPosition p = bench.mSolverPosition();
    ASSERT_EQ(p.seat, NORTH);
    test::CFakeClock clock;
    CComputerPlayer player(clock);
    bool timedOut = true;
    EXPECT_EQ(player.mSolveDoubleDummy(1000, p.hands, p.played, p.seat, NOTRUMP, 0, 1, p.trickCards, timedOut), 13);
    EXPECT_FALSE(timedOut);
}


namespace {

// The defender memory a request leaves.
struct TDefenderMemory {
    int trick;
    CHand hand;
    CHand dummyHand;
    CHand handAfterCard;
    CFixedLenVecSuit4<int> carding;
    CFixedLenVecPartnership2<int> tricksWon;
    bool operator==(const TDefenderMemory&) const = default;
};

TDefenderMemory DefenderMemory(const CComputerPlayer& p)
{
    return {p.m_DefenderTrick, p.m_DefenderHand, p.m_DefenderDummyHand, p.m_DefenderHandAfterCard,
            p.m_DefenderCarding, p.m_DefenderTricksWon};
}

// 2S by South; the first three tricks.
constexpr const char* kOtherDeal = "N:9632.85.T6.AKQ96 AKQ.AKQ74.AKQ.85 J85.632.982.7432 T74.JT9.J7543.JT";

} // namespace

TEST(ComputerPlayerRequests, ADefenderStartsFromTheDealAfterConstructionInANewDealAndOnASecondRequest)
{
    const auto player = std::make_unique<CComputerPlayer>();
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH AH");
    CPlaySituation east = bench.mPlaySituation();
    const TCard first = player->mChoosePlay(east);
    EXPECT_EQ(player->m_DefenderTrick, 0);
    EXPECT_EQ(player->m_DefenderHand, bench.m_dealt.mHand(EAST));
    EXPECT_EQ(player->m_DefenderDummyHand, bench.m_dealt.mHand(NORTH));
    const TDefenderMemory afterFirst = DefenderMemory(*player);
    // Asked again in the same trick: the same card from the same memory.
    CPlaySituation again = bench.mPlaySituation();
    EXPECT_EQ(player->mChoosePlay(again), first);
    EXPECT_EQ(DefenderMemory(*player), afterFirst);

    // A new deal, at its third trick: the memory of the old deal is not
    // carried into it.
    test::CPlayBench other(kOtherDeal, "2S", SOUTH);
    other.mPlay("TH 8H 7H 6H  9H 5H 4H 2H  JC 9C");
    CPlaySituation otherEast = other.mPlaySituation();
    const auto fresh = std::make_unique<CComputerPlayer>();
    CPlaySituation freshEast = other.mPlaySituation();
    EXPECT_EQ(player->mChoosePlay(otherEast), fresh->mChoosePlay(freshEast));
    EXPECT_EQ(DefenderMemory(*player), DefenderMemory(*fresh));
    EXPECT_EQ(player->m_DefenderTrick, 2);
}

TEST(ComputerPlayerRequests, TheDeclarerMemoryLivesFromALeadToPartnersThirdHandCard)
{
    const auto player = std::make_unique<CComputerPlayer>();
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH AH 5H 2H  2S 6S AS 3S");
    CPlaySituation lead = bench.mPlaySituation();
    player->mChoosePlay(lead);
    EXPECT_EQ(player->m_DeclarerTrick, 2);
    EXPECT_EQ(player->m_DeclarerPosition, 2);
    EXPECT_EQ(player->m_DeclarerPartnerHand, bench.m_current.mHand(NORTH));
    // Dummy third in the same trick: the memory holds.
    bench.mPlay("6D TD");
    CPlaySituation third = bench.mPlaySituation();
    player->mChoosePlay(third);
    EXPECT_EQ(player->m_DeclarerTrick, 2);
    EXPECT_EQ(player->m_DeclarerPosition, 2);
    // West wins and leads: dummy second in the next trick finds it gone.
    bench.mPlay("2D 9D  8H");
    CPlaySituation second = bench.mPlaySituation();
    player->mChoosePlay(second);
    EXPECT_EQ(player->m_DeclarerTrick, 0);
    EXPECT_EQ(player->m_DeclarerPosition, 0);
}

TEST(ComputerPlayerRequests, TheRefinementThinksOnlyWithTimeBeforeTheLastTrickAndWithoutDoubleDummyPlay)
{
    // The refinement reads the player's clock; the rule plays do not. The
    // clock jumps so far a reading that the first solve runs out of time.
    struct Case { const char* name; int level; bool doubleDummy; bool lastTrick; bool thinks; };
    const Case cases[] = {
        {"thinking time", 1, false, false, true},
        {"no thinking time", 0, false, false, false},
        {"double-dummy play", 1, true, false, false},
        {"the last trick", 1, false, true, false},
    };
    for (const Case& c : cases) {
        test::CFakeClock clock(0, 1000000);
        const auto player = std::make_unique<CComputerPlayer>(clock);
        test::CPlayBench bench(kOtherDeal, "2S", SOUTH);
        CPairProfile& ns = bench.mProfile(NORTH_SOUTH);
        for (int t = 0; t < CLevelSettings::kPlayLevelTricks; ++t)
            ns.m_levels.m_playLevels[t] = c.level;
        ns.m_doubleDummyCardplay = c.doubleDummy;
        if (c.lastTrick)
            bench.mPlay("TH 8H 7H 6H  9H 5H 4H 2H  JC 9C 8C 7C  TC 6C 5C 4C  JD TD AD 9D  QD 8D 7D 6D  "
                        "AS JS TS 9S  KS 8S 7S 6S  QS 5S 4S 3S  KD 2D 3D 2S  AC QH 2C 4D  KC KH 3C 5D");
        else
            bench.mPlay("TH");
        CPlaySituation north = bench.mPlaySituation();
        const TCard card = player->mChoosePlay(north);
        EXPECT_TRUE(bench.mIsLegal(card)) << c.name;
        EXPECT_EQ(clock.mReads() > 0, c.thinks) << c.name;
    }
}

TEST(ComputerPlayerRequests, TheLeadSimulationRunsWithLeadThinkingTimeAndWithoutDoubleDummyPlay)
{
    struct Case { const char* name; int level; bool doubleDummy; bool random; bool simulates; };
    const Case cases[] = {
        {"thinking time", 1, false, false, true},
        {"a random lead refined", 1, false, true, true},
        {"no thinking time", 0, false, false, false},
        {"double-dummy play", 1, true, false, false},
    };
    for (const Case& c : cases) {
        // The simulation's clock runs out after its first layout.
        test::CFakeClock clock(0, 1000000);
        test::CSimulationClockScope scope(clock);
        const auto player = std::make_unique<CComputerPlayer>(clock);
        test::CPlayBench bench(kDeal, "4S", SOUTH);
        CPairProfile& ew = bench.mProfile(EAST_WEST);
        ew.m_levels.m_openingLeadLevel = c.level;
        ew.m_doubleDummyCardplay = c.doubleDummy;
        ew.m_randomCalls = c.random;
        COpeningLeadSituation rule = bench.mOpeningLeadSituation();
        const TCard ruleLead = rule.mChooseLead();
        TLeadTables& tables = CSimulation::mTables().m_lead;
        tables.m_layouts = -1;
        COpeningLeadSituation situation = bench.mOpeningLeadSituation();
        const TCard lead = player->mChooseOpeningLead(situation);
        EXPECT_TRUE(bench.mIsLegal(lead)) << c.name;
        if (!c.simulates) {
            EXPECT_EQ(tables.m_layouts, -1) << c.name;
            EXPECT_EQ(lead, ruleLead) << c.name;
            continue;
        }
        EXPECT_EQ(tables.m_layouts, 1) << c.name;
        const auto end = tables.m_candidates.begin() + tables.m_candidateCount;
        EXPECT_NE(std::find(tables.m_candidates.begin(), end, lead), end) << c.name;
    }
}
