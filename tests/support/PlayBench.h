#pragma once

// The bench on which card-play tests build their situations: a deal, a
// contract and its declarer, what the auction showed of each seat, both
// profiles, and the cards played so far, kept the way the table keeps them
// (play record, trick leaders, tricks won, current and dealt hands). Cards
// are played with the table's rules: a seat must follow suit when it can,
// and a trick goes to the highest trump or else the highest card of the
// suit led, whose seat leads the next one.
//
//   test::CPlayBench bench("N:AK2.... ...", "4S", SOUTH);  West leads
//   test::CPlayBench lead("N:- - - AKJ2.QT9.8765.43", "3NT", SOUTH);
//   test::CPlayBench shuffled(CDeal(...), "4H", EAST);    a deal made elsewhere
//   bench.mShowLength(NORTH, HEARTS, 5);                 North showed 5+ hearts
//   bench.mProfile(EAST_WEST).m_signals[3] = 1;          attitude signals
//   COpeningLeadSituation lead = bench.mOpeningLeadSituation();
//   bench.mPlay("QH 2H AH 3H  KS");                      cards in playing order
//   CPlaySituation& s = bench.mAnalysedSituation();      the seat to play's
//
// The auction is the contract bid by declarer as dealer, doubled or
// redoubled as the contract text says ("4SX", "3NTXX"), then passes; what
// the calls showed is set apart with mShown or mShowLength. Hands given as
// "-" share the cards nobody holds, dealt round from the ace of spades
// down. Situations
// point at the bench's records, so the bench must outlive them; it is
// neither copied nor moved.

#include "analysis/DoubleDummy.h"
#include "model/Call.h"
#include "model/Card.h"
#include "model/Deal.h"
#include "model/Ut.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "tests/support/Notation.h"
#include "tests/support/TableStateTestDouble.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class CPlayBench {
public:
    CPlayBench(std::string_view deal, std::string_view contract, TPlayer declarer)
        : CPlayBench(mFilledDeal(deal), contract, declarer)
    {
    }
    // A deal made elsewhere (a generator, a shuffle).
    CPlayBench(const CDeal& deal, std::string_view contract, TPlayer declarer)
        : m_table(declarer), m_dealt(deal), m_current(m_dealt), m_declarer(declarer), m_dummy((declarer + 2) % 4)
    {
        if (!m_dealt.mIsValid())
            throw std::invalid_argument("CPlayBench: not a whole deal");
        std::string_view bid = contract;
        std::string_view doubling;
        if (const auto x = contract.find('X'); x != std::string_view::npos) {
            bid = contract.substr(0, x);
            doubling = contract.substr(x);
        }
        m_contract = CallFromText(bid);
        if (m_contract < BID(1, CLUBS) || (doubling != "" && doubling != "X" && doubling != "XX"))
            throw std::invalid_argument("CPlayBench: not a contract: " + std::string(contract));
        m_trump = BID_STRAIN(m_contract);
        m_table.mMakeCall(m_contract);
        if (!doubling.empty())
            m_table.mMakeCalls(doubling == "X" ? "X" : "X XX");
        m_table.mMakeCalls("P P P");
        m_trickLeaders[0] = (declarer + 1) % 4;
    }
    CPlayBench(const CPlayBench&) = delete;
    CPlayBench& operator=(const CPlayBench&) = delete;

    // ---- What the situations read besides the play ----
    CPairProfile& mProfile(TPartnership side) { return m_table.m_pairProfiles[side]; }
    // The summary of what the seat's calls showed.
    CMeaning& mShown(TPlayer seat) { return m_table.m_shownMeanings[seat]; }
    void mShowLength(TPlayer seat, TSuit suit, int least, int most = 13)
    {
        mShown(seat).m_lengthRanges[suit] = TRange(least, most);
    }

    // ---- The play ----
    TPlayer mSeatToPlay() const { return (m_trickLeaders[m_trick] + m_cardsInTrick) % 4; }
    bool mIsOver() const { return m_trick == 13; }

    // The seat to play holds the card and follows suit if it can.
    bool mIsLegal(const TCard& card) const
    {
        if (mIsOver())
            return false;
        const CHand& hand = m_current.mHand(mSeatToPlay());
        if (!(hand.m_holdings[card.suit] & card.rank))
            return false;
        if (m_cardsInTrick == 0)
            return true;
        const TSuit led = m_play(m_trick, 0).suit;
        return card.suit == led || hand.m_holdings[led] == 0;
    }

    // Plays the card of the seat to play; an illegal card throws
    // std::invalid_argument and changes nothing.
    void mPlay(const TCard& card)
    {
        if (!mIsLegal(card))
            throw std::invalid_argument("CPlayBench: illegal card " + card.mRankText() + card.mSuitText());
        const TPlayer seat = mSeatToPlay();
        m_current.mRemoveCard(seat, card);
        m_play(m_trick, m_cardsInTrick) = card;
        if (m_cardsInTrick == 0 || CUt::mBeats(card, m_play(m_trick, m_winningPosition), m_trump))
            m_winningPosition = m_cardsInTrick;
        m_winningSeat = (m_trickLeaders[m_trick] + m_winningPosition) % 4;
        if (++m_cardsInTrick < 4)
            return;
        ++m_tricksWon[m_winningSeat % 2];
        ++m_trick;
        m_cardsInTrick = 0;
        m_trickLeaders[m_trick] = m_winningSeat;
    }
    // Cards in playing order, separated by blanks: "AS 2S KS 3S".
    void mPlay(std::string_view cards)
    {
        std::istringstream in{std::string(cards)};
        std::string card;
        while (in >> card)
            mPlay(CardFromText(card));
    }

    // ---- Situations, built as the table builds them ----
    // The opening leader's, before the lead.
    COpeningLeadSituation mOpeningLeadSituation()
    {
        if (m_trick != 0 || m_cardsInTrick != 0)
            throw std::logic_error("CPlayBench: the opening lead has been made");
        TableState& t = m_table;
        const TPlayer leader = m_trickLeaders[0];
        return COpeningLeadSituation(leader, t.m_dealer, t.m_vulnerability, t.m_partScores, t.m_auction,
                                     t.m_numberOfCalls, t.m_lastBidder, t.m_doubledState, t.m_scoringMethod,
                                     t.m_pairProfiles, m_current.mHand(leader), t.m_shownAlternatives,
                                     t.m_shownMeanings, t.m_callInfos, t.m_callMeanings, 0, m_contract, m_trump,
                                     m_declarer, m_dummy);
    }
    // The seat to play's after the opening lead: it sees dummy, or
    // declarer when it is dummy.
    CPlaySituation mPlaySituation()
    {
        if ((m_trick == 0 && m_cardsInTrick == 0) || mIsOver())
            throw std::logic_error("CPlayBench: no card to play after the opening lead");
        TableState& t = m_table;
        const TPlayer seat = mSeatToPlay();
        const TPlayer other = seat == m_dummy ? m_declarer : m_dummy;
        return CPlaySituation(seat, t.m_dealer, t.m_vulnerability, t.m_partScores, t.m_auction, t.m_numberOfCalls,
                              t.m_lastBidder, t.m_doubledState, t.m_scoringMethod, t.m_pairProfiles,
                              m_current.mHand(seat), t.m_shownAlternatives, t.m_shownMeanings, t.m_callInfos, 0,
                              m_contract, m_trump, m_declarer, m_dummy, m_play, m_trick, m_cardsInTrick,
                              m_trickLeaders, m_tricksWon, m_current.mHand(other), m_dealt.mHand(seat),
                              m_dealt.mHand(other));
    }
    // The same, readied as the declarer and defender play ready it: seat
    // roles, shown lengths, analysis. It replaces the bench's previous one.
    CPlaySituation& mAnalysedSituation()
    {
        m_situation.reset();
        m_situation.emplace(mPlaySituation());
        m_situation->mComputeSeatRoles();
        m_situation->mDeriveShownLengths();
        m_situation->mAnalyse();
        return *m_situation;
    }

    // Every seat's cards as dealt, the layout the sampler would build if it
    // guessed right.
    CPlaySituation::TLayout mDealtLayout() const
    {
        CPlaySituation::TLayout layout;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            layout[seat] = m_dealt.mHand(seat);
        return layout;
    }

    // The position as the double-dummy solver takes it.
    struct TSolverPosition {
        TSolverHands hands;
        TPlayedCards played{};
        TPlayer seat = NOBODY;
        TStrain trump = NOTRUMP;
        int tricks = 0;
        int cardsInTrick = 0;
        TTrickCards trickCards;
    };
    TSolverPosition mSolverPosition() const
    {
        TSolverPosition position;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            position.hands[seat] = m_current.mHand(seat);
        for (int t = 0; t < m_trick; ++t)
            for (int p = 0; p < 4; ++p)
                position.played[m_play(t, p).suit] |= m_play(t, p).rank;
        for (int p = 0; p < m_cardsInTrick; ++p)
            position.trickCards[p] = m_play(m_trick, p);
        position.seat = mSeatToPlay();
        position.trump = m_trump;
        position.tricks = m_trick;
        position.cardsInTrick = m_cardsInTrick;
        return position;
    }

    // ---- The records, as the table keeps them ----
    using TableState = CTableStateTestDouble;
    TableState m_table;
    CDeal m_dealt;
    CDeal m_current;
    TCall m_contract = 0;
    TStrain m_trump = NOTRUMP;
    TPlayer m_declarer;
    TPlayer m_dummy;
    CFixedLenVec13By4<TCard> m_play;
    int m_trick = 0;
    int m_cardsInTrick = 0;
    CFixedLenVec14<int> m_trickLeaders;
    CFixedLenVecPartnership2<int> m_tricksWon;
    int m_winningPosition = 0;
    TPlayer m_winningSeat = NOBODY;

private:
    static CDeal mFilledDeal(std::string_view pbn)
    {
        CDeal deal = DealFromPbn(pbn);
        int held[4] = {};
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                held[suit] |= deal.mHand(seat).m_holdings[suit];
        std::vector<TPlayer> open;
        for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
            const CHand& hand = deal.mHand(seat);
            if (hand.m_lengths[CLUBS] + hand.m_lengths[DIAMONDS] + hand.m_lengths[HEARTS] + hand.m_lengths[SPADES] == 0)
                open.push_back(seat);
        }
        std::size_t next = 0;
        for (TSuit suit = SPADES; suit >= CLUBS && !open.empty(); --suit)
            for (int rank = ACE; rank != 0; rank >>= 1)
                if (!(held[suit] & rank))
                    deal.mAddCard(open[next++ % open.size()], TCard{suit, rank});
        return deal;
    }

    std::optional<CPlaySituation> m_situation;
};

} // namespace test
