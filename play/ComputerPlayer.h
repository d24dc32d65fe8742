#pragma once

// The computer player of one seat: the table asks it for the seat's calls,
// leads and cards. It holds no rules of its own: a call it leaves to the
// bidding engine; the opening lead is the rule lead, refined by the bidding
// engine's lead simulation when the partnership gives the lead thinking
// time; every later card is the declarer play's or the defender play's rule
// card, refined by Monte Carlo play when the partnership gives the trick
// thinking time. Between one card and the next of a deal it keeps the
// memories of the declarer and defender play, and it owns the seat's
// double-dummy solver, whose transposition table it keeps from one solve to
// the next while the positions continue each other.
//
// A partnership that plays double dummy (its profile's flag) gets neither
// simulation: the table puts its own solver's card in place of the answer.
//
// The table keeps one object per seat for its whole life (dummy's cards are
// asked of declarer's). The plain members are the memories that the
// declarer and defender play read and write; only the requests below and
// those plays change them.

#include "analysis/DoubleDummy.h"
#include "bidding/ChartContext.h"
#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <string>

class CBiddingSituation;
class COpeningLeadSituation;
class CPlaySituation;

// One of the solvers among which CComputerPlayer::mSolveLayouts spreads the
// layouts of a decision: the same solve as CComputerPlayer::mSolveDoubleDummy,
// on a context that only the thread it is handed to uses while it works.
class CLayoutSolver {
public:
    virtual ~CLayoutSolver() = default;
    virtual int mSolve(int timeLimitMs, const TSolverHands& hands, const TPlayedCards& playedCards,
                       TPlayer seatToPlay, TStrain trump, int tricks, int cardsInTrick,
                       const TTrickCards& trickCards, bool& timedOut) = 0;
};

class CComputerPlayer {
public:
    // The solver and the refinement measure their time on the steady
    // clock, or on the clock given (tests hand in a fake one).
    CComputerPlayer();
    explicit CComputerPlayer(const CClock& clock);
    // Another clock from now on; a solver already built is dropped with its
    // table.
    void mSetClock(const CClock& clock);
    const CClock& mClock() const { return *m_Clock; }
    CComputerPlayer(const CComputerPlayer&) = delete;
    CComputerPlayer& operator=(const CComputerPlayer&) = delete;

    // The seat's call in the situation (CBiddingSituation::mChooseCall):
    // shortName and path receive the name and, when recordPath is set, the
    // yes/no path of the flowchart that chose it. Whatever the engine throws
    // passes through.
    TCall mChooseCall(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                      std::string& shortName, std::string& path);

    // The opening lead of the situation's seat: the rule lead (a random
    // card when the leader's profile asks for random play), then, when the
    // leader's partnership has an opening-lead level above 0 and does not
    // play double dummy, the lead simulation of a bidding situation over the
    // same facts, on this player's solver.
    TCard mChooseOpeningLead(COpeningLeadSituation& situation);

    // The card of the seat to play after the opening lead (dummy's is asked
    // of declarer's object, with dummy as the situation's seat): the
    // declarer play's for the declaring side, the defender play's for the
    // defenders, each with its memory; then, before the last trick, the
    // Monte Carlo refinement when the partnership's level for the trick is
    // above 0 and it does not play double dummy.
    TCard mChoosePlay(CPlaySituation& situation);

    // The declaring side's memory is forgotten: no suit plan, no stamp
    // (m_DeclarerPartnerHand keeps what it had).
    void mResetDeclarerMemory();
    // The defenders' memory is forgotten: no carding state, no tricks
    // counted.
    void mResetDefenderMemory();

    // Readies the transposition table for a series of solves from the
    // position at `tricks` completed tricks in the strain: the table is
    // emptied unless it has just been vouched for or the position continues
    // the last solve, and the next solve may use it as it stands.
    void mPrepareDoubleDummy(const int& tricks, const TStrain& trump);

    // Solves one position on the seat's solver and returns how many of the
    // remaining tricks the side of the seat to play takes; tricks already
    // in the current trick count as remaining. hands are without the cards
    // of the current trick, which trickCards gives in playing order;
    // playedCards gives the cards of the completed tricks as per-suit masks.
    // timedOut receives the solver's time-out flag: when set, the count
    // means nothing. The table is emptied first unless the fresh flag is set
    // or the position continues the last solve (at least as many completed
    // tricks, the same strain); the solver itself empties it on any change
    // of strain.
    int mSolveDoubleDummy(const int& timeLimitMs, const TSolverHands& hands, const TPlayedCards& playedCards,
                          const TPlayer& seatToPlay, const TStrain& trump, const int& tricks,
                          const int& cardsInTrick, const TTrickCards& trickCards, bool& timedOut);

    // The seat's own solver as one of them (mSolveDoubleDummy).
    CLayoutSolver& mOwnSolver() { return m_OwnSolver; }

    // Runs work(item, solver) once for each item 0 .. items - 1 (the layouts
    // of one decision, which differ only in the unseen cards), spread over
    // threads that each solve on a context of their own, the calling thread
    // on the seat's solver. The contexts are kept from one call to the next
    // (their tables carry over while the positions continue each other), so
    // every thread's first layout finds the results of its last decision.
    // Items are handed out one at a time as threads come free: an item's
    // answers are exact whoever solves it, so only a solve cut by its time
    // limit depends on the timing, as it does on one thread. The other
    // threads are started at their first use and wait between decisions;
    // the calling thread starts alone and wakes them only once the items
    // left look worth it. The first exception of any item is rethrown here
    // once every thread has stopped.
    void mSolveLayouts(int items, const std::function<void(int item, CLayoutSolver& solver)>& work);
    // Threads of mSolveLayouts: 0 (the default) is one a core when the clock
    // is the steady clock, else one, so that a clock handed in is read from
    // one thread in its order; n above 1 is n from the first item on,
    // whatever the work and the clock (which must then be safe to read from
    // several threads).
    void mSetLayoutThreads(int threads) { m_LayoutThreads = threads; }
    int mLayoutThreads() const;

    // ---- Declaring side's memory: from a lead of the declaring side to
    // its partner's third-hand card in the same trick ----
    // Per suit the lead code of the declarer play's plan, 0 for none.
    CFixedLenVecSuit4<int> m_DeclarerSuitPlans;
    // Completed tricks when the memory was stamped.
    int m_DeclarerTrick = 0;
    // The position in that trick at which the memory still holds (third).
    int m_DeclarerPosition = 0;
    // The other declaring hand as it was when the declaring side led.
    CHand m_DeclarerPartnerHand;

    // ---- Defenders' memory, carried through a deal ----
    // Per suit the defender's own carding so far (0 none yet, 1 led, 2 count
    // given, 3 attitude given, 4 led from three small).
    CFixedLenVecSuit4<int> m_DefenderCarding;
    // Completed tricks up to which the memory has been brought. 12 in a new
    // object, so that its first defender card starts from a clean memory.
    int m_DefenderTrick = 12;
    // The defender's own hand and dummy's at the start of trick
    // m_DefenderTrick.
    CHand m_DefenderHand;
    CHand m_DefenderDummyHand;
    // Tricks won by each partnership before trick m_DefenderTrick.
    CFixedLenVecPartnership2<int> m_DefenderTricksWon;
    // The defender's hand without the card it chose last: another hand to
    // play means another card was played, or a new deal.
    CHand m_DefenderHandAfterCard;

    // ---- The seat's solver ----
    // Built at its first use: a table keeps four players for its whole life,
    // and many tables (the engine's private ones) never solve at all.
    CDoubleDummyContext& mDoubleDummy();
    // Completed tricks and strain of the last solve; 13 and 5 before any.
    int m_LastSolveTricks = 13;
    TStrain m_LastSolveTrump = 5;
    // The next solve may use the table without the continuation test.
    bool m_DoubleDummyFresh = true;

private:
    class COwnSolver final : public CLayoutSolver {
    public:
        explicit COwnSolver(CComputerPlayer& player) : m_Player(player) {}
        int mSolve(int timeLimitMs, const TSolverHands& hands, const TPlayedCards& playedCards, TPlayer seatToPlay,
                   TStrain trump, int tricks, int cardsInTrick, const TTrickCards& trickCards,
                   bool& timedOut) override
        {
            return m_Player.mSolveDoubleDummy(timeLimitMs, hands, playedCards, seatToPlay, trump, tricks,
                                              cardsInTrick, trickCards, timedOut);
        }

    private:
        CComputerPlayer& m_Player;
    };

    const CClock* m_Clock;
    COwnSolver m_OwnSolver{*this};
    int m_LayoutThreads = 0;
    std::unique_ptr<CDoubleDummyContext> m_DoubleDummy;

    // The position continues the last solve: no earlier trick, same strain.
    bool mContinuesLastSolve(int tricks, TStrain trump) const;

    // The two routes of mChoosePlay, each with its memory, and the
    // refinement both end with.
    TCard mChooseDeclarerCard(CPlaySituation& situation);
    TCard mChooseDefenderCard(CPlaySituation& situation);
    void mRefine(CPlaySituation& play, TCard& card);
};
