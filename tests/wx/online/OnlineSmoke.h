#pragma once

// What the desktop tests of an online table share: a port free on this
// computer for the table, a click on a button of the lobby, and one side of
// a table of two DRAVs (the host starts the guest's program from its own).

#include "app/AuctionDlg.h"
#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/OnlineConnectDlg.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "deals/OnlineSession.h"
#include "display/OnlineLobby.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WindowShown.h"

#include "platform/wx/WxSupport.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace smoke {

// How long a side lets pass after the other side's chat line has shown,
// in which the line's arrival could take the keys (the focus tests).
constexpr int kOnlineSettleMs = 700;

// A port free on this computer; 0 when there is none.
inline int FreePort(CTolvane15App& app)
{
    COnlineSession probe(*app.mDoc()->m_pGameSettings, *app.mDoc()->m_pGuiSettings);
    if (!probe.mHost("127.0.0.1", 0, "Probe", ""))
        return 0;
    return probe.mPort();
}

// A click in the middle of the lobby's button (0..3 the seats, 5 Ready,
// 6 Start Game, 7 Leave Table), as the table's window lays it out.
inline void ClickLobby(CTolvane15App& app, int code)
{
    const TSize room = app.mView()->mLobbyRoom();
    const TRect r = NOnlineLobby::mLayout(room.cx, room.cy).m_buttons[static_cast<std::size_t>(code)];
    app.mView()->OnLButtonDown({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0);
}

// The message box up whose text holds the words (any box up for none), if
// any: one box can stand over another.
inline wxGenericMessageDialog* BoxSaying(const std::string& words = {})
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window);
            box != nullptr && box->IsModal() && box->GetMessage().ToStdString().find(words) != std::string::npos)
            return box;
    return nullptr;
}

// The modal window the user can answer: the one opened last of those whose
// runs are on (a run opened over another takes the keys and the pointer
// from it); none when no modal window is up.
inline wxDialog* InnermostModal()
{
    wxDialog* innermost = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            innermost = dialog;
    return innermost;
}

// Clicks the box's button as the pointer would; false when it has none of
// that kind.
inline bool PressBoxButton(wxGenericMessageDialog& box, int id)
{
    auto* button = dynamic_cast<wxButton*>(box.FindWindow(id));
    if (button == nullptr)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return true;
}

// Which of the DRAVs at a table on this computer runs (RunTwoDravs): its
// name for what it tells, the port the guest joins, the program folder
// the host starts the guest on, and, where the host starts more than one
// guest, the guest's role (empty for the first).
struct TTwoDravs {
    std::string m_side;
    int m_guestPort = 0;
    std::string m_programFolder;
    std::string m_role;
};
inline TTwoDravs g_twoDravs;

// One DRAV of two at a table on this computer: its half of the screen, so
// that the two programs' windows do not cover each other, the connect
// dialog, the lobby; on the host, the guest's program.
class COnlineSide : public CDravSteps {
public:
    COnlineSide(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(g_twoDravs.m_side.c_str(), app, backend, std::move(folder))
    {
    }
    ~COnlineSide() { mReapGuests(true); }

protected:
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    COnlineSession* mSession() { return mDoc().m_pOnlineSession.get(); }
    void mClickLobby(int code) { ClickLobby(m_app, code); }

    // A failure: the game ends, then the program.
    void mGiveUp(const std::string& what)
    {
        Fail(m_smoke, what);
        mEndGameAndStop();
    }

    // The game ends as File > End Game ends it; once it has (no table, no
    // online session), the program ends. A failure when it does not.
    void mEndGameAndStop()
    {
        mFrame().mPostCommand(NCmd::EndGame);
        WhenReady([this] { return mGameEnded(); },
                  [this](bool ended) {
                      if (!ended)
                          Fail(m_smoke, std::string("the game did not end: ") +
                                            (mSession() != nullptr ? "the online session is still open" : "") +
                                            (mDoc().m_pTableSupervisor ? ", the table still stands" : ""));
                      mStop();
                  });
    }
    bool mGameEnded()
    {
        return mSession() == nullptr && !mDoc().m_pTableSupervisor && mDoc().m_pGameSettings->m_mode == 0;
    }

    wxFrame* mNative() { return dynamic_cast<wxFrame*>(NWx::NativeOf(&mFrame())); }

    // Once a message box whose text holds the words (any box for none)
    // shows on the screen with no window over it, its button pressed as the
    // user would; then the next step. Where none comes, or it has no such
    // button, a failure saying what was waited for.
    void mPressWhenShown(const std::string& words, int button, const std::string& what, std::function<void()> then)
    {
        WhenReady(
            [words] {
                wxGenericMessageDialog* box = BoxSaying(words);
                return box != nullptr && OnScreen(box).has_value() && InnermostModal() == box;
            },
            [this, words, button, what, then](bool shown) {
                wxGenericMessageDialog* box = BoxSaying(words);
                if (!shown || box == nullptr || !PressBoxButton(*box, button)) {
                    wxGenericMessageDialog* any = BoxSaying();
                    mGiveUp(what + " (" +
                            (any != nullptr ? "the box up says \"" + any->GetMessage().ToStdString() + "\""
                                            : std::string("no box up")) +
                            ")");
                    return;
                }
                then();
            });
    }

    // File > Exit at the table asks before it leaves: Yes quits. Nothing
    // more after Yes: DRAV ends by itself, or the other side finds that it
    // did not.
    void mQuit()
    {
        mPressWhenShown({}, wxID_YES, "File > Exit asked no question with a Yes at the table", [] {});
        if (!mFrame().mUserCommand(NCmd::AppExit))
            mGiveUp("File > Exit is not enabled");
    }

    // The main window, not maximised, at the place and of the size given
    // (its frame, as the window manager has it on the screen); then the
    // next step. A window mapped maximised is placed only once the window
    // manager has maximised it and restored it again and the program has
    // given it its normal size: a move before that would be undone by the
    // restore.
    void mPlaceWindow(TRect place, std::function<void()> then)
    {
        wxFrame* frame = mNative();
        if (frame == nullptr) {
            mGiveUp("the main window has no window on the screen");
            return;
        }
        const bool maximised = mFrame().mShowState() == EShowState::Maximised || frame->IsMaximized();
        // A window mapped maximised is restored the first time to the
        // frame's normal rectangle, or where that fills the work area to
        // three quarters of it.
        const TRect normal = mFrame().mNormalRect();
        const TRect work = CUi::mBackend().mWorkArea();
        const wxSize restoredSize = normal.mWidth() >= work.mWidth() && normal.mHeight() >= work.mHeight()
                                        ? wxSize(work.mWidth() * 3 / 4, work.mHeight() * 3 / 4)
                                        : wxSize(normal.mWidth(), normal.mHeight());
        WhenReady(
            [frame, maximised] {
                const std::optional<TOnScreen> shown = OnScreen(frame);
                return shown && (!maximised || (shown->m_maximised && frame->IsMaximized()));
            },
            [this, frame, maximised, restoredSize, place, then](bool shown) {
                if (!shown) {
                    mGiveUp(std::string("the main window was not shown") + (maximised ? " maximised" : "") + ": " +
                            mSeen(frame));
                    return;
                }
                std::fprintf(stderr, "%s: the main window shows, %s\n", m_smoke, mSeen(frame).c_str());
                mFrame().mSetShowState(EShowState::Normal);
                frame->Maximize(false);
                // Restored, the screen showing the size the program gives a
                // restored window (a move before would be undone by it).
                WhenReady(
                    [frame, maximised, restoredSize] {
                        const std::optional<TOnScreen> shown = OnScreen(frame);
                        const wxSize size = frame->GetSize();
                        return shown && !shown->m_maximised && !frame->IsMaximized() &&
                               shown->m_width == size.x && shown->m_height == size.y &&
                               (!maximised || size == restoredSize);
                    },
                    [this, frame, place, then](bool restored) {
                        if (!restored) {
                            mGiveUp("the main window was not restored to its normal size: " + mSeen(frame));
                            return;
                        }
                        std::fprintf(stderr, "%s: the main window is restored, %s\n", m_smoke, mSeen(frame).c_str());
                        mFrame().mMoveWindow(place);
                        const wxSize size(place.mWidth(), place.mHeight());
                        WhenReady(
                            [frame, size] {
                                const std::optional<TOnScreen> shown = OnScreen(frame);
                                return shown && !shown->m_maximised && shown->m_width == size.x &&
                                       shown->m_height == size.y && frame->GetSize() == size;
                            },
                            [this, frame, size, then](bool placed) {
                                if (!placed) {
                                    mGiveUp("the main window was not given " + std::to_string(size.x) + " x " +
                                            std::to_string(size.y) + " pixels: " + mSeen(frame));
                                    return;
                                }
                                then();
                            });
                    });
            });
    }

    // The main window on its half of the screen; then the next step.
    void mTakeHalf(bool right, std::function<void()> then)
    {
        const wxSize screen = wxGetDisplaySize();
        mPlaceWindow(TRect::mFromSize(right ? screen.x / 2 : 0, 0, screen.x / 2, screen.y - 40), std::move(then));
    }

    // How the window stands, on the screen and to the toolkit, for a
    // step that gave up waiting for it.
    static std::string mSeen(wxFrame* frame)
    {
        const std::optional<TOnScreen> shown = OnScreen(frame);
        const wxSize size = frame->GetSize();
        return "on the screen " + (shown ? shown->mText() : std::string("not shown")) + ", to the toolkit " +
               std::to_string(size.x) + " x " + std::to_string(size.y) + (frame->IsMaximized() ? ", maximised" : "");
    }

    // File > Play Online..., the fields filled, OK; then once in the lobby.
    void mConnect(std::function<void(COnlineConnectDlg&)> fill, std::function<void()> inLobby)
    {
        mOpenByCommandAtOnce(
            NCmd::PlayOnline, "File > Play Online...",
            [this] { return OpenWindow<COnlineConnectDlg>(mFrame()) != nullptr; },
            "File > Play Online... opened no connect dialog", [this, fill, inLobby] {
                COnlineConnectDlg& connect = *OpenWindow<COnlineConnectDlg>(mFrame());
                fill(connect);
                WhenReady(
                    [this] {
                        return mSession() && mSession()->m_connected && mSession()->m_phase == ONLINE_LOBBY &&
                               OpenWindow<COnlineConnectDlg>(mFrame()) == nullptr &&
                               CEndRequest::mOpenModalWindows() == 0;
                    },
                    [this, inLobby](bool there) {
                        if (!there) {
                            mGiveUp(std::string("the connect dialog led to no lobby: ") +
                                    (mSession() == nullptr           ? "no session"
                                     : !mSession()->m_connected      ? "not connected"
                                     : mSession()->m_phase != ONLINE_LOBBY ? "not in the lobby"
                                                                           : "a window still open"));
                            return;
                        }
                        inLobby();
                    });
                connect.mUserClick(IDOK);
            });
    }

    // Hosts the table as the name on a free port; then once in the lobby.
    void mHostTable(const char* name, const char* table, std::function<void()> inLobby)
    {
        m_port = FreePort(m_app);
        if (m_port == 0) {
            Fail(m_smoke, "no free port");
            mStop();
            return;
        }
        mConnect(
            [this, name, table](COnlineConnectDlg& d) {
                d.mUserType(COnlineConnectDlg::IDC_NAME, name);
                d.mUserType(COnlineConnectDlg::IDC_TABLE, table);
                d.mUserClick(COnlineConnectDlg::IDC_HOST);
                d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(m_port));
            },
            std::move(inLobby));
    }

    // Joins the host's table on this computer as the name.
    void mJoinTable(const char* name, std::function<void()> inLobby)
    {
        const int port = g_twoDravs.m_guestPort;
        mConnect(
            [name, port](COnlineConnectDlg& d) {
                d.mUserType(COnlineConnectDlg::IDC_NAME, name);
                d.mUserType(COnlineConnectDlg::IDC_ADDRESS, "127.0.0.1");
                d.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(port));
            },
            std::move(inLobby));
    }

    // The chat bar lists the line.
    bool mHasLine(const std::string& line)
    {
        CChatBar* bar = mFrame().m_pChatBar.get();
        if (bar == nullptr)
            return false;
        for (int i = 0; i < bar->mItemCount(CChatBar::IDC_LINES); ++i)
            if (bar->mItemText(CChatBar::IDC_LINES, i) == line)
                return true;
        return false;
    }

    // Waits for the other side's line, then lets the time pass in which its
    // arrival could take the keys; then the next step. The other side may
    // first have a deal to start: the patience is doubled.
    void mAwaitLine(const std::string& line, std::function<void()> then)
    {
        std::fprintf(stderr, "%s: waiting for \"%s\"\n", m_smoke, line.c_str());
        WhenReady([this, line] { return mHasLine(line); },
                  [this, line, then](bool shown) {
                      if (!shown) {
                          mGiveUp("\"" + line + "\" never showed in the chat");
                          return;
                      }
                      CWx::mRunLater(kOnlineSettleMs, then);
                  },
                  -kPatienceMs);
    }

    // The auction waits for a human (North or South) and the computer
    // thinks of nothing.
    bool mHumanToCall()
    {
        const CTableSupervisor* table = mDoc().m_pTableSupervisor.get();
        return table != nullptr && mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow() &&
               !m_app.mView()->mIsBusy() &&
               (mDoc().m_phase == START_OF_AUCTION || mDoc().m_phase == DURING_AUCTION) &&
               (table->m_seatToAct == NORTH || table->m_seatToAct == SOUTH);
    }
    int mCalls() { return mDoc().m_pTableSupervisor ? mDoc().m_pTableSupervisor->mGetCallCount() : -1; }

    // At the host in the lobby: Start Game, and the deal number it asks for
    // (the one shown where deal is 0) taken; then the next step.
    void mStartAtDeal(int deal, std::function<void()> then)
    {
        WhenReady([this] { return OpenWindow<CDealNumberDlg>(mFrame()) != nullptr; },
                  [this, deal, then](bool shown) {
                      if (!shown) {
                          mGiveUp("Start Game asked for no deal number");
                          return;
                      }
                      CDealNumberDlg& number = *OpenWindow<CDealNumberDlg>(mFrame());
                      if (deal != 0)
                          number.mUserType(CDealNumberDlg::IDC_NUMBER, std::to_string(deal));
                      number.mUserClick(IDOK);
                      then();
                  });
        mClickLobby(6);
    }

    // In the lobby, the guest asks for North; once the host has seated it
    // there, Ready, then the next step.
    void mSitNorthReady(std::function<void()> then)
    {
        mClickLobby(NORTH);
        WhenReady([this] { return mSession()->m_mySeat == NORTH; },
                  [this, then](bool seated) {
                      if (!seated) {
                          mGiveUp("the host did not seat the guest North");
                          return;
                      }
                      mClickLobby(5);
                      then();
                  });
    }

    // At the host, once the guest sits North and is ready, the next step.
    void mWhenGuestNorthReady(std::function<void()> then)
    {
        WhenReady([this] { return mSession()->m_seatPlayerIds[NORTH] != 0 && mSession()->m_seatReady[NORTH]; },
                  [this, then](bool ready) {
                      if (!ready) {
                          mGiveUp("the guest did not sit North and get ready");
                          return;
                      }
                      then();
                  });
    }

    // The host starts this program again as a guest: its name, the
    // pictures' and the program's folders, "--guest", the port and, for
    // a guest with a role, the role.
    bool mSpawnGuest(const char* program, const std::string& role = {})
    {
        const std::string port = std::to_string(m_port);
        const std::string pictures = m_folder.string();
        const char* argv[] = {program,           pictures.c_str(), g_twoDravs.m_programFolder.c_str(),
                              "--guest",         port.c_str(),     role.empty() ? nullptr : role.c_str(),
                              nullptr};
        pid_t guest = 0;
        if (posix_spawn(&guest, "/proc/self/exe", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
            return false;
        m_guests.push_back(guest);
        return true;
    }
    // True once every guest has ended (a failure when one failed); with
    // kill they are made to end.
    bool mReapGuests(bool kill)
    {
        std::erase_if(m_guests, [this, kill](pid_t guest) {
            if (kill)
                ::kill(guest, SIGTERM);
            int status = 0;
            if (::waitpid(guest, &status, kill ? 0 : WNOHANG) != guest)
                return false;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                Fail(m_smoke, "a guest failed");
            return true;
        });
        return m_guests.empty();
    }
    bool mReapGuest(bool kill) { return mReapGuests(kill); }

    // At the host: once the guest has ended (a failure when it failed, or
    // did not end within the usual patience and longerMs more), the game
    // ends, then the program.
    void mEndAfterGuest(int longerMs = 0)
    {
        WhenReady([this] { return mReapGuests(false); },
                  [this](bool ended) {
                      if (!ended)
                          Fail(m_smoke, "the guest did not end");
                      mEndGameAndStop();
                  },
                  -longerMs);
    }

    int m_port = 0;
    std::vector<pid_t> m_guests;
};

// The main of a desktop test of two DRAVs (or more) on this computer:
// "<pictures folder> <program folder>" runs the host's steps, and the host
// starts the guests' with "--guest <port> [<role>]" after them
// (mSpawnGuest). The side's name, for what it tells, is the test's with
// "host", "guest" or the guest's role, its settings file the same with
// underscores.
template <class THost, class TGuest>
int RunTwoDravs(int argc, char** argv, const std::string& test)
{
    if (argc >= 3)
        g_twoDravs.m_programFolder = argv[2];
    const bool guest = (argc == 5 || argc == 6) && std::strcmp(argv[3], "--guest") == 0;
    g_twoDravs.m_role = guest && argc == 6 ? argv[5] : "";
    g_twoDravs.m_side = test + (!guest ? " host" : g_twoDravs.m_role.empty() ? " guest" : " " + g_twoDravs.m_role);
    std::string file = g_twoDravs.m_side;
    for (char& c : file)
        c = c == ' ' ? '_' : c;
    if (!guest)
        return RunDravSmokeStepsAtOnce<THost>(argc, argv, file.c_str());
    g_twoDravs.m_guestPort = std::atoi(argv[4]);
    return RunDravSmokeStepsAtOnce<TGuest>(3, argv, file.c_str());
}

} // namespace smoke
