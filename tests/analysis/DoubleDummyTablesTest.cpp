// Whole trick tables, one deal on a context and batches on threads: every
// count the published one, whatever the number of threads, and a deal the
// solver refuses stops the batch with the solver's error.

#include "analysis/DoubleDummyTables.h"
#include "tests/support/PublishedTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<test::TPublishedDeal> PublishedDeals()
{
    const auto folder = test::PublishedTablesFolder();
    if (!folder || !std::filesystem::exists(*folder / "list10.txt"))
        return {};
    return test::ReadPublishedTables(*folder / "list10.txt");
}

TEST(DoubleDummyTables, EveryThreadCountGivesThePublishedTables)
{
    const std::vector<test::TPublishedDeal> published = PublishedDeals();
    if (published.empty())
        GTEST_SKIP() << "no published tables (shared/data/dds/list10.txt) beside the project";
    std::vector<CDeal> deals;
    for (const test::TPublishedDeal& deal : published)
        deals.push_back(deal.deal);
    for (const int threads : {1, 3}) {
        const std::vector<TTrickTable> tables = CDoubleDummyTables::mSolve(deals, threads);
        ASSERT_EQ(tables.size(), deals.size());
        for (std::size_t d = 0; d < deals.size(); ++d)
            for (int index = 0; index < 5; ++index)
                for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer)
                    EXPECT_EQ(tables[d][test::StrainOfTableIndex(index)][declarer],
                              published[d].table[4 * index + declarer])
                        << threads << " threads, deal " << d + 1 << " strain " << test::StrainOfTableIndex(index)
                        << " declarer " << declarer;
    }
}

TEST(DoubleDummyTables, ADealTheSolverRefusesStopsTheBatchWithItsError)
{
    // A deal one card short, between two whole ones.
    std::vector<CDeal> deals(3, CDeal(1));
    CDeal& shortDeal = deals[1];
    const CHand north = shortDeal.mHand(NORTH);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (north.m_holdings[s] != 0) {
            shortDeal.mRemoveCard(NORTH, TCard{s, north.m_holdings[s] & -north.m_holdings[s]});
            break;
        }
    EXPECT_THROW(CDoubleDummyTables::mSolve(deals, 2), std::out_of_range);
    EXPECT_TRUE(CDoubleDummyTables::mSolve({}, 4).empty());
}

} // namespace
