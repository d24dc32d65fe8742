// QEL's main window on the desktop back-end: a text page, a question page
// (with a wrong and then the right answer chosen) and a table page, each
// at 800 x 600 and on a 1280 x 1024 screen, saved as PNG files. One picture
// a run: the virtual screen keeps showing the first picture taken from it.
// A question page shown before the window takes its size, answered after,
// must explain the answer across the whole width of the page.
// The first run also checks the toolbars' word pictures: no ink at a
// button's edges, where the toolbar draws its separators.
//
//   wx_qel_smoke <pictures folder> <program folder> <picture number>
//
// Exits with 1 when the picture could not be taken, 3 when there is no
// picture of that number.

#include "lessonbook/views/InputView.h"
#include "lessonbook/views/QELImages.h"
#include "lessonbook/views/QELMainFrame.h"
#include "lessonbook/views/QELView.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Backend.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxProgram.h"
#include "platform/wx/WxSupport.h"
#include "tests/wx/WindowShown.h"
#include "tests/wx/qel/DesktopSteps.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {


struct TShot {
    TSize m_size;
    std::string m_page;
    std::string m_name;
    int m_answer = -1; // an answer chosen on a question page
    bool m_pageBeforeSize = false;
};

// Each button's picture keeps its outer columns the colour of its face.
bool WordsClearOfTheEdges(const std::filesystem::path& program)
{
    constexpr int kClearColumns = 3;
    for (const bool large : {true, false}) {
        const std::vector<CBitmap> buttons = NQELImages::mToolBarButtons(program, large);
        if (buttons.size() != static_cast<std::size_t>(NQELImages::kButtonCount)) {
            std::fprintf(stderr, "wx qel smoke: the toolbar pictures are missing\n");
            return false;
        }
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            const CBitmap& button = buttons[b];
            const TColor face = button.mPixel(0, 0);
            for (int y = 0; y < button.mHeight(); ++y)
                for (int i = 0; i < kClearColumns; ++i)
                    if (button.mPixel(i, y) != face || button.mPixel(button.mWidth() - 1 - i, y) != face) {
                        std::fprintf(stderr, "wx qel smoke: toolbar button %zu has ink at its edge\n", b);
                        return false;
                    }
        }
    }
    return true;
}

// The explanation of a wrong answer (one line of about nine tenths of the
// page's width) reaches beyond three quarters of it.
bool ExplainedAcrossThePage(CWxBackend& backend, CWindowBase& frame)
{
    const std::optional<CBitmap> picture = backend.mCaptureWindow(frame);
    if (!picture)
        return false;
    int right = 0;
    for (int y = 0; y < picture->mHeight(); ++y)
        for (int x = right; x < picture->mWidth(); ++x)
            if (picture->mPixel(x, y) == CInputView::kWrongColor)
                right = x;
    return right > picture->mWidth() * 3 / 4;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: wx_qel_smoke <pictures folder> <program folder> <picture number>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    std::filesystem::create_directories(folder);
    const std::filesystem::path storeFile = folder / ("wx_qel_smoke" + std::string(argv[3]) + ".ini");
    std::filesystem::remove(storeFile);
    CSettingsStore store(storeFile);
    store.mWriteInt("Settings", "m_WinStatus", 1);
    std::unique_ptr<CQELMainFrame> frame;
    std::vector<TShot> shots;
    for (const TSize size : {TSize{800, 600}, TSize{1280, 1024}}) {
        const std::string tag = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        shots.push_back({size, "quiz", "qel_" + tag + "_question.png"});
        shots.push_back({size, "quiz", "qel_" + tag + "_question_wrong.png", 0});
        shots.push_back({size, "quiz", "qel_" + tag + "_question_right.png", 2});
        shots.push_back({size, "deal", "qel_" + tag + "_table.png"});
        shots.push_back({size, "toc", "qel_" + tag + "_text.png"});
    }
    shots.push_back({TSize{1280, 1024}, "quiz", "qel_1280x1024_question_wrong_sized_late.png", 0, true});
    const std::size_t index = static_cast<std::size_t>(std::atoi(argv[3]));
    if (index >= shots.size())
        return 3;
    const TShot& shot = shots[index];
    bool failed = true;
    if (index == 0 && !WordsClearOfTheEdges(program))
        return 1;
    const int code = CWx::mRunProgram(
        argc, argv,
        [&](CWxBackend& backend) {
            frame = smoke::OpenQEL(store, program, "wx qel smoke");
            if (!frame)
                return false;
            if (shot.m_pageBeforeSize)
                frame->mMoveToPage(frame->mDoc().mFindPage(shot.m_page));
            const TRect rect = frame->mWindowRect();
            frame->mMoveWindow(TRect::mFromSize(rect.left, rect.top, shot.m_size.cx, shot.m_size.cy));
            if (!shot.m_pageBeforeSize)
                frame->mMoveToPage(frame->mDoc().mFindPage(shot.m_page));
            if (shot.m_answer >= 0)
                frame->mInputView().OnAnswer(shot.m_answer);
            // The picture once the X server shows the window at the size the
            // program has for it (no window manager: no frame around it);
            // the program gives a size asked for its own shape a moment
            // later.
            const auto atSize = [&] {
                const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(NWx::NativeOf(frame.get()));
                return shown && shown->m_width == shot.m_size.cx && smoke::HasScreenSize(*frame);
            };
            smoke::WhenReady(atSize, [&](bool sized) {
                if (!sized) {
                    const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(NWx::NativeOf(frame.get()));
                    std::fprintf(stderr,
                                 "wx qel smoke: waited for the window %d wide on the screen at the size the program "
                                 "has (%d x %d), saw %s\n",
                                 shot.m_size.cx, frame->mWindowRect().mWidth(), frame->mWindowRect().mHeight(),
                                 shown ? shown->mText().c_str() : "it not shown");
                }
                const std::filesystem::path file = folder / shot.m_name;
                std::error_code error;
                failed = !sized || !CWx::mSaveWindowImage(*frame, file.string())
                         || std::filesystem::file_size(file, error) < 2000 || error;
                if (failed)
                    std::fprintf(stderr, "wx qel smoke: no picture %s\n", file.c_str());
                if (!failed && shot.m_pageBeforeSize && !ExplainedAcrossThePage(backend, *frame)) {
                    std::fprintf(stderr, "wx qel smoke: the explanation of the answer is cut short\n");
                    failed = true;
                }
                frame->mDestroyWindow();
            });
            return true;
        },
        [&] { frame.reset(); });
    return code != 0 || failed ? 1 : 0;
}
