#pragma once

// The double-dummy solver: how many of the remaining tricks the side of the
// player to move takes when every hand is seen, and which card gets them.
//
// A solve bisects a window of trick counts; every probe is a boolean search
// ("can the side to move take at least n tricks?") that keeps what it proves
// in a transposition table. The table's results are keyed by suit lengths and
// the seat on lead, and guarded by who holds the cards that mattered, ranked
// among the cards still out, so one result serves every layout that agrees
// on those cards, in this deal or another, as long as the trump suit is the
// same. The context therefore remembers the trump of its results and empties
// its table by itself when a solve asks for another strain.

#include "analysis/DoubleDummyTable.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"
#include "platform/Clock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The hands given to a solve, by seat, without the cards already on the
// table in the current trick. Only the holdings are read.
using TSolverHands = CFixedLenVecPlayer4<CHand>;
// The per-suit masks of every card of the completed tricks (0..3), then four
// ints that a caller may use for its own bookkeeping and that are not read.
using TPlayedCards = std::array<int, 8>;
// The cards already on the table in the current trick, in playing order.
using TTrickCards = CFixedLenVec3<TCard>;

struct TDoubleDummyResult {
    // The card to play.
    int m_Suit = 0;
    int m_Rank = 0;
    // Further tricks of the side of the player to move.
    int m_Tricks = 0;
    // Per suit the lowest card the result depends on (at most one bit), 0
    // when no card of the suit mattered.
    CFixedLenVecSuit4<std::uint16_t> m_RelevantMasks;
    // The time limit cut the solve short: only the card is meaningful (the
    // trick count is then the best proven lower bound, the masks are 0).
    std::uint8_t m_TimedOut = 0;
};

struct TSearchPosition;
struct TSearchPly;

class CDoubleDummyContext {
public:
    static constexpr int kNoTrump = 5; // the table holds no results yet

    explicit CDoubleDummyContext(const CClock& clock = CClock::mSteady());
    ~CDoubleDummyContext();
    CDoubleDummyContext(const CDoubleDummyContext&) = delete;
    CDoubleDummyContext& operator=(const CDoubleDummyContext&) = delete;

    // The tricks of the side of seatToPlay clamped into [lowTricks,
    // highTricks] (a highTricks of 13 means all remaining tricks), and the
    // card to play. tricksPlayed is 0..12, cardsInTrick 0..3, and the hands,
    // played cards and trick cards must account for all 52 cards; anything
    // else throws std::out_of_range "CDoubleDummyContext::mSolve()".
    TDoubleDummyResult mSolve(int timeLimitMs, const TSolverHands& hands, const TPlayedCards& playedCards,
                              TPlayer seatToPlay, TStrain trump, int tricksPlayed, int cardsInTrick,
                              const TTrickCards& trickCards, int lowTricks, int highTricks);

    // Forgets every stored result.
    void mClearTable();
    // The trump suit of the stored results, kNoTrump when there are none
    // since the last clear.
    TStrain mTableTrump() const { return m_TableTrump; }

    // The stored result that decides whether rootSide takes `target` of the
    // `remaining` tricks of the position at the start of a trick (holdings
    // by seat and suit, played masks by suit), or null. On a hit,
    // lowestRelevant gets per suit the card of the position the result
    // depends on, and outTarget the target of the side on lead.
    const TStoredResult* mLookUp(TPlayer seatOnLead, const int (&played)[4], const int (&holdings)[4][4],
                                 TStrain trump, int target, int rootSide, int remaining,
                                 int (&lowestRelevant)[4], int& outTarget);
    // Stores that rootSide did (reached) or did not take `target` of the
    // `remaining` tricks, depending on the cards of lowestRelevant (per suit,
    // every card at or above its lowest bit).
    void mStore(TPlayer seatOnLead, const int (&lowestRelevant)[4], const int (&played)[4],
                const int (&holdings)[4][4], TStrain trump, int remaining, int target, bool reached,
                int rootSide);

    // Counters of the table, for tests and benchmarks.
    std::int64_t mOperationCount() const { return m_OperationCount; }
    int mUsedSlotCount() const { return static_cast<int>(m_UsedSlots.size()); }
    std::int64_t mResultCount() const;

private:

    TDoubleDummyResult mSearch(const TSolverHands& hands, const int (&played)[4], TPlayer seatToPlay,
                               TStrain trump, int tricksPlayed, int cardsInTrick, const TTrickCards& trickCards,
                               int target);

    // Table operations.
    int mFindSlot(const TPositionKey& key, bool allowReuse, bool& recycled);
    void mTouchSlot(TTableEntry& slot);
    void mPurgeGeneration();

    const CClock* m_Clock;
    std::int64_t m_StartClock = 0;
    std::int64_t m_TimeLimitMs = 0;
    // Raised at every store and every successful look-up: the clock of the
    // table's ageing.
    std::int64_t m_OperationCount = 0;
    // Per generation the slots that may hold a result waiting in it.
    std::vector<int> m_Generations[kGenerations];
    int m_CurrentGeneration = 0;
    // Every slot that has held results since the last clear, oldest first.
    std::vector<int> m_UsedSlots;
    std::unique_ptr<TTableEntry[]> m_Table;
    TCardSlot m_CardList[4][13];
    int m_LastCardOfSuit[4][4];
    // The cards of each seat's list by suit.
    int m_ListHoldings[4][4] = {};
    TStrain m_TableTrump = kNoTrump;
    std::int64_t m_Steps = 0;
};
