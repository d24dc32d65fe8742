/*
 * Pins the numbering of deals in both directions: CDeal's constructor from a CVectorOfDigits turns
 * a number into a deal, and mComputeNewDealNumber turns the deal back into its number. Numbers
 * start at 1, while the dealindex functions count the deals in a plain order from index 0. CDeal's
 * constructor from an int is the separate old-style dealing, whose numbers name other deals:
 * number 1 gives North the ace and king of spades in the new numbering and J75 in the old.
 * Validity, completion of partly dealt hands and the display form are tested as well.
 */
#include "model/Deal.h"
#include "model/DealIndex.h"
#include "model/DealNumber.h"
#include "model/VectorOfDigits.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using V = CVectorOfDigits;

// The number of possible deals, 52! / (13!)^4. It is the highest valid deal number but one past
// the highest index, since numbers start at 1 and indices at 0.
const char* const kMax = "53644737765488792839237440000";

std::string NumberOf(const CDeal& deal)
{
    V number(7); // overwritten in every case
    deal.mComputeNewDealNumber(number);
    return number.mToString();
}

TEST(DealNumberTest, RadicesMultiplyToTheNumberOfDeals)
{
    // Mixed-radix digits can name each deal exactly once only if the radices multiply to the
    // number of deals; with another product some deals would lack an index or some indices a deal.
    V product(1);
    for (int radix : dealindex::kRadices)
        product.mMultiply(radix);
    EXPECT_EQ(product.mToString(), kMax);
    EXPECT_EQ(dealindex::mDealCount().mToString(), kMax);
    for (int k = 0; k < 33; ++k)
        EXPECT_LT(dealindex::kScrambleShifts[k], dealindex::kRadices[k]) << k;
}

TEST(DealNumberTest, StandardOrderRunsFromClubsNorthToClubsWest)
{
    const CDeal first = test::DealFromPbn("N:...AKQJT98765432 ..AKQJT98765432. "
                                          ".AKQJT98765432.. AKQJT98765432...");
    const CDeal last = test::DealFromPbn("N:AKQJT98765432... .AKQJT98765432.. "
                                         "..AKQJT98765432. ...AKQJT98765432");
    V lastIndex(kMax);
    lastIndex.mSubtract(V(1));

    EXPECT_EQ(dealindex::mDealOfIndex(V(0)), first);
    EXPECT_EQ(dealindex::mDealOfIndex(lastIndex), last);
    EXPECT_EQ(dealindex::mIndexOfDeal(first).mToString(), "0");
    EXPECT_EQ(dealindex::mIndexOfDeal(last).mToString(), lastIndex.mToString());

    EXPECT_OUT_OF_RANGE(dealindex::mDealOfIndex(V(kMax)), "CDeal::CDeal()");
    EXPECT_OUT_OF_RANGE(dealindex::mIndexOfDeal(CDeal()), "CDealIndex::CDealIndex()");
}

// Pins the scramble shifts: if these fail, every deal number ever given out
// now names another deal.
TEST(DealNumberTest, KnownNumbersGiveKnownDeals)
{
    struct Case {
        const char* number;
        const char* pbn;
    };
    const Case cases[] = {
        {"1", "N:AK.KT75.AJ76.K53 JT862.94.Q98.J96 Q54.Q632.K5.QT87 973.AJ8.T432.A42"},
        {"2", "N:K62.AT8764..AT87 QT943.2.A83.Q542 AJ.K93.KJ976.J93 875.QJ5.QT542.K6"},
        {"123456789", "N:T7.AQ532.Q964.A2 985.JT87.K73.T75 QJ.64.JT2.KQ9843 AK6432.K9.A85.J6"},
        {kMax, "N:K53.975.J865.954 A2.AQ.9742.AT873 QT96.842.T.KQJ62 J874.KJT63.AKQ3."},
    };
    for (const Case& c : cases) {
        const CDeal deal = test::DealFromPbn(c.pbn);
        // Both directions are held to the written pairs. A round trip alone would still pass if
        // the two changed together.
        EXPECT_EQ(CDeal(V(c.number)), deal) << c.number;
        EXPECT_EQ(NumberOf(deal), c.number);
    }
}

TEST(DealNumberTest, RandomNumbersRoundTrip)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 29);
    for (int i = 0; i < 200; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>('0' + digit(random));
        const V number(text);
        // Zero and values above kMax are skipped. One drawn digit can be 0, and 29 digits, the
        // length of kMax, can exceed it.
        if (!CDeal::mIsValidNewDealNumber(number))
            continue;
        const CDeal deal(number);
        ASSERT_TRUE(deal.mIsValid()) << text;
        // Compared with the number's own text, because the drawn text may start with zeros.
        ASSERT_EQ(NumberOf(deal), number.mToString()) << text;
    }
}

TEST(DealNumberTest, DealsRoundTrip)
{
    for (int oldNumber = 1; oldNumber <= 50; ++oldNumber) {
        // An int selects old-style dealing, so these deals do not come from the numbering under
        // test, yet their new numbers must lead back to them.
        const CDeal deal(oldNumber);
        EXPECT_EQ(CDeal(V(NumberOf(deal))), deal) << oldNumber;
    }
}

TEST(DealNumberTest, InvalidDealIsNumberedZero)
{
    CDeal deal(V(1));
    ASSERT_TRUE(deal.mRemoveCard(NORTH, test::CardFromText("AS"))); // North keeps 12
    // Zero lies below the first valid number, so no complete deal can share this result.
    EXPECT_EQ(NumberOf(deal), "0");
    EXPECT_EQ(NumberOf(CDeal()), "0");
}

TEST(DealNumberTest, ValidNumbersRunFromOneToTheNumberOfDeals)
{
    struct Case {
        const char* number;
        bool valid;
    };
    const Case cases[] = {
        {"0", false},
        {"1", true},
        {kMax, true},
        {"53644737765488792839237440001", false},
        {"53644737765488792839237439999", true},
        {"53644737765488792839237450000", false},
        {"99999999999999999999999999999", false},
        {"100000000000000000000000000000", false},
        {"0000000053644737765488792839237440000", true}, // judged by value
        {"000000000000000000000000000000001", true},
        {"0000", false},
        {"N-", false}, // the empty number
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDeal::mIsValidNewDealNumber(V(c.number)), c.valid) << c.number;
}

TEST(DealNumberTest, OldStyleDealsAreCompleteAndDistinct)
{
    // Deal 1 as the generator has always dealt it.
    EXPECT_EQ(CDeal(1), test::DealFromPbn("N:J75.AJ964.5.JT72 KQ4.T752.T832.93 "
                                          "AT632.Q8.K964.A4 98.K3.AQJ7.KQ865"));
    EXPECT_NE(CDeal(1), CDeal(2));
    // Seeds wrap at 32 bits instead of overflowing.
    for (int number : {2, 100, 0, -32, -1000, INT_MAX, INT_MIN})
        EXPECT_TRUE(CDeal(number).mIsValid()) << number;
}

TEST(DealNumberTest, CompletionDealsOnlyTheMissingCards)
{
    // From nothing, completing is old-style dealing.
    CDeal deal;
    deal.mCompleteFromOldNumber(7);
    EXPECT_EQ(deal, CDeal(7));

    const CHand spades = test::HandFromText("AKQJT98765432...");
    // The deal is complete after the step above, so it is emptied first to leave cards to draw.
    deal = CDeal();
    deal.mSetHand(NORTH, spades);
    deal.mCompleteFromOldNumber(7);
    EXPECT_TRUE(deal.mIsValid());
    EXPECT_EQ(deal.mHand(NORTH), spades);

    deal = CDeal();
    deal.mSetHand(EAST, test::HandFromText("AK..."));
    deal.mSetHand(WEST, test::HandFromText(".AKQ.."));
    deal.mCompleteFromOldNumber(3);
    EXPECT_TRUE(deal.mIsValid());
    // Masked, because East may be dealt further spades besides the two given. North's 13 spades
    // above left no room for more and could be compared whole.
    EXPECT_EQ(deal.mHand(EAST).m_holdings[SPADES] & (ACE | KING), ACE | KING);
    EXPECT_EQ(deal.mHand(WEST).m_holdings[HEARTS] & (ACE | KING | QUEEN), ACE | KING | QUEEN);
}

TEST(DealNumberTest, CompletionWithNothingLeftToDrawChangesNothing)
{
    // Every card is held, but South has 12 and West 14: South would have to
    // draw from an empty pile.
    CDeal deal(1);
    // Deal 1 gives South A4 of clubs, so both moves succeed and all 52 cards stay held.
    const TCard card = test::CardFromText("AC");
    ASSERT_TRUE(deal.mRemoveCard(SOUTH, card));
    ASSERT_TRUE(deal.mAddCard(WEST, card));
    const CDeal before = deal;
    // Completion only draws cards that nobody holds. It does not even out the hands, so the deal
    // stays at 12 and 14 cards.
    deal.mCompleteFromOldNumber(5);
    EXPECT_EQ(deal, before);
}

TEST(DealNumberTest, DisplayFormGroupsTheDigitsAndReadsBack)
{
    struct Case {
        const char* number;
        const char* display;
    };
    // Digits are padded to 29, the length of kMax, and grouped in fives from the right, which
    // leaves four in the first group. A 30-digit number widens that group to five and loses
    // nothing.
    const Case cases[] = {
        {"1", "N0000-00000-00000-00000-00000-00001"},
        {"123456789", "N0000-00000-00000-00000-01234-56789"},
        {kMax, "N5364-47377-65488-79283-92374-40000"},
        {"N-", "N0000-00000-00000-00000-00000-00000"},
        {"123456789012345678901234567890", "N12345-67890-12345-67890-12345-67890"},
    };
    for (const Case& c : cases) {
        const V number(c.number);
        EXPECT_EQ(mDealNumberDisplayText(number), c.display) << c.number;
        // Neither being less than the other means equal in value. The display text carries padding
        // zeros, an N and dashes, and none of them may change what is read back.
        EXPECT_FALSE(V(c.display) < number) << c.number;
        EXPECT_FALSE(number < V(c.display)) << c.number;
    }
}

} // namespace
