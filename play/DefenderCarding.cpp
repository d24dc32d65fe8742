// What the defenders' cards have shown, what partner's cards ask for, and
// the defender's memory of its own carding from one trick to the next.

#include "play/DefenderPlay.h"

#include "play/PlayUt.h"

namespace {

using namespace rankbits;

// Turns the cards the defenders have played into codes for each suit, reads partner's codes as
// requests, and keeps a state per suit for the defender's own carding. mReadCarding fills
// m_PlayCode, m_DiscardCode and m_SignalCard, so it has to run before mReadPartnerSignals, which
// consumes them. mUpdateCardingMemory catches up on finished tricks: it rebuilds the position at
// each past choice and asks the follow rules what the card meant. A change to those rules
// therefore also changes what is remembered.
constexpr int kNothing = 128;
constexpr int kLed = 129;
constexpr int kSignal = 130;
// mRateDiscard compares readings as numbers, testing for more than 128 and for 176 or more, so the
// order of these values matters and not just that they differ.
constexpr int kEncouraging = 144;
constexpr int kHighLow = 160;
constexpr int kJackLead = 176;
constexpr int kQueenLead = 184;
constexpr int kKingLead = 192;

// The spot cards, deuce to ten.
constexpr int kSpots = (J - 1);

// The carding states.
constexpr int kStateLed = 1;
// A cell of zero means the suit has no carding yet. mSignalCard tests the states as literals, 4
// for three small cards and nonzero for the rest, so the values must agree.
constexpr int kStateCount = 2;
constexpr int kStateAttitude = 3;
constexpr int kStateThreeSmall = 4;

// Three small cards, none of them jack or higher and not the ten and nine
// together: the suit continues with its highest card.
bool ThreeSmall(int holding, int length) { return length == 3 && holding < J && (holding & (T | N9)) != (T | N9); }

} // namespace

// Rebuilds all codes from the first trick on each call. Cards are taken in order of play, because
// a code depends on what the same seat did earlier in the suit and on which cards had been seen by
// then.
void CDefenderPlay::mReadCarding()
{
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            m_PlayCode[seat][suit] = kNothing;
            m_DiscardCode[seat][suit] = kNothing;
            m_SignalCard[seat][suit] = 0;
        }

    const TPlayRecord& play = *m_Play;
    CFixedLenVecPlayer4<bool> failed(false);
    CFixedLenVecSuit4<bool> ledBefore(false);
    CFixedLenVecSuit4<int> played(0);
    CHand dummy = *m_DealtOtherHand;

    for (int trick = 0; trick <= m_Tricks; ++trick) {
        const bool inProgress = trick == m_Tricks;
        const int cards = inProgress ? m_CardsInTrick : 4;
        if (cards == 0)
            break;
        const TCard lead = play(trick, 0);
        const TSuit led = lead.suit;
        for (int position = 0; position < cards; ++position) {
            const TCard card = play(trick, position);
            const TPlayer seat = ((*m_TrickLeaders)[trick] + position) % 4;
            played[card.suit] |= card.rank;
            if (seat == m_DummySeat)
                CUt::mRemoveCard(dummy, card);
            const bool defender = seat % 2 != m_DeclarerSeat % 2;
            if (defender) {
                int& code = m_PlayCode[seat][led];
                // The code belongs to the suit led, but the signal to the suit of the card itself;
                // the two differ when the seat is discarding.
                int& signal = m_SignalCard[seat][card.suit];
                if (position == 0) {
                    m_DiscardCode[seat][led] = kNothing;
                    if (ledBefore[led]) {
                        if (!mNotrump()) {
                            if (code == kLed || code == kSignal) {
                                // The ace led and then a lower card is no
                                // high-low, unless it is happening now.
                                if (card.rank < signal)
                                    code = signal == A && !inProgress ? kNothing : kHighLow;
                            } else {
                                code = kNothing;
                            }
                        } else if ((signal == J || signal == Q || signal == K) && card.rank < (signal >> 1)) {
                            // A second lead more than one rank under the honour denies the
                            // sequence: after the king, the queen keeps the code, while the ten,
                            // being below K >> 1, clears it.
                            code = kNothing;
                        }
                    } else if (led != m_Trump) {
                        if (card.rank < J) {
                            code = kLed;
                            signal = card.rank;
                        } else {
                            // At notrump an honour lead shows its sequence
                            // only when the card below it is not to be seen.
                            const int below = card.rank >> 1;
                            // A lower neighbour in dummy, or already played, cannot be in the
                            // leader's hand. With the jack in dummy, a queen lead at notrump
                            // leaves code and signal untouched.
                            bool visible = (dummy.m_holdings[led] & below) != 0 || (played[led] & below) != 0;
                            if (!inProgress)
                                for (int other = 1; other < 4; ++other)
                                    visible = visible || play(trick, other) == TCard{led, below};
                            if (!mNotrump() || !visible) {
                                signal = card.rank;
                                code = card.rank == A ? kLed : card.rank == K ? kKingLead
                                                           : card.rank == Q ? kQueenLead
                                                                            : kJackLead;
                            }
                        }
                    }
                } else if (card.suit == led) {
                    m_DiscardCode[seat][led] = kNothing;
                    if (ledBefore[led]) {
                        // The signal card stays that of the first round: eight then three gives
                        // kHighLow, three then eight gives kNothing, and following to a third
                        // round clears a high-low again.
                        code = (code == kLed || code == kSignal) && card.rank < signal ? kHighLow : kNothing;
                    } else if (led != m_Trump && position == 2) {
                        // Third hand under partner's lead signals with a
                        // card below the lead, when second hand did not
                        // play over it.
                        const bool low = inProgress ? card.rank < J : card.rank <= J;
                        const TCard second = play(trick, 1);
                        const bool secondUnder = second.suit == led ? second.rank < lead.rank : second.suit != m_Trump;
                        if (low && card.rank < lead.rank && secondUnder) {
                            code = kSignal;
                            signal = card.rank;
                        }
                    }
                } else {
                    code = kNothing;
                    // Only a seat's first failure to follow can signal, and only in the first
                    // seven tricks. A ruff counts as that failure, so a discard made after a ruff
                    // is not read.
                    if (trick < 7 && !failed[seat] && card.suit != m_Trump) {
                        m_DiscardCode[seat][card.suit] = kSignal;
                        signal = card.rank;
                    }
                }
            }
            if (card.suit != led)
                failed[seat] = true;
        }
        // Set after the whole trick, so that all four seats of a first round are judged as first
        // round.
        if (!inProgress)
            ledBefore[led] = true;
    }
}

void CDefenderPlay::mReadPartnerSignals()
{
    const TPlayer partner = mGetPartner();
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const int code = m_PlayCode[partner][suit];
        const int card = m_SignalCard[partner][suit];
        int& reading = m_PartnerReading[suit];
        if (code == kLed || code == kSignal) {
            // A low lead or a high signal: many of the spot cards still
            // out lie above the lead, or below the signal.
            const int spots = kSpots & ~(m_Gone[suit] | m_Hand->m_holdings[suit] | m_OtherHand->m_holdings[suit]);
            const int side = spots & (code == kLed ? CUt::mRanksAbove(card) : CUt::mRanksBelow(card));
            // Half of the outstanding spots, rounded up, must lie on the right side. With 2, 3, 5,
            // 9 and ten out the bar is three: a signal with the eight has three below it and
            // encourages, a lead of the eight has two above it and does not. With no spots out the
            // bar is zero, which reads as encouraging.
            reading = CUt::mCardsHeld(side) < (CUt::mCardsHeld(spots) + 1) / 2 ? kNothing : kEncouraging;
        } else {
            reading = code;
            // A high-low in a side suit once partner has no trumps asks for
            // no ruff.
            if (code == kHighLow && card <= J && !mNotrump() && mShownOut(partner, m_Trump))
                reading = kNothing;
        }
    }

    // At notrump, when the defence won the first trick without its ace
    // falling, the suit of the opening lead is the one to return.
    if (mNotrump() && m_Tricks >= 1 && (*m_TrickLeaders)[1] % 2 != m_DeclarerSeat % 2) {
        const TSuit led = (*m_Play)(0, 0).suit;
        bool aceFell = false;
        for (int position = 0; position < 4; ++position)
            aceFell = aceFell || (*m_Play)(0, position) == TCard{led, A};
        if (!aceFell)
            m_ReturnSuit = m_OpeningLeadSuit;
    }

    m_DummyAllHigh = true;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mD(suit) != 0 && CUt::mLowestCard(mD(suit)) < CUt::mHighestCard(mH(suit) | mU(suit)))
            m_DummyAllHigh = false;
}

// The hands and trick counts passed in must stand as they were before trick trickKey; they are
// advanced here together with the key. When the key already equals m_Tricks the call merely loads
// the cells.
void CDefenderPlay::mUpdateCardingMemory(TCardingCells& cells, int& trickKey, CHand& ownHand, CHand& dummyHand,
                                         TTricksWon& tricksWon)
{
    m_OwnCarding = cells;
    const TPlayer me = mGetSeat();
    for (int trick = trickKey; trick < m_Tricks; ++trick) {
        const TPlayer leader = (*m_TrickLeaders)[trick];
        const int position = (me - leader + 4) % 4;
        const int dummyPosition = (m_DummySeat - leader + 4) % 4;
        const TCard own = (*m_Play)(trick, position);
        const TCard dummyCard = (*m_Play)(trick, dummyPosition);
        const TSuit led = (*m_Play)(trick, 0).suit;
        // Dummy's card is removed before the position is rebuilt if it was played ahead of the own
        // card, and afterwards if it came later, so that the rebuilt dummy is the one the defender
        // was looking at.
        if (dummyPosition < position)
            CUt::mRemoveCard(dummyHand, dummyCard);

        if (trick == 0 && position == 0) {
            m_OwnCarding[own.suit] = mOpeningLeadCarding(own.suit);
        } else if (own.suit == led) {
            // The position as it was when the card was chosen.
            CDefenderPlay past = mPastMoment(ownHand, dummyHand, tricksWon, trick, position);
            // Roles, shown lengths and analysis are worked out before the rules are asked, and the
            // suit's cell is handed over because both carding functions start from it.
            past.mComputeSeatRoles();
            past.mDeriveShownLengths();
            past.mAnalyse();
            past.m_OwnCarding[led] = m_OwnCarding[led];
            m_OwnCarding[led] = position > 0 ? past.mFollowCarding(led) : past.mLeadCarding(led);
        }

        CUt::mRemoveCard(ownHand, own);
        if (dummyPosition > position)
            CUt::mRemoveCard(dummyHand, dummyCard);
        // The leader of the next trick is the winner of this one, so the leader table must be
        // filled up to entry m_Tricks.
        ++tricksWon[(*m_TrickLeaders)[trick + 1] % 2];
    }
    cells = m_OwnCarding;
    trickKey = m_Tricks;
}

CDefenderPlay CDefenderPlay::mPastMoment(const CHand& ownHand, const CHand& dummyHand, const TTricksWon& tricksWon,
                                         int trick, int position)
{
    return CDefenderPlay(mGetSeat(), mGetDealer(), mGetVulnerability(), mGetPartScores(), mGetAuction(),
                         mGetNumberOfCalls(), mGetLastBidder(), mGetDoubledState(), mGetScoringMethod(),
                         mGetPairProfiles(), ownHand, mGetShownAlternatives(), *m_ShownMeanings, mGetCallInfos(),
                         m_NoContract, m_Contract, m_Trump, m_DeclarerSeat, m_DummySeat, *m_Play, trick, position,
                         *m_TrickLeaders, tricksWon, dummyHand, *m_DealtHand, *m_DealtOtherHand);
}

int CDefenderPlay::mOpeningLeadCarding(const TSuit& suit)
{
    const bool threeSmall = ThreeSmall(m_DealtHand->m_holdings[suit], m_DealtHand->m_lengths[suit]);
    return suit != m_Trump && threeSmall ? kStateThreeSmall : kStateLed;
}

// Three small cards keep their state through later leads. Any other lead sets kStateLed, even over
// a count or attitude state.
int CDefenderPlay::mLeadCarding(const TSuit& suit)
{
    if (m_OwnCarding[suit] == kStateThreeSmall)
        return kStateThreeSmall;
    const bool threeSmall = ThreeSmall(mH(suit), mN(suit));
    return suit != m_Trump && threeSmall && !m_SuitLed[suit] ? kStateThreeSmall : kStateLed;
}

// The cell changes only when the card was a signal. A singleton was forced, and a nonzero answer
// from mFollowSuit means the card was chosen for the trick.
int CDefenderPlay::mFollowCarding(const TSuit& suit)
{
    if (mN(suit) < 2 || mFollowSuit() != 0)
        return m_OwnCarding[suit];
    return mSignalKind();
}

int CDefenderPlay::mSignalKind()
{
    const TSuit led = m_CurrentSuit;
    if (m_OwnCarding[led] != 0)
        return m_OwnCarding[led];
    if (led == m_Trump || mN(led) == 2)
        return kStateCount;
    return mCountIsSignalled() ? kStateCount : kStateAttitude;
}

// True means count, false attitude. Holdings compare as numbers led by their highest card, so >=
// kAceKingQueen means holding all three. The ruff test comes before the tests on w, since w is
// then the rank of a trump. Example: partner's queen is winning and dummy has K 5; together they
// lack the ace, so third hand shows attitude.
bool CDefenderPlay::mCountIsSignalled()
{
    const TSuit led = m_CurrentSuit;
    const int dummy = mD(led);
    const int w = m_WinnerRelRank;
    if (dummy >= kAceKingQueen || m_CardsInTrick != 2)
        return true;
    if (mRuffed())
        return false;
    return (dummy | w) >= kAceKingQueen || (w <= Q && !mPartnerWinning()) || w <= T;
}
