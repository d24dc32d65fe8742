// The constructive chart over the opponents' contract of 4H or higher:
// double, bid on, sacrifice or pass.

#include "flowcharts/Constr1/Constr1.h"
#include "model/Call.h"
#include "tests/flowcharts/ConstrTable.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::CConstrBench;
using test::Suit;

// Partner's preempt of 4S: eight spades, 8 to 12 points and high cards.
CMeaning FourSpadePreempt()
{
    CMeaning meaning = Suit(SPADES, 8, 8, 12);
    meaning.m_hcpRange = TRange(8, 12);
    return meaning;
}

struct TWalk {
    TCall m_call = PASS;
    std::string m_path;
};

TWalk Walk(CConstrBench& bench)
{
    TWalk walk;
    bool recordPath = true;
    CConstr1Flowchart chart(bench.mSituation(SOUTH));
    walk.m_call = chart.mRun(bench.m_context, recordPath, walk.m_path);
    return walk;
}

TEST(Constr1Sacrifice, NothingBelowFourHearts)
{
    CConstrBench bench;
    bench.mCall("1S", Suit(SPADES, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("3NT", test::Notrump(13, 15), MC_NOTRUMP);
    bench.mCall("4D", Suit(DIAMONDS, 7));
    bench.mCall("P");
    bench.mCall("P");
    bench.mSetHand(SOUTH, "KQ2.KJ32.2.KQ432");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnershipHcp() = TRange(27, 35);
    CConstr1Flowchart chart(situation);
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    EXPECT_FALSE(chart.mOrvikCheckSacrificeTest(bench.m_context));
    EXPECT_FALSE(chart.mOrvikCheckSacrifice2Test(bench.m_context));
}

TEST(Constr1Sacrifice, NeitherDoubleNorSacrificeOverFourNotrump)
{
    CConstrBench bench;
    bench.mCall("4S", FourSpadePreempt(), MC_OPENING_BID);
    bench.mCall("4NT", test::TwoSuits(CLUBS, DIAMONDS, 5), MC_UNUSUAL_NOTRUMP);
    bench.mSetHand(SOUTH, "32.AK32.AK32.432");
    test::CScriptedJudge judge({DOUBLE, DOUBLE});
    CConstr1Flowchart chart(bench.mSituation(SOUTH));
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    EXPECT_FALSE(chart.mOrvikSacrificePassoutTest(bench.m_context));
    EXPECT_FALSE(chart.mOrvikSacrificeDirectTest(bench.m_context));
    EXPECT_EQ(chart.mOrvikSacrificePassout2(bench.m_context), PASS);
    EXPECT_EQ(chart.mOrvikSacrificeDirect2(bench.m_context), PASS);
    EXPECT_TRUE(judge.m_questions.empty());
}

// Over partner's 4S the opponents bid 5C: half tricks of defence against
// the four the defence needs.
TEST(Constr1Sacrifice, DirectlyOverTheirContractDoubleWithDefenceForIt)
{
    struct TCase {
        std::string m_label;
        std::string m_hand;
        TCall m_call;
        std::string m_path;
    };
    const TCase cases[] = {
        // A K of hearts: two tricks, the target.
        {"DefenceEqualsTheTarget", "2.AK32.65432.543", DOUBLE, "nyny"},
        // One trick and a half with a void and a doubleton: the own shape
        // promises no defence, and with no spades beyond those shown (none)
        // there is no sacrifice either.
        {"ShortOfTheTargetWithShape", ".A432.K765432.54", PASS, "nynn"},
    };
    for (const TCase& c : cases) {
        CConstrBench bench;
        bench.mCall("4S", FourSpadePreempt(), MC_OPENING_BID);
        bench.mCall("5C", Suit(CLUBS, 6));
        bench.mSetHand(SOUTH, c.m_hand);
        const TWalk walk = Walk(bench);
        EXPECT_EQ(walk.m_call, c.m_call) << c.m_label;
        EXPECT_EQ(walk.m_path, c.m_path) << c.m_label;
    }
}

// In the pass-out seat partner's values count in whole tricks: 8 points
// with no help in spades are worth none, not one less than none.
TEST(Constr1Sacrifice, PartnersValuesInThePassOutSeatRoundTowardZero)
{
    CConstrBench bench;
    bench.mCall("4S", FourSpadePreempt(), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("P");
    bench.mCall("5C", Suit(CLUBS, 7));
    bench.mCall("P");
    bench.mCall("P");
    bench.mSetHand(SOUTH, "2.AK32.K6543.543");
    const TWalk walk = Walk(bench);
    EXPECT_EQ(walk.m_call, DOUBLE);
    EXPECT_EQ(walk.m_path, "nyyy");
}

TEST(Constr1Sacrifice, AJudgedSlamStartsWithBlackwood)
{
    for (const TCall judged : {BID(6, HEARTS), BID(5, HEARTS)}) {
        CConstrBench bench;
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("4S", Suit(SPADES, 7));
        bench.mSetHand(SOUTH, "2.KQ32.AQ32.K432");
        CConstr1Flowchart chart(bench.mSituation(SOUTH));
        chart.mPrepare(bench.m_context);
        chart.mPrepareNodes(bench.m_context);
        chart.m_sacrificeCall = judged;
        EXPECT_EQ(chart.mOrvikOurSacrificeMakeBid(bench.m_context),
                  judged == BID(6, HEARTS) ? BID(4, NOTRUMP) : judged);
    }
}

// Partner's 1H and their 4S: three hearts and two small spades defend, and
// a sacrifice would be at the five level.
void ThreeHeartsUnderFourSpades(CConstrBench& bench)
{
    CMeaning opening = Suit(HEARTS, 5, 12, 21);
    opening.m_hcpRange = TRange(11, 21);
    bench.mCall("1H", opening, MC_OPENING_BID);
    bench.mCall("4S", Suit(SPADES, 7));
    bench.mSetHand(SOUTH, "32.J32.KQ32.K432");
}

TEST(Constr1Sacrifice, ADefendingHandOffersOnlyTheirContract)
{
    CConstrBench bench;
    ThreeHeartsUnderFourSpades(bench);
    test::CScriptedJudge judge;
    const TWalk walk = Walk(bench);
    ASSERT_FALSE(judge.m_questions.empty());
    const auto& candidates = judge.m_questions[0].m_candidates;
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].m_call, BID(4, SPADES));
    EXPECT_EQ(candidates[0].m_doubled, -1);
    EXPECT_EQ(candidates[1].m_call, BID(4, SPADES));
    EXPECT_EQ(candidates[1].m_doubled, 1);
    EXPECT_EQ(candidates[1].m_declarer, EAST);
    EXPECT_FALSE(judge.m_questions[0].m_failureDoubling);
    // No decision: the walk goes on, and does not judge the fit again.
    EXPECT_EQ(walk.m_path.substr(0, 5), "nnynn");
    EXPECT_EQ(judge.m_questions.size(), 1u);
}

TEST(Constr1Sacrifice, CheckJudgmentDeclinesAfterASacrificeJudgement)
{
    CConstrBench bench;
    ThreeHeartsUnderFourSpades(bench);
    test::CScriptedJudge judge;
    CConstr1Flowchart fresh(bench.mSituation(SOUTH));
    fresh.mPrepare(bench.m_context);
    fresh.mPrepareNodes(bench.m_context);
    ASSERT_EQ(fresh.m_fitSuit, HEARTS);
    // On its own the test judges the heart fit over their 4S ...
    EXPECT_FALSE(fresh.mCheckJudgmentTest(bench.m_context));
    EXPECT_EQ(judge.m_questions.size(), 1u);

    // ... but not once the sacrifice test has judged on this walk.
    CConstr1Flowchart chart(bench.mSituation(SOUTH));
    chart.mPrepare(bench.m_context);
    chart.mPrepareNodes(bench.m_context);
    EXPECT_FALSE(chart.mOrvikOurSacrificeTest(bench.m_context));
    EXPECT_FALSE(chart.mCheckJudgmentTest(bench.m_context));
    EXPECT_EQ(judge.m_questions.size(), 2u);
}

} // namespace
