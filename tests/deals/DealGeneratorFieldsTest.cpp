// The deal patterns the deal generator dialog's fields ask for.

#include "deals/DealGeneratorFields.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

TEST(DealGeneratorFieldsTest, TheWidestRangesAskNothing)
{
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    TDealGeneratorFields fields;
    EXPECT_TRUE(mDealSpecsEmpty(mBuildDealSpecs(fields, sets)));
    fields.m_dealer = NORTH;
    const std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_TRUE(mDealSpecsEmpty(specs));
    EXPECT_TRUE(mDealSpecsEmpty({}));
    // An auction alone asks something.
    fields.m_auction = test::AuctionFromText("1NT P P P");
    EXPECT_FALSE(mDealSpecsEmpty(mBuildDealSpecs(fields, sets)));
}

TEST(DealGeneratorFieldsTest, EachNarrowedRangeAddsItsSeatsConstraint)
{
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    TDealGeneratorFields fields;
    fields.m_dealer = NORTH;
    fields.m_seats[NORTH].m_suitLength[SPADES] = {5, 13};
    fields.m_auction = test::AuctionFromText("1S P");
    std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);
    ASSERT_EQ(specs.size(), 1u);
    const CDealSpec& spec = specs.front();
    EXPECT_EQ(spec.m_dealType, 102);
    EXPECT_EQ(spec.m_keyCallNumber, 0);
    EXPECT_FALSE(spec.m_isNearMiss || spec.m_isHardDeal || spec.m_headerFlag);
    EXPECT_EQ(spec.m_sequence.m_firstSeat, NORTH);
    EXPECT_EQ(spec.m_sequence.m_leadingPasses, 0);
    EXPECT_EQ(spec.m_sequence.m_calls, test::AuctionFromText("1S P"));
    ASSERT_EQ(spec.m_constraints.size(), 1u);
    const CSuitLengthConstraint& spades = sets[NORTH].m_suitLength[SPADES];
    EXPECT_EQ(spec.m_constraints.front(), &spades);
    EXPECT_EQ(spades.m_who, NORTH);
    EXPECT_EQ(spades.m_suit, SPADES);
    EXPECT_EQ(spades.m_min, 5);
    EXPECT_EQ(spades.m_max, 13);

    // Seat by seat, suits before points: South's hearts, then West's
    // high-card and total points.
    fields = {};
    fields.m_seats[WEST].m_totalPoints = {10, 37};
    fields.m_seats[WEST].m_highCardPoints = {0, 12};
    fields.m_seats[SOUTH].m_suitLength[HEARTS] = {0, 2};
    specs = mBuildDealSpecs(fields, sets);
    ASSERT_EQ(specs.size(), 4u);
    for (TPlayer dealer = NORTH; dealer <= WEST; ++dealer) {
        const CDealSpec& each = specs[static_cast<std::size_t>(dealer)];
        EXPECT_EQ(each.m_sequence.m_firstSeat, dealer);
        EXPECT_TRUE(each.m_sequence.m_calls.empty());
        EXPECT_EQ(each.m_constraints,
                  (std::vector<const CHandConstraint*>{&sets[SOUTH].m_suitLength[HEARTS], &sets[WEST].m_highCardPoints,
                                                       &sets[WEST].m_totalPoints}));
    }
    EXPECT_EQ(sets[WEST].m_totalPoints.m_min, 10);
    EXPECT_EQ(sets[WEST].m_highCardPoints.m_max, 12);
    EXPECT_EQ(sets[SOUTH].m_suitLength[HEARTS].m_who, SOUTH);
}
