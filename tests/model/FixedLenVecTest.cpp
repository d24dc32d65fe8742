/*
 * Tests the vectors that check every index, and the facade that shows a growing auction through
 * one of them. The kinds with a fixed shape throw a message carrying their own class name. The
 * general CFixedLenVec also carries a length that assignment can change, so an index there has to
 * pass both the class's length and the length of the array it holds. The facade adds a third
 * limit, the current number of calls, which it reads afresh at each access.
 */
#include "model/CallFacade.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every index of the vector works; its length and -1 throw its own text.
template <class V>
void ExpectBounds(const std::string& name, int length)
{
    V v;
    // Storing i + 1 keeps even element 0 different from the zero it starts with, so a lost write
    // shows.
    for (int i = 0; i < length; ++i)
        v[i] = i + 1;
    // Reading back through a const reference tests const access too, both for values and for the
    // refusal below.
    const V& constView = v;
    for (int i = 0; i < length; ++i)
        EXPECT_EQ(constView[i], i + 1) << name;
    EXPECT_OUT_OF_RANGE(v[length], name + "::operator[]");
    EXPECT_OUT_OF_RANGE(v[-1], name + "::operator[]");
    EXPECT_OUT_OF_RANGE(constView[length], name + "::operator[]");
}

} // namespace

TEST(FixedLenVec, EveryKindTestsItsRangeAndNamesItself)
{
    ExpectBounds<CFixedLenVec2<int>>("CFixedLenVec2", 2);
    ExpectBounds<CFixedLenVec3<int>>("CFixedLenVec3", 3);
    ExpectBounds<CFixedLenVec4<int>>("CFixedLenVec4", 4);
    ExpectBounds<CFixedLenVec6<int>>("CFixedLenVec6", 6);
    ExpectBounds<CFixedLenVec7<int>>("CFixedLenVec7", 7);
    ExpectBounds<CFixedLenVec9<int>>("CFixedLenVec9", 9);
    ExpectBounds<CFixedLenVec13<int>>("CFixedLenVec13", 13);
    ExpectBounds<CFixedLenVec14<int>>("CFixedLenVec14", 14);
    ExpectBounds<CFixedLenVec15<int>>("CFixedLenVec15", 15);
    ExpectBounds<CFixedLenVec25<int>>("CFixedLenVec25", 25);
    ExpectBounds<CFixedLenVec27<int>>("CFixedLenVec27", 27);
    ExpectBounds<CFixedLenVec33<int>>("CFixedLenVec33", 33);
    ExpectBounds<CFixedLenVecSuit4<int>>("CFixedLenVecSuit4", 4);
    ExpectBounds<CFixedLenVecSuit5<int>>("CFixedLenVecSuit5", 5); // notrump, 4, is in range
    ExpectBounds<CFixedLenVecPlayer4<int>>("CFixedLenVecPlayer4", 4);
    ExpectBounds<CFixedLenVecPartnership2<int>>("CFixedLenVecPartnership2", 2);
    // The general kind reports the same name for every length, so its message does not tell a
    // vector of 319 from one of 70.
    ExpectBounds<CFixedLenVec<int, 319>>("CFixedLenVec", 319);
    ExpectBounds<CFixedLenVec<int, 70>>("CFixedLenVec", 70);
}

TEST(FixedLenVec, PlayRecordTestsTrickThenPosition)
{
    CFixedLenVec13By4<TCard> play;
    play(12, 3) = test::CardFromText("AS");
    EXPECT_EQ(play(12, 3), test::CardFromText("AS"));
    // A position nobody has played to reads as a default card, not as an error.
    EXPECT_EQ(play(0, 0), TCard{});
    // A bad trick and a bad position give the same text, so the message alone does not show which
    // index was wrong.
    for (auto [trick, position] : {std::pair{13, 0}, {0, 4}, {-1, 0}, {0, -1}, {13, 4}})
        EXPECT_OUT_OF_RANGE(play(trick, position), "CFixedLenVec13By4::operator[]");
}

TEST(FixedLenVec, ValueConstructorsPlaceValuesInArgumentOrder)
{
    const CFixedLenVecPlayer4<int> seats(10, 11, 12, 13);
    const CFixedLenVecPlayer4<int> allSeats(7);
    const CFixedLenVecSuit4<bool> allSuits(true);
    const CFixedLenVecSuit5<std::string> strains("C", "D", "H", "S", "NT");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seats[i], 10 + i);
        EXPECT_EQ(allSeats[i], 7);
        EXPECT_TRUE(allSuits[i]);
    }
    EXPECT_EQ(strains[4], "NT");
    // These are the 33 prime factors of the number of deals, 52! / (13!)^4. Their order matters
    // here only at the ends, where a shifted argument would show.
    const CFixedLenVec33<int> primes(2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7, 17, 17, 17, 19, 19,
                                     23, 23, 29, 31, 37, 41, 43, 47);
    EXPECT_EQ(primes[0], 2);
    EXPECT_EQ(primes[32], 47);
}

TEST(FixedLenVec, PlainElementsStartAtZero)
{
    // No initializer is given on purpose: the zeros must come from the default constructors, since
    // a bare array of int or bool on the stack would hold leftovers.
    const CFixedLenVec25<int> imps;
    const CFixedLenVec<bool, 319> flags;
    const CHand hand;
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(imps[i], 0);
    for (int i = 0; i < 319; ++i)
        EXPECT_FALSE(flags[i]);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(hand.m_holdings[s] + hand.m_lengths[s], 0);
}

TEST(FixedLenVec, CopiesAreDeepAndSelfAssignmentChangesNothing)
{
    CFixedLenVecPlayer4<CHand> hands(test::HandFromText("AKQ.-.-.-"));
    CFixedLenVecPlayer4<CHand> copy(hands);
    // The change to the copy must not reach the original, as it would if both shared one array.
    copy[0].m_holdings[SPADES] = 0;
    EXPECT_EQ(hands[0].m_holdings[SPADES], ACE | KING | QUEEN);

    CFixedLenVec<std::string, 5> general;
    general[2] = "kept";
    CFixedLenVec<std::string, 5> other;
    other = general;
    other[2] = "changed";
    EXPECT_EQ(general[2], "kept");

    // An assignment that released its own array before copying from the source would lose the
    // contents here.
    general = general;
    hands = hands;
    EXPECT_EQ(general[2], "kept");
    EXPECT_EQ(general.mLength(), 5);
    // The single hand given to the constructor went to every seat, so the last seat still holds
    // three spades.
    EXPECT_EQ(hands[3].m_lengths[SPADES], 3);
}

TEST(FixedLenVec, GeneralKindTakesTheLengthOfWhatItIsAssigned)
{
    CFixedLenVec<int, 70> longer;
    longer[69] = 69;
    CFixedLenVec<int, 5> shorter;
    shorter[4] = 4;

    CFixedLenVec<int, 5> takesLonger;
    // Source and target are different classes, of lengths 70 and 5, and the target reports the
    // source's length afterwards.
    takesLonger = longer;
    EXPECT_EQ(takesLonger.mLength(), 70);
    // The index check still uses the class's own length.
    EXPECT_OUT_OF_RANGE(takesLonger[5], "CFixedLenVec::operator[]");

    CFixedLenVec<int, 70> takesShorter;
    takesShorter = shorter;
    EXPECT_EQ(takesShorter.mLength(), 5);
    EXPECT_EQ(takesShorter[4], 4);
    // Past the array it was handed: refused rather than read out of bounds.
    EXPECT_OUT_OF_RANGE(takesShorter[5], "CFixedLenVec::operator[]");
    // 69 is within the class's length of 70, but the array now held has only 5 elements. The
    // smaller of the two lengths decides: 5 in both vectors here.
    EXPECT_OUT_OF_RANGE(takesShorter[69], "CFixedLenVec::operator[]");

    // Copying keeps the held length of 5 and does not return to the class's 70.
    const CFixedLenVec<int, 70> copied(takesShorter);
    EXPECT_EQ(copied.mLength(), 5);
}

TEST(CallFacade, FollowsTheAuctionAsItGrows)
{
    CFixedLenVec<TCall, MAX_CALLS> calls;
    int count = 0;
    for (TCall c : test::AuctionFromText("1NT P 2C"))
        calls[count++] = c;
    // The facade is given the addresses of the vector and the counter, so both must outlive it,
    // and later changes to either show through without rebuilding it.
    const CVectorTCallFacade auction(&calls, &count);

    EXPECT_EQ(auction[0], test::CallFromText("1NT"));
    EXPECT_EQ(auction[2], test::CallFromText("2C"));
    EXPECT_OUT_OF_RANGE(auction[3], "CVectorTCallFacade::operator[]");
    // A negative index gets past the count test and fails in the call vector.
    EXPECT_OUT_OF_RANGE(auction[-1], "CFixedLenVec::operator[]");

    // The same index 3 that was refused while the count was 3 becomes readable once the count is
    // 4.
    calls[count++] = DOUBLE;
    EXPECT_EQ(auction[3], DOUBLE);
    EXPECT_OUT_OF_RANGE(auction[MAX_CALLS], "CVectorTCallFacade::operator[]");
}
