#pragma once

// The records of one double-dummy search and the two helpers that work on
// them: the move list of a seat (generation and ordering) and the per-suit
// data with the quick-trick estimate of a position. Internal to the solver.

#include "analysis/BitTables.h"
#include "analysis/DoubleDummyTable.h"
#include "model/Types.h"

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
};

// One card of the search path.
struct TSearchPly {
    enum TState { kTrickComplete = 0, kLead = 1, kFollow = 2, kStart = 3, kNextMove = 4 };

    int m_Seat;
    int m_CardsInTrick;
    int m_State;
    // Card-list indexes of the highest card of each group, in trying order.
    int m_Moves[13];
    // By card-list index: the rank bits of the group the move stands for.
    int m_Equivalents[13];
    int m_Cur;
    int m_NMoves;
    // 1 when the root side reaches its target from here.
    int m_Result;
    int m_Best;
    // The cards the result rests on, and the union of those of failed moves.
    int m_Masks[4];
    int m_FailMasks[4];
};

inline constexpr int kMaxTrickLevels = 14;
inline constexpr int kMaxPlies = 53;

namespace dd {

// The move list of the ply's seat, equivalent cards merged, in trying order.
void mGenerateMoves(const TSearchPosition& position, TSearchPly& ply, const TCardSlot (&cards)[13],
                    const int (&lastCardOfSuit)[4], const int (&listHoldings)[4], TStrain trump);

// The per-suit data of a position.
void mComputeSuitData(TSearchPosition& position);

// The quick tricks of both sides with leader on lead, given the targets of
// the root side and of the other side.
void mComputeQuickTricks(TSearchPosition& position, TPlayer leader, TStrain trump, int rootSide, int target,
                         int opponentsTarget);

// The lowest and highest card of a holding as a mask (0 for a void), and
// its number of cards.
inline int mLowBit(int x) { return x & -x; }
inline int mHighBit(int holding) { return kBitTables.m_HighestBit[holding]; }
inline int mBitCount(int holding) { return kBitTables.m_BitCount[holding]; }

} // namespace dd
