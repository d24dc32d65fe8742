/*
 * Copies the auction or play from a table and then advances that copy one call or card at a time,
 * leaving the table itself untouched. The constructor starts the line in the auction, in the play
 * or in neither. Callers test a move with the const legality methods and then make it with the
 * matching mutator, which does not test it again. The last call of the auction turns the same
 * object over to the play, so one line can run from the first call to the thirteenth trick.
 */
#include "deals/OnlinePlayLine.h"

#include "model/Call.h"
#include "model/Ut.h"
#include "table/TableStatus.h"
#include "table/TableSupervisor.h"

namespace {

bool IsSeat(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST;
}

bool IsCard(const TCard& card)
{
    // A rank is a single bit: 8 passes because 8 & 7 is 0, while 6 fails because 6 & 5 is 4.
    return card.suit >= CLUBS && card.suit <= SPADES && card.rank >= 1 && card.rank <= ACE &&
           (card.rank & (card.rank - 1)) == 0;
}

} // namespace

COnlinePlayLine::COnlinePlayLine(const CTableSupervisor& table)
{
    const int state = table.m_state;
    const bool cards = state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY;
    // Seven calls, two full tricks and three cards of the next give 7 + 4 * 2 + 3 = 18.
    m_position = table.m_callCount + (cards ? 4 * table.m_trickNumber + table.m_cardsInTrick : 0);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        m_hands[seat] = table.m_currentDeal.mHand(seat);
        m_known[seat] = !table.m_isPlayerSupervisor || table.m_localHands[seat] || seat == table.m_dummy;
    }
    if (table.m_auctionRunning && state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION &&
        IsSeat(table.m_dealer)) {
        // The calls made so far, again: the auction's state follows from
        // them alone.
        m_inAuction = true;
        m_auction = CAuctionRules(table.m_dealer);
        m_seatToAct = table.m_dealer;
        // Replaying goes through mCall, which counts each call again, so the position is kept here
        // and put back afterwards.
        const int position = m_position;
        for (int i = 0; i < table.m_callCount && m_inAuction; ++i)
            mCall(table.m_calls[i]);
        m_position = position;
        return;
    }
    if (table.m_playRunning && (state == START_OF_CARDPLAY || state == DURING_CARDPLAY) &&
        IsSeat(table.m_declarer) && IsSeat(table.m_seatToAct) && table.m_trickNumber >= 0 &&
        table.m_trickNumber < 13) {
        m_inPlay = true;
        m_declarer = table.m_declarer;
        m_trump = table.m_trump;
        m_trickNumber = table.m_trickNumber;
        m_cardsInTrick = table.m_cardsInTrick;
        m_leader = table.m_trickLeaders[m_trickNumber];
        // The cards already in the trick are needed for following suit and for finding its winner.
        for (int i = 0; i < m_cardsInTrick && i < 4; ++i)
            m_trick[static_cast<std::size_t>(i)] = table.m_play(m_trickNumber, i);
        m_seatToAct = table.m_seatToAct;
    }
}

bool COnlinePlayLine::mIsLegalCall(TCall call) const
{
    return m_inAuction && IsSeat(m_seatToAct) && m_auction.mWrong(call) == CAuctionRules::EWrong::kNone;
}

void COnlinePlayLine::mCall(TCall call)
{
    if (!m_inAuction || m_auction.mCallCount() >= MAX_CALLS)
        return;
    m_auction.mCall(call);
    ++m_position;
    m_seatToAct = m_auction.mSeatToAct();
    if (m_auction.mIsOver())
        mEndAuction();
}

void COnlinePlayLine::mEndAuction()
{
    // After a passed-out auction both flags are false and nobody is to act.
    m_inAuction = false;
    m_seatToAct = NOBODY;
    if (m_auction.mLastBid() == 0)
        return; // passed out
    m_trump = BID_STRAIN(m_auction.mLastBid());
    m_declarer = m_auction.mDeclarer();
    m_inPlay = true;
    m_trickNumber = 0;
    m_cardsInTrick = 0;
    m_leader = (m_declarer + 1) % 4;
    m_seatToAct = m_leader;
    // Dummy's hand is on the table for everybody.
    m_known[(m_declarer + 2) % 4] = true;
}

bool COnlinePlayLine::mIsKnown(TPlayer seat) const
{
    return m_known[seat];
}

bool COnlinePlayLine::mIsLegalCard(const TCard& card) const
{
    if (!m_inPlay || !IsSeat(m_seatToAct) || !IsCard(card))
        return false;
    const TPlayer seat = m_seatToAct;
    if (mIsKnown(seat)) {
        if ((m_hands[seat].m_holdings[card.suit] & card.rank) == 0)
            return false;
    } else {
        // A hand this table does not see cannot hold a card it sees
        // elsewhere.
        for (TPlayer other = NORTH; other <= WEST; ++other)
            if (other != seat && mIsKnown(other) && (m_hands[other].m_holdings[card.suit] & card.rank) != 0)
                return false;
    }
    if (m_cardsInTrick == 0)
        return true;
    const TSuit led = m_trick[0].suit;
    // A hand that is not known cannot be shown to hold the suit led, so its discard is accepted.
    if (card.suit == led || !mIsKnown(seat))
        return true;
    return m_hands[seat].m_holdings[led] == 0;
}

void COnlinePlayLine::mPlay(const TCard& card)
{
    if (!m_inPlay || !IsSeat(m_seatToAct))
        return;
    // Taking the card out keeps later checks right: it cannot be played twice, and a suit that
    // runs out allows a discard.
    CUt::mRemoveCard(m_hands[m_seatToAct], card);
    ++m_position;
    m_trick[static_cast<std::size_t>(m_cardsInTrick)] = card;
    ++m_cardsInTrick;
    if (m_cardsInTrick < 4) {
        m_seatToAct = (m_seatToAct + 1) % 4;
        return;
    }
    // The winner is a place in the trick, not a seat: with seat 3 leading and place 2 winning, (3
    // + 2) % 4 makes seat 1 the next leader.
    int winner = 0;
    for (int p = 1; p < 4; ++p)
        if (CUt::mBeats(m_trick[static_cast<std::size_t>(p)], m_trick[static_cast<std::size_t>(winner)], m_trump))
            winner = p;
    m_leader = (m_leader + winner) % 4;
    m_seatToAct = m_leader;
    m_cardsInTrick = 0;
    if (++m_trickNumber == 13) {
        m_inPlay = false;
        m_seatToAct = NOBODY;
    }
}
