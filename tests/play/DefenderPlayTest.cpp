// The defender's object, its decision entry, its reading of the defenders'
// cards and the memory of its own carding.

#include "play/ComputerPlayer.h"
#include "play/DefenderPlay.h"
#include "play/PlayUt.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

namespace {

using namespace rankbits;

// South declares. East holds every heart that dummy lacks.
constexpr const char* kEastHearts =
    "N:432.AKQJ.AKQ.AKQ 65.T98765432.2.2 AKQJT98.-.JT9.JT9 7.-.876543.876543";
// The same with East and West exchanged.
constexpr const char* kWestHearts =
    "N:432.AKQJ.AKQ.AKQ 7.-.876543.876543 AKQJT98.-.JT9.JT9 65.T98765432.2.2";
// South has no diamond.
constexpr const char* kSouthNoDiamonds =
    "N:AKQ.AKQ.AKQ2.AKQ 432.432.JT98.432 JT9876.JT98.-.JT9 5.765.76543.8765";
// West leads from three small hearts and has a singleton club.
constexpr const char* kThreeSmall =
    "N:432.853.AKQJ.AKQ 98.KQJ.T9.987654 AKQJT.AT96.8.JT3 765.742.765432.2";

struct TMemory {
    CFixedLenVecSuit4<int> cells;
    int key = 0;
    CHand own;
    CHand dummy;
    CFixedLenVecPartnership2<int> tricks;
};

} // namespace

TEST(DefenderPlay, PartnerCanRuffAndDeclarersLength)
{
    {
        // No heart is unseen: partner ruffs one only after dummy has played.
        test::CPlayBench east(kEastHearts, "4S", SOUTH);
        east.mPlay("8D AD");
        CDefenderPlay e = test::AnalysedDefender(east);
        EXPECT_TRUE(e.mPartnerCanRuff(HEARTS));
        EXPECT_FALSE(e.mPartnerHasNoTrumps());

        test::CPlayBench west(kWestHearts, "4S", SOUTH);
        test::PlayLowestUntil(west, WEST);
        CDefenderPlay w = test::AnalysedDefender(west);
        EXPECT_EQ(w.m_RelUnseen.m_lengths[HEARTS], 0);
        EXPECT_FALSE(w.mPartnerCanRuff(HEARTS));
    }
    {
        test::CPlayBench nt(kEastHearts, "3NT", SOUTH);
        nt.mPlay("8D AD");
        CDefenderPlay e = test::AnalysedDefender(nt);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_FALSE(e.mPartnerCanRuff(suit)) << suit;
        EXPECT_TRUE(e.mPartnerHasNoTrumps());
    }
    {
        // West shows out of trumps at the third trick.
        test::CPlayBench bench(kEastHearts, "4S", SOUTH);
        bench.mPlay("8D AD 2D 9D  2S 5S AS 7S  KS 3C 3S 6S  JD 4D");
        ASSERT_EQ(bench.mSeatToPlay(), NORTH);
        bench.mPlay("QD");
        CDefenderPlay east = test::AnalysedDefender(bench);
        EXPECT_TRUE(east.mPartnerHasNoTrumps());
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            EXPECT_FALSE(east.mPartnerCanRuff(suit)) << suit;
    }
    {
        test::CPlayBench bench(kSouthNoDiamonds, "4S", SOUTH);
        bench.mPlay("3D AD");
        CDefenderPlay before = test::AnalysedDefender(bench);
        EXPECT_EQ(before.mDeclarerMaxLength(DIAMONDS), 4); // West's 7654 are unseen
        bench.mPlay("8D 9C");
        test::PlayLowestUntil(bench, EAST);
        CDefenderPlay after = test::AnalysedDefender(bench);
        EXPECT_GT(after.m_RelUnseen.m_lengths[DIAMONDS], 0);
        EXPECT_EQ(after.mDeclarerMaxLength(DIAMONDS), 0);
    }
    {
        // An auction that showed partner more cards than are unseen.
        test::CPlayBench bench(kSouthNoDiamonds, "4S", SOUTH);
        bench.mShowLength(WEST, CLUBS, 10);
        bench.mPlay("3D AD");
        CDefenderPlay e = test::AnalysedDefender(bench);
        EXPECT_EQ(e.mDeclarerMaxLength(CLUBS), 0);
    }
}

TEST(DefenderPlay, ACopyHasItsOwnDummyView)
{
    test::CPlayBench bench(kSouthNoDiamonds, "4S", SOUTH);
    bench.mPlay("3D AD");
    const CDefenderPlay original = test::AnalysedDefender(bench);
    const CDefenderPlay copy(original);
    EXPECT_EQ(original.m_Dummy, &original.m_RelOtherHand);
    EXPECT_EQ(copy.m_Dummy, &copy.m_RelOtherHand);
    EXPECT_EQ(*copy.m_Dummy, *original.m_Dummy);
    EXPECT_EQ(copy.m_PartnerReading, original.m_PartnerReading);
    EXPECT_EQ(copy.m_PlayCode[WEST], original.m_PlayCode[WEST]);
}

TEST(DefenderPlay, RandomCardsLastTrickAndSingletonsLeaveTheMemoryAlone)
{
    auto sentinel = [] {
        TMemory m;
        m.cells = CFixedLenVecSuit4<int>(3);
        m.key = 1;
        m.own.m_lengths[CLUBS] = 9;
        m.tricks[EAST_WEST] = 5;
        return m;
    };
    auto untouched = [&](const TMemory& m, const char* name) {
        const TMemory s = sentinel();
        EXPECT_EQ(m.cells, s.cells) << name;
        EXPECT_EQ(m.key, s.key) << name;
        EXPECT_EQ(m.own, s.own) << name;
        EXPECT_EQ(m.dummy, s.dummy) << name;
        EXPECT_EQ(m.tricks, s.tricks) << name;
    };

    {
        test::CPlayBench bench(kSouthNoDiamonds, "4S", SOUTH);
        bench.mProfile(EAST_WEST).m_randomCalls = true;
        bench.mPlay("3D AD");
        CPlaySituation::mRestartCardSeedForTests();
        const TCard expected = bench.mPlaySituation().mChooseRandomCard();
        CPlaySituation::mRestartCardSeedForTests();
        TMemory m = sentinel();
        CDefenderPlay play(bench.mPlaySituation());
        EXPECT_EQ(play.mChooseCard(m.cells, m.key, m.own, m.dummy, m.tricks), expected);
        untouched(m, "random card");
    }
    for (bool random : {false, true}) {
        test::CPlayBench bench(kSouthNoDiamonds, "4S", SOUTH);
        bench.mProfile(EAST_WEST).m_randomCalls = random;
        while (!(bench.m_trick == 12 && bench.mSeatToPlay() == EAST))
            bench.mPlay(test::LowestLegalCard(bench));
        const CHand& hand = bench.m_current.mHand(EAST);
        TMemory m = sentinel();
        CDefenderPlay play(bench.mPlaySituation());
        const TCard card = play.mChooseCard(m.cells, m.key, m.own, m.dummy, m.tricks);
        EXPECT_TRUE(hand.m_holdings[card.suit] & card.rank);
        untouched(m, random ? "last trick, random" : "last trick");
        // Not analysed: the code tables were never filled.
        EXPECT_EQ(play.m_PlayCode[WEST][CLUBS], 0);
    }
}

TEST(DefenderPlay, TheMemoryCatchesUpAfterASingletonAndTheSuitLedFromThreeSmallGoesOnHigh)
{
    test::CPlayBench bench(kThreeSmall, "4S", SOUTH);
    // Spot cards led against a suit are fourth best: after its lead the
    // carding leaves West's card to the rules.
    bench.mProfile(EAST_WEST).m_signals[1] = 1;
    CComputerPlayer west;
    bench.mPlay("7H 3H JH AH  3C");
    // West's singleton club is played at once; the memory is not brought
    // up to date.
    EXPECT_EQ(test::ChooseDefenderCard(west, bench), (TCard{CLUBS, 0x1}));
    EXPECT_EQ(west.m_DefenderTrick, 0);
    EXPECT_EQ(west.m_DefenderCarding[HEARTS], 0);
    bench.mPlay("2C QC 4C  2S 8S AS");
    bench.mPlay(test::ChooseDefenderCard(west, bench));
    EXPECT_EQ(west.m_DefenderTrick, 2);
    EXPECT_EQ(west.m_DefenderCarding[HEARTS], 4);
    EXPECT_EQ(west.m_DefenderTricksWon[NORTH_SOUTH], 2);
    // Declarer leads a heart: West's highest heart follows.
    bench.mPlay("6H");
    EXPECT_EQ(test::ChooseDefenderCard(west, bench), (TCard{HEARTS, 0x4}));
    EXPECT_EQ(west.m_DefenderTrick, 3);
    EXPECT_EQ(west.m_DefenderCarding[HEARTS], 4);
}

TEST(DefenderPlay, OpeningLeadCarding)
{
    struct Case {
        const char* west;
        const char* contract;
        int state;
    };
    const Case cases[] = {
        {"AK5.742.AK54.AK5", "4S", 4},  // three small in a side suit
        {"AK5.T92.AK54.AK5", "4S", 1},  // ten and nine
        {"AK5.J42.AK54.AK5", "4S", 1},  // the jack
        {"AK5.7542.AK5.AK5", "4S", 1},  // four cards
        {"AK5.742.AK54.AK5", "4H", 1},  // trumps
        {"AK5.742.AK54.AK5", "3NT", 4}, // every suit is a side suit
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(std::string("N:- - - ") + c.west, c.contract, SOUTH);
        bench.mPlay(TCard{HEARTS, CUt::mHighestCard(bench.m_dealt.mHand(WEST).m_holdings[HEARTS])});
        test::PlayLowestUntil(bench, WEST);
        CDefenderPlay play = test::AnalysedDefender(bench);
        EXPECT_EQ(play.mOpeningLeadCarding(HEARTS), c.state) << c.west << " " << c.contract;
    }
}

TEST(DefenderPlay, PartnersLowLeadReadsByTheSpotCardsAboveIt)
{
    struct Case {
        const char* deal;
        int reading;
    };
    // West leads the seven; the nine, eight, six, five and four are unseen
    // by East, then the four is East's own.
    const Case cases[] = {
        {"N:AKQ2.Q2.AKQ2.AKQ 543.T3.6543.5432 JT9.AKJ984.J.JT9 876.765.T987.876", 128},
        {"N:AKQ2.Q2.AKQ2.AKQ 543.T43.654.5432 JT9.AKJ98.J8.JT9 876.765.T973.876", 144},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay("7H 2H TH AH  JS 6S 2S");
        CDefenderPlay east = test::AnalysedDefender(bench);
        EXPECT_EQ(east.m_PlayCode[WEST][HEARTS], 129);
        EXPECT_EQ(east.m_SignalCard[WEST][HEARTS], 0x20);
        EXPECT_EQ(east.m_PartnerReading[HEARTS], c.reading);
    }
}

TEST(DefenderPlay, PartnersHighLowReadsNeutralOncePartnerHasNoTrumps)
{
    // East signals with the eight under West's king, then plays the four.
    test::CPlayBench bench("N:KQ2.72.AKQ2.AKQ2 -.984.J9876.J9876 AJT98.A53.T5.T54 76543.KQJT6.43.3", "4S",
                           SOUTH);
    bench.mPlay("KH 2H");
    EXPECT_EQ(test::AnalysedDefender(bench).m_PlayCode[WEST][HEARTS], 192);
    bench.mPlay("8H 3H  QH 7H");
    CDefenderPlay third = test::AnalysedDefender(bench);
    // Against a suit contract a second lead of the suit shows nothing more.
    EXPECT_EQ(third.m_PlayCode[WEST][HEARTS], 128);
    EXPECT_EQ(third.m_PlayCode[EAST][HEARTS], 130);
    EXPECT_EQ(third.m_SignalCard[EAST][HEARTS], 0x40);
    bench.mPlay("4H 5H");
    CDefenderPlay before = test::AnalysedDefender(bench);
    EXPECT_EQ(before.m_PartnerReading[HEARTS], 160);
    bench.mPlay("3S 2S 6D 8S  TS");
    CDefenderPlay after = test::AnalysedDefender(bench);
    EXPECT_EQ(after.m_PlayCode[EAST][HEARTS], 160);
    EXPECT_EQ(after.m_PartnerReading[HEARTS], 128);
}

TEST(DefenderPlay, AQueenLeadAtNotrumpShowsNothingWithTheJackInDummy)
{
    struct Case {
        const char* deal;
        int reading;
    };
    const Case cases[] = {
        {"N:AK2.J32.AK2.AK32 543.A54.6543.654 QJT.K76.QJT9.QJT 9876.QT98.87.987", 128},
        {"N:AK2.732.AK2.AK32 543.A54.6543.654 QJT.KJ6.QJT9.QJT 9876.QT98.87.987", 184},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(c.deal, "3NT", SOUTH);
        bench.mPlay("QH 2H");
        CDefenderPlay east = test::AnalysedDefender(bench);
        EXPECT_EQ(east.m_PartnerReading[HEARTS], c.reading) << c.deal;
    }
}

TEST(DefenderPlay, TheSuitToReturnOnlyAtNotrumpWhenTheDefenceWonWithoutTheAce)
{
    // East wins the first trick with the king, or the ace falls under it,
    // or declarer wins; the contract is in notrump or in spades.
    constexpr const char* kDeal = "N:AK2.J32.AK2.AK32 543.K54.6543.654 QJT.A76.QJT9.QJT 9876.QT98.87.987";
    struct Case {
        const char* contract;
        const char* trick;
        int returnSuit;
    };
    const Case cases[] = {
        {"3NT", "8H 2H KH 6H", HEARTS},
        {"4S", "8H 2H KH 6H", 4},
        {"3NT", "8H 2H KH AH", 4},
        {"3NT", "8H JH KH AH", 4},
    };
    for (const Case& c : cases) {
        test::CPlayBench bench(kDeal, c.contract, SOUTH);
        bench.mPlay(c.trick);
        test::PlayLowestUntil(bench, bench.mSeatToPlay() == WEST ? WEST : EAST);
        CDefenderPlay play = test::AnalysedDefender(bench);
        EXPECT_EQ(play.m_ReturnSuit, c.returnSuit) << c.contract << " " << c.trick;
    }
}

TEST(DefenderPlay, CardingConformity)
{
    using namespace rankbits;
    struct Case {
        const char* name;
        int card;
        int allowed;
        int holding;
        int expected;
    };
    const Case cases[] = {
        {"a set with a card not held", 0x8, K | 0x2, K | 0x8 | 0x4, 0x8},
        {"the card is allowed", 0x8, 0x8 | 0x2, K | 0x8 | 0x2, 0x8},
        {"only own cards between: the highest allowed", 0x4, 0x10 | 0x1, 0x10 | 0x8 | 0x4 | 0x1, 0x10},
        {"a gap held elsewhere: the lowest allowed", 0x4, 0x10 | 0x1, 0x10 | 0x4 | 0x1, 0x1},
        {"one allowed card", K, 0x2, K | 0x2, 0x2},
        {"above every allowed card", K, 0x8 | 0x2, K | 0x8 | 0x2, 0x8},
        {"below every allowed card", 0x2, Q | 0x8, Q | 0x8 | 0x2, 0x8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUt::mConformCard(c.card, c.allowed, c.holding), c.expected) << c.name;
}
