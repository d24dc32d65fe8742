#include "play/ComputerPlayer.h"

#include "bidding/BiddingSituation.h"
#include "play/DeclarerPlay.h"
#include "play/DefenderPlay.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "play/PlayUt.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The least work, in microseconds of the calling thread, that is worth
// waking the other threads for: the calling thread pays only for the wake
// itself, as it goes on working and never waits for a thread that has not
// started (those that wake late find nothing left).
constexpr double kSpreadWorthUs = 100;

// A solver of the threads that mSolveLayouts adds to the calling one: a
// context of its own, emptied by the rule of the seat's solver (another
// strain, or an earlier trick than its last solve: another deal).
class CHelperSolver final : public CLayoutSolver {
public:
    explicit CHelperSolver(const CClock& clock) : m_Clock(&clock), m_Context(clock) {}

    int mSolve(int timeLimitMs, const TSolverHands& hands, const TPlayedCards& playedCards, TPlayer seatToPlay,
               TStrain trump, int tricks, int cardsInTrick, const TTrickCards& trickCards, bool& timedOut) override
    {
        if (tricks < m_LastTricks || trump != m_LastTrump)
            m_Context.mClearTable();
        m_LastTricks = tricks;
        m_LastTrump = trump;
        const TDoubleDummyResult result = m_Context.mSolve(timeLimitMs, hands, playedCards, seatToPlay, trump,
                                                          tricks, cardsInTrick, trickCards, 0, 13 - tricks);
        timedOut = result.m_TimedOut != 0;
        return result.m_Tricks;
    }

    const CClock* m_Clock;

private:
    CDoubleDummyContext m_Context;
    int m_LastTricks = 13;
    TStrain m_LastTrump = CDoubleDummyContext::kNoTrump;
};

// The threads that mSolveLayouts adds to the calling one, one set for the
// whole program, each with its solver: started at their first use, they
// wait for work between decisions. Decisions never overlap (the refinements
// share their statics); a call that finds the threads busy works alone.
class CLayoutThreads {
public:
    CLayoutThreads() = default;
    CLayoutThreads(const CLayoutThreads&) = delete;
    CLayoutThreads& operator=(const CLayoutThreads&) = delete;
    ~CLayoutThreads()
    {
        {
            const std::lock_guard<std::mutex> lock(m_Lock);
            m_Stop = true;
        }
        m_Wake.notify_all();
    }

    // Held by the call that uses the threads.
    std::mutex m_Busy;

    // Has up to `count` threads, their solvers on the clock, run job(their
    // solver) beside the caller's own(), and returns once own() and every
    // job a thread took have returned: a thread that wakes only after own()
    // has returned takes no job. Neither may throw.
    void mRun(int count, const CClock& clock, const std::function<void(CLayoutSolver&)>& job,
              const std::function<void()>& own)
    {
        count = mReady(count, clock);
        {
            const std::lock_guard<std::mutex> lock(m_Lock);
            m_Job = &job;
            m_Wanted = count;
            m_Running = 0;
            ++m_Generation;
        }
        m_Wake.notify_all();
        own();
        // The threads that have not taken the job yet stay out of it (on a
        // busy machine one may not run for milliseconds); those in it are
        // waited for.
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Job = nullptr;
        m_Done.wait(lock, [this] { return m_Running == 0; });
    }

private:
    // Threads and solvers for count of them, as many as can be had.
    int mReady(int count, const CClock& clock)
    {
        for (int t = 0; t < count; ++t) {
            if (t < static_cast<int>(m_Solvers.size())) {
                if (m_Solvers[t]->m_Clock != &clock)
                    m_Solvers[t] = std::make_unique<CHelperSolver>(clock);
                continue;
            }
            m_Solvers.push_back(std::make_unique<CHelperSolver>(clock));
            try {
                std::uint64_t generation = 0;
                {
                    const std::lock_guard<std::mutex> lock(m_Lock);
                    generation = m_Generation;
                }
                m_Threads.emplace_back([this, t, generation] { mWork(t, generation); });
            } catch (const std::system_error&) {
                // No thread to be had: those there are do the work.
                m_Solvers.pop_back();
                return t;
            }
        }
        return count;
    }

    void mWork(int index, std::uint64_t seen)
    {
        for (;;) {
            const std::function<void(CLayoutSolver&)>* job = nullptr;
            CLayoutSolver* solver = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_Lock);
                m_Wake.wait(lock, [&] { return m_Stop || m_Generation != seen; });
                if (m_Stop)
                    return;
                seen = m_Generation;
                if (index >= m_Wanted || m_Job == nullptr)
                    continue;
                job = m_Job;
                solver = m_Solvers[index].get();
                ++m_Running;
            }
            (*job)(*solver);
            const std::lock_guard<std::mutex> lock(m_Lock);
            if (--m_Running == 0)
                m_Done.notify_one();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    const std::function<void(CLayoutSolver&)>* m_Job = nullptr;
    int m_Wanted = 0;
    int m_Running = 0;
    std::uint64_t m_Generation = 0;
    bool m_Stop = false;
    std::vector<std::unique_ptr<CHelperSolver>> m_Solvers;
    // Last, so that the threads are joined before the rest goes.
    std::vector<std::jthread> m_Threads;
};

CLayoutThreads& LayoutThreads()
{
    static CLayoutThreads threads;
    return threads;
}

} // namespace

CComputerPlayer::CComputerPlayer() : CComputerPlayer(CClock::mSteady()) {}

CComputerPlayer::CComputerPlayer(const CClock& clock) : m_Clock(&clock) { mResetDeclarerMemory(); }

void CComputerPlayer::mSetClock(const CClock& clock)
{
    m_Clock = &clock;
    m_DoubleDummy.reset();
}

CDoubleDummyContext& CComputerPlayer::mDoubleDummy()
{
    if (!m_DoubleDummy)
        m_DoubleDummy = std::make_unique<CDoubleDummyContext>(*m_Clock);
    return *m_DoubleDummy;
}

TCall CComputerPlayer::mChooseCall(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                                   std::string& shortName, std::string& path)
{
    return situation.mChooseCall(context, recordPath, shortName, path);
}

TCard CComputerPlayer::mChooseOpeningLead(COpeningLeadSituation& situation)
{
    TCard lead = situation.mChooseLead();
    const TPlayer leader = situation.mGetSeat();
    const CPairProfile& profile = situation.mGetPairProfile(leader % 2);
    if (profile.m_levels.m_openingLeadLevel <= 0 || profile.m_doubleDummyCardplay)
        return lead;

    // The lead simulation runs in a bidding situation over the same facts:
    // no bid is legal any more (the lowest legal bid is beyond the seven
    // level) and the contract stands in the place of the last bid. It
    // reads its own copies of the hand and the summaries.
    CHand hand = *situation.m_Hand;
    CFixedLenVecPlayer4<CMeaning> shownMeanings = *situation.m_ShownMeanings;
    CVectorCMeaningFacade callMeanings = *situation.m_CallMeanings;
    constexpr TCall kNoBidLegal = 128; // the eight level
    CBiddingSituation bidding(leader, situation.mGetDealer(), situation.mGetVulnerability(),
                              situation.mGetPartScores(), situation.mGetAuction(), situation.mGetNumberOfCalls(),
                              kNoBidLegal, situation.m_Contract, situation.mGetLastBidder(), false, false,
                              situation.mGetDoubledState(), situation.mGetScoringMethod(), situation.mGetPairProfiles(),
                              hand, situation.mGetShownAlternatives(), shownMeanings, situation.mGetCallInfos(),
                              callMeanings);
    bidding.mComputeSeatRoles();
    bidding.mSummarizeAuction();
    bidding.mEvaluateHand();
    return bidding.mSimulateOpeningLead(lead, situation.m_DeclarerSeat, situation.m_Contract,
                                        situation.mGetDoubledState(), *this);
}

TCard CComputerPlayer::mChoosePlay(CPlaySituation& situation)
{
    const bool declaring = situation.mGetSeat() % 2 == situation.m_DeclarerSeat % 2;
    return declaring ? mChooseDeclarerCard(situation) : mChooseDefenderCard(situation);
}

TCard CComputerPlayer::mChooseDeclarerCard(CPlaySituation& situation)
{
    const int t = situation.m_Tricks;
    const int k = situation.m_CardsInTrick;
    // The memory lives from a lead of the declaring side to its partner's
    // third-hand card in the same trick.
    if (t != m_DeclarerTrick || k != m_DeclarerPosition || *situation.m_Hand != m_DeclarerPartnerHand)
        mResetDeclarerMemory();
    CDeclarerPlay play(situation);
    if (k == 0) {
        m_DeclarerTrick = t;
        m_DeclarerPosition = 2;
        m_DeclarerPartnerHand = *situation.m_OtherHand;
    }
    TCard card = play.mChooseCard(*this, CChartContext());
    mRefine(play, card);
    return card;
}

TCard CComputerPlayer::mChooseDefenderCard(CPlaySituation& situation)
{
    const CHand& hand = *situation.m_Hand;
    // A second request in one trick, another card played than the one
    // chosen, or a new deal: the memory starts again from the deal.
    if (situation.m_Tricks <= m_DefenderTrick || hand != m_DefenderHandAfterCard) {
        m_DefenderTrick = 0;
        mResetDefenderMemory();
        m_DefenderHand = *situation.m_DealtHand;
        m_DefenderDummyHand = *situation.m_DealtOtherHand;
    }
    CDefenderPlay play(situation);
    TCard card =
        play.mChooseCard(m_DefenderCarding, m_DefenderTrick, m_DefenderHand, m_DefenderDummyHand, m_DefenderTricksWon);
    m_DefenderHandAfterCard = hand;
    CUt::mRemoveCard(m_DefenderHandAfterCard, card);
    mRefine(play, card);
    return card;
}

void CComputerPlayer::mRefine(CPlaySituation& play, TCard& card)
{
    const int t = play.m_Tricks;
    const CPairProfile& profile = play.mGetPairProfile(play.mGetSeat() % 2);
    if (t < CLevelSettings::kPlayLevelTricks && profile.m_levels.m_playLevels[t] > 0 && !profile.m_doubleDummyCardplay)
        play.mRefineByMonteCarlo(card, *this);
}

void CComputerPlayer::mResetDeclarerMemory()
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m_DeclarerSuitPlans[suit] = 0;
    m_DeclarerTrick = 0;
    m_DeclarerPosition = 0;
}

void CComputerPlayer::mResetDefenderMemory()
{
    for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
        m_DefenderCarding[suit] = 0;
    m_DefenderTricksWon[NORTH_SOUTH] = 0;
    m_DefenderTricksWon[EAST_WEST] = 0;
}

bool CComputerPlayer::mContinuesLastSolve(int tricks, TStrain trump) const
{
    return tricks >= m_LastSolveTricks && trump == m_LastSolveTrump;
}

void CComputerPlayer::mPrepareDoubleDummy(const int& tricks, const TStrain& trump)
{
    if (!m_DoubleDummyFresh && !mContinuesLastSolve(tricks, trump) && m_DoubleDummy)
        m_DoubleDummy->mClearTable();
    m_DoubleDummyFresh = true;
}

int CComputerPlayer::mSolveDoubleDummy(const int& timeLimitMs, const TSolverHands& hands,
                                       const TPlayedCards& playedCards, const TPlayer& seatToPlay,
                                       const TStrain& trump, const int& tricks, const int& cardsInTrick,
                                       const TTrickCards& trickCards, bool& timedOut)
{
    if (!m_DoubleDummyFresh && !mContinuesLastSolve(tricks, trump))
        mDoubleDummy().mClearTable();
    m_LastSolveTricks = tricks;
    m_LastSolveTrump = trump;
    const TDoubleDummyResult result = mDoubleDummy().mSolve(timeLimitMs, hands, playedCards, seatToPlay, trump, tricks,
                                                           cardsInTrick, trickCards, 0, 13 - tricks);
    m_DoubleDummyFresh = false;
    timedOut = result.m_TimedOut != 0;
    return result.m_Tricks;
}

int CComputerPlayer::mLayoutThreads() const
{
    if (m_LayoutThreads > 0)
        return m_LayoutThreads;
    if (m_Clock != &CClock::mSteady())
        return 1;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void CComputerPlayer::mSolveLayouts(int items, const std::function<void(int item, CLayoutSolver& solver)>& work)
{
    const int threads = std::min(items, mLayoutThreads());
    CLayoutThreads& helpers = LayoutThreads();
    std::unique_lock<std::mutex> busy(helpers.m_Busy, std::defer_lock);
    int item = 0;
    if (threads > 1 && busy.try_lock() && m_LayoutThreads <= 1) {
        // Unless the threads are set, the calling thread works alone while
        // the items are quick: waking the others costs more than the little
        // work that is left would take.
        const auto begin = std::chrono::steady_clock::now();
        for (; item < items; ++item) {
            const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
            if (item > 0 && spent.count() / item * (items - item) >= kSpreadWorthUs)
                break;
            work(item, m_OwnSolver);
        }
    }
    if (!busy.owns_lock()) {
        for (; item < items; ++item)
            work(item, m_OwnSolver);
        return;
    }
    if (item == items)
        return;

    std::atomic<int> next{item};
    std::exception_ptr failure;
    std::mutex failureLock;
    const std::function<void(CLayoutSolver&)> run = [&](CLayoutSolver& solver) {
        try {
            for (int i = next++; i < items; i = next++)
                work(i, solver);
        } catch (...) {
            // The first failure is reported; the others stop at their next
            // item.
            next = items;
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    helpers.mRun(std::min(threads, items - item) - 1, *m_Clock, run, [&] { run(m_OwnSolver); });
    if (failure)
        std::rethrow_exception(failure);
}
