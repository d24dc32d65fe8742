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


// Four-deal games (Chicago) by the Laws' four-deal scoring: each board's own
// vulnerability (1 none, 2 and 3 the dealer's side, 4 both), 300 or 500 for
// a game, part scores carried until a game, 100 for a part score on board 4
// that completes no game, no rubber bonus. The scores are worked by hand.
struct TChicagoBoard {
    TPlayer declarer;
    int level;
    TStrain strain;
    int tricks;
    int doubling;
};

struct TChicagoCase {
    const char* name;
    std::vector<TChicagoBoard> boards; // boards 1.. in order
    int northSouth;                    // the game's points after the last board
    int eastWest;
    int partScoreNS; // carried after the last board
    int partScoreEW;
};

// The board's vulnerability for the declaring side.
bool ChicagoVulnerable(int board, TPlayer declarer)
{
    const bool northSouth = board == 3 || board == 4;
    const bool eastWest = board == 2 || board == 4;
    return declarer % 2 == NORTH_SOUTH ? northSouth : eastWest;
}

TEST(RubberScore, FourDealGameByTheBoard)
{
    const std::vector<TChicagoCase> cases = {
        // The game of the report: board 1 2S by North one down (E/W 50);
        // board 2 (E/W vulnerable) 3NT by West one down: N/S 100; board 3
        // (N/S vulnerable) 7NT by South two down: E/W 200; board 4 (both)
        // 3NT by North making 11: 100 below, 60 above, 500 for the game.
        {"report", {{NORTH, 2, SPADES, 7, 0}, {WEST, 3, NOTRUMP, 8, 0}, {SOUTH, 7, NOTRUMP, 11, 0},
                    {NORTH, 3, NOTRUMP, 11, 0}}, 760, 250, 0, 0},
        // Board 1, not vulnerable: 4H made exactly, 120 + 300.
        {"game not vulnerable", {{SOUTH, 4, HEARTS, 10, 0}}, 420, 0, 0, 0},
        // Board 2, East-West vulnerable: 4S by East +1, 120 + 30 + 500.
        {"game vulnerable", {{NORTH, 0, CLUBS, 0, 0}, {EAST, 4, SPADES, 11, 0}}, 0, 650, 0, 0},
        // Board 2, North-South not vulnerable: 2H by North doubled making
        // 9: 120 below (a game), 100 for the overtrick, 50 for the insult,
        // 300 for the game.
        {"doubled into game", {{NORTH, 0, CLUBS, 0, 0}, {NORTH, 2, HEARTS, 9, 1}}, 570, 0, 0, 0},
        // Board 3, North-South vulnerable: 3NT by South redoubled two
        // down: 400 + 600.
        {"redoubled down vulnerable", {{NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0}, {SOUTH, 3, NOTRUMP, 7, 2}},
         0, 1000, 0, 0},
        // Board 2, North-South not vulnerable: 3NT by North doubled two
        // down: 100 + 200.
        {"doubled down not vulnerable", {{NORTH, 0, CLUBS, 0, 0}, {NORTH, 3, NOTRUMP, 7, 1}}, 0, 300, 0, 0},
        // Part scores carry over: 2S (60) on board 1 and 2C (40) on board
        // 2 make a game on board 2, where North-South are not vulnerable:
        // 300.
        {"part scores make a game", {{NORTH, 2, SPADES, 8, 0}, {SOUTH, 2, CLUBS, 8, 0}}, 400, 0, 0, 0},
        // The same game completed on board 3, North-South vulnerable: 500.
        {"game completed vulnerable", {{NORTH, 2, SPADES, 8, 0}, {NORTH, 0, CLUBS, 0, 0}, {SOUTH, 2, CLUBS, 8, 0}},
         600, 0, 0, 0},
        // A game by the other side wipes a part score: N/S 60 on board 1,
        // E/W 4H on board 2 (vulnerable, 620), N/S 2C on board 3 is 40
        // toward a new game, and stays so at the end of board 3.
        {"a game wipes part scores", {{NORTH, 2, SPADES, 8, 0}, {EAST, 4, HEARTS, 10, 0}, {SOUTH, 2, CLUBS, 8, 0}},
         100, 620, 40, 0},
        // Board 4: a part score that completes no game earns 100, for
        // either side, whether or not the other side holds a part score.
        {"part score on board 4", {{EAST, 1, NOTRUMP, 7, 0}, {NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0},
                                   {SOUTH, 2, DIAMONDS, 9, 0}}, 40 + 20 + 100, 40, 40, 40},
        // Board 4: a part score that completes a game with an earlier one
        // earns the vulnerable game's 500, not the 100.
        {"board 4 completes a game", {{WEST, 2, HEARTS, 8, 0}, {NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0},
                                      {EAST, 2, SPADES, 8, 0}}, 0, 60 + 60 + 500, 0, 0},
        // Board 4 down: no premium, the vulnerable undertricks.
        {"board 4 down", {{NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0},
                          {WEST, 1, SPADES, 6, 0}}, 100, 0, 0, 0},
        // A slam: board 3, 6S by North vulnerable made: 180, 750, 500.
        {"slam vulnerable", {{NORTH, 0, CLUBS, 0, 0}, {NORTH, 0, CLUBS, 0, 0}, {NORTH, 6, SPADES, 12, 0}},
         180 + 750 + 500, 0, 0, 0},
        // Four games in four boards: 3NT each time, by the board's dealer's
        // side or both: 400, 600 (E/W), 600 (N/S), 600 (N/S).
        {"four games", {{NORTH, 3, NOTRUMP, 9, 0}, {EAST, 3, NOTRUMP, 9, 0}, {SOUTH, 3, NOTRUMP, 9, 0},
                        {NORTH, 3, NOTRUMP, 9, 0}}, 400 + 600 + 600, 600, 0, 0},
    };
    for (const TChicagoCase& c : cases) {
        CRubberScore sheet;
        int board = 0;
        for (const TChicagoBoard& b : c.boards) {
            ++board;
            sheet.mScoreFourDealBoard(b.declarer, b.level, b.strain, b.tricks, b.doubling, kPlainDeal,
                                      ChicagoVulnerable(board, b.declarer), board);
        }
        EXPECT_EQ(sheet.m_RubberPoints[NORTH_SOUTH], c.northSouth) << c.name;
        EXPECT_EQ(sheet.m_RubberPoints[EAST_WEST], c.eastWest) << c.name;
        EXPECT_EQ(sheet.m_PartScore[NORTH_SOUTH], c.partScoreNS) << c.name;
        EXPECT_EQ(sheet.m_PartScore[EAST_WEST], c.partScoreEW) << c.name;
        // No rubber: no rubber bonus, no rubber over, no vulnerability kept.
        EXPECT_FALSE(sheet.m_RubberOver) << c.name;
        EXPECT_EQ(sheet.m_RubbersPlayed, 0) << c.name;
        EXPECT_FALSE(sheet.m_Vulnerable[0] || sheet.m_Vulnerable[1]) << c.name;
        for (int side = 0; side < 2; ++side)
            for (const TScoreEntry& e : Entries(sheet.m_AboveTheLine[side]))
                EXPECT_NE(e.m_Kind, SE_RUBBER_BONUS) << c.name;
    }
}

TEST(RubberScore, FourDealGameEntriesSayWhatTheyAreFor)
{
    // Four games fill four frames below the line; the premiums stand above.
    CRubberScore sheet;
    const TPlayer declarers[4] = {NORTH, EAST, SOUTH, NORTH};
    for (int board = 1; board <= 4; ++board)
        sheet.mScoreFourDealBoard(declarers[board - 1], 3, NOTRUMP, 9, 0, kPlainDeal,
                                  ChicagoVulnerable(board, declarers[board - 1]), board);
    EXPECT_EQ(sheet.m_GameIndex, 4);
    EXPECT_EQ(sheet.m_BelowTheLine[0][0][0], (TBelowLineEntry{100, 3, NOTRUMP, 0, NORTH, 1}));
    EXPECT_EQ(sheet.m_BelowTheLine[1][1][0], (TBelowLineEntry{100, 3, NOTRUMP, 0, EAST, 2}));
    EXPECT_EQ(sheet.m_BelowTheLine[0][3][0], (TBelowLineEntry{100, 3, NOTRUMP, 0, NORTH, 4}));
    EXPECT_EQ(Entries(sheet.m_AboveTheLine[1]),
              (std::vector<TScoreEntry>{{500, SE_GAME_BONUS, 3, NOTRUMP, 0, EAST, 0, 2}}));

    CRubberScore part;
    part.mScoreFourDealBoard(WEST, 2, CLUBS, 9, 0, kPlainDeal, true, 4);
    EXPECT_EQ(Entries(part.m_AboveTheLine[1]),
              (std::vector<TScoreEntry>{{100, SE_PART_SCORE_BONUS, 2, CLUBS, 0, WEST, 1, 1},
                                        {20, SE_OVERTRICKS, 2, CLUBS, 0, WEST, 1, 1}}));
}

} // namespace
