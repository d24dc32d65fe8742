// The deal generator of DRAV on the desktop back-end, under a window
// manager, while a run finds nothing for long:
//
//   wx_generator_stop_smoke <pictures folder> <program folder>
//
// File > Deal Generator...: North 6+ spades and South 8+ spades are refused
// with a message before any run (generator_refused.png). North 37 high-card
// points, a deal no run finds: Run clicked with the mouse; while it runs the
// window paints and the button reads "Stop" (generator_running.png); a
// mouse click on Stop ends the run and no second run follows; Escape ends
// a run and the generator; the window manager's close (Alt+F4) does too;
// and SIGTERM during a run ends DRAV. The mouse and the keys go through the
// X server, so the generator answers only if the event loop reaches its
// input during the run. Exits with 1 when a step did not come.

#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "platform/ui/EndRequest.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

constexpr const char* kSmoke = "wx generator stop smoke";
constexpr int kSettleMs = 700;
// Long enough for several slices and a change of the timer's seconds.
constexpr int kRunForMs = 2500;
// A click, a key or SIGTERM must end the run within this time even on a
// busy machine; a second is usual.
constexpr int kEndWithinMs = 5000;

using smoke::OpenWindow;
using Dlg = CDealGeneratorDlg;
using TSteady = std::chrono::steady_clock;

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

int MsSince(TSteady::time_point start)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(TSteady::now() - start).count());
}

class CGeneratorStopSmoke : public smoke::CDravSteps {
public:
    CGeneratorStopSmoke(CTolvane15App& app, CWxBackend& backend, std::filesystem::path folder)
        : CDravSteps(kSmoke, app, backend, std::move(folder))
    {
    }
    ~CGeneratorStopSmoke() { CEndRequest::mRemove(); }

    void mStart()
    {
        // As DRAV itself watches for the end request: the open dialogs
        // close as Cancel, then the main window as its close box does.
        if (!CEndRequest::mInstall([this] { mCloseWhenUnwound(); }))
            Fail("the end request cannot be watched");
        mOpen([this] { mRefuse(); });
    }

private:
    Dlg* mGenerator() { return OpenWindow<Dlg>(mFrame()); }
    // The generator's native window.
    wxWindow* mNative() { return mGenerator() != nullptr ? NWx::NativeOf(mGenerator()) : nullptr; }
    void mGiveUp(const std::string& what)
    {
        Fail(what);
        if (wxGenericMessageDialog* box = smoke::OpenMessageBox())
            box->EndModal(wxID_CANCEL);
        if (Dlg* generator = mGenerator())
            generator->mUserEscape();
        mStop();
    }
    void mOpen(std::function<void()> next)
    {
        mOpenByCommand(
            NCmd::GeneratedDeals, "File > Deal Generator...", [this] { return mGenerator() != nullptr; },
            "no Deal Generator", kSettleMs, std::move(next));
    }

    // The Run button as the toolkit shows it.
    wxButton* mRunButton()
    {
        wxWindow* native = mNative();
        const std::optional<TRect> rect = mGenerator() != nullptr ? mGenerator()->mControlRect(Dlg::IDC_RUN)
                                                                  : std::nullopt;
        if (native == nullptr || !rect)
            return nullptr;
        const wxPoint centre((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
        for (wxWindow* child : native->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->GetRect().Contains(centre))
                return button;
        return nullptr;
    }
    // A click of the mouse on the Run (or Stop) button, through the X server.
    bool mClickRun()
    {
        wxButton* button = mRunButton();
        if (button == nullptr)
            return false;
        const wxSize size = button->GetSize();
        m_simulator.MouseMove(button->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
        m_simulator.MouseClick();
        return true;
    }

    // The screen as it shows, saved in the pictures folder.
    void mShootScreen(const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        wxScreenDC screen;
        const wxSize size = screen.GetSize();
        wxBitmap picture(size.x, size.y);
        wxMemoryDC target(picture);
        target.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        target.SelectObject(wxNullBitmap);
        if (!picture.ConvertToImage().SaveFile(NWx::ToWx((m_folder / name).string()), wxBITMAP_TYPE_PNG))
            Fail(std::string("no picture ") + name);
    }

    // North 6+ spades, South 8+: a message, no run, the description kept.
    void mRefuse()
    {
        Dlg& generator = *mGenerator();
        generator.mUserType(Dlg::IDC_MIN_LENGTH + SPADES + 4 * NORTH, "6");
        generator.mUserType(Dlg::IDC_MIN_LENGTH + SPADES + 4 * SOUTH, "8");
        smoke::WhenReady([] { return smoke::OpenMessageBox() != nullptr; }, [this](bool shown) {
            if (!shown) {
                mGiveUp("an impossible description brought no message");
                return;
            }
            CWx::mRunLater(kSettleMs, [this] {
                wxGenericMessageDialog* box = smoke::OpenMessageBox();
                if (box == nullptr || !box->GetMessage().StartsWith("No deal can meet this description")) {
                    mGiveUp("the refusal is not the message up");
                    return;
                }
                mShootScreen("generator_refused.png");
                box->EndModal(wxID_OK);
                CWx::mRunLater(kSettleMs, [this] { mDescribeRare(); });
            });
        });
        generator.mUserClick(Dlg::IDC_RUN);
    }

    // North 37 high-card points: possible, but no run finds such a deal.
    // The refused description stays for the user to correct.
    void mDescribeRare()
    {
        Dlg* generator = mGenerator();
        if (generator == nullptr || generator->mHasRun() ||
            generator->mGetDlgItemText(Dlg::IDC_MIN_LENGTH + SPADES + 4 * SOUTH) != "8") {
            mGiveUp("the refused description did not stay, or a run started");
            return;
        }
        generator->mUserClick(Dlg::IDC_CLEAR_ALL);
        mStartRun([this] { mWhileRunning(); });
    }

    // North 37 high-card points, Run clicked with the mouse; after a while,
    // the next step.
    void mStartRun(std::function<void()> next)
    {
        if (mGenerator() != nullptr)
            mGenerator()->mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        if (!mClickRun()) {
            mGiveUp("no Run button");
            return;
        }
        smoke::WhenReady([this] { return mGenerator() != nullptr && mGenerator()->mIsRunning(); },
                         [this, next](bool running) {
                             if (!running) {
                                 mGiveUp("a click on Run started no run");
                                 return;
                             }
                             CWx::mRunLater(kRunForMs, next);
                         });
    }

    void mWhileRunning()
    {
        Dlg& generator = *mGenerator();
        wxButton* button = mRunButton();
        if (button == nullptr || button->GetLabelText() != "Stop")
            Fail("the button does not read Stop during the run");
        if (generator.mGetDlgItemText(Dlg::IDC_TIMER) == "00:00:00")
            Fail("the timer did not move during the run");
        if (!generator.mIsRunning())
            Fail("the run ended by itself");
        mShoot(generator, "generator_running.png");
        mShootScreen("generator_running_screen.png");
        const TSteady::time_point clicked = TSteady::now();
        if (!mClickRun()) {
            mGiveUp("no Stop button");
            return;
        }
        smoke::WhenReady([this] { return mGenerator() != nullptr && !mGenerator()->mHasRun(); },
                         [this, clicked](bool ended) {
                             const int took = MsSince(clicked);
                             std::fprintf(stderr, "%s: the click on Stop ended the run in %d ms\n", kSmoke, took);
                             if (!ended || took > kEndWithinMs) {
                                 mGiveUp("a click on Stop did not end the run");
                                 return;
                             }
                             // No second run follows the Stop.
                             CWx::mRunLater(2 * kSettleMs, [this] { mAfterStop(); });
                         });
    }

    void mAfterStop()
    {
        Dlg& generator = *mGenerator();
        wxButton* button = mRunButton();
        if (generator.mHasRun() || generator.mIsRunning())
            Fail("a second run started after Stop");
        if (button == nullptr || button->GetLabelText() != "Run")
            Fail("the button does not read Run after Stop");
        if (!generator.mIsControlEnabled(IDCANCEL))
            Fail("Exit is not available after Stop");
        mStartRun([this] { mEscape(); });
    }

    // Escape, pressed on the keyboard, ends the run and the generator.
    void mEscape()
    {
        const TSteady::time_point pressed = TSteady::now();
        m_simulator.Char(WXK_ESCAPE);
        mWhenClosed(pressed, "Escape", [this] { mOpen([this] { mStartRun([this] { mCloseByWindowManager(); }); }); });
    }

    // The window manager's close, as its close box gives it (Alt+F4).
    void mCloseByWindowManager()
    {
        const TSteady::time_point pressed = TSteady::now();
        m_simulator.KeyDown(WXK_F4, wxMOD_ALT);
        m_simulator.KeyUp(WXK_F4, wxMOD_ALT);
        mWhenClosed(pressed, "the window manager's close",
                    [this] { mOpen([this] { mStartRun([this] { mTerminate(); }); }); });
    }

    void mWhenClosed(TSteady::time_point since, const std::string& what, std::function<void()> next)
    {
        smoke::WhenReady([this] { return mGenerator() == nullptr; }, [this, since, what, next](bool closed) {
            const int took = MsSince(since);
            std::fprintf(stderr, "%s: %s closed the running generator in %d ms\n", kSmoke, what.c_str(), took);
            if (!closed || took > kEndWithinMs) {
                mGiveUp(what + " did not end the run and the generator");
                return;
            }
            CWx::mRunLater(kSettleMs, next);
        });
    }

    // SIGTERM during a run: the generator closes, then DRAV's main window,
    // and the program ends.
    void mTerminate()
    {
        m_terminated = TSteady::now();
        std::raise(SIGTERM);
        CWx::mRunLater(kEndWithinMs, [this] {
            Fail("SIGTERM did not end DRAV during a run");
            mStop();
        });
    }

    void mCloseWhenUnwound()
    {
        if (CEndRequest::mOpenModalWindows() > 0) {
            CWx::mRunLater(20, [this] { mCloseWhenUnwound(); });
            return;
        }
        std::fprintf(stderr, "%s: SIGTERM closed the running generator in %d ms\n", kSmoke, MsSince(m_terminated));
        if (mFrame().mHasWindow())
            mFrame().mNativeClose();
        m_backend.mQuit(smoke::g_failures == 0 ? 0 : 1);
    }

    wxUIActionSimulator m_simulator;
    TSteady::time_point m_terminated;
};

} // namespace

int main(int argc, char** argv)
{
    return smoke::RunDravSmokeSteps<CGeneratorStopSmoke>(argc, argv, "wx_generator_stop_smoke", kSettleMs);
}
