#pragma once

// The double-dummy solver: how many of the remaining tricks the side of the
// player to move takes when every hand is seen, and which card gets them.
//
// A solve bisects a window of trick counts, or, when the context has just
// solved the same cards for another seat on lead, walks a trick at a time
// from that count; every probe is a boolean search
// ("can the side to move take at least n tricks?") that keeps what it proves
// in a transposition table. The table's results are keyed by suit lengths and
// the seat on lead, and guarded by who holds the cards that mattered, ranked
// among the cards still out, so one result serves every layout that agrees
// on those cards, in this deal or another, as long as the trump suit is the
// same. The context therefore remembers the trump of its results and empties
// its table by itself when a solve asks for another strain. The table's
// memory is fixed and its results age (DoubleDummyTable.h), so a context may
// be kept from deal to deal without growing or slowing down.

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
    std::int64_t mResultCount() const { return m_ResultCount; }
    // Cards tried by the searches of this context since it was built.
    std::int64_t mSearchSteps() const { return m_TotalSteps; }

private:
    TDoubleDummyResult mSearch(const int (&holdings)[4][4], const int (&played)[4], TPlayer seatToPlay,
                               TStrain trump, int tricksPlayed, int cardsInTrick, const TTrickCards& trickCards,
                               int target);

    // Table operations. mFind is the look-up of a result that decides the
    // target of the side on lead, mInsert the store of a result; mPrefetch
    // asks the memory for what a look-up of the key will read.
    const TStoredResult* mFind(const TTablePosition& position, int leaderTarget);
    const TStoredResult* mFind(TTablePosition& position, int leaderTarget, TTableGroup& group, int way);
    void mInsert(const TTablePosition& position, TStoredResult result);
    // The look-up in two steps that let the memory work meanwhile: first
    // the group of the key is fetched, then the slot is found in it (-1 for
    // none) and the newest results of the slot are fetched.
    void mPrefetch(std::uint64_t key) const;
    int mLocate(std::uint64_t key) const;
    TTableGroup& mGroupOf(std::uint64_t key) const;
    int mTakeSlot(TTableGroup& group, std::uint64_t key);
    void mTouchSlot(TTableGroup& group, int way);
    TStoredResult* mResultsOf(const TTableGroup& group, int way) const { return &m_Store[group.m_Block[way]]; }
    int mSlotIndex(const TTableGroup& group, int way) const
    {
        return static_cast<int>(&group - m_Groups.get()) * kSlotsPerGroup + way;
    }
    bool mMakeRoom(TTableGroup& group, int way);
    void mDropAged(TTableGroup& group, int way, std::uint32_t age);
    void mDropOlderHalf();
    // Blocks of the store: room for 4 << sizeClass results.
    std::uint32_t mAllocate(int sizeClass);
    void mRelease(std::uint32_t block, int sizeClass);
    // Moves results with their stamps within the store.
    void mMoveResults(std::uint32_t from, std::uint32_t to, std::uint32_t count);

    const CClock* m_Clock;
    std::int64_t m_StartClock = 0;
    std::int64_t m_TimeLimitMs = 0;
    // Raised at every store and every successful look-up: the clock of the
    // table's ageing.
    std::int64_t m_OperationCount = 0;
    // Every slot (group and way) that has held results since the last clear.
    std::vector<int> m_UsedSlots;
    struct TGroupDeleter {
        void operator()(TTableGroup* groups) const;
    };
    std::unique_ptr<TTableGroup[], TGroupDeleter> m_Groups;
    // Per slot the table's operation count (low 32 bits) at the last store
    // into or successful look-up in it.
    std::unique_ptr<std::uint32_t[]> m_SlotStamps;
    std::int64_t m_ResultCount = 0;
    // The store of results, after it in the same memory per result the
    // table's operation count (low 32 bits) at its last store or successful
    // look-up, its first never used block and per size class the first of
    // the free blocks (each holding the next in its first word).
    struct TStoreDeleter {
        void operator()(TStoredResult* store) const;
    };
    std::unique_ptr<TStoredResult[], TStoreDeleter> m_Store;
    std::uint32_t* m_Stamps;
    std::uint32_t m_StoreTop = 0;
    std::uint32_t m_FreeBlocks[kSizeClasses];
    // The seats' cards at the start of the solve, by suit: a move stands
    // for its whole run of touching cards among them.
    int m_ListHoldings[4][4] = {};
    TStrain m_TableTrump = kNoTrump;
    // The exact count of the last solve, with the position it was of (the
    // side on lead's tricks): the first guess of a solve of the same cards.
    bool m_GuessValid = false;
    // The card that last did it where the ordering had put another card
    // first, by the place of a ply: the suit lengths of every hand, the seat
    // on lead and the tricks its side needs at the start of the trick, and
    // the cards already in the trick (TSearchPly::m_PlaceKey). Entries hold 16 bits of the place's
    // key beside the card (0 for none); a card of another place that
    // shares an entry is only a worse guess. Cards of a strain: emptied
    // with the table.
    std::unique_ptr<std::uint32_t[]> m_Refutations;
    int m_GuessHoldings[4][4] = {};
    int m_GuessPlayed[4] = {};
    int m_GuessTricksPlayed = 0;
    int m_GuessCardsInTrick = 0;
    int m_GuessSide = 0;
    int m_GuessTricks = 0;
    std::int64_t m_TotalSteps = 0;
};
