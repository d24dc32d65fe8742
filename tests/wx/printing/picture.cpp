// A window printed as a picture, under a window manager (openbox) that
// draws the dialog's caption and borders: the Rubber Score sheet's Print
// button, through the print dialog's "Print to File" printer to
// picture_print.pdf. The picture taken of the sheet is its face alone, edge
// to edge in the sheet's colour, and so is the picture on the page: no
// black band along its right or bottom edge where the manager's borders
// were (picture_print.png, picture_print-1.png by pdftoppm).
//
//   wx_picture_print_smoke <pictures folder> <program folder>
//
// Exits with 1 when the picture or its print has a band or nothing printed.

#include "display/ScoreSheets.h"
#include "settings/GameSettings.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"
#include "tests/wx/printing/PrintToPdf.h"

#include <wx/image.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kSmoke = "wx picture print smoke";

bool Dark(unsigned char r, unsigned char g, unsigned char b)
{
    return r < 60 && g < 60 && b < 60;
}

// The picture's right column and bottom row: every pixel in the window's
// colour, none black.
void CheckEdges(const CBitmap& picture, TColor face)
{
    const int width = picture.mWidth();
    const int height = picture.mHeight();
    int other = 0;
    int edge = 0;
    for (int y = 0; y < height; ++y, ++edge)
        other += picture.mPixel(width - 1, y) != face ? 1 : 0;
    for (int x = 0; x < width; ++x, ++edge)
        other += picture.mPixel(x, height - 1) != face ? 1 : 0;
    std::fprintf(stderr, "%s: picture %d x %d, %d of %d edge pixels not the window's colour\n", kSmoke, width,
                 height, other, edge);
    if (other != 0)
        smoke::Fail(kSmoke, "the picture's right or bottom edge is not the window's colour");
}

// The picture on the printed page (at 50 pixels per inch): the box around
// everything not white, and no dark column at its right nor dark row at its
// bottom.
void CheckPrintedPage(const std::filesystem::path& file)
{
    const std::filesystem::path stem = file.parent_path() / file.stem();
    const std::string page = stem.string() + "-1.png";
    std::filesystem::remove(page);
    const std::string command = "pdftoppm -r 50 -f 1 -l 1 -png '" + file.string() + "' '" + stem.string() + "'";
    wxImage image;
    if (std::system(command.c_str()) != 0 || !image.LoadFile(page, wxBITMAP_TYPE_PNG)) {
        smoke::Fail(kSmoke, "pdftoppm cannot draw " + file.string());
        return;
    }
    const unsigned char* rgb = image.GetData();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const auto at = [&](int x, int y) { return rgb + 3 * (y * width + x); };
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const unsigned char* p = at(x, y); p[0] < 250 || p[1] < 250 || p[2] < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 50 || bottom - top < 50) {
        smoke::Fail(kSmoke, "no picture on the printed page");
        return;
    }
    // Two pixels in from the edge: the outermost may blend with the paper.
    const auto darkShare = [&](bool column, int line) {
        int dark = 0;
        const int from = column ? top : left;
        const int to = column ? bottom : right;
        for (int i = from; i <= to; ++i) {
            const unsigned char* p = column ? at(line, i) : at(i, line);
            dark += Dark(p[0], p[1], p[2]) ? 1 : 0;
        }
        return 100 * dark / (to - from + 1);
    };
    const int rightDark = darkShare(true, right - 2);
    const int bottomDark = darkShare(false, bottom - 2);
    std::fprintf(stderr, "%s: printed picture (%d, %d) - (%d, %d), %d%% of its right and %d%% of its bottom dark\n",
                 kSmoke, left, top, right, bottom, rightDark, bottomDark);
    if (rightDark > 20 || bottomDark > 20)
        smoke::Fail(kSmoke, "the printed picture has a dark band along its right or bottom edge");
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<CRubberScoreDlg> sheet;
    return smoke::RunDravSmoke(
        argc, argv, kSmoke,
        [&](CTolvane15App& app, CWxBackend& wx, const std::filesystem::path& folder) {
            CTolvane15Doc& doc = *app.mDoc();
            doc.m_pGameSettings->m_mode = 3;
            doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
            if (!doc.mCreateTableSupervisor()) {
                smoke::Fail(kSmoke, "no table");
                return false;
            }
            const std::filesystem::path file = folder / "picture_print.pdf";
            smoke::WhenOnScreen(kSmoke, [&app] { return app.mFrame(); }, "DRAV's window", [&app, &doc, &wx, &sheet, folder,
                                                                                         file](bool shown) {
                if (!shown)
                    smoke::Fail(kSmoke, "DRAV's window never showed");
                sheet = std::make_unique<CRubberScoreDlg>(doc, nullptr, app.mFrame());
                smoke::WhenOnScreen(kSmoke, [&sheet] { return sheet.get(); }, "the rubber score sheet", [&wx, &sheet,
                                                                                                         folder,
                                                                                                         file](bool shown) {
                    if (!shown)
                        smoke::Fail(kSmoke, "the rubber score sheet never showed");
                    smoke::Shoot(kSmoke, *sheet, folder, "picture_print.png");
                    const auto picture = wx.mCaptureWindow(*sheet);
                    if (!picture) {
                        smoke::Fail(kSmoke, "no picture of the sheet");
                    } else {
                        // The sheet's colour where nothing is drawn: its top-left
                        // corner, inside its margin.
                        CheckEdges(*picture, picture->mPixel(1, 1));
                    }
                    smoke::PrintToPdf(
                        kSmoke, wx, file, [&sheet] { sheet->mUserClick(CRubberScoreDlg::IDC_PRINT); },
                        [&sheet, file](bool written) {
                            if (!written)
                                smoke::Fail(kSmoke, "nothing printed to " + file.string());
                            else if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
                                CheckPrintedPage(file);
                            else
                                std::fprintf(stderr, "%s: pdftoppm is not installed\n", kSmoke);
                            sheet->mUserClick(IDOK);
                        });
                });
                sheet->mDoModal();
                wx.mQuit(smoke::g_failures == 0 ? 0 : 1);
            });
            return true;
        },
        [&] { sheet.reset(); });
}
