// The table's double-dummy searches against the brute-force oracle on the
// endings of random deals: from five cards a hand down to the last, with
// every number of cards on the table.

#include "table/TableSupervisor.h"

#include "tests/analysis/DoubleDummyOracle.h"
#include "tests/support/RandomPlay.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Plays random deals on a real table and, once few enough cards remain, checks three searches of
// the table against an independent count of tricks for each legal card. A snapshot of the table's
// hands, trump, seat to act and current trick feeds both the oracle and the choice of the next
// random card. The searches run on the live table between plays, so one table carries each deal
// from its contract to its end.
test::TEnding EndingOf(const CTableSupervisor& table)
{
    test::TEnding ending;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            ending.holdings[seat][suit] = table.m_currentDeal.mHand(seat).m_holdings[suit];
    ending.trump = table.m_trump;
    ending.seatToPlay = table.m_seatToAct;
    for (int p = 0; p < table.m_cardsInTrick; ++p)
        ending.trick.push_back(table.m_play(table.m_trickNumber, p));
    return ending;
}

std::string Text(const TCard& card)
{
    return card.mRankText() + card.mSuitText();
}

void ExpectSearchesAgreeWithOracle(CTableSupervisor& table, const std::string& where)
{
    const test::TEnding ending = EndingOf(table);
    const std::vector<TCard> legal = test::LegalCards(ending);
    int best = 0;
    std::vector<int> counts;
    for (const TCard& card : legal) {
        // Counts run parallel to the legal cards: the checks below pair them by index.
        counts.push_back(test::OracleTricksAfter(ending, card));
        best = std::max(best, counts.back());
    }

    const TCardResults full = table.mFullSearch();
    int entries = 0;
    // The list has at most 13 entries and ends early at the first rank of 0.
    for (int i = 0; i < 13 && full[i].m_Rank != 0; ++i, ++entries) {
        const TCard card{full[i].m_Suit, full[i].m_Rank};
        const auto at = std::find(legal.begin(), legal.end(), card);
        ASSERT_NE(at, legal.end()) << where << Text(card) << " is not a legal card";
        EXPECT_EQ(full[i].m_Tricks, counts[static_cast<std::size_t>(at - legal.begin())]) << where << Text(card);
    }
    EXPECT_EQ(entries, static_cast<int>(legal.size())) << where;

    const TCardsAndTricks set = table.mElaborateSearch();
    EXPECT_EQ(set.m_Tricks, best) << where;
    for (std::size_t i = 0; i < legal.size(); ++i) {
        // A rank is a bit in its suit's holding, so a nonzero AND means the set holds the card.
        const bool inSet = (set.m_Cards.m_holdings[legal[i].suit] & legal[i].rank) != 0;
        EXPECT_EQ(inSet, counts[i] == best) << where << Text(legal[i]);
    }

    const TCardResult quick = table.mQuickSearch();
    EXPECT_EQ(quick.m_Tricks, best) << where;
    // Several cards can tie for the best count, so the quick card need only be one of the set.
    EXPECT_NE(set.m_Cards.m_holdings[quick.m_Suit] & quick.m_Rank, 0) << where << "quick card outside the set";
}

} // namespace

TEST(TableSearchesOracle, EveryCountOfTheSearchesIsTheOraclesOnRandomEndings)
{
    std::mt19937 rng(6813);
    const char* const strains[] = {"C", "D", "H", "S", "NT"};
    int endings = 0;
    for (int deal = 0; deal < 150; ++deal) {
        test::CTableDriver table;
        ASSERT_EQ(table.mDeal(test::ShuffledDeal(rng), NORTH), TS_NO_ERROR);
        // Strains rotate with the deal number, giving each of the five 30 of the 150 deals.
        ASSERT_EQ(table.mSpecifyContract(static_cast<TPlayer>(rng() % 4), std::string("1") + strains[deal % 5]),
                  TS_NO_ERROR);
        // Random legal cards down to five cards a hand, then every position
        // to the last card.
        while (table->m_playRunning) {
            const int played = 4 * table->m_trickNumber + table->m_cardsInTrick;
            // 32 cards are eight full tricks, which leaves five a hand; trick 8 with two cards
            // down gives 4 * 8 + 2 = 34.
            if (played >= 32) {
                ExpectSearchesAgreeWithOracle(*table, "deal " + std::to_string(deal) + " card " +
                                                           std::to_string(played) + ": ");
                ++endings;
                // A fatal assertion in the helper returns only from the helper, so the test has to
                // stop itself here.
                if (HasFailure())
                    return;
            }
            const std::vector<TCard> legal = test::LegalCards(EndingOf(*table));
            // The card must be in the command before the status call that plays it.
            table.m_command.m_card = legal[rng() % legal.size()];
            ASSERT_EQ(table.mStatus(CV_FORCE_PLAY), TS_NO_ERROR);
        }
    }
    // Play to the last card gives 20 positions a deal, 3000 in all; the floor catches play that
    // ends early and leaves little compared.
    EXPECT_GT(endings, 2000);
}
