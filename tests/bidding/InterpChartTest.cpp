/*
 * Checks how a call finds the chart that reads it. Charts enter a shared list when they are
 * constructed and are asked in order of priority until one applies; its reading then goes through
 * the critic or, by the second entry point, straight to the caller. The static functions need a
 * situation whose seat roles and auction summary are already computed, while mInterpretCall
 * prepares these itself. A search that finds no chart throws.
 */
#include "bidding/InterpChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/TableStateTestDouble.h"
#include "tests/support/TestCharts.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

namespace {

using test::CTestInterpChart;

// A reading that shows a suit with at least that many cards.
CEngineCallInfo SuitReading(TSuit suit, int minimum, int code)
{
    CMeaning meaning;
    meaning.m_lengthRanges[suit].m_min = minimum;
    meaning.m_shownStrains[suit] = true;
    CEngineCallInfo reading;
    reading.mSetMeaning(meaning);
    reading.m_meaningCode = code;
    return reading;
}

} // namespace

TEST(InterpChart, AsksThePriorityListAndLaterRegistrationsComeFirstAmongEqualPriorities)
{
    test::CTableStateTestDouble table;
    std::vector<std::string> log;
    // A and C share priority 5 and differ in when they were built, which puts C, the later one,
    // ahead of A. The order of these declarations is therefore part of the test.
    CTestInterpChart a(5, "A", false, &log);
    CTestInterpChart b(1, "B", false, &log);
    CTestInterpChart c(5, "C", false, &log);
    CTestInterpChart head(-1, "Head", false, &log);
    CTestInterpChart tail(9, "Tail", false, &log);

    CAuctionSituation situation = table.mAuctionSituation(NORTH);
    CEngineCallInfo out;
    EXPECT_OUT_OF_RANGE(CInterpChart::mChooseAndInterpret(situation, PASS, CChartContext(), out),
                        "CInterpChart::mChooseAndInterpret()");
    // The log is compared before the second search, because the charts asked there write their
    // names to it again.
    EXPECT_EQ(log, (std::vector<std::string>{"Head", "B", "C", "A", "Tail"}));
    EXPECT_OUT_OF_RANGE(CInterpChart::mChooseAndInterpretWithoutCritic(situation, PASS, CChartContext(), out),
                        "CInterpChart::mChooseAndInterpretWithoutCritic()");
    // A failed search must leave the caller's result untouched.
    EXPECT_EQ(out, CEngineCallInfo());
}

TEST(InterpChart, TheFirstApplyingChartReadsTheCallWithOrWithoutTheCritic)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("P P P");
    CTestInterpChart first(10, "First", true);
    CTestInterpChart second(20, "Second", true);
    first.m_reading.m_meaningCode = MC_OPENING_BID;
    second.m_reading.m_meaningCode = MC_NEW_SUIT;

    CAuctionSituation situation = table.mAuctionSituation(WEST);
    // The static functions are called directly below, so the situation has to be prepared by hand,
    // roles first and then the summary.
    situation.mComputeSeatRoles();
    situation.mSummarizeAuction();
    const CChartContext context;

    // Without the critic the chart's reading stands: an empty list.
    CEngineCallInfo out;
    CInterpChart::mChooseAndInterpretWithoutCritic(situation, PASS, context, out);
    EXPECT_EQ(out.m_meaningCode, MC_OPENING_BID);
    EXPECT_EQ(out.m_call, PASS);
    EXPECT_TRUE(out.m_alternatives.mIsEmpty());

    // The critic limits a fourth-seat pass to 14 points.
    CInterpChart::mChooseAndInterpret(situation, PASS, context, out);
    EXPECT_EQ(out.m_meaningCode, MC_OPENING_BID);
    // The chart's reading had no alternatives, so the critic has to supply a default one before it
    // can cap it: the size goes from 0 to 1.
    ASSERT_EQ(out.m_alternatives.mSize(), 1);
    EXPECT_EQ(out.m_alternatives[0].m_tpRange.m_max, 14);
}

TEST(InterpChart, TheAuctionSituationSummarisesBeforeItAsks)
{
    test::CTableStateTestDouble table;
    table.mMakeCalls("1H");
    CTestInterpChart chart(10, "AfterOneHeart");
    // Applies only when the summary has seen the opening.
    chart.m_appliesWhen = [](CAuctionSituation& s) { return s.mGetOpeningBid() == BID(1, HEARTS); };
    chart.m_reading = SuitReading(SPADES, 4, MC_NEW_SUIT);

    CAuctionSituation situation = table.mAuctionSituation(EAST);
    CEngineCallInfo out;
    // The situation is handed over unprepared. Without the summary the opening would be unknown,
    // the chart would not apply and the search would throw.
    situation.mInterpretCall(BID(1, SPADES), CChartContext(), out);
    EXPECT_EQ(situation.mGetPartner(), WEST);
    EXPECT_EQ(out.m_call, BID(1, SPADES));
    ASSERT_EQ(out.m_alternatives.mSize(), 1);
    EXPECT_EQ(out.m_alternatives[0].m_lengthRanges[SPADES].m_min, 4);
}

TEST(InterpChart, DefaultConstructionAndAssignmentAreProgrammingErrors)
{
    // The two overrides keep the class from being abstract so that it can be built at all; the
    // exception comes from the base constructor, before either could run.
    struct CDefaultBuilt : CInterpChart {
        CDefaultBuilt() : CInterpChart() {}
        bool mApplies(CAuctionSituation&, const CChartContext&) const override { return true; }
        CEngineCallInfo mInterpret(CAuctionSituation&, TCall, const CChartContext&) const override { return {}; }
    };
    EXPECT_OUT_OF_RANGE(CDefaultBuilt(), "CInterpChart::CInterpChart()");

    CTestInterpChart one(1, "One");
    CTestInterpChart two(2, "Two");
    EXPECT_OUT_OF_RANGE(one = two, "CInterpChart::operator=()");
    // The refused assignment must not have altered its target, whose priority decides its place in
    // the list.
    EXPECT_EQ(one.mGetPriority(), 1);
}
