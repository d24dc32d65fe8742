// Printing on the desktop back-end, to PDF files in the pictures folder
// instead of a printer: DRAV's deal information and its table in the
// middle of the play, a rubber score sheet by its Print button (and its
// picture, rubber_score.png), and a page of QEL's lesson book; then that
// page and the table in the print preview (qel_preview.png,
// table_preview.png).
//
//   wx_printing_smoke <pictures folder> <program folder>
//
// Exits with 1 when a file was not printed; the script that runs it counts
// the pages of each file.

#include "app/CommandIds.h"
#include "display/ScoreSheets.h"
#include "lessonbook/views/QELMainFrame.h"
#include "platform/ui/Canvas.h"
#include "settings/GameSettings.h"
#include "table/TableSupervisor.h"
#include "tests/wx/DravAtTable.h"

#include <algorithm>

namespace {

constexpr const char* kSmoke = "wx printing smoke";
constexpr int kSettleMs = 700;
// North plays four spades; the first trick and a card of the second are
// played when the table is printed.
constexpr const char* kDeal = "N:AKJ93.K72.Q84.J5 87.QJ96.JT97.A93 QT64.A83.K5.QT84 52.T54.A632.K762";

// The file is there and holds more than an empty page.
void Check(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size < 1000)
        smoke::Fail(kSmoke, "nothing printed to " + file.string());
    else
        std::fprintf(stderr, "%s: %s, %ju bytes\n", kSmoke, file.filename().c_str(), static_cast<std::uintmax_t>(size));
}

// The print preview open now shows its page, which begins at the top: ink in
// the paper's top quarter and none in its bottom quarter (a page drawn at
// the printer's size, unscaled, would show a corner of its drawing all over
// the paper). The picture is kept.
void CheckPreview(CWxBackend& wx, const std::filesystem::path& file)
{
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

// The game at its table as a player leaves it in the middle of the play.
bool SetUpTheDeal(CTolvane15Doc& doc)
{
    doc.m_pGameSettings->m_mode = 3;
    doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
    if (!doc.mCreateTableSupervisor())
        return false;
    doc.m_command.m_deal = test::DealFromPbn(kDeal);
    doc.m_command.m_seat = NORTH;
    doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
    doc.mRunCommand(true);
    doc.m_command.m_contract = TContract{NORTH, 16 * 4 + SPADES, 0};
    doc.m_command.m_verb = CV_SPECIFY_CONTRACT;
    doc.mRunCommand(true);
    for (int card = 0; card < 5 && doc.m_lastStatus == TS_NO_ERROR; ++card) {
        // The computer's cards, and the user's lowest legal card.
        doc.m_command.m_verb = CV_STEP_FORWARD;
        if (doc.m_nextVerb == CV_PLAY) {
            const CTableSupervisor& table = *doc.m_pTableSupervisor;
            const CHand& hand = table.m_currentDeal.mHand(table.m_seatToAct);
            for (int suit = 0; suit < 4 && doc.m_command.m_verb != CV_PLAY; ++suit)
                for (int rank = 1; rank <= 4096 && doc.m_command.m_verb != CV_PLAY; rank <<= 1)
                    if ((hand.m_holdings[suit] & rank) != 0 && table.mIsLegalPlay({suit, rank})) {
                        doc.m_command.m_card = {suit, rank};
                        doc.m_command.m_verb = CV_PLAY;
                    }
        }
        doc.mRunCommand(true);
    }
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
            CWxBackend* wx = &backend;
            CWx::mRunLater(kSettleMs, [&, wx] {
                CTolvane15Doc& doc = *app.mDoc();
                wx->mPrintToPdf((folder / "deal_info.pdf").string());
                frame.mExecuteCommand(NCmd::PrintDealInformation);
                Check(folder / "deal_info.pdf");
                wx->mPrintToPdf((folder / "table.pdf").string());
                frame.mExecuteCommand(NCmd::FilePrint);
                Check(folder / "table.pdf");

                // A rubber: three notrump doubled made by North-South, then
                // two spades and an overtrick by East-West.
                CRubberScore& rubber = doc.m_pTableSupervisor->m_rubberScore;
                const CDeal deal = test::DealFromPbn(kDeal);
                rubber.mScoreDeal(NORTH, 3, NOTRUMP, 9, 1, deal);
                rubber.mScoreDeal(EAST, 2, SPADES, 9, 0, deal);
                CRubberScoreDlg sheet(doc, nullptr, &frame);
                wx->mPrintToPdf((folder / "rubber_score.pdf").string());
                CWx::mRunLater(kSettleMs, [&] {
                    if (!CWx::mSaveWindowImage(sheet, (folder / "rubber_score.png").string()))
                        smoke::Fail(kSmoke, "no picture of the rubber sheet");
                    sheet.mUserClick(CRubberScoreDlg::IDC_PRINT);
                    sheet.mUserClick(IDOK);
                });
                sheet.mDoModal();
                Check(folder / "rubber_score.pdf");

                // A page of the lesson book in QEL's window.
                qel = std::make_unique<CQELMainFrame>(qelStore, program);
                if (!qel->mCreate()) {
                    smoke::Fail(kSmoke, "QEL's window could not be created");
                    frame.mDestroyWindow();
                    return;
                }
                qel->mActivate();
                qel->mMoveToPage(qel->mDoc().mFindPage("toc"));
                CWx::mRunLater(kSettleMs, [&, wx] {
                    wx->mPrintToPdf((folder / "qel_page.pdf").string());
                    qel->mExecuteCommand(NQELCmd::FilePrint);
                    Check(folder / "qel_page.pdf");
                    wx->mPrintToPdf("");
                    // The same page and DRAV's table in the print preview.
                    qel->mExecuteCommand(NQELCmd::FilePrintPreview);
                    CWx::mRunLater(kSettleMs, [&, wx] {
                        CheckPreview(*wx, folder / "qel_preview.png");
                        wx->mClosePrintPreview();
                        frame.mExecuteCommand(NCmd::FilePrintPreview);
                        CWx::mRunLater(kSettleMs, [&, wx] {
                            CheckPreview(*wx, folder / "table_preview.png");
                            wx->mClosePrintPreview();
                            qel->mDestroyWindow();
                            frame.mDestroyWindow();
                        });
                    });
                });
            });
            return true;
        },
        [&] {
            qel.reset();
            drav.mEnd();
        });
    return code != 0 || smoke::g_failures != 0 ? 1 : 0;
}
