// Second, third and fourth hand: whether to win the trick, with which card,
// when to unblock or hold up, and the card that signals otherwise. Cards
// are relative ranks of the suit led; 0 is no card, which passes the choice
// on to the next rule.

#include "play/DefenderPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

namespace {

using namespace rankbits;

// Picks the card of a defender who has the suit led, and passes a void hand on to mChooseVoidPlay.
// mFollowSuit looks for a reason to win or unblock and branches by the number of cards already
// played; when it answers 0, mSignalCard chooses a small card. Second hand borrows the third-hand
// rules for some holdings, so those must work with one card on the table as well as two.
// mFollowCarding calls mFollowSuit again on rebuilt positions, so the answer must depend on the
// position alone.
constexpr int kSeven = 0x20;

// 2 for the deuce up to 14 for the ace.
int FaceValue(int rank) { return CUt::mRankNumber(rank) + 2; }

} // namespace

TCard CDefenderPlay::mChooseFollow()
{
    const TSuit led = m_CurrentSuit;
    const int n = mN(led);
    if (n == 1)
        return TCard{led, mH(led)};
    if (n == 0)
        return mChooseVoidPlay();
    int card = mFollowSuit();
    if (card == 0)
        card = mSignalCard();
    return TCard{led, card};
}

int CDefenderPlay::mFollowSuit()
{
    if (mRuffed())
        return 0;
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int w = m_WinnerRelRank;
    const bool thirdAtTrickOne = m_Tricks == 0 && m_CardsInTrick == 2 && mNotrump();

    // Unblock under partner's queen lead.
    if (thirdAtTrickOne && mPartnerWinning() && w == Q && (h & (A | K)) != 0 && mN(led) == 2)
        return CUt::mHighestCard(h);

    // The rule of eleven: when dummy and the own hand hold every card above
    // partner's lead, declarer holds none.
    const TCard lead = (*m_Play)(0, 0);
    if (thirdAtTrickOne && lead.rank <= kSeven && !m_SuitShown[mGetSeat()][led]) {
        const int higher = CUt::mRanksAbove(lead.rank);
        const int seen = CUt::mCardsHeld(m_DealtOtherHand->m_holdings[led] & higher) +
                         CUt::mCardsHeld(m_DealtHand->m_holdings[led] & higher);
        // A fourth-best lead leaves eleven minus its face value as the number of higher cards
        // outside the leader's hand. For a six that is five; if dummy and the own hand were dealt
        // five, declarer has none, and the cheapest winner will do. Dealt hands are counted
        // because dummy has already played to the trick.
        if (11 - FaceValue(lead.rank) == seen) {
            if (mPartnerWinning())
                return 0;
            return mCheapestAbove(w);
        }
    }

    // Past this point the own top card beats the winning card, which the rules for each position
    // rely on.
    if (CUt::mHighestCard(h) < w)
        return 0;
    const int sure = mCountSureTricks();
    switch (m_CardsInTrick) {
    case 1:
        return mSecondHand(sure);
    case 2:
        return mThirdHand(sure);
    default:
        return mFourthHand(sure);
    }
}

// Counts the tricks the suit can run from the top. With A Q opposite dummy's bare king, the king
// falls under the ace, so the queen ranks next and the run is two. Once the run outlasts both the
// unseen cards and dummy's, the small cards win as well and the full length counts.
int CDefenderPlay::mSureWinners(const TSuit& suit)
{
    const int dummy = mD(suit);
    const int d = mDLength(suit);
    // Dummy's honours that must fall under the own top cards.
    int falling = 0;
    if (dummy == K)
        falling = K;
    else if ((dummy & Q) && d <= 2)
        falling = Q | (dummy & J);
    else if ((dummy & J) && d <= 3)
        falling = J;
    const int h = CUt::mToRelativeRanks(mH(suit), falling);
    const int run = CUt::mTopSequenceLength(h);
    return run >= mULength(suit) && run >= d ? mN(suit) : run;
}

// The tests go from the strongest holding down, so each one may assume that those above it failed.
// With A Q 5 the count is two if dummy on the right has the king, and one if it does not; with
// dummy on the left it is the reverse.
int CDefenderPlay::mTrumpTricks()
{
    const int ht = mHT();
    const int dt = mDT();
    const bool right = mDummyOnRight();
    // Whether a missing honour is dummy's decides a finesse: over dummy
    // (dummy on the right) the own tenace wins when dummy holds it, under
    // dummy (on the left) when dummy does not.
    auto either = [right](bool dummyHolds, int ifRight, int otherwise) {
        return right ? (dummyHolds ? ifRight : otherwise) : (dummyHolds ? otherwise : ifRight);
    };
    if (ht >= A + K + Q)
        return 3;
    if (ht >= A + K + J)
        return either((dt & Q) != 0, 3, 2);
    if (ht >= A + K)
        return 2;
    if (ht >= A + Q + J)
        return either((dt & K) != 0, 3, 2);
    if (ht >= A + Q)
        return either((dt & K) != 0, 2, 1);
    if (ht >= A)
        return 1;
    if (ht > K + Q)
        return either((dt & A) != 0, 2, 1);
    if (ht == K + Q)
        return 1;
    if (ht > K) {
        const bool jackOverQueen = (ht & J) != 0;
        if (right)
            return (dt & A) != 0 || (jackOverQueen && (dt & Q) != 0) ? 1 : 0;
        return (dt & A) == 0 || (jackOverQueen && (dt & Q) == 0) ? 1 : 0;
    }
    return 0;
}

// Tricks the defender can take on gaining the lead. Callers add the result to m_DefenceMargin and
// take a sum of zero or more as a reason to win now. While trumps are out only trump tricks count,
// as side winners might be ruffed.
int CDefenderPlay::mCountSureTricks()
{
    const TSuit led = m_CurrentSuit;
    if (m_TrumpsOut == 0) {
        int sure = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != led && (mH(suit) & A))
                sure += mSureWinners(suit);
        return sure;
    }
    return led == m_Trump ? 0 : mTrumpTricks();
}

int CDefenderPlay::mSecondHand(int sure)
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int n = mN(led);
    const int dummy = mD(led);
    const int d = mDLength(led);
    const int u = mULength(led);
    const int w = m_WinnerRelRank;
    const int g = m_DefenceMargin;
    const bool trumpsLed = led == m_Trump;
    const TPlayer partner = mGetPartner();
    const int dummyTop = CUt::mHighestCard(dummy);

    if (h == A + Q || h == A + Q + J || (h > A + Q + J - 1 && !trumpsLed))
        return mThirdHand(sure);
    // Side suits with ace-king have already gone to mThirdHand, so this concerns trumps: the king
    // and then the ace bring down dummy's short queen.
    if ((dummy & kAceKingQueen) == Q && d <= 2 && h > A + K)
        return K;
    if ((h & A) && trumpsLed && dummy != K && w != K)
        return CUt::mLowestCard(h);

    if (mDummyOnLeft()) {
        if (dummy < w) {
            // Dummy can ruff, so a high card might be wasted; partner may still have the suit, and
            // the trick is left alone.
            if (!mNotrump() && d == 0 && mDT() != 0 && !mShownOut(partner, led))
                return 0;
            if ((h & kAceKingQueen) == K && n == 2 && g == 0 &&
                (mShownOut(partner, led) || m_KnownLength[m_DeclarerSeat][led] >= u))
                return mCheapestAbove(w);
            // The ace is the one card that could win, and it is not spent on a card below the
            // queen.
            if (w < Q && (h & CUt::mRanksAbove(w)) == A)
                return 0;
            if (trumpsLed && w < mU(led) && !mShownOut(partner, m_Trump))
                return 0;
            return mCheapestAbove(w);
        }
        if (mDummyHasShortTopRun(led))
            return dummy > h ? 0 : mCheapestAbove(dummyTop);
        const int dummyAceToTen = dummy & kAceToTen;
        const bool kingGuarded = (dummyAceToTen == K || dummyAceToTen == K + T) && m_SuitLed[led] && !mNotrump() &&
                                 !trumpsLed;
        // When dummy's top card is below the own second highest, one card can beat it and a higher
        // one remains: over dummy's jack, A Q plays the queen.
        if ((kingGuarded || g >= 0 || dummy < CUt::mNthHighestCard(2, h)) && dummy < h)
            return mCheapestAbove(dummyTop);
        // A sum above ten leaves declarer fewer than three other cards at the start of the trick
        // if he holds all those trumps. After six tricks with five possible trumps there is room
        // for two, so the ace is taken before it can be lost.
        if ((h & A) && !mNotrump() && mDeclarerMaxLength(m_Trump) + m_Tricks > 10 && !trumpsLed && u > 0)
            return A;
        if ((dummy & kTopHonours) == J && (h & kTopHonours) == Q && n == 2)
            return Q;
        if ((dummy & kAceKingQueen) == Q && (h & kAceKingQueen) == K && n == 2)
            return K;
        if ((dummy & kTopHonours) == A + J && (h & kAceKingQueen) == K + Q)
            return Q;
        if (((dummy & A) != 0) != ((dummy & K) != 0) && (h & kTopHonours) == Q + J && mShownOut(partner, led))
            return J;
        if (sure + g >= 0 && dummy < h)
            return mCheapestAbove(dummyTop);
    } else {
        if (mDeclarerMaxLength(led) == 0) {
            // Declarer, who plays next, may ruff, so no honour is spent while partner might still
            // follow.
            if (!mNotrump() && mDeclarerMaxLength(m_Trump) > 0 && !mShownOut(partner, led))
                return CUt::mLowestCard(h);
            return mThirdHand(sure);
        }
        if ((h & A) && !mNotrump() && mDeclarerMaxLength(m_Trump) + m_Tricks > 10 && u > 0 && !trumpsLed)
            return A;
        if ((h & kTopHonours) == K && w == Q && d == 0 && n > 2)
            return CUt::mLowestCard(h);
        // The cheapest card that still keeps the own cards above the
        // opponents' next card: play it when it spares more than one card.
        const int opponents = mU(led) | w;
        const int ownTop = CUt::mHighestCard(h);
        // Finds the bottom of the own top sequence. With K Q J 4 and the ace and ten unseen, y is
        // the ten and x the jack; king and queen lie between x and the ace, so the jack is played.
        // With K Q 4 and the jack unseen, x is the queen with just the king above it, and the rule
        // does not apply.
        const int y = CUt::mHighestCard(opponents & CUt::mRanksBelow(ownTop));
        const int x = CUt::mLowestCard(h & CUt::mRanksAbove(y));
        const int next = CUt::mLowestCard(opponents & CUt::mRanksAbove(x));
        const int span = CUt::mRanksAbove(x) & (next != 0 ? CUt::mRanksBelow(next) : WHOLE_SUIT);
        if (CUt::mCardsHeld((h | dummy) & span) > 1)
            return x;
    }

    // S6: the holdings that are not four or more headed by the king alone.
    if (n < 4 || (h & kAceToTen) != K) {
        // Holding the cards just above and just below the winner, cover: the lower one moves up in
        // rank. With Q T over the jack, the queen is played.
        if ((h & (w << 1)) && (h & (w >> 1)))
            return w << 1;
        if (w == K)
            return A;
        const int e = mPartnerPossibleLength(led);
        const int lowest = CUt::mLowestCard(h);
        if (w == Q) {
            if (e == 0 && (h & A))
                return mCheapestAbove(w);
            if (e <= 1)
                return lowest;
            if (mDummyOnRight()) {
                // Dummy's queen is backed by the jack, so covering the first honour with the king
                // gains little. A doubleton king covers all the same, unless dummy is down to
                // ace-jack.
                if (!(h & A) && (n != 2 || dummy == A + J) && (dummy & J))
                    return lowest;
                return mCheapestAbove(w);
            }
            if (h & A)
                return mCheapestAbove(w);
            if (!(dummy & A))
                return lowest;
            if (dummy & J) {
                // The ace is set aside to measure dummy's run from the jack. Covering makes sense
                // if that run is shorter than the own remaining cards or than partner's possible
                // length, since then a lower card can be promoted.
                const int k = CUt::mTopSequenceLength(dummy & ~A);
                return k < n - 1 || k < e ? mCheapestAbove(w) : lowest;
            }
            return mCheapestAbove(w);
        }
        if (w != J) {
            if (w == T && dummy > A + J - 1 && h > K + Q - 1 && mDummyOnLeft())
                return Q;
            const bool shortDeclarer = d == 0 || (mDeclarerMaxLength(led) >= 1 && mDeclarerMaxLength(led) <= 2);
            if ((h & A) && (sure + g >= 0 || (mDummyOnRight() && !mNotrump() && !trumpsLed && shortDeclarer)))
                return A;
            // The missing honour lies over dummy's top cards with declarer still to play, so it is
            // put up now.
            if (mDummyOnRight() && (((dummy & A) && (h & K)) || (dummy > A + K - 1 && (h & Q))))
                return CUt::mHighestCard(h);
            return lowest;
        }
        // The jack is winning.
        if ((mDummyOnLeft() && (h & A) && (h | dummy) > kAceKingQueen - 1) || (e == 0 && (h & A)))
            return h > kAceKingQueen - 1 ? Q : (h & K) ? K : A;
        if ((h & (K | Q)) == K + Q)
            return Q;
        if (e <= 2)
            return lowest;
        if (mDummyOnRight()) {
            if (!(h & A) && n != 2 && (dummy & (Q | T)))
                return lowest;
            return mCheapestAbove(w);
        }
        if ((dummy & kAceKingQueen) == K && (h & kAceKingQueen) == A)
            return lowest;
        if (n == 2)
            return mCheapestAbove(w);
        if ((dummy & A) && d <= 2)
            return lowest;
        if (dummy > A + Q - 1) {
            // The jack just led is counted into dummy's run. With A Q T 9 in dummy the run is
            // three: K 6 4 plays low if partner can have at most three cards, and covers if four
            // are possible.
            const int k = CUt::mTopSequenceLength((dummy & (J - 1)) | J);
            return k >= n - 1 && k >= e ? lowest : mCheapestAbove(w);
        }
        return mCheapestAbove(w);
    }
    return CUt::mLowestCard(h);
}

int CDefenderPlay::mThirdHand(int sure)
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int n = mN(led);
    const int w = m_WinnerRelRank;
    const bool partnerWins = mPartnerWinning();
    const bool longSuitOut = mDLength(led) + mULength(led) + n > 10;

    // These four holdings overtake or unblock partner's honour, which mCheapestWinner would often
    // refuse, so they have to come first.
    if (h > A + Q + J + T - 1 && partnerWins && w == K)
        return A;
    if (h > A + K && partnerWins && w == Q && longSuitOut && (n > 5 || mNotrump()))
        return K;
    if ((h & kAceKingQueen) == Q && n == 2 && partnerWins && w == J && mNotrump() && longSuitOut)
        return Q;
    if ((h & kAceKingQueen) == K + Q && n == 3 && partnerWins && w == J && mNotrump() && longSuitOut)
        return K;
    return mDummyOnLeft() ? mPlayWithDummyToCome(sure) : mPlayAfterDummy(sure);
}

int CDefenderPlay::mCheapestWinner()
{
    const TSuit led = m_CurrentSuit;
    const int w = m_WinnerRelRank;
    const int x = mCheapestAbove(w);
    if (!mPartnerWinning())
        return x;
    // Overtake partner only to keep control of the suit: the cards left
    // must still hold the top ones for as many rounds as the opponents
    // can follow.
    const bool beforeDeclarer = m_CardsInTrick < 3;
    // A hand that has yet to play will use up one card on this trick, so one is taken off its
    // length.
    const int a = mULength(led) - (mDummyOnRight() && beforeDeclarer ? 1 : 0);
    const int b = mDLength(led) - (mDummyOnLeft() && beforeDeclarer ? 1 : 0);
    const int m = std::max(a, b);
    if (mN(led) < m || x == 0)
        return 0;
    // Partner's winning card is taken out and the lower cards move up, as they will rank
    // afterwards. With A K Q over partner's jack and two rounds to cover, ace and king remain and
    // the queen overtakes; with three rounds the third top is missing and the answer is 0.
    const int rest = CUt::mRemoveRankAndShift(mH(led), w) & ~x;
    const int tops[] = {A, K, Q, J};
    for (int i = 0; i < std::min(m, 4); ++i)
        if (!(rest & tops[i]))
            return 0;
    return x;
}

int CDefenderPlay::mPlayWithDummyToCome(int)
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int dummy = mD(led);
    const int w = m_WinnerRelRank;
    const int winner = mCheapestWinner();
    const int dummyTop = CUt::mHighestCard(dummy);

    if (dummy > w) {
        if (mDummyHasShortTopRun(led))
            return dummy > h ? 0 : mCheapestAbove(dummyTop);
        if (dummy < h)
            return mCheapestAbove(dummyTop);
        const int honours = dummy & kTopHonours;
        if (honours == A + Q + J || honours == A + Q || honours == K + J)
            return winner > CUt::mLowestCard(dummy) ? winner : 0;
        // Dummy's highest card below the first gap under its top card.
        const int gap = CUt::mHighestCard(CUt::mRanksBelow(dummyTop) & ~dummy);
        // Dummy's top card may win, but the cards under its first gap should not. Over K 9 4 the
        // gap is the queen and z the nine, so the cheapest card above the nine makes dummy spend
        // the king.
        const int z = CUt::mHighestCard(dummy & CUt::mRanksBelow(gap));
        if (z < w)
            return winner;
        if (z > h)
            return 0;
        return mCheapestAbove(z);
    }
    const bool second = m_CardsInTrick == 1;
    const TPlayer partner = mGetPartner();
    if (second && !mNotrump() && mDLength(led) == 0 && mDT() != 0 && !mShownOut(partner, led))
        return 0;
    // Second hand also arrives here through mThirdHand, before mSecondHand has made its own
    // checks, so the hold-back of a lone ace is repeated.
    if (m_CardsInTrick != 2 && w < Q && (h & CUt::mRanksAbove(w)) == A)
        return 0;
    if (led == m_Trump && second && w < mU(led) && !mShownOut(partner, m_Trump))
        return 0;
    return winner;
}

int CDefenderPlay::mPlayAfterDummy(int sure)
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int n = mN(led);
    const int dummy = mD(led);
    const int w = m_WinnerRelRank;
    const bool partnerQueen = mPartnerWinning() && w == Q;

    // At notrump mFollowSuit has already unblocked this doubleton, so the rule matters in suit
    // contracts.
    if ((h & A) && n == 2 && partnerQueen && !(dummy & K) && m_Tricks == 0)
        return A;
    if ((h & K) && (h & (T | N9)) && n <= 4 && partnerQueen && mNotrump() && m_Tricks == 0)
        return K;

    const int x1 = CUt::mHighestCard(h);
    const int x2 = CUt::mNthHighestCard(2, h);
    int v = x1;
    if (!m_SuitLed[led] && !(dummy & A) && dummy >= Q && x2 != K && (!(dummy & K) || x1 == A) &&
        sure + m_DefenceMargin < 0) {
        if (w >= T)
            return mCheapestWinner();
        // The second highest card is enough while the top one stays over dummy's honour: with A J
        // 4 behind dummy's K 6 2, the jack is tried and the ace kept for the king.
        if (x2 >= T && !(x1 == A && dummy == Q))
            v = x2;
    }
    if (mShownOut(m_DeclarerSeat, led)) {
        v = CUt::mLowestCard(h);
    } else {
        // The bottom of the own sequence holding v, dummy's cards counting
        // as part of it.
        const int gap = CUt::mHighestCard(CUt::mRanksBelow(v) & ~(h | dummy));
        v = CUt::mLowestCard(h & CUt::mRanksAbove(gap));
    }
    if (!mPartnerWinning())
        return v < w ? mCheapestWinner() : v;
    if (mShownOut(m_DeclarerSeat, led))
        return 0;
    const int between = CUt::mRanksAbove(w) & CUt::mRanksBelow(v);
    // Rising above partner helps only if a rank between the two cards is not in dummy. Partner's
    // ten and the own queen with the jack in dummy are equals, so partner's card is left to win.
    return (between & ~dummy) != 0 ? v : 0;
}

int CDefenderPlay::mFourthHand(int sure)
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int w = m_WinnerRelRank;
    const int g = m_DefenceMargin;
    // With no trumps out and enough winners ready elsewhere, the trick is taken from partner to
    // gain the lead and cash them.
    if (m_TrumpsOut == 0 && mPartnerWinning() && w < h && sure > 0 && sure + g >= 0)
        return mCheapestAbove(w);
    const int winner = mCheapestWinner();
    // Hold up the ace while declarer's honours in dummy and the trick are
    // not yet worth a trick to the defence.
    if (winner == A && mDummyOnRight() && m_TrumpsOut == 0 && mULength(led) > 0 && sure + g < 0 &&
        (mD(led) | w) > K + Q + J - 1)
        return CUt::mLowestCard(h);
    return winner;
}

int CDefenderPlay::mSignalCard()
{
    const TSuit led = m_CurrentSuit;
    const int h = mH(led);
    const int n = mN(led);
    const int lowest = CUt::mLowestCard(h);
    const int state = m_OwnCarding[led];
    // A suit already carded follows its state: three small cards continue from the top, and any
    // other state plays the lowest, which completes a high-low.
    if (state == 4)
        return CUt::mHighestCard(h);
    if (state != 0)
        return lowest;
    if (led == m_Trump) {
        const int second = CUt::mNthHighestCard(2, h);
        // From three small trumps the middle one is played first; the stored count state then
        // brings the lowest next time.
        return n == 3 && second < T ? second : lowest;
    }
    if (n == 2) {
        // A high-low from a worthless doubleton asks for a ruff.
        if (!mNotrump() && h < Q && (m_CardsInTrick == 2 || h < T))
            return CUt::mHighestCard(h);
        return lowest;
    }
    if (mCountIsSignalled()) {
        if (n % 2 == 1)
            return lowest;
        const int third = CUt::mNthLowestCard(3, h);
        // An even number starts high: 8 6 4 2 plays the six. If the third lowest card is above the
        // nine it is too valuable, so K Q T 3 plays the ten instead.
        return third != 0 && third <= N9 ? third : CUt::mNthLowestCard(2, h);
    }
    const TCard lead = (*m_Play)(m_Tricks, 0);
    const bool partnerLedQueen = (*m_TrickLeaders)[m_Tricks] == mGetPartner() && lead.rank == Q;
    // Attitude at three or more cards. K 8 3 encourages with the eight. J 6 3 plays the three,
    // except under partner's queen lead, where the jack is worth showing and the six is played.
    if ((partnerLedQueen && !mRuffed() && h > T && n >= 3) || h >= Q) {
        const int spot = CUt::mHighestCard(h & (T - 1));
        return spot != 0 ? spot : lowest;
    }
    return lowest;
}
