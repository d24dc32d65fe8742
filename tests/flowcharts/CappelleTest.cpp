// The chart of the calls after a Cappelletti overcall of 1NT: its
// registration and tree, when it applies, what each call shows, the call
// each kind of hand makes with its path, the two judged rebids, a whole
// auction through the registered charts, and every call of its auctions
// read without an error.

#include "flowcharts/Cappelle/Cappelle.h"
#include "model/Call.h"
#include "tests/flowcharts/ChartChecks.h"
#include "tests/flowcharts/LebenTable.h"
#include "tests/flowcharts/MeaningText.h"
#include "tests/flowcharts/OpeningTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(CappelleChart, IsRegisteredWithItsPriorityListOrderAndTitle)
{
    test::ExpectRegistered("Cappelle", 41000, 25000, "Response and Rebid After Cappelletti",
                           CCappelleFlowchart::kTree.mView());
}

// Eleven decisions and twelve leaves: 23 nodes.
TEST(CappelleChart, TreeHasElevenDecisionsAndTwelveLeaves)
{
    // The shape follows from the paths in the tree cases below. The root parts the advancer (y)
    // from the overcaller (n), and each side is a chain of five decisions with six leaves: yy,
    // yny, ynny, ynnny, ynnnny, ynnnnn and ny, nny, nnny, nnnny, nnnnny, nnnnnn. That makes 1 + 5
    // + 5 decisions and 6 + 6 leaves, so a new question on either side changes both numbers.
    test::ExpectTreeShape(CCappelleFlowchart::kTree.mView(), 11, 12, 0);
}

TEST(CappelleChart, AppliesAfterPartnersOvercallOrTheOwn)
{
    struct TCase {
        const char* m_auction;
        bool m_applies;
    };
    // The number after a colon is the meaning code given to that call. Counting back from South,
    // the chart wants code 35 on partner's last call (two back) or on South's own (four back). The
    // first four rows show that a 35 on the very first call of the auction does not count, while
    // the same calls after a pass do. The last two keep the right seat but lack the code: 2C
    // without one, then 2C with 36.
    const TCase cases[] = {
        {"2C:35 P", false},     {"P 2C:35 P", true},        {"2C:35 P P P", false},
        {"P 2C:35 P P P", true}, {"P 1NT 2C P", false},     {"P 2C:36 P P P", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction);
        test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
        test::SetUpLebenAuction(bench, c.m_auction, {});
        CCappelleSnapshot snapshot(bench.mAuctionSituation(SOUTH));
        EXPECT_EQ(snapshot.mApplies(bench.m_context), c.m_applies);
    }
}

struct TReadingCase {
    std::string m_label;
    std::string m_auction;
    std::string m_call;
    // The advancer's rows expect 36 here and the overcaller's rows 37; 35 stays the code of the
    // overcall itself. The second code tells apart the calls with a special sense, such as 9 for
    // the 2D puppet and 63 for the 2NT ask, and is 0 for the rest.
    int m_code = 0;
    int m_secondCode = 0;
    // The default is one alternative with no text, not an empty list: a call that states nothing
    // still has a reading, and that reading sets no limits.
    std::vector<std::string> m_alternatives = {""};
    // South's own shown minimum of total points, when not negative.
    int m_ownPoints = -1;
};

// GoogleTest prints a failing parameter through this operator, so the report names the row by its
// label.
std::ostream& operator<<(std::ostream& out, const TReadingCase& c)
{
    return out << c.m_label;
}

// One template names the rows of both case types. The label becomes part of the test's name, so
// within a table it must be unique and made of letters, digits and underscores only.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& info)
{
    return info.param.m_label;
}

class CappelleReading : public testing::TestWithParam<TReadingCase> {};

// A reading is taken from the auction alone: no hand is set, and the snapshot works on the auction
// situation. The tree test below needs a hand and therefore the full bidding situation.
TEST_P(CappelleReading, ShowsWhatTheCallHolds)
{
    const TReadingCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, {});
    CAuctionSituation& situation = bench.mAuctionSituation(SOUTH);
    // The minimum is written into the situation before the snapshot is made from it. Zero would be
    // a real minimum, so only a negative number means that the row leaves the value as the auction
    // set it.
    if (c.m_ownPoints >= 0)
        situation.mGetOwnShownPoints().m_min = c.m_ownPoints;
    CCappelleSnapshot snapshot(situation);
    // Without this stop a row whose auction does not belong to the chart would go on to compare a
    // reading that the chart would not give at the table.
    ASSERT_TRUE(snapshot.mApplies(bench.m_context));
    const CEngineCallInfo reading = snapshot.mInterpret(test::CallFromText(c.m_call), bench.m_context);
    // The call is compared on its own because the reading text covers only the codes, two flags
    // and the alternatives. Both flags are expected false in every row of the two tables.
    EXPECT_EQ(reading.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(test::ReadingText(reading), (test::TReadingText{c.m_code, c.m_secondCode, false, false, c.m_alternatives}));
}

// clang-format off
const TReadingCase kResponses[] = {
    // Weak, or short in partner's major (his major and a minor); a major
    // also on two doubletons.
    {"PassIsWeak", "1NT 2H:35 P", "P", 36, 0, {"TP 0-9", "H 0-2"}},
    {"PassOverTheirBidStatesNothing", "1NT 2D:35 2H", "P", 36, 0},
    {"PuppetAfterTwoClubs", "1NT 2C:35 P", "2D", 36, 9},
    {"TwoHeartsIsTheLongerMajor", "1NT 2D:35 P", "2H", 36, 10, {"TP 0-9 shown H", "H 0-2 S 0-2 shown H"}},
    {"TwoSpadesIsTheLongerMajor", "1NT 2D:35 P", "2S", 36, 10, {"TP 0-9 shown S", "H 0-2 S 0-2 shown S"}},
    {"TwoSpadesOverTwoHeartsShowsSevenSpades", "1NT 2H:35 P", "2S", 36, 0, {"S 7-13"}},
    {"TwoNotrumpAsksForTheMinor", "1NT 2H:35 P", "2NT", 36, 63, {"C 3-13 D 3-13"}},
    {"ThreeHeartsRaisesTwoHearts", "1NT 2H:35 P", "3H", 36, 0, {"TP 10-11 H 3-13 shown H"}},
    {"FourHeartsRaisesTwoHeartsToGame", "1NT 2H:35 P", "4H", 36, 0, {"TP 12-37 H 3-13 shown H"}},
    {"ThreeHeartsOverTwoSpadesShowsSevenHearts", "1NT 2S:35 P", "3H", 36, 0, {"H 7-13"}},
    {"ThreeSpadesRaisesTwoSpades", "1NT 2S:35 P", "3S", 36, 0, {"TP 10-11 S 3-13 shown S"}},
    {"ThreeHeartsAfterTwoClubs", "1NT 2C:35 P", "3H", 36, 10, {"TP 10-11"}},
    {"FourSpadesAfterTwoClubs", "1NT 2C:35 P", "4S", 36, 10, {"TP 12-37"}},
    {"ThreeSpadesAfterTwoDiamonds", "1NT 2D:35 P", "3S", 36, 10, {"TP 10-11 shown S"}},
    {"FourHeartsAfterTwoDiamonds", "1NT 2D:35 P", "4H", 36, 10, {"TP 12-37 shown H"}},
    {"DoubleIsWidest", "1NT 2H:35 P", "X", 36, 0},
    {"RedoubleIsWidest", "1NT 2C:35 X", "XX", 36, 0},
    {"ThreeClubsIsWidest", "1NT 2D:35 P", "3C", 36, 0},
    {"ThreeNotrumpIsWidest", "1NT 2D:35 P", "3NT", 36, 0},
    {"FiveClubsIsWidest", "1NT 2NT:35 P", "5C", 36, 0},
    // Partner's call and the own four back both Cappelletti: the response
    // rules.
    {"ResponseRulesOverTheRebid", "2C:35 P 2D:35 P", "2H", 36, 10, {"TP 0-9 shown H", "H 0-2 S 0-2 shown H"}},
};

// The rows with 13 as South's own shown minimum fix the limit for going on over partner's
// four-level minor: 13 + 3 = 16, so 5C reads TP 16-37 and the pass TP 0-15. Over partner's
// three-level minor the same 13 changes nothing, and the pass states no points.
const TReadingCase kRebids[] = {
    {"PassShowsDiamondsAfterThePuppet", "1NT 2C:35 P 2D:36 P", "P", 37, 0, {"D 6-13 shown D"}},
    {"PassShowsDiamondsAfterTheirDouble", "1NT 2C:35 P 2D:36 X", "P", 37, 0, {"D 6-13 shown D"}},
    {"PassAfterTheirBidStatesNothing", "1NT 2C:35 P 2D:36 2H", "P", 37, 0},
    {"LongSuitAfterThePuppet", "1NT 2C:35 P 2D:36 P", "2H", 37, 11, {"H 6-13 shown H"}},
    {"NotrumpAfterThePuppetShowsNoLength", "1NT 2C:35 P 2D:36 P", "2NT", 37, 11, {"shown NT"}},
    {"DoubleAfterThePuppet", "1NT 2C:35 P 2D:36 2H", "X", 37, 0},
    {"LongSuitWhenPartnerCouldNotPuppet", "1NT 2C:35 X P P", "2S", 37, 0, {"S 6-13 shown S"}},
    {"NotrumpWhenPartnerCouldNotPuppet", "1NT 2C:35 X P P", "2NT", 37, 0, {"shown NT"}},
    {"PassWhenPartnerCouldNotPuppet", "1NT 2C:35 X P P", "P", 37, 0},
    {"PassOfPartnersFourLevelMinorIsAMinimum", "1NT 2NT:35 P 4C:36 P", "P", 37, 0, {"TP 0-15"}, 13},
    {"FiveClubsHasThreeToSpare", "1NT 2NT:35 P 4C:36 P", "5C", 37, 0, {"TP 16-37"}, 13},
    {"PassOfPartnersThreeLevelMinorStatesNothing", "1NT 2NT:35 P 3C:36 P", "P", 37, 0, {""}, 13},
    {"ThreeClubsShowsTheLongerMinor", "1NT 2H:35 P 2NT:36 P", "3C", 37, 12, {"C 4-13"}},
    {"ThreeDiamondsShowsTheLongerMinor", "1NT 2S:35 P 2NT:36 P", "3D", 37, 12, {"D 4-13"}},
    {"MajorGameAfterTheAsk", "1NT 2H:35 P 2NT:36 P", "4H", 37, 0, {"TP 15-37"}},
    {"OtherCallAfterTheAsk", "1NT 2H:35 P 2NT:36 P", "3H", 37, 0},
    {"AnythingElse", "1NT 2H:35 P 3H:36 P", "4H", 37, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Responses, CappelleReading, testing::ValuesIn(kResponses), CaseName<TReadingCase>);
INSTANTIATE_TEST_SUITE_P(Rebids, CappelleReading, testing::ValuesIn(kRebids), CaseName<TReadingCase>);

struct TTreeCase {
    std::string m_label;
    std::string m_auction;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
    // Total points set by the row, so that one hand can be tried on both sides of a limit without
    // changing its cards. K32.K32.Q32.J432 opposite both minors bids 4C with 10 and 5C with 14.
    int m_totalPoints = -1;
    // South's own shown minimum, which the raise of partner's minor is measured against: with 13
    // shown, 16 total points bid 5C and 15 pass.
    int m_ownPoints = -1;
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

// South's call from the chart's tree, with the path.
test::CChartBench::TChosen Walk(const TTreeCase& c)
{
    // The steps build on each other: the auction is laid out, then South gets the hand, then the
    // situation is fetched and its points are replaced. The chart runs last, so that its decisions
    // see the replaced numbers.
    test::CChartBench bench(test::DealerBeforeSouthOf(c.m_auction));
    test::SetUpLebenAuction(bench, c.m_auction, {});
    bench.mSetHand(SOUTH, c.m_hand);
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    test::TLebenWords{.m_totalPoints = c.m_totalPoints}.mApply(situation);
    if (c.m_ownPoints >= 0)
        situation.mGetOwnShownPoints().m_min = c.m_ownPoints;
    CCappelleFlowchart chart(situation);
    // The chart is run directly instead of being chosen among the registered ones, so only the
    // call and the path are filled in and the chart's name stays unset.
    test::CChartBench::TChosen chosen;
    bool recordPath = true;
    chosen.m_call = chart.mRun(bench.m_context, recordPath, chosen.m_path);
    return chosen;
}

// The path has one letter for each decision passed, y or n, and ends at a leaf; the leaf may still
// choose among several calls. Q32.K432.K432.32 after 2D follows ynny three times and bids 2H with
// 8 points, 3H with 10 and 4H with 12. These are the same steps that the readings give as TP 0-9,
// 10-11 and 12-37, so a limit moved in the tree must move in the reading too.
class CappelleTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(CappelleTree, ChoosesTheCallByItsPath)
{
    const TTreeCase& c = GetParam();
    const test::CChartBench::TChosen chosen = Walk(c);
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

// clang-format off
const TTreeCase kTreeCases[] = {
    // The advancer.
    {"LongerMinorAtTheFourLevel", "1NT 2NT:35=C5D5 P", "K32.K32.Q32.J432", "4C", "yy", 10},
    {"LongerMinorAtGameWithFourteen", "1NT 2NT:35=C5D5 P", "K32.K32.Q32.J432", "5C", "yy", 14},
    {"LongerMinorWeak", "1NT 2NT:35=C5D5 P", "K432.K32.Q432.32", "3D", "yy", 8},
    {"PuppetAfterTwoClubs", "1NT 2C:35 P", "K32.K32.Q32.J432", "2D", "yny"},
    {"LongerMajorAtTheTwoLevel", "1NT 2D:35=HS P", "Q32.K432.K432.32", "2H", "ynny", 8},
    {"LongerMajorAtTheThreeLevel", "1NT 2D:35=HS P", "Q32.K432.K432.32", "3H", "ynny", 10},
    {"LongerMajorAtGame", "1NT 2D:35=HS P", "Q32.K432.K432.32", "4H", "ynny", 12},
    {"EqualMajorsGoToTheOneWithMoreHcp", "1NT 2D:35=HS P", "K432.Q432.K32.32", "2S", "ynny", 8},
    {"EqualMajorsAndHcpGoToHearts", "1NT 2D:35=HS P", "Q432.Q432.K32.32", "2H", "ynny", 8},
    {"DoubletonMajorsAndStoppedMinorsBid3NT", "1NT 2D:35=HS P", "Q2.32.AKJ32.KQ32", "3NT", "ynny"},
    {"SupportMajorPassesWithNine", "1NT 2H:35=H5 P", "32.Q32.K432.J432", "P", "ynnny", 9},
    {"SupportMajorRaisesWithEleven", "1NT 2H:35=H5 P", "32.Q32.K432.J432", "3H", "ynnny", 11},
    {"SupportMajorBidsGameWithTwelve", "1NT 2H:35=H5 P", "32.Q32.K432.J432", "4H", "ynnny", 12},
    {"BothMinorsAsk", "1NT 2S:35=S5 P", "32.K32.Q432.J432", "2NT", "ynnnny"},
    {"ExactlySevenSpades", "1NT 2H:35=H5 P", "KQJ8642.2.32.432", "2S", "ynnnnn"},
    {"EightSpadesPass", "1NT 2H:35=H5 P", "KQJ86432.2.32.32", "P", "ynnnnn"},
    {"SevenHeartsOverTwoSpades", "1NT 2S:35=S5 P", "2.KQJ8642.32.432", "3H", "ynnnnn"},
    // Partner's call and the own four back both Cappelletti: the answer.
    {"AnswerRulesOverTheRebid", "2C:35 P 2D:35 P", "Q32.K432.K432.32", "2H", "ynny", 8},
    // The overcaller.
    {"MinorsRaisedWithThreeToSpare", "1NT 2NT:35 P 4C:36 P", "32.2.KQJ32.AQJ32", "5C", "ny", 16, 13},
    {"MinorsPassWithLess", "1NT 2NT:35 P 4C:36 P", "32.2.KQJ32.AQJ32", "P", "ny", 15, 13},
    {"SixHeartsAfterThePuppet", "1NT 2C:35 P 2D:36 P", "32.KQJ432.K32.32", "2H", "nny"},
    {"SixDiamondsPassThePuppet", "1NT 2C:35 P 2D:36 P", "32.32.KQJ432.K32", "P", "nny"},
    {"SixDiamondsPassOverTheirTwoHearts", "1NT 2C:35 P 2D:36 2H", "32.32.KQJ432.K32", "P", "nny"},
    {"SixSpadesBidOverTheirTwoHearts", "1NT 2C:35 P 2D:36 2H", "KQJ432.32.K32.32", "2S", "nny"},
    {"SixHeartsPassOverAThreeLevelBid", "1NT 2C:35 P 2D:36 3C", "32.KQJ432.K32.32", "P", "nny"},
    {"SevenHeartsBidOverAThreeLevelBid", "1NT 2C:35 P 2D:36 3C", "2.KQJ5432.K32.32", "3H", "nny"},
    {"PassAfterPartnersGame", "1NT 2D:35 P 3NT:36 P", "KQ32.KQ432.32.32", "P", "nnny"},
    {"GameAfterTheInvitationWithFifteen", "1NT 2D:35 P 3H:36 P", "KQ32.KQ432.32.32", "4H", "nnnny", 15},
    {"PassAfterTheInvitationWithFourteen", "1NT 2D:35 P 3H:36 P", "KQ32.KQ432.32.32", "P", "nnnny", 14},
    {"LongerMinorWhenAsked", "1NT 2H:35 P 2NT:36 P", "32.KQ432.KJ432.2", "3D", "nnnnny"},
    {"EqualMinorsShowClubs", "1NT 2H:35 P 2NT:36 P", "2.KQ43.KJ32.5432", "3C", "nnnnny"},
    {"NoJudgementPassesTheRaise", "1NT 2H:35 P 3H:36 P", "32.KQ432.KJ32.32", "P", "nnnnnn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, CappelleTree, testing::ValuesIn(kTreeCases), CaseName<TTreeCase>);

// The two judged rebids ask about partner's contract and the one above it,
// partner declaring, doubled when a redouble would be legal; the judge's
// choice of partner's contract passes, another is bid.
TEST(CappelleJudged, ConsiderGameAndJudgeOrPassAskTheJudge)
{
    // Each auction is tried with a judge that prefers game and, undoubled, with one that prefers
    // to stay. The hand has 18 points throughout. In the tree cases, which set up no judge, 15
    // were enough to accept the invitation, yet here the answer 3H still leads to a pass: the
    // judge's answer outranks the count of points.
    struct TCase {
        const char* m_label;
        const char* m_auction;
        TCall m_answer;
        TCall m_call;
    };
    const TCase cases[] = {
        {"InvitationJudgedToGame", "1NT 2D:35 P 3H:36 P", BID(4, HEARTS), BID(4, HEARTS)},
        {"InvitationJudgedToStay", "1NT 2D:35 P 3H:36 P", BID(3, HEARTS), PASS},
        {"RaiseJudgedToGame", "1NT 2H:35 P 3H:36 P", BID(4, HEARTS), BID(4, HEARTS)},
        {"RaiseJudgedToStay", "1NT 2H:35 P 3H:36 P", BID(3, HEARTS), PASS},
        {"DoubledRaise", "1NT 2H:35 P 3H:36 X", BID(4, HEARTS), BID(4, HEARTS)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_label);
        // The judge is not handed to Walk, so it has to exist before the call and outlive it. A
        // new one for each row keeps the count of questions below to that row alone.
        test::CScriptedJudge judge({c.m_answer});
        // Walk reads only the auction, the hand and the two point values, so the call and the path
        // given here have no effect.
        const test::CChartBench::TChosen chosen = Walk({c.m_label, c.m_auction, "KQ32.KQ432.32.32", "P", "", 18});
        EXPECT_EQ(chosen.m_call, c.m_call);
        // Both size checks stop the test, because the lines after them index into the lists.
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const test::CScriptedJudge::TQuestion& question = judge.m_questions[0];
        ASSERT_EQ(question.m_candidates.size(), 2u);
        // Only the last row ends in their double. There both candidates must be doubled, the 4H
        // bid as well as the 3H contract that was doubled at the table.
        const int doubled = std::string(c.m_auction).ends_with("X") ? 1 : 0;
        EXPECT_EQ(question.m_candidates[0].m_call, BID(3, HEARTS));
        EXPECT_EQ(question.m_candidates[1].m_call, BID(4, HEARTS));
        for (const TCandidate& candidate : question.m_candidates) {
            EXPECT_EQ(candidate.m_declarer, NORTH);
            EXPECT_EQ(candidate.m_doubled, doubled);
            EXPECT_EQ(candidate.m_redoubled, 0);
        }
        // The chart passes the judge no call to fall back on.
        EXPECT_EQ(question.m_defaultCall, NO_CALL);
        EXPECT_FALSE(question.m_failureDoubling);
    }
}

// West opens 1NT (the opening chart reads it), North overcalls 2D for the
// majors (the overcall chart reads it with code 35), East passes: South's
// answer and North's rebid come from this chart.
TEST(CappelleChart, WholeAuctionAfterACappellettiOvercall)
{
    // The auction is left empty here, so that the calls are read one by one by the registered
    // charts with no code written in by hand. The first slots are North-South's and give them the
    // Cappelletti defence; the second are East-West's system.
    test::CChartBench bench(WEST);
    test::SetUpLebenAuction(bench, "", {{"DEFENSE_TO_1NT", "CAPPELLETTI"}}, {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}});
    bench.mSetHand(NORTH, "KJ432.AQ432.2.32");
    bench.mSetHand(SOUTH, "Q32.J432.Q432.32");
    bench.mInterpretCalls("1NT 2D P");
    // Calls are counted from 0 in the table: 1NT is 0 and 2D is 1. If the overcall did not get its
    // 35 here, this chart would not apply and the checks below would mean nothing.
    ASSERT_EQ(bench.m_table.m_callInfoTable[1].m_meaningCode, 35);

    // South holds four hearts against three spades and only 5 HCP, so the longer major is bid at
    // the two level.
    const test::CChartBench::TChosen answer = bench.mChoose(SOUTH);
    EXPECT_EQ(answer.m_chart, "Cappelle");
    EXPECT_EQ(answer.m_call, BID(2, HEARTS));
    EXPECT_EQ(answer.m_path, "ynny");
    // Choosing a call does not enter it in the auction, so South's 2H is read in here together
    // with West's pass. It becomes call 3, which the next two lines check.
    bench.mInterpretCalls("2H P");
    EXPECT_EQ(bench.m_table.m_callInfoTable[3].m_meaningCode, 36);
    EXPECT_EQ(bench.m_table.m_callInfoTable[3].m_secondCode, 10);

    // North is now the overcaller, with the own 2D four calls back. The 2H answer is neither a
    // game, an invitation nor the 2NT ask, so each question is answered no and the last leaf
    // passes.
    const test::CChartBench::TChosen rebid = bench.mChoose(NORTH);
    EXPECT_EQ(rebid.m_chart, "Cappelle");
    EXPECT_EQ(rebid.m_call, PASS);
    EXPECT_EQ(rebid.m_path, "nnnnnn");
}

// The answer in a major partner has shown keeps the fit: the general rules
// do not read the raise of 2S, nor the longer major after 2D, as turning
// away from that major.
TEST(CappelleChart, TheAnswerInPartnersMajorKeepsTheFit)
{
    struct TCase {
        const char* m_calls;
        TSuit m_major;
    };
    // No hands are set: the test is about what the fourth call says, whatever South holds.
    for (const TCase& c : {TCase{"1NT 2S P 4S", SPADES}, TCase{"1NT 2D P 3S", SPADES}, TCase{"1NT 2D P 2H", HEARTS}}) {
        SCOPED_TRACE(c.m_calls);
        test::CChartBench bench(WEST);
        test::SetUpLebenAuction(bench, "", {{"DEFENSE_TO_1NT", "CAPPELLETTI"}}, {{"BIDDING_SYSTEM", "TWO_OVER_ONE"}});
        bench.mInterpretCalls(c.m_calls);
        ASSERT_EQ(bench.m_table.m_callInfoTable[1].m_meaningCode, 35);
        const CEngineCallInfo& answer = bench.m_table.m_callInfoTable[3];
        EXPECT_EQ(answer.m_meaningCode, 36);
        // 13 is the top of an unlimited suit length, so a lower number would mean that some rule
        // had cut the major short. The hull spans all alternatives together. That matters for 2H
        // after 2D, which may also be bid on two doubletons (H 0-2): the other alternative must
        // still reach 13.
        EXPECT_EQ(answer.m_alternatives.mGetHull().m_lengthRanges[c.m_major].m_max, 13);
    }
}

// Every legal call in the chart's auctions has a reading, and random hands
// walk the tree to a call, without an error (in some of these auctions an
// earlier chart answers at the table: the pass-out seat's, or the
// constructive chart's after partner's redouble).
TEST(CappelleChart, WalksAndReadingsNeverThrowOnRandomHands)
{
    const char* auctions[] = {
        "1NT 2C:35 P", "1NT 2D:35 P", "1NT 2H:35 P", "1NT 2S:35 P", "1NT 2NT:35 P", "1NT 2C:35 X", "1NT 2D:35 3D",
        "1NT 2H:35 XX", "1NT 2C:35 P 2D:36 P", "1NT 2C:35 P 2D:36 X", "1NT 2C:35 P 2D:36 3C", "1NT 2C:35 X P P",
        "1NT 2C:35 X XX P", "1NT 2NT:35 P 4C:36 P", "1NT 2NT:35 P 3D:36 3S", "1NT 2H:35 P 2NT:36 P",
        "1NT 2D:35 P 3H:36 P", "1NT 2D:35 P 3S:36 X", "1NT 2H:35 P 3H:36 P", "1NT 2S:35 P 4S:36 P",
        "1NT 2D:35 P 2H:36 P", "2C:35 P 2D:35 P",
    };
    // The seed is raised before each use, so the first auction gets 701 and each later one its own
    // fixed number. The hands therefore repeat from run to run; an auction inserted in the middle
    // of the list shifts the seeds of those after it.
    unsigned seed = 700;
    for (const char* auction : auctions)
        test::ReadEveryCallAndWalkRandomHands<CCappelleSnapshot, CCappelleFlowchart>(auction, {}, 20, ++seed);
}

} // namespace
