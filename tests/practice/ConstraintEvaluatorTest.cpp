/*
 * Checks the measures taken of a hand or a partnership (points, tricks, controls, shape, key
 * cards) against small tables of worked hands. A hand written as text becomes South's cards in a
 * deal, and the deal goes to the evaluator together with a serial under which the answers are
 * remembered. Since the serial alone decides whether an answer is reused, a test has to pair each
 * new deal, or each new profile, with a fresh serial. The later tests pin down that memo itself
 * and the exceptions for arguments outside the tables.
 */
#include "practice/ConstraintEvaluator.h"

#include "bidding/ConventionTables.h"
#include "settings/PairProfile.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Every test starts from an empty memo: the evaluator is the program's one
// global, and other tests measure other deals under the same serials.
class ConstraintEvaluatorTest : public testing::Test {
protected:
    void SetUp() override { g_constraintEvaluator.mReset(); }

    // A deal in which South holds the hand (the other seats hold nothing);
    // each call gets a serial of its own.
    CDeal SouthHolds(const std::string& hand)
    {
        CDeal deal;
        deal.mSetHand(SOUTH, test::HandFromText(hand));
        // The first hand of a test gets 101. m_serial belongs to the latest hand only: measuring
        // an earlier deal with it would mix the answers of two hands.
        ++m_serial;
        return deal;
    }

    CConstraintEvaluator& e = g_constraintEvaluator;
    int m_serial = 100;
};

// Starts from the default profile and changes only the bidding system, so differences in the
// points come from the system.
CPairProfile ProfileOf(int system)
{
    CPairProfile profile;
    profile.m_conventions.mSetSystem(system);
    return profile;
}

} // namespace

TEST_F(ConstraintEvaluatorTest, SuitMeasuresOfOneHolding)
{
    struct Case {
        std::string spades;
        int stopper, halfTricks, quality, standardDistribution;
        bool firstRoundControl, secondRoundControl;
    };
    // Tricks are counted in halves: A-Q has 3, one and a half tricks. A singleton gives second
    // round control whatever its rank, while a void gives only the first. Short suits count 3, 2
    // and 1 for void, singleton and doubleton, but a lone king drops to 1 and Q-J to 0.
    const Case cases[] = {
        {"A", 1, 2, 2, 2, true, true},
        {"A2", 2, 2, 2, 1, true, false},  // the doubleton pattern K-Q
        {"AK2", 3, 4, 4, 0, true, true},  // the pattern A-Q-J
        {"AKQ", 3, 6, 6, 0, true, true},
        {"K2", 2, 1, 1, 1, false, true},
        {"Q2", 1, 0, 0, 1, false, false},
        {"AQ", 3, 3, 3, 1, true, false},
        {"J432", 1, 0, 0, 0, false, false},
        {"5432", 1, 0, 0, 0, false, false},
        {"A32", 2, 2, 2, 0, true, false},
        {"KQ2", 2, 2, 2, 0, false, true},  // the quality of A-x-x
        {"K", 0, 0, 0, 1, false, true},
        {"J", 0, 0, 0, 2, false, true},
        {"QJ", 1, 0, 0, 0, false, false},
        {"J2", 0, 0, 0, 1, false, false},
        {"", 0, 0, 0, 3, true, false},
    };
    const CPairProfile standard;
    for (const Case& c : cases) {
        SCOPED_TRACE("spades " + c.spades);
        // The three dots leave the other suits empty, so South holds only the cards of the case.
        // That is enough here, as each measure looks at the spades alone.
        const CDeal deal = SouthHolds(c.spades + "...");
        EXPECT_EQ(e.mStopper(SOUTH, SPADES, deal, m_serial), c.stopper);
        EXPECT_EQ(e.mSuitPlayingTricksX2(SOUTH, SPADES, deal, m_serial), c.halfTricks);
        EXPECT_EQ(e.mSuitQuality(SOUTH, SPADES, deal, m_serial), c.quality);
        EXPECT_EQ(e.mSuitDistributionPoints(SOUTH, SPADES, deal, m_serial, standard), c.standardDistribution);
        EXPECT_EQ(e.mFirstRoundControl(SOUTH, SPADES, deal, m_serial), c.firstRoundControl);
        EXPECT_EQ(e.mSecondRoundControl(SOUTH, SPADES, deal, m_serial), c.secondRoundControl);
    }
}

TEST_F(ConstraintEvaluatorTest, HonoursAndPointsOfAHand)
{
    const CDeal deal = SouthHolds("AKJ2.Q32.KT9.A43");
    // Spades 8, hearts 2, diamonds 3 and clubs 4.
    EXPECT_EQ(e.mHighCardPoints(SOUTH, deal, m_serial), 17);
    EXPECT_EQ(e.mSuitHighCardPoints(SOUTH, SPADES, deal, m_serial), 8);
    // K-T-9 gives 2: the ten counts as an honour, the nine does not.
    EXPECT_EQ(e.mSuitHonourCount(SOUTH, DIAMONDS, deal, m_serial), 2);
    EXPECT_EQ(e.mSuitHonourCount(SOUTH, SPADES, deal, m_serial), 3);
    EXPECT_EQ(e.mAces(SOUTH, deal, m_serial), 2);
    EXPECT_EQ(e.mKings(SOUTH, deal, m_serial), 2);
    EXPECT_TRUE(e.mHasTwoTopHonours(SOUTH, SPADES, deal, m_serial));
    // The queen is one of the top honours but stands alone here; two are needed.
    EXPECT_FALSE(e.mHasTwoTopHonours(SOUTH, HEARTS, deal, m_serial));
    EXPECT_TRUE(e.mHasAceOrKing(SOUTH, DIAMONDS, deal, m_serial));
    EXPECT_FALSE(e.mHasAceOrKing(SOUTH, HEARTS, deal, m_serial));
    EXPECT_TRUE(e.mHasQueen(SOUTH, HEARTS, deal, m_serial));
    EXPECT_EQ(e.mSuitLength(SOUTH, SPADES, deal, m_serial), 4);
    // 5 + 0 + 1 + 2 half tricks; quality 4 + 0 + 1 + 2.
    EXPECT_EQ(e.mPlayingTricksX2(SOUTH, deal, m_serial), 8);
    EXPECT_EQ(e.mTotalSuitQuality(SOUTH, deal, m_serial), 7);
}

TEST_F(ConstraintEvaluatorTest, KeyCardsAreAcesAndTheKingOfTheSuit)
{
    struct Case {
        std::string hand;
        int heartKeyCards;
    };
    // The first two hands both reach 4, one with four aces, the other with three and the heart
    // king. The last shows that the queen of the suit adds nothing.
    const Case cases[] = {
        {"A432.A432.A32.A2", 4},
        {"A432.AK32.A32.32", 4},
        {"A432.AK32.A32.A2", 5},
        {"A432.Q432.A32.A2", 3},
    };
    for (const Case& c : cases) {
        const CDeal deal = SouthHolds(c.hand);
        EXPECT_EQ(e.mKeyCards(SOUTH, HEARTS, deal, m_serial), c.heartKeyCards) << c.hand;
    }
}

TEST_F(ConstraintEvaluatorTest, ShapeMeasures)
{
    struct Case {
        std::string hand;
        bool balanced;
        TSuit longest;
        int longestLength;
        TSuit shortest;
        TSuit longerMajor;
        int longerMajorLength;
    };
    // A five-card major does not spoil a balanced hand, but 5-4-2-2 does. Ties for the shortest
    // suit also go to the higher one: 4-3-3-3 gives hearts, and two doubletons in the minors give
    // diamonds. With four cards in each major the longer major is spades.
    const Case cases[] = {
        {"AK32.Q432.K32.32", true, SPADES, 4, CLUBS, SPADES, 4},
        {"AK432.Q32.K32.32", true, SPADES, 5, CLUBS, SPADES, 5},
        {"AK432.Q432.32.32", false, SPADES, 5, DIAMONDS, SPADES, 5},
        {"AK5432.Q32.32.32", false, SPADES, 6, DIAMONDS, SPADES, 6},
        {"AK32.Q32.K32.432", true, SPADES, 4, HEARTS, SPADES, 4},
        // Equal longest suits go to the higher.
        {"AK432.Q5432.3.32", false, SPADES, 5, DIAMONDS, SPADES, 5},
        {"32.2.AK432.Q5432", false, DIAMONDS, 5, HEARTS, SPADES, 2},
        {"32.Q5432.AK4.432", true, HEARTS, 5, SPADES, HEARTS, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const CDeal deal = SouthHolds(c.hand);
        EXPECT_EQ(e.mIsBalanced(SOUTH, deal, m_serial), c.balanced);
        EXPECT_EQ(e.mLongestSuit(SOUTH, deal, m_serial), c.longest);
        EXPECT_EQ(e.mLongestSuitLength(SOUTH, deal, m_serial), c.longestLength);
        EXPECT_EQ(e.mShortestSuit(SOUTH, deal, m_serial), c.shortest);
        EXPECT_EQ(e.mLongerMajor(SOUTH, deal, m_serial), c.longerMajor);
        EXPECT_EQ(e.mLongerMajorLength(SOUTH, deal, m_serial), c.longerMajorLength);
    }
}

TEST_F(ConstraintEvaluatorTest, DistributionPointsOfEachSystem)
{
    struct Case {
        int system;
        std::string hand;
        int distribution;
        int total;
    };
    // The sums keep the single counts apart; each total is high cards plus distribution.
    // AKQ432.AQ432.K.2 has 18 high card points and comes to 21 in Standard but 23 in La Majeure.
    const Case cases[] = {
        // Standard: the doubleton and the void; length counts nothing.
        {STANDARD_AMERICAN, "AKQ432.AQ432.K2.", 1 + 3, 18 + 4},
        {STANDARD_AMERICAN, "AKQ432.AQ432.K.2", 1 + 2, 18 + 3},
        // La Majeure: the sixth spade, no point for the singleton king, and
        // two for the second good suit beside six good spades.
        {LA_MAJEURE, "AKQ432.AQ432.K.2", 1 + 0 + 2 + 2, 18 + 5},
        {LA_MAJEURE, "AKQ43.AQ432.K2.2", 1 + 2 + 1, 18 + 4},
        // Forum D: ace-jack-ten alone earns no point for the ten, king-jack
        // is unguarded, five clubs to the queen with ten and nine count two.
        {FORUM_D, "AJT32.KJ.2.QT982", 1 - 1 + 2, 11 + 2},
        {FORUM_D, "AJT932.KJ.2.Q982", 3 - 1, 11 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const CPairProfile profile = ProfileOf(c.system);
        // The fresh serial is essential: the second and third cases hold the same cards under
        // different systems, and under one serial the memo would give the first system's points
        // again.
        const CDeal deal = SouthHolds(c.hand);
        EXPECT_EQ(e.mDistributionPoints(SOUTH, deal, m_serial, profile), c.distribution);
        EXPECT_EQ(e.mTotalPoints(SOUTH, deal, m_serial, profile), c.total);
    }
}

TEST_F(ConstraintEvaluatorTest, SideMeasuresAddBothHands)
{
    const CDeal deal =
        test::DealFromPbn("N:AKQ2.KQ2.K32.432 T9.JT98.AQJ4.J98 J876.A43.T98.AK6 543.765.765.QT75");
    const CPairProfile standard;
    // North has 17 and South 12; East's 9 and West's 2 make up the other 11. Serial 1 is free to
    // use because the memo was cleared before the test.
    EXPECT_EQ(e.mPartnershipHighCardPoints(NORTH_SOUTH, deal, 1), 29);
    EXPECT_EQ(e.mPartnershipHighCardPoints(EAST_WEST, deal, 1), 11);
    // East's doubleton of spades is the only distribution point.
    EXPECT_EQ(e.mPartnershipTotalPoints(EAST_WEST, deal, 1, standard), 12);
    EXPECT_EQ(e.mPartnershipSuitLength(NORTH_SOUTH, SPADES, deal, 1), 8);
    EXPECT_EQ(e.mPartnershipSuitLength(EAST_WEST, HEARTS, deal, 1), 7);
}

TEST_F(ConstraintEvaluatorTest, ALengthOutsideTheTableThrows)
{
    // The nearest lengths on either side of the valid 0 to 13. They are written straight into the
    // deal, since a hand given as text could not have them.
    for (int length : {14, -1}) {
        CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> holdings, lengths;
        lengths[SOUTH][HEARTS] = length;
        const CDeal deal(holdings, lengths);
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared too; it
        // names the function that refused the length.
        try {
            e.mSuitPlayingTricksX2(SOUTH, HEARTS, deal, ++m_serial);
            ADD_FAILURE() << "no throw for length " << length;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "CUt::mPlayingTricksX2()");
        }
    }
}

TEST_F(ConstraintEvaluatorTest, TheSerialIsTheOnlyKeyUntilTheMemoIsCleared)
{
    const CPairProfile standard;
    const CPairProfile laMajeure = ProfileOf(LA_MAJEURE);
    // The serials SouthHolds hands out are ignored here; the test passes its own to provoke the
    // clashes.
    const CDeal first = SouthHolds("AK32.Q432.K32.32");
    const CDeal second = SouthHolds("AKQ432.AQ432.K.2");
    EXPECT_EQ(e.mHighCardPoints(SOUTH, first, 5), 12);
    // Distribution has not been asked under serial 5 yet, so it is measured from the second deal,
    // although the high card points kept there are the first deal's. Each measure is remembered
    // separately.
    EXPECT_EQ(e.mDistributionPoints(SOUTH, second, 5, standard), 3);
    // Same serial: the values of the first question stand.
    EXPECT_EQ(e.mHighCardPoints(SOUTH, second, 5), 12);
    // The profile is no part of the key either: La Majeure would count 5, but the 3 of the
    // standard profile is returned.
    EXPECT_EQ(e.mDistributionPoints(SOUTH, second, 5, laMajeure), 3);
    // A new serial, or a cleared memo, measures again.
    EXPECT_EQ(e.mHighCardPoints(SOUTH, second, 6), 18);
    e.mReset();
    EXPECT_EQ(e.mDistributionPoints(SOUTH, second, 5, laMajeure), 5);
    // The serial -1 names no deal and is never remembered.
    EXPECT_EQ(e.mHighCardPoints(SOUTH, first, -1), 12);
    EXPECT_EQ(e.mHighCardPoints(SOUTH, second, -1), 18);
}

TEST_F(ConstraintEvaluatorTest, ASeatOrSuitOutsideTheTablesThrows)
{
    const CDeal deal = SouthHolds("AK32.Q432.K32.32");
    EXPECT_THROW(e.mHighCardPoints(NOBODY, deal, m_serial), std::out_of_range);
    EXPECT_THROW(e.mSuitLength(SOUTH, NOTRUMP, deal, m_serial), std::out_of_range);
    // Sides are numbered 0 and 1, so 2 is the first one outside. Seat, suit and side are each
    // checked, as each picks an entry of a table.
    EXPECT_THROW(e.mPartnershipHighCardPoints(2, deal, m_serial), std::out_of_range);
}
