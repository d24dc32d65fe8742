// A defender on lead after the first trick: the suit by its score and the
// card within it.

#include "play/DefenderPlay.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

namespace {

// A side suit's whole score the way the lead rates it, for a suit partner
// asked for as much as any (it starts at 23).
int SideSuitScore(CDefenderPlay& play, TSuit suit)
{
    int score = 23;
    play.mScoreByAuction(suit, score);
    play.mRateLength(suit, score);
    play.mRateHonours(suit, score);
    play.mRateHistory(suit, score);
    play.mRateDummy(suit, score);
    return score;
}

} // namespace

TEST(DefenderLead, ARuffForPartner)
{
    // West cashes two clubs; East shows out on the second.
    test::CPlayBench bench("N:AJ83.Q84.K96.JT9 KT72.J73.Q8532.7 Q96.AT62.J.Q8654 54.K95.AT74.AK32", "4S", SOUTH);
    bench.mPlay("AC 9C 7C 4C  KC TC 2D 5C");
    CDefenderPlay west = test::AnalysedDefender(bench);
    EXPECT_TRUE(west.mPartnerCanRuff(CLUBS));
    int score = 23;
    west.mRateHistory(CLUBS, score);
    EXPECT_EQ(score, 112);
    const TCard lead = west.mChooseLead();
    EXPECT_EQ(lead.suit, CLUBS);
    // Dummy's lone jack stands above both: the lower card.
    EXPECT_EQ(test::RealCard(west, lead), test::CardFromText("2C"));
}

TEST(DefenderLead, DrawingTheLastTrumps)
{
    // West's K Q J of spades cover every trump left once East has shown out.
    test::CPlayBench bench("N:765.AT62.J73.KT7 -.K95.AT62.Q96432 T98.Q84.K95.AJ85 AKQJ432.J73.Q84.-", "4S", SOUTH);
    bench.mPlay("AS 5S 2C 8S");
    CDefenderPlay west = test::AnalysedDefender(bench);
    int score = 20;
    west.mRateTrumpLead(score);
    EXPECT_EQ(score, 105);
    EXPECT_EQ(west.mChooseLead().suit, SPADES);
}

TEST(DefenderLead, TiesGoToTheSuitTheDefenceLedLast)
{
    // West wins the ace of hearts; hearts and diamonds rate alike, and the
    // diamonds are the greater holding.
    test::CPlayBench bench("N:AKQ2.432.432.AKQ J85.-.AQT5.975432 T74.KQJT98.KJ6.J 963.A765.987.T86", "1NT", SOUTH);
    bench.mPlay("AH 2H 2C 8H");
    CDefenderPlay west = test::AnalysedDefender(bench);
    ASSERT_EQ(SideSuitScore(west, HEARTS), SideSuitScore(west, DIAMONDS));
    ASSERT_GE(west.m_RelHand.m_holdings[DIAMONDS], west.m_RelHand.m_holdings[HEARTS]);
    EXPECT_EQ(west.mChooseLead().suit, HEARTS);
}

TEST(DefenderLead, ReturningTheOpeningLeadAtNotrump)
{
    // East wins the first trick with the king, the ace not falling.
    test::CPlayBench bench("N:AT62.743.J73.Q85 K95.K6.AT62.J742 Q84.AQT.K95.AT63 J73.J9852.Q84.K9", "3NT", SOUTH);
    bench.mPlay("5H 3H KH TH");
    CDefenderPlay east = test::AnalysedDefender(bench);
    EXPECT_EQ(east.m_ReturnSuit, HEARTS);
    int score = 23;
    east.mRateHistory(HEARTS, score);
    EXPECT_EQ(score, 96);
    EXPECT_EQ(test::RealCard(east, east.mChooseLead()), test::CardFromText("6H"));
}

TEST(DefenderLead, TheCardInTheSuit)
{
    struct Case {
        const char* name;
        const char* deal;
        const char* contract;
        const char* cards;
        TSuit suit;
        const char* card;
    };
    // West wins the first trick with the singleton ace of hearts.
    constexpr const char* kFourCards = "N:J75.KT74.KT5.QJ7 AT3.Q963.AJ7.A94 K92.J852.Q93.T62 Q864.A.8642.K853";
    constexpr const char* kFiveCards = "N:J75.Q963.KT5.QJ7 AQ92.J852.J7.A94 KT3.KT74.A93.T62 864.A.Q8642.K853";
    constexpr const char* kAceKing = "N:T82.QJ8753.A.T52 AK53.KT4.7.QJ986 94.962.KQT986.43 QJ76.A.J5432.AK7";
    const Case cases[] = {
        {"four small: the second highest", kFourCards, "3NT", "AH 4H 3H 2H", DIAMONDS, "6D"},
        {"K 8 5 3: the lowest", kFourCards, "3NT", "AH 4H 3H 2H", CLUBS, "3C"},
        {"five cards: the fourth highest", kFiveCards, "3NT", "AH 3H 2H 4H", DIAMONDS, "4D"},
        {"A K x with a trump suit: the king", kAceKing, "4S", "AH 3H 4H 2H", CLUBS, "KC"},
        {"A K x at notrump: the king", kAceKing, "3NT", "AH 3H 4H 2H", CLUBS, "KC"},
        {"A K x at notrump once the contract is down to its last trick: the ace", kAceKing, "7NT", "AH 3H 4H 2H",
         CLUBS, "AC"},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, c.contract, SOUTH);
        bench.mPlay(c.cards);
        CDefenderPlay west = test::AnalysedDefender(bench);
        const TCard card{c.suit, west.mChooseLeadCard(c.suit)};
        EXPECT_EQ(test::RealCard(west, card), test::CardFromText(c.card)) << c.name;
    }

    // After an opening lead from three small cards the suit goes on with
    // the highest.
    test::CPlayBench bench(kFourCards, "3NT", SOUTH);
    bench.mPlay("AH 4H 3H 2H");
    CFixedLenVecSuit4<int> carding;
    carding[DIAMONDS] = 4;
    CDefenderPlay west = test::AnalysedDefender(bench, carding);
    EXPECT_EQ(test::RealCard(west, TCard{DIAMONDS, west.mChooseLeadCard(DIAMONDS)}), test::CardFromText("8D"));
}
