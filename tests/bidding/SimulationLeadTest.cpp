// The opening lead refined by simulation, with a real computer player's
// solver on fake clocks: when it gives the rule card back, how many layouts
// it tries, pruning, the rows of the declaring side's strength, the fall
// back on play-outs when a solve runs out of time, and the timeless option.

#include "model/Call.h"
#include "play/ComputerPlayer.h"
#include "tests/support/SimulationBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test::CSimulationBench;

const TCall kThreeNotrump = BID(3, NOTRUMP);
// Handed in as the rule lead: a card the leader does not even hold, so
// that a simulation that keeps it is seen to.
const TCard kRuleCard{CLUBS, ACE};

// West leads against South's 3NT at opening-lead level 1, nobody
// vulnerable. From a suit headed by the ace and king his side leads the
// small card of its length signal alone.
class SimulationLead : public testing::Test {
protected:
    SimulationLead()
    {
        m_bench.mSetLevels(EAST_WEST, 0, 1);
        m_bench.mProfile(EAST_WEST).m_leadsVsNotrump[8] = 2;
    }

    CBiddingSituation& mWest(std::string_view hand) { return m_bench.mSituation(WEST, hand); }
    TCard mLead(CBiddingSituation& west, CComputerPlayer& player)
    {
        return west.mSimulateOpeningLead(kRuleCard, SOUTH, kThreeNotrump, 0, player);
    }

    static TLeadTables& Lead() { return CSimulation::mTables().m_lead; }

    CSimulationBench m_bench;
    test::CFakeClock m_solverClock;
    CComputerPlayer m_player{m_solverClock};
};

// Thirteen spades: one candidate (the ten), and every solve is quick.
constexpr std::string_view kAllSpades = "AKQJT98765432.-.-.-";
// Both suits run from the top: either lead takes all thirteen tricks.
constexpr std::string_view kTwoSolidSuits = "AKQJT98.AKQJT9.-.-";

TEST_F(SimulationLead, AtLevelZeroTheRuleCardStands)
{
    m_bench.mSetLevels(EAST_WEST, 0, 0);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
    CBiddingSituation& west = mWest(kAllSpades);
    EXPECT_EQ(mLead(west, m_player), kRuleCard);
    EXPECT_EQ(m_player.m_LastSolveTrump, 5);
    EXPECT_TRUE(playOut.m_playOuts.empty());
}

TEST_F(SimulationLead, ASingleCandidateIsTriedOn201Layouts)
{
    CBiddingSituation& west = mWest(kAllSpades);
    const TCard lead = mLead(west, m_player);
    ASSERT_EQ(Lead().m_candidateCount, 1);
    EXPECT_EQ(lead, (TCard{SPADES, TEN}));
    EXPECT_EQ(Lead().m_layouts, 201);
    EXPECT_EQ(Lead().m_tricks[0], 0);
    EXPECT_EQ(Lead().m_score[0], 450);
    EXPECT_EQ(m_player.m_LastSolveTrump, NOTRUMP);
}

TEST_F(SimulationLead, OfTwoCandidatesThatNeverDifferTheLaterIsDroppedAtLayout20)
{
    CBiddingSituation& west = mWest(kTwoSolidSuits);
    const TCard lead = mLead(west, m_player);
    ASSERT_EQ(Lead().m_candidateCount, 2);
    EXPECT_EQ(Lead().m_candidates[0], (TCard{HEARTS, TEN}));
    EXPECT_EQ(Lead().m_candidates[1], (TCard{SPADES, TEN}));
    EXPECT_EQ(Lead().m_layouts, 20);
    EXPECT_FALSE(Lead().m_pruned[0]);
    EXPECT_TRUE(Lead().m_pruned[1]);
    EXPECT_EQ(lead, Lead().m_candidates[0]);
}

// Reads, at every reading of the simulation clock, the row the next layout
// is to be dealt against and the high-card points the declaring side holds
// on the current layout.
class CRowWatch final : public CClock {
public:
    std::int64_t mNowMs() const override
    {
        const TSimulationTables& t = CSimulation::mTables();
        if (m_west != nullptr && t.m_lead.m_layouts > 0) {
            int hcp = 0;
            for (TPlayer declarerSide : {NORTH, SOUTH})
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    for (const auto& [card, value] : {std::pair{ACE, 4}, {KING, 3}, {QUEEN, 2}, {JACK, 1}})
                        hcp += (t.m_sampleDeal[declarerSide].m_holdings[s] & card) != 0 ? value : 0;
            m_seen.resize(t.m_lead.m_layouts + 1);
            m_seen[t.m_lead.m_layouts] = {m_west->mGetSimulation().m_declarerSideRow, hcp};
        }
        return 0;
    }

    CBiddingSituation* m_west = nullptr;
    // By layout: the row set after it, and the declaring side's points on it.
    mutable std::vector<std::pair<int, int>> m_seen;
};

TEST_F(SimulationLead, EveryTwentyLayoutsFourteenMeetTheStrictestRowFiveTheMiddleOneTheLoosest)
{
    CRowWatch watch;
    test::CSimulationClockScope clock(watch);
    CBiddingSituation& west = mWest(kAllSpades);
    watch.m_west = &west;
    mLead(west, m_player);
    ASSERT_EQ(watch.m_seen.size(), 202u);

    // Row 2 serves the first layout; the row set after layout k serves
    // layout k + 1.
    const std::array<int, 3> least = CSimulation::mTables().m_declarerSideHcpMinimum;
    EXPECT_EQ(least, (std::array<int, 3>{23, 21, 20}));
    std::array<int, 3> rowsUsed{};
    int row = 2;
    for (int layout = 1; layout <= 200; ++layout) {
        EXPECT_GE(watch.m_seen[layout].second, least[row]) << "layout " << layout;
        ++rowsUsed[row];
        row = watch.m_seen[layout].first;
        EXPECT_EQ(row, CSimulation::mDeclarerSideRowAfter(layout));
    }
    EXPECT_EQ(rowsUsed, (std::array<int, 3>{140, 50, 10}));
    for (int layout : {1, 5, 20, 21, 25, 26, 39, 40})
        EXPECT_EQ(CSimulation::mDeclarerSideRowAfter(layout), layout % 20 == 0 ? 2 : layout % 20 <= 5 ? 1 : 0)
            << layout;
}

// The solver's clock: it races through time while the second candidate is
// solved on layout 3, so that solve runs out of time.
class CSolverClock final : public CClock {
public:
    std::int64_t mNowMs() const override
    {
        const TLeadTables& lead = CSimulation::mTables().m_lead;
        m_layoutsRead.push_back(lead.m_layouts);
        if (lead.m_layouts == 3 && lead.m_trickRecord[0] == lead.m_candidates[1])
            return ++m_racing * 1000000;
        return 0;
    }

    mutable std::int64_t m_racing = 0;
    mutable std::vector<int> m_layoutsRead;
};

TEST_F(SimulationLead, ASolveOutOfTimePlaysTheLayoutOutForEveryCandidateAndAllLaterOnes)
{
    CSolverClock solverClock;
    CComputerPlayer player(solverClock);
    m_bench.mShown(SOUTH).m_hcpRange = TRange(15, 17);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_bench.mShown(SOUTH).m_lengthRanges[s] = TRange(2, 5);
    m_bench.mShown(NORTH).m_hcpRange = TRange(9, 15);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
    CBiddingSituation& west = mWest("QJ973.K84.T92.A3");
    mLead(west, player);
    ASSERT_GE(Lead().m_candidateCount, 2);
    ASSERT_GT(solverClock.m_racing, 0) << "the solve never read the clock";
    EXPECT_FALSE(west.mGetSimulation().m_doubleDummyScoring);

    // On layout 3 the second candidate is played out, then the first again.
    ASSERT_GE(playOut.m_playOuts.size(), 2u);
    EXPECT_EQ(playOut.m_playOuts[0].m_lead, Lead().m_candidates[1]);
    EXPECT_EQ(playOut.m_playOuts[1].m_lead, Lead().m_candidates[0]);
    for (const test::TPlayOut& p : playOut.m_playOuts) {
        EXPECT_FALSE(p.m_computerLeads);
        EXPECT_EQ(p.m_call, kThreeNotrump);
        EXPECT_EQ(p.m_declarer, SOUTH);
    }
    // Nothing is solved after layout 3: every later layout is played out
    // for each candidate still in.
    for (int layouts : solverClock.m_layoutsRead)
        EXPECT_LE(layouts, 3);
    EXPECT_GE(playOut.m_playOuts.size(), 2u + 17u * 1u);
}

TEST_F(SimulationLead, AFailedPlayOutGivesTheRuleCardBack)
{
    CSolverClock solverClock;
    CComputerPlayer player(solverClock);
    m_bench.mShown(SOUTH).m_hcpRange = TRange(15, 17);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_bench.mShown(SOUTH).m_lengthRanges[s] = TRange(2, 5);
    m_bench.mShown(NORTH).m_hcpRange = TRange(9, 15);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return std::nullopt; });
    CBiddingSituation& west = mWest("QJ973.K84.T92.A3");
    EXPECT_EQ(mLead(west, player), kRuleCard);
    // The solve on layout 3 read the clock at its start and again at its
    // first clock test, where it ran out of time.
    EXPECT_GE(solverClock.m_racing, 2) << "the solve ended before its first clock test";
    EXPECT_EQ(playOut.m_playOuts.size(), 1u);
}

TEST_F(SimulationLead, UnderTheTimelessOptionTheRuleCardComesBackAfter30Layouts)
{
    // Every reading of the simulation clock is far past the budget.
    test::CFakeClock late(0, 1000000);
    test::CSimulationClockScope clock(late);
    {
        CBiddingSituation& west = mWest(kAllSpades);
        EXPECT_EQ(mLead(west, m_player), Lead().m_candidates[0]);
        EXPECT_EQ(Lead().m_layouts, 1);
        EXPECT_LT(Lead().m_solveLimit, 0);
    }
    m_bench.mProfile(EAST_WEST).m_engineOption = 1000;
    CBiddingSituation& west = mWest(kAllSpades);
    EXPECT_EQ(mLead(west, m_player), kRuleCard);
    EXPECT_EQ(Lead().m_layouts, 30);
    EXPECT_EQ(Lead().m_solveLimit, 120000);
}

TEST_F(SimulationLead, LayoutsSolvedOnSeveralThreadsGiveTheSumsOfOne)
{
    // Under the timeless option nothing depends on the clock: thirty
    // layouts, pruned once at the twentieth, then the rule card back with
    // the candidates' sums over them.
    m_bench.mProfile(EAST_WEST).m_engineOption = 1000;
    m_bench.mShown(SOUTH).m_hcpRange = TRange(15, 17);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        m_bench.mShown(SOUTH).m_lengthRanges[s] = TRange(2, 5);
    m_bench.mShown(NORTH).m_hcpRange = TRange(9, 15);
    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 9; });
    std::vector<TLeadTables> after;
    for (const int threads : {1, 4}) {
        CComputerPlayer player;
        player.mSetLayoutThreads(threads);
        CBiddingSituation& west = mWest("QJ973.K84.T92.A3");
        EXPECT_EQ(mLead(west, player), kRuleCard) << threads;
        after.push_back(Lead());
    }
    EXPECT_TRUE(playOut.m_playOuts.empty());
    ASSERT_GE(after[0].m_candidateCount, 3);
    EXPECT_EQ(after[0].m_layouts, 30);
    EXPECT_EQ(after[1].m_layouts, 30);
    EXPECT_EQ(after[1].m_candidates, after[0].m_candidates);
    EXPECT_EQ(after[1].m_pruned, after[0].m_pruned);
    EXPECT_EQ(after[1].m_sum, after[0].m_sum);
    EXPECT_EQ(after[1].m_sumOfSquares, after[0].m_sumOfSquares);
    EXPECT_EQ(after[1].m_neverWorse, after[0].m_neverWorse);
}

TEST(SimulationLeadLimits, TheFirstTenLayoutsShareWhatIsLeftOfTheBudget)
{
    struct TCase {
        std::int64_t budget, elapsed;
        int layouts, candidates;
        std::int64_t limit;
    };
    for (const TCase& c : {
             TCase{3000, 0, 1, 2, 150},     // 3000 / (10 x 2)
             TCase{3000, 600, 3, 4, 75},    // 2400 / (8 x 4)
             TCase{3000, 100, 10, 1, 2300},  // 2900, but four fifths less the time used
             TCase{3000, 1000, 11, 3, 1400},
             TCase{3000, 3500, 12, 3, -1100},
         })
        EXPECT_EQ(CSimulation::mLeadSolveLimit(c.budget, c.elapsed, c.layouts, c.candidates), c.limit)
            << c.layouts << " " << c.elapsed;
}

} // namespace
