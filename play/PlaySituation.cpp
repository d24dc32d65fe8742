/*
 * Turns the record of the play into the facts the play rules work from, and draws a random legal
 * card. The constructor only stores its arguments; mAnalyse then replays the completed tricks and
 * the current one, collecting voids, cards gone and the winning card. From these it works out the
 * unseen cards, has mToRelative squeeze each suit, and counts the trumps still out. The random
 * draw needs only the hand and the current trick, not the analysis.
 */
#include "play/PlaySituation.h"

#include "play/PlayUt.h"


// The records and hands are kept by address, so they must outlive this object.
CPlaySituation::CPlaySituation(TPlayer seat, TPlayer dealer, CFixedLenVecPartnership2<bool>& vulnerability,
                               CFixedLenVecPartnership2<int>& partScores, CVectorTCallFacade& auction,
                               int numberOfCalls, TPlayer lastBidder, int& doubledState, int& scoringMethod,
                               CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const CHand& hand,
                               CFixedLenVecPlayer4<CMeaningList>& shownAlternatives,
                               const CFixedLenVecPlayer4<CMeaning>& shownMeanings,
                               CVectorCEngineCallInfoFacade& callInfos, int noContract, TCall contract, TStrain trump,
                               TPlayer declarer, TPlayer dummy, const TPlayRecord& play, int tricks, int cardsInTrick,
                               const TTrickLeaders& trickLeaders, const CFixedLenVecPartnership2<int>& tricksWon,
                               const CHand& otherHand, const CHand& dealtHand, const CHand& dealtOtherHand)
    : CPlaySituationBase(seat, dealer, vulnerability, partScores, auction, numberOfCalls, lastBidder, doubledState,
                         scoringMethod, pairProfiles, hand, shownAlternatives, shownMeanings, callInfos, noContract,
                         contract, trump, declarer, dummy),
      m_Play(&play),
      m_Tricks(tricks),
      m_CardsInTrick(cardsInTrick),
      m_TrickLeaders(&trickLeaders),
      m_TricksWon(&tricksWon),
      m_OtherHand(&otherHand),
      m_DealtHand(&dealtHand),
      m_DealtOtherHand(&dealtOtherHand)
{
}

// Needs the opening lead on record, as play(0, 0) is read unconditionally. Running it twice
// without fresh shown lengths would take the played cards off m_KnownLength twice.
void CPlaySituation::mAnalyse()
{
    const TPlayRecord& play = *m_Play;
    const TPlayer declarer = m_DeclarerSeat;
    const TPlayer dummy = m_DummySeat;

    m_DeclarerRho = (declarer + 3) % 4;
    m_DeclarerLho = (declarer + 1) % 4;
    m_DeclarerTricks = (*m_TricksWon)[declarer % 2];
    m_DefenderTricks = (*m_TricksWon)[1 - declarer % 2];
    // Against a level 4 contract three defensive tricks give 3 + 4 - 7 = 0, and the fourth, which
    // defeats it, gives 1.
    m_DefenceMargin = m_DefenderTricks + m_Level - 7;

    const CHand& dummyHand = mGetSeat() == dummy ? *m_Hand : *m_OtherHand;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        m_SuitLed[suit] = false;
        m_Gone[suit] = 0;
        m_KnownLength[dummy][suit] = dummyHand.m_lengths[suit];
        for (TPlayer seat = NORTH; seat <= WEST; ++seat)
            m_Void[seat][suit] = false;
    }

    // What a card tells of its seat: one card fewer still to come, and a
    // void when it does not follow the suit led. Dummy's lengths are seen.
    auto note = [&](TPlayer seat, const TCard& card, TSuit suitLed) {
        // A seat may play more cards of a suit than its calls showed, so the count stops at 0.
        // Dummy is left out because its length was taken from the hand as it is now.
        if (seat != dummy && m_KnownLength[seat][card.suit] > 0)
            --m_KnownLength[seat][card.suit];
        if (card.suit != suitLed)
            m_Void[seat][suitLed] = true;
    };

    for (int t = 0; t < m_Tricks; ++t) {
        const TSuit suitLed = play(t, 0).suit;
        for (int p = 0; p < 4; ++p) {
            const TCard& card = play(t, p);
            m_Gone[card.suit] |= card.rank;
            note(((*m_TrickLeaders)[t] + p) % 4, card, suitLed);
        }
        m_SuitLed[suitLed] = true;
    }

    for (int p = 0; p < m_CardsInTrick; ++p) {
        const TCard& card = play(m_Tricks, p);
        const TPlayer seat = ((*m_TrickLeaders)[m_Tricks] + p) % 4;
        if (p == 0)
            m_CurrentSuit = card.suit;
        note(seat, card, m_CurrentSuit);
        // The first card wins by default. After that a beaten card is gone at once, and a card
        // that takes over sends the previous winner to m_Gone, so just the final winner stays out
        // of it.
        if (p > 0) {
            if (!CUt::mBeats(card, TCard{m_WinnerSuit, m_WinnerRank}, m_Trump)) {
                m_Gone[card.suit] |= card.rank;
                continue;
            }
            m_Gone[m_WinnerSuit] |= m_WinnerRank;
        }
        m_Winner = seat;
        m_WinnerSuit = card.suit;
        m_WinnerRank = card.rank;
    }

    m_ReturnSuit = 4;
    m_OpeningLeadSuit = play(0, 0).suit;

    const CHand& own = *m_Hand;
    const CHand& other = *m_OtherHand;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        // The winning card is on the table, so it must not count as unseen. With no card in the
        // trick the winner members mean nothing, hence the test.
        int winning = m_CardsInTrick > 0 && m_WinnerSuit == suit ? m_WinnerRank : 0;
        int unseen = WHOLE_SUIT & ~(m_Gone[suit] | own.m_holdings[suit] | other.m_holdings[suit] | winning);
        int relOwn = own.m_holdings[suit];
        int relOther = other.m_holdings[suit];
        mToRelative(relOwn, relOther, unseen, m_Gone[suit]);
        m_RelHand.m_holdings[suit] = relOwn;
        m_RelHand.m_lengths[suit] = own.m_lengths[suit];
        m_RelOtherHand.m_holdings[suit] = relOther;
        m_RelOtherHand.m_lengths[suit] = other.m_lengths[suit];
        m_RelUnseen.m_holdings[suit] = unseen;
        m_RelUnseen.m_lengths[suit] = CUt::mCardsHeld(unseen);
    }

    // Each gone card above the winner lifts it one place, matching mToRelative: with the ace and
    // queen gone, a winning jack moves up two, to the king's place.
    if (m_CardsInTrick > 0)
        m_WinnerRelRank = m_WinnerRank
                          << CUt::mCardsHeld(m_Gone[m_WinnerSuit] & CUt::mRanksAbove(m_WinnerRank));

    m_TrumpsOut = 0;
    if (m_Trump != NOTRUMP) {
        // This includes trumps in the two seen hands. With five gone and a trump winning the
        // trick, 13 - 5 - 1 leaves 7.
        m_TrumpsOut = 13 - CUt::mCardsHeld(m_Gone[m_Trump]);
        if (m_CardsInTrick > 0 && m_WinnerSuit == m_Trump)
            --m_TrumpsOut;
    }
}

// The place steps down only past cards still out. With the ace and queen gone, own K-T and other J
// become own A-Q and other K.
void CPlaySituation::mToRelative(int& own, int& other, int& unseen, int gone)
{
    if (gone == 0)
        return;
    int relOwn = 0;
    int relOther = 0;
    int relUnseen = 0;
    int place = ACE;
    for (int rank = ACE; rank != 0; rank >>= 1) {
        if (gone & rank)
            continue;
        if (own & rank)
            relOwn |= place;
        else if (other & rank)
            relOther |= place;
        else if (unseen & rank)
            relUnseen |= place;
        // A rank of none of them (the card winning the trick) keeps its place.
        place >>= 1;
    }
    own = relOwn;
    other = relOther;
    unseen = relUnseen;
}

TCard CPlaySituation::mChooseRandomCard()
{
    const int r = CUt::mNextCongruential(sCardSeed);
    const CHand& hand = *m_Hand;
    if (m_CardsInTrick > 0) {
        const TSuit led = (*m_Play)(m_Tricks, 0).suit;
        const int length = hand.m_lengths[led];
        // mNthLowestCard counts from 1, hence the + 1; mNthCardFromClubs below takes the remainder
        // as it is.
        if (length > 0)
            return TCard{led, CUt::mNthLowestCard(r % length + 1, hand.m_holdings[led])};
    }
    // The seat has not yet played to this trick, so it holds 13 - m_Tricks cards.
    return CUt::mNthCardFromClubs(r % (13 - m_Tricks), hand);
}
