// The layouts of the unseen cards the Monte Carlo refinement deals: every
// split when there are few enough, else 10000 at random; weighted by the
// layout tests and drawn by weight, each once.

#include "model/Ut.h"
#include "play/ComputerPlayer.h"
#include "play/PlaySituation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// 3NT by South; West has led the four of clubs and dummy (North) is to
// play: East (hidden A, left of North) and West (hidden B) are unseen.
constexpr const char* kDeal = "N:QJ2.K432.Q32.J32 T98.QJT6.JT9.765 A763.A5.AK54.AKQ K54.987.876.T984";

struct CDealingBench {
    CDealingBench() : bench(kDeal, "3NT", SOUTH)
    {
        bench.mPlay("4C");
        CPlaySituation& s = bench.mAnalysedSituation();
        s.m_VisibleSeat = SOUTH;
        s.m_HiddenSeatA = EAST;
        s.m_HiddenSeatB = WEST;
        s.m_Layout[NORTH] = bench.m_current.mHand(NORTH);
        s.m_Layout[SOUTH] = bench.m_current.mHand(SOUTH);
        // The cards North cannot see, clubs first, each suit from the deuce.
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = 1; rank <= ACE; rank <<= 1)
                if ((bench.m_current.mHand(EAST).m_holdings[suit] | bench.m_current.mHand(WEST).m_holdings[suit]) &
                    rank)
                    unseen.push_back(TCard{suit, rank});
    }

    // Deals the first n unseen cards, countA to East and the rest to West,
    // from seed 0.
    CPlaySituation& mDeal(int n, int countA)
    {
        CPlaySituation& s = bench.mAnalysedSituation();
        s.m_VisibleSeat = SOUTH;
        s.m_HiddenSeatA = EAST;
        s.m_HiddenSeatB = WEST;
        s.m_HiddenCountA = countA;
        s.m_HiddenCountB = n - countA;
        s.m_UnseenCards = CHand();
        for (int i = 0; i < n; ++i) {
            s.m_UnseenCards.m_holdings[unseen[i].suit] |= unseen[i].rank;
            ++s.m_UnseenCards.m_lengths[unseen[i].suit];
        }
        s.m_RandomSeed = 0;
        s.m_SamplesDone = 0;
        s.mDealLayouts();
        return s;
    }

    test::CPlayBench bench;
    std::vector<TCard> unseen;
};

int Cards(const CHand& hand)
{
    return hand.m_lengths[CLUBS] + hand.m_lengths[DIAMONDS] + hand.m_lengths[HEARTS] + hand.m_lengths[SPADES];
}

bool Holds(const CHand& hand, const TCard& card) { return (hand.m_holdings[card.suit] & card.rank) != 0; }

} // namespace

TEST(LayoutSampling, EverySplitWhenFewEnoughElseTenThousandAtRandom)
{
    struct Case { int n; int countA; int layouts; bool random; };
    const Case cases[] = {
        {14, 7, 3432, false}, {16, 8, 10000, true}, {23, 4, 8855, false}, {24, 4, 10000, true}, {6, 3, 20, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.n) + " cards, " + std::to_string(c.countA) + " to East";
        CDealingBench b;
        CPlaySituation& s = b.mDeal(c.n, c.countA);
        ASSERT_EQ(s.m_SampleCount, c.layouts) << name;
        const CPlaySituation::TLayoutSamples& samples = CPlaySituation::mLayoutSamples();
        std::set<std::vector<int>> distinct;
        float total = 0;
        for (int i = 0; i < s.m_SampleCount; ++i) {
            const TLayoutSample& sample = samples[i];
            ASSERT_EQ(Cards(sample.m_Hands[0]), c.countA) << name << ", layout " << i;
            ASSERT_EQ(Cards(sample.m_Hands[1]), c.n - c.countA) << name << ", layout " << i;
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
                ASSERT_EQ(sample.m_Hands[0].m_holdings[suit] & sample.m_Hands[1].m_holdings[suit], 0) << name;
                ASSERT_EQ(sample.m_Hands[0].m_holdings[suit] | sample.m_Hands[1].m_holdings[suit],
                          s.m_UnseenCards.m_holdings[suit])
                    << name;
            }
            ASSERT_TRUE(std::isfinite(sample.m_Weight) && sample.m_Weight > 0) << name;
            total += sample.m_Weight;
            ASSERT_FLOAT_EQ(sample.m_CumulativeWeight, total) << name;
            ASSERT_FALSE(sample.m_Used);
            distinct.insert({sample.m_Hands[0].m_holdings[0], sample.m_Hands[0].m_holdings[1],
                             sample.m_Hands[0].m_holdings[2], sample.m_Hands[0].m_holdings[3]});
        }
        EXPECT_FLOAT_EQ(s.m_TotalWeight, total) << name;
        EXPECT_EQ(s.m_UsedWeight, 0) << name;
        EXPECT_FALSE(s.m_LinearDraw);
        EXPECT_EQ(s.m_SearchDepth, static_cast<int>(std::ceil(std::log2(s.m_SampleCount)))) << name;
        // An enumeration gives each split once, the first with the
        // smaller hand (East, or East on equal counts) taking the first cards.
        if (!c.random) {
            EXPECT_EQ(static_cast<int>(distinct.size()), c.layouts) << name;
            for (int i = 0; i < c.countA; ++i)
                EXPECT_TRUE(Holds(samples[0].m_Hands[0], b.unseen[i])) << name;
        }
    }
}

TEST(LayoutSampling, EverySplitComesInOrderOnOneThreadOrMore)
{
    // The splits in lexicographic order of the free cards East takes, the
    // same layouts and weights when the player's four threads deal them in
    // blocks.
    struct Case { int n; int countA; };
    for (const Case& c : {Case{23, 4}, Case{14, 7}, Case{13, 6}, Case{9, 0}}) {
        const std::string name = std::to_string(c.n) + " cards, " + std::to_string(c.countA) + " to East";
        CDealingBench b;
        CPlaySituation& s = b.mDeal(c.n, c.countA);
        const std::vector<TLayoutSample> dealt(CPlaySituation::mLayoutSamples().begin(),
                                               CPlaySituation::mLayoutSamples().begin() + s.m_SampleCount);
        std::vector<int> draws(c.countA);
        for (int i = 0; i < c.countA; ++i)
            draws[i] = i;
        int layouts = 0;
        for (bool more = true; more; ++layouts) {
            CHand expected;
            for (const int d : draws) {
                expected.m_holdings[b.unseen[d].suit] |= b.unseen[d].rank;
                ++expected.m_lengths[b.unseen[d].suit];
            }
            ASSERT_LT(layouts, s.m_SampleCount) << name;
            ASSERT_EQ(dealt[layouts].m_Hands[0], expected) << name << ", layout " << layouts;
            int i = c.countA - 1;
            while (i >= 0 && draws[i] == c.n - c.countA + i)
                --i;
            more = i >= 0;
            if (more) {
                ++draws[i];
                for (int j = i + 1; j < c.countA; ++j)
                    draws[j] = draws[j - 1] + 1;
            }
        }
        EXPECT_EQ(layouts, s.m_SampleCount) << name;

        CComputerPlayer player;
        player.mSetLayoutThreads(4);
        s.m_RandomSeed = 0;
        s.mDealLayouts(&player);
        ASSERT_EQ(s.m_SampleCount, layouts) << name;
        for (int i = 0; i < layouts; ++i) {
            const TLayoutSample& sample = CPlaySituation::mLayoutSamples()[i];
            ASSERT_EQ(sample.m_Hands[0], dealt[i].m_Hands[0]) << name << ", layout " << i;
            ASSERT_EQ(sample.m_Hands[1], dealt[i].m_Hands[1]) << name << ", layout " << i;
            ASSERT_EQ(sample.m_Weight, dealt[i].m_Weight) << name << ", layout " << i;
            ASSERT_EQ(sample.m_CumulativeWeight, dealt[i].m_CumulativeWeight) << name << ", layout " << i;
        }
    }
}

TEST(LayoutSampling, RandomLayoutsFollowTheGeneratorFromSeedZeroOnOneThreadOrMore)
{
    // Every layout as the generator gives its draws, made distinct, and the
    // generator left where the last draw left it; the same layouts, classes
    // and weights when the player's four threads deal and test them.
    const int n = 16;
    const int c = 8;
    CDealingBench b;
    // East showed at most two clubs: the layouts giving him more are
    // doubtful or contradicted.
    CMeaning fewClubs;
    fewClubs.m_lengthRanges[CLUBS] = TRange(0, 2);
    b.bench.m_table.m_shownAlternatives[EAST].mAdd(fewClubs);
    CPlaySituation& s = b.mDeal(n, c);
    const std::uint32_t seedAfter = s.m_RandomSeed;
    const float totalWeight = s.m_TotalWeight;
    const std::vector<TLayoutSample> dealt(CPlaySituation::mLayoutSamples().begin(),
                                           CPlaySituation::mLayoutSamples().end());
    std::uint32_t seed = 0;
    for (int layout = 0; layout < CPlaySituation::kMaxSamples; ++layout) {
        std::vector<int> draws;
        for (int i = 0; i < c; ++i) {
            seed = seed * 214013u + 2531011u;
            draws.push_back(static_cast<int>((seed >> 16) & 0x7fff) % (n - i));
        }
        for (int k = 1; k < c; ++k)
            for (int j = c - k; j < c; ++j)
                if (draws[j] >= draws[c - k - 1])
                    ++draws[j];
        CHand expected;
        for (int d : draws) {
            expected.m_holdings[b.unseen[d].suit] |= b.unseen[d].rank;
            ++expected.m_lengths[b.unseen[d].suit];
        }
        ASSERT_EQ(dealt[layout].m_Hands[0], expected) << "layout " << layout;
    }
    EXPECT_EQ(seedAfter, seed);
    // The auction's class (the last test's), each layout's as the test on
    // its own gives it: what the layouts share is read once for all.
    std::set<int> classes;
    CPlaySituation::TLayout layout = b.bench.mDealtLayout();
    const CHand lead = test::HandFromText("...4");
    for (const TLayoutSample& sample : dealt) {
        layout[EAST] = sample.m_Hands[0];
        layout[WEST] = sample.m_Hands[1];
        layout[WEST].m_holdings[CLUBS] |= lead.m_holdings[CLUBS];
        ++layout[WEST].m_lengths[CLUBS];
        ASSERT_EQ(s.mTestLayoutAuction(layout, CHand(), lead, CHand(), CHand(), CPlaySituation::mSuitDecided()),
                  sample.m_TestClass);
        classes.insert(sample.m_TestClass);
    }
    EXPECT_EQ(classes, (std::set<int>{0, 1, 2}));

    CComputerPlayer player;
    player.mSetLayoutThreads(4);
    s.m_RandomSeed = 0;
    s.mDealLayouts(&player);
    EXPECT_EQ(s.m_RandomSeed, seed);
    EXPECT_EQ(s.m_TotalWeight, totalWeight);
    for (int i = 0; i < CPlaySituation::kMaxSamples; ++i) {
        const TLayoutSample& sample = CPlaySituation::mLayoutSamples()[i];
        ASSERT_EQ(sample.m_Hands[0], dealt[i].m_Hands[0]) << "layout " << i;
        ASSERT_EQ(sample.m_Hands[1], dealt[i].m_Hands[1]) << "layout " << i;
        ASSERT_EQ(sample.m_TestClass, dealt[i].m_TestClass) << "layout " << i;
        ASSERT_EQ(sample.m_Weight, dealt[i].m_Weight) << "layout " << i;
        ASSERT_EQ(sample.m_CumulativeWeight, dealt[i].m_CumulativeWeight) << "layout " << i;
    }
}

TEST(LayoutSampling, AVoidDecidesTheSuitAndNoFreeCardIsOneLayout)
{
    CDealingBench b;
    // East has shown out of spades: every unseen spade is West's.
    CPlaySituation& s = b.bench.mAnalysedSituation();
    s.m_Void[EAST][SPADES] = true;
    const int n = static_cast<int>(b.unseen.size()); // 25
    int spades = 0;
    for (const TCard& card : b.unseen)
        spades += card.suit == SPADES;
    CHand unseen;
    for (const TCard& card : b.unseen) {
        unseen.m_holdings[card.suit] |= card.rank;
        ++unseen.m_lengths[card.suit];
    }
    s.m_VisibleSeat = SOUTH;
    s.m_HiddenSeatA = EAST;
    s.m_HiddenSeatB = WEST;
    s.m_HiddenCountA = 13;
    s.m_HiddenCountB = 12;
    s.m_UnseenCards = unseen;
    s.m_RandomSeed = 0;
    s.mDealLayouts();
    ASSERT_GT(s.m_SampleCount, 1);
    EXPECT_TRUE(CPlaySituation::mSuitDecided()[SPADES]);
    EXPECT_FALSE(CPlaySituation::mSuitDecided()[HEARTS]);
    for (int i = 0; i < s.m_SampleCount; ++i) {
        ASSERT_EQ(CPlaySituation::mLayoutSamples()[i].m_Hands[0].m_holdings[SPADES], 0);
        ASSERT_EQ(CPlaySituation::mLayoutSamples()[i].m_Hands[1].m_lengths[SPADES], spades);
    }
    ASSERT_EQ(n, 25);

    // West shown out of everything but spades as well: no card is free.
    for (TSuit suit = CLUBS; suit <= HEARTS; ++suit)
        s.m_Void[WEST][suit] = true;
    s.m_HiddenCountA = n - spades;
    s.m_HiddenCountB = spades;
    s.mDealLayouts();
    ASSERT_EQ(s.m_SampleCount, 1);
    const TLayoutSample& only = CPlaySituation::mLayoutSamples()[0];
    EXPECT_EQ(Cards(only.m_Hands[0]), n - spades);
    EXPECT_EQ(only.m_Hands[1].m_lengths[SPADES], spades);
    EXPECT_EQ(s.m_SearchDepth, 1);
    // No unseen card at all: one empty layout.
    s.m_UnseenCards = CHand();
    s.m_HiddenCountA = s.m_HiddenCountB = 0;
    s.mDealLayouts();
    ASSERT_EQ(s.m_SampleCount, 1);
    EXPECT_EQ(Cards(CPlaySituation::mLayoutSamples()[0].m_Hands[0]), 0);
}

TEST(LayoutSampling, ADoubtfulLayoutNeverGainsWeightAConsistentOneMay)
{
    // Four spades, one of them to East: the layout giving him the king is
    // doubtful, since East showed no king. The play so far says nothing
    // about spades, so the other tests leave the weights even.
    CDealingBench b;
    CMeaning noKing;
    noKing.m_kingCount = TRange(0, 0);
    b.bench.m_table.m_shownAlternatives[EAST].mAdd(noKing);
    CPlaySituation& s = b.bench.mAnalysedSituation();
    s.m_VisibleSeat = SOUTH;
    s.m_HiddenSeatA = EAST;
    s.m_HiddenSeatB = WEST;
    s.m_HiddenCountA = 1;
    s.m_HiddenCountB = 3;
    s.m_UnseenCards = CHand();
    s.m_UnseenCards.m_holdings[SPADES] = test::HandFromText("KT98...").m_holdings[SPADES];
    s.m_UnseenCards.m_lengths[SPADES] = 4;
    s.m_RandomSeed = 0;
    s.mDealLayouts();
    ASSERT_EQ(s.m_SampleCount, 4);
    const float even = 0.65f / 4; // after the carding and play tests
    for (int i = 0; i < 4; ++i) {
        const TLayoutSample& sample = CPlaySituation::mLayoutSamples()[i];
        const bool king = (sample.m_Hands[0].m_holdings[SPADES] & KING) != 0;
        EXPECT_EQ(sample.m_TestClass, king ? 1 : 0) << i;
        // Alone in its class, the king's share (0.25) would be more than
        // it has: it keeps its weight. The other three share 0.7.
        EXPECT_FLOAT_EQ(sample.m_Weight, king ? even : 0.7f / 3) << i;
    }
}

TEST(LayoutSampling, EveryLayoutIsDrawnOnceAndTheLastIsAlwaysFound)
{
    CDealingBench b;
    CPlaySituation& s = b.mDeal(14, 7);
    CPlaySituation::TLayoutSamples& samples = CPlaySituation::mLayoutSamples();
    std::set<int> drawn;
    for (int i = 0; i < s.m_SampleCount; ++i) {
        // The last sample's weight is lost: the walk passes every sample,
        // yet the draw ends with it.
        if (i == s.m_SampleCount - 1)
            for (int j = 0; j < s.m_SampleCount; ++j)
                if (!samples[j].m_Used)
                    samples[j].m_Weight = 0;
        s.mDrawSample();
        ASSERT_TRUE(drawn.insert(s.m_CurrentSample).second) << "layout " << s.m_CurrentSample << " twice";
        TLayoutSample& sample = samples[s.m_CurrentSample];
        EXPECT_EQ(s.m_Layout[EAST], sample.m_Hands[0]);
        EXPECT_EQ(s.m_Layout[WEST], sample.m_Hands[1]);
        s.m_UsedWeight += sample.m_Weight;
        sample.m_Used = true;
        ++s.m_SamplesDone;
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), 3432);
}
