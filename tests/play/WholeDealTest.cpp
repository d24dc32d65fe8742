// Whole deals played out through the computer player, every position
// analysed and judged: nothing the card play answers may name a card the
// seat does not hold, and no position may throw.

#include "model/Deal.h"
#include "model/Ut.h"
#include "play/ComputerPlayer.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "tests/support/PlayBench.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Writes the hands as PBN text, North first and round to West, suits from spades down with dots
// between them. A void leaves nothing between its dots. The bench is set up from this text.
std::string Pbn(const CDeal& deal)
{
    std::ostringstream out;
    out << "N:";
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const CHand& hand = deal.mHand(seat);
        for (TSuit suit = SPADES; suit >= CLUBS; --suit) {
            // A rank is a single bit, so shifting right steps down from the ace until the bit
            // falls out and ends the loop. mRankIndex counts from the top: 0 for the ace picks
            // letter 12, the A.
            for (int rank = ACE; rank != 0; rank >>= 1)
                if (hand.m_holdings[suit] & rank)
                    out << "23456789TJQKA"[12 - CUt::mRankIndex(rank)];
            if (suit != CLUBS)
                out << '.';
        }
        out << (seat == WEST ? "" : " ");
    }
    return out.str();
}

bool Holds(const CHand& hand, const TCard& card) { return (hand.m_holdings[card.suit] & card.rank) != 0; }

} // namespace

TEST(WholeDeal, EveryPositionIsAnsweredFromTheSeatsOwnCards)
{
    const char* contracts[] = {"3NT", "4S", "6H", "2D", "5C", "7NT"};
    const auto player = std::make_unique<CComputerPlayer>();
    for (int number = 1; number <= 100; ++number) {
        // Contract and declarer follow from the number alone, so the deal number in a failure
        // message is enough to repeat it. Deal 7 is 4S by seat 3; the pairing repeats after 12
        // deals.
        const std::string contract = contracts[number % 6];
        const TPlayer declarer = number % 4;
        test::CPlayBench bench(Pbn(CDeal(number)), contract, declarer);
        // Set before the first card, so that one agreement holds for the whole deal. Deal 3 gets 4
        // here and deal 6 gets 3; deal 15 has this change and the next.
        if (number % 3 == 0)
            bench.mProfile(EAST_WEST).m_signals[5] = 3 + number % 2; // suit-preference discards
        if (number % 5 == 0)
            bench.mProfile(NORTH_SOUTH).m_signals[3] = 1 + number % 2; // attitude or odd/even
        const std::string name = "deal " + std::to_string(number) + " " + contract;

        COpeningLeadSituation lead = bench.mOpeningLeadSituation();
        const TCard opening = player->mChooseOpeningLead(lead);
        ASSERT_TRUE(Holds(bench.m_current.mHand(bench.mSeatToPlay()), opening)) << name;
        bench.mPlay(opening);

        while (!bench.mIsOver()) {
            const TPlayer seat = bench.mSeatToPlay();
            const CHand& hand = bench.m_current.mHand(seat);
            CPlaySituation& s = bench.mAnalysedSituation();
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
                ASSERT_EQ(CUt::mCardsHeld(s.m_RelHand.m_holdings[suit]), hand.m_lengths[suit]) << name;
                ASSERT_GE(s.m_KnownLength[(seat + 1) % 4][suit], 0) << name;
                // Partners' seat numbers differ by two, so equal parity means declarer's side;
                // only defenders are asked for their signals.
                if (seat % 2 == declarer % 2)
                    continue;
                const CPairProfile& p = bench.mProfile(seat % 2);
                const int allowed = CLeadsAndSignals::mCardsToPlay(
                    suit, bench.m_play, bench.m_trickLeaders, bench.m_trick, bench.m_cardsInTrick, hand,
                    bench.m_current.mHand(bench.m_dummy), p.m_leadsVsSuit, p.m_leadsVsNotrump, p.m_signals, seat,
                    declarer, s.m_Level, bench.m_trump, false);
                // The answer is a mask of ranks, and any bit left after removing the held ones is
                // a card the seat lacks. An empty answer passes.
                ASSERT_EQ(allowed & ~hand.m_holdings[suit], 0) << name << " suit " << suit;
            }
            ASSERT_GE(s.m_TrumpsOut, 0) << name;

            // Seen from declarer's side the defenders are hidden, and the
            // other way round.
            const bool declaring = seat % 2 == declarer % 2;
            // With declarer 1, seats 1 and 3 get 2 and 0 as hidden; defender 2 gets 1 and 0. Both
            // fields must be set before the two layout questions below.
            s.m_HiddenSeatA = declaring ? (declarer + 1) % 4 : declarer;
            s.m_HiddenSeatB = declaring ? (declarer + 3) % 4 : (seat + 2) % 4;
            const int carding = s.mTestLayoutCarding(bench.mDealtLayout(), CFixedLenVecSuit4<bool>());
            const int plausible = s.mTestLayoutPlay(bench.mDealtLayout(), CFixedLenVecSuit4<bool>());
            ASSERT_TRUE(carding == 0 || carding == 1) << name;
            ASSERT_TRUE(plausible >= 0 && plausible <= 2) << name;

            // Only checked, not played. Both choices are judged before mPlay, while the turn is
            // still this seat's.
            const TCard random = s.mChooseRandomCard();
            ASSERT_TRUE(bench.mIsLegal(random)) << name;
            const TCard card = player->mChoosePlay(s);
            ASSERT_TRUE(bench.mIsLegal(card)) << name;
            bench.mPlay(card);
        }
        // EXPECT lets the remaining deals run, whereas a failed ASSERT above ends the test.
        EXPECT_EQ(bench.m_tricksWon[NORTH_SOUTH] + bench.m_tricksWon[EAST_WEST], 13) << name;
    }
}
