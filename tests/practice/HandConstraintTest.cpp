#include "practice/PracticeDatabase.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

using TIsKind = std::function<bool(const CHandConstraint*)>;

template <class T>
TIsKind Is()
{
    return [](const CHandConstraint* c) { return dynamic_cast<const T*>(c) != nullptr; };
}

// The one constraint of a specification read from the words of its entry.
struct TRead {
    CPracticeDatabase m_database;
    const CScopedConstraint* m_constraint;
};

TRead Read(const std::string& entry)
{
    TPairProfiles profiles;
    CPracticeDatabase database = CPracticeDatabase::mFromText(
        "#BEGIN_DEAL_SPEC 0 NORMAL TRUE 1 #BEGIN_HAND_CONSTRAINT " + entry +
            " #END_HAND_CONSTRAINT #END_DEAL_SPEC",
        {0}, true, true, profiles);
    const auto* constraint =
        dynamic_cast<const CScopedConstraint*>(database.mGetDealSpecs().at(0).m_constraints.at(0));
    return {std::move(database), constraint};
}

} // namespace

static_assert(std::has_virtual_destructor_v<CHandConstraint>,
              "owners delete constraints through the base");

TEST(HandConstraint, EveryKindReadsItsParametersInFileOrder)
{
    struct Case {
        std::string entry;
        TIsKind isKind;
        int who;
        TSuit suit;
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

        const int kind = std::stoi(c.entry);
        EXPECT_EQ(read.m_constraint->mNeedsEvaluation(), kind == 1 || kind == 30 || kind == 32);
        EXPECT_EQ(read.m_constraint->mIsTotalPointsKind(), kind == 0);
        const bool bySide = kind >= 32;
        for (TPlayer player = NORTH; player <= WEST; ++player)
            EXPECT_EQ(read.m_constraint->mConcerns(player),
                      bySide ? player % 2 == c.who : player == c.who)
                << player;
    }
}

TEST(HandConstraint, TestsOfTheEvaluationAndTheVulnerability)
{
    const CDeal deal = test::DealFromPbn("N:AKQ2.KQ2.K32.432 T9.JT98.AQJ4.J98 J876.A43.T98.AK6 543.765.765.QT75");
    TPairProfiles profiles;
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
    EXPECT_FALSE(check(CEvaluatedPointsWith1NTRangeConstraint(32, 40, SOUTH)));
    EXPECT_TRUE(check(CEvaluatedPointsWith1NTRangeConstraint(32, 32, EAST)));

    EXPECT_TRUE(check(CVulnerabilityConstraint(EAST_WEST, true)));
    EXPECT_TRUE(check(CVulnerabilityConstraint(NORTH_SOUTH, false)));
    EXPECT_FALSE(check(CVulnerabilityConstraint(NORTH_SOUTH, true)));
}
