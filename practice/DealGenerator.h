#pragma once

// Finds practice deals for a list of deal patterns: deals whose hands
// meet the deal pattern's constraints and that the bidding engine, bidding
// all four seats on a private table, bids with exactly the deal pattern's
// auction. The candidates are the old-style numbered deals, one per seed,
// tried in order from the starting seed (after 2147483647 comes 1); the
// seed's dealer is (seed - 1) mod 4, so a deal pattern is tried only on the
// deals of its dealer, once for each number of passes it allows in front of
// its auction.
//
// Deals are counted per key (deal type, near miss, hard deal): each key
// wants the deals per key, fewer where near misses or trap deals of the
// same type share the count, and the generator is done when every key has
// its deals. Where the ordinary deal patterns of a type need different
// convention settings (Garbage Stayman's weak hands beside the invitational
// Stayman hands), the patterns that need settings the others do not are
// what the user asked for by switching those settings on: each such group
// gets at least one of the type's deals, the last deals the key wants being
// kept for the groups that have none yet. An ordinary deal that a trap deal pattern of its dealer would
// also match is not taken: the user could not tell the two apart.
//
// The work is done in slices (mGenerate) so that the caller can keep its
// window alive and show progress. Each slice holds the engine lock. The
// private table is built on first use and shared by every generator; it and
// the constraint evaluator run only under the lock.
//
// The generator borrows the constraints and rule lists of its
// deal patterns: their owner (the practice database) must outlive it.

#include "platform/Clock.h"
#include "practice/DealSpec.h"
#include "practice/GeneratorSpec.h"
#include "practice/HandConstraint.h"
#include "practice/PracticeDeal.h"

#include <array>
#include <list>
#include <map>
#include <set>
#include <vector>

class CTableSupervisor;

class CDealGenerator {
public:
    // A seed below 1 is taken as 1. With deals per key 0 or less, or without
    // deal patterns, the generator is done at once and touches nothing. The profiles are copied
    // and become the private table's. The clock measures the slices' budgets.
    CDealGenerator(const std::vector<CDealSpec>& patterns, int seed, short dealsPerKey,
                   const TPairProfiles& profiles, const std::vector<CDealSpec>& hardPatterns,
                   const CClock& clock = CClock::mSteady());
    CDealGenerator(const CDealGenerator&) = delete;
    CDealGenerator& operator=(const CDealGenerator&) = delete;

    // Tests candidates until budget milliseconds have passed or the
    // generator is done; at least one candidate when it is not done. The
    // slice ends with the first candidate that finishes after the budget.
    void mGenerate(int budget);

    bool mIsDone() const { return m_isDone; }
    int mGetTestedCount() const { return m_testedCount; }
    int mGetValidCount() const { return static_cast<int>(m_deals.size()); }
    // Throws std::out_of_range "invalid vector<T> subscript" for an index
    // outside the deals found.
    CPracticeDeal mGetDeal(int index) const;
    std::vector<CPracticeDeal> mGetDeals() const { return m_deals; }

    // The private table every generator bids its candidates on: deals given
    // by number, no scoring, computer seats only, never rotated.
    static CTableSupervisor& mGetTable();
    // The seed a user's number starts from: its absolute value (2147483647
    // for -2147483648, which has none), and 1 for 0.
    static int mNormaliseSeed(int seed);
    // Keys in order of type, then near miss, then hard deal (false first).
    static bool mKeyLess(const TDealKey& a, const TDealKey& b);

private:
    using TSpecList = std::list<CGeneratorSpec>;
    struct CKeyOrder {
        bool operator()(const TDealKey& a, const TDealKey& b) const { return mKeyLess(a, b); }
    };

    // One candidate: the deal of the seed tried against its dealer's list.
    void mTestCandidate();
    // Deals the seed on the private table.
    void mDealSeed(CTableSupervisor& table);
    // The first deal pattern of the list that the deal on the table
    // matches, or null. The deal patterns it rules out go to setAside.
    const CGeneratorSpec* mFindMatch(CTableSupervisor& table, TSpecList& list, TSpecList& setAside);
    // Whether every constraint of the vector holds; the first that fails
    // moves to the front of the vector.
    bool mConstraintsHold(CTableSupervisor& table, std::vector<const CHandConstraint*>& constraints,
                          bool withEvaluation);
    // Takes the deal of the seed for the matched deal pattern.
    void mRecord(const CGeneratorSpec& match);
    // What a practice deal of the seed for the deal pattern holds.
    CPracticeDeal mMakeDeal(const CGeneratorSpec& match) const;
    // The wanted counts reduced where keys of one type share their deals.
    void mShareWantedCounts();
    // For each deal pattern, 0 or its group among the ordinary patterns of
    // its key that need convention settings of their own; the groups each
    // key must still serve go to m_unservedGroups.
    std::vector<int> mFormOptionGroups(const std::vector<CDealSpec>& patterns);
    // Once the key wants no more deals than it has groups without a deal,
    // only those groups' deal patterns are tried for it.
    void mKeepDealsForUnservedGroups(const TDealKey& key);

    int m_seed;
    short m_dealsPerKey;
    TPairProfiles m_profiles;
    std::vector<CPracticeDeal> m_deals;
    // Per dealer.
    std::array<TSpecList, 4> m_candidates;
    std::array<TSpecList, 4> m_setAside;
    std::array<TSpecList, 4> m_hard;
    std::array<TSpecList, 4> m_hardSetAside;
    int m_testedCount = 0;
    bool m_isDone = false;
    // The deals each key still wants.
    std::map<TDealKey, int, CKeyOrder> m_wanted;
    // The option groups of each key that have no deal yet.
    std::map<TDealKey, std::set<int>, CKeyOrder> m_unservedGroups;
    const CClock& m_clock;
};
