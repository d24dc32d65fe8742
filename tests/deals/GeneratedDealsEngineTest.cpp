// The real engine: the deals the generator finds for an auction are bid
// with exactly that auction by a table of four computer seats with the same
// pair profiles.

#include "deals/DealGeneratorFields.h"
#include "model/Ut.h"
#include "practice/DealGenerator.h"
#include "tests/support/FreshTable.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

TEST(GeneratedDealsEngineTest, FourComputerSeatsBidEveryDealFoundAsAsked)
{
    TPairProfiles profiles;
    profiles[NORTH_SOUTH].m_conventions.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    TDealGeneratorFields fields;
    fields.m_dealer = NORTH;
    fields.m_seats[NORTH].m_highCardPoints = {15, 17};
    fields.m_auction = test::AuctionFromText("1NT P P P");
    fields.m_dealsToFind = 4;
    CFixedLenVecPlayer4<CHandConstraintSet> sets;
    const std::vector<CDealSpec> specs = mBuildDealSpecs(fields, sets);

    CDealGenerator generator(specs, 1, static_cast<short>(fields.m_dealsToFind), profiles, {});
    while (!generator.mIsDone())
        generator.mGenerate(100);
    ASSERT_EQ(generator.mGetValidCount(), fields.m_dealsToFind);
    for (const CPracticeDeal& found : generator.mGetDeals()) {
        SCOPED_TRACE(found.m_dealNumber);
        EXPECT_EQ((found.m_dealNumber - 1) % 4, NORTH);
        const CDeal deal(found.m_dealNumber);
        const int points = CUt::mHighCardPoints(deal.mGetHand(NORTH));
        EXPECT_TRUE(points >= 15 && points <= 17) << points;
        EXPECT_EQ(test::BidAtAFreshTable(found.m_dealNumber, profiles).m_calls, fields.m_auction);
    }
}
