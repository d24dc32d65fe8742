// The play at the table: legality of a card, playing it with the trick's
// winner and the trick counts, taking cards back (and claims), and the
// recorded play that the computer repeats after a step back or a restart
// of the deal.
//
// The play record keeps every card up to the furthest point reached. Behind
// it lies the recorded continuation: a computer seat repeats its recorded
// card there without computing, until a different card is played somewhere,
// which drops the rest of the record.

#include "table/TableSupervisor.h"

#include "model/Ut.h"

#include <bit>

namespace {

bool mIsCard(const TCard& card)
{
    return card.suit >= CLUBS && card.suit <= SPADES && card.rank >= 1 && card.rank <= ACE &&
           std::has_single_bit(static_cast<unsigned>(card.rank));
}

} // namespace

bool CTableSupervisor::mIsHandKnown(TPlayer seat) const
{
    return !m_isPlayerSupervisor || m_localHands[seat] || seat == m_dummy;
}

bool CTableSupervisor::mSeesEveryHand() const
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (!mIsHandKnown(seat))
            return false;
    return true;
}

bool CTableSupervisor::mIsSeenElsewhere(const TCard& card) const
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (seat != m_seatToAct && mIsHandKnown(seat) && (m_currentDeal.mHand(seat).m_holdings[card.suit] & card.rank) != 0)
            return true;
    for (int t = 0; t <= m_trickNumber && t < 13; ++t)
        for (int c = 0; c < (t < m_trickNumber ? 4 : m_cardsInTrick); ++c)
            if (m_play(t, c) == card)
                return true;
    return false;
}

bool CTableSupervisor::mIsLegalPlay(const TCard& card) const
{
    if (!mIsCard(card) || m_seatToAct < NORTH || m_seatToAct > WEST)
        return false;
    const TPlayer s = m_seatToAct;
    const CHand& hand = m_currentDeal.mHand(s);
    if (mIsHandKnown(s) && (hand.m_holdings[card.suit] & card.rank) == 0)
        return false;
    // A seat played elsewhere cannot hold a card this table sees in another
    // hand or has seen played.
    if (!mIsHandKnown(s) && mIsSeenElsewhere(card))
        return false;
    if (m_cardsInTrick == 0)
        return true;
    const TSuit led = m_play(m_trickNumber, 0).suit;
    if (card.suit == led)
        return true;
    // The cards of a seat played elsewhere cannot be checked here; not even
    // the dummy's suit is, although its cards are known.
    if (m_isPlayerSupervisor && !m_localHands[s])
        return true;
    return hand.m_holdings[led] == 0;
}

int CTableSupervisor::mWinningPosition(int trick, int cards) const
{
    int winner = 0;
    for (int p = 1; p < cards; ++p)
        if (CUt::mBeats(m_play(trick, p), m_play(trick, winner), m_trump))
            winner = p;
    return winner;
}

void CTableSupervisor::mMakePlay(const TCard& card)
{
    const TPlayer s = m_seatToAct;
    const int t = m_trickNumber;
    const int c = m_cardsInTrick;

    m_cardWasEngines(t, c) = m_enginePlayKnown && m_enginePlay == card;
    // A different card behind the furthest point drops the rest of the
    // recorded play.
    const bool behind = t < m_furthestTrick || (t == m_furthestTrick && c < m_furthestCard);
    if (behind && !(m_play(t, c) == card))
        mDropRecordedPlay();

    if (mIsHandKnown(s))
        m_currentDeal.mRemoveCard(s, card);
    else
        m_originalDeal.mAddCard(s, card); // the deal as seen so far
    m_play(t, c) = card;
    m_cardsInTrick = c + 1;

    const TPlayer leader = m_trickLeaders[t];
    if (m_cardsInTrick == 4) {
        const TPlayer winner = (leader + mWinningPosition(t, 4)) % 4;
        ++m_tricksWon[winner % 2];
        m_trickNumber = t + 1;
        m_cardsInTrick = 0;
        m_winningSeat = winner;
        m_seatToAct = winner;
        m_trickLeaders[t + 1] = winner;
        if (m_trickNumber == 13) {
            m_playRunning = false;
            m_seatToAct = NOBODY;
        }
    } else {
        m_winningSeat = (leader + mWinningPosition(t, m_cardsInTrick)) % 4;
        m_seatToAct = (s + 1) % 4;
    }

    if (m_trickNumber > m_furthestTrick || (m_trickNumber == m_furthestTrick && m_cardsInTrick > m_furthestCard)) {
        m_furthestTrick = m_trickNumber;
        m_furthestCard = m_cardsInTrick;
    }
    mTakeRecordedEnginePlay();
}

void CTableSupervisor::mTakeRecordedEnginePlay()
{
    const int t = m_trickNumber;
    const int c = m_cardsInTrick;
    const bool behind = t < m_furthestTrick || (t == m_furthestTrick && c < m_furthestCard);
    m_enginePlayKnown = behind && m_cardWasEngines(t, c);
    if (m_enginePlayKnown)
        m_enginePlay = m_play(t, c);
}

bool CTableSupervisor::mIsEquivalentToRecordedCard(const TCard& card) const
{
    const int t = m_trickNumber;
    const int c = m_cardsInTrick;
    if (!m_playRunning || (t == m_furthestTrick && c == m_furthestCard))
        return false;
    const TCard recorded = m_play(t, c);
    if (card.suit != recorded.suit)
        return false;
    if (card.rank == recorded.rank)
        return true;
    // Every rank strictly between the two is the seat's own or gone.
    const int low = card.rank < recorded.rank ? card.rank : recorded.rank;
    const int high = card.rank < recorded.rank ? recorded.rank : card.rank;
    const int between = CUt::mRanksAbove(low) & CUt::mRanksBelow(high);
    int accounted = m_currentDeal.mHand(m_seatToAct).m_holdings[card.suit];
    for (int trick = 0; trick < t; ++trick)
        for (int p = 0; p < 4; ++p)
            if (m_play(trick, p).suit == card.suit)
                accounted |= m_play(trick, p).rank;
    return (between & ~accounted) == 0;
}

void CTableSupervisor::mMakePlayKeepingRecord(const TCard& card)
{
    const int t = m_trickNumber;
    const int c = m_cardsInTrick;
    if (mIsEquivalentToRecordedCard(card) && !(m_play(t, c) == card)) {
        // The two cards change places in the record, which stays whole.
        const TCard recorded = m_play(t, c);
        m_play(t, c) = card;
        bool swapped = false;
        for (int trick = t + 1; trick <= m_furthestTrick && !swapped; ++trick) {
            for (int p = 0; p < 4 && !swapped; ++p) {
                if (trick == m_furthestTrick && p >= m_furthestCard)
                    break;
                if (m_play(trick, p) == card) {
                    m_play(trick, p) = recorded;
                    swapped = true;
                }
            }
        }
    }
    mMakePlay(card);
}

void CTableSupervisor::mStepBackPlay()
{
    const int played = m_trickNumber;
    const bool claimed = m_tricksWon[NORTH_SOUTH] + m_tricksWon[EAST_WEST] == 13 && played < 13;
    if (claimed) {
        // The claim is undone; the cards of the current trick stay played.
        m_tricksWon[NORTH_SOUTH] = 0;
        m_tricksWon[EAST_WEST] = 0;
        for (int trick = 1; trick <= played; ++trick)
            ++m_tricksWon[m_trickLeaders[trick] % 2];
    } else {
        if (m_cardsInTrick == 0) {
            --m_tricksWon[m_trickLeaders[played] % 2];
            m_trickNumber = played - 1;
            m_cardsInTrick = 3;
        } else {
            --m_cardsInTrick;
        }
        const TPlayer seat = (m_trickLeaders[m_trickNumber] + m_cardsInTrick) % 4;
        const TCard card = m_play(m_trickNumber, m_cardsInTrick);
        if (mIsHandKnown(seat))
            m_currentDeal.mAddCard(seat, card);
        else
            m_originalDeal.mRemoveCard(seat, card);
    }
    const TPlayer leader = m_trickLeaders[m_trickNumber];
    m_seatToAct = (leader + m_cardsInTrick) % 4;
    m_winningSeat = m_cardsInTrick == 0 ? leader : (leader + mWinningPosition(m_trickNumber, m_cardsInTrick)) % 4;
    mTakeRecordedEnginePlay();
}

int CTableSupervisor::mSetDealContractAndPlay(const CFixedLenVecPlayer4<CHand>& hands, const TContract& contract,
                                              const TCard& card)
{
    mSetDealAndContract(hands, contract);
    if (m_state == START_OF_CARDPLAY && mIsLegalPlay(card)) {
        mMakePlay(card);
        m_state = DURING_CARDPLAY;
        m_nextVerb = mNextVerbForState();
    }
    return m_state;
}

bool CTableSupervisor::mPlayOutByComputer()
{
    // Made once: a command holds a pair profile, whose default settings
    // cost more to build than the play of a card.
    static const CTableCommand step = [] {
        CTableCommand command;
        command.m_verb = CV_STEP_FORWARD;
        return command;
    }();
    // One step per card still to be played; more cannot be needed.
    const int cardsLeft = 52 - 4 * m_trickNumber - m_cardsInTrick;
    for (int i = 0; i < cardsLeft && (m_state == START_OF_CARDPLAY || m_state == DURING_CARDPLAY); ++i)
        if (mProcessCommand(step).second != TS_NO_ERROR)
            return false;
    return m_state == END_OF_CARDPLAY;
}
