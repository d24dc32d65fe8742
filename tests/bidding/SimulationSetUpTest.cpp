// The simulation generator and the set-up of a simulation: the fixed seed,
// the honour patterns, the tightened ranges and the declarer-side minimums
// of a lead.

#include "model/Call.h"
#include "tests/support/SimulationBench.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using test::CSimulationBench;

TEST(SimulationSetUp, TheGeneratorStartsFromItsSeedAndDiscardsTheFirstDraw)
{
    CSimulationBench bench;
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK732.KQ4.T9.J32");
    // Planting the seed by hand shows the first number of the sequence, which the set-up below
    // uses up.
    south.mGetSimulation().m_seed = 12281971;
    EXPECT_EQ(south.mSimulationRandom(), 62976);

    south.mSetUpSimulation(true);
    // The first number seen after a set-up is 57673 and not 62976, since the first draw has
    // already been thrown away.
    EXPECT_EQ(south.mSimulationRandom(), 57673);
    EXPECT_EQ(south.mSimulationRandom(), 60338);
    EXPECT_EQ(south.mSimulationRandom(), 39467);
}

TEST(SimulationSetUp, OneSituationAlwaysDealsTheSameLayouts)
{
    CSimulationBench bench;
    bench.mShown(NORTH).m_hcpRange = TRange(15, 17);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK732.KQ4.T9.J32");
    auto deal = [&] {
        // Making ready again inside the lambda puts the generator back to its start. Without it
        // the second run would carry on the sequence and deal other layouts.
        CSimulationBench::mReadyToDeal(south, false);
        std::vector<CDeal> layouts;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(south.mDealConsistentHands());
            // The sample deal is one shared table that the next deal overwrites, so each layout is
            // stored as a copy.
            layouts.push_back(CSimulationBench::mSampleDeal());
        }
        return layouts;
    };
    const std::vector<CDeal> first = deal();
    const std::vector<CDeal> second = deal();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(first[i].mIsValid());
        EXPECT_EQ(first[i], second[i]) << "layout " << i;
    }
    // Guards against a generator that stands still, which would pass the comparison above.
    EXPECT_NE(first[0], first[1]);
}

TEST(SimulationSetUp, WithNothingShownEverySplitOfTheHonoursButTheImpossibleIsAdmitted)
{
    CSimulationBench bench;
    // South holds no ace, king, queen or jack, so all sixteen honours are unseen.
    CBiddingSituation& south = bench.mSituation(SOUTH, "T98765432.T98.T.-");
    south.mSetUpSimulation(true);
    const TSimulationState& sim = south.mGetSimulation();
    // Of 15^4 splits only those giving a hand more than 37 points or more
    // than 13 honours are left out.
    EXPECT_EQ(sim.m_numberOfPatterns, 50490);
    EXPECT_EQ(sim.m_unseenHonours, (std::array<int, 4>{4, 4, 4, 4}));
    const TSimulationTables& t = CSimulation::mTables();
    // The weights are running sums, so the last one has to reach the total for a draw below the
    // total to find a pattern.
    EXPECT_DOUBLE_EQ(t.m_honourPatterns[sim.m_numberOfPatterns - 1].m_cumulativeWeight, sim.m_totalWeight);
    // The unseen cards: clubs first, the two first within a suit.
    EXPECT_EQ(t.m_unseenCards[0], (TCard{CLUBS, 1}));
    EXPECT_EQ(t.m_unseenCards[12], (TCard{CLUBS, ACE}));
    // Each suit runs from its own bound up to the next. South's 0 clubs, 1 diamond, 3 hearts and 9
    // spades leave 13, 12, 10 and 4 cards, hence 13, 25, 35 and 39.
    EXPECT_EQ(t.m_suitBounds, (std::array<int, 5>{0, 13, 25, 35, 39}));
    // The ace comes last in its suit, so each index is one below the bound that ends the suit.
    EXPECT_EQ(t.m_honourLists[0], (std::array<int, 4>{12, 24, 34, 38}));
    // Nothing shown: the lengths come only from what South holds.
    EXPECT_EQ(t.m_lengthRanges[1][SPADES], TRange(0, 4));
    EXPECT_EQ(t.m_lengthRanges[1][CLUBS], TRange(0, 13));
}

TEST(SimulationSetUp, AMeaningThatLeavesASuitNoRoomLeavesNoPatternAndTheJudgeItsDefault)
{
    CSimulationBench bench;
    bench.mSetLevels(NORTH_SOUTH, 1, 0);
    // South has five spades, so eight are unseen and North cannot have nine.
    bench.mShown(NORTH).m_lengthRanges[SPADES] = TRange(9, 13);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK732.KQ4.T9.J32");
    south.mSetUpSimulation(true);
    EXPECT_EQ(south.mGetSimulation().m_numberOfPatterns, 0);

    test::CScriptedPlayOut playOut([](const test::TPlayOut&) { return 10; });
    // The level allows a judgement here, so it is the lack of patterns that brings the default
    // back before anything is played.
    EXPECT_EQ(south.mJudgeCalls({}, {{BID(4, SPADES), NORTH, 0, 0}, {BID(3, NOTRUMP), SOUTH, 0, 0}}, NO_CALL),
              NO_CALL);
    EXPECT_TRUE(playOut.m_playOuts.empty());
}

TEST(SimulationSetUp, KeycardsShownMayBeTheTrumpKingOnlyWhenTheSideHasAKeycardSuit)
{
    for (const bool keycardSuit : {true, false}) {
        CSimulationBench bench;
        bench.mShown(NORTH).m_keycardCount = TRange(1, 1);
        if (keycardSuit)
            bench.mShown(NORTH).m_keycardSuit = SPADES;
        CBiddingSituation& south = bench.mSituation(SOUTH, "732.Q432.T95.J32");
        south.mSetUpSimulation(true);
        const TSimulationState& sim = south.mGetSimulation();
        // Without a pattern the set below would stay empty and the comparison would say nothing
        // about keycards.
        ASSERT_GT(sim.m_numberOfPatterns, 0);
        std::set<int> partnersAces;
        // The first index is the honour rank, aces being 0, and the second the hand, partner being
        // 1.
        for (int i = 0; i < sim.m_numberOfPatterns; ++i)
            partnersAces.insert(CSimulation::mTables().m_honourPatterns[i].m_counts[0][1]);
        // South sees no ace and no king. With a keycard suit North's one keycard may be the king
        // of spades, which leaves him 0 or 1 ace; without one it has to be an ace.
        const std::set<int> expected = keycardSuit ? std::set<int>{0, 1} : std::set<int>{1};
        EXPECT_EQ(partnersAces, expected) << keycardSuit;
    }
}

TEST(SimulationSetUp, ALeadAgainstNotrumpNeedsTheDeclaringSideToHoldThePointsTheLevelNeeds)
{
    struct TCase {
        int partnersLeast;
        std::array<int, 3> hcpMinimum;
    };
    // The leader holds 12 high-card points.
    for (const TCase& c : {TCase{5, {23, 21, 20}}, TCase{8, {20, 20, 20}}}) {
        CSimulationBench bench;
        bench.mShown(EAST).m_hcpRange = TRange(c.partnersLeast, 37);
        CBiddingSituation& west = bench.mSituation(WEST, "KJ2.Q432.K95.K32");
        ASSERT_EQ(west.mHcp(), 12);
        // The set-up derives the minimums from the contract, so level and strain must be in place
        // before it runs.
        west.mGetSimulation().m_contractLevel = 3;
        west.mGetSimulation().m_contractStrain = NOTRUMP;
        west.mSetUpSimulation(false);
        const TSimulationTables& t = CSimulation::mTables();
        // The rows ask for 23, 21 and 20 points, but not for more than can be left. With 5 shown
        // by partner 40 - 12 - 5 = 23 remain and the rows stand; with 8 only 20 remain and the
        // stricter two come down.
        EXPECT_EQ(t.m_declarerSideHcpMinimum, c.hcpMinimum) << c.partnersLeast;
        EXPECT_EQ(t.m_declarerSidePointsMinimum, (std::array<int, 3>{0, 0, 0}));
        // A lead starts on the loosest row, the last of the three.
        EXPECT_EQ(west.mGetSimulation().m_declarerSideRow, 2);
    }
}

TEST(SimulationSetUp, ALeadAgainstASuitGameNeedsNoMinimumWhenTheDefendersHaveTheValues)
{
    struct TCase {
        int partnersLeast;
        std::array<int, 3> pointsMinimum;
    };
    // One more point with partner clears all three rows at once; unlike the notrump minimums they
    // are not lowered step by step.
    for (const TCase& c : {TCase{11, {24, 22, 20}}, TCase{12, {0, 0, 0}}}) {
        CSimulationBench bench;
        bench.mShown(EAST).m_tpRange = TRange(c.partnersLeast, 37);
        CBiddingSituation& west = bench.mSituation(WEST, "KJ2.Q432.K95.K32");
        west.mGetSimulation().m_contractLevel = 4;
        west.mGetSimulation().m_contractStrain = SPADES;
        west.mSetUpSimulation(false);
        const TSimulationTables& t = CSimulation::mTables();
        EXPECT_EQ(t.m_declarerSidePointsMinimum, c.pointsMinimum) << c.partnersLeast;
        // Against a suit contract the high-card rows stay at zero, just as the other rows do
        // against notrump.
        EXPECT_EQ(t.m_declarerSideHcpMinimum, (std::array<int, 3>{0, 0, 0}));
    }
}

TEST(SimulationSetUp, RangesAreTightenedAcrossHandsAndAcrossSuits)
{
    CSimulationBench bench;
    // North shows 15-17 and five spades; East shows six hearts.
    bench.mShown(NORTH).m_hcpRange = TRange(15, 17);
    // These minimums also limit the other hands, because the unseen cards of a suit are shared by
    // all three.
    bench.mShown(NORTH).m_lengthRanges[SPADES] = TRange(5, 13);
    bench.mShown(EAST).m_lengthRanges[HEARTS] = TRange(6, 13);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    south.mSetUpSimulation(true);
    const TSimulationTables& t = CSimulation::mTables();
    // Nine spades and seven hearts are out.
    EXPECT_EQ(t.m_lengthRanges[1][SPADES], TRange(5, 9));
    EXPECT_EQ(t.m_lengthRanges[0][SPADES], TRange(0, 4));
    // Ten hearts are unseen, so East's six leave North at most four.
    EXPECT_EQ(t.m_lengthRanges[2][HEARTS], TRange(6, 10));
    EXPECT_EQ(t.m_lengthRanges[1][HEARTS], TRange(0, 4));
    // South holds 11: the opponents may hold at most 40 - 11 - 15.
    EXPECT_EQ(t.m_hcpRanges[1], TRange(15, 17));
    EXPECT_EQ(t.m_hcpRanges[0], TRange(0, 14));
    EXPECT_EQ(t.m_hcpRanges[2], TRange(0, 14));
}

} // namespace
