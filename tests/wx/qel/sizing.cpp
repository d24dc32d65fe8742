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

#include "lessonbook/views/QELView.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/WindowShown.h"
#include "tests/wx/qel/DesktopSteps.h"

namespace {

// The table of contents fills more than this share of the pane's pixels
// with ink at any of the sizes.
constexpr double kMinimumInk = 0.01;

// What is wrong with the window after the step, or nothing: the state the
// window manager gave it (as the X server has it, and as the program took
// it), the shape the frame takes (a quarter of a second after the last
// size), and a width where the step gave one. The pane's picture is kept
// when save is set.
std::string Check(CWxBackend& backend, CQELMainFrame& frame, const std::filesystem::path& folder,
                  const std::string& step, EShowState state, int width, bool save)
{
    std::string faults;
    const auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : "; ") + what; };
    const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(NWx::NativeOf(&frame));
    if (!shown)
        fault("the window is not on the screen");
    else if (shown->m_maximised != (state == EShowState::Maximised))
        fault("the window manager has it " + shown->mText());
    if (frame.mShowState() != state)
        fault("the window's state is not the one the window manager gave it");
    const TRect window = frame.mWindowRect();
    if (state == EShowState::Normal && window.mHeight() != window.mWidth() * 3 / 4)
        fault("the window is " + std::to_string(window.mWidth()) + " x " + std::to_string(window.mHeight())
              + ", not of the shape 4:3");
    if (width > 0 && window.mWidth() != width)
        fault("the window is " + std::to_string(window.mWidth()) + " wide, not " + std::to_string(width));
    CWindowBase* panes = frame.mView();
    CQELView& text = frame.mTextView();
    if (panes == nullptr || text.mWindowRect() != panes->mClientRect() || !text.mIsVisible())
        fault("the text pane does not fill the window");
    // The pane's own picture (the screen's under the main window can lag
    // behind with a window manager).
    if (save)
        CWx::mSaveWindowImage(text, (folder / ("qel_sized_" + step + ".png")).string());
    const std::optional<CBitmap> picture = backend.mCaptureWindow(text);
    if (!picture || picture->mWidth() < 600) {
        fault("the text pane shows nothing");
        return faults;
    }
    const TColor paper = picture->mPixel(0, 0);
    long ink = 0;
    for (int y = 0; y < picture->mHeight(); ++y)
        for (int x = 0; x < picture->mWidth(); ++x)
            ink += picture->mPixel(x, y) != paper ? 1 : 0;
    const double share = static_cast<double>(ink) / (static_cast<double>(picture->mWidth()) * picture->mHeight());
    if (share < kMinimumInk)
        fault("the page is not drawn (ink on " + std::to_string(share * 100) + "% of the pane)");
    return faults;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_qel_sizing_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    smoke::TQELRun how;
    how.m_smoke = "wx_qel_sizing_smoke";
    how.m_placement = [](CSettingsStore& store) {
        store.mWriteInt("Settings", "m_WinSize.cx", 1024);
        store.mWriteInt("Settings", "m_WinSize.cy", 768);
    };
    how.m_steps = [&folder](CWxBackend& backend, CQELMainFrame& frame) {
        // As the window manager does it, past the program.
        const auto native = [&frame] { return dynamic_cast<wxTopLevelWindow*>(NWx::NativeOf(&frame)); };
        // The check asked until it holds; once it does, asked once more
        // keeping the pane's picture.
        const auto step = [&](std::string name, std::function<void(wxTopLevelWindow&)> act, EShowState state,
                              int width = 0) {
            return smoke::TQELStep{name,
                                   [native, act] {
                                       if (wxTopLevelWindow* window = native())
                                           act(*window);
                                   },
                                   [&backend, &frame, &folder, name, state, width] {
                                       if (std::string fault = Check(backend, frame, folder, name, state, width, false);
                                           !fault.empty())
                                           return fault;
                                       return Check(backend, frame, folder, name, state, width, true);
                                   }};
        };
        const auto maximise = [](wxTopLevelWindow& window) { window.Maximize(true); };
        // The toolkit's Restore() only raises the window.
        const auto restore = [](wxTopLevelWindow& window) { window.Maximize(false); };
        return std::vector<smoke::TQELStep>{
            step("opened", [](wxTopLevelWindow&) {}, EShowState::Normal),
            step("maximised", maximise, EShowState::Maximised),
            step("restored", restore, EShowState::Normal),
            step("dragged", [](wxTopLevelWindow& window) { window.SetSize(900, 560); }, EShowState::Normal, 900),
            step("maximised_again", maximise, EShowState::Maximised),
        };
    };
    how.m_atEnd = [](const CSettingsStore& store) -> std::string {
        const int cx = store.mGetInt("Settings", "m_WinSize.cx", 0);
        const int cy = store.mGetInt("Settings", "m_WinSize.cy", 0);
        const int state = store.mGetInt("Settings", "m_WinStatus", 0);
        if (state == 3 && cx == 900 && cy == 675)
            return {};
        return "stored " + std::to_string(cx) + " x " + std::to_string(cy) + " in the state " + std::to_string(state)
               + ", not the restored 900 x 675 maximised";
    };
    return smoke::RunQEL(argc, argv, folder, argv[2], how);
}
