// The Lebensohl tree: the call each kind of hand makes and the path of yes
// and no answers that leads there, walked as the notrump responses and the
// answers to a take-out double run it; the flag that judges the right-hand
// opponent's bid; and the notrump raise at its edges.

#include "flowcharts/Leben/Leben.h"
#include "model/Call.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;

const TSlots kTexas = {{"JACOBY_TRANSFERS", "IS_ON"}, {"TEXAS_TRANSFERS", "IS_ON"}};

struct TTreeCase {
    std::string m_label;
    std::string m_auction;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    test::TLebenWords m_words = {};
    TSlots m_slots = {};
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TTreeCase>& info)
{
    return info.param.m_label;
}

// South's situation after the case's auction, with its words set.
CBiddingSituation& SouthAfter(test::CChartBench& bench, const std::string& auction, const std::string& hand,
                              const TSlots& slots, const test::TLebenWords& words)
{
    test::SetUpLebenAuction(bench, auction, slots);
    bench.mSetHand(SOUTH, hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    words.mApply(situation);
    return situation;
}

class LebenTree : public testing::TestWithParam<TTreeCase> {};

// The tree run as another chart's link runs it.
TEST_P(LebenTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    CLebenFlowchart chart(SouthAfter(bench, c.m_auction, c.m_hand, c.m_slots, c.m_words));
    bool recordPath = true;
    std::string path;
    EXPECT_EQ(chart.mRun(bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);
}

// clang-format off
const TTreeCase kFirstResponses[] = {
    // Partner's 1NT (15-17), their 2H showing five hearts.
    {.m_label = "TexasWithSevenSpades", .m_auction = "1NT 2H=H5", .m_hand = "KQJ8642.32.32.32", .m_call = "4H", .m_path = "yy", .m_slots = kTexas},
    {.m_label = "TexasWithSixHeartsAndTwentyFourTogether", .m_auction = "1NT 2S=S5", .m_hand = "32.KQJ842.K32.32", .m_call = "4D", .m_path = "yy", .m_words = {.m_totalPoints = 10}, .m_slots = kTexas},
    {.m_label = "GameWithoutStopperOrSpades", .m_auction = "1NT 2H=H5", .m_hand = "K32.32.AQ32.KJ32", .m_call = "3NT", .m_path = "ynyynnynn"},
    {.m_label = "GameWithSpadesAndNoStopperCueBids", .m_auction = "1NT 2H=H5", .m_hand = "KJ32.32.AQ3.KJ32", .m_call = "3H", .m_path = "ynyynnyny"},
    {.m_label = "AceAndASmallCardStopsTheirSuit", .m_auction = "1NT 2H=H5", .m_hand = "K32.A2.Q432.KJ32", .m_call = "2NT", .m_path = "ynyynnyy"},
    {.m_label = "BareAceDoesNotStopTheirSuit", .m_auction = "1NT 2H=H5", .m_hand = "K432.A.Q432.KJ32", .m_call = "3H", .m_path = "ynyynnyny"},
    {.m_label = "NotrumpRaiseAtFourNotrump", .m_auction = "1NT 2H=H5", .m_hand = "AK3.32.AKJ3.KQ32", .m_call = "4NT", .m_path = "ynyyny", .m_words = {.m_partnershipHcp = 31}},
    {.m_label = "NotrumpRaiseAtSixNotrump", .m_auction = "1NT 2H=H5", .m_hand = "AK3.32.AKJ3.KQ32", .m_call = "6NT", .m_path = "ynyyny", .m_words = {.m_partnershipHcp = 33}},
    {.m_label = "NotrumpRaiseAtFiveNotrump", .m_auction = "1NT 2H=H5", .m_hand = "AK3.32.AKJ3.KQ32", .m_call = "5NT", .m_path = "ynyyny"},
    {.m_label = "NotrumpRaiseAtSevenNotrump", .m_auction = "1NT 2H=H5", .m_hand = "AK3.32.AKJ3.KQ32", .m_call = "7NT", .m_path = "ynyyny", .m_words = {.m_partnershipHcp = 37}},
    {.m_label = "NotrumpRaiseStopsAt2NTWhenCheapest", .m_auction = "1NT 2H=H5", .m_hand = "AK3.A2.AKJ3.Q432", .m_call = "2NT", .m_path = "ynyyny"},
    // Their 2C for the majors: the cheaper cue bid with the minors.
    {.m_label = "CheaperCueBidWithBothMinors", .m_auction = "1NT 2C=HS", .m_hand = "32.32.KQ32.KJ432", .m_call = "2H", .m_path = "ynynny", .m_words = {.m_partnershipHcp = 24, .m_partnershipPoints = 24}},
    // Their 2NT for the minors.
    {.m_label = "CheapCueBidOverTheirMinorsWithBothMajors", .m_auction = "1NT 2NT=C5D5", .m_hand = "KJ32.Q432.32.432", .m_call = "3C", .m_path = "ynnyny", .m_words = {.m_partnershipHcp = 21, .m_partnershipPoints = 22}},
    {.m_label = "HigherCueBidOverTheirMinorsWithGameValues", .m_auction = "1NT 2NT=C5D5", .m_hand = "AK32.KQ32.32.J32", .m_call = "3D", .m_path = "ynnyynny"},
    {.m_label = "NothingOverTheir3NT", .m_auction = "1NT 3NT=-", .m_hand = "K32.K32.K32.K432", .m_call = "P", .m_path = "ynnnnn"},
};

const TTreeCase kLaterCalls[] = {
    // The 1NT bidder (South) after partner's answer.
    {.m_label = "RelayCompletedWithThreeClubs", .m_auction = "1NT 2H=H5 2NT:53 P", .m_hand = "AQ32.K2.KJ32.Q32", .m_call = "3C", .m_path = "nyyy"},
    {.m_label = "RelayDoublesTheirBidThatGoesDown", .m_auction = "1NT 2H=H5 2NT:53 3D", .m_hand = "AQ2.K2.KJ32.Q432", .m_call = "X", .m_path = "nyyy", .m_words = {.m_partnershipHcp = 22}},
    {.m_label = "PartnersGameStandsWithTheirSuitStopped", .m_auction = "1NT 2H=H5 3NT:53 P", .m_hand = "KQ32.A2.KJ32.Q32", .m_call = "P", .m_path = "nyyny"},
    {.m_label = "UnstoppedMinorEscapesToTheLongerMajor", .m_auction = "1NT 2D=D5 3NT:53 P", .m_hand = "KQ32.AQ432.32.K2", .m_call = "4H", .m_path = "nyyny"},
    // After a double of the 1NT no suit is known: partner's 3NT stands.
    {.m_label = "NoSuitKnownAfterTheirDouble", .m_auction = "1NT X 3NT:53 P", .m_hand = "KQ32.32.KJ32.AQ2", .m_call = "P", .m_path = "nyyny"},
    // The responder (South) after the forced 3C.
    {.m_label = "WeakHandWithClubsPassesThreeClubs", .m_auction = "1NT 2H=H5 2NT:53 P 3C:54 P", .m_hand = "32.32.Q32.QJ7432", .m_call = "P", .m_path = "nnynnn"},
    {.m_label = "WeakHandWithDiamondsSignsOff", .m_auction = "1NT 2H=H5 2NT:53 P 3C:54 P", .m_hand = "32.32.QJ7432.Q32", .m_call = "3D", .m_path = "nnynnn"},
    {.m_label = "SlamValuesWithoutALongSuitShownBidFiveNotrump", .m_auction = "1NT 2H=H4 2NT:53 P 3C:54 P", .m_hand = "AK32.K32.AK32.Q2", .m_call = "5NT", .m_path = "nnyny", .m_words = {.m_partnershipHcp = 35}},
    {.m_label = "SlowCueBidWithStopperAndSpades", .m_auction = "1NT 2H=H5 2NT:53 P 3C:54 P", .m_hand = "KJ32.A32.Q32.K32", .m_call = "3H", .m_path = "nnyny"},
    {.m_label = "NoNotrumpGameOverTheirBidBelowGameValues", .m_auction = "1NT 2H=H5 2NT:53 P 3C:54 3D", .m_hand = "K432.432.Q2.KJ32", .m_call = "P", .m_path = "nnyy", .m_words = {.m_partnershipHcp = 24}},
    // The 1NT bidder after partner's slow cue bid.
    {.m_label = "SecondRebidShowsTheSpadeFit", .m_auction = "1NT 2H=H5 2NT:53 P 3C:54 P 3H:55=S4 P", .m_hand = "AQ32.K32.KJ2.Q32", .m_call = "3S", .m_path = "nnny"},
    // No Lebensohl auction at all.
    {.m_label = "NoBranchPasses", .m_auction = "1S P", .m_hand = "K32.K32.K32.K432", .m_call = "P", .m_path = "nnnnnnn"},
};

const TTreeCase kWeakTwoCalls[] = {
    // The advancer (South) after their weak two on the left and partner's double.
    {.m_label = "WeakHandBidsTheCheapestMajor", .m_auction = "2H X P", .m_hand = "Q432.J432.432.32", .m_call = "2S", .m_path = "nnnnyyy", .m_words = {.m_totalPoints = 4}},
    {.m_label = "ValuesJumpInTheMajor", .m_auction = "2D X P", .m_hand = "KQ32.KJ32.32.432", .m_call = "3H", .m_path = "nnnnyynny", .m_words = {.m_totalPoints = 10}},
    {.m_label = "TwelveWithHeartsOverTwoSpadesCueBids", .m_auction = "2S X P", .m_hand = "32.KQ432.32.KJ32", .m_call = "3S", .m_path = "nnnnynnnn", .m_words = {.m_totalPoints = 12}},
    {.m_label = "WeakWithoutSpadesRelays", .m_auction = "2H X P", .m_hand = "Q32.432.K432.Q32", .m_call = "2NT", .m_path = "nnnnyny", .m_words = {.m_totalPoints = 7}},
    {.m_label = "GameValuesCueBid", .m_auction = "2H X P", .m_hand = "KQ32.32.KJ2.A432", .m_call = "3H", .m_path = "nnnnyynnnn", .m_words = {.m_totalPoints = 13}},
    // The doubler (South) after partner's relay.
    {.m_label = "DoublerBelowTwentyTwoOverTwoHeartsCompletesTheRelay", .m_auction = "2H X P 2NT:56 P", .m_hand = "AKQJ432.A2.K2.32", .m_call = "3C", .m_path = "nnnnnyyn", .m_words = {.m_totalPoints = 21}},
    {.m_label = "DoublerWithTwentyTwoBypassesTheRelay", .m_auction = "2H X P 2NT:56 P", .m_hand = "AKQJ432.A2.K2.32", .m_call = "3S", .m_path = "nnnnnyyy", .m_words = {.m_totalPoints = 22}},
    {.m_label = "DoublerShowsHeartsAfterTheCueBid", .m_auction = "2D X P 3D:56 P", .m_hand = "AK32.KQ32.2.K432", .m_call = "3H", .m_path = "nnnnnyny", .m_words = {.m_totalPoints = 17}},
    {.m_label = "DoublerShowsBothMajorsWithEighteen", .m_auction = "2D X P 3D:56 P", .m_hand = "AK32.KQ32.2.K432", .m_call = "4D", .m_path = "nnnnnyny", .m_words = {.m_totalPoints = 18}},
    // The advancer (South) again after the doubler's answer.
    {.m_label = "WeakAdvancerWithFiveDiamondsCorrects", .m_auction = "2H X P 2NT:56 P 3C:57 P", .m_hand = "32.32.KJ432.5432", .m_call = "3D", .m_path = "nnnnnnyyyn", .m_words = {.m_totalPoints = 4}},
    {.m_label = "WeakAdvancerWithFiveClubsPasses", .m_auction = "2H X P 2NT:56 P 3C:57 P", .m_hand = "32.32.5432.KJ432", .m_call = "P", .m_path = "nnnnnnyyyn", .m_words = {.m_totalPoints = 4}},
    {.m_label = "AdvancerRaisesTheDoublersMajorToGame", .m_auction = "2H X P 2NT:56 P 3S:57=S6 P", .m_hand = "Q2.432.KJ32.5432", .m_call = "4S", .m_path = "nnnnnnyyn", .m_words = {.m_partnershipPoints = 26}},
    {.m_label = "AdvancerBidsTheFitAfterTheOwnCueBid", .m_auction = "2D X P 3D P 3H:57=H4 P", .m_hand = "K432.KJ32.32.A32", .m_call = "4H", .m_path = "nnnnnnynyn", .m_words = {.m_totalPoints = 14}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FirstResponses, LebenTree, testing::ValuesIn(kFirstResponses), CaseName);
INSTANTIATE_TEST_SUITE_P(LaterCalls, LebenTree, testing::ValuesIn(kLaterCalls), CaseName);
INSTANTIATE_TEST_SUITE_P(WeakTwos, LebenTree, testing::ValuesIn(kWeakTwoCalls), CaseName);

// With 32 points of his own and a heart fit after his cue bid the advancer
// hands the auction to the slam chart: the walk goes on through the link
// into the slam chart's tree, traced.
TEST(LebenTree, StrongAdvancerAfterTheOwnCueBidHandsOverToTheSlamChart)
{
    test::CChartBench bench(WEST);
    CBiddingSituation& situation =
        SouthAfter(bench, "2D X P 3D P 3H:57=H4 P", "AKQ2.AKQ2.32.AK2", {}, {.m_totalPoints = 32});
    bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    test::CTraceCapture trace;
    CLebenFlowchart chart(situation);
    bool recordPath = true;
    std::string path;
    chart.mRun(bench.m_context, recordPath, path);
    EXPECT_EQ(path.substr(0, 10), "nnnnnnynyy");
    const std::vector<std::string>& lines = trace.mLines();
    const auto link = std::find(lines.begin(), lines.end(), "slamFlowchart");
    ASSERT_NE(link, lines.end());
    EXPECT_NE(link + 1, lines.end()) << "the slam chart's nodes follow the link";
}

// The right-hand opponent's last call goes down when 13 tricks less one for
// each three HCP together above 16 and the own trumps leave him fewer than
// he bid for; a pass counts as clubs at level 0.
TEST(LebenTree, RhoBidDefeatedCountsTricksByPointsAndTrumps)
{
    struct TCase {
        const char* m_label;
        const char* m_auction;
        const char* m_hand;
        int m_partnershipHcp;
        bool m_defeated;
    };
    const TCase cases[] = {
        {"TwoHeartsWithFourHeartsAnd22", "1NT 2H=H5", "K32.QJ32.K32.432", 22, true},
        {"TwoHeartsWithThreeHeartsAnd22", "1NT 2H=H5", "K432.QJ3.K32.432", 22, false},
        {"PassWithTwoClubsAnd12", "1NT P", "K432.QJ3.K432.32", 12, false},
        {"ThreeNotrumpCountsNoTrumps", "1NT 3NT=-", "K432.QJ3.K432.32", 31, true},
        {"ThreeNotrumpWithTooFewPoints", "1NT 3NT=-", "K432.QJ3.K432.32", 30, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        CLebenFlowchart chart(SouthAfter(bench, c.m_auction, c.m_hand, {}, {.m_partnershipHcp = c.m_partnershipHcp}));
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.m_rhoBidDefeated, c.m_defeated);
    }
}

// The doubler strong enough to bypass the relay, with no suit he can still
// show below 4D and no bid on the right, completes the relay with 3C.
TEST(LebenTree, StrongDoublerWithoutASuitToShowCompletesTheRelay)
{
    test::CChartBench bench(EAST);
    CBiddingSituation& situation =
        SouthAfter(bench, "2H X P 2NT:56 P", "AKQJ32.A2.K2.A32", {}, {.m_totalPoints = 24});
    situation.mGetOpponentBidSuits()[SPADES] = true;
    CLebenFlowchart chart(situation);
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    EXPECT_EQ(chart.mweakTwoOpenersRebid2NTStrong(bench.m_context), BID(3, CLUBS));
}

// A notrump raise the auction has already passed doubles when it may, and
// passes when it may not.
TEST(LebenTree, NotrumpRaiseBelowTheCheapestBidDoublesOrPasses)
{
    for (const bool doubleLegal : {true, false}) {
        test::CChartBench bench(NORTH);
        CBiddingSituation& situation = SouthAfter(bench, "1NT 2H=H5", "AK3.32.AKJ3.KQ32", {}, {});
        situation.mGetLowestLegalBid() = BID(6, CLUBS);
        situation.mGetDoubleLegal() = doubleLegal;
        CLebenFlowchart chart(situation);
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        EXPECT_EQ(chart.mNTRaise(bench.m_context), doubleLegal ? DOUBLE : PASS);
    }
}

} // namespace
