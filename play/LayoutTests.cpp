// How well a sampled layout of the unseen cards agrees with the play so
// far. Both tests replay the play on the layout, card by card from the
// first trick, taking each card out of its owner's hand after looking at it,
// so at every card the layout shows the hands as they were just before it.
//
// The carding test asks whether every card a hidden defender played is one
// its partnership's conventions allow from the holding the layout gives it.
// The plausibility test looks for cards a player holding that layout would
// not have played: a needlessly high card, a defender covering with a card
// he did not need, or a defender letting an opponent's card win while he
// held a higher one.

#include "play/PlaySituation.h"

#include "play/PlayUt.h"

#include <algorithm>

namespace {


// One card of the play as the replay meets it.
struct TReplayed {
    int trick;
    int position;
    TPlayer seat;
    TCard card;
};

} // namespace

// Every card before the one about to be played, in order.
template <class Visit>
void CPlaySituation::mReplay(Visit&& visit) const
{
    for (int t = 0; t <= m_Tricks && t < 13; ++t) {
        const int cards = t < m_Tricks ? 4 : m_CardsInTrick;
        for (int p = 0; p < cards; ++p) {
            const TReplayed replayed{t, p, ((*m_TrickLeaders)[t] + p) % 4, (*m_Play)(t, p)};
            if (!visit(replayed))
                return;
        }
    }
}

int CPlaySituation::mAllowedCards(const TLayout& layout, TPlayer seat, TSuit suit, int trick, int position)
{
    const CPairProfile& profile = mGetPairProfile(seat % 2);
    if (trick == 0 && position == 0)
        return CLeadsAndSignals::mCardToLead(suit, layout[seat], profile.m_leadsVsSuit, profile.m_leadsVsNotrump,
                                             profile.m_signals, m_Level, m_Trump);
    return CLeadsAndSignals::mCardsToPlay(suit, *m_Play, *m_TrickLeaders, trick, position, layout[seat],
                                          layout[m_DummySeat], profile.m_leadsVsSuit, profile.m_leadsVsNotrump,
                                          profile.m_signals, seat, m_DeclarerSeat, m_Level, m_Trump,
                                          m_LengthKnown[seat][suit]);
}

int CPlaySituation::mTestLayoutCarding(TLayout layout, const CFixedLenVecSuit4<bool>& decided)
{
    int verdict = 0;
    mReplay([&](const TReplayed& r) {
        if (mIsHidden(r.seat) && mIsDefender(r.seat) && !decided[r.card.suit] &&
            !(mAllowedCards(layout, r.seat, r.card.suit, r.trick, r.position) & r.card.rank)) {
            verdict = 1;
            return false;
        }
        CUt::mRemoveCard(layout[r.seat], r.card);
        return true;
    });
    return verdict;
}

int CPlaySituation::mTestLayoutPlay(TLayout layout, const CFixedLenVecSuit4<bool>& decided)
{
    int verdict = 0;
    TCard winning;
    TPlayer winningSeat = NOBODY;
    mReplay([&](const TReplayed& r) {
        const TCard winningBefore = winning;
        const TPlayer winningSeatBefore = winningSeat;
        if (r.position == 0 || CUt::mBeats(r.card, winning, m_Trump)) {
            winning = r.card;
            winningSeat = r.seat;
        }
        const TSuit suit = r.card.suit;
        const bool judged = mIsHidden(r.seat) && !decided[suit] && !m_Void[m_HiddenSeatA][suit] &&
                            !m_Void[m_HiddenSeatB][suit];
        if (judged && r.position > 0) {
            const int holding = layout[r.seat].m_holdings[suit];
            const bool wins = winningSeat == r.seat;
            const bool holdsLower = (holding & CUt::mRanksBelow(r.card.rank)) != 0;
            int earned = 0;
            if (mIsDefender(r.seat)) {
                if (mAllowedCards(layout, r.seat, suit, r.trick, r.position) == holding) {
                    if (wins)
                        earned = mNeedlessCover(layout, r.trick, r.position, r.seat, r.card);
                    else if (holdsLower)
                        earned = mNeedlessHighCard(layout, r.trick, r.position, r.seat, r.card);
                }
                // Fourth hand let the opponents' card hold while he had a
                // higher one; ducking with the bare ace of the top three may
                // be deliberate.
                if (r.position == 3 && !wins && winningSeatBefore % 2 != r.seat % 2 &&
                    suit == winningBefore.suit && CUt::mHighestCardBit(holding) > winningBefore.rank)
                    earned = std::max(earned, (holding & (rankbits::A | rankbits::K | rankbits::Q)) == rankbits::A ? 1 : 2);
            } else if (r.seat == m_DeclarerSeat && holdsLower) {
                if (!wins)
                    earned = mNeedlessHighCard(layout, r.trick, r.position, r.seat, r.card);
                else if (r.position == 3)
                    earned = mNeedlessWinner(layout, r.trick, r.seat, r.card, winningBefore);
            }
            verdict = std::max(verdict, earned);
            if (verdict == 2)
                return false;
        }
        CUt::mRemoveCard(layout[r.seat], r.card);
        return true;
    });
    return verdict;
}

int CPlaySituation::mNeedlessHighCard(const TLayout& layout, int trick, int position, TPlayer seat,
                                      const TCard& card) const
{
    const TSuit suit = card.suit;
    const TPlayer leader = (*m_TrickLeaders)[trick];
    const int holding = layout[seat].m_holdings[suit];
    // The cards that could have been played to this trick: all of those who
    // have played, the seat's own others, and all but the lowest of those
    // still to play.
    int pool = holding & ~card.rank;
    for (int p = 0; p < 4; ++p) {
        if (p == position)
            continue;
        const int cards = layout[(leader + p) % 4].m_holdings[suit];
        pool |= p < position ? cards : cards & ~CUt::mLowestCard(cards);
    }
    const int below = pool & CUt::mRanksBelow(card.rank);
    const int above = pool & CUt::mRanksAbove(card.rank);
    // Applies when some other hand holds a card between the seat's highest
    // lower card and the card played, so the two were not equals.
    if (CUt::mCardsHeld(above) > 2 || (holding & CUt::mHighestCardBit(below)) != 0)
        return 0;
    if (suit != (*m_Play)(trick, 0).suit)
        return 1;
    const int length = CUt::mCardsHeld(holding);
    return above == 0 || length > 3 || (length > 2 && CUt::mCardsHeld(above) == 1) ? 2 : 1;
}

int CPlaySituation::mNeedlessWinner(const TLayout& layout, int trick, TPlayer seat, const TCard& card,
                                    const TCard& winnerBefore) const
{
    const TSuit suit = card.suit;
    const int holding = layout[seat].m_holdings[suit];
    int lowerWinners = holding & CUt::mRanksBelow(card.rank);
    if (winnerBefore.suit == suit)
        lowerWinners &= CUt::mRanksAbove(winnerBefore.rank);
    if (lowerWinners == 0)
        return 0;
    const TPlayer leader = (*m_TrickLeaders)[trick];
    int pool = holding & ~card.rank;
    int defenders = 0;
    for (int p = 0; p < 3; ++p) {
        const TPlayer other = (leader + p) % 4;
        const int cards = layout[other].m_holdings[suit];
        pool |= cards;
        if (mIsDefender(other))
            defenders |= cards;
    }
    const int below = pool & CUt::mRanksBelow(card.rank);
    const int above = pool & CUt::mRanksAbove(card.rank);
    const bool equals = (holding & CUt::mHighestCardBit(below)) != 0;
    return CUt::mCardsHeld(above) <= 2 && !equals && (defenders & CUt::mRanksBelow(card.rank)) != 0 ? 1 : 0;
}

int CPlaySituation::mNeedlessCover(const TLayout& layout, int trick, int position, TPlayer seat,
                                   const TCard& card) const
{
    const TSuit suit = card.suit;
    const TPlayer dummy = m_DummySeat;
    if (seat != (dummy + 1) % 4 || (*m_Play)(trick, position - 1).suit != suit || card.rank < rankbits::Q)
        return 0;
    const int own = layout[seat].m_holdings[suit];
    const int dummyCards = layout[dummy].m_holdings[suit];
    const int declarerCards = layout[m_DeclarerSeat].m_holdings[suit];
    const int partnerCards = layout[(seat + 2) % 4].m_holdings[suit];
    int inTrick = 0;
    for (int p = 0; p < position; ++p)
        if ((*m_Play)(trick, p).suit == suit)
            inTrick |= (*m_Play)(trick, p).rank;

    // Down past the seat's own cards and those no hand holds any more, to
    // the first card of another hand: dummy's, or nothing to judge.
    int rank = card.rank >> 1;
    const int othersCards = dummyCards | declarerCards | partnerCards;
    while (rank != 0 && !(othersCards & rank))
        rank >>= 1;
    if (rank == 0 || !(dummyCards & rank))
        return 0;
    // On past dummy's cards and those played in earlier tricks: reaching a
    // card of his own first means dummy's cards alone lay between his two.
    for (rank >>= 1; rank != 0; rank >>= 1) {
        if (own & rank)
            return 1;
        if ((declarerCards | partnerCards | inTrick) & rank)
            return 0;
    }
    return 0;
}
