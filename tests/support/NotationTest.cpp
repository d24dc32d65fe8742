/*
 * Checks the text readers in both directions: well-formed texts must give the expected holdings,
 * seats, calls and cards, and malformed ones must throw std::invalid_argument. Expected ranks are
 * written as bits, by name or by number.
 */
#include "model/Call.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Notation, HandsDealsAuctionsAndCards)
{
    const CHand hand = test::HandFromText("AK732.KQ4.T9.J2");
    // The 7, 3 and 2 are the bits 32, 2 and 1.
    EXPECT_EQ(hand.m_holdings[SPADES], ACE | KING | 32 | 2 | 1);
    EXPECT_EQ(hand.m_lengths[SPADES], 5);
    EXPECT_EQ(hand.m_holdings[DIAMONDS], TEN | 128);
    // An empty part and "-" both read as a void, even when mixed in one hand.
    EXPECT_EQ(test::HandFromText("AKQJT98765432..-."), test::HandFromText("AKQJT98765432.-.-.-"));

    // The first hand belongs to the named seat, the rest follow clockwise.
    const CDeal deal = test::DealFromPbn("W:A.-.-.- K.-.-.- Q.-.-.- J.-.-.-");
    EXPECT_EQ(deal.mHand(WEST).m_holdings[SPADES], ACE);
    EXPECT_EQ(deal.mHand(NORTH).m_holdings[SPADES], KING);
    EXPECT_EQ(deal.mHand(SOUTH).m_holdings[SPADES], JACK);
    EXPECT_EQ(test::DealFromPbn("N:- - - -"), CDeal());

    EXPECT_EQ(test::AuctionFromText("1NT P 2C P X XX 7N"),
              (std::vector<TCall>{BID(1, NOTRUMP), PASS, BID(2, CLUBS), PASS, DOUBLE, REDOUBLE, BID(7, NOTRUMP)}));
    EXPECT_EQ(test::CardFromText("TH"), (TCard{HEARTS, TEN}));
}

TEST(Notation, MalformedTextIsRefused)
{
    // In turn: too few suits, an unknown rank, a repeated card, five suits.
    for (const char* hand : {"AK.Q", "AKX.-.-.-", "AA.-.-.-", "A.K.Q.J.T"})
        EXPECT_THROW(test::HandFromText(hand), std::invalid_argument) << hand;
    for (const char* deal : {"X:- - - -", "N- - - -", "N:- - -"})
        EXPECT_THROW(test::DealFromPbn(deal), std::invalid_argument) << deal;
    // "8C" has a level above 7, and "1" has no strain.
    for (const char* call : {"8C", "1Z", "XXX", "", "1"})
        EXPECT_THROW(test::CallFromText(call), std::invalid_argument) << call;
    EXPECT_THROW(test::CardFromText("1S"), std::invalid_argument);
}
