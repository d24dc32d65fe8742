// The check of the engine's calls against their own readings: the charts
// declared clean stay clean on a few thousand deals, and the check finds
// and reports what it is there to find.

#include "tools/chartcheck/ChartCheck.h"

#include "bidding/ComputeChart.h"
#include "bidding/MeaningCodes.h"
#include "model/Call.h"
#include "tests/support/Notation.h"
#include "tests/support/TestCharts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The charts declared clean: every call they choose on the deals below
// agrees with their own reading of it, and nothing they do throws. A chart
// joins with one line once chartcheck reports it clean.
const std::vector<std::string> kCleanCharts = {
    "Opening",
    "FOpening",
    "PResp",
    "PInter",
    "PRes1C1D",
    "P1C1NT",
    "P1C2NT",
    "PTrAsk",
    "AOpening",
    "LOpening",
    "Support",
    "Unusual",
    "POpen",
    "Reopen",
    "PJumps",
    "P2D",
    "P1C1D",
    "Balance",
};

// The partnerships the deals are bid with: each side's system, the
// riskiness of both, and further convention slots. (A Precision
// partnership with a 12-14 1NT passes a balanced 11-count, which its pass
// does not show either, and the answer to the relay after 1C-1NT believes
// the pass: the Precision runs play other ranges.)
struct TRun {
    const char* m_ns;
    const char* m_ew;
    int m_riskiness;
    // Each entry gives a number, the name of a convention slot and the value to set there.
    // OptionsOf() hands the list on unchanged.
    std::vector<TChartCheckOptions::TSlot> m_slots;
};

// The position of a run decides its seed: the first is dealt from seed 1, the next from seed 2,
// and so on. A run inserted in the middle therefore gives all later ones different deals, so a new
// run disturbs least at the end.
const TRun kRuns[] = {
    {"SAYC", "SAYC", 0, {}},
    {"STANDARD_AMERICAN", "TWO_OVER_ONE", 0, {}},
    {"MOSCITO", "STANDARD_AMERICAN", 2, {}},
    {"TWO_OVER_ONE", "SAYC", 1,
     {{0, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}, {1, "TWO_LEVEL_OPENINGS", "BENJAMIN"},
      {2, "THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}}},
    {"TWO_OVER_ONE", "STANDARD_AMERICAN", 0,
     {{0, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"}, {1, "MINOR_SUIT_OPENINGS", "SHORT_CLUB"}}},
    {"SAYC", "STANDARD_AMERICAN", 1,
     {{0, "ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}, {1, "ONE_NT_OPENING_RANGE", "ONE_NT_10_12"},
      {2, "ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_ON"}, {2, "ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"}}},
    {"TWO_OVER_ONE", "SAYC", 2,
     {{0, "TWO_NT_OPENING_RANGE", "TWO_NT_19_20"}, {1, "TWO_NT_OPENING_RANGE", "TWO_NT_22_24"},
      {1, "THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}}},
    {"FORUM_D", "ACOL", 0, {}},
    {"FORUM_D", "LA_MAJEURE", 1,
     {{0, "TWO_LEVEL_OPENINGS", "WEAK_TWOS"}, {0, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"}}},
    {"FORUM_D", "FORUM_D", 2,
     {{0, "TWO_LEVEL_OPENINGS", "BENJAMIN"}, {1, "TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
      {1, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "MINI_ROMAN"}, {2, "ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}}},
    {"PRECISION", "PRECISION", 0, {{2, "FOUR_FOUR_FOUR_ONE", "STANDARD_4441"}, {0, "TOLVANE", "IS_ON"}}},
    {"PRECISION", "SAYC", 2,
     {{0, "FOUR_FOUR_FOUR_ONE", "IMPOSSIBLE_NEGATIVE_TWO_NT"}, {0, "TRANSFER_STAYMAN", "IS_ON"},
      {0, "ONE_NT_OPENING_RANGE", "ONE_NT_13_15"}}},
    {"SAYC", "ACOL", -1, {}},
    {"TWO_OVER_ONE", "FORUM_D", -2, {}},
    {"SAYC", "PRECISION", 1,
     {{1, "FOUR_FOUR_FOUR_ONE", "UNUSUAL_POSITIVE"}, {1, "ONE_NT_OPENING_RANGE", "ONE_NT_10_12"},
      {1, "GAMMA_TRUMP_ASK", "IS_ON"}, {1, "EPSILON_CONTROL_ASK", "IS_ON"}}},
};

// With the 15 runs above this makes 9000 deals. A higher number reaches rarer auctions and takes
// correspondingly longer.
constexpr long kDealsPerRun = 600;

// The number of examples to keep is not set here, so it stays at the default of the options.
TChartCheckOptions OptionsOf(const TRun& run, long deals, std::uint64_t seed)
{
    TChartCheckOptions options;
    options.m_systems[NORTH_SOUTH] = run.m_ns;
    options.m_systems[EAST_WEST] = run.m_ew;
    options.m_riskiness = run.m_riskiness;
    options.m_slots = run.m_slots;
    options.m_deals = deals;
    options.m_seed = seed;
    return options;
}

// Turns a report into text, so that a failing expectation can print the hands and auctions behind
// it and not just a count.
std::string ReportText(const TChartCheckReport& report, const std::string& chart = "")
{
    std::ostringstream text;
    WriteChartCheckReport(text, report, chart);
    return text.str();
}

} // namespace

TEST(ChartCheck, TheCleanChartsAgreeWithTheirOwnReadings)
{
    std::uint64_t seed = 1;
    for (const TRun& run : kRuns) {
        const TChartCheckReport report = CChartCheck(OptionsOf(run, kDealsPerRun, seed++)).mRun();
        EXPECT_EQ(report.m_deals, kDealsPerRun);
        // Refusals by the table are kept apart from the faults of the charts, so they are tested
        // once per run and not per chart.
        EXPECT_TRUE(report.m_tableRefusals.empty()) << ReportText(report);
        for (const std::string& chart : kCleanCharts) {
            // A misspelt or removed chart would have no calls and so nothing to find fault with.
            // Looking the name up first keeps such an entry from passing as clean.
            ASSERT_NE(CComputeChart::mFindChart(chart), nullptr) << chart << " is declared clean but not built";
            EXPECT_EQ(report.mFaults(chart), 0) << ReportText(report, chart);
        }
    }
}

TEST(ChartCheck, ACallOutsideItsReadingIsReportedWithItsHandAndAuction)
{
    // Ahead of every real chart: opens 1C with any hand and reads 1C as
    // 20 HCP or more.
    test::CTestComputeChart opening(-1000, -1000, "Greedy");
    // The opening bid is 0 until somebody bids. Once the chart has opened 1C it no longer applies,
    // so it makes exactly one call per deal.
    opening.m_appliesWhen = [](CBiddingSituation& s) { return s.mGetOpeningBid() == 0; };
    opening.m_call = BID(1, CLUBS);
    test::CTestInterpChart reading(-1000, "Greedy");
    reading.m_appliesWhen = [](CAuctionSituation& s) { return s.mGetOpeningBid() == 0; };
    CMeaning strong;
    // Only the lower end is set. The upper one keeps its default of 37, which is why the reason is
    // expected to read 20..37.
    strong.m_hcpRange.m_min = 20;
    reading.m_reading.mSetMeaning(strong);
    reading.m_reading.m_meaningCode = MC_OPENING_BID;

    TChartCheckOptions options;
    options.m_deals = 20;
    // The limit holds for the examples kept, not for the count: m_outside goes on counting while
    // the path keeps two.
    options.m_examples = 2;
    const TChartCheckReport report = CChartCheck(options).mRun();
    const TChartTally& greedy = report.m_charts.at("Greedy");
    EXPECT_EQ(greedy.m_calls, 20);  // the dealer of every deal
    EXPECT_GT(greedy.m_outside, 0);
    // Every call of this chart takes the same path, so the tally of that path must account for all
    // the calls outside the reading. The sizes are asserted because the lines below index into
    // these containers.
    ASSERT_EQ(greedy.m_paths.size(), 1u);
    const TPathTally& path = greedy.m_paths.at("yn");
    EXPECT_EQ(path.m_outside, greedy.m_outside);
    ASSERT_EQ(path.m_examples.size(), 2u);
    const TCallExample& example = path.m_examples[0];
    EXPECT_EQ(example.m_call, BID(1, CLUBS));
    // The dealer calls first, so there is no auction before the call, and the seat and the dealer
    // are the same.
    EXPECT_EQ(example.m_auction, "");
    EXPECT_EQ(example.m_seat, example.m_dealer);
    // The seed and the deal number are enough to deal the cards again. This proves that an example
    // taken from a report can be reproduced, down to the hand of the dealer who made the call.
    const CChartCheck::TDealt dealt = CChartCheck::mDealNumber(options.m_seed, example.m_dealNumber);
    EXPECT_EQ(example.m_deal, DealText(dealt.m_deal));
    EXPECT_EQ(example.m_hand, HandText(dealt.m_deal.mHand(dealt.m_dealer)));
    EXPECT_NE(example.m_why.find("not in 20..37"), std::string::npos) << example.m_why;
    EXPECT_GT(report.mFaults("Greedy"), 0);
    EXPECT_NE(ReportText(report, "Greedy").find(example.m_deal), std::string::npos);
}

TEST(ChartCheck, AnExceptionInAChartIsReportedAndTheRunGoesOn)
{
    // Throws when East or West is to open; its reading throws for 1S.
    test::CTestComputeChart thrower(-1000, -1000, "Thrower");
    thrower.m_appliesWhen = [](CBiddingSituation& s) { return s.mGetOpeningBid() == 0; };
    thrower.m_compute = [](CBiddingSituation& s) -> TCall {
        // East and West have the odd seat numbers 1 and 3.
        if (s.mGetSeat() % 2 == 1)
            throw std::out_of_range("CFixedLenVec13::operator[]");
        // With fewer than 12 HCP the pass leaves the opening bid at 0, so the chart is asked again
        // at the next seat. That is how East and West come to be asked when North or South deals.
        return s.mHcp() >= 12 ? BID(1, SPADES) : PASS;
    };
    test::CTestInterpChart reading(-1000, "Thrower");
    reading.m_appliesWhen = [](CAuctionSituation& s) { return s.mGetOpeningBid() == 0; };
    reading.m_interpret = [](CAuctionSituation&, TCall call) -> CEngineCallInfo {
        if (call == BID(1, SPADES))
            throw std::out_of_range("BID_STRAIN");
        CEngineCallInfo info;
        // A default meaning restricts nothing, so calls other than 1S can be read without an
        // exception.
        info.mSetMeaning(CMeaning());
        return info;
    };

    TChartCheckOptions options;
    options.m_deals = 50;
    // Set well above the default need: both kinds of failure have to appear among the kept
    // examples, and a small limit could be used up by one kind alone.
    options.m_examples = 100;
    const TChartCheckReport report = CChartCheck(options).mRun();
    EXPECT_EQ(report.m_deals, 50);
    EXPECT_TRUE(report.m_tableRefusals.empty());
    const TChartTally& tally = report.m_charts.at("Thrower");
    EXPECT_GT(tally.m_failures, 0);
    ASSERT_FALSE(tally.m_failureExamples.empty());
    bool choosing = false;
    bool reading1S = false;
    for (const TCallExample& example : tally.m_failureExamples) {
        // The comparison binds tighter than |=, so each flag becomes true with the first matching
        // example and stays true.
        choosing |= example.m_why == "choosing the call threw \"CFixedLenVec13::operator[]\"";
        // A call whose reading throws has already been chosen, so the example can name it as 1S.
        reading1S |= example.m_why == "reading the call threw \"BID_STRAIN\"" && example.m_call == BID(1, SPADES);
        EXPECT_FALSE(example.m_deal.empty());
    }
    EXPECT_TRUE(choosing);
    EXPECT_TRUE(reading1S);
    // The faults of a chart are its failures and its calls outside their reading taken together,
    // which is why a clean chart has to be free of both.
    EXPECT_EQ(report.mFaults("Thrower"), tally.m_failures + tally.m_outside);
}

TEST(ChartCheck, DealsFollowFromTheSeedAndTheirNumber)
{
    const CChartCheck::TDealt first = CChartCheck::mDealNumber(7, 3);
    const CChartCheck::TDealt again = CChartCheck::mDealNumber(7, 3);
    EXPECT_TRUE(first.m_deal.mIsValid());
    EXPECT_EQ(DealText(first.m_deal), DealText(again.m_deal));
    EXPECT_EQ(first.m_dealer, again.m_dealer);
    // Changing either the seed or the number alone must give other cards; otherwise runs with
    // neighbouring seeds would repeat each other's deals.
    EXPECT_NE(DealText(first.m_deal), DealText(CChartCheck::mDealNumber(8, 3).m_deal));
    EXPECT_NE(DealText(first.m_deal), DealText(CChartCheck::mDealNumber(7, 4).m_deal));
    // The notation reads back.
    EXPECT_EQ(test::DealFromPbn(DealText(first.m_deal)), first.m_deal);
}

TEST(ChartCheck, APathEndsAtTheLeafOfTheTree)
{
    // A path has one letter per question, y or n, from the root down. In this chart a first yes
    // already ends at the 1NT leaf, so "yy" has a letter left over, while "nn" stops at a
    // question. These strings follow the shape of the Opening tree and change with it.
    EXPECT_EQ(LeafOfPath("Opening", "y"), "1NT");
    EXPECT_EQ(LeafOfPath("Opening", "nnnnynnnnnn"), "Minor2");
    EXPECT_EQ(LeafOfPath("Opening", "nnnnnnn"), "Pass");
    EXPECT_EQ(LeafOfPath("Opening", "yy"), "?");   // too long
    EXPECT_EQ(LeafOfPath("Opening", "nn"), "?");   // too short
    EXPECT_EQ(LeafOfPath("NoSuchChart", "y"), "?");
}

TEST(ChartCheck, EachProfileReachesTheChartItIsNamedAfter)
{
    for (const TChartCheckProfile& profile : ChartCheckProfiles()) {
        TChartCheckOptions options;
        options.m_deals = 1000;
        ASSERT_TRUE(ApplyChartCheckProfile(options, profile.m_name));
        const TChartCheckReport report = CChartCheck(options).mRun();
        // A chart that made no call may have no entry at all, so it is looked up with find() and
        // the count is read only when there is one.
        const auto at = report.m_charts.find(profile.m_name);
        EXPECT_TRUE(at != report.m_charts.end() && at->second.m_calls > 0) << profile.m_name << " is not reached";
    }
    TChartCheckOptions options;
    EXPECT_FALSE(ApplyChartCheckProfile(options, "NoSuchChart"));
}

TEST(ChartCheck, TheCallLogsOfTwoRunsShowTheFirstChangedCallOfEachDeal)
{
    TChartCheckOptions options;
    options.m_deals = 20;
    std::ostringstream log;
    // The options hold just a pointer, so the stream has to outlive the run that writes to it.
    options.m_callLog = &log;
    CChartCheck(options).mRun();
    std::istringstream lines(log.str());
    std::vector<std::string> deals;
    for (std::string line; std::getline(lines, line);)
        if (line[0] != '#')
            deals.push_back(line);
    ASSERT_EQ(deals.size(), 20u);
    // Comparing reads the streams to their end, so each comparison gets fresh ones made from the
    // same text.
    std::istringstream same1(log.str()), same2(log.str());
    std::ostringstream none;
    EXPECT_EQ(CompareCallLogs(same1, same2, none), 0);
    EXPECT_NE(none.str().find("0 of 20 deals bid differently"), std::string::npos) << none.str();

    // Deal 3 with its second call changed, by another chart.
    const std::string& third = deals[2];
    // Deals are numbered from 1, so index 2 has to be deal 3.
    ASSERT_EQ(third.rfind("3\t", 0), 0u) << third;
    // The calls follow the last tab, separated by spaces, each written as call=chart/leaf. For
    // "1C=Opening/Minor2 P=..." the second call starts after the first space, and the text up to
    // its = is "P".
    const std::size_t second = third.find(' ', third.rfind('\t')) + 1;
    const std::string secondCall = third.substr(second, third.find('=', second) - second);
    // The replacement must differ from what was bid, whichever call that was, or there would be no
    // change to find.
    const std::string changedCall = secondCall == "7NT" ? "P" : "7NT";
    std::string changed = log.str();
    // The position within the line is added to the position of the line in the whole log. The
    // replaced part runs up to the next space, which is there because a finished auction has at
    // least four calls.
    changed.replace(changed.find(third) + second, third.find(' ', second) - second, changedCall + "=Greedy/Grand!");
    std::istringstream before(log.str()), after(changed);
    std::ostringstream out;
    EXPECT_EQ(CompareCallLogs(before, after, out), 1);
    const CChartCheck::TDealt dealt = CChartCheck::mDealNumber(options.m_seed, 3);
    // The second call belongs to the player on the dealer's left; with West, 3, as dealer this
    // wraps round to North, 0.
    const TPlayer seat = (dealt.m_dealer + 1) % 4;
    const char* const seats[] = {"North", "East", "South", "West"};
    const std::string firstCall = third.substr(third.rfind('\t') + 1, third.find('=', third.rfind('\t')) - third.rfind('\t') - 1);
    EXPECT_NE(out.str().find(std::string("deal 3, ") + seats[seat] + " " + HandText(dealt.m_deal.mHand(seat)) +
                             " after \"" + firstCall + "\": " + secondCall + " ("),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(") -> " + changedCall + " (Greedy/Grand!)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 of 20 deals bid differently"), std::string::npos) << out.str();

    std::istringstream good(log.str()), bad("# a call log\n17\tQ\tN:...\t1C=Opening/Minor2\n");
    std::ostringstream ignored;
    // A log that cannot be compared ends in an exception and is not counted as a difference.
    EXPECT_THROW(CompareCallLogs(good, bad, ignored), std::runtime_error);
}

TEST(ChartCheck, ASystemOrSlotTheSettingsRefuseIsNamed)
{
    TChartCheckOptions options;
    options.m_deals = 1;
    options.m_systems[EAST_WEST] = "NO_SUCH_SYSTEM";
    // The text of the exception matters as well as its type, so it is caught by hand, and FAIL()
    // covers the case where nothing is thrown.
    try {
        CChartCheck(options).mRun();
        FAIL() << "an unknown system was played";
    } catch (const std::invalid_argument& e) {
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the setting, the refused name and the side.
        EXPECT_EQ(std::string(e.what()).rfind("BIDDING_SYSTEM=NO_SUCH_SYSTEM for East-West", 0), 0u) << e.what();
    }
}
