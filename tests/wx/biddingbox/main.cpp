// DRAV's table with the bidding box beside it in the middle of an auction,
// on the desktop back-end: the computer seats call on the box's timer until
// it is South's turn, South's transfer goes in through the box, and once
// South is to call again the main window and the box are saved together as
// biddingbox.png.
//
//   wx_biddingbox_smoke <pictures folder> <program folder>
//
// Exits with 1 when the auction did not get there or no picture was saved.

#include "app/AuctionDlg.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneDoc.h"
#include "app/TolvaneView.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/wx/WxProgram.h"
#include "tests/support/Notation.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kPollMs = 100;
constexpr int kPatienceMs = 30000;
// North opens 1NT; South transfers with five hearts.
constexpr const char* kDeal = "N:KQ4.AJ3.KQ52.Q87 J965.T75.T98.JT9 87.KQ986.J73.K32 AT32.42.A64.A654";

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "wx bidding box smoke: %s\n", what.c_str());
    ++g_failures;
}

bool SouthToCall(CTolvane15App& app)
{
    const CTolvane15Doc& doc = *app.mDoc();
    return !app.mView()->mIsBusy() && doc.m_pTableSupervisor && doc.m_pTableSupervisor->m_seatToAct == SOUTH
        && doc.m_nextVerb == CV_CALL;
}

void WhenReady(std::function<bool()> ready, std::function<void(bool)> step, int waited = 0)
{
    if (waited >= kPatienceMs || ready()) {
        step(ready());
        return;
    }
    CWx::mRunLater(kPollMs, [ready, step, waited] { WhenReady(ready, step, waited + kPollMs); });
}

// The main window's picture with the box's drawn over it where it stands.
void SavePicture(CTolvane15App& app, CWxBackend& backend, const std::filesystem::path& file)
{
    CMainFrame& frame = *app.mFrame();
    CAuctionDlg& box = *frame.m_pAuctionDlg;
    const auto framePicture = backend.mCaptureWindow(frame);
    const auto boxPicture = backend.mCaptureWindow(box);
    if (!framePicture || !boxPicture) {
        Fail("a window could not be captured");
        return;
    }
    const TRect frameRect = frame.mWindowRect();
    const TRect boxRect = box.mWindowRect();
    const bool saved = CWx::mSavePaintedImage(framePicture->mSize(), [&](CCanvas& canvas) {
        canvas.mDrawBitmap(*framePicture, {0, 0});
        canvas.mDrawBitmap(*boxPicture, {boxRect.left - frameRect.left, boxRect.top - frameRect.top});
    }, file.string());
    if (!saved)
        Fail("no picture " + file.string());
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
    std::filesystem::create_directories(folder / "biddingbox_instance");
    const std::filesystem::path storeFile = folder / "wx_biddingbox_smoke.ini";
    std::filesystem::remove(storeFile);
    CSettingsStore store(storeFile);
    store.mWriteInt("Settings", "IsInitialRun", 0);
    CSingleInstance instance(CTolvane15App::kProgramName, folder / "biddingbox_instance");
    std::unique_ptr<CTolvane15App> app;
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(
        toolkitArgc, argv,
        [&](CWxBackend& backend) {
            app = std::make_unique<CTolvane15App>(store, instance, program);
            if (!app->InitInstance({})) {
                Fail("DRAV did not start");
                return false;
            }
            CTolvane15Doc& doc = *app->mDoc();
            doc.m_pGameSettings->m_mode = 3;
            doc.m_pGameSettings->m_gameKind = CGameSettings::kNormalGame;
            CConventionSettings& system = doc.m_pGameSettings->m_profiles[NORTH_SOUTH].m_conventions;
            system.mSetSlot(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
            system.mSetSlot(JACOBY_TRANSFERS, IS_ON, false);
            if (!doc.mCreateTableSupervisor()) {
                Fail("no table");
                return false;
            }
            doc.m_command.m_deal = test::DealFromPbn(kDeal);
            doc.m_command.m_seat = NORTH;
            doc.m_command.m_verb = CV_NEXT_DEAL_SPECIFIED;
            doc.mRunCommand(true);
            CMainFrame& frame = *app->mFrame();
            frame.m_pAuctionDlg = std::make_unique<CAuctionDlg>(&frame);
            if (!frame.m_pAuctionDlg->mCreate()) {
                Fail("no bidding box");
                return false;
            }
            CTolvane15App* running = app.get();
            CWxBackend* wx = &backend;
            const std::filesystem::path picture = folder / "biddingbox.png";
            WhenReady([running] { return SouthToCall(*running); }, [running, wx, picture](bool ready) {
                if (!ready) {
                    Fail("South never came to call");
                    CUi::mBackend().mQuit(1);
                    return;
                }
                running->mFrame()->m_pAuctionDlg->mUserClick(CAuctionDlg::mBidButtonId(2, DIAMONDS));
                WhenReady([running] {
                    return SouthToCall(*running) && running->mDoc()->m_pTableSupervisor->m_callCount > 4;
                }, [running, wx, picture](bool again) {
                    if (!again)
                        Fail("the auction did not come back to South");
                    // Time for the last repaints before the picture.
                    CWx::mRunLater(700, [running, wx, picture] {
                        SavePicture(*running, *wx, picture);
                        wx->mQuit(0);
                    });
                });
            });
            return true;
        },
        [&] { app.reset(); });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
