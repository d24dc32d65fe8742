// The declaring side's cards: leads and lead codes, following, discards and
// the decision with its choice among equivalent cards.

#include "play/ComputerPlayer.h"
#include "play/DeclarerPlay.h"
#include "tests/play/DeclarerPlayFixture.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace declarer_test;

namespace {

// The declaring side's card as the computer player asks for it.
TCard Choose(test::CPlayBench& bench, CComputerPlayer& player)
{
    CDeclarerPlay play(bench.mPlaySituation());
    return play.mChooseCard(player, CChartContext());
}

TCard Card(const char* text) { return test::CardFromText(text); }

// 4S: South is void in clubs and North has one diamond, the ace of
// diamonds wins the opening lead.
constexpr const char* kCrossRuff = "N:K53.AK62.5.Q9853 8.Q94.Q873.AJT64 JT97642.5.AT942. AQ.JT873.KJ6.K72";

} // namespace

TEST(DeclarerLeads, CrossRuffLeadsLowForARuffAndTheOtherHandRuffsLow)
{
    test::CPlayBench bench(kCrossRuff, "4S", SOUTH);
    bench.mPlay("JD 5D 8D AD");
    EXPECT_TRUE(Planned(bench).m_CrossRuff);

    const auto player = std::make_unique<CComputerPlayer>();
    const TCard lead = Choose(bench, *player);
    EXPECT_EQ(lead, Card("2D"));
    EXPECT_EQ(player->m_DeclarerSuitPlans[DIAMONDS], 5);

    bench.mPlay(lead);
    bench.mPlay("6D");
    EXPECT_EQ(Choose(bench, *player), Card("3S")); // not the king or the five
}

TEST(DeclarerLeads, TheFallbackLeadsACardWhenNoRatingNamesOne)
{
    // Every lead of the declaring side in a few played deals, rated again
    // with every card taken away.
    std::mt19937 rng(99);
    const auto player = std::make_unique<CComputerPlayer>();
    int leads = 0;
    for (int number = 0; number < 40; ++number) {
        test::CPlayBench bench(test::ShuffledDeal(rng), test::RandomContract(rng), rng() % 4);
        test::PlayOut(bench, rng, [&](test::CPlayBench& b) {
            if (b.m_cardsInTrick == 0) {
                CDeclarerPlay play = Planned(b);
                CDeclarerPlay::TLeadRatings ratings = play.mRateLeads(player->m_DeclarerSuitPlans);
                for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                    ratings.card[suit] = 0;
                const TCard card = play.mFallbackLead(player->m_DeclarerSuitPlans, ratings);
                EXPECT_NE(card.rank, 0) << "deal " << number << " trick " << b.m_trick;
                EXPECT_TRUE(play.m_RelHand.m_holdings[card.suit] & card.rank)
                    << "deal " << number << " trick " << b.m_trick;
                ++leads;
            }
            return Choose(b, *player);
        });
    }
    EXPECT_GT(leads, 200);
}

TEST(DeclarerLeads, AWrongHandSuitGivesWayToASuitCashableFromTheOtherHand)
{
    // 3NT: North is on lead at trick four; hearts rate best but are better
    // led from South, and spades can be cashed from there.
    test::CPlayBench bench("N:AK72.K942.9432.A 943.86.AQJ85.T94 QJT86.AT7.7.KQ76 5.QJ53.KT6.J8532", "3NT",
                           SOUTH);
    bench.mPlay("JH 2H 8H AH  6C 5C AC 9C  AS 3S 6S 5S");
    const auto player = std::make_unique<CComputerPlayer>();
    CDeclarerPlay play = Planned(bench);
    CFixedLenVecSuit4<int> memory;
    const CDeclarerPlay::TLeadRatings ratings = play.mRateLeads(memory);
    ASSERT_EQ(ratings.best, HEARTS);
    ASSERT_TRUE(ratings.wrongHand[HEARTS]);
    ASSERT_NE(ratings.card[HEARTS], 0);
    ASSERT_TRUE(play.m_SuitPlans[SPADES].m_Cashable);

    EXPECT_EQ(Choose(bench, *player), Card("2S"));
    EXPECT_EQ(player->m_DeclarerSuitPlans[SPADES], 3);
}

TEST(DeclarerLeads, LowTowardTheTenaceAndTheThirdHandFinesses)
{
    struct Case {
        const char* name;
        const char* deal;
        const char* lead; // this hand's card and its code
        int code;
        // West's card, the code third hand reads, and North's card.
        const char* second;
        int thirdCode;
        const char* third;
    };
    const Case cases[] = {
        {"low toward A Q: the queen finesses", "N:432.AQ5.5432.543 876.9876.876.876 AK5.432.AKQ.AKQ2 QJT9.KJT.JT9.JT9",
         "2H", 4, "TH", 4, "QH"},
        {"low toward A Q, led to cash: low", "N:432.AQ5.5432.543 876.9876.876.876 AK5.432.AKQ.AKQ2 QJT9.KJT.JT9.JT9",
         "2H", 4, "TH", 1, "5H"},
        // The ten holds the trick: North plays low under it.
        {"the ten toward A Q 9", "N:432.AQ9.5432.543 876.7654.876.876 AK5.T32.AKQ.AKQ2 QJT9.KJ8.JT9.JT9", "TH", 2,
         "8H", 2, "9H"},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay("QS 2S 6S AS");
        CDeclarerPlay play = Planned(bench);
        int code = 0;
        int extra = play.m_SuitPlans[HEARTS].m_ExtraTricks2;
        EXPECT_EQ(play.mChooseLeadCard(HEARTS, code, extra), Card(c.lead).rank) << c.name;
        EXPECT_EQ(code, c.code) << c.name;

        const auto player = std::make_unique<CComputerPlayer>();
        bench.mPlay(c.lead);
        bench.mPlay(c.second);
        player->m_DeclarerSuitPlans[HEARTS] = c.thirdCode;
        EXPECT_EQ(Choose(bench, *player), Card(c.third)) << c.name;
    }
}

TEST(DeclarerFollow, SingletonsCodesAndTheHoldUp)
{
    const auto player = std::make_unique<CComputerPlayer>();
    // A singleton of the suit led goes at once, at the first trick too.
    test::CPlayBench singleton(kCrossRuff, "4S", SOUTH);
    singleton.mPlay("JH 2H 4H");
    EXPECT_EQ(Choose(singleton, *player), Card("5H"));

    // 3NT: A x x opposite x x with the king led; the contract is safe by
    // the projection, and South holds up the ace.
    test::CPlayBench holdUp("N:54.5432.AKQ.5432 876.987.876.T987 A32.AK6.5432.AK6 KQJT9.QJT.JT9.QJ", "3NT", SOUTH);
    holdUp.mPlay("KS 4S 6S");
    CDeclarerPlay play = Planned(holdUp);
    EXPECT_LT(play.m_ProjectedDown, 0);
    EXPECT_TRUE(play.mHoldUp());
    const TCard card = Choose(holdUp, *player);
    EXPECT_EQ(card.suit, SPADES);
    EXPECT_NE(card.rank, ACE);
}

TEST(DeclarerFollow, SecondHandNeverPlaysACardTouchingTheOtherHand)
{
    struct Case {
        const char* name;
        const char* deal;
        const char* lead;
        bool jackTouches;
        const char* card;
    };
    const Case cases[] = {
        // North K J 2 opposite South's Q 5 4: the jack and the king touch
        // the queen, so North plays low.
        {"K J x opposite Q x x", "N:432.KJ2.5432.432 9876.63.987.T987 AK5.Q54.AK6.AK65 QJT.AT987.QJT.QJ", "7H", true,
         "2H"},
        // Opposite small cards the jack stands apart and is played.
        {"K J x opposite x x x", "N:432.KJ2.5432.432 9876.76.987.T987 AK5.543.AK6.AK65 QJT.AQT98.QJT.QJ", "9H", false,
         "JH"},
    };
    const auto player = std::make_unique<CComputerPlayer>();
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay(c.lead);
        CDeclarerPlay play = Planned(bench);
        EXPECT_EQ(play.mTouchesOtherHand(JACK), c.jackTouches) << c.name;
        EXPECT_EQ(play.mTouchesOtherHand(KING), c.jackTouches) << c.name;
        EXPECT_EQ(Choose(bench, *player), Card(c.card)) << c.name;
    }
}

TEST(DeclarerFollow, TouchingCards)
{
    // This hand K J 2 against the other hand's holding, hearts led.
    struct Case { const char* other; int card; bool touches; };
    const Case cases[] = {
        {"Q54", JACK, true},   // J Q in one run
        {"Q54", KING, true},   // Q K
        {"Q54", 0x1, true},    // below every card of the other hand
        {"954", JACK, false},  // the ten is out between
        {"543", JACK, false},
        {"543", 0x1, true},    // below every card of the other hand
        {"", JACK, false},
        {"T54", JACK, true},   // T J
    };
    test::CPlayBench bench("N:432.KJ2.5432.432 9876.63.987.T987 AK5.Q54.AK6.AK65 QJT.AT987.QJT.QJ", "3NT", SOUTH);
    bench.mPlay("7H");
    CDeclarerPlay play = Planned(bench);
    for (const Case& c : cases) {
        play.m_RelOther->m_holdings[HEARTS] = Ranks(c.other);
        EXPECT_EQ(play.mTouchesOtherHand(c.card), c.touches) << c.other << " " << c.card;
    }
}

TEST(DeclarerDiscards, ValuesByWhatTheDiscardCosts)
{
    // 4H: North, void in diamonds, discards on West's queen; South's ace
    // will win. A club from North's doubleton takes a loser away (a ruff
    // instead), a spade costs a length trick, a trump is worth 16.
    test::CPlayBench bench("N:987654.65432..32 32.87.7632.JT987 AK.AKQJ.AK54.654 QJT.T9.QJT98.AKQ", "4H", SOUTH);
    bench.mPlay("QD");
    CDeclarerPlay play = Planned(bench);
    EXPECT_EQ(play.mDiscardValue(HEARTS), 16);
    EXPECT_EQ(play.m_SuitPlans[CLUBS].m_Losers2, 4);
    EXPECT_EQ(play.mDiscardValue(CLUBS), 128 + 16 * 2);
    EXPECT_EQ(play.mDiscardValue(SPADES), 96);
    EXPECT_EQ(play.mChooseDiscard(), (TCard{CLUBS, 1}));
    const auto player = std::make_unique<CComputerPlayer>();
    EXPECT_EQ(Choose(bench, *player), Card("2C"));
}

TEST(DeclarerDiscards, EqualValuesGoToTheLowerCardThenTheLowerSuit)
{
    // 3NT: North, void in diamonds, discards on West's king; its small
    // spades and hearts under South's A K Q J are worth the same.
    struct Case { const char* name; const char* deal; const char* card; };
    const Case cases[] = {
        {"the same lowest card: the lower suit", "N:5432.5432..65432 76.876.65432.987 AKQJ.AKQJ.A.AKQJ T98.T9.KQJT987.T",
         "2H"},
        {"the lower lowest card first", "N:5432.6543..65432 76.872.65432.987 AKQJ.AKQJ.A.AKQJ T98.T9.KQJT987.T",
         "2S"},
    };
    const auto player = std::make_unique<CComputerPlayer>();
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay("KD");
        CDeclarerPlay play = Planned(bench);
        EXPECT_EQ(play.mDiscardValue(SPADES), 128) << c.name;
        EXPECT_EQ(play.mDiscardValue(HEARTS), 128) << c.name;
        EXPECT_EQ(Choose(bench, *player), Card(c.card)) << c.name;
    }
}

TEST(DeclarerDecision, TheRandomCardFlagWinsOverEveryRule)
{
    const auto player = std::make_unique<CComputerPlayer>();
    // A free choice: the card is the random card.
    test::CPlayBench free(kCrossRuff, "4S", SOUTH);
    free.mPlay("JD 5D 8D AD");
    free.mProfile(NORTH_SOUTH).m_randomCalls = true;
    CPlaySituation situation = free.mPlaySituation();
    CPlaySituation::mRestartCardSeedForTests();
    const TCard first = situation.mChooseRandomCard();
    const TCard second = situation.mChooseRandomCard();
    ASSERT_NE(first, second);
    CPlaySituation::mRestartCardSeedForTests();
    EXPECT_EQ(Choose(free, *player), first);

    // A forced card (a singleton of the suit led) is drawn at random too.
    test::CPlayBench forced(kCrossRuff, "4S", SOUTH);
    forced.mPlay("JH 2H 4H");
    forced.mProfile(NORTH_SOUTH).m_randomCalls = true;
    CPlaySituation::mRestartCardSeedForTests();
    EXPECT_EQ(Choose(forced, *player), Card("5H"));
    EXPECT_EQ(situation.mChooseRandomCard(), second);
}

TEST(DeclarerDecision, TheLastTrickPlaysTheLastCard)
{
    std::mt19937 rng(4);
    const auto player = std::make_unique<CComputerPlayer>();
    for (int number = 0; number < 8; ++number) {
        test::CPlayBench bench(test::ShuffledDeal(rng), test::RandomContract(rng), rng() % 4);
        while (bench.m_trick < 12)
            bench.mPlay(test::RandomLegalCard(bench, rng));
        while (bench.mSeatToPlay() % 2 != bench.m_declarer % 2)
            bench.mPlay(test::RandomLegalCard(bench, rng));
        const CHand& hand = bench.m_current.mHand(bench.mSeatToPlay());
        TSuit suit = CLUBS;
        while (hand.m_holdings[suit] == 0)
            ++suit;
        EXPECT_EQ(Choose(bench, *player), (TCard{suit, hand.m_holdings[suit]})) << number;
    }
}

TEST(DeclarerDecision, EquivalentCardsInDeclarersHand)
{
    test::CPlayBench bench("N:KQ2.A643.K52.Q83 876.KQJ5.QJ9.J92 AJT954.72.A76.AK 3.T98.T843.T7654", "3NT", SOUTH);
    bench.mPlay("TH 3H 5H");
    CDeclarerPlay play = Planned(bench);
    ASSERT_EQ(play.mGetSeat(), play.m_DeclarerSeat);

    // Q J T in a run: the card moves up (x mod 3) from the ten, x being
    // the four holdings combined by exclusive or.
    struct Run { const char* hearts; int card; };
    const Run runs[] = {
        {"2", QUEEN}, // Q J T = 1792, x = 1793, x mod 3 = 2
        {"", JACK},   // x = 1792, x mod 3 = 1
        {"3", TEN},   // x = 1794, x mod 3 = 0
    };
    for (const Run& r : runs) {
        SetSuit(play, SPADES, "QJT", "", "AK98765432");
        SetSuit(play, HEARTS, r.hearts, "", "");
        SetSuit(play, DIAMONDS, "", "", "");
        SetSuit(play, CLUBS, "", "", "");
        EXPECT_EQ(play.mEquivalentCard(TCard{SPADES, TEN}), r.card) << r.hearts;
    }

    // Early spot cards of rank 16 or below change places, each on its side
    // of a winning spot card: the 3 and the 2 stay below the 4 winning.
    SetSuit(play, SPADES, "632", "", "AKQJT987");
    play.m_WinnerSuit = SPADES;
    play.m_WinnerRelRank = 0x4;
    for (const char* hearts : {"", "2", "3", "32", "4"}) {
        SetSuit(play, HEARTS, hearts, "", "");
        const int card = play.mEquivalentCard(TCard{SPADES, 0x1});
        EXPECT_TRUE(card == 0x1 || card == 0x2) << hearts << " " << card;
    }
    // Later in the hand the lowest card stays.
    play.m_Tricks = 4;
    SetSuit(play, HEARTS, "2", "", "");
    EXPECT_EQ(play.mEquivalentCard(TCard{SPADES, 0x1}), 0x1);
}

TEST(DeclarerDecision, TheShortHandUnblocksWithItsHighestEquivalent)
{
    // 3NT: North leads from A x x x toward South's K Q.
    test::CPlayBench bench("N:A543.5432.5432.A 762.876.876.7654 KQ.AKQ.AKQ.KQJ32 JT98.JT9.JT9.T98", "3NT", SOUTH);
    bench.mPlay("TC AC 4C 2C  3S 2S");
    CDeclarerPlay play = Planned(bench);
    EXPECT_EQ(play.mUnblockingCard(TCard{SPADES, Ranks("Q")}), Ranks("K"));
    const auto player = std::make_unique<CComputerPlayer>();
    EXPECT_EQ(Choose(bench, *player), Card("KS"));
}

TEST(DeclarerDecision, DummysCardIsTheRulesCardAndDeclarersStaysInItsRun)
{
    std::mt19937 rng(17);
    const auto player = std::make_unique<CComputerPlayer>();
    int dummyCards = 0;
    int declarerCards = 0;
    for (int number = 0; number < 60; ++number) {
        test::CPlayBench bench(test::ShuffledDeal(rng), test::RandomContract(rng), rng() % 4);
        test::PlayOut(bench, rng, [&](test::CPlayBench& b) {
            if (b.m_cardsInTrick == 0)
                player->mResetDeclarerMemory();
            CDeclarerPlay play = Planned(b);
            const CHand& hand = *play.m_Hand;
            if (play.m_Tricks == 12 || (b.m_cardsInTrick > 0 && hand.m_lengths[play.m_CurrentSuit] == 1))
                return Choose(b, *player);
            // The rules' card, on a copy and a copy of the memory.
            CDeclarerPlay copy(play);
            CFixedLenVecSuit4<int> memory = player->m_DeclarerSuitPlans;
            const TCard rule = b.m_cardsInTrick == 0 ? copy.mChooseLead(memory) : copy.mChooseFollow(memory);
            const TCard card = play.mSelectCard(*player);
            // The real card back to its relative rank.
            int relative = play.m_RelHand.m_holdings[card.suit];
            for (int absolute = hand.m_holdings[card.suit]; CUt::mLowestCard(absolute) != card.rank;
                 absolute &= absolute - 1)
                relative &= relative - 1;
            const int chosen = CUt::mLowestCard(relative);
            EXPECT_EQ(card.suit, rule.suit);
            const bool unblocking = b.m_cardsInTrick >= 2 && card.suit == play.m_CurrentSuit &&
                                    hand.m_lengths[card.suit] < play.m_RelOther->m_lengths[card.suit];
            if (b.mSeatToPlay() == b.m_dummy && !unblocking) {
                EXPECT_EQ(chosen, rule.rank);
                ++dummyCards;
            } else if (!unblocking) {
                // Every rank between the two is this hand's, or both are
                // early spot cards.
                const int low = std::min(chosen, rule.rank);
                const int high = std::max(chosen, rule.rank);
                const int between = CUt::mRanksAtOrAbove(low) & CUt::mRanksBelow(high << 1);
                const bool run = (between & ~play.m_RelHand.m_holdings[card.suit]) == 0;
                const bool spots = play.m_Tricks <= 3 && high <= 16;
                EXPECT_TRUE(run || spots) << number << " trick " << b.m_trick;
                ++declarerCards;
            }
            return card;
        });
    }
    EXPECT_GT(dummyCards, 300);
    EXPECT_GT(declarerCards, 300);
}

TEST(DeclarerDecision, ACardTheHandLacksIsAnError)
{
    // Should a rule name a card this hand does not hold, no card is made
    // up: the table plays its fallback card instead.
    test::CPlayBench bench(kCrossRuff, "4S", SOUTH);
    bench.mPlay("JD 5D 8D AD");
    CDeclarerPlay play = Planned(bench);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        play.m_RelHand.m_holdings[suit] = 0;
    const auto player = std::make_unique<CComputerPlayer>();
    EXPECT_THROW_TEXT(play.mSelectCard(*player), std::out_of_range, "CDeclarerPlay::mSelectCard()");
}
