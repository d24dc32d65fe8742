#pragma once

// Guessing the contracts behind the scores of a tournament board.
//
// A results file records for every other table of a board only its score.
// CRawScore::mListPossibleContracts (analysis/RawScore.h) lists every outcome
// that duplicate scoring turns into that score; CRawScore::mGuessContract
// picks one and completes it into a contract by bidding and playing the
// board at a private table, the guessing table, and where that table's
// result explains nothing, by rules on the strength and the fits of the two
// sides, replaying the board in chosen contracts when it needs trick counts.
//
// The guessing table is what the guess sees of that private table; the real
// one (mProcessGuessingTable) is a table supervisor on which the computer
// bids and plays all four seats with one fixed pair profile for both sides,
// built at the first guess and kept until the program ends. Tests hand
// mGuessContract a scripted table instead.

#include "analysis/RawScore.h"
#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <memory>
#include <vector>

class CPairProfile;

class CGuessingTable {
public:
    virtual ~CGuessingTable() = default;

    // Bids and plays the board as dealt: false when the table refused a
    // command or the play did not end within its bound.
    virtual bool mPlay(const CDeal& deal, const TPlayer& dealer, const bool& northSouthVulnerable,
                       const bool& eastWestVulnerable) = 0;
    // Plays the board again in the given contract, undoubled, without an
    // auction; false as mPlay.
    virtual bool mReplay(const CDeal& deal, const TPlayer& dealer, const bool& northSouthVulnerable,
                         const bool& eastWestVulnerable, const TCall& bid, const TPlayer& declarer) = 0;

    // The contract of the last play: bid 0 when the auction was passed out.
    virtual TCall mGetContractBid() const = 0;
    virtual int mGetDoubling() const = 0;
    virtual TPlayer mGetDeclarer() const = 0;
    // The tricks a side (0 North-South, 1 East-West) took in the last play.
    virtual int mTricksWon(const int& partnership) const = 0;
    // The calls of the last play's auction from the dealer's first.
    virtual std::vector<TCall> mGetAuction() const = 0;
};

namespace NContractGuess {

// The number of CV_STEP_FORWARD commands after which a play of the guessing
// table is given up (a whole deal takes well under 100: 4 calls at least,
// 52 cards).
inline constexpr int kStepBound = 400;

// The answer when no outcome explains the score or the table could not
// play the board: the dialog shows it blank.
inline constexpr TGuessedContract kNoGuess{NOBODY, NO_CALL, 0, 0};

// The guess proper from the outcomes listed for the score (neither none nor
// the passed-out deal): plays the board on the table and picks.
TGuessedContract mGuessFromCandidates(const int& score, const bool& northSouthVulnerable,
                                      const bool& eastWestVulnerable, const CDeal& deal, const TPlayer& dealer,
                                      CGuessingTable& table, std::vector<TPossibleContract> candidates);

// The pair profile both sides of the guessing table play: thinking time 0,
// no random play or trace, riskiness 0, its lead and signal tables and a
// Standard American card with weak twos, 15-17 notrump, transfers and the
// usual competitive conventions.
CPairProfile mGuessingProfile();

// A table built as the guessing table is (every seat a computer, the
// profiles given), on which a board can be played and replayed; the
// demonstration tournament's tables are built this way. The caller holds
// the engine lock while it plays.
std::unique_ptr<CGuessingTable> mMakeTable(const CFixedLenVecPartnership2<CPairProfile>& profiles);

// The guessing table of the process (a table supervisor on mGuessingProfile
// for both sides), built at the first call. The caller holds the engine
// lock.
CGuessingTable& mProcessGuessingTable();

} // namespace NContractGuess
