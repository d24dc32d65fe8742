// QEL's main window under a window manager (openbox), sized as its user
// sizes it: opened normally at 1024 x 768 on the table of contents, then
// maximised and restored as the title bar's button does it (the window
// manager sizes the window; the program learns it from the window's
// events), dragged to another size, and maximised again before the end.
// After each step the page must still be drawn in the text pane, which
// must fill the window's client area; a window in its normal state must
// keep the shape 4:3, and the end must store the restored size with the
// maximised state. A picture of the text pane after each step is kept in
// the pictures folder (qel_sized_*.png).
//
//   wx_qel_sizing_smoke <pictures folder> <program folder>
//
// Exits with 1 when a step fails.

#include "lessonbook/views/QELMainFrame.h"
#include "lessonbook/views/QELView.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Backend.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxProgram.h"
#include "platform/wx/WxSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Long enough for the window manager to answer and the frame to take its
// shape (a quarter of a second after the last size) on a loaded machine.
constexpr int kSettleMs = 1500;
// The table of contents fills more than this share of the pane's pixels
// with ink at any of the sizes.
constexpr double kMinimumInk = 0.01;

struct TStep {
    std::string m_name;
    std::function<void(wxTopLevelWindow&)> m_act;
    EShowState m_state;
};

class CSizingSmoke {
public:
    CSizingSmoke(CWxBackend& backend, CQELMainFrame& frame, std::filesystem::path folder)
        : m_backend(backend), m_frame(frame), m_folder(std::move(folder))
    {
    }

    void mRun(std::vector<TStep> steps, std::function<void()> done)
    {
        m_steps = std::move(steps);
        m_done = std::move(done);
        CWx::mRunLater(kSettleMs, [this] { mNext(); });
    }

    bool mFailed() const { return m_failed; }

private:
    void mFail(const std::string& what)
    {
        std::fprintf(stderr, "wx qel sizing smoke: %s: %s\n", m_current.c_str(), what.c_str());
        m_failed = true;
    }

    void mNext()
    {
        if (m_index > 0)
            mCheck(m_steps[m_index - 1]);
        if (m_index == m_steps.size()) {
            m_done();
            return;
        }
        const TStep& step = m_steps[m_index++];
        m_current = step.m_name;
        auto* native = dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(&m_frame));
        if (native == nullptr) {
            mFail("the main window has no window on the screen");
            m_done();
            return;
        }
        // As the window manager does it, past the program.
        step.m_act(*native);
        CWx::mRunLater(kSettleMs, [this] { mNext(); });
    }

    void mCheck(const TStep& step)
    {
        m_current = step.m_name;
        if (m_frame.mShowState() != step.m_state)
            mFail("the window's state is not the one the window manager gave it");
        const TRect window = m_frame.mWindowRect();
        if (step.m_state == EShowState::Normal && window.mHeight() != window.mWidth() * 3 / 4)
            mFail("the window is " + std::to_string(window.mWidth()) + " x " + std::to_string(window.mHeight())
                  + ", not of the shape 4:3");
        CWindowBase* panes = m_frame.mView();
        CQELView& text = m_frame.mTextView();
        if (panes == nullptr || text.mWindowRect() != panes->mClientRect() || !text.mIsVisible())
            mFail("the text pane does not fill the window");
        // The pane's own picture (the screen's under the main window can
        // lag behind with a window manager).
        CWx::mSaveWindowImage(text, (m_folder / ("qel_sized_" + step.m_name + ".png")).string());
        const std::optional<CBitmap> picture = m_backend.mCaptureWindow(text);
        if (!picture || picture->mWidth() < 600) {
            mFail("the text pane shows nothing");
            return;
        }
        const TColor paper = picture->mPixel(0, 0);
        long ink = 0;
        for (int y = 0; y < picture->mHeight(); ++y)
            for (int x = 0; x < picture->mWidth(); ++x)
                ink += picture->mPixel(x, y) != paper ? 1 : 0;
        const double share = static_cast<double>(ink) / (static_cast<double>(picture->mWidth()) * picture->mHeight());
        if (share < kMinimumInk)
            mFail("the page is not drawn (ink on " + std::to_string(share * 100) + "% of the pane)");
    }

    CWxBackend& m_backend;
    CQELMainFrame& m_frame;
    std::filesystem::path m_folder;
    std::vector<TStep> m_steps;
    std::size_t m_index = 0;
    std::string m_current = "start";
    std::function<void()> m_done;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_qel_sizing_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    std::filesystem::create_directories(folder);
    const std::filesystem::path storeFile = folder / "wx_qel_sizing_smoke.ini";
    std::filesystem::remove(storeFile);
    bool failed = true;
    {
        CSettingsStore store(storeFile);
        store.mWriteInt("Settings", "m_WinSize.cx", 1024);
        store.mWriteInt("Settings", "m_WinSize.cy", 768);
        store.mWriteInt("Settings", "m_WinStatus", 1);
        std::unique_ptr<CQELMainFrame> frame;
        std::unique_ptr<CSizingSmoke> smoke;
        const int code = CWx::mRunProgram(
            argc, argv,
            [&](CWxBackend& backend) {
                frame = std::make_unique<CQELMainFrame>(store, program);
                frame->mSetLauncher([](const std::string&, const std::vector<std::string>&) {
                    return TLaunchResult{true, -1, {}};
                });
                if (!frame->mCreate()) {
                    std::fprintf(stderr, "wx qel sizing smoke: the main window could not be created\n");
                    return false;
                }
                CUi::mSetMainWindow(frame.get());
                frame->mActivate();
                smoke = std::make_unique<CSizingSmoke>(backend, *frame, folder);
                const auto maximise = [](wxTopLevelWindow& window) { window.Maximize(true); };
                const auto restore = [](wxTopLevelWindow& window) { window.Maximize(false); };
                std::vector<TStep> steps = {
                    {"opened", [](wxTopLevelWindow&) {}, EShowState::Normal},
                    {"maximised", maximise, EShowState::Maximised},
                    {"restored", restore, EShowState::Normal},
                    {"dragged", [](wxTopLevelWindow& window) { window.SetSize(900, 560); }, EShowState::Normal},
                    {"maximised_again", maximise, EShowState::Maximised},
                };
                smoke->mRun(std::move(steps), [&] {
                    // The end, as the close box ends the program (and with
                    // its main window, the program).
                    frame->mNativeClose();
                    const int cx = store.mGetInt("Settings", "m_WinSize.cx", 0);
                    const int cy = store.mGetInt("Settings", "m_WinSize.cy", 0);
                    failed = smoke->mFailed();
                    if (store.mGetInt("Settings", "m_WinStatus", 0) != 3 || cx != 900 || cy != 675) {
                        std::fprintf(stderr,
                                     "wx qel sizing smoke: the end stored %d x %d in the state %d, not the "
                                     "restored 900 x 675 maximised\n",
                                     cx, cy, store.mGetInt("Settings", "m_WinStatus", 0));
                        failed = true;
                    }
                });
                return true;
            },
            [&] {
                smoke.reset();
                frame.reset();
            });
        failed = failed || code != 0;
    }
    std::filesystem::remove(storeFile);
    std::filesystem::remove(storeFile.string() + ".lock");
    return failed ? 1 : 0;
}
