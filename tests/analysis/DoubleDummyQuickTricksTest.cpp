// The quick-trick estimate on random small positions at the start of a
// trick: it never promises a side more tricks than best play gives it, and
// the promise holds in every layout that keeps the cards it names (the same
// holders of every card from the top of each suit down to the lowest named
// one, the lower cards dealt anyhow among the same hands).

#include "analysis/BitTables.h"
#include "analysis/DoubleDummySearch.h"
#include "tests/analysis/DoubleDummyOracle.h"
#include "tests/analysis/DoubleDummyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TSearchPosition PositionOf(const test::TEnding& e, int cards)
{
    TSearchPosition p{};
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            p.m_Holdings[seat][s] = e.holdings[seat][s];
            p.m_Lengths[seat][s] = kBitTables.m_BitCount[e.holdings[seat][s]];
        }
    for (int s = 0; s < 4; ++s)
        p.m_Played[s] = WHOLE_SUIT & ~(e.holdings[0][s] | e.holdings[1][s] | e.holdings[2][s] | e.holdings[3][s]);
    p.m_TricksPlayed = 13 - cards;
    return p;
}

// A notrump ending with South to lead, from the holdings by seat and suit.
test::TEnding NotrumpEndingSouthToLead(const int (&holdings)[4][4])
{
    test::TEnding e;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            e.holdings[seat][s] = holdings[seat][s];
    e.trump = NOTRUMP;
    e.seatToPlay = SOUTH;
    return e;
}

// The ending with the cards below each suit's lowest named card dealt again
// among the seats that held them.
test::TEnding Redealt(const test::TEnding& e, const int (&masks)[4], std::mt19937& random)
{
    test::TEnding f = e;
    for (int s = 0; s < 4; ++s) {
        const int named = masks[s] & -masks[s];
        std::vector<int> bits;
        std::vector<int> seats;
        for (int bit = 1; bit <= ACE; bit <<= 1)
            for (int seat = 0; seat < 4; ++seat)
                if ((e.holdings[seat][s] & bit) && (named == 0 || bit < named)) {
                    bits.push_back(bit);
                    seats.push_back(seat);
                    f.holdings[seat][s] &= ~bit;
                }
        std::shuffle(seats.begin(), seats.end(), random);
        for (std::size_t i = 0; i < bits.size(); ++i)
            f.holdings[seats[i]][s] |= bits[i];
    }
    return f;
}

TEST(DoubleDummyQuickTricks, PromisesHoldAgainstBestPlay)
{
    std::mt19937 random(99);
    for (int i = 0; i < 3000; ++i) {
        const int cards = 1 + i % 5;
        const TStrain trump = (i / 5) % 5;
        const TPlayer leader = (i / 25) % 4;
        const int rootSide = (i / 100) % 2;
        const int target = 1 + (i / 200) % cards;
        const test::TEnding e = test::RandomEnding(random, cards, 0, trump, leader);
        TSearchPosition p = PositionOf(e, cards);
        dd::mComputeSuitData(p);
        dd::mComputeQuickTricks(p, leader, trump, rootSide, target, cards + 1 - target);
        const int side = leader % 2;
        for (int quickSide = 0; quickSide < 2; ++quickSide) {
            const int quick = p.m_Quick[quickSide];
            if (quick == 0)
                continue;
            for (int layout = 0; layout < 2; ++layout) {
                const test::TEnding f = layout == 0 ? e : Redealt(e, p.m_QuickMasks[quickSide], random);
                const int leaders = test::OracleTricks(f);
                const int taken = quickSide == side ? leaders : cards - leaders;
                ASSERT_LE(quick, taken) << "side " << quickSide << " leader " << leader << " trump " << trump
                                        << (layout ? " in a layout that keeps the named cards" : "");
            }
        }
    }
}

// At notrump South, needing every trick left, can cash its minor-suit
// winners, but then it must lead a major, where an opponent keeps a card
// that beats North-South's. One opponent cannot keep two cards to his last
// card, yet he need not: he throws his small clubs first, and South runs out
// of safe leads before he does. And the two opponents may share the kept
// cards: with West's aces and East's kings of both majors each keeps one
// card (East the spade king, West the heart ace). With the queens and jacks
// split one a hand and a second diamond for South, North-South, needing
// three of the four, have only their two diamonds: losing one major, they
// still cannot lead the other. An opponent may also keep a suit in which the
// side has a top winner, holding more cards above its other cards than it
// has winners: West's queen, jack and ten of hearts against North's ace and
// eight and South's small hearts leave North-South one heart trick, and
// East's jack and ten of spades over North's nine none; with West's nine of
// hearts added (for his seven of spades) he can spare one heart more, so
// North-South, needing three of the four, fall short too. And where North
// holds no card of South's suits, every trick must be won by a card of
// South's: East keeps the spade jack over South's six. West, playing after
// South's heart ace whenever North-South lead hearts, throws his three under
// it and keeps his king over North's queen-jack and South's two. The count names
// the kept cards.
TEST(DoubleDummyQuickTricks, OpponentsKeepingCardsThatBeatTheSidesTakeATrick)
{
    struct TCase {
        const char* what;
        // By seat and suit (clubs to spades); the three and two of clubs
        // are 2 and 1.
        int holdings[4][4];
        int southTricks;
        // North-South's target and East-West's sure tricks.
        int target;
        int quick;
        int keptSpade;
        int keptHeart;
    };
    const TCase cases[] = {
        {"West keeps both aces",
         {{0, 0, KING | QUEEN, KING | QUEEN},
          {8 | 4, QUEEN | JACK, 0, 0},
          {0, ACE | KING, JACK, JACK},
          {2 | 1, 0, ACE, ACE}},
         2, 4, 1, ACE, ACE},
        {"West and East keep one each",
         {{0, ACE | KING, QUEEN, QUEEN},
          {0, JACK | TEN, KING, KING},
          {ACE, QUEEN, JACK, JACK},
          {2 | 1, 0, ACE, ACE}},
         3, 4, 1, KING, ACE},
        {"North-South may lose one trick",
         {{0, ACE | KING, QUEEN, QUEEN},
          {0, TEN | NINE, KING, KING},
          {0, QUEEN | JACK, JACK, JACK},
          {2 | 1, 0, ACE, ACE}},
         2, 3, 2, KING, ACE},
        {"West keeps more hearts than North-South has winners",
         {{0, 0, ACE | 64, NINE | 16},
          {0, 0, 0, JACK | TEN | 2 | 1},
          {0, 32, 8 | 2 | 1, 0},
          {0, 0, QUEEN | JACK | TEN, 32}},
         2, 4, 1, JACK, JACK},
        {"West keeps two hearts more than North-South has winners",
         {{0, 0, ACE | 64, NINE | 16},
          {0, 0, 0, JACK | TEN | 2 | 1},
          {0, 32, 8 | 2 | 1, 0},
          {0, 0, QUEEN | JACK | TEN | NINE, 0}},
         2, 3, 2, TEN, TEN},
        {"North never wins a trick",
         {{0, 0, 8 | 4 | 2 | 1, 0},
          {0, 0, 0, JACK | TEN | 2 | 1},
          {0, ACE, 0, ACE | KING | 16},
          {0, QUEEN | JACK | TEN, 0, 32}},
         3, 4, 1, JACK, 0},
        {"West keeps his king behind South's ace",
         {{0, 0, QUEEN | JACK, 8 | 4},
          {ACE | KING | QUEEN | JACK, 0, 0, 0},
          {0, 0, ACE | 1, ACE | KING},
          {0, 2 | 1, KING | 2, 0}},
         3, 4, 1, 0, KING},
    };
    for (const TCase& c : cases) {
        const test::TEnding e = NotrumpEndingSouthToLead(c.holdings);
        ASSERT_EQ(test::OracleTricks(e), c.southTricks) << c.what;
        TSearchPosition p = PositionOf(e, 4);
        dd::mComputeSuitData(p);
        dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, NORTH_SOUTH, c.target, 5 - c.target);
        EXPECT_EQ(p.m_Quick[EAST_WEST], c.quick) << c.what;
        EXPECT_EQ(p.m_QuickMasks[EAST_WEST][SPADES], c.keptSpade) << c.what;
        EXPECT_EQ(p.m_QuickMasks[EAST_WEST][HEARTS], c.keptHeart) << c.what;
    }
}

// A side on lead whose winners of a suit come to more tricks than it still
// needs names only the winners it needs: South, needing one trick, cashes
// his spade ace (or leads his two to North's), whoever holds the king and
// queen. Naming them too would keep the stored result from the layouts where
// West holds them.
TEST(DoubleDummyQuickTricks, ASideNamesOnlyTheWinnersItNeeds)
{
    struct TCase {
        const char* what;
        // By seat and suit (clubs to spades); the two of a suit is 1.
        int holdings[4][4];
    };
    const TCase cases[] = {
        {"South cashes his own spades",
         {{0, 0, 8 | 4 | 2, 0},
          {0, 0, ACE | KING | QUEEN, 0},
          {0, 0, 0, ACE | KING | QUEEN},
          {0, 0, 0, JACK | TEN | NINE}}},
        {"South leads to North's spades",
         {{0, 0, 0, ACE | KING | QUEEN},
          {0, 0, ACE | KING | QUEEN, 0},
          {0, 0, 4 | 2, 1},
          {0, 0, 0, JACK | TEN | NINE}}},
    };
    for (const TCase& c : cases) {
        const test::TEnding e = NotrumpEndingSouthToLead(c.holdings);
        TSearchPosition p = PositionOf(e, 3);
        dd::mComputeSuitData(p);
        dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, NORTH_SOUTH, 1, 3);
        EXPECT_GE(p.m_Quick[NORTH_SOUTH], 1) << c.what;
        EXPECT_EQ(p.m_QuickMasks[NORTH_SOUTH][SPADES], ACE) << c.what;
    }
    // South's hearts, the ace, eight and six over East's five, come to five
    // tricks with the three and two once the five has fallen: where four
    // will do, the count still rests on every winner (down to the six) and
    // on South's length, not on the ace alone.
    const int holdings[4][4] = {{JACK, ACE | 16, 0, QUEEN | 64 | 16},
                                {TEN | 2, NINE | 32 | 4, 8, 0},
                                {0, 1, ACE | 64 | 16 | 2 | 1, 0},
                                {NINE | 8 | 4, 8, 0, ACE | TEN}};
    TSearchPosition p = PositionOf(NotrumpEndingSouthToLead(holdings), 6);
    dd::mComputeSuitData(p);
    dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, EAST_WEST, 2, 5);
    EXPECT_GE(p.m_Quick[NORTH_SOUTH], 5);
    EXPECT_EQ(p.m_QuickMasks[NORTH_SOUTH][HEARTS] & -p.m_QuickMasks[NORTH_SOUTH][HEARTS], 16);
}

// Where the sure tricks come to more than the side needs, a suit it can do
// without is not named, and a suit whose highest cards the leader holds
// names only those it needs. South's heart ace-queen-four and North's
// king-jack-three make three tricks by any order of play, but needing one,
// South cashes the ace. With South's club ace (North's three below it) and
// the diamond ace-queen beside North's king-jack, needing two, the diamonds
// alone do it and the clubs may lie anyhow.
TEST(DoubleDummyQuickTricks, ASureCountWithTricksToSpareNamesOnlyWhatItNeeds)
{
    struct TCase {
        const char* what;
        int holdings[4][4];
        int need;
        int masks[4];
    };
    const TCase cases[] = {
        {"the heart ace alone",
         {{0, 0, KING | JACK | 2, 0},
          {0, 0, 0, ACE | KING | QUEEN},
          {0, 0, ACE | QUEEN | 4, 0},
          {0, 0, TEN | NINE | 8, 0}},
         1,
         {0, 0, ACE, 0}},
        {"the diamonds without the club ace",
         {{2, KING | JACK, 0, 0},
          {KING | QUEEN | JACK, 0, 0, 0},
          {ACE, ACE | QUEEN, 0, 0},
          {0, 8 | 4 | 2, 0, 0}},
         2,
         {0, ACE | KING | QUEEN | JACK, 0, 0}},
    };
    for (const TCase& c : cases) {
        TSearchPosition p = PositionOf(NotrumpEndingSouthToLead(c.holdings), 3);
        dd::mComputeSuitData(p);
        dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, NORTH_SOUTH, c.need, 4 - c.need);
        EXPECT_GE(p.m_Quick[NORTH_SOUTH], c.need) << c.what;
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(p.m_QuickMasks[NORTH_SOUTH][s], c.masks[s]) << c.what << " suit " << s;
    }
}

// At notrump North-South need four of six with South on lead: South leads a
// club to North's king, North cashes the heart ace, and the spades, which
// East-West do not hold, give three tricks: North's eight and four under
// South's six, five and two, South overtaking the four with the six. The
// count rests on South's six being above North's four, so the six is named:
// with South's spades five-four-two and North's eight-six North cannot
// unblock and the spades give two.
TEST(DoubleDummyQuickTricks, AnUnblockingCountNamesTheCardThatOvertakes)
{
    const int holdings[4][4] = {{KING, 64, ACE | 16, 64 | 4},
                                {32, ACE, TEN | 8 | 4 | 1, 0},
                                {128 | 4, TEN, 0, 16 | 8 | 1},
                                {64 | 8 | 2, 32 | 4 | 2, 0, 0}};
    TSearchPosition p = PositionOf(NotrumpEndingSouthToLead(holdings), 6);
    dd::mComputeSuitData(p);
    dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, NORTH_SOUTH, 4, 3);
    EXPECT_EQ(p.m_Quick[NORTH_SOUTH], 5);
    EXPECT_NE(p.m_QuickMasks[NORTH_SOUTH][SPADES] & 16, 0);
}

// At notrump South, holding no winner in his suits, loses the first trick
// whatever he leads: the opponent holding the highest card of the suit led
// may win it and cash his own winners, though his partner holds none and
// North's winners cannot be reached. Only that opponent's cards count, and
// the card that wins the lead is named. His own count leaves out a suit in
// which his partner holds a winner above one of his (his winner could fall
// under partner's and give partner the lead), or which they cross in unless
// his winners there are all above partner's; a lead in such a suit is a
// trick beside his count. The holdings are North, East, South, West.
TEST(DoubleDummyQuickTricks, TheOpponentWhoCanWinTheLeadCashesHisOwnWinners)
{
    struct TCase {
        const char* what;
        int holdings[4][4];
        int cards;
        // What North-South need; East-West need the rest but one.
        int need;
        int quick;
        // The names checked where set.
        bool names;
        int named[4];
    };
    const TCase cases[] = {
        {"West's spade ace wins the lead, his heart ace-king alone in their suit",
         {{0, ACE | KING | QUEEN, 0, 0}, {0, 8 | 4 | 2, 0, 0}, {0, 0, 0, 4 | 2 | 1}, {0, 0, ACE | KING, ACE}},
         3, 1, 3, true, {0, 0, 0, ACE}},
        {"West's club ace wins the lead, but his heart queen-four beside East's singleton king give East the lead "
         "and East's spade jack is not his: two, not three",
         {{0, TEN, 1, TEN}, {32, 0, KING, JACK}, {QUEEN | 4 | 1, 0, 0, 0}, {ACE, 0, QUEEN | 4, 0}},
         3, 2, 2, false, {}},
        {"West's count without the clubs East's ace shares is lower than both full counts but enough",
         {{0, 0, QUEEN | JACK | TEN | NINE, 0}, {ACE, 0, 0, ACE | KING | QUEEN}, {0, 8 | 4 | 2 | 1, 0, 0},
          {KING, ACE, ACE | KING, 0}},
         4, 2, 3, true, {0, ACE, ACE | KING, 0}},
        {"West's spade ace beside East's king still wins the lead, a trick beside the hearts",
         {{0, ACE | KING | QUEEN, 0, 0}, {0, 8 | 4, 0, KING}, {0, 0, 0, 4 | 2 | 1}, {0, 0, ACE | KING, ACE}},
         3, 1, 3, true, {0, 0, 0, ACE}},
        {"West's heart ace-king above East's queen stay in his count",
         {{0, ACE | KING | QUEEN, 0, 0}, {0, 8 | 4, QUEEN, 0}, {0, 0, 0, 4 | 2 | 1}, {0, 0, ACE | KING, ACE}},
         3, 1, 3, true, {0, 0, ACE | KING, ACE}},
        {"the same where East-West cross in hearts (West's three, East's four and two)",
         {{0, ACE | KING, QUEEN | JACK, 0}, {0, 8 | 4, 4 | 1, 0}, {0, 0, 0, 8 | 4 | 2 | 1},
          {0, 0, ACE | KING | 2, ACE}},
         4, 2, 3, true, {0, 0, ACE | KING, ACE}},
    };
    for (const TCase& c : cases) {
        TSearchPosition p = PositionOf(NotrumpEndingSouthToLead(c.holdings), c.cards);
        dd::mComputeSuitData(p);
        dd::mComputeQuickTricks(p, SOUTH, NOTRUMP, NORTH_SOUTH, c.need, c.cards + 1 - c.need);
        EXPECT_EQ(p.m_Quick[EAST_WEST], c.quick) << c.what;
        for (int s = 0; c.names && s < 4; ++s)
            EXPECT_EQ(p.m_QuickMasks[EAST_WEST][s], c.named[s]) << c.what << " suit " << s;
    }
}

// With hearts trumps South's three small hearts against West's singleton
// ace take two tricks of three whatever their ranks: each falls on a trick of
// its own and only the ace beats one (South ruffs West's spades). The trump
// count rests on the lengths alone and names no heart.
TEST(DoubleDummyQuickTricks, ATrumpCountOnTheLengthsAloneNamesNoTrump)
{
    const int holdings[4][4] = {{8 | 4 | 2, 0, 0, 0},
                                {ACE | KING | QUEEN, 0, 0, 0},
                                {0, 0, 8 | 4 | 2, 0},
                                {0, 0, ACE, ACE | KING}};
    test::TEnding e = NotrumpEndingSouthToLead(holdings);
    e.trump = HEARTS;
    TSearchPosition p = PositionOf(e, 3);
    dd::mComputeSuitData(p);
    dd::mComputeQuickTricks(p, SOUTH, HEARTS, NORTH_SOUTH, 2, 2);
    EXPECT_EQ(p.m_Quick[NORTH_SOUTH], 2);
    EXPECT_EQ(p.m_QuickMasks[NORTH_SOUTH][HEARTS], 0);
    EXPECT_EQ(test::OracleTricks(e), 2);
}

} // namespace
