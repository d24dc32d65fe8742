// The declaring side's plan of the whole hand, rebuilt before every card:
// which finesses have worked, a notrump hold-up at trick one, every suit
// analysed, and from them the tricks counted, the shortfall, the projected
// defeat, whether to cash out, crossruff or draw trumps, and the trumps the
// ruffs need.

#include "play/DeclarerPlay.h"

#include "play/PlayUt.h"

#include <algorithm>

void CDeclarerPlay::mMakePlan()
{
    mRememberFinesses();
    mNoteHoldUp();

    m_OwnFlags = TPlanFlags();
    m_OtherFlags = TPlanFlags();
    m_OwnEntryCount = 0;
    m_OtherEntryCount = 0;
    // Trumps first: the side suits read whether a hand ruffs cheaply.
    auto analyse = [this](TSuit suit) {
        mAnalyseSuit(suit);
        m_OwnEntryCount += m_SuitPlans[suit].m_OwnEntries;
        m_OtherEntryCount += m_SuitPlans[suit].m_OtherEntries;
    };
    if (mHasTrumps())
        analyse(m_Trump);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (mIsSideSuit(suit))
            analyse(suit);

    mCount();
    mPlanCrossRuff();
    mCountTrumpsNeeded();
    mPlanDrawTrumps();
}

void CDeclarerPlay::mRememberFinesses()
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m_FinesseWon[suit] = false;
    const TPlayRecord& play = *m_Play;
    const TTrickLeaders& leaders = *m_TrickLeaders;
    const TPartnership side = m_DeclarerSeat % 2;
    CFixedLenVecSuit4<int> played;
    for (int t = 0; t < m_Tricks; ++t) {
        const TPlayer leader = leaders[t];
        const TPlayer winner = leaders[t + 1];
        for (int position = 0; position < 4; ++position)
            played[play(t, position).suit] |= play(t, position).rank;
        const TCard& winning = play(t, (winner - leader + 4) % 4);
        const TSuit led = play(t, 0).suit;
        // Only the declaring side's leads won in the suit led count.
        if (winning.suit != led || leader % 2 != side)
            continue;
        const int defenders = WHOLE_SUIT & ~(m_DealtHand->m_holdings[led] | m_DealtOtherHand->m_holdings[led]);
        const bool higherStillOut = winning.rank < CUt::mHighestCardBit(defenders & ~played[led]);
        m_FinesseWon[led] = winner % 2 == side && higherStillOut;
        if (m_FinesseWon[led])
            m_FinesseLeader[led] = leader;
    }
}

void CDeclarerPlay::mNoteHoldUp()
{
    if (mHasTrumps() || m_Tricks < 1)
        return;
    const TPlayer second = (*m_TrickLeaders)[1];
    if (second % 2 == m_DeclarerSeat % 2)
        return;
    // The defenders won the first trick though the side held a higher card
    // of the suit led: the side ducked.
    const TCard& winning = (*m_Play)(0, (second - (*m_TrickLeaders)[0] + 4) % 4);
    const TSuit led = m_OpeningLeadSuit;
    if (winning.rank < CUt::mHighestCardBit(m_DealtHand->m_holdings[led] | m_DealtOtherHand->m_holdings[led]))
        m_ReturnSuit = led;
}

void CDeclarerPlay::mCount()
{
    // Tricks: those complete and those the side can count on; losers.
    int tricks = 2 * m_Tricks;
    int losers = 0;
    if (mHasTrumps())
        tricks += mTrumpPlan().m_LongLen2;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (!mIsSideSuit(suit))
            continue;
        const TSuitPlan& p = m_SuitPlans[suit];
        int l = p.m_HonourLosers2;
        if (mHasTrumps() && p.m_SureTricks2 == 0) {
            if (m_OwnFlags.m_HoldsTrumps)
                l = std::min(l, p.m_OwnLen2);
            if (m_OtherFlags.m_HoldsTrumps)
                l = std::min(l, p.m_OtherLen2);
        }
        losers += l;
        if (m_OtherFlags.m_HasEntry || mOwnLen(suit) > 0)
            tricks += p.m_SureTricks2;
    }

    if (tricks < 26) {
        m_Shortfall2 = 25 - tricks;
    } else {
        m_Shortfall2 = 0;
        m_OwnFlags.m_RuffsFree = false;
        m_OtherFlags.m_RuffsFree = false;
    }

    // Cash out: every trick counted, or more losers than the shortfall
    // allows, or the contract is there for the taking without trumps.
    m_OwnFlags.m_Mode = m_Shortfall2 == 0 || (mHasTrumps() && m_Shortfall2 + 1 < losers) ||
                        (m_TrumpsOut == 0 && m_DeclarerTricks < m_Level + 6 &&
                         tricks / 2 - m_DefenderTricks >= m_Level + 6 && m_Shortfall2 < losers + 1);
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        if (m_FinesseWon[suit])
            m_OwnFlags.m_Mode = false;

    m_ProjectedDown = m_DefenceMargin +
                      (mHasTrumps() ? (mTrumpPlan().m_HonourLosers2 + losers + 1) / 2 : (losers + 1) / 2);

    if (mHasTrumps() && mTrumpPlan().m_OppLen2 == 0) {
        m_OwnFlags.m_RuffsFree = false;
        m_OtherFlags.m_RuffsFree = false;
    }
}

void CDeclarerPlay::mPlanCrossRuff()
{
    m_CrossRuff = false;
    m_CrossRuffAll = false;
    m_DrawTrumpsFirst = false;
    if (!mHasTrumps() || m_CardsInTrick != 0)
        return;
    const TSuitPlan& trumps = mTrumpPlan();
    int sure = 0;
    int otherRuffs = 0;
    int ownRuffs = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (!mIsSideSuit(suit))
            continue;
        const TSuitPlan& p = m_SuitPlans[suit];
        int m = p.m_OppMinLen2;
        if (m == p.m_OppMaxLen2 && m > 2)
            m -= 2;
        if (p.m_SureTricks2 > 7)
            return;
        sure += std::min(m, p.m_SureTricks2);
        // The ruffs of the shorter hand: enough for its partner's losers,
        // or for the rounds the defenders follow.
        auto ruffs = [&](int longLen2, int shortLen2, int shortTrumps2, int& total) {
            int r = std::min(longLen2 - shortLen2, shortTrumps2);
            if (r >= longLen2 - p.m_SureTricks2)
                r = longLen2 - p.m_SureTricks2;
            else if (r >= m - p.m_SureTricks2)
                r = m - p.m_SureTricks2;
            else
                return false;
            total += std::max(r, 0);
            return true;
        };
        bool passes = true;
        if (p.m_OtherLen2 < p.m_OwnLen2 && m_OtherFlags.m_HoldsTrumps)
            passes = ruffs(p.m_OwnLen2, p.m_OtherLen2, trumps.m_OtherLen2, otherRuffs);
        else if (p.m_OwnLen2 < p.m_OtherLen2 && m_OwnFlags.m_HoldsTrumps)
            passes = ruffs(p.m_OtherLen2, p.m_OwnLen2, trumps.m_OwnLen2, ownRuffs);
        else
            passes = p.m_SureTricks2 >= p.m_ShortLen2;
        if (!passes)
            return;
    }

    ownRuffs = std::min(ownRuffs, trumps.m_OwnLen2);
    otherRuffs = std::min(otherRuffs, trumps.m_OtherLen2);
    const int spare = std::max({0, trumps.m_OwnLen2 - ownRuffs, trumps.m_OtherLen2 - otherRuffs});
    m_DrawTrumpsFirst = trumps.m_OppMaxLen2 > 0 && trumps.m_OtherLen2 - otherRuffs >= trumps.m_OppMaxLen2 &&
                        trumps.m_OwnLen2 - ownRuffs >= trumps.m_OppMaxLen2 &&
                        trumps.m_SureTricks2 >= trumps.m_OppMaxLen2;
    const int remaining = 2 * (13 - m_Tricks);
    if (otherRuffs > 0 && ownRuffs > 0 && sure + otherRuffs + ownRuffs + spare >= remaining) {
        m_CrossRuff = true;
        m_CrossRuffAll = otherRuffs + ownRuffs + spare >= remaining;
    }
}

void CDeclarerPlay::mCountTrumpsNeeded()
{
    m_TrumpsNeeded2 = 0;
    m_VoidRuffNeeded = 0;
    if (!mHasTrumps() || m_CrossRuff || m_CardsInTrick != 0)
        return;
    // The trumps a hand needs for its ruffs and for the rounds of the suit
    // played before them.
    auto needed = [this](bool otherHandRuffs) {
        int sum = 0;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const TSuitPlan& p = m_SuitPlans[suit];
            const int ruffs = otherHandRuffs ? p.m_OtherRuffs2 : p.m_OwnRuffs2;
            if (!mIsSideSuit(suit) || ruffs == 0)
                continue;
            if (otherHandRuffs && p.m_OtherLen2 == 0 && p.m_OppMinLen2 > 3)
                m_VoidRuffNeeded = 1;
            sum += std::max(0, p.m_ShortLen2 - p.m_SureTricks2) + ruffs;
        }
        return sum;
    };
    const TSuitPlan& trumps = mTrumpPlan();
    if (trumps.m_OtherLen2 < trumps.m_OwnLen2)
        m_TrumpsNeeded2 = needed(true);
    else if (trumps.m_OwnLen2 < trumps.m_OtherLen2)
        m_TrumpsNeeded2 = needed(false);
    else
        m_TrumpsNeeded2 = std::min(needed(true), needed(false));
    m_TrumpsNeeded2 += trumps.m_Losers2;
}

void CDeclarerPlay::mPlanDrawTrumps()
{
    if (!mHasTrumps())
        return;
    const TSuitPlan& trumps = mTrumpPlan();
    const int theirs = mUnseenTrumps();
    if (trumps.m_LongLen2 == 0 || !mDefendersHoldLowTrumps())
        return;
    const TPlayer lho = mGetLeftOpponent();
    const TPlayer rho = mGetRightOpponent();
    // Below A Q: they lack the top trump, or hold it with nothing above the
    // jack.
    if (theirs < rankbits::A + rankbits::Q)
        m_OtherFlags.m_Mode = true;
    else if (m_Void[lho][m_Trump])
        m_OtherFlags.m_Mode = true;
    else if (m_Void[rho][m_Trump] && trumps.m_OtherTop >= rankbits::K && trumps.m_ShortLen2 != 0 &&
             mOtherTrumps() != rankbits::K)
        m_OtherFlags.m_Mode = true;
}
