/*
 * Checks the scoring of single contracts against results worked out as literals. The long
 * computation returns the score as North-South see it and hands back its parts through three
 * references; the short one must return the same number, and mDeclarerSideScore gives it from the
 * declarer's side. The IMP scale is tried at the edges of its steps.
 */
#include "analysis/RawScore.h"

#include <gtest/gtest.h>

namespace {

// One contract with its result. raw is signed for North-South, while the three parts are signed
// for the declarer: East's 3NT with an overtrick has parts 100 + 30 + 500 but a raw score of -630.
struct TScoreCase {
    TPlayer declarer;
    int level;
    TStrain strain;
    int tricks;
    int doubling;
    bool nsVul;
    bool ewVul;
    int raw;
    int trickScore;
    int overUnder;
    int bonus;
};

TEST(RawScore, ResultsAndTheirParts)
{
    // Worked examples: 1C doubled has 20 * 2 = 40 for tricks, then 50 for the part score and 50
    // for the insult. 7NT redoubled and vulnerable has 220 * 4 = 880, then 500 + 1500 + 100 =
    // 2100.
    const TScoreCase cases[] = {
        {NORTH, 1, NOTRUMP, 7, 0, false, false, 90, 40, 0, 50},
        {EAST, 3, NOTRUMP, 10, 0, false, true, -630, 100, 30, 500},
        {NORTH, 1, CLUBS, 7, 1, false, false, 140, 40, 0, 100},  // doubled 1C stays a part score
        {NORTH, 2, SPADES, 8, 1, false, false, 470, 120, 0, 350}, // doubled 2S is a game
        {NORTH, 2, SPADES, 8, 1, true, false, 670, 120, 0, 550},
        {NORTH, 7, NOTRUMP, 13, 2, true, true, 2980, 880, 0, 2100},
        {SOUTH, 6, DIAMONDS, 12, 0, false, false, 920, 120, 0, 800},
        {SOUTH, 6, DIAMONDS, 13, 0, true, false, 1390, 120, 20, 1250},
        {EAST, 4, HEARTS, 11, 0, false, false, -450, 120, 30, 300},
        {WEST, 3, CLUBS, 11, 1, false, true, -1070, 120, 400, 550},
        {NORTH, 4, SPADES, 8, 0, true, false, -200, 0, -200, 0},
        {WEST, 4, SPADES, 8, 1, false, false, 300, 0, -300, 0},
        {NORTH, 0, SPADES, 13, 2, true, true, 0, 0, 0, 0}, // passed out
    };
    for (const TScoreCase& c : cases) {
        // Started at -1 so that a part left unwritten shows up, even in the passed-out row, where
        // all parts are 0.
        int trick = -1;
        int over = -1;
        int bonus = -1;
        EXPECT_EQ(CRawScore::mComputeRawScoreParts(c.declarer, c.level, c.strain, c.tricks, c.doubling, c.nsVul,
                                                   c.ewVul, trick, over, bonus),
                  c.raw)
            << c.level << " " << c.strain << " by " << c.declarer << " taking " << c.tricks;
        EXPECT_EQ(trick, c.trickScore) << c.raw;
        EXPECT_EQ(over, c.overUnder) << c.raw;
        EXPECT_EQ(bonus, c.bonus) << c.raw;
        EXPECT_EQ(CRawScore::mComputeRawScore(c.declarer, c.level, c.strain, c.tricks, c.doubling, c.nsVul, c.ewVul),
                  c.raw);
    }
}

TEST(RawScore, PenaltiesOfFourSpadesGoingDownOneToSix)
{
    // Entry down - 1 is the penalty for that many down. Doubled and not vulnerable the steps are
    // 100, 200, 200 and then 300 each; redoubled is twice that.
    const int undoubled[] = {-50, -100, -150, -200, -250, -300};
    const int doubled[] = {-100, -300, -500, -800, -1100, -1400};
    const int doubledVulnerable[] = {-200, -500, -800, -1100, -1400, -1700};
    const int redoubled[] = {-200, -600, -1000, -1600, -2200, -2800};
    for (int down = 1; down <= 6; ++down) {
        const int tricks = 10 - down;
        EXPECT_EQ(CRawScore::mComputeRawScore(NORTH, 4, SPADES, tricks, 0, false, false), undoubled[down - 1]);
        EXPECT_EQ(CRawScore::mComputeRawScore(NORTH, 4, SPADES, tricks, 1, false, false), doubled[down - 1]);
        EXPECT_EQ(CRawScore::mComputeRawScore(NORTH, 4, SPADES, tricks, 1, true, false), doubledVulnerable[down - 1]);
        EXPECT_EQ(CRawScore::mComputeRawScore(NORTH, 4, SPADES, tricks, 2, false, false), redoubled[down - 1]);
    }
}

TEST(RawScore, DeclarerSideScoreIsTheDeclarersView)
{
    EXPECT_EQ(CRawScore::mDeclarerSideScore(EAST, 4, HEARTS, 11, 0, false, false), 450);
    EXPECT_EQ(CRawScore::mDeclarerSideScore(EAST, 4, HEARTS, 9, 0, false, false), -50);
    EXPECT_EQ(CRawScore::mDeclarerSideScore(NORTH, 3, NOTRUMP, 9, 0, false, false), 400);
    EXPECT_EQ(CRawScore::mDeclarerSideScore(WEST, 0, NOTRUMP, 0, 0, true, true), 0);
}

TEST(RawScore, ImpScale)
{
    // Each pair of neighbours such as 19 and 20 or 49 and 50 straddles a step. The sign carries
    // over, and 24 is the ceiling from 4000 on.
    const std::pair<int, int> cases[] = {{0, 0},     {19, 0},    {20, 1},   {-20, -1},  {49, 1},   {50, 2},
                                         {720, 12},  {3999, 23}, {4000, 24}, {10000, 24}, {-4000, -24}};
    for (const auto& [difference, imps] : cases)
        EXPECT_EQ(CRawScore::mImps(difference), imps) << difference;
}

} // namespace
