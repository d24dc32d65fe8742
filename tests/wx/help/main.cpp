// The help books on the desktop back-end, as the user opens them: DRAV's
// Help > Bidding Conventions (help_drav_conventions.png), then F1 in the
// convention card, in Print Set of Hands, in the Deal Generator and in
// About Dravell, each showing its own page at once, then F1 pressed in the
// print preview and in a message of the practice (the toolkit's own
// windows), and QEL's Help > Contents (help_qel_contents.png), each
// checked for the page it shows. One book a run.
//
//   wx_help_smoke <pictures folder> <program folder> drav|qel
//
// Exits with 1 when the help did not show the page or no picture was saved.

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "app/HelpTopics.h"
#include "display/PrintSetOfHandsDlg.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageBox.h"
#include "settings/editors/ConventionCardDlg.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/prntbase.h>
#include <wx/richmsgdlg.h>
#include <wx/toplevel.h>

#include <functional>

namespace {

constexpr const char* kSmoke = "wx help smoke";

// The help window shown (a frame, or a dialog over a modal window), if any.
wxTopLevelWindow* ShownHelp()
{
    for (wxWindow* window : wxTopLevelWindows)
        if ((dynamic_cast<wxHtmlHelpFrame*>(window) != nullptr || dynamic_cast<wxHtmlHelpDialog*>(window) != nullptr)
            && window->IsShown())
            return static_cast<wxTopLevelWindow*>(window);
    return nullptr;
}

// Once the help shows the page of the title on the screen (or the patience
// is spent: the step's check says what it shows), the step.
void WhenHelpShows(CWxBackend& backend, const std::filesystem::path& book, const std::string& title,
                   std::function<void()> step)
{
    smoke::WhenReadyLater(
        [&backend, book, title] {
            wxTopLevelWindow* help = ShownHelp();
            return help != nullptr && smoke::OnScreen(help).has_value() && backend.mHelpPageTitle(book) == title;
        },
        [step](bool) { step(); });
}

// Once the help shows the page: the page it shows is the one expected, and
// its window is saved; then the next step.
void CheckAndSave(CWxBackend& backend, const std::filesystem::path& book, const std::string& title,
                  const std::filesystem::path& file, std::function<void()> then)
{
    WhenHelpShows(backend, book, title, [&backend, book, title, file, then] {
        const auto shown = backend.mHelpPageTitle(book);
        if (!shown || *shown != title)
            smoke::Fail(kSmoke, "the help shows \"" + shown.value_or("nothing") + "\" instead of \"" + title + "\"");
        const auto picture = backend.mCaptureHelp(book);
        if (!picture)
            smoke::Fail(kSmoke, "no picture of the help window");
        else if (!CWx::mSavePaintedImage(picture->mSize(),
                                         [&](CCanvas& canvas) { canvas.mDrawBitmap(*picture, {0, 0}); },
                                         file.string()))
            smoke::Fail(kSmoke, "no picture " + file.string());
        then();
    });
}

// F1 in the dialog the command opens: the help shows the dialog's own page
// at once, not a page asked for before it (over a modal dialog the toolkit
// makes the help window modal too, so F1 returns only once it is closed,
// and a page asked for first would wait there to be closed). Then the help
// and the dialog close and the next step runs.
template <class TDialog>
void HelpInDialog(CWxBackend& backend, CMainFrame& frame, int command, const std::filesystem::path& book,
                  const std::string& title, std::function<void()> then)
{
    smoke::WhenReady([&frame] { return smoke::IsOnScreen(smoke::OpenWindow<TDialog>(frame)); },
                     [&backend, &frame, book, title, then](bool open) {
                         if (!open) {
                             smoke::Fail(kSmoke, "waited for the dialog for " + title + " on the screen, saw " +
                                                     smoke::ScreenText(smoke::OpenWindow<TDialog>(frame)));
                             backend.mQuit(1);
                             return;
                         }
                         WhenHelpShows(backend, book, title, [&backend, book, title] {
                             const auto shown = backend.mHelpPageTitle(book);
                             if (!shown || *shown != title)
                                 smoke::Fail(kSmoke, "F1 shows \"" + shown.value_or("nothing") + "\" instead of \""
                                                         + title + "\"");
                             for (wxWindow* window : wxTopLevelWindows)
                                 if (auto* help = dynamic_cast<wxHtmlHelpFrame*>(window); help && help->IsShown())
                                     help->Close();
                         });
                         smoke::OpenWindow<TDialog>(frame)->mUserHelp();
                         if (auto* dialog = smoke::OpenWindow<TDialog>(frame))
                             dialog->mUserEscape();
                         // The next command once the dialog has gone, from
                         // the loop its own has returned to.
                         CWx::mRunLater(0, [&frame, title, then] {
                         smoke::WhenReady(
                             [&frame] {
                                 return smoke::OpenWindow<TDialog>(frame) == nullptr &&
                                        CEndRequest::mOpenModalWindows() == 0 && ShownHelp() == nullptr;
                             },
                             [title, then](bool closed) {
                                 if (!closed)
                                     smoke::Fail(kSmoke, "waited for the dialog for " + title +
                                                             " and the help to close, saw " +
                                                             (ShownHelp() != nullptr ? "the help" : "the dialog") +
                                                             " still up");
                                 then();
                             });
                         });
                     });
    if (!frame.mUserCommand(command))
        smoke::Fail(kSmoke, "the command for " + title + " is not enabled");
}

void CloseHelp()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* help = dynamic_cast<wxHtmlHelpFrame*>(window); help && help->IsShown())
            help->Close();
}

// F1 pressed in a window of the toolkit's own (the keys reach its top-level
// window first): the help shows the page at once; then the help closes,
// close() ends the window and, once closed() holds, the next step runs.
void HelpOnF1In(CWxBackend& backend, wxWindow& window, const std::filesystem::path& book, const std::string& title,
                std::function<void()> close, std::function<bool()> closed, std::function<void()> then)
{
    WhenHelpShows(backend, book, title, [&backend, book, title, close] {
        const auto shown = backend.mHelpPageTitle(book);
        if (!shown || *shown != title)
            smoke::Fail(kSmoke, "F1 shows \"" + shown.value_or("nothing") + "\" instead of \"" + title + "\"");
        CloseHelp();
        close();
    });
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(&window);
    window.ProcessWindowEvent(f1);
    smoke::WhenReady([closed] { return ShownHelp() == nullptr && closed(); }, [title, then](bool gone) {
        if (!gone)
            smoke::Fail(kSmoke, "waited for the help on " + title + " and its window to close, saw " +
                                    (ShownHelp() != nullptr ? "the help" : "the window") + " still up");
        then();
    });
}

template <class TWindow>
TWindow* OpenToolkitWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* open = dynamic_cast<TWindow*>(window); open != nullptr && open->IsShown())
            return open;
    return nullptr;
}

// F1 in the print preview of the table: the part on printing the table.
void HelpInPreview(CWxBackend& backend, CMainFrame& frame, const std::filesystem::path& book,
                   std::function<void()> then)
{
    if (!frame.mUserCommand(NCmd::FilePrintPreview))
        smoke::Fail(kSmoke, "File > Print Preview is not enabled");
    smoke::WhenReady([] { return OpenToolkitWindow<wxPreviewFrame>() != nullptr; },
                     [&backend, book, then](bool open) {
                         wxPreviewFrame* preview = OpenToolkitWindow<wxPreviewFrame>();
                         if (!open || preview == nullptr) {
                             smoke::Fail(kSmoke, "the print preview did not open");
                             then();
                             return;
                         }
                         HelpOnF1In(
                             backend, *preview, book, "Printing",
                             [] {
                                 if (wxPreviewFrame* shown = OpenToolkitWindow<wxPreviewFrame>())
                                     shown->Close(true);
                             },
                             [] { return OpenToolkitWindow<wxPreviewFrame>() == nullptr; }, then);
                     });
}

// F1 in a message of the practice (the box that answers a call): the part
// on those messages.
void HelpInPracticeMessage(CWxBackend& backend, CMainFrame& frame, const std::filesystem::path& book,
                           std::function<void()> then)
{
    smoke::WhenReady([] { return OpenToolkitWindow<wxRichMessageDialog>() != nullptr; },
                     [&backend, book](bool open) {
                         wxRichMessageDialog* box = OpenToolkitWindow<wxRichMessageDialog>();
                         if (!open || box == nullptr) {
                             smoke::Fail(kSmoke, "the practice's message did not open");
                             return;
                         }
                         // The box ends once the help's own loop, which runs
                         // inside the box's, has ended.
                         // The box ends once the help is no longer shown, from
                         // the event loop after the help's: its loop has been
                         // told to end.
                         HelpOnF1In(
                             backend, *box, book, "A Deal at the Table",
                             [] {
                                 CWx::mRunLater(0, [] {
                                     smoke::WhenReady([] { return ShownHelp() == nullptr; }, [](bool) {
                                         if (wxRichMessageDialog* shown = OpenToolkitWindow<wxRichMessageDialog>())
                                             shown->EndModal(wxID_OK);
                                     });
                                 });
                             },
                             [] { return true; }, [] {});
                     });
    TMessageBoxRequest message;
    message.m_text = "You bid 2S. With five or more spades the Tolvane transfers with 2H.";
    message.m_caption = "Dravell";
    message.m_flags = MB_OK | MB_ICONEXCLAMATION;
    message.m_helpContext = NDravHelp::kPracticeMessages;
    CUi::mMessageBox(message, &frame);
    // The box has ended: the next step from the event loop.
    CWx::mRunLater(0, then);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[3]) != "drav" && std::string(argv[3]) != "qel")) {
        std::fprintf(stderr, "usage: wx_help_smoke <pictures folder> <program folder> drav|qel\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    const bool drav = std::string(argv[3]) == "drav";
    smoke::CDravProgram dravProgram(folder, "wx_help_smoke");
    const std::filesystem::path storeFile = folder / "wx_help_smoke_qel.ini";
    std::filesystem::remove(storeFile);
    CSettingsStore qelStore(storeFile);
    qelStore.mWriteInt("Settings", "m_WinStatus", 1);
    std::unique_ptr<CQELMainFrame> qel;

    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (drav) {
                if (!dravProgram.mStart(program)) {
                    smoke::Fail(kSmoke, "DRAV did not start");
                    return false;
                }
                CMainFrame& frame = *dravProgram.mApp().mFrame();
                const std::filesystem::path book = program / "drav.htb";
                if (!frame.mUserCommand(NCmd::BiddingConventionsHelp))
                    smoke::Fail(kSmoke, "Help > Bidding Conventions is not enabled");
                CheckAndSave(backend, book, "Bidding Conventions", folder / "help_drav_conventions.png",
                             [&backend, &frame, book] {
                                 HelpInDialog<CConventionCardDlg>(
                                     backend, frame, NCmd::ConventionCard, book, "The Convention Card",
                                     [&backend, &frame, book] {
                                         HelpInDialog<CPrintSetOfHandsDlg>(
                                             backend, frame, NCmd::PrintSetOfHands, book, "Printing",
                                             [&backend, &frame, book] {
                                                 HelpInDialog<CDealGeneratorDlg>(
                                                     backend, frame, NCmd::GeneratedDeals, book, "The Deal Generator",
                                                     [&backend, &frame, book] {
                                                         HelpInDialog<CAboutDlg>(
                                                             backend, frame, NCmd::AppAbout, book, "The Menus",
                                                             [&backend, &frame, book] {
                                                                 HelpInPreview(backend, frame, book, [&backend, &frame,
                                                                                                      book] {
                                                                     HelpInPracticeMessage(
                                                                         backend, frame, book,
                                                                         [&backend] { backend.mQuit(0); });
                                                                 });
                                                             });
                                                     });
                                             });
                                     });
                             });
                return true;
            }
            qel = std::make_unique<CQELMainFrame>(qelStore, program);
            if (!qel->mCreate()) {
                smoke::Fail(kSmoke, "QEL's window did not open");
                return false;
            }
            qel->mActivate();
            if (!qel->mUserCommand(NQELCmd::HelpContents))
                smoke::Fail(kSmoke, "QEL's Help > Contents is not enabled");
            CheckAndSave(backend, program / "qel.htb", "Getting Started", folder / "help_qel_contents.png",
                         [&backend] { backend.mQuit(0); });
            return true;
        },
        [&] {
            dravProgram.mEnd();
            qel.reset();
        });
    if (code != 0)
        smoke::Fail(kSmoke, "the program ended with " + std::to_string(code));
    std::filesystem::remove(storeFile);
    return smoke::g_failures == 0 ? 0 : 1;
}
