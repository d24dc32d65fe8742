// An online table of DRAV on the desktop back-end, as its host uses it:
//
//   wx_online_smoke <pictures folder> <program folder>
//
// File > Play Online...: the connect dialog (online_connect.png) hosts the
// table "Friday club" as Hal on a free port of this computer; the lobby
// (online_lobby.png); Hal sits South, is ready and starts the game; a click
// into the chat bar's edit keeps the keys there, and a chat line typed
// there with the keys of the virtual screen is sent with Enter under the
// dealt table (online_table.png). The chat bar must be
// 592 x 85 and clear of South's hand, and so must the bidding box; the
// dealt table no longer shows the lobby's buttons. The pictures are the
// table window's own (with a window manager the screen under the main
// window can lag behind). Where a window of its own, like the bidding
// box, lies over the table, the table's picture shows black or what the
// table showed there before the window came (in online_table.png the
// lobby's buttons): the table paints only what can be seen. Exits with 1
// when a step did not come or a picture was not saved.

#include "app/ChatBar.h"
#include "app/CommandIds.h"
#include "app/DealNumberDlg.h"
#include "app/OnlineConnectDlg.h"
#include "deals/OnlineSession.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/ui/Ids.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include "platform/wx/WxSupport.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <optional>

#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx online smoke";
constexpr const char* kChatLine = "Good luck partner 2S";
// The time in which the window manager may give the keys to a window it
// has just mapped.
constexpr int kBoxSettleMs = 700;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

using smoke::OpenWindow;

class COnlineSmoke : public smoke::CDravSteps {
public:
    COnlineSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }

    void mStart()
    {
        m_port = smoke::FreePort(m_app);
        if (m_port == 0) {
            Fail("no free port");
            mStop();
            return;
        }
        mOpenByCommandAtOnce(
            NCmd::PlayOnline, "File > Play Online...",
            [this] { return OpenWindow<COnlineConnectDlg>(mFrame()) != nullptr; },
            "File > Play Online... opened no connect dialog", [this] { mConnect(); });
    }

private:
    CTolvane15Doc& mDoc() { return *m_app.mDoc(); }
    void mGiveUp(const std::string& what)
    {
        Fail(what);
        mEndGame([this] { mStop(); });
    }
    // The game ends as File > End Game ends it; once the table and its
    // chat bar have gone, the next step. A failure when they do not go.
    void mEndGame(std::function<void()> then)
    {
        mFrame().mPostCommand(NCmd::EndGame);
        smoke::WhenReady([this] { return !mDoc().m_pOnlineSession && !mFrame().m_pChatBar; },
                         [this, then](bool ended) {
                             if (!ended)
                                 Fail("the end of the game left the table open");
                             then();
                         });
    }
    void mClickLobby(int code) { smoke::ClickLobby(m_app, code); }

    void mConnect()
    {
        COnlineConnectDlg& connect = *OpenWindow<COnlineConnectDlg>(mFrame());
        connect.mUserType(COnlineConnectDlg::IDC_NAME, "Hal");
        connect.mUserType(COnlineConnectDlg::IDC_TABLE, "Friday club");
        connect.mUserClick(COnlineConnectDlg::IDC_HOST);
        connect.mUserType(COnlineConnectDlg::IDC_PORT, std::to_string(m_port));
        // Its picture once it shows on the screen.
        smoke::WhenReady([this] { return smoke::IsMapped(NWx::NativeOf(OpenWindow<COnlineConnectDlg>(mFrame()))); },
                         [this](bool shown) {
            COnlineConnectDlg* open = OpenWindow<COnlineConnectDlg>(mFrame());
            if (!shown || open == nullptr) {
                mGiveUp("the connect dialog did not show on the screen");
                return;
            }
            mShoot(*open, "online_connect.png");
            smoke::WhenReady(
                [this] { return mDoc().m_pOnlineSession && mDoc().m_pOnlineSession->m_phase == ONLINE_LOBBY; },
                [this](bool inLobby) {
                    if (!inLobby) {
                        mGiveUp("hosting the table did not open the lobby");
                        return;
                    }
                    mLobby();
                });
            open->mUserClick(IDOK);
        });
    }

    void mLobby()
    {
        mClickLobby(SOUTH);
        mClickLobby(5);
        smoke::WhenReady(
            [this] {
                const COnlineSession* session = mDoc().m_pOnlineSession.get();
                return session != nullptr && session->m_mySeat == SOUTH && session->m_seatReady[SOUTH] &&
                       OpenWindow<COnlineConnectDlg>(mFrame()) == nullptr;
            },
            [this](bool seated) {
            if (!seated)
                Fail("Sit South and Ready did not seat Hal ready");
            mShoot(*m_app.mView(), "online_lobby.png");
            smoke::WhenReady([this] { return OpenWindow<CDealNumberDlg>(mFrame()) != nullptr; }, [this](bool shown) {
                if (!shown) {
                    mGiveUp("Start Game asked for no deal number");
                    return;
                }
                mDealt();
            });
            mClickLobby(6);
        });
    }

    void mDealt()
    {
        smoke::WhenReady(
            [this] {
                return mFrame().m_pAuctionDlg && mFrame().m_pAuctionDlg->mHasWindow() &&
                       smoke::IsMapped(NWx::NativeOf(mFrame().m_pAuctionDlg.get())) &&
                       OpenWindow<CDealNumberDlg>(mFrame()) == nullptr;
            },
            [this](bool atTable) {
                if (!atTable) {
                    mGiveUp("the deal came to no bidding box on the screen");
                    return;
                }
                // The window manager may still hand the keys to the box it
                // has just mapped: a click into the chat bar before that
                // would lose them to it. That it has not yet happened cannot
                // be waited for, so the click comes a moment later.
                CWx::mRunLater(kBoxSettleMs, [this] { mChat(); });
            });
        OpenWindow<CDealNumberDlg>(mFrame())->mUserClick(IDOK);
    }

    // A click into the chat bar's edit keeps the keys there (the bidding
    // box, raised with the main window, does not take them); a line typed
    // there and sent.
    void mChat()
    {
        CChatBar& bar = *mFrame().m_pChatBar;
        const std::optional<TRect> edit = bar.mControlRect(CChatBar::IDC_TEXT);
        wxWindow* native = NWx::NativeOf(&bar);
        if (!edit || native == nullptr) {
            mGiveUp("the chat bar has no edit on the screen");
            return;
        }
        wxUIActionSimulator mouse;
        mouse.MouseMove(native->ClientToScreen(wxPoint((edit->left + edit->right) / 2, (edit->top + edit->bottom) / 2)));
        mouse.MouseClick();
        // The keys typed once the toolkit's focus is in the edit and the X
        // server gives the keys to DRAV's window.
        const auto focused = [this] {
            wxWindow* focus = wxWindow::FindFocus();
            return dynamic_cast<wxTextCtrl*>(focus) != nullptr &&
                   wxGetTopLevelParent(focus) == NWx::NativeOf(&mFrame()) &&
                   smoke::HasInputFocus(NWx::NativeOf(&mFrame()));
        };
        smoke::WhenReady(focused, [this, focused](bool there) {
            if (!there) {
                mGiveUp("a click into the chat bar's edit left the keys elsewhere");
                return;
            }
            // The time in which the bidding box, raised with the main
            // window, could take the keys: they must still be the edit's.
            CWx::mRunLater(smoke::kOnlineSettleMs, [this, focused] { mTypeLine(focused()); });
        });
    }

    void mTypeLine(bool kept)
    {
        if (!kept) {
            wxWindow* focus = wxWindow::FindFocus();
            mGiveUp(std::string("the keys left the chat bar's edit after the click: the toolkit's focus ") +
                    (focus != nullptr ? wxGetTopLevelParent(focus)->GetLabel().ToStdString() : "nowhere") +
                    ", the X server's " +
                    (smoke::HasInputFocus(NWx::NativeOf(&mFrame())) ? "in DRAV's window" : "elsewhere"));
            return;
        }
        wxUIActionSimulator keys;
        keys.Text(kChatLine);
        keys.Char(WXK_RETURN);
        const auto sent = [this] {
            CChatBar& bar = *mFrame().m_pChatBar;
            const int lines = bar.mItemCount(CChatBar::IDC_LINES);
            return lines > 0 && bar.mItemText(CChatBar::IDC_LINES, lines - 1) == std::string("Hal: ") + kChatLine;
        };
        smoke::WhenReady(sent, [this](bool) {
            CChatBar& bar = *mFrame().m_pChatBar;
            const int lines = bar.mItemCount(CChatBar::IDC_LINES);
            const std::string last = lines > 0 ? bar.mItemText(CChatBar::IDC_LINES, lines - 1) : "no line";
            if (last != std::string("Hal: ") + kChatLine)
                Fail("the chat line typed was not sent; the chat shows \"" + last + "\" and the edit \"" +
                     bar.mGetDlgItemText(CChatBar::IDC_TEXT) + "\"");
            mAtTable();
        });
    }

    void mAtTable()
    {
        CChatBar& bar = *mFrame().m_pChatBar;
        const TRect r = bar.mWindowRect();
        if (!bar.mIsVisible() || r.mWidth() != 592 || r.mHeight() != 85)
            Fail("the chat bar is not a 592 x 85 strip: " + std::to_string(r.mWidth()) + " x " +
                 std::to_string(r.mHeight()));
        // South's hand as the table draws it above the bar.
        CTolvaneView& view = *m_app.mView();
        CGuiSettings& gui = *mDoc().m_pGuiSettings;
        const TRect client = gui.m_ClientRect;
        gui.m_ClientRect.bottom -= CChatBar::kRoom;
        const TRect south = view.m_tableDisplay.mGetHandRect(SOUTH, gui);
        gui.m_ClientRect = client;
        if (south.bottom > r.top)
            Fail("the chat bar covers South's hand");
        if (r.bottom > view.mClientRect().bottom)
            Fail("the chat bar goes past the bottom of the table");
        // Once the deal is on the table the lobby's buttons are gone from it.
        const TRect area = view.mClientRect();
        CRecordingCanvas painted({area.mWidth(), area.mHeight()});
        view.mNativePaint(painted);
        for (const std::string& text : painted.mTexts())
            if (text == "Start Game" || text == "Leave Table")
                Fail("the dealt table still shows the lobby's \"" + text + "\"");
        // The bidding box sits on the table clear of South's cards.
        wxWindow* box = mFrame().m_pAuctionDlg ? NWx::NativeOf(mFrame().m_pAuctionDlg.get()) : nullptr;
        wxWindow* table = NWx::NativeOf(&view);
        if (box == nullptr || table == nullptr)
            Fail("no bidding box on the screen");
        else if (box->GetScreenRect().GetBottom() >= table->ClientToScreen(wxPoint(south.left, south.top)).y)
            Fail("the bidding box covers the top of South's hand");
        mShoot(view, "online_table.png");
        mEndGame([this] { mStop(); });
    }

    int m_port = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeStepsAtOnce<COnlineSmoke>(argc, argv, "wx_online_smoke");
}
