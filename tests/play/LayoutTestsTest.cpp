#include "play/PlaySituation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

namespace {

// South plays 3NT; West leads a heart and South wins it. East holds J-2 of
// spades.
constexpr const char* kJackTwo = "N:AK5.43.AKQJ.AKQJ J2.8765.8765.765 - Q8764.JT92.T9.T9";
// East holds A-5 of spades, South the king.
constexpr const char* kAceFive = "N:Q76.43.AKQJ.AKQJ A5.8765.8765.765 - JT984.JT92.T9.T9";
// South holds A-Q-5 of spades over West's king.
constexpr const char* kAceQueen = "N:876.43.AKQJ.AKQJ JT9.876.8765.876 - K432.JT92.T9.T92";
// South holds A-K-5 of spades, West the queen.
constexpr const char* kAceKing = "N:876.43.AKQJ.AKQJ JT9.876.8765.876 - Q432.JT92.T9.T92";

// West leads from five hearts to the king.
constexpr const char* kFifthBest = "N:AK5.AQ.AKQJ.AKQJ J2.JT9.8765.7654 - Q8764.K8642.T9.T";

const CFixedLenVecSuit4<bool> kNothingDecided;

CFixedLenVecSuit4<bool> Decided(TSuit suit)
{
    CFixedLenVecSuit4<bool> decided;
    decided[suit] = true;
    return decided;
}

// The seat to play's situation, seeing every seat but the two hidden ones.
CPlaySituation& Situation(test::CPlayBench& bench, TPlayer hiddenA, TPlayer hiddenB)
{
    CPlaySituation& s = bench.mAnalysedSituation();
    s.m_HiddenSeatA = hiddenA;
    s.m_HiddenSeatB = hiddenB;
    return s;
}

} // namespace

TEST(LayoutTests, ADefenderWhoLetsAnOpponentsCardHold)
{
    struct Case { const char* name; const char* deal; const char* cards; int verdict; };
    const Case cases[] = {
        {"J-2 under a winning ten", kJackTwo, "JH 3H 8H AH  TS 4S 5S 2S", 2},
        {"A-5 under a winning king: perhaps a hold-up", kAceFive, "JH 3H 8H AH  KS 4S 6S 5S", 1},
        // Overtaking is no fault: only a defender who lets the card hold
        // is judged.
        {"the jack from J-2 over the ten", kJackTwo, "JH 3H 8H AH  TS 4S 5S JS  8D", 0},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay(c.cards);
        ASSERT_EQ(bench.mSeatToPlay(), SOUTH) << c.name;
        CPlaySituation& s = Situation(bench, WEST, EAST);
        EXPECT_EQ(s.mTestLayoutPlay(bench.mDealtLayout(), kNothingDecided), c.verdict) << c.name;
        EXPECT_EQ(s.mTestLayoutPlay(bench.mDealtLayout(), Decided(SPADES)), 0) << c.name;
    }
}

TEST(LayoutTests, AHiddenDeclarersNeedlessCards)
{
    // West, to play, sees dummy; South and East are hidden.
    struct Case { const char* name; const char* deal; const char* cards; int verdict; };
    const Case cases[] = {
        {"the ace from A-Q over the jack, West holding the king", kAceQueen, "2S 6S JS AS  AH", 1},
        {"the ace from A-K: ace and king are equals", kAceKing, "2S 6S JS AS  AH", 0},
        {"the king from K-2 under the ace, West holding the queen",
         "N:876.43.AKQJ.AKQJ JT95.876.8765.87 - AQ43.JT92.T9.T92", "AS 6S 5S KS", 2},
        {"the king from K-Q under the ace", "N:876.43.AKQJ.AKQJ JT95.876.8765.87 - A432.JT92.T9.T92",
         "AS 6S 5S KS", 0},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay(c.cards);
        ASSERT_EQ(bench.mSeatToPlay(), WEST) << c.name;
        CPlaySituation& s = Situation(bench, SOUTH, EAST);
        EXPECT_EQ(s.mTestLayoutPlay(bench.mDealtLayout(), kNothingDecided), c.verdict) << c.name;
    }
}

TEST(LayoutTests, CardingOfTheHiddenDefenders)
{
    struct Case { const char* name; const char* cards; TSuit decided; int verdict; };
    const Case cases[] = {
        {"every card by the partnership's carding", "JH 3H 8H AH  TS 4S 5S 2S", NOTRUMP, 0},
        {"the two led from J-T-9-2, where the jack is led", "2H 3H 8H AH  TS 4S 5S 2S", NOTRUMP, 1},
        {"the same lead in a decided suit", "2H 3H 8H AH  TS 4S 5S 2S", HEARTS, 0},
        {"East's five where count asks for the eight", "JH 3H 5H AH  TS 4S 5S 2S", NOTRUMP, 1},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(kJackTwo, "3NT", SOUTH);
        bench.mPlay(c.cards);
        CPlaySituation& s = Situation(bench, WEST, EAST);
        const CFixedLenVecSuit4<bool> decided = c.decided == NOTRUMP ? kNothingDecided : Decided(c.decided);
        EXPECT_EQ(s.mTestLayoutCarding(bench.mDealtLayout(), decided), c.verdict) << c.name;
    }
}

TEST(LayoutTests, TheLayoutsHoldingIsJudgedNotTheRealOne)
{
    // West leads the fifth best, the two, from K-8-6-4-2. A layout that
    // gives him East's nine of hearts for a spade makes it six hearts, from
    // which the fifth best is the four.
    test::CPlayBench bench(kFifthBest, "3NT", SOUTH);
    bench.mPlay("2H");
    CPlaySituation& s = Situation(bench, WEST, EAST);
    CPlaySituation::TLayout layout = bench.mDealtLayout();
    EXPECT_EQ(s.mTestLayoutCarding(layout, kNothingDecided), 0);
    const TCard nine{HEARTS, 0x80};
    const TCard four{SPADES, 0x4};
    ASSERT_TRUE(CUt::mRemoveCard(layout[EAST], nine));
    ASSERT_TRUE(CUt::mRemoveCard(layout[WEST], four));
    layout[WEST].m_holdings[HEARTS] |= nine.rank;
    ++layout[WEST].m_lengths[HEARTS];
    layout[EAST].m_holdings[SPADES] |= four.rank;
    ++layout[EAST].m_lengths[SPADES];
    EXPECT_EQ(s.mTestLayoutCarding(layout, kNothingDecided), 1);
}

TEST(LayoutTests, OnlyTheCardsBeforeThePositionAreReplayed)
{
    test::CPlayBench bench(kJackTwo, "3NT", SOUTH);
    bench.mPlay("JH 3H 8H AH");
    // South's situation before his lead; the trick that follows goes into
    // the table's record but lies past the situation's position.
    CPlaySituation before(Situation(bench, WEST, EAST));
    bench.mPlay("TS 4S 5S 2S");
    EXPECT_EQ(before.mTestLayoutPlay(bench.mDealtLayout(), kNothingDecided), 0);
    EXPECT_EQ(Situation(bench, WEST, EAST).mTestLayoutPlay(bench.mDealtLayout(), kNothingDecided), 2);
}
