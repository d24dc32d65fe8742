// The declaring side's discard: every suit this hand holds is valued by
// trying the discard of its lowest card on a copy of the whole object and
// comparing the suit's analysis before and after. While the other hand runs
// winners in the suit led, the later discards on them are valued with it.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

using namespace rankbits;

TCard CDeclarerPlay::mChooseDiscard()
{
    int best = 0;
    TSuit chosen = -1;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (mOwn(suit) == 0)
            continue;
        const int value = mDiscardValue(suit) - (CUt::mRankNumber(CUt::mLowestCard(mOwn(suit))) + 1);
        if (value > best) {
            best = value;
            chosen = suit;
        }
    }
    // Every value is above 0; a hand with no card at all has nothing to
    // discard, which the conversion to a real card reports.
    if (chosen < 0)
        return TCard{};
    return TCard{chosen, CUt::mLowestCard(mOwn(chosen))};
}

int CDeclarerPlay::mDiscardValue(TSuit suit)
{
    if (mHasTrumps() && suit == m_Trump)
        return 16;

    // The trial: the lowest card leaves the suit, the other hand's winner
    // leaves the suit of the winning card, and the plan is made again.
    CDeclarerPlay after(*this);
    const int x = CUt::mLowestCard(mOwn(suit));
    after.m_RelHand.m_holdings[suit] &= ~x;
    --after.m_RelHand.m_lengths[suit];
    after.m_RelOtherHand.m_holdings[suit] = CUt::mRemoveRankAndShift(after.m_RelOtherHand.m_holdings[suit], x);
    after.m_RelUnseen.m_holdings[suit] = CUt::mRemoveRankAndShift(after.m_RelUnseen.m_holdings[suit], x);
    int& winnerSuitOther = after.m_RelOtherHand.m_holdings[m_WinnerSuit];
    if (winnerSuitOther & A)
        --after.m_RelOtherHand.m_lengths[m_WinnerSuit];
    winnerSuitOther = CUt::mRemoveRankAndShift(winnerSuitOther, A);
    after.mMakePlan();

    const TSuitPlan& b = m_SuitPlans[suit];
    const TSuitPlan& a = after.m_SuitPlans[suit];

    // The other hand will run more winners: the best of the later discards
    // counts too.
    int bonus = 0;
    const TSuitPlan& run = after.m_SuitPlans[m_WinnerSuit];
    if (m_WinnerSuit != m_Trump && m_CardsInTrick == 2 && run.m_Discards2 > 1 && run.m_DiscardDelay == 0) {
        for (TSuit t = suit; t <= SPADES; ++t)
            if (after.mOwn(t) != 0 && !(mHasTrumps() && t == m_Trump))
                bonus = std::max(bonus, after.mDiscardValue(t));
        bonus = bonus > 96 ? bonus - 96 : 0;
    }
    return bonus + mDiscardLoss(suit, b, a, after);
}

int CDeclarerPlay::mDiscardLoss(TSuit suit, const TSuitPlan& b, const TSuitPlan& a, CDeclarerPlay& after)
{
    if (!mHasTrumps() && m_Tricks < 11) {
        if (b.m_HonourTricks2 > 1 && a.m_HonourTricks2 == 0)
            return 16;
        if (b.m_HonourTricks2 > 0 && a.m_HonourTricks2 == 0)
            return 32;
    }
    if (mHasTrumps() ? a.m_Losers2 < b.m_Losers2 : a.m_HonourLosers2 < b.m_HonourLosers2)
        return 128 + 16 * (mHasTrumps() ? b.m_Losers2 - a.m_Losers2 : b.m_HonourLosers2 - a.m_HonourLosers2);

    const TSuit led = m_CurrentSuit;
    const bool defenderWinning = !(m_Winner % 2 == m_DeclarerSeat % 2);
    const bool ledSuitCanBeBeaten = m_WinnerSuit == led && mUnseen(led) > m_WinnerRelRank;
    if ((m_Tricks <= 10 || defenderWinning || ledSuitCanBeBeaten) && m_TrumpsOut == 0 && mOwn(suit) == A &&
        mOtherLen(suit) == 0 && a.m_OppLen2 != 0)
        return 32;
    if (mOwnLen(suit) == 2) {
        if (a.m_Top > A + K - 1 && b.m_OwnTop > K - 1)
            return 48;
        if (a.m_Top > A + K + Q - 1 && (b.m_OwnTop & Q))
            return 48;
    }
    if (b.m_OwnEntries >= 2 && a.m_OwnEntries == 0)
        return 32;
    if (a.m_SureTricks2 < b.m_SureTricks2)
        return 48;

    // Entries that are only ruffs, with ruffs elsewhere to replace them.
    bool ownEntries = true;
    bool otherEntries = true;
    auto ruffsElsewhere = [&](bool own) {
        for (TSuit t = CLUBS; t <= SPADES; ++t) {
            const TSuitPlan& q = m_SuitPlans[t];
            if (t != suit && q.m_Ruffs2 != 0 && (own ? q.m_OwnEntries : q.m_OtherEntries) != 0)
                return true;
        }
        return false;
    };
    if (b.m_OwnEntries == b.m_Ruffs2 && b.m_OwnEntries != 0)
        ownEntries = !ruffsElsewhere(true);
    else if (b.m_OtherEntries == b.m_Ruffs2 && b.m_OtherEntries != 0)
        otherEntries = !ruffsElsewhere(false);
    if (otherEntries && b.m_OtherEntries > 1 && a.m_OtherEntries == 0)
        return 64;
    if (otherEntries && b.m_OtherEntries != 0 && a.m_OtherEntries == 0)
        return 72;
    if (ownEntries && b.m_OwnEntries != 0 && a.m_OwnEntries == 0)
        return 72;

    if (after.mUsefulTricks(suit, a.m_ExtraTricks2) < mUsefulTricks(suit, b.m_ExtraTricks2))
        return b.m_SureTricks2 < a.m_OppMaxLen2 - 1 ? 96 : 80;
    if (mOwnLen(suit) > 1 && CUt::mNthLowestCard(2, mOwn(suit)) < Q)
        return 128;
    return 112;
}
