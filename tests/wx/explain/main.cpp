// The windows that explain the bidding, on the desktop back-end at DRAV's
// table: once North has opened 1NT and East passed, the auction
// interpretation window opens beside the bidding box (the table with both
// saved as explain_interpretation.png), then the hand evaluation of South's
// hand (explain_evaluation.png) and the convention reader on its first
// Stayman page (explain_reader.png).
//
//   wx_explain_smoke <pictures folder> <program folder>
//
// Exits with 1 when the auction did not get there or a picture is missing.

#include "app/AuctionInterpDlg.h"
#include "app/CommandIds.h"
#include "app/HandEvaluationDlg.h"
#include "app/IntroToConventionsDlg.h"
#include "tests/wx/DravAtTable.h"
#include "tests/wx/WaitFor.h"

namespace {

constexpr const char* kSmoke = "wx explanation smoke";
// North opens 1NT; South holds five hearts.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

void Fail(const std::string& what)
{
    smoke::Fail(kSmoke, what);
}

// The main window with the bidding box and the interpretation window drawn
// over it where they stand.
void SaveTable(CMainFrame& frame, CWxBackend& backend, const std::filesystem::path& file)
{
    const auto framePicture = backend.mCaptureWindow(frame);
    const auto boxPicture = backend.mCaptureWindow(*frame.m_pAuctionDlg);
    const auto windowPicture = backend.mCaptureWindow(*frame.m_pAuctionInterpDlg);
    if (!framePicture || !boxPicture || !windowPicture) {
        Fail("a window could not be captured");
        return;
    }
    const TRect at = frame.mWindowRect();
    const TRect box = frame.m_pAuctionDlg->mWindowRect();
    const TRect window = frame.m_pAuctionInterpDlg->mWindowRect();
    const bool saved = CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
        canvas.mDrawBitmap(*framePicture, {0, 0});
        canvas.mDrawBitmap(*boxPicture, {box.left - at.left, box.top - at.top});
        canvas.mDrawBitmap(*windowPicture, {window.left - at.left, window.top - at.top});
    }, file.string());
    if (!saved)
        Fail("no picture " + file.string());
}

// Runs the dialog modally; once it shows on the screen, its picture is
// saved and it is closed with OK.
void ShowAndSave(CDialogBase& dialog, const std::filesystem::path& file)
{
    smoke::WhenOnScreen(kSmoke, [&dialog] { return &dialog; }, file.filename().string() + "'s dialog",
                        [&dialog, file](bool shown) {
                            if (!shown || !CWx::mSaveWindowImage(dialog, file.string()))
                                Fail("no picture " + file.string());
                            dialog.mUserClick(IDOK);
                        });
    dialog.mDoModal();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_explain_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    smoke::CDravProgram drav(folder, "wx_explain_smoke");
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStartAtTable(program, kDeal)) {
                Fail("DRAV did not start at its table with the bidding box");
                return false;
            }
            CTolvane15App* running = &drav.mApp();
            CWxBackend* wx = &backend;
            const auto southToCall = [running] { return smoke::SouthToCall(*running); };
            smoke::WhenReady(southToCall, [running, wx, folder, program](bool ready) {
                if (!ready) {
                    Fail("South never came to call");
                    CUi::mBackend().mQuit(1);
                    return;
                }
                CMainFrame& f = *running->mFrame();
                f.mExecuteCommand(NCmd::AuctionInterpretation);
                const auto boxAndWindowShown = [running] {
                    CMainFrame& f = *running->mFrame();
                    return smoke::IsOnScreen(f.m_pAuctionDlg.get()) && smoke::IsOnScreen(f.m_pAuctionInterpDlg.get());
                };
                smoke::WhenReadyLater(boxAndWindowShown, [running, wx, folder, program](bool shown) {
                    CMainFrame& f = *running->mFrame();
                    if (!shown) {
                        Fail("waited for the bidding box and the interpretation window on the screen, saw: box " +
                             smoke::ScreenText(f.m_pAuctionDlg.get()) + "; interpretation " +
                             smoke::ScreenText(f.m_pAuctionInterpDlg.get()));
                        wx->mQuit(1);
                        return;
                    }
                    SaveTable(f, *wx, folder / "explain_interpretation.png");
                    CHandEvaluationDlg evaluation(&f);
                    ShowAndSave(evaluation, folder / "explain_evaluation.png");
                    CIntroToConventionsDlg reader(&f, program);
                    reader.m_topic = 0;
                    ShowAndSave(reader, folder / "explain_reader.png");
                    wx->mQuit(0);
                });
            });
            return true;
        },
        [&] { drav.mEnd(); });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return smoke::g_failures == 0 ? 0 : 1;
}
