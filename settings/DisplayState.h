#pragma once

// What the display settings need of the document, its table, the frame and
// the view, without knowing any of them: the document implements both
// interfaces and attaches itself once the frame and view exist; tests hand
// in fakes.

#include "model/Types.h"

// Read-only state that decides which hands the table shows.
class CDisplayState {
public:
    virtual ~CDisplayState() = default;

    // The document's copy of the table state (0..11).
    virtual int mPhase() const = 0;
    virtual bool mHasTable() const = 0;
    // The table's per-seat human flags (false without a table).
    virtual bool mIsHuman(TPlayer seat) const = 0;
    // The table's declarer, 4 while there is none.
    virtual TPlayer mDeclarer() const = 0;
    // The view is pausing after a completed trick.
    virtual bool mIsTrickPauseRunning() const = 0;

    // Game kinds of the game settings.
    virtual bool mIsPplGame() const = 0;
    virtual bool mIsMatchGame() const = 0;
    virtual bool mIsConventionPractice() const = 0;

    // A match past its first board with a computer South at the table.
    virtual bool mIsMatchSouthComputer() const = 0;
    // The second table of a duplicate deal is being played.
    virtual bool mIsDuplicateReplay() const = 0;
    // The document holds a match.
    virtual bool mHasMatch() const = 0;
    // An online session exists and is connected.
    virtual bool mIsOnlineConnected() const = 0;
    // At a connected online table, the seat this computer's user holds;
    // 4 elsewhere, and for a user without a seat.
    virtual TPlayer mOnlineSeat() const = 0;
    // At a connected online table, the user is dummy to the host's
    // computer, and plays declarer's cards as well as dummy's.
    virtual bool mOnlineUserPlaysDeclarer() const = 0;
};

// What the per-deal reset and the reset to defaults ask the document, the
// frame and the view to do.
class CDisplayActions {
public:
    virtual ~CDisplayActions() = default;

    // The seats "Play for South" changed for the play of the last deal are
    // given back as they were (the document runs the table's permanent
    // human and computer commands for them, without its bookkeeping).
    virtual void mGiveBackSeats() = 0;
    // The document's deal record takes the match's text for the current deal.
    virtual void mTakeMatchDealText() = 0;
    // The frame closes the deal's two pop-up windows and forgets the card
    // selected from the keyboard.
    virtual void mCloseDealPopups() = 0;
    // The table display goes back to spades, hearts, diamonds, clubs.
    virtual void mSetDefaultSuitOrder() = 0;
    // The view lays the table out again.
    virtual void mRelayoutView() = 0;
    // The table display drops its card images so the next drawing loads them.
    virtual void mFreeCardBitmaps() = 0;
};
