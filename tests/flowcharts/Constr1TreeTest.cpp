// The constructive chart's tree: whole walks with their paths, and the
// nodes whose rules the walks cannot reach one by one, asked directly on
// words set by hand.

#include "bidding/ComputeChart.h"
#include "flowcharts/Constr1/Constr1.h"
#include "model/Call.h"
#include "tests/flowcharts/ConstrTable.h"
#include "tests/support/ScriptedJudge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::CConstrBench;
using test::Suit;

// What one walk gives back: the call it ended in, and the path with one letter for a node's
// answer, y where its test holds and n where it does not. Tests that compare both also catch a
// right call reached at the wrong node.
struct TWalk {
    TCall m_call = PASS;
    std::string m_path;
};

// South's walk of the tree on the bench's situation, words as they stand.
TWalk Walk(CBiddingSituation& situation, const CChartContext& context)
{
    // Runs the chart from its root without calling Prepare first. Words a test wants changed must
    // be in the situation before this point, since the chart is built, run and dropped here.
    TWalk walk;
    bool recordPath = true;
    CConstr1Flowchart chart(situation);
    walk.m_call = chart.mRun(context, recordPath, walk.m_path);
    return walk;
}

// The derived and node words prepared, as before a walk.
void Prepare(CConstr1Flowchart& chart, const CChartContext& context)
{
    // The order is the same in the tests that ask a single node: prepare, then question. A test
    // that needs a chart member such as m_fitSuit or m_rebidSuit at a value of its own writes it
    // after this, so that the value stands whatever the preparation works out.
    chart.mPrepare(context);
    chart.mPrepareNodes(context);
}

// Asks the first node alone. In all three cases the own 4NT asked for aces and partner's 5H
// answered, so only the code on the own 5C and partner's last call can change the verdict.
TEST(Constr1Tree, RootNodePassesWhereThePartnershipHasArrived)
{
    struct TCase {
        std::string m_label;
        int m_ownCode;      // the own 5C
        std::string m_last; // partner's last call
        int m_lastCode;
        // The verdict expected from mRootNodeTest; true is the y that ends a walk in Pass at its
        // first letter.
        bool m_passes;
    };
    const TCase cases[] = {
        {"PartnersSixHeartsStands", MC_NONE, "6H", MC_NONE, true},
        {"OverTheOwnControlAskEvenPartnersSlam", MC_CONTROL_ASK, "6H", MC_NONE, false},
        {"RightAfterPartnersBlackwood", MC_NONE, "5NT", MC_ACE_ASK, false},
    };
    for (const TCase& c : cases) {
        // A new bench for each case, so that neither the auction nor words written by hand carry
        // over to the next.
        CConstrBench bench;
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mCall("4NT", CMeaning(), MC_ACE_ASK);
        bench.mCall("P");
        bench.mCall("5H", CMeaning(), MC_ACE_ASK_ANSWER);
        bench.mCall("P");
        bench.mCall("5C", CMeaning(), c.m_ownCode);
        bench.mCall("P");
        bench.mCall(c.m_last, CMeaning(), c.m_lastCode);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "AK32.KQ32.AQ2.K2");
        CConstr1Flowchart chart(bench.mSituation(SOUTH));
        Prepare(chart, bench.m_context);
        EXPECT_EQ(chart.mRootNodeTest(bench.m_context), c.m_passes) << c.m_label;
    }
}

// Here the roles are turned round: partner asks with 4NT, South answers 5D, and partner places the
// contract in 6H. The path is the single letter y, so the root decides and no later node is asked.
TEST(Constr1Tree, RootNodePassesOnceBlackwoodHasBeenAnswered)
{
    CConstrBench bench;
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("3H", Suit(HEARTS, 4, 10, 12), MC_RAISE);
    bench.mCall("P");
    bench.mCall("4NT", CMeaning(), MC_ACE_ASK);
    bench.mCall("P");
    bench.mCall("5D", CMeaning(), MC_ACE_ASK_ANSWER);
    bench.mCall("P");
    bench.mCall("6H", Suit(HEARTS, 5));
    bench.mCall("P");
    bench.mSetHand(SOUTH, "K32.Q432.Q32.432");
    const TWalk walk = Walk(bench.mSituation(SOUTH), bench.m_context);
    EXPECT_EQ(walk.m_call, PASS);
    EXPECT_EQ(walk.m_path, "y");
}

// Partner's clubs and the own raise: an eight-card club fit, the
// opponents' 3S.
void ClubFitUnderThreeSpades(CConstrBench& bench, std::string_view partnersLast)
{
    bench.mCall("1C", Suit(CLUBS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("1S", Suit(SPADES, 5));
    bench.mCall("2C", Suit(CLUBS, 3, 6, 10), MC_RAISE);
    bench.mCall("3S", Suit(SPADES, 6));
    // "P" leaves the opponents' 3S undoubled, so South may still double it. "X" is partner's own
    // double, after which South has no legal double.
    bench.mCall(partnersLast);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "32.Q32.K432.Q432");
}

// With clubs as the fit over 3S the judge is offered their contract undoubled and doubled, then
// clubs at the five, six and seven level. 4C would be legal but is not among the candidates.
TEST(Constr1Tree, CheckJudgmentJudgesTheFitWithoutFourOfAMinor)
{
    CConstrBench bench;
    ClubFitUnderThreeSpades(bench, "P");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnerKeycardSuit() = CLUBS;
    // The judge is not passed to the chart, yet it records the chart's questions and supplies the
    // answers, so it has to exist before the walk begins.
    test::CScriptedJudge judge({BID(6, CLUBS)});
    const TWalk walk = Walk(situation, bench.m_context);
    ASSERT_EQ(judge.m_questions.size(), 1u);
    std::vector<TCall> candidates;
    for (const TCandidate& candidate : judge.m_questions[0].m_candidates)
        candidates.push_back(candidate.m_call);
    const TCall threeSpades = BID(3, SPADES);
    EXPECT_EQ(candidates, (std::vector<TCall>{threeSpades, threeSpades, BID(5, CLUBS), BID(6, CLUBS), BID(7, CLUBS)}));
    // The first two candidates carry the same call, 3S, and only m_doubled tells them apart: -1 in
    // the first, 1 in the second.
    EXPECT_EQ(judge.m_questions[0].m_candidates[0].m_doubled, -1);
    EXPECT_EQ(judge.m_questions[0].m_candidates[1].m_doubled, 1);
    // The declarer is the player of the side who first named the suit, not the last to bid it:
    // East bid 1S before West's 3S, and North opened 1C before South's raise.
    EXPECT_EQ(judge.m_questions[0].m_candidates[1].m_declarer, EAST);
    EXPECT_EQ(judge.m_questions[0].m_candidates[2].m_declarer, NORTH);
    // A judged slam starts with Blackwood.
    EXPECT_EQ(walk.m_call, BID(4, NOTRUMP));
    EXPECT_EQ(walk.m_path, "nnny");
}

// The counterpart of the judged slam: an answer of 5S is below the six level and is bid as it
// stands, where 6C became 4NT. Both walks end at the fourth node.
TEST(Constr1Tree, CheckJudgmentKeepsAJudgedFiveLevelBid)
{
    CConstrBench bench;
    bench.mCall("1S", Suit(SPADES, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("2H", Suit(HEARTS, 5));
    bench.mCall("2S", Suit(SPADES, 3, 6, 10), MC_RAISE);
    bench.mCall("4H", Suit(HEARTS, 6));
    bench.mCall("P");
    bench.mCall("P");
    bench.mSetHand(SOUTH, "Q432.32.K432.432");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnerKeycardSuit() = SPADES;
    // Too few high cards together to compete over their game by the
    // sacrifice rules.
    situation.mGetPartnershipHcp() = TRange(13, 25);
    test::CScriptedJudge judge({BID(5, SPADES)});
    const TWalk walk = Walk(situation, bench.m_context);
    EXPECT_EQ(walk.m_call, BID(5, SPADES));
    EXPECT_EQ(walk.m_path, "nnny");
}

// Partner has already doubled 3S. The judge has 5C ready, but the node answers without asking, so
// that script is never used.
TEST(Constr1Tree, CheckJudgmentPassesWithoutJudgingWhenDoubleIsNotLegal)
{
    CConstrBench bench;
    ClubFitUnderThreeSpades(bench, "X");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnerKeycardSuit() = CLUBS;
    test::CScriptedJudge judge({BID(5, CLUBS)});
    const TWalk walk = Walk(situation, bench.m_context);
    EXPECT_TRUE(judge.m_questions.empty());
    EXPECT_EQ(walk.m_call, PASS);
    // The y matters as much as the call: the fourth node itself takes the decision and passes,
    // which is not the same as a walk that ends in Pass because nothing fitted.
    EXPECT_EQ(walk.m_path, "nnny");
}

// Both runs have the same hand, auction, 26 points and playing tricks; only the bidding system
// differs. The node accepts under STANDARD_AMERICAN and declines under LA_MAJEURE, in both cases
// without a question to the judge.
TEST(Constr1Tree, MajorFit1WithoutAJudgementCountsThePoints)
{
    for (const char* system : {"STANDARD_AMERICAN", "LA_MAJEURE"}) {
        CConstrBench bench;
        bench.mSlots({{"BIDDING_SYSTEM", system}});
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "K32.Q432.Q32.K32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mGetPartnershipPoints() = TRange(26, 33);
        situation.mPlayingTricksX2() = 12;
        test::CScriptedJudge judge;
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        // Guards the premise. Without the heart fit a false from the node would say nothing about
        // the system.
        ASSERT_EQ(chart.m_fitSuit, HEARTS);
        // The name is a const char*, so it is wrapped in std::string; a bare == would compare
        // addresses instead of text.
        EXPECT_EQ(chart.mMajorFit1Test(bench.m_context), std::string(system) == "STANDARD_AMERICAN") << system;
        EXPECT_TRUE(judge.m_questions.empty());
    }
}

// One hand is short with a singleton spade, the other with a void in clubs. In both the expected
// splinter is one level above the value written for the short suit: 2S gives 3S, and 3C gives 4C.
TEST(Constr1Tree, SplinterBidsTheShortSuit)
{
    struct TCase {
        const char* m_hand;
        TSuit m_short;
        TCall m_cheapest;
        TCall m_call;
    };
    for (const TCase& c : {TCase{"2.KQ32.A5432.432", SPADES, BID(2, SPADES), BID(3, SPADES)},
                           TCase{"A432.KQ32.A5432.", CLUBS, BID(3, CLUBS), BID(4, CLUBS)}}) {
        CConstrBench bench;
        bench.mSlots({{"BIDDING_SYSTEM", "LA_MAJEURE"}});
        bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, c.m_hand);
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        // Over 1H and a pass the auction itself would allow 1S and 2C, so these values, a level
        // higher, replace the real cheapest bids.
        situation.mGetLowestLegalBids()[c.m_short] = c.m_cheapest;
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        EXPECT_EQ(chart.mSplinterBid(bench.m_context), c.m_call) << c.m_hand;
    }
}

// The hand stays the same and only the total is overwritten, so the two runs differ in nothing but
// 5 against 6 points. The bidding node is asked directly, without the tests that lead to it in a
// walk.
TEST(Constr1Tree, UnbidFiveCardSuitAtTheOneLevelNeedsSixPoints)
{
    for (int points : {5, 6}) {
        CConstrBench bench;
        bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "Q5432.K5432.32.2");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mTotalPoints() = points;
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        // Spades and hearts are both unbid and five cards long; at 6 points the higher suit is
        // bid.
        EXPECT_EQ(chart.mUnbidFiveCard2(bench.m_context), points == 5 ? PASS : BID(1, SPADES)) << points;
    }
}

// Clubs are partner's suit after the 1C opening, which leaves diamonds as the unbid minor, so the
// artificial force is 2D. The convention slot is filled before the auction is built.
TEST(Constr1Tree, NewMinorForcingAfterOneClubIsTwoDiamonds)
{
    CConstrBench bench;
    bench.mSlots({{"AFTER_1X_1M_1NT", "NEW_MINOR_FORCING_CONVENTION"}});
    test::OneNotrumpRebid(bench, "1C", "1S");
    bench.mSetHand(SOUTH, "AQ432.K2.32.K432");
    const TWalk walk = Walk(bench.mSituation(SOUTH), bench.m_context);
    EXPECT_EQ(walk.m_call, BID(2, DIAMONDS));
    // The five-card spades are shown; no unbid five-card suit, then new
    // minor forcing.
    EXPECT_EQ(walk.m_path, "nnnnnnnnnny");
}

TEST(Constr1Tree, MinorFitGoesToSlamFromThirtyTwoPoints)
{
    for (int points : {31, 32}) {
        CConstrBench bench;
        bench.mCall("1C", Suit(CLUBS, 5, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "K32.Q32.A32.K432");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        // The maximum stays at 37 in both runs, so it is the minimum that decides: 31 is refused
        // and 32 accepted.
        situation.mGetPartnershipPoints() = TRange(points, 37);
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        ASSERT_EQ(chart.m_fitSuit, CLUBS);
        EXPECT_EQ(chart.mMinorFitTest(bench.m_context), points == 32) << points;
    }
}

// Without a fit a long strong minor is enough for slam: seven or more
// clubs, but exactly seven diamonds.
TEST(Constr1Tree, MinorFitWithoutAFitWantsALongStrongMinor)
{
    struct TCase {
        TSuit m_suit;
        int m_length;
        bool m_slam;
    };
    for (const TCase& c : {TCase{CLUBS, 7, true}, TCase{CLUBS, 8, true}, TCase{DIAMONDS, 7, true},
                           TCase{DIAMONDS, 8, false}}) {
        CConstrBench bench;
        bench.mCall("1S", Suit(SPADES, 5, 15, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "2.AK2.A32.AKQ432");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mGetPartnershipPoints() = TRange(34, 40);
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        // 5 stands for no fit in this test. It is written after Prepare, so that it replaces
        // whatever fit was found for the hand.
        chart.m_fitSuit = 5;
        // Only these words change; the cards remain six clubs and three diamonds, so the lengths
        // no longer add up to thirteen. The chart was built before these lines, yet its answer
        // follows them: seven diamonds give slam and eight do not. It therefore reads the
        // situation itself, not a copy taken at construction.
        situation.mGetSuitLengths()[c.m_suit] = c.m_length;
        situation.mPlayingTricksX2BySuit()[c.m_suit] = 12;
        EXPECT_EQ(chart.mMinorFitTest(bench.m_context), c.m_slam) << c.m_suit << " " << c.m_length;
    }
}

// Two nodes are told apart. mCheckCrowhurstTest holds at 10 points as well as at 15, under ACOL
// with the CROWHURST slot, while mCrowhurstTest looks at the strength and holds only at 15.
TEST(Constr1Tree, CrowhurstNeedsElevenPointsAndAReason)
{
    for (int points : {10, 15}) {
        CConstrBench bench;
        bench.mSlots({{"BIDDING_SYSTEM", "ACOL"}, {"AFTER_1X_1M_1NT", "CROWHURST"}});
        test::OneNotrumpRebid(bench, "1C", "1S");
        bench.mSetHand(SOUTH, "KJ32.K32.Q32.J32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mHcp() = points;
        situation.mTotalPoints() = points;
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        EXPECT_TRUE(chart.mCheckCrowhurstTest(bench.m_context));
        EXPECT_EQ(chart.mCrowhurstTest(bench.m_context), points == 15) << points;
    }
}

TEST(Constr1Tree, RebidOfASevenCardSuitWithAWeakHandIsTheCheapest)
{
    CConstrBench bench;
    bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("1H", Suit(HEARTS, 4, 6, 37), MC_NEW_SUIT);
    bench.mCall("P");
    bench.mCall("1NT", test::Notrump(12, 14), MC_NOTRUMP);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "32.KQJ6543.32.32");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mHcp() = 7;
    // A partnership minimum of 30 would suggest bidding high, yet with 7 high-card points of his
    // own South is expected to take the cheapest heart bid over 1NT, which is 2H.
    situation.mGetPartnershipPoints() = TRange(30, 37);
    CConstr1Flowchart chart(situation);
    Prepare(chart, bench.m_context);
    chart.m_rebidSuit = HEARTS;
    EXPECT_EQ(chart.mRebid(bench.m_context), BID(2, HEARTS));
}

// The chooser on partner's 1NT opening (15-17), with the partnership's
// high-card points and partner's shown values set by hand.
struct TNotrumpCase {
    std::string m_label;
    int m_together;       // the partnership's high-card minimum
    int m_own;            // the own high-card points
    TRange m_partnerHcp;
    int m_partnerPoints;  // partner's shown total minimum
    std::string m_call;
    // How many times the chooser may turn to the judge; 0 means the points alone settle the call.
    int m_questions;
};

TEST(Constr1Tree, NotrumpChooserByThePartnershipsPoints)
{
    // In the first three rows the minimum together is the own points plus partner's 15: 25 gives
    // game, 23 an invitation, 22 a part score. The last two rows share 26 together and 5 own
    // points. Partner's 21 total less three is 18, and with 5 makes 23: the judge is asked and the
    // call is 2NT. His 19 high-card points with 5 make 24, and 3NT needs no question.
    const TNotrumpCase cases[] = {
        {"GameWithoutAQuestion", 25, 10, TRange(15, 17), 15, "3NT", 0},
        {"InvitationBelowTwentyFourTogether", 23, 8, TRange(15, 17), 15, "2NT", 0},
        {"PartScore", 22, 7, TRange(15, 17), 15, "1NT", 0},
        {"PartnersShapeCountsThreeLess", 26, 5, TRange(18, 19), 21, "2NT", 1},
        {"PartnersHighCardsCountInFull", 26, 5, TRange(19, 20), 21, "3NT", 0},
    };
    for (const TNotrumpCase& c : cases) {
        CConstrBench bench;
        // The bench's auction opens 1C; partner's strength is what the shown values written below
        // say, not what this bid showed.
        bench.mCall("1C", Suit(CLUBS, 3, 12, 21), MC_OPENING_BID);
        bench.mCall("P");
        bench.mSetHand(SOUTH, "K32.Q432.K32.Q32");
        CBiddingSituation& situation = bench.mSituation(SOUTH);
        situation.mGetPartnershipHcp() = TRange(c.m_together, 37);
        situation.mHcp() = c.m_own;
        situation.mGetPartnerShownHcp() = c.m_partnerHcp;
        situation.mGetPartnerShownPoints() = TRange(c.m_partnerPoints, 37);
        // A judge without a script reaches no decision, so the expected calls are what the chooser
        // falls back on by itself.
        test::CScriptedJudge judge;
        CConstr1Flowchart chart(situation);
        Prepare(chart, bench.m_context);
        EXPECT_EQ(chart.mChooseNotrumpCall(bench.m_context), test::CallFromText(c.m_call)) << c.m_label;
        EXPECT_EQ(static_cast<int>(judge.m_questions.size()), c.m_questions) << c.m_label;
    }
}

// South's 18 high-card points and partner's 15 make the 33 set here, and 6NT is put to the judge
// as the second of three candidates. The judge does not decide, and the chooser then settles for
// 3NT, with South void in the spades partner opened.
TEST(Constr1Tree, NotrumpChooserStopsInGameWithAVoidInPartnersSuit)
{
    CConstrBench bench;
    bench.mCall("1S", Suit(SPADES, 5, 15, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mSetHand(SOUTH, ".AK32.AQ32.KQ432");
    CBiddingSituation& situation = bench.mSituation(SOUTH);
    situation.mGetPartnershipHcp() = TRange(33, 37);
    situation.mGetPartnerShownHcp() = TRange(15, 19);
    test::CScriptedJudge judge;
    CConstr1Flowchart chart(situation);
    Prepare(chart, bench.m_context);
    EXPECT_EQ(chart.mChooseNotrumpCall(bench.m_context), BID(3, NOTRUMP));
    ASSERT_EQ(judge.m_questions.size(), 1u);
    ASSERT_EQ(judge.m_questions[0].m_candidates.size(), 3u);
    EXPECT_EQ(judge.m_questions[0].m_candidates[1].m_call, BID(6, NOTRUMP));
}

// Over partner's 1NT opening a flat 13 count is worth game or more: the
// test of "SuitsStopped" asks the chooser, and "BidNT" asks it again.
TEST(Constr1Tree, NotrumpOverPartnersNotrumpAsksTheChooserTwice)
{
    CConstrBench bench;
    bench.mCall("1NT", test::Notrump(15, 17), MC_OPENING_BID);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "KQ32.A32.K32.J32");
    // One answer for each question, used in the order asked: the first for the node's test, the
    // second for the bid.
    test::CScriptedJudge judge({BID(3, NOTRUMP), BID(3, NOTRUMP)});
    const TWalk walk = Walk(bench.mSituation(SOUTH), bench.m_context);
    EXPECT_EQ(walk.m_call, BID(3, NOTRUMP));
    EXPECT_EQ(walk.m_path, std::string(18, 'n') + "yy");
    ASSERT_EQ(judge.m_questions.size(), 2u);
    EXPECT_EQ(judge.m_questions[0].m_candidates.size(), 3u);
    EXPECT_EQ(judge.m_questions[1].m_candidates.size(), 3u);
}

// 6NT is the highest bid at the six level, so once partner has bid it there is no other six to
// consider. The node declines although an answer is waiting in the script.
TEST(Constr1Tree, ThinkAboutSixAboveSixNotrumpAsksNothing)
{
    CConstrBench bench;
    bench.mCall("1NT", test::Notrump(15, 17), MC_OPENING_BID);
    bench.mCall("P");
    bench.mCall("4NT", CMeaning(), MC_NOTRUMP);
    bench.mCall("P");
    bench.mCall("6NT", test::Notrump(17, 17), MC_NOTRUMP);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "AK2.KQ32.Q32.Q32");
    test::CScriptedJudge judge({BID(6, NOTRUMP)});
    CConstr1Flowchart chart(bench.mSituation(SOUTH));
    Prepare(chart, bench.m_context);
    EXPECT_FALSE(chart.mThinkAboutSixTest(bench.m_context));
    EXPECT_TRUE(judge.m_questions.empty());
}

// Six clubs and a weak hand want to play in clubs. With CHECKBACK_STAYMAN in the slot, 2C over the
// 1NT rebid is the artificial enquiry and cannot be a sign-off, so the leaf passes; with
// NO_CONVENTION it is free to bid 2C.
TEST(Constr1Tree, MinorSignOffLeavesTheCheckbackClubsAlone)
{
    for (const char* convention : {"CHECKBACK_STAYMAN", "NO_CONVENTION"}) {
        CConstrBench bench;
        bench.mSlots({{"AFTER_1X_1M_1NT", convention}});
        test::OneNotrumpRebid(bench, "1D", "1H");
        bench.mSetHand(SOUTH, "2.J432.32.Q75432");
        CConstr1Flowchart chart(bench.mSituation(SOUTH));
        Prepare(chart, bench.m_context);
        chart.m_fitSuit = CLUBS;
        EXPECT_EQ(chart.mMinorSignOff(bench.m_context),
                  std::string(convention) == "CHECKBACK_STAYMAN" ? PASS : BID(2, CLUBS))
            << convention;
    }
}

TEST(Constr1Tree, NothingToSayHandsOverToTheSecondHalf)
{
    CConstrBench bench;
    bench.mCall("1H", Suit(HEARTS, 5, 12, 21), MC_OPENING_BID);
    bench.mCall("P");
    bench.mSetHand(SOUTH, "Q32.32.5432.5432");
    std::string path;
    bool recordPath = true;
    // Asks the registered chart by name instead of going through Walk, so the hand-over to the
    // second chart is part of what is tested.
    const TCall call =
        CComputeChart::mFindChart("Constr1")->mCompute(bench.mSituation(SOUTH), bench.m_context, recordPath, path);
    EXPECT_EQ(call, PASS);
    // Constr1 finds the unbid suits stopped (four small cards stop a suit
    // once), but 1NT on two points over a non-forcing opening is no bid,
    // and nothing else fits down to "FlowchartPart2"; then Constr2 finds an
    // unbid four-card suit it cannot bid, and no other reason to bid, and
    // gives its preference: none, Pass.
    EXPECT_EQ(path, std::string(19, 'n') + "yn" + std::string(5, 'n') + "y" + std::string(7, 'n'));
}

TEST(Constr1Tree, NinetyNodesAndTwentyNineInTheSecondHalfAllReachable)
{
    const CTreeView& first = CConstr1Flowchart::kTree.mView();
    const CTreeView& second = CConstr2Flowchart::kTree.mView();
    // Exact counts of two separate trees: adding or removing a node in either means changing its
    // number here. The checks on unreachable nodes then catch one that was added but never linked
    // in.
    EXPECT_EQ(first.mSize(), 90);
    EXPECT_EQ(second.mSize(), 29);
    EXPECT_TRUE(first.mUnreachable().empty());
    EXPECT_TRUE(second.mUnreachable().empty());
    // A link holds its target as a chart name in text, the name under which Constr2 is also looked
    // up, so renaming the chart means changing the link with it.
    EXPECT_EQ(first.mNodes()[first.mFind("FlowchartPart2")].m_linkTarget, "Constr2");
    EXPECT_EQ(first.mNodes()[first.mFind("SlamFlowchart")].m_linkTarget, "Slam");
}

} // namespace
