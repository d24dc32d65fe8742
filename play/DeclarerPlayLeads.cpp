// The declaring side's lead: every suit rated, a crossruff first when the
// plan has one, and a fallback when no rating names a card.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

using namespace rankbits;

// Picks the lead in up to three passes, each used when the one before names no card. A planned
// crossruff is priced by mCrossRuffLead; otherwise mRateLeads scores each suit through
// mRateSuitLead and mChooseLeadCard, and mFallbackLead reworks those ratings when the best suit
// has no card. mBetterLedFrom judges which hand should lead a suit, and mRuffDanger whether a
// defender may ruff it. All of this reads the suit plans, so mMakePlan must have run for the
// current position.
TCard CDeclarerPlay::mChooseLead(TMemory& memory)
{
    if (m_CrossRuff) {
        int best = -1;
        int bestPriority = 0;
        int bestCard = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            int priority = 0;
            const int card = mCrossRuffLead(suit, priority, memory[suit]);
            // On equal priority a suit that already has a card stays, so the lower suit wins ties.
            if (best < 0 || priority > bestPriority || (priority == bestPriority && bestCard == 0)) {
                best = suit;
                bestPriority = priority;
                bestCard = card;
            }
        }
        if (bestCard != 0)
            return TCard{best, bestCard};
    }

    TLeadRatings r = mRateLeads(memory);
    if (r.card[r.best] != 0) {
        // A suit better led from the other hand gives way to a suit that
        // can be cashed from there, led low.
        if (r.wrongHand[r.best])
            for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
                if (m_SuitPlans[suit].m_Cashable)
                    return TCard{suit, mLeadLowToWinner(suit, memory[suit])};
        // With no cashable suit, the rated suit is led from this hand after all.
        return TCard{r.best, r.card[r.best]};
    }
    return mFallbackLead(memory, r);
}

// The value that picks r.best is kept apart from the stored priority, because mFallbackLead starts
// again from the latter.
CDeclarerPlay::TLeadRatings CDeclarerPlay::mRateLeads(TMemory& memory)
{
    TLeadRatings r;
    int bestValue = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const TSuitPlan& p = m_SuitPlans[suit];
        r.extra[suit] = p.m_ExtraTricks2;
        // May clear extra, so it has to run before the calls that use it.
        r.card[suit] = mRateSuitLead(suit, r.priority[suit], memory[suit], r.extra[suit]);
        if (r.card[suit] == 0)
            r.card[suit] = mChooseLeadCard(suit, memory[suit], r.extra[suit]);
        r.priority[suit] += mUsefulTricks(suit, r.extra[suit]);
        // Comes after the additions so that it wipes them out. A suit is exempt when the short
        // hand is void and a ruff is planned.
        if (mRuffDanger(suit, 0) && (p.m_ShortLen2 != 0 || (p.m_OtherRuffs2 == 0 && p.m_OwnRuffs2 == 0)))
            r.priority[suit] = 1;
        int value = r.priority[suit];
        // With no trumps out, suits with fewer losers gain more: m_Losers2 of 6 adds 10.
        if (m_TrumpsOut == 0)
            value += 13 - p.m_Losers2 / 2;
        r.wrongHand[suit] = mBetterLedFromOther(suit);
        if ((r.wrongHand[suit] || r.card[suit] == 0) && m_OtherEntryCount < 4)
            value -= 3;
        const TSuit best = r.best;
        // Clubs seed the best. On a tie the newcomer wins if the best has no card, or if it has
        // one itself and is led from the right hand while the best is not.
        if (suit == CLUBS || value > bestValue ||
            (value == bestValue &&
             (r.card[best] == 0 || (r.card[suit] != 0 && r.wrongHand[best] && !r.wrongHand[suit])))) {
            r.best = suit;
            bestValue = value;
        }
    }
    return r;
}

// ratings is a copy, so the cards and extras rewritten here do not reach the caller. Only the best
// rated suit is known to lack a card; the others compete with theirs under new priorities.
TCard CDeclarerPlay::mFallbackLead(TMemory& memory, TLeadRatings ratings)
{
    const CFixedLenVecSuit4<int>& priority = ratings.priority;
    CFixedLenVecSuit4<int>& card = ratings.card;
    CFixedLenVecSuit4<int>& extra = ratings.extra;
    int best = -1;
    int bestPriority = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        const TSuitPlan& p = m_SuitPlans[suit];
        const bool trumpSuit = mHasTrumps() && suit == m_Trump;
        int prio = priority[suit];
        if (trumpSuit && (m_OtherFlags.m_SideEntry || p.m_OtherEntries == 0))
            prio = 1;
        // A suit that leads into the other hand.
        if (p.m_OtherEntries != 0 && !mRuffDanger(suit, 1)) {
            if (trumpSuit) {
                // Of the values from mTrumpLeadPriority, 64 and 112 contain this bit, while 48, 31
                // and 1 do not.
                if (!(prio & 64))
                    prio = 19;
                if (p.m_LongLen2 == 2)
                    prio = 1;
                if (p.m_ShortLen2 == 6)
                    prio += 750;
            } else {
                if (mHasTrumps())
                    prio *= 6;
                if (mHasTrumps() && mOtherLen(suit) > 0 && mDefendersHoldLowTrumps()) {
                    prio += p.m_OppMinLen2;
                    if (p.m_OtherLen2 < p.m_OwnLen2 && p.m_Ruffs2 != 0)
                        prio -= p.m_OtherLen2 / 2;
                } else if (mHasTrumps() && mDefendersHoldLowTrumps()) {
                    prio += 6;
                }
                // Lifts a side suit above trumps. In a trump contract 32 becomes 192, then 196
                // with m_OppMinLen2 of 4, 195 with a ruff planned and a shorter singleton
                // opposite, and finally 1195.
                prio += 1000;
            }
            // Replaces even a card that mRateLeads had already chosen.
            if (m_TrumpsOut != 0 && !mNoEntryIn(mOwn(suit), mOther(suit)))
                card[suit] = mFallbackCard(suit, memory[suit], extra[suit]);
        }
        if (card[suit] == 0) {
            // An odd number never leaves remainder 0 modulo 16, so the suit can still beat the
            // starting best of 0. The remainder also removes the large bonus: 1006 becomes 1007,
            // then 15.
            if (prio % 2 == 0)
                ++prio;
            prio %= 16;
            card[suit] = mLeadByShape(suit, memory[suit], extra[suit]);
        }
        if (trumpSuit && prio > 10)
            prio -= 10;
        // Favours length in the first eight tricks at notrump: 4 and 3 cards against 6 unseen,
        // with one useful trick, add 30 + 4 + 3 - 6 - 2 = 29.
        if (!mHasTrumps() && mOwnLen(suit) > 0 && m_Tricks < 8)
            prio += 30 + mOwnLen(suit) + mOtherLen(suit) - mUnseenLen(suit) - 2 * mUsefulTricks(suit, extra[suit]);
        // Equal priorities are separated by honour tricks only at notrump; with trumps the earlier
        // suit stays.
        if (card[suit] != 0 &&
            (prio > bestPriority || (!mHasTrumps() && best >= 0 && prio == bestPriority &&
                                     p.m_HonourTricks2 > m_SuitPlans[best].m_HonourTricks2))) {
            best = suit;
            bestPriority = prio;
        }
    }
    return best < 0 ? TCard{} : TCard{best, card[best]};
}

// Looks first for a discard worth reaching in the other hand, then chooses by the honours the two
// hands hold.
int CDeclarerPlay::mFallbackCard(TSuit suit, int& code, int& extra)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    // The discards this hand can take on the other hand's winners, and
    // whether it has losers to throw on them.
    int discards = 0;
    int losers = 0;
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        const TSuitPlan& q = m_SuitPlans[t];
        // Only suits that give discards at once count, and the largest number is taken rather than
        // the sum.
        if (q.m_DiscardDelay == 0 && mThisHandShort(t))
            discards = std::max(discards, q.m_Discards2);
        losers += q.m_Losers2;
    }
    auto losersToDiscard = [&](int thisSuitUpTo, int slack) {
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            // The led suit itself counts only up to the given length; slack lets the other hand be
            // that much shorter.
            if (!mIsSideSuit(t) || (t == suit && p.m_OwnLen2 > thisSuitUpTo))
                continue;
            if (q.m_OwnLosers2 > 0 && q.m_OtherLen2 + slack >= q.m_OwnLen2)
                return true;
        }
        return false;
    };
    bool c = false;
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        const TSuitPlan& q = m_SuitPlans[t];
        if (mIsSideSuit(t) && (t != suit || p.m_OwnLen2 == 4) && q.m_OwnLosers2 > 0 && q.m_OtherLen2 >= q.m_OwnLen2)
            c = true;
    }
    // With two or more discards the test is relaxed: the led suit may have up to three cards, and
    // the other hand may be one card shorter.
    if (discards > 3 && !c)
        c = losersToDiscard(6, 2);
    // The projected defeat must be one less than the losers rounded up to whole tricks: a doubled
    // count of 5 needs exactly 2, and 4 needs 1.
    if (discards > 0 && c && (losers - 1) / 2 <= m_ProjectedDown && m_ProjectedDown < (losers + 1) / 2)
        return mLeadLowToWinner(suit, code);

    if (p.m_OwnLen2 < 4)
        return mLeadLowOrSpecial(suit, code);
    // Finesse positions: no ace or king here opposite A Q without the king, or the queen here
    // opposite A J with the king missing.
    if ((p.m_OwnTop < K && (p.m_OtherTop & (A + K + Q)) == A + Q) ||
        ((p.m_OwnTop & (A + K + Q)) == Q && (p.m_OtherTop & (A + K + Q + J)) == A + J))
        return mLeadTowardFinesse(suit, code, extra);
    if (p.m_OtherLen2 > 3 && (p.m_OwnTop & (K + Q + J)) == Q + J && (p.m_OtherTop & (A + K)) == A)
        return mLeadHighOrToward(suit, code, extra);
    return mLeadLowOrSpecial(suit, code);
}

// Ranks crossruff leads: trumps that must be drawn first at 160, ruffs from 144, winners from 128,
// other trump leads at 112.
int CDeclarerPlay::mCrossRuffLead(TSuit suit, int& priority, int& code)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    int m = p.m_OppMinLen2;
    // Takes off one round when the shortest and longest defender lengths agree, as mPlanCrossRuff
    // does: 6 and 6 leave 4.
    if (m == p.m_OppMaxLen2 && m > 2)
        m -= 2;
    // A local copy, so the lead methods cannot alter the plan.
    int extra = p.m_ExtraTricks2;
    if (mOwnLen(suit) == 0) {
        priority = 0;
        return 0;
    }
    if (suit == m_Trump) {
        priority = m_DrawTrumpsFirst ? 160 : 112;
        return m_DrawTrumpsFirst ? mLeadCash(suit, code, extra) : mLeadLowOrSpecial(suit, code);
    }
    // Tested before the ruff, so a suit with sure tricks is cashed first even when the other hand
    // is void. A crossruff that takes all the remaining tricks skips this.
    if (p.m_SureTricks2 > 0 && m >= 2 && !m_CrossRuffAll) {
        priority = 128 + m;
        return mLeadCash(suit, code, extra);
    }
    if (mOtherLen(suit) == 0 && mOtherTrumps() != 0 && (m >= 2 || m_CrossRuffAll)) {
        priority = 144 + m;
        return mLeadLowForRuff(suit, code);
    }
    // No card is named; if this holds for every suit, mChooseLead goes on to the ordinary ratings.
    priority = 1;
    return 0;
}

bool CDeclarerPlay::mBetterLedFromOther(TSuit suit) { return mBetterLedFrom(suit, true); }

bool CDeclarerPlay::mBetterLedFromHere(TSuit suit) { return mBetterLedFrom(suit, false); }

// From the other hand toward this one (fromOther), or the other way round:
// "near" is the hand led toward, whose honours want the lead to come to
// them, "far" the hand that leads.
bool CDeclarerPlay::mBetterLedFrom(TSuit suit, bool fromOther)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const int near = fromOther ? mOwn(suit) : mOther(suit);
    const int far = fromOther ? mOther(suit) : mOwn(suit);
    const int nearLen = CUt::mCardsHeld(near);
    const int farLen = CUt::mCardsHeld(far);
    const int nearTop = near & 0x1F00;
    const int farTop = far & 0x1F00;
    // The defender who plays after the near hand. If that one is void, the missing honour sits in
    // front of the near hand and can be finessed.
    const TPlayer shownOut = fromOther ? mGetLeftOpponent() : mGetRightOpponent();
    const int out = mUnseenLen(suit);

    if (farLen == 0 || p.m_OppMaxLen2 <= 2)
        return false;
    // Sure tricks must be at most one short of the cards out, but not equal: with three out, a
    // doubled count of 4 or 5.
    if (m_Void[shownOut][suit] && p.m_SureTricks2 < 2 * out && p.m_SureTricks2 >= 2 * out - 2) {
        if ((nearTop & (A + K + Q)) == A + Q && !(far & K))
            return true;
        if ((nearTop & (A + K + Q + J)) == A + K + J && !(far & Q))
            return true;
    }
    // With A K, K Q J without the ace, or Q J T without the king, the lead can come from either
    // hand.
    if (p.m_Top > A + K - 1 || (p.m_Top >= K + Q + J && p.m_Top <= A - 1) ||
        (p.m_Top >= Q + J + T && p.m_Top <= K - 1))
        return false;
    // A finesse already won from one hand is taken again from there.
    if (m_FinesseWon[suit] && out > 1 && (near & A) && farLen > 0 && near != A)
        return fromOther ? m_FinesseLeader[suit] != mGetSeat() : m_FinesseLeader[suit] == mGetSeat();
    // A far hand with trumps and at most one card of the suit is better kept for ruffing.
    if (mHasTrumps() && mIsSideSuit(suit) && farLen <= 1 && (fromOther ? mOtherTrumps() : mOwnTrumps()) != 0 &&
        ((p.m_Top & A) || !(p.m_Top & K)))
        return false;
    // The king is missing here, since A K has already returned, so the ace must be in the near
    // hand for the finesse.
    if (p.m_Top >= A + Q + J)
        return p.m_ShortLen2 > 2 && p.m_OppMaxLen2 > 3 && (near & A);
    if (p.m_Top & A)
        return p.m_Top >= A + Q && farLen >= 3 && nearLen == 2 && p.m_OppMaxLen2 > 3 && (near & Q);
    // Neither ace nor king from here. The far hand must hold nothing above the ten, which leaves
    // the queen, or the queen and jack, in the near hand.
    if (p.m_Top < K) {
        if (p.m_Top < Q + J)
            return (p.m_Top & Q) && farTop < J;
        return p.m_OppMaxLen2 > 4 && farTop < J;
    }
    if (farTop < Q) {
        if (nearLen <= 1)
            return false;
        // King and queen need m_OppMaxLen2 above 4; a king without the queen is always led up to.
        return p.m_Top > K + Q - 1 ? p.m_OppMaxLen2 > 4 : true;
    }
    return false;
}

// Says whether a defender may ruff this suit while trumps are out and the plan wants them drawn.
bool CDeclarerPlay::mRuffDanger(TSuit suit, int mode)
{
    if (!mHasTrumps() || suit == m_Trump || m_TrumpsOut == 0 || !m_OtherFlags.m_Mode)
        return false;
    if (mode == 0 && suit < m_Trump && mOwnTrumps() == 0)
        return false;
    // The other hand is void and its lowest trump beats all of theirs, so its ruff cannot be
    // overruffed.
    if (mOtherLen(suit) == 0 && mOtherTrumps() != 0 && CUt::mLowestCard(mOtherTrumps()) > mUnseenTrumps())
        return false;
    const TSuitPlan& p = m_SuitPlans[suit];
    // True when less than one card is left for the defender with the shorter holding: m_OppLen2 of
    // 8 with m_OppMaxLen2 of 8 gives 8 < 10, but with 6 it gives 8 < 8, which fails.
    return p.m_OppLen2 < p.m_OppMaxLen2 + 2;
}
