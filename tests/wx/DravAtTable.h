#pragma once

// What the desktop smoke tests of DRAV's table share: the program started
// on a settings file of the pictures folder, a deal at the table with North
// dealing a 15-17 notrump and Jacoby transfers played, the bidding box
// open beside it, and waiting on the event loop until the auction gets
// somewhere.

#include "app/AuctionDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/ui/EndRequest.h"
#include "platform/wx/WxProgram.h"
#include "tests/support/Notation.h"
#include "tests/wx/WhenReady.h"
#include "tests/wx/WindowShown.h"

#include <wx/html/helpfrm.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace smoke {

inline int g_failures = 0;

inline void Fail(const char* smoke, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", smoke, what.c_str());
    ++g_failures;
}

// The end of a smoke program with its verdict. The back-end's quit ends the
// event loop that runs now: given from inside a dialog's own loop (a step
// that failed while a dialog was up) it would end only that dialog's loop
// and the program would wait for ever. So the modal windows still open are
// closed as Cancel first, as the system's end request closes them, and the
// quit waits until the interface thread is back in its main loop.
inline void StopOnceUnwound(CWxBackend& backend)
{
    if (CEndRequest::mOpenModalWindows() == 0) {
        backend.mQuit(g_failures == 0 ? 0 : 1);
        return;
    }
    CEndRequest::mRequest();
    CWx::mRunLater(kPollMs, [&backend] { StopOnceUnwound(backend); });
}

inline bool SouthToCall(CTolvane15App& app)
{
    const CTolvane15Doc& doc = *app.mDoc();
    return !app.mView()->mIsBusy() && doc.m_pTableSupervisor && doc.m_pTableSupervisor->m_seatToAct == SOUTH
        && doc.m_nextVerb == CV_CALL;
}

// A new table for a normal game with the deal (dealer North) on it; false
// when the table could not be made or refused the deal.
inline bool DealAtNewTable(CTolvane15Doc& doc, const char* pbn)
{
    doc.m_pGameSettings->m_mode = 3;
    doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
    if (!doc.mCreateTableSupervisor())
        return false;
    doc.m_command.m_deal = test::DealFromPbn(pbn);
    doc.m_command.m_seat = NORTH;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    return doc.m_lastStatus == TS_NO_ERROR;
}

// The play goes on by so many cards: the computer's, and the user's lowest
// legal card. Stops at the first the table refuses.
inline void PlayLowestCards(CTolvane15Doc& doc, int cards)
{
    for (int card = 0; card < cards && doc.m_lastStatus == TS_NO_ERROR; ++card) {
        doc.m_command.m_verb = CV_STEP_FORWARD;
        if (doc.m_nextVerb == CV_PLAY) {
            const CTableSupervisor& table = *doc.m_pTableSupervisor;
            const CHand& hand = table.m_currentDeal.mHand(table.m_seatToAct);
            for (int suit = 0; suit < 4 && doc.m_command.m_verb != CV_PLAY; ++suit)
                for (int rank = 1; rank <= 4096 && doc.m_command.m_verb != CV_PLAY; rank <<= 1)
                    if ((hand.m_holdings[suit] & rank) != 0 && table.mIsLegalPlay({suit, rank})) {
                        doc.m_command.m_card = {suit, rank};
                        doc.m_command.m_verb = CV_PLAY;
                    }
        }
        doc.mRunCommand(true);
    }
}

// DRAV, its settings in <folder>/<name>.ini, its single-instance folder
// there too.
class CDravProgram {
public:
    CDravProgram(const std::filesystem::path& folder, const std::string& name)
        : m_store(mFreshStore(folder / (name + ".ini"))),
          m_instance(CTolvane15App::kProgramName, mFolder(folder / (name + "_instance")))
    {
        m_store.mWriteInt("Settings", "IsInitialRun", 0);
    }

    // Starts the program on its opening screen, or on what its command
    // line asks for; false when it did not start.
    bool mStart(const std::filesystem::path& program, const std::vector<std::string>& arguments = {})
    {
        m_app = std::make_unique<CTolvane15App>(m_store, m_instance, program);
        return m_app->InitInstance(arguments);
    }

    // Starts the program and deals the deal (dealer North) at its table, the
    // bidding box open; false when any of it failed.
    bool mStartAtTable(const std::filesystem::path& program, const char* pbn)
    {
        if (!mStart(program))
            return false;
        CTolvane15Doc& doc = *m_app->mDoc();
        CConventionSettings& system = doc.m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions;
        system.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
        system.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
        if (!DealAtNewTable(doc, pbn))
            return false;
        CMainFrame& frame = *m_app->mFrame();
        frame.m_pAuctionDlg = std::make_unique<CAuctionDlg>(&frame);
        return frame.m_pAuctionDlg->mCreate();
    }

    CTolvane15App& mApp() { return *m_app; }
    // The program's objects end while the back-end still stands.
    void mEnd() { m_app.reset(); }

private:
    static std::filesystem::path mFreshStore(const std::filesystem::path& file)
    {
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file);
        return file;
    }
    static std::filesystem::path mFolder(const std::filesystem::path& folder)
    {
        // The single-instance folder is the user's alone.
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        return folder;
    }

    CSettingsStore m_store;
    CSingleInstance m_instance;
    std::unique_ptr<CTolvane15App> m_app;
};

// Every window under the window, at any depth.
inline void Collect(CWindowBase& window, std::vector<CWindowBase*>& windows)
{
    for (CWindowBase* child : window.mChildren()) {
        windows.push_back(child);
        Collect(*child, windows);
    }
}

// The dialog of the kind running anywhere under the main window.
template <class TDialog>
TDialog* OpenWindow(CWindowBase& frame)
{
    std::vector<CWindowBase*> windows;
    Collect(frame, windows);
    for (CWindowBase* window : windows)
        if (auto* open = dynamic_cast<TDialog*>(window); open != nullptr && open->mHasWindow() && !open->mIsEnded())
            return open;
    return nullptr;
}

// The help window shown, if any.
inline wxHtmlHelpFrame* OpenHelp()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* help = dynamic_cast<wxHtmlHelpFrame*>(window); help != nullptr && help->IsShown())
            return help;
    return nullptr;
}

// The message box up, if any.
inline wxGenericMessageDialog* OpenMessageBox()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window); box != nullptr && box->IsModal())
            return box;
    return nullptr;
}

// Runs next once every window shown stands still on the screen
// (CScreenSettled), with what waited for the state that next needs; once
// the patience is spent, a failure of the smoke saying what it waited for
// and what it saw, and next runs all the same (to end the modal window it
// works in, say).
inline void WhenSettled(const char* smoke, const std::string& what, std::function<void()> next)
{
    CScreenSettled settled;
    WaitFor(what + " shown and still on the screen", settled, [settled] { return settled.mSeen(); }, next,
            [smoke, next](const std::string& text) {
                Fail(smoke, text);
                next();
            });
}

// The same once ready holds too (a state of the program, as the step needs
// it), named by what.
inline void WhenSettled(const char* smoke, const std::string& what, std::function<bool()> ready,
                        std::function<void()> next)
{
    CScreenSettled settled;
    WaitFor(what, [ready, settled]() mutable { return ready() && settled(); },
            [ready, settled] { return std::string(ready() ? "it" : "not it") + "; the windows: " + settled.mSeen(); },
            next, [smoke, next](const std::string& text) {
                Fail(smoke, text);
                next();
            });
}

// The pace of a smoke program that follows DRAV's windows on a timer: the
// time it has waited, the pictures saved in the pictures folder, and the
// end with the verdict. Each tick looks for the state its step needs.
class CTimedSmoke {
protected:
    CTimedSmoke(const char* smoke, CWxBackend& backend, std::filesystem::path folder, int tickMs)
        : m_smoke(smoke), m_backend(backend), m_folder(std::move(folder)), m_tickMs(tickMs)
    {
    }

    void mStop()
    {
        std::fprintf(stderr, "%s: %d ms, the end\n", m_smoke, m_waited);
        StopOnceUnwound(m_backend);
    }
    void mShoot(CWindowBase& window, const char* name)
    {
        std::fprintf(stderr, "%s: %d ms, %s\n", m_smoke, m_waited, name);
        if (!CWx::mSaveWindowImage(window, (m_folder / name).string()))
            Fail(m_smoke, std::string("no picture ") + name);
    }

    const char* m_smoke;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
    int m_tickMs;
    int m_waited = 0;
};

// The whole run of a desktop smoke program on DRAV from its command line
// (<pictures folder> <program folder>): DRAV starts on its opening screen,
// begin(app, backend, pictures folder) sets the smoke going (false: it
// could not), end() lets go of the smoke's own objects before DRAV ends.
// 0 when nothing failed, 2 for a wrong command line.
inline int RunDravSmoke(int argc, char** argv, const char* smoke,
                        const std::function<bool(CTolvane15App&, CWxBackend&, const std::filesystem::path&)>& begin,
                        const std::function<void()>& end = {}, const std::vector<std::string>& arguments = {})
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures folder> <program folder>\n", smoke);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    CDravProgram drav(folder, smoke);
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStart(program, arguments)) {
                Fail(smoke, "DRAV did not start");
                return false;
            }
            return begin(drav.mApp(), backend, folder);
        },
        [&] {
            if (end)
                end();
            drav.mEnd();
        });
    if (code != 0)
        Fail(smoke, "the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}

// The window (shown) stands over the middle of the window around it, by
// their rectangles on the screen; a failure of the smoke naming it when
// not.
inline void CheckCentred(const char* smoke, const TRect& shown, const TRect& around, const std::string& name)
{
    const int dx = (shown.left + shown.right) / 2 - (around.left + around.right) / 2;
    const int dy = (shown.top + shown.bottom) / 2 - (around.top + around.bottom) / 2;
    std::fprintf(stderr, "%s: %s at (%d, %d) - (%d, %d), around (%d, %d) - (%d, %d)\n", smoke, name.c_str(),
                 shown.left, shown.top, shown.right, shown.bottom, around.left, around.top, around.right,
                 around.bottom);
    if (std::abs(dx) > 40 || std::abs(dy) > 40)
        Fail(smoke, name + " is not centred on DRAV's window");
}

// Saves the window's picture in the folder, told on standard error; a
// failure of the smoke when there is none.
inline void Shoot(const char* smoke, CWindowBase& window, const std::filesystem::path& folder, const char* name)
{
    std::fprintf(stderr, "%s: %s\n", smoke, name);
    if (!CWx::mSaveWindowImage(window, (folder / name).string()))
        Fail(smoke, std::string("no picture ") + name);
}

// What the smokes whose steps are an object's share: the program, its
// back-end, the pictures' folder, the end of the run, and a command that
// opens a window before the next step.
class CDravSteps {
public:
    CDravSteps(const char* smoke, CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : m_smoke(smoke), m_app(app), m_backend(backend), m_folder(std::move(folder))
    {
    }

protected:
    CMainFrame& mFrame() { return *m_app.mFrame(); }
    void mStop() { StopOnceUnwound(m_backend); }
    void mShoot(CWindowBase& window, const char* name) { Shoot(m_smoke, window, m_folder, name); }
    // Once every window shown stands still on the screen (CScreenSettled),
    // the next step runs; else the smoke fails, saying what it waited for
    // and what it saw, and stops.
    void mWhenSettled(const std::string& what, std::function<void()> next)
    {
        CScreenSettled settled;
        WaitFor(what + " shown and still on the screen", settled, [settled] { return settled.mSeen(); },
                std::move(next), [this](const std::string& text) {
                    Fail(m_smoke, text);
                    mStop();
                });
    }
    // The same once ready holds too (a state of the program, as the next
    // step needs it), named by what.
    void mWhenSettled(const std::string& what, std::function<bool()> ready, std::function<void()> next)
    {
        CScreenSettled settled;
        WaitFor(what, [ready, settled]() mutable { return ready() && settled(); },
                [ready, settled] { return std::string(ready() ? "it" : "not it") + "; the windows: " + settled.mSeen(); },
                std::move(next), [this](const std::string& text) {
                    Fail(m_smoke, text);
                    mStop();
                });
    }
    // Runs the menu command; once its window is open and stands on the
    // screen, the next step runs, else the smoke fails with the text (or
    // what it waited for) and stops.
    void mOpenByCommand(int command, const std::string& disabled, std::function<bool()> open,
                        const std::string& missing, std::function<void()> next)
    {
        WhenReady(std::move(open), [this, missing, next](bool shown) {
            if (!shown) {
                Fail(m_smoke, missing);
                mStop();
                return;
            }
            mWhenSettled("the window of the command", next);
        });
        if (!mFrame().mUserCommand(command))
            Fail(m_smoke, disabled + " is not enabled");
    }
    // The same, the next step as soon as the window is found (the online
    // smokes, whose next step follows the window from its first show).
    void mOpenByCommandAtOnce(int command, const std::string& disabled, std::function<bool()> open,
                              const std::string& missing, std::function<void()> next)
    {
        WhenReady(std::move(open), [this, missing, next](bool shown) {
            if (!shown) {
                Fail(m_smoke, missing);
                mStop();
                return;
            }
            CWx::mRunLater(0, next);
        });
        if (!mFrame().mUserCommand(command))
            Fail(m_smoke, disabled + " is not enabled");
    }

    const char* m_smoke;
    CTolvane15App& m_app;
    CWxBackend& m_backend;
    std::filesystem::path m_folder;
};

// RunDravSmoke for a smoke whose steps are an object's: TSmoke(app,
// back-end, pictures folder) is made once DRAV has started, its mStart()
// runs once DRAV's window stands on the screen (CScreenSettled), and it
// goes before DRAV ends.
template <class TSmoke>
int RunDravSmokeSteps(int argc, char** argv, const char* smoke, const std::vector<std::string>& arguments = {})
{
    std::unique_ptr<TSmoke> steps;
    return RunDravSmoke(
        argc, argv, smoke,
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            steps = std::make_unique<TSmoke>(app, backend, folder);
            CScreenSettled settled;
            WaitFor("DRAV's window shown and still on the screen", settled, [settled] { return settled.mSeen(); },
                    [&] { steps->mStart(); },
                    [smoke, &backend](const std::string& text) {
                        Fail(smoke, text);
                        StopOnceUnwound(backend);
                    });
            return true;
        },
        [&] { steps.reset(); }, arguments);
}

// The same, mStart() as soon as DRAV has started (the smokes whose first
// step follows DRAV's window from its first show: maximised at start and
// then restored, say).
template <class TSmoke>
int RunDravSmokeStepsAtOnce(int argc, char** argv, const char* smoke, const std::vector<std::string>& arguments = {})
{
    std::unique_ptr<TSmoke> steps;
    return RunDravSmoke(
        argc, argv, smoke,
        [&](CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& folder) {
            steps = std::make_unique<TSmoke>(app, backend, folder);
            CWx::mRunLater(0, [&] { steps->mStart(); });
            return true;
        },
        [&] { steps.reset(); }, arguments);
}

} // namespace smoke
