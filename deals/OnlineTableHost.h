#pragma once

// What an online session needs of the program that shows the table: the
// table and its one command entry, the main window's commands, the chat bar,
// message boxes and the dialogs of a claim and of the score. DRAV's main
// frame provides it; the session never sees the document, the view or the
// frame themselves, and its tests give it a fake.

#include <string>

class CTableSupervisor;
class CTableCommand;

class COnlineTableHost {
public:
    virtual ~COnlineTableHost() = default;

    // ---- The table ----

    // The table while a game runs, else null.
    virtual CTableSupervisor* mTable() = 0;
    // The table's state after the last command (0 without a table).
    virtual int mGamePhase() const = 0;
    // The record the next command is written into, and its run with the
    // bookkeeping of the table on screen: the status, 0 when the table
    // carried the command out.
    virtual CTableCommand& mTableCommand() = 0;
    virtual int mRunTableCommand() = 0;
    // A table from the game settings; false when they cannot make one ("Could
    // not construct TS!" has been shown).
    virtual bool mCreateTable() = 0;
    // Plays the call or card of the table's turn that another computer made,
    // if it has arrived (a pause after a trick ends for it): true when the
    // table moved on.
    virtual bool mPlayReceived() = 0;
    // The engine works on the table (a worker computes its next call or
    // card): the table is not to be read meanwhile.
    virtual bool mTableBusy() const { return false; }

    // ---- The main window ----

    // Runs the command after the current handler.
    virtual void mPostCommand(int command) = 0;
    // The table (or the lobby) is painted again.
    virtual void mRepaint() = 0;
    // A line in the chat bar, which shows; the writer's name (empty for the
    // table's own notices) leads the lines it is continued on.
    virtual void mAddChatLine(const std::string& line, const std::string& writer) = 0;
    virtual void mShowChatBar() = 0;
    // A message box with an OK button.
    virtual void mShowMessage(const std::string& text) = 0;
    // A Yes/No question: true for Yes.
    virtual bool mAsk(const std::string& question) = 0;
    // The question open (mAsk) closes as its close box closes it: what it
    // asks has been decided elsewhere.
    virtual void mCloseQuestion() = 0;
    // A message that closes itself after 5 seconds.
    virtual void mShowTimedMessage(const std::string& text) = 0;

    // ---- The deal on screen ----

    // The bidding of a deal just set up begins.
    virtual void mStartBidding() = 0;
    // A take-back brought the table back into the auction: the bidding box
    // shows (again) and follows the auction.
    virtual void mAuctionResumed() = 0;
    // A take-back brought the table back from the end of the play: the
    // windows of the deal's end (Deal Complete) close.
    virtual void mPlayResumed() {}
    // The deal is left: the bidding box goes, the game timers stop.
    virtual void mLeaveDeal() = 0;
    // The claim dialog: the further tricks claimed, or -1 when cancelled.
    virtual int mChooseClaim() = 0;
    // The further tricks the partnership can take, computed while "The
    // Tolvane is thinking..." shows.
    virtual int mComputeClaimTricks(int partnership) = 0;
    // The score sheet of the table's scoring: true when closed with OK.
    virtual bool mShowScore() = 0;

    // The session has ended: the chat bar and the waiting window go, the
    // tool and status bars show again and the session's timer stops.
    virtual void mSessionEnded() = 0;
    // The program is ending (the system asked it to): the question open
    // closed without the user's answer.
    virtual bool mIsEnding() const { return false; }
};
