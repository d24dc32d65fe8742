// The outcomes behind a score, and the guess of the contract behind it on a
// scripted guessing table.

#include "analysis/ContractGuess.h"
#include "analysis/RawScore.h"
#include "model/Call.h"
#include "settings/PairProfile.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

TPossibleContract Made(int side, TCall bid, int doubling, int tricks) { return {side, true, bid, doubling, tricks, -1}; }
TPossibleContract Down(int side, int doubling, int undertricks) { return {side, false, 133, doubling, -1, undertricks}; }

TEST(PossibleContracts, TheTableHoldsEveryOutcomeOfDuplicateScoringOnce)
{
    // Over the four vulnerabilities every made row counts where its side's
    // vulnerability is North-South's and every defeated row where it is
    // East-West's: each row twice.
    int rows = 0;
    std::set<int> scores;
    int rowsOf170 = 0;
    for (int score = 0; score <= 7600; ++score) {
        for (int v = 0; v < 4; ++v) {
            const auto list = CRawScore::mListPossibleContracts(score, (v & 2) != 0, (v & 1) != 0);
            rows += static_cast<int>(list.size());
            if (!list.empty())
                scores.insert(score);
            if (score == 170)
                rowsOf170 += static_cast<int>(list.size());
        }
    }
    EXPECT_EQ(rows, 2 * 920);
    EXPECT_EQ(scores.size(), 205u);
    EXPECT_EQ(rowsOf170, 2 * 28);
}

TEST(PossibleContracts, ListsTheOutcomesOfAScoreInTableOrder)
{
    struct TCase {
        int score;
        bool nsVul;
        bool ewVul;
        std::vector<TPossibleContract> expected;
    };
    const TCase cases[] = {
        {0, true, false, {Made(0, 0, 0, 0)}},
        {420, false, false,
         {Made(0, BID(4, HEARTS), 0, 10), Made(0, BID(4, SPADES), 0, 10), Made(0, BID(5, CLUBS), 0, 12),
          Made(0, BID(5, DIAMONDS), 0, 12)}},
        {420, true, true, {}},
        {-100, true, false, {Down(0, 0, 1)}},
        {100, true, false, {Down(1, 1, 1), Down(1, 0, 2)}},
        {7600, false, true, {Down(1, 2, 13)}},
        {-7600, true, false, {Down(0, 2, 13)}},
        {-70, false, false, {Made(1, BID(1, CLUBS), 0, 7), Made(1, BID(1, DIAMONDS), 0, 7)}},
        {50, false, false, {Down(1, 0, 1)}},
        {15, false, false, {}},
        {7590, true, true, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CRawScore::mListPossibleContracts(c.score, c.nsVul, c.ewVul), c.expected) << c.score;
    EXPECT_OUT_OF_RANGE(CRawScore::mListPossibleContracts(7610, false, false), "CRawScore::mListPossibleContracts()");
    EXPECT_OUT_OF_RANGE(CRawScore::mListPossibleContracts(-2147483647 - 1, false, false),
                        "CRawScore::mListPossibleContracts()");
}

// A guessing table whose plays the test writes: the first play's auction,
// contract and tricks, and the tricks of each replayed contract.
class CScriptedTable final : public CGuessingTable {
public:
    struct TResult {
        TCall m_bid = 0;
        int m_doubling = 0;
        TPlayer m_declarer = NOBODY;
        int m_declarerTricks = 0;
    };

    std::vector<TCall> m_auction;
    TResult m_first;
    // Tricks of the declaring side, by replayed contract and declarer.
    std::map<std::pair<TCall, TPlayer>, int> m_replayTricks;
    bool m_refuses = false;

    int m_plays = 0;
    std::vector<std::pair<TCall, TPlayer>> m_replays;

    bool mPlay(const CDeal&, const TPlayer&, const bool&, const bool&) override
    {
        ++m_plays;
        m_now = m_first;
        return !m_refuses;
    }
    bool mReplay(const CDeal&, const TPlayer&, const bool&, const bool&, const TCall& bid,
                 const TPlayer& declarer) override
    {
        m_replays.emplace_back(bid, declarer);
        const auto found = m_replayTricks.find({bid, declarer});
        if (found == m_replayTricks.end())
            return false;
        m_now = {bid, 0, declarer, found->second};
        return true;
    }
    TCall mGetContractBid() const override { return m_now.m_bid; }
    int mGetDoubling() const override { return m_now.m_doubling; }
    TPlayer mGetDeclarer() const override { return m_now.m_declarer; }
    int mTricksWon(const int& partnership) const override
    {
        if (m_now.m_bid == 0)
            return 0;
        return partnership == m_now.m_declarer % 2 ? m_now.m_declarerTricks : 13 - m_now.m_declarerTricks;
    }
    std::vector<TCall> mGetAuction() const override { return m_auction; }

private:
    TResult m_now;
};

// North-South hold 26 total points and eight hearts, five of them North's;
// East-West eight spades, five of them East's.
const CDeal kStrongNorthSouth =
    test::DealFromPbn("N:AK.KQJ32.K32.432 QJT98.T98.QT9.AK 432.A54.AJ4.8765 765.76.8765.QJT9");
// The same North-South; East and West hold three clubs and four spades
// each, and three and two hearts.
const CDeal kThreeClubsEach =
    test::DealFromPbn("N:AK.KQJ32.K32.432 QJT9.T98.QT9.AKQ 432.A54.AJ4.8765 8765.76.8765.JT9");

TGuessedContract Guess(int score, bool nsVul, bool ewVul, const CDeal& deal, CScriptedTable& table)
{
    return CRawScore::mGuessContract(score, nsVul, ewVul, deal, NORTH, table);
}

TEST(GuessContract, TheTablesOwnResultExplainsTheScore)
{
    CScriptedTable table;
    table.m_auction = test::AuctionFromText("P P 1S P 3S P 4S P P P");
    table.m_first = {BID(4, SPADES), 0, SOUTH, 10};
    EXPECT_EQ(Guess(420, false, false, kStrongNorthSouth, table), (TGuessedContract{SOUTH, BID(4, SPADES), 0, 10}));
}

TEST(GuessContract, AMadeScoreOnABoardPassedOutGoesToTheLongerHandOfTheFit)
{
    // Only made outcomes give +420; none in notrump, and North-South's
    // eight hearts with 26 total points take four hearts, declared by North
    // (five hearts to South's three).
    CScriptedTable table;
    table.m_auction = test::AuctionFromText("P P P P");
    EXPECT_EQ(Guess(420, false, false, kStrongNorthSouth, table), (TGuessedContract{NORTH, BID(4, HEARTS), 0, 10}));
}

TEST(GuessContract, ScoresWithoutAPlay)
{
    CScriptedTable table;
    EXPECT_EQ(Guess(0, true, false, kStrongNorthSouth, table), (TGuessedContract{NOBODY, 0, 0, 0}));
    EXPECT_EQ(Guess(420, true, false, kStrongNorthSouth, table), (TGuessedContract{NOBODY, 133, 0, 0}));
    EXPECT_EQ(table.m_plays, 0);
    // A table that cannot play the board gives no guess.
    table.m_refuses = true;
    EXPECT_EQ(Guess(420, false, false, kStrongNorthSouth, table), (TGuessedContract{NOBODY, 133, 0, 0}));
}

TEST(GuessContract, DefeatedContractsTakeTheLevelFromTheTricks)
{
    struct TCase {
        const char* what;
        int score;
        bool nsVul;
        const char* auction;
        CScriptedTable::TResult first;
        TGuessedContract expected;
    };
    // East-West declare at the table; North-South score the penalty.
    const TCase cases[] = {
        {"3NT, 8 tricks, two down undoubled: game doubled one down", 100, true, "P 1NT P 3NT P P P",
         {BID(3, NOTRUMP), 0, EAST, 8}, {EAST, BID(3, NOTRUMP), 1, 8}},
        {"2H, 6 tricks, two down: 2H as played", 100, true, "P 1H P 2H P P P", {BID(2, HEARTS), 0, EAST, 6},
         {EAST, BID(2, HEARTS), 0, 6}},
        {"3NT, 7 tricks, three down: 3NT with one trick fewer", 150, false, "P 1NT P 3NT P P P",
         {BID(3, NOTRUMP), 0, EAST, 7}, {EAST, BID(3, NOTRUMP), 0, 6}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScriptedTable table;
        table.m_auction = test::AuctionFromText(c.auction);
        table.m_first = c.first;
        // East-West hold the strength here, so the scores read as penalties.
        CDeal deal = kStrongNorthSouth;
        deal.mRotate(1);
        EXPECT_EQ(Guess(c.score, c.nsVul, false, deal, table), c.expected);
        EXPECT_TRUE(table.m_replays.empty());
    }
}

TEST(GuessContract, ASideThatNeverBidItsContractIsGivenOneAndReplayed)
{
    // East-West never bid: eight spades make it two spades by East, who
    // holds five; two down asks for eight tricks, and the replay takes six.
    CScriptedTable table;
    table.m_auction = test::AuctionFromText("P P P P");
    table.m_replayTricks[{BID(2, SPADES), EAST}] = 6;
    EXPECT_EQ(Guess(100, true, false, kStrongNorthSouth, table), (TGuessedContract{EAST, BID(2, SPADES), 0, 6}));
    EXPECT_EQ(table.m_replays, (std::vector<std::pair<TCall, TPlayer>>{{BID(2, SPADES), EAST}}));

    // Four spades each: West plays it on the equality. West's one heart
    // opening on two hearts (partner three) names no strain.
    CScriptedTable equal;
    equal.m_auction = test::AuctionFromText("P P P 1H 2H P P P");
    equal.m_first = {BID(2, HEARTS), 0, NORTH, 9};
    equal.m_replayTricks[{BID(2, SPADES), WEST}] = 6;
    EXPECT_EQ(Guess(100, true, false, kThreeClubsEach, equal), (TGuessedContract{WEST, BID(2, SPADES), 0, 6}));

    // East's one club on three clubs names clubs, West's later one heart
    // does not: one club by East, replayed with five tricks, two down.
    CScriptedTable clubs;
    clubs.m_auction = test::AuctionFromText("P 1C P 1H 2H P P P");
    clubs.m_first = {BID(2, HEARTS), 0, NORTH, 9};
    clubs.m_replayTricks[{BID(1, CLUBS), EAST}] = 5;
    EXPECT_EQ(Guess(100, true, false, kThreeClubsEach, clubs), (TGuessedContract{EAST, BID(1, CLUBS), 0, 5}));
    EXPECT_EQ(clubs.m_replays, (std::vector<std::pair<TCall, TPlayer>>{{BID(1, CLUBS), EAST}}));
}

TEST(GuessContract, AReplayThatCannotPlayGivesNoGuess)
{
    CScriptedTable table;
    table.m_auction = test::AuctionFromText("P P P P");
    EXPECT_EQ(Guess(100, true, false, kStrongNorthSouth, table), (TGuessedContract{NOBODY, 133, 0, 0}));
}

TEST(GuessContract, NotrumpThatNoLevelExplainsTriesASuitGame)
{
    // Three notrump by East with 4 tricks, two down (undoubled, North-South
    // vulnerable): no level fits; East-West lack the controls of a slam,
    // their eight spades take four spades by East, and nine tricks there
    // make it four spades doubled, one down.
    CScriptedTable table;
    table.m_auction = test::AuctionFromText("P 1NT P 3NT P P P");
    table.m_first = {BID(3, NOTRUMP), 0, EAST, 4};
    table.m_replayTricks[{BID(4, SPADES), EAST}] = 9;
    EXPECT_EQ(Guess(100, true, false, kStrongNorthSouth, table), (TGuessedContract{EAST, BID(4, SPADES), 1, 9}));
}

TEST(GuessContract, ASuitContractThatNoLevelExplainsTriesThreeNotrump)
{
    // Two spades by East with 3 tricks, two down: no level fits, East-West
    // have no slam controls, so three notrump by East is replayed; its tricks
    // decide between three notrump and a low spade contract.
    const struct {
        int notrumpTricks;
        TGuessedContract expected;
    } cases[] = {
        {8, {EAST, BID(3, NOTRUMP), 1, 8}}, // two down undoubled: game doubled, one down
        {5, {EAST, BID(1, SPADES), 0, 5}},  // nothing near: one spade, two down
    };
    for (const auto& c : cases) {
        CScriptedTable table;
        table.m_auction = test::AuctionFromText("P 1S P 2S P P P");
        table.m_first = {BID(2, SPADES), 0, EAST, 3};
        table.m_replayTricks[{BID(3, NOTRUMP), EAST}] = c.notrumpTricks;
        EXPECT_EQ(Guess(100, true, false, kStrongNorthSouth, table), c.expected) << c.notrumpTricks;
    }
}

TEST(GuessContract, TheGuessingProfileIsAValidProfile)
{
    EXPECT_EQ(NContractGuess::mGuessingProfile().mFault(), std::nullopt);
}

} // namespace
