// The analysis of one suit for the declaring side: top winners, what length,
// finesses and knocking out honours add, losers from each hand's side,
// ruffs, discards and entries. The rules read the side's share of the five
// highest cards still out (its "top", a multiple of 256: A K J is 6656) and
// are given as tables of top ranges.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace rankbits;

// The five highest cards still out, as the side's top holding is masked.
constexpr int kTopFive = 0x1F00;

// What the rules of the tables read of one suit.
struct TSuitFacts {
    const TSuitPlan& plan;
    // This hand's and the other hand's relative holdings.
    int own;
    int other;
    // Either hand's whole holding is the king.
    bool bareKing;
    bool trumpSuit;
    // Trumps are still to be played.
    bool trumpsRemain;
};

// A row of a table by the side's top: the first row whose range holds the
// top gives the value.
template <class Facts>
struct TTopRow {
    int from;
    int to;
    int (*value)(const Facts&);
};

template <class Facts, std::size_t N>
int ByTop(const TTopRow<Facts> (&rows)[N], int top, const Facts& facts, int otherwise = 0)
{
    for (const TTopRow<Facts>& row : rows)
        if (row.from <= top && top <= row.to)
            return row.value(facts);
    return otherwise;
}

using TRow = TTopRow<TSuitFacts>;

// The tricks the defenders' honours take (doubled), before the defenders'
// length lowers them.
const TRow kHonourLosers[] = {
    {A + K + Q, 8191, [](const TSuitFacts&) { return 0; }},
    {A + K, A + K + Q - 1, [](const TSuitFacts& f) { return f.plan.m_OppMaxLen2 > 4 ? 1 : 0; }},
    {A, A + K - 1, [](const TSuitFacts& f) { return f.plan.m_OppMaxLen2 > 2 ? 1 : 0; }},
    {K + Q, A - 1, [](const TSuitFacts& f) { return f.plan.m_LongLen2 == 2 ? 4 : 2; }},
    {K + J, K + Q - 1, [](const TSuitFacts& f) { return f.bareKing ? 4 : 3; }},
    {K, K + J - 1,
     [](const TSuitFacts& f) { return !f.trumpSuit && f.trumpsRemain && !f.bareKing ? 3 : 4; }},
    {0, K - 1, [](const TSuitFacts&) { return 4; }},
};

int KingTricks(const TSuitFacts& f) { return f.bareKing ? 0 : 1; }

// The tricks the honour combination itself makes.
const TRow kHonourTricks[] = {
    {A + K + Q + J, 8191, [](const TSuitFacts&) { return 8; }},
    {A + K + Q, A + K + Q + J - 1, [](const TSuitFacts&) { return 6; }},
    {A + K, A + K + Q - 1, [](const TSuitFacts&) { return 4; }},
    {A, A + K - 1, [](const TSuitFacts&) { return 2; }},
    {K + Q, A - 1, [](const TSuitFacts& f) { return f.plan.m_LongLen2 > 3 ? 2 : KingTricks(f); }},
    {K + J + T, K + Q - 1, [](const TSuitFacts& f) { return f.plan.m_LongLen2 > 5 ? 2 : KingTricks(f); }},
    {K, K + J + T - 1, KingTricks},
    {0, K - 1, [](const TSuitFacts& f) { return f.plan.m_Top >= Q + J + T && f.plan.m_LongLen2 >= 6 ? 2 : 0; }},
};

// What the finesses of the combination are worth (doubled).
const TRow kFinesses[] = {
    {Q + T, Q + T,
     [](const TSuitFacts& f) {
         return (f.own < 1152 && f.other < 384) || (f.own < 384 && f.other < 1152) || f.plan.m_ShortLen2 <= 4 ? 0
                                                                                                              : 1;
     }},
    {Q + J, Q + J,
     [](const TSuitFacts& f) { return f.bareKing || f.plan.m_LongLen2 <= 4 ? 0 : 1; }},
    {K + T, K + T, [](const TSuitFacts& f) { return f.bareKing ? 0 : 1; }},
    {Q + J + T, Q + J + T, [](const TSuitFacts& f) { return f.plan.m_LongLen2 > 4 ? 2 : 0; }},
    {K, K, [](const TSuitFacts& f) { return f.plan.m_ShortLen2 > 0 && !f.bareKing ? 1 : 0; }},
    {K + J, K + J, [](const TSuitFacts& f) { return f.plan.m_ShortLen2 > 0 && !f.bareKing ? 1 : 0; }},
    {K + J + T, K + J + T, [](const TSuitFacts& f) { return f.bareKing ? 2 : 3; }},
    {K + Q, K + Q, [](const TSuitFacts& f) { return f.plan.m_LongLen2 == 2 ? 0 : 2; }},
    {K + Q + T, K + Q + T,
     [](const TSuitFacts& f) {
         if (f.own <= 3199 && f.other <= 383)
             return 2;
         return f.own > 383 || f.other > 3199 ? 3 : 2;
     }},
    {K + Q + J, K + Q + J, [](const TSuitFacts&) { return 4; }},
    {K + Q + J + T, K + Q + J + T, [](const TSuitFacts&) { return 6; }},
    {A + J + T, A + J + T, [](const TSuitFacts& f) { return f.plan.m_ShortLen2 > 4 ? 1 : 0; }},
    {A + Q, A + Q, [](const TSuitFacts& f) { return f.plan.m_ShortLen2 > 2 ? 1 : 0; }},
    {A + Q + T, A + Q + T,
     [](const TSuitFacts& f) {
         if (f.plan.m_ShortLen2 <= 2)
             return 0;
         if (f.own <= 5247 && f.other <= 383)
             return 1;
         return f.own > 383 || f.other > 5247 ? 2 : 1;
     }},
    {A + Q + J, A + Q + J,
     [](const TSuitFacts& f) { return (f.own < 5632 && f.other < 5632) || f.plan.m_ShortLen2 <= 2 ? 2 : 3; }},
    {A + Q + J + T, A + Q + J + T, [](const TSuitFacts&) { return 5; }},
    {A + K + J, A + K + J,
     [](const TSuitFacts& f) { return f.own == A + K || f.other == A + K || f.plan.m_ShortLen2 <= 4 ? 0 : 1; }},
    {A + K + J + T, A + K + J + T, [](const TSuitFacts& f) { return f.plan.m_ShortLen2 > 4 ? 3 : 0; }},
    {A + K + Q + T, A + K + Q + T,
     [](const TSuitFacts& f) {
         return (f.own < 7296 && f.other < 384) || (f.own < 384 && f.other < 7296) || f.plan.m_OppMaxLen2 <= 7 ? 0
                                                                                                                : 1;
     }},
    // Every other top (A, A T, A J, A K, A K T, A K Q, A K Q J...) is worth
    // nothing.
};

// The extra tricks of knocking out the defenders' honours.
const TRow kKnockOuts[] = {
    {K + Q + J + T, K + Q + J + T,
     [](const TSuitFacts& f) { return f.plan.m_LongLen2 < 6 ? 2 : f.plan.m_LongLen2 < 8 ? 4 : 6; }},
    {K + Q + J, K + Q + J, [](const TSuitFacts& f) { return f.plan.m_LongLen2 < 6 ? 2 : 4; }},
    {K + Q, K + Q + T, [](const TSuitFacts& f) { return f.plan.m_LongLen2 < 4 ? 0 : 2; }},
    {Q + J + T, Q + J + T, [](const TSuitFacts& f) { return f.plan.m_LongLen2 < 6 ? 0 : 2; }},
    {Q + J, Q + J, [](const TSuitFacts& f) { return f.plan.m_LongLen2 < 4 ? 0 : 1; }},
};

// What a hand's entries in a suit read: the hand's and its partner's
// holdings and the partner's length.
struct TEntryFacts {
    const TSuitPlan& plan;
    int partner;
    int partnerLen;
};

using TEntryRow = TTopRow<TEntryFacts>;

// Entries (doubled) by the entry hand's ace, king, queen and jack; the rows
// from A K Q J to A Q J are lowered to the shorter length afterwards.
const TEntryRow kEntriesByHonours[] = {
    {A + K + Q + J, A + K + Q + J, [](const TEntryFacts&) { return 8; }},
    {A + K + Q, A + K + Q, [](const TEntryFacts&) { return 6; }},
    {A + K + J, A + K + J, [](const TEntryFacts& f) { return f.partner & Q ? 6 : 4; }},
    {A + K, A + K, [](const TEntryFacts&) { return 4; }},
    {A + Q + J, A + Q + J,
     [](const TEntryFacts& f) { return f.partner & K ? 6 : f.plan.m_ShortLen2 < 6 ? 3 : 4; }},
    {A + Q, A + Q, [](const TEntryFacts& f) { return f.partner & K ? 4 : 3; }},
    {A, A, [](const TEntryFacts&) { return 2; }},
    {A + J, A + J, [](const TEntryFacts&) { return 2; }},
    {K + Q + J, K + Q + J,
     [](const TEntryFacts& f) {
         if (f.partner & A)
             return f.partnerLen < 4 ? 4 : 6;
         return f.partnerLen < 3 ? 2 : 4;
     }},
    {K + Q, K + Q,
     [](const TEntryFacts& f) {
         if (f.partner & A)
             return f.partnerLen < 3 ? 2 : 4;
         return 3;
     }},
    {K + J, K + J,
     [](const TEntryFacts& f) {
         if (!(f.partner & A))
             return f.partner & Q ? 2 : 1;
         if (f.partnerLen < 3)
             return 2;
         return f.partner & Q ? 4 : 3;
     }},
    {K, K, [](const TEntryFacts& f) { return f.partner & A ? 2 : 1; }},
};
constexpr int kLowestEntryRowLoweredToShort = A + Q + J;

// Doubled losers of a suit by the side's top and the defenders' longest
// holding n.
using TLoserRow = TTopRow<int>;
const TLoserRow kHonourLoserRows[] = {
    {A + K + Q + J, 8191, [](const int&) { return 0; }},
    {A + K + Q, A + K + Q + J - 1, [](const int& n) { return n > 6 ? n - 6 : 0; }},
    {A + K, A + K + Q - 1, [](const int& n) { return n > 4 ? n - 4 : 0; }},
    {A + Q + J, A + Q + J + T - 1,
     [](const int& n) {
         if (n > 6)
             return n - 4;
         return n > 2 ? 2 : 0;
     }},
    {A + Q + J + T, A + K - 1, [](const int& n) { return n > 2 ? 2 : 0; }},
    {A, A + Q + J - 1, [](const int& n) { return n < 3 ? 0 : n - 2; }},
    {K + Q + J + T, A - 1, [](const int&) { return 2; }},
    {K + Q + J, K + Q + J + T - 1, [](const int& n) { return n < 7 ? 2 : n - 4; }},
    {K + Q, K + Q + J - 1, [](const int& n) { return n < 5 ? 2 : n - 2; }},
    {Q + J + T, Q + J + T, [](const int& n) { return n >= 5 ? 4 : n; }},
    {K + J + T, K + J + T, [](const int& n) { return n >= 5 ? 4 : n; }},
};

} // namespace

int CDeclarerPlay::mHonourLosers(int top, int oppMaxLen2)
{
    return ByTop(kHonourLoserRows, top, oppMaxLen2, oppMaxLen2);
}

bool CDeclarerPlay::mNoEntryIn(int a, int b)
{
    if (a == 0 || b == 0)
        return true;
    const int both = a | b;
    // The defenders' cards below the side's top card.
    const int theirs = CUt::mRanksBelow(CUt::mHighestCardBit(both)) & ~both;
    return !(b >= theirs && b >= CUt::mLowestCard(a));
}

int CDeclarerPlay::mUsefulTricks(TSuit suit, int extraTricks2)
{
    const int v = m_Shortfall2 - m_SuitPlans[suit].m_Losers2 + 1;
    return v < 0 ? 0 : std::min(v, extraTricks2);
}

int CDeclarerPlay::mCashableRun(TSuit suit)
{
    const TSuitPlan& p = m_SuitPlans[suit];
    int run = std::min(2 * CUt::mTopSequenceLength(mOwn(suit) | mOther(suit)), p.m_LongLen2);
    if (m_TrumpsOut != 0 && mDefendersHoldLowTrumps())
        return std::min(run, p.m_OppMinLen2);
    return std::min(run, p.m_OppMaxLen2);
}

void CDeclarerPlay::mAnalyseSuit(TSuit suit)
{
    TSuitPlan& p = m_SuitPlans[suit];
    const int own = mOwn(suit);
    const int other = mOther(suit);
    const int unseen = mUnseen(suit);

    // Honours and lengths.
    p.m_OwnTop = own & kTopFive;
    p.m_OtherTop = other & kTopFive;
    p.m_Top = p.m_OwnTop | p.m_OtherTop;
    p.m_OwnLen2 = 2 * mOwnLen(suit);
    p.m_OtherLen2 = 2 * mOtherLen(suit);
    p.m_ShortLen2 = std::min(p.m_OwnLen2, p.m_OtherLen2);
    p.m_LongLen2 = std::max(p.m_OwnLen2, p.m_OtherLen2);
    p.m_OppLen2 = 2 * mUnseenLen(suit);

    // How the defenders' cards may lie.
    const TPlayer lho = m_DeclarerLho;
    const TPlayer rho = m_DeclarerRho;
    if (m_Void[lho][suit] || m_Void[rho][suit]) {
        p.m_OppMaxLen2 = p.m_OppLen2;
    } else {
        int most = 2 * std::max(m_KnownLength[lho][suit], m_KnownLength[rho][suit]);
        const bool lastPlayedOfSuit = (m_CardsInTrick == 1 || m_CardsInTrick == 2) &&
                                      (*m_Play)(m_Tricks, m_CardsInTrick - 1).suit == suit;
        const int d = lastPlayedOfSuit ? 2 : 1;
        most = std::max(most, (mUnseenLen(suit) + d) / 2 * 2);
        p.m_OppMaxLen2 = std::min(most, p.m_OppLen2);
    }
    p.m_OppMinLen2 = p.m_OppLen2 - p.m_OppMaxLen2;

    const TSuitFacts facts{p, own, other, own == K || other == K, mHasTrumps() && suit == m_Trump,
                           m_TrumpsOut != 0};

    int honourLosers = std::min(ByTop(kHonourLosers, p.m_Top, facts), p.m_OppMaxLen2);
    p.m_HonourTricks2 = unseen == A || unseen == A + K ? 0 : ByTop(kHonourTricks, p.m_Top, facts);

    // Top run and sure tricks.
    p.m_TopRun2 = 0;
    p.m_SureTricks2 = 0;
    if (p.m_Top & A) {
        p.m_TopRun2 = 2 * CUt::mTopSequenceLength(p.m_Top);
        if (p.m_LongLen2 < p.m_TopRun2 || p.m_TopRun2 >= p.m_OppLen2) {
            p.m_SureTricks2 = p.m_LongLen2;
            if (facts.trumpsRemain)
                honourLosers = 0;
        } else {
            p.m_SureTricks2 = p.m_TopRun2;
        }
    }

    const int finesse =
        p.m_SureTricks2 >= p.m_OppMaxLen2 || p.m_Top < Q + T ? 0 : ByTop(kFinesses, p.m_Top, facts);
    const int knockOut = p.m_Top > A - 1 ? 0 : ByTop(kKnockOuts, p.m_Top, facts);

    // Extra tricks.
    const int length = std::max(0, p.m_LongLen2 - p.m_OppMaxLen2);
    const int rest = std::max(0, p.m_LongLen2 - p.m_SureTricks2 - honourLosers);
    if (length + finesse < rest) {
        p.m_LengthTricks2 = length;
        p.m_ExtraTricks2 = length + finesse;
    } else {
        p.m_LengthTricks2 = finesse >= rest ? 0 : rest - finesse;
        p.m_ExtraTricks2 = rest;
    }
    p.m_KnockOutTricks2 = std::min(knockOut, p.m_ExtraTricks2);

    // Discards on the winners.
    p.m_Discards2 = p.m_Top & A ? std::max(0, mCashableRun(suit) - p.m_ShortLen2) : 0;
    p.m_DiscardDelay = 0;
    p.m_Ruffs2 = 0;
    p.m_OwnEntries = 0;
    p.m_OtherEntries = 0;

    mAnalyseHand(suit, honourLosers, finesse, false);
    mAnalyseHand(suit, honourLosers, finesse, true);

    // Ruffs between the hands: the shorter hand with the fewer losers ruffs
    // the longer hand's cards (in a side suit: trumps are not ruffed).
    p.m_OtherRuffs2 = 0;
    p.m_OwnRuffs2 = 0;
    if (mHasTrumps() && mIsSideSuit(suit)) {
        const bool noTrumpsOut = mUnseenTrumps() == 0;
        if (p.m_OtherLosers2 < p.m_OwnLosers2 && p.m_OtherLen2 < p.m_OwnLen2 && mOtherTrumps() != 0 &&
            (m_OtherFlags.m_RuffsFree || noTrumpsOut))
            p.m_OtherRuffs2 = std::min({p.m_OwnLen2 - p.m_OtherLen2, 2 * CUt::mCardsHeld(mOtherTrumps()),
                                        p.m_OwnLosers2});
        else if (p.m_OwnLosers2 < p.m_OtherLosers2 && p.m_OwnLen2 < p.m_OtherLen2 && mOwnTrumps() != 0 &&
                 (m_OwnFlags.m_RuffsFree || noTrumpsOut))
            p.m_OwnRuffs2 = std::min({p.m_OtherLen2 - p.m_OwnLen2, 2 * CUt::mCardsHeld(mOwnTrumps()),
                                      p.m_OtherLosers2});
    }

    mDelayedDiscards(suit);

    p.m_Losers2 = std::min(p.m_OwnLosers2, p.m_OtherLosers2);

    // The tricks the defenders' honours take.
    int honourLosers2 = p.m_Top & A ? 0 : honourLosers;
    if (honourLosers2 > 3) {
        if (p.m_Top >= Q + J && p.m_LongLen2 >= 6 && p.m_Losers2 >= 5)
            honourLosers2 = 4;
        else if (p.m_Top < J + T || p.m_LongLen2 < 8 || p.m_Losers2 < 7)
            honourLosers2 = p.m_Losers2;
        else
            honourLosers2 = 6;
    }
    if (p.m_LongLen2 == 6 && p.m_ShortLen2 == 4 && p.m_Top == Q + J && p.m_OwnTop != Q + J && p.m_OtherTop != Q + J)
        honourLosers2 = 4;
    p.m_HonourLosers2 = honourLosers2;

    // A suit whose extra tricks make it whole counts as sure.
    if (p.m_SureTricks2 + p.m_ExtraTricks2 == p.m_LongLen2) {
        p.m_SureTricks2 = p.m_LongLen2;
        p.m_LengthTricks2 = 0;
        p.m_KnockOutTricks2 = 0;
        p.m_ExtraTricks2 = 0;
    }
    p.m_FinesseTricks2 = p.m_ExtraTricks2 - p.m_LengthTricks2 - p.m_KnockOutTricks2;

    p.m_Cashable = p.m_ShortLen2 >= 1 && p.m_FinesseTricks2 == 0 && unseen < other && mIsSideSuit(suit) &&
                   (!mHasTrumps() || mUnseenTrumps() == 0 || p.m_OppMinLen2 >= 2) &&
                   CUt::mLowestCard(own) < other && p.m_Top > A + K - 1;
}

void CDeclarerPlay::mAnalyseHand(TSuit suit, int honourLosers, int finesse, bool thisHand)
{
    TSuitPlan& p = m_SuitPlans[suit];
    TPlanFlags& flags = thisHand ? m_OwnFlags : m_OtherFlags;
    const int holding = thisHand ? mOwn(suit) : mOther(suit);
    const int len2 = thisHand ? p.m_OwnLen2 : p.m_OtherLen2;
    const int partnerLen2 = thisHand ? p.m_OtherLen2 : p.m_OwnLen2;
    const int trumps = thisHand ? mOwnTrumps() : mOtherTrumps();
    const int partnerTrumps = thisHand ? mOtherTrumps() : mOwnTrumps();
    const int trumpLen = CUt::mCardsHeld(trumps);

    mCountEntries(suit, honourLosers, thisHand, flags);

    int leads = p.m_OppMaxLen2;
    if (mHasTrumps() && mIsSideSuit(suit) && trumps != 0)
        leads = std::min(leads, len2);

    if (m_TrumpsOut != 0 && mIsSideSuit(suit)) {
        const bool aceWithPartner = (p.m_Top & A) && !(holding & A);
        if (trumps != 0 && len2 < partnerLen2 && (len2 <= 2 || (len2 == 4 && aceWithPartner))) {
            const int ruffs = std::min({2 * trumpLen, partnerLen2 - len2, p.m_OppMinLen2 - len2});
            if (ruffs > 0) {
                p.m_Ruffs2 = ruffs;
                (thisHand ? p.m_OwnEntries : p.m_OtherEntries) += ruffs;
                flags.m_HasEntry = true;
                flags.m_SideEntry = true;
                if (ruffs > 1 && (len2 == 0 || (len2 == 2 && (p.m_Top & A))) &&
                    (flags.m_RuffsFree || 2 * trumpLen > mTrumpPlan().m_OppMaxLen2)) {
                    flags.m_SureEntry = true;
                    flags.m_SureSideEntry = true;
                }
            } else {
                p.m_Ruffs2 = 0;
            }
        }
    } else if (m_TrumpsOut != 0 && trumps != 0) {
        // The trump suit: no ruffs, only whether the hand may ruff cheaply.
        flags.m_HoldsTrumps = true;
        if (CUt::mCardsHeld(partnerTrumps) >= trumpLen && p.m_OppMaxLen2 != 0 &&
            mHonourLosers(p.m_Top, p.m_OppMaxLen2) >=
                mHonourLosers(CUt::mRemoveRankAndShift(p.m_Top, CUt::mLowestCard(trumps)), p.m_OppMaxLen2))
            flags.m_RuffsFree = true;
    }

    // Losers with the suit led from this hand.
    int losers = std::max(0, leads - p.m_SureTricks2);
    const int before = losers;
    losers = std::min(std::max(std::max(0, losers - finesse), honourLosers), before);
    if (p.m_Top == A + Q + J + T && p.m_LongLen2 > 7 && losers > 0)
        losers = 1;
    (thisHand ? p.m_OwnLosers2 : p.m_OtherLosers2) = losers;
}

void CDeclarerPlay::mCountEntries(TSuit suit, int honourLosers, bool thisHand, TPlanFlags& flags)
{
    TSuitPlan& p = m_SuitPlans[suit];
    const int entry = thisHand ? mOwn(suit) : mOther(suit);
    const int partner = thisHand ? mOther(suit) : mOwn(suit);
    const int entryLen = CUt::mCardsHeld(entry);
    const int partnerLen = CUt::mCardsHeld(partner);
    const int unseen = mUnseen(suit);
    const bool side = mIsSideSuit(suit);
    // The partner's top three cards are exactly the ace, the entry hand's
    // exactly the queen.
    const bool aceOppositeQueen = (partner & (A + K + Q)) == A && (entry & (A + K + Q)) == Q;

    int n = 0;
    if (p.m_ShortLen2 == 2 && honourLosers < 2) {
        n = (side || mUnseenTrumps() != 0) && mNoEntryIn(partner, entry) ? 0 : 2;
    } else if (p.m_ShortLen2 < 4 || honourLosers >= 4) {
        n = 0;
    } else if (partnerLen >= 3 && entryLen >= 2 && aceOppositeQueen) {
        n = unseen == K ? 2 : 1;
    } else if (unseen == K && partnerLen >= 2 && entryLen >= 2 && aceOppositeQueen) {
        n = 2;
    } else if (mNoEntryIn(partner, entry)) {
        n = 0;
    } else if (p.m_Top <= 2944) {
        n = 1;
    } else {
        const int honours = entry & (A + K + Q + J);
        const TEntryFacts facts{p, partner, partnerLen};
        n = ByTop(kEntriesByHonours, honours, facts, p.m_Top < A + K + Q ? 1 : 2);
        if (honours >= kLowestEntryRowLoweredToShort)
            n = std::min(n, p.m_ShortLen2);
    }

    // A trump entry must not cost a trump trick.
    if (!side && mHasTrumps() && n > 0 && p.m_OppMaxLen2 > 2 && (p.m_Top & A)) {
        const int partnerLow = CUt::mLowestCard(partner);
        const int entryHigh = CUt::mHighestCardBit(entry);
        if (partnerLow != 0 && entryHigh != 0) {
            const int entryHighAfter = CUt::mRemoveRankAndShift(entryHigh, partnerLow);
            const int topAfter =
                CUt::mRemoveRankAndShift(CUt::mRemoveRankAndShift(p.m_Top, partnerLow), entryHighAfter);
            if (mHonourLosers(p.m_Top, p.m_OppMaxLen2) < mHonourLosers(topAfter, p.m_OppMaxLen2 - 2))
                n = 0;
        }
    }

    if (n > 0) {
        (thisHand ? p.m_OwnEntries : p.m_OtherEntries) = n;
        flags.m_HasEntry = true;
        flags.m_SideEntry = flags.m_SideEntry || side;
        if (n >= 2) {
            flags.m_SureEntry = true;
            flags.m_SureSideEntry = flags.m_SureSideEntry || side;
        }
    }
}

void CDeclarerPlay::mDelayedDiscards(TSuit suit)
{
    TSuitPlan& p = m_SuitPlans[suit];
    if (p.m_Discards2 != 0 || p.m_Top < K + Q || p.m_Top > A - 1 || p.m_ShortLen2 > 4 || m_Tricks > 10)
        return;
    const int run = mCashableRun(suit);
    if (p.m_ShortLen2 >= run)
        return;
    if (!((mOwnLen(suit) <= 2 && m_OtherFlags.m_HasEntry) || (mOtherLen(suit) <= 2 && m_OwnFlags.m_HasEntry)))
        return;
    // The discards in cards, and a suit where the short hand can use them.
    const int d = (run - p.m_ShortLen2) / 2;
    bool useful = false;
    for (TSuit t = CLUBS; t <= SPADES; ++t) {
        if (!mIsSideSuit(t))
            continue;
        if (mThisHandShort(suit))
            useful = useful || mOtherLen(t) > mOwnLen(t) - d;
        else if (t != suit)
            useful = useful || mOwnLen(t) > mOtherLen(t) - d;
    }
    if (useful) {
        p.m_Discards2 = run - p.m_ShortLen2;
        p.m_DiscardDelay = 2;
    }
}
