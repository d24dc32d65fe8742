#include "analysis/RubberScore.h"

#include "model/Deal.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

namespace {

// No honours anywhere worth counting: every suit's top honours are split.
const CDeal kPlainDeal = test::DealFromPbn("N:AJ62.A95.K84.Q73 KT5.KJ4.AJ62.J95 Q94.QT3.QT7.AKT2 873.8762.953.864");

std::vector<TScoreEntry> Entries(const CScoreEntryQueue& queue)
{
    CScoreEntryQueue list = queue;
    std::vector<TScoreEntry> entries;
    for (list.mRewind(); !list.mAtEnd(); list.mAdvance())
        entries.push_back(list.mCurrent());
    return entries;
}

TEST(RubberScore, PassedOutDealOnlyCounts)
{
    CRubberScore sheet;
    sheet.mScoreDeal(NORTH, 0, CLUBS, 0, 0, kPlainDeal);
    CRubberScore expected;
    expected.m_DealNumber = 1;
    EXPECT_EQ(sheet, expected);
}

TEST(RubberScore, TwoPartScoresMakeAGame)
{
    CRubberScore sheet;
    sheet.mScoreDeal(EAST, 1, HEARTS, 7, 0, kPlainDeal); // East-West 30 below
    sheet.mScoreDeal(NORTH, 2, SPADES, 8, 0, kPlainDeal);
    EXPECT_EQ(sheet.m_PartScore[0], 60);
    EXPECT_EQ(sheet.m_PartScore[1], 30);
    sheet.mScoreDeal(SOUTH, 2, CLUBS, 8, 0, kPlainDeal);
    EXPECT_EQ(sheet.m_PartScore[0], 0);
    EXPECT_EQ(sheet.m_PartScore[1], 0); // the opponents' part score is wiped
    EXPECT_EQ(sheet.m_GameIndex, 1);
    EXPECT_TRUE(sheet.m_Vulnerable[0]);
    EXPECT_FALSE(sheet.m_Vulnerable[1]);
    EXPECT_EQ(sheet.m_BelowTheLine[0][0][0], (TBelowLineEntry{60, 2, SPADES, 0, NORTH, 2}));
    EXPECT_EQ(sheet.m_BelowTheLine[0][0][1], (TBelowLineEntry{40, 2, CLUBS, 0, SOUTH, 3}));
    EXPECT_EQ(sheet.m_BelowTheLine[0][1][0].m_Points, 0);
    EXPECT_EQ(sheet.m_RubberPoints[0], 100);
    EXPECT_EQ(sheet.m_AboveTheLine[0].mCount(), 0);
}

TEST(RubberScore, RubberBonusAndTheEndOfARubber)
{
    for (const bool opponentsVulnerable : {false, true}) {
        CRubberScore sheet;
        sheet.m_Vulnerable[0] = true;
        sheet.m_Vulnerable[1] = opponentsVulnerable;
        sheet.mScoreDeal(NORTH, 4, SPADES, 11, 1, kPlainDeal); // 4S doubled making 11, vulnerable
        EXPECT_TRUE(sheet.m_RubberOver);
        const std::vector<TScoreEntry> above = Entries(sheet.m_AboveTheLine[0]);
        ASSERT_EQ(above.size(), 3u);
        // Newest first: rubber bonus, insult, overtrick.
        EXPECT_EQ(above[0].m_Kind, SE_RUBBER_BONUS);
        EXPECT_EQ(above[0].m_Points, opponentsVulnerable ? 500 : 700);
        EXPECT_EQ(above[1].m_Kind, SE_INSULT);
        EXPECT_EQ(above[1].m_Points, 50);
        EXPECT_EQ((above[2]), (TScoreEntry{200, SE_OVERTRICKS, 4, SPADES, 1, NORTH, 1, 1}));
        const int points = 240 + 200 + 50 + (opponentsVulnerable ? 500 : 700);
        EXPECT_EQ(sheet.m_RubberPoints[0], points);
        EXPECT_EQ(sheet.m_RubbersPlayed, 1);
        EXPECT_EQ(sheet.m_RubbersWon[0], 1);
        EXPECT_EQ(sheet.m_NetPoints[0], points);
        EXPECT_EQ(sheet.m_TotalPoints[0], points);
        EXPECT_FALSE(sheet.m_Vulnerable[0]);

        // The next deal starts a new rubber; the totals carry over.
        sheet.mScoreDeal(EAST, 1, NOTRUMP, 6, 0, kPlainDeal);
        EXPECT_FALSE(sheet.m_RubberOver);
        EXPECT_EQ(sheet.m_DealNumber, 1);
        EXPECT_EQ(sheet.m_RubberPoints[0], 50);
        EXPECT_EQ(sheet.m_AboveTheLine[0].mCount(), 1);
        EXPECT_EQ(sheet.m_BelowTheLine[0][0][0].m_Points, 0);
        EXPECT_EQ(sheet.m_TotalPoints[0], points);
    }
}

TEST(RubberScore, SlamAndInsultBonusesGoAboveTheLine)
{
    struct TCase {
        bool vulnerable;
        int level;
        int doubling;
        int slam;
        int insult;
    } const cases[] = {
        {false, 6, 0, 500, 0},
        {true, 6, 1, 750, 50},
        {false, 7, 2, 1000, 100},
        {true, 7, 0, 1500, 0},
    };
    for (const TCase& c : cases) {
        CRubberScore sheet;
        sheet.m_Vulnerable[0] = c.vulnerable;
        sheet.mScoreDeal(SOUTH, c.level, HEARTS, c.level + 6, c.doubling, kPlainDeal);
        int slam = 0;
        int insult = 0;
        for (const TScoreEntry& e : Entries(sheet.m_AboveTheLine[0])) {
            if (e.m_Kind == SE_SLAM_BONUS)
                slam += e.m_Points;
            else if (e.m_Kind == SE_INSULT)
                insult += e.m_Points;
        }
        EXPECT_EQ(slam, c.slam) << c.level << " doubling " << c.doubling << " vulnerable " << c.vulnerable;
        EXPECT_EQ(insult, c.insult) << c.level << " doubling " << c.doubling << " vulnerable " << c.vulnerable;
    }
}

TEST(RubberScore, DefeatedContractGoesToTheDefenders)
{
    CRubberScore sheet;
    sheet.mScoreDeal(WEST, 3, NOTRUMP, 7, 1, kPlainDeal);
    EXPECT_EQ(Entries(sheet.m_AboveTheLine[0]),
              (std::vector<TScoreEntry>{{300, SE_UNDERTRICKS, 3, NOTRUMP, 1, WEST, 2, 1}}));
    EXPECT_EQ(sheet.m_RubberPoints[0], 300);
    EXPECT_EQ(sheet.m_PartScore[0] + sheet.m_PartScore[1], 0);
}

TEST(RubberScore, Honours)
{
    // East holds four trump honours in hearts; North three in diamonds.
    const CDeal deal = test::DealFromPbn("N:KQJ2.32.KQJ2.KQ2 T98.AKQJ.T98.T98 A76.T54.A76.A76 543.9876.543.J543");
    CRubberScore defended;
    defended.mScoreDeal(NORTH, 4, HEARTS, 9, 0, deal); // one down; the defenders hold the honours
    EXPECT_EQ(Entries(defended.m_AboveTheLine[1]),
              (std::vector<TScoreEntry>{{100, SE_HONOURS, 4, HEARTS, 0, NORTH, -1, 1},
                                        {50, SE_UNDERTRICKS, 4, HEARTS, 0, NORTH, 1, 1}}));
    EXPECT_EQ(defended.m_RubberPoints[1], 150);

    CRubberScore three; // three honours in one hand end the search with none
    three.mScoreDeal(NORTH, 2, DIAMONDS, 8, 0, deal);
    EXPECT_EQ(three.m_AboveTheLine[0].mCount() + three.m_AboveTheLine[1].mCount(), 0);

    // South holds the four aces.
    const CDeal aces = test::DealFromPbn("N:KQJ2.KQ2.KQJ2.32 T98.JT9.T98.KQJ8 A76.A76.A76.A765 543.8543.543.T94");
    CRubberScore notrump;
    notrump.mScoreDeal(NORTH, 3, NOTRUMP, 9, 0, aces);
    EXPECT_EQ(Entries(notrump.m_AboveTheLine[0]),
              (std::vector<TScoreEntry>{{150, SE_HONOURS, 3, NOTRUMP, 0, NORTH, 0, 1}}));
    EXPECT_EQ(notrump.m_RubberPoints[0], 250);
}

} // namespace
