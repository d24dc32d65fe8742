// DRAV's window at an online table on the desktop back-end, sized by the
// user to 700 pixels wide:
//
//   wx_online_window_smoke <pictures folder> <program folder>
//
// The main window is given 700 x 560 pixels, not maximised; File > Play
// Online... hosts the table "Narrow club" as Hal. The lobby must fit the
// window: every button and light inside the table's window, "Ready",
// "Start Game" and "Leave Table" drawn whole on the screen
// (online_lobby_700.png, the screen). Hal sits South and is ready with
// clicks of the pointer; a click on "Leave Table" leaves the table, and
// the window must then be as the user had it: not maximised, 700 x 560
// at its place. Exits with 1 when a step did not come or a check failed.

#include "app/CommandIds.h"
#include "deals/OnlineSession.h"
#include "display/OnlineLobby.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/online/OnlineSmoke.h"

#include "platform/wx/WxSupport.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

#include <string>

#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx online window";
constexpr int kSettleMs = smoke::kOnlineSettleMs;
constexpr int kWidth = 700;
constexpr int kHeight = 560;

class CWindowSmoke : public smoke::COnlineSide {
public:
    using COnlineSide::COnlineSide;

    void mStart()
    {
        if (mNative() == nullptr) {
            mGiveUp("DRAV has no window on the screen");
            return;
        }
        mPlaceWindow(TRect::mFromSize(60, 40, kWidth, kHeight), [this] {
            // Where the window shows (the window manager reports its frame's
            // corner as it likes), and its size.
            m_origin = mNative()->ClientToScreen(wxPoint(0, 0));
            m_size = mNative()->GetSize();
            std::fprintf(stderr, "%s: the window at (%d, %d), %d x %d\n", m_smoke, m_origin.x, m_origin.y, m_size.x,
                         m_size.y);
            mHostTable("Hal", "Narrow club", [this] { mLobby(); });
        });
    }

private:
    // A click of the pointer in the middle of the lobby's button.
    void mClick(int code)
    {
        const TSize room = m_app.mView()->mLobbyRoom();
        const TRect r = NOnlineLobby::mLayout(room.cx, room.cy).m_buttons[static_cast<std::size_t>(code)];
        wxWindow* view = NWx::NativeOf(m_app.mView());
        wxUIActionSimulator mouse;
        mouse.MouseMove(view->ClientToScreen(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
        mouse.MouseClick();
    }

    void mLobby()
    {
        wxWindow* view = NWx::NativeOf(m_app.mView());
        const int width = m_app.mView()->mClientRect().mWidth();
        std::fprintf(stderr, "%s: the table's window is %d pixels wide\n", m_smoke, width);

        const TSize room = m_app.mView()->mLobbyRoom();
        const NOnlineLobby::TLayout layout = NOnlineLobby::mLayout(room.cx, room.cy);
        for (int code = 0; code < TOnlineLobby::kButtons; ++code)
            if (layout.m_buttons[static_cast<std::size_t>(code)].right > width)
                smoke::Fail(m_smoke, "lobby button " + std::to_string(code) + " is cut off");
        // Ready, Start Game and Leave Table as the screen shows them: the
        // button's grey face at its right end, inside DRAV's window.
        const std::optional<wxImage> screen = smoke::ScreenImage();
        if (!screen || !screen->SaveFile((m_folder / "online_lobby_700.png").string(), wxBITMAP_TYPE_PNG))
            smoke::Fail(m_smoke, "no picture online_lobby_700.png");
        const wxRect window = mNative()->GetScreenRect();
        for (int code : {5, 6, 7}) {
            const TRect& r = layout.m_buttons[static_cast<std::size_t>(code)];
            const wxPoint end = view->ClientToScreen(wxPoint(r.right - 6, (r.top + r.bottom) / 2));
            const bool face = screen && window.Contains(end) && screen->GetRed(end.x, end.y) == 220 &&
                              screen->GetGreen(end.x, end.y) == 220 && screen->GetBlue(end.x, end.y) == 220;
            if (!face)
                smoke::Fail(m_smoke, "lobby button " + std::to_string(code) + " does not show whole on the screen");
        }
        mClick(SOUTH);
        smoke::WhenReady([this] { return mSession()->m_mySeat == SOUTH; }, [this](bool seated) {
            if (!seated) {
                mGiveUp("a click on Sit South did not seat Hal");
                return;
            }
            mClick(5);
            smoke::WhenReady([this] { return mSession()->m_seatReady[SOUTH]; }, [this](bool ready) {
                if (!ready) {
                    mGiveUp("a click on Ready did not make Hal ready");
                    return;
                }
                mClick(7);
                smoke::WhenReady([this] { return mSession() == nullptr; }, [this](bool left) {
                    if (!left) {
                        mGiveUp("a click on Leave Table did not leave the table");
                        return;
                    }
                    CWx::mRunLater(2 * kSettleMs, [this] { mAfterTable(); });
                });
            });
        });
    }

    void mAfterTable()
    {
        const wxPoint origin = mNative()->ClientToScreen(wxPoint(0, 0));
        const wxSize size = mNative()->GetSize();
        std::fprintf(stderr, "%s: after the table the window is at (%d, %d), %d x %d%s\n", m_smoke, origin.x,
                     origin.y, size.x, size.y, mNative()->IsMaximized() ? ", maximised" : "");
        if (mNative()->IsMaximized() || mFrame().mShowState() != EShowState::Normal)
            smoke::Fail(m_smoke, "leaving the table maximised the window");
        if (size != m_size || origin != m_origin)
            smoke::Fail(m_smoke, "leaving the table did not give the window back its size and place");
        mStop();
    }

    wxPoint m_origin;
    wxSize m_size;
};

} // namespace

int main(int argc, char** argv)
{
    smoke::g_twoDravs.m_side = kSmoke;
    return smoke::RunDravSmokeSteps<CWindowSmoke>(argc, argv, "wx_online_window_smoke", kSettleMs);
}
