// The help books on the desktop back-end, as the user opens them: DRAV's
// Help > Bidding Conventions (help_drav_conventions.png), then F1 in the
// convention card, in Print Set of Hands and in the Deal Generator, each
// showing its own page at once, and QEL's Help > Contents (help_qel_contents.png), each checked for
// the page it shows. One book a run.
//
//   wx_help_smoke <pictures folder> <program folder> drav|qel
//
// Exits with 1 when the help did not show the page or no picture was saved.

#include "app/CommandIds.h"
#include "app/DealGeneratorDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "settings/editors/ConventionCardDlg.h"
#include "tests/wx/DravAtTable.h"

#include <wx/html/helpfrm.h>
#include <wx/toplevel.h>

#include <functional>

namespace {

constexpr const char* kSmoke = "wx help smoke";
constexpr int kSettleMs = 1500;

// Once the help has settled: the page it shows is the one expected, and its
// window is saved; then the next step.
void CheckAndSave(CWxBackend& backend, const std::filesystem::path& book, const std::string& title,
                  const std::filesystem::path& file, std::function<void()> then)
{
    CWx::mRunLater(kSettleMs, [&backend, book, title, file, then] {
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
    smoke::WhenReady([&frame] { return smoke::OpenWindow<TDialog>(frame) != nullptr; },
                     [&backend, &frame, book, title, then](bool open) {
                         if (!open) {
                             smoke::Fail(kSmoke, "the dialog for " + title + " did not open");
                             backend.mQuit(1);
                             return;
                         }
                         CWx::mRunLater(kSettleMs, [&backend, book, title] {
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
                         CWx::mRunLater(100, then);
                     });
    if (!frame.mUserCommand(command))
        smoke::Fail(kSmoke, "the command for " + title + " is not enabled");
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
                                                 HelpInDialog<CDealGeneratorDlg>(backend, frame, NCmd::GeneratedDeals,
                                                                                 book, "The Deal Generator",
                                                                                 [&backend] { backend.mQuit(0); });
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
