// A defender void in the suit led: ruff or discard, the trump to ruff
// with, the suit to discard from and the card.

#include "play/DefenderPlay.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

TEST(DefenderDiscard, RuffOrNot)
{
    struct Case {
        const char* name;
        const char* deal;
        const char* cards;
        // The trump it ruffs with.
        const char* card;
        bool ruffs;
    };
    const Case cases[] = {
        // West holds A Q of spades over dummy's bare king, dummy void in
        // hearts and still to play.
        {"A Q against dummy's bare king: discard",
         "N:K.-.AKQT9.AKQJT98 765432.8765432.-.- JT98.AKQJT9.2.76 AQ.-.J876543.5432", "2C 8C 2S 6C  8H 9H", "", false},
        {"A J over dummy's bare king: ruff with the ace",
         "N:K.-.AKQT9.AKQJT98 765432.8765432.-.- QT98.AKQJT9.2.76 AJ.-.J876543.5432", "2C 8C 2S 6C  8H 9H", "AS", true},
        // East, fourth hand, has no diamond.
        {"fourth hand ruffs declarer's winner",
         "N:98.JT6.JT986543.- 732.KQ987.-.Q9842 AKQJT.A.A2.AKJ65 654.5432.KQ7.T73", "2H 6H 7H AH  AD 7D 3D", "2S",
         true},
        {"fourth hand does not ruff partner's winner",
         "N:98.JT6.JT986543.- 732.KQ987.-.Q9842 AKQJT.A.A2.AKJ65 654.5432.KQ7.T73", "2H 6H 7H AH  2D KD 3D", "", false},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "4S", SOUTH);
        bench.mPlay(c.cards);
        CDefenderPlay play = test::AnalysedDefender(bench);
        EXPECT_EQ(play.mShouldRuff(), c.ruffs) << c.name;
        const TCard card = test::RealCard(play, play.mChooseFollow());
        if (c.ruffs) {
            EXPECT_EQ(card, test::CardFromText(c.card)) << c.name;
        } else {
            EXPECT_NE(card.suit, SPADES) << c.name;
        }
    }
}

TEST(DefenderDiscard, GuardsAndSingletons)
{
    // West, void in hearts, holds K 5 of clubs under dummy's A Q 7 (or A J 7).
    constexpr const char* kTenace = "N:Q7.98542.986.AQ7 A2.763.JT7.J8643 85.AKQJT.AKQ.T92 KJT9643.-.5432.K5";
    constexpr const char* kNoTenace = "N:Q7.98542.986.AJ7 A2.763.JT7.Q8643 85.AKQJT.AKQ.T92 KJT9643.-.5432.K5";
    struct Case {
        const char* name;
        const char* deal;
        int partnersReading;
        bool guard;
    };
    const Case cases[] = {
        {"K x against dummy's A Q is kept", kTenace, 128, true},
        {"also when partner encouraged the suit", kTenace, 144, true},
        {"an encouraged K x against A J is not kept", kNoTenace, 144, false},
        {"K x against A J is kept when not encouraged", kNoTenace, 128, true},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay("2D 6D 7D AD  AH");
        CDefenderPlay play = test::AnalysedDefender(bench);
        play.m_PartnerReading[CLUBS] = c.partnersReading;
        EXPECT_EQ(play.mRateDiscard(CLUBS) == 48, c.guard) << c.name;
        if (c.guard) {
            EXPECT_NE(play.mChooseVoidPlay().suit, CLUBS) << c.name;
        }
    }

    // West's last diamond is the jack; East has shown out of diamonds.
    test::CPlayBench bench("N:-.962.T9876432.J6 9872.87543.-.T987 A6.AKQJT.AKQ.AKQ KQJT543.-.J5.5432", "3NT", SOUTH);
    bench.mPlay("2C 6C 7C AC  AD 5D 2D 2S  AH");
    CDefenderPlay play = test::AnalysedDefender(bench);
    EXPECT_EQ(play.mRateDiscard(DIAMONDS), 144);
}

TEST(DefenderDiscard, FirstDiscards)
{
    // North declares; East leads a heart and West, void, discards first.
    struct Case {
        const char* deal;
        TSuit suit;
        const char* card;
    };
    constexpr const char* kQueen = "N:AT62.Q963.K94.T6 K94.AJ852.J8.Q94 J83.KT74.AT6.J82 Q75.-.Q7532.AK753";
    constexpr const char* kJack = "N:AT62.Q963.K94.T6 K94.AJ852.J8.Q94 Q83.KT74.AT6.J82 J75.-.Q7532.AK753";
    const Case cases[] = {
        {kQueen, CLUBS, "7C"},    // A K 7 5 3
        {kQueen, DIAMONDS, "7D"}, // Q 7 5 3 2
        {kQueen, SPADES, "5S"},   // Q 7 5: a queen with fewer than four cards
        {kJack, SPADES, "5S"},    // J 7 5
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", NORTH);
        bench.mPlay("5H 4H");
        CDefenderPlay play = test::AnalysedDefender(bench);
        const int card = play.mChooseDiscardCard(c.suit);
        EXPECT_EQ(test::RealCard(play, TCard{c.suit, card}), test::CardFromText(c.card)) << c.card;
    }
}
