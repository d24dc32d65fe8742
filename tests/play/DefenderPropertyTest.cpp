// Seeded random deals and contracts played out to the end with declarer
// and dummy playing random legal cards, or their rule cards, and the
// defenders choosing theirs by the defender play, as the computer player
// keeps their memory from card to card and from deal to deal.

#include "model/Ut.h"
#include "play/ComputerPlayer.h"
#include "play/DeclarerPlay.h"
#include "play/DefenderPlay.h"
#include "play/LeadsAndSignals.h"
#include "tests/support/DefenderSeat.h"
#include "tests/support/PlayBench.h"
#include "tests/support/RandomPlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The cards the partnership's carding allows the defender in the suit, as
// the selection asks for them.
int AllowedCards(test::CPlayBench& bench, TPlayer seat, TSuit suit)
{
    auto fixed = [&](TPlayer who) {
        const TRange range = bench.m_table.m_shownAlternatives[who].mGetHull().m_lengthRanges[suit];
        return range.m_min == range.m_max;
    };
    const CPairProfile& p = bench.mProfile(seat % 2);
    return CLeadsAndSignals::mCardsToPlay(suit, bench.m_play, bench.m_trickLeaders, bench.m_trick,
                                          bench.m_cardsInTrick, bench.m_current.mHand(seat),
                                          bench.m_current.mHand(bench.m_dummy), p.m_leadsVsSuit,
                                          p.m_leadsVsNotrump, p.m_signals, seat, bench.m_declarer,
                                          BID_LEVEL(bench.m_contract), bench.m_trump,
                                          fixed(bench.m_declarer) || fixed(seat));
}

} // namespace

TEST(DefenderProperty, RandomDealsArePlayedToTheEndWithLegalDefenderCards)
{
    constexpr int kDeals = 5000;
    std::mt19937 rng(20240611);
    // One computer player per seat for the whole run, as a table keeps them.
    auto players = std::make_unique<CComputerPlayer[]>(4);
    const CChartContext context;
    int defenderCards = 0;
    int conformed = 0;
    for (int number = 0; number < kDeals; ++number) {
        const CDeal deal = test::ShuffledDeal(rng);
        const std::string contract = test::RandomContract(rng);
        const TPlayer declarer = static_cast<TPlayer>(rng() % 4);
        test::CPlayBench bench(deal, contract, declarer);
        for (TPartnership side : {NORTH_SOUTH, EAST_WEST}) {
            test::RandomCarding(bench.mProfile(side), rng);
            bench.mProfile(side).m_randomCalls = rng() % 25 == 0;
        }
        test::RandomShownLengths(bench, rng);
        const std::string name = "deal " + std::to_string(number) + " " + contract + " by " + std::to_string(declarer);

        COpeningLeadSituation lead = bench.mOpeningLeadSituation();
        bench.mPlay(lead.mChooseLead());
        while (!bench.mIsOver()) {
            const TPlayer seat = bench.mSeatToPlay();
            const CHand hand = bench.m_current.mHand(seat);
            if (seat % 2 == declarer % 2) {
                // Random legal cards, or every other deal the declarer play
                // (dummy's cards asked of declarer's object).
                if (number % 2 == 0) {
                    bench.mPlay(test::RandomLegalCard(bench, rng));
                } else {
                    CComputerPlayer& declaring = players[declarer];
                    if (bench.m_cardsInTrick == 0)
                        declaring.mResetDeclarerMemory();
                    CDeclarerPlay play(bench.mPlaySituation());
                    bench.mPlay(play.mChooseCard(declaring, context));
                }
                continue;
            }
            TCard card;
            ASSERT_NO_THROW(card = test::ChooseDefenderCard(players[seat], bench)) << name;
            ASSERT_TRUE(bench.mIsLegal(card)) << name << " trick " << bench.m_trick;
            ++defenderCards;

            // A card the rules chose is one the carding allows, whenever
            // the carding names cards the defender holds.
            const bool ruled = !bench.mProfile(seat % 2).m_randomCalls && bench.m_trick < 12 &&
                               !(bench.m_cardsInTrick > 0 &&
                                 hand.m_lengths[bench.m_play(bench.m_trick, 0).suit] == 1);
            if (ruled) {
                const int allowed = AllowedCards(bench, seat, card.suit);
                if (allowed != 0 && (allowed & ~hand.m_holdings[card.suit]) == 0) {
                    EXPECT_NE(allowed & card.rank, 0) << name << " trick " << bench.m_trick;
                    ++conformed;
                }
            }
            bench.mPlay(card);
        }
        ASSERT_EQ(bench.m_tricksWon[NORTH_SOUTH] + bench.m_tricksWon[EAST_WEST], 13) << name;
    }
    EXPECT_GT(defenderCards, kDeals * 20);
    EXPECT_GT(conformed, kDeals * 10);
}
