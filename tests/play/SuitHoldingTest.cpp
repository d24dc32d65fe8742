/*
 * Fixes the results of two classifiers. One turns a player's holding and dummy's into a code that
 * depends on which side of dummy the player sits; the other says whether dummy has a broken honour
 * sequence in a suit. Both take a play record with a trick number and a count of cards in that
 * trick, and the count matters as much as the record.
 */
#include "play/LeadsAndSignals.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string>

using L = CLeadsAndSignals;

namespace {

CHand Spades(const std::string& ranks) { return test::HandFromText(ranks + "..."); }

} // namespace

TEST(SuitHoldingClass, DependsOnTheSeatsSideOfDummy)
{
    // Declarer South: West sits before dummy, East after it.
    struct Case { TPlayer seat; const char* own; const char* dummy; int value; };
    // The same cards change class with the seat: A-Q-5 against K-6-2 is 12000 for West but 14000
    // for East. Where no class fits, the holding's own rank bits come back, so West's J-7-5 gives
    // 0x200 + 0x20 + 0x8.
    const Case cases[] = {
        {WEST, "AQ5", "862", 14000},
        {WEST, "AQ5", "K62", 12000},
        {WEST, "AK5", "Q62", 13000},
        {WEST, "KJ5", "862", 11000},
        {WEST, "KJ5", "A62", 10000},
        {WEST, "KJ5", "Q62", 8000},
        {WEST, "KQ5", "A62", 9000},
        {WEST, "QT5", "862", 7000},
        {WEST, "QT5", "A62", 6000},
        {WEST, "QT5", "K62", 5000},
        {WEST, "Q75", "KJ2", -1000},
        {WEST, "Q75", "AKJ", 5000},
        {WEST, "J75", "862", JACK | 0x20 | 0x8},
        {EAST, "AQ5", "K62", 14000},
        {EAST, "AQ5", "862", 12000},
        {EAST, "J75", "K62", -1000},
        {EAST, "KJ5", "AQ2", 11000},
        {EAST, "KJ5", "Q62", 10000},
        {EAST, "K75", "Q62", 8000},
        {EAST, "J75", "Q62", -4000},
        {EAST, "J75", "AQ2", -2000},
        {EAST, "QT5", "AKJ", 7000},
        {EAST, "QT5", "KJ2", 6000},
        {EAST, "Q75", "A62", 5000},
        {EAST, "975", "AKJ", -3000},
        {EAST, "975", "KJ2", -5000},
        {EAST, "975", "862", 0x80 | 0x20 | 0x8},
    };
    const L::TPlayRecord play;
    for (const Case& c : cases)
        EXPECT_EQ(L::mSuitHoldingClass(SPADES, play, 0, 0, Spades(c.own), Spades(c.dummy), c.seat, SOUTH), c.value)
            << c.own << " against dummy " << c.dummy << " seat " << c.seat;
}

TEST(SuitHoldingClass, ReadsTheHoldingsInRelativeRanks)
{
    // The ace went in trick 0 and the nine leads trick 1: West's K-J-5
    // against 8-6-2 now counts as A-Q-7 against T-8-4. The queen in the
    // trick's second place is not played yet.
    L::TPlayRecord play;
    play(0, 0) = TCard{SPADES, ACE};
    play(0, 1) = TCard{HEARTS, 0x4};
    play(1, 0) = TCard{SPADES, 0x80};
    play(1, 1) = TCard{SPADES, QUEEN};
    const CHand own = Spades("KJ5");
    const CHand dummy = Spades("862");
    EXPECT_EQ(L::mSuitHoldingClass(SPADES, play, 1, 1, own, dummy, WEST, SOUTH), 14000);
    // At trick 0 with no card played, the ace already in the record is not counted, so K-J-5 keeps
    // its real ranks and its 11000 from the table above.
    EXPECT_EQ(L::mSuitHoldingClass(SPADES, play, 0, 0, own, dummy, WEST, SOUTH), 11000);
    // A count of two takes the queen out as well, so K-J now stands as A-K and the class is 13000.
    EXPECT_EQ(L::mSuitHoldingClass(SPADES, play, 1, 2, own, dummy, WEST, SOUTH), 13000);
}

TEST(SequenceHolding, DummysBrokenHonourSequences)
{
    struct Case { const char* dummy; int led; int timesLed; int cardsInTrick; bool sequence; };
    // An ace in the trick rules out K-Q-J but not K-J-T, and an ace in dummy counts against it
    // even in another suit, here hearts.
    const Case cases[] = {
        {"KQJ2.K32.Q432.Q2", 0x4, 0, 1, true},
        {"KQJ2.K32.Q432.Q2", ACE, 0, 1, false},   // the ace is in the trick
        {"KJT2.K32.Q432.Q2", ACE, 0, 1, true},
        {"KQT2.K32.Q432.Q2", 0x4, 0, 1, true},
        {"QJT2.K32.Q432.Q2", 0x4, 0, 1, true},
        {"KQ92.K32.Q432.Q2", 0x4, 0, 1, false},   // no sequence
        {"KQJ.K432.Q432.Q2", 0x4, 0, 1, false},   // only three cards
        {"KQJ2.A32.Q432.Q2", 0x4, 0, 1, false},   // an ace in dummy
        {"KQJ2.K32.Q432.Q2", 0x4, 1, 1, false},   // led before
        {"KQJ2.K32.Q432.Q2", 0x4, 0, 0, false},   // nothing in the trick
    };
    const L::TTrickLeaders leaders;
    for (const Case& c : cases) {
        L::TPlayRecord play;
        // The led card is recorded even for the row with no cards in the trick, so there the count
        // alone makes the answer false.
        play(2, 0) = TCard{SPADES, c.led};
        EXPECT_EQ(L::mIsSequenceHolding(SPADES, play, leaders, 2, c.cardsInTrick, test::HandFromText(c.dummy), EAST,
                                        SOUTH, NOTRUMP, c.timesLed),
                  c.sequence)
            << c.dummy << " led " << c.led;
    }
}
