#include "model/Call.h"
#include "tests/flowcharts/frame/TinyChart.h"
#include "tests/support/ChartBench.h"

#include <gtest/gtest.h>

namespace {

// Tiny's reading of East's call, through the entry other charts and the
// registry use.
CEngineCallInfo TinyReading(test::CChartBench& bench, TCall call)
{
    CTinySnapshot snapshot(bench.mAuctionSituation(EAST));
    return snapshot.mInterpret(call, bench.m_context);
}

} // namespace

TEST(SnapshotInterpretation, TheRoutineFillsAFreshRecord)
{
    test::CChartBench bench;
    bench.mMakeCalls("1H");

    const CEngineCallInfo pass = TinyReading(bench, PASS);
    EXPECT_EQ(pass.m_call, PASS);
    EXPECT_EQ(pass.m_meaningCode, 0);
    ASSERT_EQ(pass.m_alternatives.mSize(), 1);
    EXPECT_EQ(pass.m_alternatives[0].m_hcpRange, TRange(0, 11));

    const CEngineCallInfo notrump = TinyReading(bench, BID(1, NOTRUMP));
    EXPECT_EQ(notrump.m_meaningCode, 901);
    EXPECT_EQ(notrump.m_alternatives[0].m_hcpRange, TRange(15, 17));

    // A call the routine does not cover comes back with only its call set.
    CEngineCallInfo uncovered;
    uncovered.m_call = BID(2, CLUBS);
    EXPECT_EQ(TinyReading(bench, BID(2, CLUBS)), uncovered);
}

TEST(SnapshotInterpretation, EveryQuestionPreparesTheChartWordsFirst)
{
    test::CChartBench bench;
    CTinySnapshot snapshot(bench.mAuctionSituation(NORTH));
    EXPECT_EQ(snapshot.m_prepared, 0);
    snapshot.mInterpret(PASS, bench.m_context);
    snapshot.mInterpret(PASS, bench.m_context);
    EXPECT_EQ(snapshot.m_prepared, 2);
}

// Delegation asks the other chart's reading on the same situation whether
// or not that chart applies there (TinyLink does not: no profile carries
// the charts' option here).
TEST(SnapshotInterpretation, PlainDelegationTakesTheOtherReadingWhole)
{
    test::CChartBench bench;
    bench.mMakeCalls("1H");
    CTinyLinkSnapshot link(bench.mAuctionSituation(EAST));
    ASSERT_FALSE(link.mApplies(bench.m_context));

    const CEngineCallInfo result = TinyReading(bench, DOUBLE);
    EXPECT_EQ(result.m_call, DOUBLE);
    EXPECT_EQ(result.m_meaningCode, 902);
    EXPECT_TRUE(result.m_forcing);
    EXPECT_FALSE(result.m_gameForcing);
    EXPECT_EQ(result.m_secondCode, 0);
    ASSERT_EQ(result.m_alternatives.mSize(), 1);
    EXPECT_EQ(result.m_alternatives[0].m_hcpRange, TRange(5, 9));
    EXPECT_TRUE(result.m_alternatives[0].m_shownStrains[SPADES]);
}

TEST(SnapshotInterpretation, RestrictedDelegationNarrowsTheOwnMeaningByTheOtherReading)
{
    test::CChartBench bench;
    bench.mMakeCalls("1H X");
    const CEngineCallInfo result = TinyReading(bench, REDOUBLE);
    EXPECT_EQ(result.m_call, REDOUBLE);
    EXPECT_EQ(result.m_meaningCode, 902);
    EXPECT_TRUE(result.m_forcing);
    ASSERT_EQ(result.m_alternatives.mSize(), 1);
    // Own "at most 8 HCP" narrowed by TinyLink's 5-9 with spades.
    EXPECT_EQ(result.m_alternatives[0].m_hcpRange, TRange(5, 8));
    EXPECT_TRUE(result.m_alternatives[0].m_shownStrains[SPADES]);
    EXPECT_EQ(result.m_alternatives[0].m_contradictions, 0);
}

TEST(SnapshotInterpretation, DelegationReplacesTheCallersRecordWhole)
{
    test::CChartBench bench;
    bench.mMakeCalls("1H");
    CTinySnapshot tiny(bench.mAuctionSituation(EAST));
    // What TinyLink's reading does not set is not left over from the
    // caller's record.
    CEngineCallInfo result;
    result.m_meaningCode = 55;
    result.m_secondCode = 7;
    result.m_gameForcing = true;
    result.mSetMeaning(CMeaning());
    result.m_alternatives.mAdd(CMeaning());
    tiny.mDelegateInterpretation<CTinyLinkSnapshot>(result, BID(4, NOTRUMP), bench.m_context);
    CTinyLinkSnapshot link(bench.mAuctionSituation(EAST));
    EXPECT_EQ(result, link.mInterpret(BID(4, NOTRUMP), bench.m_context));
    EXPECT_FALSE(result.m_gameForcing);
    EXPECT_EQ(result.m_secondCode, 0);
    EXPECT_EQ(result.m_alternatives.mSize(), 1);
}
