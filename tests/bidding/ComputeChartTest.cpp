#include "bidding/NamedCharts.h"
#include "bidding/ComputeChart.h"
#include "model/Call.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/TestCharts.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using test::CTestComputeChart;
using TPairs = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> ListedNames()
{
    std::vector<std::string> names;
    for (const auto& [name, title] : CComputeChart::mListCharts())
        names.push_back(name);
    return names;
}

// Which charts the priority list asks, in order: with none applying the
// registry asks every one and then throws.
std::vector<std::string> PriorityOrder(test::CTableStateTestDouble& table, std::vector<std::string>& log)
{
    CBiddingSituation situation = table.mBiddingSituation(SOUTH);
    bool recordPath = false;
    std::string name, path;
    log.clear();
    EXPECT_OUT_OF_RANGE(CComputeChart::mChooseAndCompute(situation, CChartContext(), recordPath, name, path),
                        "CComputeChart::mChooseAndCompute()");
    return log;
}

} // namespace

TEST(ComputeChart, BothListsKeepAscendingKeysWithLaterRegistrationsFirstAmongEqualKeys)
{
    test::CTableStateTestDouble table;
    std::vector<std::string> log;
    // Registered in this order; each key serves as priority and list order.
    CTestComputeChart a(5, 5, "A", false, PASS, &log);
    CTestComputeChart b(1, 1, "B", false, PASS, &log);
    CTestComputeChart c(5, 5, "C", false, PASS, &log);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(PriorityOrder(table, log), (std::vector<std::string>{"B", "C", "A"}));

    // A new lowest key becomes the head, a new highest key the tail; the two
    // lists are sorted apart.
    CTestComputeChart head(-3, 9, "Head", false, PASS, &log);
    CTestComputeChart tail(9, -3, "Tail", false, PASS, &log);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Tail", "B", "C", "A", "Head"}));
    EXPECT_EQ(PriorityOrder(table, log), (std::vector<std::string>{"Head", "B", "C", "A", "Tail"}));
}

TEST(ComputeChart, ListsPairsOfNameAndTitleAndForgetsADestroyedChart)
{
    CTestComputeChart first(1000, 0, "First");
    {
        CTestComputeChart middle(3000, 2000, "Middle");
        CTestComputeChart last(2000, 4000, "Last");
        EXPECT_EQ(CComputeChart::mListCharts(), (TPairs{{"First", "Title of First"},
                                                        {"Middle", "Title of Middle"},
                                                        {"Last", "Title of Last"}}));
    }
    EXPECT_EQ(CComputeChart::mListCharts(), (TPairs{{"First", "Title of First"}}));
}

TEST(ComputeChart, ChoosesTheFirstApplyingChartInPriorityOrderAndCriticisesItsCall)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1H");
    std::vector<std::string> log;
    CTestComputeChart late(300, 0, "Late", true, BID(2, HEARTS), &log);
    CTestComputeChart early(100, 1, "Early", false, BID(3, NOTRUMP), &log);
    CTestComputeChart never(400, 2, "Never", true, BID(4, NOTRUMP), &log);

    CBiddingSituation situation = table.mBiddingSituation(EAST);
    const CChartContext context;
    bool recordPath = true;
    std::string name = "old", path = "old";
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, context, recordPath, name, path), BID(2, HEARTS));
    EXPECT_EQ(name, "Late");
    EXPECT_EQ(path, "yn");
    EXPECT_EQ(log, (std::vector<std::string>{"Early", "Late"}));

    // The path is emptied even when it is not recorded.
    recordPath = false;
    path = "old";
    CComputeChart::mChooseAndCompute(situation, context, recordPath, name, path);
    EXPECT_EQ(path, "");

    // The critic turns a bid the seat cannot make into a pass.
    late.m_call = BID(1, DIAMONDS);
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, context, recordPath, name, path), PASS);
}

TEST(ComputeChart, WithoutAnApplyingChartThrowsAndLeavesNameAndPathAlone)
{
    test::CTableStateTestDouble table;
    CTestComputeChart chart(100, 0, "Sleeping", false);
    CBiddingSituation situation = table.mBiddingSituation(NORTH);
    bool recordPath = true;
    std::string name = "kept", path = "yyn";
    EXPECT_OUT_OF_RANGE(CComputeChart::mChooseAndCompute(situation, CChartContext(), recordPath, name, path),
                        "CComputeChart::mChooseAndCompute()");
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(path, "yyn");
}

TEST(ComputeChart, ThrowsFromAChartPassThrough)
{
    test::CTableStateTestDouble table;
    CTestComputeChart chart(100, 0, "Faulty", true);
    chart.m_compute = [](CBiddingSituation&) -> TCall { return BID_STRAIN(PASS); };
    CBiddingSituation situation = table.mBiddingSituation(NORTH);
    bool recordPath = false;
    std::string name, path;
    EXPECT_OUT_OF_RANGE(CComputeChart::mChooseAndCompute(situation, CChartContext(), recordPath, name, path),
                        "BID_STRAIN");
}

namespace {

struct CDefaultBuiltChart : CComputeChart {
    CDefaultBuiltChart() : CComputeChart() {}
    bool mApplies(CBiddingSituation&, const CChartContext&) const override { return false; }
    TCall mCompute(CBiddingSituation&, const CChartContext&, bool&, std::string&) const override { return PASS; }
};

} // namespace

TEST(ComputeChart, DefaultConstructionAndAssignmentAreProgrammingErrors)
{
    EXPECT_OUT_OF_RANGE(CDefaultBuiltChart(), "CComputeChart::CComputeChart()");
    EXPECT_TRUE(CComputeChart::mListCharts().empty());

    CTestComputeChart one(1, 1, "One");
    CTestComputeChart two(2, 2, "Two");
    EXPECT_OUT_OF_RANGE(one = two, "CComputeChart::operator=()");
    EXPECT_EQ(one.mGetShortName(), "One");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"One", "Two"}));
}

TEST(ComputeChart, AllChartsApplyAsksAllFortyTwoInTheirFixedOrder)
{
    test::CTableStateTestDouble table;
    CBiddingSituation situation = table.mBiddingSituation(SOUTH);
    const CChartContext context;

    // Not one of the flowcharts is linked into this program: a name no
    // chart is registered under never applies.
    EXPECT_FALSE(CComputeChart::mAllChartsApply(situation, context));
    EXPECT_FALSE(CNamedCharts::mApplies("Slam", situation, context));

    // Charts registered under the 42 names answer. They are asked in the
    // fixed order, not by priority or list order.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<CTestComputeChart>> charts;
    int key = 42;
    for (std::string_view name : CNamedCharts::ALL_CHARTS) {
        charts.push_back(std::make_unique<CTestComputeChart>(key, key, std::string(name), true, PASS, &log));
        --key;
    }
    EXPECT_TRUE(CComputeChart::mAllChartsApply(situation, context));
    EXPECT_EQ(log, std::vector<std::string>(CNamedCharts::ALL_CHARTS.begin(), CNamedCharts::ALL_CHARTS.end()));

    // The first that does not apply ends the question.
    charts[6]->m_applies = false;  // Convres2
    log.clear();
    EXPECT_FALSE(CComputeChart::mAllChartsApply(situation, context));
    EXPECT_EQ(log.size(), 7u);
    EXPECT_EQ(log.back(), "Convres2");

    // One flowchart not built is enough to answer false.
    charts[6]->m_applies = true;
    charts.pop_back();  // Unusual
    EXPECT_FALSE(CComputeChart::mAllChartsApply(situation, context));
}
