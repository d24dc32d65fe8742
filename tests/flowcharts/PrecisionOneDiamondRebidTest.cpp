// The Precision opener's rebid after 1D (P1DRebid): the rebids it chooses,
// the charts it hands over to (their path letters and trace lines go on),
// how it reads the rebids and narrows the readings it takes from Solo and
// OpenRbd; where it applies; its registration and tree; random hands in its
// auctions. North opens 1D.

#include "bidding/ComputeChart.h"
#include "flowcharts/OpenRbd/OpenRbd.h"
#include "flowcharts/P1DRebid/P1DRebid.h"
#include "flowcharts/Solo/Solo.h"
#include "tests/flowcharts/PrecisionTable.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

using test::TPrecisionCase;

// Changes the meaning of the opener's double and redouble after partner's 1H is overcalled or
// doubled: they show exactly three hearts, so a hand with four raises instead.
const test::TSlots kSupportDoubles = {{"SUPPORT_DOUBLES", "IS_ON"}};
// The 1NT rebid covers the balanced hands that the 1NT opening leaves out. With a 15-17 opening
// the rebid after 1D P 1H P reads as 11-14 HCP, with a 12-14 opening as 15-16.
const test::TSlots k1NT15 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"}};
const test::TSlots k1NT12 = {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"}};

// Serves the table of hands only; the readings need another suite, as they come without a hand.
class PrecisionOneDiamondRebid : public testing::TestWithParam<TPrecisionCase> {};

// Call and path are both needed, since one end of the tree can give several calls. After 1D P 1S
// P, 32.AQ32.AKJ32.J2 with 15 HCP reverses to 2H and 32.AQ32.AQ432.J2 with 13 rebids 2D, both by
// ny.
TEST_P(PrecisionOneDiamondRebid, ChoosesTheCallByItsPath)
{
    test::CScriptedJudge judge;  // no judgement: the critic doubles nothing for penalty
    const TPrecisionCase& c = GetParam();
    // Here the side that is to call plays Precision itself, so the case goes through
    // ChoosePrecision. The expected name also checks that this chart, and no other, was picked for
    // the auction.
    test::ExpectChosen(test::ChoosePrecision(c), "P1DRebid", c);
}

// clang-format off
const TPrecisionCase kCases[] = {
    // Without interference.
    {.m_label = "OneSpadeBalancedBidsOneNotrump", .m_auction = "1D P 1S P", .m_hand = "K32.Q32.AJ32.K32",
     .m_call = "1NT", .m_path = "ny"},
    {.m_label = "OneSpadeFiveDiamondsFourHeartsFifteenReverses", .m_auction = "1D P 1S P",
     .m_hand = "32.AQ32.AKJ32.J2", .m_call = "2H", .m_path = "ny"},
    {.m_label = "OneSpadeFiveDiamondsFourHeartsThirteenBidsDiamonds", .m_auction = "1D P 1S P",
     .m_hand = "32.AQ32.AQ432.J2", .m_call = "2D", .m_path = "ny"},
    {.m_label = "OneHeartFourSpadesBidsOneSpade", .m_auction = "1D P 1H P", .m_hand = "KJ32.2.AQ32.K432",
     .m_call = "1S", .m_path = "ny"},
    {.m_label = "OneNotrumpBalancedPasses", .m_auction = "1D P 1NT P", .m_hand = "K32.Q32.AJ32.K32", .m_call = "P",
     .m_path = "nnyn"},
    {.m_label = "OneNotrumpSingletonFiveDiamondsFourHeartsFifteen", .m_auction = "1D P 1NT P",
     .m_hand = "2.AQ32.AKJ32.J32", .m_call = "2H", .m_path = "nnyyy"},
    {.m_label = "TwoClubsFourFourTwoThreeBidsTwoNotrump", .m_auction = "1D P 2C P", .m_hand = "AQ32.KJ32.K2.Q32",
     .m_call = "2NT", .m_path = "nnnn"},
    {.m_label = "TwoClubsFourClubsRaises", .m_auction = "1D P 2C P", .m_hand = "A2.K32.KJ32.Q432", .m_call = "3C",
     .m_path = "nnnn"},
    // Over interference.
    {.m_label = "SupportDoubleWithThreeHearts", .m_auction = "1D P 1H 1S", .m_hand = "A32.K32.AQ32.J32",
     .m_call = "X", .m_path = "ynyyy", .m_ours = kSupportDoubles},
    {.m_label = "SupportRedoubleWithThreeHearts", .m_auction = "1D P 1H X", .m_hand = "A32.K32.AQ32.J32",
     .m_call = "XX", .m_path = "ynyyy", .m_ours = kSupportDoubles},
    {.m_label = "FourHeartsRaiseInsteadOfTheSupportDouble", .m_auction = "1D P 1H 1S", .m_hand = "A3.K432.AQ32.J32",
     .m_call = "2H", .m_path = "ynyyn", .m_ours = kSupportDoubles},
    {.m_label = "OneSpadeOverOneHeartThreeSpadesRaises", .m_auction = "1D 1H 1S P", .m_hand = "K32.32.AQ432.K32",
     .m_call = "2S", .m_path = "ynnyn"},
    {.m_label = "TwoClubsOverInterferenceWithFourClubs", .m_auction = "1D 1S 2C P", .m_hand = "32.K32.AQ32.KJ32",
     .m_call = "3C", .m_path = "ynnnnyy"},
    // The four-level raise over a higher overcall is insufficient: the
    // critic makes it a pass.
    {.m_label = "FourLevelRaiseOverFourSpadesComesOutAsPass", .m_auction = "1D P 1H 4S",
     .m_hand = "2.AK32.AKJ32.K32", .m_call = "P", .m_path = "ynyyn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionOneDiamondRebid, testing::ValuesIn(kCases),
                         test::CaseName<TPrecisionCase>);

// Where the strength decides, with HCP and total points set over the
// hand's own evaluation.
TEST(PrecisionOneDiamondRebid, RaisesByStrength)
{
    // The two counts are given separately because the raises look at both, and either one can tip
    // the decision.
    struct TStrength {
        const char* m_auction;
        int m_hcp;
        int m_totalPoints;
        const char* m_call;
        const char* m_path;
    };
    // In each pair only one count moves. After 1D P 1H P the total stays at 15 and going from 14
    // to 15 HCP turns 2H into 3H; after 1D 1S 2H P the HCP stay at 12 and going from 14 to 15
    // total points turns 3H into 4H. The paths within a pair are equal, so the limit lies at the
    // end of the path.
    for (const TStrength& s : {TStrength{"1D P 1H P", 14, 15, "2H", "ny"}, TStrength{"1D P 1H P", 15, 15, "3H", "ny"},
                               TStrength{"1D 1S 2H P", 12, 14, "3H", "ynnnnn"},
                               TStrength{"1D 1S 2H P", 12, 15, "4H", "ynnnnn"}}) {
        // The hand supplies the shape, with four hearts for the raise. Its own 13 HCP match none
        // of the rows, so the counts have to be set from outside.
        const TPrecisionCase c{.m_auction = s.m_auction, .m_hand = "A32.KQ32.KJ32.32"};
        const test::TChosen chosen =
            test::WalkPrecision<CP1DRebidFlowchart>(c, {.m_totalPoints = s.m_totalPoints, .m_hcp = s.m_hcp});
        EXPECT_EQ(chosen.m_call, test::CallFromText(s.m_call)) << s.m_auction << " " << s.m_hcp;
        EXPECT_EQ(chosen.m_path, s.m_path) << s.m_auction << " " << s.m_hcp;
    }
}

// After a double on the left and partner's 2C the constructive chart
// chooses, after partner's pass the chart of bidding opposite a passed
// partner: both continue the path and the trace.
TEST(PrecisionOneDiamondRebid, HandsOverToConstructiveBiddingAndToSolo)
{
    // m_linkPath holds the letters walked in this chart before the hand-over, m_link the trace
    // line written at that point, and m_chart the chart that takes over.
    struct THandOver {
        const char* m_auction;
        const char* m_linkPath;
        const char* m_link;
        const char* m_chart;
    };
    for (const THandOver& h : {THandOver{"1D X 2C P", "ynnny", "twoLevelJump", "Constr1"},
                               THandOver{"1D P P 1S", "yyy", "partnerPass", "Solo"}}) {
        test::CChartBench bench;
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision({.m_auction = h.m_auction}));
        bench.mSetHand(seat, "K32.Q32.AJ32.K32");
        // Opposite seats have the same parity, so seat % 2 gives the partnership. The trace must
        // be switched on in its profile before the chart runs, or there would be no lines to
        // compare.
        bench.mProfile(static_cast<TPartnership>(seat % 2)).m_flowchartTrace = true;
        CBiddingSituation& situation = bench.mSituation(seat);
        std::string path;
        std::vector<std::string> trace;
        TCall call = NO_CALL;
        {
            // The capture lives only in this block, and its lines are copied out before it ends.
            // The direct run of the linked chart further down thus adds nothing to the trace under
            // test.
            test::CTraceCapture capture;
            bool recordPath = true;
            // Goes through the registered chart, as the trace should start with the chart's own
            // heading.
            call = CComputeChart::mFindChart("P1DRebid")->mCompute(situation, bench.m_context, recordPath, path);
            trace = capture.mLines();
        }
        // The same call and the same path as the linked chart's own walk.
        std::string linkedPath;
        bool recordPath = true;
        // Runs the linked chart from its root on the same situation, which gives the expected
        // result without writing its path into this test. The name is made a std::string because
        // comparing two character pointers would compare addresses.
        const TCall linked = std::string(h.m_chart) == "Solo"
                                 ? CSoloFlowchart(situation).mRun(bench.m_context, recordPath, linkedPath)
                                 : CConstr1Flowchart(situation).mRun(bench.m_context, recordPath, linkedPath);
        EXPECT_EQ(call, linked) << h.m_auction;
        // The linked chart appends to the path already begun. For 1D P P 1S the whole must be yyy
        // followed by the letters Solo writes when it starts with an empty path.
        EXPECT_EQ(path, h.m_linkPath + linkedPath) << h.m_auction;
        ASSERT_GE(trace.size(), 2u + std::string(h.m_linkPath).size()) << h.m_auction;
        EXPECT_EQ(trace.front(), "flowchart P1DRebid");
        const std::size_t link = 1 + std::string(h.m_linkPath).size();
        EXPECT_EQ(trace[link], h.m_link) << h.m_auction;
        // The linked chart goes on at its root without a heading of its own.
        EXPECT_EQ(trace[link + 1], "RootNode") << h.m_auction;
    }
}

// Kept apart from the hands above, so that each table runs only through the test written for it.
class PrecisionOneDiamondRebidReading : public testing::TestWithParam<TPrecisionCase> {};

// The readings have to agree with the choices above. 3H after 1D P 1H P reads as 15 HCP, or as 16
// or more total points with at most 15 HCP, and the strength test bids it with 15 HCP; 2H reads as
// at most 15 total points, which fits the 14 HCP row. A limit moved in the chart needs both sides
// changed.
TEST_P(PrecisionOneDiamondRebidReading, ShowsWhatTheCallHolds)
{
    test::ExpectReading(test::ReadPrecision<CP1DRebidSnapshot>(GetParam()), GetParam());
}

// clang-format off
const TPrecisionCase kReadings[] = {
    {.m_label = "OneNotrumpWithAStrongNotrump", .m_auction = "1D P 1H P", .m_call = "1NT", .m_ours = k1NT15,
     .m_alternatives = {"TP 11-15 HCP 11-14 C 2-5 D 2-5 H 1-4 S 2-4 shown NT"}},
    {.m_label = "OneNotrumpWithAWeakNotrump", .m_auction = "1D P 1H P", .m_call = "1NT", .m_ours = k1NT12,
     .m_alternatives = {"TP 15-17 HCP 15-16 C 2-5 D 2-5 H 1-4 S 2-4 shown NT"}},
    {.m_label = "SupportDouble", .m_auction = "1D P 1H 1S", .m_call = "X", .m_ours = kSupportDoubles, .m_code = 122,
     .m_explanation = 149, .m_forcing = true, .m_alternatives = {"HCP 0-15 H 3-3"}},
    {.m_label = "SupportRedouble", .m_auction = "1D P 1H X", .m_call = "XX", .m_ours = kSupportDoubles,
     .m_code = 122, .m_explanation = 150, .m_forcing = true, .m_alternatives = {"HCP 0-15 H 3-3"}},
    {.m_label = "ReverseAfterOneSpade", .m_auction = "1D P 1S P", .m_call = "2H",
     .m_alternatives = {"TP 10-37 HCP 15-15 D 5-13 H 4-13 shown H", "TP 16-37 HCP 0-15 D 5-13 H 4-13 shown H"}},
    {.m_label = "CheapestRaiseOfOneHeart", .m_auction = "1D P 1H P", .m_call = "2H",
     .m_alternatives = {"TP 0-15 HCP 0-15 H 4-13 shown H"}},
    {.m_label = "JumpRaiseOfOneHeart", .m_auction = "1D P 1H P", .m_call = "3H",
     .m_alternatives = {"HCP 15-15 H 4-13 shown H", "TP 16-37 HCP 0-15 H 4-13 shown H"}},
    {.m_label = "GameRaiseOfOneHeartShowsSixteen", .m_auction = "1D P 1H P", .m_call = "4H",
     .m_alternatives = {"TP 16-37 HCP 0-15 H 4-13 shown H"}},
    {.m_label = "BidInTheOvercallersSuitForcesToGame", .m_auction = "1D 1S 2H P", .m_call = "3S",
     .m_gameForcing = true, .m_alternatives = {"TP 15-37 HCP 15-15 H 0-2"}},
    {.m_label = "NotrumpOverOneNotrumpHasNoRow", .m_auction = "1D P 1NT P", .m_call = "2NT"},
    {.m_label = "DoubleAfterTheRedoubleHasNoRow", .m_auction = "1D X XX 1S", .m_call = "X"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, PrecisionOneDiamondRebidReading, testing::ValuesIn(kReadings),
                         test::CaseName<TPrecisionCase>);

// After partner's pass the reading is Solo's, narrowed by what the
// opener's rebid can hold; after partner's 1NT and a bid on the right it is
// OpenRbd's. The 1D opening bounds the HCP; a new suit shows at least its
// floor.
TEST(PrecisionOneDiamondRebid, NarrowsTheReadingsOfSoloAndOpenRbd)
{
    // The flag names the chart that the reading is taken from: Solo for 2D after partner's pass,
    // OpenRbd for 2S after 1NT and the overcall.
    for (const auto& [auction, call, solo] :
         {std::tuple{"1D P P 1S", "2D", true}, std::tuple{"1D P 1NT 2H", "2S", false}}) {
        test::CChartBench bench;
        const TPlayer seat = test::SetUpDefence(bench, test::WithPrecision({.m_auction = auction}));
        CAuctionSituation& situation = bench.mAuctionSituation(seat);
        const TCall c = test::CallFromText(call);
        const CEngineCallInfo own = CP1DRebidSnapshot(situation).mInterpret(c, bench.m_context);
        // Reads the same call in the same situation with the source chart, so a change in that
        // chart's codes does not break this test as long as the rebid chart passes them on.
        const CEngineCallInfo other = solo ? CSoloSnapshot(situation).mInterpret(c, bench.m_context)
                                           : COpenRbdSnapshot(situation).mInterpret(c, bench.m_context);
        EXPECT_EQ(own.m_meaningCode, other.m_meaningCode) << auction;
        EXPECT_EQ(own.m_secondCode, other.m_secondCode) << auction;
        // Without this check an empty reading would skip the loop below and pass with nothing
        // compared.
        ASSERT_FALSE(own.m_alternatives.mIsEmpty()) << auction;
        // The bounds must hold in each alternative, not just in one: a single meaning left as wide
        // as in the source chart fails. They are limits and not exact values, so tighter ranges
        // pass as well.
        for (const CMeaning& meaning : own.m_alternatives) {
            EXPECT_GE(meaning.m_tpRange.m_min, 10) << auction;
            EXPECT_LE(meaning.m_hcpRange.m_max, 15) << auction;
        }
    }
}

TEST(PrecisionOneDiamondRebid, IsRegisteredWithItsTree)
{
    test::ExpectRegistered("P1DRebid", 2000, 37000, "Opener's Rebid after a Precision 1D Opening Bid",
                           CP1DRebidFlowchart::kTree.mView());
    // These figures change when nodes or links are added or removed; the letters expected in the
    // tables usually change with them.
    test::ExpectTreeShape(CP1DRebidFlowchart::kTree.mView(), 17, 11, 6);
}

// Not without Precision, not after an opening that was not the 1D of the
// opening chart, not after partner's 2NT or higher.
TEST(PrecisionOneDiamondRebid, AppliesAfterTheOneDiamondOpeningAndAnAnswerUpToTwoSpades)
{
    // The rows lie on both sides of the limits: 2S is the highest answer covered and 2NT already
    // too high. Partner may also have passed or redoubled, and passes before the opening do not
    // matter, as in P P 1D P 1H P.
    for (const auto& [auction, precision, applies] :
         {std::tuple{"1D P 1H P", false, false}, std::tuple{"1D P 2NT P", true, false},
          std::tuple{"1D P 2S P", true, true}, std::tuple{"1D X XX 1S", true, true}, std::tuple{"1D P P 1S", true, true},
          std::tuple{"P P 1D P 1H P", true, true}}) {
        test::CChartBench bench;
        const TPrecisionCase c{.m_auction = auction};
        // With the flag off the case goes in unchanged, which shows that 1D P 1H P alone is not
        // enough for the chart to apply.
        const TPlayer seat = test::SetUpDefence(bench, precision ? test::WithPrecision(c) : c);
        CP1DRebidSnapshot chart(bench.mAuctionSituation(seat));
        EXPECT_EQ(chart.mApplies(bench.m_context), applies) << auction;
    }
}

TEST(PrecisionOneDiamondRebid, RandomHandsWalkTheTreeAndEveryCallIsRead)
{
    // With 17 auctions and two settings the walks use the seeds 801 to 834, the same on each run,
    // so a failing hand comes up again.
    unsigned seed = 800;
    // 1D P P 1S and 1D X 2C P are the auctions of the hand-over test, so random hands can go on
    // into the linked charts too.
    for (const char* auction : {"1D P 1H P", "1D P 1S P", "1D P 1NT P", "1D P 2C P", "1D P 2D P", "1D P 2S P",
                                "1D P P 1S", "1D P X P", "1D X XX 1S", "1D P 1H 1S", "1D P 1H X", "1D P 2C 2H",
                                "1D 1S 1NT P", "1D 1H 2C P", "1D 1H 2S P", "1D X 2C P", "1D 1NT 2H P"}) {
        // One setting opens the branch of the support doubles, the other moves the range of the
        // 1NT rebid; they are tried one at a time, not together.
        for (const test::TSlots& slots : {kSupportDoubles, k1NT12}) {
            const TPrecisionCase setup{.m_auction = auction, .m_ours = slots};
            test::WalkRandomHands("P1DRebid", test::WithPrecision(setup), ++seed,
                                  [](test::CChartBench& bench, TPlayer seat, const std::string&,
                                     const std::string& what) {
                                      test::ReadEveryCall<CP1DRebidSnapshot>(bench, seat, what);
                                  });
        }
    }
}

} // namespace
