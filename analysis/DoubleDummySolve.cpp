// The solve (bisection of a window of trick counts) and its probe, the
// boolean search: a depth-first search over single cards that keeps its
// path in two explicit stacks, closes subtrees by quick tricks and stored
// results, and drops or postpones cards after a refutation.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummy.h"
#include "analysis/DoubleDummySearch.h"

#include <stdexcept>

namespace {

using dd::mLowBit;

constexpr int kStepsPerClockTest = 10000;

int mMidpoint(int a, int b) { return (a + b + 1) / 2; }

// What a failed card says about the other cards of its suit, with s its
// suit, r its rank and m the refutation's relevant cards of s: the lower
// cards of s that are bound to fail the same way are removed.
void mPrune(const TSearchPosition& pos, TSearchPly& ply, const TCardSlot (&cards)[13], TStrain trump, TSuit s,
            int r, int m)
{
    const int k = ply.m_CardsInTrick;
    const TSuit led = k == 0 ? s : pos.m_TrickSuit[0];
    const bool isTrump = trump != NOTRUMP && s == trump;
    int t = 0;
    if (isTrump || s == led) {
        for (int j = 0; j < k; ++j)
            if (pos.m_TrickSuit[j] == s && pos.m_TrickRank[j] > t)
                t = pos.m_TrickRank[j];
        for (int j = 1; j <= 3 - k; ++j) {
            const TPlayer later = (ply.m_Seat + j) % 4;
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
    const int lowestRelevant = mLowBit(m);
    if (t < r)
        t = m ? lowestRelevant : 8192;
    else if (m && lowestRelevant < t)
        t = lowestRelevant;
    if (m && r >= lowestRelevant)
        return;
    int kept = ply.m_Cur;
    for (int i = ply.m_Cur; i < ply.m_NMoves; ++i) {
        const TCardSlot& card = cards[ply.m_Moves[i]];
        if (card.m_Suit == s && card.m_Rank < t)
            continue;
        ply.m_Moves[kept++] = ply.m_Moves[i];
    }
    ply.m_NMoves = kept;
}

// Cards that the refutation shows to be beaten (a higher card of their suit
// mattered) wait behind the first beaten card of their suit.
void mPostpone(TSearchPly& ply, const TCardSlot (&cards)[13], const int (&m)[4])
{
    auto beaten = [&](int move) { return cards[move].m_Rank < m[cards[move].m_Suit]; };
    bool marked[4] = {};
    for (int i = 0; i < ply.m_Cur; ++i)
        if (beaten(ply.m_Moves[i]))
            marked[cards[ply.m_Moves[i]].m_Suit] = true;
    int limit = ply.m_NMoves - 1; // the last move is never touched
    for (int i = ply.m_Cur; i < limit;) {
        const int move = ply.m_Moves[i];
        if (!beaten(move)) {
            ++i;
            continue;
        }
        const TSuit s = cards[move].m_Suit;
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

} // namespace

TDoubleDummyResult CDoubleDummyContext::mSearch(const TSolverHands& hands, const int (&played)[4],
                                                TPlayer seatToPlay, TStrain trump, int tricksPlayed,
                                                int cardsInTrick, const TTrickCards& trickCards, int target)
{
    TSearchPosition positions[kMaxTrickLevels];
    TSearchPly plies[kMaxPlies];
    const int opponentsTarget = 14 - target - tricksPlayed;
    const int rootSide = seatToPlay % 2;

    TSearchPosition& root = positions[0];
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            root.m_Holdings[seat][s] = hands[seat].m_holdings[s];
    for (int i = 0; i < cardsInTrick; ++i) {
        const TPlayer seat = (seatToPlay - (cardsInTrick - i) + 8) % 4;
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

    TSearchPly& first = plies[0];
    first.m_Seat = seatToPlay;
    first.m_CardsInTrick = cardsInTrick;
    first.m_State = cardsInTrick == 0 ? TSearchPly::kLead : TSearchPly::kFollow;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        first.m_Masks[s] = first.m_FailMasks[s] = 0;
    m_Steps = 0;

    int level = 0; // position level
    int depth = 0; // ply level
    while (depth >= 0) {
        TSearchPly& ply = plies[depth];
        TSearchPosition& pos = positions[level];
        switch (ply.m_State) {
        case TSearchPly::kTrickComplete: {
            // The fourth card is down: open the next trick.
            TSearchPosition& next = positions[level + 1];
            const TPlayer leader = ply.m_Seat;
            for (TPlayer seat = NORTH; seat <= WEST; ++seat)
                for (TSuit s = CLUBS; s <= SPADES; ++s) {
                    next.m_Holdings[seat][s] = pos.m_Holdings[seat][s];
                    next.m_Lengths[seat][s] = pos.m_Lengths[seat][s];
                }
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                next.m_Played[s] = pos.m_Played[s];
            int winner = 0;
            int winnerCount = 0; // cards of the winning suit in the trick
            for (int j = 0; j < 4; ++j) {
                const TPlayer seat = (leader + j) % 4;
                const TSuit s = pos.m_TrickSuit[j];
                next.m_Holdings[seat][s] &= ~pos.m_TrickRank[j];
                --next.m_Lengths[seat][s];
                next.m_Played[s] |= pos.m_TrickRank[j];
                if (j > 0) {
                    const TSuit ws = pos.m_TrickSuit[winner];
                    if ((s == ws && pos.m_TrickRank[j] > pos.m_TrickRank[winner]) ||
                        (trump != NOTRUMP && s == trump && ws != trump))
                        winner = j;
                }
            }
            const TSuit winningSuit = pos.m_TrickSuit[winner];
            for (int j = 0; j < 4; ++j)
                winnerCount += pos.m_TrickSuit[j] == winningSuit;
            if (winnerCount > 1)
                ply.m_Masks[winningSuit] = pos.m_TrickRank[winner];
            const TPlayer winnerSeat = (leader + winner) % 4;
            ply.m_Seat = winnerSeat;
            next.m_TricksPlayed = pos.m_TricksPlayed + 1;
            next.m_Won[0] = pos.m_Won[0];
            next.m_Won[1] = pos.m_Won[1];
            ++next.m_Won[winnerSeat % 2];
            dd::mComputeSuitData(next);
            dd::mComputeQuickTricks(next, winnerSeat, trump, rootSide, target, opponentsTarget);

            const int other = 1 - rootSide;
            bool decided = true;
            if (next.m_Won[rootSide] + next.m_Quick[rootSide] >= target) {
                ply.m_Result = 1;
                if (next.m_Won[rootSide] < target)
                    for (TSuit s = CLUBS; s <= SPADES; ++s)
                        ply.m_Masks[s] |= next.m_QuickMasks[rootSide][s];
            } else if (next.m_Won[other] + next.m_Quick[other] >= opponentsTarget) {
                ply.m_Result = 0;
                if (next.m_Won[other] < opponentsTarget)
                    for (TSuit s = CLUBS; s <= SPADES; ++s)
                        ply.m_Masks[s] |= next.m_QuickMasks[other][s];
            } else {
                int relevant[4];
                int leaderTarget;
                const int remaining = 13 - next.m_TricksPlayed;
                const TStoredResult* hit = mLookUp(winnerSeat, next.m_Played, next.m_Holdings, trump,
                                                target - next.m_Won[rootSide], rootSide, remaining, relevant,
                                                leaderTarget);
                if (hit) {
                    const bool leaderReaches = hit->m_Lower >= leaderTarget;
                    ply.m_Result = (winnerSeat % 2 == rootSide) == leaderReaches ? 1 : 0;
                    for (TSuit s = CLUBS; s <= SPADES; ++s)
                        ply.m_Masks[s] |= relevant[s];
                } else {
                    decided = false;
                }
            }
            ply.m_Best = -1;
            if (decided) {
                --depth;
            } else {
                ++level;
                ply.m_State = TSearchPly::kLead;
            }
            break;
        }
        case TSearchPly::kLead:
        case TSearchPly::kFollow:
            dd::mGenerateMoves(pos, ply, m_CardList[ply.m_Seat], m_LastCardOfSuit[ply.m_Seat],
                               m_ListHoldings[ply.m_Seat], trump);
            ply.m_State = TSearchPly::kStart;
            [[fallthrough]];
        case TSearchPly::kStart:
            ply.m_Cur = -1;
            ply.m_State = TSearchPly::kNextMove;
            [[fallthrough]];
        case TSearchPly::kNextMove: {
            if (++m_Steps >= kStepsPerClockTest) {
                m_Steps = 0;
                if (m_Clock->mNowMs() - m_StartClock > m_TimeLimitMs) {
                    TDoubleDummyResult timedOut;
                    timedOut.m_TimedOut = 1;
                    return timedOut;
                }
            }
            TCardSlot (&cards)[13] = m_CardList[ply.m_Seat];
            const int side = ply.m_Seat % 2;
            const bool lead = ply.m_CardsInTrick == 0;
            ++ply.m_Cur;
            if (ply.m_Cur > 0) {
                const TSearchPly& child = plies[depth + 1];
                const int move = ply.m_Moves[ply.m_Cur - 1];
                TCardSlot& card = cards[move];
                card.m_Present = 1;
                if ((side == rootSide) == (child.m_Result == 1)) {
                    // This card does it.
                    ply.m_Result = child.m_Result;
                    ply.m_Best = move;
                    for (TSuit s = CLUBS; s <= SPADES; ++s)
                        ply.m_Masks[s] |= child.m_Masks[s];
                    if (lead) {
                        mStore(ply.m_Seat, child.m_Masks, pos.m_Played, pos.m_Holdings, trump,
                               13 - pos.m_TricksPlayed, target - pos.m_Won[rootSide], ply.m_Result == 1, rootSide);
                        --level;
                    }
                    --depth;
                    break;
                }
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    ply.m_FailMasks[s] |= child.m_Masks[s];
                if (ply.m_FailMasks[card.m_Suit] & card.m_Rank)
                    ply.m_FailMasks[card.m_Suit] |= ply.m_Equivalents[move];
                mPrune(pos, ply, cards, trump, card.m_Suit, card.m_Rank, child.m_Masks[card.m_Suit]);
                mPostpone(ply, cards, child.m_Masks);
            }
            if (ply.m_Cur < ply.m_NMoves) {
                const int move = ply.m_Moves[ply.m_Cur];
                TCardSlot& card = cards[move];
                pos.m_TrickSuit[ply.m_CardsInTrick] = card.m_Suit;
                pos.m_TrickRank[ply.m_CardsInTrick] = card.m_Rank;
                card.m_Present = 0;
                TSearchPly& child = plies[depth + 1];
                child.m_Seat = (ply.m_Seat + 1) % 4;
                child.m_CardsInTrick = (ply.m_CardsInTrick + 1) % 4;
                child.m_State = child.m_CardsInTrick == 0 ? TSearchPly::kTrickComplete : TSearchPly::kFollow;
                for (TSuit s = CLUBS; s <= SPADES; ++s)
                    child.m_Masks[s] = child.m_FailMasks[s] = 0;
                ++depth;
                break;
            }
            // Every card fails.
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                ply.m_Masks[s] |= ply.m_FailMasks[s];
            ply.m_Result = side == rootSide ? 0 : 1;
            ply.m_Best = ply.m_NMoves > 0 ? ply.m_Moves[ply.m_NMoves - 1] : -1;
            if (lead) {
                mStore(ply.m_Seat, ply.m_FailMasks, pos.m_Played, pos.m_Holdings, trump, 13 - pos.m_TricksPlayed,
                       target - pos.m_Won[rootSide], ply.m_Result == 1, rootSide);
                --level;
            }
            --depth;
            break;
        }
        }
    }

    const TSearchPly& top = plies[0];
    TDoubleDummyResult result;
    result.m_Tricks = top.m_Result;
    if (top.m_Result == 1) {
        const TCardSlot& card = m_CardList[seatToPlay][top.m_Best >= 0 ? top.m_Best : 0];
        result.m_Suit = card.m_Suit;
        result.m_Rank = card.m_Rank;
    }
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        result.m_RelevantMasks[s] = static_cast<std::uint16_t>(top.m_Masks[s]);
    return result;
}

TDoubleDummyResult CDoubleDummyContext::mSolve(int timeLimitMs, const TSolverHands& hands,
                                               const TPlayedCards& playedCards, TPlayer seatToPlay, TStrain trump,
                                               int tricksPlayed, int cardsInTrick, const TTrickCards& trickCards,
                                               int lowTricks, int highTricks)
{
    // A position the search cannot take is a caller's error.
    auto refuse = [] { throw std::out_of_range("CDoubleDummyContext::mSolve()"); };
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
        ++cardsOf[(seatToPlay - (cardsInTrick - i) + 8) % 4];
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

    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        int n = 0;
        for (TSuit s = CLUBS; s <= SPADES; ++s) {
            m_ListHoldings[seat][s] = hands[seat].m_holdings[s];
            for (int bit = ACE; bit; bit >>= 1)
                if (hands[seat].m_holdings[s] & bit)
                    m_CardList[seat][n++] = TCardSlot{s, bit, 1};
            m_LastCardOfSuit[seat][s] = n - 1;
        }
    }

    TDoubleDummyResult result;
    const int ledSuit = cardsInTrick ? trickCards[0].suit : -1;
    const int followHolding = ledSuit >= 0 ? hands[seatToPlay].m_holdings[ledSuit] : 0;
    if (followHolding) {
        result.m_Suit = ledSuit;
        result.m_Rank = mLowBit(followHolding);
    } else {
        result.m_Suit = m_CardList[seatToPlay][0].m_Suit;
        result.m_Rank = m_CardList[seatToPlay][0].m_Rank;
    }

    int reachedMasks[4] = {};
    int failedMasks[4] = {};
    while (lowTricks < highTricks) {
        const int target = mMidpoint(lowTricks, highTricks);
        const TDoubleDummyResult probe =
            mSearch(hands, played, seatToPlay, trump, tricksPlayed, cardsInTrick, trickCards, target);
        if (probe.m_TimedOut) {
            result.m_Tricks = lowTricks;
            result.m_TimedOut = 1;
            return result;
        }
        if (probe.m_Tricks == 1) {
            lowTricks = target;
            result.m_Suit = probe.m_Suit;
            result.m_Rank = probe.m_Rank;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                reachedMasks[s] = probe.m_RelevantMasks[s];
        } else {
            highTricks = target - 1;
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                failedMasks[s] = probe.m_RelevantMasks[s];
        }
    }
    result.m_Tricks = lowTricks;
    for (TSuit s = CLUBS; s <= SPADES; ++s)
        result.m_RelevantMasks[s] = static_cast<std::uint16_t>(mLowBit(reachedMasks[s] | failedMasks[s]));
    return result;
}
