#pragma once

// What the windows around a deal need of the program that runs the game:
// its table, its settings, its one command entry and a few requests to its
// main window. DRAV's document provides it; the windows never see the
// document, the view or the frame themselves.

#include "model/Types.h"
#include "platform/Geometry.h"

#include <optional>
#include <vector>

class CTableSupervisor;
class CTableCommand;
class CGameSettings;
class CGuiSettings;

class CDealHost {
public:
    virtual ~CDealHost() = default;

    // The table while a game runs, else null.
    virtual CTableSupervisor* mTable() = 0;
    // The table's state after the last command (0 without a table).
    virtual int mGamePhase() const = 0;
    virtual CGameSettings& mGameSettings() = 0;
    virtual CGuiSettings& mGuiSettings() = 0;

    // The record the next command is written into, and its run through the
    // program's command entry; with the bookkeeping the table on screen, the
    // status bar and the hands shown follow the command. The status, 0 when
    // the table carried the command out (a refusal has been shown).
    virtual CTableCommand& mTableCommand() = 0;
    virtual int mRunTableCommand(bool withBookkeeping) = 0;
    // The table on screen is to be repainted.
    virtual void mTableChanged() = 0;

    // The main window runs the command after the current handler.
    virtual void mPostToFrame(int command) = 0;
    // The main window's last-trick window goes out of sight, when it has one.
    virtual void mHideLastTrickWindow() = 0;
    // The seats "Play for South" changed for the play of this deal are
    // given back as they were.
    virtual void mGiveBackSeats() = 0;
    // An online session is connected.
    virtual bool mIsOnlineConnected() const = 0;
    // A rectangle of the table's window (as the display settings keep the
    // hands) on the screen; none where no table is shown.
    virtual std::optional<TRect> mTableRectOnScreen(const TRect& /*rect*/) const { return std::nullopt; }
    // Where the table draws the seat's hand now (the table's window's
    // coordinates); none where no table is shown.
    virtual std::optional<TRect> mHandRect(TPlayer /*seat*/) const { return std::nullopt; }
    // The windows a dialog keeps open over the table (screen rectangles),
    // which the hands drawn as text keep clear of as far as they can; an
    // empty list once they are gone.
    virtual void mSetWindowsOverTable(std::vector<TRect> /*onScreen*/) {}
};
