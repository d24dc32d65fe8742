/*
 * Tests a deal as four hands that can be filled, changed, rotated and judged. Each hand keeps its
 * cards twice, as a bit mask per suit and as a stored length per suit, and adding or removing a
 * card must keep the two in step. Setting a hand or building from vectors does not check them, so
 * a broken deal can be stored and is found only when mIsValid or mIsValidForSeats is asked. The
 * shape filter is tried on complete deals only.
 */
#include "model/Deal.h"
#include "model/Ut.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

using test::CardFromText;
using test::DealFromPbn;
using test::HandFromText;

namespace {

const char* const kBalanced = "N:AKQ2.432.432.432 JT9.JT9.AKQJ.AKQ 543.AKQ5.765.765 876.876.T98.JT98";

} // namespace

TEST(Deal, ValidityFindsEachKindOfBrokenDeal)
{
    EXPECT_TRUE(DealFromPbn(kBalanced).mIsValid());
    // An empty deal: the suits are not complete.
    EXPECT_FALSE(CDeal().mIsValid());

    // The queen of clubs in two hands while every hand still holds 13 cards.
    CDeal twice = DealFromPbn(kBalanced);
    CHand west = twice.mGetHand(WEST);
    // West gives up the jack for the queen that East also holds. West's stored length of 4 stays
    // right, so the fault lies in the cards alone: one queen too many and no jack.
    west.m_holdings[CLUBS] |= QUEEN;
    west.m_holdings[CLUBS] &= ~JACK;
    twice.mSetHand(WEST, west);
    EXPECT_FALSE(twice.mIsValid());

    // A stored length that disagrees with its holding.
    CDeal miscounted = DealFromPbn(kBalanced);
    CHand north = miscounted.mGetHand(NORTH);
    // The true lengths are 4 and 3. Exchanging them keeps the sum at 13, so only a suit-by-suit
    // comparison with the holdings finds the fault.
    north.m_lengths[SPADES] = 3;
    north.m_lengths[HEARTS] = 4;
    miscounted.mSetHand(NORTH, north);
    EXPECT_FALSE(miscounted.mIsValid());

    // Twelve cards for North, fourteen for South.
    CDeal uneven = DealFromPbn(kBalanced);
    // Each of the 52 cards is still held exactly once, so only the count per hand can reject this
    // deal.
    ASSERT_TRUE(uneven.mRemoveCard(NORTH, CardFromText("2S")));
    ASSERT_TRUE(uneven.mAddCard(SOUTH, CardFromText("2S")));
    EXPECT_FALSE(uneven.mIsValid());
}

TEST(Deal, ValidityForSomeSeatsLooksOnlyAtThem)
{
    CDeal entering;
    entering.mSetHand(SOUTH, HandFromText("AKQ2.432.432.432"));
    // Flags run North, East, South, West, so this one asks about South alone.
    CFixedLenVecPlayer4<bool> south(false, false, true, false);
    EXPECT_TRUE(entering.mIsValidForSeats(south));
    EXPECT_FALSE(entering.mIsValid());

    // A card shared with an unflagged seat goes unnoticed; with a flagged one it does not.
    entering.mSetHand(NORTH, HandFromText("A.-.-.-"));
    EXPECT_TRUE(entering.mIsValidForSeats(south));
    // North now holds 13 cards and shares only the ace of spades with South, so the duplicate
    // alone must fail the pair.
    entering.mSetHand(NORTH, HandFromText("AJT98.KQJT.K.KQJ"));
    CFixedLenVecPlayer4<bool> northSouth(true, false, true, false);
    EXPECT_FALSE(entering.mIsValidForSeats(northSouth));

    entering.mSetHand(SOUTH, HandFromText("AKQ2.432.432.43"));
    EXPECT_FALSE(entering.mIsValidForSeats(south));
}

TEST(Deal, CardsGoInOnceAndComeOutOnce)
{
    CDeal deal;
    const TCard aceOfSpades = CardFromText("AS");
    EXPECT_TRUE(deal.mAddCard(EAST, aceOfSpades));
    EXPECT_FALSE(deal.mAddCard(EAST, aceOfSpades));
    EXPECT_EQ(deal.mHand(EAST).m_lengths[SPADES], 1);
    EXPECT_EQ(deal.mHand(EAST).m_holdings[SPADES], ACE);

    EXPECT_FALSE(deal.mRemoveCard(EAST, CardFromText("KS")));
    EXPECT_FALSE(deal.mRemoveCard(WEST, aceOfSpades));
    EXPECT_TRUE(deal.mRemoveCard(EAST, aceOfSpades));
    // Equality with an empty deal shows that removal cleared the length as well as the card.
    EXPECT_EQ(deal, CDeal());

    deal.mSetHand(NORTH, HandFromText("AKQ2.432.432.432"));
    deal.mClearHand(NORTH);
    EXPECT_EQ(deal, CDeal());

    // A card that cannot be added or removed gives false, but an index out of range throws, from
    // the vector it was used on: a bad seat from the player vector, suit 4 from the suit vector.
    EXPECT_OUT_OF_RANGE(deal.mHand(NOBODY), "CFixedLenVecPlayer4::operator[]");
    EXPECT_OUT_OF_RANGE(deal.mAddCard(NORTH, TCard{4, ACE}), "CFixedLenVecSuit4::operator[]");
}

TEST(Deal, BuiltFromPerSeatVectorsAsGiven)
{
    // Every seat is given all 52 cards with lengths of 2. The constructor must keep these
    // contradictory values as they are.
    CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> holdings{CFixedLenVecSuit4<int>(WHOLE_SUIT)};
    CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> lengths{CFixedLenVecSuit4<int>(2)};
    const CDeal deal(holdings, lengths);
    EXPECT_EQ(deal.mHand(WEST).m_holdings[CLUBS], WHOLE_SUIT);
    EXPECT_EQ(deal.mHand(WEST).m_lengths[CLUBS], 2);
    EXPECT_FALSE(deal.mIsValid());
}

TEST(Deal, RotationMovesEveryHandOnAndWraps)
{
    const CDeal original = DealFromPbn(kBalanced);

    CDeal once = original;
    once.mRotate(1);
    EXPECT_EQ(once.mHand(EAST), original.mHand(NORTH));
    EXPECT_EQ(once.mHand(NORTH), original.mHand(WEST));
    // The letter before the colon names the seat of the first hand listed, so the same four hands
    // starting from East are the deal moved on by one seat.
    EXPECT_EQ(once, DealFromPbn("E:AKQ2.432.432.432 JT9.JT9.AKQJ.AKQ 543.AKQ5.765.765 876.876.T98.JT98"));

    for (int n : {0, 4, -4, 8}) {
        CDeal same = original;
        same.mRotate(n);
        EXPECT_EQ(same, original) << n;
    }

    CDeal back = original;
    CDeal three = original;
    // A negative count turns the other way: one seat back is the same as three seats on.
    back.mRotate(-1);
    three.mRotate(3);
    EXPECT_EQ(back, three);

    CDeal full = original;
    for (int i = 0; i < 4; ++i)
        full.mRotate(1);
    EXPECT_EQ(full, original);
}

TEST(Deal, ShapeFilter)
{
    struct Case { const char* deal; bool within; const char* why; };
    // The last two deals differ by one exchange: West's jack of spades goes to South for the queen
    // of clubs. That cuts West's six-card suit to five, but lifts North-South from 4 + 3 to 4 + 4
    // spades, so the reason for refusal moves from the weak side to the strong one.
    const Case cases[] = {
        {kBalanced, true, "flat hands, no fit of eight in a major"},
        {"N:A.KQJ32.5432.432 T987.T98.AKQ.AKQ KQJ2.A5.876.T765 6543.764.JT9.J98", false,
         "20 points each: the tie makes North-South the strong side, and North has a singleton"},
        {"N:AKQ2.K32.Q32.432 6.T987.T9876.T98 543.A54.A54.Q765 JT987.QJ6.KJ.AKJ", true,
         "the weak side has 16 points and a singleton, which only the strong side may not hold"},
        {"N:AKQ2.KQ2.K32.K32 -.765.T98765.JT76 543.AJ43.AQ4.A54 JT9876.T98.J.Q98", true,
         "the weak side has six-card suits but only 5 points"},
        {"N:AKQ2.K32.Q32.432 -.T9876.T9876.T98 543.A54.A54.Q765 JT9876.QJ.KJ.AKJ", false,
         "the weak side has 16 points and a six-card suit"},
        {"N:AKQ2.K32.Q32.432 -.T9876.T9876.T98 J543.A54.A54.765 T9876.QJ.KJ.AKQJ", false,
         "the strong side has eight spades"},
    };
    for (const Case& c : cases) {
        const CDeal deal = DealFromPbn(c.deal);
        // Points and suit lengths mean little on an incomplete deal, so a mistyped hand stops the
        // test here before the filter is judged on it.
        ASSERT_TRUE(deal.mIsValid()) << c.deal;
        EXPECT_EQ(deal.mIsShapeWithinLimits(), c.within) << c.why;
    }
}
