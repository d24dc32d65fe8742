// The moves of a seat in the double-dummy search and the order in which they
// are tried: the order decides the speed of the search and, among several
// cards that reach the target, which one the solver returns.

#include "analysis/DoubleDummySearch.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

using dd::mHighBit;
using dd::mLowBit;
using dd::mSuitVector;
using dd::TSuitVector;

// The moves of the suit led, highest first as they are generated, with the
// moving operations of the rules. Every operation moves a card towards the
// front.
class CFollowList {
public:
    explicit CFollowList(TSearchPly& ply) : m_Ply(ply) {}

    int mCount() const { return m_Ply.m_NMoves; }
    int mRank(int position) const { return mMoveRank(m_Ply.m_Moves[position]); }

    // The move at `from` goes to position `to`, not after it; the ones
    // between shift back by one.
    void mMove(int from, int to)
    {
        const TMove move = m_Ply.m_Moves[from];
        for (int i = from; i > to; --i)
            m_Ply.m_Moves[i] = m_Ply.m_Moves[i - 1];
        m_Ply.m_Moves[to] = move;
    }
    void mToFront(int from) { mMove(from, 0); }
    // The lowest card, the last one as generated, to the front.
    void mLowestToFront() { mToFront(mCount() - 1); }

    // The position of the cheapest move above x: the first met walking from
    // the last position towards the front; -1 when there is none.
    int mCheapestAbove(int x) const
    {
        for (int i = mCount() - 1; i >= 0; --i)
            if (mRank(i) > x)
                return i;
        return -1;
    }

    // Lowest card to front, then the cheapest card above x to second.
    void mLowThenCheapestAbove(int x)
    {
        mLowestToFront();
        const int cheapest = mCheapestAbove(x);
        if (cheapest > 0)
            mMove(cheapest, 1);
    }
    // Cheapest card above x to front, then the lowest card to second when it
    // is another move; nothing when no card is above x.
    void mCheapestAboveThenLow(int x)
    {
        const int cheapest = mCheapestAbove(x);
        if (cheapest < 0)
            return;
        mToFront(cheapest);
        // The lowest card is still the last one, unless it went to the front.
        if (cheapest != mCount() - 1)
            mMove(mCount() - 1, 1);
    }
    // Cheapest card above x to front.
    void mCheapestAboveToFront(int x)
    {
        const int cheapest = mCheapestAbove(x);
        if (cheapest >= 0)
            mToFront(cheapest);
    }

private:
    TSearchPly& m_Ply;
};

// Lead to a new trick. Each suit is scored, the lowest first: the
// opponents' lengths (a void counts as long) and partner's (and, where the
// side is expected to succeed, twice the seat's own), less the tricks
// that the side's top winners give in it; less when partner ruffs it (void
// with trumps while both opponents follow) or when partner's winner sits
// over second hand's best card (a finesse); more when fourth hand's best
// card sits over partner's and second hand's (a lead into a tenace); less
// where the side's quick tricks rest on cards of the suit, more where the
// opponents' do.
// Within a suit the cards that beat every card the opponents hold come
// first, then the tops of sequences (two or more equivalent cards, which
// drive out the higher cards at no cost), then single cards; each from the
// lowest up (a small card keeps the honours that may yet win a trick). In a
// suit where partner's best card beats the opponents' the seat's own
// winners come last (they stay as entries), after the tops of sequences and
// the small cards to partner's winner. Where the side is expected to fail with
// every lead, each kind goes from the highest down instead: once a high card
// has failed without its rank mattering, the lower ones of its suit fail the
// same way and are not tried.
// Kept out of line: the more frequent follow does not pay for its registers.
[[gnu::noinline]] void mOrderLead(const TSearchPosition& pos, TSearchPly& ply, TStrain trump)
{
    const TPlayer f = ply.m_Seat;
    const TPlayer second = (f + 1) & 3;
    const TPlayer partner = (f + 2) & 3;
    const TPlayer fourth = (f + 3) & 3;
    const int side = f & 1;
    // By suit the score, at the place in the key where it decides first, and
    // the opponents' cards: the four suits side by side in one vector each
    // (the rows of the position are by suit), the tests as masks of all
    // bits.
    const TSuitVector hs = mSuitVector(pos.m_Holdings[second]);
    const TSuitVector hp = mSuitVector(pos.m_Holdings[partner]);
    const TSuitVector hf = mSuitVector(pos.m_Holdings[fourth]);
    const TSuitVector none = {0, 0, 0, 0};
    const TSuitVector opponents = hs | hf;
    const TSuitVector partnerTops = hp > opponents;
    // A void counts as long.
    const TSuitVector voidLength = none + (13 - pos.m_TricksPlayed);
    auto length = [&](TPlayer seat) {
        const TSuitVector l = mSuitVector(pos.m_Lengths[seat]);
        return l | ((l == none) & voidLength);
    };
    TSuitVector lengths =
        ((length(second) + length(fourth) - mSuitVector(pos.m_TopTricks[side])) << 4) + length(partner);
    // Where the side is expected to succeed, the seat's own shorter suits
    // come first among suits of about the same score.
    if (!ply.m_ExpectsFailure)
        lengths += 2 * mSuitVector(pos.m_Lengths[f]);
    // Partner ruffs: a side suit that he is void in while both opponents
    // follow, when he holds trumps.
    TSuitVector sideSuits = none;
    if (trump != NOTRUMP && pos.m_Holdings[partner][trump] != 0) {
        sideSuits = none - 1;
        sideSuits[trump] = 0;
    }
    const TSuitVector partnerRuffs = sideSuits & (hp == none) & (hs != none) & (hf != none);
    const TSuitVector finesse = ((mSuitVector(pos.m_TopWinners[side]) & hp) != none) & (hs > hf);
    const TSuitVector tenace = (hp != none) & (hf > (hp | hs));
    // The suits in which a side's sure tricks rest on named cards (where its
    // quick tricks counted any): the side on lead leads its own sooner, the
    // opponents' later.
    auto quickSuits = [&](int which) {
        return pos.m_Quick[which] > 0 ? mSuitVector(pos.m_QuickMasks[which]) != none : none;
    };
    const TSuitVector quick = (quickSuits(1 - side) & 12) - (quickSuits(side) & 12);
    const TSuitVector suitKeys =
        (lengths - (partnerRuffs & 32) - (finesse & 16) + (tenace & 16) + quick) * 32768;
    // An insertion by the suit's score, then the card's place in its suit.
    // The moves are taken from the last one back, so that the cards of a
    // suit come lowest first and mostly stay where they are put; among equal
    // keys the lower suit comes first, as in the list.
    // A card's place: the winners (last in a partner-tops suit), the tops of
    // sequences, the single cards; from the highest down where failure is
    // expected (8191 - rank, as the rank's bits turned round).
    TMove* moves = ply.m_Moves;
    const int count = ply.m_NMoves;
    const int(&mine)[4] = pos.m_Holdings[f];
    const TSuitVector winnersPlace = partnerTops & (3 * 8192);
    const int flip = ply.m_ExpectsFailure ? 8191 : 0;
    int keys[14];
    keys[count] = INT_MAX; // no move goes past the end
    for (int i = count - 1; i >= 0; --i) {
        const TMove move = moves[i];
        const TSuit s = mMoveSuit(move);
        const int rank = mMoveRank(move);
        const int held = mMoveGroup(move) & mine[s];
        const int place = rank > opponents[s] ? winnersPlace[s] : (held & (held - 1)) != 0 ? 8192 : 2 * 8192;
        const int moveKey = suitKeys[s] + place + (rank ^ flip);
        int j = i;
        for (; keys[j + 1] < moveKey; ++j) {
            moves[j] = moves[j + 1];
            keys[j] = keys[j + 1];
        }
        keys[j] = moveKey;
        moves[j] = move;
    }
}

// Following suit where the seat holds a card above the one winning the trick
// so far, w (hf its cards of the suit led): second hand low, third hand high,
// cover and finesse. Out of line: the more frequent seat that cannot beat
// the trick (mOrderMoves) does not pay for its registers.
[[gnu::noinline]] void mOrderFollowAbove(const TSearchPosition& pos, TSearchPly& ply, TStrain trump, int w, int hf)
{
    CFollowList list(ply);
    const TPlayer f = ply.m_Seat;
    const TPlayer n = (f + 1) & 3;
    const TPlayer p = (f + 2) & 3;
    const int k = ply.m_CardsInTrick;
    const TSuit led = pos.m_TrickSuit[0];
    const int lead = pos.m_TrickRank[0];
    const bool suitContract = trump != NOTRUMP;

    if (k == 3) {
        if (pos.m_TrickSuit[1] == led && pos.m_TrickRank[1] == w)
            list.mLowThenCheapestAbove(w);
        else
            list.mCheapestAboveThenLow(w);
        return;
    }
    const int hn = pos.m_Holdings[n][led];
    const int hp = pos.m_Holdings[p][led];
    const bool nRuffs = suitContract && hn == 0 && pos.m_Holdings[n][trump] != 0;
    if (k == 2) {
        if (w == lead) {
            if (nRuffs)
                list.mLowestToFront();
            else if (hn < w)
                list.mLowThenCheapestAbove(w);
            else if (hn < hf)
                list.mCheapestAboveToFront(mHighBit(hn));
            else
                list.mLowestToFront();
        } else {
            if (hn < w)
                list.mCheapestAboveThenLow(w);
            else if (hn < hf)
                list.mCheapestAboveThenLow(std::max(w, mHighBit(hn)));
            else if (hf < mLowBit(hn))
                list.mLowestToFront();
            else
                list.mCheapestAboveThenLow(w);
        }
        return;
    }
    // Second hand.
    // Low where partner's lowest card beats the lead and everything the next
    // hand holds, or where the next hand holds a card above all the seat's;
    // the seat's other cards follow from the highest down.
    const int x = mLowBit(hp);
    if ((w < x && hn < x) || hf < hn) {
        list.mLowestToFront();
    } else if (nRuffs) {
        const bool pNoTrumps = pos.m_Holdings[p][trump] == 0;
        if ((pNoTrumps || hp != 0) && hp < lead)
            list.mCheapestAboveThenLow(lead);
        else
            list.mLowestToFront();
    } else if (lead <= hp && hn <= hp) {
        // Partner has the highest card. A seat shorter than partner wins the
        // trick itself (partner's winners stay free of its own) with the
        // cheapest card that beats the lead and everything the next hand
        // holds, then plays low.
        if (pos.m_Lengths[f][led] < pos.m_Lengths[p][led])
            list.mCheapestAboveThenLow(std::max(lead, mHighBit(hn)));
        else
            list.mLowestToFront();
    } else if (list.mCheapestAbove(std::max(lead, mHighBit(hn))) >= 0) {
        // The seat can beat the lead and everything the next hand holds:
        // the cheapest such card takes the trick for its side, then low.
        list.mCheapestAboveThenLow(std::max(lead, mHighBit(hn)));
    } else {
        // No card of the seat beats the next hand's best: the cheapest card
        // above the lead first, the others from the highest down.
        list.mCheapestAboveToFront(lead);
    }
}

// Void in the suit led: safe discards first, ruff cheaply when partner is
// not winning, never over partner's winner. Out of line as the lead.
[[gnu::noinline]] void mOrderVoid(const TSearchPosition& pos, TSearchPly& ply, TStrain trump)
{
    const TPlayer f = ply.m_Seat;
    const TPlayer n = (f + 1) & 3;
    const TPlayer p = (f + 2) & 3;
    const int side = f & 1;
    const int other = 1 - side;
    const int k = ply.m_CardsInTrick;
    const TSuit led = pos.m_TrickSuit[0];
    const int lead = pos.m_TrickRank[0];
    const bool suitContract = trump != NOTRUMP;
    auto trumps = [&](TPlayer seat) { return suitContract ? pos.m_Holdings[seat][trump] : 0; };
    auto isTrump = [&](int j) { return suitContract && pos.m_TrickSuit[j] == trump; };

    // 1. Is partner winning the trick, what must a ruff beat (t), and the
    // highest trump already in the trick (h).
    bool winning = false;
    int t = 0;
    int h = 0;
    const int hn = pos.m_Holdings[n][led];
    const bool nVoid = hn == 0;
    // The next hand is void in the suit led: it wins by a ruff if it can.
    auto nextHandVoid = [&] {
        if (!suitContract || trumps(n) == 0) {
            winning = true;
        } else {
            winning = false;
            t = mHighBit(trumps(n));
        }
    };
    if (k == 1) {
        const int hp = pos.m_Holdings[p][led];
        if (hp == 0) {
            if (!suitContract) {
                winning = false;
            } else if (trumps(p) == 0) {
                winning = false;
                if (nVoid)
                    t = mHighBit(trumps(n));
            } else if (nVoid) {
                if (trumps(p) < trumps(n)) {
                    winning = false;
                    t = mHighBit(trumps(n));
                } else {
                    winning = true;
                }
            } else {
                winning = true;
            }
        } else if (hp < lead) {
            winning = false;
            if (nVoid && suitContract)
                t = mHighBit(trumps(n));
        } else if (hp < hn) {
            winning = false;
        } else if (nVoid) {
            nextHandVoid();
        } else {
            winning = true;
        }
    } else if (k == 2) {
        const int second = pos.m_TrickRank[1];
        auto fourthDecides = [&] {
            if (hn > lead)
                winning = false;
            else if (nVoid)
                nextHandVoid();
            else
                winning = true;
        };
        if (pos.m_TrickSuit[1] == led) {
            if (second > lead) {
                winning = false;
                if (nVoid)
                    t = mHighBit(trumps(n));
            } else {
                fourthDecides();
            }
        } else if (isTrump(1)) {
            winning = false;
            t = nVoid ? mHighBit(trumps(n)) : 0;
            if (second > t)
                t = second;
            h = second;
        } else {
            fourthDecides();
        }
    } else {
        const int partners = pos.m_TrickRank[1];
        const int third = pos.m_TrickRank[2];
        if (pos.m_TrickSuit[1] == led) {
            if (partners < lead) {
                winning = false;
                if (isTrump(2))
                    t = third;
            } else if (pos.m_TrickSuit[2] == led && third > partners) {
                winning = false;
            } else if (pos.m_TrickSuit[2] == led || !isTrump(2)) {
                winning = true;
            } else {
                winning = false;
                t = third;
            }
            if (isTrump(2))
                h = third;
        } else if (!suitContract) {
            winning = false;
        } else if (isTrump(1)) {
            h = partners;
            if (isTrump(2) && third > partners) {
                winning = false;
                t = third;
                h = third;
            } else {
                winning = true;
            }
        } else {
            // Partner discarded: the lead or a ruff by third hand wins, and
            // a ruff must beat that.
            winning = false;
            if (isTrump(2))
                t = h = third;
        }
    }

    // 2. The list: partner not winning, first the cheapest trump that
    // beats the trick (and the next hand's ruff), the move with the seat's
    // lowest trump above t; then the discards, the lowest card of each side
    // suit; then the other cards of the side suits in their order (high
    // cards first) and, beside a ruff, the other trumps but the lowest; then
    // the trumps, the lowest first; underruffs after everything.
    const int fTrumps = trumps(f);
    const int trumpsAbove = t == 0 ? fTrumps : fTrumps & ~(2 * t - 1);
    const int ruffCard = winning ? 0 : mLowBit(trumpsAbove);
    const int lowestTrump = mLowBit(fTrumps);
    const int firstDiscard = ruffCard ? 1 : 0;
    const int (&mine)[4] = pos.m_Holdings[f];
    // The discards' keys, the four suits side by side. First the safe
    // discards (the seat keeps a card below the side's top winners, or the
    // suit cannot give the opponents a trick by the discard); then, partner
    // not winning, the suits in which the seat holds only top winners, those
    // nobody else holds first; partner winning, the suits that give the side
    // no trick; then the others. Within a class first the suits in which the
    // seat is longest against partner (partner keeps those), among equals the
    // highest suit.
    const TSuitVector none = {0, 0, 0, 0};
    const TSuitVector held = mSuitVector(mine);
    const TSuitVector top = mSuitVector(pos.m_TopWinners[side]);
    const TSuitVector length = mSuitVector(pos.m_Lengths[f]);
    const TSuitVector hasTop = top != none;
    const TSuitVector safe = (hasTop & ((held & ~top) != none)) |
                             (~hasTop & (length != mSuitVector(pos.m_TopTricks[other]) + 1));
    TSuitVector unsafeKind;
    if (winning) {
        unsafeKind = 3 + ((mSuitVector(pos.m_TopTricks[side]) == none) & -2);
    } else {
        const TSuitVector onlyTops = (held & top) == none;
        const TSuitVector aloneInSuit =
            (mSuitVector(pos.m_Holdings[n]) == none) & (mSuitVector(pos.m_Holdings[(f + 3) & 3]) == none);
        unsafeKind = 2 + (onlyTops & 1) + (~onlyTops & aloneInSuit);
    }
    const TSuitVector suitOrder = {3, 2, 1, 0};
    const TSuitVector discardKeys =
        4 * ((~safe & unsafeKind) * 32 + mSuitVector(pos.m_Lengths[p]) - length) + suitOrder;
    // Each discard's place among the discards: the number of discards with a
    // lower key (the keys differ by suit), the suits without one above all.
    const TSuitVector suits = {CLUBS, DIAMONDS, HEARTS, SPADES};
    const TSuitVector discards = (held != none) & (suits != trump);
    const TSuitVector keys = (discardKeys & discards) | (~discards & INT_MAX);
    const TSuitVector discardPlace =
        firstDiscard - ((__builtin_shufflevector(keys, keys, 1, 2, 3, 0) < keys) +
                        (__builtin_shufflevector(keys, keys, 2, 3, 0, 1) < keys) +
                        (__builtin_shufflevector(keys, keys, 3, 0, 1, 2) < keys));
    const TSuitVector pairs = discards + __builtin_shufflevector(discards, discards, 2, 3, 0, 1);
    const int nDiscards = -(pairs + __builtin_shufflevector(pairs, pairs, 1, 0, 3, 2))[0];
    // Each discard suit's lowest card (none for the trumps): the move that
    // holds it is the suit's discard.
    const TSuitVector lowest = held & -held & discards;
    const int count = ply.m_NMoves;
    TMove ordered[13];
    int o = firstDiscard + nDiscards;
    TMove lowestTrumpMove = 0;
    // The trumps lie together as generated, the lowest last.
    int firstTrump = -1;
    for (int i = 0; i < count; ++i) {
        const TMove move = ply.m_Moves[i];
        const TSuit s = mMoveSuit(move);
        const int group = mMoveGroup(move);
        if (group & lowest[s]) {
            ordered[discardPlace[s]] = move;
        } else if (s != trump) {
            ordered[o++] = move;
        } else {
            if (firstTrump < 0)
                firstTrump = i;
            if (group & ruffCard)
                ordered[0] = move;
            else if (group & lowestTrump)
                lowestTrumpMove = move;
            else if (ruffCard)
                ordered[o++] = move;
        }
    }
    if (lowestTrumpMove) {
        ordered[o++] = lowestTrumpMove;
        // Without a ruff the other trumps follow the lowest, highest first.
        if (!ruffCard)
            for (int i = firstTrump; o < count; ++i)
                ordered[o++] = ply.m_Moves[i];
    }
    // 3. Partner not winning, a trump in the trick: underruffs last, in
    // their order.
    if (!winning && h != 0) {
        auto underruff = [&](TMove move) { return mMoveSuit(move) == trump && mMoveRank(move) < h; };
        int at = 0;
        for (int i = 0; i < count; ++i)
            if (!underruff(ordered[i]))
                ply.m_Moves[at++] = ordered[i];
        for (int i = 0; i < count; ++i)
            if (underruff(ordered[i]))
                ply.m_Moves[at++] = ordered[i];
    } else {
        // The whole list at once: a copy of fixed size costs less than one
        // of count moves; the places past count are never read.
        std::memcpy(ply.m_Moves, ordered, sizeof ordered);
    }
}

} // namespace

namespace dd {

void mOrderMoves(const TSearchPosition& pos, TSearchPly& ply, TStrain trump, bool follows)
{
    if (ply.m_CardsInTrick == 0) {
        mOrderLead(pos, ply, trump);
    } else if (follows) {
        // The card winning so far: of the suit led, or a ruff, which
        // nothing of the suit led can beat. A seat that cannot beat it plays
        // low.
        const TSuit led = pos.m_TrickSuit[0];
        int w = pos.m_TrickRank[0];
        for (int j = 1; j < ply.m_CardsInTrick; ++j) {
            if (pos.m_TrickSuit[j] == led) {
                if (pos.m_TrickRank[j] > w)
                    w = pos.m_TrickRank[j];
            } else if (trump != NOTRUMP && pos.m_TrickSuit[j] == trump) {
                w = 8192;
            }
        }
        const int hf = pos.m_Holdings[ply.m_Seat][led];
        if (hf < w)
            CFollowList(ply).mLowestToFront();
        else
            mOrderFollowAbove(pos, ply, trump, w, hf);
    } else {
        mOrderVoid(pos, ply, trump);
    }
}

} // namespace dd
