#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/frame/ChartHalves.h"
#include "model/Call.h"
#include "tests/flowcharts/frame/TinyChart.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Throws.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// South holds 13 HCP with six spades, so Tiny goes "yny" to its link and
// TinyLink bids four spades.
constexpr std::string_view kSouth = "AKQ982.K4.J32.54";

void PlayTheTinyCharts(test::CChartBench& bench, TPartnership side)
{
    bench.mProfile(side).m_engineOption = kTinyChartsOption;
}

} // namespace

TEST(ChartRegistration, BothChartsAreRegisteredAndListedByKey)
{
    const auto charts = CComputeChart::mListCharts();
    const auto tiny = std::find(charts.begin(), charts.end(),
                                std::pair<std::string, std::string>{"Tiny", "A Chart to Prove the Frame"});
    const auto link = std::find(charts.begin(), charts.end(),
                                std::pair<std::string, std::string>{"TinyLink", "A Chart Other Charts Link To"});
    ASSERT_NE(tiny, charts.end());
    ASSERT_NE(link, charts.end());
    EXPECT_LT(tiny, link);
    EXPECT_EQ(CComputeChart::mFindChart("Tiny")->mGetPriority(), -2000);

    EXPECT_EQ(FindChartTree("Tiny"), &CTinyFlowchart::kTree.mView());
    EXPECT_EQ(FindChartTree("TinyLink"), &CTinyLinkFlowchart::kTree.mView());
    EXPECT_EQ(FindChartTree("Nowhere"), nullptr);
}

// Both charts apply; Tiny comes first by priority. Its walk follows the link
// into TinyLink's tree: one "flowchart" line, then every node, and the path
// goes on with TinyLink's letter. Only the flag of the side to act traces,
// and the registry empties the path even when it is not recorded.
TEST(ChartRegistration, TheFirstApplyingChartChoosesTheCall)
{
    struct TCase {
        TPartnership tracingSide;  // 2: neither
        bool recordPath;
        std::string path;
        std::vector<std::string> trace;
    };
    const TCase cases[] = {
        {NORTH_SOUTH,
         true,
         "ynyy",
         {"flowchart Tiny", "RootNode", "Shape", "Length", "TinyLink", "RootNode", "Major"}},
        {2, false, "", {}},
        {EAST_WEST, false, "", {}},
    };
    for (const TCase& c : cases) {
        test::CChartBench bench;
        PlayTheTinyCharts(bench, NORTH_SOUTH);
        if (c.tracingSide != 2)
            bench.mProfile(c.tracingSide).m_flowchartTrace = true;
        bench.mSetHand(SOUTH, kSouth);
        bench.mMakeCalls("P P");
        test::CTraceCapture trace;
        bool recordPath = c.recordPath;
        std::string shortName = "stale";
        std::string path = "stale";
        EXPECT_EQ(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, shortName, path),
                  BID(4, SPADES));
        EXPECT_EQ(shortName, "Tiny");
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(trace.mLines(), c.trace) << "tracing side " << c.tracingSide;
    }
}

// Without the charts' option neither applies, and in this program no other
// chart is registered.
TEST(ChartRegistration, AChartThatDoesNotApplyIsNotAsked)
{
    test::CChartBench bench;
    PlayTheTinyCharts(bench, EAST_WEST);
    bench.mSetHand(SOUTH, kSouth);
    bool recordPath = true;
    std::string shortName = "kept";
    std::string path = "kept";
    EXPECT_OUT_OF_RANGE(bench.mSituation(SOUTH).mChooseCall(bench.m_context, recordPath, shortName, path),
                        "CComputeChart::mChooseAndCompute()");
    EXPECT_EQ(shortName, "kept");
    EXPECT_EQ(path, "kept");
}

// The table's reading of every call goes through the interpretation half:
// Tiny reads North's 1NT (code 901, 15-17) and East's pass; South's shown
// meaning is narrowed by what North's call showed.
TEST(ChartRegistration, TheInterpretationHalfReadsTheCalls)
{
    test::CChartBench bench;
    PlayTheTinyCharts(bench, NORTH_SOUTH);
    PlayTheTinyCharts(bench, EAST_WEST);
    bench.mInterpretCalls("1NT P");
    EXPECT_EQ(bench.m_table.m_callInfoTable[0].m_meaningCode, 901);
    EXPECT_EQ(bench.m_table.m_callInfoTable[0].m_call, BID(1, NOTRUMP));
    EXPECT_EQ(bench.m_table.m_shownMeanings[NORTH].m_hcpRange, TRange(15, 17));
    EXPECT_EQ(bench.m_table.m_callInfoTable[1].m_meaningCode, 0);
    EXPECT_EQ(bench.m_table.m_shownMeanings[EAST].m_hcpRange, TRange(0, 11));

    const CChartSnapshot south(bench.mAuctionSituation(SOUTH));
    EXPECT_EQ(south.m_callCodeBack2, 901);
    EXPECT_EQ(south.m_partnerShownHcp, TRange(15, 17));
}

// At the table a reading that fails leaves the call with no alternatives.
TEST(ChartRegistration, ACallNoChartReadsShowsNothing)
{
    test::CChartBench bench;  // nobody plays the tiny charts
    bench.mInterpretCalls("1NT");
    EXPECT_TRUE(bench.m_table.m_callInfoTable[0].m_alternatives.mIsEmpty());
    EXPECT_EQ(bench.m_table.m_callInfoTable[0].m_call, BID(1, NOTRUMP));
    EXPECT_EQ(bench.m_table.m_numberOfCalls, 1);
}
