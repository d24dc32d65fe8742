// The generator with the real bidding engine: every deal it finds is bid at
// a table exactly as its deal pattern says, and meets its constraints.

#include "practice/ConstraintEvaluator.h"
#include "practice/DealGenerator.h"
#include "tests/support/FreshTable.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// North-South open a 15-17 notrump.
TPairProfiles WeakerNotrump()
{
    TPairProfiles profiles;
    profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    return profiles;
}

// Deals of the deal pattern, checked against its auction and constraints.
std::vector<CPracticeDeal> GenerateAndCheck(const CDealSpec& spec, const TPairProfiles& profiles, short count)
{
    CDealGenerator generator({spec}, 1, count, profiles, {});
    while (!generator.mIsDone() && generator.mGetTestedCount() < 20000)
        generator.mGenerate(100);
    EXPECT_TRUE(generator.mIsDone()) << generator.mGetTestedCount() << " candidates";

    const std::vector<TCall>& auction = spec.m_sequence.m_calls;
    for (const CPracticeDeal& deal : generator.mGetDeals()) {
        SCOPED_TRACE(deal.m_dealNumber);
        EXPECT_EQ((deal.m_dealNumber - 1) % 4, spec.m_sequence.m_firstSeat);
        EXPECT_EQ(test::BidAtAFreshTable(deal.m_dealNumber, profiles, static_cast<int>(auction.size())).m_calls, auction);
        g_constraintEvaluator.mReset();
        for (const CHandConstraint* constraint : spec.m_constraints)
            EXPECT_TRUE(constraint->mCheck(CDeal(deal.m_dealNumber), deal.m_dealNumber, profiles,
                                           CHandEvaluation(), TVulnerability()));
        EXPECT_EQ(deal.m_expectedCalls, std::vector<TCall>{auction.back()});
    }
    return generator.mGetDeals();
}

} // namespace

TEST(DealGeneratorWithTheEngine, SouthOpensOneNotrump)
{
    const TPairProfiles profiles = WeakerNotrump();
    // 15-17 counted over the floor of the side's notrump range.
    const CHighCardPointsWith1NTRangeConstraint strength(30, 32, SOUTH);
    const CBalancedConstraint balanced(SOUTH, true);
    CDealSpec spec;
    spec.m_dealType = 3;
    spec.m_sequence.m_calls = test::AuctionFromText("1NT");
    spec.m_sequence.m_firstSeat = SOUTH;
    spec.m_constraints = {&strength, &balanced};
    spec.m_keyCallNumber = 1;
    EXPECT_EQ(GenerateAndCheck(spec, profiles, 3).size(), 3u);
}

TEST(DealGeneratorWithTheEngine, SouthAsksForAMajorOverNorthsOneNotrump)
{
    const TPairProfiles profiles = WeakerNotrump();
    const CHighCardPointsWith1NTRangeConstraint strength(30, 32, NORTH);
    const CBalancedConstraint balanced(NORTH, true);
    // A four-card major and no five-card one, and invitational values.
    const CLongerMajorLengthConstraint fourCardMajor(SOUTH, 4, 4);
    const CHighCardPointsConstraint invitational(8, 9, SOUTH);
    CDealSpec spec;
    spec.m_dealType = 3;
    spec.m_sequence.m_calls = test::AuctionFromText("1NT P 2C");
    spec.m_sequence.m_firstSeat = NORTH;
    spec.m_constraints = {&strength, &balanced, &fourCardMajor, &invitational};
    spec.m_keyCallNumber = 1;
    EXPECT_EQ(GenerateAndCheck(spec, profiles, 3).size(), 3u);
}
