#pragma once

// The records of one double-dummy search and the helpers that work on them:
// the move list of a seat (generation and ordering), the per-suit data with
// the quick-trick estimate of a position, and the table's view of a
// position. Internal to the solver.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummyTable.h"
#include "model/Types.h"

#include <algorithm>
#include <cstring>

// One trick level of the search path: the position at the start of a trick.
struct TSearchPosition {
    // By seat and suit, with the cards of this trick still in the hands.
    int m_Holdings[4][4];
    int m_Lengths[4][4];
    // By suit, every card of the completed tricks.
    int m_Played[4];
    int m_TricksPlayed;
    // The cards played to this trick so far, in playing order.
    int m_TrickSuit[4];
    int m_TrickRank[4];
    // Tricks won by each side since the root.
    int m_Won[2];
    // Tricks each side is sure to take from here, and the cards they rest on.
    int m_Quick[2];
    int m_QuickMasks[2][4];
    // Per side and suit: the side's cards, its top winners (cards no
    // opponent can beat), how many, and how many tricks the suit gives it.
    int m_SideHolding[2][4];
    int m_TopWinners[2][4];
    int m_TopCount[2][4];
    int m_TopTricks[2][4];
    // The table's key and layout of the position.
    TTablePosition m_TablePosition;
};

// Four suit masks in one number, suit s at bits 16s..16s+12.
using TSuitMasks = std::uint64_t;

inline int mSuitMask(TSuitMasks masks, TSuit s) { return static_cast<int>(masks >> (16 * s)) & 0x1fff; }
inline TSuitMasks mSuitMasks(TSuit s, int mask) { return static_cast<TSuitMasks>(mask) << (16 * s); }
inline TSuitMasks mSuitMasks(const int (&masks)[4])
{
    return mSuitMasks(CLUBS, masks[CLUBS]) | mSuitMasks(DIAMONDS, masks[DIAMONDS]) |
           mSuitMasks(HEARTS, masks[HEARTS]) | mSuitMasks(SPADES, masks[SPADES]);
}

// A move: the highest card of a group of equivalent cards, packed as its
// rank bit (bits 0-12), its suit (bits 13-14) and the rank bits of the whole
// group (bits 16-28), so that moves are plain numbers to shift about.
using TMove = std::uint32_t;

inline int mMoveRank(TMove move) { return static_cast<int>(move & 0x1fff); }
inline TSuit mMoveSuit(TMove move) { return static_cast<TSuit>((move >> 13) & 3); }
inline int mMoveGroup(TMove move) { return static_cast<int>(move >> 16); }
inline TMove mMakeMove(TSuit suit, int rank, int group)
{
    return static_cast<TMove>(rank) | static_cast<TMove>(suit) << 13 | static_cast<TMove>(group) << 16;
}

// One card of the search path.
struct TSearchPly {
    int m_Seat;
    // Cards already on the table in the current trick; a ply with 0 opens a
    // trick (the trick before it is complete) and then leads to it.
    int m_CardsInTrick;
    // The moves in trying order.
    TMove m_Moves[13];
    int m_Cur;
    int m_NMoves;
    // While the moves are still in the order generated, with the
    // refutation's card taken to the front to be tried first: 1 + the
    // place that card came from; 0 once they are in trying order.
    int m_Unordered;
    // 1 when the ply's side is expected to fail with every card, so that
    // each is tried (see mChildExpectsFailure). Set where the ply leads to
    // a trick, and at the root; the plies that follow to a trick leave it.
    int m_ExpectsFailure;
    // 1 when the root side reaches its target from here.
    int m_Result;
    // The card that reached the ply's result, where one did; only the
    // root's is read (the card the search returns), and a root whose cards
    // all fail leaves the root side short, which returns no card.
    TMove m_Best;
    // The cards the result rests on, and the union of those of failed moves,
    // as suit masks (see TSuitMasks).
    TSuitMasks m_Masks;
    TSuitMasks m_FailMasks;
    // A hash of the ply's place: the table's key of the position at the
    // start of the trick, the tricks the side on lead needs then, and the
    // cards already in the trick.
    std::uint64_t m_PlaceKey;
};

// The context's refutations (CDoubleDummyContext::m_Refutations): 2^14
// entries, each 16 bits of a place key and a card (a move's low 15 bits).
inline constexpr int kRefutationBits = 14;
inline std::size_t mRefutationIndex(std::uint64_t placeKey)
{
    return static_cast<std::size_t>(placeKey >> (64 - kRefutationBits));
}
inline std::uint32_t mRefutationCheck(std::uint64_t placeKey) { return static_cast<std::uint32_t>(placeKey) & 0xffff; }

inline constexpr int kMaxTrickLevels = 14;
inline constexpr int kMaxPlies = 53;

// The search is compiled twice: for the x86-64 processors of the last ten
// years (bit instructions such as "lowest set bit" in one step, three-operand
// vector code) and for every x86-64; the program takes the first where the
// processor has it, once, when it loads. The same code, the same answers.
// Builds with clang (the fuzz targets) and with the sanitizers keep one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define DD_HOT [[gnu::target_clones("arch=x86-64-v3", "default")]]
#else
#define DD_HOT
#endif

namespace dd {

// Four ints side by side, mostly a row of a position by suit (a vector of
// the compiler: the operators work lane by lane, and a comparison gives all
// bits or none).
using TSuitVector = int __attribute__((vector_size(16)));

inline TSuitVector mSuitVector(const int (&four)[4])
{
    TSuitVector v;
    std::memcpy(&v, four, sizeof v);
    return v;
}

// The lowest and highest card of a holding as a mask (0 for a void), and
// its number of cards.
inline int mLowBit(int x) { return x & -x; }
inline int mHighBit(int holding) { return holding ? 1 << (31 - __builtin_clz(static_cast<unsigned>(holding))) : 0; }
inline int mBitCount(int holding) { return kBitTables.m_BitCount[holding]; }

// The card that wins the trick: the highest of the numbers made of each
// card's rank (bits 2-14; a card of the suit led has bit 15, a trump bit 16)
// and its place in the trick (bits 0-1).
inline int mTrickWinner(const TSearchPosition& pos, TStrain trump)
{
    const TSuitVector places = {0, 1, 2, 3};
    const TSuitVector suitLedBit = {1 << 15, 1 << 15, 1 << 15, 1 << 15};
    const TSuitVector trumpBit = {1 << 16, 1 << 16, 1 << 16, 1 << 16};
    const TSuitVector suits = mSuitVector(pos.m_TrickSuit);
    TSuitVector values = mSuitVector(pos.m_TrickRank) << 2 | places | ((suits == pos.m_TrickSuit[0]) & suitLedBit) |
                         ((suits == trump) & trumpBit);
    const TSuitVector halves = __builtin_shufflevector(values, values, 2, 3, 0, 1);
    values = values > halves ? values : halves;
    const TSuitVector pairs = __builtin_shufflevector(values, values, 1, 0, 3, 2);
    values = values > pairs ? values : pairs;
    return values[0];
}

// Whether the side of a ply's next card is expected to fail with every
// card, from the ply before it on the path: a side expected to succeed finds
// its card mostly at the first try, against which the other side fails with
// every card; a side expected to fail, or whose first card has failed, leaves
// the other side to find one card that does it. Taken for the other side;
// when the same side plays on (it won the trick and leads to the next), the
// answer turns round (mSameSide). Only the lead reads it, so it is worked out
// when a trick is complete, ply by ply from the first of the trick (its own
// is known) to the last (mTrickExpectsFailure).
inline int mChildExpectsFailure(const TSearchPly& parent, int parentExpects)
{
    return parent.m_Cur > 0 || parentExpects ? 0 : 1;
}
inline int mTrickExpectsFailure(const TSearchPly* first, const TSearchPly* end)
{
    int expects = first->m_ExpectsFailure;
    for (const TSearchPly* p = first; p != end; ++p)
        expects = mChildExpectsFailure(*p, expects);
    return expects;
}
inline int mSameSide(TPlayer a, TPlayer b) { return ((a ^ b) & 1) ^ 1; }

// Puts a move list of at least two moves in trying order; follows tells
// whether the seat holds the suit led.
void mOrderMoves(const TSearchPosition& position, TSearchPly& ply, TStrain trump, bool follows);

// The moves of a seat's cards of one suit, highest first, written from
// moves[n] on; returns the new number of moves. list is the seat's cards of
// the suit at the start of the solve.
//
// The seat's cards still in hand are its holdings at the start of the trick.
// Cards that only its own cards or played cards separate are one move, tried
// with its highest card; the move stands for every card the seat held at the
// start of the solve in that run, those already played included.
inline int mSuitMoves(const TSearchPosition& pos, TPlayer f, TSuit s, int list, TMove* moves, int n)
{
    int present = pos.m_Holdings[f][s];
    // The cards that end a run: the other hands' and those of this trick.
    const int gaps = ~(pos.m_Played[s] | present);
    const TMove suit = mMakeMove(s, 0, 0);
    while (present) {
        const int top = 1 << (31 - __builtin_clz(static_cast<unsigned>(present)));
        // The run reaches down to the card above the highest gap below the
        // top card: "end" is that card (1 when there is no gap).
        const int end = 1 << (31 - __builtin_clz(static_cast<unsigned>((gaps & (top - 1)) << 1 | 1)));
        const int run = 2 * top - end;
        moves[n++] = suit | static_cast<TMove>(top) | static_cast<TMove>(list & run) << 16;
        present &= ~run;
    }
    return n;
}

// Whether the ply's seat follows suit: it holds the suit led.
inline bool mFollows(const TSearchPosition& pos, const TSearchPly& ply)
{
    return ply.m_CardsInTrick != 0 && pos.m_Holdings[ply.m_Seat][pos.m_TrickSuit[0]] != 0;
}

// The move list of the ply's seat, equivalent cards merged, each suit's
// highest first (mOrderMoves puts it in trying order); listHoldings are the
// seat's cards at the start of the solve. Returns mFollows.
inline bool mGenerateMoves(const TSearchPosition& pos, TSearchPly& ply, const int (&listHoldings)[4])
{
    const TPlayer f = ply.m_Seat;
    const TSuit led = pos.m_TrickSuit[0];
    const bool follows = mFollows(pos, ply);
    int n;
    if (follows) {
        n = mSuitMoves(pos, f, led, listHoldings[led], ply.m_Moves, 0);
    } else {
        n = mSuitMoves(pos, f, CLUBS, listHoldings[CLUBS], ply.m_Moves, 0);
        n = mSuitMoves(pos, f, DIAMONDS, listHoldings[DIAMONDS], ply.m_Moves, n);
        n = mSuitMoves(pos, f, HEARTS, listHoldings[HEARTS], ply.m_Moves, n);
        n = mSuitMoves(pos, f, SPADES, listHoldings[SPADES], ply.m_Moves, n);
    }
    ply.m_NMoves = n;
    return follows;
}

// The per-suit data of a position, of one suit or of all.
inline void mComputeSuitData(TSearchPosition& pos, TSuit s)
{
    const int ns = pos.m_Holdings[NORTH][s] | pos.m_Holdings[SOUTH][s];
    const int ew = pos.m_Holdings[EAST][s] | pos.m_Holdings[WEST][s];
    pos.m_SideHolding[NORTH_SOUTH][s] = ns;
    pos.m_SideHolding[EAST_WEST][s] = ew;
    // Only the side that holds the suit's highest card has top winners: its
    // cards above the other side's highest card (all of them when the other
    // side has none).
    const int side = ew > ns ? EAST_WEST : NORTH_SOUTH;
    const int mine = std::max(ns, ew);
    const int theirs = std::min(ns, ew);
    const int highest = kBitTables.m_HighestBit[theirs];
    const int winners = mine & ~(2 * highest - (highest != 0));
    const int count = mBitCount(winners);
    // The suit gives the top count, no more than the longer hand of the
    // side holds; or that longer hand's length when it runs (both
    // opponents shorter than those tricks).
    const int longer = std::max(pos.m_Lengths[side][s], pos.m_Lengths[side + 2][s]);
    const int theirLonger = std::max(pos.m_Lengths[1 - side][s], pos.m_Lengths[3 - side][s]);
    const int tricks = std::min(count, longer);
    pos.m_TopWinners[side][s] = winners;
    pos.m_TopCount[side][s] = count;
    pos.m_TopTricks[side][s] = theirLonger < tricks ? longer : tricks;
    pos.m_TopWinners[1 - side][s] = 0;
    pos.m_TopCount[1 - side][s] = 0;
    pos.m_TopTricks[1 - side][s] = 0;
}
inline void mComputeSuitData(TSearchPosition& pos)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        mComputeSuitData(pos, s);
}

// The quick tricks of both sides with leader on lead, given the targets of
// the root side and of the other side; the count stops once a side is sure
// of the tricks it still needs.
void mComputeQuickTricks(TSearchPosition& position, TPlayer leader, TStrain trump, int rootSide, int target,
                         int opponentsTarget);

// The table's key of a position at the start of a trick.
TPositionKey mMakeKey(const int (&lengths)[4][4], TPlayer seatOnLead);
std::uint64_t mPackKey(const TPositionKey& key);
// Takes a card of suit s out of the layout, played being the cards of the
// suit gone before it: the cards below it move up a rank.
struct TLayoutRemoval {
    // By the number of cards still out at or above the card (its relative
    // rank is 14 less that): the layout bits below it and above it.
    std::uint32_t m_Below[14];
    std::uint32_t m_Above[14];

    static constexpr TLayoutRemoval mMake()
    {
        TLayoutRemoval t{};
        for (int n = 1; n < 14; ++n) {
            t.m_Below[n] = (1u << 2 * (14 - n)) - 1;
            t.m_Above[n] = ~(t.m_Below[n] << 2 | 3);
        }
        return t;
    }
};
inline constexpr TLayoutRemoval kLayoutRemoval = TLayoutRemoval::mMake();

inline void mRemoveFromLayout(TTablePosition& position, TSuit s, int rank, int played)
{
    const int n = mBitCount(~played & WHOLE_SUIT & -rank);
    std::uint32_t& code = position.m_Layout[s];
    code = (code & kLayoutRemoval.m_Above[n]) | (code & kLayoutRemoval.m_Below[n]) << 2;
}
// The key and layout of a position at the start of a trick.
TTablePosition mTablePosition(const int (&holdings)[4][4], const int (&lengths)[4][4], const int (&played)[4],
                              TPlayer seatOnLead);
// Per suit the relative rank of the lowest relevant card still out (4 bits
// a suit), from the relevant cards, and back.
int mRelevantRanks(TSuitMasks relevant, const int (&played)[4]);
// The k-th lowest card (k from 0) of a holding, read from two tables: one
// over the seven lowest ranks, one over the six highest, each giving the
// k-th lowest of its cards (0 when there are not so many).
struct TNthCardTables {
    std::uint8_t m_Low[128][8];
    std::uint8_t m_High[64][8];

    static constexpr TNthCardTables mMake()
    {
        TNthCardTables t{};
        for (int v = 0; v < 128; ++v) {
            int k = 0;
            for (int bit = 1; bit < 128; bit <<= 1)
                if (v & bit) {
                    t.m_Low[v][k] = static_cast<std::uint8_t>(bit);
                    if (v < 64)
                        t.m_High[v][k] = static_cast<std::uint8_t>(bit);
                    ++k;
                }
        }
        return t;
    }
};
inline constexpr TNthCardTables kNthCard = TNthCardTables::mMake();
inline int mNthLowest(int holding, int k)
{
    const int low = holding & 127;
    const int inLow = mBitCount(low);
    const int fromLow = kNthCard.m_Low[low][k & 7];
    const int fromHigh = kNthCard.m_High[holding >> 7][(k - inLow) & 7] << 7;
    return k < inLow ? fromLow : fromHigh;
}
inline TSuitMasks mRelevantCards(int relevantRanks, const int (&played)[4])
{
    TSuitMasks cards = 0;
    for (int rest = relevantRanks; rest;) {
        const TSuit s = __builtin_ctz(static_cast<unsigned>(rest)) >> 2;
        const int r = (rest >> (4 * s)) & 15;
        rest &= ~(15 << (4 * s));
        // The card of relative rank r: the highest card still out is 13,
        // so r - 14 + (cards out) cards lie below it.
        const int out = ~played[s] & WHOLE_SUIT;
        cards |= mSuitMasks(s, mNthLowest(out, r - 14 + mBitCount(out)));
    }
    return cards;
}
// The result that rootSide did (reached) or did not take `target` of the
// `remaining` tricks, from the side on lead's view, under the conditions of
// the relevant ranks in this layout.
TStoredResult mMakeResult(TPlayer seatOnLead, int relevantRanks, const std::uint32_t (&layout)[4], int remaining,
                          int target, bool reached, int rootSide);

} // namespace dd

// The table's look-up steps that the search takes at every new trick, kept
// here so that they are compiled into the search loop.
inline TTableGroup& CDoubleDummyContext::mGroupOf(std::uint64_t key) const
{
    const auto index = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 51) & (kTableGroups - 1);
    return m_Groups[index];
}

inline void CDoubleDummyContext::mPrefetch(std::uint64_t key) const
{
    const TTableGroup& group = mGroupOf(key);
    __builtin_prefetch(&group.m_Keys);
    __builtin_prefetch(&group.m_Block);
}

inline int CDoubleDummyContext::mLocate(std::uint64_t key) const
{
    const TTableGroup& group = mGroupOf(key);
    for (int way = 0; way < kSlotsPerGroup; ++way)
        if (group.m_Keys[way] == key) {
            const std::uint32_t count = group.m_Count[way];
            if (count > 0) {
                const char* newest = reinterpret_cast<const char*>(mResultsOf(group, way) + count) - 1;
                __builtin_prefetch(newest);
                __builtin_prefetch(newest - 64);
            }
            return way;
        }
    return -1;
}

inline const TStoredResult* CDoubleDummyContext::mFind(TTablePosition& position, int leaderTarget,
                                                       TTableGroup& group, int way)
{
    const std::uint32_t block = group.m_Block[way];
    TStoredResult* const results = &m_Store[block];
    std::uint32_t* const stamps = &m_Stamps[block];
    const std::uint32_t count = group.m_Count[way];
    const TPackedLayout layout = mPackLayout(position.m_Layout);
    // Only a result that decides this question counts.
    const TStoredResult* r = results + count;
    const auto now = static_cast<std::uint32_t>(m_OperationCount);
    bool applies = false;
    for (;;) {
        if (r == results) {
            position.m_NoneApplies = !applies;
            // Nothing found: the results that have aged away go, so that
            // later look-ups do not read them.
            if (count > 0 && now - stamps[0] > static_cast<std::uint32_t>(kRetention))
                mDropAged(group, way, kRetention);
            return nullptr;
        }
        --r;
        if (r->mApplies(layout)) {
            if (r->mDecides(leaderTarget))
                break;
            applies = true;
        }
    }
    position.m_NoneApplies = false;
    auto i = static_cast<std::uint32_t>(r - results);
    // The results lie in the order of their last use, so when the one found
    // has aged away, so has every older one.
    if (now - stamps[i] > static_cast<std::uint32_t>(kRetention)) {
        mDropAged(group, way, kRetention);
        return nullptr;
    }
    // The hit becomes the most recently used: the newer ones move down by one.
    const TStoredResult hit = results[i];
    TStoredResult* const last = results + count - 1;
    std::uint32_t* stamp = stamps + i;
    for (TStoredResult* p = results + i; p != last; ++p, ++stamp) {
        p[0] = p[1];
        stamp[0] = stamp[1];
    }
    *last = hit;
    *stamp = now;
    mTouchSlot(group, way);
    return last;
}
