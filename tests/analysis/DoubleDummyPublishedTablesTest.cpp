// Every trick count of the published tables: 5 strains by 4 declarers,
// declarer's left-hand opponent on lead, one table per strain kept across
// the four leaders as a real caller keeps it. list100 runs as four tests of
// every fourth deal each, so the test runner spreads its minute of solving
// over the cores it has.

#include "analysis/DoubleDummy.h"
#include "tests/analysis/DoubleDummyTestSupport.h"
#include "tests/support/PublishedTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::filesystem::path DataFile(const char* name)
{
    const auto folder = test::PublishedTablesFolder();
    return folder ? *folder / name : std::filesystem::path();
}

void ExpectTables(const char* name, std::size_t first, std::size_t every)
{
    const std::filesystem::path file = DataFile(name);
    if (file.empty() || !std::filesystem::exists(file))
        GTEST_SKIP() << "no published tables (shared/data/dds/" << name << ") beside the project";
    const std::vector<test::TPublishedDeal> deals = test::ReadPublishedTables(file);
    ASSERT_FALSE(deals.empty());
    auto context = std::make_unique<CDoubleDummyContext>();
    for (std::size_t d = first; d < deals.size(); d += every) {
        for (int index = 0; index < 5; ++index) {
            const TStrain trump = test::StrainOfTableIndex(index);
            for (TPlayer declarer = NORTH; declarer <= WEST; ++declarer) {
                const TPlayer leader = (declarer + 1) % 4;
                const TDoubleDummyResult r =
                    test::SolveEnding(*context, test::EndingOfDeal(deals[d].deal, trump, leader));
                ASSERT_EQ(r.m_TimedOut, 0);
                EXPECT_EQ(13 - r.m_Tricks, deals[d].table[4 * index + declarer])
                    << name << " deal " << d + 1 << " strain " << trump << " declarer " << declarer;
            }
        }
    }
}

TEST(DoubleDummyPublishedTables, List10) { ExpectTables("list10.txt", 0, 1); }

TEST(DoubleDummyPublishedTables, List100FromDeal1) { ExpectTables("list100.txt", 0, 4); }
TEST(DoubleDummyPublishedTables, List100FromDeal2) { ExpectTables("list100.txt", 1, 4); }
TEST(DoubleDummyPublishedTables, List100FromDeal3) { ExpectTables("list100.txt", 2, 4); }
TEST(DoubleDummyPublishedTables, List100FromDeal4) { ExpectTables("list100.txt", 3, 4); }

} // namespace
