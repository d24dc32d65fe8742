// The declaring side's suit analysis, its plan and its object.

#include "play/DeclarerPlay.h"
#include "tests/play/DeclarerPlayFixture.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

using namespace declarer_test;

namespace {

// South plays; every seat holds a bit of everything. West leads the ten of
// hearts and North, dummy, is to play.
constexpr const char* kDeal = "N:KQ2.A643.K52.Q83 876.KQJ5.QJ9.J92 AJT954.72.A76.AK 3.T98.T843.T7654";

// North holds the top cards of three suits, South the ace and queen of
// hearts over West's king: 7S after a club to North's ace.
constexpr const char* kGrand = "N:AKQJ.2.AKQJ.AKQJ 43.76543.432.432 T987.AQ.T987.T98 652.KJT98.65.765";

// 3NT: South's ace of spades against West's long spades.
constexpr const char* kHoldUp = "N:54.5432.AKQ.5432 876.987.876.T987 A32.AK6.5432.AK6 KQJT9.QJT.JT9.QJ";

} // namespace

TEST(DeclarerAnalysis, SuitRulesOnRelativeHoldings)
{
    struct Case {
        const char* name;
        const char* contract;
        TSuit suit;
        const char* own;
        const char* other;
        const char* unseen;
        int TSuitPlan::*field;
        int expected;
    };
    const Case cases[] = {
        {"A K Q J opposite a void with four out runs", "3NT", SPADES, "AKQJ", "", "T987", &TSuitPlan::m_SureTricks2,
         8},
        {"A K Q J opposite a void at a suit contract", "4H", SPADES, "AKQJ", "", "T987", &TSuitPlan::m_SureTricks2,
         8},
        {"the defenders hold only the ace: K Q J T", "3NT", HEARTS, "KQJ", "T98", "A", &TSuitPlan::m_HonourTricks2,
         0},
        {"the defenders hold only the ace: K opposite Q", "3NT", HEARTS, "K2", "Q3", "A",
         &TSuitPlan::m_HonourTricks2, 0},
        {"the defenders hold only the ace and king", "3NT", HEARTS, "QJ", "T9", "AK", &TSuitPlan::m_HonourTricks2, 0},
        {"the ace and a spot out: K Q J T makes a trick", "3NT", HEARTS, "KQJ", "T98", "A7",
         &TSuitPlan::m_HonourTricks2, 2},
        {"Q J split three cards opposite two", "3NT", CLUBS, "Q32", "J4", "AKT98765", &TSuitPlan::m_HonourLosers2,
         4},
        {"Q J split two opposite three", "4S", CLUBS, "J4", "Q32", "AKT98765", &TSuitPlan::m_HonourLosers2, 4},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(kDeal, c.contract, SOUTH);
        bench.mPlay("TH");
        CDeclarerPlay play = Analysed(bench);
        SetSuit(play, c.suit, c.own, c.other, c.unseen);
        play.mAnalyseSuit(c.suit);
        const TSuitPlan& p = play.m_SuitPlans[c.suit];
        EXPECT_EQ(p.*c.field, c.expected) << c.name;
        if (c.suit == CLUBS) {
            EXPECT_EQ(p.m_LongLen2, 6) << c.name;
            EXPECT_EQ(p.m_ShortLen2, 4) << c.name;
        }
    }
}

TEST(DeclarerAnalysis, ADefenderShownOutHoldsEveryCardOut)
{
    test::CPlayBench bench(kDeal, "3NT", SOUTH);
    bench.mPlay("TH");
    CDeclarerPlay play = Analysed(bench);
    SetSuit(play, DIAMONDS, "AK2", "543", "QJT9876");

    play.mAnalyseSuit(DIAMONDS);
    EXPECT_EQ(play.m_SuitPlans[DIAMONDS].m_OppLen2, 14);
    EXPECT_EQ(play.m_SuitPlans[DIAMONDS].m_OppMaxLen2, 8); // four and three
    EXPECT_EQ(play.m_SuitPlans[DIAMONDS].m_OppMinLen2, 6);

    for (TPlayer defender : {EAST, WEST}) {
        CDeclarerPlay shownOut = play;
        shownOut.m_Void[defender][DIAMONDS] = true;
        shownOut.mAnalyseSuit(DIAMONDS);
        EXPECT_EQ(shownOut.m_SuitPlans[DIAMONDS].m_OppMaxLen2, 14) << defender;
        EXPECT_EQ(shownOut.m_SuitPlans[DIAMONDS].m_OppMinLen2, 0) << defender;
    }
}

TEST(DeclarerAnalysis, RuffsOnlyInSideSuitsAndOnlyWhileTrumpsRemain)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH");
    CDeclarerPlay play = Analysed(bench);
    // This hand has three trumps, the other hand one; the other hand is as
    // short in hearts.
    SetSuit(play, SPADES, "AK2", "5", "QJT9876");
    SetSuit(play, HEARTS, "A432", "5", "KQJT9876");
    play.mMakePlan();
    const TSuitPlan& trumps = play.m_SuitPlans[SPADES];
    EXPECT_EQ(trumps.m_Ruffs2, 0);
    EXPECT_EQ(trumps.m_OwnRuffs2, 0);
    EXPECT_EQ(trumps.m_OtherRuffs2, 0);
    EXPECT_TRUE(play.m_OwnFlags.m_HoldsTrumps);
    EXPECT_TRUE(play.m_OtherFlags.m_HoldsTrumps);
    EXPECT_EQ(play.m_SuitPlans[HEARTS].m_Ruffs2, 2); // the other hand ruffs once
    EXPECT_TRUE(play.m_OtherFlags.m_SideEntry);

    // Every trump played: nobody holds one, and nothing is ruffed.
    SetSuit(play, SPADES, "", "", "");
    play.m_TrumpsOut = 0;
    play.mMakePlan();
    EXPECT_EQ(play.m_SuitPlans[HEARTS].m_Ruffs2, 0);
    EXPECT_EQ(play.m_SuitPlans[HEARTS].m_OtherRuffs2, 0);
    EXPECT_FALSE(play.m_OwnFlags.m_HoldsTrumps);
    EXPECT_FALSE(play.m_OtherFlags.m_HoldsTrumps);
}

TEST(DeclarerAnalysis, HonourLosersAndEntryTests)
{
    struct Case { int top; int oppMaxLen2; int losers; };
    const Case losers[] = {
        {0x1E00, 10, 0},  // A K Q J
        {0x1C00, 8, 2},   // A K Q against four
        {0x1800, 4, 0},   // A K against two
        {0x1600, 8, 4},   // A Q J against four
        {0x1600, 4, 2},   // A Q J against two
        {0x1700, 8, 2},   // A Q J T
        {0x1000, 2, 0},   // A against one
        {0x1000, 6, 4},   // A against three
        {0xF00, 10, 2},   // K Q J T
        {0xE00, 8, 4},    // K Q J against four
        {0xC00, 4, 2},    // K Q against two
        {0x700, 8, 4},    // Q J T
        {0x700, 4, 4},    // Q J T against two
        {0x400, 6, 6},    // the queen
    };
    for (const Case& c : losers)
        EXPECT_EQ(CDeclarerPlay::mHonourLosers(c.top, c.oppMaxLen2), c.losers) << c.top << " " << c.oppMaxLen2;

    // Leading from A reaches B only when B's cards beat the defenders' low
    // cards and A's lowest card.
    EXPECT_TRUE(CDeclarerPlay::mNoEntryIn(0, Ranks("A")));
    EXPECT_TRUE(CDeclarerPlay::mNoEntryIn(Ranks("A"), 0));
    EXPECT_FALSE(CDeclarerPlay::mNoEntryIn(Ranks("32"), Ranks("AKQ")));
    EXPECT_TRUE(CDeclarerPlay::mNoEntryIn(Ranks("AK"), Ranks("32")));
    EXPECT_FALSE(CDeclarerPlay::mNoEntryIn(Ranks("K2"), Ranks("AQ")));
}

TEST(DeclarerPlayObject, ACopyOwnsItsPlansAndItsOtherHand)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH");
    CDeclarerPlay play = Planned(bench);
    EXPECT_EQ(play.m_RelOther, &play.m_RelOtherHand);

    CDeclarerPlay copy(play);
    EXPECT_EQ(copy.m_RelOther, &copy.m_RelOtherHand);
    EXPECT_EQ(copy.m_RelOther->m_holdings[CLUBS], play.m_RelOther->m_holdings[CLUBS]);
    EXPECT_EQ(copy.m_SuitPlans[HEARTS].m_Losers2, play.m_SuitPlans[HEARTS].m_Losers2);

    const TSuitPlan before = play.m_SuitPlans[HEARTS];
    copy.m_SuitPlans[HEARTS].m_Losers2 = 99;
    copy.m_FinesseWon[HEARTS] = true;
    copy.m_FinesseLeader[HEARTS] = EAST;
    copy.m_RelOther->m_holdings[CLUBS] = 0;
    EXPECT_EQ(play.m_SuitPlans[HEARTS].m_Losers2, before.m_Losers2);
    EXPECT_FALSE(play.m_FinesseWon[HEARTS]);
    EXPECT_EQ(play.m_FinesseLeader[HEARTS], NOBODY);
    EXPECT_NE(play.m_RelOtherHand.m_holdings[CLUBS], 0);
}

TEST(DeclarerPlan, NoCompleteTrickRemembersNoFinesseAndNoHoldUp)
{
    test::CPlayBench bench(kHoldUp, "3NT", SOUTH);
    bench.mPlay("KS");
    CDeclarerPlay play = Planned(bench);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        EXPECT_FALSE(play.m_FinesseWon[suit]) << suit;
    EXPECT_EQ(play.m_ReturnSuit, 4);

    // South ducks the king; when West leads again the plan notes the
    // hold-up in spades.
    bench.mPlay("4S 6S 2S QS");
    CDeclarerPlay later = Planned(bench);
    EXPECT_EQ(later.m_ReturnSuit, SPADES);
}

TEST(DeclarerPlan, EveryTrickCountedCashesOutUnlessAFinesseIsPending)
{
    struct Case { const char* name; const char* trickTwo; bool finesseWon; };
    const Case cases[] = {
        {"the queen of hearts won the finesse", "2H 3H QH 8H", true},
        {"the ace of hearts won", "2H 3H AH 8H", false},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(kGrand, "7S", SOUTH);
        bench.mPlay("7C AC 2C 8C");
        bench.mPlay(c.trickTwo);
        ASSERT_EQ(bench.mSeatToPlay(), SOUTH) << c.name;
        CDeclarerPlay play = Planned(bench);
        EXPECT_EQ(play.m_Shortfall2, 0) << c.name;
        EXPECT_EQ(play.m_FinesseWon[HEARTS], c.finesseWon) << c.name;
        if (c.finesseWon) {
            EXPECT_EQ(play.m_FinesseLeader[HEARTS], NORTH) << c.name;
        }
        EXPECT_EQ(play.m_OwnFlags.m_Mode, !c.finesseWon) << c.name;
        EXPECT_FALSE(play.m_OwnFlags.m_RuffsFree) << c.name;
        EXPECT_FALSE(play.m_OtherFlags.m_RuffsFree) << c.name;
    }
}
