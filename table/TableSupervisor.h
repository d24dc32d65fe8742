#pragma once

// One deal at one bridge table: the hands, the auction, the play, the
// contract, the scores and who is human. Everything changes only through
// command verbs (mProcessCommand): a command is allowed or refused by the
// table's state, carried out, and answered with the verb the table expects
// next and a status. The document of the program owns one table while a game
// runs; the claim computation, the engine's simulations and the practice
// deal generator keep private ones.
//
// The table records every call and card with a flag saying whether it was
// the engine's own choice. After a step back or a restart of the deal the
// computer seats repeat their recorded calls and cards without computing,
// until a different call or card is made somewhere, which cuts the record
// there.
//
// The plain members are public data of the table: the owner and the windows
// read them (state, seat to act, auction, contract, human flags ...). Only
// the supervisor's own operations write them.
//
// The table takes no lock. Callers from outside the engine hold the engine
// lock (table/EngineLock.h) around every command; the engine's own private
// tables run inside an entry that already holds it.

#include "analysis/DoubleDummy.h"
#include "analysis/DuplicateScore.h"
#include "analysis/ParResult.h"
#include "analysis/RubberScore.h"
#include "analysis/TableSearches.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "bidding/MeaningFacades.h"
#include "bidding/MeaningList.h"
#include "model/CallFacade.h"
#include "model/Card.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"
#include "model/VectorOfDigits.h"
#include "play/ComputerPlayer.h"
#include "settings/DealSource.h"
#include "settings/PairProfile.h"
#include "table/HandEvaluation.h"
#include "table/TableCommand.h"
#include "table/TableStatus.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the table keeps of the first table's result for the replay of the
// same deal at the second table under duplicate scoring.
struct TFirstTableRecord {
    CFixedLenVec<TCall, MAX_CALLS> m_calls;
    CFixedLenVec13By4<TCard> m_play;
    int m_callCount = 0;
    int m_doubled = 0;
    bool m_contractFromAuction = true;
    TCall m_contractBid = 0;
    TStrain m_trump = 5; // none
    TPlayer m_declarer = NOBODY;
    TPlayer m_dummy = NOBODY;
    int m_trickNumber = 0;
    int m_cardsInTrick = 0;
    CFixedLenVec14<int> m_trickLeaders;
    CFixedLenVecPartnership2<int> m_tricksWon;
};

class CTableSupervisor {
public:
    // The lowest bid before any bid, and the strain of no contract.
    static constexpr TCall kOneClub = 16;
    static constexpr TStrain kNoStrain = 5;

    // Bad arguments never throw: they leave the table in state
    // NEVER_CORRECTLY_CONSTRUCTED, which refuses every command.
    CTableSupervisor(const CDealSource& dealSource, const int& scoringMethod,
                     const CFixedLenVecPlayer4<bool>& humanSeats,
                     const CFixedLenVecPartnership2<CPairProfile>& pairProfiles, const int& preferredDealer,
                     const int& preferredBestHand, const bool& playerSupervisor,
                     const CFixedLenVecPlayer4<bool>& localHands, const bool& recordFlowchartPath);
    ~CTableSupervisor();
    // The facades point into the table: it is never copied or moved.
    CTableSupervisor(const CTableSupervisor&) = delete;
    CTableSupervisor& operator=(const CTableSupervisor&) = delete;

    // The one entry through which the table changes: {next verb, status}.
    // A refused command changes nothing unless the verb's rule says so; the
    // next verb is recomputed after every command, refused or not.
    std::pair<int, int> mProcessCommand(const CTableCommand& command);

    // ---- Read-only accessors ----
    CDeal mGetCurrentDeal() const { return m_currentDeal; }
    CDeal mGetOriginalDeal() const { return m_originalDeal; }
    // The new-style number of the deal as dealt, computed from the deal (and
    // kept) when the stored one does not describe it.
    CVectorOfDigits mGetNewDealNumber();
    CDuplicateScore mGetDuplicateScore() const { return m_duplicateScore; }
    CRubberScore mGetRubberScore() const { return m_rubberScore; }
    // Call i of the auction record, which reaches beyond the calls made
    // after a step back. Throws "CTableSupervisor::mGetCallArray()" at or
    // past the end of the record.
    TCall mGetCallArray(int i) const;
    // The card at a point of the play already reached. Throws
    // "CTableSupervisor::mGetPlayArray()" for a point not yet reached.
    TCard mGetPlayArray(int trick, int position) const;
    std::string mGetFlowchartName() const { return m_flowchartName; }
    std::string mGetFlowchartPath() const { return m_flowchartPath; }
    // The engine's record of call i. Throws
    // "CTableSupervisor::mGetAuctionInterp()" at or past the end of the
    // record.
    const CEngineCallInfo& mGetAuctionInterp(int i) const;
    TPlayer mGetDeclarer() const { return m_declarer; }
    int mTricksWon(int partnership) const { return m_tricksWon[partnership]; }
    TCall mGetContractBid() const { return m_contractBid; }
    int mGetDoubling() const { return m_doubled; }
    int mGetCallCount() const { return m_callCount; }

    // For private tables that continue another table's deal: takes over what
    // each seat has shown and both profiles (every thinking-time level 0),
    // and makes the permanent human flags the flags of this deal.
    void mSetPlayersAndProfiles(const CFixedLenVecPlayer4<CMeaning>& shownHulls,
                                const CFixedLenVecPartnership2<CPairProfile>& pairProfiles);

    // ---- Deal flow ----
    int mNextDealNormal();
    int mNextDealSpecified(const CTableCommand& command);
    // Advances the deal source by one deal without dealing it; returns the
    // new state and sets the status.
    int mSkipToNextDeal(int& status);
    bool mIsDealQueueExhausted() const;
    void mSaveForDuplicateReplay();
    // Private tables: a deal and its contract without an auction. Each
    // returns the new state and stores it with the verb the table now
    // expects. A table without a dealer yet takes North, so that the
    // auction can always be started over.
    int mSetKnownDealAndContract(const CDeal& deal, const TContract& contract);
    int mSetDealAndContract(const CFixedLenVecPlayer4<CHand>& hands, const TContract& contract);
    // The same, then the card is played as the opening lead when it is
    // legal (the play has begun); an illegal card leaves the lead to come.
    int mSetDealContractAndPlay(const CFixedLenVecPlayer4<CHand>& hands, const TContract& contract,
                                const TCard& card);
    // Private tables: the computer plays the rest of the deal, one
    // CV_STEP_FORWARD per card left, to the end of the play (the table then
    // asks for the score). False when a step is refused or the play is not
    // over once every card is down; the table stays where the last accepted
    // step left it.
    bool mPlayOutByComputer();

    // ---- The auction ----
    bool mIsLegalCall(const TCall& call) const;
    // Records the call of the seat to act (legality is the caller's check)
    // and returns the new state.
    int mMakeCall(const TCall& call, const bool& meaningGiven, const CMeaningList& meaning);
    // The engine's call for the seat to act into m_engineCall; not made.
    void mComputeCall();
    // Takes back the last call; at least one call must have been made.
    void mStepBackCall();
    bool mIsValidContract(const TContract& contract) const;
    int mSetContract(const TContract& contract, const bool& resetShownMeanings);
    // The engine's interpretation of call i, made while call i is stored but
    // not yet counted.
    void mInterpretCall(int i);
    // The engine's evaluation of the hand of the seat to act; no hand when
    // nobody is to act.
    std::optional<CHandEvaluation> mEvaluateHand();

    // ---- The play ----
    bool mIsLegalPlay(const TCard& card) const;
    // Plays the card for the seat to act (legality is the caller's check).
    void mMakePlay(const TCard& card);
    // Plays a card equivalent to the recorded one in its place, so the rest
    // of the recorded play stays.
    void mMakePlayKeepingRecord(const TCard& card);
    // The card and the recorded card at this point are of one suit and
    // every rank between them is the seat's own or gone in earlier tricks.
    bool mIsEquivalentToRecordedCard(const TCard& card) const;
    // Takes back the last card, or undoes a claim.
    void mStepBackPlay();
    // The engine's card for the seat to act into m_enginePlay; not played.
    void mComputePlay();
    // The card a seat plays when the engine fails: the lowest of the suit
    // led when it can follow, else the lowest of the first suit it holds
    // from the clubs up.
    TCard mFallbackCard() const;

    // ---- Claims and scoring ----
    // The claim is accepted: the play stops, the claiming partnership gets
    // the claimed tricks and the other side the rest.
    void mApplyClaim(const int& tricks, const int& partnership);
    // How many of the remaining tricks the partnership takes from here: by
    // the table's solver, or after its time-out by the computer playing
    // the deal out on a private table. 0 when no play is running, and 0
    // with a refusal in the status for a partnership that is neither side
    // (ARGUMENT_BEYOND_BOUNDS_OF_ARRAY) and at a table that does not see
    // every hand (NOT_VALID_WITH_PLAYER_SUPERVISOR).
    int mComputeClaimTricks(const int& partnership);
    int mComputeClaimTricks(const int& partnership, int& status);
    // The time the claim computation gives its solver here.
    int mClaimTimeLimitMs() const;
    // The declarer when the computer declarer can claim every remaining
    // trick by a simple count of trumps and top cards, else 4.
    TPlayer mDeclarerCanClaimRest() const;
    // Scores the finished deal under the table's scoring method and returns
    // its North-South score (0 under no scoring and rubber scoring, whose
    // sheet enters the deal without one).
    int mScoreDeal();

    // ---- Double-dummy analysis (analysis/TableSearches.cpp, ParResult.cpp) ----
    // During the play, from the opening lead on, for the player to move:
    // the best card with its further tricks; every card that brings the
    // most; the further tricks of every legal card. Outside the play (the
    // auction, after the last trick) or after the solver's time-out, no
    // card: (5, 0, 0), an empty set with 0 (after a time-out the cards
    // found so far with 0), thirteen (5, 0, 0). Only the table's solver
    // changes.
    TCardResult mQuickSearch();
    TCardsAndTricks mElaborateSearch();
    TCardResults mFullSearch();
    // The deal as dealt solved for every declarer and strain, and its par
    // with the highest making and best scoring contracts. A deal that is
    // not complete, no dealer or a time-out: contract CParResult::kNoPar.
    CParResult mComputeParContracts();

    // The clock the table's solver and the computer players measure their
    // time on: the steady clock unless a test hands in another.
    void mSetClock(const CClock& clock);

    // ---- Scores ----
    void mZeroScore();

    // ---- Resets ----
    void mResetAuctionAndPlay();
    void mClearForNextDeal();
    void mRestartAuction();
    void mStartDealOver();

    // ---- The table's data, in the order of its record ----
    CDeal m_currentDeal;
    CDeal m_originalDeal;
    bool m_noDealYet = true;
    bool m_auctionRunning = false;
    bool m_playRunning = false;
    TPlayer m_seatToAct = NOBODY;
    TPlayer m_dealer = NOBODY;
    CFixedLenVecPartnership2<bool> m_vulnerable;
    CFixedLenVecPartnership2<int> m_partScores;
    CFixedLenVec<TCall, MAX_CALLS> m_calls;
    CFixedLenVec13By4<TCard> m_play;
    int m_callCount = 0;
    int m_recordedCallCount = 0;
    TCall m_lowestLegalBid = kOneClub;
    TCall m_lastBid = 0;
    TPlayer m_lastBidder = NOBODY;
    bool m_doubleLegal = false;
    bool m_redoubleLegal = false;
    int m_doubled = 0;
    CFixedLenVecPlayer4<CMeaningList> m_shownBySeat;
    CFixedLenVec<CEngineCallInfo, MAX_CALLS> m_callInfos;
    CFixedLenVecPlayer4<CMeaning> m_shownHulls;
    CFixedLenVec<CMeaning, MAX_CALLS> m_callMeanings;
    bool m_contractFromAuction = true;
    TCall m_contractBid = 0;
    TStrain m_trump = kNoStrain;
    TPlayer m_declarer = NOBODY;
    TPlayer m_dummy = NOBODY;
    int m_trickNumber = 0;
    int m_cardsInTrick = 0;
    int m_furthestTrick = 0;
    int m_furthestCard = 0;
    TPlayer m_winningSeat = NOBODY;
    CFixedLenVec14<int> m_trickLeaders;
    CFixedLenVecPartnership2<int> m_tricksWon;
    CRubberScore m_rubberScore;
    CDuplicateScore m_duplicateScore;
    int m_rawScore = 0;
    // The board (1..4) of a four-deal game on the rubber sheet, which
    // scores it with the board's vulnerability and Chicago's premiums; 0
    // for an ordinary rubber deal. Set with the board's vulnerability by
    // CV_FORCE_ON_VUL_SCORE_METHOD.
    int m_fourDealBoard = 0;
    bool m_engineCallKnown = false;
    TCall m_engineCall = 0;
    std::string m_flowchartName;
    std::string m_flowchartPath;
    bool m_enginePlayKnown = false;
    TCard m_enginePlay;
    int m_oldDealNumber = 0;
    CVectorOfDigits m_newDealNumber;
    bool m_newDealNumberValid = false;
    int m_lastOldDealNumber = 0;
    CVectorOfDigits m_lastNewDealNumber;
    CDealSource m_dealSource;
    int m_scoringMethod = 0;
    CFixedLenVecPlayer4<bool> m_humanNow;
    CFixedLenVecPlayer4<bool> m_humanThisDeal;
    CFixedLenVecPlayer4<bool> m_humanPermanently;
    CFixedLenVecPartnership2<CPairProfile> m_pairProfiles;
    int m_preferredDealer = 0;
    int m_preferredBestHand = 0;
    int m_rotation = 0;
    int m_state = NEVER_CORRECTLY_CONSTRUCTED;
    int m_nextVerb = CV_STEP_BACK;
    bool m_replayPending = false;
    TFirstTableRecord m_firstTableRecord;
    // The table's own double-dummy solver, built at its first use (most
    // tables never solve), with the strain its stored results are for.
    std::unique_ptr<CDoubleDummyContext> m_solver;
    int m_solverTrump = kNoStrain;
    CFixedLenVecPlayer4<CComputerPlayer> m_players;
    CFixedLenVec<bool, MAX_CALLS> m_callWasEngines;
    CFixedLenVec13By4<bool> m_cardWasEngines;
    bool m_isPlayerSupervisor = false;
    CFixedLenVecPlayer4<bool> m_localHands;
    bool m_recordFlowchartPath = false;
    // The context the table hands with every question to the engine.
    CChartContext m_chartContext;
    // The clock of the table's solver.
    const CClock* m_clock = &CClock::mSteady();
    // What the engine threw the last time the table asked it for a call
    // (m_callFailure), for the reading of a call (m_readingFailure) and for
    // a card (m_playFailure), in its own words; empty when it threw nothing.
    // The table goes on as if nothing had been thrown (the seat passes, the
    // call shows nothing, the seat plays mFallbackCard); the texts are for
    // the tools that check the engine.
    std::string m_callFailure;
    std::string m_readingFailure;
    std::string m_playFailure;
    static constexpr const char* kUnknownFailure = "an exception that is no std::exception";

private:
    // ---- The command processor, one part per group of states ----
    int mProcessBetweenDeals(const CTableCommand& command);
    int mProcessAuction(const CTableCommand& command);
    int mProcessComputerAuction(const CTableCommand& command);
    int mProcessCardPlay(const CTableCommand& command);
    int mProcessEndOfCardPlay(const CTableCommand& command);
    int mProcessDuringDeal(const CTableCommand& command);
    int mNextVerbForState() const;

    // The shared steps; each returns the status it ends with.
    // A person acts for the seat to act now (nobody to act: false).
    bool mHumanToAct() const;
    int mSeatCheck(const CTableCommand& command) const;
    int mLocalCheck(TPlayer seat) const;
    int mModeCheck() const;
    int mEngineCall();
    int mGivenCall(const CTableCommand& command, int refusal);
    void mPairUpHuman();
    void mPairUpComputer(TPlayer seat);
    void mPairDeclarerWithDummy();
    void mRestoreHumans();
    void mAllComputer();
    void mClearAndChoose();
    void mNewDealStarted();
    int mChangeProfile(const CTableCommand& command);
    int mChangeLevel(const CTableCommand& command);
    bool mDummyNeeded() const;
    int mSpecifyDummy(const CTableCommand& command);
    // Seat check (after the local check when asked), then the seat's flags:
    // this deal always, permanently and now when asked; then the pairing of
    // declarer and dummy when asked.
    int mSetHumanFlags(const CTableCommand& command, bool human, bool permanently, bool now, bool localCheck,
                       bool pairUp);
    // Takes back the last call after a contract was reached or the deal was
    // passed out: the auction runs again.
    void mStepBackIntoAuction();
    int mEngineCard();
    int mGivenCard(const CTableCommand& command, int refusal);
    // The state after a card: the end of the play after the 13th trick.
    int mStateAfterCard() const;
    int mClaim(const CTableCommand& command);

    // ---- Reset helpers ----
    void mSetTableFlags();
    void mTakeScoreSheetPartScores();
    void mClearContract();
    // At a table that only supervises, the hands of the seats played
    // elsewhere are unknown.
    void mHideRemoteHands();

    // ---- Deal flow helpers ----
    // Advances the deal source's numbering by one deal that passes the
    // kind's condition, and gives that deal and its board number. Returns
    // NO_MORE_NORMAL_DEALS for an empty list, INTERNAL_ERROR_NORMAL_DEAL_ERROR
    // for a kind without numbers or a condition no deal meets.
    int mAdvanceNumbering(CDeal& deal, int& boardNumber);
    // Makes the number the deal number and the one dealing goes on from (at
    // construction, the one before the source's first deal). A new-style
    // number describes the deal as dealt; after an old-style one the
    // new-style number is computed from the deal when asked.
    void mTakeOldNumber(int number);
    void mTakeNewNumber(const CVectorOfDigits& number);
    // Dealer, best hand, vulnerability and part scores of the numbered deal
    // now on the table; it becomes the deal as dealt.
    void mPlaceNumberedDeal(int boardNumber);
    // The private set-ups give no dealer: the table keeps its own, or
    // North on a table that has none.
    void mTakeDealerForSetUp();
    void mApplyBestHand();

    // ---- The score sheets ----
    void mTakeScoreSheetVulnerability();
    bool mFirstTableScored() const;
    void mClearDuplicateDeal();
    int mSetScore(const CTableCommand& command);

    // ---- Auction helpers ----
    // The situation of the seat to act over the table, with that seat's hand
    // (a copy the caller keeps alive).
    CBiddingSituation mBiddingSituation(CHand& hand);
    void mResetLegalCallState();
    void mRecordGivenMeaning(int i, const CMeaningList& meaning);
    void mRestrictSeatByCall(TPlayer seat, int i);
    void mResetSeat(TPlayer seat);
    void mResetAllSeats();
    void mRebuildSeat(TPlayer seat);
    void mSetLowestLegalBidAfter(TCall bid);
    void mTakeRecordedEngineCall();
    void mDropRecordedPlay();
    int mEndAuction();
    void mStartPlay(TPlayer declarer);

    // ---- Play helpers ----
    // This table sees the seat's cards: always, except at a table that only
    // supervises, where it sees its local hands and the dummy.
    bool mIsHandKnown(TPlayer seat) const;
    // The position of the card winning the trick among its first `cards`
    // cards.
    int mWinningPosition(int trick, int cards) const;
    // The engine repeats its recorded card at the current point.
    void mTakeRecordedEnginePlay();
    // The engine's own choice: the lead or the card of the seat to act.
    TCard mChooseEngineCard();
    // The solver's card when the seat's profile plays double dummy at this
    // point and the solve finds tricks in time.
    void mApplyDoubleDummyOverride();
    void mApplyFixedOverrides();
    // The thinking-time level of the seat to act's side for this card.
    int mPlayLevel(TPartnership side) const;
    // The position for the solver, and its solve with the table emptied
    // first when the strain changed.
    TDoubleDummyResult mSolvePosition(int timeLimitMs);
    CDoubleDummyContext& mSolver();
    // The solver's table emptied when it holds results of another strain.
    void mUseSolverFor(TStrain strain);

    // ---- The searches' helpers ----
    struct TSearchPosition;
    // The play runs and a seat is to play a card, the opening lead too.
    bool mSearchable() const;
    TSearchPosition mSearchPosition() const;
    // The legal cards of the seat to act, clubs first, each suit upwards.
    std::vector<TCard> mSearchCards() const;
    // The solver's count in the window for the seat to move (the card it
    // would play into card); -1 on a time-out; 0 once every trick is played.
    int mSearchSolve(const TSearchPosition& position, TPlayer seat, int tricksPlayed, int cardsInTrick, int low,
                     int high, TCard* card = nullptr);
    TPlayer mWinnerWithFourthCard(const TCard& card) const;
    // The further tricks when the seat to act plays the card; with the best
    // count given, 1 when the card still reaches it and 0 when not; -1 on
    // a time-out.
    int mTricksWithCard(TSearchPosition& position, const TCard& card, std::optional<int> best);
    // Every hand of the deal is on the table (not so at a table that only
    // supervises, which does not see the hands played elsewhere).
    bool mSeesEveryHand() const;
    // The card is in a hand this table sees, other than the seat to act's,
    // or has been played in this deal.
    bool mIsSeenElsewhere(const TCard& card) const;
    int mPlayOutClaim(const int& partnership);

    // Views of the auction for the engine: their length is m_callCount.
    CVectorTCallFacade m_callFacade{&m_calls, &m_callCount};
    CVectorCEngineCallInfoFacade m_callInfoFacade{&m_callInfos, &m_callCount};
    CVectorCMeaningFacade m_callMeaningFacade{&m_callMeanings, &m_callCount};
};
