// The declaring side's card to a trick already led: second, third or
// fourth hand, a ruff when this hand is void, or a discard. W below is the
// relative rank of the card winning the trick; H, H2 and L are this hand's
// highest, second highest and lowest card of the suit led.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

using namespace rankbits;

namespace {

// The lowest card of the holding above the rank, 0 when none.
int CheapestAbove(int holding, int rank) { return CUt::mLowestCard(holding & CUt::mRanksAbove(rank)); }

// The holding has every rank from `from` up to `to` (none when to < from).
bool HoldsRun(int holding, int from, int to)
{
    // An empty run counts as held: from Q up to J no rank is tested, so neighbouring cards come
    // out as joined.
    for (int rank = from; rank != 0 && rank <= to; rank <<= 1)
        if (!(holding & rank))
            return false;
    return true;
}

} // namespace

// Cases without a real choice are settled first, so the seat methods can rely on two or more cards
// of the suit led, on that suit still winning the trick, and on H being no lower than W.
TCard CDeclarerPlay::mChooseFollow(TMemory& memory)
{
    const TSuit led = m_CurrentSuit;
    const int own = mOwn(led);
    if (own == 0)
        return mChooseVoidPlay(memory);
    if (mOwnLen(led) == 1)
        return TCard{led, own};
    if (CUt::mHighestCardBit(own) < m_WinnerRelRank || m_WinnerSuit != led)
        return TCard{led, CUt::mLowestCard(own)};
    switch (m_CardsInTrick) {
    case 1:
        return TCard{led, mSecondHand()};
    case 2:
        return TCard{led, mThirdHand(memory)};
    default:
        return TCard{led, mFourthHand()};
    }
}

TCard CDeclarerPlay::mChooseVoidPlay(TMemory& memory)
{
    // Code 5 is left by mLeadLowForRuff. It is read before mChooseRuff because that method may
    // answer 0, for instance in third seat when no defender can beat the other hand's card.
    if (memory[m_CurrentSuit] == 5 && m_WinnerSuit != m_Trump && mOwnTrumps() != 0)
        return TCard{m_Trump, CUt::mLowestCard(mOwnTrumps())};
    if (const int trump = mChooseRuff())
        return TCard{m_Trump, trump};
    return mChooseDiscard();
}

int CDeclarerPlay::mChooseRuff()
{
    const int trumps = mOwnTrumps();
    if (trumps == 0)
        return 0;
    if (m_WinnerSuit == m_Trump)
        return mOverruff();
    const TSuit led = m_CurrentSuit;
    const int w = m_WinnerRelRank;
    switch (m_CardsInTrick) {
    case 1: {
        // The other hand plays last: ruff unless it wins the trick anyway.
        const int otherTrumps = CUt::mCardsHeld(mOtherTrumps());
        // With both hands void the ruff goes to the hand with fewer trumps, and a tie is ruffed
        // here. Three trumps here and two opposite give 0; two and two give a ruff.
        if (!(mOther(led) & A) &&
            (mOtherLen(led) > 0 || otherTrumps == 0 || otherTrumps >= CUt::mCardsHeld(trumps)))
            return mRaiseRuff(CUt::mLowestCard(trumps));
        return 0;
    }
    case 2: {
        if (!mOtherHandWinning())
            return mRaiseRuff(CUt::mLowestCard(trumps));
        if (mUnseen(led) <= w || m_Void[mGetLeftOpponent()][led])
            return 0;
        // The other hand's card can be beaten by LHO.
        const int withOther = w | mOther(led);
        if ((mUnseen(led) & ~A) >= w || withOther < K + Q || m_OwnFlags.m_Mode || !m_OtherFlags.m_HasEntry ||
            mUnseenLen(led) < 2)
            return mRaiseRuff(CUt::mLowestCard(trumps));
        // By now the ace is the one unseen card above W. The ruff is given up for a discard when a
        // side suit has losers and the other hand's count plus k reaches this hand's. With K, Q
        // and J in the other hand, W included, k is 2, so 2 opposite against 4 here is enough;
        // with k at 0 it is not.
        const int k = withOther > K + Q + J - 1 ? 2 : 0;
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (mIsSideSuit(t) && q.m_Losers2 != 0 && q.m_OtherLosers2 + k >= q.m_OwnLosers2)
                return 0;
        }
        return mRaiseRuff(CUt::mLowestCard(trumps));
    }
    default:
        return mOtherHandWinning() ? 0 : CUt::mLowestCard(trumps);
    }
}

int CDeclarerPlay::mOverruff()
{
    const int trumps = mOwnTrumps();
    if (mOtherHandWinning() || CUt::mHighestCardBit(trumps) < m_WinnerRelRank)
        return 0;
    return CheapestAbove(trumps, m_WinnerRelRank);
}

// Starts from this hand's lowest trump and raises it when LHO may overruff. The last line always
// finds a card, because the starting trump is below d by then and is itself a candidate.
int CDeclarerPlay::mRaiseRuff(int trump)
{
    const TSuit led = m_CurrentSuit;
    const TPlayer lho = mGetLeftOpponent();
    const TPlayer rho = mGetRightOpponent();
    if (m_Void[lho][m_Trump])
        return trump;
    // How many of the side's top trumps it takes to be safe from LHO.
    int n = 0;
    // LHO can ruff when void, or when RHO is known to hold all the unseen cards of the suit; the
    // longest defending trump holding then sets n. That field is in doubled units and rounds up,
    // so 5 gives 3. An LHO known to have the suit must follow, and the low trump will do.
    if (m_Void[lho][led] || m_KnownLength[rho][led] >= mUnseenLen(led))
        n = (mTrumpPlan().m_OppMaxLen2 + 1) / 2;
    else if (m_KnownLength[lho][led] != 0)
        return trump;
    else
        n = mUnseenLen(m_Trump);
    if (m_CardsInTrick == 2)
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            if (m_SuitPlans[t].m_OwnRuffs2 != 0)
                return trump;
    if (n == 0)
        return trump;
    const int own = mOwnTrumps();
    const int both = own | mOtherTrumps();
    const int d = CUt::mNthHighestCard(n, both);
    if (trump >= d)
        return trump;
    // Halving a rank steps down by one. With A J 2 here, Q opposite and K unseen, n = 2 gives d =
    // Q; the J is next to it and does the same work, so the J is returned.
    const int below = d / 2;
    const int ownFromBelow = CUt::mLowestCard(own & CUt::mRanksAtOrAbove(below));
    const int theirsFromBelow = CUt::mLowestCard(mUnseenTrumps() & CUt::mRanksAtOrAbove(below));
    if (below != 0 && (both & below) && ownFromBelow != 0 && (theirsFromBelow == 0 || ownFromBelow < theirsFromBelow))
        return ownFromBelow;
    return CUt::mHighestCardBit(own & CUt::mRanksBelow(d));
}

int CDeclarerPlay::mSecondHand()
{
    const TSuit led = m_CurrentSuit;
    const TSuitPlan& p = m_SuitPlans[led];
    const int own = mOwn(led);
    const int other = mOther(led);
    const int unseen = mUnseen(led);
    const int w = m_WinnerRelRank;
    const int h = CUt::mHighestCardBit(own);
    const int h2 = CUt::mNthHighestCard(2, own);
    // The value may be replaced just below, and each later return of l then plays the winner. With
    // 8 and T here over a 9 and nothing unseen between 8 and T, the two are worth the same later,
    // so the T takes the trick now.
    int l = CUt::mLowestCard(own);
    const int c = CheapestAbove(own, w);

    // The low card wins as well as the cheapest winner.
    if (l < w && w < h && (unseen & CUt::mRanksAbove(l) & CUt::mRanksBelow(c)) == 0)
        l = c;
    if (h < CUt::mLowestCard(other))
        return l;
    if ((p.m_Top == K || p.m_Top == K + T) && mOwnLen(led) == 2 && (own & K))
        return K;
    if (m_OwnFlags.m_Mode && mIsSideSuit(led)) {
        const int honours = p.m_Top & (A + K + Q + J);
        if (honours == K && (own & K) && mOwnLen(led) > 2 && w < h2)
            return mWinCheaply();
        if (honours == K + J && other >= T && w < other)
            return l;
        return mSecondHandHighOrLow();
    }
    const bool aceQueen = (p.m_Top & (A + K + Q)) == A + Q;
    if (mOtherLen(led) == 1 && other > 511 && aceQueen && !m_OwnFlags.m_Mode && w != K) {
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (mIsSideSuit(t) && t != led && q.m_Losers2 > 0 && q.m_OtherLen2 < q.m_Losers2 + 2)
                return l;
        }
    }
    if (aceQueen && (own & (A + K + Q)) == A + Q && mOtherLen(led) <= 1 && w < Q && !m_OwnFlags.m_Mode &&
        (m_OwnFlags.m_RuffsFree || !mHasTrumps() || mOtherTrumps() == 0) && mUnseenLen(led) > 1)
        return Q;
    if (mOwnLen(led) == 2 && mOtherLen(led) > 2 && p.m_Top > A + K + Q - 1 && own > 511 && !(other & T))
        return h;
    // A + K - 1 is the largest mask without both A and K, so with m_OwnTop at A + Q or more this
    // hand has A and Q and the K is missing. The ace goes up at once when discards on a side suit
    // are ready.
    if (p.m_Top <= A + K - 1 && p.m_OwnTop >= A + Q && w != K) {
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (mIsSideSuit(t) && t != led && q.m_Discards2 > 0 && q.m_DiscardDelay == 0 &&
                (q.m_OtherLen2 < q.m_OwnLen2 || m_OtherEntryCount > 0))
                return A;
        }
        if (mUnseenLen(led) + mOwnLen(led) + mOtherLen(led) < 12 || mOtherLen(led) < 2)
            return A;
        return mTouchesOtherHand(Q) ? l : Q;
    }
    if (!mNoEntryIn(own, other)) {
        if (p.m_Top == A + Q && (other & (A + K + Q + J)) == Q)
            return h;
        if (p.m_LongLen2 == p.m_SureTricks2)
            return mSecondHandHighOrLow();
    } else if (p.m_Losers2 == 0) {
        return mSecondHandHighOrLow();
    }
    if (mOwnLen(led) == 2 && mOtherLen(led) > 2 && p.m_Top == K + Q && p.m_OwnTop > 1023)
        return h;
    if (w < h2 && !mTouchesOtherHand(h2) && CUt::mLowestCard(other) < h2 &&
        (m_ProjectedDown < 0 || !(unseen & (h2 << 1)) || !(unseen & (h2 << 2))))
        return h2;
    if (!mTouchesOtherHand(h)) {
        if ((own & (w << 1)) && (own & (w >> 1)))
            return mWinCheaply();
        // A true answer from mHoldUp implies the ace here and m_ProjectedDown below 0, so the two
        // tests that close this block then fail and l is played.
        if (mHoldUp()) {
            if (w == J && (own & (K + Q)))
                return mWinCheaply();
        } else if (w > 1023 || (w == J && ((own & (K + Q)) || other < J))) {
            return mWinCheaply();
        }
        if (h == A && m_ProjectedDown >= 0)
            return A;
        if (h == J && (p.m_Top & (A + K + Q)) == A + K)
            return J;
    }
    return l;
}

// True when the card is joined to one of the other hand's through ranks held here, or is below all
// of them. With Q J here and K opposite the J touches. The caller does not spend such a card, as
// the other hand already has its equal or better. A void opposite gives false.
bool CDeclarerPlay::mTouchesOtherHand(int card)
{
    const TSuit led = m_CurrentSuit;
    const int other = mOther(led);
    const int own = mOwn(led);
    if (card < CUt::mLowestCard(other))
        return true;
    if (other == 0)
        return false;
    const int above = CUt::mLowestCard(other & CUt::mRanksAbove(card));
    if (above != 0 && HoldsRun(own, card, above >> 1))
        return true;
    const int below = CUt::mHighestCardBit(other & CUt::mRanksBelow(card));
    return below != 0 && HoldsRun(own, below << 1, card >> 1);
}

int CDeclarerPlay::mSecondHandHighOrLow()
{
    const TSuit led = m_CurrentSuit;
    const TSuitPlan& p = m_SuitPlans[led];
    const int own = mOwn(led);
    const int other = mOther(led);
    const int h = CUt::mHighestCardBit(own);
    if (mOtherLen(led) > 0) {
        if (mThisHandShort(led) && mUnseenLen(led) == 1 && p.m_Top == A + Q + J + T && (other & A) && (own & Q))
            return Q;
        // In doubled units a joint sequence of 4 gives 8 - 4 = 4, enough against a longest
        // defending holding of two cards. One round may cost the sequence two cards, the singleton
        // and the highest card here, and two remain.
        if (mOtherLen(led) == 1 && mIsSideSuit(led) &&
            2 * CUt::mTopSequenceLength(own | other) - 4 >= p.m_OppMaxLen2 && other < own &&
            (m_OwnEntryCount < 3 || (m_OwnEntryCount <= 4 && !(own & A))))
            return h;
        switch (mCashByEntries(led)) {
        case kLow:
            return mSecondHandLow();
        case kHigh:
            return h;
        case kNoChoice:
            break;
        }
    } else if (mOtherTrumps() != 0 && p.m_OwnTop < K + Q) {
        return CUt::mLowestCard(own);
    }
    return h;
}

int CDeclarerPlay::mSecondHandLow()
{
    const TSuit led = m_CurrentSuit;
    const TSuitPlan& p = m_SuitPlans[led];
    const int own = mOwn(led);
    const int other = mOther(led);
    const int l = CUt::mLowestCard(own);
    if ((p.m_OtherTop == Q + T && p.m_OwnTop == 0) || ((other & 0x1F80) == Q + N9 && p.m_OwnTop == T))
        return l;
    if (mOtherLen(led) > 1 && p.m_OtherTop == Q && (own & 0x1F80) == T + N9)
        return CUt::mHighestCardBit(own);
    if (mOtherLen(led) > 3 && mOwnLen(led) <= 1 && mSplitAKJT(led) && m_OtherEntryCount <= 3)
        return CUt::mHighestCardBit(own);
    return l;
}

// Turns the lead code into a card: 1 is low, 2 as cheap as possible, 3 high unless LHO is void,
// and the rest a finesse. A code of 0 means none was left, so one is worked out from W, the winner
// and the unseen cards; memory itself is not changed.
int CDeclarerPlay::mThirdHand(TMemory& memory)
{
    const TSuit led = m_CurrentSuit;
    const int own = mOwn(led);
    const int unseen = mUnseen(led);
    const int w = m_WinnerRelRank;
    const int h = CUt::mHighestCardBit(own);
    const int l = CUt::mLowestCard(own);
    const TPlayer lho = mGetLeftOpponent();
    const TPlayer rho = mGetRightOpponent();
    const bool aceQueen = (own & (A + K + Q)) == A + Q;

    int code = memory[led];
    if (code == 0) {
        code = 2;
        if (w < Q) {
            code = 3;
            if (m_Winner == rho) {
                if (aceQueen && unseen >= K)
                    code = 4;
            } else if (mOtherHandWinning()) {
                if (unseen < w)
                    code = 1;
                else if (aceQueen)
                    code = w < J ? 4 : 2;
            }
        }
    }
    switch (code) {
    case 1:
        return l;
    case 2:
        return mWinCheaply();
    case 3:
        if (!m_Void[lho][led])
            return h;
        // With LHO void no later card of the suit can top this one, so a cheap winner does. Once
        // the other hand has no more of the suit, its winning card is overtaken as well, which
        // mWinCheaply would do in one special holding.
        if (mOtherLen(led) > 0)
            return mWinCheaply();
        if (const int c = CheapestAbove(own, w))
            return c;
        return l;
    default:
        break;
    }
    // The finesse codes.
    if (m_Void[rho][led])
        return h;
    if (m_Void[lho][led])
        return mWinCheaply();
    // Finds the card to finesse with: from A Q 5 with K unseen, the highest unseen card under the
    // A is the K, and the best card here under that is the Q. If the result cannot beat W, H takes
    // its place.
    int r = CUt::mHighestCardBit(own & CUt::mRanksBelow(CUt::mHighestCardBit(unseen & CUt::mRanksBelow(h))));
    if (r < w)
        r = h;
    if (w < T && mOtherLen(led) > 1 && mUnseenLen(led) > 3 && m_OwnFlags.m_HasEntry) {
        if (m_SuitPlans[led].m_OwnTop == A + Q + T)
            r = T;
        else if ((own & 0x1F80) == A + Q + N9 && (mOther(led) & T))
            r = N9;
    }
    // When the other hand is winning and nothing unseen lies between W and r, its card does the
    // work of r and is left to run. A J led to A Q therefore holds, while a 9 with the J unseen
    // brings the Q. Code 6 plays r in either case.
    const bool betweenOut = (unseen & CUt::mRanksAbove(w) & CUt::mRanksBelow(r)) != 0;
    return m_Winner == rho || code == 6 || betweenOut ? r : l;
}

int CDeclarerPlay::mFourthHand()
{
    const TSuit led = m_CurrentSuit;
    const int own = mOwn(led);
    const int other = mOther(led);
    const int w = m_WinnerRelRank;
    const int out = mUnseenLen(led);
    if (mHoldUp())
        return CUt::mLowestCard(own);
    // Overtakes to clear the way for a hand at least as long. W and the highest card both go on
    // this trick, hence out + 2: with two cards unseen, a sequence of four keeps two.
    if (mOtherLen(led) >= mOwnLen(led) && CUt::mTopSequenceLength(own | other | w) >= out + 2 &&
        mOtherHandWinning() && other < CUt::mNthLowestCard(2, own))
        return CUt::mHighestCardBit(own);
    if (mOtherLen(led) > 0 || !mOtherHandWinning())
        return mWinCheaply();
    // Overtaking from a sequence held here costs one card of it, or two when W is counted in.
    // Three unseen cards therefore need four top cards here, or five with W.
    if (CUt::mTopSequenceLength(own) < out + 1 && CUt::mTopSequenceLength(own | w) < out + 2)
        return mWinCheaply();
    if (const int c = CheapestAbove(own, w))
        return c;
    return CUt::mLowestCard(own);
}

bool CDeclarerPlay::mHoldUp()
{
    const TSuit led = m_CurrentSuit;
    const TSuitPlan& p = m_SuitPlans[led];
    const int own = mOwn(led);
    const int w = m_WinnerRelRank;
    if (m_Tricks > 1 || (m_ReturnSuit != 4 && m_ReturnSuit != led) || mHasTrumps())
        return false;
    if (own <= A - 1)
        return false;
    // A second card here that beats W makes a hold-up pointless, since the trick can be won
    // without the ace. The limit A + J + T - 1 lets A J 9 through and stops A J T, as well as the
    // ace with Q or K.
    if (w < CUt::mNthHighestCard(2, own) || m_OwnFlags.m_Mode || p.m_Top > A + J + T - 1)
        return false;
    const int together = mOwnLen(led) + mOtherLen(led);
    if (together >= 6 || (together == 5 && p.m_Top >= A + J) || p.m_OppMaxLen2 == p.m_OppLen2 ||
        m_ProjectedDown >= 0)
        return false;
    if (w != Q)
        return true;
    return !(mOwnLen(led) == 3 && (own & (A + J)) == A + J);
}

// The lowest card is played under the other hand's winner, with one exception: A Q T here over its
// J gives the Q when that hand has no card left to lead the suit again.
int CDeclarerPlay::mWinCheaply()
{
    const TSuit led = m_CurrentSuit;
    const int own = mOwn(led);
    const int w = m_WinnerRelRank;
    const int l = CUt::mLowestCard(own);
    const int c = CheapestAbove(own, w);
    if (mOtherHandWinning()) {
        // Overtake to run the suit from this hand, its only way in.
        if (c != 0 && ((own | w) & (A + Q + J)) == A + Q + J && m_OwnEntryCount == m_SuitPlans[led].m_OwnEntries &&
            (own & (A + Q + J + T)) > A + Q + T - 1 && mOtherLen(led) == 0)
            return c;
        return l;
    }
    return c != 0 ? c : l;
}
