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
#include "tests/wx/WindowShown.h"
#include "tests/wx/online/OnlineSmoke.h"

#include "platform/wx/WxSupport.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

#include <optional>
#include <string>

#include "tests/wx/ScreenImage.h"

namespace {

constexpr const char* kSmoke = "wx online window";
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
            // Where the window shows and its size, as the window manager
            // has put it.
            m_placed = *smoke::OnScreen(mNative());
            std::fprintf(stderr, "%s: the window is %s\n", m_smoke, m_placed.mText().c_str());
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
        // Ready, Start Game and Leave Table as the screen shows them, once
        // the lobby is drawn there: the button's grey face at its right
        // end, inside DRAV's window.
        smoke::WhenReady([this, view, layout] { return mButtonsCutOnScreen(view, layout).empty(); },
                         [this, view, layout](bool whole) {
                             if (!whole)
                                 smoke::Fail(m_smoke, "lobby buttons " + mButtonsCutOnScreen(view, layout) +
                                                          "do not show whole on the screen");
                             if (!m_screen || !m_screen->SaveFile((m_folder / "online_lobby_700.png").string(),
                                                                  wxBITMAP_TYPE_PNG))
                                 smoke::Fail(m_smoke, "no picture online_lobby_700.png");
                             mSitAndLeave();
                         });
    }

    // The lobby's Ready, Start Game and Leave Table buttons (by number,
    // each followed by a space) not shown whole on the screen now.
    std::string mButtonsCutOnScreen(wxWindow* view, const NOnlineLobby::TLayout& layout)
    {
        m_screen = smoke::ScreenImage();
        const wxRect window = mNative()->GetScreenRect();
        std::string cut;
        for (int code : {5, 6, 7}) {
            const TRect& r = layout.m_buttons[static_cast<std::size_t>(code)];
            const wxPoint end = view->ClientToScreen(wxPoint(r.right - 6, (r.top + r.bottom) / 2));
            const bool face = m_screen && window.Contains(end) && m_screen->GetRed(end.x, end.y) == 220 &&
                              m_screen->GetGreen(end.x, end.y) == 220 && m_screen->GetBlue(end.x, end.y) == 220;
            if (!face)
                cut += std::to_string(code) + " ";
        }
        return cut;
    }

    void mSitAndLeave()
    {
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
                    mAfterTable();
                });
            });
        });
    }

    // Once off the table, the window is as the user had it: not maximised,
    // of its size at its place.
    void mAfterTable()
    {
        smoke::WhenReady(
            [this] {
                const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(mNative());
                return shown && !shown->m_maximised && shown->m_width == m_placed.m_width &&
                       shown->m_height == m_placed.m_height && shown->m_x == m_placed.m_x &&
                       shown->m_y == m_placed.m_y && !mNative()->IsMaximized() &&
                       mFrame().mShowState() == EShowState::Normal;
            },
            [this](bool kept) {
                const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(mNative());
                std::fprintf(stderr, "%s: after the table the window is %s%s\n", m_smoke,
                             shown ? shown->mText().c_str() : "not shown",
                             mFrame().mShowState() == EShowState::Normal ? "" : ", not normal to the program");
                if (!kept)
                    smoke::Fail(m_smoke, "leaving the table did not give the window back its size and place (" +
                                             m_placed.mText() + ")");
                mStop();
            });
    }

    smoke::TOnScreen m_placed;
    std::optional<wxImage> m_screen;
};

} // namespace

int main(int argc, char** argv)
{
    smoke::g_twoDravs.m_side = kSmoke;
    return smoke::RunDravSmokeStepsAtOnce<CWindowSmoke>(argc, argv, "wx_online_window_smoke");
}
