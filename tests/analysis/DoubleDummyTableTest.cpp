// The transposition table: which stored results a position finds, how they
// age, and a table crowded past its slots.

#include "analysis/DoubleDummy.h"
#include "tests/support/Notation.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

struct TPosition {
    int holdings[4][4] = {};
    int played[4] = {};
};

TPosition PositionOf(const CDeal& deal)
{
    TPosition p;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s)
            p.holdings[seat][s] = deal.mHand(seat).m_holdings[s];
    return p;
}

const TStoredResult* LookUp(CDoubleDummyContext& c, const TPosition& p, int target, int rootSide,
                            int (&relevant)[4])
{
    int leaderTarget;
    return c.mLookUp(NORTH, p.played, p.holdings, SPADES, target, rootSide, 13, relevant, leaderTarget);
}

const TStoredResult* LookUp(CDoubleDummyContext& c, const TPosition& p, int target, int rootSide = 0)
{
    int relevant[4];
    return LookUp(c, p, target, rootSide, relevant);
}

// North-South took 7 tricks, resting on who holds the top spade and the
// top two hearts.
void StoreSeven(CDoubleDummyContext& c, const TPosition& p)
{
    const int relevant[4] = {0, 0, KING, ACE};
    c.mStore(NORTH, relevant, p.played, p.holdings, SPADES, 13, 7, true, 0);
}

const CDeal kDeal = test::DealFromPbn("N:AK32.K32.K32.K32 QJT9.QJT.QJT.QJT 8765.987.987.987 4.A654.A654.A654");

TEST(DoubleDummyTable, ResultServesEveryLayoutThatAgreesOnTheCardsThatMattered)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    const TPosition stored = PositionOf(kDeal);
    StoreSeven(*c, stored);

    int relevant[4];
    ASSERT_NE(LookUp(*c, stored, 7, 0, relevant), nullptr);
    EXPECT_EQ(relevant[SPADES], ACE);
    EXPECT_EQ(relevant[HEARTS], KING);
    EXPECT_EQ(relevant[CLUBS], 0);

    // Lower spades and hearts elsewhere, and any clubs and diamonds: found.
    const CDeal same = test::DealFromPbn("N:AQJ4.K54.Q32.432 K932.QJT.KJT.KQJ 8765.987.987.987 T.A632.A654.AT65");
    EXPECT_NE(LookUp(*c, PositionOf(same), 7), nullptr);
    // The top spade with another seat: not found.
    const CDeal moved = test::DealFromPbn("N:QK32.K32.K32.K32 AJT9.QJT.QJT.QJT 8765.987.987.987 4.A654.A654.A654");
    EXPECT_EQ(LookUp(*c, PositionOf(moved), 7), nullptr);
    // Other suit lengths: another key.
    const CDeal longer = test::DealFromPbn("N:AK32.K32.K3.K432 QJT9.QJT.QJT.QJT 8765.987.9872.98 4.A654.A654.A65");
    EXPECT_EQ(LookUp(*c, PositionOf(longer), 7), nullptr);

}

// After a trick of clubs on which West threw a spade.
TPosition AfterClubTrick(const CDeal& deal, int westsSpade)
{
    TPosition p = PositionOf(deal);
    const int clubs[3] = {1, TEN, 32}; // North's two, East's ten, South's seven
    for (int seat = 0; seat < 3; ++seat) {
        p.holdings[seat][CLUBS] &= ~clubs[seat];
        p.played[CLUBS] |= clubs[seat];
    }
    p.holdings[WEST][SPADES] &= ~westsSpade;
    p.played[SPADES] = westsSpade;
    return p;
}

TEST(DoubleDummyTable, CardsAreComparedByTheirRankAmongTheCardsStillOut)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    StoreSeven(*c, AfterClubTrick(kDeal, 4)); // North holds the ace, the top spade
    // Here the ace is gone and North's king is the top spade.
    const CDeal swapped = test::DealFromPbn("N:K432.K32.K32.K32 QJT9.QJT.QJT.QJT 8765.987.987.987 A.A654.A654.A654");
    int relevant[4];
    ASSERT_NE(LookUp(*c, AfterClubTrick(swapped, ACE), 7, 0, relevant), nullptr);
    EXPECT_EQ(relevant[SPADES], KING);
    EXPECT_EQ(relevant[HEARTS], KING);
}

TEST(DoubleDummyTable, OnlyResultsThatDecideTheQuestionAreFound)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    const TPosition p = PositionOf(kDeal);
    StoreSeven(*c, p); // North-South, on lead, take at least 7 of 13
    EXPECT_NE(LookUp(*c, p, 7), nullptr);
    EXPECT_NE(LookUp(*c, p, 5), nullptr);
    EXPECT_EQ(LookUp(*c, p, 8), nullptr);
    // East-West as the root side need 7: they cannot get them.
    int relevant[4];
    int leaderTarget = 0;
    const TStoredResult* r = c->mLookUp(NORTH, p.played, p.holdings, SPADES, 7, 1, 13, relevant, leaderTarget);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(leaderTarget, 7);
    EXPECT_GE(r->m_Lower, leaderTarget);
    EXPECT_EQ(LookUp(*c, p, 6, 1), nullptr); // 6 for East-West leaves 8 to North-South: undecided
    // Results of another strain are never found; storing one empties the table.
    EXPECT_EQ(c->mLookUp(NORTH, p.played, p.holdings, HEARTS, 7, 0, 13, relevant, leaderTarget), nullptr);
    const int none[4] = {};
    c->mStore(NORTH, none, p.played, p.holdings, HEARTS, 13, 3, false, 0);
    EXPECT_EQ(c->mTableTrump(), HEARTS);
    EXPECT_EQ(c->mUsedSlotCount(), 1);
    EXPECT_EQ(c->mResultCount(), 1);
}

TEST(DoubleDummyTable, UntouchedResultsAgeAwayAndUsedOnesStay)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    const TPosition kept = PositionOf(kDeal);
    const TPosition forgotten = PositionOf(test::DealFromPbn(
        "N:AK3.K432.K32.K32 QJT9.QJT.QJT.QJT 8765.987.987.987 42.A65.A654.A654"));
    StoreSeven(*c, kept);
    StoreSeven(*c, forgotten);
    // Ten purges of kAgeingPeriod operations each, with the kept result looked up
    // between them, and a result stored on each occasion in between.
    const int none[4] = {};
    const TPosition filler = PositionOf(test::DealFromPbn(
        "N:AK32.K32.K32.K32 QJT9.QJT.QJT.QJT 876.9874.987.987 54.A65.A654.A654"));
    for (int purge = 0; purge < 11; ++purge) {
        for (int i = 0; i < kAgeingPeriod; ++i)
            c->mStore(NORTH, none, filler.played, filler.holdings, SPADES, 13, 1 + i % 13, i % 2 == 0, 0);
        EXPECT_NE(LookUp(*c, kept, 7), nullptr) << purge;
    }
    EXPECT_EQ(LookUp(*c, forgotten, 7), nullptr);
    EXPECT_GT(c->mOperationCount(), 11 * kAgeingPeriod);
}

TEST(DoubleDummyTable, CrowdedTableRecyclesStaleSlots)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    std::mt19937 random(11);
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i)
        pack[i] = i;
    const int none[4] = {};
    TPosition last;
    for (int n = 0; n < 90000; ++n) {
        std::shuffle(pack.begin(), pack.end(), random);
        TPosition p;
        for (int i = 0; i < 52; ++i)
            p.holdings[i / 13][pack[i] / 13] |= 1 << (pack[i] % 13);
        c->mStore(NORTH, none, p.played, p.holdings, SPADES, 13, 7, true, 0);
        last = p;
        ASSERT_LE(c->mUsedSlotCount(), kTableSlots);
    }
    EXPECT_GT(c->mUsedSlotCount(), kReuseThreshold);
    EXPECT_NE(LookUp(*c, last, 7), nullptr);
}

// Far more results than the table keeps, each resting on every card: the
// count never passes its budget, and the recent results are found with their
// bounds after the older ones have made room.
TEST(DoubleDummyTable, ResultsStayWithinTheirBudget)
{
    auto c = std::make_unique<CDoubleDummyContext>();
    std::mt19937 random(5);
    const int everyCard[4] = {1, 1, 1, 1};
    std::vector<TPosition> recent;
    const int keys = 400;
    const int perKey = (kMaxResults + kMaxResults / 4) / keys;
    for (int k = 0; k < keys; ++k) {
        // The suit lengths of a random deal for each key, the cards of each
        // suit dealt anew among the hands every time.
        std::vector<int> pack(52);
        for (int i = 0; i < 52; ++i)
            pack[i] = i;
        std::shuffle(pack.begin(), pack.end(), random);
        int lengths[4][4] = {};
        for (int i = 0; i < 52; ++i)
            ++lengths[i / 13][pack[i] / 13];
        std::vector<int> seatOfCard;
        for (int n = 0; n < perKey; ++n) {
            TPosition p;
            for (int s = 0; s < 4; ++s) {
                seatOfCard.clear();
                for (int seat = 0; seat < 4; ++seat)
                    seatOfCard.insert(seatOfCard.end(), lengths[seat][s], seat);
                std::shuffle(seatOfCard.begin(), seatOfCard.end(), random);
                for (int r = 0; r < 13; ++r)
                    p.holdings[seatOfCard[r]][s] |= 1 << r;
            }
            const int tricks = 1 + n % 12;
            c->mStore(NORTH, everyCard, p.played, p.holdings, SPADES, 13, tricks, true, 0);
            if (k == keys - 1 && n >= perKey - 200)
                recent.push_back(p);
        }
        ASSERT_LE(c->mResultCount(), kMaxResults);
    }
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const int tricks = 1 + static_cast<int>(perKey - recent.size() + i) % 12;
        const TStoredResult* r = LookUp(*c, recent[i], tricks);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->m_Lower, tricks);
        EXPECT_EQ(LookUp(*c, recent[i], tricks + 1), nullptr);
    }
}

} // namespace
