// The rating of one suit for the declaring side's lead: a fixed list of
// rules, the first that applies giving the suit its priority and, where it
// says so, the card.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

using namespace rankbits;

// Prices a lead of one suit so that suits can be compared. It sets priority, may clear extra, and
// returns a card or 0, in which case mRateLeads asks mChooseLeadCard for one. Trumps are rated by
// mTrumpLeadPriority; other suits go through mShortTrumpHandPriority, a singleton rule,
// mDiscardLeadPriority and then the ruffing and cashing rules. The first match returns, so moving
// a rule changes the result. The rules read the suit plans, flags and finesse records filled by
// mMakePlan, which must therefore be current.
int CDeclarerPlay::mRateSuitLead(TSuit suit, int& priority, int& code, int& extra)
{
    // Plan fields ending in 2 hold doubled counts, so 2 stands for one card or one trick.
    const TSuitPlan& p = m_SuitPlans[suit];
    priority = 0;
    if (p.m_LongLen2 == 0)
        return 0;
    // Trumps leave here, so past this point the suit is a side suit or the contract has no trumps.
    if (mHasTrumps() && suit == m_Trump) {
        priority = mTrumpLeadPriority();
        return 0;
    }
    if ((priority = mShortTrumpHandPriority(suit)) != 0)
        return 0;

    // A singleton led toward the other hand's king, which ruffs cheaply.
    if (mOwnLen(suit) == 1 && !(mOwn(suit) & A) && mOtherLen(suit) >= 2 && (mOther(suit) & K) &&
        !(mOther(suit) & A) && m_OtherFlags.m_RuffsFree) {
        int entries = 0;
        bool otherRuffs = false;
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            otherRuffs = otherRuffs || q.m_OtherRuffs2 != 0;
            // Entries in this suit, in trumps and in suits the other hand will ruff do not count.
            if (mIsSideSuit(t) && t != suit && q.m_OtherRuffs2 == 0)
                entries += q.m_OwnEntries;
        }
        if (entries <= 2 && otherRuffs) {
            priority = 104;
            return 0;
        }
    }

    if (p.m_Discards2 > 0) {
        // Stays 0 unless mDiscardLeadPriority picks the card itself.
        int card = 0;
        if ((priority = mDiscardLeadPriority(suit, code, card)) != 0)
            return card;
    }

    // Toward the long hand, which has no other way in.
    if (mHasTrumps() && mIsSideSuit(suit) && !m_OwnFlags.m_SideEntry && mBetterLedFromHere(suit) &&
        m_OwnFlags.m_RuffsFree &&
        (((p.m_Top & A) && p.m_OppMinLen2 > 1) || ((p.m_Top & K) && p.m_OppMinLen2 > 2)) &&
        !mBetterLedFromHere(m_Trump)) {
        priority = 80;
        return 0;
    }

    // Cash the winners before this hand loses the lead for good.
    if (p.m_SureTricks2 > 0 && mOtherLen(suit) == 0 && (p.m_SureTricks2 + 2 >= p.m_OppMaxLen2 || m_TrumpsOut != 0) &&
        !m_OwnFlags.m_HasEntry) {
        const TPlayer lho = mGetLeftOpponent();
        const TPlayer rho = mGetRightOpponent();
        const bool stillOut = mUnseen(suit) != 0;
        // Ranks are single bits, so a lowest card greater than a whole mask beats every card in
        // it. Failing that, three or more cards must be out with neither defender known void, or a
        // defender void in the suit must be void in trumps too.
        const bool safe = !mHasTrumps() || CUt::mLowestCard(mOtherTrumps()) > mUnseenTrumps() ||
                          (mUnseenLen(suit) > 2 && !m_Void[lho][suit] && !m_Void[rho][suit]) ||
                          (m_Void[lho][suit] && m_Void[lho][m_Trump] && stillOut) ||
                          (m_Void[rho][suit] && m_Void[rho][m_Trump] && stillOut);
        if (safe) {
            priority = 104;
            return mLeadCash(suit, code, extra);
        }
    }

    // A ruff in the other hand.
    if (p.m_OtherRuffs2 != 0 && m_OtherFlags.m_RuffsFree) {
        if (mOtherLen(suit) == 0) {
            // The more cards the defenders hold, the higher the value: m_OppLen2 of 10 gives 85.
            priority = p.m_OppLen2 / 2 + 80;
            return mLeadLowOrSpecial(suit, code);
        }
        if (mOtherLen(suit) == 1) {
            priority = 95;
            return 0;
        }
        // Three or more cards opposite match none of these cases and fall through to the next
        // rules.
        if (mOtherLen(suit) == 2) {
            priority = p.m_SureTricks2 < 2 ? 72 : 95;
            return 0;
        }
    }
    // A ruff in this hand.
    if (p.m_OwnRuffs2 != 0 && m_OwnFlags.m_RuffsFree &&
        (mBetterLedFromHere(suit) ||
         (p.m_OwnLen2 <= 2 && (m_OtherFlags.m_SideEntry || CUt::mCardsHeld(mOwnTrumps()) > 1)))) {
        priority = 80;
        return 0;
    }

    if (mOtherLen(suit) == 0) {
        if (p.m_SureTricks2 > 0 && p.m_Losers2 == 0) {
            priority = 56;
            return mLeadCash(suit, code, extra);
        }
        // The caller passes extra on to mUsefulTricks, so clearing it keeps extra tricks this hand
        // cannot get back to from raising the priority.
        if (!m_OwnFlags.m_HasEntry)
            extra = 0;
        if (!m_OtherFlags.m_HoldsTrumps && p.m_SureTricks2 == 0) {
            priority = 16;
            return 0;
        }
    }
    // The short hand's cards all beat the defenders': the suit runs.
    if (p.m_OwnLen2 != p.m_OtherLen2 && p.m_ShortLen2 > 0 && p.m_SureTricks2 >= p.m_Losers2 &&
        !(p.m_Top == A + K + Q && (p.m_OwnTop == K || p.m_OwnTop == A + Q))) {
        const bool ownShort = p.m_OwnLen2 < p.m_OtherLen2;
        const int shortHand = ownShort ? mOwn(suit) : mOther(suit);
        const int longHand = ownShort ? mOther(suit) : mOwn(suit);
        // Both the short hand's lowest card and the long hand's highest must beat all that is
        // unseen; an empty mask passes too.
        if (mUnseen(suit) < CUt::mLowestCard(shortHand) && mUnseen(suit) < CUt::mHighestCardBit(longHand)) {
            priority = 48;
            return 0;
        }
    }
    if (p.m_SureTricks2 > 0) {
        if (m_OwnFlags.m_Mode) {
            // The condition is the whole || expression: an entry or the ace of this suit gives 32,
            // neither gives 24.
            priority = m_OwnFlags.m_HasEntry || (mOwn(suit) & A) ? 32 : 24;
            return mLeadCash(suit, code, extra);
        }
        // A finesse that has won is worth 64 if this hand led it and 40 if the other did.
        // Otherwise a shortfall of 1 gives 32: mCount gets it from 25 - 24, which is twelve tricks
        // counted out of thirteen.
        if (m_FinesseWon[suit] && p.m_ShortLen2 > 1 && p.m_LongLen2 > 3)
            priority = m_FinesseLeader[suit] == mGetSeat() ? 64 : 40;
        else
            priority = m_Shortfall2 == 1 ? 32 : 16;
        return 0;
    }
    priority = 16;
    return 0;
}

// Deals first with the cases where a trump lead gains little, and ends with the ordinary draw at
// 64 or 112.
int CDeclarerPlay::mTrumpLeadPriority()
{
    const TSuitPlan& p = mTrumpPlan();
    bool otherRuffs = false;
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        otherRuffs = otherRuffs || m_SuitPlans[t].m_OtherRuffs2 != 0;
    // The priority of a trump lead that draws nothing.
    const int drawsNothing = !otherRuffs && m_Shortfall2 == 1 ? 31 : 1;
    const int theirs = mUnseenTrumps();
    if (theirs == 0)
        return drawsNothing;
    // One trump is out and the side's honours lack the ace. Leading to it rates 48 only if there
    // is no shortfall, the long hand has at least two trumps, and each side suit has a sure trick
    // and no planned ruff.
    if (p.m_OppLen2 == 2 && p.m_Top < A) {
        bool sideSuitsRun = true;
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (mIsSideSuit(t) && (q.m_SureTricks2 == 0 || q.m_OtherRuffs2 != 0 || q.m_OwnRuffs2 != 0))
                sideSuitsRun = false;
        }
        return m_Shortfall2 == 0 && p.m_LongLen2 > 3 && sideSuitsRun ? 48 : drawsNothing;
    }
    // A mask of at least A + Q means the ace with the king or queen beside it.
    if (p.m_OppLen2 > 2 && theirs >= A + Q) {
        const TPlayer lho = mGetLeftOpponent();
        const TPlayer rho = mGetRightOpponent();
        const bool kingOverRho = p.m_OtherTop >= K && p.m_ShortLen2 != 0 && mOtherTrumps() != K;
        // One defender is known to hold all their trumps. The lead then rates low, except with the
        // void on the right and a king or better in the other hand that is not a bare king.
        if (m_Void[lho][m_Trump] || (m_Void[rho][m_Trump] && !kingOverRho))
            return drawsNothing;
    }
    // Trumps to spare in the short hand make drawing urgent. With m_ShortLen2 of 6 and
    // m_OppMaxLen2 of 2, 2 < 6 - 2 gives 112 even when ruffs need trumps.
    return (m_TrumpsNeeded2 < p.m_ShortLen2 && !m_VoidRuffNeeded) || p.m_OppMaxLen2 < p.m_ShortLen2 - 2 ? 112 : 64;
}

// True when none of five holdings in the other hand applies. Sums work as mask tests: m_Top > A +
// K - 1 needs both ace and king.
bool CDeclarerPlay::mSafe(TSuit suit)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    const int out = mUnseenLen(suit);
    const int otherLen = mOtherLen(suit);
    const bool beyondAK = p.m_Top > A + K - 1;
    // In order, these fail: the king in two or more cards without the ace or queen on the side; an
    // ace, king or jack with five or more out and A K Q incomplete; the ace in two or more cards
    // opposite Q J; A J opposite the queen; A Q. The last three also need three or more out and no
    // ace-king pair.
    return (!(other & K) || p.m_Top > K + Q - 1 || otherLen < 2) &&
           ((other & (A + K + J)) == 0 || p.m_Top > A + K + Q - 1 || out < 5) &&
           (!(other & A) || !(own & Q) || !(own & J) || out < 3 || otherLen < 2 || beyondAK) &&
           ((other & (A + J)) != A + J || !(own & Q) || out < 3 || beyondAK) &&
           ((other & (A + Q)) != A + Q || out < 3 || beyondAK);
}

// Rates a side suit lead from a hand with a single trump that the defenders can beat. Every guard
// answers 0, which sends mRateSuitLead on to its later rules.
int CDeclarerPlay::mShortTrumpHandPriority(TSuit suit)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    if (m_OwnFlags.m_Mode || mOwnLen(suit) == 0 || !mHasTrumps() || !mDefendersHoldLowTrumps())
        return 0;
    const int trumps = mOwnTrumps();
    // The lone trump is one bit, so a value not below the defenders' mask means it beats all their
    // trumps.
    if (CUt::mCardsHeld(trumps) != 1 || trumps >= mUnseenTrumps() || m_FinesseWon[m_Trump])
        return 0;
    // Taking off this suit's and the trump entries leaves those in the remaining suits; two or
    // more remove the need for this lead.
    if (m_OwnEntryCount - p.m_OwnEntries - mTrumpPlan().m_OwnEntries >= 2 || mSafe(suit))
        return 0;
    for (TSuit t = CLUBS; t <= SPADES; ++t)
        if (mIsSideSuit(t) && t != suit && (mOwn(t) & A) && mOtherLen(t) == 0)
            return 0;
    // The trump suit has to pass the same test that the led suit had to fail.
    return mSafe(m_Trump) ? 72 : 0;
}

// Tries four groups of tests in turn. Only the second sets card, and 0 means that none applied.
int CDeclarerPlay::mDiscardLeadPriority(TSuit suit, int& code, int& card)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    const bool ownShort = mThisHandShort(suit);
    const int theirs = mUnseenTrumps();

    // Discards before the trumps are drawn.
    if (mHasTrumps() && (ownShort ? mOwnTrumps() : mOtherTrumps()) != 0) {
        // Each step of delay costs 10, so a delay of 2 gives 130.
        const int priority = 150 - 10 * p.m_DiscardDelay;
        if (theirs == A)
            return priority;
        if ((theirs & A) && p.m_OppMinLen2 >= p.m_ShortLen2 + 2) {
            const int topRun2 = 2 * CUt::mTopSequenceLength(theirs);
            for (TSuit t = CLUBS; t <= SPADES; ++t) {
                const TSuitPlan& q = m_SuitPlans[t];
                if (!mIsSideSuit(t) || t == suit)
                    continue;
                // The discards must leave the short hand shorter than its partner in t: doubled
                // lengths of 6 and 6 with one discard pass, since 6 < 2 + 6.
                if (q.m_SureTricks2 < p.m_DiscardDelay + topRun2 && q.m_ShortLen2 >= 1 &&
                    (ownShort ? q.m_OwnLen2 < p.m_Discards2 + q.m_OtherLen2
                              : q.m_OtherLen2 < p.m_Discards2 + q.m_OwnLen2))
                    return priority;
            }
        }
    }

    // A singleton winner cashed before the long suit is run.
    if (mHasTrumps() && p.m_OppMinLen2 >= p.m_ShortLen2 + 2 && mOwnLen(suit) == 1 && mOwn(suit) > mUnseen(suit) &&
        CUt::mLowestCard(mOther(suit)) < CUt::mHighestCardBit(mUnseen(suit)) && mOtherLen(suit) > mOwnLen(suit) &&
        CUt::mCardsHeld(mOwnTrumps()) >= CUt::mCardsHeld(mOtherTrumps()) &&
        (!(mOther(suit) & Q) || mOther(suit) < mOwn(suit))) {
        bool otherEntry = false;
        for (TSuit t = CLUBS; t <= SPADES; ++t)
            if (mIsSideSuit(t) && t != suit && m_SuitPlans[t].m_OtherEntries > 1 && m_SuitPlans[t].m_OtherRuffs2 == 0)
                otherEntry = true;
        // With an entry to the other hand elsewhere, cashing can wait and the later tests get
        // their turn.
        if (!otherEntry) {
            card = mLeadHigh(suit, code);
            return 150;
        }
    }

    // Discards into the other hand, the shorter one.
    if (mHasTrumps() && CUt::mLowestCard(mOther(suit)) < mOwn(suit) && p.m_OppMinLen2 >= p.m_ShortLen2 + 2 &&
        p.m_OtherLen2 < p.m_OwnLen2) {
        // A suit both hands can still follow or ruff.
        auto reachable = [this](TSuit t) {
            // True when neither hand is void with a trump left, so neither could ruff this suit.
            return (mOwnLen(t) > 0 || mOwnTrumps() == 0) && (mOtherLen(t) > 0 || mOtherTrumps() == 0);
        };
        int entries = 0;
        int entriesUnderTheirAce = 0;
        bool otherLosers = false;
        bool otherLosersUnderTheirAce = false;
        bool ownLosers = false;
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            const bool theirAce = (mUnseen(t) & A) && reachable(t);
            // Placed before the side-suit check, so entries in trumps count as well.
            if (q.m_OwnRuffs2 == 0 && q.m_OwnEntries > 1) {
                entries += q.m_OwnEntries;
                if (theirAce)
                    entriesUnderTheirAce += q.m_OwnEntries;
            }
            if (!mIsSideSuit(t))
                continue;
            if (q.m_OtherLosers2 > 0) {
                otherLosers = true;
                if (theirAce && q.m_OwnLen2 >= q.m_OtherLen2)
                    otherLosersUnderTheirAce = true;
            }
            ownLosers = ownLosers || q.m_OwnLosers2 > 0;
        }
        if (otherLosers) {
            const bool f3 = ownLosers || (theirs != 0 && !(mOwnTrumps() & A) && entries == 0);
            // The equality means that no counted entry lies outside the suits where theirAce
            // holds; it is also true when there are no entries.
            if ((entries == 0 && f3) ||
                (entriesUnderTheirAce == entries && otherLosersUnderTheirAce && p.m_DiscardDelay == 0))
                return 150;
        }
    }

    // Discards while trumps remain.
    if (m_TrumpsOut != 0) {
        // A delay of 2 gives 32 here, against 130 for the same delay before trumps are drawn.
        const int priority = 40 - 4 * p.m_DiscardDelay;
        if (theirs == 0 || theirs == K)
            return priority;
        // The weaker this hand's side entries, the more urgent the discard: 112 or 104 with none,
        // 96 with one that is not sure. The 112 needs the higher top card to be in this hand.
        if (p.m_DiscardDelay == 0 && m_OwnFlags.m_RuffsFree) {
            if (!m_OwnFlags.m_SideEntry)
                return mOther(suit) < mOwn(suit) ? 112 : 104;
            if (!m_OwnFlags.m_SureSideEntry)
                return 96;
        }
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (!mIsSideSuit(t) || t == suit || q.m_SureTricks2 != 0 || q.m_ExtraTricks2 != 0 || q.m_ShortLen2 == 0)
                continue;
            // The short hand's losers in t must be fewer than the discards and the suit's own
            // losers together.
            if ((ownShort ? q.m_OwnLosers2 : q.m_OtherLosers2) < p.m_Discards2 + q.m_Losers2)
                return priority;
        }
    }
    return 0;
}
