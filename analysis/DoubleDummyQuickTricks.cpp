// The per-suit data of a search position and the quick-trick estimate: how
// many tricks each side is sure to take from the start of a trick, and the
// cards on which that count rests.

#include "analysis/DoubleDummySearch.h"

#include <algorithm>
#include <bit>

namespace {

using dd::mBitCount;
using dd::mHighBit;
using dd::mLowBit;

// The running counts of one estimate.
class CQuickTrickEstimate {
public:
    // need: by side the tricks it still needs.
    CQuickTrickEstimate(TSearchPosition& pos, TPlayer leader, TStrain trump, const int (&need)[2])
        : m_Pos(pos), m_L(leader), m_P((leader + 2) & 3), m_Lho((leader + 1) & 3), m_Rho((leader + 3) & 3),
          m_Side(leader & 1), m_Other(1 - (leader & 1)), m_Trump(trump), m_SideNeed(need[leader & 1]),
          m_OtherNeed(need[1 - (leader & 1)]), m_SureLead(leader)
    {
    }

    void mRun()
    {
        const TStrain t = m_Trump;
        const bool sideTrumps = t != NOTRUMP && (mHold(m_L, t) | mHold(m_P, t)) != 0;
        const bool otherTrumps = t != NOTRUMP && (mHold(m_Lho, t) | mHold(m_Rho, t)) != 0;
        if (!sideTrumps && !otherTrumps)
            mNotrump();
        else if (!sideTrumps)
            mSuitNoTrumpOnLead();
        else if (!otherTrumps)
            mSuitTrumpsOnlyOnLead();
        else
            mSuitBothTrumps();
    }

private:
    int mHold(TPlayer seat, TSuit s) const { return m_Pos.m_Holdings[seat][s]; }
    int mLen(TPlayer seat, TSuit s) const { return m_Pos.m_Lengths[seat][s]; }
    int mTop(int side, TSuit s) const { return m_Pos.m_TopWinners[side][s]; }

    bool mSideEnough() const
    {
        return m_SideNeed <= m_Sure || m_SideNeed <= m_Alt - m_Deduct;
    }
    // A suit's top winners that one hand of the side on lead holds, cards
    // (the suit's highest cards still out), count tricks of them: where
    // fewer tricks than count bring the side's sure tricks up to what it
    // needs, the count is cut to those and only the hand's highest cards
    // for them are named. In any layout that keeps the holders of the named
    // cards, that hand still holds the suit's highest cards, count of them,
    // and the opponents' lengths are the same, so it cashes them there as
    // it does here, whoever holds the lower cards.
    int mCashedFromTop(int cards, int& count) const
    {
        // The count may hold tricks of the hand's length beyond its winners:
        // those rest on the lower cards, so then all stay named.
        const int missing = m_SideNeed - m_Sure;
        if (missing <= 0 || missing >= count || missing > mBitCount(cards))
            return cards;
        count = missing;
        return cards & ~(dd::mNthLowest(cards, mBitCount(cards) - missing) - 1);
    }
    bool mOtherEnough() const
    {
        return m_OtherNeed <= m_OppL && m_OtherNeed <= m_OppR;
    }

    void mSetQuick(int side, int count, const int (&masks)[4])
    {
        // No more than the tricks left.
        m_Pos.m_Quick[side] = std::min(count, 13 - m_Pos.m_TricksPlayed);
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            m_Pos.m_QuickMasks[side][s] = masks[s];
    }
    void mSetOtherQuick()
    {
        int masks[4];
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            masks[s] = m_OppLM[s] | m_OppRM[s];
        mSetQuick(m_Other, std::min(m_OppL, m_OppR), masks);
    }
    // Where the side on lead, holding no trump, has no top winner in any
    // suit its leader holds, it loses the first trick whatever it leads:
    // the holder of the highest card of the suit led may win it (the card
    // beats every card the side holds there, and the side cannot ruff) and
    // then cash his own count, leaving out the suits in which partner holds a
    // winner above one of his (his could fall under partner's and give
    // partner the lead), or which they cross in unless his winners there are
    // all above partner's. So the other side is sure of the least, over
    // the leader's suits, of the count of that card's holder (not only of
    // the lesser of the two counts), and only the cards of the counts of
    // those holders are named, with each of the leader's suits' highest
    // card: in any layout that keeps them the holders of those cards are
    // the same and the side still holds no card above them. Where the suit
    // led is one left out of his own count, the first trick is one more. It
    // is taken where it is no lower than the lesser of the two full counts,
    // or where it is enough (it names fewer cards). Returns false where it
    // is not taken or the side holds such a top winner.
    bool mOtherAfterLead()
    {
        int sharedSuits[2] = {m_SharedLS, m_SharedRS};
        int counts[2] = {m_OppL - m_SharedL, m_OppR - m_SharedR};
        // Of a suit they cross in, a hand keeps its own winners where they
        // are all above partner's.
        for (int suits = m_Cross; suits; suits &= suits - 1) {
            const TSuit s = static_cast<TSuit>(std::countr_zero(static_cast<unsigned>(suits)));
            const int lho = mTop(m_Other, s) & mHold(m_Lho, s);
            const int rho = mTop(m_Other, s) & mHold(m_Rho, s);
            if (lho != 0 && mLowBit(lho) > rho) {
                counts[0] += std::min(mBitCount(lho), m_CrossL[s]);
                sharedSuits[0] &= ~(1 << s);
            } else if (rho != 0 && mLowBit(rho) > lho) {
                counts[1] += std::min(mBitCount(rho), m_CrossR[s]);
                sharedSuits[1] &= ~(1 << s);
            }
        }
        int count = 13;
        int holders = 0;
        int highest[4] = {};
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (mHold(m_L, s) == 0)
                continue;
            if (mTop(m_Side, s))
                return false;
            highest[s] = mHighBit(m_Pos.m_SideHolding[m_Other][s]);
            const bool lho = (mHold(m_Lho, s) & highest[s]) != 0;
            holders |= lho ? 1 : 2;
            count = std::min(count, counts[lho ? 0 : 1] + (sharedSuits[lho ? 0 : 1] >> s & 1));
        }
        if (count < std::min(m_OppL, m_OppR) && count < m_OtherNeed)
            return false;
        int masks[4];
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            masks[s] = highest[s] | (holders & 1 && !(sharedSuits[0] >> s & 1) ? m_OppLM[s] : 0) |
                       (holders & 2 && !(sharedSuits[1] >> s & 1) ? m_OppRM[s] : 0);
        mSetQuick(m_Other, count, masks);
        return true;
    }

    // LHO and RHO can pass the lead to each other in s below the top winners.
    bool mOpponentsCross(TSuit s) const
    {
        const int top = mTop(m_Other, s);
        const int lho = mHold(m_Lho, s);
        const int rho = mHold(m_Rho, s);
        return (lho & ~top) != 0 && (rho & ~top) != 0 && mHighBit(lho) > mLowBit(rho) &&
               mHighBit(rho) > mLowBit(lho);
    }

    // The other side's winners of s counted separately for LHO and RHO, each
    // cashing its own; with cutByRuffs a count is cut to the lengths of the
    // leader and its partner where they are shorter and hold trumps.
    void mCountOpponentsApart(TSuit s, bool cutByRuffs)
    {
        const int top = mTop(m_Other, s);
        auto count = [&](TPlayer seat, TPlayer otherA, TPlayer otherB, TPlayer otherC, int& total, int& mask) {
            mask = top & mHold(seat, s);
            int c = mBitCount(mask);
            if (cutByRuffs) {
                c = mCutByRuff(c, m_L, s);
                c = mCutByRuff(c, m_P, s);
                if (c == 0)
                    mask = 0;
            }
            total += c;
            // Alone in the suit, the seat's cards win whatever their ranks.
            if (!cutByRuffs && mHold(otherA, s) == 0 && mHold(otherB, s) == 0 && mHold(otherC, s) == 0)
                mask = 0;
        };
        count(m_Lho, m_L, m_P, m_Rho, m_OppL, m_OppLM[s]);
        count(m_Rho, m_L, m_Lho, m_P, m_OppR, m_OppRM[s]);
    }

    // The count cut to the seat's length when it is shorter and holds trumps.
    int mCutByRuff(int count, TPlayer seat, TSuit s) const
    {
        if (m_Trump != NOTRUMP && mHold(seat, m_Trump) != 0 && mLen(seat, s) < count)
            return mLen(seat, s);
        return count;
    }

    // A suit in which the side on lead holds top winners, counted by the
    // notrump rules with l leading and p its partner.
    void mCountSideSuit(TSuit s, TPlayer l, TPlayer p)
    {
        const int sureBefore = m_Sure;
        mCountSideSuitPlan(s, l, p);
        m_SureCount[s] = m_Sure - sureBefore;
    }
    void mCountSideSuitPlan(TSuit s, TPlayer l, TPlayer p)
    {
        const int hl = mHold(l, s);
        const int hp = mHold(p, s);
        const int ll = mLen(l, s);
        const int lp = mLen(p, s);
        const int top = mTop(m_Side, s);
        const int tt = m_Pos.m_TopTricks[m_Side][s];
        const bool otherHolds = m_Pos.m_SideHolding[m_Other][s] != 0;
        auto both = [&](int mask) { m_SureM[s] = m_AltM[s] = mask; };
        // The side's top tricks, whichever hand leads them.
        auto topTricks = [&] {
            m_Sure += tt;
            m_Alt += tt;
            if (otherHolds)
                both(top);
            if (hp & top) {
                m_Deduct = 0;
                m_AltM[s] |= mHighBit(hp);
            }
        };
        if (hp < mLowBit(hl)) {
            // l cashes without being blocked.
            int x = std::min(tt, ll);
            if (!otherHolds) {
                both(hp ? mHighBit(hl) : 0);
            } else {
                both(mCashedFromTop(top & hl, x));
            }
            m_Sure += x;
            m_Alt += x;
        } else if (hl < mLowBit(hp)) {
            // p has every high card.
            int y = std::min(tt, lp);
            const int cashed = hl ? mCashedFromTop(top & hp, y) : top & hp;
            m_Alt += y;
            if (otherHolds)
                m_AltM[s] = cashed;
            if (hl) {
                m_Sure += y;
                m_AltM[s] |= mHighBit(hp);
                m_SureM[s] = m_AltM[s];
                m_Deduct = 0;
            }
        } else if (lp < ll) {
            if ((hp & ~top) == 0) {
                const int z = std::min(lp - 1 + mBitCount(top & hl), ll);
                if (!otherHolds) {
                    // The count rests on the leading hand holding a card
                    // above partner's lowest, to overtake it: its best card
                    // is named in either plan.
                    m_SureM[s] = mHighBit(hl);
                    m_AltM[s] = mHighBit(hp) | mHighBit(hl);
                } else {
                    both(top);
                }
                m_Sure += z;
                m_Alt += z;
                m_Deduct = std::min(m_Deduct, z - lp);
            } else {
                topTricks();
            }
        } else if (ll < lp) {
            const int masks = otherHolds ? top : mHighBit(hp);
            if ((hl & ~top) == 0) {
                const int z = std::min(ll - 1 + mBitCount(top & hp), lp);
                both(masks);
                m_Sure += z;
                m_Alt += z;
                m_Deduct = 0;
            } else {
                m_Sure += tt;
                m_Alt += tt;
                both(masks);
                if (ll < tt)
                    m_SureM[s] |= mHighBit(hp);
                if (hp & top)
                    m_Deduct = 0;
            }
        } else {
            topTricks();
        }
    }

    // A side suit of a trump contract in which the side on lead holds top
    // winners: top counts, cut where an opponent can ruff. Returns the count.
    int mCountSideSuitRuffed(TSuit s)
    {
        const int hl = mHold(m_L, s);
        const int hp = mHold(m_P, s);
        const int ll = mLen(m_L, s);
        const int lp = mLen(m_P, s);
        const int top = mTop(m_Side, s);
        const int tc = m_Pos.m_TopCount[m_Side][s];
        enum { kL, kP, kInterleaved, kPAllTop, kLAllTop } pattern;
        int count;
        if (hp < mLowBit(hl)) {
            pattern = kL;
            count = std::min(tc, ll);
        } else if (hl < mLowBit(hp)) {
            pattern = kP;
            count = std::min(tc, lp);
        } else if (lp < ll && (hp & ~top) == 0) {
            pattern = kPAllTop;
            count = std::min(tc - 1, ll);
        } else if (ll < lp && (hl & ~top) == 0) {
            pattern = kLAllTop;
            count = std::min(tc - 1, lp);
        } else {
            pattern = kInterleaved;
            count = std::min(tc, ll >= lp ? ll : lp);
        }
        // A suit that an opponent ruffs gives neither tricks nor a way to
        // partner's hand beyond the rounds he follows.
        count = mCutByRuff(count, m_Lho, s);
        count = mCutByRuff(count, m_Rho, s);
        if (count == 0)
            return 0;
        const int cashed = pattern == kL   ? mCashedFromTop(top & hl, count)
                           : pattern == kP ? (hl ? mCashedFromTop(top & hp, count) : top & hp)
                                           : 0;
        const bool toSure = pattern != kP || hl != 0;
        switch (pattern) {
        case kP:
            if (hl != 0)
                m_Deduct = 0;
            break;
        case kPAllTop:
            m_Deduct = count - lp < 0 ? 0 : std::min(m_Deduct, count - lp);
            break;
        case kLAllTop:
            m_Deduct = 0;
            break;
        case kInterleaved:
            if (hp & top)
                m_Deduct = 0;
            break;
        case kL:
            break;
        }
        m_Alt += count;
        if (toSure) {
            m_Sure += count;
            m_SureCount[s] = count;
        }
        const int mask = pattern == kL || pattern == kP ? cashed : top;
        m_SureM[s] = m_AltM[s] = mask;
        return count;
    }

    // The side's sure count reaches what it needs with tricks to spare:
    // each suit's tricks are cashed by a plan of their own that starts with
    // the hand that leads them, so a suit whose tricks the count can spare
    // is left out (its cards no longer named; those naming the lowest cards
    // go first). And where a suit must still give fewer tricks than counted,
    // and the hand that leads it holds the suit's highest cards for them,
    // it cashes those first of all (each wins its trick in any layout that
    // keeps their holder; in a trump contract the count is cut to the
    // lengths of the opponents holding trumps, so they follow to every one
    // of them): only those are named, where that names fewer cards. Where
    // partner holds them and the suit is the only one counted, the leading
    // hand leads one of its cards of the suit (all lower) to them instead.
    [[gnu::noinline]] void mTrimSure()
    {
        int spare = m_Sure - m_SideNeed;
        int counted = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            counted |= (m_SureCount[s] > 0) << s;
        for (;;) {
            int drop = -1;
            for (int suits = counted; suits; suits &= suits - 1) {
                const int s = std::countr_zero(static_cast<unsigned>(suits));
                if (m_SureCount[s] <= spare && m_SureM[s] != 0 &&
                    (drop < 0 || mLowBit(m_SureM[s]) < mLowBit(m_SureM[drop])))
                    drop = s;
            }
            if (drop < 0)
                break;
            spare -= m_SureCount[drop];
            m_Sure -= m_SureCount[drop];
            counted &= ~(1 << drop);
            m_SureM[drop] = 0;
            if (spare == 0)
                return;
        }
        const bool alone = (counted & (counted - 1)) == 0;
        for (int suits = counted; suits; suits &= suits - 1) {
            const TSuit s = static_cast<TSuit>(std::countr_zero(static_cast<unsigned>(suits)));
            if (m_SureCount[s] <= spare || m_SureM[s] == 0)
                continue;
            const int wanted = m_SureCount[s] - spare;
            const int out = m_Pos.m_SideHolding[m_Side][s] | m_Pos.m_SideHolding[m_Other][s];
            const int highest = out & ~(dd::mNthLowest(out, mBitCount(out) - wanted) - 1);
            const int hl = mHold(m_SureLead, s);
            const int hp = mHold((m_SureLead + 2) & 3, s);
            const bool cashed = (hl & highest) == highest || (alone && (hp & highest) == highest && hl != 0);
            if (cashed && mLowBit(highest) > mLowBit(m_SureM[s])) {
                m_SureM[s] = highest;
                m_Sure -= spare;
                return;
            }
        }
    }

    void mNotrump()
    {
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s > CLUBS) {
                if (mSideEnough())
                    break;
                if (m_Sure == 0 && mOtherEnough() && mOpponentsHoldEveryLeadersSuit(s))
                    break;
            }
            // The other side's count serves only where the side has no
            // sure trick: once it has one, it is no longer taken (nor does
            // it stop the side's count).
            if (mTop(m_Side, s))
                mCountSideSuit(s, m_L, m_P);
            else if (m_Sure == 0)
                mCountOpponentsSuit(s, false);
        }
        if (m_Sure < m_Alt - m_Deduct)
            mSetQuick(m_Side, m_Alt - m_Deduct, m_AltM);
        else if (m_Sure == 0) {
            if (!mOtherAfterLead())
                mSetOtherQuick();
        } else {
            if (m_Sure > m_SideNeed)
                mTrimSure();
            mSetQuick(m_Side, m_Sure, m_SureM);
        }
    }

    // Every suit from `from` on that the leader holds has a top winner of
    // the other side; if so, those winners become relevant.
    bool mOpponentsHoldEveryLeadersSuit(TSuit from)
    {
        for (TSuit s = from; s <= SPADES; ++s)
            if (mHold(m_L, s) && !mTop(m_Other, s))
                return false;
        for (TSuit s = from; s <= SPADES; ++s)
            if (mHold(m_L, s)) {
                m_OppLM[s] |= mHighBit(mTop(m_Other, s));
                m_OppRM[s] |= mHighBit(mTop(m_Other, s));
            }
        return true;
    }

    // A suit in which the side on lead holds no top winner, from the other
    // side's view.
    [[gnu::always_inline]] void mCountOpponentsSuit(TSuit s, bool limitToLengths)
    {
        if (mOpponentsCross(s)) {
            const int tt = m_Pos.m_TopTricks[m_Other][s];
            const int l = limitToLengths ? std::min(tt, mLen(m_Lho, s)) : tt;
            const int r = limitToLengths ? std::min(tt, mLen(m_Rho, s)) : tt;
            m_OppL += l;
            m_OppR += r;
            m_OppLM[s] = m_OppRM[s] = mTop(m_Other, s);
            m_SharedLS |= 1 << s;
            m_SharedRS |= 1 << s;
            m_SharedL += l;
            m_SharedR += r;
            m_Cross |= 1 << s;
            m_CrossL[s] = l;
            m_CrossR[s] = r;
        } else {
            const int top = mTop(m_Other, s);
            const int lho = top & mHold(m_Lho, s);
            const int rho = top & mHold(m_Rho, s);
            // A hand whose winners are all above partner's cashes them
            // whatever partner plays: only the other hand's are left out.
            if (lho != 0 && rho != 0) {
                if (mLowBit(lho) < mHighBit(rho)) {
                    m_SharedLS |= 1 << s;
                    m_SharedL += mBitCount(lho);
                }
                if (mLowBit(rho) < mHighBit(lho)) {
                    m_SharedRS |= 1 << s;
                    m_SharedR += mBitCount(rho);
                }
            }
            mCountOpponentsApart(s, false);
        }
    }

    void mSetSuitContractQuick()
    {
        if (m_Sure < m_Alt - m_Deduct)
            mSetQuick(m_Side, m_Alt - m_Deduct, m_AltM);
        else if (m_Sure > 0) {
            if (m_Sure > m_SideNeed)
                mTrimSure();
            mSetQuick(m_Side, m_Sure, m_SureM);
        }
        const int other = std::min(m_OppL, m_OppR);
        if (other > 0) {
            mSetOtherQuick();
        } else {
            m_Pos.m_Quick[m_Other] = other;
        }
    }

    // Only the other side holds trumps.
    void mSuitNoTrumpOnLead()
    {
        const TStrain t = m_Trump;
        m_OppL = mLen(m_Lho, t);
        m_OppR = mLen(m_Rho, t);
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == t)
                continue;
            if (mSideEnough() || mOtherEnough())
                break;
            if (!mTop(m_Side, s))
                mCountOpponentsSuit(s, true);
            else
                mCountSideSuitRuffed(s);
        }
        mSetSuitContractQuick();
        if (!mSideEnough())
            mOtherAfterLead();
    }

    // Only the side on lead holds trumps: they are drawn and the side suits
    // run as at notrump.
    void mSuitTrumpsOnlyOnLead()
    {
        const TStrain t = m_Trump;
        m_Sure = m_Alt = std::max(mLen(m_L, t), mLen(m_P, t));
        if (mHighBit(mHold(m_P, t)) > mLowBit(mHold(m_L, t))) {
            m_Deduct = 0;
            m_AltM[t] |= mHighBit(mHold(m_P, t));
        }
        mCountSideSuitsDrawn(m_L);
        mSetSuitContractQuick();
    }

    void mCountSideSuitsDrawn(TPlayer keeper)
    {
        m_SureLead = keeper;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == m_Trump)
                continue;
            if (mSideEnough())
                break;
            if (mTop(m_Side, s))
                mCountSideSuit(s, keeper, (keeper + 2) & 3);
        }
    }

    // Both sides hold trumps: can the side on lead draw them?
    void mSuitBothTrumps()
    {
        const TStrain t = m_Trump;
        const int a = mLen(m_Lho, t);
        const int b = mLen(m_Rho, t);
        const int tt = m_Pos.m_TopTricks[m_Side][t];
        const int tc = m_Pos.m_TopCount[m_Side][t];
        const int top = mTop(m_Side, t);
        const int lL = mLen(m_L, t);
        const int lP = mLen(m_P, t);
        const int hL = mHold(m_L, t);
        const int hP = mHold(m_P, t);
        auto both = [&](auto test) { return test(a) && test(b); };

        bool drawn = false;
        TPlayer keeper = m_L;
        int addSure = 0;
        int addAlt = 0;
        int deduct = m_Deduct;
        if (both([&](int x) { return x <= tt; })) {
            if (hP < mLowBit(hL)) {
                drawn = both([&](int x) { return x <= std::min(tt, lL); });
            } else if (hL < mLowBit(hP)) {
                drawn = hL != 0 && both([&](int x) { return x <= std::min(tt, lP); });
                keeper = m_P;
            } else if (lP < lL) {
                drawn = (hP & ~top) != 0 || both([&](int x) { return x < tc && x <= lL; });
                if (both([&](int x) { return x < lP; })) {
                    deduct = 0;
                    addAlt |= mHighBit(hP);
                }
            } else if (lL < lP) {
                drawn = (hL & ~top) != 0 || both([&](int x) { return x < tc && x <= lP; });
                keeper = m_P;
                addSure |= mHighBit(hP);
                if (both([&](int x) { return x < lL; })) {
                    deduct = 0;
                    addAlt |= mHighBit(hL);
                }
            } else {
                drawn = true;
                keeper = (hL & top) ? m_L : m_P;
                if (both([&](int x) { return x < lL && x < tc; }) && (hL & top) && (hP & top))
                    deduct = 0;
            }
        }
        if (drawn) {
            m_Deduct = deduct;
            m_Sure += tt;
            m_Alt = tt;
            m_SureM[t] = top | addSure;
            m_AltM[t] = top | addAlt;
            mCountSideSuitsDrawn(keeper);
            mSetSuitContractQuick();
            return;
        }

        // Trumps not drawn: each side counts its trump tricks, the side on
        // lead its side-suit winners that survive ruffs, and the other side
        // its side suits when the side on lead has no trick anywhere.
        if (!top) {
            int oc = m_Pos.m_TopCount[m_Other][t];
            if (a < oc && b < oc)
                oc = std::max(a, b);
            m_OppL += oc;
            m_OppR += oc;
            m_OppLM[t] = m_OppRM[t] = mTop(m_Other, t);
        } else {
            int sc = tc;
            if (lL < tc && lP < tc)
                sc = std::max(lL, lP);
            m_Sure += sc;
            m_Alt += sc;
            m_SureTrumps = sc;
            m_SureM[t] = m_AltM[t] = top;
        }
        bool noSideTrick = !top;
        bool stopped = false;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == t)
                continue;
            if (mSideEnough()) {
                stopped = true;
                break;
            }
            if (mTop(m_Side, s) && mCountSideSuitRuffed(s) != 0)
                noSideTrick = false;
            if (hP != 0 && mHold(m_P, s) == 0 && mHold(m_L, s) != 0)
                noSideTrick = false;
        }
        m_SideSuitSure = m_Sure - (top ? m_SureTrumps : 0);
        if (noSideTrick && !stopped)
            mCountOpponentsSideSuits();
        mSetSuitContractQuick();
    }

    void mCountOpponentsSideSuits()
    {
        const TStrain t = m_Trump;
        auto ruffable = [&](TSuit s) {
            return (mHold(m_Lho, s) == 0 && mHold(m_Lho, t) != 0) || (mHold(m_Rho, s) == 0 && mHold(m_Rho, t) != 0);
        };
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            if (s == t)
                continue;
            if (mOtherEnough()) {
                for (TSuit r = s; r <= SPADES; ++r)
                    if (r != t && mHold(m_L, r) && !ruffable(r)) {
                        m_OppLM[r] |= mHighBit(mTop(m_Other, r));
                        m_OppRM[r] |= mHighBit(mTop(m_Other, r));
                    }
                return;
            }
            const int top = mTop(m_Other, s);
            if ((mHold(m_Lho, s) & ~top) != 0 && (mHold(m_Rho, s) & ~top) != 0) {
                int c = std::min(m_Pos.m_TopCount[m_Other][s], std::max(mLen(m_Lho, s), mLen(m_Rho, s)));
                c = mCutByRuff(c, m_L, s);
                c = mCutByRuff(c, m_P, s);
                m_OppL += c;
                m_OppR += c;
                m_OppLM[s] = m_OppRM[s] = top;
            } else {
                mCountOpponentsApart(s, true);
            }
        }
    }

public:
    // With trumps not drawn, the side on lead's sure tricks outside trumps
    // (taken at once, before any trump is played) and their cards; -1
    // otherwise.
    int m_SideSuitSure = -1;
    const int* mSideSuitMasks() const { return m_SureM; }

private:
    int m_SureTrumps = 0;
    TSearchPosition& m_Pos;
    const TPlayer m_L, m_P, m_Lho, m_Rho;
    const int m_Side, m_Other;
    const TStrain m_Trump;
    // The tricks each side still needs.
    int m_SideNeed;
    int m_OtherNeed;
    int m_Sure = 0;
    int m_Alt = 0;
    int m_Deduct = 14;
    int m_OppL = 0;
    int m_OppR = 0;
    // Per opponent the suits left out of his own count (partner holds a
    // winner above one of his, or they cross in) and their part of it.
    int m_SharedLS = 0;
    int m_SharedRS = 0;
    // The suits they cross in and per suit each one's part of the count.
    int m_Cross = 0;
    int m_CrossL[4];
    int m_CrossR[4];
    int m_SharedL = 0;
    int m_SharedR = 0;
    int m_SureM[4] = {};
    // Per suit the tricks of the side's sure count, and the hand that leads
    // them (the leader, or the hand that keeps the lead after drawing
    // trumps).
    int m_SureCount[4] = {};
    TPlayer m_SureLead;
    int m_AltM[4] = {};
    int m_OppLM[4] = {};
    int m_OppRM[4] = {};
};

void mTrumpTricks(TSearchPosition& position, const CQuickTrickEstimate& estimate, TPlayer leader, TStrain trump,
                  const int (&need)[2])
{
    // Trumps win sooner or later. Take the side's trumps from the top down
    // to some card c, j of them, with the longer of its two hands holding
    // n trumps. Played only when the side must play a trump, alone where
    // it can, and paired with a lower trump of partner's where both must
    // play one, they fall on at least min(j, n) tricks: two of them meet
    // on one trick only when both hands hold nothing else, and by then
    // every lower trump of a hand has gone with one of partner's. Such a
    // trick is lost only to an opposing trump above c, and each of those
    // takes one trick.
    const int inHand = 13 - position.m_TricksPlayed;
    for (int side = 0; side < 2; ++side) {
        const int theirs = position.m_Holdings[1 - side][trump] | position.m_Holdings[3 - side][trump];
        const int la = position.m_Lengths[side][trump];
        const int lb = position.m_Lengths[side + 2][trump];
        const int longer = std::max(la, lb);
        // The sure tricks outside trumps of the side on lead come first
        // when both hands can play other cards to all of them.
        const int sideSuits = estimate.m_SideSuitSure;
        const int before = side == (leader & 1) && sideSuits > 0 && inHand - la >= sideSuits &&
                                   inHand - lb >= sideSuits
                               ? sideSuits
                               : 0;
        if (before + longer < need[side])
            continue;
        int mine = position.m_Holdings[side][trump] | position.m_Holdings[side + 2][trump];
        // Below every trump of the side (j all of them, at least the longer
        // hand's length) the count rests on the lengths alone: each trump of
        // the longer hand falls on a trick of its own, lost only to an
        // opposing trump. No trump is named.
        if (before + longer - mBitCount(theirs) >= need[side]) {
            position.m_Quick[side] = before + longer - mBitCount(theirs);
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                position.m_QuickMasks[side][s] = before > 0 && s != trump ? estimate.mSideSuitMasks()[s] : 0;
            return;
        }
        int j = 0;
        while (mine) {
            const int card = mHighBit(mine);
            mine &= ~card;
            ++j;
            const int wins = before + std::min(j, longer) - mBitCount(theirs & ~(card * 2 - 1));
            if (wins >= need[side]) {
                position.m_Quick[side] = wins;
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    position.m_QuickMasks[side][s] = before > 0 ? estimate.mSideSuitMasks()[s] : 0;
                position.m_QuickMasks[side][trump] = card;
                return;
            }
        }
    }
}

// An opponent may also keep a suit in which the side holds top winners
// (cards above all of the opponents'): when he holds more cards above the
// side's other cards of the suit than the side has top winners. He plays
// his best card of the suit whenever it is led and lets one of those cards
// go only when he holds nothing else. A trick of the suit is then won by
// the side only with a top winner, and costs him one card as it costs the
// side one winner; a trick of the suit that the side loses costs him a card
// alone. So while the side loses fewer tricks than he has such cards over
// its winners, he holds one to the end, and the side takes no more of the
// suit than its top winners. Each opponent may keep one such suit, and of
// every other suit the side takes no more than its longer hand holds. If
// that falls short of the tricks it needs, the other side is sure of the
// rest (the side loses more tricks than it can spare). longer is the sum of
// the side's longer lengths of all suits. Named in each kept suit: the
// keeper's card that leaves him just enough cards above it and with it (the
// side's winners and other cards keep their places about it in any layout
// that keeps the holders of the cards above it); a higher named card lets
// the stored result serve more layouts. A side on lead that needs every
// trick leads every trick; when one of its hands holds all its top winners
// of the suit, the opponent on that hand's left plays after it in every
// trick of the suit: holding more cards of it than the side has top winners
// and one above the side's other cards, he plays low under a top winner and
// his best card under any other card, so he keeps it as well (named: that
// card).
bool mOneSuitKeptAgainstWinners(TSearchPosition& position, int side, int longer, int need, bool onLead)
{
    const int inHand = 13 - position.m_TricksPlayed;
    // Per opponent the suit that saves the most and its named card.
    int bestSave[2] = {0, 0};
    int bestSuit[2] = {-1, -1};
    int bestCard[2] = {0, 0};
    int secondSave[2] = {0, 0};
    int secondSuit[2] = {-1, -1};
    int secondCard[2] = {0, 0};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int held = position.m_SideHolding[side][s];
        const int winners = position.m_TopWinners[side][s];
        const int small = held & ~winners;
        if (small == 0)
            continue;
        const int length = std::max(position.m_Lengths[side][s], position.m_Lengths[side + 2][s]);
        const int a = mBitCount(winners);
        const int save = length - a;
        const int smallTop = mHighBit(small);
        // The hand that holds every top winner, if one does.
        const int overWinners = (position.m_Holdings[side][s] & winners) == winners   ? (side + 1) & 3
                                : (position.m_Holdings[side + 2][s] & winners) == winners ? (side + 3) & 3
                                                                                          : -1;
        for (int k = 0; k < 2; ++k) {
            const TPlayer keeper = (side + 1 + 2 * k) & 3;
            const int beaters = position.m_Holdings[keeper][s] & ~(2 * smallTop - 1);
            const int b = mBitCount(beaters);
            int kept;
            if (b - a > inHand - need)
                kept = dd::mNthLowest(beaters, b - a - (inHand - need) - 1);
            else if (onLead && need == inHand && keeper == overWinners && b > 0 && position.m_Lengths[keeper][s] > a)
                kept = mHighBit(beaters);
            else
                continue;
            if (save > bestSave[k]) {
                secondSave[k] = bestSave[k];
                secondSuit[k] = bestSuit[k];
                secondCard[k] = bestCard[k];
                bestSave[k] = save;
                bestSuit[k] = s;
                bestCard[k] = kept;
            } else if (save > secondSave[k]) {
                secondSave[k] = save;
                secondSuit[k] = s;
                secondCard[k] = kept;
            }
        }
    }
    int save0 = bestSave[0], save1 = bestSave[1];
    int suit0 = bestSuit[0], suit1 = bestSuit[1];
    int card0 = bestCard[0], card1 = bestCard[1];
    if (suit0 >= 0 && suit0 == suit1) {
        // One suit for both: the better of the two other choices beside it.
        if (secondSave[0] + save1 >= save0 + secondSave[1]) {
            save0 = secondSave[0], suit0 = secondSuit[0], card0 = secondCard[0];
        } else {
            save1 = secondSave[1], suit1 = secondSuit[1], card1 = secondCard[1];
        }
    }
    if (longer - save0 - save1 >= need)
        return false;
    for (TSuit u = CLUBS; u <= SPADES; ++u)
        position.m_QuickMasks[1 - side][u] = 0;
    position.m_Quick[1 - side] = inHand + 1 - need;
    // Only what falls short is named: one suit when it does alone.
    if (longer - save0 < need)
        suit1 = -1;
    else if (longer - save1 < need)
        suit0 = -1;
    if (suit0 >= 0)
        position.m_QuickMasks[1 - side][suit0] = card0;
    if (suit1 >= 0)
        position.m_QuickMasks[1 - side][suit1] = card1;
    return true;
}

// At notrump a side that needs every trick left takes at most as many
// tricks in a suit as its longer hand holds cards of it: every trick led in
// the suit takes a card from that hand while it holds one. An opponent whose
// best card of a suit beats every card the side holds there wins any trick
// of that suit in which he plays it (his partner's card may be higher). If
// he keeps such cards in n suits, letting one go only when he holds nothing
// else and playing it when its suit is led, the side can lead those suits
// only in the last n - 1 tricks, when he holds nothing but those cards. So
// the side takes at most the longer lengths of the other suits, and of the
// kept suits no more than the larger n of the two opponents less one. If
// for some choice of the suits each opponent keeps the side falls short,
// the other side is sure of a trick (no more: once it has won one, the side
// no longer needs every trick and the count no longer holds). A side that
// may lose one trick and no more loses it, if at all, to the first kept suit
// led (the suit then gives it its length less one) and must take every
// trick after it; if it falls short whether or not a kept suit is led, the
// other side is sure of two tricks. The count names the kept cards, so the
// choice that names the fewest is taken, and suits' top cards before any
// other card that beats the side's. Failing that, each opponent may keep one
// suit against the side's top winners (mOneSuitKeptAgainstWinners).
void mEveryTrickLeft(TSearchPosition& position, const int (&need)[2], int sideOnLead)
{
    const int inHand = 13 - position.m_TricksPlayed;
    for (int side = 0; side < 2; ++side) {
        if (need[side] < inHand - 1)
            continue;
        // The opponents can keep only suits whose top card they hold: if
        // all of those leave the side enough, no choice will. A side that
        // may lose a trick falls short only with two kept suits or more.
        int longer = 0;
        int open = 0;
        int openSuits = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int length = std::max(position.m_Lengths[side][s], position.m_Lengths[side + 2][s]);
            const bool theirs = position.m_TopWinners[1 - side][s] != 0 && length != 0;
            longer += length;
            open += theirs ? length : 0;
            openSuits += theirs;
        }
        if (longer - open >= need[side] || (need[side] < inHand && openSuits < 2)) {
            if (mOneSuitKeptAgainstWinners(position, side, longer, need[side], side == sideOnLead))
                return;
            continue;
        }
        int total = 0;
        // Per set of suits the side's longer lengths in them.
        int lengths[16] = {};
        // By kind of card (0 a suit's top card, 1 any card that beats the
        // side's) and opponent, the suits he can keep; per opponent and suit
        // his best card.
        int suits[2][2] = {};
        int keeps[2][4] = {};
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int length = std::max(position.m_Lengths[side][s], position.m_Lengths[side + 2][s]);
            total += length;
            for (int set = 1 << s; set < 16; set = (set + 1) | 1 << s)
                lengths[set] += length;
            if (length == 0)
                continue;
            const int sides = mHighBit(position.m_SideHolding[side][s]);
            const int others = mHighBit(position.m_SideHolding[1 - side][s]);
            for (int k = 0; k < 2; ++k) {
                const int card = mHighBit(position.m_Holdings[(side + 1 + 2 * k) & 3][s]);
                if (card <= sides)
                    continue;
                keeps[k][s] = card;
                if (card == others)
                    suits[0][k] |= 1 << s;
                suits[1][k] |= 1 << s;
            }
        }
        const bool spare = need[side] < inHand;
        for (int kind = 0; kind < 2; ++kind) {
            int named = 9;
            int kept[2] = {};
            const int q0 = suits[kind][0];
            const int q1 = suits[kind][1];
            for (int s0 = q0;; s0 = (s0 - 1) & q0) {
                for (int s1 = q1;; s1 = (s1 - 1) & q1) {
                    const int n0 = std::popcount(static_cast<unsigned>(s0));
                    const int n1 = std::popcount(static_cast<unsigned>(s1));
                    const int rest = total - lengths[s0 | s1];
                    bool falls = n0 + n1 < named && rest + std::max({n0, n1, 1}) - 1 < need[side];
                    // With a trick to spare, each kept suit lost in turn.
                    for (int t = s0 | s1; spare && falls && t; t &= t - 1) {
                        const int lost = t & -t;
                        const int m0 = n0 - ((s0 & lost) != 0);
                        const int m1 = n1 - ((s1 & lost) != 0);
                        falls = rest + lengths[lost] - 1 + std::max({m0, m1, 1}) - 1 < need[side];
                    }
                    if (falls) {
                        named = n0 + n1;
                        kept[0] = s0;
                        kept[1] = s1;
                    }
                    if (s1 == 0)
                        break;
                }
                if (s0 == 0)
                    break;
            }
            if (named < 9) {
                position.m_Quick[1 - side] = inHand + 1 - need[side];
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    position.m_QuickMasks[1 - side][s] =
                        (kept[0] & (1 << s) ? keeps[0][s] : 0) | (kept[1] & (1 << s) ? keeps[1][s] : 0);
                return;
            }
        }
        if (mOneSuitKeptAgainstWinners(position, side, longer, need[side], side == sideOnLead))
            return;
    }
}

// The side on lead needing every trick left leads every trick. If its
// partner holds no trump and no card of any suit the leader holds, he never
// wins a trick (he can neither ruff nor follow to the leader's suits, and
// never leads), so every trick must be won by a card of the leader. In a
// suit where the leader holds a card below an opponent's best, that
// opponent, holding more cards of the suit than the leader has top winners
// in it, plays low under a top winner and his best card under any other
// card, and lets a card of the suit go only when he holds nothing else: he
// keeps his best card to the end, and the leader's lower card never wins.
// The other side is then sure of a trick. The opponent's best card is named
// (the holders of the cards above it, the leader's top winners among them,
// stay; the leader's other cards stay below it).
bool mDeadPartner(TSearchPosition& position, TPlayer leader, TStrain trump)
{
    const TPlayer partner = (leader + 2) & 3;
    const int side = leader & 1;
    if (trump != NOTRUMP && position.m_Holdings[partner][trump] != 0)
        return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (position.m_Holdings[leader][s] != 0 && position.m_Holdings[partner][s] != 0)
            return false;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        const int hl = position.m_Holdings[leader][s];
        const int winners = position.m_TopWinners[side][s] & hl;
        const int small = hl & ~winners;
        if (small == 0)
            continue;
        const int a = mBitCount(winners);
        for (int k = 0; k < 2; ++k) {
            const TPlayer opponent = (leader + 1 + 2 * k) & 3;
            const int best = mHighBit(position.m_Holdings[opponent][s]);
            if (best > small && position.m_Lengths[opponent][s] > a) {
                const int other = 1 - side;
                position.m_Quick[other] = 1;
                for (TSuit u = CLUBS; u <= SPADES; ++u)
                    position.m_QuickMasks[other][u] = u == s ? best : 0;
                return true;
            }
        }
    }
    return false;
}

// A side's trumps fall on at least as many tricks as its longer hand holds
// trumps (one a trick), and such a trick is lost only to an opposing trump,
// each of which takes one trick at most: the side is sure of its longer
// trump length less the opponents' trumps, whatever the ranks. Decides
// where that is what a side needs, naming no card.
bool mTrumpLengths(TSearchPosition& position, TStrain trump, const int (&need)[2])
{
    const int north = position.m_Lengths[NORTH][trump];
    const int east = position.m_Lengths[EAST][trump];
    const int south = position.m_Lengths[SOUTH][trump];
    const int west = position.m_Lengths[WEST][trump];
    const int sure[2] = {std::max(north, south) - east - west, std::max(east, west) - north - south};
    for (int side = 0; side < 2; ++side)
        if (sure[side] >= need[side] && sure[side] > 0) {
            position.m_Quick[side] = sure[side];
            return true;
        }
    return false;
}

} // namespace

namespace dd {

void mComputeQuickTricks(TSearchPosition& position, TPlayer leader, TStrain trump, int rootSide, int target,
                         int opponentsTarget)
{
    position.m_Quick[0] = position.m_Quick[1] = 0;
    for (auto& side : position.m_QuickMasks)
        for (int& mask : side)
            mask = 0;
    // Only whether a side takes the tricks it still needs matters: once one
    // side is sure to, the other cannot be.
    int need[2];
    need[rootSide] = target - position.m_Won[rootSide];
    need[1 - rootSide] = opponentsTarget - position.m_Won[1 - rootSide];
    if (trump != NOTRUMP && mTrumpLengths(position, trump, need))
        return;
    CQuickTrickEstimate estimate(position, leader, trump, need);
    estimate.mRun();
    if (position.m_Quick[0] >= need[0] || position.m_Quick[1] >= need[1])
        return;
    // Once the trumps are out the play is as at notrump.
    if (trump != NOTRUMP && (position.m_SideHolding[0][trump] | position.m_SideHolding[1][trump]) != 0)
        mTrumpTricks(position, estimate, leader, trump, need);
    else
        mEveryTrickLeft(position, need, leader & 1);
    const int side = leader & 1;
    if (need[side] == 13 - position.m_TricksPlayed && position.m_Quick[1 - side] == 0)
        mDeadPartner(position, leader, trump);
}

} // namespace dd
