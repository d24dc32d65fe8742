// Judging candidate calls on scripted play-outs: the scoring of each
// candidate, pruning and the choice of the call, and the cases in which no
// judgement is made.

#include "model/Call.h"
#include "tests/support/SimulationBench.h"
#include "tests/support/ThrowsText.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace {

using test::CSimulationBench;

// South judges, nobody vulnerable, at bidding level 1.
class SimulationJudge : public testing::Test {
protected:
    // Google Test builds a fresh fixture for each test, so a test that needs another level or
    // option sets it in its own body, before it asks for South's situation.
    SimulationJudge()
    {
        m_bench.mSetLevels(NORTH_SOUTH, 1, 0);
        m_bench.mShown(NORTH).m_hcpRange = TRange(12, 14);
    }

    // South holds 11 high-card points in a 4-3-3-3 hand. Each call asks the bench for the
    // situation again, so a test that wants to look at its state afterwards keeps the reference.
    CBiddingSituation& mSouth() { return m_bench.mSituation(SOUTH, "AK73.K84.T92.J32"); }

    // Plays out every contract call for the tricks the map gives it.
    static test::CScriptedPlayOut::TTricks Tricks(std::map<TCall, int> tricks)
    {
        // The map is captured by value because the function outlives the parameter. A call without
        // an entry makes at() throw, so no contract is played out unnoticed; doubling plays no
        // part in the tricks.
        return [tricks](const test::TPlayOut& p) -> std::optional<int> { return tricks.at(p.m_call); };
    }

    TCall mJudge(std::vector<TCandidate> candidates, bool slam = false, TCall defaultCall = NO_CALL)
    {
        // The lists are parallel: entry i of each describes candidate i, and the same index finds
        // its score and flags in Tables() afterwards.
        const TCandidateLists lists(candidates);
        return mSouth().mJudgeCandidates({}, lists.m_calls, lists.m_declarers, lists.m_doubled, lists.m_redoubled,
                                         defaultCall, slam);
    }

    // These tables are shared static state rather than part of the fixture. Read them after the
    // judgement in question and before the next one overwrites them.
    static const TJudgeTables& Tables() { return CSimulation::mTables().m_judge; }

    CSimulationBench m_bench;
};

TEST_F(SimulationJudge, DoublesTheOpponentsWhenTheirDoubledContractScoresBetterForUs)
{
    const TCall fourSpades = BID(4, SPADES);
    // Both candidates are the same contract by East. The first leaves it undoubled and is answered
    // by PASS, the second is answered by DOUBLE.
    const std::vector<TCandidate> candidates = {{fourSpades, EAST, -1, 0}, {fourSpades, EAST, 1, 0}};
    {
        test::CScriptedPlayOut playOut(Tricks({{fourSpades, 8}}));
        EXPECT_EQ(mJudge(candidates), DOUBLE);
        // Always two down: the undoubled contract is dropped at layout 20.
        EXPECT_EQ(playOut.m_playOuts.size(), 40u);
        // Two down not vulnerable is worth 100 undoubled and 300 doubled on each layout, so the
        // first candidate falls behind without any spread. One candidate is then left and the
        // judgement ends: 20 layouts of two play-outs make the 40.
        EXPECT_TRUE(Tables().m_pruned[0]);
        EXPECT_EQ(Tables().m_score[1], 300);
        // Within a layout the candidates are played in list order, so play-out 1 is the doubled
        // contract on the first layout.
        EXPECT_EQ(playOut.m_playOuts[1].m_doubling, 1);
        EXPECT_TRUE(playOut.m_playOuts[0].m_computerLeads);
    }
    {
        // Made: the double would only be redoubled.
        test::CScriptedPlayOut playOut(Tricks({{fourSpades, 10}}));
        EXPECT_EQ(mJudge(candidates), PASS);
        EXPECT_TRUE(Tables().m_redoubled[1]);
        // Scores are seen from South's side: 120 for the tricks and 300 for the game go to East.
        // That loss is still better than the redoubled game, hence the pass.
        EXPECT_EQ(Tables().m_score[0], -420);
    }
}

TEST_F(SimulationJudge, ScoresOurFailuresAsTheOpponentsWouldDoubleThem)
{
    // The tricks and the slam flag go into the judgement; the last three fields are what the
    // tables must hold for candidate 0.
    struct TCase {
        TCandidate candidate;
        int tricks;
        bool slam;
        bool doubled;
        bool redoubled;
        int score;
    };
    const TCall sixNotrump = BID(6, NOTRUMP);
    const TCall threeNotrump = BID(3, NOTRUMP);
    // Not vulnerable, one down costs 50 undoubled and 200 redoubled, and two down costs 300
    // doubled. East's two down undoubled brings us 100.
    for (const TCase& c : {
             // A slam one down: redoubled with the slam flag, else undoubled.
             TCase{{sixNotrump, NORTH, 0, 0}, 11, true, true, true, -200},
             TCase{{sixNotrump, NORTH, 0, 0}, 11, false, false, false, -50},
             // Two down: doubled, whatever the flag says short of doubled.
             TCase{{threeNotrump, NORTH, 0, 0}, 7, false, true, false, -300},
             TCase{{threeNotrump, SOUTH, -1, 0}, 7, false, true, false, -300},
             TCase{{threeNotrump, NORTH, 0, 0}, 8, false, false, false, -50},
             // The opponents' contract is theirs to double.
             TCase{{threeNotrump, EAST, 0, 0}, 7, false, false, false, 100},
         }) {
        // Against a part score that always scores 90.
        test::CScriptedPlayOut playOut([&](const test::TPlayOut& p) { return p.m_call == c.candidate.m_call ? c.tricks : 7; });
        // Seven tricks in 1NT give 40 and the part-score bonus of 50. That score must stay at 90
        // in each case, whatever doubling or slam flag applies to the candidate beside it.
        mJudge({c.candidate, {BID(1, NOTRUMP), SOUTH, 0, 0}}, c.slam);
        SCOPED_TRACE(testing::Message() << c.candidate.m_call << " by " << c.candidate.m_declarer << ", " << c.tricks);
        EXPECT_EQ(Tables().m_doubled[0], c.doubled);
        EXPECT_EQ(Tables().m_redoubled[0], c.redoubled);
        EXPECT_EQ(Tables().m_score[0], c.score);
        EXPECT_EQ(Tables().m_score[1], 90);
    }
}

TEST_F(SimulationJudge, AContractThatNoBidReachesScoresMinusTenThousandUnplayed)
{
    // Bids end at the seven level, so this call can only be a marker. It has no entry in the
    // scripted tricks either, and playing it out would throw.
    const TCall mark = BID(8, SPADES);
    test::CScriptedPlayOut playOut(Tricks({{BID(4, SPADES), 10}}));
    EXPECT_EQ(mJudge({{mark, SOUTH, 0, 0}, {BID(4, SPADES), SOUTH, 0, 0}}), BID(4, SPADES));
    EXPECT_EQ(Tables().m_score[0], -10000);
    for (const test::TPlayOut& p : playOut.m_playOuts)
        EXPECT_NE(p.m_call, mark);
    // One play-out for each of 20 layouts: the marker takes part in the scoring but costs no play,
    // and once it is dropped 4S is the sole candidate left.
    EXPECT_EQ(playOut.m_playOuts.size(), 20u);
}

TEST_F(SimulationJudge, CandidatesThatAlwaysScoreAlikeArePlayed200TimesAndTheLastWins)
{
    // Nine tricks put each of these four-level contracts one down for the same 50, so pruning
    // finds no difference to act on. The judgement runs to its limit, 200 layouts of three
    // play-outs.
    const std::vector<TCandidate> candidates = {
        {BID(4, CLUBS), EAST, 0, 0}, {BID(4, HEARTS), EAST, 0, 0}, {BID(4, SPADES), EAST, 0, 0}};
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
    EXPECT_EQ(mJudge(candidates), BID(4, SPADES));
    EXPECT_EQ(playOut.m_playOuts.size(), 600u);
    // Every layout fits: whole deals with South's own hand.
    for (std::size_t i = 0; i < playOut.m_playOuts.size(); i += 3) {
        // Three play-outs in a row share one layout, so the step of three looks at each layout
        // once.
        CDeal deal;
        for (TPlayer p = NORTH; p <= WEST; ++p)
            deal.mSetHand(p, playOut.m_playOuts[i].m_deal[p]);
        ASSERT_TRUE(deal.mIsValid());
        EXPECT_EQ(deal.mHand(SOUTH), test::HandFromText("AK73.K84.T92.J32"));
    }
}

TEST_F(SimulationJudge, MakesNoJudgementAtLevelZeroOrWhenAPlayOutFails)
{
    const std::vector<TCandidate> candidates = {{BID(4, SPADES), NORTH, 0, 0}, {BID(3, NOTRUMP), SOUTH, 0, 0}};
    {
        m_bench.mSetLevels(NORTH_SOUTH, 0, 0);
        test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 10; });
        CBiddingSituation& south = mSouth();
        // Setting up a simulation would replace this seed and a draw would advance it, so finding
        // 77 again proves that neither happened.
        south.mGetSimulation().m_seed = 77;
        const TCandidateLists lists(candidates);
        // The default is not among the candidates, so getting it back cannot be the result of
        // scoring. The lists are passed directly here because mJudge() would ask the bench for a
        // situation of its own.
        EXPECT_EQ(south.mJudgeCandidates({}, lists.m_calls, lists.m_declarers, lists.m_doubled, lists.m_redoubled,
                                         BID(2, SPADES), false),
                  BID(2, SPADES));
        // Nothing set up, nothing dealt.
        EXPECT_EQ(south.mGetSimulation().m_seed, 77u);
        EXPECT_TRUE(playOut.m_playOuts.empty());
    }
    {
        // The block above left the level at 0, which would end the judgement before any play-out.
        m_bench.mSetLevels(NORTH_SOUTH, 1, 0);
        test::CScriptedPlayOut playOut([](const test::TPlayOut& p) -> std::optional<int> {
            if (p.m_call == BID(3, NOTRUMP))
                return std::nullopt;
            return 10;
        });
        EXPECT_EQ(mJudge(candidates), NO_CALL);
        // 4S is played out on the first layout, then 3NT fails; the judgement stops there instead
        // of scoring what it has.
        EXPECT_EQ(playOut.m_playOuts.size(), 2u);
    }
}

TEST_F(SimulationJudge, WithoutAHookTheComputerPlaysTheLayoutOutOnAPrivateTable)
{
    CBiddingSituation& south = mSouth();
    TSimulationState& sim = south.mGetSimulation();
    // Dealing draws on the patterns and ranges of the set-up, so this has to come before the first
    // layout.
    CSimulationBench::mReadyToDeal(south, false);
    EXPECT_TRUE(sim.m_firstPlayOut);
    for (int layout = 0; layout < 3; ++layout) {
        ASSERT_TRUE(south.mDealConsistentHands());
        const std::optional<int> led = south.mPlayOutCandidate(BID(3, NOTRUMP), SOUTH, false, false);
        ASSERT_TRUE(led.has_value());
        EXPECT_GE(*led, 0);
        EXPECT_LE(*led, 13);
        EXPECT_FALSE(sim.m_firstPlayOut);
        // West's lead given: the jack of his longest suit, or his lowest card.
        const CHand& west = CSimulation::mTables().m_sampleDeal[WEST];
        // The strict comparison keeps the lower suit when lengths are equal.
        TSuit suit = CLUBS;
        for (TSuit s = DIAMONDS; s <= SPADES; ++s)
            if (west.m_lengths[s] > west.m_lengths[suit])
                suit = s;
        // Cards are bits with the two lowest, so x & -x leaves the lowest card: 1010 gives 0010.
        // The longest of four suits has at least four of the 13 cards, so the holding is not
        // empty.
        const TCard lead{suit, west.m_holdings[suit] & -west.m_holdings[suit]};
        const std::optional<int> given = south.mPlayOut(false, BID(3, NOTRUMP), SOUTH, true, false, lead);
        ASSERT_TRUE(given.has_value());
        EXPECT_GE(*given, 0);
        EXPECT_LE(*given, 13);
    }
    // A judgement on those play-outs chooses one of its candidates.
    const TCall judged = mJudge({{BID(3, NOTRUMP), SOUTH, 0, 0}, {BID(1, NOTRUMP), SOUTH, 0, 0}});
    // Real play decides the winner, so either candidate will do; NO_CALL would mean that the
    // judgement failed.
    EXPECT_TRUE(judged == BID(3, NOTRUMP) || judged == BID(1, NOTRUMP)) << judged;
}

TEST_F(SimulationJudge, ListsOfDifferentLengthsAreAProgrammingError)
{
    // Level 0 otherwise returns the default at once, so the throw there shows that the lengths are
    // checked first.
    for (const int level : {0, 1}) {
        m_bench.mSetLevels(NORTH_SOUTH, level, 0);
        CBiddingSituation& south = mSouth();
        EXPECT_THROW_TEXT(south.mJudgeCall({}, {BID(4, SPADES), BID(3, NOTRUMP)}, {NORTH, SOUTH}, {0, 0}, {0},
                                           NO_CALL, false),
                          std::out_of_range, "CBiddingSituation::mJudgeCall()");
    }
}

TEST_F(SimulationJudge, TheBudgetEndsTheJudgementEvenUnderTheTimelessOption)
{
    m_bench.mProfile(NORTH_SOUTH).m_engineOption = 1000;
    // Every reading of the clock moves it on 100 ms: the 3000 ms of level 1
    // are passed at the reading after layout 31.
    test::CFakeClock stepping(0, 100);
    // The scope is declared after the clock it installs and so ends before it.
    test::CSimulationClockScope clock(stepping);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
    EXPECT_EQ(mJudge({{BID(4, HEARTS), EAST, 0, 0}, {BID(4, SPADES), EAST, 0, 0}}), BID(4, SPADES));
    // After layout 30 exactly 3000 ms have gone, which is not yet past the budget; after layout 31
    // it is 3100. Both candidates score 50 each time, so pruning cannot end the judgement earlier.
    EXPECT_EQ(playOut.m_playOuts.size(), 2u * 31);
}

TEST_F(SimulationJudge, TheFixedCountEntryTakesTheCandidatesInOrderWithoutTheSlamFlag)
{
    test::CScriptedPlayOut playOut(Tricks({{BID(6, NOTRUMP), 11}, {BID(3, NOTRUMP), 11}}));
    // 3NT making beats 6NT one down, which is scored undoubled.
    EXPECT_EQ(mSouth().mJudgeCalls({}, {{BID(6, NOTRUMP), NORTH, 0, 0}, {BID(3, NOTRUMP), NORTH, 0, 0}}, NO_CALL),
              BID(3, NOTRUMP));
    EXPECT_FALSE(Tables().m_redoubled[0]);
    // With the slam flag the same one down would be redoubled and cost 200.
    EXPECT_EQ(Tables().m_score[0], -50);
    EXPECT_EQ(playOut.m_playOuts[0].m_call, BID(6, NOTRUMP));
    EXPECT_EQ(playOut.m_playOuts[1].m_call, BID(3, NOTRUMP));
}

} // namespace
