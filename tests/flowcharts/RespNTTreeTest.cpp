// The notrump-response tree: the call each kind of hand makes and the path
// of yes and no answers that leads there, the judged tests with the judge's
// questions, and the leaves and counts the tree relies on.

#include "flowcharts/RespNT/RespNT.h"
#include "model/Call.h"
#include "tests/flowcharts/RespNTTable.h"
#include "tests/support/ChartBench.h"
#include "tests/support/Notation.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using test::TSlots;

TSlots TwoOverOneWith(test::TSlotList slots)
{
    return test::WithTransfers("TWO_OVER_ONE", slots);
}

const TSlots kWeakTwos = TwoOverOneWith({{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"}});
const TSlots kNaturalDefence = TwoOverOneWith({{"DEFENSE_TO_1NT", "NATURAL_MEANING"}});

struct TTreeCase {
    std::string m_label;
    test::TRespNTAuction m_auction;
    std::string m_hand;
    std::string m_call;
    std::string m_path;
};

std::ostream& operator<<(std::ostream& out, const TTreeCase& c)
{
    return out << c.m_label;
}

using TChosen = test::CChartBench::TChosen;

// South's call, chosen by the engine as at the table.
TChosen Choose(test::CChartBench& bench, const test::TRespNTAuction& auction, std::string_view hand)
{
    test::SetUpSouthToRespond(bench, auction);
    bench.mSetHand(SOUTH, hand);
    return bench.mChoose(SOUTH);
}

class RespNTTree : public testing::TestWithParam<TTreeCase> {};

TEST_P(RespNTTree, ChoosesTheResponseByItsPath)
{
    const TTreeCase& c = GetParam();
    test::CChartBench bench(test::DealerBeforeSouth(c.m_auction));
    const TChosen chosen = Choose(bench, c.m_auction, c.m_hand);
    EXPECT_EQ(chosen.m_chart, "RespNT");
    EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call));
    EXPECT_EQ(chosen.m_path, c.m_path);
}

std::string CaseName(const testing::TestParamInfo<TTreeCase>& info)
{
    return info.param.m_label;
}

// clang-format off
const TTreeCase kOvercall2NTCases[] = {
    // 3S on the right, no judgement, 20 HCP together: 3 + (20 - 16) / 3
    // tricks by level and points, plus the spades.
    {"ThreeSpadesOnTheRightThreeSpadesPass", {"2H:1 2NT 3S", test::kTwoOverOneTransfers, kWeakTwos}, "432.Q32.K432.432", "P", "nynynn"},
    {"ThreeSpadesOnTheRightFourSpadesDouble", {"2H:1 2NT 3S", test::kTwoOverOneTransfers, kWeakTwos}, "5432.Q32.K32.432", "X", "nynyy"},
    {"DoubleOnTheRightStrongRedoubles", {"2H:1 2NT X", test::kTwoOverOneTransfers, kWeakTwos}, "K432.Q32.K32.J32", "XX", "nyyy"},
    {"DoubleOnTheRightSixCardSuit", {"2H:1 2NT X", test::kTwoOverOneTransfers, kWeakTwos}, "32.32.KQ5432.432", "3D", "nyyny"},
    {"DoubleOnTheRightNothingToSay", {"2H:1 2NT X", test::kTwoOverOneTransfers, kWeakTwos}, "5432.32.K432.Q32", "P", "nyynn"},
    {"BothMajorsCueBid", {"2S:1 2NT 3C", test::kTwoOverOneTransfers, kWeakTwos}, "KQ32.KJ32.432.32", "4C", "nynynyy"},
    {"NoTransfersSixHeartsFiveSpades",
     {"2H:1 2NT P", TwoOverOneWith({{"JACOBY_TRANSFERS", "IS_OFF"}, {"TEXAS_TRANSFERS", "IS_OFF"}}), kWeakTwos},
     "KJ432.Q65432.32.-", "3S", "nynnnny"},
};

const TTreeCase k1NTCases[] = {
    {"TexasWithSevenSpadesAndNoSlamValues", {"1NT:1 P", TwoOverOneWith({{"TEXAS_TRANSFERS", "IS_ON"}})},
     "QJ65432.32.32.32", "4H", "ynnny"},
    // Seven spades with 30 or more points together: no Texas, Jacoby.
    {"TexasFailsWithSlamValues", {"1NT:1 P", TwoOverOneWith({{"TEXAS_TRANSFERS", "IS_ON"}})},
     "AKQJ432.K2.A2.32", "2H", "ynnnny"},
    {"FiveHeartsFourSpadesIsNoJacobyHand", {"1NT:1 P", TwoOverOneWith({{"RESPONSE_OF_2C_TO_1NT", "STAYMAN_CONVENTION"}})},
     "Q432.KJ432.32.32", "P", "ynnnnnnnnnnny"},
    {"FiveHeartsFourSpadesTransfersWithExtendedStayman",
     {"1NT:1 P", TwoOverOneWith({{"RESPONSE_OF_2C_TO_1NT", "EXTENDED_STAYMAN"}})}, "Q432.KJ432.32.32", "2D",
     "ynnnny"},
    {"WeakFiveFiveInTheMajorsGarbageStayman",
     {"1NT:1 P", TwoOverOneWith({{"RESPONSE_OF_2C_TO_1NT", "STAYMAN_CONVENTION"}, {"GARBAGE_STAYMAN", "IS_ON"}})},
     "Q5432.J5432.32.2", "2C", "ynnnnnnny"},
    {"FiveHeartsSixSpadesWithSlamValues", {"1NT:1 P", TwoOverOneWith({{"TEXAS_TRANSFERS", "IS_OFF"}})},
     "AQ5432.KQ432.2.2", "2H", "ynnnny"},
    // Orvik1NTGame5Again answers no without a test.
    {"GameWithoutAMajor", {"1NT:1 P"}, "A32.K32.Q432.K32", "3NT", "ynnnnnynnnnnnnny"},
    {"BalancingOneNotrumpTwoLevelSuit", {"1H:1 P P 1NT 2C", test::kTwoOverOneTransfers, {}, 11, 14}, "K5432.32.QJ2.K32", "2S", "ynynnnny"},
};

const TTreeCase kOtherNotrumpCases[] = {
    {"GamblingThreeNotrumpWeakHand", {"3NT:1 P", {{"BIDDING_SYSTEM", "ACOL"}}}, "K432.K32.Q32.J32", "4C", "nnnyy"},
    // After a 2NT opening a bid at the three level over theirs shows 5 HCP:
    // a weaker hand passes, its six hearts notwithstanding.
    {"WeakHandPassesOverTheirBidAfterA2NTOpening", {"2NT:1 3C", test::kTwoOverOneTransfers, {}, 20, 21},
     "T.J98753.8652.98", "P", "nnynynn"},
    {"LaMajeureSixSixInTheMajors", {"1NT:1 P", {{"BIDDING_SYSTEM", "LA_MAJEURE"}}}, "AKQ432.AKQ432.2.-", "3H",
     "ynny"},
    {"ForumDStaymanOverTheirSpadesWithSystems",
     {"1S:1 1NT P", {{"BIDDING_SYSTEM", "FORUM_D"}, {"SYSTEMS_AFTER_1NT_OVERCALL", "IS_ON"}}}, "432.KJ32.KJ2.J32", "2H",
     "ynnnnnnyny"},
    {"ForumDStaymanOverTheirSpadesWithoutSystems",
     {"1S:1 1NT P", {{"BIDDING_SYSTEM", "FORUM_D"}, {"SYSTEMS_AFTER_1NT_OVERCALL", "IS_OFF"}}}, "432.KJ32.KJ2.J32",
     "2S", "ynnnnnnyny"},
};

// Over a bid on the right: the tricks of level, points and length decide
// a double; over 3NT it takes 28 HCP together.
const TTreeCase kCompetitionCases[] = {
    {"ThreeHeartsDoubledWithThreeHearts", {"1NT:1 3H"}, "K432.432.KJ3.Q32", "X", "ynyny"},
    {"ThreeHeartsNotDoubledWithTwoHearts", {"1NT:1 3H"}, "K432.32.KJ32.Q32", "P", "ynynnnyn"},
    {"ThreeNotrumpDoubledWith28Together", {"1NT:1 3NT"}, "AK32.K32.Q32.J32", "X", "ynyny"},
    {"ThreeNotrumpNotDoubledWith27Together", {"1NT:1 3NT"}, "AK32.K32.Q32.432", "P", "ynynnnyn"},
    {"HelvicClubsAndHeartsPass",
     {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNaturalDefence}, "432.Q432.2.J5432", "P",
     "yyyyy"},
    {"HelvicClubsAndSpades", {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNaturalDefence},
     "Q432.32.32.J5432", "2S", "yyyyy"},
    {"HelvicLongSpadesAlone",
     {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}}), kNaturalDefence}, "QJ65432.32.32.2", "XX",
     "yyyyy"},
    {"ExitTransferLongClubs", {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNaturalDefence},
     "32.32.432.QJ5432", "XX", "yyyynny"},
    {"ExitTransferLongSpades", {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "EXIT_TRANSFERS"}}), kNaturalDefence},
     "QJ6543.32.432.32", "2H", "yyyynny"},
    // The runouts are played only against their natural double: the
    // opponents' profile decides, not ours.
    {"ArtificialDoubleOfTheirsIsIgnored",
     {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}, {"DEFENSE_TO_1NT", "NATURAL_MEANING"}}),
      TwoOverOneWith({{"DEFENSE_TO_1NT", "DONT"}})},
     "QJ65432.32.32.2", "2H", "yynnny"},
    {"NaturalDoubleOfTheirsWhateverOurDefence",
     {"1NT:1 X", TwoOverOneWith({{"NOTRUMP_RUNOUTS", "HELVIC_RUNOUTS"}, {"DEFENSE_TO_1NT", "DONT"}}), kNaturalDefence},
     "QJ65432.32.32.2", "XX", "yyyyy"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Overcall2NT, RespNTTree, testing::ValuesIn(kOvercall2NTCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OneNotrump, RespNTTree, testing::ValuesIn(k1NTCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OtherNotrump, RespNTTree, testing::ValuesIn(kOtherNotrumpCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Competition, RespNTTree, testing::ValuesIn(kCompetitionCases), CaseName);

// A leaf or count asked directly on South's tree object.
class CLeafBench {
public:
    CLeafBench(const test::TRespNTAuction& auction, std::string_view hand) : m_bench(test::DealerBeforeSouth(auction))
    {
        test::SetUpSouthToRespond(m_bench, auction);
        m_bench.mSetHand(SOUTH, hand);
        m_flowchart.emplace(m_bench.mSituation(SOUTH));
        m_flowchart->mPrepare(m_bench.m_context);
        m_flowchart->mPrepareNodes(m_bench.m_context);
    }

    CRespNTFlowchart& operator*() { return *m_flowchart; }
    CRespNTFlowchart* operator->() { return &*m_flowchart; }
    const CChartContext& mContext() const { return m_bench.m_context; }

private:
    test::CChartBench m_bench;
    std::optional<CRespNTFlowchart> m_flowchart;
};

// Five-five in the majors: a weak hand scrambles through garbage Stayman or
// transfers to the longer major, hearts on equal lengths.
TEST(RespNTLeaves, JacobyWithBothMajors)
{
    struct TCase {
        const char* m_hand;
        bool m_garbage;
        const char* m_call;
    };
    const TCase cases[] = {
        {"Q5432.J5432.32.2", true, "2C"},
        {"Q5432.J5432.32.2", false, "2D"},
        {"Q65432.J5432.2.2", false, "2H"},
        {"Q65432.J5432.2.2", true, "2C"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hand);
        CLeafBench leaf({"1NT:1 P", TwoOverOneWith({{"GARBAGE_STAYMAN", c.m_garbage ? "IS_ON" : "IS_OFF"}})},
                        c.m_hand);
        EXPECT_EQ(leaf->m1NTJacoby(leaf.mContext()), test::CallFromText(c.m_call));
    }
}

// The minors valued for a suit contract; the majors are not adjusted.
TEST(RespNTLeaves, AdjustedCountValuesShortMinors)
{
    struct TCase {
        const char* m_hand;
        int m_adjustment;
    };
    const TCase cases[] = {
        {"A5432.Q5432.QJ.K", -3},  // singleton king of clubs, queen-jack doubleton of diamonds
        {"A5432.Q5432.32.J", 0},   // a singleton jack
        {"A5432.Q5432.32.2", 2},   // a small singleton
        {"A5432.Q65432.-.32", 3},  // a diamond void; the majors count as they are
        {"K2.Q2.A5432.KQ432", 0},  // doubletons in the majors are not adjusted
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_hand);
        CLeafBench leaf({"1NT:1 P"}, c.m_hand);
        EXPECT_EQ(leaf->mAdjustedCount(), leaf->m_hcp + c.m_adjustment);
    }
}

// Without a judgement the raise goes by the partnership's HCP, 5NT above
// 6NT; a call at or below partner's is a pass.
TEST(RespNTLeaves, NotrumpRaiseByPointsWithoutAJudgement)
{
    struct TCase {
        const char* m_auction;
        int m_partnerMin;
        int m_partnerMax;
        const char* m_hand;
        const char* m_call;
    };
    const TCase cases[] = {
        {"1NT:1 P", 15, 17, "K432.Q32.432.432", "3NT"},   // 20 together
        {"2NT:1 P", 20, 21, "K432.Q32.Q32.432", "3NT"},   // 27: no simulation
        {"1NT:1 P", 15, 17, "AK32.KQ2.KJ2.432", "4NT"},   // 31
        {"1NT:1 P", 15, 17, "AK32.KQ2.KJ2.Q32", "6NT"},   // 33
        {"1NT:1 P", 15, 17, "AK32.KQ2.AQ2.Q32", "5NT"},   // 35
        {"1NT:1 P", 15, 17, "AK32.AK2.AQ2.Q32", "7NT"},   // 37
        {"3NT:1 P", 25, 27, "K432.432.432.432", "P"},     // 28: 3NT is partner's call already
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_auction) + " " + c.m_hand);
        test::TRespNTAuction auction{c.m_auction};
        auction.m_partnerHcpMin = c.m_partnerMin;
        auction.m_partnerHcpMax = c.m_partnerMax;
        CLeafBench leaf(auction, c.m_hand);
        EXPECT_EQ(leaf->mNTRaise(leaf.mContext()), test::CallFromText(c.m_call));
    }
}

// From 28 HCP together the judge compares two contracts twice: with partner
// in the lower half of his range, then in the upper half.
TEST(RespNTLeaves, NotrumpRaiseAsksTheJudgeOnBothHalvesOfPartnersRange)
{
    struct TCase {
        TCall m_low;
        TCall m_high;
        const char* m_call;
    };
    const TCase cases[] = {
        {BID(3, NOTRUMP), BID(6, NOTRUMP), "4NT"},  // slam only opposite a maximum: invite
        {BID(6, NOTRUMP), BID(6, NOTRUMP), "6NT"},
        {BID(3, NOTRUMP), BID(3, NOTRUMP), "3NT"},
        {BID(6, NOTRUMP), BID(3, NOTRUMP), "3NT"},  // no sense: by points
        {NO_CALL, BID(6, NOTRUMP), "3NT"},          // no judgement on one half: by points
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_call);
        test::CScriptedJudge judge({c.m_low, c.m_high});
        CLeafBench leaf({"1NT:1 P"}, "AK32.K32.Q32.J32");  // 13 HCP: 28 together
        EXPECT_EQ(leaf->mNTRaise(leaf.mContext()), test::CallFromText(c.m_call));
        ASSERT_EQ(judge.m_questions.size(), 2u);
        // Partner's 15-17 split at 16.
        EXPECT_EQ(judge.m_questions[0].m_partnerHcp, TRange(15, 15));
        EXPECT_EQ(judge.m_questions[1].m_partnerHcp, TRange(16, 17));
        for (const auto& question : judge.m_questions) {
            EXPECT_EQ(question.m_seat, SOUTH);
            EXPECT_EQ(question.m_defaultCall, NO_CALL);
            ASSERT_EQ(question.m_candidates.size(), 2u);
            EXPECT_EQ(question.m_candidates[0].m_call, BID(3, NOTRUMP));
            EXPECT_EQ(question.m_candidates[1].m_call, BID(6, NOTRUMP));
            for (const TCandidate& candidate : question.m_candidates) {
                EXPECT_EQ(candidate.m_declarer, NORTH);
                EXPECT_EQ(candidate.m_doubled, 0);
                EXPECT_EQ(candidate.m_redoubled, 0);
            }
        }
        // The own situation still holds what partner has shown.
        EXPECT_EQ(leaf->m_partnerShownHcp, TRange(15, 17));
    }
}

// Partner's range open at the top (37) is split two above its minimum; with
// more than 32 together the judge chooses between the slams.
TEST(RespNTLeaves, NotrumpRaiseSplitsAnOpenRangeAndJudgesTheSlams)
{
    test::CScriptedJudge judge({BID(6, NOTRUMP), BID(7, NOTRUMP)});
    test::TRespNTAuction auction{"2NT:1 P"};
    auction.m_partnerHcpMin = 20;
    auction.m_partnerHcpMax = 37;
    CLeafBench leaf(auction, "AK32.KQ2.K32.432");  // 15 HCP: 35 together
    EXPECT_EQ(leaf->mNTRaise(leaf.mContext()), BID(5, NOTRUMP));
    ASSERT_EQ(judge.m_questions.size(), 2u);
    EXPECT_EQ(judge.m_questions[0].m_partnerHcp, TRange(20, 21));
    EXPECT_EQ(judge.m_questions[1].m_partnerHcp, TRange(22, 37));
    EXPECT_EQ(judge.m_questions[0].m_candidates[0].m_call, BID(6, NOTRUMP));
    EXPECT_EQ(judge.m_questions[0].m_candidates[1].m_call, BID(7, NOTRUMP));
}

// A judge that fails passes its error through the leaf; the trial
// situations are gone and the own situation is as it was.
TEST(RespNTLeaves, NotrumpRaiseLetsTheJudgesErrorThrough)
{
    class CFailingJudge final : public CCallJudge {
    public:
        CFailingJudge() : m_previous(CCallJudge::mInstall(this)) {}
        ~CFailingJudge() override { CCallJudge::mInstall(m_previous); }
        TCall mJudge(CBiddingSituation&, const CChartContext&, std::span<const TCandidate>, const TCall&,
                     bool) override
        {
            throw std::runtime_error("no deal");
        }

    private:
        CCallJudge* m_previous;
    };
    CFailingJudge judge;
    CLeafBench leaf({"1NT:1 P"}, "AK32.K32.Q32.J32");
    EXPECT_THROW(leaf->mNTRaise(leaf.mContext()), std::runtime_error);
    EXPECT_EQ(leaf->m_partnerShownHcp, TRange(15, 17));
    EXPECT_EQ(leaf->m_shownAlternatives[NORTH].mGetHull().m_hcpRange, TRange(15, 17));
}

// After a bid over partner's 2NT overcall the judge weighs their contract
// undoubled and doubled, and 3NT while it is biddable; its answer is kept
// for the leaf that may bid game, which asks nothing more.
TEST(RespNTJudged, OvercallJudgementDecidesTheDoubleAndTheGame)
{
    const test::TRespNTAuction over3S{"2H:1 2NT 3S", test::kTwoOverOneTransfers, kWeakTwos};
    {
        test::CScriptedJudge judge({DOUBLE});
        test::CChartBench bench(test::DealerBeforeSouth(over3S));
        const TChosen chosen = Choose(bench, over3S, "432.Q32.K432.432");
        EXPECT_EQ(chosen.m_call, DOUBLE);
        EXPECT_EQ(chosen.m_path, "nynyy");
        ASSERT_EQ(judge.m_questions.size(), 1u);
        const auto& candidates = judge.m_questions[0].m_candidates;
        ASSERT_EQ(candidates.size(), 3u);
        EXPECT_EQ(candidates[0].m_call, BID(3, NOTRUMP));
        EXPECT_EQ(candidates[0].m_declarer, NORTH);
        EXPECT_EQ(candidates[1].m_call, BID(3, SPADES));
        EXPECT_EQ(candidates[1].m_declarer, EAST);
        EXPECT_EQ(candidates[1].m_doubled, -1);
        EXPECT_EQ(candidates[2].m_call, BID(3, SPADES));
        EXPECT_EQ(candidates[2].m_declarer, EAST);
        EXPECT_EQ(candidates[2].m_doubled, 1);
    }
    {
        // 24 together, no five-card suit to bid: the judged 3NT.
        test::CScriptedJudge judge({BID(3, NOTRUMP)});
        test::CChartBench bench(test::DealerBeforeSouth(over3S));
        const TChosen chosen = Choose(bench, over3S, "K432.Q32.K32.J32");
        EXPECT_EQ(chosen.m_call, BID(3, NOTRUMP));
        EXPECT_EQ(chosen.m_path, "nynynynn");
        EXPECT_EQ(judge.m_questions.size(), 1u);
    }
    {
        // The judge's pass stands although the points would bid 3NT.
        test::CScriptedJudge judge({PASS});
        test::CChartBench bench(test::DealerBeforeSouth(over3S));
        EXPECT_EQ(Choose(bench, over3S, "K432.A32.K32.J32").m_call, PASS);
    }
    {
        // Above 3NT only their contract is weighed.
        const test::TRespNTAuction over4S{"2H:1 2NT 4S", test::kTwoOverOneTransfers, kWeakTwos};
        test::CScriptedJudge judge;
        test::CChartBench bench(test::DealerBeforeSouth(over4S));
        Choose(bench, over4S, "432.Q32.K432.432");
        ASSERT_EQ(judge.m_questions.size(), 1u);
        EXPECT_EQ(judge.m_questions[0].m_candidates.size(), 2u);
    }
}

// Over partner's 2NT without a four-card major the judge weighs 2NT against
// 3NT on the own situation; with a four-card major, or no judgement, the
// points decide: 24 HCP together after a 2NT overcall, and 3 HCP of the own
// after a 2NT opening, whose responses start there.
TEST(RespNTJudged, GameJudgementOverTwoNotrump)
{
    const test::TRespNTAuction overcall{"2H:1 2NT P", test::kTwoOverOneTransfers, kWeakTwos};
    const test::TRespNTAuction opening{"2NT:1 P", test::kTwoOverOneTransfers, {}, 20, 21};
    struct TCase {
        const test::TRespNTAuction* m_auction;
        const char* m_hand;
        TCall m_answer;
        const char* m_call;
        std::size_t m_questions;
    };
    const TCase cases[] = {
        {&opening, "432.32.K5432.432", BID(3, NOTRUMP), "3NT", 1},
        {&opening, "432.32.K5432.432", BID(2, NOTRUMP), "P", 1},
        {&opening, "432.32.K5432.432", NO_CALL, "3NT", 1},
        {&opening, "432.32.Q5432.432", NO_CALL, "P", 1},
        {&opening, "5432.32.Q543.432", BID(3, NOTRUMP), "P", 0},  // a four-card major, 2 HCP
        {&opening, "5432.32.K543.432", BID(3, NOTRUMP), "3C", 0},  // ... 3 HCP: Stayman
        {&overcall, "432.32.K5432.K32", NO_CALL, "P", 1},          // 21 together
        {&overcall, "432.32.K5432.K32", BID(3, NOTRUMP), "3NT", 1},
        {&overcall, "432.32.K5432.K32", BID(2, NOTRUMP), "P", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_auction->m_auction + " " + c.m_hand);
        test::CScriptedJudge judge({c.m_answer});
        test::CChartBench bench(test::DealerBeforeSouth(*c.m_auction));
        const TChosen chosen = Choose(bench, *c.m_auction, c.m_hand);
        EXPECT_EQ(chosen.m_call, test::CallFromText(c.m_call)) << chosen.m_path;
        ASSERT_EQ(judge.m_questions.size(), c.m_questions);
        if (c.m_questions == 1) {
            EXPECT_EQ(judge.m_questions[0].m_partnerHcp,
                      TRange(c.m_auction->m_partnerHcpMin, c.m_auction->m_partnerHcpMax));
            EXPECT_EQ(judge.m_questions[0].m_candidates[0].m_call, BID(2, NOTRUMP));
            EXPECT_EQ(judge.m_questions[0].m_candidates[1].m_call, BID(3, NOTRUMP));
        }
    }
}

} // namespace
