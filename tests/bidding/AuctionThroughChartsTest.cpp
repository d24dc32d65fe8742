// A whole auction through the registries: each call chosen by the first
// applicable compute chart, then interpreted by the first applicable
// interpretation chart and the critic, and the caller's shown meanings
// narrowed by it, the way the table runs an auction.

#include "bidding/BiddingSituation.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/TestCharts.h"

#include <gtest/gtest.h>

namespace {

bool NobodyHasOpened(CAuctionSituation& s)
{
    return s.mGetOpeningBid() == 0;
}

// Openings: a one-level bid in the longest suit with 12 high-card points.
CEngineCallInfo ReadOpening(CAuctionSituation&, TCall call)
{
    CEngineCallInfo reading;
    CMeaning meaning;
    if (call == PASS) {
        meaning.m_hcpRange = TRange(0, 11);
    } else if (call >= BID(1, CLUBS) && call <= BID(1, SPADES)) {
        const TSuit suit = BID_STRAIN(call);
        meaning.m_tpRange = TRange(12, 21);
        meaning.m_lengthRanges[suit].m_min = suit >= HEARTS ? 5 : 3;
        meaning.m_shownStrains[suit] = true;
        reading.m_meaningCode = MC_OPENING_BID;
    } else {
        return reading;
    }
    reading.mSetMeaning(meaning);
    return reading;
}

// Everything else: a suit bid shows four cards in it and six points.
CEngineCallInfo ReadNatural(CAuctionSituation&, TCall call)
{
    CEngineCallInfo reading;
    if (call >= BID(1, CLUBS) && BID_STRAIN(call) != NOTRUMP) {
        CMeaning meaning;
        meaning.m_tpRange.m_min = 6;
        meaning.m_lengthRanges[BID_STRAIN(call)].m_min = 4;
        meaning.m_shownStrains[BID_STRAIN(call)] = true;
        reading.mSetMeaning(meaning);
    }
    return reading;
}

TCall ChooseOpening(CBiddingSituation& s)
{
    return s.mHcp() >= 12 ? BID(1, s.mGetLongestSuit()) : PASS;
}

// Raises a suit partner has shown four of, holding four of it.
TCall ChooseRaise(CBiddingSituation& s)
{
    for (TSuit suit = SPADES; suit >= CLUBS; --suit) {
        if (s.mGetPartnerShownLengthIn(suit).m_min >= 4 && s.mGetLengthIn(suit) >= 4)
            return s.mGetLowestLegalBidIn(suit);
    }
    return PASS;
}

struct CTwoCharts {
    test::CTestInterpChart openingReading{10, "Opening"};
    test::CTestInterpChart naturalReading{20, "Natural", true};
    test::CTestComputeChart opening{10, 0, "Opening"};
    test::CTestComputeChart raise{20, 1000, "Raise", true};

    CTwoCharts()
    {
        openingReading.m_appliesWhen = NobodyHasOpened;
        openingReading.m_interpret = ReadOpening;
        naturalReading.m_interpret = ReadNatural;
        opening.m_appliesWhen = [](CBiddingSituation& s) { return NobodyHasOpened(s); };
        opening.m_compute = ChooseOpening;
        opening.m_pathLetters = "y";
        raise.m_compute = ChooseRaise;
        raise.m_pathLetters = "nn";
    }
};

struct TChoice {
    TCall call;
    std::string chart;
    std::string path;
};

// The seat to act chooses its call; the bench then has the call read and
// recorded as the table does.
TChoice ChooseAndMakeCall(test::CChartBench& bench)
{
    TChoice choice;
    bool recordPath = true;
    choice.call = bench.m_table.mBiddingSituation(bench.m_table.mSeatToAct())
                      .mChooseCall(bench.m_context, recordPath, choice.chart, choice.path);
    bench.mInterpretCall(choice.call);
    return choice;
}

} // namespace

TEST(AuctionThroughCharts, EveryCallIsChosenAndInterpretedByTheFirstApplyingCharts)
{
    CTwoCharts charts;
    test::CChartBench bench;  // North deals
    test::CTableStateTestDouble& table = bench.m_table;
    const CDeal deal = test::DealFromPbn("N:K3.AQ854.K62.J73 Q985.J2.QT43.K95 J76.KT73.A95.Q84 AT42.96.J87.AT62");
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        table.m_hands[seat] = deal.mHand(seat);

    const TChoice north = ChooseAndMakeCall(bench);
    EXPECT_EQ(north.call, BID(1, HEARTS));
    EXPECT_EQ(north.chart, "Opening");
    EXPECT_EQ(north.path, "y");

    const TChoice east = ChooseAndMakeCall(bench);
    EXPECT_EQ(east.call, PASS);
    EXPECT_EQ(east.chart, "Raise");
    EXPECT_EQ(east.path, "nn");

    const TChoice south = ChooseAndMakeCall(bench);
    EXPECT_EQ(south.call, BID(2, HEARTS));
    EXPECT_EQ(south.chart, "Raise");

    // The opening shows five hearts and an opening hand.
    EXPECT_EQ(table.m_callInfoTable[0].m_meaningCode, MC_OPENING_BID);
    EXPECT_EQ(table.m_shownMeanings[NORTH].m_lengthRanges[HEARTS], TRange(5, 13));
    EXPECT_EQ(table.m_shownMeanings[NORTH].m_tpRange.m_min, 12);
    // The natural reading said nothing of East's pass; the critic limits it.
    EXPECT_EQ(table.m_shownMeanings[EAST].m_tpRange.m_max, 14);
    // South's raise finds the fit: hearts is the keycard suit.
    EXPECT_EQ(table.m_shownMeanings[SOUTH].m_lengthRanges[HEARTS].m_min, 4);
    EXPECT_EQ(table.m_shownMeanings[SOUTH].m_keycardSuit, HEARTS);
    EXPECT_EQ(table.m_numberOfCalls, 3);
}
