// DRAV's table with the bidding box beside it in the middle of an auction,
// on the desktop back-end: the computer seats call on the box's timer until
// it is South's turn, South's transfer goes in through the box, and once
// South is to call again the main window and the box are saved together as
// biddingbox.png.
//
//   wx_biddingbox_smoke <pictures folder> <program folder>
//
// Exits with 1 when the auction did not get there or no picture was saved.

#include "tests/wx/DravAtTable.h"

namespace {

constexpr const char* kSmoke = "wx bidding box smoke";
// North opens 1NT; South transfers with five hearts.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

// The main window's picture with the box's drawn over it where it stands.
void SavePicture(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& file)
{
    CMainFrame& frame = *app.mFrame();
    CAuctionDlg& box = *frame.m_pAuctionDlg;
    const auto framePicture = backend.mCaptureWindow(frame);
    const auto boxPicture = backend.mCaptureWindow(box);
    if (!framePicture || !boxPicture) {
        smoke::Fail(kSmoke, "a window could not be captured");
        return;
    }
    const TRect frameRect = frame.mWindowRect();
    const TRect boxRect = box.mWindowRect();
    const bool saved = CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
        canvas.mDrawBitmap(*framePicture, {0, 0});
        canvas.mDrawBitmap(*boxPicture, {boxRect.left - frameRect.left, boxRect.top - frameRect.top});
    }, file.string());
    if (!saved)
        smoke::Fail(kSmoke, "no picture " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wx_biddingbox_smoke <pictures folder> <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path program = argv[2];
    smoke::CDravProgram drav(folder, "wx_biddingbox_smoke");
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            if (!drav.mStartAtTable(program, kDeal)) {
                smoke::Fail(kSmoke, "DRAV did not start at its table with the bidding box");
                return false;
            }
            CTolvane15App* running = &drav.mApp();
            CWxBackend* wx = &backend;
            const std::filesystem::path picture = folder / "biddingbox.png";
            smoke::WhenReady([running] { return smoke::SouthToCall(*running); }, [running, wx, picture](bool ready) {
                if (!ready) {
                    smoke::Fail(kSmoke, "South never came to call");
                    CUi::mBackend().mQuit(1);
                    return;
                }
                running->mFrame()->m_pAuctionDlg->mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS));
                smoke::WhenReady([running] {
                    return smoke::SouthToCall(*running) && running->mDoc()->m_pTableSupervisor->m_callCount > 4;
                }, [running, wx, picture](bool again) {
                    if (!again)
                        smoke::Fail(kSmoke, "the auction did not come back to South");
                    // Time for the last repaints before the picture.
                    CWx::mRunLater(700, [running, wx, picture] {
                        SavePicture(*running, *wx, picture);
                        wx->mQuit(0);
                    });
                });
            });
            return true;
        },
        [&] { drav.mEnd(); });
    if (code != 0)
        smoke::Fail(kSmoke, "the program ended with " + std::to_string(code));
    return smoke::g_failures == 0 ? 0 : 1;
}
