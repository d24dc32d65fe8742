#include "model/Call.h"
#include "tests/flowcharts/frame/TinyChart.h"
#include "tests/support/ChartBench.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/SimulationHooks.h"
#include "tests/support/Throws.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// South to call after a pass, with its hand words set directly.
struct TWords {
    int hcp;
    bool balanced;
    TSuit longestSuit;
    int longestLength;
};

CBiddingSituation& SouthWith(test::CChartBench& bench, const TWords& words)
{
    bench.mMakeCalls("P P");
    CBiddingSituation& s = bench.mSituation(SOUTH);
    s.mHcp() = words.hcp;
    s.mGetBalanced() = words.balanced;
    s.mGetLongestSuit() = words.longestSuit;
    s.mGetLongestLength() = words.longestLength;
    return s;
}

} // namespace

TEST(FlowchartWalk, PathTraceAndCallOfEveryBranch)
{
    struct TCase {
        TWords words;
        TCall call;
        std::string path;
        std::vector<std::string> trace;
    };
    const TCase cases[] = {
        {{10, false, SPADES, 6}, PASS, "n", {"RootNode", "Pass"}},
        {{15, true, SPADES, 4}, BID(1, NOTRUMP), "yy", {"RootNode", "Shape", "1NT"}},
        {{13, false, HEARTS, 5}, BID(1, HEARTS), "ynn", {"RootNode", "Shape", "Length", "Judged"}},
        // The link runs TinyLink's tree: its node names and letters follow.
        {{13, false, SPADES, 6},
         BID(4, SPADES),
         "ynyy",
         {"RootNode", "Shape", "Length", "TinyLink", "RootNode", "Major"}},
        {{13, false, DIAMONDS, 7},
         BID(5, DIAMONDS),
         "ynyn",
         {"RootNode", "Shape", "Length", "TinyLink", "RootNode", "Minor"}},
    };
    for (const TCase& c : cases) {
        test::CChartBench bench;
        bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
        CTinyFlowchart chart(SouthWith(bench, c.words));
        test::CTraceCapture trace;
        bool recordPath = true;
        std::string path;
        EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), c.call) << c.path;
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(trace.mLines(), c.trace) << c.path;
        // One letter per decision of this chart; the linked chart's are its own.
        EXPECT_EQ(chart.m_testsRun, static_cast<int>(std::min<std::size_t>(c.path.size(), 3))) << c.path;
    }
}

TEST(FlowchartWalk, WithoutPathOrTraceNothingIsWritten)
{
    test::CChartBench bench;
    bench.mProfile(EAST_WEST).m_flowchartTrace = true;  // the other side's flag
    CTinyFlowchart chart(SouthWith(bench, {13, false, SPADES, 6}));
    test::CTraceCapture trace;
    bool recordPath = false;
    std::string path = "kept";
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), BID(4, SPADES));
    EXPECT_EQ(path, "kept");
    EXPECT_EQ(trace.mText(), "");
}

TEST(FlowchartWalk, TheJudgeIsAskedAndItsAnswerUsed)
{
    test::CChartBench bench;
    CTinyFlowchart chart(SouthWith(bench, {13, false, HEARTS, 5}));
    test::CScriptedJudge judge({BID(3, NOTRUMP)});
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), BID(3, NOTRUMP));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    const test::CScriptedJudge::TQuestion& q = judge.m_questions[0];
    EXPECT_EQ(q.m_seat, SOUTH);
    ASSERT_EQ(q.m_candidates.size(), 2u);
    EXPECT_EQ(q.m_candidates[0].m_call, BID(3, NOTRUMP));
    EXPECT_EQ(q.m_candidates[0].m_declarer, SOUTH);
    EXPECT_EQ(q.m_candidates[1].m_call, BID(4, HEARTS));
    EXPECT_EQ(q.m_defaultCall, NO_CALL);
    EXPECT_FALSE(q.m_failureDoubling);
}

// Unless a test scripts the judge, the charts ask the simulation: at
// thinking-time level 0 it makes no judgement, above it plays the
// candidates out.
TEST(FlowchartWalk, WithoutAScriptTheSimulationJudges)
{
    for (const int level : {0, 1}) {
        test::CChartBench bench;
        bench.mProfile(NORTH_SOUTH).m_levels.m_biddingLevel = level;
        bench.mSetHand(SOUTH, "A2.KQJ32.K32.Q32");
        CTinyFlowchart chart(SouthWith(bench, {13, false, HEARTS, 5}));
        // 3NT makes, 4H goes down.
        test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
        bool recordPath = true;
        std::string path;
        EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), level == 0 ? BID(1, HEARTS) : BID(3, NOTRUMP));
        EXPECT_EQ(playOut.m_playOuts.empty(), level == 0);
    }
}

// Chart and node words are prepared afresh for every run, even on the same
// object: the judged call of one walk never reaches the next.
TEST(FlowchartWalk, EveryRunStartsFromFreshWords)
{
    test::CChartBench bench;
    CTinyFlowchart chart(SouthWith(bench, {13, false, HEARTS, 5}));
    test::CScriptedJudge judge({BID(3, NOTRUMP), NO_CALL});
    bool recordPath = true;
    std::string first;
    std::string second;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, first), BID(3, NOTRUMP));
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, second), BID(1, HEARTS));
    EXPECT_EQ(chart.m_prepared, 2);
    EXPECT_EQ(first, "ynn");
    EXPECT_EQ(second, "ynn");
}

// At thinking-time level 0, the default, the simulation makes no judgement,
// so the leaf falls back on its rule.
TEST(FlowchartWalk, WithoutAScriptedJudgeNoJudgementIsMade)
{
    test::CChartBench bench;
    CTinyFlowchart chart(SouthWith(bench, {13, false, CLUBS, 5}));
    bool recordPath = false;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), BID(1, CLUBS));
}

// An accessor's error passes out of the walk; the test that raised it adds
// no letter.
TEST(FlowchartWalk, ErrorsPassOutOfTheWalk)
{
    test::CChartBench bench;
    CTinyFlowchart chart(SouthWith(bench, {13, false, 5, 5}));  // no suit is the longest
    bool recordPath = true;
    std::string path;
    EXPECT_OUT_OF_RANGE(chart.mRun(bench.m_context, recordPath, path), "BID");
    EXPECT_EQ(path, "yn");
}

// Unless a test captures it, the trace goes to standard output, a line at a
// time.
TEST(FlowchartWalk, TheTraceGoesToStandardOutput)
{
    std::ostringstream out;
    std::streambuf* const previous = std::cout.rdbuf(out.rdbuf());
    CChartTrace::mWriteLine("flowchart Tiny");
    CChartTrace::mWriteLine("RootNode");
    std::cout.rdbuf(previous);
    EXPECT_EQ(out.str(), "flowchart Tiny\nRootNode\n");
}
