// The Monte Carlo refinement of the rule card: the cards the player may
// reasonably play are tried on layouts of the unseen cards, each solved
// double dummy on the player's own solver within the partnership's thinking
// time for the trick. Equivalent cards are solved once per group. The
// totals of score x layout weight decide; every 20 layouts the candidates
// that another has never beaten (when time is short) or that are
// significantly worse in IMPs are dropped. Too few layouts in time, and the
// analysis mode, keep the rule card. The layouts between two elimination
// passes are solved side by side on every core (the player's
// mSolveLayouts), and counted in the order they were drawn.

#include "play/PlaySituation.h"

#include "analysis/RawScore.h"
#include "bidding/MeaningList.h"
#include "play/ComputerPlayer.h"
#include "play/PlayUt.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

using namespace rankbits;

constexpr int kMsPerLevel = 3000;
// The least number of layouts whose result counts.
constexpr int kMinSamples = 10;
constexpr int kEliminateEvery = 20;
// After this many layouts the refinement stops once kLongEnoughMs have
// passed.
constexpr int kEnoughSamples = 100;
constexpr std::int64_t kLongEnoughMs = 2000;
// The analysis mode: solves get two minutes each and the rule card is
// kept after 30 layouts.
constexpr int kAnalysisOption = 1000;
constexpr int kAnalysisSamples = 30;
constexpr int kAnalysisSolveMs = 120000;
// t beyond 2.88: t^2 = 8.2944.
constexpr float kSignificanceSquared = 8.2944f;

// What one refinement keeps beside the situation: the pair statistics of
// the candidates, the dominance between them and the candidates a defender's
// honour rule discounts on the current layout.
struct TPairStatistics {
    // [i][j], i < j: the sums over the layouts of w x IMPs(i - j) and of
    // its square.
    std::array<std::array<double, CPlaySituation::kMaxCandidates>, CPlaySituation::kMaxCandidates> s1{};
    std::array<std::array<double, CPlaySituation::kMaxCandidates>, CPlaySituation::kMaxCandidates> s2{};
    // [i][j]: i has scored at least as well as j on every layout so far.
    std::array<std::array<bool, CPlaySituation::kMaxCandidates>, CPlaySituation::kMaxCandidates> dominates{};
    std::array<bool, CPlaySituation::kMaxCandidates> discounted{};
};

TPairStatistics& Statistics()
{
    static TPairStatistics statistics;
    return statistics;
}

} // namespace

int CPlaySituation::mPlayLevel()
{
    return mGetPairProfile(mGetSeat() % 2).m_levels.m_playLevels[m_Tricks];
}

void CPlaySituation::mSetLengthKnown()
{
    auto exact = [](const CMeaning& hull, TSuit suit) {
        return hull.m_lengthRanges[suit].m_min == hull.m_lengthRanges[suit].m_max;
    };
    const CMeaning declarerHull = mGetShownAlternatives()[m_DeclarerSeat].mGetHull();
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        const CMeaning hull = mGetShownAlternatives()[seat].mGetHull();
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            m_LengthKnown[seat][suit] = exact(hull, suit) || exact(declarerHull, suit);
    }
}

void CPlaySituation::mCollectPlayedCards()
{
    m_PlayedInTricks = TPlayedCards{};
    for (int t = 0; t < m_Tricks; ++t)
        for (int p = 0; p < 4; ++p) {
            const TCard& card = (*m_Play)(t, p);
            m_PlayedInTricks[card.suit] |= card.rank;
            ++m_PlayedInTricks[4 + card.suit];
        }
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        m_PlayedCards.m_holdings[suit] = m_PlayedInTricks[suit];
        m_PlayedCards.m_lengths[suit] = m_PlayedInTricks[4 + suit];
    }
    for (int p = 0; p < m_CardsInTrick; ++p) {
        const TCard& card = (*m_Play)(m_Tricks, p);
        m_PlayedCards.m_holdings[card.suit] |= card.rank;
        ++m_PlayedCards.m_lengths[card.suit];
    }
}

void CPlaySituation::mListCandidates()
{
    TPairStatistics& stats = Statistics();
    const CHand& hand = *m_Hand;
    const bool leading = m_CardsInTrick == 0;
    const bool canFollow = !leading && hand.m_holdings[m_CurrentSuit] != 0;
    const bool defending = mGetSeat() % 2 != m_DeclarerSeat % 2;
    const CPairProfile& profile = mGetPairProfile(mGetSeat() % 2);
    m_CandidateCount = 0;
    m_GroupCount = 0;
    int groupStart = 0;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        if (!leading && canFollow && suit != m_CurrentSuit)
            continue;
        int cards = hand.m_holdings[suit];
        if (defending && cards != 0)
            cards = CLeadsAndSignals::mCardsToPlay(suit, *m_Play, *m_TrickLeaders, m_Tricks, m_CardsInTrick, hand,
                                                   *m_OtherHand, profile.m_leadsVsSuit, profile.m_leadsVsNotrump,
                                                   profile.m_signals, mGetSeat(), m_DeclarerSeat, m_Level, m_Trump,
                                                   m_LengthKnown[mGetSeat()][suit]);
        for (int rank = 1; rank <= ACE; rank <<= 1) {
            if (!(cards & rank))
                continue;
            const int q = m_CandidateCount++;
            m_Candidates[q] = TCard{suit, rank};
            const TCard previous = q > 0 ? m_Candidates[q - 1] : TCard{};
            const bool gap = q > 0 && previous.suit == suit &&
                             (CUt::mRanksBelow(rank) & CUt::mRanksAbove(previous.rank) & ~m_Gone[suit]) != 0;
            if (q == 0 || previous.suit != suit || gap) {
                groupStart = q;
                m_GroupEnd[q] = q;
                ++m_GroupCount;
            } else {
                m_GroupEnd[groupStart] = q;
            }
            m_CandidateTotals[q] = 0;
            m_Eliminated[q] = false;
            for (int i = 0; i < q; ++i) {
                stats.s1[i][q] = stats.s2[i][q] = 0;
                stats.dominates[i][q] = stats.dominates[q][i] = true;
            }
        }
    }
    m_EliminatedCount = 0;
    m_SolveTimedOut = false;
}

void CPlaySituation::mSetUpLayouts()
{
    m_RandomSeed = 0;
    for (int p = 0; p < m_CardsInTrick; ++p)
        m_TrickCards[p] = (*m_Play)(m_Tricks, p);
    const TPlayer player = mGetSeat();
    m_VisibleSeat = player == m_DummySeat ? m_DeclarerSeat : m_DummySeat;

    const int inHand = 13 - m_Tricks;
    const int k = m_CardsInTrick;
    if (player % 2 == m_DeclarerSeat % 2) {
        m_HiddenSeatA = mGetLeftOpponent();
        m_HiddenCountA = inHand - (k == 3 ? 1 : 0);
        m_HiddenSeatB = mGetRightOpponent();
        m_HiddenCountB = inHand - (k >= 1 ? 1 : 0);
    } else {
        m_HiddenSeatA = mGetPartner();
        m_HiddenCountA = inHand - (k >= 2 ? 1 : 0);
        m_HiddenSeatB = m_DeclarerSeat;
        const bool declarerPlayed = k == 3 || (k >= 1 && m_DeclarerSeat == mGetRightOpponent());
        m_HiddenCountB = inHand - (declarerPlayed ? 1 : 0);
    }

    const CHand& own = *m_Hand;
    const CHand& other = *m_OtherHand;
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
        m_UnseenCards.m_lengths[suit] =
            13 - m_PlayedCards.m_lengths[suit] - own.m_lengths[suit] - other.m_lengths[suit];
        m_UnseenCards.m_holdings[suit] =
            WHOLE_SUIT & ~(m_PlayedCards.m_holdings[suit] | own.m_holdings[suit] | other.m_holdings[suit]);
    }
    m_Layout[player] = own;
    m_Layout[m_VisibleSeat] = other;
}

void CPlaySituation::mBuildScoreTable()
{
    const TPlayer player = mGetSeat();
    const bool declaring = player % 2 == m_DeclarerSeat % 2;
    const int remaining = 13 - m_Tricks;
    const CFixedLenVecPartnership2<bool>& vulnerable = mGetVulnerability();
    for (int t = 0; t <= remaining; ++t) {
        const int declarerTotal = m_DeclarerTricks + (declaring ? t : remaining - t);
        const int score = CRawScore::mComputeRawScore(m_DeclarerSeat, m_Level, m_Trump, declarerTotal,
                                                      mGetDoubledState(), vulnerable[NORTH_SOUTH],
                                                      vulnerable[EAST_WEST]);
        m_ScoreTable[t] = player % 2 == NORTH_SOUTH ? score : -score;
    }
}

int CPlaySituation::mSolveCandidate(CLayoutSolver& solver, const TSolverHands& layout,
                                    const TCard& candidate, int timeMs, bool& timedOut)
{
    const TPlayer seat = mGetSeat();
    if (m_CardsInTrick == 3) {
        // The candidate ends the trick: the next trick is solved from its
        // winner's lead.
        TPlayedCards played{};
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            played[suit] = m_PlayedCards.m_holdings[suit];
        played[candidate.suit] |= candidate.rank;
        const bool wins = (candidate.suit == m_WinnerSuit && candidate.rank > m_WinnerRank) ||
                          (candidate.suit == m_Trump && m_WinnerSuit != m_Trump);
        const TPlayer leader = wins ? seat : m_Winner;
        const int result =
            solver.mSolve(timeMs, layout, played, leader, m_Trump, m_Tricks + 1, 0, TTrickCards(), timedOut);
        if (wins || leader == mGetPartner())
            return result + 1;
        return 12 - m_Tricks - result;
    }
    TTrickCards trickCards = m_TrickCards;
    trickCards[m_CardsInTrick] = candidate;
    const int result = solver.mSolve(timeMs, layout, m_PlayedInTricks, (seat + 1) % 4, m_Trump, m_Tricks,
                                     m_CardsInTrick + 1, trickCards, timedOut);
    return 13 - m_Tricks - result;
}

bool CPlaySituation::mSolveGroups(CLayoutSolver& solver, int sample, int timeMs,
                                  TCandidateTricks& tricks)
{
    const bool analysis = mGetPairProfile(mGetSeat() % 2).mOptionEquals(kAnalysisOption);
    const int solveMs = analysis ? kAnalysisSolveMs : timeMs / m_GroupCount;
    TSolverHands layout = m_Layout;
    layout[m_HiddenSeatA] = mLayoutSamples()[sample].m_Hands[0];
    layout[m_HiddenSeatB] = mLayoutSamples()[sample].m_Hands[1];
    CHand& own = layout[mGetSeat()];
    for (int q = 0; q < m_CandidateCount; q = m_GroupEnd[q] + 1) {
        const TCard candidate = m_Candidates[q];
        int result = 0;
        if (!m_Eliminated[q]) {
            own.m_holdings[candidate.suit] &= ~candidate.rank;
            bool timedOut = false;
            result = mSolveCandidate(solver, layout, candidate, solveMs, timedOut);
            own.m_holdings[candidate.suit] |= candidate.rank;
            if (timedOut)
                return false;
        }
        for (int member = q; member <= m_GroupEnd[q]; ++member)
            tricks[member] = result;
    }
    return true;
}

void CPlaySituation::mEvaluateCandidates(const TCandidateTricks& tricks)
{
    const float weight = mLayoutSamples()[m_CurrentSample].m_Weight;
    for (int q = 0; q < m_CandidateCount; ++q) {
        m_CandidateTricks[q] = tricks[q];
        m_SampleScores[q] = static_cast<float>(m_ScoreTable[tricks[q]]) * weight;
        m_CandidateTotals[q] += m_SampleScores[q];
    }
}

void CPlaySituation::mSetDiscountFlags()
{
    TPairStatistics& stats = Statistics();
    stats.discounted.fill(false);
    const TPlayer player = mGetSeat();
    if (player == m_DummySeat)
        return;
    const TPlayer lho = mGetLeftOpponent();
    const TPlayer rho = mGetRightOpponent();
    const TPlayer partner = mGetPartner();
    for (int q = 0; q < m_CandidateCount; ++q) {
        const TSuit s = m_Candidates[q].suit;
        if (m_Void[partner][s])
            continue;
        const int gone = m_Gone[s];
        const int own = m_RelHand.m_holdings[s];
        const int l = CUt::mToRelativeRanks(m_Layout[lho].m_holdings[s], gone);
        const int r = CUt::mToRelativeRanks(m_Layout[rho].m_holdings[s], gone);
        const int c = CUt::mToRelativeRanks(m_Candidates[q].rank, gone);
        const int lP = m_Layout[player].m_lengths[s];
        const int lL = m_Layout[lho].m_lengths[s];
        const int lR = m_Layout[rho].m_lengths[s];
        const int lPd = m_Layout[partner].m_lengths[s];
        auto holds = [](int holding, int cards) { return (holding & cards) == cards; };
        auto either = [](int holding, int cards) { return (holding & cards) != 0; };
        bool flagged = false;
        if (holds(own, K) && !holds(own, Q)) {
            const bool king = c == K && lP >= 2;
            const bool bareKing = own == K && lPd >= 2;
            flagged = (holds(l, A | Q) && king && lR >= 1) || (holds(l, A | J) && king && holds(r, Q)) ||
                      (holds(l, A) && lL >= 2 && king && holds(r, Q | J)) ||
                      (holds(r, A | Q) && bareKing && lL >= 1) || (holds(r, A | J) && bareKing && holds(l, Q)) ||
                      (holds(r, A) && lR >= 2 && bareKing && holds(l, Q | J));
        } else if (holds(own, Q) && !holds(own, K)) {
            const bool queen = c == Q && lP >= 3;
            const bool shortQueen = lP <= 2 && lP + lPd >= 3;
            const bool longQueen = lP >= 2 && lP + lPd >= 3;
            const bool bothTop = either(l, A | K) && either(r, A | K);
            flagged = (holds(l, A | K | J) && queen && lR >= 1) || (holds(l, A | K | T) && queen && holds(r, J)) ||
                      (holds(l, A | K) && lL >= 3 && queen && holds(r, J | T)) ||
                      (holds(r, A | K | J) && shortQueen && lL >= 1) ||
                      (holds(r, A | K | T) && shortQueen && holds(l, J)) ||
                      (holds(r, A | K) && shortQueen && holds(l, J | T)) ||
                      (bothTop && either(l, J | T) && either(r, J | T) && lL + lR >= 5 && longQueen) ||
                      (bothTop && holds(l, J | T) && lR >= 2 && longQueen) ||
                      (bothTop && holds(r, J | T) && lL >= 2 && longQueen);
        }
        stats.discounted[q] = flagged;
    }
}

void CPlaySituation::mAddPairStatistics()
{
    TPairStatistics& stats = Statistics();
    const double w = mLayoutSamples()[m_CurrentSample].m_Weight;
    for (int i = 0; i < m_CandidateCount; ++i) {
        if (m_Eliminated[i])
            continue;
        for (int j = i + 1; j < m_CandidateCount; ++j) {
            if (m_Eliminated[j])
                continue;
            const int ti = m_CandidateTricks[i];
            const int tj = m_CandidateTricks[j];
            const int d = CRawScore::mImps(m_ScoreTable[ti] - m_ScoreTable[tj]);
            if (d > 0)
                stats.dominates[j][i] = false;
            if (d < 0)
                stats.dominates[i][j] = false;
            double contribution = w * d;
            const bool iFlagged = stats.discounted[i];
            const bool jFlagged = stats.discounted[j];
            // A discounted card is compared as if, on half of the layout,
            // the other card took one trick more.
            if (iFlagged && !jFlagged && tj + m_Tricks < 13)
                contribution = w * (d + CRawScore::mImps(m_ScoreTable[ti] - m_ScoreTable[tj + 1])) / 2;
            else if (jFlagged && !iFlagged && ti + m_Tricks < 13)
                contribution = w * (d + CRawScore::mImps(m_ScoreTable[ti + 1] - m_ScoreTable[tj])) / 2;
            stats.s1[i][j] += contribution;
            stats.s2[i][j] += contribution * contribution;
        }
    }
}

void CPlaySituation::mEliminateCandidates(std::int64_t elapsed, std::int64_t budget)
{
    TPairStatistics& stats = Statistics();
    const bool analysis = mGetPairProfile(mGetSeat() % 2).mOptionEquals(kAnalysisOption);
    const std::int64_t done = m_SamplesDone;
    const bool plentiful = done * budget >= 6 * elapsed * (done + kEliminateEvery);
    auto eliminate = [&](int q) {
        m_Eliminated[q] = true;
        ++m_EliminatedCount;
    };
    for (int i = 0; i < m_CandidateCount; ++i) {
        for (int j = i + 1; j < m_CandidateCount && !m_Eliminated[i]; ++j) {
            if (m_Eliminated[j])
                continue;
            const bool iOverJ = stats.dominates[i][j];
            const bool jOverI = stats.dominates[j][i];
            if (iOverJ && !analysis && (!plentiful || jOverI)) {
                eliminate(j);
            } else if (jOverI && !analysis && !plentiful) {
                eliminate(i);
            } else {
                // The mean difference is significant when t^2 = n mean^2 /
                // variance passes the bound.
                const double s1 = stats.s1[i][j];
                const double squaredSumOverN = s1 * s1 / static_cast<double>(done);
                const float variance =
                    static_cast<float>((stats.s2[i][j] - squaredSumOverN) / static_cast<double>(done - 1));
                if (variance * kSignificanceSquared < squaredSumOverN)
                    eliminate(s1 > 0 ? j : i);
            }
        }
    }
}

void CPlaySituation::mRefineByMonteCarlo(TCard& card, CComputerPlayer& player)
{
    // The rule plays leave the analysis undone where the card was forced;
    // the refinement needs it whole.
    mComputeSeatRoles();
    mDeriveShownLengths();
    mAnalyse();
    if (m_Tricks >= 12)
        return;
    if (m_CardsInTrick > 0 && m_Hand->m_lengths[m_CurrentSuit] == 1)
        return;

    const std::int64_t budget = static_cast<std::int64_t>(mPlayLevel()) * kMsPerLevel;
    mSetLengthKnown();
    mCollectPlayedCards();
    mListCandidates();
    if (m_GroupCount == 0)
        return;
    if (m_GroupCount == 1) {
        card = m_Candidates[0];
        return;
    }

    // The time counts from the clock's reading before the layouts are
    // dealt: the tick the refinement starts in.
    const CClock& clock = player.mClock();
    const std::int64_t start = clock.mNowMs();
    mSetUpLayouts();
    mDealLayouts(&player);
    if (m_SampleCount == 0)
        return;
    mBuildScoreTable();

    const bool analysis = mGetPairProfile(mGetSeat() % 2).mOptionEquals(kAnalysisOption);
    m_SamplesDone = 0;
    const int least = std::min(kMinSamples, m_SampleCount);

    // With more than one thread to solve on, the samples go in blocks up to
    // the next elimination pass, each block drawn in order and solved over
    // the cores; they count in the order they were drawn, up to the first
    // that ran out of time, so the choice is the one a single thread makes
    // with the same samples. One thread draws, solves and counts one sample
    // at a time.
    TLayoutSamples& samples = mLayoutSamples();
    struct TDrawn {
        int sample = 0;
        float usedWeightBefore = 0;
        std::int64_t elapsed = 0;
        int solveTimeMs = 0;
        bool solved = false;
        TCandidateTricks tricks;
    };
    std::array<TDrawn, kEliminateEvery> block;
    const int threads = player.mLayoutThreads();
    const int blockMost = threads > 1 ? kEliminateEvery : 1;
    for (;;) {
        const int first = m_SamplesDone;
        int size = std::min({blockMost, kEliminateEvery - first % kEliminateEvery, m_SampleCount - first});
        if (analysis)
            size = std::min(size, std::max(1, kAnalysisSamples - first));
        // A sample drawn is out of the next draws: marked used and counted
        // until its solve says otherwise.
        for (int b = 0; b < size; ++b) {
            mDrawSample();
            block[b].sample = m_CurrentSample;
            block[b].usedWeightBefore = m_UsedWeight;
            m_UsedWeight += samples[m_CurrentSample].m_Weight;
            samples[m_CurrentSample].m_Used = true;
            ++m_SamplesDone;
        }
        // The samples after one out of time count for nothing: their solves
        // would be wasted.
        std::atomic<int> firstTimedOut{size};
        player.mSolveLayouts(size, [&](int b, CLayoutSolver& solver) {
            TDrawn& drawn = block[b];
            drawn.solved = false;
            if (b > firstTimedOut)
                return;
            // The samples still to come up to the least number are shared
            // among the threads: a sample gets the time one thread would
            // give it with that many fewer still to come.
            drawn.elapsed = clock.mNowMs() - start;
            const int done = first + b < least ? least - (least - first - b + threads - 1) / threads : first + b;
            drawn.solveTimeMs = static_cast<int>(done < least ? (budget + budget * done / least - drawn.elapsed) /
                                                                    (least - done)
                                                              : budget - drawn.elapsed);
            drawn.solved = mSolveGroups(solver, drawn.sample, drawn.solveTimeMs, drawn.tricks);
            if (!drawn.solved)
                for (int later = firstTimedOut; b < later;)
                    firstTimedOut.compare_exchange_weak(later, b);
        });

        m_SamplesDone = first;
        bool over = false;
        for (int b = 0; b < size && !over; ++b) {
            const TDrawn& drawn = block[b];
            if (!drawn.solved) {
                // This sample and the block's later ones count for nothing.
                m_SolveTimedOut = true;
                m_UsedWeight = drawn.usedWeightBefore;
                for (int later = b; later < size; ++later)
                    samples[block[later].sample].m_Used = false;
                over = true;
                break;
            }
            mTakeSample(drawn.sample);
            m_SolveTimeMs = drawn.solveTimeMs;
            mEvaluateCandidates(drawn.tricks);
            if (++m_SamplesDone == m_SampleCount) {
                over = true;
            } else if (analysis && m_SamplesDone >= kAnalysisSamples) {
                return;
            } else {
                mSetDiscountFlags();
                mAddPairStatistics();
            }
        }
        if (over)
            break;
        if (m_SamplesDone % kEliminateEvery == 0) {
            mEliminateCandidates(block[size - 1].elapsed, budget);
            if ((m_SamplesDone >= kEnoughSamples && clock.mNowMs() - start >= kLongEnoughMs) ||
                m_EliminatedCount >= m_CandidateCount - 1)
                break;
        }
    }

    if (analysis || m_SamplesDone < least)
        return;
    int best = -1;
    for (int q = 0; q < m_CandidateCount; ++q) {
        if (m_Candidates[q] == card)
            m_CandidateTotals[q] += m_UsedWeight;
        if (best < 0 || m_CandidateTotals[q] > m_CandidateTotals[best])
            best = q;
    }
    card = m_Candidates[best];
}
