#include "play/LeadsAndSignals.h"
#include "tests/support/Notation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <string>

using L = CLeadsAndSignals;

namespace {

// The ranks of one suit as a mask: "KJ2".
int Ranks(const std::string& ranks) { return test::HandFromText(ranks + "...").m_holdings[SPADES]; }

// West holds the king, jack and ten over East's Q63; North has nothing
// above the nine.
constexpr const char* kQueenUnblock = "N:AKQJ.9874.AK.AKQ 765.Q63.765.7654 - 432.AKJT2.432.32";
// The same, with the jack in dummy.
constexpr const char* kJackInDummy = "N:AKQJ.J984.AK.AKQ 765.Q63.765.7654 - 432.AKT52.432.32";
// East holds a doubleton heart beside three trumps.
constexpr const char* kDoubleton = "N:AKQJ.T98.AK.AKQ2 654.74.T765.7654 - 32.KQJ32.432.J83";
// East holds the queen and jack of diamonds alone.
constexpr const char* kHonoursOnly = "N:AKQJ.AK.AK98.AKQ 765.Q63.QJ.76543 - 432.JT95.765.982";
// West leads a spot card from K-J-8-5-2.
constexpr const char* kSpotLead = "N:AKQJ.T974.AK.AKQ 765.Q63.765.7654 - 432.KJ852.432.32";
// West holds no spade.
constexpr const char* kVoids = "N:5432.AKQJ.-.AKQJT 9876.T987.-.98765 AKQJT.65.AKQJT9.- -.432.8765432.432";

// The notrump table that leads the ace from none of the ace holdings but
// A-K-J-T: an ace lead asks third hand to unblock the queen.
void AceAsksForTheQueen(CPairProfile& p)
{
    for (const char* pattern : {"AKx+", "AK", "AKJx", "AJT9", "AQJx", "AT9x"})
        for (int i = 0; i < L::kNotrumpLeadHoldings; ++i)
            if (L::sLeadHoldingsVsNotrump[i] == pattern)
                p.m_leadsVsNotrump[i] = 1;
}
void Attitude(CPairProfile& p) { p.m_signals[3] = 1; }
void FourthBest(CPairProfile& p) { p.m_signals[0] = 1; }
void OddCount(CPairProfile& p) { p.m_signals[7] = 1; }
void Lavinthal(CPairProfile& p) { p.m_signals[5] = 3; }
void NoChange(CPairProfile&) {}

struct Case {
    const char* name;
    const char* deal;
    const char* contract;
    const char* cards;          // played before the seat's turn
    void (*carding)(CPairProfile&); // the defenders' carding, from all 0
    TSuit suit;
    bool countKnown;
    const char* allowed;        // ranks of the suit
};

const Case kCases[] = {
    {"a singleton gives itself", kDoubleton, "4S", "KH 8H 4H AH  5H 2H 9H", NoChange, HEARTS, false, "7"},
    {"a void gives nothing", kVoids, "4S", "", NoChange, SPADES, false, ""},
    {"the ace asks for the queen", kQueenUnblock, "3NT", "AH 4H", AceAsksForTheQueen, HEARTS, false, "Q"},
    {"no unblock with the jack in dummy: count", kJackInDummy, "3NT", "AH 4H", AceAsksForTheQueen, HEARTS, false,
     "3"},
    {"odd count plays high-low with three", kJackInDummy, "3NT", "AH 4H",
     [](CPairProfile& p) { AceAsksForTheQueen(p); OddCount(p); }, HEARTS, false, "6"},
    {"only honours below the winning card", kHonoursOnly, "3NT", "JH AH 3H 2H  AD", NoChange, DIAMONDS, false, ""},
    {"a doubleton with a trump encourages", kDoubleton, "4S", "KH 8H", Attitude, HEARTS, false, "7"},
    {"a second discard gives count, not suit preference", kVoids, "4S", "2H AH 7H 5H  2S 6S AS 2D  KS", Lavinthal,
     CLUBS, false, "2"},
    {"a second discard, odd count", kVoids, "4S", "2H AH 7H 5H  2S 6S AS 2D  KS", OddCount, CLUBS, false, "4"},
    {"after a spot-card lead under third/fifth: honours or the lowest", kSpotLead, "3NT",
     "5H 4H QH AH  8D 2D AD 5D  7H 3H 8C", NoChange, HEARTS, false, "KJ2"},
    {"after a spot-card lead under fourth best: anything", kSpotLead, "3NT", "5H 4H QH AH  8D 2D AD 5D  7H 3H 8C",
     FourthBest, HEARTS, false, "KJ82"},
    {"a first lead in mid-play is the lead's set", kQueenUnblock, "3NT", "AH 4H 3H 5H", NoChange, DIAMONDS, false,
     "4"},
    {"second hand gives count", kSpotLead, "3NT", "5H 4H QH AH  JC", NoChange, CLUBS, false, "3"},
    {"no count when the lengths are known", kSpotLead, "3NT", "5H 4H QH AH  JC", NoChange, CLUBS, true, "32"},
};

int Allowed(test::CPlayBench& bench, TSuit suit, bool countKnown)
{
    const TPlayer seat = bench.mSeatToPlay();
    const CPairProfile& p = bench.mProfile(seat % 2);
    return L::mCardsToPlay(suit, bench.m_play, bench.m_trickLeaders, bench.m_trick, bench.m_cardsInTrick,
                           bench.m_current.mHand(seat), bench.m_current.mHand(bench.m_dummy), p.m_leadsVsSuit,
                           p.m_leadsVsNotrump, p.m_signals, seat, bench.m_declarer, BID_LEVEL(bench.m_contract),
                           bench.m_trump, countKnown);
}

} // namespace

TEST(CardsToPlay, WhatTheCardingAllows)
{
    for (const Case& c : kCases) {
        test::CPlayBench bench(c.deal, c.contract, SOUTH);
        c.carding(bench.mProfile(EAST_WEST));
        bench.mPlay(c.cards);
        EXPECT_EQ(Allowed(bench, c.suit, c.countKnown), Ranks(c.allowed)) << c.name;
    }
}

TEST(CardsToPlay, DeceptiveSignalsChangeNothing)
{
    for (const Case& c : kCases) {
        test::CPlayBench bench(c.deal, c.contract, SOUTH);
        c.carding(bench.mProfile(EAST_WEST));
        bench.mPlay(c.cards);
        const int allowed = Allowed(bench, c.suit, c.countKnown);
        bench.mProfile(EAST_WEST).m_signals[12] = 1;
        EXPECT_EQ(Allowed(bench, c.suit, c.countKnown), allowed) << c.name;
    }
}

TEST(CardsToPlay, AFirstLeadInMidPlayIsTheLeadsSet)
{
    test::CPlayBench bench(kQueenUnblock, "3NT", SOUTH);
    bench.mPlay("AH 4H 3H 5H");
    ASSERT_EQ(bench.mSeatToPlay(), WEST);
    const CHand& west = bench.m_current.mHand(WEST);
    const CPairProfile& p = bench.mProfile(EAST_WEST);
    for (TSuit suit : {CLUBS, DIAMONDS, SPADES})
        EXPECT_EQ(Allowed(bench, suit, false),
                  L::mCardToLead(suit, west, p.m_leadsVsSuit, p.m_leadsVsNotrump, p.m_signals, 3, NOTRUMP))
            << "suit " << suit;
    // Hearts have been led: the lead's set no longer holds.
    EXPECT_EQ(Allowed(bench, HEARTS, false), west.m_holdings[HEARTS]);
}
