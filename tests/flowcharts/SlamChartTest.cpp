// The slam chart as a whole: its registration and tree, when it applies
// and that the registries then choose it first, its derived words and the
// fit suit of its tree, a whole auction through the registered charts, and
// random hands in slam auctions.

#include "bidding/ComputeChart.h"
#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Slam/Slam.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/SlamTable.h"
#include "tests/support/ScriptedJudge.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::TSlots;
using TNames = std::vector<std::string_view>;

TEST(SlamChart, IsRegisteredWithItsTree)
{
    const CTreeView& tree = CSlamFlowchart::kTree.mView();
    test::ExpectRegistered("Slam", 0, 21000, "Bidding When a Slam is Likely", tree);
    test::ExpectTreeShape(tree, 34, 18, 1);
    EXPECT_EQ(tree.mNodes()[tree.mFind("ConvrespFlowchart")].m_linkTarget, "Convresp");
    // The two tests that always answer no: the walk reaches Blackwood only
    // after the cue-bidding decisions, and never "OrvikCheapestCuebid2".
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "BlackwoodYet"), (TNames{"OrvikCheckBlackwoodYet", "TryCuebid"}));
    EXPECT_EQ(test::DecisionsLeadingTo(tree, "OrvikCheapestCuebid2"), (TNames{"OrvikCheapestCuebid"}));
}

struct TApplyCase {
    std::string m_label;
    std::string m_auction;
    bool m_applies;
};

std::ostream& operator<<(std::ostream& out, const TApplyCase& c)
{
    return out << c.m_label;
}

class SlamApplies : public testing::TestWithParam<TApplyCase> {};

// South's side has cue bid or asked for a control, or South itself has
// asked for aces; then the registry chooses the slam chart for South.
TEST_P(SlamApplies, WhenTheSideHasStartedASlamConversation)
{
    const TApplyCase& c = GetParam();
    test::TSlamBench setup({}, c.m_auction);
    setup.m_bench.mSetHand(SOUTH, "AK32.KQ32.A2.K32");
    EXPECT_EQ(CSlamSnapshot(setup.m_bench.mAuctionSituation(SOUTH)).mApplies(setup.m_bench.m_context), c.m_applies);
    const CComputeChart* chart = CComputeChart::mFindChart("Slam");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->mApplies(setup.m_bench.mSituation(SOUTH), setup.m_bench.m_context), c.m_applies);
    if (c.m_applies)
        EXPECT_EQ(setup.m_bench.mChoose(SOUTH).m_chart, "Slam");
}

const TApplyCase kApplyCases[] = {
    {"NoCalls", "", false},
    {"OneCallOnly", "4NT:14", false},
    {"OwnBlackwood", "1S:1 P 4NT:14 P 5D:15 P", true},
    {"OwnGerber", "1NT:1 P 4C:16 P 4D:17 P", true},
    {"OwnAskTwoRoundsAgo", "1S:1 P 4NT:14 P 5D:15 P 5H P 5S P", true},
    {"PartnersBlackwoodAlone", "1H:1 P 4NT:14 P", false},
    {"PartnersGerberAlone", "4C:16 P", false},
    {"PartnersCuebid", "1S:1 P 3S P 4C:52 P", true},
    {"OwnCuebid", "1S:1 P 3S P 4C:52 P 4H P", true},
    {"PartnersControlAsk", "1S:1 P 5C:97 P", true},
    {"OpponentsAsk", "1S:1 4NT:14 P 5D:15", false},
    {"OpponentsCuebid", "1S:1 2S P 3S P 4C:52", false},
};

INSTANTIATE_TEST_SUITE_P(Auctions, SlamApplies, testing::ValuesIn(kApplyCases),
                         [](const testing::TestParamInfo<TApplyCase>& info) { return info.param.m_label; });

struct TWordsCase {
    std::string m_label;
    std::string m_auction;
    int m_uncontrolledSuit;
    bool m_opponentsPassedThroughout;
    bool m_cuebiddingStarted;
};

// The derived words, on North's agreed suit where one is set.
TEST(SlamSnapshot, DerivedWords)
{
    const TWordsCase cases[] = {
        // The highest suit the opponents bid that nobody controls.
        {"OpponentsSuits", "1S:1/S5,tS 2C/C5 3S/S3 3D/D5 P P", DIAMONDS, false, false},
        {"OpponentsSuitControlled", "1S:1/S5,tS,+D 2C/C5 3S/S3 3D/D5 P P", CLUBS, false, false},
        // Else the one suit nobody controls, or the one beside the agreed
        // suit.
        {"OneSuitOpen", "1S:1/S5,tS,+C,+D,++S P 3S:3/S3 P 4C:52 P", HEARTS, true, true},
        {"OnlyTheAgreedSuitOpen", "1S:1/S5,tS,+C,+D P 3S:3/S3,++H P 4C:52 P", SPADES, true, true},
        {"OneBesideTheAgreedSuit", "1S:1/S5,tS,+C,+D P 3S:3/S3 P 4C:52 P", HEARTS, true, true},
        // Else the agreed suit.
        {"ThreeOpen", "1S:1/S5 P 3S:3/S3,tS,+C P", SPADES, true, false},
        {"NothingAgreed", "1S:1/S5 P 2H/H5 P", CSlamSnapshot::NO_SUIT, true, false},
        // Only the side's cue bids count.
        {"TheirCuebid", "1S:1/S5,tS 3C:52 3S/S3 4C:52 P P", SPADES, false, false},
        {"OwnCuebid", "1S:1/S5 P 3S:3/S3,tS P 4C:52/+C P 4H P", SPADES, true, true},
    };
    for (const TWordsCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::TSlamBench setup({}, c.m_auction);
        CSlamSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
        snapshot.mPrepare(setup.m_bench.m_context);
        EXPECT_EQ(snapshot.m_uncontrolledSuit, c.m_uncontrolledSuit);
        EXPECT_EQ(snapshot.m_opponentsPassedThroughout, c.m_opponentsPassedThroughout);
        EXPECT_EQ(snapshot.m_cuebiddingStarted, c.m_cuebiddingStarted);
    }
}

// The suit of the partnership's slam: the majors first, by what the bidding
// has shown and then by what the hands hold; of two eight-card fits in one
// rank the better divided one (4-4 first).
TEST(SlamFlowchart, FitSuit)
{
    struct TFitCase {
        std::string m_label;
        std::string m_auction;
        std::string m_hand;
        int m_fitSuit;
    };
    const TFitCase cases[] = {
        // Spades shown eight together, hearts 4-4 held: hearts.
        {"FourFourHeartsBeatFiveThreeSpades", "1S:1/S5 P 2H:2/S3,H4 P", "AK432.KQ32.A2.32", HEARTS},
        {"FiveThreeSpadesAlone", "1S:1/S5 P 2H:2/S3,H4 P", "AK432.KQ3.A32.32", SPADES},
        {"HeartsShownLonger", "1H:1/H5 P 2H:3/H4,S4 P", "AK32.KQ432.A2.32", HEARTS},
        {"HeldOnly", "1NT:1 P", "AK32.K3.A32.K432", CSlamSnapshot::NO_SUIT},
        {"HeldSpades", "1D:1/S4 P", "AK432.K3.A32.K32", SPADES},
        // The minors as the majors, after them; a longer fit of the same rank wins.
        {"ClubsLonger", "1D:1/D4,C5 P", "AK.K3.A432.K5432", CLUBS},
        {"MajorBeforeMinor", "1D:1/D5,S4 P", "AK32.K3.A432.K32", SPADES},
    };
    for (const TFitCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        test::TSlamBench setup({}, c.m_auction);
        setup.m_bench.mSetHand(SOUTH, c.m_hand);
        CSlamFlowchart chart(setup.m_bench.mSituation(SOUTH));
        chart.mPrepare(setup.m_bench.m_context);
        chart.mPrepareNodes(setup.m_bench.m_context);
        EXPECT_EQ(chart.m_fitSuit, c.m_fitSuit);
        EXPECT_EQ(chart.m_trickEstimate, 0);
    }
}

// The own controls: the ace (or a void) first-round, the king (or a
// singleton or void) second-round, in the agreed suit only the honours.
TEST(SlamFlowchart, OwnControls)
{
    test::TSlamBench setup({}, "1H:1/H5,tH P");
    setup.m_bench.mSetHand(SOUTH, "-.K5432.A5432.K32");
    CSlamFlowchart chart(setup.m_bench.mSituation(SOUTH));
    chart.mPrepare(setup.m_bench.m_context);
    chart.mPrepareNodes(setup.m_bench.m_context);
    const bool first[] = {false, true, false, true};
    const bool second[] = {true, false, true, true};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        EXPECT_EQ(chart.m_firstRoundControls[s], first[s]) << s;
        EXPECT_EQ(chart.m_secondRoundControls[s], second[s]) << s;
    }
}

// Responder's 4NT after 1S is Blackwood; once opener has answered, the
// registry hands the 4NT bidder to the slam chart.
TEST(SlamChart, BlackwoodAfterOneSpadeThroughTheRegisteredCharts)
{
    test::CChartBench bench(test::DealerBeforeCalls(6));
    bench.mInterpretCalls("1S P 4NT P 5C P");
    const CEngineCallInfo& ask = bench.m_table.m_callInfoTable[2];
    EXPECT_EQ(ask.m_meaningCode, MC_ACE_ASK);
    EXPECT_EQ(ask.m_secondCode, EXPLAIN_BLACKWOOD);
    bench.mSetHand(SOUTH, "KQ32.A2.KQJ32.K2");
    test::CTraceCapture trace;
    bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
    const test::CChartBench::TChosen chosen = bench.mChoose(SOUTH);
    EXPECT_EQ(chosen.m_chart, "Slam");
    ASSERT_FALSE(trace.mLines().empty());
    EXPECT_EQ(trace.mLines().front(), "flowchart Slam");
}

// Responder's jump to 5NT over a suit opening is the grand slam force
// whenever the partnership plays it, asking about opener's suit, and
// opener answers it by his trump honours; without the convention it is
// natural and opener, short of a slam, passes.
TEST(SlamChart, AGrandSlamForceWithNoSuitAgreedAsksAboutOpenersSuit)
{
    struct TCase {
        bool m_gsf;
        const char* m_north;
        TCall m_answer;
    };
    for (const TCase& c : {TCase{true, "K8762.AJ5.AQ753.-", BID(6, CLUBS)}, TCase{true, "AK762.J54.AQ75.3", BID(7, SPADES)},
                           TCase{true, "J8762.AJ5.AQ753.-", BID(6, SPADES)}, TCase{false, "K8762.AJ5.AQ753.-", PASS}}) {
        test::CChartBench bench(NORTH);
        for (TPartnership side : {NORTH_SOUTH, EAST_WEST})
            bench.mSetSlots(side, {{"BIDDING_SYSTEM", "SAYC"}, {"GSF_CONVENTION", c.m_gsf ? "IS_ON" : "IS_OFF"}});
        bench.mInterpretCalls("1S P 5NT P");
        const CEngineCallInfo& force = bench.m_table.m_callInfoTable[2];
        EXPECT_EQ(force.m_meaningCode, c.m_gsf ? MC_GRAND_SLAM_FORCE : MC_NOTRUMP) << c.m_north;
        if (c.m_gsf) {
            EXPECT_EQ(force.m_secondCode, EXPLAIN_GRAND_SLAM_FORCE);
            EXPECT_EQ(force.m_alternatives.mGetHull().m_lengthRanges[SPADES].m_min, 3);
        }
        bench.mSetHand(NORTH, c.m_north);
        EXPECT_EQ(bench.mChoose(NORTH).m_call, c.m_answer) << c.m_north;
    }
}

// The Blackwood bidder's sign-off in opener's suit is natural and keeps
// the fit: the general rules do not read it as turning away from spades.
TEST(SlamChart, SignOffInPartnersMajorKeepsTheFit)
{
    test::CChartBench bench(test::DealerBeforeCalls(6));
    bench.mInterpretCalls("1S P 4NT P 5C P 5S");
    const CEngineCallInfo& signOff = bench.m_table.m_callInfoTable[6];
    EXPECT_FALSE(signOff.mIsArtificial());
    EXPECT_EQ(signOff.m_alternatives.mGetHull().m_lengthRanges[SPADES].m_max, 13);
}

// Auctions in which South's side bids towards slam, read by the registered
// charts where they are written plainly.
const char* const kSlamAuctions[] = {
    "1S:1/S5 P 4NT:14 P 5D:15/a1 P",
    "~1S ~P ~4NT ~P ~5C ~P",
    "1S:1/S5,tS P 3S:3/S3 P 4C:52/+C P",
    "1H:1/H5 P 3H:3/H4,tH P 3S:52/+S P 4C:52/+C,-D,tH P",
    "1NT:1 P 4C:16 P 4S:17/a2 P",
    "1NT:1 P 2C:12 P 2D P",
    "1NT:1 P 2C:12 P 2D 4D",
    "1S:1/S5,tS 2D 4S:3/S3 5D P P",
    "1S:1/S5,tS P 5NT:18 P",
    "1S:1/S5,tS P 3S:3/S3 P 5H:65 P",
    "4S:1/S7,tS P 5C:97 P 5D:98 P",
    "1H:1/H5,tH P 4NT:14 P 5C:15/kc0-3 P 5D:104 P",
    "1H:1/H5,tH P 3H:3/H4 P 4NT:14 P 5S:15/kc2-2,q P 5NT:149 P 6D:150 P",
    "1C:1/C5,tC 1S 3C:3/C4 3S 4D:52/+D 4S 5C X P P",
    "1D:1/D5 P 2C P 3C:3/C4 P 4NT:14 P 5S:15/a3 X",
    "2C:1/tp22 P 2D P 2S/S5 P 3S/S3 P 4NT:14 P 5H:15/a2 P 7S P",
};

const TSlots kSlamSystems[] = {
    {},
    {{"BLACKWOOD_TYPE", "RKC_BLACKWOOD"}, {"GSF_CONVENTION", "IS_ON"}, {"CUEBIDS_CONVENTION", "IS_ON"}},
    {{"BLACKWOOD_TYPE", "RKC1430_BLACKWOOD"}, {"VOLUNTARY_CONVENTION", "IS_ON"}, {"CAB_CONVENTION", "IS_ON"},
     {"KING_ASK", "SPECIFIC_KING_ASK"}, {"CUEBIDS_CONVENTION", "IS_ON"}},
};

// Random hands in slam auctions, with the judge making no judgement (as at
// thinking level 0) and with a judge that names its candidates in turn:
// every walk ends in a call without a throw, never passes the nodes the
// always-no tests close, and every call of South's gets a reading.
TEST(SlamRandomHands, WalksAndReadingsNeverThrow)
{
    const std::vector<std::string> hands = test::RandomHands(24, 20240716);
    int walks = 0;
    for (const bool judging : {false, true}) {
        std::optional<test::CRoundRobinJudge> judge;
        if (judging)
            judge.emplace();
        for (const TSlots& slots : kSlamSystems) {
            for (const char* auction : kSlamAuctions) {
                for (const std::string& hand : hands) {
                    test::TSlamBench setup(slots, auction);
                    ASSERT_EQ(setup.m_bench.m_table.mSeatToAct(), SOUTH) << auction;
                    setup.m_bench.mSetHand(SOUTH, hand);
                    setup.m_bench.mProfile(NORTH_SOUTH).m_flowchartTrace = true;
                    test::CTraceCapture trace;
                    std::string path;
                    bool recordPath = true;
                    TCall call = NO_CALL;
                    EXPECT_NO_THROW({
                        CSlamFlowchart chart(setup.m_bench.mSituation(SOUTH));
                        call = chart.mRun(setup.m_bench.m_context, recordPath, path);
                    }) << auction << " with " << hand;
                    EXPECT_TRUE(call == PASS || call == DOUBLE || call == REDOUBLE || IsBid(call))
                        << auction << " with " << hand;
                    const std::vector<std::string> lines = trace.mLines();
                    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OrvikCheapestCuebid2"), 0);
                    if (path.starts_with("nnn"))
                        EXPECT_EQ(path[3], 'n') << "OrvikCheckBlackwoodYet";
                    ++walks;
                }
                test::TSlamBench setup(slots, auction);
                CSlamSnapshot snapshot(setup.m_bench.mAuctionSituation(SOUTH));
                for (TCall call = PASS; call <= BID(7, NOTRUMP); ++call) {
                    if (call > REDOUBLE && call < BID(1, CLUBS))
                        call = BID(1, CLUBS);
                    if (call >= BID(1, CLUBS) && (call & 15) > NOTRUMP)
                        continue;
                    EXPECT_NO_THROW(snapshot.mInterpret(call, setup.m_bench.m_context)) << auction << ": " << call;
                }
            }
        }
    }
    EXPECT_EQ(walks, 2 * 3 * 16 * 24);
}

} // namespace
