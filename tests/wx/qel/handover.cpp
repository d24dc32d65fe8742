// QEL's hand-over to the practice program and back, under a window manager
// (openbox), as its user makes it: QEL maximised on the table of contents,
// a link of the contents clicked and F8 pressed at once (the keys and the
// click are the X server's own), the real practice program started over
// QEL with the page's practice request, its practice sheet shown, and the
// practice program gone again (ended by SIGTERM, as the session's end
// ends it). Back in QEL the page must be drawn on the screen, and Home and
// Right must draw the pages they turn to. The round trip is made several
// times; a picture of the screen's text pane after each return is kept in
// the pictures folder (qel_handover_<round>.png), and of the screen with
// the practice sheet over QEL (qel_handover_<round>_practice.png).
//
//   wx_qel_handover_smoke <pictures folder> <program folder>
//
// Exits with 1 when the page stays white after a round trip.

#include "lessonbook/views/QELView.h"
#include "platform/Process.h"
#include "platform/wx/WxSupport.h"
#include "tests/support/TempDir.h"
#include "tests/wx/WindowShown.h"
#include "tests/wx/qel/DesktopSteps.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Last: Xlib's names are macros.
#include "tests/wx/ScreenImage.h"
#include "tests/wx/WindowManager.h"

namespace {

constexpr int kRounds = 3;
// The practice program's sheet, as its caption reads.
constexpr const char* kSheet = "Select conventions you would like to practice";
// A drawn page holds ink on more than this share of the pane.
constexpr double kMinimumInk = 0.005;

// The text pane as the screen shows it: its share of pixels that are not
// the paper's white; the picture is kept.
double InkOnScreen(CQELMainFrame& frame, const std::string& picture)
{
    CQELView& text = frame.mTextView();
    const TRect rect = text.mClientToScreen(text.mClientRect());
    if (rect.mIsEmpty() || !text.mIsVisible())
        return 0;
    wxYield();
    const std::optional<wxImage> image = smoke::ScreenImage(NWx::ToWxRect(rect));
    if (!image)
        return 0;
    image->SaveFile(picture, wxBITMAP_TYPE_PNG);
    const unsigned char* rgb = image->GetData();
    long ink = 0;
    const long pixels = static_cast<long>(image->GetWidth()) * image->GetHeight();
    for (long i = 0; i < pixels; ++i)
        ink += rgb[3 * i] < 200 || rgb[3 * i + 1] < 200 || rgb[3 * i + 2] < 200 ? 1 : 0;
    return pixels > 0 ? static_cast<double>(ink) / static_cast<double>(pixels) : 0;
}

void SaveScreen(const std::string& picture)
{
    if (const std::optional<wxImage> image = smoke::ScreenImage())
        image->SaveFile(picture, wxBITMAP_TYPE_PNG);
}

// The captions of the windows of the process that the window manager has
// on the screen (wmctrl's list).
std::vector<std::string> WindowsOf(pid_t process)
{
    std::vector<std::string> captions;
    FILE* list = ::popen("wmctrl -lp 2>/dev/null", "r");
    if (list == nullptr)
        return captions;
    char line[1024];
    while (std::fgets(line, sizeof line, list) != nullptr) {
        // <window> <desktop> <process> <host> <caption>
        char window[64];
        char host[256];
        int desktop = 0;
        long pid = 0;
        int taken = 0;
        if (std::sscanf(line, "%63s %d %ld %255s %n", window, &desktop, &pid, host, &taken) >= 4 && pid == process) {
            std::string caption = line + taken;
            while (!caption.empty() && (caption.back() == '\n' || caption.back() == '\r'))
                caption.pop_back();
            captions.push_back(caption);
        }
    }
    ::pclose(list);
    return captions;
}

std::string Drawn(CQELMainFrame& frame, const std::string& picture)
{
    const double ink = InkOnScreen(frame, picture);
    if (ink >= kMinimumInk)
        return {};
    return "the page is white on the screen (ink on " + std::to_string(ink * 100) + "% of the text pane)";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_qel_handover_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    // The practice program's settings in a folder of the test's own: past
    // its first start, and QEL known to be running.
    test::CTempDir home;
    std::filesystem::create_directories(home / "config/Kelvary");
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    std::ofstream(home / "config/Kelvary/DRAV.ini") << "[Settings]\nIsInitialRun=0\n";
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);

    pid_t practice = -1;
    bool ended = false;
    smoke::TQELRun how;
    how.m_smoke = "wx_qel_handover_smoke";
    how.m_placement = [](CSettingsStore& store) { store.mWriteInt("Settings", "m_WinStatus", 3); };
    how.m_steps = [&](CWxBackend&, CQELMainFrame& frame) {
        frame.mSetLauncher([&program, &practice](const std::string& name, const std::vector<std::string>& arguments) {
            TLaunchResult result = CProcess::mLaunch(program / name, arguments, program);
            practice = result.m_pid;
            return result;
        });
        // The keys typed and the clicks go to QEL once the window manager
        // has given it the focus.
        const auto takesKeys = [&frame]() -> std::string {
            return smoke::HasInputFocus(NWx::NativeOf(&frame)) ? std::string()
                                                               : "the keys going to another window than QEL's";
        };
        std::vector<smoke::TQELStep> steps;
        for (int round = 1; round <= kRounds; ++round) {
            const std::string tag = std::to_string(round);
            steps.push_back({"contents " + tag,
                             [&frame] {
                                 frame.mBringToFront();
                                 frame.mMoveToPage(0);
                             },
                             // Maximised as the window manager has it, QEL at that size,
                             // the pane laid out to fill it: the links stand where
                             // they are drawn.
                             [&frame] {
                                 const std::optional<smoke::TOnScreen> shown = smoke::OnScreen(NWx::NativeOf(&frame));
                                 CWindowBase* panes = frame.mView();
                                 if (!shown || !shown->m_maximised)
                                     return "QEL is not maximised on the screen: " +
                                            (shown ? shown->mText() : std::string("not shown"));
                                 if (!smoke::HasScreenSize(frame))
                                     return "QEL is laid out at " + std::to_string(frame.mWindowRect().mWidth()) +
                                            " x " + std::to_string(frame.mWindowRect().mHeight()) +
                                            ", the screen shows it " + shown->mText();
                                 if (panes == nullptr || frame.mTextView().mWindowRect() != panes->mClientRect())
                                     return std::string("the text pane does not fill the window");
                                 return frame.mDoc().mCurrentPage() == 0 && !frame.mTextView().mLinks().empty()
                                            ? std::string()
                                            : std::string("the contents with their links did not show");
                             }});
            // The first link of the contents clicked, F8 pressed at once.
            steps.push_back({"link and F8 " + tag,
                             [&frame] {
                                 const CTextRunList& links = frame.mTextView().mLinks();
                                 if (links.empty())
                                     return;
                                 const TRect link = frame.mTextView().mClientToScreen(links.front().m_rect);
                                 wxUIActionSimulator user;
                                 user.MouseMove(link.left + link.mWidth() / 2, link.top + link.mHeight() / 2);
                                 wxYield();
                                 user.MouseClick();
                                 wxYield();
                                 user.Char(WXK_F8);
                                 wxYield();
                             },
                             [&frame, &practice] {
                                 if (frame.mDoc().mCurrentPage() == 0)
                                     return std::string("the link did not turn the page");
                                 return practice > 0 ? std::string() : std::string("F8 started no practice program");
                             },
                             takesKeys});
            // The screen with the practice program's sheet over QEL, once
            // the window manager has the sheet.
            steps.push_back({"the practice sheet " + tag, [] {},
                             [&folder, &practice, tag] {
                                 const std::vector<std::string> windows = WindowsOf(practice);
                                 if (std::find(windows.begin(), windows.end(), kSheet) == windows.end()) {
                                     std::string seen;
                                     for (const std::string& caption : windows)
                                         seen += (seen.empty() ? "\"" : ", \"") + caption + "\"";
                                     return "the practice program's sheet is not on the screen (its windows: " +
                                            (seen.empty() ? std::string("none") : seen) + ")";
                                 }
                                 SaveScreen((folder / ("qel_handover_" + tag + "_practice.png")).string());
                                 return std::string();
                             }});
            // The practice program ends as the session's end ends it
            // (SIGTERM), with the user's settings saved.
            steps.push_back({"back in QEL " + tag,
                             [&practice, &ended] {
                                 ended = practice <= 0;
                                 if (practice <= 0)
                                     return;
                                 ::kill(practice, SIGTERM);
                                 for (int waited = 0; waited < 100 && !ended; ++waited) {
                                     ended = ::waitpid(practice, nullptr, WNOHANG) == practice;
                                     if (!ended)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                 }
                                 if (!ended) {
                                     ::kill(practice, SIGKILL);
                                     ::waitpid(practice, nullptr, 0);
                                 }
                                 practice = -1;
                             },
                             [&frame, &folder, tag, &ended] {
                                 if (!ended)
                                     return std::string("the practice program did not end on SIGTERM");
                                 return Drawn(frame, (folder / ("qel_handover_" + tag + ".png")).string());
                             }});
            steps.push_back({"Home and Right " + tag,
                             [] {
                                 wxUIActionSimulator keys;
                                 keys.Char(WXK_HOME);
                                 wxYield();
                                 keys.Char(WXK_RIGHT);
                                 wxYield();
                             },
                             [&frame, &folder, tag] {
                                 if (frame.mDoc().mCurrentPage() != 1)
                                     return std::string("Home and Right did not turn to page 1");
                                 return Drawn(frame, (folder / ("qel_handover_" + tag + "_keys.png")).string());
                             },
                             takesKeys});
        }
        return steps;
    };
    const int code = smoke::RunQEL(argc, argv, folder, program, how);
    if (practice > 0) {
        ::kill(practice, SIGTERM);
        ::waitpid(practice, nullptr, 0);
    }
    return code;
}
