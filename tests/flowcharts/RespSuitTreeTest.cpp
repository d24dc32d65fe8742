// The suit-response chart's tree: which response each kind of hand gets
// after partner's suit opening, and the path of yes and no answers that
// leads there.

#include "flowcharts/RespSuit/RespSuit.h"
#include "model/Call.h"
#include "tests/flowcharts/RespSuitTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using test::kAcol;
using test::kLaMajeure;
using test::kSayc;
using test::kStandardAmerican;
using test::kTwoOverOne;
using test::TSlots;
using test::With;

struct TTreeCase {
    std::string m_label;
    TSlots m_slots;
    std::string m_auction;  // before South's call
    std::string m_hand;
    std::string m_call;     // the tree's call
    std::string m_path;
    std::string m_final = "";  // the call after the core's check, when it differs
    TSlots m_theirSlots = {};
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

std::string CaseName(const testing::TestParamInfo<TTreeCase>& info)
{
    return info.param.m_label;
}

class RespSuitTree : public testing::TestWithParam<TTreeCase> {
protected:
    CBiddingSituation& mSouth(const TTreeCase& c)
    {
        test::SetUpSouthToRespond(m_bench, c.m_slots, c.m_auction, c.m_theirSlots);
        m_bench.mSetHand(SOUTH, c.m_hand);
        return m_bench.mSituation(SOUTH);
    }

    test::CChartBench m_bench{test::DealerBeforeCalls(test::CountCalls(GetParam().m_auction))};
};

TEST_P(RespSuitTree, ChoosesTheResponseByItsPath)
{
    const TTreeCase& c = GetParam();
    CBiddingSituation& south = mSouth(c);
    SCOPED_TRACE(testing::Message() << c.m_hand << ": TP " << south.mTotalPoints() << ", HCP " << south.mHcp()
                                    << ", quick tricks x2 " << south.mQuickTricksX2() << ", playing tricks x2 "
                                    << south.mPlayingTricksX2());
    bool recordPath = true;
    std::string path;
    CRespSuitFlowchart tree(south);
    EXPECT_EQ(tree.mRun(m_bench.m_context, recordPath, path), test::CallFromText(c.m_call));
    EXPECT_EQ(path, c.m_path);

    std::string chart;
    std::string chosenPath;
    const TCall chosen = south.mChooseCall(m_bench.m_context, recordPath, chart, chosenPath);
    EXPECT_EQ(chart, "RespSuit");
    EXPECT_EQ(chosen, test::CallFromText(c.m_final.empty() ? c.m_call : c.m_final));
    EXPECT_EQ(chosenPath, c.m_path);
}

const TSlots kSplinters = With(kTwoOverOne, {{"SPLINTERS", "IS_ON"}});
const TSlots kMulti = With(kAcol, {{"ARTIFICIAL_TWO_LEVEL_OPENINGS", "MULTI"}});
const TSlots kDrury = With(kTwoOverOne, {{"PASSED_HAND_RESPONSES", "DRURY_CONVENTION"}});
const TSlots kBergen = With(kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"}});
const TSlots kInvertedBergen = With(kTwoOverOne, {{"ONE_MAJOR_THREE_MAJOR", "INVERTED_BERGEN_RAISES"}});
const TSlots kWalsh = With(kTwoOverOne, {{"WALSH", "IS_ON"}});
const TSlots kTruscott = With(kTwoOverOne, {{"TRUSCOTT_2NT_CONVENTION", "IS_ON"}});
const TSlots kControls = With(kTwoOverOne, {{"RESPONSE_TO_STRONG_TWO_CLUBS", "CONTROL_RESPONSES"}});
const TSlots kWeakJumpOvercalls = {{"WEAK_JUMP_OVERCALLS", "IS_ON"}};

TSlots SaycLimit(std::string_view limit)
{
    return With(kSayc, {{"NEGATIVE_DOUBLE_LIMIT", limit}});
}

// A one-level opening, no splinter, weak double jump or weak jump shift,
// six points or more, no double ...
const std::string kUncontested = "ynnnyn";
// ... no negative doubles, cue bids or high overcall, no inverted raise, no
// jump shift: the raises, new suits and notrump.
const std::string kNatural = kUncontested + "nnnnnnnn";

// clang-format off
const TTreeCase kFirstResponseCases[] = {
    // Below six points: a five-card major at the one level with exactly five.
    {"FiveSpadesAfterOneClub", kTwoOverOne, "1C P", "KJ432.32.432.432", "1S", "ynnnn"},
    {"FiveSpadesAfterOneSpadeIsNoBid", kTwoOverOne, "1S P", "KJ432.32.432.432", "1S", "ynnnn", "P"},
    {"FiveSpadesWithBergenRaisePreemptively", kBergen, "1S P", "KJ432.32.432.432", "3S", "ynnnn"},
    // Splinters: four trumps, a singleton and 13-16 points.
    {"SplinterWithSixteenPoints", kSplinters, "1S P", "KQ32.A432.KJ32.2", "4C", "yy"},
    {"SplinterAfterADouble", kSplinters, "1S X", "KQ32.A432.QJ32.2", "4C", "yy"},
    // Over the overcall the constructive chart finds the spade fit with game
    // values: 4S.
    {"NoSplinterOverAnOvercall", kSplinters, "1S 2C", "KQ32.A432.QJ32.2", "4S",
     "ynnnynnnnnynnnnn" "nnnnnynynn"},
    {"LaMajeureSplintersWithFifteen", With(kLaMajeure, {{"SPLINTERS", "IS_ON"}}), "1S:1 P", "KQ32.A432.KJ32.2", "4C",
     "yy"},
    {"LaMajeureDoesNotSplinterWithSixteen", With(kLaMajeure, {{"SPLINTERS", "IS_ON"}}), "1S:1 P", "KQ32.A432.KQ32.2",
     "2D", "ynnnynynnnnnnnnynnnnnnnnnnnnnnnnnn"},
    // The multi 2D: game values opposite either major, 2NT with support for
    // both, otherwise pass or correct.
    {"MultiGameValues", kMulti, "2D:1=- P", "2.2.AKQ432.AKQ32", "4D", "ny"},
    {"MultiGameValuesWithAceQueenClubs", kMulti, "2D:1=- P", "2.2.AKQJ43.AQJ32", "4C", "ny"},
    {"MultiSixteenWithTwoEach", kMulti, "2D:1=- P", "K2.Q2.AK432.Q432", "2NT", "ny"},
    {"MultiFourteenWithQueenDoubletonHearts", kMulti, "2D:1=- P", "J2.Q2.AK432.Q432", "2S", "ny"},
    {"MultiThirteen", kMulti, "2D:1=- P", "J2.Q2.AK432.J432", "2H", "ny"},
    // A jump shift with both minors bid and no unbid four-card suit.
    {"JumpShiftWithBothMinorsBid", kStandardAmerican, "1C 1D:20", "AK2.K32.2.AKQ432", "2D", "ynnnynnnnnnnny"},
    // Four-level openings belong to the constructive chart, which leaves
    // partner's game alone.
    {"FourSpadesIsTheConstructiveChartsAuction", kTwoOverOne, "4S P", "A.2.K32.AKQJ5432", "P",
     "nnnnnnn" "nnnnnynynn"},
};

const TTreeCase kRaiseCases[] = {
    // Drury, a passed hand over partner's third-seat 1S.
    {"DruryWithThreeSpadesAndTen", kDrury, "P P 1S P", "K32.K432.QJ32.32", "2C", "ynnnynnnnnnnnnyy"},
    {"DruryWithSixClubs", kDrury, "P P 1S P", "32.432.K2.AQ5432", "2C", "ynnnynnnnnnnnnyy"},
    {"NoDruryWhenNotPassed", kDrury, "1S P", "K32.K432.QJ32.32", "2S", "ynnnynnnnnnnnnynnnnny"},
    {"NoDruryWithSixClubsWhenNotPassed", kDrury, "1S P", "32.432.K2.AQ5432", "1NT", "ynnnynnnnnnnnnynnnnnny"},
    // Bergen raises after 1H.
    {"BergenFourTrumpsSix", kBergen, "1H P", "432.Q432.K432.32", "2H", "ynnnynnnnnnnnnyny"},
    {"BergenFourTrumpsEight", kBergen, "1H P", "432.K432.KJ32.32", "3C", "ynnnynnnnnnnnnyny"},
    {"InvertedBergenFourTrumpsEight", kInvertedBergen, "1H P", "432.K432.KJ32.32", "3D", "ynnnynnnnnnnnnyny"},
    {"BergenFourTrumpsEleven", kBergen, "1H P", "A32.K432.K432.32", "3D", "ynnnynnnnnnnnnyny"},
    {"InvertedBergenFourTrumpsEleven", kInvertedBergen, "1H P", "A32.K432.K432.32", "3C", "ynnnynnnnnnnnnyny"},
    {"BergenFourTrumpsEighteen", kBergen, "1H P", "AK2.KQ32.AJ32.32", "2NT", "ynnnynnnnnnnnnyny"},
    {"BergenFiveTrumpsNine", kBergen, "1H P", "32.K5432.A432.32", "4H", "ynnnynnnnnnnnnyny"},
    {"BergenFiveTrumpsThirteen", kBergen, "1H P", "32.K5432.AK32.J2", "2NT", "ynnnynnnnnnnnnyny"},
    // Walsh: diamonds first only with game values.
    {"WalshDiamondsWithThirteen", kWalsh, "1C P", "32.AQ32.KQ432.J2", "1D", kNatural + "ny"},
    {"WalshHeartsWithTwelve", kWalsh, "1C P", "32.AQ32.KQ432.32", "1H", kNatural + "ny"},
};

const TTreeCase kCompetitionCases[] = {
    // Negative doubles over 1D need both majors.
    {"NegativeDoubleWithBothMajors", kSayc, "1C 1D:20", "K432.Q432.32.J32", "X", "ynnnynyynyy"},
    {"NoNegativeDoubleWithHeartsAlone", kSayc, "1C 1D:20", "432.KJ32.32.Q432", "1H",
     "ynnnynyynnnnnnnnnny"},
    // 1S (2H): the minors at the three level need eleven points.
    {"BothMinorsNinePass", kSayc, "1S 2H:20", "32.432.KJ32.KQ32", "P", "ynnnynyynyn"},
    {"BothMinorsElevenDouble", kSayc, "1S 2H:20", "32.432.AQ32.KQ32", "X", "ynnnynyynyy"},
    // Truscott 2NT after a double of 1S.
    {"TruscottElevenWithNineHcp", kTruscott, "1S X", "K432.32.AJ432.J2", "2NT", "ynnnyyy"},
    {"TruscottTenWithEightHcpRaises", kTruscott, "1S X", "K432.32.KJ432.J2", "2S", "ynnnyyy"},
    // Over a weak jump to 3H: negative doubles up to the limit call.
    {"WeakJumpDoubledBelowTheLimit", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3S"), "1S 3H:21", "2.K2.KQ5432.Q432", "X",
     "ynnnynyynnnnnynnnynnnn", "", kWeakJumpOvercalls},
    {"WeakJumpAtTheLimitNotDoubled", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3H"), "1S 3H:21", "2.K2.KQ5432.Q432", "P",
     "ynnnynyynnnnnynnnynnnn", "", kWeakJumpOvercalls},
    {"PenaltyDoubleAtTheLimitRefused", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3H"), "1S 3H:21", "32.AJ432.K32.Q32", "P",
     "ynnnynyynnnnnynnnynnnn", "", kWeakJumpOvercalls},
    {"PenaltyDoubleAboveTheLimit", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3D"), "1S 3H:21", "32.AJ432.K32.Q32", "X",
     "ynnnynynnnnynnnyy", "", kWeakJumpOvercalls},
    // A weak jump to 2NT has no suit: no length, holding or stopper in it.
    {"NotrumpJumpOvercallDoubled", kSayc, "1H 2NT:21", "KQ32.32.KQ32.Q32", "X", "ynnnynynnnnynnnynnnn", "",
     kWeakJumpOvercalls},
    // Not doubled: the constructive chart and its second half find nothing
    // to bid either.
    {"HighOvercallAtTheLimitNotDoubled", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3H"), "1S 3H:20", "32.AJ432.K32.Q32", "P",
     "ynnnynyynnnnnynnnnn" "nnnnnnnnnnnnnnnnnnnynnnnnnnnynnny"},
    {"HighOvercallAboveTheLimitDoubled", SaycLimit("NEGATIVE_DOUBLE_LIMIT_3D"), "1S 3H:20", "32.AJ432.K32.Q32", "X",
     "ynnnynynnnnynnnny"},
};

const TTreeCase kHigherOpeningCases[] = {
    // Standard strong twos: 1½ quick tricks (or one and 8 HCP) are positive.
    {"StrongTwoNegative", kStandardAmerican, "2S P", "432.AJ2.Q432.432", "2NT", "nnnynnnn"},
    {"StrongTwoRaise", kStandardAmerican, "2S P", "432.AQ2.5432.432", "3S", "nnnynnnyy"},
    // Control responses to 2C.
    {"ControlsAceAndKing", kControls, "2C P", "432.A32.K432.432", "3C", "nnnnynny"},
    {"ControlsThreeKings", kControls, "2C P", "432.K32.K432.K32", "2NT", "nnnnynny"},
    {"ControlsNoneWithSixHcp", kControls, "2C P", "Q32.Q32.Q432.432", "2H", "nnnnynny"},
    // A weak two: game values with support.
    {"GameOppositeAWeakTwo", kTwoOverOne, "2H P", "AK2.A32.AKJ2.432", "4H", "nnnnnynny"},
    // Over 3H: eight clubs of one's own need eleven tricks. With 22 playing
    // tricks x2 and one singleton besides the ace the critic asks for aces,
    // while no slam chart takes the hand.
    {"OwnClubsWithElevenTricks", kTwoOverOne, "3H P", "A.2.AK2.AKQJ5432", "5C", "nnnnnnyy", "4NT"},
    {"OwnClubsWithTenTricks", kTwoOverOne, "3H P", "A.2.K32.AKQJ5432", "P", "nnnnnnyn"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FirstResponses, RespSuitTree, testing::ValuesIn(kFirstResponseCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Raises, RespSuitTree, testing::ValuesIn(kRaiseCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Competition, RespSuitTree, testing::ValuesIn(kCompetitionCases), CaseName);
INSTANTIATE_TEST_SUITE_P(HigherOpenings, RespSuitTree, testing::ValuesIn(kHigherOpeningCases), CaseName);

// Over a preempt the judge weighs the candidate contracts; these are the
// questions it is asked, in order.

// The tree's call for South after North's preempt, which shows the given
// playing tricks, and East's call.
TCall RespondToPreempt(const TSlots& slots, TCall opening, int partnerTricksX2, std::string_view overcall,
                       std::string_view hand)
{
    test::CChartBench bench(NORTH);
    for (const auto& [slot, value] : slots)
        bench.mProfile(NORTH_SOUTH).m_conventions.mSetSlotByName(slot, value);
    CMeaning preempt;
    preempt.m_shownStrains[BID_STRAIN(opening)] = true;
    preempt.m_lengthRanges[BID_STRAIN(opening)].m_min = 7;
    preempt.m_tricksX2Range.m_min = partnerTricksX2;
    bench.mMakeCall(opening, preempt, 1);
    test::SetUpSouthToRespond(bench, {}, overcall);
    bench.mSetHand(SOUTH, hand);
    bool recordPath = false;
    std::string path;
    CRespSuitFlowchart tree(bench.mSituation(SOUTH));
    return tree.mRun(bench.m_context, recordPath, path);
}

void ExpectQuestion(const test::CScriptedJudge::TQuestion& question, const std::vector<TCandidate>& expected)
{
    EXPECT_EQ(question.m_seat, SOUTH);
    EXPECT_EQ(question.m_defaultCall, NO_CALL);
    EXPECT_FALSE(question.m_failureDoubling);
    ASSERT_EQ(question.m_candidates.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "candidate " << i);
        EXPECT_EQ(question.m_candidates[i].m_call, expected[i].m_call);
        EXPECT_EQ(question.m_candidates[i].m_declarer, expected[i].m_declarer);
        EXPECT_EQ(question.m_candidates[i].m_doubled, expected[i].m_doubled);
        EXPECT_EQ(question.m_candidates[i].m_redoubled, expected[i].m_redoubled);
    }
}

TEST(RespSuitJudgement, OwnLongSuitWeighsSlamAndGameInBothSuits)
{
    test::CScriptedJudge judge({BID(6, CLUBS)});
    EXPECT_EQ(RespondToPreempt(kTwoOverOne, BID(3, HEARTS), 12, "P", "A.2.AK2.AKQJ5432"), BID(6, CLUBS));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectQuestion(judge.m_questions[0], {{BID(6, CLUBS), SOUTH, 0, 0},
                                           {BID(5, CLUBS), SOUTH, 0, 0},
                                           {BID(6, HEARTS), NORTH, 0, 0},
                                           {BID(4, HEARTS), NORTH, 0, 0}});
}

TEST(RespSuitJudgement, OwnLongSuitWithCueBidsAfterAPass)
{
    test::CScriptedJudge judge;
    const TSlots cueBidsAsk = With(kTwoOverOne, {{"CAB_CONVENTION", "IS_ON"}});
    EXPECT_EQ(RespondToPreempt(cueBidsAsk, BID(3, HEARTS), 12, "P", "A.2.AK2.AKQJ5432"), BID(4, CLUBS));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectQuestion(judge.m_questions[0],
                    {{BID(6, CLUBS), SOUTH, 0, 0}, {BID(6, HEARTS), NORTH, 0, 0}, {BID(4, HEARTS), NORTH, 0, 0}});
}

// Over an overcall of partner's major: raise, slam or defend; a slam goes
// through 4NT.
TEST(RespSuitJudgement, RaiseOrDefenceAfterAnOvercallOfAMajor)
{
    test::CScriptedJudge judge({BID(6, HEARTS)});
    EXPECT_EQ(RespondToPreempt(kTwoOverOne, BID(3, HEARTS), 12, "4C", "AK32.A32.AK32.32"), BID(4, NOTRUMP));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectQuestion(judge.m_questions[0], {{BID(4, HEARTS), NORTH, 0, 0},
                                           {BID(6, HEARTS), NORTH, 0, 0},
                                           {BID(7, HEARTS), NORTH, 0, 0},
                                           {BID(4, CLUBS), EAST, 1, 0},
                                           {BID(4, CLUBS), EAST, -1, 0}});
}

// Over an overcall of partner's minor: defence first, 3NT with the suit
// stopped twice, the cheapest raise below game, then game and slams.
TEST(RespSuitJudgement, RaiseNotrumpOrDefenceAfterAnOvercallOfAMinor)
{
    test::CScriptedJudge judge({PASS});
    EXPECT_EQ(RespondToPreempt(kTwoOverOne, BID(3, DIAMONDS), 12, "3S", "KQ32.A32.K32.432"), PASS);
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectQuestion(judge.m_questions[0], {{BID(3, SPADES), EAST, -1, 0},
                                           {BID(3, SPADES), EAST, 1, 0},
                                           {BID(3, NOTRUMP), SOUTH, 0, 0},
                                           {BID(4, DIAMONDS), NORTH, 0, 0},
                                           {BID(5, DIAMONDS), NORTH, 0, 0},
                                           {BID(6, DIAMONDS), NORTH, 0, 0},
                                           {BID(7, DIAMONDS), NORTH, 0, 0}});
}

TEST(RespSuitJudgement, GameOrSlamAfterAPassWithTheSideSuitsStopped)
{
    test::CScriptedJudge judge({BID(3, DIAMONDS)});
    // Four trumps: the judge's "stay in 3D" becomes 5D.
    EXPECT_EQ(RespondToPreempt(kTwoOverOne, BID(3, DIAMONDS), 12, "P", "K32.A32.K432.Q32"), BID(5, DIAMONDS));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ExpectQuestion(judge.m_questions[0], {{BID(3, DIAMONDS), NORTH, 0, 0},
                                           {BID(5, DIAMONDS), NORTH, 0, 0},
                                           {BID(6, DIAMONDS), NORTH, 0, 0},
                                           {BID(7, DIAMONDS), NORTH, 0, 0},
                                           {BID(3, NOTRUMP), SOUTH, 0, 0}});
}

// Without a judgement the count of tricks decides: quick tricks, half of
// partner's playing tricks, an honour in partner's suit.
TEST(RespSuitJudgement, WithoutAJudgementTheTrickCountDecides)
{
    struct TCount {
        const char* m_label;
        TCall m_opening;
        const char* m_hand;
        TCall m_call;
        int m_partnerTricksX2 = 14;
    };
    const TCount counts[] = {
        {"six tricks bid the slam", BID(3, HEARTS), "AK32.A2.AK32.432", BID(6, HEARTS)},
        {"a major with three trumps raises to game", BID(3, HEARTS), "432.K32.5432.432", BID(4, HEARTS)},
        {"a minor with three trumps and four tricks passes", BID(3, DIAMONDS), "A32.K32.Q32.5432", PASS},
        // 3NT with the values and stoppers its reading shows, not a pass.
        {"a minor with 16 HCP and the side suits stopped bids 3NT", BID(3, CLUBS), "QJ3.AKJ72.K5.A53",
         BID(3, NOTRUMP), 10},
        {"a minor with a side suit unstopped passes", BID(3, CLUBS), "432.AKJ7.KQ5.A53", PASS, 10},
        {"a minor with 15 HCP passes", BID(3, CLUBS), "QJ3.AQ872.K5.K53", PASS, 10},
    };
    for (const TCount& count : counts) {
        SCOPED_TRACE(count.m_label);
        test::CScriptedJudge judge;
        EXPECT_EQ(RespondToPreempt(kTwoOverOne, count.m_opening, count.m_partnerTricksX2, "P", count.m_hand),
                  count.m_call);
        EXPECT_EQ(judge.m_questions.size(), 1u);
    }
}

} // namespace
