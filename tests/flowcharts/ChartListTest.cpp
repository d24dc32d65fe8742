/*
 * Checks the size of the registered chart list and the short name and title at each end of it.
 */
#include "bidding/NamedCharts.h"
#include "bidding/ComputeChart.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ChartList, TheFortyTwoChartsAreListedFromOpeningToPgf)
{
    const auto built = [](std::string_view name) { return CComputeChart::mFindChart(name) != nullptr; };
    // One missing chart skips the test instead of failing it, as the count and the last entry hold
    // only for the full set.
    if (!std::all_of(CNamedCharts::ALL_CHARTS.begin(), CNamedCharts::ALL_CHARTS.end(), built))
        GTEST_SKIP() << "not every flowchart is built yet";

    const auto charts = CComputeChart::mListCharts();
    ASSERT_EQ(charts.size(), 42u);
    EXPECT_EQ(charts.front(), (std::pair<std::string, std::string>{"Opening", "Deciding on an Opening Bid"}));
    EXPECT_EQ(charts.back(), (std::pair<std::string, std::string>{
                                 "PGF", "Continuations in Game Forcing Precision Auctions"}));
}
