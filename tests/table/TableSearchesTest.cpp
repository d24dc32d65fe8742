// The double-dummy searches at the table: what they answer outside the play,
// at the opening lead, at the last card, for the cards a seat may play, and
// the cards of the elaborate set at the edges of the trick count.

#include "table/TableSupervisor.h"

#include "analysis/DoubleDummy.h"
#include "model/Call.h"
#include "tests/table/TableDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace test;

namespace {

// Each seat holds one suit: North spades, East hearts, South diamonds, West
// clubs.
constexpr std::string_view kOneSuitEach = kSampleDeal;
// West leads the heart two; North follows with the five, East with the
// queen; South, fourth, wins with the ace or king and takes every trick
// with his hearts and the top spades, while any other heart gives East the
// trick and his diamonds.
constexpr std::string_view kOvertakeDeal =
    "N:JT98765432.5.32. .Q.AKQJT987654.2 AKQ.AKJT987643.. .2..AKQJT9876543";
// The same lead with North's ace winning: South's ten hearts are all
// alike, as North's spades take the rest.
constexpr std::string_view kPartnerWinsDeal =
    "N:AKQJT9876543.A.. 2.3.AKQJT98765.2 .KQJT987654.432. .2..AKQJT9876543";

const char* const kContracts[] = {"1C", "1D", "1H", "1S", "1NT"};

std::string CardText(const TCard& card)
{
    return card.mRankText() + card.mSuitText();
}

std::set<std::string> CardsOf(const CHand& set)
{
    std::set<std::string> cards;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = 1; rank <= 4096; rank <<= 1)
            if ((set.m_holdings[suit] & rank) != 0)
                cards.insert(CardText(TCard{suit, rank}));
    return cards;
}

std::vector<TCardResult> Entries(const TCardResults& results)
{
    std::vector<TCardResult> entries;
    for (int i = 0; i < 13; ++i)
        if (results[i].m_Rank != 0)
            entries.push_back(results[i]);
    return entries;
}

void ExpectNoAnswer(CTableSupervisor& table)
{
    const TCardResult quick = table.mQuickSearch();
    EXPECT_EQ(quick.m_Suit, 5);
    EXPECT_EQ(quick.m_Rank, 0);
    EXPECT_EQ(quick.m_Tricks, 0);
    const TCardsAndTricks set = table.mElaborateSearch();
    EXPECT_TRUE(CardsOf(set.m_Cards).empty());
    EXPECT_EQ(set.m_Tricks, 0);
    const TCardResults full = table.mFullSearch();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(full[i].m_Suit, 5);
        EXPECT_EQ(full[i].m_Rank, 0);
        EXPECT_EQ(full[i].m_Tricks, 0);
    }
}

// Every seat plays its lowest legal card until `cards` cards are down.
void PlayLowestCards(CTableDriver& table, int cards)
{
    while (4 * table->m_trickNumber + table->m_cardsInTrick < cards) {
        table.m_command.m_card = table->mFallbackCard();
        ASSERT_EQ(table.mStatus(CV_FORCE_PLAY), TS_NO_ERROR);
    }
}

// The side of the seat to play takes the last trick: the cards on the table
// and the last card of each seat still to play.
bool SideTakesLastTrick(CTableSupervisor& table)
{
    std::vector<std::pair<TPlayer, TCard>> trick;
    const TPlayer leader = table.m_trickLeaders[12];
    for (int p = 0; p < 4; ++p) {
        const TPlayer seat = (leader + p) % 4;
        if (p < table.m_cardsInTrick) {
            trick.push_back({seat, table.m_play(12, p)});
            continue;
        }
        const CHand& hand = table.m_currentDeal.mHand(seat);
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (hand.m_holdings[suit] != 0)
                trick.push_back({seat, TCard{suit, hand.m_holdings[suit]}});
    }
    auto beats = [&](const TCard& a, const TCard& b) {
        return a.suit == b.suit ? a.rank > b.rank : a.suit == table.m_trump;
    };
    std::pair<TPlayer, TCard> winner = trick[0];
    for (const auto& played : trick)
        if (beats(played.second, winner.second))
            winner = played;
    return winner.first % 2 == table.m_seatToAct % 2;
}

} // namespace

TEST(TableSearches, OutsideThePlayNoCardIsFound)
{
    for (const char* contract : kContracts) {
        SCOPED_TRACE(contract);
        CTableDriver table;
        ASSERT_EQ(table.mDeal(kBalancedDeal), TS_NO_ERROR);
        ExpectNoAnswer(*table); // the auction
        ASSERT_EQ(table.mSpecifyContract(SOUTH, contract), TS_NO_ERROR);
        PlayLowestCards(table, 52);
        ASSERT_FALSE(table->m_playRunning);
        ExpectNoAnswer(*table);
    }
}

// At the opening lead every card of the leader is searched, and the best of
// them brings the defenders what a solve of the whole deal gives them.
TEST(TableSearches, AtTheOpeningLeadEachOfTheLeadersCardsIsSearchedAsTheWholeDealSays)
{
    CDoubleDummyContext solver;
    for (std::string_view pbn : {kBalancedDeal, kBiddableDeal}) {
        const CDeal deal = DealFromPbn(pbn);
        TSolverHands hands;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            hands[seat] = deal.mHand(seat);
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            const TPlayer declarer = static_cast<TPlayer>(strain % 4);
            const TPlayer leader = (declarer + 1) % 4;
            const std::string contract = "4" + std::string(strain == NOTRUMP ? "NT" : std::string(1, "CDHS"[strain]));
            SCOPED_TRACE(std::string(pbn) + ", " + contract + " by seat " + std::to_string(declarer));
            CTableDriver table = TableWithContract(pbn, declarer, contract);
            ASSERT_EQ(table->m_seatToAct, leader);
            // The whole deal solved with the leader to play.
            const int defenders =
                solver.mSolve(10000000, hands, TPlayedCards{}, leader, strain, 0, 0, TTrickCards(), 0, 13).m_Tricks;

            const std::vector<TCardResult> full = Entries(table->mFullSearch());
            ASSERT_EQ(full.size(), 13u);
            std::set<std::string> best;
            int most = 0;
            for (const TCardResult& entry : full) {
                const TCard card{entry.m_Suit, entry.m_Rank};
                EXPECT_NE(table->m_currentDeal.mHand(leader).m_holdings[card.suit] & card.rank, 0) << CardText(card);
                EXPECT_LE(entry.m_Tricks, defenders) << CardText(card);
                if (entry.m_Tricks > most)
                    best.clear();
                most = std::max(most, entry.m_Tricks);
                if (entry.m_Tricks == most)
                    best.insert(CardText(card));
            }
            EXPECT_EQ(most, defenders);

            const TCardsAndTricks set = table->mElaborateSearch();
            EXPECT_EQ(set.m_Tricks, defenders);
            EXPECT_EQ(CardsOf(set.m_Cards), best);
            const TCardResult quick = table->mQuickSearch();
            EXPECT_EQ(quick.m_Tricks, defenders);
            EXPECT_TRUE(best.contains(CardText(TCard{quick.m_Suit, quick.m_Rank})));
        }
    }
}

TEST(TableSearches, TheLastCardOfEachSeatBringsTheLastTrickOrNot)
{
    for (const char* contract : kContracts)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(contract) + " with cards on the table: " + std::to_string(k));
            CTableDriver table = TableWithContract(kBalancedDeal, SOUTH, contract);
            PlayLowestCards(table, 48 + k);
            const TCard last = table->mFallbackCard();
            const int expected = SideTakesLastTrick(*table) ? 1 : 0;
            const TCardResult quick = table->mQuickSearch();
            EXPECT_EQ(TCard(quick.m_Suit, quick.m_Rank), last);
            EXPECT_EQ(quick.m_Tricks, expected);
            const std::vector<TCardResult> full = Entries(table->mFullSearch());
            ASSERT_EQ(full.size(), 1u);
            EXPECT_EQ(TCard(full[0].m_Suit, full[0].m_Rank), last);
            EXPECT_EQ(full[0].m_Tricks, expected);
            const TCardsAndTricks set = table->mElaborateSearch();
            EXPECT_EQ(CardsOf(set.m_Cards), std::set<std::string>{CardText(last)});
            EXPECT_EQ(set.m_Tricks, expected);
        }
}

TEST(TableSearches, ASeatVoidInTheSuitLedMayPlayAnyCardElseOnlyThatSuit)
{
    // West leads a club against seven spades by South; East, with only
    // hearts, plays third and takes no trick whatever he plays.
    CTableDriver table = TableWithContract(kOneSuitEach, SOUTH, "7S", "2C AS");
    const std::vector<TCardResult> full = Entries(table->mFullSearch());
    ASSERT_EQ(full.size(), 13u);
    for (const TCardResult& entry : full) {
        EXPECT_EQ(entry.m_Suit, HEARTS);
        EXPECT_EQ(entry.m_Tricks, 0);
    }
    // No trick to gain at third seat: every card is in the set.
    const TCardsAndTricks set = table->mElaborateSearch();
    EXPECT_EQ(set.m_Tricks, 0);
    EXPECT_EQ(CardsOf(set.m_Cards).size(), 13u);

    // The same at second seat: North, on lead against one notrump by West,
    // runs his spades; East may play any of his hearts.
    CTableDriver second = TableWithContract(kOneSuitEach, WEST, "1NT", "AS");
    const TCardsAndTricks none = second->mElaborateSearch();
    EXPECT_EQ(none.m_Tricks, 0);
    EXPECT_EQ(CardsOf(none.m_Cards).size(), 13u);

    // A seat that can follow lists the suit led only.
    CTableDriver follows = TableWithContract(kBalancedDeal, SOUTH, "3NT", "2C");
    for (const TCardResult& entry : Entries(follows->mFullSearch()))
        EXPECT_EQ(entry.m_Suit, CLUBS) << CardText(TCard{entry.m_Suit, entry.m_Rank});
}

TEST(TableSearches, FourthSeatFollowingPartnersWinnerCountsTheTrickWithAnyCard)
{
    CTableDriver table = TableWithContract(kPartnerWinsDeal, SOUTH, "1NT", "2H AH 3H");
    const std::vector<TCardResult> full = Entries(table->mFullSearch());
    ASSERT_EQ(full.size(), 10u);
    for (const TCardResult& entry : full)
        EXPECT_EQ(entry.m_Tricks, 13) << CardText(TCard{entry.m_Suit, entry.m_Rank});
    const TCardsAndTricks set = table->mElaborateSearch();
    EXPECT_EQ(set.m_Tricks, 13);
    const std::set<std::string> cards = CardsOf(set.m_Cards);
    EXPECT_EQ(cards.size(), 10u);
    EXPECT_TRUE(cards.contains("4H"));
    EXPECT_TRUE(cards.contains("KH"));
}

TEST(TableSearches, FourthSeatNeedingEveryTrickMustWinThisOne)
{
    CTableDriver table = TableWithContract(kOvertakeDeal, SOUTH, "1NT", "2H 5H QH");
    const TCardsAndTricks set = table->mElaborateSearch();
    EXPECT_EQ(set.m_Tricks, 13);
    EXPECT_EQ(CardsOf(set.m_Cards), (std::set<std::string>{"AH", "KH"}));
    for (const TCardResult& entry : Entries(table->mFullSearch())) {
        const bool wins = entry.m_Rank > CardFromText("QH").rank;
        EXPECT_EQ(entry.m_Tricks == 13, wins) << CardText(TCard{entry.m_Suit, entry.m_Rank});
    }
}

TEST(TableSearches, AnotherStrainEmptiesTheSolversTable)
{
    CTableDriver table = TableWithContract(kBalancedDeal, SOUTH, "4S", "2C");
    table->mQuickSearch();
    ASSERT_TRUE(table->m_solver);
    EXPECT_EQ(table->m_solverTrump, SPADES);
    EXPECT_GT(table->m_solver->mUsedSlotCount(), 0);
    // The par leaves results of clubs behind.
    table->mComputeParContracts();
    EXPECT_EQ(table->m_solverTrump, CLUBS);
    EXPECT_EQ(table->m_solver->mTableTrump(), CLUBS);
    ASSERT_GT(table->m_solver->mUsedSlotCount(), 0);
    table->mElaborateSearch();
    EXPECT_EQ(table->m_solverTrump, SPADES);
    EXPECT_EQ(table->m_solver->mTableTrump(), SPADES);
}
