// The solve (bisection of a window of trick counts) and its probe, the
// boolean search: a depth-first search over single cards that keeps its
// path in two explicit stacks, closes subtrees by quick tricks and stored
// results, and drops or postpones cards after a refutation.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummySearch.h"
#include "model/Ut.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using dd::mLowBit;

constexpr int kStepsPerClockTest = 10000;

// The first card of a hand: the highest card of its lowest suit.
void mFirstCard(const int (&holdings)[4], TDoubleDummyResult& result)
{
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        if (holdings[s]) {
            result.m_Suit = s;
            result.m_Rank = dd::mHighBit(holdings[s]);
            return;
        }
}

// A first guess at the tricks of the side on lead, from the cards alone:
// its share of the high-card points still out, stretched by a fifth about
// the even share, and half a trick for each trump the side holds over the
// other side. On the published deals it is right about one time in three
// and one trick out about one time in two, which is all the probe walk
// needs.
int mEstimateTricks(const int (&holdings)[4][4], TPlayer seatToPlay, TStrain trump, int inHand)
{
    int points[2] = {};
    int trumps[2] = {};
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const int side = (seat & 1) == (seatToPlay & 1) ? 0 : 1;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int h = holdings[seat][s];
            points[side] += 4 * ((h & ACE) != 0) + 3 * ((h & KING) != 0) + 2 * ((h & QUEEN) != 0) + ((h & JACK) != 0);
            if (s == trump)
                trumps[side] += dd::mBitCount(h);
        }
    }
    int total = points[0] + points[1];
    if (total == 0) {
        points[0] = 1;
        total = 2;
    }
    // inHand * (0.5 + 1.2 * (share - 0.5)) + (trumps over) / 2, rounded,
    // in twentieths of the total points.
    const int twentieths =
        inHand * (24 * points[0] - 2 * total) + 10 * (trumps[0] - trumps[1]) * total + 15 * total;
    return std::clamp(twentieths < 0 ? 0 : twentieths / (20 * total), 0, inHand);
}

// What a failed card says about the other cards of its suit, with s its
// suit, r its rank and m the refutation's relevant cards of s: the lower
// cards of s that are bound to fail the same way are removed. Forced into
// the search (as mPostpone), whose processor-specific version would
// otherwise call the plain one.
[[gnu::always_inline]] inline void mPrune(const TSearchPosition& pos, TSearchPly& ply, TStrain trump, TSuit s, int r,
                                          int m)
{
    const int lowestRelevant = mLowBit(m);
    if (m && r >= lowestRelevant)
        return; // the failed card mattered: the lower ones may do better
    const int k = ply.m_CardsInTrick;
    const TSuit led = k == 0 ? s : pos.m_TrickSuit[0];
    const bool isTrump = trump != NOTRUMP && s == trump;
    int t = 0;
    if (isTrump || s == led) {
        for (int j = 0; j < k; ++j)
            if (pos.m_TrickSuit[j] == s && pos.m_TrickRank[j] > t)
                t = pos.m_TrickRank[j];
        for (int j = 1; j <= 3 - k; ++j) {
            const TPlayer later = (ply.m_Seat + j) & 3;
            if (isTrump && led != trump && pos.m_Holdings[later][led] != 0)
                continue; // follows suit: cannot ruff
            const int lowest = mLowBit(pos.m_Holdings[later][s]);
            if (lowest > t)
                t = lowest;
        }
        t *= 2;
    }
    if (t == 0)
        t = 8192;
    if (t < r)
        t = m ? lowestRelevant : 8192;
    else if (m && lowestRelevant < t)
        t = lowestRelevant;
    int kept = ply.m_Cur;
    for (int i = ply.m_Cur; i < ply.m_NMoves; ++i) {
        const TMove move = ply.m_Moves[i];
        if (mMoveSuit(move) == s && mMoveRank(move) < t)
            continue;
        ply.m_Moves[kept++] = move;
    }
    ply.m_NMoves = kept;
}

// Cards that the refutation shows to be beaten (a higher card of their suit
// mattered) wait behind the first beaten card of their suit; for the cards
// that follow to a trick.
[[gnu::always_inline]] inline void mPostpone(TSearchPly& ply, TSuitMasks m)
{
    auto beaten = [&](TMove move) { return mMoveRank(move) < mSuitMask(m, mMoveSuit(move)); };
    int limit = ply.m_NMoves - 1; // the last move is never touched
    int i = ply.m_Cur;
    while (i < limit && !beaten(ply.m_Moves[i]))
        ++i;
    if (i >= limit)
        return;
    bool marked[4] = {};
    for (int j = 0; j < ply.m_Cur; ++j)
        if (beaten(ply.m_Moves[j]))
            marked[mMoveSuit(ply.m_Moves[j])] = true;
    while (i < limit) {
        const TMove move = ply.m_Moves[i];
        if (!beaten(move)) {
            ++i;
            continue;
        }
        const TSuit s = mMoveSuit(move);
        if (!marked[s]) {
            marked[s] = true;
            ++i;
            continue;
        }
        for (int j = i; j < ply.m_NMoves - 1; ++j)
            ply.m_Moves[j] = ply.m_Moves[j + 1];
        ply.m_Moves[ply.m_NMoves - 1] = move;
        --limit;
    }
}

// The move at `from` to the front; the ones before it shift back by one.
[[gnu::always_inline]] inline void mToFront(TSearchPly& ply, int from)
{
    const TMove move = ply.m_Moves[from];
    for (int j = from; j > 0; --j)
        ply.m_Moves[j] = ply.m_Moves[j - 1];
    ply.m_Moves[0] = move;
}

// The refutation's card, tried first before the others were put in order,
// has failed: the list goes back to the order generated, is put in trying
// order, and the failed card goes to the front again, so that the rest is
// tried as if the whole list had been ordered at once.
[[gnu::always_inline]] inline void mOrderAfterRefutation(const TSearchPosition& pos, TSearchPly& ply, TStrain trump)
{
    const TMove tried = ply.m_Moves[0];
    const int from = ply.m_Unordered - 1;
    for (int j = 0; j < from; ++j)
        ply.m_Moves[j] = ply.m_Moves[j + 1];
    ply.m_Moves[from] = tried;
    ply.m_Unordered = 0;
    dd::mOrderMoves(pos, ply, trump, dd::mFollows(pos, ply));
    int at = 0;
    while (ply.m_Moves[at] != tried)
        ++at;
    mToFront(ply, at);
}

// The part of the table's key that one card of a seat and suit counts
// (the club lengths of East, South and West are not in the key).
constexpr std::uint64_t mKeyUnit(TPlayer seat, TSuit s)
{
    constexpr int kNorthShift[4] = {24, 20, 16, 12};
    constexpr int kOtherShift[4] = {-1, 8, 4, 0};
    if (seat == NORTH)
        return std::uint64_t{1} << kNorthShift[s];
    if (kOtherShift[s] < 0)
        return 0;
    return std::uint64_t{1} << (kOtherShift[s] + (seat == EAST ? 0 : seat == SOUTH ? 44 : 32));
}

// By seat on lead, place in the trick and suit: the part of the table's
// key that the trick's card counts.
struct TTrickKeyUnits {
    std::uint64_t m_Unit[4][4][4];
};

constexpr TTrickKeyUnits mMakeTrickKeyUnits()
{
    TTrickKeyUnits t{};
    for (TPlayer leader = NORTH; leader <= WEST; ++leader)
        for (int j = 0; j < 4; ++j)
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                t.m_Unit[leader][j][s] = mKeyUnit((leader + j) & 3, s);
    return t;
}

constexpr TTrickKeyUnits kTrickKeyUnits = mMakeTrickKeyUnits();

constexpr int kLeaderShift = 56;

// The place key of a ply: a mix of the table's key at the start of the
// trick and the tricks the side on lead needs (at bits 58-61, which the key
// leaves free), changed by one number for each card in the trick (by its
// place in the trick, suit and rank).
constexpr int kNeedShift = 58;
constexpr std::uint64_t mMix(std::uint64_t x)
{
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ull;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dull;
    x ^= x >> 33;
    return x;
}

// A suit's row has room for 16 ranks, so that a card's entry is found by
// shifts alone.
struct TCardKeys {
    std::uint64_t m_Key[4][4][16];

    static constexpr TCardKeys mMake()
    {
        TCardKeys t{};
        for (int k = 0; k < 4; ++k)
            for (int s = 0; s < 4; ++s)
                for (int r = 0; r < 13; ++r)
                    t.m_Key[k][s][r] =
                        mMix(static_cast<std::uint64_t>((k * 4 + s) * 13 + r + 1) * 0x9E3779B97F4A7C15ull);
        return t;
    }
};

constexpr TCardKeys kCardKeys = TCardKeys::mMake();

inline std::uint64_t mCardKey(int cardsInTrick, TSuit s, int rank)
{
    return kCardKeys.m_Key[cardsInTrick][s][__builtin_ctz(static_cast<unsigned>(rank))];
}

// The place of a lead or of second hand as far as its side's cards go: the
// cards of the side to play (its two hands together), the seat, the tricks
// the side still needs (sideTargets by side, as in the search) and the card
// led. Its refutation is tried first where the place itself has none: the
// card that did it against the ordering most often does it again where only
// the opponents' cards lie otherwise (after another trick of theirs, in a
// sibling line).
inline std::uint64_t mSidePlaceKey(const TSearchPosition& pos, const TSearchPly& ply, const int (&sideTargets)[2])
{
    const TPlayer seat = ply.m_Seat;
    const int need = sideTargets[seat & 1] - pos.m_Won[seat & 1];
    const int(&side)[4] = pos.m_SideHolding[seat & 1];
    const std::uint64_t cards = static_cast<std::uint64_t>(side[CLUBS]) |
                                static_cast<std::uint64_t>(side[DIAMONDS]) << 13 |
                                static_cast<std::uint64_t>(side[HEARTS]) << 26 |
                                static_cast<std::uint64_t>(side[SPADES]) << 39;
    const std::uint64_t key = mMix(cards ^ static_cast<std::uint64_t>(seat) << 52 ^
                                   static_cast<std::uint64_t>(need) << 56 ^ 0x5bd1e9955bd1e995ull);
    return ply.m_CardsInTrick == 0 ? key : key ^ mCardKey(0, pos.m_TrickSuit[0], pos.m_TrickRank[0]);
}

} // namespace

DD_HOT TDoubleDummyResult CDoubleDummyContext::mSearch(const int (&holdings)[4][4], const int (&played)[4],
                                                       TPlayer seatToPlay, TStrain trump, int tricksPlayed,
                                                       int cardsInTrick, const TTrickCards& trickCards, int target)
{
    TSearchPosition positions[kMaxTrickLevels];
    TSearchPly plies[kMaxPlies];
    const int opponentsTarget = 14 - target - tricksPlayed;
    const int rootSide = seatToPlay & 1;
    const int other = 1 - rootSide;
    // By side, the tricks it needs to decide the search.
    int sideTargets[2];
    sideTargets[rootSide] = target;
    sideTargets[other] = opponentsTarget;

    TSearchPosition& root = positions[0];
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            root.m_Holdings[seat][s] = holdings[seat][s];
    for (int i = 0; i < cardsInTrick; ++i) {
        const TPlayer seat = (seatToPlay - (cardsInTrick - i) + 8) & 3;
        root.m_Holdings[seat][trickCards[i].suit] |= trickCards[i].rank;
        root.m_TrickSuit[i] = trickCards[i].suit;
        root.m_TrickRank[i] = trickCards[i].rank;
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            root.m_Lengths[seat][s] = kBitTables.m_BitCount[root.m_Holdings[seat][s]];
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        root.m_Played[s] = played[s];
    root.m_TricksPlayed = tricksPlayed;
    root.m_Won[0] = root.m_Won[1] = 0;
    root.m_Quick[0] = root.m_Quick[1] = 0;
    dd::mComputeSuitData(root);
    root.m_TablePosition = dd::mTablePosition(root.m_Holdings, root.m_Lengths, root.m_Played, seatToPlay);

    // One step of the search: every move tried and every ply concluded
    // counts one, and every kStepsPerClockTest steps the clock is read.
    int untilClockTest = kStepsPerClockTest;
    std::int64_t clockTests = 0;
    auto timedOut = [&] {
        if (--untilClockTest != 0)
            return false;
        untilClockTest = kStepsPerClockTest;
        ++clockTests;
        return m_Clock->mNowMs() - m_StartClock > m_TimeLimitMs;
    };
    auto steps = [&] { return clockTests * kStepsPerClockTest + kStepsPerClockTest - untilClockTest; };

    TSearchPly* ply = plies;
    TSearchPosition* pos = positions;

    ply->m_Seat = seatToPlay;
    ply->m_CardsInTrick = cardsInTrick;
    ply->m_Masks = ply->m_FailMasks = 0;
    ply->m_ExpectsFailure = 0;
    ply->m_Best = 0;
    ply->m_PlaceKey = mMix(root.m_TablePosition.m_Key);
    for (int i = 0; i < cardsInTrick; ++i)
        ply->m_PlaceKey ^= mCardKey(i, root.m_TrickSuit[i], root.m_TrickRank[i]);
    goto generate;

trickEnd:
    // The trick is complete.
    {
        TSearchPosition& next = pos[1];
        const TPlayer leader = ply->m_Seat;
        // First the winner and the key of the next position, so that the
        // memory fetches the key's group while the position is built.
        const std::uint64_t(&units)[4][4] = kTrickKeyUnits.m_Unit[leader];
        const std::uint64_t key = (pos->m_TablePosition.m_Key & ~(std::uint64_t{3} << kLeaderShift)) -
                                  units[0][pos->m_TrickSuit[0]] - units[1][pos->m_TrickSuit[1]] -
                                  units[2][pos->m_TrickSuit[2]] - units[3][pos->m_TrickSuit[3]];
        const int best = dd::mTrickWinner(*pos, trump);
        const TPlayer winnerSeat = (leader + best) & 3;
        next.m_TablePosition.m_Key = key | static_cast<std::uint64_t>(winnerSeat) << kLeaderShift;
        mPrefetch(next.m_TablePosition.m_Key);
        const TSuit winningSuit = pos->m_TrickSuit[best & 3];
        const int winningRank = (best >> 2) & WHOLE_SUIT;
        // The winning card's rank matters when the trick holds another card
        // of its suit: the four suits compared at once (a lane of all bits
        // for each card of the winning suit).
        const dd::TSuitVector ofWinningSuit = dd::mSuitVector(pos->m_TrickSuit) == winningSuit;
        const int winningCount = -(ofWinningSuit[0] + ofWinningSuit[1] + ofWinningSuit[2] + ofWinningSuit[3]);
        ply->m_Masks = winningCount > 1 ? mSuitMasks(winningSuit, winningRank) : 0;
        ply->m_Seat = winnerSeat;
        // A side that has its target in the tricks already won decides
        // without the quick tricks, and their cards do not count then. Only
        // the winner's side can just have reached it: neither side had
        // before this trick, or the search would not have gone on.
        if (pos->m_Won[winnerSeat & 1] + 1 >= sideTargets[winnerSeat & 1]) {
            ply->m_Result = (winnerSeat & 1) == rootSide ? 1 : 0;
            goto returned;
        }
        // What the table look-up reads: the played cards and the layout.
        std::memcpy(next.m_Played, pos->m_Played, sizeof next.m_Played);
        std::memcpy(next.m_TablePosition.m_Layout, pos->m_TablePosition.m_Layout,
                    sizeof next.m_TablePosition.m_Layout);
        for (int j = 0; j < 4; ++j) {
            const TSuit s = pos->m_TrickSuit[j];
            const int rank = pos->m_TrickRank[j];
            dd::mRemoveFromLayout(next.m_TablePosition, s, rank, next.m_Played[s]);
            next.m_Played[s] |= rank;
        }
        next.m_TricksPlayed = pos->m_TricksPlayed + 1;
        next.m_Won[0] = pos->m_Won[0];
        next.m_Won[1] = pos->m_Won[1];
        ++next.m_Won[winnerSeat & 1];

        // A stored result decides before the quick tricks are counted: a
        // look-up costs less than the count.
        const int way = mLocate(next.m_TablePosition.m_Key);
        next.m_TablePosition.m_Way = way;
        // The tricks the side on lead needs of the remaining ones.
        const int rootTarget = target - next.m_Won[rootSide];
        const bool rootLeads = (winnerSeat & 1) == rootSide;
        const int leaderTarget = rootLeads ? rootTarget : 14 - next.m_TricksPlayed - rootTarget;
        if (way >= 0) {
            const TStoredResult* hit =
                mFind(next.m_TablePosition, leaderTarget, mGroupOf(next.m_TablePosition.m_Key), way);
            if (hit) {
                const bool leaderReaches = hit->m_Lower >= leaderTarget;
                ply->m_Result = rootLeads == leaderReaches ? 1 : 0;
                ply->m_Masks |= dd::mRelevantCards(hit->mLowestRelevant(), next.m_Played);
                goto returned;
            }
        }
        // The hands, the suit data of the position (only the suits of the
        // trick's cards have changed) and its quick tricks.
        std::memcpy(next.m_Holdings, pos->m_Holdings, sizeof next.m_Holdings);
        std::memcpy(next.m_Lengths, pos->m_Lengths, sizeof next.m_Lengths);
        for (int j = 0; j < 4; ++j) {
            const TPlayer seat = (leader + j) & 3;
            next.m_Holdings[seat][pos->m_TrickSuit[j]] &= ~pos->m_TrickRank[j];
            --next.m_Lengths[seat][pos->m_TrickSuit[j]];
        }
        std::memcpy(next.m_SideHolding, pos->m_SideHolding,
                    sizeof next.m_SideHolding + sizeof next.m_TopWinners + sizeof next.m_TopCount +
                        sizeof next.m_TopTricks);
        const int touched = 1 << pos->m_TrickSuit[0] | 1 << pos->m_TrickSuit[1] | 1 << pos->m_TrickSuit[2] |
                            1 << pos->m_TrickSuit[3];
        for (int suits = touched; suits; suits &= suits - 1)
            dd::mComputeSuitData(next, static_cast<TSuit>(__builtin_ctz(static_cast<unsigned>(suits))));
        dd::mComputeQuickTricks(next, winnerSeat, trump, rootSide, target, opponentsTarget);

        if (next.m_Won[rootSide] + next.m_Quick[rootSide] >= target) {
            ply->m_Result = 1;
            if (next.m_Won[rootSide] < target)
                ply->m_Masks |= mSuitMasks(next.m_QuickMasks[rootSide]);
            goto returned;
        }
        if (next.m_Won[other] + next.m_Quick[other] >= opponentsTarget) {
            ply->m_Result = 0;
            if (next.m_Won[other] < opponentsTarget)
                ply->m_Masks |= mSuitMasks(next.m_QuickMasks[other]);
            goto returned;
        }
        // Nothing decides: the winner leads to the next trick.
        ply->m_PlaceKey =
            mMix(next.m_TablePosition.m_Key ^ static_cast<std::uint64_t>(leaderTarget) << kNeedShift);
        ply->m_ExpectsFailure = dd::mTrickExpectsFailure(ply - plies >= 4 ? ply - 4 : plies, ply) ^
                                dd::mSameSide(winnerSeat, ply[-1].m_Seat);
        ++pos;
    }

generate: {
        const bool follows = dd::mGenerateMoves(*pos, *ply, m_ListHoldings[ply->m_Seat]);
        ply->m_Cur = 0;
        ply->m_Unordered = 0;
        if (ply->m_NMoves > 1) {
            // The card that last did it against the ordering at the place
            // of the side's cards (for a lead or second hand), or else at
            // this place, is tried first; the others are put in order only
            // when it fails (mOrderAfterRefutation).
            std::uint64_t placeKey = ply->m_PlaceKey;
            std::uint32_t entry = 0;
            if (ply->m_CardsInTrick <= 1) {
                const std::uint64_t sideKey = mSidePlaceKey(*pos, *ply, sideTargets);
                entry = m_Refutations[mRefutationIndex(sideKey)];
                if ((entry >> 16) == mRefutationCheck(sideKey))
                    placeKey = sideKey;
                else
                    entry = m_Refutations[mRefutationIndex(placeKey)];
            } else {
                entry = m_Refutations[mRefutationIndex(placeKey)];
            }
            if ((entry >> 16) == mRefutationCheck(placeKey)) {
                const int suit = (entry >> 13) & 3;
                const int rank = entry & 0x1fff;
                for (int i = 0; i < ply->m_NMoves; ++i) {
                    const TMove m = ply->m_Moves[i];
                    if (mMoveSuit(m) == suit && (mMoveGroup(m) & rank)) {
                        mToFront(*ply, i);
                        ply->m_Unordered = i + 1;
                        break;
                    }
                }
            }
            if (ply->m_Unordered == 0)
                dd::mOrderMoves(*pos, *ply, trump, follows);
        }
    }
    if (timedOut())
        goto timeOut;

tryMove:
    if (ply->m_Cur < ply->m_NMoves) {
        const TMove move = ply->m_Moves[ply->m_Cur];
        const int k = ply->m_CardsInTrick;
        pos->m_TrickSuit[k] = mMoveSuit(move);
        pos->m_TrickRank[k] = mMoveRank(move);
        TSearchPly* const child = ply + 1;
        child->m_Seat = (ply->m_Seat + 1) & 3;
        child->m_CardsInTrick = (k + 1) & 3;
        child->m_Masks = child->m_FailMasks = 0;
        if (k == 3) {
            ply = child;
            goto trickEnd;
        }
        // A card follows to the trick.
        child->m_PlaceKey = ply->m_PlaceKey ^ mCardKey(k, mMoveSuit(move), mMoveRank(move));
        ply = child;
        goto generate;
    }
    // Every card fails.
    ply->m_Masks |= ply->m_FailMasks;
    ply->m_Result = (ply->m_Seat & 1) == rootSide ? 0 : 1;
    if (ply->m_CardsInTrick == 0) {
        mInsert(pos->m_TablePosition,
                dd::mMakeResult(ply->m_Seat, dd::mRelevantRanks(ply->m_FailMasks, pos->m_Played),
                                pos->m_TablePosition.m_Layout, 13 - pos->m_TricksPlayed,
                                target - pos->m_Won[rootSide], ply->m_Result == 1, rootSide));
        --pos;
    }

returned:
    // The ply has its result: its parent goes on.
    if (ply == plies)
        goto done;
    {
        const TSearchPly& child = *ply;
        --ply;
        if (timedOut())
            goto timeOut;
        const TMove move = ply->m_Moves[ply->m_Cur];
        // The card does it when the child's result (0 or 1) is what the
        // ply's side wants: 1 for the root side, 0 for the other.
        if ((((ply->m_Seat ^ rootSide) & 1) ^ child.m_Result) != 0) {
            ply->m_Result = child.m_Result;
            ply->m_Best = move;
            if (ply->m_Cur > 0) {
                m_Refutations[mRefutationIndex(ply->m_PlaceKey)] =
                    mRefutationCheck(ply->m_PlaceKey) << 16 | (move & 0x7fff);
                if (ply->m_CardsInTrick <= 1) {
                    const std::uint64_t sideKey = mSidePlaceKey(*pos, *ply, sideTargets);
                    m_Refutations[mRefutationIndex(sideKey)] = mRefutationCheck(sideKey) << 16 | (move & 0x7fff);
                }
            }
            ply->m_Masks |= child.m_Masks;
            if (ply->m_CardsInTrick == 0) {
                mInsert(pos->m_TablePosition,
                        dd::mMakeResult(ply->m_Seat, dd::mRelevantRanks(child.m_Masks, pos->m_Played),
                                        pos->m_TablePosition.m_Layout, 13 - pos->m_TricksPlayed,
                                        target - pos->m_Won[rootSide], ply->m_Result == 1, rootSide));
                --pos;
            }
            goto returned;
        }
        const TSuit suit = mMoveSuit(move);
        const int rank = mMoveRank(move);
        ply->m_FailMasks |= child.m_Masks;
        if (mSuitMask(ply->m_FailMasks, suit) & rank)
            ply->m_FailMasks |= mSuitMasks(suit, mMoveGroup(move));
        // What the refutation says about the moves still to try.
        if (++ply->m_Cur < ply->m_NMoves) {
            if (ply->m_Unordered)
                mOrderAfterRefutation(*pos, *ply, trump);
            mPrune(*pos, *ply, trump, suit, rank, mSuitMask(child.m_Masks, suit));
            // A lead keeps its order: it already puts each suit's cards by
            // kind and from the end the side is expected to need.
            if (ply->m_CardsInTrick != 0)
                mPostpone(*ply, child.m_Masks);
        }
        goto tryMove;
    }

timeOut: {
        m_TotalSteps += steps();
        TDoubleDummyResult result;
        result.m_TimedOut = 1;
        return result;
    }

done:
    m_TotalSteps += steps();
    TDoubleDummyResult result;
    result.m_Tricks = ply->m_Result;
    if (ply->m_Result == 1) {
        if (ply->m_Best != 0) {
            result.m_Suit = mMoveSuit(ply->m_Best);
            result.m_Rank = mMoveRank(ply->m_Best);
        } else {
            mFirstCard(holdings[seatToPlay], result);
        }
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        result.m_RelevantMasks[s] = static_cast<std::uint16_t>(mSuitMask(ply->m_Masks, s));
    return result;
}

TDoubleDummyResult CDoubleDummyContext::mSolve(int timeLimitMs, const TSolverHands& hands,
                                               const TPlayedCards& playedCards, TPlayer seatToPlay, TStrain trump,
                                               int tricksPlayed, int cardsInTrick, const TTrickCards& trickCards,
                                               int lowTricks, int highTricks)
{
    // A position the search cannot take is a caller's error. The checks
    // below only find that something is wrong; what it is, the error says
    // after a second look, which only a refused position pays for.
    const auto refuse = [&] {
        auto seatText = [](int seat) {
            std::ostringstream out;
            if (seat >= NORTH && seat <= WEST)
                CUt::mWriteSeat(out, seat);
            else
                out << "seat " << seat;
            return out.str();
        };
        auto cardText = [](int suit, int rank) {
            std::ostringstream out;
            CUt::mWriteCard(out, TCard{suit, rank});
            return out.str();
        };
        auto lowest = [](int cards) { return cards & -cards; };
        const auto why = [&]() -> std::string {
            if (seatToPlay < NORTH || seatToPlay > WEST)
                return "the seat to play, " + std::to_string(seatToPlay) + ", is no seat";
            if (trump < CLUBS || trump > NOTRUMP)
                return "the trump, " + std::to_string(trump) + ", is no strain";
            if (tricksPlayed < 0 || tricksPlayed > 12)
                return std::to_string(tricksPlayed) + " tricks played, not 0 to 12";
            if (cardsInTrick < 0 || cardsInTrick > 3)
                return std::to_string(cardsInTrick) + " cards in the trick, not 0 to 3";
            // Where each card is, in the order the checks take them.
            struct TPlace {
                std::string m_name;
                std::array<int, 4> m_cards{};
            };
            std::vector<TPlace> places;
            places.push_back({"played in an earlier trick", {}});
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                places.back().m_cards[s] = playedCards[s];
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                places.push_back({"in " + seatText(seat) + "'s hand", {}});
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    places.back().m_cards[s] = hands[seat].m_holdings[s];
            }
            for (int i = 0; i < cardsInTrick; ++i) {
                const TCard& c = trickCards[i];
                const TPlayer player = (seatToPlay - (cardsInTrick - i) + 8) % 4;
                if (c.suit < CLUBS || c.suit > SPADES || c.rank <= 0 || c.rank > ACE || (c.rank & (c.rank - 1)))
                    return "card " + std::to_string(i + 1) + " of the trick is no card";
                places.push_back({"played to this trick by " + seatText(player), {}});
                places.back().m_cards[c.suit] = c.rank;
                const int stillHeld = hands[player].m_holdings[trickCards[0].suit] & WHOLE_SUIT;
                if (c.suit != trickCards[0].suit && stillHeld != 0)
                    return seatText(player) + " revoked: the " + cardText(c.suit, c.rank) +
                           " to this trick while holding the " + cardText(trickCards[0].suit, lowest(stillHeld));
            }
            int seen[4] = {};
            for (const TPlace& place : places)
                for (TSuit s = CLUBS; s <= SPADES; ++s) {
                    if (place.m_cards[s] & ~WHOLE_SUIT)
                        return "the cards " + place.m_name + " hold bits that are no card";
                    if (const int twice = place.m_cards[s] & seen[s]) {
                        for (const TPlace& first : places)
                            if (first.m_cards[s] & lowest(twice))
                                return "the " + cardText(s, lowest(twice)) + " is " + first.m_name + " and " +
                                       place.m_name;
                    }
                    seen[s] |= place.m_cards[s];
                }
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (seen[s] != WHOLE_SUIT)
                    return "the " + cardText(s, lowest(~seen[s] & WHOLE_SUIT)) +
                           " is nowhere: in no hand, not in the trick and not played";
            int playedCount = 0;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                playedCount += std::popcount(static_cast<unsigned>(playedCards[s]));
            if (playedCount != 4 * tricksPlayed)
                return std::to_string(playedCount) + " cards played in earlier tricks, not 4 for each of the " +
                       std::to_string(tricksPlayed) + " tricks played";
            for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
                int cards = 0;
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    cards += std::popcount(static_cast<unsigned>(hands[seat].m_holdings[s]));
                for (int i = 0; i < cardsInTrick; ++i)
                    cards += (seatToPlay - (cardsInTrick - i) + 8) % 4 == seat ? 1 : 0;
                if (cards != 13 - tricksPlayed)
                    return seatText(seat) + " has " + std::to_string(cards) + " cards with the trick's, not " +
                           std::to_string(13 - tricksPlayed);
            }
            return "the position cannot be played";
        };
        throw std::out_of_range("CDoubleDummyContext::mSolve(): " + why());
    };
    if (seatToPlay < NORTH || seatToPlay > WEST || trump < CLUBS || trump > NOTRUMP || tricksPlayed < 0 ||
        tricksPlayed > 12 || cardsInTrick < 0 || cardsInTrick > 3)
        refuse();
    int played[4];
    int seen[4] = {};
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        played[s] = playedCards[s];
        if (played[s] & ~WHOLE_SUIT)
            refuse();
        seen[s] = played[s];
    }
    int cardsOf[4] = {};
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            const int h = hands[seat].m_holdings[s];
            if ((h & ~WHOLE_SUIT) || (h & seen[s]))
                refuse();
            seen[s] |= h;
            cardsOf[seat] += kBitTables.m_BitCount[h];
        }
    for (int i = 0; i < cardsInTrick; ++i) {
        const TCard& c = trickCards[i];
        if (c.suit < CLUBS || c.suit > SPADES || c.rank <= 0 || c.rank > ACE || (c.rank & (c.rank - 1)) ||
            (seen[c.suit] & c.rank))
            refuse();
        seen[c.suit] |= c.rank;
        const TPlayer player = (seatToPlay - (cardsInTrick - i) + 8) % 4;
        // A seat that did not follow suit holds none of the suit led.
        if (c.suit != trickCards[0].suit && hands[player].m_holdings[trickCards[0].suit] != 0)
            refuse();
        ++cardsOf[player];
    }
    int playedCount = 0;
    for (TSuit s = CLUBS; s <= SPADES; ++s) {
        if (seen[s] != WHOLE_SUIT)
            refuse();
        playedCount += kBitTables.m_BitCount[played[s]];
    }
    const int inHand = 13 - tricksPlayed;
    if (playedCount != 4 * tricksPlayed)
        refuse();
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        if (cardsOf[seat] != inHand)
            refuse();

    // Results of another trump suit would be wrong here.
    if (trump != m_TableTrump) {
        mClearTable();
        m_TableTrump = trump;
    }

    m_StartClock = m_Clock->mNowMs();
    m_TimeLimitMs = timeLimitMs;
    if (highTricks == 13)
        highTricks = inHand;

    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            m_ListHoldings[seat][s] = hands[seat].m_holdings[s];

    TDoubleDummyResult result;
    const int ledSuit = cardsInTrick ? trickCards[0].suit : -1;
    const int followHolding = ledSuit >= 0 ? m_ListHoldings[seatToPlay][ledSuit] : 0;
    if (followHolding) {
        result.m_Suit = ledSuit;
        result.m_Rank = mLowBit(followHolding);
    } else {
        mFirstCard(m_ListHoldings[seatToPlay], result);
    }

    // The count of the last solve of the same cards guesses this one's (the
    // tables of a deal solve one position for every seat on lead); without
    // it the cards themselves give a rougher guess. When the lead has gone
    // to the other side, the side now on lead is guessed a trick more: in
    // the tables of the published deals it took at least what the last
    // solve left it every time, and more in over a third of them. The
    // probes walk from the guess one trick at a time, so that most solves
    // take two or three probes next to the answer: on an empty table the
    // probes far from it that a bisection makes cost more than a guess one
    // trick out.
    int guess;
    if (m_GuessValid && m_GuessTricksPlayed == tricksPlayed && cardsInTrick == 0 && m_GuessCardsInTrick == 0 &&
        std::memcmp(m_GuessHoldings, m_ListHoldings, sizeof m_GuessHoldings) == 0 &&
        std::memcmp(m_GuessPlayed, played, sizeof m_GuessPlayed) == 0)
        guess = (seatToPlay & 1) == m_GuessSide ? m_GuessTricks : inHand - m_GuessTricks + 1;
    else
        guess = mEstimateTricks(m_ListHoldings, seatToPlay, trump, inHand);
    const int windowLow = lowTricks;
    const int windowHigh = highTricks;

    int reachedMasks[4] = {};
    int failedMasks[4] = {};
    while (lowTricks < highTricks) {
        // Upwards from the guess while probes reach, downwards while they
        // fail.
        const int target = std::clamp(guess, lowTricks + 1, highTricks);
        const TDoubleDummyResult probe =
            mSearch(m_ListHoldings, played, seatToPlay, trump, tricksPlayed, cardsInTrick, trickCards, target);
        if (probe.m_TimedOut) {
            result.m_Tricks = lowTricks;
            result.m_TimedOut = 1;
            return result;
        }
        if (probe.m_Tricks == 1) {
            lowTricks = target;
            guess = target + 1;
            result.m_Suit = probe.m_Suit;
            result.m_Rank = probe.m_Rank;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                reachedMasks[s] = probe.m_RelevantMasks[s];
        } else {
            highTricks = target - 1;
            guess = target - 1;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                failedMasks[s] = probe.m_RelevantMasks[s];
        }
    }
    result.m_Tricks = lowTricks;
    // Only an exact count guesses the next solve.
    m_GuessValid = lowTricks > windowLow || windowLow == 0;
    m_GuessValid = m_GuessValid && (lowTricks < windowHigh || windowHigh == inHand);
    if (m_GuessValid) {
        std::memcpy(m_GuessHoldings, m_ListHoldings, sizeof m_GuessHoldings);
        std::memcpy(m_GuessPlayed, played, sizeof m_GuessPlayed);
        m_GuessTricksPlayed = tricksPlayed;
        m_GuessCardsInTrick = cardsInTrick;
        m_GuessSide = seatToPlay & 1;
        m_GuessTricks = lowTricks;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        result.m_RelevantMasks[s] = static_cast<std::uint16_t>(mLowBit(reachedMasks[s] | failedMasks[s]));
    return result;
}
