/*
 * Checks hand constraints from two sides: that the text of a deal pattern builds the right class
 * with the right parameters, and that a constraint holds or fails on known hands. The text rows go
 * through the database reader, while the rows on deals construct the classes directly, so a
 * failure points at the reading or at the rule. The fixture's tests share one global evaluator,
 * which is reset before each of them, and they give a different deal a different serial.
 */
#include "practice/ConstraintEvaluator.h"
#include "practice/PracticeDatabase.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace {

using TIsKind = std::function<bool(const CHandConstraint*)>;

// Makes a class test that can be stored in a table row. The cast looks at the object's dynamic
// type, so it also accepts a class derived from T, and a null pointer gives false.
template <class T>
TIsKind Is()
{
    return [](const CHandConstraint* c) { return dynamic_cast<const T*>(c) != nullptr; };
}

// The one constraint of a deal pattern read from the words of its entry.
struct TRead {
    CPracticeDatabase m_database;
    const CScopedConstraint* m_constraint;
};

// Wraps one entry in a deal pattern that holds nothing else and reads it from memory. An object
// that is not a CScopedConstraint comes back as a null pointer, which the caller has to test
// before using it.
TRead Read(const std::string& entry)
{
    TPairProfiles profiles;
    CPracticeDatabase database = CPracticeDatabase::mFromText(
        "#BEGIN_DEAL_SPEC 0 NORMAL TRUE 1 #BEGIN_HAND_CONSTRAINT " + entry +
            " #END_HAND_CONSTRAINT #END_DEAL_SPEC",
        {0}, true, true, profiles);
    const auto* constraint =
        dynamic_cast<const CScopedConstraint*>(database.mGetDealSpecs().at(0).m_constraints.at(0));
    // The pointer is taken before the move, since the local database gives up its contents here.
    // It stays good only while moving a database leaves the constraint objects at their addresses.
    return {std::move(database), constraint};
}

} // namespace

static_assert(std::has_virtual_destructor_v<CHandConstraint>,
              "owners delete constraints through the base");

// The leading number of an entry picks the class, and the words in braces fill the fields: "3 {
// EAST 5 6 HEARTS }" becomes a suit length for East with minimum 5, maximum 6 and hearts.
TEST(HandConstraint, EveryKindReadsItsParametersInFileOrder)
{
    struct Case {
        std::string entry;
        TIsKind isKind;
        int who;
        TSuit suit;
        // Kinds without a range expect 0 and 0. Stopper words are read as numbers, so HALF_STOPPER
        // to DOUBLE_STOPPER gives 1 to 3. A minimum may be negative, as in kind 31 with -1 to 1.
        int min, max;
        bool flag;
    };
    const Case cases[] = {
        {"0 { SOUTH 20 22 }", Is<CTotalPointsConstraint>(), SOUTH, NO_SUIT, 20, 22, false},
        {"1 { WEST 6 9 }", Is<CEvaluatedPointsConstraint>(), WEST, NO_SUIT, 6, 9, false},
        {"2 { NORTH 15 17 }", Is<CHighCardPointsConstraint>(), NORTH, NO_SUIT, 15, 17, false},
        {"3 { EAST 5 6 HEARTS }", Is<CSuitLengthConstraint>(), EAST, HEARTS, 5, 6, false},
        {"4 { SOUTH 4 7 CLUBS }", Is<CSuitHighCardPointsConstraint>(), SOUTH, CLUBS, 4, 7, false},
        {"5 { SOUTH 2 3 SPADES }", Is<CSuitHonourCountConstraint>(), SOUTH, SPADES, 2, 3, false},
        {"6 { NORTH 1 2 }", Is<CAcesConstraint>(), NORTH, NO_SUIT, 1, 2, false},
        {"7 { NORTH 0 1 }", Is<CKingsConstraint>(), NORTH, NO_SUIT, 0, 1, false},
        {"8 { SOUTH TRUE DIAMONDS }", Is<CFirstRoundControlConstraint>(), SOUTH, DIAMONDS, 0, 0, true},
        {"9 { SOUTH FALSE HEARTS }", Is<CSecondRoundControlConstraint>(), SOUTH, HEARTS, 0, 0, false},
        {"10 { EAST TRUE }", Is<CBalancedConstraint>(), EAST, NO_SUIT, 0, 0, true},
        {"11 { SOUTH 14 16 }", Is<CPlayingTricksConstraint>(), SOUTH, NO_SUIT, 14, 16, false},
        {"12 { SOUTH 8 12 SPADES }", Is<CSuitPlayingTricksConstraint>(), SOUTH, SPADES, 8, 12, false},
        {"13 { NORTH 4 5 HEARTS }", Is<CKeyCardsConstraint>(), NORTH, HEARTS, 4, 5, false},
        {"14 { WEST HALF_STOPPER DOUBLE_STOPPER CLUBS }", Is<CStopperConstraint>(), WEST, CLUBS, 1, 3, false},
        {"15 { SOUTH TRUE SPADES }", Is<CAceOrKingConstraint>(), SOUTH, SPADES, 0, 0, true},
        {"16 { SOUTH FALSE HEARTS }", Is<CTwoTopHonoursConstraint>(), SOUTH, HEARTS, 0, 0, false},
        {"17 { NORTH TRUE CLUBS }", Is<CKingHeldConstraint>(), NORTH, CLUBS, 0, 0, true},
        {"18 { NORTH TRUE DIAMONDS }", Is<CAceHeldConstraint>(), NORTH, DIAMONDS, 0, 0, true},
        {"19 { NORTH FALSE SPADES }", Is<CQueenHeldConstraint>(), NORTH, SPADES, 0, 0, false},
        {"20 { SOUTH FALSE SPADES }", Is<CLongestSuitConstraint>(), SOUTH, SPADES, 0, 0, false},
        {"21 { SOUTH TRUE CLUBS }", Is<CShortestSuitConstraint>(), SOUTH, CLUBS, 0, 0, true},
        {"22 { SOUTH 6 7 }", Is<CLongestSuitLengthConstraint>(), SOUTH, NO_SUIT, 6, 7, false},
        {"23 { SOUTH 0 1 }", Is<CShortestSuitLengthConstraint>(), SOUTH, NO_SUIT, 0, 1, false},
        {"24 { EAST TRUE HEARTS }", Is<CLongerMajorConstraint>(), EAST, HEARTS, 0, 0, true},
        {"25 { EAST 4 5 }", Is<CLongerMajorLengthConstraint>(), EAST, NO_SUIT, 4, 5, false},
        {"26 { NORTH 6 12 }", Is<CTotalSuitQualityConstraint>(), NORTH, NO_SUIT, 6, 12, false},
        {"27 { NORTH 4 6 DIAMONDS }", Is<CSuitQualityConstraint>(), NORTH, DIAMONDS, 4, 6, false},
        {"28 { SOUTH 1 3 }", Is<CDistributionPointsConstraint>(), SOUTH, NO_SUIT, 1, 3, false},
        {"29 { SOUTH 2 3 CLUBS }", Is<CSuitDistributionPointsConstraint>(), SOUTH, CLUBS, 2, 3, false},
        {"30 { NORTH 0 2 }", Is<CEvaluatedPointsWith1NTRangeConstraint>(), NORTH, NO_SUIT, 0, 2, false},
        {"31 { NORTH -1 1 }", Is<CHighCardPointsWith1NTRangeConstraint>(), NORTH, NO_SUIT, -1, 1, false},
        {"32 { EAST_WEST 25 40 }", Is<CPartnershipTotalPointsConstraint>(), EAST_WEST, NO_SUIT, 25, 40, false},
        {"33 { NORTH_SOUTH 20 22 }", Is<CPartnershipHighCardPointsConstraint>(), NORTH_SOUTH, NO_SUIT, 20, 22, false},
        {"34 { EAST_WEST 8 13 SPADES }", Is<CPartnershipSuitLengthConstraint>(), EAST_WEST, SPADES, 8, 13, false},
        {"41 { EAST_WEST TRUE }", Is<CVulnerabilityConstraint>(), EAST_WEST, NO_SUIT, 0, 0, true},
        // A seat word for a partnership kind stands for North-South.
        {"33 { WEST 20 22 }", Is<CPartnershipHighCardPointsConstraint>(), NORTH_SOUTH, NO_SUIT, 20, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const TRead read = Read(c.entry);
        ASSERT_NE(read.m_constraint, nullptr);
        EXPECT_TRUE(c.isKind(read.m_constraint));
        EXPECT_EQ(read.m_constraint->m_who, c.who);
        EXPECT_EQ(read.m_constraint->m_suit, c.suit);
        EXPECT_EQ(read.m_constraint->m_min, c.min);
        EXPECT_EQ(read.m_constraint->m_max, c.max);
        EXPECT_EQ(read.m_constraint->m_flag, c.flag);

        // stoi stops at the first character that is not part of the number, so "14 { WEST ..."
        // gives 14 and the row need not repeat its kind.
        const int kind = std::stoi(c.entry);
        // Kinds 1, 30 and 32 ask for an evaluation; kind 0 is the total points kind, yet it does
        // not ask for one.
        EXPECT_EQ(read.m_constraint->mNeedsEvaluation(), kind == 1 || kind == 30 || kind == 32);
        EXPECT_EQ(read.m_constraint->mIsTotalPointsKind(), kind == 0);
        const bool bySide = kind >= 32;
        // For a side, the remainder of the seat by 2 has to equal the side's number, so an
        // EAST_WEST constraint concerns East and West but not North or South. This rests on the
        // seats being numbered so that partners share a remainder.
        for (TPlayer player = NORTH; player <= WEST; ++player)
            EXPECT_EQ(read.m_constraint->mConcerns(player),
                      bySide ? player % 2 == c.who : player == c.who)
                << player;
    }
}

// These kinds take their answer from what is passed beside the deal. South holds 12 high-card
// points but the evaluation says 16, so a range of 16 to 16 holds only if the evaluation's figure
// is the one compared.
TEST(HandConstraint, TestsOfTheEvaluationAndTheVulnerability)
{
    const CDeal deal = test::DealFromPbn("N:AKQ2.KQ2.K32.432 T9.JT98.AQJ4.J98 J876.A43.T98.AK6 543.765.765.QT75");
    TPairProfiles profiles;
    // Only North-South get a 15-17 notrump; East-West keep the default profile, so the two sides
    // have different floors.
    profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    CHandEvaluation evaluation;
    evaluation.m_totalPoints = 16;
    TVulnerability vulnerability;
    vulnerability[EAST_WEST] = true;
    auto check = [&](const CHandConstraint& constraint) {
        return constraint.mCheck(deal, 7, profiles, evaluation, vulnerability);
    };

    // Ranges include both ends; a minimum above the maximum never holds.
    EXPECT_TRUE(check(CEvaluatedPointsConstraint(16, 16, SOUTH)));
    EXPECT_TRUE(check(CEvaluatedPointsConstraint(10, 16, SOUTH)));
    EXPECT_FALSE(check(CEvaluatedPointsConstraint(17, 20, SOUTH)));
    EXPECT_FALSE(check(CEvaluatedPointsConstraint(17, 15, SOUTH)));
    // The floor of North-South's 15-17 notrump, and of East-West's 16-18.
    EXPECT_TRUE(check(CEvaluatedPointsWith1NTRangeConstraint(31, 31, NORTH)));
    // The evaluation's 16 and the floor are added before the range is tested: 16 + 15 = 31 for
    // North or South, one short of 32, and 16 + 16 = 32 for East.
    EXPECT_FALSE(check(CEvaluatedPointsWith1NTRangeConstraint(32, 40, SOUTH)));
    EXPECT_TRUE(check(CEvaluatedPointsWith1NTRangeConstraint(32, 32, EAST)));

    EXPECT_TRUE(check(CVulnerabilityConstraint(EAST_WEST, true)));
    EXPECT_TRUE(check(CVulnerabilityConstraint(NORTH_SOUTH, false)));
    EXPECT_FALSE(check(CVulnerabilityConstraint(NORTH_SOUTH, true)));
}

namespace {

// The kinds tested on one deal:
//   North AKQ2.KQ2.K32.432  17 HCP, 4-3-3-3
//   East  T9.JT98.AQJ4.J98   9 HCP, 2-4-4-3
//   South J876.A43.T98.AK6  12 HCP, 4-3-3-3
//   West  543.765.765.QT75   2 HCP, 3-3-3-4
// North-South play a 15-17 notrump.
class ConstraintKindsTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, but the global evaluator lives on
    // between tests, so it is reset before the first check.
    void SetUp() override
    {
        g_constraintEvaluator.mReset();
        m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    }
    bool mCheck(const CHandConstraint& constraint, const CDeal& deal, int serial = 1) const
    {
        // The evaluation is a fresh default object, so kinds 1 and 30, which need a total from it,
        // are checked in the separate test above.
        return constraint.mCheck(deal, serial, m_profiles, CHandEvaluation(), m_vulnerability);
    }

    const CDeal m_deal =
        test::DealFromPbn("N:AKQ2.KQ2.K32.432 T9.JT98.AQJ4.J98 J876.A43.T98.AK6 543.765.765.QT75");
    TPairProfiles m_profiles;
    TVulnerability m_vulnerability;
};

} // namespace

// The expected values can be counted from the hands above. South's clubs AK6 make 4 + 3 = 7 suit
// points, North's three kings fit 2 to 3 but not 1 to 1, and East's hearts and diamonds tie at
// four cards, so diamonds fail as the longest suit.
TEST_F(ConstraintKindsTest, EveryKindOnADeal)
{
    struct Case {
        std::string name;
        // The argument order differs between classes: suit length takes range, seat, suit; suit
        // points take seat, suit, range; suit playing tricks take suit, seat, range. A new row has
        // to follow its own class's constructor.
        std::shared_ptr<CHandConstraint> constraint;
        // For a kind with a flag this says whether the hand agrees with the flag, not whether it
        // has the feature: kind 10 with false fails on East because 2-4-4-3 is balanced.
        bool holds;
    };
    // Playing tricks are counted in halves: South has 6, of which clubs give 4. Side kinds add
    // both hands, so East-West have 9 + 2 = 11 high-card points and 4 + 3 = 7 hearts, short of 8.
    // In kind 31 the sum 17 + 15 = 32 itself is compared, so 0 to 2 fails.
    const Case cases[] = {
        {"0 total points", std::make_shared<CTotalPointsConstraint>(12, 12, SOUTH), true},
        {"0 total points", std::make_shared<CTotalPointsConstraint>(13, 20, SOUTH), false},
        {"2 hcp", std::make_shared<CHighCardPointsConstraint>(15, 17, NORTH), true},
        {"2 hcp, minimum above maximum", std::make_shared<CHighCardPointsConstraint>(17, 15, NORTH), false},
        {"3 length", std::make_shared<CSuitLengthConstraint>(4, 4, SOUTH, SPADES), true},
        {"3 length", std::make_shared<CSuitLengthConstraint>(4, 5, SOUTH, HEARTS), false},
        {"4 suit hcp", std::make_shared<CSuitHighCardPointsConstraint>(SOUTH, CLUBS, 7, 7), true},
        {"5 honours", std::make_shared<CSuitHonourCountConstraint>(NORTH, SPADES, 3, 3), true},
        {"6 aces", std::make_shared<CAcesConstraint>(2, 2, SOUTH), true},
        {"7 kings", std::make_shared<CKingsConstraint>(2, 3, NORTH), true},
        {"7 kings", std::make_shared<CKingsConstraint>(1, 1, NORTH), false},
        {"8 first-round control", std::make_shared<CFirstRoundControlConstraint>(HEARTS, SOUTH, true), true},
        {"8 first-round control", std::make_shared<CFirstRoundControlConstraint>(SPADES, SOUTH, true), false},
        {"9 second-round control", std::make_shared<CSecondRoundControlConstraint>(DIAMONDS, NORTH, true), true},
        {"10 balanced", std::make_shared<CBalancedConstraint>(NORTH, true), true},
        {"10 balanced", std::make_shared<CBalancedConstraint>(EAST, false), false},
        {"11 half tricks", std::make_shared<CPlayingTricksConstraint>(6, 6, SOUTH), true},
        {"12 suit half tricks", std::make_shared<CSuitPlayingTricksConstraint>(CLUBS, SOUTH, 4, 4), true},
        {"13 key cards", std::make_shared<CKeyCardsConstraint>(NORTH, SPADES, 2, 2), true},
        {"13 key cards", std::make_shared<CKeyCardsConstraint>(SOUTH, HEARTS, 3, 4), false},
        {"14 stopper", std::make_shared<CStopperConstraint>(SOUTH, SPADES, 1, 1), true},
        {"14 stopper", std::make_shared<CStopperConstraint>(EAST, DIAMONDS, 2, 2), false},
        {"15 ace or king", std::make_shared<CAceOrKingConstraint>(SOUTH, DIAMONDS, false), true},
        {"16 two top honours", std::make_shared<CTwoTopHonoursConstraint>(NORTH, SPADES, true), true},
        {"17 king", std::make_shared<CKingHeldConstraint>(NORTH, CLUBS, true), false},
        {"18 ace", std::make_shared<CAceHeldConstraint>(SOUTH, HEARTS, true), true},
        {"19 queen", std::make_shared<CQueenHeldConstraint>(NORTH, HEARTS, true), true},
        {"20 longest", std::make_shared<CLongestSuitConstraint>(SOUTH, SPADES, true), true},
        {"20 longest, ties to the higher", std::make_shared<CLongestSuitConstraint>(EAST, DIAMONDS, true), false},
        {"21 shortest", std::make_shared<CShortestSuitConstraint>(EAST, SPADES, true), true},
        {"22 longest length", std::make_shared<CLongestSuitLengthConstraint>(SOUTH, 4, 4), true},
        {"23 shortest length", std::make_shared<CShortestSuitLengthConstraint>(EAST, 2, 2), true},
        {"24 longer major", std::make_shared<CLongerMajorConstraint>(EAST, HEARTS, true), true},
        {"24 longer major, spades when equal", std::make_shared<CLongerMajorConstraint>(NORTH, SPADES, true), true},
        {"25 longer major length", std::make_shared<CLongerMajorLengthConstraint>(EAST, 4, 4), true},
        {"26 total quality", std::make_shared<CTotalSuitQualityConstraint>(9, 9, NORTH), true},
        {"27 quality", std::make_shared<CSuitQualityConstraint>(SPADES, NORTH, 6, 6), true},
        {"28 distribution", std::make_shared<CDistributionPointsConstraint>(EAST, 1, 1), true},
        {"29 suit distribution", std::make_shared<CSuitDistributionPointsConstraint>(EAST, 1, 1, SPADES), true},
        {"29 suit distribution", std::make_shared<CSuitDistributionPointsConstraint>(EAST, 1, 1, HEARTS), false},
        // 17 high-card points and the floor of the 15-17 notrump.
        {"31 hcp with the 1NT floor", std::make_shared<CHighCardPointsWith1NTRangeConstraint>(32, 32, NORTH), true},
        {"31 hcp with the 1NT floor", std::make_shared<CHighCardPointsWith1NTRangeConstraint>(0, 2, NORTH), false},
        {"32 side total points", std::make_shared<CPartnershipTotalPointsConstraint>(29, 29, NORTH_SOUTH), true},
        {"33 side hcp", std::make_shared<CPartnershipHighCardPointsConstraint>(11, 11, EAST_WEST), true},
        {"34 side length", std::make_shared<CPartnershipSuitLengthConstraint>(SPADES, 8, 8, NORTH_SOUTH), true},
        {"34 side length", std::make_shared<CPartnershipSuitLengthConstraint>(HEARTS, 8, 13, EAST_WEST), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mCheck(*c.constraint, m_deal), c.holds) << c.name;
}

TEST_F(ConstraintKindsTest, EdgesOfTheRangesAndSuitTests)
{
    // North is 5-5-1-2 and East 2-1-5-5, so this deal has ties for the longest suit at both ends
    // of the suit order.
    const CDeal other =
        test::DealFromPbn("N:AK432.Q5432.3.32 QJ.A.AKQJT.AKQJT T98.KJT.98765.98 765.9876.42.7654");
    int serial = 10;
    // Both deals are const, so their addresses have one type, which the braced list needs. The
    // second deal has to stay last, because the checks after the loop use it with the serial left
    // by the final pass, 12.
    for (const CDeal* deal : {&m_deal, &other}) {
        ++serial;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            SCOPED_TRACE(seat);
            // Not spades as the longest suit holds exactly when the longest
            // suit (ties to the higher) is another.
            EXPECT_EQ(mCheck(CLongestSuitConstraint(seat, SPADES, false), *deal, serial),
                      g_constraintEvaluator.mLongestSuit(seat, *deal, serial) != SPADES);
            // No stopper to a double stopper is every holding.
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                EXPECT_TRUE(mCheck(CStopperConstraint(seat, suit, 0, 3), *deal, serial));
        }
    }
    // North's spades are the longest by the tie; East's diamonds tie clubs.
    EXPECT_FALSE(mCheck(CLongestSuitConstraint(NORTH, SPADES, false), other, serial));
    EXPECT_TRUE(mCheck(CLongestSuitConstraint(EAST, SPADES, false), other, serial));
    EXPECT_TRUE(mCheck(CLongestSuitConstraint(EAST, DIAMONDS, true), other, serial));
}

// The count is of aces and the king of the named suit. The hands give 4, 4, 5, 3 and 4: the king
// of diamonds in the fourth adds nothing, and the last reaches 4 without the ace of hearts.
TEST_F(ConstraintKindsTest, KeyCardsFourToFiveInHearts)
{
    struct Case {
        std::string south;
        bool holds;
    };
    const Case cases[] = {
        {"A432.A432.A32.A2", true},   // four aces
        {"A432.AK32.A32.32", true},   // three aces and the king of hearts
        {"A432.AK32.A32.A2", true},   // four aces and the king of hearts
        {"A432.A432.K32.A2", false},  // three aces
        {"A432.KQ32.A32.A2", true},
    };
    int serial = 20;
    for (const Case& c : cases) {
        CDeal deal;
        deal.mSetHand(SOUTH, test::HandFromText(c.south));
        // Each row is another deal, so the serial rises from 21 to 25. EXPECT_EQ evaluates its
        // arguments once, so it goes up by one per row.
        EXPECT_EQ(mCheck(CKeyCardsConstraint(SOUTH, HEARTS, 4, 5), deal, ++serial), c.holds) << c.south;
    }
}
