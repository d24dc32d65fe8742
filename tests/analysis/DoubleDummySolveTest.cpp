// The solve's window, time limit, repeated solves and change of strain.

#include "analysis/DoubleDummy.h"
#include "tests/analysis/DoubleDummyOracle.h"
#include "tests/analysis/DoubleDummyTestSupport.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Notation.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

const CDeal kDeal = test::DealFromPbn("N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ3");

TDoubleDummyResult Solve(CDoubleDummyContext& context, const test::TEnding& ending, int low, int high,
                         int limit = 1000000)
{
    const test::TSolverArguments a = test::ArgumentsOf(ending);
    return context.mSolve(limit, a.hands, a.played, ending.seatToPlay, ending.trump, a.tricksPlayed,
                          static_cast<int>(ending.trick.size()), a.trick, low, high);
}

bool SameCard(const TDoubleDummyResult& r, const TCard& card) { return r.m_Suit == card.suit && r.m_Rank == card.rank; }

// The tricks of the side to play when it plays `card`, solved afresh.
int CountAfter(const test::TEnding& ending, const TCard& card)
{
    test::TEnding after = ending;
    after.holdings[ending.seatToPlay][card.suit] &= ~card.rank;
    after.trick.push_back(card);
    after.seatToPlay = (ending.seatToPlay + 1) % 4;
    if (after.trick.size() == 4)
        return -1; // not used with a full trick
    auto context = std::make_unique<CDoubleDummyContext>();
    const int remaining = 13 - test::ArgumentsOf(ending).tricksPlayed;
    return remaining - Solve(*context, after, 0, 13).m_Tricks;
}

TEST(DoubleDummySolve, WindowClampsTheCount)
{
    const test::TEnding ending = test::EndingOfDeal(kDeal, NOTRUMP, EAST);
    const TCard defaultCard = test::CardFromText("QC"); // East's highest card of its lowest suit
    auto context = std::make_unique<CDoubleDummyContext>();
    const int n = Solve(*context, ending, 0, 13).m_Tricks;
    ASSERT_GE(n, 3);

    struct TWindow {
        int low;
        int high;
        int tricks;
        bool defaultCard;
    } const windows[] = {
        {n - 1, n, n, false},      // the count at the top of the window
        {n, n + 1, n, true},       // at the bottom: no probe reaches above it
        {n + 2, n + 4, n + 2, true}, // below the window: its low end
        {0, n - 3, n - 3, false},  // above the window: its high end
        {4, 4, 4, true},           // an empty window: no search at all
        {9, 2, 9, true},
    };
    for (const TWindow& w : windows) {
        for (const bool warm : {true, false}) {
            auto fresh = std::make_unique<CDoubleDummyContext>();
            CDoubleDummyContext& c = warm ? *context : *fresh;
            const TDoubleDummyResult r = Solve(c, ending, w.low, w.high);
            EXPECT_EQ(r.m_Tricks, w.tricks) << w.low << ".." << w.high;
            if (w.defaultCard)
                EXPECT_TRUE(SameCard(r, defaultCard)) << w.low << ".." << w.high;
            else
                EXPECT_GE(CountAfter(ending, TCard{r.m_Suit, r.m_Rank}), w.tricks) << w.low << ".." << w.high;
        }
    }
    auto untouched = std::make_unique<CDoubleDummyContext>();
    Solve(*untouched, ending, 4, 4);
    EXPECT_EQ(untouched->mOperationCount(), 0);
}

TEST(DoubleDummySolve, LastCardAndFollowingDefault)
{
    std::mt19937 random(7);
    auto context = std::make_unique<CDoubleDummyContext>();
    for (TStrain trump = CLUBS; trump <= NOTRUMP; ++trump) {
        const test::TEnding ending = test::RandomEnding(random, 1, 2, trump, WEST);
        const TDoubleDummyResult r = Solve(*context, ending, 0, 13);
        EXPECT_EQ(r.m_Tricks, test::OracleTricks(ending));
        EXPECT_TRUE(SameCard(r, test::LegalCards(ending).front()));
    }
    // Following suit, the default card is the lowest of the suit led: West
    // led the five of clubs, North holds the jack and the deuce.
    test::TEnding follow;
    follow.trump = SPADES;
    follow.holdings[NORTH][HEARTS] = ACE;
    follow.holdings[NORTH][CLUBS] = JACK | 1;
    follow.holdings[EAST][HEARTS] = KING | QUEEN;
    follow.holdings[EAST][CLUBS] = 4;
    follow.holdings[SOUTH][CLUBS] = ACE | KING | QUEEN;
    follow.holdings[WEST][SPADES] = 4;
    follow.holdings[WEST][CLUBS] = 2;
    follow.trick = {TCard{CLUBS, 8}};
    follow.seatToPlay = NORTH;
    EXPECT_TRUE(SameCard(Solve(*context, follow, 3, 3), TCard{CLUBS, 1}));
    EXPECT_EQ(Solve(*context, follow, 0, 13).m_Tricks, test::OracleTricks(follow));
}

TEST(DoubleDummySolve, WarmAndFreshTablesAgree)
{
    // The same positions solved on one table in turn, and each on its own:
    // the same count, and a card that keeps it (the cards may differ).
    auto warm = std::make_unique<CDoubleDummyContext>();
    for (TPlayer leader = NORTH; leader <= WEST; ++leader) {
        const test::TEnding ending = test::EndingOfDeal(kDeal, SPADES, leader);
        for (int repeat = 0; repeat < 2; ++repeat) {
            auto fresh = std::make_unique<CDoubleDummyContext>();
            const TDoubleDummyResult a = Solve(*warm, ending, 0, 13);
            const TDoubleDummyResult b = Solve(*fresh, ending, 0, 13);
            EXPECT_EQ(a.m_Tricks, b.m_Tricks) << "leader " << leader;
            EXPECT_EQ(CountAfter(ending, TCard{a.m_Suit, a.m_Rank}), a.m_Tricks) << "leader " << leader;
            EXPECT_EQ(CountAfter(ending, TCard{b.m_Suit, b.m_Rank}), a.m_Tricks) << "leader " << leader;
        }
    }
}

TEST(DoubleDummySolve, ChangeOfStrainEmptiesTheTable)
{
    auto context = std::make_unique<CDoubleDummyContext>();
    EXPECT_EQ(context->mTableTrump(), CDoubleDummyContext::kNoTrump);
    Solve(*context, test::EndingOfDeal(kDeal, HEARTS, SOUTH), 0, 13);
    EXPECT_EQ(context->mTableTrump(), HEARTS);
    ASSERT_GT(context->mOperationCount(), 0);

    // After hearts the table must behave exactly as an empty one at
    // spades: same count, same amount of table work.
    const test::TEnding spades = test::EndingOfDeal(kDeal, SPADES, SOUTH);
    auto fresh = std::make_unique<CDoubleDummyContext>();
    const TDoubleDummyResult expected = Solve(*fresh, spades, 0, 13);
    const TDoubleDummyResult r = Solve(*context, spades, 0, 13);
    EXPECT_EQ(r.m_Tricks, expected.m_Tricks);
    EXPECT_EQ(context->mOperationCount(), fresh->mOperationCount());
    EXPECT_EQ(context->mTableTrump(), SPADES);

    context->mClearTable();
    EXPECT_EQ(context->mOperationCount(), 0);
    EXPECT_EQ(context->mUsedSlotCount(), 0);
    EXPECT_EQ(context->mTableTrump(), CDoubleDummyContext::kNoTrump);
}

TEST(DoubleDummySolve, TimeLimit)
{
    const test::TEnding full = test::EndingOfDeal(kDeal, NOTRUMP, WEST);
    {
        // The clock moves on by a millisecond at each reading: the first
        // test, after 10000 steps, stops a long solve.
        test::CFakeClock clock(1000, 1);
        auto context = std::make_unique<CDoubleDummyContext>(clock);
        const TDoubleDummyResult r = Solve(*context, full, 0, 13, 0);
        EXPECT_EQ(r.m_TimedOut, 1);
        EXPECT_EQ(clock.mReads(), 2);
        EXPECT_TRUE(r.m_Tricks >= 0 && r.m_Tricks <= 13);
        EXPECT_EQ(r.m_RelevantMasks[SPADES], 0);
    }
    {
        // A clock that stands still never exceeds even a limit of 0.
        test::CFakeClock clock(1000, 0);
        auto context = std::make_unique<CDoubleDummyContext>(clock);
        const TDoubleDummyResult r = Solve(*context, full, 0, 13, 0);
        EXPECT_EQ(r.m_TimedOut, 0);
        auto steady = std::make_unique<CDoubleDummyContext>();
        EXPECT_EQ(r.m_Tricks, Solve(*steady, full, 0, 13).m_Tricks);
        EXPECT_GT(clock.mReads(), 2);
    }
    {
        // A solve of fewer than 10000 steps never reads the clock again.
        std::mt19937 random(3);
        const test::TEnding small = test::RandomEnding(random, 3, 1, HEARTS, NORTH);
        test::CFakeClock clock(1000, 50);
        auto context = std::make_unique<CDoubleDummyContext>(clock);
        const TDoubleDummyResult r = Solve(*context, small, 0, 13, 0);
        EXPECT_EQ(r.m_TimedOut, 0);
        EXPECT_EQ(r.m_Tricks, test::OracleTricks(small));
        EXPECT_EQ(clock.mReads(), 1);
    }
}

TEST(DoubleDummySolve, PositionsThatCannotBeSolvedAreRefusedWithWhatIsWrong)
{
    auto context = std::make_unique<CDoubleDummyContext>();
    const test::TSolverArguments a = test::ArgumentsOf(test::EndingOfDeal(kDeal, NOTRUMP, NORTH));
    auto card = [](const char* text) { return test::CardFromText(text); };
    auto without = [](TSolverHands hands, TPlayer seat, const TCard& card) {
        hands[seat].m_holdings[card.suit] &= ~card.rank;
        --hands[seat].m_lengths[card.suit];
        return hands;
    };
    auto with = [](TSolverHands hands, TPlayer seat, const TCard& card) {
        hands[seat].m_holdings[card.suit] |= card.rank;
        ++hands[seat].m_lengths[card.suit];
        return hands;
    };
    TTrickCards spadeLed;
    spadeLed[0] = card("6S");
    TTrickCards heartOnIt = spadeLed;
    heartOnIt[1] = card("9H");
    struct TCase {
        TSolverHands hands;
        TPlayer seat;
        TStrain trump;
        int tricksPlayed;
        int cardsInTrick;
        TTrickCards trick;
        const char* why;
    };
    const TCase cases[] = {
        {with(a.hands, EAST, card("AS")), NORTH, NOTRUMP, 0, 0, a.trick, "the AS is in East's hand and in West's hand"},
        {without(a.hands, NORTH, card("QS")), NORTH, NOTRUMP, 0, 0, a.trick,
         "the QS is nowhere: in no hand, not in the trick and not played"},
        {with(without(a.hands, EAST, card("3S")), NORTH, card("3S")), NORTH, NOTRUMP, 0, 0, a.trick,
         "North has 14 cards with the trick's, not 13"},
        {a.hands, NORTH, 5, 0, 0, a.trick, "the trump, 5, is no strain"},
        {a.hands, NOBODY, NOTRUMP, 0, 0, a.trick, "the seat to play, 4, is no seat"},
        {a.hands, NORTH, NOTRUMP, 13, 0, a.trick, "13 tricks played, not 0 to 12"},
        {a.hands, NORTH, NOTRUMP, 0, 4, a.trick, "4 cards in the trick, not 0 to 3"},
        {a.hands, EAST, NOTRUMP, 0, 1, spadeLed, "the 6S is in North's hand and played to this trick by North"},
        {without(without(a.hands, NORTH, card("6S")), EAST, card("9H")), SOUTH, NOTRUMP, 0, 2, heartOnIt,
         "East revoked: the 9H to this trick while holding the 3S"},
    };
    for (const TCase& c : cases)
        EXPECT_OUT_OF_RANGE(context->mSolve(0, c.hands, a.played, c.seat, c.trump, c.tricksPlayed, c.cardsInTrick,
                                            c.trick, 0, 13),
                            std::string("CDoubleDummyContext::mSolve(): ") + c.why);
    // A discard by a seat void in the suit led is no revoke.
    TSolverHands voidInSpades = without(without(a.hands, NORTH, card("6S")), EAST, card("9H"));
    for (const char* spade : {"8S", "7S", "3S"})
        voidInSpades = with(without(voidInSpades, EAST, card(spade)), WEST, card(spade));
    for (const char* heart : {"AH", "QH", "4H"})
        voidInSpades = with(without(voidInSpades, WEST, card(heart)), EAST, card(heart));
    EXPECT_NO_THROW(context->mSolve(0, voidInSpades, a.played, SOUTH, NOTRUMP, 0, 2, heartOnIt, 0, 13));
}

} // namespace
