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
// and SIGTERM during a run ends DRAV. Conventions Practice's Generate the
// same way: "Stop" on its button while it generates (practice_running.png),
// a mouse click on Stop, then Escape. The mouse and the keys go through the
// X server, so the dialogs answer only if the event loop reaches their
// input during a run. Exits with 1 when a step did not come.

#include "app/CommandIds.h"
#include "app/ConventionsPracticeDlg.h"
#include "app/DealGeneratorDlg.h"
#include "platform/ui/EndRequest.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/DravAtTable.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "tests/wx/WindowManager.h"

namespace {

constexpr const char* kSmoke = "wx generator stop smoke";
// A click, a key or SIGTERM must end the run within this time even on a
// busy machine; a second is usual.
constexpr int kEndWithinMs = 5000;
// How long a test looks for what must not come (a second run after Stop).
constexpr int kAbsenceMs = 1400;

using smoke::OpenWindow;
using Dlg = CDealGeneratorDlg;
using Practice = CConventionsPracticeDlg;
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
        if (Practice* practice = mPracticeDialog())
            practice->mEndDialog(IDCANCEL);
        mStop();
    }
    void mOpen(std::function<void()> next)
    {
        mOpenByCommand(
            NCmd::GeneratedDeals, "File > Deal Generator...", [this] { return mGenerator() != nullptr; },
            "no Deal Generator", std::move(next));
    }

    // The dialog's button as the toolkit shows it.
    static wxButton* mButton(CDialogBase* dialog, int id)
    {
        wxWindow* native = dialog != nullptr ? NWx::NativeOf(dialog) : nullptr;
        const std::optional<TRect> rect = dialog != nullptr ? dialog->mControlRect(id) : std::nullopt;
        if (native == nullptr || !rect)
            return nullptr;
        const wxPoint centre((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
        for (wxWindow* child : native->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button != nullptr && button->GetRect().Contains(centre))
                return button;
        return nullptr;
    }
    wxButton* mRunButton() { return mButton(mGenerator(), Dlg::IDC_RUN); }
    // A click of the mouse on the Run (or Stop) button, through the X server.
    bool mClickRun() { return mClick(mRunButton()); }
    bool mClick(wxButton* button)
    {
        if (button == nullptr)
            return false;
        const wxSize size = button->GetSize();
        m_simulator.MouseMove(button->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
        m_simulator.MouseClick();
        return true;
    }

    // A window of the toolkit's own (a message box), saved in the pictures
    // folder.
    void mShootNative(wxWindow& window, const char* name)
    {
        std::fprintf(stderr, "%s: %s\n", kSmoke, name);
        window.Update();
        const wxSize size = window.GetSize();
        wxBitmap picture(size.x, size.y);
        wxMemoryDC target(picture);
        wxWindowDC source(&window);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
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
            mWhenSettled("the message", [this] {
                wxGenericMessageDialog* box = smoke::OpenMessageBox();
                if (box == nullptr || !box->GetMessage().StartsWith("No deal can meet this description")) {
                    mGiveUp("the refusal is not the message up");
                    return;
                }
                mShootNative(*box, "generator_refused.png");
                box->EndModal(wxID_OK);
                mWhenSettled("the message closed", [] { return smoke::OpenMessageBox() == nullptr; },
                             [this] { mDescribeRare(); });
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

    // North 37 high-card points, Run clicked with the mouse; once the run
    // has gone on through several slices (its timer has moved) and the
    // generator has the keys, the next step.
    void mStartRun(std::function<void()> next)
    {
        if (mGenerator() != nullptr)
            mGenerator()->mUserType(Dlg::IDC_MIN_HIGH_CARD + NORTH, "37");
        // The click goes through the X server: the button where the window
        // manager has put the generator.
        mWhenSettled("the generator", [this, next] {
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
                                 mWhenRunFor(next);
                             });
        });
    }
    void mWhenRunFor(std::function<void()> next)
    {
        smoke::WaitFor(
            "the run going on with its timer moved and the generator holding the keys",
            [this] {
                Dlg* generator = mGenerator();
                return generator != nullptr && generator->mIsRunning() &&
                       generator->mGetDlgItemText(Dlg::IDC_TIMER) != "00:00:00" && smoke::HasInputFocus(mNative());
            },
            [this] {
                Dlg* generator = mGenerator();
                if (generator == nullptr)
                    return std::string("no generator");
                return std::string(generator->mIsRunning() ? "running" : "not running") + ", timer " +
                       generator->mGetDlgItemText(Dlg::IDC_TIMER) +
                       (smoke::HasInputFocus(mNative()) ? ", the keys" : ", not the keys");
            },
            std::move(next), [this](const std::string& text) { mGiveUp(text); });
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
                             // No second run follows the Stop: an absence,
                             // nothing to wait for; a second run would
                             // start at once from the click's handler.
                             CWx::mRunLater(kAbsenceMs, [this] { mAfterStop(); });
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
        mWhenClosed(pressed, "the window manager's close", [this] { mPractise(); });
    }

    // Conventions Practice for the Jacoby Transfer Bid deals, many of them
    // to generate.
    Practice* mPracticeDialog() { return OpenWindow<Practice>(mFrame()); }
    void mPractise()
    {
        smoke::WhenReady([this] { return mPracticeDialog() != nullptr; }, [this](bool shown) {
            if (!shown) {
                mGiveUp("no Conventions Practice");
                return;
            }
            mWhenSettled("Conventions Practice", [this] { mGenerate(); });
        });
        // As the Jacoby Transfers page leaves the profile.
        m_app.mDoc()->m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
        Practice dialog(*m_app.mDoc(), &mFrame());
        dialog.m_dealTypes = {91};
        dialog.m_dealsPerConvention = Practice::kMaxDealsPerConvention;
        const int result = dialog.mDoModal();
        if (result != IDCANCEL)
            Fail("Escape did not close Conventions Practice as Cancel");
        mWhenSettled("Conventions Practice closed", [this] { return mPracticeDialog() == nullptr; },
                     [this] { mOpen([this] { mStartRun([this] { mTerminate(); }); }); });
    }
    void mGenerate()
    {
        if (!mClick(mButton(mPracticeDialog(), IDOK))) {
            mGiveUp("no Generate button");
            return;
        }
        smoke::WhenReady([this] { return mPracticeDialog() != nullptr && mPracticeDialog()->mIsGenerating(); },
                         [this](bool generating) {
                             if (!generating) {
                                 if (wxGenericMessageDialog* box = smoke::OpenMessageBox())
                                     Fail("the message up: " + NWx::FromWx(box->GetMessage()));
                                 mGiveUp("a click on Generate started nothing");
                                 return;
                             }
                             mWhenGeneratedFor([this] { mWhileGenerating(); });
                         });
    }
    void mWhileGenerating()
    {
        Practice& dialog = *mPracticeDialog();
        wxButton* button = mButton(&dialog, IDOK);
        if (button == nullptr || button->GetLabelText() != "Stop")
            Fail("Generate does not read Stop while generating");
        if (dialog.mGetDlgItemText(Practice::IDC_TESTED) == "0")
            Fail("the tested deals were not counted while generating");
        mShoot(dialog, "practice_running.png");
        const TSteady::time_point clicked = TSteady::now();
        mClick(button);
        smoke::WhenReady([this] { return mPracticeDialog() != nullptr && !mPracticeDialog()->mHasRun(); },
                         [this, clicked](bool ended) {
                             const int took = MsSince(clicked);
                             std::fprintf(stderr, "%s: the click on Stop ended the generation in %d ms\n", kSmoke,
                                          took);
                             if (!ended || took > kEndWithinMs) {
                                 mGiveUp("a click on Stop did not end the generation");
                                 return;
                             }
                             // An absence again (no second generation).
                             CWx::mRunLater(kAbsenceMs, [this] { mAfterPracticeStop(); });
                         });
    }
    void mAfterPracticeStop()
    {
        Practice& dialog = *mPracticeDialog();
        wxButton* button = mButton(&dialog, IDOK);
        if (dialog.mHasRun() || dialog.mIsGenerating())
            Fail("a second generation started after Stop");
        if (button == nullptr || button->GetLabelText() != "Generate")
            Fail("the button does not read Generate after Stop");
        if (!dialog.mIsControlEnabled(Practice::IDC_PRACTICE))
            Fail("Practice is not available after Stop");
        // Generating again, Escape ends it and the dialog.
        if (!mClick(button)) {
            mGiveUp("no Generate button after Stop");
            return;
        }
        smoke::WhenReady([this] { return mPracticeDialog() != nullptr && mPracticeDialog()->mIsGenerating(); },
                         [this](bool generating) {
                             if (!generating) {
                                 mGiveUp("a second click on Generate started nothing");
                                 return;
                             }
                             mWhenGeneratedFor([this] {
                                 const TSteady::time_point pressed = TSteady::now();
                                 m_simulator.Char(WXK_ESCAPE);
                                 smoke::WhenReady([this] { return mPracticeDialog() == nullptr; },
                                                  [this, pressed](bool closed) {
                                                      std::fprintf(stderr,
                                                                   "%s: Escape closed Conventions Practice while "
                                                                   "generating in %d ms\n",
                                                                   kSmoke, MsSince(pressed));
                                                      if (!closed)
                                                          mGiveUp("Escape did not end the generation");
                                                  });
                             });
                         });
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
            mWhenSettled("the generator closed", next);
        });
    }

    // Once the generation has tested deals and Conventions Practice has the
    // keys, the next step.
    void mWhenGeneratedFor(std::function<void()> next)
    {
        smoke::WaitFor(
            "Conventions Practice generating, deals tested and the keys held",
            [this] {
                Practice* dialog = mPracticeDialog();
                return dialog != nullptr && dialog->mIsGenerating() &&
                       dialog->mGetDlgItemText(Practice::IDC_TESTED) != "0" &&
                       smoke::HasInputFocus(NWx::NativeOf(dialog));
            },
            [this] {
                Practice* dialog = mPracticeDialog();
                if (dialog == nullptr)
                    return std::string("no Conventions Practice");
                return std::string(dialog->mIsGenerating() ? "generating" : "not generating") + ", tested " +
                       dialog->mGetDlgItemText(Practice::IDC_TESTED) +
                       (smoke::HasInputFocus(NWx::NativeOf(dialog)) ? ", the keys" : ", not the keys");
            },
            std::move(next), [this](const std::string& text) { mGiveUp(text); });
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
    return smoke::RunDravSmokeSteps<CGeneratorStopSmoke>(argc, argv, "wx_generator_stop_smoke");
}
