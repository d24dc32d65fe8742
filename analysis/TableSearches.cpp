// The double-dummy searches of the table for the player to move: the best
// card (quick), every card as good as the best (elaborate), and the further
// tricks of each card (full). Each card is tried by playing it on a copy of
// the position and solving for the seat that moves next; the narrow windows
// of the elaborate search only ask whether a card still reaches the best
// count.

#include "analysis/TableSearches.h"

#include "model/Ut.h"
#include "table/TableSupervisor.h"

namespace {

// The searches wait for the solver: in practice a solve always ends.
constexpr int kSearchTimeLimitMs = 10000000;
constexpr int kTimedOut = -1;

bool Beats(const TCard& card, const TCard& winning, TStrain trump)
{
    if (card.suit == winning.suit)
        return card.rank > winning.rank;
    return card.suit == trump;
}

void AddToSet(CHand& set, const TCard& card)
{
    if ((set.m_holdings[card.suit] & card.rank) != 0)
        return;
    set.m_holdings[card.suit] |= card.rank;
    ++set.m_lengths[card.suit];
}

} // namespace

// The cards of the position the searches start from, changed in place as a
// card is tried and put back afterwards.
struct CTableSupervisor::TSearchPosition {
    TSolverHands hands;
    TPlayedCards played{};
    TTrickCards trick;

    void mTakeOut(TPlayer seat, const TCard& card)
    {
        hands[seat].m_holdings[card.suit] &= ~card.rank;
        --hands[seat].m_lengths[card.suit];
    }
    void mPutBack(TPlayer seat, const TCard& card)
    {
        hands[seat].m_holdings[card.suit] |= card.rank;
        ++hands[seat].m_lengths[card.suit];
    }
    // The card joins the cards of the completed tricks, or leaves them.
    void mAddPlayed(const TCard& card, bool add)
    {
        if (add)
            played[card.suit] |= card.rank;
        else
            played[card.suit] &= ~card.rank;
        played[4 + card.suit] += add ? 1 : -1;
    }
};

bool CTableSupervisor::mSearchable() const
{
    // The opening leader is searched as every later seat: the solver takes
    // the whole deal as well as any ending.
    return m_playRunning && m_trickNumber < 13 && m_seatToAct >= NORTH && m_seatToAct <= WEST;
}

void CTableSupervisor::mUseSolverFor(TStrain strain)
{
    if (strain != m_solverTrump) {
        mSolver().mClearTable();
        m_solverTrump = strain;
    }
}

CTableSupervisor::TSearchPosition CTableSupervisor::mSearchPosition() const
{
    TSearchPosition position;
    for (TPlayer p = NORTH; p <= WEST; ++p)
        position.hands[p] = m_currentDeal.mHand(p);
    for (int t = 0; t < m_trickNumber; ++t)
        for (int p = 0; p < 4; ++p)
            position.mAddPlayed(m_play(t, p), true);
    for (int p = 0; p < m_cardsInTrick; ++p)
        position.trick[p] = m_play(m_trickNumber, p);
    return position;
}

std::vector<TCard> CTableSupervisor::mSearchCards() const
{
    const CHand& hand = m_currentDeal.mHand(m_seatToAct);
    const int led = m_cardsInTrick > 0 ? m_play(m_trickNumber, 0).suit : -1;
    const bool follows = led >= CLUBS && led <= SPADES && hand.m_holdings[led] != 0;
    std::vector<TCard> cards;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (follows && suit != led)
            continue;
        for (int rank = 1; rank <= 4096; rank <<= 1)
            if ((hand.m_holdings[suit] & rank) != 0)
                cards.push_back(TCard{suit, rank});
    }
    return cards;
}

int CTableSupervisor::mSearchSolve(const TSearchPosition& position, TPlayer seat, int tricksPlayed,
                                   int cardsInTrick, int low, int high, TCard* card)
{
    // Once the last trick is complete nothing is left to take.
    if (tricksPlayed >= 13)
        return 0;
    const TDoubleDummyResult result = mSolver().mSolve(kSearchTimeLimitMs, position.hands, position.played, seat,
                                                       m_trump, tricksPlayed, cardsInTrick, position.trick, low, high);
    if (result.m_TimedOut)
        return kTimedOut;
    if (card != nullptr)
        *card = TCard{result.m_Suit, result.m_Rank};
    return result.m_Tricks;
}

TCardResult CTableSupervisor::mQuickSearch()
{
    if (!mSearchable())
        return {};
    mUseSolverFor(m_trump);
    const TSearchPosition position = mSearchPosition();
    TCard best;
    const int tricks = mSearchSolve(position, m_seatToAct, m_trickNumber, m_cardsInTrick, 0, 13 - m_trickNumber, &best);
    if (tricks == kTimedOut)
        return {};
    return {best.suit, best.rank, tricks};
}

// The trick with the fourth card played: who wins it.
TPlayer CTableSupervisor::mWinnerWithFourthCard(const TCard& card) const
{
    const TPlayer leader = m_trickLeaders[m_trickNumber];
    const TCard winning = m_play(m_trickNumber, (m_winningSeat + 4 - leader) % 4);
    return Beats(card, winning, m_trump) ? m_seatToAct : m_winningSeat;
}

int CTableSupervisor::mTricksWithCard(TSearchPosition& position, const TCard& card, std::optional<int> best)
{
    const TPlayer seat = m_seatToAct;
    const int tc = m_trickNumber;
    int answer = 0;
    position.mTakeOut(seat, card);
    if (m_cardsInTrick == 3) {
        // The trick is complete: the next solve starts from the next lead.
        for (int p = 0; p < 3; ++p)
            position.mAddPlayed(position.trick[p], true);
        position.mAddPlayed(card, true);
        const TPlayer winner = mWinnerWithFourthCard(card);
        const bool ours = winner % 2 == seat % 2;
        if (!best) {
            const int rest = mSearchSolve(position, winner, tc + 1, 0, 0, 12 - tc);
            answer = rest == kTimedOut ? kTimedOut : ours ? rest + 1 : 12 - tc - rest;
        } else if (ours) {
            // The trick is ours: the card reaches n when the rest gives n - 1.
            const int n = *best;
            const int rest = n == 1 ? 0 : mSearchSolve(position, winner, tc + 1, 0, n - 2, n - 1);
            answer = rest == kTimedOut ? kTimedOut : rest == n - 1 ? 1 : 0;
        } else if (tc + *best == 13) {
            // Every trick was needed, this one too.
            answer = 0;
        } else {
            const int n = *best;
            const int theirs = mSearchSolve(position, winner, tc + 1, 0, 12 - tc - n, 13 - tc - n);
            answer = theirs == kTimedOut ? kTimedOut : theirs == 12 - tc - n ? 1 : 0;
        }
        for (int p = 0; p < 3; ++p)
            position.mAddPlayed(position.trick[p], false);
        position.mAddPlayed(card, false);
    } else {
        const int k = m_cardsInTrick;
        position.trick[k] = card;
        const TPlayer next = (seat + 1) % 4;
        if (!best) {
            const int theirs = mSearchSolve(position, next, tc, k + 1, 0, 13 - tc);
            answer = theirs == kTimedOut ? kTimedOut : 13 - tc - theirs;
        } else {
            const int n = *best;
            const int theirs = mSearchSolve(position, next, tc, k + 1, 13 - tc - n, 14 - tc - n);
            answer = theirs == kTimedOut ? kTimedOut : theirs == 13 - tc - n ? 1 : 0;
        }
        position.trick[k] = TCard{};
    }
    position.mPutBack(seat, card);
    return answer;
}

TCardsAndTricks CTableSupervisor::mElaborateSearch()
{
    TCardsAndTricks found;
    if (!mSearchable())
        return found;
    mUseSolverFor(m_trump);
    TSearchPosition position = mSearchPosition();
    TCard best;
    const int n = mSearchSolve(position, m_seatToAct, m_trickNumber, m_cardsInTrick, 0, 13 - m_trickNumber, &best);
    if (n == kTimedOut)
        return found;
    AddToSet(found.m_Cards, best);
    for (const TCard& card : mSearchCards()) {
        if (card == best)
            continue;
        // With no trick to gain every card is as good as the best.
        const int reaches = n == 0 ? 1 : mTricksWithCard(position, card, n);
        if (reaches == kTimedOut)
            return found;
        if (reaches == 1)
            AddToSet(found.m_Cards, card);
    }
    found.m_Tricks = n;
    return found;
}

TCardResults CTableSupervisor::mFullSearch()
{
    TCardResults results;
    if (!mSearchable())
        return results;
    mUseSolverFor(m_trump);
    TSearchPosition position = mSearchPosition();
    int i = 0;
    for (const TCard& card : mSearchCards()) {
        const int tricks = mTricksWithCard(position, card, std::nullopt);
        if (tricks == kTimedOut)
            return TCardResults{};
        results[i++] = TCardResult{card.suit, card.rank, tricks};
    }
    return results;
}
