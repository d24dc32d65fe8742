// Dealing layouts that fit the auction, by both methods: every accepted
// layout agrees with what each seat has shown; the switch to honour
// patterns, the end of the tries and the time checks; the ways in which the
// two methods knowingly differ.

#include "bidding/HandAgreement.h"
#include "tests/support/SimulationBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

namespace {

using test::CSimulationBench;

int HighCardPoints(const CHand& hand)
{
    int points = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        for (const auto& [card, value] : {std::pair{ACE, 4}, {KING, 3}, {QUEEN, 2}, {JACK, 1}})
            points += (hand.m_holdings[s] & card) != 0 ? value : 0;
    return points;
}

// High-card points plus 3 for a void, 2 for a singleton, 1 for a doubleton.
int ShortSuitTotal(const CHand& hand)
{
    int points = HighCardPoints(hand);
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        points += std::max(0, 3 - hand.m_lengths[s]);
    return points;
}

TEST(SimulationDeal, ExpectedLengthsFollowTheCardsAHandReceives)
{
    TLengthExpectation length;
    const TRange any(0, 13);
    length.mStart(any);
    EXPECT_NEAR(length.m_mass, 0.9999940908016, 1e-13);
    EXPECT_NEAR(length.m_expected, 3.25001, 5e-6);
    const double expected[] = {3.2921, 3.4944, 3.9331, 4.5770, 5.3578};
    for (int cards = 1; cards <= 5; ++cards) {
        length.mReceived(cards, any);
        EXPECT_NEAR(length.m_expected, expected[cards - 1], 5e-5) << cards << " cards";
    }
    // At its maximum a hand is expected to hold just what it has.
    TLengthExpectation three;
    three.mStart(TRange(1, 3));
    three.mReceived(3, TRange(1, 3));
    EXPECT_EQ(three.m_expected, 3);
}

// What a seat may have shown of the hand it holds in a random deal: ranges
// around its values and, now and then, the marks it bears out. The layouts
// dealt for such an auction can always fit, as the deal itself does.
CMeaning ShownOf(const CHand& hand, std::mt19937& random, int keycardSuit)
{
    auto spread = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    CMeaning shown;
    const int hcp = HighCardPoints(hand);
    shown.m_hcpRange = TRange(std::max(0, hcp - 1 - spread(3)), hcp + 1 + spread(3));
    const int total = ShortSuitTotal(hand);
    shown.m_tpRange = TRange(std::max(0, total - 3 - spread(3)), total + 4 + spread(3));
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int length = hand.m_lengths[s];
        shown.m_lengthRanges[s] = TRange(std::max(0, length - 1 - spread(1)), std::min(13, length + 1 + spread(1)));
    }
    int aces = 0;
    int kings = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        aces += (hand.m_holdings[s] & ACE) != 0;
        kings += (hand.m_holdings[s] & KING) != 0;
    }
    if (random() % 2 == 0)
        shown.m_aceCount = TRange(aces, aces);
    if (random() % 2 == 0)
        shown.m_kingCount = TRange(std::max(0, kings - 1), kings);
    if (keycardSuit != CMeaning::NO_STRAIN) {
        const int trumps = hand.m_holdings[keycardSuit];
        const int keycards = aces + ((trumps & KING) != 0);
        shown.m_keycardCount = TRange(keycards, keycards);
        const int top = std::popcount(static_cast<unsigned>(trumps & (ACE | KING | QUEEN)));
        if (random() % 2 == 0) {
            shown.m_trump23 = top >= 2 ? 1 : -1;
            shown.m_trump12 = (trumps & (ACE | KING)) != 0 ? 1 : -1;
            shown.m_trumpQueen = (trumps & QUEEN) != 0 ? 1 : -1;
        }
    }
    // Controls in a suit outside the keycard suit whose ace the hand does
    // not hold, where both methods count controls alike.
    const TSuit suit = static_cast<TSuit>(random() % 4);
    const int holding = hand.m_holdings[suit];
    if (suit != keycardSuit && (holding & ACE) == 0 && random() % 3 == 0) {
        shown.m_firstRoundControl[suit] = hand.m_lengths[suit] == 0 ? 1 : -1;
        shown.m_secondRoundControl[suit] = (holding & KING) != 0 || hand.m_lengths[suit] <= 1 ? 1 : -1;
    }
    return shown;
}

// The accepted layout agrees with every range and mark shown, as the
// method counts them: direct dealing counts total points as high-card
// points plus shortness and controls as the hand-agreement test does;
// honour-pattern dealing counts total points its own way (not checked
// here) and an ace as a second-round control.
void ExpectLayoutFits(CBiddingSituation& south, bool byHonourPatterns, const CHand& ownHand)
{
    const TSimulationTables& t = CSimulation::mTables();
    const CDeal deal = CSimulationBench::mSampleDeal();
    ASSERT_TRUE(deal.mIsValid());
    ASSERT_EQ(deal.mHand(SOUTH), ownHand);
    for (int h = 0; h < 3; ++h) {
        const TPlayer seat = t.m_unseenSeats[h];
        const CHand& hand = deal.mHand(seat);
        CMeaning record = south.mGetPlayerMeaning(seat);
        record.m_keycardSuit = t.m_keycardSuits[(h + 1) % 2];
        CHandEvaluation measures;
        measures.m_holdings = hand.m_holdings;
        measures.m_lengths = hand.m_lengths;
        measures.m_hcp = HighCardPoints(hand);
        measures.m_totalPoints = ShortSuitTotal(hand);
        if (byHonourPatterns) {
            record.m_tpRange = TRange(0, 99);
            for (TSuit s = CLUBS; s <= SPADES; ++s) {
                const bool ace = (hand.m_holdings[s] & ACE) != 0;
                const bool aceOrKing = (hand.m_holdings[s] & (ACE | KING)) != 0;
                const int length = hand.m_lengths[s];
                if (record.m_firstRoundControl[s] != 0) {
                    EXPECT_EQ(record.m_firstRoundControl[s] == 1, ace || length == 0);
                }
                if (record.m_secondRoundControl[s] != 0) {
                    EXPECT_EQ(record.m_secondRoundControl[s] == 1, aceOrKing || length <= 1);
                }
                record.m_firstRoundControl[s] = record.m_secondRoundControl[s] = 0;
            }
        }
        const auto breach = CHandAgreement::mFirstBreach(measures, record);
        EXPECT_FALSE(breach.has_value()) << "seat " << seat << ": " << CHandAgreement::mDescribe(*breach);
    }
}

TEST(SimulationDeal, EveryAcceptedLayoutFitsWhatEachSeatShowedByBothMethods)
{
    int directLayouts = 0;
    int patternLayouts = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::mt19937 random(seed);
        CDeal real(static_cast<int>(seed * 7919));
        ASSERT_TRUE(real.mIsValid());
        CSimulationBench bench;
        // Now and then both sides have agreed a keycard suit.
        const int ourSuit = seed % 3 == 0 ? static_cast<int>(random() % 4) : CMeaning::NO_STRAIN;
        const int theirSuit = seed % 3 == 0 ? static_cast<int>(random() % 4) : CMeaning::NO_STRAIN;
        for (TPlayer seat : {WEST, NORTH, EAST}) {
            const int keycardSuit = seat == NORTH ? ourSuit : theirSuit;
            bench.mShown(seat) = ShownOf(real.mHand(seat), random, keycardSuit);
            bench.mShown(seat).m_keycardSuit = keycardSuit;
        }
        CBiddingSituation& own = bench.mSituation(SOUTH, real.mHand(SOUTH));
        for (const bool byPatterns : {false, true}) {
            CSimulationBench::mReadyToDeal(own, byPatterns);
            ASSERT_GT(own.mGetSimulation().m_numberOfPatterns, 0) << "seed " << seed;
            for (int layout = 0; layout < 25; ++layout) {
                if (!own.mDealConsistentHands())
                    break;
                // A direct deal that gave up and went over to honour
                // patterns counts as one of those.
                const bool patterns = own.mGetSimulation().m_relaxed;
                ExpectLayoutFits(own, patterns, real.mHand(SOUTH));
                ++(patterns ? patternLayouts : directLayouts);
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(directLayouts, 100);
    EXPECT_GT(patternLayouts, 200);
}

// West shows two of the three top trumps while no keycard suit is agreed:
// direct dealing can never find such a hand, honour patterns do not ask.
void ShowTopTrumpsWithoutAKeycardSuit(CSimulationBench& bench)
{
    bench.mShown(WEST).m_trump23 = 1;
}

TEST(SimulationDeal, AfterFailingDirectlyTheDealingGoesOverToHonourPatternsForGood)
{
    CSimulationBench bench;
    ShowTopTrumpsWithoutAKeycardSuit(bench);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    TSimulationState& sim = south.mGetSimulation();
    CSimulationBench::mReadyToDeal(south, false);

    // The clock is read at direct try 10000 and again as the count starts
    // over at the switch, which is already before the 20000th.
    const std::int64_t readsBefore = bench.m_clock.mReads();
    ASSERT_TRUE(south.mDealConsistentHands());
    EXPECT_TRUE(sim.m_relaxed);
    EXPECT_FALSE(sim.m_stop);
    EXPECT_EQ(bench.m_clock.mReads() - readsBefore, 2);
    EXPECT_TRUE(CSimulationBench::mSampleDeal().mIsValid());

    // The next call deals by honour patterns from its first try.
    ASSERT_TRUE(south.mDealConsistentHands());
    EXPECT_EQ(bench.m_clock.mReads() - readsBefore, 2);

    // With the budget used up at the second reading, the switch is made
    // by then: the dealing stops relaxed.
    test::CFakeClock stepping(0, 1);
    test::CSimulationClockScope clock(stepping);
    CSimulationBench::mReadyToDeal(south, false, 0, 0);
    ASSERT_TRUE(south.mDealConsistentHands());
    EXPECT_TRUE(sim.m_stop);
    EXPECT_TRUE(sim.m_relaxed);
    EXPECT_EQ(stepping.mReads(), 2);
}

TEST(SimulationDeal, WithoutAKeycardSuitDirectDealingFindsNoHandShownToHoldTopTrumps)
{
    // Two of the three top trumps, or the ace or king of trumps; the
    // denials are no obstacle.
    for (const bool aceOrKing : {false, true})
        for (const int mark : {1, -1}) {
            CSimulationBench bench;
            (aceOrKing ? bench.mShown(WEST).m_trump12 : bench.mShown(WEST).m_trump23) = mark;
            CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
            CSimulationBench::mReadyToDeal(south, false);
            ASSERT_TRUE(south.mDealConsistentHands());
            EXPECT_EQ(south.mGetSimulation().m_relaxed, mark == 1) << aceOrKing << " " << mark;
        }
}

// West shows 30 total points or more but at most 5 high-card points: no
// layout can give him that.
void ShowImpossibleTotal(CSimulationBench& bench)
{
    bench.mShown(WEST).m_hcpRange = TRange(0, 5);
    bench.mShown(WEST).m_tpRange = TRange(30, 37);
}

TEST(SimulationDeal, TimeEndsTheDealingOnlyEveryTenThousandTries)
{
    CSimulationBench bench;
    ShowImpossibleTotal(bench);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    TSimulationState& sim = south.mGetSimulation();
    CSimulationBench::mReadyToDeal(south, false, -5000, 3000);
    ASSERT_GT(sim.m_numberOfPatterns, 0);
    const std::int64_t readsBefore = bench.m_clock.mReads();
    EXPECT_TRUE(south.mDealConsistentHands());
    EXPECT_TRUE(sim.m_stop);
    EXPECT_FALSE(sim.m_relaxed);
    EXPECT_EQ(bench.m_clock.mReads() - readsBefore, 1);
}

TEST(SimulationDeal, WhenNothingFitsTheDealingGivesUpAfterItsTriesWhateverTheTime)
{
    // Option 1000 lifts the time limit: the dealing runs out of tries
    // without reading the clock once.
    CSimulationBench bench;
    ShowImpossibleTotal(bench);
    bench.mProfile(NORTH_SOUTH).m_engineOption = 1000;
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    TSimulationState& sim = south.mGetSimulation();
    CSimulationBench::mReadyToDeal(south, false, -5000, 3000);
    const std::int64_t readsBefore = bench.m_clock.mReads();
    EXPECT_FALSE(south.mDealConsistentHands());
    EXPECT_FALSE(sim.m_stop);
    EXPECT_TRUE(sim.m_relaxed);
    EXPECT_EQ(bench.m_clock.mReads(), readsBefore);
}

TEST(SimulationDeal, ATotalAtTheShownMaximumIsAcceptedOnlyByDirectDealing)
{
    CSimulationBench bench;
    bench.mShown(WEST).m_tpRange = TRange(14, 14);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    TSimulationState& sim = south.mGetSimulation();
    CSimulationBench::mReadyToDeal(south, false);
    ASSERT_TRUE(south.mDealConsistentHands());
    EXPECT_FALSE(sim.m_relaxed);
    EXPECT_EQ(ShortSuitTotal(CSimulationBench::mSampleDeal().mHand(WEST)), 14);

    CSimulationBench::mReadyToDeal(south, true);
    EXPECT_FALSE(south.mDealConsistentHands());
}

TEST(SimulationDeal, HonourPatternsPlaceTheHonoursAsThePatternSplitsThem)
{
    CSimulationBench bench;
    bench.mShown(NORTH).m_hcpRange = TRange(15, 17);
    bench.mShown(NORTH).m_aceCount = TRange(2, 2);
    bench.mShown(EAST).m_lengthRanges[HEARTS] = TRange(6, 7);
    CBiddingSituation& south = bench.mSituation(SOUTH, "AK73.K84.T92.J32");
    CSimulationBench::mReadyToDeal(south, true);
    for (int layout = 0; layout < 50; ++layout) {
        ASSERT_TRUE(south.mDealConsistentHands());
        const CDeal deal = CSimulationBench::mSampleDeal();
        ASSERT_TRUE(deal.mIsValid());
        const int northHcp = HighCardPoints(deal.mHand(NORTH));
        EXPECT_GE(northHcp, 15);
        EXPECT_LE(northHcp, 17);
        int northAces = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            northAces += (deal.mHand(NORTH).m_holdings[s] & ACE) != 0;
        EXPECT_EQ(northAces, 2);
        EXPECT_GE(deal.mHand(EAST).m_lengths[HEARTS], 6);
        EXPECT_LE(deal.mHand(EAST).m_lengths[HEARTS], 7);
    }
}

TEST(SimulationDeal, AnHonourSplitThatPutsAHandPastItsMaximumFailsAndTheNextTryDealsAgain)
{
    // East shows a spade void, but the honour split hands him whatever
    // spade honours West and North do not take: such a try cannot be
    // completed and is thrown away.
    CSimulationBench bench;
    bench.mShown(EAST).m_lengthRanges[SPADES] = TRange(0, 0);
    bench.mShown(EAST).m_hcpRange = TRange(8, 12);
    CBiddingSituation& south = bench.mSituation(SOUTH, "A73.K84.T92.J532");
    CSimulationBench::mReadyToDeal(south, true);
    ASSERT_GT(south.mGetSimulation().m_numberOfPatterns, 0);
    for (int layout = 0; layout < 200; ++layout) {
        ASSERT_TRUE(south.mDealConsistentHands());
        const CDeal deal = CSimulationBench::mSampleDeal();
        ASSERT_TRUE(deal.mIsValid());
        EXPECT_EQ(deal.mHand(EAST).m_lengths[SPADES], 0);
    }
}

} // namespace
