#include "play/PlaySituation.h"
#include "play/PlayUt.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

namespace {

using namespace rankbits;

// South plays four spades; every seat holds a bit of everything.
constexpr const char* kDeal = "N:KQ2.A643.K52.Q83 876.KQJ5.QJ9.J92 AJT954.72.A76.AK 3.T98.T843.T7654";
// North and East hold no diamonds, West no spades and South no clubs.
constexpr const char* kVoids = "N:5432.AKQJ.-.AKQJT 9876.T987.-.98765 AKQJT.65.AKQJT9.- -.432.8765432.432";

int Spades(const char* ranks) { return test::HandFromText(std::string(ranks) + "...").m_holdings[SPADES]; }

} // namespace

TEST(PlaySituation, TheCardWinningTheTrickAndTheCardsGone)
{
    struct Case {
        const char* name;
        const char* deal;
        const char* contract;
        const char* cards;
        TPlayer winner;
        TCard winning;
        // Per suit the cards gone, clubs first.
        int gone[4];
        int trumpsOut;
    };
    const Case cases[] = {
        {"the opening lead wins and is not gone", kDeal, "4S", "TH", WEST, {HEARTS, T}, {0, 0, 0, 0}, 13},
        {"a ruff wins and the card it beat is gone", kVoids, "4S", "2D 2S", NORTH, {SPADES, 0x1}, {0, 0x1, 0, 0}, 12},
        {"an overruff beats the ruff", kVoids, "4S", "2D 2S 6S", EAST, {SPADES, 0x10}, {0, 0x1, 0, 0x1}, 11},
        {"at notrump no discard wins", kVoids, "3NT", "2D 2S 6S", WEST, {DIAMONDS, 0x1}, {0, 0, 0, 0x11}, 0},
        {"a higher card of the suit led wins", kDeal, "4S", "TH AH", NORTH, {HEARTS, A}, {0, 0, T, 0}, 13},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, c.contract, SOUTH);
        bench.mPlay(c.cards);
        const CPlaySituation& s = bench.mAnalysedSituation();
        EXPECT_EQ(s.m_Winner, c.winner) << c.name;
        EXPECT_EQ((TCard{s.m_WinnerSuit, s.m_WinnerRank}), c.winning) << c.name;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_EQ(s.m_Gone[suit], c.gone[suit]) << c.name << " suit " << suit;
        EXPECT_EQ(s.m_TrumpsOut, c.trumpsOut) << c.name;
        EXPECT_EQ(s.m_OpeningLeadSuit, bench.m_play(0, 0).suit) << c.name;
        EXPECT_EQ(s.m_CurrentSuit, bench.m_play(0, 0).suit) << c.name;
    }
}

TEST(PlaySituation, CompletedTricksShowSuitsLedVoidsAndTricks)
{
    test::CPlayBench bench(kVoids, "4S", SOUTH);
    // West leads a diamond, North ruffs, East overruffs; East's club goes
    // to South's ruff.
    bench.mPlay("2D 2S 6S AD  5C TS");
    const CPlaySituation& s = bench.mAnalysedSituation();
    EXPECT_EQ(bench.mSeatToPlay(), WEST);
    EXPECT_TRUE(s.m_SuitLed[DIAMONDS]);
    EXPECT_FALSE(s.m_SuitLed[CLUBS]);
    EXPECT_TRUE(s.m_Void[NORTH][DIAMONDS]);
    EXPECT_TRUE(s.m_Void[EAST][DIAMONDS]);
    EXPECT_TRUE(s.m_Void[SOUTH][CLUBS]);
    EXPECT_FALSE(s.m_Void[SOUTH][DIAMONDS]);
    EXPECT_EQ(s.m_DefenderTricks, 1);
    EXPECT_EQ(s.m_DeclarerTricks, 0);
    EXPECT_EQ(s.m_DefenceMargin, 1 + 4 - 7);
    EXPECT_EQ(s.m_DeclarerLho, WEST);
    EXPECT_EQ(s.m_DeclarerRho, EAST);
    EXPECT_EQ(s.m_ReturnSuit, 4);
    // South's ruff is winning: two trumps gone, one winning, ten still out.
    EXPECT_EQ(s.m_TrumpsOut, 10);
    EXPECT_EQ(s.m_WinnerRelRank, T); // no spade above it is gone
}

TEST(PlaySituation, RelativeRanks)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH");
    {
        // Nothing gone: relative equals real.
        const CPlaySituation& s = bench.mAnalysedSituation();
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            EXPECT_EQ(s.m_RelHand.m_holdings[suit], bench.m_current.mHand(NORTH).m_holdings[suit]);
            EXPECT_EQ(s.m_RelOtherHand.m_holdings[suit], bench.m_current.mHand(SOUTH).m_holdings[suit]);
        }
        // The unseen hearts are East's and West's less the ten on the table.
        EXPECT_EQ(s.m_RelUnseen.m_holdings[HEARTS], (K | Q | J | 0x8) | (N9 | E8));
        EXPECT_EQ(s.m_RelUnseen.m_lengths[HEARTS], 6);
    }
    // The ace and king of clubs go; West sees dummy's queen at the ace's
    // place and East's jack at the king's.
    bench.mPlay("AH 5H 2H  3C 9C AC 4C  KC 5C 8C 2C  AD");
    const CPlaySituation& s = bench.mAnalysedSituation();
    ASSERT_EQ(bench.mSeatToPlay(), WEST);
    EXPECT_EQ(s.m_RelOtherHand.m_holdings[CLUBS], A);
    EXPECT_EQ(s.m_RelUnseen.m_holdings[CLUBS], K);
    EXPECT_EQ(s.m_RelHand.m_holdings[CLUBS], Q | J | T);
    EXPECT_EQ(s.m_RelHand.m_lengths[CLUBS], 3);
    EXPECT_EQ(s.m_RelUnseen.m_lengths[CLUBS], 1);
}

TEST(PlaySituation, TheWinningCardInRelativeRanks)
{
    // Dummy's ace won the first heart; East's jack over the three now sits
    // at the queen's place.
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH AH 5H 2H  3H JH");
    const CPlaySituation& s = bench.mAnalysedSituation();
    EXPECT_EQ(s.m_WinnerRank, J);
    EXPECT_EQ(s.m_WinnerRelRank, Q);
}

TEST(PlaySituation, ToRelativeKeepsThePlaceOfTheWinningCard)
{
    // The ace and the jack are gone; the king is winning the trick, held by
    // none of the three, and takes the ace's place, so the queen moves up
    // to the king's, the ten to the queen's and so on.
    int own = Spades("Q5");
    int other = Spades("T");
    int unseen = Spades("9876432");
    CPlaySituation::mToRelative(own, other, unseen, Spades("AJ"));
    EXPECT_EQ(own, Spades("K7"));
    EXPECT_EQ(other, Spades("Q"));
    EXPECT_EQ(unseen, Spades("JT98654"));
}

TEST(PlaySituation, KnownLengthsCountDownButNeverBelowZero)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mShowLength(EAST, CLUBS, 2);
    bench.mShowLength(WEST, CLUBS, 4);
    bench.mShowLength(NORTH, HEARTS, 5); // dummy's is what it holds, whatever it showed
    bench.mPlay("4C 3C 9C AC  KC 5C 8C 2C  4S 3S 2S 6S  JC 2H 6C QC");
    const CPlaySituation& s = bench.mAnalysedSituation();
    EXPECT_EQ(s.m_KnownLength[EAST][CLUBS], 0);
    EXPECT_EQ(s.m_KnownLength[WEST][CLUBS], 1);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        EXPECT_EQ(s.m_KnownLength[NORTH][suit], bench.m_current.mHand(NORTH).m_lengths[suit]);
    EXPECT_EQ(s.m_KnownLength[SOUTH][DIAMONDS], 0);
}

TEST(PlaySituation, ACopyOwnsItsAnalysis)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mShowLength(EAST, HEARTS, 4);
    bench.mPlay("TH");
    const CPlaySituation& original = bench.mAnalysedSituation();
    CPlaySituation copy(original);
    copy.m_Gone[HEARTS] = 7;
    copy.m_KnownLength[EAST][HEARTS] = 0;
    copy.m_SuitShown[EAST][HEARTS] = false;
    copy.m_RelHand.m_holdings[HEARTS] = 0;
    copy.m_Void[NORTH][CLUBS] = true;
    EXPECT_EQ(original.m_Gone[HEARTS], 0);
    EXPECT_EQ(original.m_KnownLength[EAST][HEARTS], 4);
    EXPECT_TRUE(original.m_SuitShown[EAST][HEARTS]);
    EXPECT_NE(original.m_RelHand.m_holdings[HEARTS], 0);
    EXPECT_FALSE(original.m_Void[NORTH][CLUBS]);
    // The table's records are shared, not copied.
    EXPECT_EQ(copy.m_Play, original.m_Play);
    EXPECT_EQ(copy.m_Hand, original.m_Hand);
}

TEST(PlaySituation, GettersGiveTheTablesRecords)
{
    test::CPlayBench bench(kDeal, "4S", SOUTH);
    bench.mPlay("TH 3H");
    CPlaySituation s = bench.mPlaySituation();
    EXPECT_EQ(s.mGetSeat(), EAST);
    EXPECT_EQ(s.mGetDeclarer(), SOUTH);
    EXPECT_EQ(s.mGetDummy(), NORTH);
    EXPECT_EQ(s.mGetTrickLeaders(), &bench.m_trickLeaders);
    EXPECT_EQ(s.mGetTricksWon(), &bench.m_tricksWon);
    EXPECT_EQ(s.mGetVisibleHand(), &bench.m_current.mHand(NORTH));
    // The hand to play is the hand as dealt.
    EXPECT_EQ(s.mGetHandToPlay(), &bench.m_dealt.mHand(EAST));
    EXPECT_EQ(s.mGetVisibleHandKnown(), &bench.m_dealt.mHand(NORTH));
}

TEST(PlaySituation, RandomCard)
{
    // The first value of the generator from 1 is 41.
    {
        test::CPlayBench bench(kDeal, "4S", SOUTH);
        bench.mPlay("4C");
        CPlaySituation s = bench.mPlaySituation(); // North: Q83, 41 mod 3 = 2
        CPlaySituation::mRestartCardSeedForTests();
        EXPECT_EQ(s.mChooseRandomCard(), (TCard{CLUBS, Q}));
    }
    {
        // South on lead with 10 cards: 41 mod 10 = 1, the second card from
        // the clubs up of 76 72 AJT954: the seven of diamonds.
        test::CPlayBench bench(kDeal, "4S", SOUTH);
        bench.mPlay("4C 3C 9C AC  KC 5C 8C 2C  AD 3D 2D QD");
        ASSERT_EQ(bench.mSeatToPlay(), SOUTH);
        CPlaySituation s = bench.mPlaySituation();
        CPlaySituation::mRestartCardSeedForTests();
        EXPECT_EQ(s.mChooseRandomCard(), (TCard{DIAMONDS, 0x20}));
    }
    // A seat that can follow always follows; one that cannot may play
    // anything it holds.
    test::CPlayBench bench(kVoids, "4S", SOUTH);
    bench.mPlay("2D");
    for (const char* next : {"2S", "6S", "AD"}) {
        CPlaySituation s = bench.mPlaySituation();
        const CHand& hand = *s.m_Hand;
        bool offSuit = false;
        for (int i = 0; i < 200; ++i) {
            const TCard card = s.mChooseRandomCard();
            EXPECT_TRUE(hand.m_holdings[card.suit] & card.rank);
            offSuit = offSuit || card.suit != DIAMONDS;
        }
        // North and East hold no diamond, South must follow.
        EXPECT_EQ(offSuit, bench.mSeatToPlay() != SOUTH) << "seat " << bench.mSeatToPlay();
        bench.mPlay(next);
    }
}
