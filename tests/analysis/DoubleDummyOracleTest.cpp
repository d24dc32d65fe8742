// The solver against brute force on thousands of small random endings:
// every strain and leader, with and without cards already on the table,
// on a fresh table and on one table kept warm across all of them.

#include "analysis/DoubleDummy.h"
#include "tests/analysis/DoubleDummyOracle.h"
#include "tests/analysis/DoubleDummyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

namespace {

std::string Describe(const test::TEnding& e)
{
    std::ostringstream out;
    out << "trump " << e.trump << " to play " << e.seatToPlay << " hands";
    for (int seat = 0; seat < 4; ++seat) {
        out << ' ';
        for (int s = 3; s >= 0; --s)
            out << e.holdings[seat][s] << (s ? "." : "");
    }
    out << " trick";
    for (const TCard& c : e.trick)
        out << ' ' << test::CardText(c.suit, c.rank);
    return out.str();
}

void ExpectOptimal(CDoubleDummyContext& context, const test::TEnding& ending, const char* table)
{
    const int expected = test::OracleTricks(ending);
    const TDoubleDummyResult r = test::SolveEnding(context, ending);
    ASSERT_EQ(r.m_TimedOut, 0);
    ASSERT_EQ(r.m_Tricks, expected) << table << " table: " << Describe(ending);
    // The card must be one the seat may play, and keep the optimum.
    bool legal = false;
    for (const TCard& c : test::LegalCards(ending))
        legal = legal || (c.suit == r.m_Suit && c.rank == r.m_Rank);
    ASSERT_TRUE(legal) << table << " table: " << Describe(ending);
    ASSERT_EQ(test::OracleTricksAfter(ending, TCard{r.m_Suit, r.m_Rank}), expected)
        << table << " table, card " << test::CardText(r.m_Suit, r.m_Rank) << ": " << Describe(ending);
}

TEST(DoubleDummyOracle, RandomEndingsAgreeWithBruteForce)
{
    std::mt19937 random(20240611);
    auto warm = std::make_unique<CDoubleDummyContext>();
    // The warm table changes strain with every block and so empties itself;
    // within a block it carries results from one ending to the next.
    for (TStrain trump = CLUBS; trump <= NOTRUMP; ++trump) {
        for (int i = 0; i < 800; ++i) {
            const int cards = 1 + i % 5;
            const int inTrick = (i / 5) % 4;
            const TPlayer leader = (i / 20) % 4;
            const test::TEnding ending = test::RandomEnding(random, cards, inTrick, trump, leader);
            auto fresh = std::make_unique<CDoubleDummyContext>();
            ExpectOptimal(*fresh, ending, "fresh");
            ExpectOptimal(*warm, ending, "warm");
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
