#pragma once

// What every simulation of the bidding engine shares: the process-wide
// tables in which a simulation keeps its working state, the clock its time
// budgets are measured on, and the play-out of a contract on a private
// table (which tests replace by scripted tricks).
//
// Two simulations use them: the judgement of candidate calls, which deals
// layouts of the cards the deciding seat cannot see that fit the auction,
// plays every candidate contract out on each and compares the scores; and
// the opening lead, which scores every candidate lead on such layouts with
// the leader's double-dummy solver. Both run in a CBiddingSituation
// (mJudgeCall, mMonteCarloLead); the set-up and the dealing of one layout
// are the situation's too (mSetUpSimulation, mDealConsistentHands).
//
// The three unseen hands are always numbered 0, 1, 2: the left-hand
// opponent, partner and the right-hand opponent of the deciding seat. The
// side of hand h is (h + 1) mod 2: 0 for partner, 1 for the opponents.
//
// There is one set of tables for the whole program. Every set-up
// overwrites them, so only one simulation may run at a time: the engine's
// decisions run one at a time under the engine lock, and no simulation
// starts inside another (a play-out runs with every thinking-time level 0).

#include "bidding/Meaning.h"
#include "bidding/Range.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"
#include "platform/Clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One candidate contract of a judgement: the final contract call (a bid, or
// 0 for a deal passed out), the seat that would declare it, and its doubled
// and redoubled flags (1 set, any other value not set).
struct TCandidate {
    TCall m_call;
    TPlayer m_declarer;
    int m_doubled;
    int m_redoubled;
};

// Candidates as the judgement takes them: four lists, one entry per
// candidate in candidate order.
struct TCandidateLists {
    explicit TCandidateLists(std::span<const TCandidate> candidates)
    {
        for (const TCandidate& candidate : candidates) {
            m_calls.push_back(candidate.m_call);
            m_declarers.push_back(candidate.m_declarer);
            m_doubled.push_back(candidate.m_doubled);
            m_redoubled.push_back(candidate.m_redoubled);
        }
    }

    std::vector<TCall> m_calls;
    std::vector<TPlayer> m_declarers;
    std::vector<int> m_doubled;
    std::vector<int> m_redoubled;
};

// One way the unseen aces, kings, queens and jacks can be split among the
// three unseen hands: the counts of hands 0 and 1 (hand 2 holds the rest),
// the relative number of layouts with this split, the running total of the
// weights up to this entry, and the high-card points each hand gets.
struct THonourPattern {
    // [rank][hand]: rank 0 aces, 1 kings, 2 queens, 3 jacks; hands 0 and 1.
    std::array<std::array<int, 2>, 4> m_counts{};
    double m_weight = 0;
    double m_cumulativeWeight = 0;
    std::array<int, 3> m_hcp{};
};

// What honour-pattern dealing expects of one hand's length in one suit:
// the chance that the length lies in its admissible range, and the
// expected length within it. As the hand receives cards of the suit the
// expectation becomes the expected length given at least as many cards.
struct TLengthExpectation {
    // The chance that a hand holds exactly n cards of a suit, n = 0..13.
    static constexpr std::array<double, 14> kProbability = {0.01279, 0.08006, 0.20587, 0.28633, 0.23861,
                                                            0.12469, 0.04156, 0.00882, 0.00117, 9e-05,
                                                            4e-06,   9e-08,   8e-10,   1.6e-12};

    double m_mass = 0;
    double m_expected = 0;

    void mStart(const TRange& range)
    {
        m_mass = 0;
        double sum = 0;
        for (int n = range.m_min; n <= range.m_max; ++n) {
            m_mass += kProbability[n];
            sum += n * kProbability[n];
        }
        m_expected = sum / m_mass;
    }
    // The hand now holds `length` cards of the suit.
    void mReceived(int length, const TRange& range)
    {
        if (length > range.m_min && length < range.m_max) {
            const double p = kProbability[length - 1];
            m_expected = (m_expected * m_mass - (length - 1) * p) / (m_mass - p);
            m_mass -= p;
        } else if (length > range.m_min) {
            m_expected = length;
        }
    }
};

// The per-candidate state of a judgement of candidate calls.
struct TJudgeTables {
    static constexpr int kMaxCandidates = 7;
    std::array<bool, kMaxCandidates> m_pruned{};
    std::array<int, kMaxCandidates> m_level{};
    std::array<int, kMaxCandidates> m_strain{};
    std::array<int, kMaxCandidates> m_tricks{};
    std::array<int, kMaxCandidates> m_score{};
    std::array<bool, kMaxCandidates> m_doubled{};
    std::array<bool, kMaxCandidates> m_redoubled{};
    // For every pair i < j: the sum over layouts of the IMPs of score i
    // minus score j, and of their squares.
    std::array<std::array<int, kMaxCandidates>, kMaxCandidates> m_sum{};
    std::array<std::array<int, kMaxCandidates>, kMaxCandidates> m_sumOfSquares{};
};

// The per-candidate state of an opening-lead simulation, and the position
// it hands to the solver.
struct TLeadTables {
    static constexpr int kMaxCandidates = 13;
    int m_candidateCount = 0;
    // Clubs first, within a suit the lowest card first.
    std::array<TCard, kMaxCandidates> m_candidates{};
    std::array<bool, kMaxCandidates> m_pruned{};
    std::array<int, kMaxCandidates> m_tricks{};
    std::array<int, kMaxCandidates> m_score{};
    std::array<std::array<int, kMaxCandidates>, kMaxCandidates> m_sum{};
    std::array<std::array<int, kMaxCandidates>, kMaxCandidates> m_sumOfSquares{};
    // [c][d] stays true while candidate c has not scored fewer IMPs than d
    // on any layout.
    std::array<std::array<bool, kMaxCandidates>, kMaxCandidates> m_neverWorse{};
    // Layouts scored so far in the running simulation, and the time limit
    // of its last solve.
    int m_layouts = 0;
    std::int64_t m_solveLimit = 0;
    // The layout as the solver sees it (holdings only), the lead on the
    // table, and the cards of completed tricks (none).
    CFixedLenVecPlayer4<CHand> m_doubleDummyHands;
    CFixedLenVec3<TCard> m_trickRecord;
    std::array<int, 8> m_emptyRecord{};
};

// The tables a set-up prepares and the dealing reads.
struct TSimulationTables {
    static constexpr int kUnseenCards = 39;
    static constexpr int kMaxPatterns = 50625;  // 15^4: four ranks of up to four cards among three hands

    // The layout being dealt, by seat: the deciding seat's own hand and the
    // three unseen hands.
    CFixedLenVecPlayer4<CHand> m_sampleDeal;
    // Per unseen hand and suit, the admissible length.
    std::array<std::array<TRange, 4>, 3> m_lengthRanges;
    // Per unseen hand, the admissible high-card points.
    std::array<TRange, 3> m_hcpRanges;
    // The cards the deciding seat does not hold: clubs first, within a suit
    // the two first.
    std::array<TCard, kUnseenCards> m_unseenCards{};
    // Index of the first unseen card of each suit; entry 4 is one past the
    // last card.
    std::array<int, 5> m_suitBounds{};
    std::array<int, 4> m_unseenPerSuit{};
    // Per rank (aces, kings, queens, jacks) the positions of the unseen
    // cards of that rank in m_unseenCards; the counts are the situation's.
    std::array<std::array<int, 4>, 4> m_honourLists{};
    std::array<TPlayer, 3> m_unseenSeats{};
    // Per side (0 ours, 1 theirs) the keycard suit its shown meanings name,
    // 5 when none.
    std::array<int, 2> m_keycardSuits{};
    // [seat][suit]: the player has shown the suit.
    std::array<std::array<bool, 4>, 4> m_shownSuits{};
    std::array<THonourPattern, kMaxPatterns> m_honourPatterns{};
    // By row 0 (strictest) .. 2 (loosest): the least high-card points and
    // total points of the declaring side in a lead simulation.
    std::array<int, 3> m_declarerSideHcpMinimum{};
    std::array<int, 3> m_declarerSidePointsMinimum{};
    // Per unseen hand, what direct dealing checks a completed hand against:
    // its seat's shown meaning, with the side's keycard suit and without
    // the fields the dealing does not test.
    std::array<CMeaning, 3> m_dealingRecords;
    // Per unseen hand, direct dealing can never accept it: its meaning
    // shows two top trumps or the ace or king of trumps while its side has
    // no keycard suit to hold them in.
    std::array<bool, 3> m_directNeverFits{};

    TJudgeTables m_judge;
    TLeadTables m_lead;
};

// The play-out of one contract on the sample deal, replaced in tests by
// scripted tricks. Answers the tricks the declaring side takes, or nothing
// when the play could not be carried to its end.
class CPlayOutHook {
public:
    virtual ~CPlayOutHook() = default;
    // lead is the opening lead to make, or null when the computer leads.
    virtual std::optional<int> mPlayOut(const CFixedLenVecPlayer4<CHand>& deal, TPlayer declarer, TCall call,
                                        int doubling, const TCard* lead) = 0;
};

class CSimulation {
public:
    static TSimulationTables& mTables();

    // The clock of every simulation budget: the steady clock unless a test
    // installed another. Install returns the clock installed before, null
    // for the steady one; null installs the steady clock again.
    static const CClock& mClock();
    static const CClock* mInstallClock(const CClock* clock);

    // The play-out that judgements and the lead simulation use: the private
    // table unless a test installed a hook. Install returns the hook
    // installed before; null brings back the private table.
    static CPlayOutHook* mPlayOutHook();
    static CPlayOutHook* mInstallPlayOutHook(CPlayOutHook* hook);

    // Two candidates compared over the layouts by the sum and the sum of
    // squares of their IMP differences: one is significantly better (the
    // paired t statistic exceeds 2.88).
    static bool mSignificant(int sum, int sumOfSquares, int layouts)
    {
        const double s = sum;
        const double mean = s * s / layouts;
        const double variance = (sumOfSquares - mean) / (layouts - 1);
        return 8.2944 * variance < mean;
    }
    // The candidate to choose: the first one left, replaced by each later
    // one left that it does not beat over the layouts (ties go to the
    // later); -1 when none is left.
    template <std::size_t N>
    static int mBestCandidate(const std::array<bool, N>& pruned, const std::array<std::array<int, N>, N>& sum, int n)
    {
        int best = -1;
        for (int k = 0; k < n; ++k)
            if (!pruned[k] && (best < 0 || sum[best][k] <= 0))
                best = k;
        return best;
    }

    // The row of the declarer-side minimums that the lead simulation sets
    // after its k-th layout for the next one: in every block of 20 layouts
    // the first five are followed by the middle row, the last by the
    // loosest and the others by the strictest.
    static int mDeclarerSideRowAfter(int layouts);
    // The time a solve of the lead simulation may take: what is left of the
    // budget, shared during the first ten layouts among the solves still to
    // come up to the tenth, and never more than four fifths of the budget
    // less the time used.
    static std::int64_t mLeadSolveLimit(std::int64_t budget, std::int64_t elapsed, int layouts,
                                        int candidates);
};
