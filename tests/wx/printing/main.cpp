// Printing on the desktop back-end the way a user prints to a PDF file:
// each print opens the toolkit's print dialog as the user left it who chose
// its "Print to File" printer with a file in the pictures folder, and its
// Print button is pressed. Printed so: DRAV's deal information (File menu
// and Deal Complete's "Print this Deal"), its table in the middle of the
// play, a rubber score sheet by its Print button (and its picture,
// rubber_score.png), a page of QEL's lesson book and a set of hands over
// two pages. Each file's pages are drawn as pictures (<file>-<page>.png,
// by pdftoppm where poppler-utils is installed) and must hold the page's
// ink. Then the QEL page and the table in the print preview
// (qel_preview.png, table_preview.png), each window titled "Print Preview".
//
//   wx_printing_smoke <pictures folder> <program folder>
//
// Exits with 1 when something was not printed as it should be.

#include "app/CommandIds.h"
#include "display/DealCompleteDlg.h"
#include "display/PrintSetOfHandsDlg.h"
#include "display/ScoreSheets.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/ui/Canvas.h"
#include "settings/GameSettings.h"
#include "table/TableSupervisor.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"
#include "tests/wx/printing/PrintToPdf.h"

#include <wx/image.h>
#include <wx/prntbase.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr const char* kSmoke = "wx printing smoke";
// North plays four spades; the first trick and a card of the second are
// played when the table is printed.
constexpr const char* kDeal = "N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 QT64.A83.K5.QT84 52.T54.A632.K762";

// The file holds the pages expected, each with ink on it inside the
// printable area: drawn as pictures at 50 pixels per inch, beside the file,
// where pdftoppm is installed.
void CheckPages(const std::filesystem::path& file, int pages)
{
    if (!smoke::PdfWritten(file)) {
        smoke::Fail(kSmoke, "nothing printed to " + file.string());
        return;
    }
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "%s: %s written; pdftoppm is not installed: its pages are not looked at\n", kSmoke,
                     file.filename().c_str());
        return;
    }
    const std::filesystem::path stem = file.parent_path() / file.stem();
    for (int page = 1; page <= pages + 1; ++page)
        std::filesystem::remove(stem.string() + "-" + std::to_string(page) + ".png");
    const std::string command = "pdftoppm -r 50 -png '" + file.string() + "' '" + stem.string() + "'";
    if (std::system(command.c_str()) != 0) {
        smoke::Fail(kSmoke, "pdftoppm cannot read " + file.string());
        return;
    }
    for (int page = 1; page <= pages + 1; ++page) {
        const std::string picture = stem.string() + "-" + std::to_string(page) + ".png";
        wxImage image;
        if (!std::filesystem::exists(picture) || !image.LoadFile(picture, wxBITMAP_TYPE_PNG)) {
            if (page <= pages)
                smoke::Fail(kSmoke, file.filename().string() + " has no page " + std::to_string(page));
            continue;
        }
        if (page > pages) {
            smoke::Fail(kSmoke, file.filename().string() + " has more than " + std::to_string(pages) + " pages");
            continue;
        }
        // Ink, and ink within 5 pixels (2.5 mm) of the sheet's edges, where
        // a printer cannot print.
        int ink = 0;
        int atTheEdge = 0;
        const unsigned char* rgb = image.GetData();
        const int width = image.GetWidth();
        const int height = image.GetHeight();
        for (int i = 0; i < width * height; ++i) {
            const bool inked = rgb[3 * i] < 200 || rgb[3 * i + 1] < 200 || rgb[3 * i + 2] < 200;
            const int x = i % width;
            const int y = i / width;
            ink += inked ? 1 : 0;
            atTheEdge += inked && (x < 5 || y < 5 || x >= width - 5 || y >= height - 5) ? 1 : 0;
        }
        std::fprintf(stderr, "%s: %s page %d, %d inked pixels of %d, %d at the edges\n", kSmoke,
                     file.filename().c_str(), page, ink, width * height, atTheEdge);
        if (ink < 300)
            smoke::Fail(kSmoke, file.filename().string() + " page " + std::to_string(page) + " is blank");
        if (atTheEdge != 0)
            smoke::Fail(kSmoke, file.filename().string() + " page " + std::to_string(page) + " prints off the paper");
    }
}

// Prints to the file the way the user does (smoke::PrintToPdf); then()
// follows once the file's pages are looked at.
void PrintToFile(CWxBackend& wx, const std::filesystem::path& file, int pages, const std::function<void()>& print,
                 std::function<void()> then)
{
    smoke::PrintToPdf(kSmoke, wx, file, print, [file, pages, then = std::move(then)](bool) {
        CheckPages(file, pages);
        then();
    });
}

// The print preview open now shows its page, which begins at the top: ink in
// the paper's top quarter and none in its bottom quarter (a page drawn at
// the printer's size, unscaled, would show a corner of its drawing all over
// the paper). The picture is kept.
void CheckPreview(CWxBackend& wx, const std::filesystem::path& file)
{
    // The window reads as what it is, not as the program's main window.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame != nullptr && frame->IsShown()
            && frame->GetTitle() != "Print Preview")
            smoke::Fail(kSmoke, "the print preview for " + file.filename().string() + " is titled \""
                                    + std::string(frame->GetTitle().utf8_str()) + "\"");
    const auto picture = wx.mCapturePrintPreview();
    if (!picture) {
        smoke::Fail(kSmoke, "no print preview for " + file.filename().string());
        return;
    }
    // The paper is the white of the picture.
    const TColor white = mRGB(255, 255, 255);
    int left = picture->mWidth();
    int top = picture->mHeight();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture->mHeight(); ++y)
        for (int x = 0; x < picture->mWidth(); ++x)
            if (picture->mPixel(x, y) == white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const auto inked = [&](int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y)
            for (int x = left + 3; x < right - 3; ++x)
                ink += picture->mPixel(x, y) != white ? 1 : 0;
        return ink;
    };
    const int quarter = (bottom - top) / 4;
    if (quarter < 50) {
        smoke::Fail(kSmoke, "no paper in the print preview for " + file.filename().string());
    } else {
        const int atTop = inked(top + 3, top + quarter);
        const int atBottom = inked(bottom - quarter, bottom - 3);
        std::fprintf(stderr, "%s: %s, ink in the top quarter %d, bottom quarter %d pixels\n", kSmoke,
                     file.filename().c_str(), atTop, atBottom);
        if (atTop * 100 < quarter * (right - left) || atBottom != 0)
            smoke::Fail(kSmoke, "the print preview does not show the page for " + file.filename().string());
    }
    if (!CWx::mSavePaintedImage(picture->mSize(), [&](CCanvas& canvas) { canvas.mDrawBitmap(*picture, {0, 0}); },
                                file.string()))
        smoke::Fail(kSmoke, "no picture " + file.string());
}

// The print preview shown, if any.
wxPreviewFrame* ShownPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame != nullptr && frame->IsShown())
            return frame;
    return nullptr;
}

// Once the window (found anew each time) shows on the screen, the step;
// else a failure saying what was waited for and what was seen, and the
// step all the same (what it does then fails in turn).
void WhenShown(std::function<CWindowBase*()> window, const std::string& what, std::function<void()> step)
{
    smoke::WhenReadyLater([window] { return smoke::IsOnScreen(window()); }, [window, what, step](bool shown) {
        if (!shown)
            smoke::Fail(kSmoke, "waited for " + what + " on the screen, saw " + smoke::ScreenText(window()));
        step();
    });
}

// Once a print preview shows on the screen, its check (which says what it
// found when the wait ran out); then it is closed and, once it has gone,
// the next step.
void WhenPreviewShown(CWxBackend& wx, const std::filesystem::path& file, std::function<void()> then)
{
    smoke::WhenReadyLater([] { return ShownPreview() != nullptr && smoke::OnScreen(ShownPreview()).has_value(); },
                     [&wx, file, then](bool) {
                         CheckPreview(wx, file);
                         wx.mClosePrintPreview();
                         smoke::WhenReady([] { return ShownPreview() == nullptr; }, [file, then](bool closed) {
                             if (!closed)
                                 smoke::Fail(kSmoke, "waited for the print preview for " +
                                                         file.filename().string() + " to close, saw it up");
                             then();
                         });
                     });
}

// The game at its table as a player leaves it in the middle of the play.
bool SetUpTheDeal(CTolvane15Doc& doc)
{
    if (!smoke::DealAtNewTable(doc, kDeal))
        return false;
    doc.m_command.m_contract = TContract{NORTH, 16 * 4 + SPADES, 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    smoke::PlayLowestCards(doc, 5);
    return doc.m_lastStatus == TS_NO_ERROR;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_printing_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    smoke::CDravProgram drav(folder, "wx_printing_smoke");
    const std::filesystem::path qelStoreFile = folder / "wx_printing_smoke_qel.ini";
    std::filesystem::remove(qelStoreFile);
    CSettingsStore qelStore(qelStoreFile);
    std::unique_ptr<CQELMainFrame> qel;
    std::unique_ptr<CDealCompleteDlg> complete;
    std::unique_ptr<CRubberScoreDlg> sheet;
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStart(program) || !SetUpTheDeal(*drav.mApp().mDoc())) {
                smoke::Fail(kSmoke, "DRAV did not start with a deal in play");
                return false;
            }
            CTolvane15App& app = drav.mApp();
            CMainFrame& frame = *app.mFrame();
            CWxBackend& wx = backend;
            CTolvane15Doc& doc = *app.mDoc();
            // The steps, each once the one before has printed.
            auto previews = [&] {
                WhenPreviewShown(wx, folder / "qel_preview.png", [&] {
                    WhenPreviewShown(wx, folder / "table_preview.png", [&] {
                        qel->mDestroyWindow();
                        frame.mDestroyWindow();
                    });
                    frame.mExecuteCommand(NCmd::FilePrintPreview);
                });
                qel->mExecuteCommand(NQELCmd::FilePrintPreview);
            };
            // Twenty-five deals for East: twenty-one on the first page,
            // four on the second.
            auto setOfHands = [&, previews] {
                doc.mDestroyTableSupervisor();
                doc.m_pGameSettings->m_mode = 0;
                WhenShown([&] { return smoke::OpenWindow<CPrintSetOfHandsDlg>(frame); }, "Print Set of Hands", [&] {
                    auto* dialog = smoke::OpenWindow<CPrintSetOfHandsDlg>(frame);
                    if (dialog == nullptr)
                        return;
                    dialog->mUserType(CPrintSetOfHandsDlg::IDC_NUMBER_OF_DEALS, "25");
                    dialog->mUserClick(CPrintSetOfHandsDlg::IDC_EAST);
                    dialog->mUserClick(IDOK);
                });
                PrintToFile(wx, folder / "set_of_hands.pdf", 2, [&] { frame.mExecuteCommand(NCmd::PrintSetOfHands); },
                            previews);
            };
            // A page of the lesson book in QEL's window.
            auto qelPage = [&, setOfHands] {
                qel = std::make_unique<CQELMainFrame>(qelStore, program);
                if (!qel->mCreate()) {
                    smoke::Fail(kSmoke, "QEL's window could not be created");
                    frame.mDestroyWindow();
                    return;
                }
                qel->mActivate();
                qel->mMoveToPage(qel->mDoc().mFindPage("toc"));
                WhenShown([&] { return qel.get(); }, "QEL's window", [&, setOfHands] {
                    PrintToFile(wx, folder / "qel_page.pdf", 1, [&] { qel->mExecuteCommand(NQELCmd::FilePrint); },
                                setOfHands);
                });
            };
            // A rubber: three notrump doubled made by North-South, then two
            // spades and an overtrick by East-West.
            auto rubberSheet = [&, qelPage] {
                CRubberScore& rubber = doc.m_pTableSupervisor->m_rubberScore;
                const CDeal deal = test::DealFromPbn(kDeal);
                rubber.mScoreDeal(NORTH, 3, NOTRUMP, 9, 1, deal);
                rubber.mScoreDeal(EAST, 2, SPADES, 9, 0, deal);
                sheet = std::make_unique<CRubberScoreDlg>(doc, nullptr, &frame);
                WhenShown([&] { return sheet.get(); }, "the rubber score sheet", [&] {
                    if (!CWx::mSaveWindowImage(*sheet, (folder / "rubber_score.png").string()))
                        smoke::Fail(kSmoke, "no picture of the rubber sheet");
                    PrintToFile(wx, folder / "rubber_score.pdf", 1,
                                [&] { sheet->mUserClick(CRubberScoreDlg::IDC_PRINT); },
                                [&] { sheet->mUserClick(IDOK); });
                });
                sheet->mDoModal();
                qelPage();
            };
            // Deal Complete's "Print this Deal".
            auto dealComplete = [&, rubberSheet] {
                complete = std::make_unique<CDealCompleteDlg>(doc, &frame);
                WhenShown([&] { return complete.get(); }, "Deal Complete", [&] {
                    PrintToFile(wx, folder / "deal_complete.pdf", 1,
                                [&] { complete->mUserClick(CDealCompleteDlg::IDC_PRINT); },
                                [&] { complete->mEndDialog(IDCANCEL); });
                });
                complete->mDoModal();
                rubberSheet();
            };
            WhenShown([&] { return &frame; }, "DRAV's window", [&, dealComplete] {
                PrintToFile(wx, folder / "deal_info.pdf", 1,
                            [&] { frame.mExecuteCommand(NCmd::PrintDealInformation); }, [&, dealComplete] {
                                PrintToFile(wx, folder / "table.pdf", 1,
                                            [&] { frame.mExecuteCommand(NCmd::FilePrint); }, dealComplete);
                            });
            });
            return true;
        },
        [&] {
            sheet.reset();
            complete.reset();
            qel.reset();
            drav.mEnd();
        });
    return code != 0 || smoke::g_failures != 0 ? 1 : 0;
}
